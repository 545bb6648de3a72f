// test-labels: web
// The web views' shared GL context, made with the first web view: windows
// made before it are plain raster windows, the context stands in for the
// toolkit's own from the start, and once made, a web view in a window made
// afterwards shows its page. The real program, started as a child, loads no
// GL driver at its start page nor in its main window until the help guide
// opens. Where no context can be made (a display without GL, in a child of
// this program), no web view is made: the pages say so in Turkish and the
// program goes on.
#include "Components/ExamProcesses/examwindow.h"
#include "Components/LeftMenu/Menus/treehelpdialog.h"
#include "Components/TopMenu/Help/gpldialog.h"
#include "Components/TopMenu/Help/helpdialog.h"
#include "Components/TopMenu/tabmenu.h"
#include "kivra.h"
#include "resources.h"
#include "tempprogramdir.h"
#include "ui/sharedgl.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QOpenGLContext>
#include <QProcess>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWebEngineView>
#include <QWindow>
#include <QtTest>
// The X11 headers come after the toolkit's: they define names Qt uses.
#include "xinput.h"
#include <X11/keysym.h>
#include <memory>

namespace {

// The libraries of the GL driver, as they show in a process's mappings.
const char *const kDriverLibraries[] = {"swrast_dri", "libLLVM", "libGLX_mesa"};

QStringList driverLibrariesIn(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    QStringList found;
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("<no maps>")};
    const QByteArray text = maps.readAll();
    for (const char *name : kDriverLibraries)
        if (text.contains(name))
            found << QString::fromLatin1(name);
    return found;
}

// Whether this process had the driver mapped before it made anything (the
// sanitized build keeps it loaded from the start, in every program it builds).
bool g_driverFromTheStart = false;

// The texts of the labels under `root`.
QStringList labelTexts(QWidget *root)
{
    QStringList out;
    for (QLabel *l : root->findChildren<QLabel *>())
        out << l->text();
    return out;
}

} // namespace

class TestSharedGl : public QObject {
    Q_OBJECT

    // The colour the screen shows in the middle of `w`.
    static QColor shownColour(QWidget *w)
    {
        const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        return screen.pixelColor(w->mapToGlobal(w->rect().center()));
    }

private slots:
    void windowsBeforeTheContextAreRaster()
    {
        QVERIFY(sharedgl::context());
        QCOMPARE(QOpenGLContext::globalShareContext(), sharedgl::context());
        QVERIFY(!sharedgl::context()->isValid());
        QVERIFY(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));

