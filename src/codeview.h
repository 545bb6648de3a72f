#pragma once
// The outline: the class and function header lines of the current text with
// their line numbers, and the commands on the current file that the editor's
// menu and the outline's own menu start (dead-code check, style check,
// byte-compile). The main window keeps one and never shows it.
#include <QList>
#include <QListWidget>
#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QTimer>

class QAction;
class QDialog;
class QMenu;
class QsciScintilla;
namespace kivra {
class MainWindow;
class CodeEditor;
}
namespace tabwidget {
class TabWidget;
}

class CodeView : public QListWidget {
    Q_OBJECT
public:
    explicit CodeView(kivra::MainWindow *parent = nullptr, tabwidget::TabWidget *notebook = nullptr);
    ~CodeView() override;

    void openMenu(const QPoint &position);
    void onCode();
    void onCodeCheck();
    void onCompile();
    // Line number (1-based) to stripped header line, for every line that
    // begins with "class " or "def " once stripped.
    static QMap<int, QString> makeDictForCodeView(const QString &text = QString());
    void updateCodeView(const QMap<int, QString> &codeViewDict);
    // The outline is to hold `editor`'s text: it reads the text once no
    // further call has come for `followPauseMs` (typing reads it once, not
    // at every key). An `updateCodeView` in between supersedes it.
    void followEditor(QsciScintilla *editor);
    // Reads a text that `followEditor` left waiting, now.
    void catchUp();
    static constexpr int followPauseMs = 250;
    void gotoPos();
    void refresh();

    // The result dialogs of the two checks; they show themselves.
    QDialog *createDeadCodeDialog(kivra::CodeEditor *textPad);
    QDialog *createStyleCheckDialog(kivra::CodeEditor *textPad);

    tabwidget::TabWidget *notebook;
    kivra::MainWindow *mainWindow;
    QMenu *popMenu;
    QAction *codeAction;
    QAction *codeCheckAction;
    QAction *compileAction;
    QStringList code;
    QList<int> linenumbers;

private:
    QPointer<QsciScintilla> m_following;
    QTimer m_followTimer;

    // Clears the selection and saves the current editor; the editor, or null
    // when there is none.
    kivra::CodeEditor *saveCurrent();
    void showStatus(const QString &message);
};
