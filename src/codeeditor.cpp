/*
 * Implements the Python code editor on top of QsciScintilla: colouring, completion, one
 * breakpoint, clickable help words, snippet drops, comment toggling and the switch between screen
 * and print looks. Construction runs initUi, which installs the first lexer and completion source,
 * and only then makes the helpers for help words, characters and names. setPythonStyle and
 * setPythonPrintStyle each build a fresh lexer, install it, set the widget's colours again, attach
 * a new completion source and delete the old lexer last. Calls to the main window go through
 * mainWindow, which is null when the parent is no EditorHost.
 */
#include "codeeditor.h"

#include "Components/TopMenu/Help/gpldialog.h"
#include "editor/charactercounter.h"
#include "editor/helpsnippet.h"
#include "editor/helpwordmarker.h"
#include "editor/namecompletion.h"
#include "runthread.h"
#include "textrules.h"
#include "ui/sharedgl.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPixmap>
#include <QScrollBar>
#include <QSet>
#include <QStatusBar>
#include <QTabWidget>
#include <QWebEngineView>
#include <memory>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace codeeditor {

namespace {

// Counts of the lexers and completion sources alive now, raised in the constructors and lowered in
// the destructors; liveCount reads them.
std::atomic<int> g_lexers{0};
std::atomic<int> g_sources{0};

// Stops and deletes a completion source. Its preparation runs on a worker
// thread that calls into the lexer, so it must end before the lexer goes.
void deleteSource(QsciAbstractAPIs *source)
{
    // The cast names the library's class, so it matches both the plain source used for printing
    // and the logging subclass of this namespace.
    if (auto *apis = qobject_cast<::QsciAPIs *>(source))
        apis->cancelPreparation();
    delete source;
}

void deleteLexer(QsciLexer *lexer)
{
    if (!lexer)
        return;
    // A source is a child of its lexer and would go with it anyway, but only inside the lexer's
    // own destruction. Deleting the direct children first ends their worker threads while the
    // lexer is still whole.
    const auto sources = lexer->findChildren<QsciAbstractAPIs *>(QString(), Qt::FindDirectChildrenOnly);
    for (QsciAbstractAPIs *source : sources)
        deleteSource(source);
    delete lexer;
}

void printLine(const QString &line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// The values the editor uses when a setting cannot be read.
const int kDefaultSize = 16;
const int kDefaultTab = 6;
const char *const kDefaultCodeFont = "Consolas";

// A whole-number setting, or `fallback` with one printed line saying why.
int wholeNumberSetting(const std::function<QString()> &read, const char *operation, int fallback)
{
    // The read runs inside the try block, so a setting that cannot be read and one that is not a
    // whole number both end in the fallback.
    try {
        return Configuration::toWholeNumber(read());
    } catch (const SettingsError &e) {
        printLine(QStringLiteral("%1: %2 (using %3)")
                      .arg(QString::fromLatin1(operation), e.text(), QString::number(fallback)));
        return fallback;
    }
}

// One opener for the whole process, shared by every editor; while it is empty, help pages open in
// the built-in dialog.
CodeEditor::HelpPageOpener &helpPageOpener()
{
    static CodeEditor::HelpPageOpener opener;
    return opener;
}

void openHelpPageInDialog(QWidget *parent, const QUrl &url)
{
    // Owned here until the dialog takes it: the dialog throws on a broken
    // font setting, and the view must not be left behind.
    std::unique_ptr<QWebEngineView> view(sharedgl::newWebView());
    if (view)
        view->load(url);
    GPLDialog dialog(parent, view.get());
    // Without a web view the dialog still opens, with a notice as the first item of its layout in
    // place of the page.
    if (!view)
        static_cast<QBoxLayout *>(dialog.layout())->insertWidget(0, sharedgl::unavailableNotice());
    // Ownership passes to the dialog here, once its constructor can no longer throw. Keeping the
    // pointer would delete the view twice.
    view.release();
    dialog.exec();
}

} // namespace

// ---------------------------------------------------------------- PythonLexer

PythonLexer::PythonLexer() : QsciLexerPython(nullptr) { ++g_lexers; }

PythonLexer::~PythonLexer() { --g_lexers; }

int PythonLexer::liveCount() { return g_lexers; }

const char *PythonLexer::keywords(int index) const
{
    // Only set 1 has words; a null pointer tells the lexer that the other sets are empty.
    if (index != 1)
        return nullptr;
    // The lexer reads the text after the call, so it must outlive it; the base
    // list is the same for every lexer, so one copy serves all.
    static const QByteArray text = [this] {
        QByteArray t("self  super ");
        if (const char *base = QsciLexerPython::keywords(1))
            t += base;
        return t;
    }();
    return text.constData();
}

// ------------------------------------------------------------------- QsciAPIs

QsciAPIs::QsciAPIs(QsciLexer *lexer) : ::QsciAPIs(lexer)
{
    ++g_sources;
    // The lexer knows its editor only after it has been installed, so a source made before
    // installLexer would get no connection. setPythonStyle keeps that order.
    if (auto *editor = qobject_cast<CodeEditor *>(lexer ? lexer->editor() : nullptr)) {
        connect(this, &QsciAPIs::autocompletelogsignal, editor,
                [editor](const QString &text) { editor->messenger(text); });
    }
}

QsciAPIs::~QsciAPIs() { --g_sources; }

int QsciAPIs::liveCount() { return g_sources; }

void QsciAPIs::autoCompletionSelected(const QString &sel)
{
    ::QsciAPIs::autoCompletionSelected(sel);
    emit autocompletelogsignal(QStringLiteral("Autocomplete: ") + sel);
}

// ---------------------------------------------------------- completion entries

QStringList completionKeywords(const QString &set1)
{
    // The set is one text with blanks between its words, such as "and as assert"; the fixed names
    // are added after the split.
    QStringList words = set1.split(QLatin1Char(' '));
    words << QStringLiteral("super") << QStringLiteral("self") << QStringLiteral("__name__")
          << QStringLiteral("__main__") << QStringLiteral("__init__") << QStringLiteral("__str__")
          << QStringLiteral("__repr__");
    return words;
}

namespace {

// Python's str.strip(chars) for a small set of characters.
QString stripChars(const QString &s, const QString &chars)
{
    int b = 0, e = s.size();
    while (b < e && chars.contains(s.at(b)))
        ++b;
    while (e > b && chars.contains(s.at(e - 1)))
        --e;
    return s.mid(b, e - b);
}

// Reduces a header line to what follows its keyword by stripping single characters, not the word.
// "def topla(a, b):" with "def" loses its d, e and f, stops at the blank and then drops the colon,
// which leaves " topla(a, b)" with the blank in front. The same characters are stripped from the
// end as well.
QString headerItem(const QString &line, const QString &chars)
{
    QString item = stripChars(textrules::strip(line), chars);
    item.remove(QLatin1Char(':'));
    return item;
}

} // namespace

// Builds the list in three groups: the keywords, then each row of the text with its punctuation
// blanked out, then the header items and single words. Each entry ends in "?1", which makes the
// list show the image registered under number 1.
QStringList completionEntries(const QString &text, const QStringList &keywords)
{
    QStringList entries;
    const QString mark = QStringLiteral("?1");
    for (const QString &k : keywords)
        entries << k + mark;

    // Header items: lines that hold "def" or "class", reduced to the rest of
    // the header.
    QStringList secondList;
    // Shared by the header pass and the word pass, so an item enters secondList once, in the order
    // of its first appearance.
    QSet<QString> seen;
    auto collect = [&](const QString &item) {
        if (!seen.contains(item)) {
            seen.insert(item);
            secondList << item;
        }
    };
    for (const QString &line : textrules::splitLines(text)) {
        if (line.contains(QLatin1String("def")))
            collect(headerItem(line, QStringLiteral("def")));
        else if (line.contains(QLatin1String("class")))
            collect(headerItem(line, QStringLiteral("clas")));
    }

    // Punctuation becomes blanks rather than vanishing, so "topla(a,b)" falls apart into topla, a
    // and b instead of merging into one word. Line breaks stay, and the rows still match the
    // lines.
    QString cleaned = text;
    for (const QChar ch : QStringLiteral("\"'()[]:,<>/=;"))
        cleaned.replace(ch, QLatin1Char(' '));
    const QStringList firstList = cleaned.split(QLatin1Char('\n'));

    const QSet<QString> keywordSet(keywords.begin(), keywords.end());
    for (const QString &row : firstList) {
        if (textrules::lstrip(row).startsWith(QLatin1Char('#')))
            continue;
        for (const QString &w : textrules::splitWhitespace(row)) {
            const QChar first = w.at(0);
            if (first >= QLatin1Char('0') && first <= QLatin1Char('9'))
                continue;
            // The keywords already have their entries from the first loop; a word holding "#" is
            // the start of a comment glued to code.
            if (w.contains(QLatin1Char('#')) || keywordSet.contains(w) || seen.contains(w))
                continue;
            // The length is counted in characters, so a letter outside the basic plane counts
            // once. Words of 3 to 15 characters pass. The count comes before the braces are
            // removed: "{ab}" counts as 4, passes and is stored as "ab".
            const int length = textrules::codePointCount(w);
            if (length > 15 || length < 3)
                continue;
            QString x = w;
            for (const QChar ch : QStringLiteral("{}<>;,:"))
                x.remove(ch);
            // The word may have changed since the check above, so collect tests it against the
            // seen items again.
            collect(x);
        }
    }

    for (const QString &line : firstList)
        entries << line + mark;
    for (const QString &name : secondList)
        entries << name + mark;
    return entries;
}

// ----------------------------------------------------------------- help words

QVector<QPair<QString, QString>> loadHelpWords(const QString &file)
{
    QVector<QPair<QString, QString>> map;
    // Every failure below is thrown to the one handler at the end: a file that does not open, text
    // that is not JSON, a top level that is no object, a page that is no string. The caller gets
    // an empty list and one line is printed.
    try {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error(QStringLiteral("%1: %2").arg(file, f.errorString()).toStdString());
        const QByteArray bytes = f.readAll();
        const auto doc = textrules::parseJson(bytes);
        if (!doc.is_object())
            throw std::runtime_error("the help-word file is not a JSON object");
        for (const auto &item : doc.items()) {
            if (!item.value().is_string())
                throw std::runtime_error("the page of \"" + item.key() + "\" is not text");
            map.append({QString::fromStdString(item.key()),
                        QString::fromStdString(item.value().get<std::string>())});
        }
    } catch (const std::exception &e) {
        printLine(QStringLiteral("Load Help Words Error: ") + QString::fromUtf8(e.what()));
        // Drops the pairs read before the failure, so a half-read file gives no help words rather
        // than some of them.
        map.clear();
    }
    return map;
}

// ----------------------------------------------------------------- CodeEditor

const QString CodeEditor::comment_string = QStringLiteral("#");
const QString CodeEditor::line_ending = QStringLiteral("\n");

CodeEditor::CodeEditor(QWidget *parent) : QsciScintilla(parent), c()
{
    // Runs before the three helpers at the end exist, which is why setPythonStyle, called from it,
    // tests m_helpWords first.
    initUi(parent);

    setStyleSheet(QStringLiteral("background-color:#D3EBFF"));
    // The component paints every pixel of what it updates, so the widgets
    // behind it need not be painted first at every key.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    connect(this, &QsciScintilla::indicatorReleased, this, &CodeEditor::onIndicatorReleased);

    QString helpFile;
    try {
        helpFile = Configuration::getHomeDir() + c.getHtmlHelpPath(QStringLiteral("html_help_path")) +
                   QStringLiteral("HelpKeyValueList.json");
    } catch (const SettingsError &e) {
        printLine(QStringLiteral("Load Help Words Error: ") + e.text());
    }
    // An empty path means that the setting could not be read, which has been reported already; the
    // word list then stays empty and the editor works without help words.
    if (!helpFile.isEmpty())
        valueList = loadHelpWords(helpFile);
    m_helpWords = new HelpWordMarker(this, valueList);
    m_characters = new CharacterCounter(this);
    m_names = new NameCompletion(this);
}

CodeEditor::~CodeEditor()
{
    // The widget detaches its lexer itself, but only after this body: detach it
    // now so that the lexer (and its completion source) can go first.
    QsciScintilla::setLexer(nullptr);
    // Deletes the completion sources together with the lexer they belong to.
    deleteLexer(lexer);
}

void CodeEditor::initUi(QWidget *parent)
{
    filename = QString();
    // A parent of another kind, or none, gives null; the methods that talk to the main window test
    // for it and then do nothing.
    mainWindow = dynamic_cast<EditorHost *>(parent);
    debugging = false;

    {
        Configuration settings;
        // The point size is read once here; screenFont uses this stored value for the editor's
        // whole life unless something else sets it.
        pointSize = wholeNumberSetting([&] { return settings.getFontSize(); },
                                       "Load Editor Size Error", kDefaultSize);
        tabWidth = wholeNumberSetting([&] { return settings.getTab(); }, "Load Editor Tab Error",
                                      kDefaultTab);
    }

    verticalScrollBar()->setObjectName(QStringLiteral("codeEditorScroolBarV"));
    horizontalScrollBar()->setObjectName(QStringLiteral("codeEditorScroolBarH"));

    applyBraceColours();
    setBraceMatching(QsciScintilla::SloppyBraceMatch);

    setEdgeColumn(79);

    font = screenFont();
    m_marginFont = font;
    applyMarginStyle();
    // The line number margin is as wide as five digits in the code font, less tabWidth pixels:
    // digits of 10 pixels and a tab width of 4 give 46.
    setMarginWidth(0, QFontMetrics(font).horizontalAdvance(QStringLiteral("00000")) - tabWidth);
    setMarginLineNumbers(0, true);
    // Margin 1 is the one that reports clicks; without this onMarginClicked would not be called
    // for it.
    setMarginSensitivity(1, true);

    // Number 8 is the breakpoint's marker; onMarginClicked adds and deletes it by the same number.
    markerDefine(QsciScintilla::RightArrow, 8);
    setMarkerBackgroundColor(QColor(QStringLiteral("#ffffff")), 8);
    breakpoint = false;
    breakpointLine.reset();

    applyCallTipColours();
    setCallTipsStyle(QsciScintilla::CallTipsContext);
    setCallTipsPosition(QsciScintilla::CallTipsBelowText);
    setCallTipsVisible(-1);

    setCaretWidth(2);
    setIndentationsUseTabs(false);
    setTabWidth(tabWidth);
    SendScintilla(SCI_SETUSETABS, 0);
    // In UTF-8 mode Scintilla's positions are byte offsets, not characters. The drop, completion
    // and selection code below converts between the two wherever it mixes them.
    setUtf8(true);
    SendScintilla(SCI_SETCODEPAGE, 65001);
    setAutoIndent(true);
    setTabIndents(true);
    setBackspaceUnindents(true);
    setMinimumSize(300, 300);

    setPythonStyle();

    // With this policy Qt builds the context menu from the widget's own actions, in the order in
    // which addActions lists them below.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    undoAction = addMenuAction(QStringLiteral("Geri Al"), &CodeEditor::undoContext);
    redoAction = addMenuAction(QStringLiteral("İleri Al"), &CodeEditor::redoContext);
    sepAction1 = addMenuAction(QString(), nullptr);
    cutAction = addMenuAction(QStringLiteral("Kes"), &CodeEditor::cutContext);
    copyAction = addMenuAction(QStringLiteral("Kopyala"), &CodeEditor::copyContext);
    pasteAction = addMenuAction(QStringLiteral("Yapıştır"), &CodeEditor::pasteContext);
    sepAction2 = addMenuAction(QString(), nullptr);
    selectAllAction = addMenuAction(QStringLiteral("Tümünü Seç"), &CodeEditor::getContext);
    sepAction3 = addMenuAction(QString(), nullptr);
    breakpointAction =
        addMenuAction(QStringLiteral("Hata Ayıklayıcıyı Çalıştır"), &CodeEditor::breakpointContext);
    sepAction4 = addMenuAction(QString(), nullptr);
    terminalAction = addMenuAction(QStringLiteral("Terminal Aç"), &CodeEditor::termContext);
    // Here "Ctrl+K" is only part of the label, set off by 17 blanks; the action has no shortcut.
    // The key itself is handled in keyPressEvent.
    commentUncommentAction =
        addMenuAction(QStringLiteral("Yorum işareti ekle/sil") + QString(17, QLatin1Char(' ')) +
                          QStringLiteral("Ctrl+K"),
                      &CodeEditor::commentUncommentContext);
    addActions({undoAction, redoAction, sepAction1, cutAction, copyAction, pasteAction, sepAction2,
                selectAllAction, sepAction3, breakpointAction, sepAction4, terminalAction,
                commentUncommentAction});

    connect(this, &QsciScintillaBase::SCN_FOCUSIN, this, &CodeEditor::onFocusIn);
    connect(this, &QsciScintilla::textChanged, this, &CodeEditor::onTextChanged);
    connect(this, &QsciScintilla::marginClicked, this, &CodeEditor::onMarginClicked);
    // The list's selection moves when it is shown for a typed key, and when
    // the learner moves it (arrow keys, a click into the list).
    connect(this, &QsciScintillaBase::SCN_AUTOCSELECTIONCHANGE, this,
            [this](const char *, int, int position) {
                // A change that arrives while a typed key is being processed comes from the list
                // itself; one at another time is the learner's choice. returnTakesEntry reads both
                // values.
                m_entryChosen = !m_listFollowsTyping;
                m_listWordStart = position;
            });
}

// Makes one entry of the context menu; a null slot makes a separator. The editor is the action's
// parent and deletes it.
QAction *CodeEditor::addMenuAction(const QString &text, void (CodeEditor::*slot)())
{
    auto *action = new QAction(text, this);
    if (slot) {
        connect(action, &QAction::triggered, this, [this, slot] {
            // Nothing may leave a slot into the event loop.
            try {
                (this->*slot)();
            } catch (const std::exception &e) {
                printLine(QStringLiteral("Editor Menu Error: ") + QString::fromUtf8(e.what()));
            }
        });
    } else {
        action->setSeparator(true);
    }
    return action;
}

void CodeEditor::showStatus(const QString &text)
{
    if (!mainWindow)
        return;
    if (QStatusBar *bar = mainWindow->hostStatusBar())
        bar->showMessage(text, 3000);
}

QString CodeEditor::codeFontFamily()
{
    try {
        return c.getCodeFont();
    } catch (const SettingsError &e) {
        // The family is asked for each time a font is built, so the flag keeps a broken setting
        // from printing its line more than once per editor.
        if (!m_fontFallbackReported) {
            m_fontFallbackReported = true;
            printLine(QStringLiteral("Load Editor Font Error: %1 (using %2)")
                          .arg(e.text(), QString::fromLatin1(kDefaultCodeFont)));
        }
        return QString::fromLatin1(kDefaultCodeFont);
    }
}

// Installing a lexer over another one resets the widget's own styles (the
// line numbers, the braces, the call tips) to the component's defaults, so
// they are set again after every change of lexer.
void CodeEditor::applyBraceColours()
{
    setMatchedBraceBackgroundColor(QColor(QStringLiteral("#ffffff")));
    setMatchedBraceForegroundColor(QColor(QStringLiteral("green")));
    setUnmatchedBraceBackgroundColor(QColor(QStringLiteral("#ffffff")));
    setUnmatchedBraceForegroundColor(QColor(QStringLiteral("red")));
}

// Uses m_marginFont rather than font, because font holds the print font for a while during
// setPythonPrintStyle.
void CodeEditor::applyMarginStyle()
{
    setMarginsFont(m_marginFont);
    setMarginsBackgroundColor(QColor(QStringLiteral("#CAD7E0")));
    setMarginsForegroundColor(QColor(QStringLiteral("#6b899f")));
}

void CodeEditor::applyCallTipColours()
{
    setCallTipsForegroundColor(QColor(QStringLiteral("#FFFFFF")));
    setCallTipsBackgroundColor(QColor(QStringLiteral("#282828")));
    setCallTipsHighlightColor(QColor(QStringLiteral("#3b5784")));
}

// Builds the font for the screen from the family setting, asked for at each call, and the stored
// point size.
QFont CodeEditor::screenFont()
{
    QFont f;
    f.setFamily(codeFontFamily());
    f.setFixedPitch(true);
    f.setPointSize(pointSize);
    return f;
}

// --------------------------------------------------------------------- events

void CodeEditor::onFocusIn()
{
    if (mainWindow)
        mainWindow->hostRefresh(this);
}

void CodeEditor::onTextChanged()
{
    if (mainWindow) {
        QTabWidget *notebook = mainWindow->hostNotebook();
        // The editor's own tab, not whichever is current: the open command
        // fills a new editor before its tab exists.
        const int index = notebook ? notebook->indexOf(this) : -1;
        // The reminder appears in debugging mode for an editor that is not on the first tab; an
        // index of -1, an editor without a tab, counts as such.
        if (index != 0 && debugging)
            showStatus(QStringLiteral("Kod Editördeki  satırları silerseniz veya değiştirirseniz Kod "
                                      "Ekranını güncellemeyi unutmayın!"));
        if (index >= 0) {
            const QString title = notebook->tabText(index);
            // The star marks unsaved changes and is added once. With a file name the title is
            // rebuilt from its last part: "/home/ali/odev.py" becomes "odev.py*". Without one the
            // star goes behind the present title.
            if (!title.contains(QLatin1Char('*'))) {
                if (!filename.isEmpty())
                    notebook->setTabText(index, filename.section(QLatin1Char('/'), -1) +
                                                    QLatin1Char('*'));
                else
                    notebook->setTabText(index, title + QLatin1Char('*'));
            }
        }
    }
}

// Keeps at most one breakpoint. A click on a marked line removes it; a click on an unmarked line
// sets one only while there is none, so moving it takes two clicks. Lines count from 0 in the
// widget and from 1 in breakpointLine: a click on line index 4 stores 5.
void CodeEditor::onMarginClicked(int, int line, Qt::KeyboardModifiers)
{
    if (markersAtLine(line) != 0) {
        markerDelete(line, 8);
        breakpoint = false;
        breakpointLine.reset();
        showStatus(QStringLiteral("Hata Ayıklayıcı Silindi"));
    } else if (!breakpoint) {
        markerAdd(line, 8);
        breakpoint = true;
        breakpointLine = line + 1;
        showStatus(QStringLiteral("Hata ayıklayıcı atandı ") + QString::number(line + 1));
    }
}

QString CodeEditor::checkPath(const QString &path)
{
    QString p = path;
    return p.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

void CodeEditor::keyPressEvent(QKeyEvent *event)
{
    // Only Return looks at the completion list; every other key costs a
    // switch and two stores.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (isListActive() && !returnTakesEntry())
            cancelList(); // the key then breaks the line as without a list
        break;
    // These keys must not call beginTyping. Down makes m_entryChosen true, and a Shift pressed
    // before Return would otherwise forget that choice.
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        break;
    default:
        // A typed key shows the list anew with its own first entry.
        beginTyping();
    }
    // The base class opens, filters and moves the list inside this call, so the flag set by
    // beginTyping has to hold until it returns and be cleared right after.
    QsciScintilla::keyPressEvent(event);
    endTyping();
    // The comparison is exact: Ctrl+Shift+K does not toggle. It runs after the base class has
    // handled the key.
    if (event->key() == Qt::Key_K && QGuiApplication::keyboardModifiers() == Qt::ControlModifier)
        toggle_commenting();
}

// Starts a typed key: the earlier choice in the list is void, and selection changes up to
// endTyping count as the list's own.
void CodeEditor::beginTyping()
{
    m_entryChosen = false;
    m_listFollowsTyping = true;
}

void CodeEditor::endTyping() { m_listFollowsTyping = false; }

void CodeEditor::inputMethodEvent(QInputMethodEvent *event)
{
    // A dead key, a compose sequence or an input method delivers its letters
    // here, not as key presses: they open and move the list as typed ones do.
    const bool typed = !event->commitString().isEmpty() || !event->preeditString().isEmpty();
    if (typed)
        beginTyping();
    QsciScintilla::inputMethodEvent(event);
    if (typed)
        endTyping();
}

void CodeEditor::dropEvent(QDropEvent *event)
{
    // Only the help menu's snippets start on a line of their own; text from
    // another program, the chat panel, the console or an editor goes where
    // it is dropped, as the learner aimed it (between a call's brackets).
    const QMimeData *data = event->mimeData();
    if (isReadOnly() || !helpsnippet::isSnippet(data) || !data->hasText()) {
        QsciScintilla::dropEvent(event);
        return;
    }
    const int at = snippetDropPosition(event->pos());
    // The snippet's line ends as the document has them.
    const long eolMode = SendScintilla(SCI_GETEOLMODE);
    const QString eol = eolMode == SC_EOL_CRLF ? QStringLiteral("\r\n")
                        : eolMode == SC_EOL_CR ? QStringLiteral("\r")
                                               : line_ending;
    QString snippet = data->text();
    // Brings each kind of line end to "\n" first, so the step to the document's own line end
    // cannot double a "\r".
    snippet.replace(QStringLiteral("\r\n"), line_ending).replace(QLatin1Char('\r'), line_ending);
    if (eol != line_ending)
        snippet.replace(line_ending, eol);
    const int line = int(SendScintilla(SCI_LINEFROMPOSITION, at));
    const int lineStart = int(SendScintilla(SCI_POSITIONFROMLINE, line));
    const int lineEnd = int(SendScintilla(SCI_GETLINEENDPOSITION, line));
    const int textStart = int(SendScintilla(SCI_GETLINEINDENTPOSITION, line));
    // The line breaks that keep the snippet apart from the line's text.
    QString before, after;
    int insertAt = at;
    // Take the line "    x = 1" from byte 20 to 29, its text starting at 24, and the snippet
    // "print()". Dropped at 22, it goes in at 20 with a line break after it and is selected from
    // 20 to 27. Dropped at 26, it goes in at 29 behind a line break and is selected from 30 to 37.
    // On a blank line it goes exactly where it was dropped.
    if (textStart < lineEnd) { // the line holds text
        if (at <= textStart) {
            // Before the line's text: the snippet goes above it, the text
            // stays on a line of its own.
            insertAt = lineStart;
            if (!snippet.endsWith(eol))
                after = eol;
        } else {
            insertAt = lineEnd;
            before = eol;
        }
    }
    event->acceptProposedAction();
    // Sizes are taken from the UTF-8 form, since the positions are bytes; QString lengths would be
    // too short once the snippet holds a letter such as "ş".
    const int start = insertAt + int(before.toUtf8().size());
    const int end = start + int(snippet.toUtf8().size());
    const QByteArray bytes = (before + snippet + after).toUtf8();
    SendScintilla(SCI_INSERTTEXT, static_cast<unsigned long>(insertAt), bytes.constData());
    // As a drop leaves it: the snippet selected, the caret at its end.
    SendScintilla(SCI_SETSEL, static_cast<unsigned long>(start), long(end));
}

// Turns a point in the widget into a byte position. With the last line's top at 200 and a line
// height of 18, a y of 218 or more gives the end of the text.
int CodeEditor::snippetDropPosition(const QPoint &point)
{
    // Below the last line means after the whole text, wherever sideways.
    const int last = int(SendScintilla(SCI_GETLINECOUNT)) - 1;
    const int lastTop = int(SendScintilla(SCI_POINTYFROMPOSITION, 0UL, SendScintilla(SCI_POSITIONFROMLINE, last)));
    if (point.y() >= lastTop + int(SendScintilla(SCI_TEXTHEIGHT, last)))
        return int(SendScintilla(SCI_GETLENGTH));
    return int(SendScintilla(SCI_POSITIONFROMPOINT, static_cast<unsigned long>(point.x()), long(point.y())));
}

// Tells the completion which words stand before pos and where they start. The line's text up to
// pos goes to NameCompletion::read, which answers in QString indexes; both are turned back into
// byte positions of the document.
QStringList CodeEditor::apiContext(int pos, int &context_start, int &last_word_start)
{
    // The component reads no further back than the line's start either.
    const long line = SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(pos));
    const long lineStart = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    QByteArray bytes;
    if (pos > lineStart) {
        // The pointer leads into Scintilla's own buffer and holds only until the next call that
        // may change it, so the bytes are copied at once.
        if (const auto *p = reinterpret_cast<const char *>(SendScintilla(
                SCI_GETRANGEPOINTER, static_cast<unsigned long>(lineStart), long(pos - lineStart))))
            bytes = QByteArray(p, int(pos - lineStart));
    }
    const QString before = QString::fromUtf8(bytes);
    QsciLexer *current = QsciScintilla::lexer();
    const NameCompletion::Context context =
        NameCompletion::read(before, current ? current->autoCompletionWordSeparators() : QStringList());
    // Line start plus the UTF-8 size of the text before the index. With the line at byte 100 and
    // "ş.ad" before the caret, index 2 gives 103, since "ş" takes two bytes.
    auto bytePosition = [&](int index) { return int(lineStart) + before.left(index).toUtf8().size(); };
    context_start = bytePosition(context.contextStart);
    // -1 means that there is no last word and is passed on as it is, not shifted by the line
    // start.
    last_word_start = context.lastWordStart < 0 ? -1 : bytePosition(context.lastWordStart);
    return context.words;
}

