/*
 * Answers a learner's sentence from question patterns and canned answers held in memory.
 * LoadChatbotPairs_Reflection fills the global tables from the database and has to run before a
 * ChatbotEngine can find a pattern. For each request patternAnswer compiles the patterns into Chat
 * objects, whose respond matches the folded sentence, picks an answer and fills its placeholders
 * with the learner's own words. A sentence that no pattern matches is tried again through its
 * emoji name, and robotBalloonMessage falls back to generalAnswer.
 */
#include "Components/ChatBotView/chatbot_engine.h"

#include "Components/ChatBotView/Messages.h"
#include "Components/ChatBotView/chatbot_db.h"
#include "Components/ChatBotView/langaware.h"
#include "Components/ChatBotView/replace_emoji.h"
#include "textrules.h"

#include <QRandomGenerator>

namespace chatbot_engine {

// Patterns with their answers, in order of priority: respond stops at the first match.
std::vector<Pair> pairs;
QHash<QString, QString> reflections;
// Holds pattern texts exactly as they stand in the first member of a pair, unfolded, because the
// early pass selects pairs by comparing the two.
QSet<QString> beforeLessons;
const QString generalAnswer = QString::fromUtf8("Ne dediğinizi anlayamadım.");

ResponderError::ResponderError(const QString &message) : std::runtime_error(message.toStdString())
{
}

namespace {

bool isDottedOrDotlessI(QChar c)
{
    return c == QLatin1Char('I') || c == QChar(0x0130) || c == QChar(0x0131);
}

// The letter as it is matched: the four i letters as "i", the other Turkish
// letters as their plain twins ("ş" and "Ş" as "s"), for learners who type
// without Turkish letters ("tesekkurler", "gorusuruz").
QChar matchedForm(QChar c)
{
    if (isDottedOrDotlessI(c))
        return QLatin1Char('i');
    switch (c.unicode()) {
    case 0x00E7: return QLatin1Char('c'); // ç
    case 0x00C7: return QLatin1Char('C'); // Ç
    case 0x011F: return QLatin1Char('g'); // ğ
    case 0x011E: return QLatin1Char('G'); // Ğ
    case 0x00F6: return QLatin1Char('o'); // ö
    case 0x00D6: return QLatin1Char('O'); // Ö
    case 0x015F: return QLatin1Char('s'); // ş
    case 0x015E: return QLatin1Char('S'); // Ş
    case 0x00FC: return QLatin1Char('u'); // ü
    case 0x00DC: return QLatin1Char('U'); // Ü
    default: return c;
    }
}

QString textOf(const QVariant &v, const char *column)
{
    // SQLite types each value rather than the column, so a number or NULL can turn up where text
    // is expected; it is refused instead of converted.
    if (v.isNull() || v.type() != QVariant::String)
        throw ResponderError(QStringLiteral("%1 is not text").arg(QLatin1String(column)));
    return v.toString();
}

} // namespace

// Replaces one QChar by one QChar, so every position in the folded text is also valid in the
// original. respond relies on this when it cuts a group out of the unfolded sentence.
QString Chat::foldDottedI(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        c = matchedForm(c);
    return out;
}

// Folds the literal letters of a pattern the same way as the sentence, since a "ş" left in the
// pattern could never meet the "s" of a folded sentence.
QString Chat::foldPattern(const QString &pattern)
{
    QString out;
    out.reserve(pattern.size());
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('\\') && i + 1 < pattern.size()) {
            // An escape keeps its letter; a braced argument (\p{...}, \x{...})
            // is copied whole.
            out += c;
            out += pattern.at(++i);
            if (i + 1 < pattern.size() && pattern.at(i + 1) == QLatin1Char('{')) {
                const int close = pattern.indexOf(QLatin1Char('}'), i + 1);
                if (close > 0) {
                    // For "\p{Lu}x" the brace is at 2 and the closing one at 5, so with i at 1
                    // four characters, "{Lu}", are copied and the loop goes on at "x". Without a
                    // closing brace the rest is folded as ordinary text.
                    out += pattern.midRef(i + 1, close - i);
                    i = close;
                }
            }
            continue;
        }
        out += matchedForm(c);
    }
    return out;
}

