#pragma once
// A run of many edits of one editor made without the component reporting
// each of them.
//
// Every edit the component reports costs time in proportion to where in the
// text it happens (its accessibility bridge turns the byte position into a
// character offset by counting from the start, at each deletion and each
// insertion), so thousands of edits in one run grow with the square of the
// text. While a batch is open the component reports no insertion or deletion
// (fold, marker and other non-text notifications still pass); when the batch
// ends, everything that follows the text is brought up to date once, from
// the whole text: the help-word marks and the character count of the
// editor's own listeners, the component's textChanged and linesChanged
// signals, and assistive technology. The undo history is not touched: every
// edit made in the batch stays its own undo step.
//
// Only code that edits and then lets nothing read the editor before the
// batch ends may use one: listeners are stale while it is open.
#include <QPointer>
#include <QString>

class QsciScintilla;

class EditBatch {
public:
    explicit EditBatch(QsciScintilla *editor);
    // Ends the batch if `end` was not called, as if something was edited.
    ~EditBatch();
    EditBatch(const EditBatch &) = delete;
    EditBatch &operator=(const EditBatch &) = delete;

    // Lets the component report edits again and brings the listeners up to
    // date; `edited` says whether any edit was made while the batch was open
    // (textChanged is emitted exactly then, even when the edits left the
    // text as it was, as the component does for each edit).
    void end(bool edited);

private:
    QPointer<QsciScintilla> m_editor;
    long m_mask = 0;
    int m_lines = 0;
    bool m_open = false;
    bool m_accessible = false;
    QString m_textBefore; // only while assistive technology listens
};
