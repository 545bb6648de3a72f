#include "Components/CheckError/checkError.h"

#include "Components/CheckError/nearestlines.h"
#include "Components/CheckError/pytokenize.h"
#include "configuration.h"
#include "textrules.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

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

} // namespace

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

        // The candidate whose score times identity is largest; among equal
        // products the nearer line. Products are compared exactly.
        std::int64_t bestNum = -100;
        std::int64_t bestDen = 1;
        alignment::AlignedList selectedList;
        alignment::AlignedList errorList;
        for (const QStringList &candidate : knnList) {
            alignment::Result aln = alignment::needle(errorData, candidate);
            const std::int64_t length = static_cast<std::int64_t>(aln.align1.size());
            std::int64_t equal = 0;
            for (size_t k = 0; k < aln.align1.size(); ++k) {
                if (aln.align1[k] == aln.align2[k])
                    ++equal;
            }
            const std::int64_t num = static_cast<std::int64_t>(aln.score) * equal;
            if (num * bestDen > bestNum * length) {
                bestNum = num;
                bestDen = length;
                selectedList = std::move(aln.align2);
                errorList = std::move(aln.align1);
            }
        }

        alignment::AlignedList built = userDefined(selectedList, errorList, words);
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
            return {};
        result.suggestedLine = filled;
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
