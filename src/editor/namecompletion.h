#pragma once
// Completion of Python names that hold letters beyond ASCII, Turkish ones
// above all. The editor component reads a word before the caret byte by byte
// and takes only ASCII letters, digits and "_" for word characters: after
// "öğr" it completed "r" (taking an entry gave "öğraise"), and a letter such
// as "ö" or "ğ" never opened the list. Here a word is the whole Python name,
// whatever its letters:
// - `read` gives the completion context of a line's text up to the caret,
//   which the editor's `apiContext` returns, so the list offers the entries
//   that begin with the whole name and taking one replaces all of it;
// - this object opens the list after a typed letter that the component
//   does not look at, as it does itself after an ASCII letter.
#include <QObject>
#include <QStringList>

class QsciScintilla;

class NameCompletion : public QObject {
    Q_OBJECT
public:
    // Listens to the characters `editor` adds; made after the component's
    // own listener, so that it runs after it.
    explicit NameCompletion(QsciScintilla *editor);

    // A character of a Python name: a letter, a digit, a combining mark or
    // a connector such as "_".
    static bool isNameCharacter(uint codePoint);

    struct Context {
        // The names before the caret, separated by one of `separators` (the
        // last one empty right after a separator); none where no name ends
        // at the caret.
        QStringList words;
        // Where, in the text given, the context and its last name begin
        // (-1 without a name).
        int contextStart = 0;
        int lastWordStart = -1;
    };
    // The context of `before`, a line's text up to the caret, read backwards
    // the way the component reads it: a name, a separator, a name, ...,
    // blanks around separators skipped. A name of digits alone is a number
    // and ends the context.
    static Context read(const QString &before, const QStringList &separators);

private:
    void onCharacterAdded(int codePoint);

    QsciScintilla *m_editor;
};
