#pragma once
// The fixed entries of the start page's menu.
#include <QList>
#include <QString>

// One start entry: what the row shows and the code its click dispatches on.
class StartMenuModel {
public:
    StartMenuModel(const QString &pMenuName, const QString &pMenuDesc, const QString &pMenuIcon,
                   const QString &pMenuCode);

    QString MenuName;
    QString MenuDesc;
    QString MenuIcon;
    QString MenuCode;
};

// The four entries of the menu, in the order the page lists them. The help
// entry is not among them: the page shows it on its own under the list.
class StartMenuManager {
public:
    StartMenuManager();

    QList<StartMenuModel> menus;
};
