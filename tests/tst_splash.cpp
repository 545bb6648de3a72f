// The splash screen: its widgets, its fixed size and its place in the middle
// of the primary screen, rounded down. Real screen sizes come from a private
// virtual X server per size, in which this program runs itself as a child.
#include "Components/SplashScreen/splashscreen.h"
#include "resources.h"

#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QtTest>
#include <cstdio>

namespace {
// Checks the splash screen in two modes chosen by this environment variable. Without it the Qt
// Test run examines the widgets and the centring arithmetic in this process. For each real screen
// size that run starts a server, then this same executable with the variable set; the child prints
// six numbers, and the parent compares that line as text. The format in childMain() and the
// expected strings must therefore change together.
const char *const childVariable = "KIVRA_SPLASH_CHILD";

// Child mode: print the splash's position and size, and the screen's size.
int childMain(int argc, char **argv)
{
    QApplication app(argc, argv);
    kivraInitResources();
    // The splash is never shown or moved here, so the printed position is the one it has straight
    // after construction.
    UcSplashScreen splash;
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // Order matters: x, y, width, height, then the screen's width and height, as in "655 415 610
    // 250 1920 1080". The screen size proves that the child ran on the server meant for it.
    std::printf("%d %d %d %d %d %d\n", splash.x(), splash.y(), splash.width(), splash.height(),
                screen.width(), screen.height());
    return 0;
}
} // namespace

class TestSplash : public QObject {
    Q_OBJECT
private slots:
    // The logo is read from a ":/" resource path, so the resources are registered before any
    // splash is built. The child doesn't pass through here and registers them itself.
    void initTestCase() { kivraInitResources(); }

