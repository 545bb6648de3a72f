#pragma once
// The source-editing widget behind every editor tab: a QScintilla editor in
// UTF-8 mode with the Python lexer and its fixed colours, line-number,
// breakpoint and fold margins, a completion list rebuilt from the text, help
// words that open HTML pages, comment toggling over all selections and its
// own context menu. The completion list completes the whole Python name
// before the caret, Turkish letters included. Return takes the list's entry
// only when the learner chose it or it completes a word of two letters or
// more; otherwise it breaks the line as if no list were open (Tab and a
// double click take the entry always). A letter typed on the keyboard and
// one committed by an input method are alike here.
//
// The main window builds every editor as its own subclass (`kivra::CodeEditor`)
// and passes itself as the parent; it implements `EditorHost` (editorhost.h),
// through which the editor reaches the tabs, the status bar and the outline.
//
// For that subclass:
// - Construct the base with the main window as parent; the whole set-up has
//   run when the base constructor returns (`c` exists from its start).
// - Override `messenger(text)` to write the action-log record: every
//   completion picked in the editor arrives there, also from the completion
//   sources made while the base was being constructed.
// - Override `paste()` (call `CodeEditor::paste()` first); the menu entry
//   "Yapıştır" reaches the override.
// - An own `keyPressEvent` calls `CodeEditor::keyPressEvent(event)` first
//   (Ctrl+K is handled there).
// - Keep the main window in your own member `parent` if you need it; the help
//   page's dialog takes its parent from `mainWindow->hostWindow()`.
// Members named like inherited functions keep their names: `lexer` (the
// widget's accessor is `QsciScintilla::lexer()`) and `font` (the widget's own
// font is `QWidget::font()`).
//
// Building an editor reads the settings file: a file that cannot be parsed at
// all makes the constructor throw the settings store's SettingsReadError;
// missing or malformed size, tab and font settings fall back to 16, 6 and
// "Consolas" with one printed line each.
#include "configuration.h"
#include "editorhost.h"

#include <Qsci/qsciapis.h>
#include <Qsci/qscilexerpython.h>
#include <Qsci/qsciscintilla.h>

#include <QFont>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVector>
#include <functional>
#include <optional>

class QAction;
class QDropEvent;
class QInputMethodEvent;
class QKeyEvent;
class QsciAbstractAPIs;
class CharacterCounter;
class HelpWordMarker;
class NameCompletion;

namespace codeeditor {

// The Python lexer with "self" and "super" added to the keyword set.
class PythonLexer : public QsciLexerPython {
    Q_OBJECT
public:
    PythonLexer();
    ~PythonLexer() override;

    // Set 1: "self  super " followed by the base lexer's keywords; every other
    // set: none (nothing is drawn as a highlighted identifier).
    const char *keywords(int index) const override;

    // Lexers alive in the process; lets tests see that old ones are released.
    static int liveCount();
};

// The editor's completion source: QScintilla's source that also reports every
// entry the learner picks, as "Autocomplete: " followed by the entry.
class QsciAPIs : public ::QsciAPIs {
    Q_OBJECT
public:
    // Attaches the source to `lexer` and connects `autocompletelogsignal` to
    // `messenger` of the editor the lexer is installed on (if that is a
    // CodeEditor). The connection goes through a lambda and the virtual
    // `messenger`, so it reaches the main window's subclass although the
    // source is made while the base editor is being constructed.
    explicit QsciAPIs(QsciLexer *lexer);
    ~QsciAPIs() override;

    void autoCompletionSelected(const QString &sel) override;

    static int liveCount();

signals:
    void autocompletelogsignal(const QString &text);
};

// The keyword list of a rebuild: the lexer's set-1 text split at every single
// blank (empty elements kept), then super, self, __name__, __main__, __init__,
// __str__ and __repr__.
QStringList completionKeywords(const QString &set1);

// Every entry a completion rebuild adds, in the order it adds them: the
// keywords, the cleaned lines of `text`, then the header items and the names
// collected from the text (first occurrence order, no repeats); each ends in
// "?1".
QStringList completionEntries(const QString &text, const QStringList &keywords);

// The help-word map of a help folder: reads "HelpKeyValueList.json" there.
// A missing, unreadable or malformed file (not JSON, not an object, a value
// that is not text) gives an empty map and one printed line.
QVector<QPair<QString, QString>> loadHelpWords(const QString &file);

class CodeEditor : public QsciScintilla {
    Q_OBJECT
public:
    static const QString comment_string; // "#"
    static const QString line_ending;    // "\n"

    explicit CodeEditor(QWidget *parent = nullptr);
    ~CodeEditor() override;

    // The settings as they were when the editor was built.
    Configuration c;
    // Full path of the file the text belongs to; null while it has none.
    QString filename;
    // The window the editor was built for; nullptr when the parent given to
    // the constructor is not an EditorHost.
    EditorHost *mainWindow = nullptr;
    // True while the dead-code check runs for this editor.
    bool debugging = false;
    int pointSize = 16;
    int tabWidth = 6;
    // The code font (the widget's own font is `QWidget::font()`).
    QFont font;
    bool breakpoint = false;
    // One-based line of the breakpoint marker.
    std::optional<int> breakpointLine;
    // The installed lexer, owned by the editor (the widget's accessor is
    // `QsciScintilla::lexer()`).
    PythonLexer *lexer = nullptr;
    // The current completion source (a child of `lexer`).
    QPointer<QsciAbstractAPIs> autocomplete;
    QStringList keywords;
    // Help word -> page file name, in the order of the help-word file.
    QVector<QPair<QString, QString>> valueList;
    // Byte offset in the UTF-8 text -> help word, for the marks of the
    // current text (a start shared by several words holds the last of them).
    QMap<int, QString> wordDict() const;
    // The help word whose page a click at byte `position` opens; null where
    // no help-word mark is.
    QString helpWordAt(int position) const;
    // The whole text's length in characters (code points), line ends
    // included; kept up to date with every edit.
    int characterCount() const;

