// test-labels: journey
// The learner's journey end to end: the editor's own entry function runs in a
// child process from a fresh program folder, in a real (virtual) screen, and
// a driver inside it walks the steps a learner takes (tools/journey). This
// test lays out the folder and the environment, waits for the program to end,
// reports the first step that did not work, and then reads what the run left
// behind: the action log, the error-output database and the chat log.
//
// The screenshots of every step are kept in <build>/tests/journey-output.
#include "journey_layout.h"
#include "journey_report.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <nlohmann/json.hpp>

#ifndef KIVRA_JOURNEY_EXE
#error "tools/journey names the driver program"
#endif

namespace {

// Starts the journey program as a child process in a fresh folder, waits for it to end, and then
// checks its report and the files it left. The Layout filled in by layOut() ties the parts
// together: it gives the executable, the environment and the folders that the check methods read.
// Faults are looked for in the driver's report, then the exit code, then the stored files, so the
// earliest one is shown. readFile() gives empty bytes for a file it cannot open, which the callers
// show as empty text or reject.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Counts bytes, not letters: the cut may fall inside a multi-byte letter, and fromUtf8() then puts
// a replacement character at the start. Shorter output is returned whole.
QString tail(const QByteArray &bytes, int n = 3000)
{
    return QString::fromUtf8(bytes.right(n));
}

using journey::Report;
using journey::readReport;

} // namespace

class TestJourney : public QObject {
    Q_OBJECT

private slots:
    void learnersJourney()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString out = QStringLiteral(KIVRA_TEST_BINARY_DIR) + QStringLiteral("/journey-output");
        // Last run's files must go first, as the report is read by a fixed name and an old one
        // would pass for this run's. The folder lies outside root, so it outlives the test.
        QDir(out).removeRecursively();
        journey::Layout l;
        const QString problem = journey::layOut(QStringLiteral(KIVRA_BUILD_PROGRAM_DIR),
                                                QStringLiteral(KIVRA_JOURNEY_EXE), root.path(), out, &l);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));

        QProcess program;
        program.setProgram(l.executable);
        program.setWorkingDirectory(l.home);
        program.setProcessEnvironment(journey::environment(l, QStringLiteral("test")));
        program.setStandardOutputFile(out + QStringLiteral("/stdout.txt"));
        program.setStandardErrorFile(out + QStringLiteral("/stderr.txt"));
        program.start();
        QVERIFY2(program.waitForStarted(20000), qPrintable(program.errorString()));
        // Waits up to 570 s, nine and a half minutes. After a time-out the program is killed and
        // waited for, so that it no longer writes while its report is read; finished stays false
        // and is judged below.
        const bool finished = program.waitForFinished(570 * 1000);
        if (!finished) {
            program.kill();
            program.waitForFinished(5000);
        }

        // The first step that did not work, with the driver's reason.
        const Report r = readReport(out + QStringLiteral("/report.txt"));
        for (const QString &n : r.notes)
            qInfo("%s", qPrintable(n));
        const QString failed = journey::firstFailedStep(r, finished, program.exitCode(),
                                                        program.exitStatus() == QProcess::CrashExit);
        // The three texts go into one arg() call because it fills the marks in a single pass; with
        // chained calls a %2 in the program's output would be taken for a mark.
        if (!failed.isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1\nscreenshots: %2\nprogram output:\n%3")
                                 .arg(failed, out,
                                      tail(readFile(out + QStringLiteral("/stdout.txt")))
                                          + tail(readFile(out + QStringLiteral("/stderr.txt"))))));
        // No failed step does not mean a full walk: a program that stopped early can leave a short
        // report, so all six steps and the end are asked for.
        QVERIFY2(r.steps.size() == 6 && r.ended,
                 qPrintable(QStringLiteral("the driver walked %1 of 6 steps; report:\n%2\nprogram output:\n%3")
                                .arg(r.steps.size())
                                .arg(QString::fromUtf8(readFile(out + QStringLiteral("/report.txt"))),
                                     tail(readFile(out + QStringLiteral("/stderr.txt"))))));
        QVERIFY2(finished, "the program did not end after the window was closed");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);

        // Step 7: what the run left behind.
        // Each check stops the test at its first fault.
        for (auto check : {&TestJourney::checkActionLog, &TestJourney::checkErrorDatabase,
                           &TestJourney::checkChatLog, &TestJourney::checkTerminal}) {
            (this->*check)(l);
            // A failing QVERIFY2 or QCOMPARE returns only from the check method it stands in, so
            // the loop has to ask whether the test has failed.
            if (QTest::currentTestFailed())
                return;
        }
    }

