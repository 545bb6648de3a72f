#include "Components/CheckError/checkError.h"

#include "Components/CheckError/nearestlines.h"
#include "Components/CheckError/pytokenize.h"
#include "configuration.h"
#include "textrules.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace checkerror {

namespace {

const QString kStringMark = QStringLiteral("_STR_");
const QString kPlaceholder = QStringLiteral("{}");
const QString kQuote = QStringLiteral("\"");

[[noreturn]] void fail(const char *what, const QString &path)
{
    throw FileReadError(std::string(what) + ": " + path.toStdString());
}

// The whole content of a regular file into `buffer`. Folders, pipes and
// devices are refused rather than read: a pipe would never end.
void readWholeFile(const QString &path, std::vector<char> &buffer)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        fail(std::strerror(errno), path);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        fail("not a regular file", path);
    }
    buffer.resize(static_cast<size_t>(st.st_size) + 1);
    size_t used = 0;
    for (;;) {
        if (used == buffer.size())
            buffer.resize(buffer.size() * 2);
        const ssize_t got = ::read(fd, buffer.data() + used, buffer.size() - used);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            ::close(fd);
            fail(std::strerror(error), path);
        }
        used += static_cast<size_t>(got);
    }
    ::close(fd);
    buffer.resize(used);
}

// The entry names of a folder in the order the system lists them.
bool listFolder(const QString &dir, QStringList &names)
{
    names.clear();
    DIR *d = ::opendir(QFile::encodeName(dir).constData());
    if (!d)
        return false;
    while (const dirent *e = ::readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
            continue;
        names << QFile::decodeName(e->d_name);
    }
    ::closedir(d);
    return true;
}

struct Entry {
    QString text;
    bool indentation;
    bool literal = false; // a text (or a part of one) or a comment
};

// An entry that opens or closes a string literal: a quote character, alone
// or after a literal's prefix (f", r', rb", ...).
bool isQuoteEntry(const QString &entry)
{
    static const QRegularExpression quote(QStringLiteral("^[rRbBuUfF]{0,2}[\"']$"));
    return quote.match(entry).hasMatch();
}

// The length of a string literal's prefix and opening quote when the
// literal has a body between its quotes; 0 for any other token.
int literalOpening(PyTokenType type, const QString &text)
{
    if (type != PyTokenType::STRING)
        return 0;
    int open = 0;
    while (open < text.size() && text.at(open) != QLatin1Char('"') && text.at(open) != QLatin1Char('\''))
        ++open;
    ++open;
    return open < text.size() - 1 && isQuoteEntry(text.left(open)) ? open : 0;
}

// The entries of token(): the tokenizer's texts without empty ones and
// line feeds, double-quoted literals split, the encoding entry dropped.
std::vector<Entry> tokenEntries(const QString &data)
{
    const QString line = checkError::checkBalance(data);
    const std::vector<PyToken> tokens = pyTokenize(toCodePoints(line));
    std::vector<Entry> out;
    for (size_t i = 1; i < tokens.size(); ++i) {
        const QString text = fromCodePoints(tokens[i].text);
        if (text.isEmpty() || text == QLatin1String("\n"))
            continue;
        if (text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')) && text.size() > 2) {
            out.push_back({kQuote, false, true});
            out.push_back({text.mid(1, text.size() - 2), false, true});
            out.push_back({kQuote, false, true});
        } else if (const int open = literalOpening(tokens[i].type, text); open > 0) {
            // A single-quoted or prefixed literal is split the same way, so
            // that the learner's text in it survives: its prefix with the
            // opening quote, the body, the closing quote.
            out.push_back({text.left(open), false, true});
            out.push_back({text.mid(open, text.size() - open - 1), false, true});
            out.push_back({text.right(1), false, true});
        } else {
            const PyTokenType type = tokens[i].type;
            out.push_back({text, type == PyTokenType::INDENT,
                           type == PyTokenType::STRING || type == PyTokenType::COMMENT});
        }
    }
    return out;
}

// Joins tokens by the spacing rules; where `placeholders` marks a position,
// the start of that token in the result is written to `offsets`.
QString joinTokens(const alignment::AlignedList &tokens, const std::vector<bool> *placeholders,
                   std::vector<int> *offsets)
{
    QString trueData;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (alignment::isGap(tokens[i]))
            continue;
        const QString &t = *tokens[i];
        const bool endsWithSpace = trueData.endsWith(QLatin1Char(' '));
        if (t == QLatin1String("(") || t == QLatin1String(")")) {
            if (endsWithSpace)
                trueData.chop(1);
            trueData += t;
        } else if (t == QLatin1String("\t") || t == QLatin1String("\n")) {
            trueData += t;
        } else if (t.endsWith(QLatin1Char('\n')) || t.endsWith(QLatin1Char('\t'))) {
            trueData += t;
        } else if (t.endsWith(QLatin1Char('"')) || isQuoteEntry(t)) {
            if (endsWithSpace)
                trueData.chop(1);
            trueData += t;
        } else {
            if (placeholders && offsets && (*placeholders)[i])
                offsets->push_back(trueData.size());
            trueData += t;
            trueData += QLatin1Char(' ');
        }
    }
    return trueData;
}

bool isBracket(const QString &t)
{
    return t.size() == 1 && QStringLiteral("()[]{}").contains(t.at(0));
}

