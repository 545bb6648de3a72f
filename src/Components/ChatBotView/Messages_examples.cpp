#include "Components/ChatBotView/Messages_examples.h"

#include "Components/ChatBotView/Messages.h"

#include <QVector>
#include <algorithm>
#include <cmath>

namespace Messages {

ExampleRule exampleRule;

namespace {

// The letter lower-cased and folded: the four i letters as "i", ç ğ ö ş ü as
// c g o s u, any other letter by the default rule.
QChar plainLower(QChar c)
{
    switch (c.unicode()) {
    case 'I': case 0x0130: case 0x0131: return QLatin1Char('i');
    case 0x00E7: case 0x00C7: return QLatin1Char('c');
    case 0x011F: case 0x011E: return QLatin1Char('g');
    case 0x00F6: case 0x00D6: return QLatin1Char('o');
    case 0x015F: case 0x015E: return QLatin1Char('s');
    case 0x00FC: case 0x00DC: return QLatin1Char('u');
    default: return c.toLower();
    }
}

// FNV-1a over the letters of a feature, with a mark for its kind.
quint64 featureKey(const QChar *letters, int n, ushort kind)
{
    quint64 h = 1469598103934665603ULL ^ kind;
    for (int i = 0; i < n; ++i) {
        h ^= letters[i].unicode();
        h *= 1099511628211ULL;
    }
    return h;
}

} // namespace

QStringList exampleWords(const QString &text, const QSet<QString> &stop)
{
    QStringList out;
    QString word;
    auto flush = [&] {
        if (!word.isEmpty() && !stop.contains(word))
            out << word;
        word.clear();
    };
    // The signs that name a lesson ("#", "%", "==", "//", "**") are words of
    // their own; the suffix after an apostrophe ("Python'u", "10'a") is none.
    static const QString signs = QStringLiteral("#%=*/+-<>!");
    bool suffix = false;
    bool inSign = false;
    for (const QChar c : text) {
        const bool sign = signs.contains(c);
        if (sign != inSign || !(c.isLetterOrNumber() || sign)) {
            const bool ended = !word.isEmpty() && !inSign;
            flush();
            suffix = ended && (c == QLatin1Char('\'') || c == QChar(0x2019));
        }
        inSign = sign;
        if (sign)
            word += c;
        else if (c.isLetterOrNumber() && !suffix)
            word += plainLower(c);
    }
    flush();
    return out;
}

// Each word whole, and as its runs of three to five letters with its
// beginning and end marked; a general word ("fonksiyonu", "listenin") counts
// a third as much as a word that names the subject.
std::vector<std::pair<quint64, float>> ExampleIndex::features(const QStringList &words) const
{
    std::vector<std::pair<quint64, float>> out;
    QVector<QChar> marked;
    for (const QString &word : words) {
        bool general = m_general.contains(word);
        for (int n = 4; n < word.size() && !general; ++n)
            general = word.size() - n <= 4 && m_general.contains(word.left(n));
        const float weight = general ? 1.f / 3 : 1.f;
        // A sign is one feature where a word of letters has a score of
        // them: it weighs as much as those together.
        const bool sign = !word.at(0).isLetterOrNumber();
        out.emplace_back(featureKey(word.constData(), int(word.size()), 1), sign ? 4.f : weight);
        if (word.size() < 3 || !word.at(0).isLetter())
            continue;
        marked.clear();
        marked << QLatin1Char('<');
        for (const QChar c : word)
            marked << c;
        marked << QLatin1Char('>');
        // A long word has many runs of letters; they weigh a little less
        // each, so that one long word does not outweigh the rest.
        const int grams = 3 * int(marked.size()) - 9;
        const float each = float(weight * std::pow(double(std::max(grams, 1)) / 12.0, -0.25));
        for (int n = 3; n <= 5; ++n)
            for (int i = 0; i + n <= marked.size(); ++i)
                out.emplace_back(featureKey(marked.constData() + i, n, 2), each);
    }
    // Each key once, its weights added.
    std::sort(out.begin(), out.end(), [](const auto &x, const auto &y) { return x.first < y.first; });
    size_t kept = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        if (kept > 0 && out[kept - 1].first == out[i].first)
            out[kept - 1].second += out[i].second;
        else
            out[kept++] = out[i];
    }
    out.resize(kept);
    return out;
}

