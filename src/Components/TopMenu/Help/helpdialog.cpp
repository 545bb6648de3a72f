#include "Components/TopMenu/Help/helpdialog.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QVBoxLayout>
#include <QWebEngineView>

namespace {
int floorHalf(int a)
{
    return a >= 0 ? a / 2 : -((-a + 1) / 2);
}
} // namespace

HelpDialog::HelpDialog(QWidget *parent, QWebEngineView *pView) : dialog::Dialog(parent, pView), view(pView)
{
    setWindowIcon(QIcon(QStringLiteral(":/icon/images/help.png")));
    auto *layout = new QVBoxLayout;
    setObjectName(QStringLiteral("HelpWidget"));
    setWindowTitle(QStringLiteral("Yardım"));
    setMinimumSize(1500, 900);
    setLayout(layout);
    setModal(false);
    if (view)
        layout->addWidget(view);
    center();
}

void HelpDialog::center()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect s = screen->geometry();
    const QRect g = geometry();
    move(floorHalf(s.width() - g.width()), floorHalf(s.height() - g.height()));
}