bool isArithmetic(const QString &t)
{
    static const QSet<QString> ops{QStringLiteral("+"), QStringLiteral("-"),  QStringLiteral("*"),
                                   QStringLiteral("/"), QStringLiteral("//"), QStringLiteral("%"),
                                   QStringLiteral("**")};
    return ops.contains(t);
}

const QSet<QString> &pythonKeywords()
{
    static const QSet<QString> keywords{
        QStringLiteral("and"),    QStringLiteral("as"),     QStringLiteral("assert"), QStringLiteral("async"),
        QStringLiteral("await"),  QStringLiteral("break"),  QStringLiteral("class"),  QStringLiteral("continue"),
        QStringLiteral("def"),    QStringLiteral("del"),    QStringLiteral("elif"),   QStringLiteral("else"),
        QStringLiteral("except"), QStringLiteral("finally"), QStringLiteral("for"),   QStringLiteral("from"),
        QStringLiteral("global"), QStringLiteral("if"),     QStringLiteral("import"), QStringLiteral("in"),
        QStringLiteral("is"),     QStringLiteral("lambda"), QStringLiteral("nonlocal"), QStringLiteral("not"),
        QStringLiteral("or"),     QStringLiteral("pass"),   QStringLiteral("raise"),  QStringLiteral("return"),
        QStringLiteral("try"),    QStringLiteral("while"),  QStringLiteral("with"),   QStringLiteral("yield")};
    return keywords;
}

// A name or a number; the words of the language's statements and operators
// ("return", "in", "not", ...) are neither.
bool isNameOrNumber(const QString &t)
{
    return !t.isEmpty() && (t.at(0).isLetterOrNumber() || t.at(0) == QLatin1Char('_')) && !pythonKeywords().contains(t);
}

// The token at `i` of the aligned list has an operand ending just before it
// (a name, number, text or closing bracket) and one starting just after it.
bool betweenOperands(const alignment::AlignedList &l, size_t i)
{
    size_t b = i, a = i + 1;
    while (b > 0 && alignment::isGap(l[b - 1]))
        --b;
    while (a < l.size() && alignment::isGap(l[a]))
        ++a;
    if (b == 0 || a >= l.size())
        return false;
    const QString &before = *l[b - 1], &after = *l[a];
    const bool ends = isNameOrNumber(before) || before == kStringMark || isQuoteEntry(before)
                      || before == QLatin1String(")") || before == QLatin1String("]");
    const bool starts = isNameOrNumber(after) || after == kStringMark || isQuoteEntry(after)
                        || after == QLatin1String("(") || after == QLatin1String("[");
    return ends && starts;
}

// No token follows position `i` of the aligned list but a comment.
bool endsAt(const alignment::AlignedList &l, size_t i)
{
    for (size_t k = i + 1; k < l.size(); ++k)
        if (!alignment::isGap(l[k]) && !l[k]->startsWith(QLatin1Char('#')))
            return false;
    return true;
}

bool isWord(const QString &t)
{
    return !t.isEmpty() && (t.at(0).isLetter() || t.at(0) == QLatin1Char('_'));
}

// The learner's word is a misspelling of the known word: the learner's is
// not a known word itself, and the two differ in letter case only or by one
// slip of the keyboard (two in a long word).
bool misspeltWord(const QString &learners, const QString &known, const QSet<QString> &words,
                  const QSet<QString> &learnersNames)
{
    if (!isWord(learners) || !isWord(known) || learners == kStringMark || words.contains(learners)
        || !words.contains(known) || learnersNames.contains(learners))
        return false;
    if (learners.toLower() == known.toLower())
        return true;
    return textrules::editDistance(learners, known) <= (std::min(learners.size(), known.size()) >= 6 ? 2 : 1);
}

// A name that is no keyword of the language.
bool isName(const QString &t)
{
    return isWord(t) && t != kStringMark && !pythonKeywords().contains(t);
}

QChar closerOf(QChar opener)
{
    return opener == QLatin1Char('(') ? QLatin1Char(')') : opener == QLatin1Char('[') ? QLatin1Char(']')
                                                                                       : QLatin1Char('}');
}