    QAction *undoAction = nullptr;
    QAction *redoAction = nullptr;
    QAction *sepAction1 = nullptr;
    QAction *cutAction = nullptr;
    QAction *copyAction = nullptr;
    QAction *pasteAction = nullptr;
    QAction *sepAction2 = nullptr;
    QAction *selectAllAction = nullptr;
    QAction *sepAction3 = nullptr;
    QAction *breakpointAction = nullptr;
    QAction *sepAction4 = nullptr;
    QAction *terminalAction = nullptr;
    QAction *commentUncommentAction = nullptr;

    void initUi(QWidget *parent);

    void onFocusIn();
    void onIndicatorReleased(int line, int index, Qt::KeyboardModifiers keys);
    void onTextChanged();
    // Marks every help word over the whole text anew. Edits keep the marks
    // up to date by themselves.
    void indicatorFill();
    void onMarginClicked(int margin, int line, Qt::KeyboardModifiers modifiers);
    static QString checkPath(const QString &path);

    void undoContext();
    void redoContext();
    void cutContext();
    void copyContext();
    void pasteContext();
    void getContext();
    void breakpointContext();
    void termContext();
    void commentUncommentContext();

    PythonLexer *getLexer() const { return lexer; }
    void setPythonStyle();
    void setPythonAutocomplete();
    void setFold();
    void unsetFold();
    void resetBreakpoint();
    // Lets the outline follow this editor's text (after a short pause).
    void updateCodeView();
    void updateAutoComplete();
    void setPythonPrintStyle();
    void setNoneAutocomplete();
    void resetPythonPrintStyle(QsciLexer *lexer);

    using LineRange = QPair<int, int>;
    void toggle_commenting();
    QVector<LineRange> get_selections();
    static bool merge_test(const QVector<LineRange> &selections);
    static QVector<LineRange> merge_selections(const QVector<LineRange> &selections);
    using LineTransform = QString (*)(const QString &line, int indent_level);
    void set_commenting(int arg_from_line, int arg_to_line, LineTransform func);
    static QString _comment(const QString &line, int indent_level);
    static QString _uncomment(const QString &line, int indent_level);

    // Receives every completion the learner picks ("Autocomplete: " and the
    // entry). The base does nothing; the main window's subclass overrides it
    // and writes the text to the action log.
    virtual void messenger(const QString &text);

    // How a help page is shown: given the dialog's parent (the main window)
    // and the page's address. By default a new web view in the about dialog,
    // run modally. Tests replace it so that no web view is shown; an empty
    // function restores the default.
    using HelpPageOpener = std::function<void(QWidget *parent, const QUrl &url)>;
    static void setHelpPageOpener(HelpPageOpener opener);

    // The names before `pos` that the completion list and the call tips
    // complete: whole Python names, whatever their letters (the component's
    // own reads only ASCII ones). Positions are byte positions.
    QStringList apiContext(int pos, int &context_start, int &last_word_start) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    // Letters committed by an input method (dead keys, compose, IBus).
    void inputMethodEvent(QInputMethodEvent *event) override;
    // A help snippet of the left menu starts on a line of its own: dropped
    // after or inside a line's text it goes on a new line under it, before
    // the text on a line above it, below the last line after the whole text.
    // The inserted text is left selected, the caret at its end. Any other
    // text goes where it is dropped.
    void dropEvent(QDropEvent *event) override;

private:
    void showStatus(const QString &text);
    QString codeFontFamily();
    QFont screenFont();
    void applyColourTable(QsciLexer *lex);
    void applyBraceColours();
    void applyMarginStyle();
    void applyCallTipColours();
    void restoreWidgetStyles();
    void installLexer(QsciLexer *lex);
    void replaceLexer(PythonLexer *fresh, const QFont &f);
    void releaseSource(QsciAbstractAPIs *old);
    int lineLength(int line) const;
    // Whether Return, pressed while the completion list is open, takes the
    // selected entry: the learner chose it, or the typed word has two
    // letters or more and the entry is more than the word.
    bool returnTakesEntry();
    // Around the delivery of typed text: the list that opens or moves for it
    // shows its own first entry, which the learner has not chosen.
    void beginTyping();
    void endTyping();
    // The document position a drop at `point` of the viewport aims at.
    int snippetDropPosition(const QPoint &point);
    QAction *addMenuAction(const QString &text, void (CodeEditor::*slot)());

    bool m_fontFallbackReported = false;
    HelpWordMarker *m_helpWords = nullptr;
    CharacterCounter *m_characters = nullptr;
    NameCompletion *m_names = nullptr;
    // The font of the margins, which keeps the screen style through a print.
    QFont m_marginFont;
    // True once the learner moved the completion list's selection since the
    // list was last shown for a typed key.
    bool m_entryChosen = false;
    // True while typed text is handled, during which the list follows it.
    bool m_listFollowsTyping = false;
    // Where the word that the open list completes begins.
    long m_listWordStart = 0;
};

} // namespace codeeditor
