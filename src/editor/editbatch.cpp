#include "editor/editbatch.h"

#include "editor/charactercounter.h"
#include "editor/helpwordmarker.h"

#include <Qsci/qsciscintilla.h>

#include <QAccessible>

namespace {
// Notifications that carry no text edit and may go on while a batch is open
// (the component's fold handling follows the lexer's fold changes). Text
// edits, style and indicator changes carry an SC_PERFORMED_* bit as well,
// so leaving those bits out masks them.
constexpr long kPassing = QsciScintillaBase::SC_MOD_CHANGEFOLD | QsciScintillaBase::SC_MOD_CHANGEMARKER |
                          QsciScintillaBase::SC_MOD_CHANGELINESTATE | QsciScintillaBase::SC_MOD_CHANGEMARGIN |
                          QsciScintillaBase::SC_MOD_CHANGEANNOTATION | QsciScintillaBase::SC_MOD_LEXERSTATE |
                          QsciScintillaBase::SC_MOD_CHANGETABSTOPS;
} // namespace

EditBatch::EditBatch(QsciScintilla *editor) : m_editor(editor)
{
    if (!editor)
        return;
    m_open = true;
    m_mask = editor->SendScintilla(QsciScintillaBase::SCI_GETMODEVENTMASK);
    m_lines = editor->lines();
    m_accessible = QAccessible::isActive();
    if (m_accessible)
        m_textBefore = editor->text();
    editor->SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK, m_mask & kPassing);
}

EditBatch::~EditBatch()
{
    end(true);
}

void EditBatch::end(bool edited)
{
    if (!m_open)
        return;
    m_open = false;
    QsciScintilla *editor = m_editor.data();
    if (!editor)
        return;
    editor->SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK, m_mask);
    if (!edited)
        return;
    for (HelpWordMarker *marker : editor->findChildren<HelpWordMarker *>(QString(), Qt::FindDirectChildrenOnly))
        marker->remarkAll();
    for (CharacterCounter *counter :
         editor->findChildren<CharacterCounter *>(QString(), Qt::FindDirectChildrenOnly))
        counter->recount();
    if (m_accessible && QAccessible::isActive()) {
        QAccessibleTextUpdateEvent event(editor, 0, m_textBefore, editor->text());
        QAccessible::updateAccessibility(&event);
    }
    emit editor->textChanged();
    if (editor->lines() != m_lines)
        emit editor->linesChanged();
}
