#pragma once
// The number of characters (code points) of an editor's whole text, kept
// from its SCN_MODIFIED notifications so that reading it costs nothing: the
// text is UTF-8, so every byte that is not a continuation byte begins one
// character, and an edit adds the characters it inserts and takes away those
// it is about to delete. Edits made in an EditBatch are not reported; the
// batch calls `recount` when it ends.
#include <Qsci/qsciscintilla.h>

#include <QObject>

class CharacterCounter : public QObject {
    Q_OBJECT
public:
    explicit CharacterCounter(QsciScintilla *editor);

    int count() const { return m_count; }
    // Counts the whole text afresh (after edits it was not told of).
    void recount();

    // The characters of `length` UTF-8 bytes.
    static int characters(const char *bytes, int length);

private:
    const char *range(int position, int length) const;

    QsciScintilla *m_editor;
    int m_count = 0;
};
