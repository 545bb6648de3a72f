#pragma once
// The program's two message boxes: modal, frameless, titled
// "Kivra Mesaj Kutusu". The answer reaches the caller only through the
// callables, which have run before the call returns.
#include <QMessageBox>
#include <QString>
#include <functional>

void CustomizeMessageBox_Ok(const QString &message, QMessageBox::Icon icon);
void CustomizeMessageBox_Yes_No(const QString &message, std::function<void()> clickAccept = {},
                                std::function<void()> clickCancel = {});
