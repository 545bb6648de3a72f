// The Turkish word normalisation and the word splitter of the dialogue engine.
#include "Components/ChatBotView/Messages.h"

#include "Components/ChatBotView/kwList.h"
#include "Components/ChatBotView/langaware.h"
#include "textrules.h"

#include <QHash>
#include <QSet>
#include <libstemmer.h>

namespace Messages {

namespace {

// The characters beyond ASCII that the Turkish-preserving transliteration
// passes as they are.
bool keptAsIs(char32_t cp)
{
    switch (cp) {
    case 199: case 214: case 220: case 231: case 246: case 252: // Ç Ö Ü ç ö ü
    case 286: case 287: case 304: case 305: case 350: case 351: // Ğ ğ İ ı Ş ş
    case 8240: case 8364: case 8378:                            // ‰ € ₺
        return true;
    default:
        return false;
    }
}

// A transliteration section: up to 256 replacement texts by position. None
// are installed, so every look-up finds nothing and the character is dropped;
// the seam stays so that a table could be added without touching _decode.
const QStringList *sectionTable(int /*section*/)
{
    return nullptr;
}

// One Snowball stemmer; a stemmer object is not safe to share between threads.
class Stemmer {
public:
    Stemmer() : m_s(sb_stemmer_new("turkish", "UTF_8")) {}
    ~Stemmer()
    {
        if (m_s)
            sb_stemmer_delete(m_s);
    }
    Stemmer(const Stemmer &) = delete;
    Stemmer &operator=(const Stemmer &) = delete;

    QString stem(const QString &word)
    {
        if (!m_s)
            throw std::runtime_error("the Turkish stemmer is not available");
        const QByteArray utf8 = word.toUtf8();
        const sb_symbol *out = sb_stemmer_stem(
            m_s, reinterpret_cast<const sb_symbol *>(utf8.constData()), utf8.size());
        if (!out)
            throw std::runtime_error("the Turkish stemmer ran out of memory");
        return QString::fromUtf8(reinterpret_cast<const char *>(out), sb_stemmer_length(m_s));
    }

private:
    struct sb_stemmer *m_s;
};

bool isAsciiLetter(char32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isWordChar(char32_t c, bool numbers)
{
    if (isAsciiLetter(c))
        return true;
    if (numbers && c >= '0' && c <= '9')
        return true;
    return c >= 0x00C0 && c <= 0x017E;
}

// Letters that may continue an apostrophe suffix: a to z in either case, and
// under case folding the dotted capital I and the dotless small i.
bool isSuffixLetter(char32_t c)
{
    return isAsciiLetter(c) || c == 0x0130 || c == 0x0131;
}

bool isApostrophe(char32_t c)
{
    return c == '\'' || c == 0x2019;
}

QStringList tokensOf(const QString &text, bool numbers)
{
    const QVector<uint> cps = text.toUcs4();
    QStringList tokens;
    int i = 0;
    const int n = cps.size();
    while (i < n) {
        if (!isWordChar(cps[i], numbers)) {
            ++i;
            continue;
        }
        const int start = i;
        while (i < n && isWordChar(cps[i], numbers))
            ++i;
        if (i + 1 < n && isApostrophe(cps[i]) && isSuffixLetter(cps[i + 1])) {
            i += 2;
            while (i < n && isSuffixLetter(cps[i]))
                ++i;
        }
        tokens << QString::fromUcs4(cps.constData() + start, i - start);
    }
    return tokens;
}

} // namespace

QString to_lower(const QString &word)
{
    QString s = word;
    s.replace(QChar(0x0130), QLatin1Char('i'));
    s.replace(QLatin1Char('I'), QChar(0x0131));
    return langaware::defaultLower(s);
}

QString unitoascii(const QString &string)
{
    for (const QChar c : string)
        if (c.unicode() >= 128)
            return _decode(string);
    return string;
}

QString _decode(const QString &string)
{
    QString out;
    // Section number to its table, or to null for a section without one; for
    // this call only.
    QHash<int, const QStringList *> cache;
    const QVector<uint> cps = string.toUcs4();
    for (const uint cp : cps) {
        if (keptAsIs(cp) || cp < 128) {
            out += QString::fromUcs4(&cp, 1);
            continue;
        }
        if (cp > 983039)
            continue;
        const int section = static_cast<int>(cp >> 8);
        const int position = static_cast<int>(cp % 256);
        const QStringList *table;
        const auto it = cache.constFind(section);
        if (it != cache.constEnd()) {
            table = it.value();
        } else {
            table = sectionTable(section);
            cache.insert(section, table);
        }
        if (table && !table->isEmpty() && table->size() > position)
            out += table->at(position);
    }
    return out;
}

QStringList word_token(const QString &utext, bool numbers, const std::optional<QStringList> &sw)
{
    const QStringList stopWords = sw.value_or(QStringList());

    QString text = unitoascii(utext);
    text.replace(QStringLiteral("''"), QStringLiteral("\""));

    // Blank lines go.
    QStringList kept;
    for (const QString &line : text.split(QLatin1Char('\n')))
        if (!textrules::strip(line).isEmpty())
            kept << line;
    text = kept.join(QLatin1Char('\n'));

    // Runs of blanks (the space character only) become one blank.
    QString squeezed;
    squeezed.reserve(text.size());
    for (const QChar c : text)
        if (!(c == QLatin1Char(' ') && squeezed.endsWith(QLatin1Char(' '))))
            squeezed += c;
    text = squeezed;

    // A word broken by a hyphen at a line end is joined again.
    QString fragment;
    QStringList lines;
    for (const QString &raw : text.split(QLatin1Char('\n'))) {
        const QString line = textrules::strip(raw);
        if (line.endsWith(QLatin1Char('-'))) {
            fragment += line.left(line.size() - 1);
        } else if (!fragment.isEmpty()) {
            QStringList pieces = line.split(QLatin1Char(' '));
            fragment += pieces.takeFirst();
            lines << fragment << pieces.join(QLatin1Char(' '));
            fragment.clear();
        } else {
            lines << line;
        }
    }
    if (!fragment.isEmpty())
        lines << fragment;
    text = lines.join(QLatin1Char('\n'));

    QStringList tokens;
    for (const QString &token : tokensOf(text, numbers))
        if (!stopWords.contains(to_lower(token)))
            tokens << token;
    return tokens;
}

QStringList cleanStopWords(const QString &text)
{
    return word_token(text);
}

QString convertToLowercase(const QString &word)
{
    if (!word.isEmpty()) {
        const QString plain = langaware::defaultLower(word);
        if (kwList::iskeyword(plain))
            return plain;
    }
    return langaware::TurkishStr(word).lower();
}

QString turkishStem(const QString &lowerWord)
{
    Stemmer stemmer;
    return stemmer.stem(lowerWord);
}

QStringList wordPreprocessing(const QString &sentence)
{
    QStringList stems;
    Stemmer stemmer;
    for (const QString &word : cleanStopWords(sentence))
        stems << stemmer.stem(convertToLowercase(word));
    return stems;
}

QString convertSentenceToLowercase(const QString &sentence)
{
    QStringList pieces = sentence.split(QLatin1Char(' '));
    for (QString &p : pieces)
        p = convertToLowercase(p);
    return pieces.join(QLatin1Char(' '));
}

QString sentencePreprocessing(const QString &sentence)
{
    Stemmer stemmer;
    QStringList pieces = sentence.split(QLatin1Char(' '));
    for (QString &p : pieces)
        p = stemmer.stem(convertToLowercase(p));
    return pieces.join(QLatin1Char(' '));
}

} // namespace Messages
