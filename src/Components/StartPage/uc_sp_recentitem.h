#pragma once
// One recent file in the start page's list: the Python logo, the file name in
// bold above its full path, and the date it was last opened. It only shows
// values; a click on it is a click on the list row that holds it.
//
// The ribbon has a widget of the same name, hence the namespace.
#include "configuration.h"

#include <QWidget>
#include <memory>

class QFrame;
class QGridLayout;
class QLabel;
class QVBoxLayout;

namespace uc_sp_recentitem {

class UcSpRecentItem : public QWidget {
    Q_OBJECT
public:
    // Throws SettingsError when the settings lack the interface font or its
    // size.
    explicit UcSpRecentItem(QWidget *parent = nullptr);

    void setupUi(QWidget *uc_sp_recentitem);
    void retranslateUi(QWidget *uc_sp_recentitem);
    // Shown as given: names and paths are plain text, never shortened.
    void setValue(const QString &filename, const QString &filepath, const QString &opendate);

    QWidget *mainWindow = nullptr;
    std::unique_ptr<Configuration> c;
    QGridLayout *gridLayout_2 = nullptr;
    QFrame *frame = nullptr;
    QGridLayout *gridLayout = nullptr;
    QLabel *lbl_icon = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QLabel *lbl_title = nullptr;
    QLabel *lbl_description = nullptr;
    QLabel *lbl_date = nullptr;
};

} // namespace uc_sp_recentitem
