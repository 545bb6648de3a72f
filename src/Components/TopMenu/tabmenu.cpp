#include "tabmenu.h"

#include "configuration.h"
#include "ui/sharedgl.h"

#include <QFile>
#include <QFont>
#include <QToolBar>
#include <stdexcept>

QString TabMenu::styleSheetPath()
{
    return Configuration::getHomeDir() + QStringLiteral("qssfiles/qtabwidget.qss");
}

namespace {
QString readRibbonStyle()
{
    const QString path = TabMenu::styleSheetPath();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error(("stil dosyası okunamadı: " + path + ": " + f.errorString()).toStdString());
    return QString::fromUtf8(f.readAll());
}
} // namespace

TabMenu::TabMenu(QWidget *parent) : QWidget(parent), mainWindow(parent)
{
    layout_widget = new QVBoxLayout(this);

    // Read once: a font changed in the settings dialog reaches the ribbon at
    // the next start.
    Configuration c;
    const QFont font(c.getEditorFont(), c.getEditorFontSize());

    KivraTabs = new QTabWidget(this);
    KivraTabs->setFont(font);
    KivraTabs->setStyleSheet(readRibbonStyle());
    KivraTabs->setCursor(Qt::PointingHandCursor);

    tabFile = new QWidget;
    tabSetting = new QWidget;
    tabCloud = new QWidget;
    tabHelp = new QWidget;
    KivraTabs->addTab(tabFile, QStringLiteral("Dosya"));
    KivraTabs->addTab(tabSetting, QStringLiteral("Ayarlar"));
    KivraTabs->addTab(tabCloud, QStringLiteral("Bulut"));
    KivraTabs->addTab(tabHelp, QStringLiteral("Yardım"));

    // The header shows the page only down to its green strip: the toolbar
    // sits close under the tab bar so its buttons stay clear of the strip.
    for (QVBoxLayout **l : {&tabFile_layout, &tabSetting_layout, &tabCloud_layout, &tabHelp_layout}) {
        *l = new QVBoxLayout;
        (*l)->setContentsMargins(10, 7, 10, 0);
        (*l)->setAlignment(Qt::AlignTop);
    }

    layout_widget->addWidget(KivraTabs);
    // The "Yardım" page opens the guide and the licence page, both web
    // pages: their GL driver starts loading while the learner looks.
    connect(KivraTabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (KivraTabs->widget(index) == tabHelp)
            sharedgl::prepare();
    });
}

TabMenu::~TabMenu()
{
    // A layout that never reached its page has no owner.
    for (QVBoxLayout *l : {tabFile_layout, tabSetting_layout, tabCloud_layout, tabHelp_layout})
        if (l && !l->parent())
            delete l;
}

void TabMenu::AddAllToolBar(QToolBar *fileToolbar, QToolBar *settingsToolbar, QToolBar *cloudToolbar,
                            QToolBar *helpToolbar)
{
    const struct {
        QWidget *page;
        QVBoxLayout *layout;
        QToolBar *bar;
    } pages[] = {{tabFile, tabFile_layout, fileToolbar},
                 {tabSetting, tabSetting_layout, settingsToolbar},
                 {tabCloud, tabCloud_layout, cloudToolbar},
                 {tabHelp, tabHelp_layout, helpToolbar}};
    for (const auto &p : pages) {
        p.layout->addWidget(p.bar);
        p.page->setLayout(p.layout);
    }
}
