// The dialogue store: scripts, the answer tree, the option table and the
// choice of a script for a learner's sentence.
#include "Components/ChatBotView/Messages.h"

#include "Components/ChatBotView/chatbot_db.h"
#include "Components/ChatBotView/kwList.h"
#include "Components/ChatBotView/replace_emoji.h"
#include "textrules.h"

#include <QHash>
#include <QRegularExpression>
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

MessagePtr LoadMessage(const QString &word)
{
    std::optional<QString> result;
    bool isEmoji = false;
    if (textrules::codePointCount(word) > 2) {
        isEmoji = replace_emoji::areAllEmojis(word);
        if (isEmoji)
            result = QStringLiteral(".") + replace_emoji::replaceToEmoji(word) + QStringLiteral(";");
    }
    if (!isEmoji)
        result = LoadDialog(word);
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
                for (const QString &o : opts.split(QStringLiteral(" | ")))
                    options << convertToLowercase(o);
                dialogButtons.push_back({id, level, options});
            }
        }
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

        QStringList order;
        QHash<QString, int> dictFound;
        for (const DialogButton &b : dialogButtons) {
            for (const QString &option : b.options) {
                if (option.contains(sentence))
                    return ButtonMatch{keyOf(b, option), 2};
                const QStringList optionWords = wordPreprocessing(option);
                int count = 0;
                for (const QString &w : words)
                    for (const QString &v : optionWords)
                        if (w == v)
                            ++count;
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

bool shortStemFits(const QString &stem, const QString &lowered, const QString &keywords)
{
    if (textrules::codePointCount(stem) >= 3)
        return true;
    for (const QString &k : keywords.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (k.startsWith(stem, Qt::CaseInsensitive) && (lowered == k || lowered.startsWith(k)))
            return true;
    return false;
}

std::optional<qlonglong> GetSentenceId(QSqlQuery &conn_cur, const QStringList &words)
{
    return GetSentenceId(conn_cur, words, QStringList());
}

std::optional<qlonglong> GetSentenceId(QSqlQuery &conn_cur, const QStringList &words, const QStringList &lowered)
{
    std::vector<std::vector<qlonglong>> mainList;
    for (int i = 0; i < words.size(); ++i) {
        const QString &word = words.at(i);
        chatbot_db::execOn(conn_cur,
                           QStringLiteral("SELECT Id, DialogKeyword FROM Dialogs WHERE ' ' || DialogKeyword LIKE ?"),
                           {QStringLiteral("% ") + word + QStringLiteral("%")});
        std::vector<qlonglong> ids;
        while (conn_cur.next()) {
            // A stem of one or two letters begins far too many keywords
            // ("bunu" gives "p", "seni" "se"): it counts only where the
            // learner's own word is the keyword or begins with it.
            if (i < lowered.size() && !shortStemFits(word, lowered.at(i), conn_cur.value(1).toString()))
                continue;
            ids.push_back(conn_cur.value(0).toLongLong());
        }
        conn_cur.finish();
        mainList.push_back(ids);
    }
    const auto common = IntersecOfSets(mainList);
    if (!common || common->empty())
        return std::nullopt;
    return common->front();
}

// ---------------------------------------------------------------- the choice

std::optional<QString> LoadDialog(const QString &sentenceORJ)
{
    try {
        // The function words of the stop-word list choose no dialogue: the
        // search sees the other words only.
        QStringList content;
        for (const QString &token : cleanStopWords(sentenceORJ))
            if (!kwList::isStopWord(convertToLowercase(token)))
                content << token;
        const QString sentence = content.join(QLatin1Char(' '));
        if (textrules::codePointCount(sentence) == 1)
            return std::nullopt;

        chatbot_db::Connection conn;
        QSqlQuery cur = conn.cursor();
        const QStringList words = wordPreprocessing(sentence);
        QStringList lowered;
        for (const QString &token : cleanStopWords(sentence))
            lowered << convertToLowercase(token);

        if (words.size() == 1) {
            const QStringList tokens = cleanStopWords(sentence);
            if (tokens.isEmpty())
                return std::nullopt;
            const QString search = convertToLowercase(tokens.first());
            if (textrules::codePointCount(words.first()) < 3) {
                // A short stem: of the keyword texts that hold the word, one
                // must be the word or its beginning; no search in the options.
                chatbot_db::execOn(cur,
                                   QStringLiteral("SELECT Dialog, DialogKeyword FROM Dialogs WHERE DialogKeyword LIKE ?"),
                                   {QStringLiteral("%") + search + QStringLiteral("%")});
                while (cur.next())
                    if (shortStemFits(words.first(), search, cur.value(1).toString()))
                        return withLineFeeds(scriptText(cur.value(0)));
                return std::nullopt;
            }
            chatbot_db::execOn(
                cur, QStringLiteral("SELECT Dialog FROM Dialogs WHERE DialogKeyword LIKE ? LIMIT 1"),
                {QStringLiteral("%") + search + QStringLiteral("%")});
            if (cur.next())
                return withLineFeeds(scriptText(cur.value(0)));
            cur.finish();
            const auto match = getButtonId(convertSentenceToLowercase(sentence), words);
            if (!match)
                return std::nullopt;
            return getDialogWithButtonId(cur, match->key);
        }

        if (words.size() >= 2) {
            const auto match = getButtonId(convertSentenceToLowercase(sentence), words);
            std::optional<QString> followUp;
            if (match) {
                followUp = getDialogWithButtonId(cur, match->key);
                if (match->score > 1)
                    return followUp;
            }
            std::optional<QString> script;
            if (const auto id = GetSentenceId(cur, words, lowered)) {
                chatbot_db::execOn(cur, QStringLiteral("SELECT Dialog FROM Dialogs WHERE Id = ?"),
                                   {*id});
                if (!cur.next())
                    throw DialogError(QStringLiteral("no dialogue with Id %1").arg(*id));
                script = withLineFeeds(scriptText(cur.value(0)));
                cur.finish();
            }
            if (script && !script->isEmpty())
                return script;
            if (followUp && !followUp->isEmpty())
                return followUp;
            return std::nullopt;
        }
        return std::nullopt;
    } catch (const std::exception &e) {
        chatbot_db::printLine(QStringLiteral("Load Dialog Error: %1").arg(QString::fromUtf8(e.what())));
        return std::nullopt;
    }
}

} // namespace Messages
