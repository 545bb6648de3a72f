// The folded keyword texts of the dialogue database, built once per file.
#include "Components/ChatBotView/Messages_index.h"

#include "Components/ChatBotView/Messages.h"
#include "Components/ChatBotView/chatbot_db.h"
#include "Components/ChatBotView/kwList.h"
#include "textrules.h"

#include <QFile>
#include <QMutex>
#include <QRegularExpression>
#include <algorithm>
#include <sys/stat.h>

namespace Messages {

namespace {

// The verbal nouns a conjugated verb stem may come from: the stemmer leaves
// the tense of "yazarım", "yazdırıyorum", "çevirebilirim" ("yazar",
// "yazdırıyor", "çevirebilir"), while the keywords hold "yazma", "yazdırma",
// "çevirme". The stem is folded, so both vowel groups are tried.
QStringList verbalNouns(const QString &stem)
{
    const QString s = foldTurkishLetters(stem);
    QStringList roots;
    auto cut = [&](const QString &from, const char *ending) {
        const QString e = QString::fromLatin1(ending);
        if (from.endsWith(e) && from.size() - e.size() >= 3)
            roots << from.left(from.size() - e.size());
    };
    // The person ending the stemmer may have left ("yakalarim" gives "yaka",
    // so the whole word is tried too).
    QStringList forms{s};
    for (const char *e : {"siniz", "sunuz", "im", "um", "sin", "sun", "iz", "uz"})
        if (s.endsWith(QString::fromLatin1(e)) && s.size() > 5)
            forms << s.left(s.size() - int(qstrlen(e)));
    // The negative and the negative ability ("toplamıyor", "ekleyemiyor",
    // "birleştiremez") come from the same root as the positive; chat spelling
    // drops the last letter of the present tense ("yazdırıyo", "döndürüyo").
    for (const QString &f : forms)
        for (const char *e : {"abilir", "ebilir", "yabilir", "yebilir", "iyor", "uyor", "yor", "iyo", "uyo", "yo",
                              "acak", "ecek",
                              "yacak", "yecek", "ar", "er", "ir", "ur", "r", "yamiyor", "yemiyor", "amiyor",
                              "emiyor", "miyor", "muyor", "yamaz", "yemez", "amaz", "emez", "maz", "mez", "yinca",
                              "yince", "yunca", "yunce", "inca", "ince", "unca", "unce"})
            cut(f, e);
    // The passive of the aorist ("atanır", "yazılır"): the root before it.
    for (int k = 0, n = int(roots.size()); k < n; ++k) {
        const QString r = roots.at(k);
        if (r.size() >= 4 && (r.endsWith(QLatin1Char('n')) || r.endsWith(QLatin1Char('l')))) {
            roots << r.left(r.size() - 1);
            if (r.size() >= 5)
                roots << r.left(r.size() - 2);
        }
    }
    QStringList nouns;
    for (const QString &r : roots)
        if (r.size() >= 3)
            nouns << r + QStringLiteral("ma") << r + QStringLiteral("me");
    return nouns;
}

bool tableExists(QSqlQuery &cur, const QString &name)
{
    chatbot_db::execOn(cur, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?"),
                       {name});
    const bool present = cur.next() && cur.value(0).toInt() > 0;
    cur.finish();
    return present;
}

// Where the keywords give no lesson, the lessons' own words: what a lesson
// says and the options it offers are the words a learner who asks about it
// is likely to use ("listede olmayan bir sıra numarası" is how the IndexError
// lesson describes the error). Program code, words of fewer than four
// letters, function words and words that more than ten lessons use are left out.
std::vector<std::pair<qlonglong, QString>> lessonTexts(QSqlQuery &cur)
{
    static const QRegularExpression code(QStringLiteral("<pre>.*?</pre>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression nonLetters(QStringLiteral("[^\\p{L}]+"));
    chatbot_db::execOn(cur, QStringLiteral("SELECT Id, Dialog FROM Dialogs"));
    std::vector<std::pair<qlonglong, QStringList>> texts;
    QHash<QString, int> lessonsUsing;
    while (cur.next()) {
        QString text = cur.value(1).toString();
        text.remove(code).replace(tag, QStringLiteral(" "));
        QStringList own;
        for (const QString &piece : text.split(nonLetters, Qt::SkipEmptyParts)) {
            const QString w = convertToLowercase(piece);
            if (textrules::codePointCount(w) >= 4 && !kwList::isStopWord(w) && !own.contains(w))
                own << w;
        }
        for (const QString &w : own)
            ++lessonsUsing[w];
        texts.emplace_back(cur.value(0).toLongLong(), own);
    }
    cur.finish();
    std::vector<std::pair<qlonglong, QString>> rows;
    for (const auto &[id, own] : texts) {
        QStringList kept;
        for (const QString &w : own)
            if (lessonsUsing.value(w) <= 10)
                kept << w;
        rows.emplace_back(id, kept.join(QLatin1Char(' ')));
    }
    return rows;
}

std::shared_ptr<const DialogIndex> buildIndex(QSqlQuery &cur)
{
    auto index = std::make_shared<DialogIndex>();
    std::vector<std::pair<qlonglong, QString>> rows;
    chatbot_db::execOn(cur, QStringLiteral("SELECT Id, DialogKeyword FROM Dialogs"));
    while (cur.next())
        rows.emplace_back(cur.value(0).toLongLong(), cur.value(1).toString());
    cur.finish();
    index->keywords = KeywordIndex(rows);
    if (tableExists(cur, QStringLiteral("GeneralWords"))) {
        chatbot_db::execOn(cur, QStringLiteral("SELECT Word FROM GeneralWords"));
        QStringList all;
        while (cur.next())
            all << cur.value(0).toString();
        cur.finish();
        index->generalText = all.join(QLatin1Char(' '));
        if (!all.isEmpty())
            index->general = KeywordIndex({{0, index->generalText}});
    }
    index->lessonWords = KeywordIndex(lessonTexts(cur));
    index->hasExamples = tableExists(cur, QStringLiteral("DialogExamples"));
    if (tableExists(cur, QStringLiteral("StaticMessages"))) {
        chatbot_db::execOn(cur, QStringLiteral("SELECT MessageName, MessageValue FROM StaticMessages"));
        while (cur.next())
            index->staticMessages.insert(cur.value(0).toString(), cur.value(1).toString());
        cur.finish();
    }
    return index;
}

// The file that `cur` reads, with what tells one version of it from another.
struct FileStamp {
    QString path;
    qint64 size = -1, inode = -1, mtimeNs = -1;
    bool operator==(const FileStamp &o) const
    {
        return path == o.path && size == o.size && inode == o.inode && mtimeNs == o.mtimeNs;
    }
};

FileStamp stampOf(QSqlQuery &cur)
{
    FileStamp stamp;
    chatbot_db::execOn(cur, QStringLiteral("PRAGMA database_list"));
    while (cur.next())
        if (cur.value(1).toString() == QLatin1String("main"))
            stamp.path = cur.value(2).toString();
    cur.finish();
    struct stat st {};
    if (!stamp.path.isEmpty() && ::stat(QFile::encodeName(stamp.path).constData(), &st) == 0) {
        stamp.size = st.st_size;
        stamp.inode = qint64(st.st_ino);
        stamp.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    }
    return stamp;
}

} // namespace

KeywordIndex::KeywordIndex(const std::vector<std::pair<qlonglong, QString>> &rows)
{
    for (const auto &[id, text] : rows) {
        const int row = int(m_ids.size());
        m_ids.push_back(id);
        for (const QString &k : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString f = foldTurkishLetters(k);
            m_sorted.emplace_back(f, row);
            auto &list = m_exact[f];
            if (list.empty() || list.back() != row)
                list.push_back(row);
        }
    }
    std::sort(m_sorted.begin(), m_sorted.end());
}

void KeywordIndex::markBeginning(const QString &folded, std::vector<char> &hit) const
{
    auto it = std::lower_bound(m_sorted.begin(), m_sorted.end(), std::make_pair(folded, -1));
    for (; it != m_sorted.end() && it->first.startsWith(folded); ++it)
        hit[size_t(it->second)] = 1;
}

void KeywordIndex::markExact(const QString &folded, std::vector<char> &hit) const
{
    const auto it = m_exact.constFind(folded);
    if (it != m_exact.constEnd())
        for (int row : it.value())
            hit[size_t(row)] = 1;
}

std::vector<int> KeywordIndex::reached(const QString &stem, const QString *whole) const
{
    const QString key = stem + QChar(0x1f) + (whole ? *whole : QString(QChar(0x1e)));
    const auto it = m_reached.constFind(key);
    if (it != m_reached.constEnd())
        return it.value();
    std::vector<char> hit(m_ids.size(), 0);
    const QString s = foldTurkishLetters(stem);
    if (!whole) {
        markBeginning(s, hit);
    } else {
        const QString l = foldTurkishLetters(*whole);
        if (textrules::codePointCount(stem) > 3) {
            markBeginning(s, hit);
        } else if (l.startsWith(s)) {
            // A keyword that begins with the short stem and that the word
            // equals or begins with.
            for (int n = std::max(1, int(s.size())); n <= l.size(); ++n)
                markExact(l.left(n), hit);
        }
        if (textrules::codePointCount(*whole) > 3)
            markBeginning(l, hit);
        // A keyword of four letters or more with endings after it
        // ("sozlukte" is "sözlük" and "-te").
        for (int n = 4; n <= l.size(); ++n)
            markExact(l.left(n), hit);
        for (const QString &noun : verbalNouns(stem) + verbalNouns(*whole))
            markBeginning(noun, hit);
    }
    std::vector<int> rows;
    for (size_t i = 0; i < hit.size(); ++i)
        if (hit[i])
            rows.push_back(int(i));
    if (m_reached.size() > 50000)
        m_reached.clear();
    m_reached.insert(key, rows);
    return rows;
}

bool KeywordIndex::isKeyword(int row, const QString &folded) const
{
    const auto it = m_exact.constFind(folded);
    return it != m_exact.constEnd() && std::binary_search(it.value().begin(), it.value().end(), row);
}

namespace {

// Reads the examples' rows and starts their build, unless it is begun.
void startExamples(const DialogIndex &index, QSqlQuery &cur)
{
    if (index.examples || index.examplesBuilding.valid())
        return;
    std::vector<ExampleIndex::Row> rows;
    if (index.hasExamples) {
        chatbot_db::execOn(cur, QStringLiteral("SELECT DialogId, Kind, Example FROM DialogExamples ORDER BY rowid"));
        while (cur.next())
            rows.push_back({cur.value(0).isNull() ? 0 : cur.value(0).toLongLong(), cur.value(1).toString(),
                            cur.value(2).toString()});
        cur.finish();
    }
    const QStringList general = index.generalText.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QStringList stop = kwList::stopWords().values();
    index.examplesBuilding = std::async(std::launch::async, [rows = std::move(rows), general, stop] {
                                 return std::make_shared<const ExampleIndex>(rows, general, stop);
                             }).share();
}

} // namespace

const ExampleIndex &examplesOf(const DialogIndex &index, QSqlQuery &cur)
{
    if (!index.examples) {
        startExamples(index, cur);
        index.examples = index.examplesBuilding.get();
        index.examplesBuilding = {};
    }
    return *index.examples;
}

void prepareExamples()
{
    try {
        chatbot_db::Connection conn;
        QSqlQuery cur = conn.cursor();
        startExamples(*dialogIndex(cur), cur);
    } catch (const std::exception &e) {
        chatbot_db::printLine(QStringLiteral("Error: %1").arg(QString::fromUtf8(e.what())));
    }
}

std::shared_ptr<const DialogIndex> dialogIndex(QSqlQuery &cur)
{
    static QMutex mutex;
    static std::vector<std::pair<FileStamp, std::shared_ptr<const DialogIndex>>> cache;
    const FileStamp stamp = stampOf(cur);
    {
        QMutexLocker lock(&mutex);
        for (const auto &[s, index] : cache)
            if (s == stamp && s.size >= 0)
                return index;
    }
    auto index = buildIndex(cur);
    QMutexLocker lock(&mutex);
    cache.erase(std::remove_if(cache.begin(), cache.end(), [&](const auto &e) { return e.first.path == stamp.path; }),
                cache.end());
    if (stamp.size >= 0)
        cache.emplace_back(stamp, index);
    return index;
}

} // namespace Messages
