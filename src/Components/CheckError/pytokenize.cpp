/*
 * Splits Python source, given as code points, into a flat list of tokens. pyTokenize first settles
 * the encoding from a byte-order mark or a coding comment, then walks the physical lines and
 * carries bracket depth, indentation levels, backslash continuation and any open string from one
 * line to the next. Within a line pseudoToken finds one token at a time by trying the grammar
 * pieces in a fixed order; the pieces return the index after their match, or -1. A character that
 * starts no token becomes an ERRORTOKEN, while bad encodings, bad dedents and unfinished
 * constructs throw TokenizeError.
 */
#include "Components/CheckError/pytokenize.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cstring>
#include <optional>

namespace checkerror {

namespace {

using U32 = std::u32string;

// ---------------------------------------------------------------------------
// Character classes. Names follow Unicode 13 (the version Python 3.9 ships):
// a code point assigned later counts as unassigned.

bool assignedByUnicode13(char32_t c)
{
    UVersionInfo age;
    u_charAge(static_cast<UChar32>(c), age);
    // ICU gives age 0.0 to unassigned code points. Of the assigned ones, 12.1 and 13.0 pass and
    // 14.0 does not.
    if (age[0] == 0 && age[1] == 0)
        return false;
    return age[0] < 13 || (age[0] == 13 && age[1] == 0);
}

bool isAsciiDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool isAsciiAlpha(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isHexDigit(char32_t c)
{
    return isAsciiDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// str.isalnum() for one character: a letter (Lu Ll Lt Lm Lo) or any
// character with a numeric type.
bool isAlnum(char32_t c)
{
    if (c < 0x80)
        return isAsciiAlpha(c) || isAsciiDigit(c);
    // The range check comes first so that ICU is asked only about real code points.
    if (c > 0x10FFFF || !assignedByUnicode13(c))
        return false;
    switch (u_charType(static_cast<UChar32>(c))) {
    case U_UPPERCASE_LETTER:
    case U_LOWERCASE_LETTER:
    case U_TITLECASE_LETTER:
    case U_MODIFIER_LETTER:
    case U_OTHER_LETTER:
        return true;
    default:
        break;
    }
    // Catches characters that are not letters but have a numeric value, such as a superscript two.
    // They count as word characters although isIdentifierStart refuses them.
    return u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

// The regular expression class \w on text.
bool isWord(char32_t c) { return c == '_' || isAlnum(c); }

// str.isidentifier() for a single character.
bool isIdentifierStart(char32_t c)
{
    if (c < 0x80)
        return c == '_' || isAsciiAlpha(c);
    if (c > 0x10FFFF || !assignedByUnicode13(c))
        return false;
    return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_XID_START);
}

bool isQuote(char32_t c) { return c == '\'' || c == '"'; }

// ---------------------------------------------------------------------------
// Pieces of the token grammar, each returning the end of its match or -1.

struct Line {
    // Holds a reference, so the string must outlive the Line and keep its length.
    const U32 &s;
    int n;
    explicit Line(const U32 &text) : s(text), n(static_cast<int>(text.size())) {}
    // Reading outside the text gives U+0000, which lets the matchers look ahead without bounds
    // checks. Where a real U+0000 must be told from the end, has() decides.
    char32_t at(int i) const { return i >= 0 && i < n ? s[static_cast<size_t>(i)] : U'\0'; }
    bool has(int i) const { return i >= 0 && i < n; }
};

// [0-9](?:_?[0-9])*
int digitPart(const Line &l, int p)
{
    if (!l.has(p) || !isAsciiDigit(l.at(p)))
        return -1;
    // An underscore is taken only together with a digit after it: "1_000" matches whole, while
    // "1_" and "1__0" both end after the "1".
    int q = p + 1;
    for (;;) {
        if (l.has(q) && isAsciiDigit(l.at(q)))
            ++q;
        else if (l.at(q) == '_' && l.has(q + 1) && isAsciiDigit(l.at(q + 1)))
            q += 2;
        else
            break;
    }
    return q;
}

// [eE][-+]?[0-9](?:_?[0-9])*
int exponent(const Line &l, int p)
{
    if (!l.has(p) || (l.at(p) != 'e' && l.at(p) != 'E'))
        return -1;
    // A sign without digits fails as a whole, so "1e+" has no exponent.
    const int q = p + 1;
    if (l.has(q) && (l.at(q) == '+' || l.at(q) == '-'))
        return digitPart(l, q + 1);
    return digitPart(l, q);
}

// Every end a float literal can have at p, in the order in which the
// regular expression engine would try them.
std::vector<int> floatEnds(const Line &l, int p)
{
    std::vector<int> ends;
    // The longer reading is stored first, because numberToken prefers earlier entries.
    auto withExponent = [&](int base) {
        const int e = exponent(l, base);
        if (e >= 0)
            ends.push_back(e);
        ends.push_back(base);
    };
    // Pointfloat: digits "." [digits] | "." digits, then an optional exponent.
    const int d = digitPart(l, p);
    // For "1.5e3" this yields 5, 3 and 2: with exponent, without it, and with nothing after the
    // point.
    if (d >= 0 && l.at(d) == '.') {
        const int f = digitPart(l, d + 1);
        if (f >= 0)
            withExponent(f);
        withExponent(d + 1);
    }
    if (l.at(p) == '.') {
        const int f = digitPart(l, p + 1);
        if (f >= 0)
            withExponent(f);
    }
    // Expfloat: digits exponent.
    if (d >= 0) {
        const int e = exponent(l, d);
        if (e >= 0)
            ends.push_back(e);
    }
    return ends;
}

// 0[xX](?:_?[0-9a-fA-F])+ and its binary and octal siblings.
int prefixedInt(const Line &l, int p, char32_t lower, bool (*digit)(char32_t))
{
    // Subtracting 32 gives the capital letter, so lower must be a lower-case ASCII letter.
    if (l.at(p) != '0' || (l.at(p + 1) != lower && l.at(p + 1) != lower - 32))
        return -1;
    int q = p + 2;
    int count = 0;
    for (;;) {
        if (l.has(q) && digit(l.at(q))) {
            ++q;
        } else if (l.at(q) == '_' && l.has(q + 1) && digit(l.at(q + 1))) {
            q += 2;
        } else {
            break;
        }
        ++count;
    }
    // At least one digit is required. "0x" alone fails here, and numberToken then takes just the
    // "0".
    return count > 0 ? q : -1;
}

bool isBinDigit(char32_t c) { return c == '0' || c == '1'; }
bool isOctDigit(char32_t c) { return c >= '0' && c <= '7'; }

int numberToken(const Line &l, int p)
{
    const char32_t c = l.at(p);
    if (!isAsciiDigit(c) && c != '.')
        return -1;
    // Imaginary: digits [jJ] | float [jJ]
    const int d = digitPart(l, p);
    // The order of the attempts matters. Imaginary and float forms come before integers, or "1.5"
    // would end after the "1"; the prefixed forms come before plain zeros, or "0x1F" would end
    // after the "0".
    if (d >= 0 && (l.at(d) == 'j' || l.at(d) == 'J'))
        return d + 1;
    const std::vector<int> fl = floatEnds(l, p);
    // The first end followed by "j" wins, even over an earlier end without one: "1.5j" has the
    // ends 3 and 2, and 3 leads to 4.
    for (int e : fl) {
        if (l.at(e) == 'j' || l.at(e) == 'J')
            return e + 1;
    }
    if (!fl.empty())
        return fl.front();
    int e = prefixedInt(l, p, 'x', isHexDigit);
    if (e >= 0)
        return e;
    e = prefixedInt(l, p, 'b', isBinDigit);
    if (e >= 0)
        return e;
    e = prefixedInt(l, p, 'o', isOctDigit);
    if (e >= 0)
        return e;
    // A decimal integer that starts with zero may hold only zeros, so "007" gives "00" here and
    // leaves "7" for the next token.
    if (c == '0') {
        int q = p + 1;
        for (;;) {
            if (l.at(q) == '0')
                ++q;
            else if (l.at(q) == '_' && l.at(q + 1) == '0')
                q += 2;
            else
                break;
        }
        return q;
    }
    if (c >= '1' && c <= '9')
        return d;
    return -1;
}

// The longest operator or delimiter at p.
int operatorToken(const Line &l, int p)
{
    // Longer operators are tried first, otherwise "**=" would be split. A lone "!" is in none of
    // the lists and so becomes an ERRORTOKEN.
    static const char *const three[] = {"**=", "...", "//=", "<<=", ">>="};
    static const char *const two[] = {"!=", "%=", "&=", "**", "*=", "+=", "-=", "->",
                                      "//", "/=", ":=", "<<", "<=", "==", ">=", ">>",
                                      "@=", "^=", "|="};
    static const char one[] = "%&()*+,-./:;<=>@[]^{|}~";
    auto matches = [&](const char *op) {
        for (int k = 0; op[k]; ++k) {
            if (l.at(p + k) != static_cast<char32_t>(static_cast<unsigned char>(op[k])))
                return false;
        }
        return true;
    };
    for (const char *op : three) {
        if (matches(op))
            return p + 3;
    }
    for (const char *op : two) {
        if (matches(op))
            return p + 2;
    }
    const char32_t c = l.at(p);
    // strchr also finds the terminating zero, so U+0000 has to be excluded; the limit of 0x80
    // keeps the cast to char from changing the character.
    if (l.has(p) && c < 0x80 && c != 0 && std::strchr(one, static_cast<char>(c)))
        return p + 1;
    return -1;
}

// Length of a valid string prefix (b, r, u, f, br, fr in any order and case)
// standing at p right before a quote, or -1.
int stringPrefixBeforeQuote(const Line &l, int p)
{
    // Zero means a quote without a prefix, which callers must tell apart from -1.
    if (isQuote(l.at(p)))
        return 0;
    auto lower = [](char32_t c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
    const char32_t a = lower(l.at(p));
    if (isQuote(l.at(p + 1)) && (a == 'b' || a == 'r' || a == 'u' || a == 'f'))
        return 1;
    const char32_t b = lower(l.at(p + 1));
    if (isQuote(l.at(p + 2)) && l.has(p + 1)
        && ((a == 'b' && b == 'r') || (a == 'r' && b == 'b') || (a == 'f' && b == 'r')
            || (a == 'r' && b == 'f')))
        return 2;
    return -1;
}

// A prefix and three quotes at p.
int tripleStart(const Line &l, int p)
{
    const int k = stringPrefixBeforeQuote(l, p);
    if (k < 0)
        return -1;
    // The three quotes must be the same character. The result is the index after the opener, not
    // the end of the string.
    const char32_t q = l.at(p + k);
    if (l.at(p + k + 1) == q && l.at(p + k + 2) == q)
        return p + k + 3;
    return -1;
}

// A prefix, a quote and the rest of a one-line string: up to its closing
// quote, or up to a backslash that continues it on the next line.
int contStrToken(const Line &l, int p)
{
    // Ends in one of three ways: after the closing quote, after a backslash and its line end, or
    // with -1. In the second case the token's last character is a line feed, and pyTokenize
    // recognises the open string by that.
    const int k = stringPrefixBeforeQuote(l, p);
    if (k < 0)
        return -1;
    const char32_t q = l.at(p + k);
    int i = p + k + 1;
    while (l.has(i)) {
        const char32_t c = l.at(i);
        if (c == q)
            return i + 1;
        if (c == '\n')
            return -1;
        if (c == '\\') {
            if (l.at(i + 1) == '\n')
                return i + 2;
            if (l.at(i + 1) == '\r' && l.at(i + 2) == '\n')
                return i + 3;
            if (!l.has(i + 1))
                return -1;
            // Steps over the escaped character too, so an escaped quote does not close the string.
            i += 2;
            continue;
        }
        ++i;
    }
    return -1;
}

// The remainder of a string from `from` on: for a one-quote string up to its
// quote, for a triple-quoted one up to the three quotes. Line ends may stand
// inside; a backslash escapes any character but a line feed.
int stringTail(const U32 &s, size_t from, char32_t quote, bool triple)
{
    const Line l(s);
    int i = static_cast<int>(from);
    while (l.has(i)) {
        const char32_t c = l.at(i);
        if (c == quote) {
            if (!triple)
                return i + 1;
            if (l.at(i + 1) == quote && l.at(i + 2) == quote)
                return i + 3;
            ++i;
            continue;
        }
        if (c == '\\') {
            // pyTokenize passes one physical line at a time, so a backslash before a line feed
            // stands at the end of the line, and -1 makes the caller go on to the next one.
            if (!l.has(i + 1) || l.at(i + 1) == '\n')
                return -1;
            i += 2;
            continue;
        }
        ++i;
    }
    return -1;
}

// One match of the pseudo-token pattern at pos: blanks, then one token.
// Gives the token's start and end, or nothing where no token can start.
std::optional<std::pair<int, int>> pseudoToken(const Line &l, int pos)
{
    // Leading blanks are skipped but belong to no token; the returned start lies after them.
    int p = pos;
    while (l.has(p) && (l.at(p) == ' ' || l.at(p) == '\f' || l.at(p) == '\t'))
        ++p;
    // Backslash-newline, end of text, comment, opening of a triple-quoted string.
    if (l.at(p) == '\\') {
        if (l.at(p + 1) == '\n')
            return std::make_pair(p, p + 2);
        if (l.at(p + 1) == '\r' && l.at(p + 2) == '\n')
            return std::make_pair(p, p + 3);
    }
    // Trailing blanks give an empty match, which the caller passes over without a token.
    if (p == l.n)
        return std::make_pair(p, p);
    if (l.at(p) == '#') {
        int e = p + 1;
        while (l.has(e) && l.at(e) != '\r' && l.at(e) != '\n')
            ++e;
        return std::make_pair(p, e);
    }
    // Must come before contStrToken, which would read the first two of three quotes as an empty
    // string.
    int e = tripleStart(l, p);
    if (e >= 0)
        return std::make_pair(p, e);
    // Must come before operatorToken, or ".5" would start with the operator ".".
    e = numberToken(l, p);
    if (e >= 0)
        return std::make_pair(p, e);
    if (l.at(p) == '\n')
        return std::make_pair(p, p + 1);
    if (l.at(p) == '\r' && l.at(p + 1) == '\n')
        return std::make_pair(p, p + 2);
    e = operatorToken(l, p);
    if (e >= 0)
        return std::make_pair(p, e);
    // Must come before the word rule, or the "b" of b'x' would become a name.
    e = contStrToken(l, p);
    if (e >= 0)
        return std::make_pair(p, e);
    if (l.has(p) && isWord(l.at(p))) {
        e = p + 1;
        while (l.has(e) && isWord(l.at(e)))
            ++e;
        return std::make_pair(p, e);
    }
    return std::nullopt;
}

bool isTripleQuoted(const U32 &t)
{
    const Line l(t);
    const int k = stringPrefixBeforeQuote(l, 0);
    // True only if the token is nothing but a prefix and three quotes, the form in which
    // pseudoToken returns such an opening.
    return k >= 0 && tripleStart(l, 0) == l.n;
}

bool startsSingleQuoted(const U32 &t)
{
    const Line l(t);
    const int k = stringPrefixBeforeQuote(l, 0);
    return k >= 0 && k <= 2;
}

// ---------------------------------------------------------------------------
// Source encoding: byte-order mark and coding comment.

enum class CodecKind { Utf8, Latin1, Ascii, AsciiCompatible, Other };

struct CodecName {
    const char *name;
    CodecKind kind;
};

// The entries must be in strcmp order because findCodec searches by halving. Keys arrive in lower
// case with "_" as separator, so a name spelled otherwise would not be found.
const CodecName kCodecs[] = {
#include "Components/CheckError/pycodecnames.inc"
};

std::string asciiLower(std::string s)
{
    for (char &c : s) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    }
    return s;
}

// Runs of characters other than letters, digits and "." become one "_";
// such characters at either end are dropped.
std::string normalizeCodecName(const std::string &name)
{
    std::string out;
    bool punct = false;
    for (char c : name) {
        const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (alnum || c == '.') {
            // The separator is written only once another character follows, so "--utf--8-" becomes
            // "utf_8".
            if (punct && !out.empty())
                out += '_';
            out += c;
            punct = false;
        } else {
            punct = true;
        }
    }
    return out;
}

std::optional<CodecKind> findCodec(const std::string &key)
{
    const auto *begin = std::begin(kCodecs);
    const auto *end = std::end(kCodecs);
    const auto *it = std::lower_bound(begin, end, key, [](const CodecName &c, const std::string &k) {
        return std::strcmp(c.name, k.c_str()) < 0;
    });
    if (it != end && key == it->name)
        return it->kind;
    return std::nullopt;
}

std::optional<CodecKind> lookupCodec(const std::string &name)
{
    // A name is first looked up with its dots kept, then with the dots turned into underscores.
    const std::string norm = normalizeCodecName(asciiLower(name));
    if (auto kind = findCodec(norm))
        return kind;
    std::string underscored = norm;
    std::replace(underscored.begin(), underscored.end(), '.', '_');
    return findCodec(underscored);
}

std::string toAscii(const U32 &s)
{
    // Cuts each code point to one byte, so the input must be ASCII. cookieName ensures this by
    // collecting just ASCII word characters, "-" and ".".
    std::string out;
    for (char32_t c : s)
        out += static_cast<char>(c);
    return out;
}

// The name as the tokenizer reports it: UTF-8 and Latin-1 spellings unified.
std::string normalName(const std::string &orig)
{
    // Twelve characters are enough for the longest prefix tested below. "UTF_8" and "utf-8-sig"
    // both become "utf-8"; an unmatched name is returned with its own case.
    std::string enc = asciiLower(orig.substr(0, 12));
    std::replace(enc.begin(), enc.end(), '_', '-');
    auto startsWith = [&](const char *p) { return enc.rfind(p, 0) == 0; };
    if (enc == "utf-8" || startsWith("utf-8-"))
        return "utf-8";
    if (enc == "latin-1" || enc == "iso-8859-1" || enc == "iso-latin-1" || startsWith("latin-1-")
        || startsWith("iso-8859-1-") || startsWith("iso-latin-1-"))
        return "iso-8859-1";
    return orig;
}

bool isAsciiWord(char32_t c) { return c < 0x80 && (c == '_' || isAsciiAlpha(c) || isAsciiDigit(c)); }

// The name in a coding comment ("# -*- coding: latin-1 -*-"), if the line is one.
std::optional<std::string> cookieName(const U32 &line)
{
    const Line l(line);
    int p = 0;
    while (l.at(p) == ' ' || l.at(p) == '\t' || l.at(p) == '\f')
        ++p;
    if (l.at(p) != '#')
        return std::nullopt;
    // The first "coding" followed by ":" or "=" and a name wins; "." stops at
    // a line feed.
    static const U32 word = U"coding";
    // The word may stand inside a longer one: "# vim: set fileencoding=latin-1 :" gives "latin-1".
    // If no name follows the ":" or "=", the search goes on to the right.
    for (int i = p + 1; l.has(i); ++i) {
        if (l.at(i) == '\n')
            break;
        if (line.compare(static_cast<size_t>(i), word.size(), word) != 0)
            continue;
        int k = i + static_cast<int>(word.size());
        if (l.at(k) != ':' && l.at(k) != '=')
            continue;
        ++k;
        while (l.at(k) == ' ' || l.at(k) == '\t')
            ++k;
        int e = k;
        while (l.has(e) && (isAsciiWord(l.at(e)) || l.at(e) == '-' || l.at(e) == '.'))
            ++e;
        if (e > k)
            return toAscii(line.substr(static_cast<size_t>(k), static_cast<size_t>(e - k)));
    }
    return std::nullopt;
}

bool isBlankOrComment(const U32 &line)
{
    const Line l(line);
    int p = 0;
    while (l.at(p) == ' ' || l.at(p) == '\t' || l.at(p) == '\f')
        ++p;
    // Decides whether a coding comment on the second line may count: the first line must hold no
    // code.
    return !l.has(p) || l.at(p) == '#' || l.at(p) == '\r' || l.at(p) == '\n';
}

struct SourceCodec {
    std::string name = "utf-8";
    CodecKind kind = CodecKind::Utf8;
};

std::optional<SourceCodec> cookieCodec(const U32 &line, bool bom)
{
    // An empty result means that there is no coding comment and the caller keeps its default. A
    // name that is present but unknown is an error.
    const auto raw = cookieName(line);
    if (!raw)
        return std::nullopt;
    SourceCodec codec;
    codec.name = normalName(*raw);
    const auto kind = lookupCodec(codec.name);
    if (!kind)
        throw TokenizeError("unknown encoding: " + codec.name);
    codec.kind = *kind;
    // Beside a byte-order mark a coding comment is accepted only if normalName reduces it to
    // "utf-8".
    if (bom && codec.name != "utf-8")
        throw TokenizeError("encoding problem: utf-8");
    return codec;
}

void appendUtf8Bytes(U32 &out, char32_t c)
{
    // Stores each byte as a code point of its own, so U+00E9 becomes the two characters 0xC3 and
    // 0xA9.
    if (c < 0x80) {
        out += c;
    } else if (c < 0x800) {
        out += 0xC0 | (c >> 6);
        out += 0x80 | (c & 0x3F);
    } else if (c < 0x10000) {
        out += 0xE0 | (c >> 12);
        out += 0x80 | ((c >> 6) & 0x3F);
        out += 0x80 | (c & 0x3F);
    } else {
        out += 0xF0 | (c >> 18);
        out += 0x80 | ((c >> 12) & 0x3F);
        out += 0x80 | ((c >> 6) & 0x3F);
        out += 0x80 | (c & 0x3F);
    }
}

// A line as the chosen codec reads its UTF-8 bytes.
U32 decodeLine(const U32 &line, const SourceCodec &codec)
{
    // The text is already decoded, so UTF-8 needs no work. Latin-1 maps each byte to the code
    // point of the same number, so non-ASCII text grows longer. The ASCII kinds accept pure ASCII
    // lines, and the remaining kind is refused even for those.
    if (codec.kind == CodecKind::Utf8)
        return line;
    const bool ascii = std::all_of(line.begin(), line.end(), [](char32_t c) { return c < 0x80; });
    switch (codec.kind) {
    case CodecKind::Latin1: {
        if (ascii)
            return line;
        U32 out;
        for (char32_t c : line)
            appendUtf8Bytes(out, c);
        return out;
    }
    case CodecKind::Ascii:
        if (!ascii)
            throw TokenizeError("'ascii' codec can't decode the line");
        return line;
    case CodecKind::AsciiCompatible:
        if (!ascii)
            throw TokenizeError("cannot read non-ASCII text as " + codec.name);
        return line;
    default:
        throw TokenizeError("cannot read source as " + codec.name);
    }
}

U32 rstripLineEnds(const U32 &s)
{
    size_t e = s.size();
    while (e > 0 && (s[e - 1] == '\r' || s[e - 1] == '\n'))
        --e;
    return s.substr(0, e);
}

} // namespace

bool pyIsSpace(char32_t c)
{
    if (c <= 0x20)
        return c == 0x20 || (c >= 0x09 && c <= 0x0D) || (c >= 0x1C && c <= 0x1F);
    switch (c) {
    case 0x85: case 0xA0: case 0x1680: case 0x2028: case 0x2029: case 0x202F: case 0x205F:
    case 0x3000:
        return true;
    default:
        return c >= 0x2000 && c <= 0x200A;
    }
}

const char *pyTokenTypeName(PyTokenType type)
{
    switch (type) {
    case PyTokenType::ENDMARKER: return "ENDMARKER";
    case PyTokenType::NAME: return "NAME";
    case PyTokenType::NUMBER: return "NUMBER";
    case PyTokenType::STRING: return "STRING";
    case PyTokenType::NEWLINE: return "NEWLINE";
    case PyTokenType::INDENT: return "INDENT";
    case PyTokenType::DEDENT: return "DEDENT";
    case PyTokenType::OP: return "OP";
    case PyTokenType::COMMENT: return "COMMENT";
    case PyTokenType::NL: return "NL";
    case PyTokenType::ERRORTOKEN: return "ERRORTOKEN";
    case PyTokenType::ENCODING: return "ENCODING";
    }
    return "?";
}

std::vector<PyToken> pyTokenize(const std::u32string &source)
{
    // Such values have no UTF-8 form, so the source is refused before any token is made.
    for (char32_t c : source) {
        if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
            throw TokenizeError("surrogates not allowed");
    }
    // Physical lines as an in-memory byte stream hands them out.
    std::vector<U32> lines;
    // Lines end only at "\n" and keep it; a lone "\r" stays inside its line. No line is empty,
    // which lets an empty string stand for the end of input below.
    for (size_t start = 0; start < source.size();) {
        const size_t nl = source.find(U'\n', start);
        const size_t end = nl == U32::npos ? source.size() : nl + 1;
        lines.push_back(source.substr(start, end - start));
        start = end;
    }

    SourceCodec codec;
    bool bom = false;
    // The mark is not part of the text. If nothing else stood on the line, the line is removed, as
    // an empty one would look like the end of input.
    if (!lines.empty() && !lines[0].empty() && lines[0][0] == 0xFEFF) {
        bom = true;
        lines[0].erase(0, 1);
        if (lines[0].empty())
            lines.erase(lines.begin());
    }
    if (!lines.empty()) {
        // The first line has precedence. The second is consulted only if the first has no coding
        // comment and is blank or a comment.
        if (auto c = cookieCodec(lines[0], bom))
            codec = *c;
        else if (isBlankOrComment(lines[0]) && lines.size() > 1) {
            if (auto c2 = cookieCodec(lines[1], bom))
                codec = *c2;
        }
    }

    std::vector<PyToken> tokens;
    auto emit = [&](PyTokenType type, U32 text) { tokens.push_back({type, std::move(text)}); };
    {
        U32 name;
        for (char c : codec.name)
            name += static_cast<unsigned char>(c);
        emit(PyTokenType::ENCODING, name);
    }

    // State carried from line to line. A non-empty contstr means that a string is open and holds
    // its text so far; contQuote and contTriple say what closes it, and needcont that each further
    // line must end in a backslash. The columns in indents rise strictly, and the 0 at the bottom
    // is never removed.
    int parenlev = 0;
    bool continued = false;
    U32 contstr;
    bool needcont = false;
    char32_t contQuote = 0;
    bool contTriple = false;
    std::vector<int> indents{0};
    U32 lastLine;
    U32 line;
    size_t next = 0;

    for (;;) {
        // Kept for the check after the loop, when line itself is already empty.
        lastLine = line;
        line = next < lines.size() ? decodeLine(lines[next++], codec) : U32();
        const Line l(line);
        int pos = 0;
        const int max = l.n;

        if (!contstr.empty()) {
            if (line.empty())
                throw TokenizeError("EOF in multi-line string");
            // When the string ends on this line, control falls through to the token loop, which
            // goes on after the closing quote without looking at indentation.
            const int end = stringTail(line, 0, contQuote, contTriple);
            if (end >= 0) {
                pos = end;
                emit(PyTokenType::STRING, contstr + line.substr(0, static_cast<size_t>(end)));
                contstr.clear();
                needcont = false;
            } else {
                auto endsWith = [&](const U32 &tail) {
                    return line.size() >= tail.size()
                           && line.compare(line.size() - tail.size(), tail.size(), tail) == 0;
                };
                // A one-quote string may run on only over a backslash at the line end. Otherwise
                // the collected text becomes one ERRORTOKEN and the next line starts afresh.
                if (needcont && !endsWith(U"\\\n") && !endsWith(U"\\\r\n")) {
                    emit(PyTokenType::ERRORTOKEN, contstr + line);
                    contstr.clear();
                    continue;
                }
                contstr += line;
                continue;
            }
        } else if (parenlev == 0 && !continued) {
            // A new statement starts here, and only here may the input end normally; inside a
            // string, bracket or continuation the end throws.
            if (line.empty())
                break;
            // A tab moves to the next multiple of 8, so a tab at column 3 leads to 8, and a form
            // feed sets the column back to 0.
            int column = 0;
            while (pos < max) {
                const char32_t c = l.at(pos);
                if (c == ' ')
                    ++column;
                else if (c == '\t')
                    column = (column / 8 + 1) * 8;
                else if (c == '\f')
                    column = 0;
                else
                    break;
                ++pos;
            }
            // Blanks without a line end can only be the last line. lastLine is then the line
            // before it, which ended in a line feed, so no extra NEWLINE follows.
            if (pos == max)
                break;
            const char32_t first = l.at(pos);
            // Blank and comment lines leave the indentation levels alone and end in NL instead of
            // NEWLINE. The NL text is empty if a comment ends the source without a line feed.
            if (first == '#' || first == '\r' || first == '\n') {
                if (first == '#') {
                    U32 comment = rstripLineEnds(line.substr(static_cast<size_t>(pos)));
                    pos += static_cast<int>(comment.size());
                    emit(PyTokenType::COMMENT, std::move(comment));
                }
                emit(PyTokenType::NL, line.substr(static_cast<size_t>(pos)));
                continue;
            }
            // One INDENT is given however far the line moves in, and its text is the blanks
            // themselves.
            if (column > indents.back()) {
                indents.push_back(column);
                emit(PyTokenType::INDENT, line.substr(0, static_cast<size_t>(pos)));
            }
            // With levels 0, 4 and 8, column 0 gives two DEDENTs and column 4 gives one, while
            // column 2 throws because it is no open level.
            while (column < indents.back()) {
                if (std::find(indents.begin(), indents.end(), column) == indents.end())
                    throw TokenizeError("unindent does not match any outer indentation level");
                indents.pop_back();
                emit(PyTokenType::DEDENT, U32());
            }
        } else {
            if (line.empty())
                throw TokenizeError("EOF in multi-line statement");
            // A backslash joins just one further line, so the flag is cleared before that line is
            // read.
            continued = false;
        }

        while (pos < max) {
            const auto m = pseudoToken(l, pos);
            if (!m) {
                // The character at pos is reported, not the one after the blanks: in "a $" the
                // space and the "$" become two ERRORTOKENs.
                emit(PyTokenType::ERRORTOKEN, line.substr(static_cast<size_t>(pos), 1));
                ++pos;
                continue;
            }
            const int start = m->first;
            const int end = m->second;
            pos = end;
            // Without this, token[0] below would read from an empty token.
            if (start == end)
                continue;
            U32 token = line.substr(static_cast<size_t>(start), static_cast<size_t>(end - start));
            const char32_t initial = token[0];
            // "." and "..." are operators; another token starting with a point is a number.
            if (isAsciiDigit(initial) || (initial == '.' && token != U"." && token != U"...")) {
                emit(PyTokenType::NUMBER, std::move(token));
            } else if (initial == '\r' || initial == '\n') {
                // Inside brackets a line end does not finish the statement.
                emit(parenlev > 0 ? PyTokenType::NL : PyTokenType::NEWLINE, std::move(token));
            } else if (initial == '#') {
                emit(PyTokenType::COMMENT, std::move(token));
            } else if (isTripleQuoted(token)) {
                const char32_t q = token.back();
                // The token is just the opening, so its last character is the quote, and the
                // search for the end starts right behind it. If the end is not on this line, the
                // text is kept from the prefix on and the rest of the line is used up.
                const int e = stringTail(line, static_cast<size_t>(pos), q, true);
                if (e >= 0) {
                    pos = e;
                    emit(PyTokenType::STRING, line.substr(static_cast<size_t>(start), static_cast<size_t>(e - start)));
                } else {
                    contQuote = q;
                    contTriple = true;
                    needcont = false;
                    contstr = line.substr(static_cast<size_t>(start));
                    break;
                }
            } else if (startsSingleQuoted(token)) {
                // A complete one-line string ends in its quote, so a final line feed marks one
                // continued by a backslash. The quote then has to be read from behind the prefix,
                // not from the token's end.
                if (token.back() == '\n') {
                    const Line t(token);
                    contQuote = t.at(stringPrefixBeforeQuote(t, 0));
                    contTriple = false;
                    needcont = true;
                    contstr = line.substr(static_cast<size_t>(start));
                    break;
                }
                emit(PyTokenType::STRING, std::move(token));
            } else if (isIdentifierStart(initial)) {
                // Tested after the string cases, since a prefix such as "b" is a valid start of a
                // name as well.
                emit(PyTokenType::NAME, std::move(token));
            } else if (initial == '\\') {
                // The backslash and its line end give no token; they only keep the next line from
                // being treated as a new statement.
                continued = true;
            } else {
                // Takes what is left: operators, and also words whose first character may not
                // start an identifier, such as a superscript two.
                if (initial == '(' || initial == '[' || initial == '{')
                    ++parenlev;
                else if (initial == ')' || initial == ']' || initial == '}')
                    --parenlev;
                emit(PyTokenType::OP, std::move(token));
            }
        }
    }

    // A last line without a line end gets an empty NEWLINE, so "x = 1" is closed properly. A line
    // holding just a comment gets none, as it already produced its NL.
    if (!lastLine.empty() && lastLine.back() != '\r' && lastLine.back() != '\n') {
        size_t b = 0;
        while (b < lastLine.size() && pyIsSpace(lastLine[b]))
            ++b;
        if (b >= lastLine.size() || lastLine[b] != '#')
            emit(PyTokenType::NEWLINE, U32());
    }
    // Closes the levels still open; index 0 is the base level, which had no INDENT.
    for (size_t i = 1; i < indents.size(); ++i)
        emit(PyTokenType::DEDENT, U32());
    emit(PyTokenType::ENDMARKER, U32());
    return tokens;
}

} // namespace checkerror