// Decides whether Return accepts the highlighted entry or breaks the line. An entry the learner
// moved to is taken. Otherwise at least two characters must be typed and the entry must differ
// from them: "pr" takes "print", while "p" alone or a complete "print" gives a new line.
bool CodeEditor::returnTakesEntry()
{
    if (m_entryChosen)
        return true;
    const long start = m_listWordStart;
    const long caret = SendScintilla(SCI_GETCURRENTPOS);
    // With the caret at or before the word's start nothing is typed, and the range below would be
    // empty or negative.
    if (caret <= start)
        return false;
    const auto *bytes = reinterpret_cast<const char *>(
        SendScintilla(SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), caret - start));
    if (!bytes)
        return false;
    const QByteArray typed(bytes, int(caret - start));
    if (textrules::codePointCount(QString::fromUtf8(typed)) < 2)
        return false;
    // Called twice: with a null buffer it only returns the length, then it fills a buffer that has
    // one byte more for the closing zero, which truncate cuts off again.
    const long length = SendScintilla(SCI_AUTOCGETCURRENTTEXT, 0UL, static_cast<void *>(nullptr));
    if (length <= 0)
        return false;
    QByteArray entry(int(length) + 1, '\0');
    SendScintilla(SCI_AUTOCGETCURRENTTEXT, 0UL, static_cast<void *>(entry.data()));
    entry.truncate(int(length));
    // An entry equal to the typed word would only swallow the line break.
    return entry != typed;
}