ExampleIndex::ExampleIndex(const std::vector<Row> &rows, const QStringList &general, const QStringList &stop)
{
    for (const QString &g : general)
        m_general.insert(foldTurkishLetters(convertToLowercase(g)));
    for (const QString &w : stop)
        m_stop.insert(foldTurkishLetters(w));
    std::vector<std::vector<std::pair<quint64, float>>> counted;
    counted.reserve(rows.size());
    size_t total = 0;
    for (const Row &r : rows) {
        auto f = features(exampleWords(r.text, m_stop));
        if (f.empty())
            continue;
        int topic;
        if (r.dialogId > 0) {
            topic = m_dialogTopic.value(r.dialogId, -1);
            if (topic < 0) {
                topic = int(m_topics.size());
                m_topics.push_back({r.dialogId, QString()});
                m_dialogTopic.insert(r.dialogId, topic);
            }
        } else {
            topic = m_kindTopic.value(r.kind, -1);
            if (topic < 0) {
                topic = int(m_topics.size());
                m_topics.push_back({0, r.kind});
                m_kindTopic.insert(r.kind, topic);
            }
        }
        total += f.size();
        m_exampleTopic.push_back(topic);
        counted.push_back(std::move(f));
    }
    m_keys.reserve(total);
    for (const auto &f : counted)
        for (const auto &kw : f)
            m_keys.push_back(kw.first);
    std::sort(m_keys.begin(), m_keys.end());
    m_keys.erase(std::unique(m_keys.begin(), m_keys.end()), m_keys.end());
    // How many examples have each feature, and so how rare it is.
    std::vector<int> df(m_keys.size(), 0);
    std::vector<std::vector<std::pair<int, float>>> byId(counted.size());
    for (size_t e = 0; e < counted.size(); ++e)
        for (const auto &[key, w] : counted[e]) {
            const int id = int(std::lower_bound(m_keys.begin(), m_keys.end(), key) - m_keys.begin());
            ++df[size_t(id)];
            byId[e].emplace_back(id, w);
        }
    const double n = double(counted.size());
    m_idf.resize(df.size());
    for (size_t i = 0; i < df.size(); ++i)
        m_idf[i] = float(std::log((n + 1) / (df[i] + 1)) + 1);
    m_starts.assign(df.size() + 1, 0);
    for (size_t i = 0; i < df.size(); ++i)
        m_starts[i + 1] = m_starts[i] + df[i];
    m_postings.resize(size_t(m_starts.back()));
    std::vector<int> filled(m_starts.begin(), m_starts.end() - 1);
    for (size_t e = 0; e < byId.size(); ++e) {
        double norm = 0;
        for (auto &[id, w] : byId[e]) {
            w = float(std::sqrt(double(w)) * m_idf[size_t(id)]);
            norm += double(w) * w;
        }
        norm = std::sqrt(norm);
        for (const auto &[id, w] : byId[e])
            m_postings[size_t(filled[size_t(id)]++)] = {int(e), float(w / norm)};
    }
}

std::vector<ExampleIndex::Ranked> ExampleIndex::rankWords(const QStringList &words) const
{
    std::vector<Ranked> ranked;
    if (isEmpty())
        return ranked;
    // A feature that no example has still makes the sentence less alike:
    // it weighs as the rarest one.
    const float unseen = float(std::log(double(m_exampleTopic.size()) + 1) + 1);
    std::vector<std::pair<int, float>> query;
    double norm = 0;
    for (const auto &[key, count] : features(words)) {
        const auto at = std::lower_bound(m_keys.begin(), m_keys.end(), key);
        const bool known = at != m_keys.end() && *at == key;
        const int id = int(at - m_keys.begin());
        const float w = float(std::sqrt(double(count)) * (known ? m_idf[size_t(id)] : unseen));
        norm += double(w) * w;
        if (known)
            query.emplace_back(id, w);
    }
    if (query.empty() || norm <= 0)
        return ranked;
    norm = std::sqrt(norm);
    std::vector<float> score(m_exampleTopic.size(), 0.f);
    for (const auto &[id, w] : query)
        for (int k = m_starts[size_t(id)]; k < m_starts[size_t(id) + 1]; ++k)
            score[size_t(m_postings[size_t(k)].first)] += w * m_postings[size_t(k)].second;
    // A topic is as alike as its closest examples: the closest counts
    // fully, the next four half as much each, so that one example that
    // happens to share a word decides less than several that share the
    // sentence's subject.
    std::vector<std::vector<float>> byTopic(m_topics.size());
    for (size_t e = 0; e < score.size(); ++e)
        if (score[e] > 0)
            byTopic[size_t(m_exampleTopic[e])].push_back(score[e]);
    for (size_t t = 0; t < byTopic.size(); ++t) {
        auto &v = byTopic[t];
        if (v.empty())
            continue;
        const size_t k = std::min<size_t>(v.size(), 5);
        std::partial_sort(v.begin(), v.begin() + std::ptrdiff_t(k), v.end(), std::greater<float>());
        double sum = v[0];
        for (size_t i = 1; i < k; ++i)
            sum += 0.5 * v[i];
        // The weights of five examples: 1 + 4 halves; a topic with fewer
        // alike examples is less alike.
        ranked.push_back({int(t), sum / 3.0 / norm});
    }
    std::sort(ranked.begin(), ranked.end(), [](const Ranked &a, const Ranked &b) {
        return a.similarity > b.similarity || (a.similarity == b.similarity && a.topic < b.topic);
    });
    return ranked;
}

} // namespace Messages