private:
    // A record without an action gives an empty string, so positions in the result match those in
    // the log. value() throws on anything but an object, so the records' shape must be checked
    // first.
    static QStringList actionsOf(const nlohmann::ordered_json &log)
    {
        QStringList out;
        for (const auto &rec : log)
            out << QString::fromStdString(rec.value("action", std::string()));
        return out;
    }

    void checkActionLog(const journey::Layout &l)
    {
        // The program folder is fresh, so the one run must leave exactly one JSON log; chat.log in
        // the same folder does not match the pattern.
        const QStringList logs = QDir(l.program + QStringLiteral("/Log")).entryList({QStringLiteral("*.json")}, QDir::Files);
        QVERIFY2(logs.size() == 1, qPrintable(QStringLiteral("step 7: one action log expected in Log, found: ")
                                              + logs.join(QStringLiteral(", "))));
        const QByteArray bytes = readFile(l.program + QStringLiteral("/Log/") + logs.first());
        nlohmann::ordered_json log;
        try {
            log = nlohmann::ordered_json::parse(bytes.toStdString());
        } catch (const std::exception &e) {
            QFAIL(qPrintable(QStringLiteral("step 7: the action log is not valid JSON: %1").arg(QString::fromUtf8(e.what()))));
        }
        QVERIFY2(log.is_array() && !log.empty(), "step 7: the action log is not a list of records");
        for (const auto &rec : log) {
            QVERIFY2(rec.is_object() && rec.contains("MachineId") && rec.contains("time") && rec.contains("action")
                         && rec.contains("totalchars") && rec.contains("totallines"),
                     qPrintable(QStringLiteral("step 7: a record lacks its fields: ")
                                + QString::fromStdString(rec.dump())));
        }
        const QStringList actions = actionsOf(log);
        // The steps' records, in the order the learner made them.
        const QStringList wanted = {
            QStringLiteral("Basılan Tuş: s"),        QStringLiteral("Eylem: Kaydet"),
            QStringLiteral("Eylem: Çalıştır"),       QStringLiteral("Hata"),
            QStringLiteral("Eylem: Çalıştır"),       QStringLiteral("Hata"),
            QStringLiteral("Eylem: Çalıştır"),       QStringLiteral("Eylem: Yeni"),
            QStringLiteral("Solmenü_Tıkla: Döngüler"), QStringLiteral("Sürükle: "),
            QStringLiteral("Eylem: Bul & Değiştir"), QStringLiteral("Basılan Tuş: Ctrl+K"),
            QStringLiteral("Eylem: Geri Al"),
        };
        // Index of the first action not yet used up. Records in between are skipped, and each
        // match uses one record, so the second "Hata" needs a record of its own after the second
        // run. Only the beginnings are compared, so "Sürükle: " matches whatever was dragged.
        int at = 0;
        for (const QString &w : wanted) {
            while (at < actions.size() && !actions.at(at).startsWith(w))
                ++at;
            QVERIFY2(at < actions.size(),
                     qPrintable(QStringLiteral("step 7: the action log lacks \"%1\" (in order); its actions:\n%2")
                                    .arg(w, actions.join(QLatin1Char('\n')))));
            ++at;
        }
        // The runs name the file; the type check's record holds its errors.
        int runs = 0;
        for (const auto &rec : log) {
            const std::string action = rec.value("action", std::string());
            if (action == "Eylem: Çalıştır") {
                ++runs;
                QVERIFY2(QString::fromStdString(rec.value("file", std::string())).endsWith(QLatin1String("/KivraKutu/ilk.py")),
                         qPrintable(QString::fromStdString(rec.dump())));
            }
        }
        // The list above proves at least three runs; this also rules out a fourth.
        QCOMPARE(runs, 3);
        bool typeErrors = false, runtimeError = false;
        for (const auto &rec : log) {
            // The contains() test must come before rec["hata listesi"]: on a const record, [] with
            // a missing key is undefined behaviour.
            if (rec.value("action", std::string()) != "Hata" || !rec.contains("hata listesi"))
                continue;
            // Searches the list as JSON text, so its inner shape does not matter; dump() leaves
            // Turkish letters as they are, so "sıfır" can be found.
            const QString list = QString::fromStdString(rec["hata listesi"].dump());
            typeErrors = typeErrors || list.contains(QLatin1String("prnt"));
            runtimeError = runtimeError || list.contains(QStringLiteral("sıfır"), Qt::CaseInsensitive);
        }
        QVERIFY2(typeErrors, "step 7: no \"Hata\" record holds the type check's errors");
        QVERIFY2(runtimeError, "step 7: no \"Hata\" record holds the explained runtime error");
    }

    void checkErrorDatabase(const journey::Layout &l)
    {
        const QString path = l.program + QStringLiteral("/Config/errors.db");
        // Must come before open(), because SQLite creates an empty database at a path that has
        // none, and the fault would then show up as a missing table.
        QVERIFY2(QFileInfo::exists(path), "step 7: Config/errors.db was not written");
        QStringList rows;
        {
            // The inner block ends the lives of db and q before removeDatabase(), which needs a
            // connection that is no longer in use. The name keeps it apart from the default
            // connection.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("journey-errors"));
            db.setDatabaseName(path);
            QVERIFY2(db.open(), qPrintable(db.lastError().text()));
            QSqlQuery q(db);
            QVERIFY2(q.exec(QStringLiteral("SELECT severity, message, file FROM error ORDER BY id")),
                     qPrintable(q.lastError().text()));
            while (q.next())
                rows << q.value(0).toString() + QStringLiteral(" | ") + q.value(1).toString() + QStringLiteral(" | ")
                            + q.value(2).toString();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("journey-errors"));
        const QString all = rows.join(QLatin1Char('\n'));
        QVERIFY2(all.contains(QLatin1String("prnt")), qPrintable("step 7: errors.db lacks the type error:\n" + all));
        // the learner's text given to a whole number: the checker names it
        // by its kind in the program's Turkish
        QVERIFY2(all.contains(QStringLiteral("tam sayı olarak bildirildi; ona metin verilemez")),
                 qPrintable("step 7: errors.db lacks the assignment error:\n" + all));
        QVERIFY2(all.contains(QLatin1String("ZeroDivisionError")),
                 qPrintable("step 7: errors.db lacks the runtime error output:\n" + all));
        QVERIFY2(all.contains(QLatin1String("runtime error")),
                 qPrintable("step 7: the runtime error is not stored as one:\n" + all));
    }

    void checkChatLog(const journey::Layout &l)
    {
        const QString log = QString::fromUtf8(readFile(l.program + QStringLiteral("/Log/chat.log")));
        QVERIFY2(!log.isEmpty(), "step 7: Log/chat.log is empty");
        // The log folds every letter to ASCII.
        for (const char *wanted : {"2 adet hata bulunmustur", "Kullanici: Evet", "1. Hata", "2. Hata",
                                   "Kullanici: Hatali Satiri Duzelt", "Hatali satir duzeltildi", "Kullanici: donguler nedir",
                                   "bir isi tekrar tekrar yapmani saglar"}) {
            QVERIFY2(log.contains(QLatin1String(wanted)),
                     qPrintable(QStringLiteral("step 7: the chat log lacks \"%1\":\n%2").arg(QLatin1String(wanted), log.right(3000))));
        }
    }

    // The runs went through the stand-in terminal with the settings' template.
    void checkTerminal(const journey::Layout &l)
    {
        const QStringList lines = QString::fromUtf8(readFile(l.terminalLog)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // One line per run, matching the three runs in the action log; the empty piece after the
        // last line break is dropped by the split.
        QCOMPARE(lines.size(), 3);
        for (const QString &line : lines)
            QVERIFY2(line.startsWith(QLatin1String("-hold -e /usr/bin/python3 '")) && line.endsWith(QLatin1String("/KivraKutu/ilk.py'")),
                     qPrintable(line));
    }
};

QTEST_MAIN(TestJourney)
#include "tst_journey.moc"
