/*
 * Turns text, JSON, floats, times and bytes into the exact forms Python gives them, and reads
 * UTF-8 and JSON back under strict limits. The functions hold no mutable state and need no set-up,
 * so they can be called in any order. Line and blank handling rests on two character tests and
 * works on UTF-16 units, while repr, counting and cutting go by code points. JSON output is one
 * recursive walk that appends to a single byte string and borrows the float layout from the repr
 * code. JSON input is scanned for NUL bytes and nesting depth before the parser sees it.
 */
#include "textrules.h"

#include <QLocale>
#include <QTextCodec>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

namespace textrules {

#include "textrules_nonprintable.inc"

bool isSpace(char32_t c)
{
    switch (c) {
    case 0x09: case 0x0a: case 0x0b: case 0x0c: case 0x0d:
    case 0x1c: case 0x1d: case 0x1e: case 0x1f: case 0x20:
    case 0x85: case 0xa0: case 0x1680:
    case 0x2028: case 0x2029: case 0x202f: case 0x205f: case 0x3000:
        return true;
    default:
        // The one long unbroken run is tested as a range. U+200B, the zero-width space, lies just
        // past it and so does not separate words.
        return c >= 0x2000 && c <= 0x200a;
    }
}

// Each character accepted here is also a blank for isSpace, but not the other way round: tab,
// U+001F and the plain blank separate words without ending a line.
bool isLineBreak(char32_t c)
{
    switch (c) {
    case 0x0a: case 0x0b: case 0x0c: case 0x0d: case 0x1c: case 0x1d: case 0x1e:
    case 0x85: case 0x2028: case 0x2029:
        return true;
    default:
        return false;
    }
}

// The binary search needs kNonPrintableRanges sorted in ascending order without overlaps, each
// pair holding its first and last code point inclusive. An entry out of order would make the
// search miss ranges silently.
bool isPrintable(char32_t c)
{
    const auto *begin = std::begin(kNonPrintableRanges);
    const auto *end = std::end(kNonPrintableRanges);
    // First range whose upper end is not below c.
    const auto *it = std::lower_bound(begin, end, c,
                                      [](const char32_t (&r)[2], char32_t v) { return r[1] < v; });
    // The range found is the first that ends at or after c. If it starts above c, then c lies in a
    // gap between ranges and is printable.
    if (it != end && (*it)[0] <= c)
        return false;
    return c <= 0x10ffff;
}

// Every line break and white-space character lies in the Basic Multilingual
// Plane, so the rules below can look at UTF-16 units one by one: a surrogate
// is never a break or a blank.
QStringList splitLines(const QString &text, bool keepEnds)
{
    QStringList lines;
    const int n = text.size();
    int start = 0;
    int i = 0;
    while (i < n) {
        const char16_t u = text.at(i).unicode();
        if (!isLineBreak(u)) {
            ++i;
            continue;
        }
        // eol is the index just past the break. For "a\r\nb" the break is found at i = 1 and eol
        // moves from 2 to 3, so the line is "a", or "a\r\n" with keepEnds, and the next one starts
        // at 3. Without the two-unit step the "\n" would yield an extra empty line.
        int eol = i + 1;
        if (u == u'\r' && eol < n && text.at(eol).unicode() == u'\n')
            ++eol;
        lines << text.mid(start, (keepEnds ? eol : i) - start);
        start = i = eol;
    }
    // Text that ends in a break has start == n here and gets no empty last line: "a\n" gives one
    // line, "a\n\n" gives "a" and an empty one, and empty text gives an empty list.
    if (start < n)
        lines << text.mid(start);
    return lines;
}

QStringList splitWhitespace(const QString &text)
{
    QStringList parts;
    const int n = text.size();
    int i = 0;
    while (i < n) {
        while (i < n && isSpace(text.at(i).unicode()))
            ++i;
        // Only blanks were left, so trailing white space must not add an empty part. Text that is
        // empty or all blanks gives an empty list.
        if (i == n)
            break;
        const int start = i;
        while (i < n && !isSpace(text.at(i).unicode()))
            ++i;
        parts << text.mid(start, i - start);
    }
    return parts;
}

static int firstNonSpace(const QString &text)
{
    int i = 0;
    while (i < text.size() && isSpace(text.at(i).unicode()))
        ++i;
    return i;
}

// Returns the end index, exclusive, of the text without its trailing blanks, never going below
// `from`.
static int endWithoutSpace(const QString &text, int from)
{
    int e = text.size();
    while (e > from && isSpace(text.at(e - 1).unicode()))
        --e;
    return e;
}

QString strip(const QString &text)
{
    const int b = firstNonSpace(text);
    // For text of three blanks b is 3, and the lower bound b keeps the end at 3 too, so the length
    // is 0. Without that bound the end would run back to 0 and the length would be -3, which mid()
    // takes as "up to the end".
    return text.mid(b, endWithoutSpace(text, b) - b);
}

QString lstrip(const QString &text) { return text.mid(firstNonSpace(text)); }

QString rstrip(const QString &text) { return text.left(endWithoutSpace(text, 0)); }

// Walks a text by code points: a well-formed surrogate pair gives one code
// point, a lone surrogate stands for itself (as in a Python str).
template <typename F>
static void forEachCodePoint(const QString &text, F &&f)
{
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const char16_t u = text.at(i).unicode();
        // The test of i + 1 comes before the read of the next unit, so a high surrogate at the
        // very end falls through to the lone-surrogate branch.
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            f(QChar::surrogateToUcs4(u, text.at(i + 1).unicode()));
            // The low half has been consumed with the high one; without this step it would be
            // reported again as a lone surrogate.
            ++i;
        } else {
            f(char32_t(u));
        }
    }
}