        QDialog early;
        early.show();
        QVERIFY(QTest::qWaitForWindowExposed(&early));
        QCOMPARE(early.windowHandle()->surfaceType(), QSurface::RasterSurface);
    }

    // Preparing loads the driver beside the event loop and makes nothing:
    // the context stays unmade and new windows stay raster windows.
    void preparingLoadsTheDriverOnly()
    {
        if (!QOpenGLContext::supportsThreadedOpenGL())
            QSKIP("no GL contexts on other threads here");
        sharedgl::prepare();
        QTRY_VERIFY_WITH_TIMEOUT(
            driverLibrariesIn(QCoreApplication::applicationPid()).contains(QStringLiteral("swrast_dri")), 20000);
        QVERIFY(!sharedgl::context()->isValid());
        QCOMPARE(QOpenGLContext::globalShareContext(), sharedgl::context());
        QDialog later;
        later.show();
        QVERIFY(QTest::qWaitForWindowExposed(&later));
        QCOMPARE(later.windowHandle()->surfaceType(), QSurface::RasterSurface);
        sharedgl::prepare(); // once only
    }

    void webViewsShowTheirPageOnceMade()
    {
        QVERIFY(sharedgl::create());
        QVERIFY(sharedgl::create()); // a second call keeps the one context
        QVERIFY(sharedgl::context()->isValid());
        QCOMPARE(QOpenGLContext::globalShareContext(), sharedgl::context());

        QDialog host;
        auto *layout = new QVBoxLayout(&host);
        auto *view = new QWebEngineView;
        layout->addWidget(view);
        host.resize(400, 300);
        QSignalSpy loaded(view, &QWebEngineView::loadFinished);
        view->setHtml(QStringLiteral("<html><head><title>kırmızı</title></head>"
                                     "<body style='background:#ff0000'></body></html>"));
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QCOMPARE(host.windowHandle()->surfaceType(), QSurface::RasterGLSurface);
        QVERIFY(loaded.wait(30000));
        QCOMPARE(loaded.first().first().toBool(), true);
        QCOMPARE(view->title(), QStringLiteral("kırmızı"));
        // The page reaches the screen (without the context it stays black).
        QTRY_COMPARE_WITH_TIMEOUT(shownColour(view), QColor(Qt::red), 15000);
    }

    // The program as the learner starts it: at the start page (the main
    // window built behind it) and with a file open in the main window, keys
    // typed, no GL driver is loaded; F1 opens the help guide, and only then
    // is it loaded, the program running on.
    void programLoadsNoDriverBeforeAWebPage_data()
    {
        QTest::addColumn<bool>("withFile");
        QTest::newRow("start page") << false;
        QTest::newRow("main window with a file") << true;
    }
    void programLoadsNoDriverBeforeAWebPage()
    {
        QFETCH(bool, withFile);
        if (g_driverFromTheStart)
            QSKIP("this build keeps the GL driver loaded from the start of every program");
        XInput keys;
        if (!keys.usable())
            QSKIP("no X display with the test extension");
        kivraInitResources();
        QDir().mkpath(QDir::homePath());
        TempProgramDir dir(QStringList{"qssfiles", "Data", "Config"});
        const QString exe = dir.file("kivra");
        QVERIFY(QFile::copy(TempProgramDir::buildProgramDir() + "/kivra", exe));
        QFile::setPermissions(exe, QFile::permissions(exe) | QFileDevice::ExeOwner);
        const QString file = QDir::home().absoluteFilePath("yazilan.py");
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("print('merhaba')\n");
        }
        QProcess child;
        child.setProgram(exe);
        child.setArguments(withFile ? QStringList{file} : QStringList{});
        child.setWorkingDirectory(QDir::tempPath());
        child.start();
        QVERIFY(child.waitForStarted());
        const auto end = qScopeGuard([&] {
            child.kill();
            child.waitForFinished();
            QFile::remove(file);
        });

        // Its windows shown and whatever it builds behind them done.
        QTest::qWait(4000);
        QCOMPARE(child.state(), QProcess::Running);
        QCOMPARE(driverLibrariesIn(child.processId()), QStringList());
        if (!withFile)
            return;
        // Where the ribbon's "Yardım" page tab sits, on a main window built
        // the same way here (it opens at the same place).
        QPoint helpTab, editor;
        {
            kivra::MainWindow w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QTabBar *bar = w.tab_widget->KivraTabs->tabBar();
            QCOMPARE(bar->tabText(3), QStringLiteral("Yardım"));
            helpTab = bar->mapToGlobal(bar->tabRect(3).center());
            editor = w.mapToGlobal(w.rect().center());
        }
        keys.click(editor); // into the main window's editor: it has the keys
        QTest::qWait(300);
        for (KeySym k : {XK_a, XK_b, XK_c, XK_Return, XK_d})
            keys.pressKey(k);
        QTest::qWait(1000);
        QCOMPARE(driverLibrariesIn(child.processId()), QStringList());

        keys.click(helpTab); // F1 opens the guide from the "Yardım" page
        QTest::qWait(300);
        keys.pressKey(XK_F1);
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 20000 && driverLibrariesIn(child.processId()).isEmpty()
               && child.state() == QProcess::Running)
            QTest::qWait(100);
        QVERIFY2(driverLibrariesIn(child.processId()).contains(QStringLiteral("swrast_dri")),
                 child.readAllStandardError().constData());
        QTest::qWait(1500);
        QCOMPARE(child.state(), QProcess::Running);
    }

    // Without GL on the display: a child of this program, on the same
    // screen, runs the checks of TestNoContext below.
    void withoutAContextNoWebViewIsMade()
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--without-gl")});
        QVERIFY(child.waitForFinished(120000));
        const QByteArray out = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, out.constData());
        QVERIFY2(out.contains(" 0 failed, 0 skipped"), out.constData());
        for (const char *name :
             {"contextCannotBeMade", "guideAndLicenceSaySo", "helpPageViewSaysSo", "examSaysSoInTheQuestionsPlace"})
            QVERIFY2(out.contains(QByteArray("PASS   : TestNoContext::") + name), out.constData());
    }
};

