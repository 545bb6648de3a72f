#pragma once
// The program's two message boxes: modal, frameless, titled
// "Kivra Mesaj Kutusu". The answer reaches the caller only through the
// callables, which have run before the call returns.
//
// `format`: a message made of text the program did not write (a reply of the
// web service, a file name) goes as Qt::PlainText, so markup in it is shown
// as typed; a message that mixes such text into markup escapes it
// (QString::toHtmlEscaped) and goes as Qt::RichText.
#include <QMessageBox>
#include <QString>
#include <functional>

void CustomizeMessageBox_Ok(const QString &message, QMessageBox::Icon icon,
                            Qt::TextFormat format = Qt::AutoText);
void CustomizeMessageBox_Yes_No(const QString &message, std::function<void()> clickAccept = {},
                                std::function<void()> clickCancel = {},
                                Qt::TextFormat format = Qt::AutoText);
