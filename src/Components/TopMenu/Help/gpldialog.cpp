#include "Components/TopMenu/Help/gpldialog.h"

#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWebEngineView>

GPLDialog::GPLDialog(QWidget *parent, QWebEngineView *pView_)
    : dialog::Dialog(parent, pView_), pView(pView_)
{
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
