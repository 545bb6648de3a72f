#pragma once
// Helpers of the code-editor tests: a main window that implements the
// editor's host interface and records what the editor asks of it, and a
// capture of what the process prints on standard output.
#include "codeeditor.h"
#include "codeview.h"
#include "editorhost.h"

#include <QApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryFile>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

// An editor that keeps what it reports to the action log.
class LoggingEditor : public codeeditor::CodeEditor {
public:
    using codeeditor::CodeEditor::CodeEditor;
    void messenger(const QString &text) override { records << text; }
    QStringList records;
};

// The completion list on the screen (an empty one may linger hidden or shown
// beside it).
inline QListWidget *shownList()
{
    for (QWidget *w : QApplication::allWidgets())
        if (auto *l = qobject_cast<QListWidget *>(w); l && l->isVisible() && l->count() > 0)
            return l;
    return nullptr;
}

class TestHost : public QMainWindow, public EditorHost {
public:
    TestHost()
    {
        notebook = new QTabWidget(this);
        setCentralWidget(notebook);
        bar = statusBar();
        resize(800, 600);
    }
    ~TestHost() override
    {
        // As the host contract asks: the editors go before the host does.
        const auto editors = findChildren<codeeditor::CodeEditor *>();
        for (auto *e : editors)
            e->mainWindow = nullptr;
        qDeleteAll(editors);
    }

    QTabWidget *hostNotebook() override { return notebook; }
    QStatusBar *hostStatusBar() override { return bar; }
    QWidget *hostWindow() override { return this; }
    void hostRefresh(QWidget *editor) override { refreshed.append(editor); }
    void hostCodeViewUpdate(QsciScintilla *editor) override { outline.followEditor(editor); }
    void hostOnCode() override { ++onCodeCalls; }

    QString message() const { return bar->currentMessage(); }

    QTabWidget *notebook = nullptr;
    QStatusBar *bar = nullptr;
    QList<QWidget *> refreshed;
    // A real outline without a window, fed as the main window feeds its own.
    CodeView outline;
    int onCodeCalls = 0;
};

// Everything printed on standard output between construction and `text()`.
class StdoutCapture {
public:
    StdoutCapture()
    {
        m_file.open();
        std::fflush(stdout);
        m_saved = ::dup(1);
        ::dup2(m_file.handle(), 1);
    }
    ~StdoutCapture() { restore(); }
    QString text()
    {
        restore();
        m_file.seek(0);
        return QString::fromUtf8(m_file.readAll());
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stdout);
        ::dup2(m_saved, 1);
        ::close(m_saved);
        m_saved = -1;
    }
    QTemporaryFile m_file;
    int m_saved = -1;
};

// Scintilla's colour form (blue, green, red from the high byte down).
inline long sciColour(const QColor &c)
{
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}