// Run in a child whose display offers no GL.
class TestNoContext : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramDir> dir;

private slots:
    void initTestCase()
    {
        kivraInitResources();
        dir = std::make_unique<TempProgramDir>(QStringList{"qssfiles", "Data", "Config"});
    }
    void cleanupTestCase() { dir.reset(); }

    void contextCannotBeMade()
    {
        QVERIFY(!sharedgl::create());
        QVERIFY(!sharedgl::create()); // and stays so, without trying again
        QVERIFY(!sharedgl::newWebView());
        QVERIFY(QCoreApplication::testAttribute(Qt::AA_ForceRasterWidgets));
    }

    // The guide and the licence page open their windows with the notice in
    // the page's place.
    void guideAndLicenceSaySo()
    {
        QList<QDialog *> shown;
        QStringList texts;
        int views = 0;
        kivra::MainWindow::setDialogRunner([&](QDialog *d) {
            shown << d;
            d->show();
            QTest::qWait(50);
            texts << labelTexts(d).join(QLatin1Char('|'));
            views += d->findChildren<QWebEngineView *>().size();
            d->hide();
            return 0;
        });
        {
            kivra::MainWindow w;
            w.showHelp();
            w.showLicense();
        }
        kivra::MainWindow::setDialogRunner({});
        QCOMPARE(shown.size(), 2);
        QCOMPARE(views, 0);
        for (const QString &t : texts)
            QVERIFY2(t.contains(sharedgl::unavailableText()), qPrintable(t));
    }

    // A help word's page: the page view shows the notice; loading into it
    // does nothing.
    void helpPageViewSaysSo()
    {
        WebHelpPageView view;
        view.load(QUrl::fromLocalFile(dir->file("Data/HtmlHelpFiles/KiVraKilavuz/index.html")));
        view.setHtml(QStringLiteral("<p>merhaba</p>"));
        view.resize(400, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY(view.findChildren<QWebEngineView *>().isEmpty());
        QCOMPARE(labelTexts(&view), QStringList{sharedgl::unavailableText()});
    }

    // The exam window: the notice where the question would be, following
    // the window's size; the exam goes on.
    void examSaysSoInTheQuestionsPlace()
    {
        kivra::MainWindow w;
        auto *exam = new examClassic::ExamWindow(&w, QString(),
                                                 {{"exam_id", 1}, {"exam_name", "sinav"}, {"exam_time", 45}});
        const auto end = qScopeGuard([&] { delete exam; });
        QVERIFY(!exam->textQuestionHtmlView);
        QVERIFY(exam->questionNotice);
        QCOMPARE(exam->questionNotice->text(), sharedgl::unavailableText());
        exam->show();
        QVERIFY(QTest::qWaitForWindowExposed(exam));
        for (const QSize &size : {QSize(900, 900), QSize(1000, 950)}) {
            exam->resize(size);
            QResizeEvent event(exam->size(), QSize());
            QApplication::sendEvent(exam, &event);
            QCOMPARE(exam->questionNotice->geometry().topLeft(), QPoint(27, 150));
            QCOMPARE(exam->questionNotice->width(), exam->width() - 80);
        }
        QVERIFY(exam->isVisible());
    }

    void noticeIsTurkishAndWhole()
    {
        QLabel *notice = sharedgl::unavailableNotice();
        QVERIFY(notice->wordWrap());
        QVERIFY(notice->text().startsWith(QStringLiteral("Bu sayfa gösterilemiyor")));
        delete notice;
    }
};

int main(int argc, char **argv)
{
    g_driverFromTheStart = !driverLibrariesIn(QCoreApplication::applicationPid()).isEmpty();
    sharedgl::reserve();
    const bool withoutGl = argc >= 2 && QByteArray(argv[1]) == "--without-gl";
    QApplication app(argc, argv);
    if (withoutGl) {
        TestNoContext test;
        char *args[] = {argv[0], nullptr};
        return QTest::qExec(&test, 1, args);
    }
    TestSharedGl test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sharedgl.moc"
