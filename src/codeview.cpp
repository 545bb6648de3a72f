/*
 * Builds an outline of the current text's class and function headers and runs three commands on
 * the current file. Text enters through `followEditor`, waits for a pause in typing, and is then
 * read by `catchUp`, which hands the result of `makeDictForCodeView` to `updateCodeView`. That
 * fills `code` and `linenumbers`, two lists sharing one index, from which `gotoPos` places the
 * caret. The commands begin with `saveCurrent`, so the checks and the compiler work on the saved
 * file, and each stops early when there is no editor or no file name.
 */
#include "codeview.h"

#include "kivra.h"
#include "tabwidget.h"
#include "textrules.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QScrollBar>
#include <QStatusBar>
#include <cstdio>
#include <exception>

CodeView::CodeView(kivra::MainWindow *parent, tabwidget::TabWidget *notebook_)
    : QListWidget(nullptr), notebook(notebook_), mainWindow(parent)
{
    if (mainWindow)
        mainWindow->setObjectName(QStringLiteral("codeViewMainWidget"));
    verticalScrollBar()->setObjectName(QStringLiteral("codeViewScrollBarV"));
    horizontalScrollBar()->setObjectName(QStringLiteral("codeViewScrollBarH"));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &CodeView::openMenu);
    // The menu has no parent, so the destructor deletes it. The actions are children of this view
    // and go with it.
    popMenu = new QMenu;
    popMenu->setObjectName(QStringLiteral("codeViewPopMenu"));
    codeAction = new QAction(QStringLiteral("Geçersiz dosya bulundu "), this);
    codeCheckAction = new QAction(QStringLiteral("Kod Stil Kontrolü Yap (pyton yazım denetleyicisi kullanarak)"), this);
    compileAction = new QAction(QStringLiteral("Derle"), this);
    connect(codeAction, &QAction::triggered, this, &CodeView::onCode);
    connect(codeCheckAction, &QAction::triggered, this, &CodeView::onCodeCheck);
    connect(compileAction, &QAction::triggered, this, &CodeView::onCompile);
    popMenu->addAction(codeAction);
    popMenu->addSeparator();
    popMenu->addAction(codeCheckAction);
    popMenu->addSeparator();
    popMenu->addAction(compileAction);
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *) { gotoPos(); });
    // Starting a running timer again restarts its interval, so the pause counts from the latest
    // `followEditor` call.
    m_followTimer.setSingleShot(true);
    m_followTimer.setInterval(followPauseMs);
    connect(&m_followTimer, &QTimer::timeout, this, &CodeView::catchUp);
}

CodeView::~CodeView()
{
    delete popMenu;
}

void CodeView::openMenu(const QPoint &position)
{
    popMenu->exec(mapToGlobal(position));
}

