#pragma once
// The chat-bot's dialogue engine: the dialogue scripts of the database
// "Config/chatbot-database.db", the tree of robot steps built from one script,
// the program-wide table of option texts, the choice of a script for a
// learner's sentence, and the Turkish word normalisation that the choice uses.
//
// Entry points for the chat-bot panel and the program's start-up:
//   LoadDialogButtons()   - once at start-up, after the responder tables
//                           (chatbot_engine::LoadChatbotPairs_Reflection) and
//                           the panel's canned texts, before the QApplication;
//   LoadMessage(sentence) - once per learner sentence; gives the first
//                           top-level step of the answer tree, or null when no
//                           dialogue fits (the panel then asks the pattern
//                           responder chatbot_engine::ChatbotEngine). It throws
//                           (Messages::DialogError, chatbot_db::Error) for a
//                           script that breaks the format; the panel catches it;
//   followLink(step, k)   - the step that option k (0-based) of `step` leads
//                           to, sharing ownership of the same tree, or null.
//
// Dialogue script (column Dialog of table Dialogs): lines that end in "\n",
// each made of a run of "." (the depth, one for the opening line), the robot
// text (may hold HTML such as <a href="Döngüler">...</a>), ";" and the options
// separated by " | ". The n-th line one level deeper, counted over the whole
// script, answers the n-th option of that level.
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace Messages {

// A script that breaks the format (a line without ";", a first line without a
// full stop, a script without any line).
class DialogError : public std::runtime_error {
public:
    explicit DialogError(const QString &message);
};

// ---------------------------------------------------------------- the tree

// One step of a dialogue: the robot's text and the learner's options, with the
// follow-up steps that answer them.
class Message {
public:
    Message(const QString &otherMessage, const QStringList &userOptions,
            std::optional<std::vector<Message *>> messageLinks = std::nullopt);

    // The robot text, level marker removed.
    QString otherMessage;
    // The option texts, trimmed; a line without options gives one empty text.
    QStringList userOptions;
    // Entry k answers option k; a null entry is an option without follow-up.
    // No list at all while the step has no follow-up. The pointers are owned
    // by the tree that the MessagePtr of this step keeps alive.
    std::optional<std::vector<Message *>> messageLinks;
    // The step this one follows; null only for the hidden root.
    Message *prevMessage = nullptr;
};

// A step together with ownership of its whole tree (the hidden root included).
using MessagePtr = std::shared_ptr<Message>;

// The first top-level step of the tree built from `script` (the script is cut
// at "\n", "\r\n" and "\r"; blank lines are skipped). Throws DialogError.
MessagePtr BuildMessageTree(const QString &script);

// The follow-up of option `k` (0-based) of `step`, owning the same tree; null
// when `step` is null, has no follow-ups, or entry k is missing or null.
MessagePtr followLink(const MessagePtr &step, int k);

// The number of characters at the start of `s` equal to `ch`.
int getNumLeading(const QString &s, QChar ch);

// The answer tree for a learner's message: an echo of a message made only of
// emoticons (more than two characters), else the script chosen by LoadDialog.
// Null when no dialogue fits. Throws on a script that breaks the format.
MessagePtr LoadMessage(const QString &word);

// ---------------------------------------------------------------- matching

// The dialogue script that answers `sentenceORJ`, or none. Never throws: a
// failure prints "Load Dialog Error: {0}" and gives none.
std::optional<QString> LoadDialog(const QString &sentenceORJ);

// One line of a script that offers options.
struct DialogButton {
    qlonglong Id;        // the dialogue
    int level;           // the number of leading "." of the line
    QStringList options; // lower-cased by convertToLowercase
    // wordPreprocessing of each option, made once by LoadDialogButtons (an
    // entry made without them has them made when it is matched).
    QList<QStringList> optionStems = {};
};

// Every option line of every dialogue, filled once by LoadDialogButtons.
extern std::vector<DialogButton> dialogButtons;

// Fills dialogButtons from the database. Never throws: a failure prints
// "Error: {0}" and keeps the entries appended before it.
void LoadDialogButtons();

// The option that best matches `sentence` (lower-cased with
// convertSentenceToLowercase) and `words` (from wordPreprocessing).
struct ButtonMatch {
    QString key; // "Id,level,position"
    int score;   // 2 for a containment match, else the number of equal stem pairs
};
// Never throws: a failure prints "Error: {0}" and gives none.
std::optional<ButtonMatch> getButtonId(const QString &sentence, const QStringList &words);

// The follow-up script of the option `buttonId` cut out of its dialogue, or
// none. Throws (DialogError, chatbot_db::Error) for a malformed key or a
// dialogue that is not there.
std::optional<QString> getDialogWithButtonId(QSqlQuery &conn_cur, const QString &buttonId);

// One list holding the elements of the given lists in order.
QStringList concatenateArray(const QList<QStringList> &sameLevelButtons);

// The dialogue whose keywords begin with every word that matches any keyword
// (words matching nothing are left out). When no dialogue has them all: the
// one common to the words that are not general words (table GeneralWords),
// else the one dialogue that more words find than any other, at least two.
// None when no word matches or no such dialogue is there. Throws
// chatbot_db::Error.
std::optional<qlonglong> GetSentenceId(QSqlQuery &conn_cur, const QStringList &words);
// As above, with `lowered` the learner's lower-cased word of each stem: a
// stem of three letters or fewer then finds a dialogue only through a
// keyword that the word equals or begins with.
std::optional<qlonglong> GetSentenceId(QSqlQuery &conn_cur, const QStringList &words, const QStringList &lowered);
// The rule for one stem and its word against a dialogue's keywords; true for
// every stem of four letters or more.
bool shortStemFits(const QString &stem, const QString &lowered, const QString &keywords);
// The word with the Turkish lower-case letters ı ş ğ ü ö ç as their plain
// twins i s g u o c and A to Z in lower case: the form in which a learner's
// word and the keywords are compared.
QString foldTurkishLetters(const QString &word);
// Whether some keyword of the blank-separated `keywords` begins with `word`,
// both compared in their folded form.
bool keywordBegins(const QString &keywords, const QString &word);
// Whether `word` is a keyword of four letters or more with endings after it
// ("sozlukte" is "sözlük" and "-te"), both compared in their folded form.
bool wordBeginsWithKeyword(const QString &keywords, const QString &word);

// None when no list is non-empty; else the values common to all non-empty
// lists, in ascending order (the first is the one GetSentenceId takes).
std::optional<std::vector<qlonglong>> IntersecOfSets(const std::vector<std::vector<qlonglong>> &arr);

// The name of the Python error that a sentence holds: the error's name
// typed anywhere in it, in any letter case ("ZeroDivisionError çıktı",
// "nameerror"), or the fixed text of a common error message pasted without
// its name ("can only concatenate str (not "int") to str"). None otherwise.
std::optional<QString> pastedErrorName(const QString &sentence);

// ---------------------------------------------------------------- words

// "İ" -> "i", "I" -> "ı", then the default Unicode lower-case mapping.
QString to_lower(const QString &word);
// The text unchanged when it is ASCII only, else _decode of it.
QString unitoascii(const QString &string);
// Keeps ASCII, the twelve Turkish letters and "‰", "€", "₺"; every other
// character is dropped (no transliteration tables are installed).
QString _decode(const QString &string);
// The words of `text` (word_token with its defaults); removes nothing.
QStringList cleanStopWords(const QString &text);
// The lower-case form for matching: the nine Python words of kwList in ASCII
// letters, every other word by the Turkish rule.
QString convertToLowercase(const QString &word);
// The Turkish stems of the lower-cased words of `sentence`, in order.
QStringList wordPreprocessing(const QString &sentence);
// Each blank-separated piece lower-cased; the blanks come back as they were.
QString convertSentenceToLowercase(const QString &sentence);
// As convertSentenceToLowercase, each piece also stemmed.
QString sentencePreprocessing(const QString &sentence);

// The words of `utext` in order, case unchanged: runs of letters (digits too
// when `numbers`), the Turkish letters included, with at most one apostrophe
// suffix ("Python'da"); words broken by a hyphen at a line end are joined;
// words whose to_lower form is in `sw` are left out.
QStringList word_token(const QString &utext, bool numbers = true,
                       const std::optional<QStringList> &sw = std::nullopt);

// The stem that the Turkish Snowball stemmer gives for a lower-case word.
QString turkishStem(const QString &lowerWord);

} // namespace Messages