void CodeEditor::keyReleaseEvent(QKeyEvent *e)
{
    updateCodeView();
    // Rebuilds the completion source from the whole text when Return is released rather than at
    // each key, as this reads every line.
    if (e->key() == Qt::Key_Return)
        updateAutoComplete();
    // Each release of Backspace drops the breakpoint, whichever line the caret is on.
    if (e->key() == Qt::Key_Backspace)
        resetBreakpoint();
}

// Marker, flag and line number describe the same breakpoint and have to change together.
// breakpointLine is a plain number that does not follow edits, so undo, redo, cut and paste from
// the menu call this before they can move lines.
void CodeEditor::resetBreakpoint()
{
    markerDeleteAll();
    breakpoint = false;
    breakpointLine.reset();
}

void CodeEditor::updateCodeView()
{
    if (mainWindow)
        mainWindow->hostCodeViewUpdate(this);
}

// Folding uses margin 2, beside the line numbers in margin 0 and the breakpoint marker in margin
// 1.
void CodeEditor::setFold() { setFolding(QsciScintilla::CircledTreeFoldStyle, 2); }

void CodeEditor::unsetFold() { setFolding(QsciScintilla::NoFoldStyle); }

// --------------------------------------------------------------- context menu

void CodeEditor::undoContext()
{
    resetBreakpoint();
    undo();
}

