// The measurements inside the program: the real main window with its editor
// and every handler, timer and paint a key causes, keys given to the main
// window's platform window as the window system gives them.
#include "editing.h"

#include "Components/ChatBotView/Messages.h"
#include "Components/ChatBotView/chatbot_engine.h"
#include "Components/ChatBotView/chatbotview.h"
#include "Components/DetectOs/detectos.h"
#include "Components/FindReplace/findreplacedialog.h"
#include "Components/TopMenu/tabmenu.h"
#include "chatlog.h"
#include "configuration.h"
#include "kivra.h"
#include "programfolder.h"
#include "resources.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <algorithm>
#include <memory>
#include <vector>

namespace bench {

namespace {

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

// The start of the program up to its main window, as the program does it,
// in a fresh program folder; the file `lines` long is opened in a tab.
struct Session {
    std::unique_ptr<ProgramFolder> folder;
    std::unique_ptr<QApplication> app;
    std::unique_ptr<kivra::MainWindow> window;
    QString file;
    QString original;

    bool start(int &argc, char **argv, const QString &executable, int lines)
    {
        folder = std::make_unique<ProgramFolder>(executable);
        if (!folder->ok())
            return false;
        qputenv("HOME", QFile::encodeName(folder->home()));
        qputenv("TMPDIR", QFile::encodeName(folder->home() + QStringLiteral("/tmp")));
        Configuration::setHomeDirOverride(folder->path());
        chatlog::setup();
        kivraInitResources();
        qInstallMessageHandler(quiet);
        detectos().writeIni();
        chatbot_engine::LoadChatbotPairs_Reflection();
        LoadUserMessages();
        Messages::LoadDialogButtons();
        QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        app = std::make_unique<QApplication>(argc, argv);
        QFile qss(folder->path() + QStringLiteral("qssfiles/style.qss"));
        if (qss.open(QIODevice::ReadOnly | QIODevice::Text))
            app->setStyleSheet(QString::fromUtf8(qss.readAll()));

        window = std::make_unique<kivra::MainWindow>();
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get(), 10000))
            return false;
        file = folder->home() + QStringLiteral("/program.py");
        original = generatedProgram(lines);
        if (!writeText(file, original))
            return false;
        window->openFile(file);
        if (!window->textPad)
            return false;
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window.get(), 5000);
        window->textPad->setFocus();
        QTest::qWait(1000); // first paints and styling
        return true;
    }

    kivra::CodeEditor *editor() const { return window->textPad.data(); }

    // The caret at the end of the fifth line.
    void toLineFive() const
    {
        const long end = editor()->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, 4);
        editor()->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, end);
        QTest::qWait(200);
    }
};

// CPU time of the process while the event loop runs `ms` with nothing to do.
double idleCpu(int ms)
{
    const double before = processCpuMs();
    QTest::qWait(ms);
    return processCpuMs() - before;
}

} // namespace

