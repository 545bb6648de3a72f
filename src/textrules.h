#pragma once
// Text rules shared across the program: the exact line splitting, white-space
// handling, JSON text forms, list printing, time stamps and code-point counts
// that stored files and comparisons depend on. Every rule here behaves as the
// learner's Python 3 interpreter does, since the files it writes are read and
// compared by programs that expect those forms.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>

namespace textrules {

// True for the characters Python's str.isspace() accepts (U+001C..U+001F included).
bool isSpace(char32_t c);
// True for the characters at which Python's str.splitlines() breaks.
bool isLineBreak(char32_t c);
// Python's str.isprintable() for one character: false for the categories
// Cc, Cf, Cs, Co, Cn, Zl, Zp and for Zs other than the blank.
bool isPrintable(char32_t c);

// Python's str.splitlines(): breaks at every Unicode line break ("\r\n" as one).
QStringList splitLines(const QString &text, bool keepEnds = false);
// Python's str.split() without arguments: runs of white space, no empty parts.
QStringList splitWhitespace(const QString &text);
// Python's str.strip() / lstrip() / rstrip() without arguments.
QString strip(const QString &text);
QString lstrip(const QString &text);
QString rstrip(const QString &text);

// Number of code points (a surrogate pair counts once, a lone surrogate once).
int codePointCount(const QString &text);

// The edits (a letter put in, left out or changed, or two neighbours swapped)
// that make one word of the other.
int editDistance(const QString &a, const QString &b);

enum class JsonAscii { Escape, Raw };
// Python's json.dumps: with indent < 0 the separators ", " and ": " on one
// line; with indent >= 0 one member per line, that many blanks per level and
// the separators "," and ": ". Escape writes every character outside
// U+0020..U+007E as \uXXXX per UTF-16 unit (lower-case hex); Raw writes UTF-8
// as it is and escapes only what JSON requires. Floating-point numbers are
// written as Python's repr() writes them (NaN, Infinity, -Infinity included).
// Strings that are not valid UTF-8 have each bad byte replaced by U+FFFD.
// Binary values are refused with std::invalid_argument.
QByteArray jsonDumps(const nlohmann::ordered_json &value, int indent = -1,
                     JsonAscii ascii = JsonAscii::Escape);
// Python's repr() of a float (shortest text that reads back the same value).
QString pyFloatRepr(double value);

// Python's repr() of a text, and of a list of texts: ['a', "it's"].
QString pyRepr(const QString &text);
QString pyListRepr(const QStringList &items);

// A local date and time with microseconds. QDateTime keeps milliseconds
// only, so the microseconds travel beside it; `dateTime` is truncated to the
// millisecond of `microsecond` (its own milliseconds are ignored by the
// formatting below, which reads the whole second from `dateTime`).
struct LocalDateTime {
    QDateTime dateTime;
    int microsecond = 0; // 0..999999 within the second
};
// The current local time from the system clock, with its microseconds.
LocalDateTime localNow();

// "YYYY-MM-DD HH:MM:SS.ffffff" (Python's str(datetime)); microseconds are
// left out when they are zero, as Python does. `microseconds` is the part
// within the second (0..999999); `t` gives the date and the whole second.
QString pyDateTime(const QDateTime &t, qint64 microseconds);
QString pyDateTime(const LocalDateTime &t);
// The current local time in that form, with the clock's microseconds.
QString pyNow();

// Python's datetime.strftime for the directives %Y %m %d %H %M %S %f and %%
// (%f: six digits of microseconds; %Y: the year without padding, as on
// Linux). Any other directive is copied unchanged.
QString pyStrftime(const QString &format, const LocalDateTime &t);

// QDateTime::toString(format) with the C locale: ASCII digits whatever the
// learner's system locale is. Every date or time written to a file, read
// back or sent away goes through this one.
QString cDateTimeText(const QDateTime &t, const QString &format);

// The deepest nesting of arrays and objects the program's JSON readers take.
// The files it reads are a few levels deep; far deeper text is damage (or a
// trap) that would exhaust the stack of every recursive walk over the value.
constexpr int kJsonMaxDepth = 100;
// nlohmann's parse, refusing text nested deeper than `maxDepth`, and text
// holding a NUL byte, with the parser's own parse_error, so each reader's
// existing failure path takes it.
nlohmann::ordered_json parseJson(const char *begin, const char *end, int maxDepth = kJsonMaxDepth);
nlohmann::ordered_json parseJson(const QByteArray &bytes, int maxDepth = kJsonMaxDepth);
nlohmann::ordered_json parseJson(const std::string &text, int maxDepth = kJsonMaxDepth);
// The nesting depth of JSON text (0 for a scalar), counted outside strings.
int jsonNestingDepth(const char *begin, const char *end);

// ------------------------------------------------------------ file text

// Decodes `bytes` as strict UTF-8 (invalid or cut-off sequences, surrogates
// and overlong forms are errors, as Python's decoder has them); a byte-order
// mark stays as the first character. On failure `error` holds a Turkish
// description with the byte's position and the result is false.
bool decodeUtf8Strict(const QByteArray &bytes, QString *text, QString *error);
// Decodes with U+FFFD for every invalid sequence (never fails).
QString decodeUtf8Lenient(const QByteArray &bytes);
// "\r\n" and "\r" become "\n".
QString toLineFeeds(QString text);

// A text cut to `keep` characters (code points) and "..." when it has more
// than `limit` of them.
QString cutText(const QString &text, int limit, int keep);

} // namespace textrules
