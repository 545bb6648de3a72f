// The panel's module-level parts: the canned robot texts, the dialogue
// walker, and the chat-log entries with their ASCII folding.
#include "Components/ChatBotView/chatbotview.h"

#include "Components/ChatBotView/chatbot_db.h"
#include "chatlog.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSqlQuery>
#include <QVariant>

#include <memory>
#include <stdexcept>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

// ---------------------------------------------------------------- canned texts

QHash<QString, QString> usermessages;

// Fills usermessages from the StaticMessages table, one entry a row. A name already in the hash
// gets its new value, while a name whose row has gone stays, so calling this again refreshes texts
// but never removes one. The row "dialogEndMessage" has to be loaded before a dialogue can end, or
// buttonAnswer throws.
void LoadUserMessages()
{
    chatbot_db::Connection conn;
    QSqlQuery q = conn.exec(QStringLiteral("SELECT MessageName, MessageValue from StaticMessages"));
    while (q.next())
        usermessages.insert(q.value(0).toString(), q.value(1).toString());
}

// ---------------------------------------------------------------- walker

ChatbotAnswer::ChatbotAnswer(const QString &word) : current(Messages::LoadMessage(word)) {}

std::optional<QString> ChatbotAnswer::robotBalloonMessage() const
{
    if (!current)
        return std::nullopt;
    return current->otherMessage;
}

// Pairs each distinct option with its position counted from 1, the same base as the index of
// buttonAnswer. A, B, A gives (A, 3), (B, 2): the repeat finds A already listed and only moves its
// number.
std::optional<chatbot_engine::ButtonOptions> ChatbotAnswer::robotButtonOptions() const
{
    if (!current)
        return std::nullopt;
    const QStringList &options = current->userOptions;
    // A single empty option means that there are no buttons. An option list with no items is not
    // caught here and gives an empty result instead of nullopt.
    if (options.size() == 1 && options.first().isEmpty())
        return std::nullopt;
    chatbot_engine::ButtonOptions result;
    int position = 1;
    for (const QString &option : options) {
        bool found = false;
        for (auto &entry : result) {
            if (entry.first == option) {
                entry.second = position; // the first place, the later position
                found = true;
                break;
            }
        }
        if (!found)
            result.emplace_back(option, position);
        ++position;
    }
    return result;
}

// Moves the walker one step and returns the text of the message it lands on. Once the dialogue has
// ended, current is null, so the end text comes back a single time and later calls return nullopt.
std::optional<QString> ChatbotAnswer::buttonAnswer(int index)
{
    if (!current)
        return std::nullopt;
    // Without links the dialogue ends whatever the index is. Otherwise index 1 follows link 0, and
    // an index below 1 becomes null here, so followLink is never given a negative number.
    if (!current->messageLinks)
        current.reset();
    else
        current = index >= 1 ? Messages::followLink(current, index - 1) : nullptr;
    if (current)
        return current->otherMessage;
    // Reached when the step led to no message. The throw comes after current has been cleared, so
    // a caller that catches it holds a finished walker.
    const auto it = usermessages.constFind(QStringLiteral("dialogEndMessage"));
    if (it == usermessages.constEnd())
        throw std::runtime_error("'dialogEndMessage'");
    return *it;
}

// ---------------------------------------------------------------- chat log

namespace {

// One transliterator for the process; ICU objects of this kind are not meant
// to be shared between threads, so every use goes through the lock, and the
// answers are kept (a conversation repeats the same few letters).
struct Folder {
    QMutex mutex;
    std::unique_ptr<icu::Transliterator> trans;
    // Set before the first attempt, so a failed creation is not repeated for later characters;
    // trans then stays null and fold falls back to names.
    bool tried = false;
    QHash<char32_t, QString> cache;

    // Tries transliteration, then the Unicode name in brackets, then "[x]", and caches whichever
    // it gets: "ç" becomes "c", while U+1F600 has no Latin form and becomes "[GRINNING FACE]". The
    // result is never empty.
    QString fold(char32_t c)
    {
        QMutexLocker lock(&mutex);
        const auto hit = cache.constFind(c);
        if (hit != cache.constEnd())
            return *hit;
        if (!tried) {
            tried = true;
            UErrorCode status = U_ZERO_ERROR;
            trans.reset(icu::Transliterator::createInstance("Any-Latin; Latin-ASCII", UTRANS_FORWARD, status));
            if (U_FAILURE(status))
                trans.reset();
        }
        QString out;
        if (trans) {
            icu::UnicodeString s(static_cast<UChar32>(c));
            trans->transliterate(s);
            std::string utf8;
            s.toUTF8String(utf8);
            // A result counts only when it has bytes and all of them are ASCII; one that is partly
            // converted is dropped whole in favour of the name.
            bool ascii = !utf8.empty();
            for (unsigned char ch : utf8)
                if (ch > 0x7F)
                    ascii = false;
            if (ascii)
                out = QString::fromLatin1(utf8.data(), int(utf8.size()));
        }
        if (out.isEmpty()) {
            char name[256];
            UErrorCode status = U_ZERO_ERROR;
            const int32_t n = u_charName(static_cast<UChar32>(c), U_UNICODE_CHAR_NAME, name, sizeof name, &status);
            if (U_SUCCESS(status) && n > 0)
                out = QLatin1Char('[') + QString::fromLatin1(name, n) + QLatin1Char(']');
            else
                out = QStringLiteral("[x]");
        }
        cache.insert(c, out);
        return out;
    }
};

Folder &folder()
{
    static Folder f;
    return f;
}

} // namespace

// ASCII is copied without touching the lock; everything else is folded one code point at a time.
QString deEmojify(const QString &inputString)
{
    QString result;
    result.reserve(inputString.size());
    const int n = inputString.size();
    for (int i = 0; i < n; ++i) {
        const QChar ch = inputString.at(i);
        if (ch.unicode() < 0x80) {
            result += ch;
            continue;
        }
        char32_t code;
        // Both halves must be joined before the lookup, and the extra ++i keeps the low half from
        // being read again as a lone surrogate.
        if (ch.isHighSurrogate() && i + 1 < n && inputString.at(i + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(ch, inputString.at(i + 1));
            ++i;
        } else if (ch.isSurrogate()) {
            result += QStringLiteral("[x]"); // half a pair has no name
            continue;
        } else {
            code = ch.unicode();
        }
        result += folder().fold(code);
    }
    return result;
}

// Both lines of an exchange share one time stamp. An empty user text writes no user line, but the
// robot line is written even when empty.
void log_mesaj_ekle(const QString &mesaj, const QString &el_cevap)
{
    const QString user = deEmojify(mesaj);
    const QString robot = deEmojify(el_cevap);
    const QString stamp = chatlog::timeStamp(chatlog::now());
    const QString root = QStringLiteral("root");
    if (!user.isEmpty())
        chatlog::debug(root, QStringLiteral(" ") + stamp + QStringLiteral(" -> Kullanici: ") + user +
                                 QStringLiteral("."));
    chatlog::debug(root, QStringLiteral(" ") + stamp + QStringLiteral(" -> Ro-Bot   : ") + robot);
}
