#include "Components/TopMenu/Help/gpldialog.h"

#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWebEngineView>

GPLDialog::GPLDialog(QWidget *parent, QWebEngineView *pView_)
    : QDialog(parent), mainWindow(parent), pView(pView_)
{
    // Placed beside the main window, as the program's other dialogs are.
    if (parent)
        move(parent->pos() + QPoint(200, 100));
    resize(500, 400);
    initUI();
}

void GPLDialog::initUI()
{
    setWindowTitle(QStringLiteral("KiVra Hakkında"));
    setWindowIcon(QIcon(QStringLiteral(":/icon/images/license.png")));
    setObjectName(QStringLiteral("GPLWidget"));
    setMinimumSize(800, 570);
    setModal(false);

    auto *layout = new QVBoxLayout(this);
    if (pView)
        layout->addWidget(pView);
    closeButton = new QPushButton(QStringLiteral("KAPAT"), this);
    layout->addWidget(closeButton);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
}
