// The exam subsystem without a web view on screen: the countdown text, the
// exam length, the question page's one-pass composition, the media and file
// name rules, the user folder, the page bridge, the popup's row widget, the
// floating countdown, the zoom window, the exam window's own build, frame
// and exam log, the start checks, a start that fails, a close before the
// start, and the exam popup of the main window.
#include "Components/ExamProcesses/backend.h"
#include "Components/ExamProcesses/examwindow.h"
#include "Components/ExamProcesses/imagezoom.h"
#include "Components/ExamProcesses/sendwindow.h"
#include "Components/ExamProcesses/timerwindow.h"
#include "Components/TopMenu/uc_sp_examitem.h"
#include "configuration.h"
#include "exam_testkit.h"
#include "kivra.h"
#include "modalanswerer.h"
#include "net/webclient.h"
#include "resources.h"
#include "tabwidget.h"
#include "tempprogramdir.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QTextDocument>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QSizeGrip>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEngineView>
#include <QtTest>
#include <limits>
#include <memory>

using examClassic::ExamWindow;

// Drives the exam classes of the program directly, mostly without an event loop: ticks, clicks and
// mouse events are called or sent by hand, and the results are read back from public members.
// QtTest runs init() before and cleanup() after each function and each data row, so every case
// gets its own program folder, a frozen log clock and, unless it is listed as standalone, its own
// main window. A slot ending in _data fills the table that the slot of the same name reads with
// QFETCH. Cases that raise modal boxes queue the answers in a ModalAnswerer before the call that
// opens the boxes.
class TestExamRules : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramDir> dir;
    // Null in the functions init() lists as standalone, so those must not touch it. It is declared
    // after the folder, so it would also be destroyed before the folder if cleanup() did not
    // already do both in that order.
    std::unique_ptr<kivra::MainWindow> w;

    QStringList examLogs() const { return QDir(dir->file("Log")).entryList({"*.json"}, QDir::Files); }
    // The exam logs only (the action log is named by the machine id).
    QStringList examLogsOf(const QString &name) const
    {
        // The name goes into a wildcard pattern, so a test name holding *, ? or [ would match as a
        // pattern and not as itself.
        return QDir(dir->file("Log")).entryList({name + "-*.json"}, QDir::Files);
    }
    // Builds an exam window and records it in the main window as the open exam, without a popup or
    // a row click. It needs a main window and a record whose exam_name is a string. The main
    // window remembers the latest one only, so a test that calls this twice must delete the
    // earlier window itself.
    ExamWindow *openWindow(const nlohmann::ordered_json &r)
    {
        w->openExam = QString::fromStdString(r["exam_name"].get<std::string>());
        auto *exam = new ExamWindow(w.get(), w->token, r);
        // cleanup() finds the window to delete through this member.
        w->ExamWindow = exam;
        return exam;
    }