int codePointCount(const QString &text)
{
    int count = 0;
    forEachCodePoint(text, [&](char32_t) { ++count; });
    return count;
}

// Fills a table in which d[i][j] is the cost of turning the first i units of `a` into the first j
// units of `b`. It compares UTF-16 units, so exchanging one character outside the BMP for another
// can count as two edits. Time and memory grow with the product of the two lengths, which suits
// words rather than whole files.
int editDistance(const QString &a, const QString &b)
{
    const int n = a.size(), m = b.size();
    std::vector<std::vector<int>> d(size_t(n + 1), std::vector<int>(size_t(m + 1)));
    // Against an empty prefix the only way is to delete or insert each unit, so the first column
    // and the first row simply count up.
    for (int i = 0; i <= n; ++i)
        d[size_t(i)][0] = i;
    for (int j = 0; j <= m; ++j)
        d[0][size_t(j)] = j;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= m; ++j) {
            const int cost = a.at(i - 1) == b.at(j - 1) ? 0 : 1;
            // The three candidates are leaving out a unit of `a`, putting in a unit of `b`, and
            // keeping or changing the current unit.
            int v = std::min({d[size_t(i - 1)][size_t(j)] + 1, d[size_t(i)][size_t(j - 1)] + 1,
                              d[size_t(i - 1)][size_t(j - 1)] + cost});
            // Two swapped neighbours cost one edit on top of the state before both. For "ab" and
            // "ba" the three candidates above give 2, while d[0][0] + 1 gives 1. The swapped pair
            // is not edited again afterwards, so "ca" to "abc" costs 3.
            if (i > 1 && j > 1 && a.at(i - 1) == b.at(j - 2) && a.at(i - 2) == b.at(j - 1))
                v = std::min(v, d[size_t(i - 2)][size_t(j - 2)] + 1);
            d[size_t(i)][size_t(j)] = v;
        }
    }
    return d[size_t(n)][size_t(m)];
}

// ---------------------------------------------------------------- JSON

