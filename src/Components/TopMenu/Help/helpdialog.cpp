#include "Components/TopMenu/Help/helpdialog.h"
#include "ui/screenfit.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QVBoxLayout>
#include <QWebEngineView>


HelpDialog::HelpDialog(QWidget *parent, QWebEngineView *pView) : dialog::Dialog(parent, pView), view(pView)
{
    setWindowIcon(QIcon(QStringLiteral(":/icon/images/help.png")));
    auto *layout = new QVBoxLayout;
    setObjectName(QStringLiteral("HelpWidget"));
    setWindowTitle(QStringLiteral("Yardım"));
    setMinimumSize(1500, 900);
    // The guide's pages were laid out for 1500 x 900; smaller screens get
    // their whole available area instead of a window that hangs off them.
    screenfit::resizeToFit(this, QSize(1500, 900));
    setLayout(layout);
    setModal(false);
    if (view)
        layout->addWidget(view);
    center();
}

void HelpDialog::center()
{
    screenfit::centre(this);
}
