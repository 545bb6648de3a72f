// Pictures kept at the size they are shown draw exactly as the toolkit's
// full-size icons and scaled labels draw them.
#include "ui/pictures.h"
#include "resources.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <QtTest>

// Compares what the pictures functions hand out with pixmaps and icons the toolkit builds straight
// from the same resource path. A test gets its expected image from a plain QPixmap or QIcon and
// the tested one from pictures::, then compares pixels, sizes or cache keys. Equal cache keys
// stand for one shared decoding, which equal pixels alone could not show. The preloading test
// depends on running ahead of the others, because decoded pictures may stay in memory for the
// whole process. Slots ending in _data supply the rows of the slot they are named after, and
// declaring QMargins a metatype lets margins travel in such rows.
Q_DECLARE_METATYPE(QMargins)

namespace {

// QImage equality also compares the format, so both sides go through one fixed format before they
// are compared.
QImage imageOf(const QPixmap &pm)
{
    return pm.toImage().convertToFormat(QImage::Format_ARGB32);
}

// What the icon paints into a transparent square of `side` pixels.
QImage painted(const QIcon &icon, int side, QIcon::Mode mode)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory; without the fill, the pixels the icon leaves
    // untouched would differ at random between two calls.
    image.fill(Qt::transparent);
    QPainter p(&image);
    icon.paint(&p, image.rect(), Qt::AlignCenter, mode);
    // Painting ends before the image is handed back, so no active painter still refers to it.
    p.end();
    return image;
}

