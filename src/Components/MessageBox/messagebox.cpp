#include "messagebox.h"

#include <QAbstractButton>

// Stand-in implementation; the message-box module replaces it.
void CustomizeMessageBox_Ok(const QString &message, QMessageBox::Icon icon)
{
    QMessageBox box;
    box.setIcon(icon);
    box.setText(message);
    box.setWindowTitle(QStringLiteral("Kivra Mesaj Kutusu"));
    box.setStandardButtons(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("Tamam"));
    box.exec();
}

void CustomizeMessageBox_Yes_No(const QString &message, std::function<void()> clickAccept,
                                std::function<void()> clickCancel)
{
    QMessageBox box;
    box.setIcon(QMessageBox::Question);
    box.setText(message);
    box.setWindowTitle(QStringLiteral("Kivra Mesaj Kutusu"));
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("Evet"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Hayır"));
    if (clickAccept)
        QObject::connect(&box, &QMessageBox::accepted, clickAccept);
    if (clickCancel)
        QObject::connect(&box, &QMessageBox::rejected, clickCancel);
    box.exec();
}
