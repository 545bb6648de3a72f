#pragma once
// The words that the chat-bot lowers by the plain Unicode rule rather than the
// Turkish one: every one of them holds an "i", and a learner who types PRINT or
// If means the Python word, not "prınt" or "ıf".
#include <QSet>
#include <QString>
#include <QStringList>

namespace kwList {

// "print", "input", "integer", "string", "if", "elif", "while", "continue", "pip".
extern const QStringList kwlist;

// True when `word` is exactly one of the words of kwlist (case-sensitive).
bool iskeyword(const QString &word);

// The Turkish function words (pronouns, question words, "bir", "çok", "ve",
// ...) that never choose a dialogue on their own, from the word list
// Data/stop_words_tr.txt of the program folder: one lower-case word a line,
// "#" starts a comment. Read once per program folder; a missing list is empty.
const QSet<QString> &stopWords();
bool isStopWord(const QString &loweredWord);

} // namespace kwList
