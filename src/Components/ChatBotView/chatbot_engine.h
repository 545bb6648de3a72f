#pragma once
// The chat-bot's fall-back: a pattern responder that answers a sentence the
// dialogue scripts leave unanswered.
//
// Entry points for the chat-bot panel and the program's start-up:
//   LoadChatbotPairs_Reflection() - once at start-up, first of the three
//                                   chat-bot loaders, before the QApplication;
//   ChatbotEngine(sentence).robotBalloonMessage() - the answer text; it throws
//                                   ResponderError for a broken pattern or
//                                   answer of the database (the panel's robot
//                                   balloon catches it);
//   robotButtonOptions()           - always none: a fall-back answer offers no
//                                   option buttons.
//
// Patterns (table Questions) are Perl-style regular expressions, matched at the
// start of the sentence with case ignored, the four letters i, I, ı and İ all
// matching one another, and \w, \d, \s Unicode-aware. Answers (table Answers)
// may hold "%" and one digit: group n of the match, lower-cased, re-spaced and
// reflected through table Reflections (ben -> sen, ...). The placeholders are
// filled in one pass over the stored answer: text that the learner's words
// bring in is never read as a placeholder.
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace chatbot_engine {

class ResponderError : public std::runtime_error {
public:
    explicit ResponderError(const QString &message);
};

// A question pattern and its answers (at least one), in priority order.
using Pair = std::pair<QString, QStringList>;

extern std::vector<Pair> pairs;
extern QHash<QString, QString> reflections;
// The questions (pattern texts) whose kind (column Kind of table Questions)
// is chat or a feeling: they answer before the lessons are looked at, so
// that "matematik sınavım çok kötü geçti" gets a kind word, not the lesson
// on the math module. Empty for a database without that column.
extern QSet<QString> beforeLessons;
// "Ne dediğinizi anlayamadım."
extern const QString generalAnswer;

// Option text to 1-based option position, in the options' order: the form the
// responders give to the panel's option buttons.
using ButtonOptions = std::vector<std::pair<QString, int>>;

// A pair list made ready for matching.
class Chat {
public:
    // Compiles every pattern; throws ResponderError for one that is not valid.
    explicit Chat(const std::vector<Pair> &pairs);

    std::vector<QRegularExpression> keys;
    std::vector<QStringList> values;

    // The answer of the first pattern that matches the start of `str`, one of
    // its answers chosen at random with the placeholders filled; none when no
    // pattern matches. Throws ResponderError for a broken placeholder.
    std::optional<QString> respond(const QString &str) const;

    // `str` lower-cased (default Unicode mapping), split at runs of white
    // space, each word equal to a key of `dict` replaced by its value, joined
    // with single blanks.
    static QString translate(const QString &str, const QHash<QString, QString> &dict);

    // The letters I, İ and ı written as i, so that all four match one another
    // under case-insensitive matching, and ç ğ ö ş ü (either case) as their
    // plain twins c g o s u; one UTF-16 unit each, so offsets into the
    // folded text are offsets into the original one.
    static QString foldDottedI(const QString &text);
    // The same for a pattern, leaving escape sequences such as \p{...} alone.
    static QString foldPattern(const QString &pattern);
};

// The fall-back responder for one learner sentence.
class ChatbotEngine {
public:
    explicit ChatbotEngine(const QString &pUserMessage);

    // The sentence exactly as the panel passed it.
    QString user_message;

    // Always a text: a pattern's answer, the answer for the emoji name of a
    // lone emoticon or emoji, or generalAnswer. Throws ResponderError.
    QString robotBalloonMessage() const;
    // The same without generalAnswer: none when no pattern answers. A
    // pasted error line is answered by its error's name first.
    std::optional<QString> patternAnswer() const;
    // Always none.
    std::optional<ButtonOptions> robotButtonOptions() const;
};

// Fills pairs and then reflections from the dialogue database. Never throws:
// a failure prints "Error: {0}" and leaves what was loaded before it.
void LoadChatbotPairs_Reflection();
// Appends the question-answer rows; throws chatbot_db::Error.
void LoadPairs(QSqlQuery &c);
// Enters the reflection rows; throws chatbot_db::Error.
void LoadReflections(QSqlQuery &c);
// Whether a chat or feeling pattern (beforeLessons) answers `sentence`.
bool answersBeforeLessons(const QString &sentence);
// The position of the first pair whose question text contains `sentence`.
std::optional<int> Search(const QString &sentence);

} // namespace chatbot_engine