Chat::Chat(const std::vector<Pair> &pairs_)
{
    for (const Pair &p : pairs_) {
        QRegularExpression re(foldPattern(p.first), QRegularExpression::CaseInsensitiveOption |
                                                        QRegularExpression::UseUnicodePropertiesOption);
        // One invalid pattern makes the whole Chat fail, whatever sentence was to be answered.
        if (!re.isValid())
            throw ResponderError(QStringLiteral("%1 at position %2 in the pattern %3")
                                     .arg(re.errorString())
                                     .arg(re.patternErrorOffset())
                                     .arg(p.first));
        // keys and values run in parallel: the answers to keys[i] are values[i], so both must grow
        // together.
        keys.push_back(re);
        values.push_back(p.second);
    }
}

std::optional<QString> Chat::respond(const QString &str) const
{
    const QString folded = foldDottedI(str);
    for (size_t i = 0; i < keys.size(); ++i) {
        // Anchored means that the match must begin at the first character; it need not reach the
        // end of the sentence unless the pattern demands it.
        const QRegularExpressionMatch m =
            keys[i].match(folded, 0, QRegularExpression::NormalMatch,
                          QRegularExpression::AnchoredMatchOption);
        if (!m.hasMatch())
            continue;
        const QStringList &answers = values[i];
        if (answers.isEmpty())
            throw ResponderError(QStringLiteral("the pattern %1 has no answer").arg(keys[i].pattern()));
        const QString resp =
            answers.at(static_cast<int>(QRandomGenerator::global()->bounded(answers.size())));

        // One pass over the stored answer: what a group brings in is copied,
        // never read again for placeholders.
        QString out;
        for (int pos = 0; pos < resp.size(); ++pos) {
            const QChar c = resp.at(pos);
            if (c != QLatin1Char('%')) {
                out += c;
                continue;
            }
            // A placeholder is "%" and a single digit: "%12" is group 1 followed by a plain "2",
            // and "%0" is the whole match. A literal percent sign cannot be written in an answer.
            const int digit = pos + 1 < resp.size() ? resp.at(pos + 1).digitValue() : -1;
            if (digit < 0)
                throw ResponderError(QStringLiteral("a \"%\" without a group number in the answer %1")
                                         .arg(resp));
            if (digit > keys[i].captureCount())
                throw ResponderError(QStringLiteral("no such group: %1").arg(digit));
            // A group in an alternative that was not taken has no start: with "(a)|(b)" and the
            // sentence "b", group 1 gives -1.
            const int start = m.capturedStart(digit);
            if (start < 0)
                throw ResponderError(
                    QStringLiteral("group %1 took no part in the match").arg(digit));
            // The group as the learner wrote it, not as folded for matching.
            out += translate(str.mid(start, m.capturedLength(digit)), reflections);
            ++pos;
        }
        if (out.endsWith(QStringLiteral("?.")))
            out.replace(out.size() - 2, 2, QStringLiteral("."));
        if (out.endsWith(QStringLiteral("??")))
            out.replace(out.size() - 2, 2, QStringLiteral("?"));
        return out;
    }
    return std::nullopt;
}

// Swaps whole words in a single pass, so a replacement is not looked up again and two words can be
// exchanged for each other. The text comes back in lower case with single blanks, and a word with
// punctuation attached matches only a key that has it too.
QString Chat::translate(const QString &str, const QHash<QString, QString> &dict)
{
    QStringList words = textrules::splitWhitespace(langaware::defaultLower(str));
    for (QString &w : words) {
        const auto it = dict.constFind(w);
        if (it != dict.constEnd())
            w = it.value();
    }
    return words.join(QLatin1Char(' '));
}

ChatbotEngine::ChatbotEngine(const QString &pUserMessage) : user_message(pUserMessage) {}

QString ChatbotEngine::robotBalloonMessage() const
{
    return patternAnswer().value_or(generalAnswer);
}

