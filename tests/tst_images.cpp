// The built-in image collection and the error console's pictures beside the
// program: every name at its pixel size, the animations with their frames.
#include "resources.h"
#include "tempprogramdir.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMovie>
#include <QtTest>

namespace {

// Holds a table of the built-in pictures and checks the compiled-in resource folder against it:
// the same names, and for each file its format, pixel size and number of frames. initTestCase()
// registers the resources before the tests open paths under :/icon. picture_data() turns the table
// into one test row per file, and coverage() catches pictures that decode well but show nothing.
// The pictures in the program folder are checked apart, as files on disk.
struct Picture {
    const char *name;
    int width, height;
    // 1 for a still picture, GIFs included; only loading.gif with 28 and robot_typing.gif with 4
    // have more.
    int frames;
};

// The collection's 101 files, in name order as QDir lists them.
const Picture kPictures[] = {
    {"addfile.png", 512, 512, 1}, {"back.png", 100, 100, 1}, {"book.png", 512, 512, 1},
    {"branch-closed.png", 512, 512, 1}, {"branch-end.png", 81, 58, 1}, {"branch-more.png", 24, 17, 1},
    {"branch-open.png", 512, 512, 1}, {"calculator.png", 72, 72, 1}, {"chatnext.png", 33, 105, 1},
    {"close-hover.png", 14, 14, 1}, {"close-white.png", 512, 512, 1}, {"close.png", 14, 14, 1},
    {"close2.png", 512, 512, 1}, {"command.png", 107, 107, 1}, {"cube.png", 200, 200, 1},
    {"datastructure.png", 512, 512, 1}, {"description.png", 256, 256, 1}, {"description2.png", 96, 84, 1},
    {"down.png", 105, 33, 1}, {"duz.png", 65, 59, 1}, {"empty_recent.png", 160, 176, 1},
    {"error-white.png", 512, 512, 1}, {"error.png", 348, 348, 1}, {"exam-background.png", 1158, 1185, 1},
    {"exam.png", 128, 128, 1}, {"exam_number.png", 128, 128, 1}, {"example.png", 128, 128, 1},
    {"files.png", 512, 512, 1}, {"function.png", 1568, 1256, 1}, {"gulme.png", 65, 59, 1},
    {"happy.png", 72, 72, 1}, {"headerLogo1.png", 1272, 1297, 1}, {"headerLogo2.png", 108, 54, 1},
    {"help.png", 100, 100, 1}, {"helpwinIcon.png", 64, 64, 1}, {"history.png", 518, 438, 1},
    {"installCloud.png", 512, 512, 1}, {"kirp.png", 65, 59, 1}, {"kivraBox.png", 512, 512, 1},
    {"kivra_image_welcome.png", 1272, 2147, 1}, {"license.png", 512, 640, 1}, {"loading.gif", 80, 80, 28},
    {"logic.png", 501, 559, 1}, {"loops.png", 72, 72, 1}, {"maths.png", 496, 512, 1},
    {"minimize2.png", 512, 512, 1}, {"module.png", 256, 256, 1}, {"openfile.png", 512, 512, 1},
    {"package.png", 512, 512, 1}, {"printicon.png", 256, 256, 1}, {"pythonstart.png", 100, 100, 1},
    {"quiz.png", 512, 512, 1}, {"redball.png", 10, 10, 1}, {"redo_i.png", 100, 100, 1},
    {"resize2.png", 512, 512, 1}, {"restore.png", 455, 443, 1}, {"robot-rotate.png", 121, 207, 1},
    {"robot.png", 108, 70, 1}, {"robot_typing.gif", 108, 70, 4}, {"run_i.png", 100, 100, 1},
    {"sag_alt_beyaz.gif", 21, 24, 1}, {"sag_alt_yesil.gif", 33, 18, 1}, {"sag_orta_yesil.gif", 33, 1, 1},
    {"sag_ust_beyaz.gif", 21, 24, 1}, {"sag_ust_yesil.gif", 18, 17, 1}, {"sasirma.png", 65, 59, 1},
    {"save_as.png", 256, 256, 1}, {"savefile.png", 256, 256, 1}, {"search.png", 32, 32, 1},
    {"search_i.png", 100, 100, 1}, {"sendCloud.png", 512, 512, 1}, {"sendTeacher.png", 512, 512, 1},
    {"sendexam.png", 387, 380, 1}, {"settings_i.png", 512, 512, 1}, {"skip.png", 100, 100, 1},
    {"smile.png", 65, 59, 1}, {"sol_alt_beyaz.gif", 36, 24, 1}, {"sol_alt_yesil.gif", 23, 18, 1},
    {"sol_orta_beyaz.gif", 36, 1, 1}, {"sol_ust_beyaz.gif", 36, 24, 1}, {"sol_ust_yesil.gif", 23, 17, 1},
    {"start.png", 512, 512, 1}, {"startLogo.png", 1031, 446, 1}, {"temel.png", 128, 128, 1},
    {"transparent.gif", 1, 1, 1}, {"trash.png", 512, 512, 1}, {"treeview-help.png", 25, 25, 1},
    {"tuple.png", 512, 279, 1}, {"turtle.png", 72, 72, 1}, {"undo_i.png", 100, 100, 1},
    {"up.png", 105, 33, 1}, {"user.png", 100, 100, 1}, {"user1.png", 100, 100, 1},
    {"user2.png", 100, 100, 1}, {"uzgun.png", 65, 59, 1}, {"variables.png", 512, 512, 1},
    {"visualc.png", 50, 50, 1}, {"vline.png", 81, 58, 1}, {"warning.png", 300, 300, 1},
    {"zoom_in.png", 100, 100, 1}, {"zoom_out.png", 100, 100, 1},
};

QString resourcePath(const char *name)
{
    return QStringLiteral(":/icon/images/") + QLatin1String(name);
}

// Share of pixels that are not fully transparent.
double coverage(const QImage &image)
{
    // One 32-bit format for whatever came in, so that a row can be read as QRgb values; a palette
    // picture keeps one byte per pixel and would be misread. Pictures without alpha become fully
    // opaque and give 1.0.
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    qint64 seen = 0;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            seen += qAlpha(line[x]) > 0;
    }
    // A 14 by 14 picture with 49 visible pixels gives 49 / 196 = 0.25. A null image would divide 0
    // by 0, so callers check for it first.
    return double(seen) / double(img.width() * img.height());
}

} // namespace

