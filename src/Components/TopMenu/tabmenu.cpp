#include "tabmenu.h"

#include <QHBoxLayout>

TabMenu::TabMenu(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tabMenu"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    KivraTabs = new QTabWidget(this);
    KivraTabs->setObjectName(QStringLiteral("KivraTabs"));
    tabDosya = new QWidget;
    tabAyarlar = new QWidget;
    tabBulut = new QWidget;
    tabYardim = new QWidget;
    KivraTabs->addTab(tabDosya, QStringLiteral("Dosya"));
    KivraTabs->addTab(tabAyarlar, QStringLiteral("Ayarlar"));
    KivraTabs->addTab(tabBulut, QStringLiteral("Bulut"));
    KivraTabs->addTab(tabYardim, QStringLiteral("Yardım"));
    layout->addWidget(KivraTabs);
}
