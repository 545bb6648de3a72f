#pragma once
// The program's two message boxes: modal, frameless, titled
// "Kivra Mesaj Kutusu". The answer reaches the caller only through the
// callables, which have run before the call returns.
#include <QMessageBox>
#include <QString>
#include <functional>

// `format`: the default shows markup as rich text; Qt::PlainText shows the
// message exactly as it stands (for texts that carry names from elsewhere).
void CustomizeMessageBox_Ok(const QString &message, QMessageBox::Icon icon,
                            Qt::TextFormat format = Qt::AutoText);
void CustomizeMessageBox_Yes_No(const QString &message, std::function<void()> clickAccept = {},
                                std::function<void()> clickCancel = {},
                                Qt::TextFormat format = Qt::AutoText);