class TestImages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void collectionHoldsExactlyTheList();
    void picture_data();
    void picture();
    void animationsChangeFromFrameToFrame_data();
    void animationsChangeFromFrameToFrame();
    void movieCountsFrames();
    void transparentGifIsSeeThrough();
    void programFolderPictures_data();
    void programFolderPictures();
    void secondRegistrationIsHarmless();
};

void TestImages::initTestCase()
{
    kivraInitResources();
}

void TestImages::collectionHoldsExactlyTheList()
{
    // Guards the table itself, so an entry dropped together with its file is still noticed.
    QCOMPARE(int(std::size(kPictures)), 101);
    QStringList expected;
    for (const Picture &p : kPictures)
        expected << QLatin1String(p.name);
    // Both lists are sorted by character code, so neither the table's order nor the one QDir
    // returns matters. Comparing whole lists then catches a missing, an extra and a doubled name.
    std::sort(expected.begin(), expected.end());

    // one folder under the prefix, and nothing in it but the list
    QCOMPARE(QDir(QStringLiteral(":/icon")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System),
             QStringList{QStringLiteral("images")});
    QStringList actual = QDir(QStringLiteral(":/icon/images"))
                             .entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    std::sort(actual.begin(), actual.end());
    QCOMPARE(actual, expected);
    for (const QString &name : actual)
        QVERIFY2(QFileInfo(QStringLiteral(":/icon/images/") + name).isFile(), qPrintable(name));

    QCOMPARE(int(std::count_if(std::begin(kPictures), std::end(kPictures),
                               [](const Picture &p) { return QByteArray(p.name).endsWith(".gif"); })),
             13);
}

void TestImages::picture_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("frames");
    for (const Picture &p : kPictures)
        QTest::newRow(p.name) << resourcePath(p.name) << QSize(p.width, p.height) << p.frames;
}