int typingWorker(int &argc, char **argv, const QString &executable, int lines)
{
    Session s;
    if (!s.start(argc, argv, executable, lines)) {
        std::printf("error could not start\n");
        return 1;
    }
    QWindow *window = s.window->windowHandle();
    s.toLineFive();
    const long lineFiveEnd = s.editor()->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, 4);

    // 52 letters, 30 ms apart, and a pause after the last for whatever the
    // keys left waiting (the outline follows after one). Each round beside
    // an idle baseline of the same length; the median round counts, since
    // other work on the machine shows up as noise.
    const int keys = 52, gapMs = 30, tailMs = 600;
    auto round = [&] {
        const double idle = idleCpu(keys * gapMs + tailMs);
        const double before = processCpuMs();
        for (int i = 0; i < keys; ++i) {
            QTest::keyClick(window, char('a' + i % 26));
            QTest::qWait(gapMs);
        }
        QTest::qWait(tailMs);
        return (processCpuMs() - before - idle) / keys;
    };
    // Line 5 back to `extra` letters after its generated text, the caret at
    // its end, outside the measured time.
    auto resetLineFive = [&](int extra) {
        const long end = s.editor()->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, 4);
        s.editor()->SendScintilla(QsciScintillaBase::SCI_DELETERANGE, lineFiveEnd, end - lineFiveEnd);
        const QByteArray letters(extra, 'q');
        s.editor()->SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, lineFiveEnd, letters.constData());
        s.toLineFive();
        QTest::qWait(tailMs);
    };
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };

    // Every round types its letters at the end of line 5 as generated.
    std::vector<double> perKey;
    bool arrived = true;
    for (int r = 0; r < 5; ++r) {
        resetLineFive(0);
        perKey.push_back(round());
        arrived = arrived && s.editor()->text(4).trimmed().endsWith(QStringLiteral("xyzabcdefghijklmnopqrstuvwxyz"));
    }
    // And where line 5 already reaches past the window's right edge, so the
    // view scrolls sideways as the letters come.
    std::vector<double> wide;
    const int pastEdge = 200;
    for (int r = 0; r < 3; ++r) {
        resetLineFive(pastEdge);
        wide.push_back(round());
    }
    const bool scrolled = s.editor()->SendScintilla(QsciScintillaBase::SCI_GETXOFFSET) > 0;
    resetLineFive(0);

    // Return at the end of the same line: the completion list is rebuilt from
    // the whole text, its entries prepared on a worker thread.
    const int returns = 3, returnGapMs = 4000;
    const double returnIdle = idleCpu(returnGapMs);
    const double beforeReturns = processCpuMs();
    for (int i = 0; i < returns; ++i) {
        QTest::keyClick(window, Qt::Key_Return);
        QTest::qWait(returnGapMs);
    }
    const double returned = processCpuMs() - beforeReturns;

    std::sort(perKey.begin(), perKey.end());
    std::printf("typing lines=%d perkey_ms=%.3f perkey_min_ms=%.3f perkey_max_ms=%.3f perkey_wide_ms=%.3f "
                "return_ms=%.1f ok=%d\n",
                lines, perKey[perKey.size() / 2], perKey.front(), perKey.back(), median(wide),
                (returned - returnIdle * returns) / returns,
                arrived && scrolled && s.editor()->lines() == lines + 1 + returns ? 1 : 0);
    std::fflush(stdout);
    return 0;
}

int replaceWorker(int &argc, char **argv, const QString &executable, int lines)
{
    Session s;
    if (!s.start(argc, argv, executable, lines)) {
        std::printf("error could not start\n");
        return 1;
    }
    FindReplaceDialog dialog(s.window.get(), s.editor());
    dialog.tabWidget->setCurrentIndex(1);
    dialog.replace_findText->setText(QStringLiteral("n"));
    dialog.replace_replaceText->setText(QStringLiteral("m"));
    QTest::qWait(300);

    // The closing message box shows once every match is replaced.
    QElapsedTimer clock;
    double cpuBefore = 0, cpu = 0, ms = -1;
    QString message;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || ms >= 0)
            return;
        ms = double(clock.nsecsElapsed()) / 1e6;
        cpu = processCpuMs() - cpuBefore;
        message = box->text();
        box->buttons().first()->click();
    });
    poll.start();
    cpuBefore = processCpuMs();
    clock.start();
    dialog.replaceAllButton->click();
    QTest::qWait(200);

    const int expected = matchesOfN(s.original);
    const bool ok = s.editor()->text() == QString(s.original).replace(QLatin1Char('n'), QLatin1Char('m'))
                    && message.startsWith(QString::number(expected) + QStringLiteral(" Adet"));
    std::printf("replace lines=%d matches=%d ms=%.1f cpu_ms=%.1f ok=%d\n", lines, expected, ms, cpu, ok ? 1 : 0);
    std::fflush(stdout);
    return 0;
}

int layoutWorker(int &argc, char **argv, const QString &executable)
{
    Session s;
    if (!s.start(argc, argv, executable, 10)) {
        std::printf("error could not start\n");
        return 1;
    }
    QTabWidget *ribbon = s.window->tab_widget ? s.window->tab_widget->KivraTabs : nullptr;
    if (!ribbon || ribbon->count() < 4 || ribbon->tabText(3) != QStringLiteral("Yardım")) {
        std::printf("error no \"Yardım\" page on the ribbon\n");
        return 1;
    }
    QTabBar *bar = ribbon->tabBar();
    const QPoint tab = bar->mapTo(s.window.get(), bar->tabRect(3).center());
    const QPoint editor = s.editor()->mapTo(s.window.get(), s.editor()->rect().center());
    std::printf("layout width=%d height=%d tab_x=%d tab_y=%d editor_x=%d editor_y=%d ok=1\n", s.window->width(),
                s.window->height(), tab.x(), tab.y(), editor.x(), editor.y());
    std::fflush(stdout);
    return 0;
}

int matchesOfN(const QString &text)
{
    return text.count(QLatin1Char('n'));
}

} // namespace bench