bool isOpener(QChar c)
{
    return c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{');
}

// A bracket of one line: its kind, how many of the learner's other tokens
// stand before it, and where it stands in the aligned list (none for the
// brackets that were blanked before the line was cut into tokens).
struct Bracket {
    QChar kind;
    int slot;
    int at;
    bool operator==(const Bracket &o) const { return kind == o.kind && slot == o.slot; }
};

// The brackets a line adds to the learner's are the ones it misses: with
// the learner's own brackets all kept in their places (only the pair round
// a whole condition may go), a line whose brackets balance gets none but
// empty call brackets after a known word at its end; a line whose brackets
// do not balance gets exactly the missing ones, every closing bracket at
// the end of the line (before a last colon or a comment), every opening
// one after the call that starts the line or the value. Brackets anywhere
// else would change what is computed first: «a + b * c» is no «(a + b) * c».
bool bracketsAsMissing(const std::vector<Bracket> &learners, const std::vector<Bracket> &built,
                       const QStringList &learnerTokens, const alignment::AlignedList &builtList,
                       const QSet<QString> &words, int openAt, int closeAt)
{
    // The built line's brackets balance.
    {
        std::vector<QChar> open;
        for (const Bracket &b : built) {
            if (isOpener(b.kind)) {
                open.push_back(closerOf(b.kind));
            } else {
                if (open.empty() || open.back() != b.kind)
                    return false;
                open.pop_back();
            }
        }
        if (!open.empty())
            return false;
    }
    // The learner's: how many are missing, and whether a closing bracket
    // meets an opening one of another kind (no added bracket mends that).
    int missing = 0;
    {
        std::vector<QChar> open;
        for (const Bracket &b : learners) {
            if (isOpener(b.kind)) {
                open.push_back(closerOf(b.kind));
            } else if (open.empty()) {
                ++missing;
            } else if (open.back() != b.kind) {
                return false;
            } else {
                open.pop_back();
            }
        }
        missing += int(open.size());
    }

    // The learner's brackets in order among the built ones.
    auto removable = [&](const Bracket &b) { return b.at >= 0 && (b.at == openAt || b.at == closeAt); };
    std::vector<Bracket> added;
    std::vector<size_t> addedIndex;
    int removed = 0;
    size_t j = 0;
    for (size_t i = 0; i < built.size(); ++i) {
        while (j < learners.size() && !(learners[j] == built[i]) && removable(learners[j])) {
            ++removed;
            ++j;
        }
        if (j < learners.size() && learners[j] == built[i]) {
            ++j;
        } else {
            added.push_back(built[i]);
            addedIndex.push_back(i);
        }
    }
    for (; j < learners.size(); ++j) {
        if (!removable(learners[j]))
            return false;
        ++removed;
    }
    if (removed != 0 && removed != 2)
        return false;
    if (added.empty())
        return true;

    // Where the line ends: before a last colon and a comment.
    const int count = int(learnerTokens.size());
    int end = count;
    while (end > 0
           && (learnerTokens[end - 1] == QLatin1String(":") || learnerTokens[end - 1].startsWith(QLatin1Char('#'))))
        --end;
    auto atEnd = [&](int slot) { return slot >= end && slot <= count; };
    auto builtBefore = [&](int at) {
        for (int k = at - 1; k >= 0; --k)
            if (!alignment::isGap(builtList[size_t(k)]))
                return *builtList[size_t(k)];
        return QString();
    };

    // An opening bracket that makes a call of the rest of the line: «print
    // x)» becomes «print(x)», «y = len x)» «y = len(x)».
    auto callsTheRest = [&](const Bracket &b) {
        const int s = b.slot;
        if (s < 1 || !isName(learnerTokens[s - 1]))
            return false;
        return s < 2 || learnerTokens[s - 2] == QLatin1String("=") || learnerTokens[s - 2] == QLatin1String("return");
    };
    if (missing == 0) {
        if (added.size() != 2 || added[0].kind != QLatin1Char('(') || added[1].kind != QLatin1Char(')')
            || !atEnd(added[1].slot) || !words.contains(builtBefore(added[0].at)))
            return false;
        // Empty call brackets: «Print» becomes «print()».
        if (addedIndex[1] == addedIndex[0] + 1 && added[0].slot == added[1].slot && added[0].slot > 0
            && isName(learnerTokens[added[0].slot - 1]))
            return true;
        // A known function called on the rest: «print "a", x» becomes
        // «print("a", x)».
        return callsTheRest(added[0]);
    }
    if (int(added.size()) != missing || removed != 0)
        return false;
    for (const Bracket &b : added) {
        if (isOpener(b.kind) ? !callsTheRest(b) : !atEnd(b.slot))
            return false;
    }
    return true;
}

// The learner's line cut into tokens (its indentation left out), with
// where each token starts in the line and, when the line's brackets were
// blanked before it was cut, those brackets with their places among the
// tokens (brackets inside a text or a comment are none of the code's).
struct CutLine {
    QStringList tokens;
    std::vector<int> offsets;
    std::optional<std::vector<std::pair<int, QChar>>> blankedBrackets;

    // The tokens with the blanked brackets back in their places.
    QStringList withBrackets() const
    {
        QStringList out = tokens;
        if (blankedBrackets) {
            for (auto b = blankedBrackets->rbegin(); b != blankedBrackets->rend(); ++b)
                out.insert(b->first, QString(b->second));
        }
        return out;
    }
};

CutLine cutLearnersLine(const QString &errorLine)
{
    CutLine out;
    std::vector<bool> literal;
    const QString cut = checkError::checkBalance(errorLine);
    int from = 0;
    for (const Entry &e : tokenEntries(errorLine)) {
        const int offset = std::max(0, int(cut.indexOf(e.text, from)));
        from = offset + e.text.size();
        if (e.indentation)
            continue;
        out.tokens << e.text;
        out.offsets.push_back(offset);
        literal.push_back(e.literal);
    }
    if (cut == errorLine)
        return out;
    std::vector<std::pair<int, QChar>> brackets;
    size_t k = 0;
    for (int p = 0; p < errorLine.size(); ++p) {
        if (!isBracket(QString(errorLine.at(p))))
            continue;
        while (k < out.offsets.size() && out.offsets[k] < p)
            ++k;
        if (k < out.offsets.size() && out.offsets[k] == p && literal[k])
            continue;
        if (k > 0 && literal[k - 1] && out.offsets[k - 1] + out.tokens[int(k - 1)].size() > p)
            continue;
        brackets.emplace_back(int(k), errorLine.at(p));
    }
    out.blankedBrackets = std::move(brackets);
    return out;
}

// How a token changes the depth of brackets: +1 for an opening one, -1 for
// a closing one, 0 for any other.
int bracketStep(const QString &t)
{
    if (t == QLatin1String("(") || t == QLatin1String("[") || t == QLatin1String("{"))
        return 1;
    if (t == QLatin1String(")") || t == QLatin1String("]") || t == QLatin1String("}"))
        return -1;
    return 0;
}

} // namespace

