// Error lines that a learner pastes into a sentence.
#include "Components/ChatBotView/Messages.h"

#include <QRegularExpression>

namespace Messages {

namespace {

// The fixed texts of Python's commonest error messages, for a learner who
// pastes the message without the error's name ("can only concatenate str
// (not "int") to str hatası aldım"). Lower case; matched inside the sentence.
struct Phrase {
    const char *text;
    const char *error;
};
const Phrase phrases[] = {
    {"can only concatenate", "TypeError"},
    {"unsupported operand type", "TypeError"},
    {"object is not callable", "TypeError"},
    {"object is not subscriptable", "TypeError"},
    {"object is not iterable", "TypeError"},
    {"positional argument", "TypeError"},
    {"must be str, not", "TypeError"},
    {"is not defined", "NameError"},
    {"index out of range", "IndexError"},
    {"invalid literal for int", "ValueError"},
    {"could not convert string to float", "ValueError"},
    {"division by zero", "ZeroDivisionError"},
    {"divided by zero", "ZeroDivisionError"},
    {"expected an indented block", "IndentationError"},
    {"unexpected indent", "IndentationError"},
    {"unindent does not match", "IndentationError"},
    {"invalid syntax", "SyntaxError"},
    {"was never closed", "SyntaxError"},
    {"unterminated string literal", "SyntaxError"},
    {"eol while scanning", "SyntaxError"},
    {"no module named", "ModuleNotFoundError"},
    {"no such file or directory", "FileNotFoundError"},
    {"has no attribute", "AttributeError"},
    {"codec can't decode", "UnicodeDecodeError"},
    {"maximum recursion depth", "RecursionError"},
    {"referenced before assignment", "UnboundLocalError"},
    {"cannot access local variable", "UnboundLocalError"},
};

// The usual spelling of the names a learner may type in lower case.
const char *const names[] = {"SyntaxError", "IndentationError", "TabError", "NameError", "TypeError",
                             "IndexError", "KeyError", "ValueError", "ZeroDivisionError", "ModuleNotFoundError",
                             "ImportError", "FileNotFoundError", "AttributeError", "UnicodeDecodeError",
                             "RecursionError", "UnboundLocalError", "OverflowError", "PermissionError"};

} // namespace

std::optional<QString> pastedErrorName(const QString &sentence)
{
    // An error's name: a word ending in "Error" (or "Exception"), in any
    // letter case; a capital I lowered the Turkish way is "ı"
    // ("ındexerror"), which is folded back first.
    QString text = sentence;
    text.replace(QChar(0x0131), QLatin1Char('i')).replace(QChar(0x0130), QLatin1Char('I'));
    static const QRegularExpression name(QStringLiteral("\\b([A-Za-z]{2,}(?:Error|Exception))\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    const auto m = name.match(text);
    if (m.hasMatch()) {
        QString found = m.captured(1);
        // The learner's spelling of the name is kept but for the case of the
        // usual forms: "nameerror" is NameError.
        for (const char *n : names)
            if (found.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
                return QString::fromLatin1(n);
        return found;
    }
    const QString lower = text.toLower();
    for (const Phrase &p : phrases)
        if (lower.contains(QLatin1String(p.text)))
            return QString::fromLatin1(p.error);
    return std::nullopt;
}

} // namespace Messages
