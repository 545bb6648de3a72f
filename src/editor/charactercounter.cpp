/*
 * Seeds a running character count from the whole text, then adds or subtracts the characters of
 * each reported edit, all counted by one byte-level routine.
 */
#include "editor/charactercounter.h"

CharacterCounter::CharacterCounter(QsciScintilla *editor) : QObject(editor), m_editor(editor)
{
    recount();
    connect(editor, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char *inserted, int length, int, int, int, int, int, int) {
                // An insertion is reported once the text holds it, so bytes that do not come along
                // can be read back from the document.
                if (type & QsciScintillaBase::SC_MOD_INSERTTEXT)
                    m_count += characters(inserted ? inserted : range(position, length), length);
                else if (type & QsciScintillaBase::SC_MOD_BEFOREDELETE)
                    m_count -= characters(range(position, length), length); // while the bytes are there
            });
}

void CharacterCounter::recount()
{
    const int length = int(m_editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
    m_count = characters(range(0, length), length);
}

const char *CharacterCounter::range(int position, int length) const
{
    return reinterpret_cast<const char *>(m_editor->SendScintilla(
        QsciScintillaBase::SCI_GETRANGEPOINTER, static_cast<unsigned long>(position), long(length)));
}

int CharacterCounter::characters(const char *bytes, int length)
{
    if (!bytes)
        return 0;
    int n = 0;
    // Continuation bytes look like 10xxxxxx: "aş" is 61 C5 9F, where 9F is skipped, giving 2.
    for (int i = 0; i < length; ++i)
        n += (static_cast<unsigned char>(bytes[i]) & 0xC0) != 0x80;
    return n;
}