QSet<QString> checkError::learnersNames(const QStringList &text, int line)
{
    if (line < 0 || line >= text.size())
        return {};
    QString errorLine = text.at(line);
    errorLine.remove(QLatin1Char('\n'));
    // What the line binds is read with its brackets back in place, so that
    // «prnt(x, end=""» is a call with a keyword argument, not an assignment
    // to prnt.
    QSet<QString> names = fileNames(text, line);
    try {
        names += boundNames(cutLearnersLine(errorLine).withBrackets());
    } catch (const std::exception &) {
        // a line the tokenizer refuses: only the other lines' names
    }
    return names;
}

QSet<QString> checkError::boundNames(const QStringList &tokens)
{
    QSet<QString> names;
    const int n = tokens.size();
    auto at = [&](int i) { return i >= 0 && i < n ? tokens[i] : QString(); };
    const QString first = at(0);
    if ((first == QLatin1String("def") || first == QLatin1String("class")) && isName(at(1)))
        names << at(1);
    if (first == QLatin1String("def")) {
        // Parameters: the names after "(", "," or a star inside the brackets.
        int depth = 0;
        for (int i = 2; i < n; ++i) {
            const QString &t = tokens[i];
            if (const int step = bracketStep(t))
                depth += step;
            else if (depth == 1 && isName(t)
                     && (at(i - 1) == QLatin1String("(") || at(i - 1) == QLatin1String(",")
                         || at(i - 1) == QLatin1String("*") || at(i - 1) == QLatin1String("**")))
                names << t;
        }
    }
    if (first == QLatin1String("import") || first == QLatin1String("from")) {
        // «import os.path, sys» binds os and sys; «from m import a, b» a and b.
        int i = first == QLatin1String("import") ? 1 : int(tokens.indexOf(QStringLiteral("import"))) + 1;
        bool expectName = true;
        for (; i > 0 && i < n; ++i) {
            const QString &t = tokens[i];
            if (t == QLatin1String(","))
                expectName = true;
            else if (expectName && isName(t)) {
                names << t;
                expectName = false;
            }
        }
    }
    if (first == QLatin1String("global") || first == QLatin1String("nonlocal")) {
        for (int i = 1; i < n; ++i)
            if (isName(tokens[i]))
                names << tokens[i];
    }
    for (int i = 0; i < n; ++i) {
        const QString &t = tokens[i];
        if (t == QLatin1String("as") && isName(at(i + 1)))
            names << at(i + 1);
        else if (t == QLatin1String(":=") && isName(at(i - 1)))
            names << at(i - 1);
        else if (t == QLatin1String("for")) {
            // Without its "in" the head says only that its first name is
            // the loop's: «for i rnage(5):» binds i, not rnage.
            const int in = int(tokens.indexOf(QStringLiteral("in"), i + 1));
            for (int k = i + 1; k < (in < 0 ? std::min(n, i + 2) : in); ++k)
                if (isName(tokens[k]))
                    names << tokens[k];
        } else if (t == QLatin1String("lambda")) {
            for (int k = i + 1; k < n && tokens[k] != QLatin1String(":"); ++k)
                if (isName(tokens[k]) && at(k - 1) != QLatin1String("="))
                    names << tokens[k];
        }
    }
    // The targets of an assignment: the names before its last "=" (or
    // augmented operator) outside brackets, calls aside.
    static const QSet<QString> assignments{
        QStringLiteral("="),   QStringLiteral("+="), QStringLiteral("-="),  QStringLiteral("*="),
        QStringLiteral("/="),  QStringLiteral("//="), QStringLiteral("%="), QStringLiteral("**="),
        QStringLiteral("@="),  QStringLiteral("&="), QStringLiteral("|="),  QStringLiteral("^="),
        QStringLiteral(">>="), QStringLiteral("<<=")};
    int depth = 0, last = -1;
    for (int i = 0; i < n; ++i) {
        const QString &t = tokens[i];
        if (const int step = bracketStep(t))
            depth += step;
        else if (depth == 0 && assignments.contains(t))
            last = i;
    }
    for (int i = 0; i < last; ++i) {
        if (isName(tokens[i]) && at(i + 1) != QLatin1String("("))
            names << tokens[i];
    }
    return names;
}

