// The dialogue store: scripts, the answer tree, the option table and the
// choice of a script for a learner's sentence.
#include "Components/ChatBotView/Messages.h"

#include "Components/ChatBotView/Messages_index.h"
#include "Components/ChatBotView/chatbot_db.h"
#include "Components/ChatBotView/chatbot_engine.h"
#include "Components/ChatBotView/kwList.h"
#include "Components/ChatBotView/replace_emoji.h"
#include "textrules.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <QRegularExpression>
#include <map>
#include <set>

namespace Messages {

std::vector<DialogButton> dialogButtons;

DialogError::DialogError(const QString &message) : std::runtime_error(message.toStdString()) {}

Message::Message(const QString &otherMessage_, const QStringList &userOptions_,
                 std::optional<std::vector<Message *>> messageLinks_)
    : otherMessage(otherMessage_), userOptions(userOptions_), messageLinks(std::move(messageLinks_))
{
}

namespace {

// Owner of every step of one tree; the MessagePtr handed out shares it.
struct MessageTree {
    std::vector<std::unique_ptr<Message>> nodes;

    Message *make(const QString &text, const QStringList &options)
    {
        nodes.push_back(std::make_unique<Message>(text, options));
        return nodes.back().get();
    }
};

void appendLink(Message *parent, Message *child)
{
    if (!parent->messageLinks)
        parent->messageLinks = std::vector<Message *>();
    parent->messageLinks->push_back(child);
}

// Lines ended by "\n", "\r\n" or a lone "\r".
QStringList scriptLines(const QString &script)
{
    static const QRegularExpression ends(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = script.split(ends);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Python's str.replace(old, new, count): the first `count` occurrences of `ch`
// wherever they stand; a negative count removes all.
QString removeFirst(const QString &line, QChar ch, int count)
{
    QString out;
    out.reserve(line.size());
    int removed = 0;
    for (const QChar c : line) {
        if (c == ch && (count < 0 || removed < count)) {
            ++removed;
            continue;
        }
        out += c;
    }
    return out;
}

QString scriptText(const QVariant &value)
{
    if (value.isNull() || value.type() != QVariant::String)
        throw DialogError(QStringLiteral("the Dialog value is not text"));
    return value.toString();
}

QString withLineFeeds(const QString &script)
{
    QString s = script;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

} // namespace

int getNumLeading(const QString &s, QChar ch)
{
    int num = 0;
    while (num < s.size() && s.at(num) == ch)
        ++num;
    return num;
}

MessagePtr BuildMessageTree(const QString &script)
{
    auto tree = std::make_shared<MessageTree>();
    Message *root = tree->make(QString(), QStringList());
    Message *lastMsg = root;
    int prevLevel = 0;

    for (const QString &raw : scriptLines(script)) {
        const QString line = textrules::strip(raw);
        if (line.isEmpty())
            continue;
        const QStringList parts = line.split(QLatin1Char(';'));
        if (parts.size() < 2)
            throw DialogError(QStringLiteral("a dialogue line has no \";\": %1").arg(line));
        const QString otherMsg = textrules::strip(parts.at(0));
        QStringList user;
        for (const QString &piece : parts.at(1).split(QLatin1Char('|')))
            user << textrules::strip(piece);

        const int level = getNumLeading(otherMsg, QLatin1Char('.'));
        Message *newMsg = tree->make(otherMsg.mid(level), user);

        if (level == prevLevel) {
            Message *parent = lastMsg->prevMessage;
            if (!parent)
                throw DialogError(QStringLiteral("a dialogue line has no level: %1").arg(line));
            newMsg->prevMessage = parent;
            appendLink(parent, newMsg);
        } else if (level > prevLevel) {
            newMsg->prevMessage = lastMsg;
            appendLink(lastMsg, newMsg);
        } else {
            Message *parent = lastMsg->prevMessage;
            Message *grand = parent ? parent->prevMessage : nullptr;
            if (!grand)
                throw DialogError(QStringLiteral("a dialogue line has no level: %1").arg(line));
            newMsg->prevMessage = grand;
            appendLink(grand, newMsg);
            // The follow-ups of the step being left are complete: options
            // without an answer get an empty entry.
            auto &links = *parent->messageLinks;
            while (parent->userOptions.size() > static_cast<int>(links.size()))
                links.push_back(nullptr);
        }
        lastMsg = newMsg;
        prevLevel = level;
    }

    if (!root->messageLinks || root->messageLinks->empty())
        throw DialogError(QStringLiteral("the dialogue script has no step"));
    return MessagePtr(tree, root->messageLinks->front());
}

MessagePtr followLink(const MessagePtr &step, int k)
{
    if (!step || !step->messageLinks || k < 0 || k >= static_cast<int>(step->messageLinks->size()))
        return nullptr;
    Message *next = step->messageLinks->at(static_cast<size_t>(k));
    if (!next)
        return nullptr;
    return MessagePtr(step, next);
}

namespace {

// The answer when no lesson fits and the responder has nothing to say: that
// there is no lesson on it yet, with the topic list as its option (texts
// noLessonMessage and topicListMessage of table StaticMessages). None for a
// database without them.
std::optional<QString> noLessonScript()
{
    try {
        chatbot_db::Connection conn;
        QSqlQuery cur = conn.cursor();
        const auto index = dialogIndex(cur);
        const QString said = index->staticMessages.value(QStringLiteral("noLessonMessage"));
        if (said.isEmpty())
            return std::nullopt;
        const QString topics = index->staticMessages.value(QStringLiteral("topicListMessage"));
        if (topics.isEmpty())
            return QStringLiteral(".%1;\n").arg(said);
        return QStringLiteral(".%1;konu listesi\n..%2;\n").arg(said, topics);
    } catch (const std::exception &e) {
        chatbot_db::printLine(QStringLiteral("Load Dialog Error: %1").arg(QString::fromUtf8(e.what())));
        return std::nullopt;
    }
}

// A sentence that opens with a greeting and goes on to ask something
// ("İyi akşamlar, iki sayıyı nasıl toplarım?") is the question: the rest of
// it, where it has words enough to be one; otherwise the sentence itself.
QString withoutGreeting(const QString &sentence)
{
    static const QRegularExpression greeting(
        QStringLiteral("^\\s*(merhabalar|merhaba|selamlar|selam|slm|sa|günaydın|iyi günler|iyi akşamlar|iyi aksamlar|"
                       "hey|hello|hi)\\b[\\s,.!]*"),
        QRegularExpression::CaseInsensitiveOption);
    const QString lowered = convertSentenceToLowercase(sentence);
    const auto m = greeting.match(lowered);
    if (!m.hasMatch())
        return sentence;
    // The greeting's words are dropped from the sentence as typed (lowering
    // may change the length of a word, never the number of words).
    const int greetingWords = m.captured(0).split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
    QStringList pieces = sentence.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString rest = pieces.mid(greetingWords).join(QLatin1Char(' '));
    return cleanStopWords(rest).size() >= 3 ? rest : sentence;
}

} // namespace

MessagePtr LoadMessage(const QString &typed)
{
    const QString word = withoutGreeting(typed);
    std::optional<QString> result;
    bool isEmoji = false;
    if (textrules::codePointCount(word) > 2) {
        isEmoji = replace_emoji::areAllEmojis(word);
        if (isEmoji)
            result = QStringLiteral(".") + replace_emoji::replaceToEmoji(word) + QStringLiteral(";");
    }
    if (!isEmoji) {
        // A pasted error line opens its error's lesson (LoadDialog), or where
        // there is none the responder explains the error by its name.
        const bool pastedError = pastedErrorName(word).has_value();
        // Chat and feelings are the responder's, before any lesson: a word
        // of them may also be a lesson's keyword ("sınav", "matematik"). A
        // sentence that names Python itself ("def ne demek, kafam karıştı")
        // asks a question beside the feeling, and the lesson answers it.
        static const QRegularExpression namesPython(
            QStringLiteral("(^|[^\\w])(def|class|print|input|return|import|while|for|if|elif|else|range|len|"
                           "int|str|float|try|except|lambda|append|turtle)([^\\w]|$)"),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
        if (!pastedError && !namesPython.match(word).hasMatch() && chatbot_engine::answersBeforeLessons(word))
            return nullptr;
        result = LoadDialog(word);
        // No lesson: the responder's answer where it has one (the
        // explanation of a pasted error among them), else, for a message
        // with words, the honest word that there is no lesson on it yet,
        // never a lesson on another subject.
        if (!result && !cleanStopWords(word).isEmpty() && !chatbot_engine::ChatbotEngine(word).patternAnswer())
            result = noLessonScript();
    }
    if (!result)
        return nullptr;
    return BuildMessageTree(*result);
}

// ---------------------------------------------------------------- options

QStringList concatenateArray(const QList<QStringList> &sameLevelButtons)
{
    QStringList all;
    for (const QStringList &l : sameLevelButtons)
        all << l;
    return all;
}

void LoadDialogButtons()
{
    try {
        chatbot_db::Connection conn;
        QSqlQuery q = conn.exec(QStringLiteral("SELECT Id, Dialog from Dialogs"));
        while (q.next()) {
            const qlonglong id = q.value(0).toLongLong();
            QStringList pieces = scriptText(q.value(1)).split(QLatin1Char('\n'));
            pieces.removeLast(); // whatever follows the last line feed
            for (const QString &piece : pieces) {
                const int level = getNumLeading(piece, QLatin1Char('.'));
                const QStringList parts = piece.split(QLatin1Char(';'));
                if (parts.size() < 2)
                    throw DialogError(
                        QStringLiteral("a line of dialogue %1 has no \";\": %2").arg(id).arg(piece));
                const QString opts = textrules::strip(parts.at(1));
                if (opts.isEmpty())
                    continue;
                QStringList options;
                QList<QStringList> stems;
                for (const QString &o : opts.split(QStringLiteral(" | "))) {
                    options << convertToLowercase(o);
                    stems << wordPreprocessing(options.last());
                }
                dialogButtons.push_back({id, level, options, stems});
            }
        }
        // The keyword texts are read and folded now, not at the first question.
        QSqlQuery cur = conn.cursor();
        dialogIndex(cur);
    } catch (const std::exception &e) {
        chatbot_db::printLine(QStringLiteral("Error: %1").arg(QString::fromUtf8(e.what())));
    }
}

std::optional<ButtonMatch> getButtonId(const QString &sentence, const QStringList &words)
{
    try {
        // The options of one dialogue and level, numbered together.
        QHash<QPair<qlonglong, int>, QStringList> sameLevel;
        for (const DialogButton &b : dialogButtons)
            sameLevel[qMakePair(b.Id, b.level)] << b.options;
        auto keyOf = [&](const DialogButton &b, const QString &option) {
            const int pos = sameLevel.value(qMakePair(b.Id, b.level)).indexOf(option);
            return QStringLiteral("%1,%2,%3").arg(b.Id).arg(b.level).arg(pos);
        };

        // Every equal pair of a learner's stem and an option's stem counts:
        // the learner's stems counted once, each option stem looks its count up.
        // Turkish letters are folded on both sides, as in the keyword search:
        // "kapaniyor" is the option's "kapanıyor".
        QHash<QString, int> typed;
        for (const QString &w : words)
            ++typed[foldTurkishLetters(w)];
        QStringList order;
        QHash<QString, int> dictFound;
        for (const DialogButton &b : dialogButtons) {
            for (int k = 0; k < b.options.size(); ++k) {
                const QString &option = b.options.at(k);
                if (option.contains(sentence))
                    return ButtonMatch{keyOf(b, option), 2};
                const QStringList optionWords =
                    k < b.optionStems.size() ? b.optionStems.at(k) : wordPreprocessing(option);
                int count = 0;
                for (const QString &v : optionWords)
                    count += typed.value(foldTurkishLetters(v));
                if (count == 0)
                    continue;
                const QString key = keyOf(b, option);
                if (!dictFound.contains(key))
                    order << key;
                dictFound[key] += count;
            }
        }
        if (order.isEmpty())
            return std::nullopt;
        QString best = order.first();
        for (const QString &key : order)
            if (dictFound.value(key) > dictFound.value(best))
                best = key;
        return ButtonMatch{best, dictFound.value(best)};
    } catch (const std::exception &e) {
        chatbot_db::printLine(QStringLiteral("Error: %1").arg(QString::fromUtf8(e.what())));
        return std::nullopt;
    }
}

std::optional<QString> getDialogWithButtonId(QSqlQuery &conn_cur, const QString &buttonId)
{
    const QStringList fields = buttonId.split(QLatin1Char(','));
    if (fields.size() < 3)
        throw DialogError(QStringLiteral("not an option key: %1").arg(buttonId));
    bool okId = false, okLevel = false, okPos = false;
    const qlonglong id = fields.at(0).trimmed().toLongLong(&okId);
    const int level = fields.at(1).trimmed().toInt(&okLevel);
    const int position = fields.at(2).trimmed().toInt(&okPos);
    if (!okId || !okLevel || !okPos)
        throw DialogError(QStringLiteral("not an option key: %1").arg(buttonId));

    chatbot_db::execOn(conn_cur, QStringLiteral("SELECT Dialog FROM Dialogs WHERE Id = ?"), {id});
    if (!conn_cur.next())
        throw DialogError(QStringLiteral("no dialogue with Id %1").arg(id));
    const QString script = scriptText(conn_cur.value(0));
    conn_cur.finish();

    QStringList remaining;
    for (const QString &line : script.split(QLatin1Char('\n'))) {
        const QString lowered = removeFirst(line, QLatin1Char('.'), level);
        if (!lowered.isEmpty() && !lowered.startsWith(QLatin1Char('.')))
            continue;
        remaining << lowered;
    }

    int counter = -1;
    std::optional<QString> chosen;
    for (const QString &line : remaining) {
        if (counter < position) {
            if (line.startsWith(QLatin1Char('.')) && !line.startsWith(QStringLiteral(".."))) {
                ++counter;
                chosen = line;
            }
        } else if (line.startsWith(QStringLiteral(".."))) {
            if (!chosen)
                throw DialogError(QStringLiteral("not an option key: %1").arg(buttonId));
            *chosen += QLatin1Char('\n') + line;
        }
    }
    return chosen;
}

// ---------------------------------------------------------------- keywords

std::optional<std::vector<qlonglong>> IntersecOfSets(const std::vector<std::vector<qlonglong>> &arr)
{
    std::vector<const std::vector<qlonglong> *> lists;
    for (const auto &l : arr)
        if (!l.empty())
            lists.push_back(&l);
    if (lists.empty())
        return std::nullopt;
    std::set<qlonglong> result(lists.front()->begin(), lists.front()->end());
    for (size_t i = 1; i < lists.size(); ++i) {
        const std::set<qlonglong> other(lists[i]->begin(), lists[i]->end());
        std::set<qlonglong> both;
        for (qlonglong v : result)
            if (other.count(v))
                both.insert(v);
        result.swap(both);
        if (result.empty())
            return std::vector<qlonglong>();
    }
    return std::vector<qlonglong>(result.begin(), result.end());
}

QString foldTurkishLetters(const QString &word)
{
    QString out = word;
    for (QChar &c : out) {
        switch (c.unicode()) {
        case 0x0131: c = QLatin1Char('i'); break; // ı
        case 0x015F: c = QLatin1Char('s'); break; // ş
        case 0x011F: c = QLatin1Char('g'); break; // ğ
        case 0x00FC: c = QLatin1Char('u'); break; // ü
        case 0x00F6: c = QLatin1Char('o'); break; // ö
        case 0x00E7: c = QLatin1Char('c'); break; // ç
        default:
            if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                c = QChar(c.unicode() + 32);
        }
    }
    return out;
}

bool keywordBegins(const QString &keywords, const QString &word)
{
    const QString w = foldTurkishLetters(word);
    for (const QString &k : keywords.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (foldTurkishLetters(k).startsWith(w))
            return true;
    return false;
}

// A keyword and the suffixes after it ("sozlukte" is "sözlük" and "-te",
// "carpmak" is "çarpma" and "-k"): Turkish builds words by adding endings,
// and a word typed without Turkish letters often has no stem of its own.
// Keywords of fewer than four letters begin too many words to count.
bool wordBeginsWithKeyword(const QString &keywords, const QString &word)
{
    const int minLen = 4;
    const QString w = foldTurkishLetters(word);
    for (const QString &k : keywords.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString f = foldTurkishLetters(k);
        if (f.size() >= minLen && w.startsWith(f))
            return true;
    }
    return false;
}

bool shortStemFits(const QString &stem, const QString &lowered, const QString &keywords)
{
    if (textrules::codePointCount(stem) > 3)
        return true;
    const QString s = foldTurkishLetters(stem);
    const QString l = foldTurkishLetters(lowered);
    for (const QString &keyword : keywords.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString k = foldTurkishLetters(keyword);
        if (k.startsWith(s) && (l == k || l.startsWith(k)))
            return true;
    }
    return false;
}

std::optional<qlonglong> GetSentenceId(QSqlQuery &conn_cur, const QStringList &words)
{
    return GetSentenceId(conn_cur, words, QStringList());
}

namespace {

// Whether word i is one of the general words (table GeneralWords).
bool isGeneralWord(const KeywordIndex &general, const QStringList &words, const QStringList &lowered, int i)
{
    if (general.isEmpty())
        return false;
    return !general.reached(words.at(i), i < lowered.size() ? &lowered.at(i) : nullptr).empty();
}

// For each word of the sentence, the Ids of the rows whose keywords it
// reaches, in row order. A word typed again (a pasted program repeats its
// names) is looked up once.
std::vector<std::vector<qlonglong>> eachWordFinds(const KeywordIndex &index, const QStringList &words,
                                                  const QStringList &lowered)
{
    std::vector<std::vector<qlonglong>> found;
    QHash<QString, size_t> first;
    for (int i = 0; i < words.size(); ++i) {
        const QString key = words.at(i) + QChar(0x1f) + (i < lowered.size() ? lowered.at(i) : QString(QChar(0x1e)));
        const auto it = first.constFind(key);
        if (it != first.constEnd()) {
            found.push_back(found[it.value()]);
            continue;
        }
        std::vector<qlonglong> ids;
        for (int row : index.reached(words.at(i), i < lowered.size() ? &lowered.at(i) : nullptr))
            ids.push_back(index.ids()[size_t(row)]);
        first.insert(key, found.size());
        found.push_back(std::move(ids));
    }
    return found;
}

// The lessons the words of a sentence find, weighed: a word that finds few
// lessons says more about the sentence than one that finds many ("upper"
// finds one lesson, "metin" a dozen), a word of table GeneralWords
// ("fonksiyonu", "örneği") says little, and a word that is a keyword as
// typed counts half as much again, general or not ("sayıya" is a keyword
// of the int lesson only). A word typed twice counts once. When some
// lessons are found by every word, the choice is among them; when none is,
// the best lesson must be found by two words and clearly outweigh the next
// one, or there is no answer ("alfa python": two words that share nothing).
std::optional<qlonglong> weighedChoice(const std::vector<std::vector<qlonglong>> &mainList,
                                       const std::vector<qlonglong> &common, const QStringList &words,
                                       const QStringList &lowered, const KeywordIndex &rows,
                                       const KeywordIndex &general)
{
    const double lessons = double(std::max<size_t>(rows.ids().size(), 1));
    std::map<qlonglong, double> score;
    std::map<qlonglong, int> finders;
    QSet<QString> seen;
    for (int i = 0; i < words.size(); ++i) {
        const std::set<qlonglong> ids(mainList[size_t(i)].begin(), mainList[size_t(i)].end());
        if (ids.empty())
            continue;
        const QString typed = foldTurkishLetters(i < lowered.size() ? lowered.at(i) : words.at(i));
        if (seen.contains(typed))
            continue;
        seen.insert(typed);
        const double full = std::max(std::log(lessons / double(ids.size())), 0.05);
        double weight = full;
        if (isGeneralWord(general, words, lowered, i))
            weight *= 0.25;
        for (int row = 0; row < int(rows.ids().size()); ++row) {
            const qlonglong id = rows.ids()[size_t(row)];
            if (!ids.count(id))
                continue;
            ++finders[id];
            score[id] += rows.isKeyword(row, typed) ? 1.5 * full : weight;
        }
    }
    const std::set<qlonglong> allowed(common.begin(), common.end());
    auto counts = [&](qlonglong id) { return allowed.empty() || allowed.count(id) > 0; };
    // The best score, the smallest Id on a tie.
    std::optional<qlonglong> best;
    for (const auto &[id, s] : score)
        if (counts(id) && (!best || s > score[*best]))
            best = id;
    if (!best)
        return std::nullopt;
    double second = 0;
    for (const auto &[id, s] : score)
        if (counts(id) && id != *best)
            second = std::max(second, s);
    if (allowed.empty() && (finders[*best] < 2 || !(score[*best] > 1.1 * second)))
        return std::nullopt;
    return best;
}

std::optional<qlonglong> sentenceId(const DialogIndex &index, const QStringList &words, const QStringList &lowered)
{
    if (words.isEmpty())
        return std::nullopt;
    // A learner's word matches a keyword that it begins, Turkish letters and
    // their plain twins alike ("dongu" finds "döngü"): many type on keyboards
    // without Turkish letters.
    const KeywordIndex &rows = index.keywords;
    const KeywordIndex &general = index.general;
    const auto mainList = eachWordFinds(rows, words, lowered);
    const auto common = IntersecOfSets(mainList);
    if (!common)
        return std::nullopt;
    // Only general words found something ("listedeki en büyük sayı"): no
    // subject of a lesson is named, unless they agree on one. One
    // such word alone ("listeler nedir") is read as that word alone is: it
    // finds the lesson that has it as a keyword of its own.
    bool specificFinds = general.isEmpty();
    QSet<QString> finding;
    for (int i = 0; i < words.size() && !specificFinds; ++i) {
        if (mainList[size_t(i)].empty())
            continue;
        specificFinds = !isGeneralWord(general, words, lowered, i);
        finding.insert(foldTurkishLetters(i < lowered.size() ? lowered.at(i) : words.at(i)));
    }
    if (!specificFinds && finding.size() == 1) {
        const QString typed = *finding.begin();
        for (int row : rows.rowsWithKeyword(typed))
            return rows.ids()[size_t(row)];
        return std::nullopt;
    }
    if (!specificFinds)
        return weighedChoice(mainList, *common, words, lowered, rows, general);
    // One word of a learner's sentence alone found lessons, several of them
    // ("kara delikler" finds "karar" and "karakter"): only a lesson that has
    // the word itself as a keyword is about it.
    QSet<QString> finders;
    for (int i = 0; i < words.size(); ++i)
        if (!mainList[size_t(i)].empty())
            finders.insert(foldTurkishLetters(i < lowered.size() ? lowered.at(i) : words.at(i)));
    if (!lowered.isEmpty() && finders.size() == 1 && common->size() > 1) {
        std::vector<qlonglong> own;
        for (int row : rows.rowsWithKeyword(*finders.begin()))
            if (std::find(common->begin(), common->end(), rows.ids()[size_t(row)]) != common->end())
                own.push_back(rows.ids()[size_t(row)]);
        if (own.empty())
            return std::nullopt;
        if (own.size() == 1)
            return own.front();
        return weighedChoice(mainList, own, words, lowered, rows, general);
    }
    if (common->size() == 1)
        return common->front();
    if (common->empty() && !general.isEmpty()) {
        // The words name lessons that share nothing: the words that only
        // name a kind of thing ("fonksiyonu", "listenin") give way to the
        // others, when those agree among themselves.
        std::vector<std::vector<qlonglong>> specific;
        for (int i = 0; i < words.size(); ++i)
            if (!isGeneralWord(general, words, lowered, i))
                specific.push_back(mainList[size_t(i)]);
        const auto agreed = IntersecOfSets(specific);
        if (agreed && !agreed->empty())
            return weighedChoice(mainList, *agreed, words, lowered, rows, general);
    }
    return weighedChoice(mainList, *common, words, lowered, rows, general);
}

} // namespace

std::optional<qlonglong> GetSentenceId(QSqlQuery &conn_cur, const QStringList &words, const QStringList &lowered)
{
    if (words.isEmpty())
        return std::nullopt;
    return sentenceId(*dialogIndex(conn_cur), words, lowered);
}

// ---------------------------------------------------------------- the choice

namespace {

// "1'den 10'a kadar", "1den 100e", "0 dan 9 a": a run of numbers from one
// to another is what range() makes. The tokens of such a phrase become the
// one word "range"; every other token stays.
QStringList withNumberRanges(const QStringList &tokens)
{
    static const QRegularExpression fromJoined(QStringLiteral("^\\d+'?(den|dan|ten|tan)$"));
    static const QRegularExpression toJoined(QStringLiteral("^\\d+'?(a|e|ya|ye)$"));
    static const QRegularExpression number(QStringLiteral("^\\d+$"));
    static const QRegularExpression fromSuffix(QStringLiteral("^'?(den|dan|ten|tan)$"));
    static const QRegularExpression toSuffix(QStringLiteral("^'?(a|e|ya|ye)$"));
    // The length of the "from" or "to" part at i: a number with its suffix,
    // joined or typed apart.
    auto part = [&](int i, const QRegularExpression &joined, const QRegularExpression &suffix) {
        const QString t = tokens.at(i).toLower();
        if (joined.match(t).hasMatch())
            return 1;
        if (number.match(t).hasMatch() && i + 1 < tokens.size() && suffix.match(tokens.at(i + 1).toLower()).hasMatch())
            return 2;
        return 0;
    };
    for (int i = 0; i < tokens.size(); ++i) {
        const int from = part(i, fromJoined, fromSuffix);
        if (!from || i + from >= tokens.size())
            continue;
        const int to = part(i + from, toJoined, toSuffix);
        if (!to)
            continue;
        QStringList out = tokens.mid(0, i);
        out << QStringLiteral("range") << tokens.mid(i + from + to);
        return out;
    }
    return tokens;
}

// "kaç eleman", "kac harf var": asking how many of something is asking for
// a length, which len() gives. "kaç" becomes the word "uzunluk" when a noun
// follows it; "kaç kere" and "kaç defa" count repetitions, not elements.
QStringList withCountQuestions(const QStringList &tokens)
{
    // "kaç kere", "kaç dakika", "kaç derece", "kaç boşluk": a count of
    // repetitions or a measure, not of a collection's elements.
    static const QStringList measures = {
        QStringLiteral("kere"),   QStringLiteral("kez"),    QStringLiteral("defa"),  QStringLiteral("sefer"),
        QStringLiteral("tur"),    QStringLiteral("dakika"), QStringLiteral("dakka"), QStringLiteral("saniye"),
        QStringLiteral("saat"),   QStringLiteral("gun"),    QStringLiteral("yil"),   QStringLiteral("yas"),
        QStringLiteral("derece"), QStringLiteral("bosluk"), QStringLiteral("puan"),  QStringLiteral("tl")};
    // "kaç tane sesli harf", "kaç tane a harfi": how often one kind of item
    // occurs, which count() answers, not len().
    static const QStringList kinds = {QStringLiteral("sesli"), QStringLiteral("unlu"), QStringLiteral("sessiz"),
                                      QStringLiteral("buyuk"), QStringLiteral("kucuk")};
    QStringList out = tokens;
    for (int i = 0; i + 1 < out.size(); ++i) {
        const QString t = foldTurkishLetters(convertToLowercase(out.at(i)));
        if (t != QStringLiteral("kac"))
            continue;
        const QString next = foldTurkishLetters(convertToLowercase(out.at(i + 1)));
        const QString after = i + 2 < out.size() ? foldTurkishLetters(convertToLowercase(out.at(i + 2))) : QString();
        const bool oneKind = next == QStringLiteral("tane") && (kinds.contains(after) || after.size() == 1);
        bool measure = false;
        for (const QString &m : measures)
            measure = measure || next.startsWith(m);
        if (!measure && !oneKind && !next.at(0).isDigit())
            out[i] = QStringLiteral("uzunluk");
    }
    return out;
}

// The script of dialogue `id`, its line ends made line feeds.
QString dialogScript(QSqlQuery &cur, qlonglong id)
{
    chatbot_db::execOn(cur, QStringLiteral("SELECT Dialog FROM Dialogs WHERE Id = ?"), {id});
    if (!cur.next())
        throw DialogError(QStringLiteral("no dialogue with Id %1").arg(id));
    const QString script = withLineFeeds(scriptText(cur.value(0)));
    cur.finish();
    return script;
}

// Where the keywords give no lesson, the lessons' own words (see
// DialogIndex::lessonWords).
// The lesson must also be one that a word naming a subject finds by its
// keywords: the lessons' texts share many everyday words, and a sentence
// whose subject words find other lessons is on another subject.
std::optional<qlonglong> lessonByText(const DialogIndex &index, const QStringList &words, const QStringList &lowered)
{
    const auto chosen = weighedChoice(eachWordFinds(index.lessonWords, words, lowered), std::vector<qlonglong>(),
                                      words, lowered, index.lessonWords, index.general);
    if (!chosen)
        return std::nullopt;
    const auto found = eachWordFinds(index.keywords, words, lowered);
    bool named = false;
    for (int i = 0; i < words.size() && !named; ++i)
        if (!isGeneralWord(index.general, words, lowered, i))
            for (qlonglong id : found[size_t(i)])
                named = named || id == *chosen;
    return named ? chosen : std::nullopt;
}

// A condition written with one "=" ("if x = 5:"), which Python refuses:
// its cause is the comparison.
const QRegularExpression &assignInCondition()
{
    static const QRegularExpression re(QStringLiteral("\\b(if|elif|while)\\b[^:=!<>\\n]*[^=!<>]=(?!=)"));
    return re;
}

// Python's own modules, which a learner imports without installing them.
const QStringList &standardModules()
{
    static const QStringList names{QStringLiteral("math"),     QStringLiteral("random"),   QStringLiteral("turtle"),
                                   QStringLiteral("time"),     QStringLiteral("datetime"), QStringLiteral("tkinter"),
                                   QStringLiteral("statistics"), QStringLiteral("string"), QStringLiteral("calendar"),
                                   QStringLiteral("json"),     QStringLiteral("csv"),      QStringLiteral("os"),
                                   QStringLiteral("sys")};
    return names;
}

// Whether the sentence is about one of Python's own modules: its name
// misspelt in an import or a "No module named" ("turtel", "Random"), or the
// module to be installed ("turtle nasıl kurulur", "pip install random").
bool aboutStandardModule(const QString &sentence)
{
    static const QRegularExpression imported(
        QStringLiteral("\\b(?:import|from|named)\\s+['\"‘’“”]?([A-Za-z_]\\w*)"));
    auto it = imported.globalMatch(sentence);
    while (it.hasNext()) {
        const QString name = it.next().captured(1);
        const QString lowered = name.toLower();
        for (const QString &module : standardModules()) {
            if (name == module)
                break;
            const int allowed = module.size() >= 5 ? 2 : module.size() == 4 ? 1 : 0;
            if (lowered == module || (allowed > 0 && textrules::editDistance(lowered, module) <= allowed))
                return true;
        }
    }
    static const QRegularExpression install(
        QStringLiteral("\\b(?:pip\\s+install\\s+(\\w+)|(\\w+)\\s+(?:\\S+\\s+){0,2}?(?:kur|yukle|indir|install)\\w*)"));
    const QString folded = foldTurkishLetters(convertToLowercase(sentence));
    auto jt = install.globalMatch(folded);
    while (jt.hasNext()) {
        const auto m = jt.next();
        const QString name = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
        if (name.size() > 3 && standardModules().contains(name))
            return true;
    }
    return false;
}

// The cause that a sentence's code or wording plainly shows: the (folded)
// keyword of the lesson that names it, or the option (as the table of options
// holds it) of the step that does.
struct Cause {
    QString keyword;
    QString option;
};

// The cause of what a sentence's code or wording shows, whatever else the
// sentence says. The rules below are tried in order, each with what it
// catches; the first that matches names its lesson's keyword or its step's
// option.
std::optional<Cause> causeOf(const QString &sentence)
{
    auto keyword = [](const char *k) { return Cause{QString::fromLatin1(k), QString()}; };
    // A condition with one "=" ("if x = 5:"): comparing.
    if (assignInCondition().match(sentence).hasMatch())
        return keyword("karsilastirma");
    // A result with a long tail of decimals (0.30000000000000004), or the
    // sum that gives it: how decimals are stored.
    static const QRegularExpression longDecimal(QStringLiteral("\\d[.,]\\d{8,}|\\b0[.,]1\\s*\\+\\s*0[.,]2\\b"));
    if (longDecimal.match(sentence).hasMatch())
        return keyword("hassasiyet");
    // A number written with e (1.23e-05): scientific notation.
    static const QRegularExpression eNotation(QStringLiteral("\\b\\d+(\\.\\d+)?[eE][-+]?\\d+\\b"));
    if (eNotation.match(sentence).hasMatch())
        return keyword("bilimsel");
    // Scientific notation asked for in words, or written as 3x10^8.
    static const QRegularExpression scientific(QStringLiteral("\\bbilimsel\\b|\\d\\s*[x*]\\s*10\\s*\\^"),
                                               QRegularExpression::CaseInsensitiveOption);
    if (scientific.match(sentence).hasMatch())
        return keyword("bilimsel");
    const QString folded = foldTurkishLetters(convertToLowercase(sentence));
    // pip typed into the program: it is a command of the terminal.
    static const QRegularExpression pipInCode(QStringLiteral("\\bpip\\s+install\\b.*\\b(syntaxerror|invalid\\s+syntax|hata\\w*)"));
    if (pipInCode.match(folded).hasMatch())
        return keyword("pip");
    // The help topics asked for what they hold: the help menu.
    static const QRegularExpression helpTopics(QStringLiteral("\\byardim\\s+konu\\w*"));
    if (helpTopics.match(folded).hasMatch())
        return keyword("konularinda");
    // A chart: the charting lesson, or installing its package when that is
    // what is asked ("matplotlib nasıl kurulur").
    static const QRegularExpression chart(QStringLiteral("\\b(matplotlib|matplot|pyplot|plt\\.|grafi(k|g)\\w*)"));
    static const QRegularExpression installs(QStringLiteral("\\b(kur|yukle|install|indir)\\w*"));
    if (chart.match(folded).hasMatch())
        return keyword(installs.match(folded).hasMatch() && !folded.contains(QLatin1String("plt.")) ? "yonetici"
                                                                                                  : "matplotlib");
    // A package named to be installed.
    static const QRegularExpression package(QStringLiteral("\\b(pandas|numpy|openpyxl|pygame|requests)\\b"));
    static const QRegularExpression here(QStringLiteral("\\b(editor\\w*|burada|burda|yonetici\\w*)"));
    if (package.match(folded).hasMatch() && installs.match(folded).hasMatch())
        return keyword(here.match(folded).hasMatch() ? "yonetici" : "pip");
    // A CSV file or a spreadsheet's file: the csv lesson, whatever is asked
    // of files beside it; not Excel named for what it does ("Excel'deki
    // gibi").
    static const QRegularExpression csv(QStringLiteral("\\b(csv|xlsx)\\b"));
    static const QRegularExpression excel(QStringLiteral("\\b(excel|exel)\\w*\\s+(\\S+\\s+)?(dosya|tablo|ac|oku)\\w*"));
    static const QRegularExpression like(QStringLiteral("\\bgibi\\b"));
    if (csv.match(folded).hasMatch() || (excel.match(folded).hasMatch() && !like.match(folded).hasMatch()))
        return keyword("csv");
    // Files kept in the cloud, not homework sent through it.
    static const QRegularExpression cloud(QStringLiteral("\\b(bulut|cloud)\\w*"));
    static const QRegularExpression homework(QStringLiteral("\\b(odev|hoca|ogretmen)\\w*"));
    // Signing in and saving have lessons of their own, unless the learner
    // has signed in and still misses the files.
    static const QRegularExpression signIn(QStringLiteral("\\b(giris|oturum|sifre|hesap|uye)\\w*|\\bnereye\\s+kaydet\\w*"));
    static const QRegularExpression signedIn(QStringLiteral("\\b(giris|oturum)\\w*\\s+(yaptim|yaptigim\\w*|actim|actigim\\w*)"));
    if (cloud.match(folded).hasMatch() && !homework.match(folded).hasMatch() &&
        (!signIn.match(folded).hasMatch() || signedIn.match(folded).hasMatch()))
        return keyword("bulut");
    // The red line under a line of code: the editor's marks.
    static const QRegularExpression redLine(QStringLiteral(
        "\\balt(i|ini|inda)\\s+(\\S+\\s+){0,2}?kirmizi|\\bkirmizi\\s+(\\S+\\s+){0,2}?(cizgi|cizil|cizdi|cizmis|altini)\\w*|\\bdalgali\\s+cizgi"));
    static const QRegularExpression turtleNamed(QStringLiteral("\\b(kaplumba\\w*|turtle)\\b"));
    static const QRegularExpression proposed(QStringLiteral("\\b(oneri\\w*|onerdi\\w*|duzeltilmis)"));
    if (redLine.match(folded).hasMatch() && !turtleNamed.match(folded).hasMatch() && !proposed.match(folded).hasMatch())
        return keyword("cizili");
    // The greatest common divisor or least common multiple in words.
    static const QRegularExpression gcdWords(QStringLiteral(
        "\\bortak\\s+(bolen|kat)\\w*|\\ben\\s+(buyuk|kucuk)\\s+ortak\\b|\\bbolenlerinin\\s+en\\s+buyu"));
    if (gcdWords.match(folded).hasMatch())
        return keyword("ebob");
    // Two numbers added whose digits come out side by side ("5 ve 3 girince
    // 53"), or digits in quotes joined ("5" + "3"): text and numbers.
    static const QRegularExpression sideBySide(QStringLiteral("\\b(\\d{1,3})\\b\\D{1,25}?\\b(\\d{1,3})\\b.*\\b\\1\\2\\b"));
    static const QRegularExpression adds(QStringLiteral("(topl|\\d\\s*\\+\\s*\\d)"));
    static const QRegularExpression digitsJoined(
        QStringLiteral("[\"'“”]\\d+[\"'“”]\\s*\\+\\s*[\"'“”]\\d+[\"'“”]|[\"'“”]\\d+[\"'“”]\\s*\\*\\s*\\d"));
    if ((adds.match(folded).hasMatch() &&
         (sideBySide.match(folded).hasMatch() || folded.contains(QLatin1String("yan yana")))) ||
        digitsJoined.match(sentence).hasMatch())
        return keyword("tamsayi");
    // Text joined with a number ("merhaba" + 5): the TypeError it gives.
    static const QRegularExpression textAndNumber(
        QStringLiteral("[\"'“”][^\"'“”\\n]*[\"'“”]\\s*\\+\\s*\\d|(^|[^\\w.])\\d+\\s*\\+\\s*[\"'“”]"));
    if (textAndNumber.match(sentence).hasMatch())
        return keyword("typeerror");
    // Text joined with a name that holds a number ("skor: " + skor) and an
    // error: the same TypeError.
    static const QRegularExpression textAndNumberName(QStringLiteral(
        "[\"'“”][^\"'“”\\n]*[\"'“”]\\s*\\+\\s*(skor|puan|yas|sayi|not|toplam|sonuc|adet|fiyat|para|can)\\w*\\b"));
    static const QRegularExpression fails(QStringLiteral("\\b(hata|patla|patli|calismi|olmuyo|error|cokuyo|cokti)\\w*|typeerror"));
    if (textAndNumberName.match(folded).hasMatch() && fails.match(folded).hasMatch())
        return keyword("typeerror");
    // Two decimals compared with ==: how decimals are stored.
    static const QRegularExpression decimals(QStringLiteral("\\b(float|ondalik\\w*|virgullu)\\b"));
    static const QRegularExpression equals(QStringLiteral("==|\\besit\\w*"));
    if (decimals.match(folded).hasMatch() && equals.match(folded).hasMatch())
        return Cause{QString(), QStringLiteral("iki ondalıklıyı karşılaştırmak")};
    // Even or odd numbers (their test is the % sign's).
    static const QRegularExpression evenOdd(
        QStringLiteral("\\b(cift|tek)\\s+(\\S+\\s+)?sayi|\\btek\\s+mi\\s+cift|\\bcift\\s+mi\\s+tek"));
    if (evenOdd.match(folded).hasMatch())
        return keyword("cift");
    // The % sign asked about (not "%d" of a format): the remainder.
    static const QRegularExpression percentSign(QStringLiteral("(^|[^\\w%])%(\\s|$|['’]?\\s*i?sareti)"));
    if (percentSign.match(folded).hasMatch())
        return keyword("aritmetik");
    // A thing to be done a number of times ("10 kere merhaba yazsın"): the
    // for loop; "5 kez denedim" is no such question, for the verb must be
    // one of doing again.
    static const QRegularExpression timesOver(
        QStringLiteral("\\b\\d+\\s*(kere|kez|defa|sefer)\\b(\\s+\\S+){0,2}?\\s+(yaz|tekrar|ciz|don|soyle|goster)"),
        QRegularExpression::UseUnicodePropertiesOption);
    if (timesOver.match(folded).hasMatch())
        return keyword("for");
    // A range() whose last number does not come: its end is never included.
    static const QRegularExpression range(QStringLiteral("\\brange\\s*\\(\\s*\\d"));
    static const QRegularExpression endMissing(
        QStringLiteral("(cikmiyo|yazmiyo|yazdirmiyo|yazdirilmiyo|gelmiyo|dahil|kadar gidiyo|kadar sayiyo|eksik)"));
    if (range.match(folded).hasMatch() && endMissing.match(folded).hasMatch())
        return keyword("range");
    // F5, the run key of other editors: this one's runs with F12.
    static const QRegularExpression f5(QStringLiteral("\\bf5\\b"));
    if (f5.match(folded).hasMatch())
        return keyword("calistir");
    // One of Python's own modules misspelt, or to be installed.
    if (aboutStandardModule(sentence))
        return keyword("yerlesik");
    // "Nothing" and a verb of appearing said not to happen, or a blank screen.
    static const QRegularExpression nothing(QStringLiteral("\\bhic\\s*(bir|bi)?\\s*(sey|bisey|bisi|bi\\s+sey|sonuc|yazi|cikti)"));
    static const QRegularExpression notShown(
        QStringLiteral("\\b(cik|gorun|gozuk|gel|goster|yaz|yazdir|belir|ol)m(iyor|iyo|uyor|uyo|adi|edi|az|ez)\\b"));
    static const QRegularExpression blank(QStringLiteral("\\b(ekran|pencere|terminal)\\w*\\s+(\\S+\\s+)?bos\\b|\\b(cikti|output)\\s+yok\\b"));
    static const QRegularExpression something(
        QStringLiteral("\\b(bisey|bisi|bir\\s*sey|bi\\s*sey)\\s+(\\S+\\s+)?(cik|gorun|gozuk|gel|goster|belir|ol)m(iyor|iyo|uyor|uyo|adi|edi)\\b"));
    static const QRegularExpression plot(QStringLiteral("\\b(plt|matplotlib|grafik\\w*)\\b"));
    if (((nothing.match(folded).hasMatch() && notShown.match(folded).hasMatch()) || blank.match(folded).hasMatch() ||
         something.match(folded).hasMatch()) &&
        !plot.match(folded).hasMatch())
        return keyword("cikmiyor");
    // Working without signing in ("giriş yapmadan", "oturum açmasam").
    static const QRegularExpression unsigned_(
        QStringLiteral("\\b(giris|oturum|hesap|uye|uyelik|kayit|login)\\w*\\s+(yap|ac|ol|gir)(ma|me)(dan|den|sam|sak|zsam|zsak|yinca|dim)\\b|\\bgirmeden\\b|"
                       "\\b(giris|oturum)\\w*\\s+(yap|ac)\\w*\\s+(gerek|zorunda|sart|lazim)"));
    static const QRegularExpression sendsHomework(QStringLiteral("\\b(odev|proje)\\w*\\b.*\\bgonder"));
    if (unsigned_.match(folded).hasMatch() && !sendsHomework.match(folded).hasMatch())
        return keyword("oturumsuz");
    // How homework is sent, whatever is asked of signing in beside it.
    static const QRegularExpression howSent(QStringLiteral("\\b(odev|proje)\\w*\\b.*\\b(nasil|nerden|nereden)\\b.*\\bgonder|\\b(odev|proje)\\w*\\b.*\\bgonder\\w*\\b.*\\b(nasil|nerden|nereden)\\b"));
    static const QRegularExpression byTeacher(QStringLiteral("\\bogrenci\\w*"));
    if (howSent.match(folded).hasMatch() && !byTeacher.match(folded).hasMatch())
        return keyword("hocaya");
    // How a new tab, page or file is opened: the new page.
    static const QRegularExpression newTab(QStringLiteral(
        "\\byeni\\s+(bir\\s+)?((sekme|tab)\\w*\\s+(nasil|nereden|nerden|ac(mak|ma)\\b)|(dosya|sayfa)\\w*\\s+(nasil|nereden|nerden)\\s+(ac|olustur)|"
        "(dosya|sayfa)\\w*\\s+ac(mak|ma)\\b)"));
    if (newTab.match(folded).hasMatch())
        return keyword("sayfa");
    // The colon after if, for, def asked about in words.
    static const QRegularExpression colonWords(
        QStringLiteral("\\biki\\s*nokta\\w*\\s+(\\S+\\s+){0,3}?(koy|unut|eksik|lazim|gerek|sart)|"
                       "\\b(if|elif|else|for|while|def)\\b[^.?!]*\\bsonun(a|da)\\b[^.?!]*\\b(koy|eksik|lazim|gerek)|"
                       "\\b(if|elif|else|for|while|def)\\w*\\b.*\\biki\\s*nokta|\\biki\\s*nokta\\w*\\b.*\\b(if|elif|else|for|while|def)\\b"));
    if (colonWords.match(folded).hasMatch())
        return Cause{QString(), QStringLiteral("eksik iki nokta")};
    // What to ask the bot, and what it is for: the greeting that says it.
    static const QRegularExpression whatToAsk(
        QStringLiteral("\\bne(ler)?(i|yi)?\\s+(sorabilir|sorayim|sorsam|soracag|sorulur)|"
                       "\\b(sen|sana|bot\\w*|robot\\w*)\\s+(\\S+\\s+)?ne(ler)?(i)?\\s+(yapabil|bil|anlatabil)"));
    static const QRegularExpression whatThisIs(QStringLiteral(
        "\\b(bu|sen|siz|bot\\w*|robot\\w*)\\s+(\\S+\\s+){0,2}?(ne\\s+ise\\s+yar\\w*|neler?\\s+yapabil\\w*)"));
    // Not a line of code, nor the editor or a program, which the greeting
    // does not describe.
    static const QRegularExpression code(QStringLiteral(
        "[():=\\[\\]]|\\b(editor|program)\\w*|\\b(with|open|def|import|return|lambda|try|except|class|print|input)\\b"));
    if (whatToAsk.match(folded).hasMatch() || (whatThisIs.match(folded).hasMatch() && !code.match(folded).hasMatch()))
        return keyword("kivra");
    // Both loops named and which to take, or how they differ.
    static const QRegularExpression forLoop(QStringLiteral("\\bfor\\b"));
    static const QRegularExpression whileLoop(QStringLiteral("\\bwhile\\b"));
    static const QRegularExpression which(QStringLiteral("\\b(fark\\w*|hangisi\\w*|ne\\s+zaman|yerine)\\b"));
    if (forLoop.match(folded).hasMatch() && whileLoop.match(folded).hasMatch() && which.match(folded).hasMatch())
        return Cause{QString(), QStringLiteral("döngü seçimi")};
    // The hash sign named in words: comments.
    static const QRegularExpression hashSign(QStringLiteral("\\bkare\\s+isaret"));
    if (hashSign.match(folded).hasMatch())
        return keyword("diyez");
    // How many spaces, or the tab key, for the lines under an if or a for.
    static const QRegularExpression spaces(
        QStringLiteral("\\b(kac|4|dort|iki|2)\\s+(tane\\s+)?bosluk|\\btab\\b.*\\bbosluk|\\bbosluk\\w*\\b.*\\btab\\b"));
    if (spaces.match(folded).hasMatch())
        return keyword("girinti");
    // Scratch's "forever": a loop without end.
    static const QRegularExpression endlessRepeat(QStringLiteral("\\b(surekli|sonsuza\\s+kadar)\\s+tekrarla"));
    if (endlessRepeat.match(folded).hasMatch())
        return keyword("while");
    // What the blocks of block coding are in Python ("Scratch'te tekrarla
    // vardı").
    static const QRegularExpression blocks(QStringLiteral("\\b(scratch\\w*|blo[kg]\\w*)"));
    static const QRegularExpression repeatBlock(QStringLiteral("\\btekrarla\\b"));
    if (blocks.match(folded).hasMatch() && repeatBlock.match(folded).hasMatch())
        return keyword("donguler");
    // Scratch's cat, the sprite that moves and draws: the turtle.
    static const QRegularExpression sprite(QStringLiteral("\\b(kedi|karakter|kukla)\\w*"));
    if (blocks.match(folded).hasMatch() && sprite.match(folded).hasMatch())
        return keyword("turtle");
    // A while True that never ends.
    static const QRegularExpression whileTrue(QStringLiteral("\\bwhile\\s+true\\b"));
    static const QRegularExpression hangs(
        QStringLiteral("\\b(dondu|donuyo\\w*|donmus|durmuyo\\w*|bitmiyo\\w*|takildi|kilitlendi)"));
    if (whileTrue.match(folded).hasMatch() && hangs.match(folded).hasMatch())
        return Cause{QString(), QStringLiteral("sonsuz döngü")};
    // Numbers read with input() that add up wrong: they are still text.
    static const QRegularExpression reads(QStringLiteral("\\b(input|girdi|klavye)"));
    static const QRegularExpression addsWrong(QStringLiteral("\\btopla\\w*\\b.*\\b(yerine|yan\\s+yana|birlestir\\w*)\\b"));
    if (reads.match(folded).hasMatch() && addsWrong.match(folded).hasMatch())
        return keyword("tamsayi");
    // A number from input() multiplied or added that comes out as its digit
    // repeated ("2 ile çarpınca 55").
    static const QRegularExpression repeatedDigit(QStringLiteral(
        "\\b(carp|topla)\\w*\\b.*\\b(\\d)\\2+\\s+(\\S+\\s+)?(cik|ol|ver|yaz|gel|bul|goster)\\w*"));
    if (reads.match(folded).hasMatch() && repeatedDigit.match(folded).hasMatch())
        return keyword("tamsayi");
    // Work lost that was never saved, or closing without saving.
    static const QRegularExpression unsaved(QStringLiteral("\\bkaydet(me(mistim|mistim|dim|den|dan)|memis)\\w*|\\bkaydetmeyi\\s+unut\\w*"));
    static const QRegularExpression lost(QStringLiteral("\\b(kayb|gitti|gider|silindi|silinir|geri\\s+gel)"));
    static const QRegularExpression notSaved(QStringLiteral("\\bkaydet\\S*\\s+(\\S+\\s+)?basmadan\\b|\\bkaydetmeden\\b"));
    static const QRegularExpression closes(QStringLiteral("\\bkapat\\w*"));
    if ((unsaved.match(folded).hasMatch() && lost.match(folded).hasMatch()) ||
        (notSaved.match(folded).hasMatch() && closes.match(folded).hasMatch()))
        return Cause{QString(), QStringLiteral("kaydetmeden kapatırsam")};
    // A file carried on a USB stick: opening it on another computer.
    static const QRegularExpression usb(QStringLiteral("\\b(usb|flash|bellek)\\w*"));
    if (usb.match(folded).hasMatch())
        return Cause{QString(), QStringLiteral("dosyamı başka bilgisayarda açmak")};
    // Which key, button or shortcut runs the program (the shortcut of
    // comments has its own lesson).
    static const QRegularExpression whichKey(QStringLiteral(
        "\\bcalistir\\w*\\b.*\\b(hangi|nere\\w*)\\s+(\\S+\\s+)?(tus|dugme|buton|bas)|\\b(hangi|nere\\w*)\\s+(\\S+\\s+)?(tus|dugme|buton)\\w*\\b.*\\bcalistir"));
    static const QRegularExpression runShortcut(QStringLiteral("\\bcalistir\\w*\\b.*\\bkisayol\\w*|\\bkisayol\\w*\\b.*\\bcalistir"));
    static const QRegularExpression comment(QStringLiteral("\\byorum\\w*"));
    if (whichKey.match(folded).hasMatch() || (runShortcut.match(folded).hasMatch() && !comment.match(folded).hasMatch()))
        return keyword("calistir");
    // The exam's remaining time, and the chat panel during an exam.
    static const QRegularExpression exam(QStringLiteral("\\bsinav\\w*"));
    static const QRegularExpression timeLeft(QStringLiteral("\\b(kalan\\s+sure|sayac|sure\\w*\\s+(nerde|nerede|nereden|gorun|gozuk))"));
    static const QRegularExpression botInExam(QStringLiteral("\\b(bot\\w*|robot\\w*|sohbet|seni|sana)\\b.*\\bkullan|\\bkullan\\w*\\b.*\\b(bot\\w*|robot\\w*|sohbet)"));
    if (exam.match(folded).hasMatch() && timeLeft.match(folded).hasMatch())
        return Cause{QString(), QStringLiteral("süre bitince")};
    if (exam.match(folded).hasMatch() && botInExam.match(folded).hasMatch())
        return Cause{QString(), QStringLiteral("sınavın kuralları")};
    // Other tabs during an exam.
    static const QRegularExpression tabs(QStringLiteral("\\b(sekme|tab)\\w*"));
    static const QRegularExpression keptOff(QStringLiteral("\\b(kopya|engelle)\\w*"));
    if (exam.match(folded).hasMatch() && tabs.match(folded).hasMatch() && !keptOff.match(folded).hasMatch())
        return Cause{QString(), QStringLiteral("pencereyi kapatırsam")};
    // The connection lost during an exam, or an exam that would not go.
    static const QRegularExpression connection(
        QStringLiteral("\\b(internet\\w*|net|baglanti\\w*|wifi|wi-fi|modem|sunucu\\w*)|\\bgonderileme\\w*|\\bgitmedi\\b"));
    // Not a teacher's wish to keep pupils off the internet.
    if (exam.match(folded).hasMatch() && connection.match(folded).hasMatch() && !keptOff.match(folded).hasMatch())
        return Cause{QString(), QStringLiteral("internet kesilirse")};
    // A list and a dictionary set side by side (a tuple's or a set's own
    // lesson says how it differs from a list).
    static const QRegularExpression list(QStringLiteral("\\bliste\\w*"));
    static const QRegularExpression dictionary(QStringLiteral("\\b(sozluk|dict)\\w*"));
    static const QRegularExpression others(QStringLiteral("\\b(kume|demet|tuple|set)\\b"));
    static const QRegularExpression differ(QStringLiteral("\\b(fark\\w*|hangisi\\w*)\\b"));
    if (list.match(folded).hasMatch() && dictionary.match(folded).hasMatch() && differ.match(folded).hasMatch() &&
        !others.match(folded).hasMatch())
        return keyword("tercih");
    // The largest or smallest of some numbers.
    static const QRegularExpression largest(QStringLiteral("\\ben\\s+(buyuk|kucuk|yuksek|dusuk)\\w*\\s+(\\S+\\s+)?(sayi|deger|eleman|not|puan|olcum)"));
    if (largest.match(folded).hasMatch())
        return keyword("max");
    // How many of some numbers pass a test ("100'den büyük kaç sayı var"):
    // a counter under an if. The largest is asked above, one letter's count
    // has no comparison.
    static const QRegularExpression howMany(QStringLiteral(
        "\\bkac\\s+(tane|sayi|kisi|ogrenci|eleman|not|adet|kisinin)\\w*|\\bkac\\w*\\s+tane\\w*|\\bkacinin\\b|"
        "\\bsay(mak|ma|masi|an|dir|sin|acak|acag|abil|iyor|iyo|ip|arak)\\w*"));
    static const QRegularExpression passes(QStringLiteral(
        "\\d+\\s*\\S{0,6}\\s+(buyuk|kucuk|fazla|az|ustunde|ustu|altinda|alti|asan|uzun|kisa|yasli|genc)\\w*|"
        "\\b(buyuk|kucuk|fazla)\\s+ol(an|anlar|anlari|anlarin)\\b|\\b(ustunde|altinda)\\s+ol\\w*|\\b(gecenler|kalanlar)\\w*|"
        "\\b(pozitif|negatif)\\w*|\\w\\s*[<>]=?\\s*\\d|"
        "\\b(gecti|kaldi)\\b.*\\bkac|\\bkac\\b.*\\b(gecti|kaldi|gecmis)"));
    if (howMany.match(folded).hasMatch() && passes.match(folded).hasMatch())
        return Cause{QString(), QStringLiteral("geçenleri sayma")};
    // The ones that pass put in a new list, or summed: a list built under
    // an if.
    static const QRegularExpression collected(QStringLiteral(
        "\\b(yeni|ayri|baska|bos)\\s+(bir\\s+)?liste\\w*|\\bliste(ye|ye\\s+de)\\s+(al|ekle|koy|ayir|at)\\w*|\\btopla(|m|mi|mak|yin|sin|yan|yip)\\b"));
    // Pasted code is about that code ("7'nin altında None çıkıyor").
    static const QRegularExpression pastedCode(QStringLiteral("\\bdef\\s|\\bprint\\s*\\("));
    if (passes.match(folded).hasMatch() && collected.match(folded).hasMatch() && !pastedCode.match(folded).hasMatch())
        return keyword("filtre");
    // Text left without quotes: print's common mistakes.
    static const QRegularExpression noQuotes(QStringLiteral("\\btirnak\\w*\\s+(\\S+\\s+)?(unut|koyma|olmadan|yok)"));
    if (noQuotes.match(folded).hasMatch())
        return Cause{QString(), QStringLiteral("yaygın yazım hataları")};
    // A function printed by its name: it was not called.
    static const QRegularExpression functionShown(QStringLiteral("<function\\s+\\w+"));
    if (functionShown.match(sentence).hasMatch())
        return Cause{QString(), QStringLiteral("parantezsiz yazınca")};
    // Angles: the functions of math want radians.
    static const QRegularExpression trig(QStringLiteral("\\b(sin|cos|tan)\\s*\\("));
    if (trig.match(folded).hasMatch() || folded.contains(QLatin1String("radyan")))
        return Cause{QString(), QStringLiteral("açıyı derece vermek")};
    // The number pi: math has it.
    static const QRegularExpression pi(QStringLiteral("\\bpi\\b.*\\b(sayi\\w*|math|hazir\\w*|3[.,]14)|\\b3[.,]14\\w*\\b.*\\bpi\\b"));
    if (pi.match(folded).hasMatch())
        return Cause{QString(), QStringLiteral("karekök, pi")};
    // Values written into a list.
    static const QRegularExpression intoList(QStringLiteral("\\bliste(ye|de|ler)\\w*\\s+nasil\\s+(yaz|koy|tut|sakla|kaydet)"));
    if (intoList.match(folded).hasMatch())
        return keyword("liste");
    // A power written with ^, or asked for in words: the ** operator.
    static const QRegularExpression caret(QStringLiteral("\\w\\s*\\^\\s*\\w|\\bus\\s+al"));
    if (caret.match(folded).hasMatch())
        return keyword("aritmetik");
    // Two lists walked together in one loop.
    static const QRegularExpression twoLists(QStringLiteral("\\b(iki|\\w+\\s+ve\\s+\\w+)\\s+listeyi\\w*|\\blistelerini\\b|\\blisteleri\\b"));
    static const QRegularExpression together(QStringLiteral("\\b(ayni\\s+(dongu|anda)|birlikte|beraber|yan\\s+yana)"));
    if (twoLists.match(folded).hasMatch() && together.match(folded).hasMatch())
        return keyword("zip");
    // A list given to a name and something added to it.
    static const QRegularExpression listAdded(QStringLiteral("=\\s*\\[[^\\]]*\\].*\\bekle"));
    if (listAdded.match(folded).hasMatch())
        return keyword("append");
    // A number added to what input() read, and an error.
    static const QRegularExpression inputPlus(QStringLiteral("\\binput\\s*\\(.*\\w\\s*\\+\\s*\\d"));
    if (inputPlus.match(folded).hasMatch())
        return keyword("tamsayi");
    // The teacher's side: setting homework and exams, seeing and scoring
    // what was sent.
    static const QRegularExpression teachersSide(QStringLiteral(
        "\\bogrenci\\w*\\s+(\\S+\\s+){0,2}?(odev|sinav)\\w*\\s+(\\S+\\s+){0,2}?(gonderebil|verebil|hazirla|olustur)|"
        "\\bogrenci\\w*\\s+gonderdi\\w*|\\b(sinav|odev)\\w*\\s+(olustur|hazirla|ayarla)\\w*|"
        "\\bsinav\\w*\\s+sure\\w*\\s+(\\S+\\s+){0,3}?(ayarla|belirle|ver)\\w*|\\bpuanla(mak|ma|yip|yabil|yacag|yarak|dig|yin)\\w*|"
        "\\bnotlandir\\w*|\\bogrenci\\w*\\b.*\\b(engelle|kopya)\\w*|"
        "\\bsoru\\s+bankas\\w*"));
    if (teachersSide.match(folded).hasMatch())
        return keyword("puanlamak");
    // The % sign that learners call "yüzde", asked about with the remainder.
    static const QRegularExpression percentCalled(QStringLiteral("\\byuzde\\s+isaret|\\bkalan\\w*\\b.*\\byuzde|\\byuzde\\w*\\b.*\\bkalan"));
    if (percentCalled.match(folded).hasMatch())
        return keyword("aritmetik");
    // Percentages: of a number, a share, a rise.
    static const QRegularExpression percent(QStringLiteral("\\byuzde\\w*|%\\s*\\d|\\d\\s*%"));
    static const QRegularExpression percentOf(QStringLiteral("\\b(kdv|zam|indirim|oran\\w*|artis\\w*|art\\w*|pay\\w*|hesap\\w*|kac|ekle\\w*)"));
    if (percent.match(folded).hasMatch() && percentOf.match(folded).hasMatch())
        return keyword("yuzde");
    // Primes.
    static const QRegularExpression prime(QStringLiteral("\\basal\\w*"));
    if (prime.match(folded).hasMatch())
        return keyword("asal");
    // A def line without its colon.
    static const QRegularExpression defNoColon(QStringLiteral("\\bdef\\s+\\w+\\s*\\([^)]*\\)\\s+(return|print|\\w+\\s*=)"));
    if (defNoColon.match(folded).hasMatch())
        return Cause{QString(), QStringLiteral("eksik iki nokta")};
    // A sum divided without parentheses (a + b + c / 3): the order of
    // operations.
    static const QRegularExpression sumDivided(QStringLiteral("\\w\\s*\\+\\s*\\w+\\s*/\\s*\\d"));
    if (sumDivided.match(folded).hasMatch() && !folded.contains(QLatin1Char('(')))
        return Cause{QString(), QStringLiteral("işlem önceliği")};
    // The proposed line taken: applying it.
    static const QRegularExpression proposalTaken(
        QStringLiteral("\\b(oneri\\w*|onerilen|duzeltilmis)\\b.*\\b(kabul|uygula)\\w*|\\b(kabul|uygula)\\w*\\b.*\\b(oneri\\w*|duzeltilmis)"));
    static const QRegularExpression undone(QStringLiteral("\\b(geri\\s+al|eski\\s+hal)\\w*"));
    if (proposalTaken.match(folded).hasMatch())
        return undone.match(folded).hasMatch() ? keyword("undo") : Cause{QString(), QStringLiteral("öneriyi uygulamak")};
    // The button of the corrected line, named by its word.
    static const QRegularExpression fixButton(QStringLiteral("\\bduzelt\\w*['\"”]?\\s+(diye|yazan|yaziyo\\w*|dugme\\w*|buton\\w*|tus\\w*)"));
    if (fixButton.match(folded).hasMatch())
        return keyword("duzelt");
    // A guessing game that rejects even the right number: input() gives text.
    static const QRegularExpression game(QStringLiteral("\\b(tahmin|oyun)"));
    static const QRegularExpression rightOne(
        QStringLiteral("\\b(dogru|ayni)\\s+(sayi|tahmin|cevab|cevap)\\w*|\\bbil(sem|dim|digim)\\s+(bile|de|da)\\b|\\bdogru\\s+(yaz|gir)\\w*"));
    static const QRegularExpression rejected(
        QStringLiteral("(yanlis|bilemedin|bildin\\s+demiyo|demiyo|bitmiyo|durmuyo|tutmuyo|olmuyo|kabul\\s+etmiyo)"));
    if (game.match(folded).hasMatch() && rightOne.match(folded).hasMatch() && rejected.match(folded).hasMatch())
        return Cause{QString(), QStringLiteral("doğru sayıda bile bilemiyor")};
    // A guessing game, however else it is worded.
    static const QRegularExpression guess(QStringLiteral("\\btahmin\\w*"));
    if (guess.match(folded).hasMatch() && game.match(folded).hasMatch())
        return keyword("tahmin");
    // A game to be made, of no kind named: what Python makes, games first.
    static const QRegularExpression makeGame(QStringLiteral("\\boyun\\w*\\s+(\\S+\\s+)?(yap|yaz|gelistir|olustur)\\w*"));
    static const QRegularExpression namedGame(
        QStringLiteral("\\b(tahmin|tas|makas|zar|yilan|yarisma|xox|adam\\s+asmaca|pygame)\\w*"));
    if (makeGame.match(folded).hasMatch() && !namedGame.match(folded).hasMatch())
        return Cause{QString(), QStringLiteral("oyun yazmak")};
    // Tabs said to lose their code: each tab keeps its own.
    static const QRegularExpression tab(QStringLiteral("\\bsekme\\w*"));
    static const QRegularExpression vanishes(
        QStringLiteral("\\b(kaybol|silin|gid(er|iyo)|gitti|kal(ir|iyo)|dur(ur|uyo)|kapan(ir|iyo))\\w*"));
    static const QRegularExpression closedIt(QStringLiteral("\\b(carpi\\w*\\s+bas\\w*|kapattim|kapatmisim|kapandi)\\b"));
    if (tab.match(folded).hasMatch() && closedIt.match(folded).hasMatch() && vanishes.match(folded).hasMatch())
        return Cause{QString(), QStringLiteral("kapanan sekme")};
    if (tab.match(folded).hasMatch() && vanishes.match(folded).hasMatch())
        return keyword("sekmeler");
    // append set beside + or extend: joining lists.
    static const QRegularExpression append(QStringLiteral("\\bappend\\b"));
    static const QRegularExpression joinedOrExtended(QStringLiteral("\\+\\s*\\[|(^|\\s)\\+(\\s|$)|\\bextend\\b"));
    static const QRegularExpression same(QStringLiteral("\\b(ayni|fark\\w*|yerine)\\b"));
    if (append.match(folded).hasMatch() && joinedOrExtended.match(folded).hasMatch() && same.match(folded).hasMatch())
        return Cause{QString(), QStringLiteral("append yerine extend")};
    // A while True without its break.
    static const QRegularExpression noBreak(
        QStringLiteral("\\bbreak\\w*\\s+(\\S+\\s+)?(koymaz|koymad|olmadan|yazmaz|yazmad|olmaz|yok)\\w*|\\bbreaksiz\\b"));
    if (whileTrue.match(folded).hasMatch() && noBreak.match(folded).hasMatch())
        return Cause{QString(), QStringLiteral("sonsuz döngü")};
    // Colours of the turtle's drawing or window (not of the editor).
    static const QRegularExpression colour(QStringLiteral(
        "\\b(kirmizi|mavi|yesil|sari|pembe|mor|turuncu|siyah|beyaz|kahverengi|gri|lacivert|renk\\w*)"));
    static const QRegularExpression background(QStringLiteral("\\barka\\s*plan\\w*"));
    static const QRegularExpression editorsOwn(
        QStringLiteral("\\b(editor|tema|kod\\w*|yazi\\w*|sohbet|ekran\\w*|goz\\w*|koyu|karanlik)"));
    // Patterns of many colours and filled shapes have lessons of their own.
    static const QRegularExpression patternOrFill(
        QStringLiteral("\\b(spiral|sarmal|desen\\w*|farkli\\s+renk|rengarenk|doldur\\w*|ici\\s+dolu|icini)"));
    static const QRegularExpression drawing(QStringLiteral("\\b(kaplumba\\w*|turtle|kalem\\w*|cizgi\\w*|cizim\\w*)"));
    static const QRegularExpression namesInEnglish(QStringLiteral("\\b(ingilizce|turkce)\\w*"));
    if (colour.match(folded).hasMatch() && !editorsOwn.match(folded).hasMatch() && !patternOrFill.match(folded).hasMatch()) {
        if (background.match(folded).hasMatch())
            return keyword("bgcolor");
        if (drawing.match(folded).hasMatch() || namesInEnglish.match(folded).hasMatch())
            return Cause{QString(), QStringLiteral("renk değiştirmek")};
    }
    // Moving the turtle without drawing.
    static const QRegularExpression noTrace(QStringLiteral(
        "\\bciz(meden|mesin|meyecek|memesi|mede)\\b|\\biz\\s+birak(madan|masin)\\w*|\\bkalem\\w*\\s+(kaldir|yukari)\\w*"));
    if (noTrace.match(folded).hasMatch())
        return keyword("penup");
    // Integer division.
    static const QRegularExpression wholeDivision(QStringLiteral("\\btam\\s+(sayi\\s+)?bol(me|mesi|um|unu|mek)\\w*|//"));
    if (wholeDivision.match(folded).hasMatch())
        return Cause{QString(), QStringLiteral("kalan bulma")};
    // The first letter of each word made capital.
    static const QRegularExpression titleCase(
        QStringLiteral("\\bilk\\s+harf\\w*\\s+(\\S+\\s+){0,2}?buyu\\w*|\\b(title|capitalize)\\b"));
    if (titleCase.match(folded).hasMatch())
        return Cause{QString(), QStringLiteral("yalnızca ilk harf")};
    // A quote left open.
    static const QRegularExpression openQuote(QStringLiteral(
        "unterminated\\s+string|eol\\s+while\\s+scanning|\\btirnak\\w*\\s+(\\S+\\s+)?(kapat(ma|mad|mami)|kapanma)\\w*"));
    if (openQuote.match(folded).hasMatch())
        return Cause{QString(), QStringLiteral("yaygın yazım hataları")};
    // Printing side by side what a loop prints under each other.
    static const QRegularExpression sideways(QStringLiteral("\\byan\\s+yana\\b"));
    static const QRegularExpression printing(
        QStringLiteral("\\b(harf\\w*|for|dongu\\w*|alt\\s+alta|satira\\s+gec\\w*|alt\\s+satir\\w*)\\b"));
    if (sideways.match(folded).hasMatch() && printing.match(folded).hasMatch())
        return Cause{QString(), QStringLiteral("aynı satırda kalmak")};
    // Results kept in a file.
    static const QRegularExpression intoFile(QStringLiteral(
        "\\b(sonuc|cikti|veri|bilgi|liste|sayi|not|puan)\\w*\\b.*\\bdosya(ya|ya\\s+\\S+)\\s+(yaz|yazdir|kaydet|sakla)\\w*"));
    if (intoFile.match(folded).hasMatch())
        return keyword("write");
    // The word or letter that comes most often.
    static const QRegularExpression mostOften(QStringLiteral("\\ben\\s+(cok|sik)\\s+(gecen|tekrar\\w*|kullanil\\w*)"));
    if (mostOften.match(folded).hasMatch())
        return Cause{QString(), QStringLiteral("en sık geçeni bulmak")};
    // A text or a list turned around.
    static const QRegularExpression reversed(QStringLiteral("\\b(tersine|ters\\s+(sira|cevir)\\w*)"));
    static const QRegularExpression sorting(QStringLiteral("\\b(sort\\w*|sirala\\w*)"));
    if (reversed.match(folded).hasMatch() && !sorting.match(folded).hasMatch())
        return keyword("tersine");
    // Capitals not to matter in a comparison or a search.
    static const QRegularExpression caseLetters(QStringLiteral("\\b(buyuk|kucuk)\\s+(\\S+\\s+){0,3}?harf\\w*"));
    static const QRegularExpression caseIgnored(QStringLiteral(
        "\\b(yanlis|kabul|bakmadan|farketmeden|fark\\s+etmeden|ayirt|ayirmadan|onemsemeden|dikkate\\s+almadan)\\w*"));
    if (caseLetters.match(folded).hasMatch() && caseIgnored.match(folded).hasMatch())
        return Cause{QString(), QStringLiteral("cevabı karşılaştırmak")};
    // Whether a word or letter is in a text.
    static const QRegularExpression isIn(
        QStringLiteral("\\b(geciyor|geciyo|gecer)\\s*m(i|u)\\b|\\bicinde\\s+(\\S+\\s+)?(var|geciyor)\\s*m(i|u)\\b"));
    static const QRegularExpression inText(QStringLiteral("\\b(kelime|harf|metin|metn|cumle|siir|paragraf)\\w*"));
    static const QRegularExpression howOften(QStringLiteral("\\bkac\\b"));
    if (isIn.match(folded).hasMatch() && inText.match(folded).hasMatch() && !howOften.match(folded).hasMatch())
        return keyword("iceriyor");
    // A program that goes on and is to be stopped.
    static const QRegularExpression stop(QStringLiteral("\\bdurdur(a|ur|mak|ma)\\w*|\\bdurmuyo\\w*"));
    static const QRegularExpression program(QStringLiteral("\\b(kod|program)\\w*"));
    if (stop.match(folded).hasMatch() && program.match(folded).hasMatch())
        return keyword("durdururum");
    // The bot asked about itself.
    static const QRegularExpression itself(QStringLiteral(
        "\\bkendin(i|den)\\s+(\\S+\\s+)?(anlat|tanit|bahset)\\w*|\\bsen\\s+kimsin\\b"));
    if (itself.match(folded).hasMatch())
        return keyword("kivra");
    // A list printed through print(*...).
    static const QRegularExpression starred(QStringLiteral("\\bprint\\s*\\(\\s*\\*\\s*\\w"));
    if (starred.match(folded).hasMatch())
        return Cause{QString(), QStringLiteral("liste elemanlarını dizmek")};
    // More than one value given back by a function.
    static const QRegularExpression manyBack(QStringLiteral(
        "\\b(iki|2|uc|3|birden\\s+(cok|fazla)|birkac)\\s+(deger|sonuc|sey)\\w*\\b.*\\b(return|dondur)\\w*|"
        "\\b(return|dondur)\\w*\\b.*\\b(iki|2|birden\\s+(cok|fazla)|birkac)\\s+(deger|sonuc)\\w*"));
    if (manyBack.match(folded).hasMatch())
        return keyword("divmod");
    // How often one letter comes in a word.
    static const QRegularExpression letterCount(QStringLiteral(
        "\\bharf\\w*\\b.*\\bkac\\s+(kere|kez|tane|defa)|\\bkac\\s+(tane|kere|kez|defa)\\s+(\\S+\\s+)?harf"));
    if (letterCount.match(folded).hasMatch())
        return keyword("countu");
    // Capitals of Turkish letters: upper() follows English rules.
    static const QRegularExpression capitals(QStringLiteral("\\b(upper|buyut\\w*|buyuk\\s+harf\\w*)"));
    if (capitals.match(folded).hasMatch() && (folded.contains(QLatin1String("turkce")) || sentence.contains(QChar(0x130))))
        return keyword("upper");
    // The turtle moved with the keys.
    static const QRegularExpression keys(QStringLiteral("\\b(ok\\s+tus\\w*|klavye\\w*|tus\\w*\\s+bas\\w*|onkey)"));
    if (drawing.match(folded).hasMatch() && keys.match(folded).hasMatch())
        return Cause{QString(), QStringLiteral("klavyeyle yürütmek")};
    // Shapes of the turtle, not areas of geometry.
    static const QRegularExpression shape(QStringLiteral("\\b(ucgen|besgen|altigen|sekizgen|cokgen|yildiz)\\w*"));
    static const QRegularExpression turning(QStringLiteral("\\b(t\\.|turtle|kaplumba\\w*|ciz\\w*|left|right|don\\w*)"));
    static const QRegularExpression area(QStringLiteral("\\b(alan|cevre|hipotenus|kenar)\\w*"));
    if (shape.match(folded).hasMatch() && turning.match(folded).hasMatch() && !area.match(folded).hasMatch())
        return keyword("cokgen");
    // Values added to a list, one by one or from the learner.
    static const QRegularExpression intoListOneByOne(QStringLiteral(
        "\\blisteye\\s+(\\S+\\s+){0,2}?ekle\\w*|\\b(input|kullanicidan)\\w*\\b.*\\bliste\\w*\\b.*\\b(ekle|doldur)\\w*"));
    if (intoListOneByOne.match(folded).hasMatch())
        return keyword("append");
    // The error's own message printed in except.
    static const QRegularExpression asE(QStringLiteral("\\bas\\s+e\\b|\\bexcept\\w*\\b.*\\b(mesaj|yazdir)\\w*|\\be\\s+diye\\b"));
    static const QRegularExpression tryExcept(QStringLiteral("\\b(try|except)\\b"));
    if (tryExcept.match(folded).hasMatch() && asE.match(folded).hasMatch())
        return Cause{QString(), QStringLiteral("hata mesajını yazdırmak")};
    return std::nullopt;
}

// The script of the step that an option (as the table of options holds it)
// leads to, or none.
std::optional<QString> optionScript(QSqlQuery &cur, const QString &option)
{
    for (const DialogButton &b : dialogButtons) {
        const int k = b.options.indexOf(option);
        if (k < 0)
            continue;
        // Options are numbered over all lines of one dialogue and level.
        int position = k;
        for (const DialogButton &before : dialogButtons) {
            if (&before == &b)
                break;
            if (before.Id == b.Id && before.level == b.level)
                position += before.options.size();
        }
        return getDialogWithButtonId(cur, QStringLiteral("%1,%2,%3").arg(b.Id).arg(b.level).arg(position));
    }
    return std::nullopt;
}

// The script of the first dialogue that has the (folded) keyword as one of
// its own, or none.
std::optional<QString> scriptWithKeyword(QSqlQuery &cur, const DialogIndex &index, const QString &keyword)
{
    const auto rows = index.keywords.rowsWithKeyword(keyword);
    if (rows.empty())
        return std::nullopt;
    return dialogScript(cur, index.keywords.ids()[size_t(rows.front())]);
}

// The lesson of the one word that a what-is question opens with ("Liste
// nedir? ...", "sözlük ne işe yarar", "Değişken denilen şey ..."), where that word is a keyword of one
// lesson alone: the question names its subject, whatever else the sentence
// says.
std::optional<QString> namedSubject(QSqlQuery &cur, const DialogIndex &index, const QString &sentence)
{
    static const QRegularExpression whatIs(QStringLiteral(
        "(?:^|[.?!,;:)]\\s*|[\"'“”])(\\w+)[\"'“”]?\\s+(nedir|ne\\s+demek\\w*|ne\\s+ise\\s+yar\\w*|nasil\\s+(olustur|tanimla|kullanil|yapil)\\w*|"
        "diye\\s+(bir\\s+)?(sey|bisey|kavram)|(denilen|denen|dedikleri)\\s+(sey|bisey))"));
    const QString folded = foldTurkishLetters(convertToLowercase(sentence));
    auto it = whatIs.globalMatch(folded);
    while (it.hasNext()) {
        const QString word = it.next().captured(1);
        const auto rows = index.keywords.rowsWithKeyword(word);
        if (rows.size() == 1)
            return dialogScript(cur, index.keywords.ids()[size_t(rows.front())]);
        // A word that several lessons have, and that names one of them (its
        // keywords begin with it): the first of them, for the lessons go from
        // the thing to its uses ("liste" is the list lesson's and the list
        // methods'; "metin" the string lesson's and the string methods').
        std::optional<qlonglong> first;
        bool named = false;
        for (int row : rows) {
            const qlonglong id = index.keywords.ids()[size_t(row)];
            first = first ? std::min(*first, id) : id;
            chatbot_db::execOn(cur, QStringLiteral("SELECT DialogKeyword FROM Dialogs WHERE Id = ?"), {id});
            named = named ||
                    (cur.next() && foldTurkishLetters(cur.value(0).toString().section(QLatin1Char(' '), 0, 0)) == word);
            cur.finish();
        }
        if (named)
            return dialogScript(cur, *first);
    }
    return std::nullopt;
}

// What the tokens of a sentence lose: the signs that name a lesson ("#"
// starts a comment, "==" compares) and a question that names both loops
// ("for mu while mı", "while ile for farkı"), which is about loops in
// general. They become the words the lessons have as keywords.
QStringList withSignsAndBothLoops(const QString &sentence, const QStringList &tokens)
{
    QStringList out = tokens;
    const int forAt = out.indexOf(QRegularExpression(QStringLiteral("^(?i)for$")));
    const int whileAt = out.indexOf(QRegularExpression(QStringLiteral("^(?i)while$")));
    if (forAt >= 0 && whileAt >= 0) {
        out[std::min(forAt, whileAt)] = QStringLiteral("döngüler");
        out.removeAt(std::max(forAt, whileAt));
    }
    if (sentence.contains(QLatin1Char('#')))
        out << QStringLiteral("diyez");
    // Pasted code: f"..." is an f-string, [x for x in ...] a comprehension.
    static const QRegularExpression fString(QStringLiteral("\\bf[\"']"));
    if (fString.match(sentence).hasMatch())
        out << QStringLiteral("fstring");
    static const QRegularExpression comprehension(QStringLiteral("\\[[^\\]]*\\bfor\\b[^\\]]*\\bin\\b[^\\]]*\\]"));
    if (comprehension.match(sentence).hasMatch()) {
        // Its "for" and "in" are not a question on the for loop.
        out.removeAll(QStringLiteral("for"));
        out.removeAll(QStringLiteral("in"));
        out << QStringLiteral("comprehension");
    }
    // A quit word that the user types ("çıkış yazana kadar", "q'ya basınca")
    // asks for a loop that stops on it, not for logging out.
    static const QRegularExpression quitTyped(
        QStringLiteral("(^|[\\s\"'“])(q|çıkış|cikis|çıkis|exit|quit|dur|0|-1)['’\"”]?\\w*(\\s+(ya|ye|yu|yı|yi|a|e|u|ı|i))?\\s+(yaz|gir|bas)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    if (quitTyped.match(sentence).hasMatch())
        out << QStringLiteral("quit");
    // A list or a dictionary given to a name is about lists or dictionaries.
    static const QRegularExpression listGiven(QStringLiteral("=\\s*\\["));
    if (listGiven.match(sentence).hasMatch())
        out << QStringLiteral("liste");
    static const QRegularExpression dictGiven(QStringLiteral("=\\s*\\{[^}]*:"));
    if (dictGiven.match(sentence).hasMatch())
        out << QStringLiteral("sözlük");
    static const QRegularExpression comparison(QStringLiteral("==|!=|<=|>="));
    if (comparison.match(sentence).hasMatch())
        out << QStringLiteral("karşılaştırma");
    return out;
}

// The topic that answers a sentence, the keywords having chosen `chosen`
// (or nothing): see ExampleRule. A dialogue Id of 0 and no kind when
// nothing answers.
ExampleTopic byExamples(const DialogIndex &index, QSqlQuery &cur, const QString &sentence,
                        std::optional<qlonglong> chosen)
{
    ExampleTopic kept;
    if (chosen)
        kept.dialogId = *chosen;
    const ExampleRule &rule = exampleRule;
    if (!index.hasExamples)
        return kept;
    // The runs of letters and digits, counted up to one past the bound: a
    // pasted program is not taken apart for it.
    int runs = 0;
    bool inRun = false;
    for (int i = 0; i < sentence.size() && runs <= rule.words; ++i) {
        const bool letter = sentence.at(i).isLetterOrNumber();
        runs += letter && !inRun;
        inRun = letter;
    }
    // A sentence of more words than the bound is a pasted program: the
    // keywords' to answer.
    if (runs > rule.words || runs == 0)
        return kept;
    const ExampleIndex &examples = examplesOf(index, cur);
    const int own = chosen ? examples.topicOfDialog(*chosen) : -1;
    // A lesson without examples cannot be compared with those that have them.
    if (chosen && own < 0)
        return kept;
    const QStringList words = exampleWords(sentence, examples.stopWords());
    if (words.isEmpty())
        return kept;
    const auto ranked = examples.rankWords(words);
    if (ranked.empty())
        return kept;
    const ExampleIndex::Ranked &top = ranked.front();
    if (top.topic == own)
        return kept;
    const bool topIsKind = !examples.topic(top.topic).kind.isEmpty();
    // Where the keywords' lesson stands among the topics, if at all.
    const auto ownAt = std::find_if(ranked.begin(), ranked.end(), [&](const auto &r) { return r.topic == own; });
    const double next = ranked.size() > 1 ? ranked[1].similarity : 0.0;
    // One or two words ("int nedir", "liste örneği") are too few to
    // overrule the keywords; where they chose nothing, the examples answer
    // if they are clearly of one mind.
    if (runs < 3 || words.size() < 3) {
        const bool clear = top.similarity >= rule.shortLeast && top.similarity - next >= rule.shortLead;
        // Chat is said in more ways than a lesson is asked for ("sen yapay
        // zekamısın"): less alike, but far ahead of any lesson, it is chat.
        const bool clearChat =
            topIsKind && top.similarity >= rule.shortKindLeast && top.similarity - next >= rule.shortKindLead;
        return !chosen && (clear || clearChat) ? examples.topic(top.topic) : kept;
    }
    const bool ownAlike = ownAt != ranked.end() && ownAt->similarity >= rule.keepLeast;
    // The keywords' lesson, nearly as alike as the closest topic, stays;
    // so does one that the sentence bears out beside a feeling or chat
    // ("def ne demek, kafam karıştı"): the question is what it needs.
    if (ownAlike && (ownAt->similarity + rule.keywordLead >= top.similarity || topIsKind))
        return kept;
    if (top.similarity >= rule.least && top.similarity - next >= rule.lead)
        return examples.topic(top.topic);
    if (!chosen && top.similarity >= rule.highLeast && top.similarity - next >= rule.highLead)
        return examples.topic(top.topic);
    if (!chosen && !topIsKind && top.similarity >= rule.ratioLeast && top.similarity >= rule.ratio * next)
        return examples.topic(top.topic);
    if (ownAlike && ownAt - ranked.begin() < rule.keepWithin)
        return kept;
    // Chat is said in more ways than a question on a lesson is: a sentence
    // that is like chat, or a feeling, more than like anything else is
    // answered as such where no lesson is borne out.
    if (topIsKind && top.similarity >= rule.kindLeast && top.similarity - next >= rule.kindLead)
        return examples.topic(top.topic);
    return ExampleTopic();
}

// The reply to chat ("sohbet") or a feeling ("duygu") that the examples
// found: a text of table StaticMessages that turns back to Python.
std::optional<QString> kindReply(const DialogIndex &index, const QString &kind)
{
    const QString name = kind == QLatin1String("duygu") ? QStringLiteral("feelingReplyMessage")
                                                        : QStringLiteral("chatReplyMessage");
    const QString said = index.staticMessages.value(name);
    if (said.isEmpty())
        return std::nullopt;
    return QStringLiteral(".%1;\n").arg(said);
}

// The script of what byExamples found: a kind reply, a lesson, or none.
std::optional<QString> answerOf(const DialogIndex &index, QSqlQuery &cur, const ExampleTopic &topic)
{
    if (!topic.kind.isEmpty())
        return kindReply(index, topic.kind);
    if (topic.dialogId > 0) {
        const QString script = dialogScript(cur, topic.dialogId);
        if (!script.isEmpty())
            return script;
    }
    return std::nullopt;
}

} // namespace


std::optional<QString> LoadDialog(const QString &sentenceORJ)
{
    try {
        // A pasted error line is about that error, whatever else the
        // sentence says: the lesson that has the error's name as a keyword,
        // or none (the responder then explains the error by its name).
        if (const auto error = pastedErrorName(sentenceORJ)) {
            chatbot_db::Connection conn;
            QSqlQuery cur = conn.cursor();
            const auto index = dialogIndex(cur);
            // "if x = 5:" gives a SyntaxError whose cause is the comparison
            // written with one "=": the lesson on comparing answers it.
            const bool comparison =
                *error == QLatin1String("SyntaxError") && assignInCondition().match(sentenceORJ).hasMatch();
            // Some messages name their cause more closely than the error's
            // general lesson does: int() given a decimal number ("3.5",
            // "12,5") wants float() and a point, and text joined with a
            // number read by input() wants int() on the input, not str() on
            // the number.
            static const QRegularExpression decimalLiteral(
                QStringLiteral("(invalid literal for int\\(\\)|could not convert string to float)[^'\"]*['\"]\\s*[-+]?\\d*[.,]\\d+\\s*['\"]"),
                QRegularExpression::CaseInsensitiveOption);
            QString keyword = comparison ? QStringLiteral("karsilastirma") : foldTurkishLetters(error->toLower());
            if (*error == QLatin1String("ValueError") && decimalLiteral.match(sentenceORJ).hasMatch())
                keyword = QStringLiteral("virgullu");
            // pip typed into the program is a command of the terminal, and a
            // quote left open is one of print's common slips.
            static const QRegularExpression pipInstall(QStringLiteral("\\bpip\\s+install\\b"),
                                                       QRegularExpression::CaseInsensitiveOption);
            static const QRegularExpression quoteOpen(QStringLiteral("unterminated string|EOL while scanning"),
                                                      QRegularExpression::CaseInsensitiveOption);
            if (*error == QLatin1String("SyntaxError") && !comparison) {
                if (pipInstall.match(sentenceORJ).hasMatch())
                    keyword = QStringLiteral("pip");
                else if (quoteOpen.match(sentenceORJ).hasMatch())
                    if (auto step = optionScript(cur, QStringLiteral("yaygın yazım hataları")))
                        return step;
            }
            static const QRegularExpression concatenation(QStringLiteral("can only concatenate str \\(not .int.\\)"),
                                                          QRegularExpression::CaseInsensitiveOption);
            static const QRegularExpression readsInput(QStringLiteral("\\b(input|girdi|klavye|klavyeden|kullanıcıdan)"),
                                                       QRegularExpression::CaseInsensitiveOption);
            // So does a TypeError where a number is added to what input() read.
            static const QRegularExpression plusNumber(QStringLiteral("\\+\\s*\\d"));
            if (*error == QLatin1String("TypeError") &&
                (concatenation.match(sentenceORJ).hasMatch() || plusNumber.match(sentenceORJ).hasMatch()) &&
                readsInput.match(sentenceORJ).hasMatch())
                keyword = QStringLiteral("tamsayi");
            // A module of Python's own without its functions is most often a
            // file of the learner's with the module's name.
            static const QRegularExpression moduleWithout(QStringLiteral("module '(\\w+)' has no attribute"));
            const auto without = moduleWithout.match(sentenceORJ);
            if (*error == QLatin1String("AttributeError") && without.hasMatch() &&
                standardModules().contains(without.captured(1)))
                if (auto step = optionScript(cur, QStringLiteral("dosyamın adı modülle aynı")))
                    return step;
            // A module of Python's own, misspelt, is no package to install.
            if (*error == QLatin1String("ModuleNotFoundError") && aboutStandardModule(sentenceORJ))
                keyword = QStringLiteral("yerlesik");
            const QString named = foldTurkishLetters(error->toLower());
            auto script = scriptWithKeyword(cur, *index, keyword);
            if (!script && keyword != named && !comparison)
                script = scriptWithKeyword(cur, *index, named);
            if (!script && comparison)
                script = scriptWithKeyword(cur, *index, QStringLiteral("syntaxerror"));
            return script;
        }
        // Code or wording whose cause is plain names its lesson or step (causeOf).
        if (const auto cause = causeOf(sentenceORJ)) {
            chatbot_db::Connection conn;
            QSqlQuery cur = conn.cursor();
            auto script = cause->option.isEmpty() ? scriptWithKeyword(cur, *dialogIndex(cur), cause->keyword)
                                                  : optionScript(cur, cause->option);
            if (script)
                return script;
        }
        // The texts in quotes inside pasted code ("print(\"Merhaba\")",
        // "renkler = [\"kırmızı\"]") and the names given values there are
        // the learner's own, not words of the question.
        static const QRegularExpression codeString(
            QStringLiteral("((?:[(\\[,+]|(?<![=!<>])=(?!=))\\s*)[\"'“”‘’](?!\\s)[^\"'“”‘’\\n]*[\"'“”‘’](?=\\s*[),\\]+])"));
        static const QRegularExpression assigned(QStringLiteral("(^|[\\s;:(])[^\\W\\d]\\w*\\s*=(?!=)"),
                                                 QRegularExpression::UseUnicodePropertiesOption);
        const QString asked = QString(sentenceORJ)
                                  .replace(codeString, QStringLiteral("\\1"))
                                  .replace(assigned, QStringLiteral("\\1="));
        // The function words of the stop-word list choose no dialogue: the
        // search sees the other words only.
        QStringList content;
        for (const QString &token : withSignsAndBothLoops(asked, withCountQuestions(withNumberRanges(cleanStopWords(asked)))))
            if (!kwList::isStopWord(convertToLowercase(token)))
                content << token;
        const QString sentence = content.join(QLatin1Char(' '));
        if (textrules::codePointCount(sentence) == 1)
            return std::nullopt;

        chatbot_db::Connection conn;
        QSqlQuery cur = conn.cursor();
        const auto index = dialogIndex(cur);
        if (auto script = namedSubject(cur, *index, asked))
            return script;
        const QStringList words = wordPreprocessing(sentence);
        QStringList lowered;
        for (const QString &token : cleanStopWords(sentence))
            lowered << convertToLowercase(token);

        if (words.size() == 1) {
            const QStringList tokens = cleanStopWords(sentence);
            if (tokens.isEmpty())
                return std::nullopt;
            const QString search = convertToLowercase(tokens.first());
            // The dialogues whose keyword text holds the word, Turkish letters
            // and their plain twins alike; one that has the word as a keyword
            // of its own comes first ("int" is a lesson, not a part of "print").
            const QString folded = foldTurkishLetters(search);
            // A general word alone ("örnek", "fonksiyonu") finds only a
            // dialogue that has it as a keyword of its own.
            const QString general = index->generalText;
            const QString stem = words.first();
            const bool isGeneral =
                !general.isEmpty() &&
                ((keywordBegins(general, stem) && shortStemFits(stem, search, general)) ||
                 (textrules::codePointCount(search) > 3 && keywordBegins(general, search)));
            std::optional<QString> inside;
            const bool shortStem = textrules::codePointCount(words.first()) < 3;
            chatbot_db::execOn(cur, QStringLiteral("SELECT Dialog, DialogKeyword FROM Dialogs"));
            while (cur.next()) {
                const QString keywords = cur.value(1).toString();
                const QString foldedKeywords = foldTurkishLetters(keywords);
                if (!foldedKeywords.contains(folded))
                    continue;
                // A short stem: one keyword must be the word or its beginning.
                if (shortStem && !shortStemFits(words.first(), search, keywords))
                    continue;
                if (foldedKeywords.split(QLatin1Char(' ')).contains(folded))
                    return withLineFeeds(scriptText(cur.value(0)));
                if (!inside && !isGeneral)
                    inside = withLineFeeds(scriptText(cur.value(0)));
            }
            if (inside)
                return inside;
            // A word that no keyword holds ("kaplumbaa", "oyun yapmak"), and
            // that the responder has no pattern for, may still be clearly
            // like the examples of one topic.
            auto byExamplesAlone = [&]() -> std::optional<QString> {
                if (chatbot_engine::ChatbotEngine(sentenceORJ).patternAnswer())
                    return std::nullopt;
                return answerOf(*index, cur, byExamples(*index, cur, asked, std::nullopt));
            };
            if (shortStem)
                return byExamplesAlone(); // no search in the options
            cur.finish();
            const auto match = getButtonId(convertSentenceToLowercase(sentence), words);
            if (!match)
                return byExamplesAlone();
            return getDialogWithButtonId(cur, match->key);
        }

        if (words.size() >= 2) {
            const QString typed = convertSentenceToLowercase(sentence);
            // An option counts the words of the sentence that name a subject,
            // each once: a general word ("sayı", "yazmak") or a number that
            // it shares with an option of some lesson says nothing of what
            // the sentence asks ("5 ile 3'ü girince sonuç 53" is no question
            // on "round(2.5) sonucu").
            static const QRegularExpression number(QStringLiteral("^\\d+$"));
            QStringList specific;
            for (int i = 0; i < words.size(); ++i)
                if (!isGeneralWord(index->general, words, lowered, i) && !number.match(words.at(i)).hasMatch() &&
                    !specific.contains(words.at(i)))
                    specific << words.at(i);
            const auto match = getButtonId(typed, specific);
            const auto keywordId = sentenceId(*index, words, lowered);
            std::optional<QString> followUp;
            if (match) {
                followUp = getDialogWithButtonId(cur, match->key);
                // Two words of an option answer with that option when the
                // sentence is the option typed out, or when the keywords
                // choose no other lesson ("metnin ilk harfini almak" is
                // indexing, though "ilk harf" is an option of the upper lesson).
                if (match->score > 1) {
                    bool isOption = false;
                    for (const DialogButton &b : dialogButtons)
                        for (const QString &option : b.options)
                            isOption = isOption || option.contains(typed);
                    const qlonglong optionId = match->key.section(QLatin1Char(','), 0, 0).toLongLong();
                    if (isOption)
                        return followUp;
                    if (!keywordId || *keywordId == optionId) {
                        // Two words of an option are still words of a
                        // sentence that may be about something else.
                        const ExampleTopic topic = byExamples(*index, cur, asked, optionId);
                        if (topic.dialogId == optionId)
                            return followUp;
                        return answerOf(*index, cur, topic);
                    }
                }
            }
            std::optional<qlonglong> chosen = keywordId;
            if (chosen && dialogScript(cur, *chosen).isEmpty())
                chosen.reset();
            if (!chosen)
                chosen = lessonByText(*index, words, lowered);
            // The sentence as a whole, against the examples: it may answer
            // where no keyword did, or name another lesson more closely; a
            // keyword that it does not bear out (one word shared with an
            // option of some lesson, say) is no answer.
            return answerOf(*index, cur, byExamples(*index, cur, asked, chosen));
        }
        return std::nullopt;
    } catch (const std::exception &e) {
        chatbot_db::printLine(QStringLiteral("Load Dialog Error: %1").arg(QString::fromUtf8(e.what())));
        return std::nullopt;
    }
}

} // namespace Messages
