// test-labels: web
// The web views' shared GL context made after the first windows: windows
// made before it are plain raster windows, the context stands in for the
// toolkit's own from the start, and once made, a web view in a window made
// afterwards shows its page.
#include "ui/sharedgl.h"

#include <QApplication>
#include <QDialog>
#include <QOpenGLContext>
#include <QScreen>
#include <QVBoxLayout>
#include <QWebEngineView>
#include <QWindow>
#include <QtTest>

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
};

int main(int argc, char **argv)
{
    sharedgl::reserve();
    QApplication app(argc, argv);
    TestSharedGl test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sharedgl.moc"
