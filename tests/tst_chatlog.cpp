// The program's log file: the record line form, the chat entries with their
// time stamp and ASCII folding, appending, flushing and records from several
// threads.
#include "Components/ChatBotView/chatbotview.h"
#include "chatlog.h"
#include "tempprogramdir.h"

#include <QFile>
#include <QThread>
#include <QtTest>

#include <vector>

namespace {

QString u(const char *s)
{
    return QString::fromUtf8(s);
}

// Reads the raw bytes, so "\n" and non-ASCII text compare exactly as stored. A file that can't be
// opened yields a marker text instead of an empty array, which keeps "no log" distinct from "empty
// log" in a failed comparison.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return f.readAll();
}

// Month, day, hour, minute, second and millisecond are single digits here, so a missing leading
// zero shows: the expected stamp is 2021-03-05 09:07:03:005.
const QDateTime fixedTime(QDate(2021, 3, 5), QTime(9, 7, 3, 5));

} // namespace

// Qt Test runs init() and cleanup() around each test function and each data row. Every case
// therefore starts with an empty log in a new folder, and the tests can compare the whole file,
// not just its tail.
class TstChatLog : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramDir> dir;
    QString logPath;

private slots:
    void init()
    {
        // The folder has to exist before defaultPath() is asked, since that path lies inside it.
        // setup() fails on a missing folder, so the temporary folder must already contain "Log".
        dir = std::make_unique<TempProgramDir>();
        logPath = dir->file("Log/chat.log");
        chatlog::setup(chatlog::defaultPath());
        chatlog::setClock([] { return fixedTime; });
    }
    void cleanup()
    {
        // Takes the fixed clock out and closes the log before its folder goes away; Windows, for
        // one, refuses to delete a file that is still open.
        chatlog::setClock({});
        chatlog::shutdown();
        dir.reset();
    }

    void defaultPathIsInTheProgramFolder()
    {
        // dir->path() ends with a slash, because "Log/chat.log" is joined to it directly.
        QCOMPARE(chatlog::defaultPath(), dir->path() + "Log/chat.log");
        QCOMPARE(chatlog::currentPath(), logPath);
    }

    void recordLineForm_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("logger");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("debug") << int(chatlog::Level::Debug) << "root" << "x" << QByteArray("DEBUG:root:x\n");
        QTest::newRow("info") << int(chatlog::Level::Info) << "webclient" << "GET /api 200"
                              << QByteArray("INFO:webclient:GET /api 200\n");
        QTest::newRow("warning") << int(chatlog::Level::Warning) << "a.b" << "w" << QByteArray("WARNING:a.b:w\n");
        // An empty message still gives a complete record: level, logger, both colons and the line
        // break.
        QTest::newRow("error") << int(chatlog::Level::Error) << "n" << "" << QByteArray("ERROR:n:\n");
        QTest::newRow("critical") << int(chatlog::Level::Critical) << "n" << "c" << QByteArray("CRITICAL:n:c\n");
        QTest::newRow("percent and braces stay") << int(chatlog::Level::Debug) << "root" << "%s %1 {0} {{"
                                                 << QByteArray("DEBUG:root:%s %1 {0} {{\n");
        QTest::newRow("non-ASCII of other parts as UTF-8") << int(chatlog::Level::Info) << "root" << u("çığ")
                                                           << u("INFO:root:çığ\n").toUtf8();
    }
    void recordLineForm()
    {
        QFETCH(int, level);
        QFETCH(QString, logger);
        QFETCH(QString, message);
        QFETCH(QByteArray, line);
        // The level travels through the data table as an int, which needs no metatype
        // registration, and is cast back here.
        chatlog::write(chatlog::Level(level), logger, message);
        // Flushed at once: the file holds the record while the sink stays open.
        QCOMPARE(readAll(logPath), line);
    }

    void loggerObjectNamesItsRecords()
    {
        const chatlog::Logger web("webclient");
        web.debug("a");
        web.error("b");
        // A Logger built without a name writes under "root".
        chatlog::Logger().info("c");
        QCOMPARE(readAll(logPath), QByteArray("DEBUG:webclient:a\nERROR:webclient:b\nINFO:root:c\n"));
    }

    void appendsAndNeverTruncates()
    {
        chatlog::debug("root", "first");
        // Between shutdown() and the next setup() a record is dropped, not kept for later. Opening
        // the same path again appends, so "first" survives in front of "second".
        chatlog::shutdown();
        chatlog::debug("root", "dropped while closed");
        chatlog::setup(logPath);
        chatlog::debug("root", "second");
        QCOMPARE(readAll(logPath), QByteArray("DEBUG:root:first\nDEBUG:root:second\n"));
    }

    void missingFolderFailsTheSetup()
    {
        // setup() does not create folders. When it throws, the log opened in init() must remain
        // the current one, so the new file has to be opened before the old one is given up.
        QVERIFY_EXCEPTION_THROWN(chatlog::setup(dir->file("nowhere/chat.log")), chatlog::OpenError);
        // The sink that was open stays usable.
        chatlog::debug("root", "still here");
        QCOMPARE(readAll(logPath), QByteArray("DEBUG:root:still here\n"));
    }

    void recordsOfManyThreadsStayWhole()
    {
        // 8 threads with 400 records make 3200 lines, and splitting at the line breaks gives 3201
        // parts, the last one empty. The pattern below reads a worker's number as one digit, so
        // the thread count can't go above 10 without changing it.
        constexpr int threads = 8;
        constexpr int perThread = 400;
        std::vector<std::unique_ptr<QThread>> workers;
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back(QThread::create([t] {
                const chatlog::Logger log(QStringLiteral("worker%1").arg(t));
                for (int i = 0; i < perThread; ++i)
                    log.info(QStringLiteral("record %1 of worker %2 ").arg(i).arg(t) + QString(200, 'x'));
            }));
        }
        for (auto &w : workers)
            w->start();
        // The file is read after the workers have ended; reading earlier could miss records.
        for (auto &w : workers)
            QVERIFY(w->wait(60000));
        const QList<QByteArray> lines = readAll(logPath).split('\n');
        QCOMPARE(lines.size(), threads * perThread + 1);
        QVERIFY(lines.last().isEmpty());
        // Holds, per worker, the record number expected next. Workers may interleave freely, but
        // within one worker the numbers must run 0, 1, 2 and so on, which also uncovers lost or
        // doubled records.
        QVector<int> next(threads, 0);
        const QRegularExpression form("^INFO:worker(\\d):record (\\d+) of worker (\\d) x{200}$");
        for (int i = 0; i < lines.size() - 1; ++i) {
            const auto m = form.match(QString::fromLatin1(lines.at(i)));
            QVERIFY2(m.hasMatch(), lines.at(i).left(80).constData());
            const int t = m.captured(1).toInt();
            QCOMPARE(m.captured(3).toInt(), t);
            // Each thread's records keep their order.
            QCOMPARE(m.captured(2).toInt(), next[t]);
            ++next[t];
        }
    }

    void timeStampForm_data()
    {
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QString>("text");
        QTest::newRow("5 ms") << fixedTime << "2021-03-05 09:07:03:005";
        QTest::newRow("evening") << QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59, 999))
                                 << "1999-12-31 23:59:59:999";
        QTest::newRow("midnight") << QDateTime(QDate(2024, 1, 1), QTime(0, 0, 0, 0)) << "2024-01-01 00:00:00:000";
    }
    void timeStampForm()
    {
        QFETCH(QDateTime, time);
        QFETCH(QString, text);
        QCOMPARE(chatlog::timeStamp(time), text);
        // 10 characters of date, a blank and 12 of time make 23, with a colon before the
        // milliseconds.
        QCOMPARE(chatlog::timeStamp(time).size(), 23);
    }

    void chatEntries_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("robot");
        QTest::addColumn<QByteArray>("lines");
        // Both labels are padded to nine characters, so the texts line up in the log. The user's
        // text gets a closing full stop; the robot's does not.
        const QByteArray u1 = "DEBUG:root: 2021-03-05 09:07:03:005 -> Kullanici: ";
        const QByteArray r1 = "DEBUG:root: 2021-03-05 09:07:03:005 -> Ro-Bot   : ";
        QTest::newRow("exchange") << "merhaba" << "selam" << (u1 + "merhaba.\n" + r1 + "selam\n");
        // An empty user text leaves out the user line, while the robot line is written even when
        // its text is empty.
        QTest::newRow("robot alone") << "" << "Nasil" << (r1 + "Nasil\n");
        QTest::newRow("empty robot text") << "" << "" << (r1 + "\n");
        QTest::newRow("markup stays") << "a &lt; b" << "x<br/>y" << (u1 + "a &lt; b.\n" + r1 + "x<br/>y\n");
        QTest::newRow("percent and braces") << "%d {0} %1" << "{{}}" << (u1 + "%d {0} %1.\n" + r1 + "{{}}\n");
        // Line breaks in a message are kept as they are, so one entry can cover several lines and
        // a reader can't assume one record per line.
        QTest::newRow("line break spans two lines") << "bir\niki" << "" << (u1 + "bir\niki.\n" + r1 + "\n");
    }
    void chatEntries()
    {
        QFETCH(QString, user);
        QFETCH(QString, robot);
        QFETCH(QByteArray, lines);
        log_mesaj_ekle(user, robot);
        QCOMPARE(readAll(logPath), lines);
    }

    void chatEntriesArePureAscii()
    {
        log_mesaj_ekle(u("Işık şöyle: ığüşöçİ 😊"), u("Görüşmek Üzere 😊 \u0085 \uE000"));
        const QByteArray bytes = readAll(logPath);
        // The cast matters where char is signed: a byte such as 0xC3 would be negative there and
        // pass the comparison with 0x80.
        for (char ch : bytes)
            QVERIFY2(static_cast<unsigned char>(ch) < 0x80, bytes.constData());
        QVERIFY(bytes.contains("Kullanici: Isik soyle: igusocI [SMILING FACE WITH SMILING EYES]."));
        QVERIFY(bytes.contains("Ro-Bot   : Gorusmek Uzere [SMILING FACE WITH SMILING EYES] [x] [x]\n"));
    }

    void otherRecordsComeBetweenChatEntries()
    {
        log_mesaj_ekle("a", "b");
        chatlog::Logger("webclient").info("POST /api/upload 201");
        log_mesaj_ekle("", "c");
        const QList<QByteArray> lines = readAll(logPath).split('\n');
        // Two lines from the first exchange, one web record, one robot line and the empty part
        // after the last break make five.
        QCOMPARE(lines.size(), 5);
        QVERIFY(lines[0].endsWith("Kullanici: a."));
        QVERIFY(lines[1].endsWith("Ro-Bot   : b"));
        QCOMPARE(lines[2], QByteArray("INFO:webclient:POST /api/upload 201"));
        QVERIFY(lines[3].endsWith("Ro-Bot   : c"));
    }

    void folding_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("ascii unchanged") << "a\tb\nc ~\x7f" << "a\tb\nc ~\x7f";
        QTest::newRow("turkish letters") << u("ı ş İ ğ Ç ö ü") << "i s I g C o u";
        QTest::newRow("emoji by name") << u("😊👍") << "[SMILING FACE WITH SMILING EYES][THUMBS UP SIGN]";
        QTest::newRow("control without name") << u("x\u0085y") << "x[x]y";
        QTest::newRow("private use") << u("\uE000") << "[x]";
        QTest::newRow("unassigned") << QString(QChar(0x0378)) << "[x]";
        // Built from a QChar because a lone surrogate has no valid UTF-8 form and can't come from
        // u().
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << "[x]";
        QTest::newRow("nothing trimmed") << "  a  " << "  a  ";
    }
    void folding()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(deEmojify(in), out);
    }
};

QTEST_GUILESS_MAIN(TstChatLog)
#include "tst_chatlog.moc"
