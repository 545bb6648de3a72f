#include "loginwindow.h"

#include "kivra.h"

#include <QLabel>
#include <QVBoxLayout>

LoginWindow::LoginWindow(kivra::MainWindow *parent, UserLabel *image)
    : QDialog(parent, Qt::Popup | Qt::FramelessWindowHint), mainWindow(parent), parentImage(image)
{
    setObjectName(QStringLiteral("loginWindow"));
    setFixedSize(320, 120);
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(QStringLiteral("Kullanıcı girişi henüz kullanılamıyor."), this);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}

void LoginWindow::readToken() {}