QString pyFloatRepr(double value)
{
    // NaN and the infinities must leave first: the layout below relies on finding digits and an
    // 'e' in the converted text.
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");

    // The shortest digits that read back as the same double, then Python's
    // layout: positional while the decimal point lies within -4 < decpt <= 16,
    // otherwise exponent form with at least two exponent digits.
    char buf[64];
    // The absolute value keeps a minus sign out of the digit string. The shortest scientific form
    // of a double has at most 17 digits plus point and exponent, so it fits the buffer with room
    // to spare.
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    const std::string sci(buf, res.ptr);
    const auto ePos = sci.find('e');
    std::string digits = sci.substr(0, ePos);
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    const int exponent = std::stoi(sci.substr(ePos + 1));
    // decpt is the number of digits before the decimal point. 1234.5 converts to "1.2345e+03", so
    // the digits are "12345", the exponent 3 and decpt 4, which the last branch lays out as "1234"
    // "." "5".
    const int decpt = exponent + 1;
    const int nd = int(digits.size());

    // signbit rather than a comparison with zero, so negative zero comes out as "-0.0".
    std::string out = std::signbit(value) ? "-" : "";
    // At the edges, 0.0001 has decpt -3 and stays positional while 0.00001 has -4 and becomes
    // "1e-05"; 1e15 has decpt 16 and stays positional while 1e16 has 17 and becomes "1e+16".
    if (decpt <= -4 || decpt > 16) {
        out += digits[0];
        if (nd > 1) {
            out += '.';
            out.append(digits, 1, std::string::npos);
        }
        const int e = decpt - 1;
        char ebuf[16];
        std::snprintf(ebuf, sizeof ebuf, "e%c%02d", e < 0 ? '-' : '+', std::abs(e));
        out += ebuf;
    } else if (decpt <= 0) {
        // The zeros between the point and the first digit number -decpt: 0.05 has the digit "5"
        // and decpt -1, giving "0." "0" "5".
        out += "0.";
        out.append(size_t(-decpt), '0');
        out += digits;
    } else if (decpt >= nd) {
        // A whole number is padded up to the point and keeps ".0", which marks it as a float: 1500
        // has digits "15" and decpt 4, giving "15" "00" ".0".
        out += digits;
        out.append(size_t(decpt - nd), '0');
        out += ".0";
    } else {
        out.append(digits, 0, size_t(decpt));
        out += '.';
        out.append(digits, size_t(decpt), std::string::npos);
    }
    return QString::fromLatin1(out.data(), int(out.size()));
}

static const char kHex[] = "0123456789abcdef";

static void appendU4(std::string &out, char16_t u)
{
    out += "\\u";
    out += kHex[(u >> 12) & 0xf];
    out += kHex[(u >> 8) & 0xf];
    out += kHex[(u >> 4) & 0xf];
    out += kHex[u & 0xf];
}

static void dumpString(std::string &out, const std::string &s, JsonAscii ascii)
{
    const QString text = QString::fromUtf8(s.data(), int(s.size()));
    out += '"';
    // Units are gathered into a run because both halves of a surrogate pair must be converted to
    // UTF-8 together. The run has to be flushed before anything else is appended to `out`, or the
    // characters would change order.
    QString rawRun; // characters written as they are, in Raw mode
    auto flushRun = [&] {
        if (!rawRun.isEmpty()) {
            out += rawRun.toUtf8().toStdString();
            rawRun.clear();
        }
    };
    for (const QChar qc : text) {
        const char16_t u = qc.unicode();
        const char *named = nullptr;
        switch (u) {
        case u'"': named = "\\\""; break;
        case u'\\': named = "\\\\"; break;
        case u'\n': named = "\\n"; break;
        case u'\r': named = "\\r"; break;
        case u'\t': named = "\\t"; break;
        case u'\b': named = "\\b"; break;
        case u'\f': named = "\\f"; break;
        default: break;
        }
        if (named) {
            flushRun();
            out += named;
        } else if (u < 0x20) {
            flushRun();
            appendU4(out, u);
        } else if (u < 0x7f) {
            flushRun();
            out += char(u);
        } else if (ascii == JsonAscii::Escape) {
            // No flush is needed here, since the run only fills in Raw mode.
            appendU4(out, u);
        } else {
            rawRun += qc;
        }
    }
    flushRun();
    out += '"';
}