QSet<QString> checkError::fileNames(const QStringList &text, int line)
{
    QSet<QString> names;
    auto wordStart = [](QChar c) { return c.isLetter() || c == QLatin1Char('_'); };
    auto wordChar = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c.isMark(); };
    static const QRegularExpression prefix(QStringLiteral("^(?i:[rbuf]|rb|br|fr|rf)$"));
    // The names of a piece of code; inside a string, nothing (the code in
    // an f-string's braces aside). A triple-quoted string may go on over
    // several lines: `open` holds its quotes until they close.
    QString open;   // the quotes of a string that goes on to the next line
    bool openF = false;
    auto scan = [&](const QString &code, bool collect) {
        int i = 0;
        const int n = code.size();
        auto readString = [&](const QString &quotes, bool fString) {
            // from i, just after the opening quotes, to just after the closing ones
            int braces = 0;
            while (i < n) {
                const QChar c = code.at(i);
                if (c == QLatin1Char('\\')) {
                    i += 2;
                    continue;
                }
                if (braces == 0 && code.midRef(i, quotes.size()) == quotes) {
                    i += quotes.size();
                    return true;
                }
                if (fString && c == QLatin1Char('{')) {
                    if (braces == 0 && i + 1 < n && code.at(i + 1) == QLatin1Char('{')) {
                        i += 2;
                        continue;
                    }
                    ++braces;
                } else if (fString && c == QLatin1Char('}') && braces > 0) {
                    --braces;
                } else if (braces > 0 && wordStart(c)) {
                    const int from = i;
                    while (i < n && wordChar(code.at(i)))
                        ++i;
                    if (collect)
                        names << code.mid(from, i - from);
                    continue;
                }
                ++i;
            }
            return quotes.size() != 3; // a one-line string ends with its line
        };
        if (!open.isEmpty() && !readString(open, openF))
            return;
        open.clear();
        while (i < n) {
            const QChar c = code.at(i);
            if (c == QLatin1Char('#'))
                return;
            if (wordStart(c)) {
                const int from = i;
                while (i < n && wordChar(code.at(i)))
                    ++i;
                const QString word = code.mid(from, i - from);
                if (i < n && (code.at(i) == QLatin1Char('"') || code.at(i) == QLatin1Char('\''))
                    && prefix.match(word).hasMatch()) {
                    const bool fString = word.contains(QLatin1Char('f'), Qt::CaseInsensitive);
                    const QString quotes = code.mid(i, 3) == QString(3, code.at(i)) ? QString(3, code.at(i))
                                                                                    : QString(code.at(i));
                    i += quotes.size();
                    if (!readString(quotes, fString)) {
                        open = quotes;
                        openF = fString;
                        return;
                    }
                } else if (collect) {
                    names << word;
                }
                continue;
            }
            if (c.isDigit()) {
                while (i < n && (wordChar(code.at(i)) || code.at(i) == QLatin1Char('.')))
                    ++i;
                continue;
            }
            if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                const QString quotes = code.mid(i, 3) == QString(3, c) ? QString(3, c) : QString(c);
                i += quotes.size();
                if (!readString(quotes, false)) {
                    open = quotes;
                    openF = false;
                    return;
                }
                continue;
            }
            ++i;
        }
    };
    for (int k = 0; k < text.size(); ++k)
        scan(text.at(k), k != line);
    return names;
}

