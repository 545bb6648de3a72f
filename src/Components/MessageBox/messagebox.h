#pragma once
// The program's two message boxes: modal, frameless, titled
// "Kivra Mesaj Kutusu". The answer reaches the caller only through the
// callables, which have run before the call returns.
//
// `format`: a message made of text the program did not write (a reply of the
// web service, a file name) goes as Qt::PlainText, so markup in it is shown
// as typed; a message that mixes such text into markup escapes it
// (QString::toHtmlEscaped) and goes as Qt::RichText.
//
// A long text may be shown with places to break its long runs; what the
// learner copies from a box (a selection, Ctrl+C) is the text without them.
#include <QMessageBox>
#include <QString>
#include <functional>

void CustomizeMessageBox_Ok(const QString &message, QMessageBox::Icon icon,
                            Qt::TextFormat format = Qt::AutoText);

// What Escape and the box's own close do in the question box. By default
// they answer "Hayır". Where "Hayır" throws work away, they only close the
// box and neither callable runs: a learner who presses Escape steps back.
enum class BoxEscape { AnswersNo, StepsBack };

void CustomizeMessageBox_Yes_No(const QString &message, std::function<void()> clickAccept = {},
                                std::function<void()> clickCancel = {},
                                Qt::TextFormat format = Qt::AutoText,
                                BoxEscape escape = BoxEscape::AnswersNo);

// A question about something named by text from outside the program (an
// exam's name, a file's name): `question` holds "%1" once, where `name` goes
// as it is written (escaped when `format` is Qt::RichText). A box that cannot
// show it all shortens the name, never the question around it.
void CustomizeMessageBox_Yes_No_About(const QString &question, const QString &name,
                                      std::function<void()> clickAccept = {},
                                      std::function<void()> clickCancel = {},
                                      Qt::TextFormat format = Qt::AutoText);
