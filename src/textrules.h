#pragma once
// Text rules shared across the program: the exact line splitting, white-space
// handling, JSON text forms, list printing, time stamps and code-point counts
// that stored files and comparisons depend on.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>

namespace textrules {

// True for the characters Python's str.isspace() accepts (U+001C..U+001F included).
bool isSpace(char32_t c);
// True for the characters at which Python's str.splitlines() breaks.
bool isLineBreak(char32_t c);

// Python's str.splitlines(): breaks at every Unicode line break ("\r\n" as one).
QStringList splitLines(const QString &text, bool keepEnds = false);
// Python's str.split() without arguments: runs of white space, no empty parts.
QStringList splitWhitespace(const QString &text);
// Python's str.strip() / lstrip() / rstrip() without arguments.
QString strip(const QString &text);
QString lstrip(const QString &text);
QString rstrip(const QString &text);

// Number of code points (a surrogate pair counts once).
int codePointCount(const QString &text);

enum class JsonAscii { Escape, Raw };
// Python's json.dumps: with indent < 0 the separators ", " and ": " on one
// line; with indent >= 0 one member per line, that many blanks per level and
// the separators "," and ": ". Escape writes every non-ASCII character as
// \uXXXX per UTF-16 unit (lower-case hex); Raw writes UTF-8 as it is.
QByteArray jsonDumps(const nlohmann::ordered_json &value, int indent = -1,
                     JsonAscii ascii = JsonAscii::Escape);

// Python's repr() of a list of texts: ['a', "it's"].
QString pyRepr(const QString &text);
QString pyListRepr(const QStringList &items);

// "YYYY-MM-DD HH:MM:SS.ffffff" (Python's str(datetime)); microseconds are
// left out when they are zero, as Python does.
QString pyDateTime(const QDateTime &t, qint64 microseconds);
// The current local time in that form, with the clock's microseconds.
QString pyNow();

} // namespace textrules