checkError::LineChange checkError::changeOf(const alignment::AlignedList &learner,
                                            const alignment::AlignedList &built, const QSet<QString> &words,
                                            const LearnerLine &line)
{
    const size_t n = std::max(learner.size(), built.size());
    auto at = [](const alignment::AlignedList &l, size_t i) -> alignment::AlignedToken {
        return i < l.size() ? l[i] : alignment::AlignedToken();
    };
    // The learner's tokens in order, and where each stands in the alignment.
    std::vector<QString> tokens;
    std::vector<size_t> position;
    for (size_t i = 0; i < learner.size(); ++i) {
        if (!alignment::isGap(learner[i])) {
            tokens.push_back(*learner[i]);
            position.push_back(i);
        }
    }
    auto firstWord = [](const alignment::AlignedList &l) {
        for (const auto &t : l)
            if (!alignment::isGap(t))
                return *t;
        return QString();
    };
    static const QSet<QString> conditions{QStringLiteral("if"), QStringLiteral("elif"), QStringLiteral("while")};
    const bool condition = conditions.contains(firstWord(built)) || conditions.contains(firstWord(learner));
    // Brackets of the learner's that may go: one pair around the whole
    // condition of a line that opens with a keyword, "while (x < 3):".
    int openAt = -1, closeAt = -1;
    if (condition && tokens.size() >= 3 && tokens[1] == QLatin1String("(")) {
        const size_t last = tokens.back() == QLatin1String(":") ? tokens.size() - 2 : tokens.size() - 1;
        int depth = 0;
        bool whole = tokens[last] == QLatin1String(")");
        for (size_t k = 1; whole && k <= last; ++k) {
            if (tokens[k] == QLatin1String("("))
                ++depth;
            else if (tokens[k] == QLatin1String(")"))
                --depth;
            if (depth == 0 && k < last)
                whole = false;
        }
        if (whole) {
            openAt = int(position[1]);
            closeAt = int(position[last]);
        }
    }

    // The learner's brackets, each with the number of the learner's other
    // tokens before it; how deep in brackets each built position is.
    std::vector<Bracket> learnersBrackets;
    QStringList learnerTokens;
    // Where each of the learner's other tokens stands in the built line: at
    // its own position, or, when the built line writes it another way (a
    // misspelling mended), where that other way stands.
    std::vector<size_t> standsAt(n, n);
    std::vector<int> depth(n + 1, 0);
    {
        int d = 0;
        for (size_t i = 0; i < n; ++i) {
            depth[i] = d;
            const auto le = at(learner, i), be = at(built, i);
            if (!alignment::isGap(be) && isBracket(*be))
                d += isOpener(be->at(0)) ? 1 : -1;
            if (!alignment::isGap(le)) {
                if (isBracket(*le)) {
                    learnersBrackets.push_back({le->at(0), int(learnerTokens.size()), int(i)});
                } else {
                    learnerTokens << *le;
                    standsAt[i] = i;
                }
            }
        }
        depth[n] = d;
    }
    if (line.blankedBrackets) {
        learnersBrackets.clear();
        for (const auto &b : *line.blankedBrackets)
            learnersBrackets.push_back({b.second, b.first, -1});
    }

    bool changed = false;
    for (size_t i = 0; i < n;) {
        const auto e = at(learner, i), b = at(built, i);
        if (e == b) {
            ++i;
            continue;
        }
        // One run of positions where the two lines differ.
        const size_t start = i;
        QStringList removed, inserted;
        std::vector<size_t> removedAt, insertedAt;
        for (; i < n && at(learner, i) != at(built, i); ++i) {
            const auto le = at(learner, i), be = at(built, i);
            // Brackets dropped or added are judged below, all together.
            if (!alignment::isGap(le)) {
                if (isBracket(*le)) {
                    changed = true;
                } else {
                    removed << *le;
                    removedAt.push_back(i);
                }
            }
            // A missing colon at the end of the line, a missing comma or dot
            // between two operands.
            if (!alignment::isGap(be)) {
                if (isBracket(*be) || (*be == QLatin1String(":") && endsAt(built, i))
                    || ((*be == QLatin1String(",") || *be == QLatin1String(".")) && betweenOperands(built, i))) {
                    changed = true;
                } else {
                    inserted << *be;
                    insertedAt.push_back(i);
                }
            }
        }
        if (removed.isEmpty() && inserted.isEmpty())
            continue;
        changed = true;
        if (removed.size() == inserted.size()) {
            for (int k = 0; k < removed.size(); ++k) {
                const QString &r = removed[k], &w = inserted[k];
                if (misspeltWord(r, w, words, line.names))
                    continue;
                // A keyword argument («kontrol(x=1)») is no comparison.
                if (condition && r == QLatin1String("=") && w == QLatin1String("==") && depth[insertedAt[size_t(k)]] == 0)
                    continue;
                return LineChange::OtherMeaning;
            }
            for (size_t k = 0; k < removedAt.size(); ++k)
                standsAt[removedAt[k]] = insertedAt[k];
            continue;
        }
        // An operator missing between two operands: "a  b" becomes "a - b".
        if (removed.isEmpty() && inserted.size() == 1 && isArithmetic(inserted[0]) && i - start == 1
            && betweenOperands(built, start))
            continue;
        // The "in" of a loop head: "for i range(5):".
        if (removed.isEmpty() && inserted == QStringList{QStringLiteral("in")}
            && firstWord(built) == QLatin1String("for") && !tokens.empty()
            && std::find(tokens.begin(), tokens.end(), QStringLiteral("in")) == tokens.end())
            continue;
        return LineChange::OtherMeaning;
    }
    // The built line's brackets, placed among the learner's tokens.
    std::vector<size_t> learnersPlaces;
    for (size_t i = 0; i < n; ++i)
        if (standsAt[i] < n)
            learnersPlaces.push_back(standsAt[i]);
    std::sort(learnersPlaces.begin(), learnersPlaces.end());
    std::vector<Bracket> builtBrackets;
    for (size_t i = 0; i < n; ++i) {
        const auto be = at(built, i);
        if (!alignment::isGap(be) && isBracket(*be)) {
            const int slot = int(std::lower_bound(learnersPlaces.begin(), learnersPlaces.end(), i) - learnersPlaces.begin());
            builtBrackets.push_back({be->at(0), slot, int(i)});
        }
    }
    if (!bracketsAsMissing(learnersBrackets, builtBrackets, learnerTokens, built, words, openAt, closeAt))
        return LineChange::OtherMeaning;
    return changed ? LineChange::Fix : LineChange::Same;
}

bool checkError::statementParses(const QString &suggested)
{
    QString line = suggested.trimmed();
    if (line.isEmpty())
        return true; // "no suggestion" is not judged here
    // A line that continues a block gets the block it belongs to; a line
    // that opens one gets a body.
    static const QRegularExpression continues(QStringLiteral("^(elif|else|except|finally)\\b"));
    const QRegularExpressionMatch c = continues.match(line);
    QString program;
    if (c.hasMatch()) {
        const QString word = c.captured(1);
        program = (word == QLatin1String("except") || word == QLatin1String("finally"))
                      ? QStringLiteral("try:\n    pass\n")
                      : QStringLiteral("if True:\n    pass\n");
    }
    program += line + QLatin1Char('\n');
    static const QRegularExpression opens(QStringLiteral(":\\s*(#.*)?$"));
    if (opens.match(line).hasMatch())
        program += QStringLiteral("    pass\n");

    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        return true; // nothing to ask: the suggestion stands
    QProcess p;
    p.start(python, {QStringLiteral("-I"), QStringLiteral("-c"),
                     QStringLiteral("import ast, sys\nast.parse(sys.stdin.buffer.read().decode('utf-8'))")});
    if (!p.waitForStarted(5000))
        return true;
    p.write(program.toUtf8());
    p.closeWriteChannel();
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished(1000);
        return true;
    }
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

