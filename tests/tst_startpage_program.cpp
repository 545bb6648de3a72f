// test-labels: web
// The program started as a child on a virtual screen, from a temporary
// program folder, and driven through the X server's test extension the way a
// person drives it: it opens on the start page, its close button and Escape
// end it with status 0 before the main window is ever shown, and a file named
// on the command line opens the main window directly. In this process: the
// help entry opens the help dialog on a release of any mouse button.
#include "Components/StartPage/startpage.h"
#include "Components/StartPage/uc_sp_menuitem.h"
#include "kivra.h"
#include "resources.h"
#include "tempprogramdir.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QtTest>
// The X11 headers come after the toolkit's: they define names Qt uses.
#include "xinput.h"
#include <X11/keysym.h>
#include <functional>
#include <memory>
#include <unistd.h>

namespace {

const QSize pageSize(1004, 660);

bool isMainWindow(const QRect &r)
{
    return r.width() >= 1200 && r.height() >= 700;
}

} // namespace

class TestStartPageProgram : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramDir> dir;
    std::unique_ptr<QProcess> child;
    XInput x;
    // Every window size the child has mapped so far.
    QList<QRect> seen;

    void startChild(const QStringList &arguments = {}, const QProcessEnvironment &env = {})
    {
        const QString exe = dir->file("kivra");
        QVERIFY(QFile::copy(TempProgramDir::buildProgramDir() + "/kivra", exe));
        QFile::setPermissions(exe, QFile::permissions(exe) | QFileDevice::ExeOwner);
        child = std::make_unique<QProcess>();
        child->setProgram(exe);
        child->setArguments(arguments);
        // Started elsewhere than the home folder, where relative names are
        // looked up.
        child->setWorkingDirectory(QDir::tempPath());
        if (!env.isEmpty())
            child->setProcessEnvironment(env);
        child->start();
        QVERIFY(child->waitForStarted());
    }
    // Waits until `ready` holds for the mapped windows, recording them.
    bool waitFor(const std::function<bool(const QList<QRect> &)> &ready, int ms = 30000)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            const QList<QRect> now = x.mappedWindows();
            for (const QRect &r : now)
                if (!seen.contains(r))
                    seen << r;
            if (ready(now))
                return true;
            if (child && child->state() == QProcess::NotRunning)
                return false;
            QTest::qWait(50);
        }
        return false;
    }
    // The start page alone on the screen (the splash has closed).
    QRect pageAlone()
    {
        QRect page;
        const bool ok = waitFor([&](const QList<QRect> &now) {
            if (now.size() != 1 || now.first().size() != pageSize)
                return false;
            page = now.first();
            return true;
        });
        return ok ? page : QRect();
    }
    // Where a widget sits on a page built the same way here.
    static QPoint pointOnPage(const std::function<QWidget *(StartPage &)> &which)
    {
        StartPage page(nullptr, QStringList{"kivra"});
        QTest::qWait(20);
        QWidget *widget = which(page);
        const QPoint p = widget ? widget->mapTo(&page, widget->rect().center()) : QPoint(-1, -1);
        page.hide();
        return p;
    }
    static QPoint closeButtonOnPage()
    {
        return pointOnPage([](StartPage &page) { return page.closePushButton; });
    }

