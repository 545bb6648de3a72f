// The action log and the exam log: the bytes of the files, the members of a
// record, the two switches, the append rules and the damaged-file rule.
#include "Components/ExamProcesses/examwindow.h"
#include "Components/SyntaxChecker/SyntaxCheck.h"
#include "configuration.h"
#include "kivra.h"
#include "machineid.h"
#include "resources.h"
#include "tabwidget.h"
#include "tempprogramdir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>
#include <csignal>
#include <memory>
#include <sys/resource.h>

// Drives kivra::logfunc against a real main window in a temporary program folder and compares the
// resulting log files with expected bytes. QtTest runs init and cleanup around every test function
// and every data row, so each case starts with its own folder, window and settings. The clock and
// the machine address are frozen, which makes file names and records predictable to the last byte.
// Action records go to the path in the global kivra::file_to_write. Exam records go to the path
// held by the exam window, which logfunc reaches through the main window passed as its last
// argument, so tests of the exam log call startExam first.
class TestActionLog : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramDir> dir;
    // Owned here and rebuilt for each case. It has to go before dir, because its log and
    // configuration lie in that folder; cleanup keeps this order by hand.
    std::unique_ptr<kivra::MainWindow> w;

    // The values are passed as text because the switches are compared as text: "True" is on, while
    // "true", "1" and the empty text are off. Tests that never call this rely on action logging
    // being on in a fresh program folder.
    void setSwitches(const QString &logging, const QString &examLogging)
    {
        Configuration c;
        c.updateConfig("Logging", "logging", logging);
        c.updateConfig("ExamLogging", "examlogging", examLogging);
    }
    // Opens the file anew on every call, so it shows what is on disk after the last record. A
    // missing file gives the same empty bytes as an empty one, which is why tests about existence
    // ask QFileInfo instead.
    QByteArray actionLog() const
    {
        QFile f(kivra::file_to_write);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QByteArray readAll(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // An exam window whose exam has started, with its log as the exam window makes it.
    QString startExam(bool started = true)
    {
        // The raw pointer is handed to w->ExamWindow below, and cleanup deletes it from there.
        // Until that assignment logfunc has no way to find this exam.
        auto *exam = new examClassic::ExamWindow(w.get(), QString(),
                                                 {{"exam_id", 1}, {"exam_name", "sinav"}, {"exam_time", 45}});
        // The flag decides whether the exam log takes records at all; passing false gives an exam
        // window that is present but not yet running.
        exam->isStarted = started;
        exam->file_to_write = dir->file("Log/sinav-2021_03_05-14_07_09.042.json");
        QFile f(exam->file_to_write);
        f.open(QIODevice::WriteOnly);
        // Three bytes, an empty array whose closing bracket stands on its own line. Tests compare
        // with exactly this text to tell that no exam record was added.
        f.write("[\n]");
        f.close();
        w->ExamWindow = exam;
        return exam->file_to_write;
    }

private slots:
    // The order matters: the folder comes first because the window reads its style sheet and
    // configuration there, and the address and clock are frozen before the window is built because
    // the log's name is made from both. new_() then gives the window an editor, whose text of 7 +
    // 1 + 8 = 16 characters on 2 lines accounts for the totals in the expected records.
    void init()
    {
        kivraInitResources();
        dir = std::make_unique<TempProgramDir>(QStringList{"qssfiles"}); // the ribbon reads its style sheet
        machineid::setAddressOverride(123456789012ULL);
        kivra::setLogClock([] { return QDateTime(QDate(2021, 3, 5), QTime(14, 7, 9, 42)); });
        w = std::make_unique<kivra::MainWindow>();
        w->new_();
        w->textPad->setText(QStringLiteral("x = 123\nprint(x)"));
    }
    // Runs after failed cases as well, so w may still be null here. The exam window is deleted
    // while the main window it was built with still exists, and the folder goes last. The clock
    // and address override are global, so they are reset to keep the frozen values out of whatever
    // runs next.
    void cleanup()
    {
        if (w && w->ExamWindow)
            delete w->ExamWindow.data();
        w.reset();
        kivra::setLogClock({});
        machineid::setAddressOverride(0);
        dir.reset();
    }

    // Looks at the state init left behind: the window's own log member and the global path must
    // agree. The file itself appears only with the first record, so a start without logged actions
    // leaves no empty log.
    void namesThisStartsFile()
    {
        const QString expected = QDir::cleanPath(dir->path() + "Log") + "/123456789012-2021_03_05-14_07_09.042.json";
        QCOMPARE(w->log, expected);
        QCOMPARE(kivra::file_to_write, expected);
        QVERIFY(!QFileInfo::exists(expected)); // named, not made
    }

    // Neither a nor b exists beforehand, so the whole chain of folders has to be made. The two
    // calls can be compared for equality only because the clock is frozen; with a running clock
    // the milliseconds in the name would differ.
    void logFolderIsMadeAndMayBeAbsolute()
    {
        QTemporaryDir other;
        const QString folder = other.path() + "/a/b";
        Configuration().updateConfig("Logging", "log_folder", folder);
        const QString path = kivra::initialize_log();
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(QFileInfo(path).absolutePath(), folder);
        // a second call with the folder there already is no error
        QCOMPARE(kivra::initialize_log(), path);
    }

    // Pins the exact layout: four-space indent, member order, the bracket closing directly after
    // the last brace, and no line end after it. Other tests depend on this shape when they look
    // for "}]" at the end or "},\n" between records.
    void twoRecordExampleByteForByte()
    {
        const QString file = QStringLiteral("/home/ogrenci/Belgeler/KivraKutu/deneme.py");
        kivra::logfunc(QStringLiteral("Eylem: Aç"), file, "", w.get());
        const QByteArray first = "[\n"
                                 "{\n"
                                 "    \"MachineId\": \"123456789012\",\n"
                                 "    \"time\": \"2021-03-05T14:07:09.042\",\n"
                                 "    \"action\": \"Eylem: A\xC3\xA7\",\n"
                                 "    \"totalchars\": 16,\n"
                                 "    \"totallines\": 2,\n"
                                 "    \"file\": \"/home/ogrenci/Belgeler/KivraKutu/deneme.py\"\n"
                                 "}]";
        QCOMPARE(actionLog(), first);
        // The hex spells the opening bracket, line feed, brace, line feed, four spaces and a
        // quote, so a carriage return or a byte order mark would show up here. The next check does
        // the same for the tail: quote, line feed, brace, bracket.
        QVERIFY(actionLog().startsWith(QByteArray::fromHex("5B0A7B0A2020202022")));
        QVERIFY(actionLog().endsWith(QByteArray::fromHex("220A7D5D")));

        // Moves only the record time. The path was fixed when the log was named, so the second
        // record joins the same file although the clock now reads 14:07:15.310.
        kivra::setLogClock([] { return QDateTime(QDate(2021, 3, 5), QTime(14, 7, 15, 310)); });
        kivra::logfunc(QStringLiteral("Eylem: Çalıştır"), file, "", w.get());
        // The first record must come through unchanged, with its closing bracket replaced by a
        // comma, a line feed and the new record. In the action text the letter a after the capital
        // Ç is written as \x61, because a plain a would be read as one more digit of the hex
        // escape before it.
        const QByteArray second = "[\n"
                                  "{\n"
                                  "    \"MachineId\": \"123456789012\",\n"
                                  "    \"time\": \"2021-03-05T14:07:09.042\",\n"
                                  "    \"action\": \"Eylem: A\xC3\xA7\",\n"
                                  "    \"totalchars\": 16,\n"
                                  "    \"totallines\": 2,\n"
                                  "    \"file\": \"/home/ogrenci/Belgeler/KivraKutu/deneme.py\"\n"
                                  "},\n"
                                  "{\n"
                                  "    \"MachineId\": \"123456789012\",\n"
                                  "    \"time\": \"2021-03-05T14:07:15.310\",\n"
                                  "    \"action\": \"Eylem: \xC3\x87\x61l\xC4\xB1\xC5\x9Ft\xC4\xB1r\",\n"
                                  "    \"totalchars\": 16,\n"
                                  "    \"totallines\": 2,\n"
                                  "    \"file\": \"/home/ogrenci/Belgeler/KivraKutu/deneme.py\"\n"
                                  "}]";
        QCOMPARE(actionLog(), second);
    }

    // The text holds ğ, one emoji and a line feed: 3 code points, though QString stores 4 UTF-16
    // units, since the emoji takes a surrogate pair. The expected totals are therefore 3
    // characters and 2 lines.
    void membersAndEscapes()
    {
        // none as the file gives null, the empty text gives no member; code
        // points are counted, a final line end adds a line
        w->textPad->setText(QStringLiteral("ğ😀\n"));
        kivra::logfunc(QStringLiteral("Yapıştır: a\"b\\c\nd\te\x01"), std::nullopt, "", w.get());
        kivra::logfunc(QStringLiteral("Basılan Tuş: a"), QString(""), "", w.get());
        nlohmann::ordered_json errors;
        errors["hata_1"] = {{"mesaj", "x tanımlı değil"}, {"dosya", "/tmp/a.py"}, {"satir", 3}};
        kivra::logfunc(QStringLiteral("Hata"), QString(""), errors, w.get());
        // An empty object is not the same as the empty text passed in the other calls: it still
        // writes the error list member, as {}, while the empty text leaves the member out.
        kivra::logfunc(QStringLiteral("Hata"), QString(""), nlohmann::ordered_json::object(), w.get());
        const QByteArray expected = "[\n"
                                    "{\n"
                                    "    \"MachineId\": \"123456789012\",\n"
                                    "    \"time\": \"2021-03-05T14:07:09.042\",\n"
                                    "    \"action\": \"Yap\xC4\xB1\xC5\x9Ft\xC4\xB1r: a\\\"b\\\\c\\nd\\te\\u0001\",\n"
                                    "    \"totalchars\": 3,\n"
                                    "    \"totallines\": 2,\n"
                                    "    \"file\": null\n"
                                    "},\n"
                                    "{\n"
                                    "    \"MachineId\": \"123456789012\",\n"
                                    "    \"time\": \"2021-03-05T14:07:09.042\",\n"
                                    "    \"action\": \"Bas\xC4\xB1lan Tu\xC5\x9F: a\",\n"
                                    "    \"totalchars\": 3,\n"
                                    "    \"totallines\": 2\n"
                                    "},\n"
                                    "{\n"
                                    "    \"MachineId\": \"123456789012\",\n"
                                    "    \"time\": \"2021-03-05T14:07:09.042\",\n"
                                    "    \"action\": \"Hata\",\n"
                                    "    \"totalchars\": 3,\n"
                                    "    \"totallines\": 2,\n"
                                    "    \"hata listesi\": {\n"
                                    "        \"hata_1\": {\n"
                                    "            \"mesaj\": \"x tan\xC4\xB1ml\xC4\xB1 de\xC4\x9Fil\",\n"
                                    "            \"dosya\": \"/tmp/a.py\",\n"
                                    "            \"satir\": 3\n"
                                    "        }\n"
                                    "    }\n"
                                    "},\n"
                                    "{\n"
                                    "    \"MachineId\": \"123456789012\",\n"
                                    "    \"time\": \"2021-03-05T14:07:09.042\",\n"
                                    "    \"action\": \"Hata\",\n"
                                    "    \"totalchars\": 3,\n"
                                    "    \"totallines\": 2,\n"
                                    "    \"hata listesi\": {}\n"
                                    "}]";
        QCOMPARE(actionLog(), expected);
    }

    void errorListRecord()
    {
        nlohmann::ordered_json report;
        report["diagnostics"] = nlohmann::ordered_json::array(
            {{{"file", "/tmp/a.py"}, {"severity", "error"}, {"message", "\"x\" is not 'defined'"},
              {"range", {{"start", {{"line", 4}, {"character", 0}}}, {"end", {{"line", 4}, {"character", 1}}}}}},
             {{"file", "/tmp/a.py"}, {"message", "NameError"}, {"satir", "line 7"}}});
        w->errorgridlog(report);
        const QByteArray expected = "[\n"
                                    "{\n"
                                    "    \"MachineId\": \"123456789012\",\n"
                                    "    \"time\": \"2021-03-05T14:07:09.042\",\n"
                                    "    \"action\": \"Hata\",\n"
                                    "    \"totalchars\": 16,\n"
                                    "    \"totallines\": 2,\n"
                                    "    \"hata listesi\": {\n"
                                    "        \"hata_1\": {\n"
                                    "            \"mesaj\": \"x is not defined\",\n"
                                    "            \"dosya\": \"/tmp/a.py\",\n"
                                    "            \"satir\": 4\n"
                                    "        },\n"
                                    "        \"hata_2\": {\n"
                                    "            \"mesaj\": \"NameError\",\n"
                                    "            \"dosya\": \"/tmp/a.py\",\n"
                                    "            \"satir\": \"line 7\"\n"
                                    "        }\n"
                                    "    }\n"
                                    "}]";
        QCOMPARE(actionLog(), expected);
        // the type check hands its report over the same way
        QVERIFY(w->logAndInd->errorgridlog);
    }

    // 0xFF0000001234 has 48 bits; dropping the top 8 leaves 0x1234, which is 4660 in decimal. The
    // address set in init is below 2^40, so it passes through unchanged in the other tests.
    void machineIdIsLow40Bits()
    {
        machineid::setAddressOverride(0xFF0000001234ULL);
        QCOMPARE(kivra::generate_system_id(), quint64(4660));
        // The name was already made in init with the other address, so it has to be made again to
        // show the new id.
        const QString path = kivra::initialize_log();
        QVERIFY(QFileInfo(path).fileName().startsWith("4660-"));
        kivra::logfunc(QStringLiteral("Eylem: Yeni"), QString(""), "", w.get());
        QVERIFY(actionLog().contains("\"MachineId\": \"4660\","));
    }

    // Uses single-digit parts to show the zero padding: 5 ms must become .005, not .5. The two
    // forms carry the same moment, but the one for file names has no colons.
    void timeTextsAreTruncatedMilliseconds()
    {
        const QDateTime t(QDate(2021, 3, 5), QTime(4, 7, 9, 5));
        QCOMPARE(kivra::logFileTime(t), QStringLiteral("2021_03_05-04_07_09.005"));
        QCOMPARE(kivra::logRecordTime(t), QStringLiteral("2021-03-05T04:07:09.005"));
    }

    // The editor is taken away from the notebook, which is where logfunc has to find it missing.
    // Both switches are on and the exam is running, so the missing editor is the only thing left
    // that can hold the records back.
    void noRecordWithoutCurrentEditor()
    {
        kivra::MainWindow *mw = w.get();
        mw->notebook->textPad = nullptr;
        const QString exam = startExam();
        setSwitches("True", "True");
        kivra::logfunc(QStringLiteral("Eylem: Yeni"), QString(""), "", mw);
        QVERIFY(!QFileInfo::exists(kivra::file_to_write));
        QCOMPARE(readAll(exam), QByteArray("[\n]"));
    }

    // Each row gives the two switch texts and which of the two files must then hold the record.
    // The last two rows show that only the exact text "True" counts and that one switch does not
    // affect whether the other log is written.
    void switches_data()
    {
        QTest::addColumn<QString>("logging");
        QTest::addColumn<QString>("examLogging");
        QTest::addColumn<bool>("inAction");
        QTest::addColumn<bool>("inExam");
        QTest::newRow("action only") << "True" << "False" << true << false;
        QTest::newRow("exam only") << "False" << "True" << false << true;
        QTest::newRow("both") << "True" << "True" << true << true;
        QTest::newRow("neither") << "False" << "False" << false << false;
        QTest::newRow("lower-case true is off") << "true" << "1" << false << false;
        QTest::newRow("empty is off") << "" << "True" << false << true;
    }
    // The action log does not exist before the call while the exam log already holds its empty
    // array, so the first is judged by existence and the second by a change of its bytes.
    void switches()
    {
        QFETCH(QString, logging);
        QFETCH(QString, examLogging);
        QFETCH(bool, inAction);
        QFETCH(bool, inExam);
        const QString exam = startExam();
        setSwitches(logging, examLogging);
        nlohmann::ordered_json errors;
        errors["hata_1"] = {{"mesaj", "m"}, {"dosya", "f"}, {"satir", 1}};
        kivra::logfunc(QStringLiteral("Hata"), QStringLiteral("/tmp/a.py"), errors, w.get());
        QCOMPARE(QFileInfo::exists(kivra::file_to_write), inAction);
        const QByteArray examBytes = readAll(exam);
        QCOMPARE(examBytes != "[\n]", inExam);
        if (inAction) {
            QVERIFY(actionLog().contains("\"file\": \"/tmp/a.py\""));
            QVERIFY(actionLog().contains("\"hata listesi\""));
        }
        if (inExam) {
            // In the row "exam only" the exam record is written without the file and error list
            // members, although both were passed to logfunc.
            QVERIFY(examBytes.startsWith("[\n{\n"));
            // the extra members come only with action logging on
            QCOMPARE(examBytes.contains("\"file\""), inAction);
            QCOMPARE(examBytes.contains("\"hata listesi\""), inAction);
            // Both files now hold one record in a fresh array, so they must match byte for byte,
            // whether the array was begun by logfunc or prepared by startExam.
            if (inAction)
                QCOMPARE(examBytes, actionLog());
        }
    }

    // The first record finds an empty array and goes in without a comma; the second finds a record
    // and needs one. Two records therefore give exactly one separator.
    void examLogSeparatorRule()
    {
        const QString exam = startExam();
        setSwitches("False", "True");
        kivra::logfunc(QStringLiteral("Eylem: Bir"), QString(""), "", w.get());
        kivra::logfunc(QStringLiteral("Eylem: İki"), QString(""), "", w.get());
        const QByteArray bytes = readAll(exam);
        QVERIFY(bytes.startsWith("[\n{\n"));
        QCOMPARE(bytes.count("},\n{\n"), 1);
        QVERIFY(bytes.endsWith("\n}]"));
    }

    // Two separate reasons to skip the exam log: first the exam has not started, then it has
    // started but no window is passed through which it could be found. The action log is written
    // all the same.
    void examNotStartedOrNoParentAddsNothing()
    {
        const QString exam = startExam(false);
        setSwitches("True", "True");
        kivra::logfunc(QStringLiteral("Eylem: Bir"), QString(""), "", w.get());
        QCOMPARE(readAll(exam), QByteArray("[\n]"));
        w->ExamWindow->isStarted = true;
        kivra::logfunc(QStringLiteral("Eylem: İki"), QString(""), "", nullptr);
        QCOMPARE(readAll(exam), QByteArray("[\n]"));
        QVERIFY(QFileInfo::exists(kivra::file_to_write));
    }

    // What was known about the file after the first record must not outlive the file. Otherwise
    // the new one would begin with a comma or lack its opening bracket.
    void removedFileStartsANewArray()
    {
        kivra::logfunc(QStringLiteral("Eylem: Bir"), QString(""), "", w.get());
        QVERIFY(QFile::remove(kivra::file_to_write));
        kivra::logfunc(QStringLiteral("Eylem: İki"), QString(""), "", w.get());
        const QByteArray bytes = actionLog();
        QVERIFY(bytes.startsWith("[\n{\n"));
        QVERIFY(!bytes.contains("Bir"));
        QVERIFY(!bytes.contains("},\n"));
    }

    void fileSwappedForOneOfTheSameSizeIsReadAgain()
    {
        // Another program puts an empty array of the same length in the
        // log's place: the next record must not go after a comma, nor where
        // the old array closed.
        kivra::logfunc(QStringLiteral("Eylem: Bir"), QString(""), "", w.get());
        const QByteArray first = actionLog();
        // One bracket, size - 3 spaces and two closing bytes add up to the old size, so the length
        // alone cannot reveal the swap.
        QByteArray swapped = "[" + QByteArray(first.size() - 3, ' ') + "\n]";
        QCOMPARE(swapped.size(), first.size());
        const QString other = kivra::file_to_write + ".yeni";
        {
            // The inner block closes the file, which flushes its bytes before the rename.
            QFile f(other);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(swapped);
        }
        // QFile::rename does not overwrite an existing file, so the old log has to be removed
        // first.
        QVERIFY(QFile::remove(kivra::file_to_write));
        QVERIFY(QFile::rename(other, kivra::file_to_write));
        kivra::logfunc(QStringLiteral("Eylem: İki"), QString(""), "", w.get());
        const QByteArray bytes = actionLog();
        // The record takes the place of the final bracket of the new array, and everything before
        // that bracket, the spaces included, stays as it was.
        QVERIFY(bytes.startsWith(swapped.left(swapped.size() - 1) + "{\n"));
        QVERIFY(!bytes.contains("Bir"));
        QVERIFY(!bytes.contains("},\n"));
        QVERIFY(bytes.endsWith("}]"));
    }

    // Lowers the process's file size limit so that a write stops partway. The part already written
    // has to be taken back and the closing bracket restored, or the log would no longer be a valid
    // array.
    void recordThatCannotBeWrittenWholeLeavesTheArrayAsItWas()
    {
        kivra::logfunc(QStringLiteral("Eylem: Bir"), QString(""), "", w.get());
        const QByteArray before = actionLog();
        // The file may grow by a few bytes only: the record is cut off.
        struct rlimit old {};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &old), 0);
        // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
        // the write fail with an error instead, so this must come before the limit is lowered.
        const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = old;
        // The limit counts the whole file size, not the growth, hence the current size plus 10; a
        // record is far longer than that. Only the soft limit changes, so it can be raised again
        // without special rights.
        small.rlim_cur = rlim_t(before.size() + 10);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        kivra::logfunc(QStringLiteral("Eylem: İki"), QString(""), "", w.get()); // returns, prints one line
        // The limit covers every file the process writes, so it is lifted before anything else
        // happens, and before the signal gets its old handling back.
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &old), 0);
        std::signal(SIGXFSZ, oldSignal);
        QCOMPARE(actionLog(), before);
        // and the next record joins the array as if nothing had happened
        kivra::logfunc(QStringLiteral("Eylem: Üç"), QString(""), "", w.get());
        const QByteArray after = actionLog();
        QVERIFY(after.startsWith(before.left(before.size() - 1) + ",\n{\n"));
        // The bytes are the UTF-8 form of the action that failed: a lost record is dropped, not
        // kept back and written with the next one.
        QVERIFY(!after.contains("\xC4\xB0ki"));
        QVERIFY(after.endsWith("}]"));
    }

    // Rows are contents that logfunc must not append to. An existing empty file counts as damaged,
    // unlike a missing one, which simply starts a new array.
    void damagedFileIsKeptBeside_data()
    {
        QTest::addColumn<QByteArray>("damaged");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("cut off") << QByteArray("[\n{\n    \"MachineId\": \"1");
        // This is valid JSON, yet it counts as damaged because the last byte is a line feed and
        // not the closing bracket.
        QTest::newRow("final line end") << QByteArray("[\n{}]\n");
        // the JSON reader stops at a NUL: what follows it must not pass unseen
        QTest::newRow("NUL after the empty array") << QByteArray("[]\0]", 4);
        // The length is given because the constructor would otherwise stop at the NUL. The 7 bytes
        // end in a bracket, so a look at the last byte alone would take the file for a whole
        // array.
        QTest::newRow("NUL after a record") << QByteArray("[\n{}]\0]", 7);
    }
    void damagedFileIsKeptBeside()
    {
        QFETCH(QByteArray, damaged);
        {
            QFile f(kivra::file_to_write);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(damaged);
        }
        kivra::logfunc(QStringLiteral("Eylem: Yeni"), QString(""), "", w.get());
        // The old bytes must be kept exactly, while the record goes into a new array under the
        // original name.
        QCOMPARE(readAll(kivra::file_to_write + ".bad"), damaged);
        const QByteArray bytes = actionLog();
        QVERIFY(bytes.startsWith("[\n{\n"));
        QVERIFY(bytes.endsWith("}]"));
        QVERIFY(!bytes.contains("},\n"));
        // a second damage keeps the first kept file too
        {
            QFile f(kivra::file_to_write);
            // Leaves the log with zero bytes, a second damage under the same name. Since .bad is
            // taken, this one has to go to .1.bad.
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        }
        kivra::logfunc(QStringLiteral("Eylem: Yeni"), QString(""), "", w.get());
        QCOMPARE(readAll(kivra::file_to_write + ".bad"), damaged);
        QVERIFY(QFileInfo::exists(kivra::file_to_write + ".1.bad"));
    }

    // With its folder renamed the log cannot be opened, and logfunc does not make the folder
    // again. The call must still return normally, since a logging failure may not disturb the
    // action being logged.
    void unwritableLogDoesNotEscape()
    {
        QDir(dir->path()).rename("Log", "Log.gone");
        kivra::logfunc(QStringLiteral("Eylem: Yeni"), QString(""), "", w.get()); // returns, prints one line
        QVERIFY(!QFileInfo::exists(kivra::file_to_write));
    }
};

// Supplies main with the application object the window needs. The moc output is included below
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestActionLog)
#include "tst_actionlog.moc"
