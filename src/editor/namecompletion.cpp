/*
 * Supports completion of names with letters beyond ASCII in two independent ways that share one
 * test of what a name character is. One walks backwards from the end of a text and splits it into
 * the chain of names joined by separators. The other listens for typed characters and opens the
 * completion list from the editor's configured source.
 */
#include "namecompletion.h"

#include <Qsci/qsciscintilla.h>

#include <QChar>

NameCompletion::NameCompletion(QsciScintilla *editor) : QObject(editor), m_editor(editor)
{
    connect(editor, &QsciScintillaBase::SCN_CHARADDED, this, &NameCompletion::onCharacterAdded);
}

// Digits pass here even as a first character; `read` itself turns away runs made only of digits.
bool NameCompletion::isNameCharacter(uint codePoint)
{
    switch (QChar::category(codePoint)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Punctuation_Connector:
        return true;
    default:
        return false;
    }
}

namespace {

// The code point that ends at `pos` of `text` and its length in UTF-16
// units (two for a surrogate pair).
uint codePointBefore(const QString &text, int pos, int *units)
{
    // `pos` must be at least 1. An unpaired surrogate comes back as one unit, and its category
    // ends a name.
    const QChar low = text.at(pos - 1);
    if (low.isLowSurrogate() && pos >= 2 && text.at(pos - 2).isHighSurrogate()) {
        *units = 2;
        return QChar::surrogateToUcs4(text.at(pos - 2), low);
    }
    *units = 1;
    return low.unicode();
}

// The blanks the component skips around separators.
bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || (c.unicode() >= 0x09 && c.unicode() <= 0x0d);
}

} // namespace

// With "." as separator, "foo.ba" gives the words foo and ba, lastWordStart 4 and contextStart 0;
// "foo." gives foo and an empty word.
NameCompletion::Context NameCompletion::read(const QString &before, const QStringList &separators)
{
    enum Expecting { Either, Separator, Word };
    Context context;
    int pos = before.size();
    int goodPos = pos;
    Expecting expecting = Either;
    while (pos > 0) {
        QString separator;
        for (const QString &s : separators) {
            // The first match wins, so of two separators with the same ending the longer must come
            // first in the list.
            if (!s.isEmpty() && before.leftRef(pos).endsWith(s)) {
                separator = s;
                break;
            }
        }
        if (!separator.isEmpty()) {
            pos -= separator.size();
            if (expecting == Either)
                context.words.prepend(QString());
            else if (expecting == Word)
                break;
            goodPos = pos;
            expecting = Word;
        } else {
            int start = pos;
            bool numeric = true;
            while (start > 0) {
                int units = 1;
                const uint c = codePointBefore(before, start, &units);
                if (!isNameCharacter(c))
                    break;
                if (QChar::category(c) != QChar::Number_DecimalDigit)
                    numeric = false;
                start -= units;
            }
            // Two names with only blanks between them are not one chain: "import foo" stops at
            // "import", and `goodPos` keeps the context start at 7 although `pos` has already
            // moved over the blank.
            if (start == pos || numeric || expecting == Separator)
                break;
            context.words.prepend(before.mid(start, pos - start));
            pos = start;
            goodPos = pos;
            expecting = Separator;
            if (context.lastWordStart < 0)
                context.lastWordStart = pos;
        }
        while (pos > 0 && isBlank(before.at(pos - 1)))
            --pos;
    }
    // A context always begins with a name.
    if (expecting != Separator) {
        context.words.clear();
        context.lastWordStart = -1;
    }
    context.contextStart = goodPos;
    return context;
}

void NameCompletion::onCharacterAdded(int codePoint)
{
    // After an ASCII character the component opens the list itself, and
    // also after a letter whose low byte it takes for a word character ("ı"
    // is U+0131, "ş" U+015F): its test looks at that byte alone.
    if (codePoint < 0x80 || !isNameCharacter(uint(codePoint)) ||
        m_editor->isWordCharacter(static_cast<char>(codePoint)))
        return;
    if (m_editor->autoCompletionThreshold() < 1 || m_editor->isCallTipActive())
        return;
    // Completion needs a plain caret with text before it, so a selection or position 0 opens
    // nothing.
    const long start = m_editor->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART);
    if (start != m_editor->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND) || start == 0)
        return;
    switch (m_editor->autoCompletionSource()) {
    case QsciScintilla::AcsAPIs:
        m_editor->autoCompleteFromAPIs();
        break;
    case QsciScintilla::AcsAll:
        m_editor->autoCompleteFromAll();
        break;
    case QsciScintilla::AcsDocument:
        m_editor->autoCompleteFromDocument();
        break;
    case QsciScintilla::AcsNone:
        break;
    }
}
