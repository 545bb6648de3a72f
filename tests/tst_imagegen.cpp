// The image generator that renders the program's pictures at build time, run
// as the build runs it: a broken drawing or list line must stop the build, and
// the GIFs it writes must hold what was drawn.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Runs the built image generator as a child process and checks its exit code, its error text and
// the pictures it leaves on disk. Each test makes its own Workspace: drawings go in first, then
// run() writes the manifest and starts the generator, and out() finds the results. The GIF test
// judges decoded frames against renderDirect(), which paints the same drawing with Qt's SVG
// renderer. The broken-input test takes its rows from the function of the same name ending in
// _data.
QString generator()
{
    return QStringLiteral(KIVRA_TEST_BINARY_DIR "/../tools/imagegen/kivra_imagegen");
}

struct Run {
    int exitCode;
    QString errors;
};

// Owns a temporary folder that is deleted with the object, so pictures must be loaded while it is
// in scope. The svg folder is made here; the out folder is only named on the command line.
class Workspace {
public:
    Workspace() { QDir(m_dir.path()).mkdir(QStringLiteral("svg")); }
    void drawing(const QString &name, const QByteArray &svg)
    {
        QFile f(m_dir.filePath(QStringLiteral("svg/") + name));
        // A failed check here leaves only this helper, not the test that called it; the test is
        // marked failed but carries on to run().
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(svg);
    }
    Run run(const QByteArray &manifest)
    {
        QFile f(m_dir.filePath(QStringLiteral("images.list")));
        if (f.open(QIODevice::WriteOnly))
            f.write(manifest);
        // Closing writes out the buffered bytes, so the generator finds the whole manifest when it
        // opens the file.
        f.close();
        QProcess p;
        p.start(generator(), {f.fileName(), m_dir.filePath(QStringLiteral("svg")), m_dir.filePath(QStringLiteral("out"))});
        p.waitForFinished(60000);
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError())};
    }
    QString out(const QString &relative) const { return m_dir.filePath(QStringLiteral("out/") + relative); }

private:
    QTemporaryDir m_dir;
};

// A drawing of far more colours than a GIF palette holds: two gradients
// crossing over the top half, the bottom half left empty.
const QByteArray kGradient = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 64 64\">\n"
    "  <defs>\n"
    "    <linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\">\n"
    "      <stop offset=\"0\" stop-color=\"{{pick:#FF0000|#00A0FF}}\"/>\n"
    "      <stop offset=\"0.5\" stop-color=\"#30FF60\"/>\n"
    "      <stop offset=\"1\" stop-color=\"{{pick:#2000C0|#FFE000}}\"/>\n"
    "    </linearGradient>\n"
    "    <linearGradient id=\"v\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">\n"
    "      <stop offset=\"0\" stop-color=\"#FFFFFF\" stop-opacity=\"0.6\"/>\n"
    "      <stop offset=\"1\" stop-color=\"#000000\" stop-opacity=\"0.7\"/>\n"
    "    </linearGradient>\n"
    "  </defs>\n"
    "  <rect x=\"0\" y=\"0\" width=\"64\" height=\"32\" fill=\"url(#g)\"/>\n"
    "  <rect x=\"0\" y=\"0\" width=\"64\" height=\"32\" fill=\"url(#v)\"/>\n"
    "</svg>\n";