// Appends `v` to `out` and calls itself for members. `level` is the depth of `v` itself: its
// members are indented by level + 1 and its closing bracket by level. The recursion is as deep as
// the value.
static void dumpValue(std::string &out, const nlohmann::ordered_json &v, int indent, int level, JsonAscii ascii)
{
    using value_t = nlohmann::ordered_json::value_t;
    switch (v.type()) {
    case value_t::null:
        out += "null";
        return;
    case value_t::boolean:
        out += v.get<bool>() ? "true" : "false";
        return;
    case value_t::number_integer:
        out += std::to_string(v.get<std::int64_t>());
        return;
    case value_t::number_unsigned:
        out += std::to_string(v.get<std::uint64_t>());
        return;
    case value_t::number_float: {
        const double d = v.get<double>();
        // JSON output spells these values differently from pyFloatRepr, which would give "nan" and
        // "inf", so they are caught before the call.
        if (std::isnan(d))
            out += "NaN";
        else if (std::isinf(d))
            out += d < 0 ? "-Infinity" : "Infinity";
        else
            out += pyFloatRepr(d).toStdString();
        return;
    }
    case value_t::string:
        dumpString(out, v.get_ref<const std::string &>(), ascii);
        return;
    case value_t::array:
    case value_t::object: {
        const bool isObject = v.is_object();
        const char open = isObject ? '{' : '[';
        const char close = isObject ? '}' : ']';
        // Empty containers are written as "[]" or "{}" even when indenting, with no line break
        // inside.
        if (v.empty()) {
            out += open;
            out += close;
            return;
        }
        out += open;
        std::string itemSep = ", ";
        std::string innerIndent;
        // An indent of 0 still breaks lines, just without blanks; only a negative one keeps a
        // single line. With indent 2 at level 1, members follow a line feed and 4 blanks, and the
        // closing bracket a line feed and 2.
        if (indent >= 0) {
            innerIndent = "\n" + std::string(size_t(indent) * size_t(level + 1), ' ');
            itemSep = "," + innerIndent;
            out += innerIndent;
        }
        bool first = true;
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (!first)
                out += itemSep;
            first = false;
            // Only object iterators have a key; nlohmann throws when key() is asked of an array
            // iterator.
            if (isObject) {
                dumpString(out, it.key(), ascii);
                out += ": ";
            }
            dumpValue(out, it.value(), indent, level + 1, ascii);
        }
        if (indent >= 0) {
            out += '\n';
            out.append(size_t(indent) * size_t(level), ' ');
        }
        out += close;
        return;
    }
    case value_t::binary:
    case value_t::discarded:
        break;
    }
    // Reached only by binary and discarded values, as the other cases return. The exception passes
    // up through the recursion, and the partly built text is dropped in jsonDumps.
    throw std::invalid_argument("jsonDumps: value has no JSON text form");
}

QByteArray jsonDumps(const nlohmann::ordered_json &value, int indent, JsonAscii ascii)
{
    std::string out;
    dumpValue(out, value, indent, 0, ascii);
    return QByteArray(out.data(), int(out.size()));
}

// ---------------------------------------------------------------- repr

static void appendHexEscape(QString &out, char prefix, char32_t c, int width)
{
    out += QLatin1Char('\\');
    out += QLatin1Char(prefix);
    for (int shift = (width - 1) * 4; shift >= 0; shift -= 4)
        out += QLatin1Char(kHex[(c >> shift) & 0xf]);
}

