/*
 * Builds a non-modal window around a page view handed in by the caller, with one button below it
 * that closes the window.
 */
#include "Components/TopMenu/Help/gpldialog.h"

#include "configuration.h"
#include "widgets.h"

#include <QFont>
#include <QIcon>
#include <QVBoxLayout>
#include <QWebEngineView>

GPLDialog::GPLDialog(QWidget *parent, QWebEngineView *pView_) : dialog::Dialog(parent, pView_)
{
    Configuration c;
    view = pView_;
    pView = pView_;
    setWindowIcon(QIcon(QStringLiteral(":/icon/images/license.png")));
    auto *layout = new QVBoxLayout;
    setObjectName(QStringLiteral("GPLWidget"));
    setWindowTitle(QStringLiteral("KiVra Hakkında"));
    setMinimumSize(800, 570);
    // The layout is installed while still empty; a widget added to it later becomes a child of the
    // dialog at once.
    setLayout(layout);
    setModal(false);

    const QFont font(c.getEditorFont(), c.getEditorFontSize());
    auto *button = new widgets::PushButton;
    // Equal minimum and maximum sizes fix the button at 100 x 41, whatever the font.
    button->setMinimumSize(100, 41);
    button->setMaximumSize(100, 41);
    button->setLayoutDirection(Qt::RightToLeft);
    button->setText(QStringLiteral("KAPAT"));
    button->setFont(font);
    button->setObjectName(QStringLiteral("closeButton"));
    connect(button, &QPushButton::pressed, this, &GPLDialog::closeClicked);
    closeButton = button;

    if (view)
        layout->addWidget(view);
    layout->addWidget(button);
}

void GPLDialog::closeClicked()
{
    close();
}
