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
            out.push_back({kQuote, false});
            out.push_back({text.mid(1, text.size() - 2), false});
            out.push_back({kQuote, false});
        } else if (const int open = literalOpening(tokens[i].type, text); open > 0) {
            // A single-quoted or prefixed literal is split the same way, so
            // that the learner's text in it survives: its prefix with the
            // opening quote, the body, the closing quote.
            out.push_back({text.left(open), false});
            out.push_back({text.mid(open, text.size() - open - 1), false});
            out.push_back({text.right(1), false});
        } else {
            out.push_back({text, tokens[i].type == PyTokenType::INDENT});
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

// A name or a number; the words of the language's statements and operators
// ("return", "in", "not", ...) are neither.
bool isNameOrNumber(const QString &t)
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
    return !t.isEmpty() && (t.at(0).isLetterOrNumber() || t.at(0) == QLatin1Char('_')) && !keywords.contains(t);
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

// Edits (insert, delete, substitute, swap of neighbours) between two words.
int editDistance(const QString &a, const QString &b)
{
    const int n = a.size(), m = b.size();
    std::vector<std::vector<int>> d(size_t(n + 1), std::vector<int>(size_t(m + 1)));
    for (int i = 0; i <= n; ++i)
        d[size_t(i)][0] = i;
    for (int j = 0; j <= m; ++j)
        d[0][size_t(j)] = j;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= m; ++j) {
            const int cost = a.at(i - 1) == b.at(j - 1) ? 0 : 1;
            int v = std::min({d[size_t(i - 1)][size_t(j)] + 1, d[size_t(i)][size_t(j - 1)] + 1,
                              d[size_t(i - 1)][size_t(j - 1)] + cost});
            if (i > 1 && j > 1 && a.at(i - 1) == b.at(j - 2) && a.at(i - 2) == b.at(j - 1))
                v = std::min(v, d[size_t(i - 2)][size_t(j - 2)] + 1);
            d[size_t(i)][size_t(j)] = v;
        }
    }
    return d[size_t(n)][size_t(m)];
}

// The learner's word is a misspelling of the known word: the learner's is
// not a known word itself, and the two differ in letter case only or by one
// slip of the keyboard (two in a long word).
bool misspeltWord(const QString &learners, const QString &known, const QSet<QString> &words)
{
    if (!isWord(learners) || !isWord(known) || learners == kStringMark || words.contains(learners)
        || !words.contains(known))
        return false;
    if (learners.toLower() == known.toLower())
        return true;
    return editDistance(learners, known) <= (std::min(learners.size(), known.size()) >= 6 ? 2 : 1);
}

} // namespace

checkError::LineChange checkError::changeOf(const alignment::AlignedList &learner,
                                            const alignment::AlignedList &built, const QSet<QString> &words)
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
        for (; i < n && at(learner, i) != at(built, i); ++i) {
            const auto le = at(learner, i), be = at(built, i);
            if (!alignment::isGap(le)) {
                // Brackets of the learner's go only as the pair around a condition.
                if (isBracket(*le) && (int(i) == openAt || int(i) == closeAt))
                    changed = true;
                else
                    removed << *le;
            }
            // Missing brackets may be added anywhere, a missing colon at the
            // end of the line, a missing comma or dot between two operands.
            if (!alignment::isGap(be)) {
                if (isBracket(*be) || (*be == QLatin1String(":") && endsAt(built, i))
                    || ((*be == QLatin1String(",") || *be == QLatin1String(".")) && betweenOperands(built, i)))
                    changed = true;
                else
                    inserted << *be;
            }
        }
        if (removed.isEmpty() && inserted.isEmpty())
            continue;
        changed = true;
        if (removed.size() == inserted.size()) {
            for (int k = 0; k < removed.size(); ++k) {
                const QString &r = removed[k], &w = inserted[k];
                if (misspeltWord(r, w, words))
                    continue;
                if (condition && r == QLatin1String("=") && w == QLatin1String("=="))
                    continue;
                return LineChange::OtherMeaning;
            }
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
    return kNN(errorLine);
}

Suggestion checkError::kNN(const QString &errorLine)
{
    try {
        if (!m_foldersReadable)
            return {};
        const QSet<QString> words = knownWords();

        // The learner's tokens. The line's indentation stands against a gap
        // of every candidate (they are stripped), so it is left out here:
        // the suggestion carries no indentation and the panel puts the
        // line's own back.
        QStringList errorDataRAW;
        for (const Entry &e : tokenEntries(errorLine)) {
            if (!e.indentation)
                errorDataRAW << e.text;
        }
        const QStringList errorData = userStrings(errorDataRAW, words);
        QStringList originalStrings;
        for (int i = 0; i < errorData.size(); ++i) {
            if (errorData[i] == kStringMark)
                originalStrings << errorDataRAW[i];
        }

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
            if (changeOf(c.learner, built, words) != LineChange::Fix)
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
        // Every candidate refused: no suggestion at all, so that the chat-bot
        // says it has none rather than showing an empty one.
        return {};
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
