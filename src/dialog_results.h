#pragma once
// The result dialogs of the two code checks: the dead-code list
// (FindDeadCodeDialog) and the style list (PyCodeCheckerDialog). Each is a
// top-level window of 400 x 300 pixels placed beside the outline object,
// showing the file's base name, one row per finding and its buttons; it runs
// its check and fills its list while it is built and shows itself as the last
// step, so the opener's later exec() leaves the main window usable. A double
// click on a row goes to the finding in the editor.
//
// Building fails with an exception, before anything is shown, when the check
// cannot be run; a failing checker tool (pythontool::ToolError) is also
// shown to the learner in a message box first, so it is never mistaken for a
// clean report.
//
// The opener (the outline object's commands) passes:
//   textPad   the editor to check (the dialogs follow it with a QPointer);
//   filename  that editor's file, a full path;
//   origin    the outline object's position;
//   save      saves that same editor and returns its file name afterwards,
//             or a null text when the editor's tab is gone.
#include "widgets.h"

#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class QsciScintilla;

namespace dialog {

using SaveEditor = std::function<QString()>;

class FindDeadCodeDialog : public QDialog {
    Q_OBJECT
public:
    FindDeadCodeDialog(QsciScintilla *textPad, const QString &filename, const QPoint &origin,
                       SaveEditor save = {});

    QPointer<QsciScintilla> textPad;
    QString filename;
    SaveEditor save;
    widgets::WhiteLabel *label = nullptr;
    widgets::ListWidget *listWidget = nullptr;
    widgets::PushButton *okButton = nullptr; // "Tamam"
    // Per report line: the line field (".12") and the message part (" unused
    // ..."); one entry more than the list has rows.
    QStringList lineNumberList;
    QStringList codeList;

    void fillList();
    // Finds the current row's name from the start of its line and selects it.
    void gotoPos();
    // Saves the editor, then checks its text anew.
    void update();
    // "Tamam": ends the dialog (and the opener's exec).
    void onClose();

private:
    void initUI();
};

class PyCodeCheckerDialog : public QDialog {
    Q_OBJECT
public:
    PyCodeCheckerDialog(QsciScintilla *textPad, const QString &filename, const QPoint &origin,
                        SaveEditor save = {});

    QPointer<QsciScintilla> textPad;
    QString filename;
    SaveEditor save;
    widgets::WhiteLabel *label = nullptr;
    widgets::ListWidget *listWidget = nullptr;
    widgets::PushButton *updateButton = nullptr; // "Kaydet + Güncelle"
    widgets::PushButton *okButton = nullptr;     // "Tamam"
    QStringList lineList;
    QStringList cursorList;
    QStringList textList;

    // Checks the file (in its own folder, by its base name) and appends one
    // row per finding.
    void fillList();
    // Selects the one reported character of the current row.
    void gotoPos();
    // "Kaydet + Güncelle": saves this dialog's editor and checks it anew.
    void update();
    // "Tamam": ends the dialog (and the opener's exec).
    void onClose();

private:
    void initUI();
};

// The texts the learner sees when "Kaydet + Güncelle" cannot save its editor.
extern const char *const editorGoneMessage;

} // namespace dialog