private slots:
    void initTestCase()
    {
        kivraInitResources();
        QDir().mkpath(QDir::homePath());
        if (!x.usable())
            QSKIP("no X display with the test extension");
    }
    void init()
    {
        dir = std::make_unique<TempProgramDir>(QStringList{"qssfiles", "Data", "Config"});
        Configuration().updateConfig("PreferenceRecent", "prefrecent", "second");
        seen.clear();
    }
    void cleanup()
    {
        if (child && child->state() != QProcess::NotRunning) {
            child->kill();
            child->waitForFinished();
        }
        child.reset();
        dir.reset();
    }

    void closeButtonAndEscapeEndTheProgram_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("close button") << false;
        QTest::newRow("Escape") << true;
    }
    void closeButtonAndEscapeEndTheProgram()
    {
        QFETCH(bool, escape);
        const QPoint button = closeButtonOnPage();
        startChild();
        const QRect page = pageAlone();
        QVERIFY2(page.isValid(), child->readAllStandardError().constData());
        // Centred on the screen.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(page.topLeft(), QPoint((screen.width() - 1004) / 2, (screen.height() - 660) / 2));
        if (escape) {
            // On the white panel, away from every entry and button.
            x.moveTo(page.topLeft() + QPoint(900, 600));
            QTest::qWait(100);
            x.pressKey(XK_Escape);
        } else {
            x.click(page.topLeft() + button);
        }
        QVERIFY2(child->waitForFinished(20000), "the program did not end");
        QCOMPARE(child->exitStatus(), QProcess::NormalExit);
        QCOMPARE(child->exitCode(), 0);
        for (const QRect &r : seen)
            QVERIFY2(!isMainWindow(r), "the main window was shown");
    }

    // A name relative to the home folder, given on the command line, opens in
    // the main window at once; the page is gone and the recent list records
    // the full path.
    void commandLineFileOpensDirectly()
    {
        const QString path = QDir::home().absoluteFilePath("komut_satiri.py");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("print('merhaba')\n");
        f.close();
        startChild({"komut_satiri.py"});
        QVERIFY2(waitFor([](const QList<QRect> &now) {
                     bool main = false, page = false;
                     for (const QRect &r : now) {
                         main = main || isMainWindow(r);
                         page = page || r.size() == pageSize;
                     }
                     return main && !page;
                 }),
                 child->readAllStandardError().constData());
        QElapsedTimer t;
        t.start();
        QByteArray recents;
        while (t.elapsed() < 10000 && !recents.contains("komut_satiri.py")) {
            QFile r(dir->file("Data/recents.json"));
            if (r.open(QIODevice::ReadOnly))
                recents = r.readAll();
            QTest::qWait(50);
        }
        QVERIFY2(recents.contains("\"filepath\": \"" + path.toUtf8() + "\""), recents.constData());
        QFile::remove(path);
    }

    // Started by root without any sandbox setting of its own (the suite sets
    // one for every test), the program opens the help guide's web view and
    // goes on running, having said once why the sandbox is off.
    void webViewAsRootKeepsTheProgramRunning()
    {
        if (::geteuid() != 0)
            QSKIP("needs the root user: the web engine's sandbox is refused only to root");
        const QPoint help = pointOnPage([](StartPage &page) { return page.btnHelp ? page.btnHelp->frame : nullptr; });
        QVERIFY(help.x() >= 0);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("QTWEBENGINE_DISABLE_SANDBOX");
        env.remove("QTWEBENGINE_CHROMIUM_FLAGS");
        startChild({}, env);
        QByteArray err;
        const auto errors = [&] { return (err += child->readAllStandardError()).constData(); };
        const QRect page = pageAlone();
        QVERIFY2(page.isValid(), errors());
        x.click(page.topLeft() + help);
        // The help dialog comes up beside the page.
        QVERIFY2(waitFor([&](const QList<QRect> &now) {
                     for (const QRect &r : now)
                         if (r != page)
                             return true;
                     return false;
                 }),
                 errors());
        // The engine starts its page processes now: the program must outlive them.
        QTest::qWait(5000);
        QVERIFY2(child->state() == QProcess::Running, errors());
        QVERIFY(x.mappedWindows().size() >= 2);
        errors();
        QCOMPARE(err.count("korumalı alanı (sandbox) kapatıldı"), 1);
        QVERIFY2(!err.contains("--no-sandbox"), err.constData());
    }

    // With a sandbox setting of its own, or not as root, the program says nothing of it.
    void sandboxNoticeOnlyWhenTheProgramSwitchesItOff()
    {
        startChild();
        QVERIFY2(pageAlone().isValid(), child->readAllStandardError().constData());
        child->kill();
        child->waitForFinished();
        QVERIFY(!child->readAllStandardError().contains("sandbox"));
    }

    // In this process: the help entry answers a release of any button and
    // leaves the page where it is.
    void helpEntryOpensTheHelp_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("left") << int(Qt::LeftButton);
        QTest::newRow("right") << int(Qt::RightButton);
        QTest::newRow("middle") << int(Qt::MiddleButton);
    }
    void helpEntryOpensTheHelp()
    {
        QFETCH(int, button);
        QStringList opened;
        kivra::MainWindow::setDialogRunner([&](QDialog *d) {
            opened << QString::fromLatin1(d->metaObject()->className());
            return 0;
        });
        {
            kivra::MainWindow w;
            StartPage page(&w, QStringList{"kivra"});
            QVERIFY(page.btnHelp);
            QTest::mouseRelease(page.btnHelp->frame, Qt::MouseButton(button), {}, QPoint(10, 10));
            QCOMPARE(opened, QStringList{"HelpDialog"});
            QVERIFY(page.isVisible());
            QVERIFY(!w.isVisible());
        }
        kivra::MainWindow::setDialogRunner({});
    }
};

QTEST_MAIN(TestStartPageProgram)
#include "tst_startpage_program.moc"