QMap<int, QString> CodeView::makeDictForCodeView(const QString &text)
{
    // Lines end at every line break of the text rules (CR LF as one); a
    // break at the very end starts no further line. One pass, nothing kept;
    // only header lines are copied out of the text.
    QMap<int, QString> entries;
    int number = 0;
    int start = 0;
    const int n = text.size();
    const QChar *chars = text.constData();
    auto take = [&](int end) {
        ++number;
        // Outer white space off, by the text rules' white-space set.
        int from = start, to = end;
        while (from < to && textrules::isSpace(chars[from].unicode()))
            ++from;
        while (to > from && textrules::isSpace(chars[to - 1].unicode()))
            --to;
        const QStringView line(chars + from, to - from);
        if (line.startsWith(QLatin1String("class ")) || line.startsWith(QLatin1String("def ")))
            entries.insert(number, line.toString());
    };
    for (int i = 0; i < n; ++i) {
        const char16_t ch = chars[i].unicode();
        if (!textrules::isLineBreak(ch))
            continue;
        take(i);
        if (ch == u'\r' && i + 1 < n && chars[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < n)
        take(n);
    return entries;
}

void CodeView::updateCodeView(const QMap<int, QString> &codeViewDict)
{
    // A waiting read is dropped along with its editor; otherwise it would fire later and overwrite
    // the outline given here.
    m_followTimer.stop();
    m_following.clear();
    clear();
    // A QMap gives values and keys in ascending key order, so `code[i]` is the header at
    // `linenumbers[i]`.
    code = codeViewDict.values();
    linenumbers = codeViewDict.keys();
}

void CodeView::followEditor(QsciScintilla *editor)
{
    m_following = editor;
    m_followTimer.start();
}

void CodeView::catchUp()
{
    m_followTimer.stop();
    // The guarded pointer is null when the editor was destroyed during the pause; the outline then
    // stays as it was.
    if (QsciScintilla *editor = m_following.data())
        updateCodeView(makeDictForCodeView(editor->text()));
    m_following.clear();
}


void CodeView::gotoPos()
{
    catchUp();
    const int row = currentRow();
    kivra::CodeEditor *textPad = notebook ? notebook->textPad.data() : nullptr;
    if (row >= 0 && row < linenumbers.size() && textPad) {
        const int linenumber = linenumbers.at(row) - 1;
        textPad->setCursorPosition(linenumber, textPad->QsciScintilla::lineLength(linenumber) - 1);
        textPad->setFocus();
    }
    clearSelection();
}

void CodeView::refresh()
{
    clearSelection();
}

void CodeView::showStatus(const QString &message)
{
    if (mainWindow && mainWindow->statusBar)
        mainWindow->statusBar->showMessage(message, 3000);
}

kivra::CodeEditor *CodeView::saveCurrent()
{
    clearSelection();
    if (!notebook || !notebook->textPad || !mainWindow)
        return nullptr;
    // The editor is read from the notebook again after the save, so the caller gets the one that
    // is current then.
    mainWindow->save();
    return notebook->textPad.data();
}

void CodeView::onCode()
{
    QPointer<kivra::CodeEditor> textPad = saveCurrent();
    if (!textPad)
        return;
    if (textPad->filename.isEmpty()) {
        showStatus(QStringLiteral("Dosya adı olmadan kullanılmayan kod bulunamıyor!"));
    } else {
        try {
            // The dialog can be destroyed while its own event loop runs; the guard is then null
            // and the delete below does nothing.
            QPointer<QDialog> dialog = createDeadCodeDialog(textPad);
            dialog->setModal(false);
            // Set just before the dialog runs and lowered after the try block, so an exception
            // caught here does not leave it on.
            textPad->debugging = true;
            dialog->exec();
            delete dialog.data();
        } catch (const std::exception &e) {
            std::printf("Ölü kod bulunurken hata oluştu: %s\n", e.what());
            std::fflush(stdout);
        }
    }
    if (textPad) // the tab may have gone while the dialog was open
        textPad->debugging = false;
}

void CodeView::onCodeCheck()
{
    QPointer<kivra::CodeEditor> textPad = saveCurrent();
    if (!textPad)
        return;
    if (textPad->filename.isEmpty()) {
        showStatus(QStringLiteral("dosya adı olmadan kodu kontrol edemez!"));
    } else {
        try {
            QPointer<QDialog> dialog = createStyleCheckDialog(textPad);
            dialog->setModal(false);
            textPad->debugging = true;
            dialog->exec();
            delete dialog.data();
        } catch (const std::exception &e) {
            showStatus(QString::fromUtf8(e.what()));
        }
    }
    if (textPad)
        textPad->debugging = false;
}

void CodeView::onCompile()
{
    QPointer<kivra::CodeEditor> textPad = saveCurrent();
    if (!textPad)
        return;
    if (textPad->filename.isEmpty()) {
        showStatus(QStringLiteral("dosya adı olmadan derlenemez!"));
        return;
    }
    // The interpreter writes the cache file beside the source; a source that
    // does not compile is reported, not taken for a success.
    QProcess p;
    // The arguments go as a list with no shell between, so spaces in the file name need no
    // quoting. `-I` runs Python isolated: its environment variables are ignored and the current
    // folder is not searched, so a script there cannot stand in for a standard module.
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-I"), QStringLiteral("-m"), QStringLiteral("py_compile"), textPad->filename});
    // This blocks the window for up to 30 seconds. Error output is collected afterwards and passed
    // on to stderr even when the compile succeeds.
    const bool finished = p.waitForFinished(30000);
    const QByteArray err = p.readAllStandardError();
    if (!err.isEmpty()) {
        std::fwrite(err.constData(), 1, size_t(err.size()), stderr);
        std::fflush(stderr);
    }
    if (finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0) {
        showStatus(QStringLiteral("Bitti !"));
        return;
    }
    if (!finished)
        p.kill();
    QString why;
    // Python puts the actual error last, so the search runs backwards for the last line that is
    // not blank. From a file line, a source line and "SyntaxError: invalid syntax", only the last
    // reaches the status bar.
    const QStringList lines = textrules::splitLines(QString::fromUtf8(err));
    for (int i = lines.size() - 1; i >= 0 && why.isEmpty(); --i)
        why = textrules::strip(lines.at(i));
    if (why.isEmpty())
        why = finished ? p.errorString() : QStringLiteral("zaman aşımı");
    showStatus(QStringLiteral("Derlenemedi: ") + why);
}