void CodeEditor::redoContext()
{
    resetBreakpoint();
    redo();
}

void CodeEditor::cutContext()
{
    resetBreakpoint();
    cut();
}

void CodeEditor::copyContext()
{
    resetBreakpoint();
    copy();
}

void CodeEditor::pasteContext()
{
    resetBreakpoint();
    paste();
}

void CodeEditor::getContext() { selectAll(); }

void CodeEditor::breakpointContext()
{
    if (mainWindow)
        mainWindow->hostOnCode();
}

// Starts the terminal command that the settings hold for this system, on a thread of its own so
// that the editor does not wait for it. The settings are read at each call. A failure ends in a
// status message and starts nothing.
void CodeEditor::termContext()
{
    QString command;
    try {
        Configuration settings;
        command = settings.getTerminal(settings.getSystem());
    } catch (const SettingsError &e) {
        printLine(QStringLiteral("Open Terminal Error: ") + e.text());
        // A settings file that cannot be read gets its own message; each other kind of error is
        // shown as a missing command.
        showStatus(e.kind() == SettingsError::Read
                       ? QStringLiteral("Terminal açılamadı: ayar dosyası okunamadı!")
                       : QStringLiteral("Terminal açılamadı: ayarlarda bu sistem için bir terminal "
                                        "komutu yok!"));
        return;
    }
    // A command of blanks alone is treated like a missing one.
    if (command.trimmed().isEmpty()) {
        showStatus(QStringLiteral("Terminal açılamadı: ayarlarda bu sistem için bir terminal komutu yok!"));
        return;
    }
    // The thread frees itself when the shell returns.
    (new RunThread(command))->start();
}

