#pragma once
// The row widget of the main window's recent-file popup: an icon, the file
// name in bold blue, the path in grey (wrapped, and as the tool tip) and the
// last open date. The start page has a widget of the same name with other
// sizes, so this module's classes live in the namespace `topmenu`.
#include "configuration.h"

#include <QWidget>

class QFrame;
class QGridLayout;
class QLabel;
class QVBoxLayout;

namespace topmenu {

class UcSpRecentItem : public QWidget {
    Q_OBJECT
public:
    explicit UcSpRecentItem(QWidget *parent = nullptr);

    void setupUi(QWidget *ucSpRecentItem);
    void retranslateUi(QWidget *ucSpRecentItem);
    // Shows the three texts unchanged; the path is also the tool tip.
    void setValue(const QString &filename, const QString &filepath, const QString &opendate);

    Configuration c;
    QGridLayout *gridLayout_2 = nullptr;
    QFrame *frame = nullptr;
    QGridLayout *gridLayout = nullptr;
    QLabel *lbl_icon = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QLabel *lbl_title = nullptr;
    QLabel *lbl_description = nullptr;
    QLabel *lbl_date = nullptr;
};

} // namespace topmenu