namespace {

alignment::AlignedList toAligned(const QStringList &list)
{
    alignment::AlignedList out;
    out.reserve(static_cast<size_t>(list.size()));
    for (const QString &s : list)
        out.emplace_back(s);
    return out;
}

} // namespace

checkError::checkError()
{
    QString home = Configuration::getHomeDir();
    while (home.size() > 1 && home.endsWith(QLatin1Char('/')))
        home.chop(1);
    parentDir = home;
    m_dataSetDir = parentDir + QStringLiteral("/Data/CodeDataset");
    m_wordDir = parentDir + QStringLiteral("/Data/Python_Words");
    listFolders();
}

checkError::checkError(const QString &programDir)
{
    QString home = programDir;
    while (home.size() > 1 && home.endsWith(QLatin1Char('/')))
        home.chop(1);
    parentDir = home;
    m_dataSetDir = parentDir + QStringLiteral("/Data/CodeDataset");
    m_wordDir = parentDir + QStringLiteral("/Data/Python_Words");
    listFolders();
}

checkError::checkError(const QString &dataSetDir, const QString &wordDir)
    : m_dataSetDir(dataSetDir), m_wordDir(wordDir)
{
    listFolders();
}

void checkError::listFolders()
{
    const bool dataOk = listFolder(m_dataSetDir, dataSetFile);
    const bool wordsOk = listFolder(m_wordDir, keywordFile);
    m_foldersReadable = dataOk && wordsOk;
}

Suggestion checkError::run(const QStringList &text, int line)
{
    return parse(text, line);
}

Suggestion checkError::parse(const QStringList &text, int line)
{
    if (line < 0 || line >= text.size())
        return {};
    this->line = line;
    QString errorLine = text.at(line);
    errorLine.remove(QLatin1Char('\n'));
    return kNN(errorLine, fileNames(text, line));
}

Suggestion checkError::kNN(const QString &errorLine)
{
    return kNN(errorLine, QSet<QString>());
}

Suggestion checkError::kNN(const QString &errorLine, const QSet<QString> &fileNames)
{
    try {
        if (!m_foldersReadable)
            return {};
        const QSet<QString> words = knownWords();

        // The learner's tokens. The line's indentation stands against a gap
        // of every candidate (they are stripped), so it is left out here:
        // the suggestion carries no indentation and the panel puts the
        // line's own back.
        const CutLine cutLine = cutLearnersLine(errorLine);
        const QStringList &errorDataRAW = cutLine.tokens;
        LearnerLine learnerLine;
        learnerLine.blankedBrackets = cutLine.blankedBrackets;
        const QStringList errorData = userStrings(errorDataRAW, words);
        QStringList originalStrings;
        for (int i = 0; i < errorData.size(); ++i) {
            // The learner's text as written: the blanks put in for its
            // brackets are no part of it.
            if (errorData[i] == kStringMark)
                originalStrings << errorLine.mid(cutLine.offsets[size_t(i)], errorDataRAW[i].size());
        }
        learnerLine.names = fileNames + boundNames(cutLine.withBrackets());

        // The learner's texts do not count in the distance.
        QString comparison = errorLine;
        QStringList masked;
        for (const QString &s : originalStrings) {
            if (masked.contains(s))
                continue;
            masked << s;
            comparison.replace(s, kStringMark);
        }

        NearestLines nearest(toCodePoints(comparison), 5);
        std::vector<char> bytes;
        std::u32string content;
        const QString folder = m_dataSetDir + QLatin1Char('/');
        for (const QString &name : dataSetFile) {
            readWholeFile(folder + name, bytes);
            decodeDatasetText(bytes.data(), bytes.size(), content);
            forEachLine(content, [&](const char32_t *begin, size_t length) { nearest.add(begin, length); });
        }
        if (nearest.lineCount() < 5)
            return {};

        Suggestion result;
        QList<QStringList> knnList;
        for (const Neighbour &n : nearest.nearest()) {
            QString nData = fromCodePoints(n.line);
            nData.remove(QLatin1Char('\n'));
            nData = textrules::strip(nData);
            result.examples << nData;
            knnList << token(nData);
        }

        // The candidates by score times identity, largest first; among equal
        // products the nearer line. Products are compared exactly. The first
        // one whose line is a fix that keeps the line's meaning is offered.
        struct Candidate {
            std::int64_t num;
            std::int64_t den;
            alignment::AlignedList selected; // the candidate's tokens, aligned
            alignment::AlignedList learner;  // the learner's tokens, aligned
        };
        std::vector<Candidate> candidates;
        for (const QStringList &candidate : knnList) {
            alignment::Result aln = alignment::needle(errorData, candidate);
            const std::int64_t length = static_cast<std::int64_t>(aln.align1.size());
            std::int64_t equal = 0;
            for (size_t k = 0; k < aln.align1.size(); ++k) {
                if (aln.align1[k] == aln.align2[k])
                    ++equal;
            }
            const std::int64_t num = static_cast<std::int64_t>(aln.score) * equal;
            if (num > -100 * length) // above the floor
                candidates.push_back({num, length, std::move(aln.align2), std::move(aln.align1)});
        }
        std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate &a, const Candidate &b) {
            return a.num * b.den > b.num * a.den;
        });

        // No candidate above the floor: the examples without a line.
        if (candidates.empty())
            return result;
        for (const Candidate &c : candidates) {
            alignment::AlignedList built = userDefined(c.selected, c.learner, words);
            if (std::all_of(built.begin(), built.end(), [](const alignment::AlignedToken &t) {
                    return alignment::isGap(t) || t->trimmed().isEmpty();
                }))
                return result; // nothing built: the examples without a line
            // The learner's own line again, or a line that means something
            // else, is no fix.
            if (changeOf(c.learner, built, words, learnerLine) != LineChange::Fix)
                continue;
            std::vector<bool> isPlaceholder(built.size(), false);
            for (size_t i = 0; i < built.size(); ++i) {
                if (!alignment::isGap(built[i]) && *built[i] == kStringMark) {
                    built[i] = kPlaceholder;
                    isPlaceholder[i] = true;
                }
            }
            std::vector<int> offsets;
            const QString joined = joinTokens(built, &isPlaceholder, &offsets);

            // Each placeholder receives the learner's texts in order.
            QString filled;
            int from = 0;
            for (size_t k = 0; k < offsets.size() && k < static_cast<size_t>(originalStrings.size()); ++k) {
                filled += joined.mid(from, offsets[k] - from);
                filled += originalStrings[static_cast<int>(k)];
                from = offsets[k] + kPlaceholder.size();
            }
            filled += joined.mid(from);
            // A line that Python itself would refuse is no fix.
            if (!statementParses(filled))
                continue;
            result.suggestedLine = filled;
            return result;
        }
        // Every candidate refused: the examples without a line.
        return result;
    } catch (const std::exception &) {
        // a refused line, an unreadable file, nothing to align: no suggestion
        return {};
    }
}