void CodeEditor::commentUncommentContext() { toggle_commenting(); }

// ------------------------------------------------------------- lexer, colours

void CodeEditor::applyColourTable(QsciLexer *lex)
{
    lex->setDefaultPaper(QColor(QStringLiteral("white")));
    lex->setDefaultColor(QColor(QStringLiteral("black")));
    lex->setColor(QColor(QStringLiteral("black")), QsciLexerPython::Default);
    // Given without a style number, the paper applies to every style, so tokens that the table
    // does not name get a white background too.
    lex->setPaper(QColor(QStringLiteral("white")));
    static const struct {
        int style;
        const char *colour;
    } table[] = {
        {QsciLexerPython::Comment, "green"},
        {QsciLexerPython::Number, "#448AFF"},
        {QsciLexerPython::DoubleQuotedString, "#A60092"},
        {QsciLexerPython::SingleQuotedString, "#A60092"},
        {QsciLexerPython::Keyword, "#0D47A1"},
        {QsciLexerPython::TripleSingleQuotedString, "gray"},
        {QsciLexerPython::TripleDoubleQuotedString, "gray"},
        {QsciLexerPython::ClassName, "#0D47A1"},
        {QsciLexerPython::FunctionMethodName, "#007f7f"},
        {QsciLexerPython::Operator, "black"},
        {QsciLexerPython::Identifier, "black"},
        {QsciLexerPython::CommentBlock, "gray"},
        {QsciLexerPython::UnclosedString, "green"},
        {QsciLexerPython::HighlightedIdentifier, "gray"},
        {QsciLexerPython::Decorator, "#5DD3AF"},
    };
    // Runs after the defaults above, so that each row replaces the colour of its own style only.
    for (const auto &row : table)
        lex->setColor(QColor(QString::fromLatin1(row.colour)), row.style);
}