void TestImages::picture()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(int, frames);

    QImageReader reader(path);
    // the bytes are of the kind the name says, not just any picture
    QCOMPARE(QString::fromLatin1(reader.format()), path.section(QLatin1Char('.'), -1));
    QCOMPARE(reader.size(), size);
    // The count the reader announces is checked here, and the frames that really decode are
    // counted below; loading.gif must give 28 both times.
    QCOMPARE(reader.imageCount(), frames);
    int read = 0;
    while (reader.canRead()) {
        const QImage frame = reader.read();
        // A frame that cannot be decoded ends the test here, so the loop cannot go round on a
        // reader that still says it can read.
        QVERIFY2(!frame.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(frame.size(), size);
        // Only transparent.gif may be empty. The limit is low enough for sparse drawings: a 33 by
        // 1 strip passes with one visible pixel, 1 / 33 or about 0.03, while
        // kivra_image_welcome.png with its 2730984 pixels needs more than 2730.
        if (!path.endsWith(QLatin1String("transparent.gif")))
            QVERIFY2(coverage(frame) > 0.001, "a picture with nothing drawn");
        ++read;
    }
    QCOMPARE(read, frames);
}

void TestImages::animationsChangeFromFrameToFrame_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("loading") << resourcePath("loading.gif");
    QTest::newRow("robot typing") << resourcePath("robot_typing.gif");
}

void TestImages::animationsChangeFromFrameToFrame()
{
    QFETCH(QString, path);
    QImageReader reader(path);
    QCOMPARE(reader.loopCount(), -1); // plays on and on
    QVector<QImage> frames;
    while (reader.canRead()) {
        // QImage counts two pictures of different formats as unequal, so all frames are brought to
        // one format; a difference found below is then one of pixels.
        frames << reader.read().convertToFormat(QImage::Format_ARGB32);
        // each frame stays up long enough to be seen
        QVERIFY2(reader.nextImageDelay() >= 20, qPrintable(QString::number(reader.nextImageDelay())));
    }
    // With a single frame the step below would compare it with itself.
    QVERIFY(frames.size() > 1);
    for (int i = 0; i < frames.size(); ++i) {
        // The remainder wraps the last frame round to the first, as playback does: of four frames,
        // number 3 is compared with number 0.
        const QImage &next = frames[(i + 1) % frames.size()];
        QVERIFY2(frames[i] != next, qPrintable(QStringLiteral("frame %1 repeats the next").arg(i)));
    }
}

void TestImages::movieCountsFrames()
{
    QMovie loading(resourcePath("loading.gif"));
    QVERIFY(loading.isValid());
    QCOMPARE(loading.frameCount(), 28);
    QMovie typing(resourcePath("robot_typing.gif"));
    QVERIFY(typing.isValid());
    QCOMPARE(typing.frameCount(), 4);
    // played frame by frame, as a label showing the movie does
    for (int i = 0; i < 4; ++i) {
        // A new movie stands before its first frame, so the first jump lands on frame 0 and four
        // jumps end on frame 3. The movie is not started, so the test does not depend on the frame
        // delays.
        QVERIFY(typing.jumpToNextFrame());
        QCOMPARE(typing.currentFrameNumber(), i);
        QCOMPARE(typing.currentImage().size(), QSize(108, 70));
    }
}

void TestImages::transparentGifIsSeeThrough()
{
    const QImage img(resourcePath("transparent.gif"));
    QCOMPARE(img.size(), QSize(1, 1));
    QCOMPARE(qAlpha(img.pixel(0, 0)), 0);
}

void TestImages::programFolderPictures_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"close.png", "close-hover.png", "error.png", "warning.png"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestImages::programFolderPictures()
{
    QFETCH(QString, name);
    const QString path = TempProgramDir::buildProgramDir() + QStringLiteral("/images/") + name;
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage img = reader.read();
    QVERIFY2(!img.isNull(), qPrintable(path));
    // Small square icons. These files share their names with the collection but not always the
    // size: error.png is 348 by 348 there, which would fail here.
    QVERIFY(img.width() >= 14 && img.width() <= 64 && img.width() == img.height());
    // For the smallest size allowed, 14 by 14, this asks for at least 10 of 196 pixels to show.
    QVERIFY(coverage(img) > 0.05);

    // a test's own program folder gets them when it asks for "images"
    TempProgramDir dir({QStringLiteral("images")});
    QVERIFY(QFile::exists(dir.file(QStringLiteral("images/") + name)));
}

// initTestCase() has already registered the collection, so this is the second call. A picture must
// still load at its size, and the folder must still list 101 names, neither lost nor doubled.
void TestImages::secondRegistrationIsHarmless()
{
    kivraInitResources();
    QCOMPARE(QImage(resourcePath("headerLogo1.png")).size(), QSize(1272, 1297));
    QCOMPARE(QDir(QStringLiteral(":/icon/images")).entryList().size(), 101);
}

QTEST_MAIN(TestImages)
#include "tst_images.moc"