QString checkError::strTrueData(const alignment::AlignedList &errorData)
{
    return joinTokens(errorData, nullptr, nullptr);
}

QString checkError::strTrueData(const QStringList &errorData)
{
    return strTrueData(toAligned(errorData));
}

QString checkError::checkBalance(const QString &expression)
{
    std::vector<QChar> expected;
    bool balanced = true;
    for (const QChar c : expression) {
        if (c == QLatin1Char('('))
            expected.push_back(QLatin1Char(')'));
        else if (c == QLatin1Char('['))
            expected.push_back(QLatin1Char(']'));
        else if (c == QLatin1Char('{'))
            expected.push_back(QLatin1Char('}'));
        else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
            if (expected.empty() || expected.back() != c) {
                balanced = false;
                break;
            }
            expected.pop_back();
        }
    }
    if (balanced && expected.empty())
        return expression;
    QString out = expression;
    for (QChar &c : out) {
        if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{') || c == QLatin1Char(')')
            || c == QLatin1Char(']') || c == QLatin1Char('}'))
            c = QLatin1Char(' ');
    }
    return out;
}

QStringList checkError::token(const QString &data)
{
    QStringList out;
    for (const Entry &e : tokenEntries(data))
        out << e.text;
    return out;
}

QSet<QString> checkError::knownWords() const
{
    QSet<QString> words;
    std::vector<char> bytes;
    std::u32string text;
    for (const QString &name : keywordFile) {
        readWholeFile(m_wordDir + QLatin1Char('/') + name, bytes);
        decodeDatasetText(bytes.data(), bytes.size(), text);
        const QString content = fromCodePoints(text);
        for (const QString &w : textrules::splitLines(content))
            words.insert(w);
    }
    return words;
}

QStringList checkError::userStrings(const QStringList &dataList, const QSet<QString> &words)
{
    QStringList out;
    out.reserve(dataList.size());
    for (int i = 0; i < dataList.size(); ++i) {
        const QString &entry = dataList[i];
        if (words.contains(entry))
            out << entry;
        else if ((i > 0 && isQuoteEntry(dataList[i - 1]))
                 || (i + 1 < dataList.size() && isQuoteEntry(dataList[i + 1])))
            out << kStringMark;
        else
            out << entry;
    }
    return out;
}

alignment::AlignedList checkError::userDefined(const alignment::AlignedList &alg,
                                               const alignment::AlignedList &err,
                                               const QSet<QString> &words)
{
    alignment::AlignedList out;
    out.reserve(alg.size());
    for (size_t i = 0; i < alg.size(); ++i) {
        const bool learnersString = i < err.size() && !alignment::isGap(err[i])
                                    && (*err[i] == kStringMark || isQuoteEntry(*err[i]));
        if (learnersString && (alignment::isGap(alg[i]) || isQuoteEntry(*alg[i])))
            // The learner's text and its quotes stay as written, whatever
            // the correct line has there (its own quote style, or nothing).
            out.push_back(err[i]);
        else if (alignment::isGap(alg[i]))
            out.emplace_back(std::nullopt);
        else if (words.contains(*alg[i]))
            out.push_back(alg[i]);
        else
            out.push_back(i < err.size() ? err[i] : alignment::AlignedToken());
    }
    return out;
}

QStringList checkError::is_user_string(const QStringList &dataList) const
{
    return userStrings(dataList, knownWords());
}

alignment::AlignedList checkError::is_user_defined(const alignment::AlignedList &alg,
                                                   const alignment::AlignedList &err) const
{
    return userDefined(alg, err, knownWords());
}

} // namespace checkerror
