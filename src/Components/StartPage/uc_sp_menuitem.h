#pragma once
// One entry of the start page's menu: its picture at the left, its title in
// bold above a one-line description. It only shows values; a click on it is
// a click on the list row that holds it.
#include "configuration.h"

#include <QWidget>
#include <memory>

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

class UcSpMenuItem : public QWidget {
    Q_OBJECT
public:
    // Throws SettingsError when the settings lack the interface font or its
    // size: the item cannot be drawn without them.
    explicit UcSpMenuItem(QWidget *parent = nullptr);

    void setupUi(QWidget *uc_sp_menuitem);
    void retranslateUi(QWidget *uc_sp_menuitem);
    void setValue(const QString &menuName, const QString &description, const QString &icon);

    std::unique_ptr<Configuration> c;
    QHBoxLayout *horizontalLayout = nullptr;
    QFrame *frame = nullptr;
    QGridLayout *gridLayout = nullptr;
    QLabel *lbl_icon = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QLabel *lbl_title = nullptr;
    QLabel *lbl_description = nullptr;
};
