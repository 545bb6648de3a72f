// Pictures decoded ahead from the very start of the program, before the
// application object exists: the toolkit must still take the program's own
// thread as its main thread, or the application's event loop refuses to run
// and the program answers no input.
#include "resources.h"
#include "ui/pictures.h"

#include <QApplication>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <chrono>
#include <thread>

namespace {
QStringList g_messages;

// The toolkit's complaints about threads.
void collect(QtMsgType, const QMessageLogContext &, const QString &text)
{
    if (text.contains(QLatin1String("thread"), Qt::CaseInsensitive))
        g_messages << text;
}
} // namespace

class TestPicturesPreload : public QObject {
    Q_OBJECT
private slots:
    void theEventLoopRunsOnTheProgramsThread()
    {
        QVERIFY2(g_messages.isEmpty(), qPrintable(g_messages.join('\n')));
        bool fired = false;
        QTimer::singleShot(0, qApp, [&] {
            fired = true;
            qApp->exit(7);
        });
        QCOMPARE(qApp->exec(), 7);
        QVERIFY(fired);
    }

    void preloadedPictureIsThePicture()
    {
        const QString path = QStringLiteral(":/icon/images/addfile.png");
        QCOMPARE(pictures::pixmap(path).toImage(), QPixmap(path).toImage());
    }
};

int main(int argc, char **argv)
{
    qInstallMessageHandler(collect);
    kivraInitResources();
    pictures::preload({{QStringLiteral(":/icon/images/addfile.png")}, {QStringLiteral(":/icon/images/skip.png")}});
    // The decoding threads get well ahead of this one.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    int status = 0;
    {
        QApplication app(argc, argv);
        TestPicturesPreload test;
        status = QTest::qExec(&test, argc, argv);
    }
    pictures::endPreload();
    return status;
}

#include "tst_pictures_preload.moc"