std::optional<QString> ChatbotEngine::patternAnswer() const
{
    // Every pattern is compiled here, even for an empty message, so an invalid one throws
    // ResponderError before anything is tried.
    const Chat chat(pairs);
    if (!user_message.isEmpty()) {
        // "ZeroDivisionError çıktı, neden": the error's own explanation,
        // before a pattern that the rest of the sentence would match.
        if (const auto error = Messages::pastedErrorName(user_message))
            if (const auto explained = chat.respond(*error))
                return *explained;
        // Chat and feelings were answered before the lessons: the same
        // patterns answer first here.
        if (!beforeLessons.isEmpty()) {
            // The selection keeps the order of pairs, so priority among these patterns is
            // unchanged; they only move ahead of the rest.
            std::vector<Pair> early;
            for (const Pair &p : pairs)
                if (beforeLessons.contains(p.first))
                    early.push_back(p);
            if (const auto first = Chat(early).respond(user_message))
                return *first;
        }
        if (const auto direct = chat.respond(user_message))
            return *direct;
    }
    // Reached when no pattern matched the text itself. The emoji's name is then matched like a
    // sentence, and the answer goes through replaceToEmoji on its way out.
    const auto emojiName = replace_emoji::getEmojiText(user_message);
    if (!emojiName)
        return std::nullopt;
    const auto viaName = chat.respond(*emojiName);
    if (!viaName)
        return std::nullopt;
    return replace_emoji::replaceToEmoji(*viaName);
}

// Makes the same selection as the early pass in patternAnswer, and the two have to stay alike. The
// answer is built in full and dropped, so a faulty stored answer throws ResponderError here as
// well.
bool answersBeforeLessons(const QString &sentence)
{
    if (beforeLessons.isEmpty() || sentence.isEmpty())
        return false;
    std::vector<Pair> early;
    for (const Pair &p : pairs)
        if (beforeLessons.contains(p.first))
            early.push_back(p);
    return Chat(early).respond(sentence).has_value();
}

std::optional<ButtonOptions> ChatbotEngine::robotButtonOptions() const
{
    return std::nullopt;
}

std::optional<int> Search(const QString &sentence)
{
    for (size_t i = 0; i < pairs.size(); ++i)
        if (pairs[i].first.contains(sentence))
            return static_cast<int>(i);
    return std::nullopt;
}

void LoadPairs(QSqlQuery &c)
{
    // The order of the rows is the priority of the patterns: made explicit,
    // by question and then by answer as they were entered.
    chatbot_db::execOn(c, QStringLiteral("SELECT Q.Question, A.Answer FROM Questions Q INNER JOIN "
                                         "Answers A ON A.QuestionId = Q.Id ORDER BY Q.Id, A.rowid"));
    // The inner join gives one row per answer and none for a question without answers, so no pair
    // is stored with an empty answer list.
    while (c.next()) {
        const QString question = textOf(c.value(0), "Question");
        const QString answer = textOf(c.value(1), "Answer");
        if (const auto pos = Search(question))
            pairs[static_cast<size_t>(*pos)].second << answer;
        else
            pairs.push_back({question, QStringList{answer}});
    }
    c.finish();
}

namespace {

// The chat and feeling questions, where table Questions has a column Kind.
void LoadKinds(QSqlQuery &c)
{
    // Asking for the column first lets a database without Kind load normally: selecting on a
    // missing column would throw and keep LoadReflections from running. beforeLessons then stays
    // empty, which switches the early pass off.
    chatbot_db::execOn(c, QStringLiteral("SELECT name FROM pragma_table_info('Questions') WHERE name = 'Kind'"));
    const bool present = c.next();
    c.finish();
    if (!present)
        return;
    chatbot_db::execOn(c, QStringLiteral("SELECT Question FROM Questions WHERE Kind IN ('sohbet', 'duygu')"));
    while (c.next())
        beforeLessons.insert(textOf(c.value(0), "Question"));
    c.finish();
}

} // namespace

void LoadReflections(QSqlQuery &c)
{
    chatbot_db::execOn(c, QStringLiteral("SELECT  ReflectionKey, ReflectionValue FROM Reflections"));
    // translate looks words up after lowering them, so a key with capitals would never be found.
    while (c.next())
        reflections.insert(textOf(c.value(0), "ReflectionKey"), textOf(c.value(1), "ReflectionValue"));
    c.finish();
}

// The loaders add to the globals without clearing them, so this is to be called once: a second run
// would store the answers again.
void LoadChatbotPairs_Reflection()
{
    try {
        chatbot_db::Connection conn;
        // Declared after conn and therefore destroyed before it, as removing the connection
        // requires, also when a loader throws.
        QSqlQuery c = conn.cursor();
        LoadPairs(c);
        LoadKinds(c);
        LoadReflections(c);
    } catch (const std::exception &e) {
        // A failure ends the loading but not the program. What was read up to then stays in use;
        // if LoadKinds fails, for example, the pairs are there and the reflections are not.
        chatbot_db::printLine(QStringLiteral("Error: %1").arg(QString::fromUtf8(e.what())));
    }
}

} // namespace chatbot_engine