QString picture(const char *name)
{
    return QStringLiteral(":/icon/images/") + QString::fromLatin1(name);
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this once ahead of the first test, and every test reads its pictures below
    // :/icon/images/.
    void initTestCase() { kivraInitResources(); }

    // Runs first: the preloading is once per process.
    void preloadedPicturesAreThoseOfTheirPaths()
    {
        // `later` is left out of the preload call on purpose: a picture nobody announced must
        // still load on demand.
        const QString logo = picture("headerLogo1.png"), start = picture("startLogo.png"),
                      add = picture("addfile.png"), missing = picture("no-such.png"),
                      opaque = picture("exam-background.png"), later = picture("skip.png");
        // The path without a picture sits between valid ones, so a failed decoding must not cost
        // the pictures queued after it.
        pictures::preload({{logo}, {start, missing, add, opaque}});
        for (const QString &path : {start, add, opaque, later}) {
            const QPixmap pm = pictures::pixmap(path);
            const QImage expected = QPixmap(path).toImage();
            QVERIFY(!expected.isNull());
            // Checked apart from the pixels so that a failure tells a changed format from changed
            // content.
            QCOMPARE(pm.toImage().format(), expected.format());
            QCOMPARE(pm.toImage(), expected);
            // one decoding for every caller
            QCOMPARE(pictures::pixmap(path).cacheKey(), pm.cacheKey());
        }
        QVERIFY(pictures::pixmap(missing).isNull());
        // The window icon of a preloaded picture is the icon of its path.
        const QIcon icon = pictures::windowIcon(logo), full(logo);
        QCOMPARE(icon.availableSizes(), full.availableSizes());
        // full size three times: from the picture decoded ahead, then decoded anew
        const QSize fullSize = full.availableSizes().value(0);
        // The 32 x 32 request adds a scaled-down drawing to the full-size ones.
        for (const QSize &size : {fullSize, fullSize, fullSize, QSize(32, 32)})
            QCOMPARE(imageOf(icon.pixmap(size)), imageOf(full.pixmap(size)));
        // Every new window asks for the full size (a completion list at a
        // letter typed): after the first it is decoded once, not each time.
        const qint64 kept = icon.pixmap(fullSize).cacheKey();
        // The popups set no icon themselves, so windowIcon() climbs to the owner's. winId() forces
        // the native window into being without showing it, and that is when the icon is handed to
        // the platform.
        QWidget owner;
        owner.setWindowIcon(icon);
        for (int i = 0; i < 3; ++i) {
            QWidget popup(&owner, Qt::ToolTip);
            popup.winId();
            QCOMPARE(popup.windowIcon().pixmap(fullSize).cacheKey(), kept);
        }
    }

    void shownIconDrawsAsTheFullIcon_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        // `prepared` decides whether shownIcon() is told of 50 x 50 in advance. It is that size
        // whatever `size` says, so the 16 x 16 and 40 x 40 rows ask a prepared icon for a size it
        // was not prepared for.
        QTest::addColumn<bool>("prepared");
        // square, wide, tall, smaller than the size asked for, and sizes the
        // icon was prepared for or not
        QTest::newRow("square at its ribbon size") << picture("addfile.png") << QSize(50, 50) << true;
        QTest::newRow("square, not prepared") << picture("addfile.png") << QSize(50, 50) << false;
        QTest::newRow("square, another size") << picture("openfile.png") << QSize(16, 16) << true;
        QTest::newRow("wide") << picture("function.png") << QSize(40, 40) << true;
        QTest::newRow("tall, not square size") << picture("license.png") << QSize(64, 32) << false;
        QTest::newRow("smaller than asked") << picture("redball.png") << QSize(50, 50) << true;
        // QIcon does not enlarge a pixmap beyond its picture, so the kept version must stop at the
        // same limit.
        QTest::newRow("larger size than the picture") << picture("loops.png") << QSize(200, 200) << false;
    }
    void shownIconDrawsAsTheFullIcon()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QFETCH(bool, prepared);
        const QIcon full(path);
        const QIcon shown = pictures::shownIcon(path, prepared ? QList<QSize>{QSize(50, 50)} : QList<QSize>{});
        QVERIFY(!full.isNull());
        QVERIFY(!shown.isNull());
        QCOMPARE(shown.availableSizes(), full.availableSizes());
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
            // Layouts rely on actualSize(), so it has to agree even before a pixmap of that size
            // has been made.
            QCOMPARE(shown.actualSize(size, mode), full.actualSize(size, mode));
            const QImage expected = imageOf(full.pixmap(size, mode));
            QVERIFY(!expected.isNull());
            QCOMPARE(imageOf(shown.pixmap(size, mode)), expected);
            // a second time from what it kept
            QCOMPARE(imageOf(shown.pixmap(size, mode)), expected);
            // The square has the width as its side: the 64 x 32 row paints into 64 x 64, a size
            // its pixmap checks did not ask for.
            QCOMPARE(painted(shown, size.width(), mode), painted(full, size.width(), mode));
        }
    }

    void aCopiedIconDrawsAlike()
    {
        const QIcon shown = pictures::shownIcon(picture("package.png"), {QSize(50, 50)});
        QIcon copy = shown;
        copy.detach(); // through the engine's clone
        // A differing key proves that detach() really separated the two icons; otherwise the next
        // line would just test the shared original again.
        QVERIFY(copy.cacheKey() != shown.cacheKey());
        QCOMPARE(imageOf(copy.pixmap(QSize(50, 50))), imageOf(QIcon(picture("package.png")).pixmap(QSize(50, 50))));
    }

    void noPictureGivesANullIcon()
    {
        // As an icon made of the pixmap of a path that names no picture.
        QIcon ofPixmap;
        // addPixmap() ignores a null pixmap, so the icon stays null; this is the behaviour
        // shownIcon() has to match.
        ofPixmap.addPixmap(QPixmap(picture("no-such.png")));
        QVERIFY(ofPixmap.isNull());
        QVERIFY(pictures::shownIcon(picture("no-such.png"), {QSize(50, 50)}).isNull());
        QVERIFY(pictures::shownIcon(QString()).isNull());
    }

    void labelPixmapDrawsAsTheScaledFullPicture_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("labelSize");
        QTest::addColumn<QMargins>("margins");
        // The margins come off the label size: 85 x 95 less 10 left and 10 top leaves 75 x 85 for
        // the picture. The last row leaves 26 x 14 of 30 x 20.
        QTest::newRow("header logo") << picture("headerLogo1.png") << QSize(85, 95) << QMargins(10, 10, 0, 0);
        QTest::newRow("wide logo") << picture("startLogo.png") << QSize(360, 150) << QMargins();
        QTest::newRow("upscaled") << picture("redball.png") << QSize(30, 20) << QMargins(1, 2, 3, 4);
    }
    void labelPixmapDrawsAsTheScaledFullPicture()
    {
        QFETCH(QString, path);
        QFETCH(QSize, labelSize);
        QFETCH(QMargins, margins);
        QLabel full, kept;
        for (QLabel *l : {&full, &kept}) {
            l->setContentsMargins(margins);
            l->setScaledContents(true);
            l->setFixedSize(labelSize);
        }
        full.setPixmap(QPixmap(path));
        // QLabel stretches a scaled picture over its contents rectangle, not its whole area. A
        // pixmap already of that size needs no further scaling when it is drawn.
        const QPixmap pm = pictures::labelPixmap(path, kept.contentsRect().size());
        QCOMPARE(pm.size(), kept.contentsRect().size());
        kept.setPixmap(pm);
        QCOMPARE(kept.grab().toImage(), full.grab().toImage());
        QVERIFY(pictures::labelPixmap(picture("no-such.png"), QSize(10, 10)).isNull());
    }

    void keptSizesLookTheSame()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *scaled = new QLabel, *plain = new QLabel, *small = new QLabel;
        scaled->setScaledContents(true);
        scaled->setFixedSize(120, 60);
        // Leaves 116 x 58 of the 120 x 60 for the picture, the size expected after
        // keepShownSizes().
        scaled->setContentsMargins(4, 2, 0, 0);
        scaled->setPixmap(QPixmap(picture("startLogo.png")));
        plain->setPixmap(QPixmap(picture("help.png")));
        small->setScaledContents(true);
        small->setFixedSize(10, 10);
        small->setPixmap(QPixmap(picture("redball.png")));
        for (QLabel *l : {scaled, plain, small})
            layout->addWidget(l);
        // The layout settles the geometry when the window is shown, and both the grab and the kept
        // sizes depend on it.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage before = window.grab().toImage();
        const qint64 plainKey = plain->pixmap(Qt::ReturnByValue).cacheKey();
        const qint64 smallKey = small->pixmap(Qt::ReturnByValue).cacheKey();

        pictures::keepShownSizes(&window);
        QCOMPARE(scaled->pixmap(Qt::ReturnByValue).size(), scaled->contentsRect().size());
        // A label that does not scale, or already holds its size, keeps its picture.
        QCOMPARE(plain->pixmap(Qt::ReturnByValue).cacheKey(), plainKey);
        QCOMPARE(small->pixmap(Qt::ReturnByValue).cacheKey(), smallKey);
        QCOMPARE(window.grab().toImage(), before);
    }

    void oneWindowIconForAllWindows()
    {
        const QString path = picture("headerLogo1.png");
        const QIcon a = pictures::windowIcon(path);
        const QIcon b = pictures::windowIcon(path);
        // Two separate calls have to return the same shared icon, not two equal ones.
        QCOMPARE(a.cacheKey(), b.cacheKey());
        const QIcon full(path);
        QCOMPARE(a.availableSizes(), full.availableSizes());
        const QSize size = full.availableSizes().value(0);
        QCOMPARE(imageOf(a.pixmap(size)), imageOf(full.pixmap(size)));
        QCOMPARE(imageOf(a.pixmap(QSize(48, 48), QIcon::Disabled)), imageOf(full.pixmap(QSize(48, 48), QIcon::Disabled)));
        // The pixmap is tested instead of isNull(), since an icon made from a file name can be
        // non-null and still have nothing to draw.
        QVERIFY(pictures::windowIcon(picture("no-such.png")).pixmap(QSize(16, 16)).isNull());
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