QImage renderDirect(QByteArray svg, int frame)
{
    // Each list holds one frame's colours, left stop first: frame 0 runs from #FF0000 to #2000C0,
    // frame 1 from #00A0FF to #FFE000. The placeholders replaced below must match kGradient letter
    // for letter, or they stay in the SVG.
    const QList<QByteArray> first = {"#FF0000", "#2000C0"}, second = {"#00A0FF", "#FFE000"};
    svg.replace("{{pick:#FF0000|#00A0FF}}", frame ? second[0] : first[0]);
    svg.replace("{{pick:#2000C0|#FFE000}}", frame ? second[1] : first[1]);
    QSvgRenderer r(svg);
    QImage img(64, 64, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds whatever was in memory, and nothing is painted below row 32, so that half
    // must be cleared first.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    r.render(&p, QRectF(0, 0, 64, 64));
    p.end();
    // Painting used colours multiplied by alpha; this undoes it, so the channels compare with
    // those of the decoded GIF.
    return img.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestImageGen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void gifKeepsManyColoursAndFrames();
    void drawingIsFittedAndCentred();
    void optionsFillTheDrawing();
    void brokenInputStopsTheBuild_data();
    void brokenInputStopsTheBuild();
};

void TestImageGen::initTestCase()
{
    QVERIFY2(QFile::exists(generator()), qPrintable(generator()));
}

void TestImageGen::gifKeepsManyColoursAndFrames()
{
    Workspace ws;
    ws.drawing(QStringLiteral("gradient.svg"), kGradient);
    // Each pick placeholder gives its first colour to frame 0 and its second to frame 1. The delay
    // is in hundredths of a second, the GIF unit, so 7 becomes the 70 ms checked below.
    const Run r = ws.run("icon g.gif 64x64 gradient.svg frames=2 delay=7\n");
    QVERIFY2(r.exitCode == 0, qPrintable(r.errors));

    QImageReader reader(ws.out(QStringLiteral("images/g.gif")));
    QCOMPARE(reader.format(), QByteArray("gif"));
    QCOMPARE(reader.imageCount(), 2);
    QCOMPARE(reader.loopCount(), -1);
    for (int frame = 0; frame < 2; ++frame) {
        const QImage got = reader.read().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(reader.nextImageDelay(), 70);
        const QImage want = renderDirect(kGradient, frame);
        QCOMPARE(got.size(), QSize(64, 64));
        // the top half keeps its colours about as well as 255 shared colours
        // allow (a fixed 3-3-2 palette would be off by more than twice as much); the
        // empty half stays see-through
        double error = 0;
        // The mean can hide a few badly wrong pixels among 1984, so the largest difference is kept
        // as well.
        int worst = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const QRgb g = got.pixel(x, y), w = want.pixel(x, y);
                if (y >= 32) {
                    QCOMPARE(qAlpha(g), 0);
                    continue;
                }
                if (y == 31)
                    continue; // the edge row may be half covered
                QCOMPARE(qAlpha(g), 255);
                // Sums the three channel differences, 0 to 765: got (250, 4, 3) against want (255,
                // 0, 0) gives 5 + 4 + 3 = 12.
                const int d = std::abs(qRed(g) - qRed(w)) + std::abs(qGreen(g) - qGreen(w)) + std::abs(qBlue(g) - qBlue(w));
                error += d;
                worst = std::max(worst, d);
            }
        // Rows 0 to 30 are measured, 31 rows of 64 pixels, so the differences must add up to less
        // than 1984 * 16 = 31744.
        QVERIFY2(error / (64 * 31) < 16, qPrintable(QString::number(error / (64 * 31))));
        QVERIFY2(worst < 60, qPrintable(QString::number(worst)));
    }
}

// A 100 by 50 drawing in a 40 by 40 picture is scaled by 0.4 to 40 by 20, which leaves (40 - 20) /
// 2 = 10 empty rows above and below. It covers rows 10 to 29, so rows 5 and 34 must be clear and
// row 20 filled.
void TestImageGen::drawingIsFittedAndCentred()
{
    Workspace ws;
    ws.drawing(QStringLiteral("wide.svg"),
               "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 50\"><rect width=\"100\" height=\"50\" fill=\"#2D7DD2\"/></svg>");
    const Run r = ws.run("program wide.png 40x40 wide.svg\n");
    QVERIFY2(r.exitCode == 0, qPrintable(r.errors));
    const QImage img(ws.out(QStringLiteral("program/wide.png")));
    QCOMPARE(img.size(), QSize(40, 40));
    QCOMPARE(qAlpha(img.pixel(20, 5)), 0);   // above the drawing
    QCOMPARE(qAlpha(img.pixel(20, 34)), 0);  // below it
    QCOMPARE(img.pixel(20, 20), qRgba(0x2D, 0x7D, 0xD2, 0xFF));
    QCOMPARE(img.pixel(0, 20), qRgba(0x2D, 0x7D, 0xD2, 0xFF));
}