QString pyRepr(const QString &text)
{
    const bool hasSingle = text.contains(QLatin1Char('\''));
    const bool hasDouble = text.contains(QLatin1Char('"'));
    // Double quotes are used only when the text holds a single quote and no double one. With both
    // kinds present the single quote encloses the text and is escaped inside it, while the double
    // quotes stay as they are.
    const char16_t quote = (hasSingle && !hasDouble) ? u'"' : u'\'';

    QString out;
    out.reserve(text.size() + 2);
    out += QChar(quote);
    forEachCodePoint(text, [&](char32_t c) {
        if (c == quote || c == u'\\') {
            out += QLatin1Char('\\');
            out += QChar(char16_t(c));
        } else if (c == u'\t') {
            out += QLatin1String("\\t");
        } else if (c == u'\n') {
            out += QLatin1String("\\n");
        } else if (c == u'\r') {
            out += QLatin1String("\\r");
        } else if (c < 0x20 || c == 0x7f) {
            appendHexEscape(out, 'x', c, 2);
        } else if (c < 0x7f) {
            out += QChar(char16_t(c));
        } else if (isPrintable(c)) {
            // A QChar holds one UTF-16 unit, so a code point above U+FFFF has to be put back as
            // its surrogate pair.
            if (c > 0xffff) {
                out += QChar(QChar::highSurrogate(c));
                out += QChar(QChar::lowSurrogate(c));
            } else {
                out += QChar(char16_t(c));
            }
        } else if (c <= 0xff) {
            // The shortest escape that holds the value is chosen: two digits up to U+00FF, four up
            // to U+FFFF, otherwise eight.
            appendHexEscape(out, 'x', c, 2);
        } else if (c <= 0xffff) {
            appendHexEscape(out, 'u', c, 4);
        } else {
            appendHexEscape(out, 'U', c, 8);
        }
    });
    out += QChar(quote);
    return out;
}

QString pyListRepr(const QStringList &items)
{
    QString out = QStringLiteral("[");
    for (int i = 0; i < items.size(); ++i) {
        if (i)
            out += QLatin1String(", ");
        out += pyRepr(items.at(i));
    }
    out += QLatin1Char(']');
    return out;
}

// ---------------------------------------------------------------- time

LocalDateTime localNow()
{
    using namespace std::chrono;
    // The clock is read once and both parts are derived from that reading. Two readings could fall
    // on either side of a second and pair the old second with the new microseconds.
    const qint64 us = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    // Floor division: a clock before 1970 still gives a microsecond in 0..999999.
    qint64 secs = us / 1000000;
    qint64 micro = us % 1000000;
    // One microsecond before 1970 divides into secs 0 and micro -1, which becomes secs -1 and
    // micro 999999.
    if (micro < 0) {
        micro += 1000000;
        --secs;
    }
    LocalDateTime t;
    t.dateTime = QDateTime::fromMSecsSinceEpoch(secs * 1000 + micro / 1000, Qt::LocalTime);
    t.microsecond = int(micro);
    return t;
}

static QString twoDigits(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

QString pyDateTime(const QDateTime &t, qint64 microseconds)
{
    const QDate d = t.date();
    const QTime tm = t.time();
    QString out = QStringLiteral("%1-%2-%3 %4:%5:%6")
                      .arg(d.year(), 4, 10, QLatin1Char('0'))
                      .arg(twoDigits(d.month()), twoDigits(d.day()), twoDigits(tm.hour()),
                           twoDigits(tm.minute()), twoDigits(tm.second()));
    // The fraction is padded to six digits on the left: 4500 microseconds are written as
    // ".004500", not ".4500".
    if (microseconds != 0)
        out += QStringLiteral(".%1").arg(microseconds, 6, 10, QLatin1Char('0'));
    return out;
}

QString pyDateTime(const LocalDateTime &t) { return pyDateTime(t.dateTime, t.microsecond); }

QString pyNow() { return pyDateTime(localNow()); }

QString pyStrftime(const QString &format, const LocalDateTime &t)
{
    const QDate d = t.dateTime.date();
    const QTime tm = t.dateTime.time();
    QString out;
    const int n = format.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = format.at(i);
        // A '%' at the very end has no directive after it and is copied as it stands; the check
        // also keeps the read of the next character in bounds.
        if (c != QLatin1Char('%') || i + 1 == n) {
            out += c;
            continue;
        }
        const QChar k = format.at(++i);
        switch (k.unicode()) {
        case u'Y': out += QString::number(d.year()); break;
        case u'm': out += twoDigits(d.month()); break;
        case u'd': out += twoDigits(d.day()); break;
        case u'H': out += twoDigits(tm.hour()); break;
        case u'M': out += twoDigits(tm.minute()); break;
        case u'S': out += twoDigits(tm.second()); break;
        case u'f': out += QStringLiteral("%1").arg(t.microsecond, 6, 10, QLatin1Char('0')); break;
        case u'%': out += QLatin1Char('%'); break;
        default:
            out += c;
            out += k;
            break;
        }
    }
    return out;
}

