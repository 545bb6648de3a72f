#include "leftmenu.h"

namespace leftmenu {

UcLMMenus::UcLMMenus(QWidget *parent) : QWidget(parent), parentWidget_(parent)
{
    setObjectName(QStringLiteral("leftMenu"));
    setFixedWidth(115);
}

void UcLMMenus::MenuActionClick(const QString &, int, bool flag)
{
    forceNewPage = flag;
}

void UcLMMenus::solGenislik(QWidget *menu)
{
    solmenu = menu;
    if (solmenu)
        solmenu->setFixedWidth(115);
}

} // namespace leftmenu