void TestImageGen::optionsFillTheDrawing()
{
    Workspace ws;
    ws.drawing(QStringLiteral("dot.svg"),
               "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\"><rect width=\"10\" height=\"10\" fill=\"{{colour}}\" opacity=\"{{on}}\"/></svg>");
    // The comment and the blank line must be skipped. Both pictures share one drawing but differ
    // in on, so a value kept from the first line would leave none.png red.
    const Run r = ws.run("# two pictures from one drawing\n"
                         "icon red.png 10x10 dot.svg colour=#FF0000 on=1\n"
                         "\n"
                         "icon none.png 10x10 dot.svg colour=#FF0000 on=0\n");
    QVERIFY2(r.exitCode == 0, qPrintable(r.errors));
    QCOMPARE(QImage(ws.out(QStringLiteral("images/red.png"))).pixel(5, 5), qRgba(255, 0, 0, 255));
    QCOMPARE(qAlpha(QImage(ws.out(QStringLiteral("images/none.png"))).pixel(5, 5)), 0);
}

void TestImageGen::brokenInputStopsTheBuild_data()
{
    QTest::addColumn<QByteArray>("svg");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("message");
    const QByteArray good = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\"><rect width=\"10\" height=\"10\" fill=\"#000\"/></svg>";
    QTest::newRow("size") << good << QByteArray("icon a.png 10by10 a.svg") << QStringLiteral("images.list:2: size");
    QTest::newRow("dest") << good << QByteArray("other a.png 10x10 a.svg") << QStringLiteral("images.list:2: dest");
    QTest::newRow("kind") << good << QByteArray("icon a.jpg 10x10 a.svg") << QStringLiteral(".png or .gif");
    QTest::newRow("folder") << good << QByteArray("icon ../a.png 10x10 a.svg") << QStringLiteral("folder");
    QTest::newRow("frames in a png") << good << QByteArray("icon a.png 10x10 a.svg frames=3") << QStringLiteral("several frames");
    QTest::newRow("twice") << good << QByteArray("icon a.png 10x10 a.svg\nicon a.png 10x10 a.svg") << QStringLiteral("images.list:3: file named twice");
    QTest::newRow("missing drawing") << good << QByteArray("icon a.png 10x10 b.svg") << QStringLiteral("cannot read drawing");
    QTest::newRow("unfilled option") << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\"><rect width=\"10\" height=\"10\" fill=\"{{ink}}\"/></svg>")
                                     << QByteArray("icon a.png 10x10 a.svg") << QStringLiteral("unreplaced {{ink}}");
    QTest::newRow("not svg") << QByteArray("<html>") << QByteArray("icon a.png 10x10 a.svg") << QStringLiteral("not a valid SVG");
    // a paint server that does not exist would leave the shape out unseen
    QTest::newRow("missing gradient") << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\"><rect width=\"10\" height=\"10\" fill=\"url(#nope)\"/></svg>")
                                      << QByteArray("icon a.png 10x10 a.svg") << QStringLiteral("a.png");
}

void TestImageGen::brokenInputStopsTheBuild()
{
    QFETCH(QByteArray, svg);
    QFETCH(QByteArray, line);
    QFETCH(QString, message);
    Workspace ws;
    ws.drawing(QStringLiteral("a.svg"), svg);
    const Run r = ws.run("# test\n" + line + "\n");
    // Exactly 1, not just any failure: run() turns a crash into -1, which must not pass for a
    // reported error.
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.errors.contains(message), qPrintable(r.errors));
}

QTEST_MAIN(TestImageGen)
#include "tst_imagegen.moc"