    void widgetsAsBuilt()
    {
        UcSplashScreen s;
        QCOMPARE(s.objectName(), QStringLiteral("SplashScreen"));
        QVERIFY(s.parentWidget() == nullptr);
        QVERIFY(s.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(s.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(!s.isModal());
        QCOMPARE(s.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(s.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(s.minimumSize(), QSize(610, 250));
        QCOMPARE(s.maximumSize(), QSize(610, 250));
        QCOMPARE(s.size(), QSize(610, 250));
        QVERIFY(s.styleSheet().isEmpty());

        QCOMPARE(s.container_widget->objectName(), QStringLiteral("CustomWidget"));
        QCOMPARE(s.container_widget->parentWidget(), &s);
        // One pixel less each way than the 610 by 250 window.
        QCOMPARE(s.container_widget->geometry(), QRect(0, 0, 609, 249));
        QCOMPARE(s.container_widget->windowTitle(), QStringLiteral("SplashScreen"));
        QVERIFY(s.windowTitle().isEmpty()); // the title went to the background widget

        QCOMPARE(s.layout(), s.gridLayout);
        QCOMPARE(s.gridLayout->objectName(), QStringLiteral("SplashScreenGrid"));
        QCOMPARE(s.gridLayout->contentsMargins(), QMargins(15, 15, 15, 15));
        QCOMPARE(s.gridLayout->count(), 1);
        QCOMPARE(s.gridLayout->itemAtPosition(0, 0)->widget(), s.frame);

        QCOMPARE(s.frame->objectName(), QStringLiteral("SplashFrame"));
        QCOMPARE(s.frame->frameShape(), QFrame::StyledPanel);
        QCOMPARE(s.frame->frameShadow(), QFrame::Raised);
        QCOMPARE(s.frame->layout(), s.horizontalLayout);
        QCOMPARE(s.horizontalLayout->contentsMargins(), QMargins(40, 10, 40, 10));
        QCOMPARE(s.horizontalLayout->count(), 1);
        QCOMPARE(s.horizontalLayout->itemAt(0)->widget(), s.label);

        QCOMPARE(s.label->objectName(), QStringLiteral("label"));
        QCOMPARE(s.label->parentWidget(), s.frame);
        QVERIFY(s.label->hasScaledContents());
        QVERIFY(s.label->text().isEmpty());
        // Checked before the comparison below, because two null images compare equal: a logo
        // missing from the resources would otherwise pass.
        QVERIFY(!s.label->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(s.label->pixmap(Qt::ReturnByValue).toImage(),
                 QPixmap(QStringLiteral(":/icon/images/startLogo.png")).toImage());
    }

    void staysFixedWhenShownAndResized()
    {
        UcSplashScreen s;
        s.show();
        // Minimum and maximum size are both 610 by 250, so Qt clamps this request and the size
        // stays put.
        s.resize(900, 600);
        QCOMPARE(s.size(), QSize(610, 250));
        // The frame fills the window less the margin, the logo the frame less its margins.
        QCOMPARE(s.frame->geometry(), QRect(15, 15, 580, 220));
        // Measured against the frame's contentsRect(), which leaves out the border drawn by the
        // style, so the margins of 40 and 10 hold whatever the border's width. Both right() values
        // are the last pixel inside their rectangle, so their difference is the margin itself.
        const QRect logo = s.label->geometry();
        QCOMPARE(logo.left() - 40, s.frame->contentsRect().left());
        QCOMPARE(logo.top() - 10, s.frame->contentsRect().top());
        QCOMPARE(s.frame->contentsRect().right() - logo.right(), 40);
        s.closeScreen();
        QVERIFY(!s.isVisible());
    }

    void centerOnTheTestScreen()
    {
        UcSplashScreen s;
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        QCOMPARE(s.pos(), UcSplashScreen::centerPoint(screen, QSize(610, 250)));
        // Moved away first, so that the next comparison shows center() doing the work and not the
        // position left by the constructor.
        s.move(0, 0);
        s.center();
        QCOMPARE(s.pos(), UcSplashScreen::centerPoint(screen, QSize(610, 250)));
    }

    // The corner is half of screen minus splash, rounded towards minus infinity. For 1365 wide,
    // 755 / 2 gives 377. For 605 wide, -5 / 2 must give -3, where plain C++ integer division would
    // give -2; the odd negative rows catch that difference, while 606 wide gives -2 either way.
    void centerPointRoundsDown_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QPoint>("corner");
        QTest::newRow("1920x1080") << QSize(1920, 1080) << QPoint(655, 415);
        QTest::newRow("1366x768") << QSize(1366, 768) << QPoint(378, 259);
        QTest::newRow("1365 wide") << QSize(1365, 768) << QPoint(377, 259);
        QTest::newRow("exact fit") << QSize(610, 250) << QPoint(0, 0);
        QTest::newRow("5 short") << QSize(605, 245) << QPoint(-3, -3);
        QTest::newRow("4 short") << QSize(606, 246) << QPoint(-2, -2);
        QTest::newRow("1 short") << QSize(609, 249) << QPoint(-1, -1);
    }
    void centerPointRoundsDown()
    {
        QFETCH(QSize, screen);
        QFETCH(QPoint, corner);
        QCOMPARE(UcSplashScreen::centerPoint(screen, QSize(610, 250)), corner);
    }

    void centerOnRealScreens_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("expected");
        QTest::newRow("1920x1080") << "1920x1080" << "655 415 610 250 1920 1080";
        QTest::newRow("1365x768") << "1365x768" << "377 259 610 250 1365 768";
        QTest::newRow("605x245") << "605x245" << "-3 -3 610 250 605 245";
    }
    void centerOnRealScreens()
    {
        QFETCH(QString, screen);
        QFETCH(QString, expected);
        const QString xvfbPath = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfbPath.isEmpty())
            QSKIP("Xvfb is not installed");
        // -displayfd lets the server pick a free display itself, so parallel
        // tests never race for one.
        QProcess xvfb;
        // The server writes its display number to descriptor 1, its standard output, which is read
        // below. The appended "x24" is the colour depth, making for example "1920x1080x24".
        xvfb.start(xvfbPath, {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", screen + "x24"});
        QVERIFY(xvfb.waitForStarted());
        QByteArray display;
        // The number may arrive in pieces, so each retry appends what has come so far. The newline
        // marks it complete; without waiting for it, a display such as 12 could be read as 1.
        QTRY_VERIFY_WITH_TIMEOUT((display += xvfb.readAllStandardOutput()).contains('\n'), 20000);

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(childVariable), QStringLiteral("1"));
        // The trimmed number becomes a display name: "7" and a newline give ":7".
        env.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(display.trimmed()));
        // Set explicitly so that a platform inherited from the parent's environment, such as
        // offscreen, can't keep the child off the new server.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        // The result is kept and the server stopped before anything is checked, because a failing
        // QVERIFY returns from the function at once. The child has to end first, as it needs the
        // server while it runs.
        const bool finished = child.waitForFinished(30000);
        xvfb.terminate();
        xvfb.waitForFinished(5000);
        QVERIFY(finished);
        // Comes before the exit code, which means nothing after a crash.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(child.exitCode() == 0, child.readAllStandardError().constData());
        QCOMPARE(QString::fromLatin1(child.readAllStandardOutput().trimmed()), expected);
    }
};

int main(int argc, char **argv)
{
    // Decided before any application object exists: childMain() makes its own, and a process may
    // hold just one. The child is started without arguments, so the variable alone selects the
    // mode.
    if (qEnvironmentVariableIsSet(childVariable))
        return childMain(argc, argv);
    QApplication app(argc, argv);
    TestSplash test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_splash.moc"