void CodeEditor::installLexer(QsciLexer *lex)
{
    // Installing a lexer clears every indicator of the document: the help
    // words (0) and the error marks (1) would vanish with each print, so
    // their ranges are put back.
    struct Run {
        int indicator, start, length, value;
    };
    QVector<Run> runs;
    const int length = this->length();
    for (int indicator : {0, 1}) {
        int pos = 0;
        // Walks from one change of the indicator to the next. In a text of 50 bytes with one mark
        // on bytes 10 to 14, the steps are 0 to 10 with value 0, 10 to 15 with its value, which is
        // stored, and 15 to 50 with value 0.
        while (pos < length) {
            const int end = int(SendScintilla(SCI_INDICATOREND, indicator, pos));
            const int value = int(SendScintilla(SCI_INDICATORVALUEAT, indicator, pos));
            if (value)
                runs.append({indicator, pos, end - pos, value});
            // An end that does not move forward would keep the loop at the same place for good.
            if (end <= pos)
                break;
            pos = end;
        }
    }
    // Filling a range works with the current indicator and value, which other code may have set;
    // they are kept here and put back after the fills.
    const long current = SendScintilla(SCI_GETINDICATORCURRENT);
    const long currentValue = SendScintilla(SCI_GETINDICATORVALUE);
    QsciScintilla::setLexer(lex);
    for (const Run &r : qAsConst(runs)) {
        SendScintilla(SCI_SETINDICATORCURRENT, r.indicator);
        SendScintilla(SCI_SETINDICATORVALUE, r.value);
        SendScintilla(SCI_INDICATORFILLRANGE, r.start, r.length);
    }
    SendScintilla(SCI_SETINDICATORCURRENT, current);
    SendScintilla(SCI_SETINDICATORVALUE, currentValue);
}

void CodeEditor::restoreWidgetStyles()
{
    applyBraceColours();
    applyMarginStyle();
    applyCallTipColours();
}

// Only points the member at the new lexer and gives it its font. The old one is neither detached
// nor deleted: the caller holds it and frees it once the new one is in use.
void CodeEditor::replaceLexer(PythonLexer *fresh, const QFont &f)
{
    lexer = fresh;
    lexer->setFont(f);
}

// Gives the editor its screen look, at construction and again after printing. The order matters:
// the lexer is installed before the completion source is made, because the source finds its editor
// through the lexer, and the widget's colours follow the installation that resets them.
void CodeEditor::setPythonStyle()
{
    setAutoIndent(true);
    PythonLexer *old = lexer;
    replaceLexer(new PythonLexer, font);
    lexer->setFoldComments(true);
    installLexer(lexer);
    restoreWidgetStyles();
    applyColourTable(lexer);
    setPythonAutocomplete();
    setFold();
    if (m_helpWords)
        m_helpWords->setShown(true);
    // Only now, with the new lexer and its completion source attached; the
    // old lexer takes its own sources with it.
    deleteLexer(old);
}

