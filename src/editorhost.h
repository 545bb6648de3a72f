#pragma once
// What the code editor needs of the window that owns it.
//
// Every `codeeditor::CodeEditor` keeps the window it was built for in its
// member `mainWindow` (an `EditorHost *`). The editor finds it by casting the
// parent widget given to its constructor: the main window derives from
// QMainWindow and from this interface and passes itself as that parent. An
// editor built with any other parent (or none) has `mainWindow == nullptr` and
// simply skips everything below: no title, no status text, no outline.
//
// Contract for the implementer (the main window):
// - All calls come from the user-interface thread, from the editor's own event
//   handlers and context-menu slots; none of them may throw. Catch inside.
// - The host must stay usable as long as one of its editors can still receive
//   events. Editors are the host's child widgets and are deleted with it; so,
//   before the host's own members go away (in ~MainWindow), delete the editors
//   or set their `mainWindow` to nullptr.
// - Texts shown on the status bar are Turkish and stay 3000 ms; the editor
//   makes that call itself on `hostStatusBar()`.
#include <QString>

class QsciScintilla;
class QStatusBar;
class QTabWidget;
class QWidget;

class EditorHost {
public:
    virtual ~EditorHost() = default;

    // The tab container that holds the editors (the main window's `notebook`).
    // The editor reads `indexOf(editor)`, `tabText(index)` and calls
    // `setTabText(index, text)` to put "*" on its own tab when its text
    // changes. May return nullptr while there is none.
    virtual QTabWidget *hostNotebook() = 0;

    // The window's status bar object itself; the editor calls
    // `showMessage(text, 3000)` on it (breakpoint messages, reminders).
    // May return nullptr.
    virtual QStatusBar *hostStatusBar() = 0;

    // The window as a widget: the parent of the help-page dialog that a click
    // on a help word opens. Must not be nullptr.
    virtual QWidget *hostWindow() = 0;

    // Called with the editor itself whenever it gets the keyboard focus. Makes
    // it the current editor (`textPad`); when it has a file name, the working
    // directory becomes the file's folder and the window title the full path
    // (a failure of either step shows its text on the status bar for 3000 ms
    // and the rest goes on), and the outline's list selection is cleared;
    // without a file name the title becomes "KiVra Kod Editörü".
    // Given nullptr it does nothing.
    virtual void hostRefresh(QWidget *editor) = 0;

    // The outline is to follow this editor's whole text. Called on every key
    // release in an editor, so it must be cheap and must not fail: the host
    // lets its outline read the text once the keys pause (`CodeView::
    // followEditor`), since nothing reads the outline sooner.
    virtual void hostCodeViewUpdate(QsciScintilla *editor) = 0;

    // The context-menu entry "Hata Ayıklayıcıyı Çalıştır": the host calls its
    // outline's `onCode()` (save the current editor, then the dead-code
    // dialog, or "Dosya adı olmadan kullanılmayan kod bulunamıyor!" on the
    // status bar for an editor without a file name).
    virtual void hostOnCode() = 0;
};
