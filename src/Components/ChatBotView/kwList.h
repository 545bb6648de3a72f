#pragma once
// The words that the chat-bot lowers by the plain Unicode rule rather than the
// Turkish one: every one of them holds an "i", and a learner who types PRINT or
// If means the Python word, not "prınt" or "ıf".
#include <QString>
#include <QStringList>

namespace kwList {

// "print", "input", "integer", "string", "if", "elif", "while", "continue", "pip".
extern const QStringList kwlist;

// True when `word` is exactly one of the words of kwlist (case-sensitive).
bool iskeyword(const QString &word);

} // namespace kwList
