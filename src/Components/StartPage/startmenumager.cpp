/*
 * Fills the start page's menu with a fixed list of entries, each pairing the texts and icon of a
 * row with a code.
 */
#include "startmenumager.h"

StartMenuModel::StartMenuModel(const QString &pMenuName, const QString &pMenuDesc, const QString &pMenuIcon,
                               const QString &pMenuCode)
    : MenuName(pMenuName), MenuDesc(pMenuDesc), MenuIcon(pMenuIcon), MenuCode(pMenuCode)
{
}

StartMenuManager::StartMenuManager()
{
    // The codes must match the strings that StartPage::onClickMenuItem() compares; a row with any
    // other code does nothing when clicked. The texts can change freely, because no choice depends
    // on them.
    menus = {
        StartMenuModel(QStringLiteral("Örnek Uygulama"), QStringLiteral("Merhaba Dünya uygulaması oluştur"),
                       QStringLiteral(":/icon/images/pythonstart.png"), QStringLiteral("example")),
        StartMenuModel(QStringLiteral("Yeni"), QStringLiteral("Boş Python dosyası oluştur"),
                       QStringLiteral(":/icon/images/addfile.png"), QStringLiteral("new")),
        StartMenuModel(QStringLiteral("Aç"), QStringLiteral("Mevcut Python Dosyası Aç"),
                       QStringLiteral(":/icon/images/openfile.png"), QStringLiteral("open")),
        StartMenuModel(QStringLiteral("Atla"), QStringLiteral("Editör Ekranını Aç"),
                       QStringLiteral(":/icon/images/skip.png"), QStringLiteral("skip")),
    };
}