// Prepares the editor for the printer: 10-point code font, no folding, no help-word marks and an
// empty completion source. setPythonStyle brings the screen look back.
void CodeEditor::setPythonPrintStyle()
{
    QFont printFont;
    printFont.setFamily(codeFontFamily());
    printFont.setFixedPitch(true);
    printFont.setPointSize(10);
    QWidget::setFont(printFont);
    font = printFont;

    PythonLexer *old = lexer;
    replaceLexer(new PythonLexer, printFont);
    installLexer(lexer);
    restoreWidgetStyles();
    // On paper the line numbers are no larger than the code beside them (the
    // tallest style sets the height of every printed line), and the help-word
    // marks, which only a click on the screen uses, are left out.
    setMarginsFont(printFont);
    if (m_helpWords)
        m_helpWords->setShown(false);
    applyColourTable(lexer);
    setNoneAutocomplete();
    unsetFold();
    // The member goes back to the screen font at once, because setPythonStyle builds its lexer
    // with it; the print lexer has had its own font since replaceLexer. m_marginFont was not
    // touched.
    font = screenFont();
    deleteLexer(old);
}

// Puts the screen font back on the widget and on the given lexer, if there is one; a null lex
// still resets the widget and the margin. It makes no new lexer and leaves the completion source
// alone.
void CodeEditor::resetPythonPrintStyle(QsciLexer *lex)
{
    font = screenFont();
    QWidget::setFont(font);
    if (lex) {
        lex->setFont(font);
        installLexer(lex);
        applyBraceColours();
        applyCallTipColours();
    }
    // Stored as well as applied, so that a later applyMarginStyle uses the same font. The margin's
    // width and colours set here differ from those of initUi and stay until applyMarginStyle sets
    // its colours again.
    m_marginFont = font;
    setMarginsFont(font);
    setMarginWidth(0, QFontMetrics(font).horizontalAdvance(QStringLiteral("00000")) + 5);
    setMarginLineNumbers(0, true);
    setMarginsBackgroundColor(QColor(QStringLiteral("#000000")));
    setMarginsForegroundColor(QColor(QStringLiteral("#FFFFFF")));
    setFoldMarginColors(QColor(QStringLiteral("blue")), QColor(QStringLiteral("blue")));
}

// ----------------------------------------------------------------- completion

void CodeEditor::setPythonAutocomplete()
{
    // The list opens from the first typed character; returnTakesEntry keeps a Return after that
    // one character from accepting an entry.
    setAutoCompletionThreshold(1);
    setAutoCompletionSource(QsciScintilla::AcsAPIs);
    // The list's own default of five rows (fewer once a sideways scroll bar
    // takes its share) showed too little of the text's names: eight rows.
    SendScintilla(SCI_AUTOCSETMAXHEIGHT, 8);
    updateAutoComplete();
}

void CodeEditor::setNoneAutocomplete()
{
    QsciAbstractAPIs *old = autocomplete;
    // The library's plain class is used, so selections are not logged. Constructing it attaches it
    // to the lexer in place of the old one; completion stays switched on but finds no entries.
    auto *source = new ::QsciAPIs(lexer);
    autocomplete = source;
    source->clear();
    source->prepare();
    setAutoCompletionThreshold(1);
    setAutoCompletionSource(QsciScintilla::AcsAPIs);
    releaseSource(old);
}

// Makes a new source from the keywords and the current text and puts it in place of the old one.
// Constructing it with the lexer as parent attaches it, and only then may the old source go.
void CodeEditor::updateAutoComplete()
{
    QsciAbstractAPIs *old = autocomplete;
    auto *source = new QsciAPIs(lexer);
    autocomplete = source;
    keywords = completionKeywords(QString::fromUtf8(lexer->keywords(1)));
    // Number 1 must match the "?1" that completionEntries puts behind each entry.
    registerImage(1, QPixmap(QStringLiteral(":/icon/images/redball.png")));
    for (const QString &entry : completionEntries(text(), keywords))
        source->add(entry);
    // Entries added to a source are not offered until it has been prepared, so this follows the
    // loop. The work goes on in a worker thread after the call returns.
    source->prepare();
    releaseSource(old);
}

// Reads the parent of the old source, so that source must still exist: a style change has to
// delete the old lexer after the new source is in place, not before.
void CodeEditor::releaseSource(QsciAbstractAPIs *old)
{
    // A source of an older lexer goes with that lexer; one of the current
    // lexer is no longer consulted once the new one is attached.
    if (!old || old == autocomplete || old->parent() != lexer)
        return;
    deleteSource(old);
}

void CodeEditor::messenger(const QString &) {}

// ----------------------------------------------------------------- help words

void CodeEditor::indicatorFill()
{
    if (m_helpWords)
        m_helpWords->remarkAll();
}

QMap<int, QString> CodeEditor::wordDict() const
{
    return m_helpWords ? m_helpWords->marks() : QMap<int, QString>();
}

QString CodeEditor::helpWordAt(int position) const
{
    // The release of a click on another indicator (the error marks) opens
    // nothing. Of words whose marks overlap there, the one that starts last.
    if (!m_helpWords || SendScintilla(SCI_INDICATORVALUEAT, HelpWordMarker::indicator, position) == 0)
        return QString();
    return m_helpWords->wordAt(position);
}

int CodeEditor::characterCount() const
{
    return m_characters ? m_characters->count() : 0;
}

// Opens the help page of the clicked word. A click that hits no help word ends at the empty value;
// a failure on the way is printed and goes no further than this slot.
void CodeEditor::onIndicatorReleased(int line, int index, Qt::KeyboardModifiers)
{
    try {
        const QString value = helpWordAt(positionFromLineIndex(line, index));
        if (value.isEmpty())
            return;
        QString page;
        // The search runs to the end of the list, so of two entries with the same word the later
        // one gives the page.
        for (const auto &entry : qAsConst(valueList)) {
            if (entry.first == value)
                page = entry.second;
        }

        Configuration settings;
        const QString dosyaPath = Configuration::getHomeDir() +
                                  settings.getHtmlHelpPath(QStringLiteral("html_help_path")) + page;
        const QUrl url = QUrl::fromLocalFile(dosyaPath);
        QWidget *parent = mainWindow ? mainWindow->hostWindow() : window();
        if (helpPageOpener())
            helpPageOpener()(parent, url);
        else
            openHelpPageInDialog(parent, url);
    } catch (const std::exception &e) {
        printLine(QStringLiteral("Open Help Page Error: ") + QString::fromUtf8(e.what()));
    }
}