QString cDateTimeText(const QDateTime &t, const QString &format)
{
    return QLocale::c().toString(t, format);
}

// Only counts brackets and does not check that they match or that the text is valid JSON; that is
// left to the parser. It uses a loop and no recursion, so deep text costs it no stack.
int jsonNestingDepth(const char *begin, const char *end)
{
    int depth = 0, deepest = 0;
    bool inString = false;
    for (const char *p = begin; p < end; ++p) {
        const char c = *p;
        if (inString) {
            // Steps over the escaped character, so that \" does not end the string and a following
            // bracket is not counted by mistake.
            if (c == '\\')
                ++p;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // The depth is raised before it is compared, so "[]" counts as 1. In {"a":"[["} the
            // brackets inside the string are passed over and the result is also 1.
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

nlohmann::ordered_json parseJson(const char *begin, const char *end, int maxDepth)
{
    // No JSON text holds a raw NUL byte, but nlohmann takes one for the end of
    // its input: "[]" NUL "]" would pass as an empty array.
    if (std::memchr(begin, 0, size_t(end - begin)))
        throw nlohmann::ordered_json::parse_error::create(101, 0, "JSON text holds a NUL byte", nullptr);
    // Must come before the parse: the limit is meant to stop a too deep value from being built at
    // all. Text at exactly maxDepth is accepted.
    const int depth = jsonNestingDepth(begin, end);
    if (depth > maxDepth)
        throw nlohmann::ordered_json::parse_error::create(
            101, 0,
            "JSON nested " + std::to_string(depth) + " levels deep; at most " + std::to_string(maxDepth)
                + " are read",
            nullptr);
    return nlohmann::ordered_json::parse(begin, end);
}

nlohmann::ordered_json parseJson(const QByteArray &bytes, int maxDepth)
{
    // The end is taken from size() and not from a terminator, so a NUL inside the bytes is seen by
    // the check instead of cutting the text short.
    return parseJson(bytes.constData(), bytes.constData() + bytes.size(), maxDepth);
}

nlohmann::ordered_json parseJson(const std::string &text, int maxDepth)
{
    return parseJson(text.data(), text.data() + text.size(), maxDepth);
}

// ------------------------------------------------------------ file text

bool decodeUtf8Strict(const QByteArray &bytes, QString *text, QString *error)
{
    // Read as unsigned, because with a signed char the bytes from 0x80 up would be negative and
    // the range tests below would fail.
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const int n = bytes.size();
    // Reports the zero-based offset of the lead byte, even when a later byte is at fault. `error`
    // may be null, and the false it returns is passed straight on by the callers.
    auto failAt = [&](int pos, const char *why) {
        if (error)
            *error = QStringLiteral("Dosya UTF-8 olarak okunamadı: %1. konumdaki 0x%2 baytı %3.")
                         .arg(pos)
                         .arg(int(p[pos]), 2, 16, QLatin1Char('0'))
                         .arg(QString::fromUtf8(why));
        return false;
    };
    // False past the end of the data as well as for a byte out of range; the loop below tells the
    // two apart for the message.
    auto cont = [&](int i, unsigned char lo = 0x80, unsigned char hi = 0xBF) {
        return i < n && p[i] >= lo && p[i] <= hi;
    };
    int i = 0;
    while (i < n) {
        const unsigned char b = p[i];
        int len = 0;
        unsigned char lo = 0x80, hi = 0xBF;
        // Bytes 0x80 to 0xC1 and those above 0xF4 match no branch and fail as lead bytes. 0xC0 and
        // 0xC1 could only start overlong forms of ASCII characters.
        if (b < 0x80)
            len = 1;
        else if (b >= 0xC2 && b <= 0xDF)
            len = 2;
        else if (b >= 0xE0 && b <= 0xEF) {
            len = 3;
            // Only the second byte has a narrower range. E0 80 80 would be an overlong form of
            // U+0000, and ED A0 80 would encode the surrogate U+D800.
            if (b == 0xE0)
                lo = 0xA0;
            else if (b == 0xED)
                hi = 0x9F; // no surrogates
        } else if (b >= 0xF0 && b <= 0xF4) {
            len = 4;
            if (b == 0xF0)
                lo = 0x90;
            else if (b == 0xF4)
                hi = 0x8F; // nothing above U+10FFFF
        } else {
            return failAt(i, "geçerli bir başlangıç baytı değil");
        }
        for (int k = 1; k < len; ++k) {
            const bool ok = k == 1 ? cont(i + 1, lo, hi) : cont(i + k);
            if (!ok) {
                // E2 82 at the end of the data fails at k = 2 with i + 2 == n and is reported as
                // cut off; E2 41 fails at k = 1 on a byte that is present and is reported as a bad
                // continuation.
                if (i + k >= n)
                    return failAt(i, "ile başlayan karakter yarım kalmış (dosya beklenmedik biçimde bitiyor)");
                return failAt(i, "ile başlayan karakterin devam baytı geçersiz");
            }
        }
        i += len;
    }
    // The output is written only after the whole input has passed, so a failure leaves the
    // caller's text untouched. A null `text` makes the call a pure check.
    if (text) {
        // The codec keeps a byte-order mark as U+FEFF, which fromUtf8 drops.
        QTextCodec *codec = QTextCodec::codecForName("UTF-8");
        QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
        *text = codec->toUnicode(bytes.constData(), bytes.size(), &state);
    }
    return true;
}

QString decodeUtf8Lenient(const QByteArray &bytes)
{
    QTextCodec *codec = QTextCodec::codecForName("UTF-8");
    // The same flag as in the strict decoder, so a byte-order mark is treated alike by both.
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    return codec->toUnicode(bytes.constData(), bytes.size(), &state);
}

QString toLineFeeds(QString text)
{
    // The pairs must go first. If single "\r" were replaced before them, "\r\n" would become two
    // line feeds and double the lines.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString cutText(const QString &text, int limit, int keep)
{
    // `limit` decides whether to cut and `keep` how much remains, so they can differ: with limit
    // 10 and keep 7, a text of 12 characters becomes 7 plus the dots, 10 in all.
    if (codePointCount(text) <= limit)
        return text;
    // Count code points, so a character outside the BMP is never split.
    int units = 0;
    // cp counts characters while units is the matching UTF-16 index. For "a", a surrogate pair and
    // "b" with keep 2, units goes 0, 1, 3, so the pair stays whole. The second condition stops the
    // walk when keep exceeds the text.
    for (int cp = 0; cp < keep && units < text.size(); ++cp)
        units += (text.at(units).isHighSurrogate() && units + 1 < text.size() && text.at(units + 1).isLowSurrogate())
                     ? 2
                     : 1;
    return text.left(units) + QStringLiteral("...");
}

} // namespace textrules