private slots:
    // Runs once, before the first init(), for what all functions share.
    void initTestCase()
    {
        kivraInitResources();
        // The unit is milliseconds. Some cases start an exam or refresh the list with no service
        // to answer them, and this bounds how long each of those calls can hold up the run.
        webclient::setTimeoutMs(3000);
    }
    // The folder comes first and the clock second, so a main window made at the end already finds
    // both.
    void init()
    {
        dir = std::make_unique<TempProgramDir>(QStringList{"qssfiles", "Data"});
        // Log names carry this moment down to the millisecond, which lets the tests compare whole
        // names such as Vize-2021_03_01-09_05_07.123.json.
        kivra::setLogClock([] { return QDateTime(QDate(2021, 3, 1), QTime(9, 5, 7, 123)); });
        // The rules and the small windows need no main window.
        static const QStringList standalone{"timeText", "examLength", "questionPage", "questionPageTwoDigitIndex",
                                            "pngDataUri", "fileNames", "answerFolder", "bridgeHandsOnEveryWrite",
                                            "examItem", "floatingCountdown", "floatingCountdownDrag",
                                            "zoomFrameGripsAndButtons", "zoomLabelPaints", "longNamesFitAFileName",
                                            "answerNameHasTheCLocalesDigits"};
        // currentTestFunction() gives the function name without the data row, so one entry in the
        // list covers all rows of a table. A function left out of the list just gets a main window
        // it may not need; a listed one that uses w would dereference null.
        if (!standalone.contains(QString::fromLatin1(QTest::currentTestFunction())))
            w = std::make_unique<kivra::MainWindow>();
    }
    // QtTest calls this after a failed case too, so the next one does not inherit windows, the
    // frozen clock or files.
    void cleanup()
    {
        // The exam window has no parent widget, so destroying the main window would not delete it.
        // It goes first, while the main window it was built with still exists.
        if (w && w->ExamWindow)
            delete w->ExamWindow.data();
        w.reset();
        // Zoom windows and floating countdowns are windows of their own and may outlive a case
        // that stopped halfway. topLevelWidgets() returns a list by value, so deleting while
        // looping over it does not disturb the loop.
        for (QWidget *top : QApplication::topLevelWidgets())
            if (qobject_cast<examClassic::Frame *>(top) || qobject_cast<examClassic::TimerWindow *>(top))
                delete top;
        // The frozen clock must not reach past the case that set it.
        kivra::setLogClock({});
        dir.reset();
    }

    // ------------------------------------------------------------ rules

    void timeText_data()
    {
        // Below zero the hours are rounded down and the minutes and seconds stay positive. For the
        // lowest int, -2147483648, that gives -596524 hours; those make -2147486400 seconds, and
        // the 2752 left over read 45:52.
        QTest::addColumn<int>("secs");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "00:00:00";
        QTest::newRow("59") << 59 << "00:00:59";
        QTest::newRow("60") << 60 << "00:01:00";
        QTest::newRow("2399") << 2399 << "00:39:59";
        QTest::newRow("3599") << 3599 << "00:59:59";
        QTest::newRow("3600") << 3600 << "01:00:00";
        QTest::newRow("3661") << 3661 << "01:01:01";
        QTest::newRow("7325") << 7325 << "02:02:05";
        QTest::newRow("100 hours") << 360000 << "100:00:00";
        // One second below zero is hour -1 plus 3599 seconds, hence 59:59 behind the minus sign
        // and not -00:00:01.
        QTest::newRow("-1") << -1 << "-1:59:59";
        QTest::newRow("-2") << -2 << "-1:59:58";
        // -3601 lies just under -1 hour, so it rounds down to -2 hours, again with 3599 seconds
        // left over.
        QTest::newRow("-3601") << -3601 << "-2:59:59";
        // hours times 3600 no longer fits an int here
        QTest::newRow("lowest int") << std::numeric_limits<int>::min() << "-596524:45:52";
        // 596523 hours are 2147482800 seconds; the remaining 847 are 14 minutes and 7 seconds.
        QTest::newRow("highest int") << std::numeric_limits<int>::max() << "596523:14:07";
    }
    void timeText()
    {
        QFETCH(int, secs);
        QFETCH(QString, text);
        QCOMPARE(examClassic::secs_to_minsec(secs), text);
    }

    // The JSON is kept as text and parsed in the test, because 45, 45.0 and "45" have to arrive as
    // three different JSON types.
    void examLength_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("seconds"); // -1: refused
        QTest::newRow("45") << QByteArray("45") << 2700;
        QTest::newRow("90 as text") << QByteArray("\"90\"") << 5400;
        // Blanks around a number given as text are dropped, and 6000 minutes become 360000
        // seconds.
        QTest::newRow("blanks around") << QByteArray("\" 6000 \"") << 360000;
        QTest::newRow("fraction") << QByteArray("45.5") << -1;
        QTest::newRow("fraction text") << QByteArray("\"4.5\"") << -1;
        QTest::newRow("word") << QByteArray("\"kırk\"") << -1;
        QTest::newRow("null") << QByteArray("null") << -1;
        QTest::newRow("too long") << QByteArray("99999999999") << -1;
        // JSON numbers with a point or an exponent parse as floats, so a whole value must be
        // accepted by its value and not by its type.
        QTest::newRow("whole number written 45.0") << QByteArray("45.0") << 2700;
        QTest::newRow("whole number written 4.5e1") << QByteArray("4.5e1") << 2700;
        QTest::newRow("negative") << QByteArray("-1") << -1;
        QTest::newRow("negative text") << QByteArray("\"-5\"") << -1;
        QTest::newRow("negative whole float") << QByteArray("-45.0") << -1;
        // In seconds this is -2147483640, which still fits an int, but its time text needs hour
        // -596524, and that hour times 3600 does not. It is refused for being negative, before any
        // text is made.
        QTest::newRow("negative that overflowed the time text") << QByteArray("-35791394") << -1;
        // A countdown that starts at zero is never at zero after a tick.
        QTest::newRow("zero") << QByteArray("0") << -1;
        QTest::newRow("zero written 0.0") << QByteArray("0.0") << -1;
        QTest::newRow("zero written -0.0") << QByteArray("-0.0") << -1;
        QTest::newRow("zero as text") << QByteArray("\"0\"") << -1;
        QTest::newRow("zero as text -0") << QByteArray("\"-0\"") << -1;
        QTest::newRow("zero as text +00") << QByteArray("\"+00\"") << -1;
        QTest::newRow("one minute") << QByteArray("1") << 60;
        // 35791394 times 60 is 2147483640, seven below the highest int. One minute more would make
        // 2147483700, so the next rows are refused in both spellings.
        QTest::newRow("longest whose seconds fit") << QByteArray("35791394") << 2147483640;
        QTest::newRow("longest as 35791394.0") << QByteArray("35791394.0") << 2147483640;
        QTest::newRow("one minute more") << QByteArray("35791395") << -1;
        QTest::newRow("one minute more, as float") << QByteArray("35791395.0") << -1;
        // This is the highest unsigned 64-bit number. Narrowed to a signed type it would turn into
        // -1, so the range has to be checked on the value as it was parsed.
        QTest::newRow("past 64 bits") << QByteArray("18446744073709551615") << -1;
        QTest::newRow("huge float") << QByteArray("1e300") << -1;
    }
    // Checks both halves of the result: whether a length is given at all, and which one when it
    // is.
    void examLength()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, seconds);
        nlohmann::ordered_json r = {{"exam_time", nlohmann::ordered_json::parse(json.toStdString())}};
        const auto got = examClassic::examSeconds(r);
        // The table's -1 stands for an empty optional. No accepted length is negative, so the sign
        // alone tells the two kinds of row apart.
        QCOMPARE(got.has_value(), seconds >= 0);
        if (got)
            QCOMPARE(*got, seconds);
        // A record with no exam_time is refused like a bad one, not read as zero and not answered
        // with an exception.
        QVERIFY(!examClassic::examSeconds(nlohmann::ordered_json::object()));
    }

    // In the template the word "images" stands for the pictures and the word "metin" for the
    // question. Both are ordinary words, so the rows put them into the inserted texts as well.
    void questionPage_data()
    {
        QTest::addColumn<QString>("tmpl");
        QTest::addColumn<QStringList>("images");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("page");
        // The label is put in front of the question wherever the question goes, so the expected
        // pages repeat it.
        const QString soru = QStringLiteral("<b style=\"color:red\">Soru: </b>");
        // An empty list of pictures still removes the placeholder, which leaves an empty div and
        // not the word "images".
        QTest::newRow("no images") << "<p>metin</p><div>images</div>" << QStringList() << "Q"
                                   << "<p>" + soru + "Q</p><div></div>";
        QTest::newRow("two images") << "images|metin" << QStringList{"data:a", "data:b"} << "Q"
                                    << "<img id=\"img0\" src=\"data:a\" onclick='func_img0()'/>"
                                       "<img id=\"img1\" src=\"data:b\" onclick='func_img1()'/>|"
                                           + soru + "Q";
        // neither substitution reaches into what the other put in
        QTest::newRow("words in the question") << "metin images" << QStringList{"x"} << "images metin"
                                               << soru + "images metin <img id=\"img0\" src=\"x\" "
                                                         "onclick='func_img0()'/>";
        // A picture's text contains "metin". Replacing the pictures first and the question second
        // would put the question inside the src attribute.
        QTest::newRow("word in an image") << "images metin" << QStringList{"data:metin"} << "Q"
                                          << "<img id=\"img0\" src=\"data:metin\" onclick='func_img0()'/> " + soru
                                                 + "Q";
        QTest::newRow("every occurrence") << "metin-metin" << QStringList() << "Q" << soru + "Q-" + soru + "Q";
        // A template without either word comes back unchanged, and the picture and the question
        // are dropped without an error.
        QTest::newRow("no placeholders") << "<p>boş</p>" << QStringList{"x"} << "Q" << "<p>boş</p>";
    }
    // The pictures are strings in the table and bytes in the call, so they are converted on the
    // way.
    void questionPage()
    {
        QFETCH(QString, tmpl);
        QFETCH(QStringList, images);
        QFETCH(QString, question);
        QFETCH(QString, page);
        QList<QByteArray> bodies;
        for (const QString &i : images)
            bodies << i.toUtf8();
        QCOMPARE(examClassic::composeQuestionPage(tmpl, bodies, question), page);
    }
    // Eleven pictures bring the index to 10, the first with two digits. The index appears in both
    // the id and the handler name, and the two must agree for a click to reach the right handler.
    void questionPageTwoDigitIndex()
    {
        QList<QByteArray> bodies;
        for (int i = 0; i < 11; ++i)
            bodies << QByteArray("d");
        const QString page = examClassic::composeQuestionPage("images", bodies, "");
        // The last element must be number 10 in full; the count after it shows that no picture was
        // lost or doubled on the way.
        QVERIFY(page.endsWith("<img id=\"img10\" src=\"d\" onclick='func_img10()'/>"));
        QCOMPARE(page.count("<img "), 11);
    }

    // A picture's body is put as it is into a double-quoted src attribute, so the check covers the
    // prefix and every character after it.
    void pngDataUri_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("ok");
        // The accepted rows show the three endings base64 can have: one pad, two pads and none,
        // each with a length that is a multiple of four.
        QTest::newRow("png") << QByteArray("data:image/png;base64,iVBORw0KGgo=") << true;
        QTest::newRow("two pads") << QByteArray("data:image/png;base64,iVBORw0KGg==") << true;
        QTest::newRow("no pad") << QByteArray("data:image/png;base64,iVBORw0K") << true;
        // The prefix alone is refused, since it carries no picture data.
        QTest::newRow("empty") << QByteArray("data:image/png;base64,") << false;
        // A service may answer with an error object in place of a picture, and that text must not
        // end up on the page as an image.
        QTest::newRow("error object") << QByteArray("{\"ok\": false, \"description\": \"yok\"}") << false;
        // The quote would end the src attribute, and the rest would be read as a further attribute
        // of the element.
        QTest::newRow("quote breaks out") << QByteArray("data:image/png;base64,AAAA\" onerror=\"x()") << false;
        QTest::newRow("blank") << QByteArray("data:image/png;base64,AA AA") << false;
        // The padding sign is valid only at the end, and at most twice, which the next row covers.
        QTest::newRow("pad inside") << QByteArray("data:image/png;base64,AA=AA") << false;
        QTest::newRow("three pads") << QByteArray("data:image/png;base64,AA===") << false;
        QTest::newRow("jpeg") << QByteArray("data:image/jpeg;base64,AAAA") << false;
    }
    void pngDataUri()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, ok);
        QCOMPARE(examClassic::isPngDataUri(body), ok);
    }

    // Each row holds a lesson name, the answer file's name made from it, and the lesson name
    // turned into a single path component.
    void fileNames_data()
    {
        QTest::addColumn<QString>("lesson");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("component");
        // The answer's name keeps only what stands before the first dot, so "Vize.Sınavı.1" gives
        // "Vize". As a plain component the name keeps its dots.
        QTest::newRow("dots") << "Vize.Sınavı.1" << "Vize_2024-03-05 14-07-09.py" << "Vize.Sınavı.1";
        QTest::newRow("no dot") << "Algoritma" << "Algoritma_2024-03-05 14-07-09.py" << "Algoritma";
        // Nothing stands before the first dot here, so the answer's name begins with the
        // underscore that joins the time.
        QTest::newRow("leading dot") << ".gizli" << "_2024-03-05 14-07-09.py" << ".gizli";
        // The colon becomes a dash in the answer's name only. The component keeps it, so the dash
        // is the work of answerFileName() and not of fileNameComponent().
        QTest::newRow("colon") << "Ders: 1" << "Ders- 1_2024-03-05 14-07-09.py" << "Ders: 1";
        // A slash would make the name a path of two parts, so it becomes an underscore; the NUL in
        // the next row is treated the same way.
        QTest::newRow("slash") << "a/b" << "a_b_2024-03-05 14-07-09.py" << "a_b";
        QTest::newRow("nul") << QString("a") + QChar(0) + "b" << "a_b_2024-03-05 14-07-09.py" << "a_b";
        // As a component, ".." would mean the parent folder and is not accepted. The answer's name
        // is still usable, because the cut at the first dot leaves only the time part.
        QTest::newRow("dot dot") << ".." << "_2024-03-05 14-07-09.py" << "";
        QTest::newRow("empty") << "" << "_2024-03-05 14-07-09.py" << "";
    }
    void fileNames()
    {
        QFETCH(QString, lesson);
        QFETCH(QString, answer);
        QFETCH(QString, component);
        const QDateTime at(QDate(2024, 3, 5), QTime(14, 7, 9));
        // The name goes through both steps here: answerFileName() builds it and
        // fileNameComponent() makes it a single component. The latter returns an optional, and a
        // built name always holds the time, so there is a value to read.
        QCOMPARE(*examClassic::fileNameComponent(examClassic::SendWindow::answerFileName(lesson, at)), answer);
        const auto got = examClassic::fileNameComponent(lesson);
        // value_or() folds a refused name into the empty string, which is why the rows for ".."
        // and for an empty name both expect "".
        QCOMPARE(got.value_or(QString()), component);
        QVERIFY(!examClassic::fileNameComponent("."));
    }

    // A name longer than a file name may be is shortened at a character
    // boundary so that the log's and the answer's names fit 255 bytes; the
    // rest of each name keeps its form.
    void longNamesFitAFileName_data()
    {
        QTest::addColumn<QString>("lesson");
        QTest::addColumn<int>("logKeeps");    // units of the name kept in the log's name
        QTest::addColumn<int>("answerKeeps"); // and in the answer's
        const QString s = QStringLiteral("ş");
        // The log's fixed ending takes 29 bytes, which leaves 226 for the name; the answer's takes
        // 23 and leaves 232. At two bytes a letter that is 113 and 116 letters, so 115 letters are
        // cut for the log but kept whole for the answer.
        QTest::newRow("115 Turkish letters") << s.repeated(115) << 113 << 115;
        QTest::newRow("130 Turkish letters") << s.repeated(130) << 113 << 116;
        // At three bytes each, 75 characters use 225 of the 226 bytes, and 77 use 231 of the 232.
        // The leftover byte stays unused, as a character is not split.
        QTest::newRow("three-byte characters") << QStringLiteral("€").repeated(100) << 75 << 77;
        // Each letter and its combining mark are two units and three bytes and stay together: 75
        // pairs make 150 units, 77 pairs make 154.
        QTest::newRow("letters with their marks") << QStringLiteral("e\u0301").repeated(80) << 150 << 154;
        // A surrogate pair is two units and four bytes. 56 pairs use 224 bytes and give 112 units;
        // 58 pairs use all 232 and give 116.
        QTest::newRow("four bytes in two units") << QStringLiteral("\U0001F600").repeated(70) << 112 << 116;
        // 226 bytes plus the log's 29 come to exactly 255, so nothing is cut.
        QTest::newRow("ASCII that just fits") << QString(226, QLatin1Char('a')) << 226 << 226;
        QTest::newRow("short") << QStringLiteral("Vize") << 4 << 4;
    }
    // Compares the whole name and then its encoded size. The two counts differ because left()
    // counts UTF-16 units while the limit of 255 is in bytes.
    void longNamesFitAFileName()
    {
        QFETCH(QString, lesson);
        QFETCH(int, logKeeps);
        QFETCH(int, answerKeeps);
        const QString logTail = QStringLiteral("-2021_03_01-09_05_07.123.json");
        const QString log = examClassic::fittedFileName(lesson, logTail);
        QCOMPARE(log, lesson.left(logKeeps) + logTail);
        // encodeName() gives the bytes that go to the file system, which is what the limit applies
        // to.
        QVERIFY(QFile::encodeName(log).size() <= 255);
        const QString answer
            = examClassic::SendWindow::answerFileName(lesson, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
        QCOMPARE(answer, lesson.left(answerKeeps) + QStringLiteral("_2024-03-05 14-07-09.py"));
        QVERIFY(QFile::encodeName(answer).size() <= 255);
    }

    // The answer's name has the C locale's digits under a locale with digits
    // of its own; the system locale is read once, so a child of this test
    // runs the check under it.
    void answerNameHasTheCLocalesDigits()
    {
        // The variable marks the child. Without this test the child would start a child of its
        // own, and so on without end.
        if (qEnvironmentVariableIsEmpty("KIVRA_TEST_LOCALE_CHILD")) {
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // LC_ALL outranks the other locale variables, so the child's locale does not depend on
            // the machine's settings.
            env.insert("LC_ALL", "ar_EG.UTF-8");
            env.insert("KIVRA_TEST_LOCALE_CHILD", "1");
            child.setProcessEnvironment(env);
            // With both channels merged, the child's complete output can serve as the failure
            // message below.
            child.setProcessChannelMode(QProcess::MergedChannels);
            // Naming the function makes the child run this one test and not the whole set.
            child.start(QCoreApplication::applicationFilePath(), {"answerNameHasTheCLocalesDigits"});
            QVERIFY(child.waitForFinished(60000));
            // A crash is not a normal exit, so the exit code alone would not be enough to judge
            // the child by.
            QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                     child.readAll().constData());
            return;
        }
        const QDateTime at(QDate(2024, 3, 5), QTime(14, 7, 9));
        // From here on only the child runs. This line and the next make sure the test means
        // something: the locale must really be in force and must write the year with digits other
        // than 2024.
        QCOMPARE(QLocale::system().name(), QStringLiteral("ar_EG"));
        QVERIFY(QLocale::system().toString(at, QStringLiteral("yyyy")) != QLatin1String("2024"));
        QCOMPARE(examClassic::SendWindow::answerFileName(QStringLiteral("Vize"), at),
                 QStringLiteral("Vize_2024-03-05 14-07-09.py"));
    }

    // The first variable that is set decides, in the order LC_ALL, LC_MESSAGES, LANG. An empty
    // entry in a row means the variable is not set at all.
    void answerFolder_data()
    {
        QTest::addColumn<QByteArray>("lcAll");
        QTest::addColumn<QByteArray>("lcMessages");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QString>("tail");
        // LANG says C here, so the Turkish folder can only come from LC_MESSAGES.
        QTest::newRow("tr messages") << QByteArray() << QByteArray("tr_TR.UTF-8") << QByteArray("C")
                                     << "/Belgeler/KivraKutu/";
        QTest::newRow("tr lang") << QByteArray() << QByteArray() << QByteArray("tr_TR.utf8") << "/Belgeler/KivraKutu/";
        // LC_ALL is not Turkish and hides the Turkish LC_MESSAGES.
        QTest::newRow("all wins") << QByteArray("C.UTF-8") << QByteArray("tr_TR.UTF-8") << QByteArray()
                                  << "/Documents/KivraKutu/";
        QTest::newRow("C") << QByteArray() << QByteArray() << QByteArray("C") << "/Documents/KivraKutu/";
        QTest::newRow("english") << QByteArray() << QByteArray("en_US.UTF-8") << QByteArray()
                                 << "/Documents/KivraKutu/";
        // Only tr_TR selects "Belgeler"; the language tr with another country gets "Documents".
        QTest::newRow("turkish in cyprus") << QByteArray() << QByteArray("tr_CY.UTF-8") << QByteArray()
                                           << "/Documents/KivraKutu/";
    }
    void answerFolder()
    {
        QFETCH(QByteArray, lcAll);
        QFETCH(QByteArray, lcMessages);
        QFETCH(QByteArray, lang);
        QFETCH(QString, tail);
        // These belong to the whole process, so later cases would see whatever is left in them.
        const QByteArray saved[3] = {qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG")};
        // An empty value removes the variable. qgetenv() gives an empty array for an unset one, so
        // the same lambda also restores variables that were not there before.
        auto set = [](const char *name, const QByteArray &v) { v.isEmpty() ? qunsetenv(name) : qputenv(name, v); };
        set("LC_ALL", lcAll);
        set("LC_MESSAGES", lcMessages);
        set("LANG", lang);
        // The result is kept and compared only after the variables are restored: a failing
        // QCOMPARE returns from the function at once and would skip the restoring.
        const QString got = examClassic::SendWindow::answerFolder();
        set("LC_ALL", saved[0]);
        set("LC_MESSAGES", saved[1]);
        set("LANG", saved[2]);
        QCOMPARE(got, qEnvironmentVariable("HOME") + tail);
    }

    // ------------------------------------------------------------ bridge

    void bridgeHandsOnEveryWrite()
    {
        // The bridge must announce a write even when the value is the same as before. Otherwise a
        // second click on the same picture, which writes the same text, would go unnoticed.
        examClassic::Backend bridge;
        QCOMPARE(bridge.property("value").toString(), QString(""));
        QSignalSpy spy(&bridge, &examClassic::Backend::valueChanged);
        // setProperty() returns true only for a declared property. Under a wrong name it would add
        // a dynamic property and return false.
        QVERIFY(bridge.setProperty("value", QStringLiteral("Adata:image/png;base64,AA==")));
        bridge.setProperty("value", QStringLiteral("Adata:image/png;base64,AA=="));
        bridge.setProperty("value", QString(""));
        // Three writes give three signals, including the repeated one and the empty one.
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("Adata:image/png;base64,AA=="));
        QCOMPARE(spy.at(2).at(0).toString(), QString(""));
        QCOMPARE(bridge.value(), QString(""));
    }

    // ------------------------------------------------------------ row widget

    void examItem()
    {
        // The labels start with placeholder texts, so a row that was never given its values can be
        // recognised.
        topmenu::UcSpExamItem item(nullptr);
        QCOMPARE(item.lbl_title->text(), QStringLiteral("Title"));
        QCOMPARE(item.lbl_description->text(), QStringLiteral("Desc"));
        const QString description = QStringLiteral("Sınav Süresi     :45 dk\nBaşlangıç Tarihi:05-03-2021, 14:30:00\n"
                                                   "Bitiş Tarih         :05-03-2021, 16:30:00");
        // The title holds markup and the third argument a word found nowhere else, so the checks
        // below can show that the markup stays literal text and that the third value appears in no
        // label.
        item.setValue(QStringLiteral("<b>Vize</b>"), description, QStringLiteral("gösterilmez"));
        QCOMPARE(item.lbl_title->text(), QStringLiteral("<b>Vize</b>"));
        QCOMPARE(item.lbl_title->textFormat(), Qt::PlainText);
        QCOMPARE(item.lbl_description->text(), description);
        // The label has a set width and may not show the whole text at a glance, so the tooltip
        // repeats it.
        QCOMPARE(item.lbl_description->toolTip(), description);
        QCOMPARE(item.lbl_title->font().pointSize(), 15);
        QVERIFY(item.lbl_title->font().bold());
        QCOMPARE(item.lbl_description->font().pointSize(), 13);
        QCOMPARE(item.lbl_description->width(), 205);
        QVERIFY(item.lbl_description->wordWrap());
        QCOMPARE(item.lbl_icon->maximumSize(), QSize(60, 65));
        for (QLabel *l : item.findChildren<QLabel *>())
            QVERIFY(!l->text().contains(QStringLiteral("gösterilmez")));
    }

    // ------------------------------------------------------------ countdowns

    void floatingCountdown()
    {
        // The timer is not started by the constructor, so each tick here is a direct call to
        // timerTimeout() and the case needs no waiting.
        examClassic::TimerWindow window(2400, nullptr);
        QCOMPARE(window.timerWidget->timerLabel->text(), QStringLiteral("00:40:00"));
        QCOMPARE(window.size(), QSize(260, 90));
        // The window sits in the top right corner: its left edge is the screen's width less its
        // own 260 pixels.
        QCOMPARE(window.pos(), QPoint(QGuiApplication::primaryScreen()->geometry().width() - 260, 0));
        QVERIFY(window.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(!window.timerWidget->timer->isActive());
        window.timerWidget->timerTimeout();
        QCOMPARE(window.timerWidget->timerLabel->text(), QStringLiteral("00:39:59"));

        // from 1: the digits go at zero, the window stays
        examClassic::TimerWindow last(1, nullptr);
        // The tick takes 1 to 0, and reaching exactly 0 is what hides the digits. isVisible() on
        // the window also shows that the constructor has put it on the screen.
        last.timerWidget->timerTimeout();
        QVERIFY(last.timerWidget->isHidden());
        QVERIFY(last.isVisible());
        QCOMPARE(last.timerWidget->timerLabel->text(), QStringLiteral("00:00:00"));
        // from 0: never zero after a tick, so it never hides
        examClassic::TimerWindow late(0, nullptr);
        late.timerWidget->timerTimeout();
        late.timerWidget->timerTimeout();
        QVERIFY(!late.timerWidget->isHidden());
        // Two ticks from 0 give -2, which the time text writes as hour -1 plus 59:58.
        QCOMPARE(late.timerWidget->timerLabel->text(), QStringLiteral("-1:59:58"));
    }

    void floatingCountdownDrag()
    {
        examClassic::TimerWindow window(60, nullptr);
        window.move(300, 200);
        // Read back from the window and not assumed to be (300, 200), so the later checks compare
        // movement and not absolute places.
        const QPoint start = window.pos();
        QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QMouseEvent move(QEvent::MouseMove, QPoint(40, 25), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &move);
        // The pointer went from (10, 10) to (40, 25) inside the window, so the window has to
        // follow by (30, 15).
        QCOMPARE(window.pos(), start + QPoint(30, 15));
        // the left and the right button together move nothing
        QMouseEvent both(QEvent::MouseMove, QPoint(80, 80), Qt::NoButton, Qt::LeftButton | Qt::RightButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&window, &both);
        QCOMPARE(window.pos(), start + QPoint(30, 15));
        QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(40, 25));
        // The stored grab point is given up on release; while it is set, a drag is in progress.
        QVERIFY(!window.offset);
    }

    void examWindowCountdown()
    {
        // One minute is the shortest length that is accepted. It starts at 60 seconds, and one
        // tick must change both the number and the text.
        ExamWindow *exam = openWindow(examtest::record(3, "Vize", 1));
        QCOMPARE(exam->timerLabel->text(), QStringLiteral("00:01:00"));
        exam->timerTimeout();
        QCOMPARE(exam->time_left_int, 59);
        QCOMPARE(exam->timerLabel->text(), QStringLiteral("00:00:59"));
    }

    // ------------------------------------------------------------ zoom window

    void zoomFrameGripsAndButtons()
    {
        QStringList keys{"A"};
        // The frame gets a pointer to the list of keys, so the list is declared first and outlives
        // the frame.
        examClassic::Frame frame(nullptr, QStringLiteral("Vize"), &keys, QStringLiteral("A"));
        frame.resize(500, 500);
        // A hidden widget does not receive its resize event until it is shown, so the event is
        // sent by hand after each resize().
        QResizeEvent first(QSize(500, 500), QSize());
        QApplication::sendEvent(&frame, &first);
        // The grips run clockwise from the top left corner. A grip on the right or bottom edge
        // starts 17 pixels in from it: 500 less 17 is 483, and after the resize 640 and 520 give
        // 623 and 503.
        QCOMPARE(frame.grips.at(0)->pos(), QPoint(0, 0));
        QCOMPARE(frame.grips.at(1)->pos(), QPoint(483, 0));
        QCOMPARE(frame.grips.at(2)->pos(), QPoint(483, 483));
        QCOMPARE(frame.grips.at(3)->pos(), QPoint(0, 483));
        frame.resize(640, 520);
        QResizeEvent second(QSize(640, 520), QSize(500, 500));
        QApplication::sendEvent(&frame, &second);
        QCOMPARE(frame.grips.at(2)->pos(), QPoint(623, 503));
        QCOMPARE(frame.minimumSize(), QSize(500, 500));
        QCOMPARE(frame.m_titleBar->caption->text(), QStringLiteral("Vize sınavına ait görüntü"));

        frame.show();
        frame.m_titleBar->btnMaximize->click();
        // maxNormal tells which of the two actions the button performs next: true means the window
        // is enlarged and the next click brings it back.
        QVERIFY(frame.m_titleBar->maxNormal);
        frame.m_titleBar->btnMinimize->click();
        QVERIFY(frame.m_titleBar->maxNormal); // minimising does not change what comes next
        frame.m_titleBar->btnMaximize->click();
        QVERIFY(!frame.m_titleBar->maxNormal);
    }

    void zoomLabelPaints()
    {
        // The picture is twice as wide as high and the label is square. With its proportions kept
        // it would cover 400 by 200 pixels and leave the corners empty, so red corners prove the
        // stretching.
        QPixmap picture(100, 50);
        picture.fill(Qt::red);
        examClassic::Label label;
        label.resize(400, 400);
        // Taken before the picture is set, to show that the red comes from the picture and not
        // from the label's own background.
        QImage empty = label.grab().toImage();
        label.setPixmap(picture);
        const QImage filled = label.grab().toImage();
        // stretched over the whole label, both ways
        for (const QPoint &p : {QPoint(0, 0), QPoint(399, 0), QPoint(0, 399), QPoint(399, 399), QPoint(200, 200)})
            QCOMPARE(QColor(filled.pixel(p)), QColor(Qt::red));
        QVERIFY(QColor(empty.pixel(200, 200)) != QColor(Qt::red));
    }

    void zoomOnePerKey()
    {
        // The text handed to foo_function() is one key character followed by a data URI. The key
        // decides whether a window opens, and openImage lists the keys in use.
        ExamWindow *exam = openWindow(examtest::record(3, "Vize", 45));
        QPixmap picture(4, 4);
        picture.fill(Qt::blue);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        // A real PNG is encoded here, so that the 4 by 4 size can be found again in the label
        // after decoding.
        const QString uri = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());

        exam->foo_function(QStringLiteral("A") + uri);
        exam->foo_function(QStringLiteral("A") + uri);
        QCOMPARE(examtest::openFrames().size(), 1);
        // the same first character is the same picture, whatever follows
        exam->foo_function(QStringLiteral("Adata:image/png;base64,AAAA"));
        QCOMPARE(examtest::openFrames().size(), 1);
        exam->foo_function(QStringLiteral("B") + uri);
        QCOMPARE(examtest::openFrames().size(), 2);
        QCOMPARE(exam->openImage, (QStringList{"A", "B"}));

        // box points to the window opened last, so B's is copied to a local before further windows
        // replace it.
        examClassic::Frame *b = exam->box;
        auto *image = b->findChild<examClassic::ImageWidget *>();
        QVERIFY(image);
        QCOMPARE(image->minimumSize(), QSize(300, 300));
        QCOMPARE(image->label->p.size(), QSize(4, 4));
        QCOMPARE(b->m_titleBar->caption->text(), QStringLiteral("Vize sınavına ait görüntü"));

        // the close button frees its own key only
        b->m_titleBar->btnClose->click();
        // The key is removed by the title bar's close button, which is why B can be opened again
        // just below.
        QCOMPARE(exam->openImage, QStringList{"A"});
        QCOMPARE(examtest::openFrames().size(), 1);
        exam->foo_function(QStringLiteral("B") + uri);
        QCOMPARE(examtest::openFrames().size(), 2);
        // a window closed another way keeps its key
        exam->box->close();
        // B is still listed after close(), so this call opens nothing and only A's window is left.
        exam->foo_function(QStringLiteral("B") + uri);
        QCOMPARE(examtest::openFrames().size(), 1);

        // every prefix is removed, not only the leading one; data that is no
        // picture opens an empty window
        exam->foo_function(QStringLiteral("C") + uri.left(22) + uri);
        QCOMPARE(exam->box->findChild<examClassic::ImageWidget *>()->label->p.size(), QSize(4, 4));
        exam->foo_function(QStringLiteral("Dbozuk!"));
        QVERIFY(exam->box->findChild<examClassic::ImageWidget *>()->label->p.isNull());
        // the exam window takes its zoom windows with it
        delete exam;
        // No event loop runs here, so deletions that were only scheduled are carried out by hand
        // before counting.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(examtest::openFrames().isEmpty());
    }

    // ------------------------------------------------------------ exam window

    void builtBeforeTheStart()
    {
        // The state after the constructor alone: the length is worked out and shown, but no timer
        // runs, no log file is named and only the start button can be used.
        ExamWindow *exam = openWindow(examtest::record(3, "<i>Vize</i>", 45));
        QCOMPARE(exam->DURATION_INT, 2700);
        QCOMPARE(exam->time_left_int, 2700);
        QCOMPARE(exam->timerLabel->text(), QStringLiteral("00:45:00"));
        QVERIFY(!exam->timer->isActive());
        QCOMPARE(exam->title_label->text(), QStringLiteral("<i>Vize</i>"));
        QCOMPARE(exam->title_label->textFormat(), Qt::PlainText);
        QCOMPARE(exam->windowTitle(), QStringLiteral("Sınav Pencereniz"));
        QCOMPARE(exam->centerStackedWidget->count(), 1);
        QCOMPARE(exam->centerStackedWidget->currentWidget(), exam->examPage);
        QVERIFY(exam->startExamBtn->isEnabled());
        QVERIFY(!exam->sendExamBtn->isEnabled());
        QCOMPARE(exam->startExamBtn->toolTip(), QStringLiteral("Sınavı Başlat"));
        QCOMPARE(exam->sendExamBtn->toolTip(), QStringLiteral("Sınavı Gönder"));
        QVERIFY(exam->startExamBtn->text().isEmpty() && exam->sendExamBtn->text().isEmpty());
        QCOMPARE(exam->verticalLayout_2->count(), 0);
        QVERIFY(exam->windowFlags() & Qt::FramelessWindowHint);
        // Without a parent the window is not deleted along with the main window; cleanup() relies
        // on this when it deletes it separately.
        QVERIFY(!exam->parentWidget());
        QVERIFY(!exam->isStarted && !exam->IsExamStarted && !exam->sendExam);
        // The log's name depends on the moment of the start, so it stays empty until then.
        QVERIFY(exam->file_to_write.isEmpty());
        QVERIFY(exam->ipInfo->text().startsWith(QStringLiteral("Sınavı başlattığınızda")));

        // A length that cannot be read makes the constructor throw, so no half-built window is
        // left. A caller must be ready for std::invalid_argument.
        QVERIFY_EXCEPTION_THROWN(ExamWindow(w.get(), QString(), examtest::record(4, "X", "kırk")),
                                 std::invalid_argument);

        // the frame: the countdown label and the view follow the size (the
        // window is at least as wide as its information line needs)
        for (const QSize &size : {QSize(850, 850), QSize(1920, 1040), QSize(850, 850)}) {
            // The small size comes again at the end, so that shrinking is covered as well as
            // growing.
            exam->resize(size);
            QResizeEvent event(exam->size(), QSize());
            QApplication::sendEvent(exam, &event);
            // The real size is taken from the window, because its minimum width may be larger than
            // the one asked for.
            const int W = exam->width(), H = exam->height();
            QVERIFY(W >= 850 && H >= 850);
            // The label keeps 40 pixels free on its right: it begins 300 before the edge and is
            // 260 wide.
            QCOMPARE(exam->timerLabel->geometry(), QRect(W - 300, 3, 260, 70));
            // the view ends at the foot of the exam page, above the information line
            QCOMPARE(exam->textQuestionHtmlView->geometry(), QRect(27, 150, W - 80, H - 236));
        }
    }

    void dragByTheTopStrip()
    {
        // The window has no system frame, so moving it depends on its own mouse handling. The
        // events are sent directly to keep the real pointer out of it.
        ExamWindow *exam = openWindow(examtest::record(3, "Vize", 45));
        exam->resize(850, 850);
        exam->move(100, 100);
        auto press = [exam](QPoint at, Qt::MouseButton button) {
            QMouseEvent e(QEvent::MouseButtonPress, at, exam->mapToGlobal(at), button, button, Qt::NoModifier);
            QApplication::sendEvent(exam, &e);
        };
        // Takes a point on the screen, because the window moves under the pointer and a point
        // inside it would change its meaning during the drag.
        auto moveTo = [exam](QPoint global) {
            QMouseEvent e(QEvent::MouseMove, exam->mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton,
                          Qt::NoModifier);
            QApplication::sendEvent(exam, &e);
        };
        auto release = [exam] {
            QMouseEvent e(QEvent::MouseButtonRelease, QPoint(0, 0), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(exam, &e);
        };
        // in the margin above the title bar: a drag, the pressed point stays
        // under the pointer
        press(QPoint(5, 5), Qt::LeftButton);
        moveTo(QPoint(305, 205));
        // The window stood at (100, 100) and was grabbed at (5, 5). With the pointer at (305,
        // 205), the grabbed point is under it when the window is at (300, 200).
        QCOMPARE(exam->pos(), QPoint(300, 200));
        release();
        // This event still reports the left button as held, so the window stays put only because
        // the release ended the drag. The button state alone must not be enough to move it.
        moveTo(QPoint(600, 600));
        QCOMPARE(exam->pos(), QPoint(300, 200));
        // the lower part of the title bar and the right button start none
        press(QPoint(100, 35), Qt::LeftButton);
        moveTo(QPoint(700, 700));
        QCOMPARE(exam->pos(), QPoint(300, 200));
        release();
        press(QPoint(5, 5), Qt::RightButton);
        moveTo(QPoint(700, 700));
        QCOMPARE(exam->pos(), QPoint(300, 200));
    }

    void examLogFile()
    {
        // Calls the naming step alone, without a start. The step also creates the file, with an
        // empty JSON array spread over two lines.
        ExamWindow *exam = openWindow(examtest::record(3, "Algoritma", 45));
        exam->setExamLogFileName();
        QCOMPARE(exam->file_to_write, dir->file("Log/Algoritma-2021_03_01-09_05_07.123.json"));
        QCOMPARE(dir->readFile("Log/Algoritma-2021_03_01-09_05_07.123.json"), QByteArray("[\n]"));
        // a log already there is kept as it is
        dir->writeFile("Log/Algoritma-2021_03_01-09_05_07.123.json", "[\n{}]");
        // The clock is frozen, so the second call arrives at the same name and finds the file
        // already there.
        exam->setExamLogFileName();
        QCOMPARE(dir->readFile("Log/Algoritma-2021_03_01-09_05_07.123.json"), QByteArray("[\n{}]"));

        // a name with a separator stays one name in the folder; an absolute
        // folder stands for itself
        QTemporaryDir elsewhere;
        // The setting is changed before the next window is built, so that window works with the
        // new folder.
        Configuration().updateConfig("ExamLogging", "ExamLog_folder", elsewhere.path());
        ExamWindow *other = new ExamWindow(w.get(), QString(), examtest::record(4, "../Ara/Sınav", 45));
        other->setExamLogFileName();
        // Both separators become underscores, so "../Ara/Sınav" cannot lead out of the folder and
        // no subfolder is needed.
        QCOMPARE(other->file_to_write, elsewhere.path() + "/.._Ara_Sınav-2021_03_01-09_05_07.123.json");
        // Three bytes are the two brackets and the line break, so the file was created and not
        // just named.
        QCOMPARE(QFileInfo(other->file_to_write).size(), 3);
        // openWindow() was not used for this window, so cleanup() does not know it and it has to
        // be deleted here.
        delete other;

        // a name longer than a file name may be: shortened, and the log is made
        std::string longName;
        for (int i = 0; i < 115; ++i)
            longName += "ş";
        ExamWindow *longer = new ExamWindow(w.get(), QString(), examtest::record(6, longName, 45));
        longer->setExamLogFileName();
        QCOMPARE(QFileInfo(longer->file_to_write).size(), 3);
        // The 29 bytes of the ending leave 226 for the name, which is 113 letters of two bytes
        // each.
        QCOMPARE(QFileInfo(longer->file_to_write).fileName(),
                 QStringLiteral("ş").repeated(113) + "-2021_03_01-09_05_07.123.json");
        delete longer;

        // the folder is never made
        Configuration().updateConfig("ExamLogging", "ExamLog_folder", "yok");
        ExamWindow missing(w.get(), QString(), examtest::record(5, "Vize", 45));
        // A missing folder is reported by an exception, and the check after it makes sure the
        // folder was not created on the way.
        QVERIFY_EXCEPTION_THROWN(missing.setExamLogFileName(), std::runtime_error);
        QVERIFY(!QFileInfo::exists(dir->file("yok")));
    }

    void startChecks_data()
    {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("no tab") << 0 << "" << QStringLiteral("Sınava başlamadan önce sadece 1 adet boş kod editörü "
                                                             "açmış olmanız ve sınavınız bitene kadar kapatmamanız "
                                                             "gerekmektedir.");
        // Two editors are refused even when both are empty; the number of tabs is judged before
        // the text.
        QTest::newRow("two tabs") << 2 << "" << QStringLiteral("Sadece 1 adet boş kod editörü açmış olmanız ve "
                                                               "sınavınız bitene kadar kapatmamanız gerekmektedir.");
        // The editor must be truly empty: a single blank counts as content, and so does the line
        // break in the next row.
        QTest::newRow("one blank") << 1 << " " << QStringLiteral("Kod editörünüz boş olmalıdır ve sınavınız bitene "
                                                                 "kadar kapatmamanız gerekmektedir.");
        QTest::newRow("one line break") << 1 << "\n" << QStringLiteral("Kod editörünüz boş olmalıdır ve sınavınız "
                                                                       "bitene kadar kapatmamanız gerekmektedir.");
    }
    // The question whether to start comes first and the checks only after "Evet", so two boxes are
    // expected. After a refusal the exam must still be startable.
    void startChecks()
    {
        QFETCH(int, tabs);
        QFETCH(QString, text);
        QFETCH(QString, message);
        for (int i = 0; i < tabs; ++i)
            w->new_();
        // With no tab open there is no editor to fill.
        if (w->textPad)
            w->textPad->setText(text);
        ExamWindow *exam = openWindow(examtest::record(3, "Vize", 45));
        ModalAnswerer boxes;
        boxes.answer("Evet").answer("Tamam");
        exam->startExamBtn->click();
        QCOMPARE(boxes.count(), 2);
        QCOMPARE(boxes.text(0), QStringLiteral("<b>Vize</b> adlı sınavınızı başlatmak istediğinize emin misiniz?<br/>"
                                               "Bu işlem <b>geri alınamaz.</b>"));
        QCOMPARE(boxes.text(1), message);
        QCOMPARE(boxes.icon(1), QMessageBox::Critical);
        // A refusal must leave nothing behind: no running timer, no floating countdown, no log
        // file, and a start button that still works.
        QVERIFY(!exam->isStarted);
        QVERIFY(exam->startExamBtn->isEnabled());
        QVERIFY(!exam->timer->isActive());
        QVERIFY(!exam->timerWindow);
        QVERIFY(examLogsOf("Vize").isEmpty());
    }

    // A long exam name is shortened in the start question; the question
    // itself and its warning stay whole on the screen with their buttons.
    void startQuestionKeepsItsEndWithALongName()
    {
        w->new_();
        std::string name;
        for (int i = 0; i < 120; ++i)
            name += "Programlamaya Giriş Final Sınavı ";
        // The name comes to 3964 characters, far more than a message box can show. The last word
        // differs from the rest and marks the end of the name.
        name += "sonu";
        ExamWindow *exam = openWindow(examtest::record(3, name, 45));
        QString read;
        QRect box, yes;
        ModalAnswerer boxes(20000);
        // The box exists only while it is open, so its text and geometry are read in this
        // callback. "Cancel" then ends it, so that no start follows.
        boxes.act([&](QWidget *b) {
            auto *m = qobject_cast<QMessageBox *>(b);
            QTextDocument doc;
            // The message is HTML. Passing it through a document gives the text as the reader sees
            // it, with the line break as a real one and the entities resolved.
            doc.setHtml(m->text());
            read = doc.toPlainText();
            box = m->frameGeometry();
            QAbstractButton *ok = m->button(QMessageBox::Ok);
            // The button's position is mapped to the screen, because the area it is compared with
            // is in screen coordinates.
            yes = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
            m->button(QMessageBox::Cancel)->click();
        });
        exam->startExamClick();
        QCOMPARE(boxes.count(), 1);
        QVERIFY2(read.endsWith(QStringLiteral(" adlı sınavınızı başlatmak istediğinize emin misiniz?\n"
                                              "Bu işlem geri alınamaz.")),
                 qPrintable(read.right(120)));
        QVERIFY(read.startsWith(QStringLiteral("Programlamaya Giriş Final Sınavı ")));
        QVERIFY(read.contains(QStringLiteral("…")));
        // The whole message, question included, must be shorter than the name alone, which proves
        // the name was cut.
        QVERIFY(read.size() < int(QString::fromStdString(name).size()));
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(area.contains(box));
        QVERIFY(area.contains(yes));
        QVERIFY(!exam->isStarted);
    }

    void startDeclinedOrFailing()
    {
        w->new_();
        ExamWindow *exam = openWindow(examtest::record(3, "<Vize>", 45));
        ModalAnswerer boxes;
        // "Hayır" to the question: nothing happens
        boxes.answer("Hayır");
        exam->startExamClick();
        QCOMPARE(boxes.count(), 1);
        // The name is escaped, so its angle brackets are shown and not read as a tag.
        QVERIFY(boxes.text(0).startsWith(QStringLiteral("<b>&lt;Vize&gt;</b> adlı")));
        QVERIFY(examLogsOf("<Vize>").isEmpty());

        // the web service cannot be reached: not started, no log left behind
        boxes.answer("Evet").answer("Tamam");
        exam->startExamClick();
        // One box from the declined attempt, then the question and the failure message of this
        // one.
        QCOMPARE(boxes.count(), 3);
        QVERIFY(boxes.text(2).startsWith(QStringLiteral("Sınavınız başlatılamadı: ")));
        QCOMPARE(boxes.icon(2), QMessageBox::Critical);
        QVERIFY(!exam->isStarted && !exam->IsExamStarted);
        QVERIFY(exam->startExamBtn->isEnabled());
        QVERIFY(!exam->timer->isActive() && !exam->timerWindow);
        // The start had passed the editor checks before it failed, so a log could already have
        // been made; none may remain.
        QVERIFY(examLogsOf("<Vize>").isEmpty());

        // no exam-log folder: said so, not started
        Configuration().updateConfig("ExamLogging", "ExamLog_folder", "yok");
        // The main window now points to this one, so the first window is deleted by hand on the
        // next line.
        ExamWindow *again = openWindow(examtest::record(3, "Vize", 45));
        delete exam;
        boxes.answer("Tamam");
        // Called directly, so the question of startExamClick() does not appear and one answer is
        // enough.
        again->startButton();
        QVERIFY(boxes.text().startsWith(QStringLiteral("Sınav kayıt dosyası oluşturulamadığı için")));
        QVERIFY(!again->isStarted);
    }

    void closeBeforeTheStart()
    {
        ExamWindow *exam = openWindow(examtest::record(3, "Vize", 45));
        // The guarded pointer turns null when the object is deleted, which shows that closing
        // really frees the window.
        QPointer<ExamWindow> watch(exam);
        exam->closeBtn->click();
        // Both records of the open exam are cleared at once, before the window itself is gone, so
        // another exam can be opened right away.
        QVERIFY(w->openExam.isNull());
        QVERIFY(!w->ExamWindow);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!watch); // released, never shown again
        QVERIFY(examLogsOf("Vize").isEmpty());
    }

    // ------------------------------------------------------------ the popup

    void popupAsksToSignIn()
    {
        // The list has an exam but the token is empty, so the question to sign in must come before
        // any popup.
        w->examList = nlohmann::ordered_json::array({examtest::record(3, "Vize", 45)});
        ModalAnswerer boxes;
        boxes.answer("Hayır");
        w->exams();
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.text(), QStringLiteral("Sınavlarınızı görebilmek için <b>giriş</b> yapmanız gerekmektedir. "
                                              "Giriş yapmak istermisiniz?"));
        // examWindow, with a small e, is a different member from ExamWindow, which holds the
        // exam's own window.
        QVERIFY(!w->examWindow);
    }

    void popupRows()
    {
        // One moment is used for every record and for the expected texts, so the test does not
        // depend on the time that passes while it runs.
        const QDateTime now = QDateTime::currentDateTime();
        auto at = [&](int secs) { return now.addSecs(secs).toString("yyyy-MM-dd HH:mm:ss").toStdString(); };
        // Makes a record that can be taken now: it began ten minutes ago and ends in an hour,
        // which leaves room for a slow run. The variants below each change one field.
        auto open = [&](const std::string &name, const nlohmann::ordered_json &minutes) {
            auto r = examtest::record(1, name, minutes);
            r["start_date"] = at(-600);
            r["due_date"] = at(3600);
            return r;
        };
        // One record each that must be left out: already started, not yet open, and over since one
        // second.
        auto started = open("Başlamış", 30);
        started["started_at"] = at(-60);
        auto later = open("Sonra", 30);
        later["start_date"] = at(600);
        auto past = open("Geçmiş", 30);
        past["due_date"] = at(-1);
        // A name of 28 characters is the longest shown whole. One of 29 is cut to its first 25 and
        // three dots, which makes 28 again.
        const std::string n28(28, 'a');
        const std::string n29 = std::string(28, 'b') + "c";
        w->token = QStringLiteral("t"); // the refresh fails: the list stays
        // Seven records go in and four are to be shown. Two share a name, and neither may swallow
        // the other.
        w->examList = nlohmann::ordered_json::array(
            {open(n28, 45), started, later, past, open(n29, "90"), open("Çift", 10), open("Çift", 20)});
        w->move(120, 90);

        // The popup is closed before exams() returns, so everything to be checked is copied here
        // while it is open.
        struct {
            QStringList names, descriptions, data;
            QSize size;
            QPoint offset;
            int current = 0;
            int rowWidth = 0;
            QString title;
        } seen;
        ModalAnswerer boxes;
        boxes.act([&](QWidget *popup) {
            QListWidget *list = w->lw_exams;
            seen.size = popup->size();
            for (int i = 0; i < list->count(); ++i)
                seen.rowWidth = std::max(seen.rowWidth, list->itemWidget(list->item(i))->sizeHint().width());
            seen.offset = popup->pos() - w->geometry().topLeft();
            seen.current = list->currentRow();
            seen.title = w->lbl_title_exam->text();
            for (int i = 0; i < list->count(); ++i) {
                auto *row = qobject_cast<topmenu::UcSpExamItem *>(list->itemWidget(list->item(i)));
                seen.names << row->lbl_title->text();
                seen.descriptions << row->lbl_description->text();
                seen.data << list->item(i)->data(Qt::UserRole).toString();
            }
            popup->close();
        });
        w->exams();
        QCOMPARE(boxes.count(), 1);
        // The badge counts the four exams that can be taken, not the seven in the list.
        QCOMPARE(w->lbl_exam_text->text(), QStringLiteral("4"));
        QCOMPARE(seen.title, QStringLiteral("Sınavlarınız"));
        // 260 high; at least 315 wide, wide enough for its widest row, its
        // right edge 70 pixels in from the main window's
        QCOMPARE(seen.size.height(), 260);
        QVERIFY(seen.size.width() >= 315);
        QVERIFY2(seen.size.width() >= seen.rowWidth, qPrintable(QString::number(seen.rowWidth)));
        QCOMPARE(seen.offset, QPoint(w->width() - 70 - seen.size.width(), 107));
        // No row is selected at first, so nothing looks chosen before the user clicks.
        QCOMPARE(seen.current, -1);
        QCOMPARE(seen.names, (QStringList{QString::fromStdString(n28), QString(25, 'b') + "...", "Çift", "Çift"}));
        // The item keeps the uncut name. A click looks the exam up by this value, so the shortened
        // title would not find it.
        QCOMPARE(seen.data.at(1), QString::fromStdString(n29));
        const QString start = now.addSecs(-600).toString("dd-MM-yyyy, HH:mm:ss");
        const QString due = now.addSecs(3600).toString("dd-MM-yyyy, HH:mm:ss");
        // The record's dates are written year first; the row shows the same moments day first,
        // with a comma before the time.
        QCOMPARE(seen.descriptions.at(0), QStringLiteral("Sınav Süresi     :45 dk\nBaşlangıç Tarihi:") + start
                                              + QStringLiteral("\nBitiş Tarih         :") + due);
        QVERIFY(seen.descriptions.at(1).startsWith(QStringLiteral("Sınav Süresi     :90 dk\n")));
        QVERIFY(!w->examWindow);
    }

    // Neither record can be taken, the first because it has a started_at. The popup is then not
    // shown at all, not even empty, and the badge is set to 0.
    void popupNothingOpenShowsNothing()
    {
        w->token = QStringLiteral("t");
        auto r = examtest::record(1, "Vize", 45);
        r["started_at"] = "2021-03-05 14:40:00";
        w->examList = nlohmann::ordered_json::array({r, examtest::record(2, "Eski", 45)});
        ModalAnswerer boxes;
        w->exams();
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(w->lbl_exam_text->text(), QStringLiteral("0"));
    }

    // Rows are clicked by calling the handler with items of a plain list. The handler needs only
    // the exam name in the item's user data, so no popup has to be open.
    void rowClickRefusals()
    {
        w->examList = nlohmann::ordered_json::array({examtest::record(3, "Vize", 45), examtest::record(4, "Final", 45)});
        QListWidget list;
        auto *vize = new QListWidgetItem(&list);
        vize->setData(Qt::UserRole, QStringLiteral("Vize"));
        auto *final_ = new QListWidgetItem(&list);
        final_->setData(Qt::UserRole, QStringLiteral("Final"));
        ModalAnswerer boxes;

        // exam recording off: said so, nothing opens
        Configuration().updateConfig("ExamLogging", "examLogging", "False");
        // The main window holds its own settings object, so it is replaced after the file changes;
        // the old one could still answer with the former value.
        w->c = std::make_unique<Configuration>();
        boxes.answer("Tamam");
        w->onClickExamItem(vize);
        QCOMPARE(boxes.text(), QStringLiteral("Sınava Başlayabilmek için Ayarlar penceresi altındaki 'Sınav "
                                              "verilerini kaydet' alanını seçmelisiniz'"));
        QVERIFY(!w->ExamWindow && w->openExam.isNull());

        // another exam's window is open: it comes forward, with the message;
        // its own exam: no message
        Configuration().updateConfig("ExamLogging", "examLogging", "True");
        w->c = std::make_unique<Configuration>();
        ExamWindow *exam = openWindow(examtest::record(3, "Vize", 45));
        boxes.answer("Tamam");
        w->onClickExamItem(final_);
        QCOMPARE(boxes.count(), 2);
        QVERIFY(boxes.text().startsWith(QStringLiteral("Açık bir sınav ekranı varken farklı bir sınav açamazsınız.")));
        w->onClickExamItem(vize);
        // The count stays at 2: clicking the row of the exam that is already open adds no message.
        QCOMPARE(boxes.count(), 2);
        // Neither click may replace the open window or the recorded name.
        QCOMPARE(w->ExamWindow.data(), exam);
        QCOMPARE(w->openExam, QStringLiteral("Vize"));
    }

    // A length written 45.0 makes a 45-minute exam; a fraction, a length of
    // zero or one below zero is refused with the reason when its row is
    // clicked, and no window opens.
    void rowClickReadsTheLength()
    {
        // The number is parsed from text so that it is a JSON float, as a service might send it,
        // and not an integer.
        ExamWindow *exam = openWindow(examtest::record(3, "Vize", nlohmann::ordered_json::parse("45.0")));
        QCOMPARE(exam->DURATION_INT, 2700);
        QCOMPARE(exam->timerLabel->text(), QStringLiteral("00:45:00"));
        exam->closeBtn->click();
        QVERIFY(!w->ExamWindow && w->openExam.isNull());

        // -35791394 minutes are -2147483640 seconds and would fit an int, so that row is refused
        // for its sign and not for its size. The last row gives its zero as text with a minus.
        w->examList = nlohmann::ordered_json::array(
            {examtest::record(4, "Kesir", 45.5), examtest::record(5, "Eksi", -35791394),
             examtest::record(6, "Sıfır", 0), examtest::record(7, "Eksi sıfır", "-0")});
        QListWidget list;
        ModalAnswerer boxes;
        for (const char *name : {"Kesir", "Eksi", "Sıfır", "Eksi sıfır"}) {
            auto *item = new QListWidgetItem(&list);
            item->setData(Qt::UserRole, QString::fromUtf8(name));
            boxes.answer("Tamam");
            w->onClickExamItem(item);
            QCOMPARE(boxes.text(),
                     QStringLiteral("Bu sınav açılamadı: sınavın süresi (exam_time) sıfırdan büyük bir tam sayı değil. "
                                    "Öğretmeniniz ile iletişime geçiniz."));
            // The handler must catch the refusal itself: one message, and the main window still
            // free to open another exam.
            QVERIFY(!w->ExamWindow && w->openExam.isNull());
        }
    }

    // The tick that would reach zero sets the countdown back to its full length even though the
    // refresh fails, so a failed refresh does not stop later ones. The second tick shows that it
    // counts on from there.
    void badgeCountdownStartsAgainFirst()
    {
        w->token = QStringLiteral("t"); // every refresh fails
        w->time_left_int = 1;
        w->timerTimeout();
        QCOMPARE(w->time_left_int, kivra::DURATION_INT);
        w->timerTimeout();
        QCOMPARE(w->time_left_int, kivra::DURATION_INT - 1);
    }
};

// The class carries Q_OBJECT in a source file, so its generated moc code is included right after
// this line; without that the link fails for want of the class's meta-object.
EXAM_TEST_MAIN(TestExamRules)
#include "tst_exam_rules.moc"