// Applies to every editor of the process; an empty function brings the built-in dialog back.
void CodeEditor::setHelpPageOpener(HelpPageOpener opener) { helpPageOpener() = std::move(opener); }

// ---------------------------------------------------------- comment toggling

int CodeEditor::lineLength(int line) const
{
    // Counted the way the widget counts line indexes: characters, not UTF-16
    // units.
    return textrules::codePointCount(text(line));
}

// Returns the first and last line of each selection and leaves the columns out, since toggling
// works on whole lines. A bare caret counts as an empty selection and gives its own line.
QVector<CodeEditor::LineRange> CodeEditor::get_selections()
{
    QVector<LineRange> selections;
    const int count = int(SendScintilla(SCI_GETSELECTIONS));
    for (int i = 0; i < count; ++i) {
        const int start = int(SendScintilla(SCI_GETSELECTIONNSTART, i));
        const int end = int(SendScintilla(SCI_GETSELECTIONNEND, i));
        int startLine, startIndex, endLine, endIndex;
        lineIndexFromPosition(start, &startLine, &startIndex);
        lineIndexFromPosition(end, &endLine, &endIndex);
        selections.append({startLine, endLine});
    }
    // The merge compares neighbours only, so the ranges must be in order of their first line.
    std::sort(selections.begin(), selections.end());
    return selections;
}

// True while one range ends on the line where the next begins. Left unmerged, that line would be
// toggled twice.
bool CodeEditor::merge_test(const QVector<LineRange> &selections)
{
    for (int i = 1; i < selections.size(); ++i) {
        if (selections[i - 1].second == selections[i].first)
            return true;
    }
    return false;
}

// One pass joins neighbouring pairs, and skip_flag says that the previous range has already gone
// into a pair. From (1,2), (2,4), (4,5) the first pass makes (1,4), (4,5), and the next makes
// (1,5). Each pass that finds a pair shortens the list, so the loop in toggle_commenting ends.
QVector<CodeEditor::LineRange> CodeEditor::merge_selections(const QVector<LineRange> &selections)
{
    if (selections.size() < 2)
        return selections;
    QVector<LineRange> merged_selections;
    bool skip_flag = false;
    for (int i = 1; i < selections.size(); ++i) {
        const LineRange &previous = selections[i - 1];
        const LineRange &current = selections[i];
        if (previous.second == current.first && !skip_flag) {
            merged_selections.append({previous.first, current.second});
            skip_flag = true;
        } else {
            if (!skip_flag)
                merged_selections.append(previous);
            // A range is normally added when it is the previous one; the last has no successor and
            // is added here.
            if (i == selections.size() - 1)
                merged_selections.append(current);
            skip_flag = false;
        }
    }
    return merged_selections;
}

void CodeEditor::toggle_commenting()
{
    QVector<LineRange> selections = get_selections();
    while (merge_test(selections))
        selections = merge_selections(selections);

    // Groups the changes of every block, so that one undo takes the whole toggle back.
    beginUndoAction();
    for (const LineRange &block : qAsConst(selections)) {
        // The first line of a block decides for the whole block: if it starts with "#" after its
        // indent, the block is uncommented, otherwise commented. The transforms add and remove no
        // lines, so the line numbers of later blocks stay valid.
        const QString first = textrules::lstrip(text(block.first));
        if (first.startsWith(comment_string))
            set_commenting(block.first, block.second, &CodeEditor::_uncomment);
        else
            set_commenting(block.first, block.second, &CodeEditor::_comment);
    }
    SendScintilla(SCI_CLEARSELECTIONS);
    for (int i = 0; i < selections.size(); ++i) {
        const LineRange &block = selections[i];
        // The lengths are measured after the change, so the new selection covers the added or
        // removed "#" correctly.
        const int start_index = positionFromLineIndex(block.first, 0);
        const int length = lineLength(block.second);
        const bool lastLine = block.second == lines() - 1;
        const int end_index = positionFromLineIndex(block.second, lastLine ? length : length - 1);
        // The first block replaces the existing selection and the others are added to it.
        SendScintilla(i == 0 ? SCI_SETSELECTION : SCI_ADDSELECTION, start_index, end_index);
    }
    endUndoAction();
}

// Selects the lines whole, without the last line's break, runs func over each and replaces them in
// one step. For "    a = 1" and "        b = 2" the smallest indent is 4, so commenting gives "
// #a = 1" and "    #    b = 2", with the marks in one column.
void CodeEditor::set_commenting(int arg_from_line, int arg_to_line, LineTransform func)
{
    const int from_line = arg_from_line;
    const int to_line = arg_to_line;
    int to_index = lineLength(to_line);
    if (to_line != lines() - 1)
        to_index -= 1;
    setSelection(from_line, 0, to_line, to_index);

    QStringList selected_list = selectedText().split(QLatin1Char('\n'));
    int min_indent_level = -1;
    for (const QString &piece : qAsConst(selected_list)) {
        // Empty lines take part as well: one inside the block has an indent of 0 and moves every
        // mark to the first column.
        const int indent = piece.size() - textrules::lstrip(piece).size();
        if (min_indent_level < 0 || indent < min_indent_level)
            min_indent_level = indent;
    }
    if (min_indent_level < 0)
        min_indent_level = 0;
    for (QString &piece : selected_list)
        piece = func(piece, min_indent_level);
    replaceSelectedText(selected_list.join(line_ending));
}

QString CodeEditor::_comment(const QString &line, int indent_level)
{
    // A blank line stays as it is, so commenting a block leaves no lone marks behind.
    if (textrules::strip(line).isEmpty())
        return line;
    return line.left(indent_level) + comment_string + line.mid(indent_level);
}

QString CodeEditor::_uncomment(const QString &line, int)
{
    // Removes just the first "#", which is the leading one because nothing but blanks stands
    // before it: "    #a = 1" becomes "    a = 1". Lines without a leading mark pass unchanged, so
    // a block may mix both kinds.
    if (textrules::strip(line).startsWith(comment_string)) {
        QString result = line;
        result.remove(result.indexOf(comment_string), comment_string.size());
        return result;
    }
    return line;
}

} // namespace codeeditor
