// The type check of a run with stand-in checkers in Bin: a shell script that
// records how it was started and prints a prepared report, or hangs, or is
// missing. The real checker has a test of its own (tst_syntaxcheck_pyright).
#include "modalanswerer.h"
#include "syntaxcheck_testkit.h"

#include <QElapsedTimer>

using namespace sctest;

namespace {

// Leaves calls.txt beside itself: one line per argument, then the working directory, the locale
// variable and the configuration it finds there. The report goes to standard output and the notes
// to standard error, so a parsed report shows that the two were kept apart. It exits with 1
// whatever the report says, so the tests that end in state 2 also prove that this exit code alone
// is no failure.
const char *const kRecordingChecker = R"sh(#!/bin/sh
here=$(dirname "$0")
{
  for a in "$@"; do printf 'arg=%s\n' "$a"; done
  printf 'cwd=%s\n' "$(pwd)"
  printf 'nls=%s\n' "$VSCODE_NLS_CONFIG"
  if [ -e pyrightconfig.json ]; then printf 'config=%s\n' "$(cat pyrightconfig.json)"; fi
} > "$here/calls.txt"
echo "checker notes on standard error" >&2
cat "$here/report.json"
exit 1
)sh";

// The exec puts sleep in the shell's own process, so killing the started process ends the sleep
// too. Without it a child could outlive the kill and keep the output pipes open.
const char *const kHangingChecker = "#!/bin/sh\nexec sleep 30\n";

const char *const kConfig = "{\"typeCheckingMode\": \"standard\"}\n";

// Lines count from 0 here, as in the checker's report. With withRange false the key is left out
// altogether, which is not the same as an empty range.
nlohmann::ordered_json diag(const QString &file, const char *severity, const char *message, int line,
                            bool withRange = true)
{
    nlohmann::ordered_json d{{"file", file.toStdString()}, {"severity", severity}, {"message", message}};
    if (withRange)
        d["range"] = {{"start", {{"line", line}, {"character", 4}}}, {"end", {{"line", line}, {"character", 9}}}};
    d["rule"] = "reportUndefinedVariable";
    return d;
}

// The error count is passed in, not counted from the records, so a test can pair a lone warning
// with a count of 0.
QByteArray reportText(const nlohmann::ordered_json &diagnostics, int errors)
{
    nlohmann::ordered_json r{{"version", "1.1.414"},
                             {"time", "1"},
                             {"generalDiagnostics", diagnostics},
                             {"summary",
                              {{"filesAnalyzed", 1},
                               {"errorCount", errors},
                               {"warningCount", 0},
                               {"informationCount", 0},
                               {"timeInSec", 0.1}}}};
    return QByteArray::fromStdString(r.dump(2));
}

} // namespace

// A test calls make() first, then setReport(), then runs parser() and looks at cmdControl: 0 after
// a failed check, 1 when errors are shown, 2 when the report counts no errors. The stored records,
// console rows, splitter, sounds, hand-overs and database rows must agree with that state.
class TestSyntaxCheckParser : public QObject {
    Q_OBJECT

    std::unique_ptr<Rig> rig;
    // Declared after rig, so it is destroyed before it. The log's errDict uses the editor's
    // address as its key, and make() and cleanup() keep the same order.
    std::unique_ptr<codeeditor::CodeEditor> editor;
    QTemporaryDir learner; // the learner's own folder
    QString file;
    QList<nlohmann::ordered_json> handedOver;

    // Builds a fresh program folder, log and editor. A null checker leaves the program out of Bin,
    // and system is the configured value that selects the program's name. It must run before
    // setReport() and before any change to the log, because both belong to the rig replaced here.
    void make(const char *checker = kRecordingChecker, const QString &system = "xterm")
    {
        editor.reset();
        rig = std::make_unique<Rig>(QStringList{}, [&](TempProgramDir &dir) {
            if (checker)
                dir.writeFile("Bin/pyright-linux", checker);
            // Only the owner may run it; modeBitsOnlyWhenNotExecutable relies on the group and
            // other bits being off. When no checker was written the call merely returns false,
            // which is ignored.
            QFile::setPermissions(dir.file("Bin/pyright-linux"), QFile::ReadOwner | QFile::WriteOwner
                                                                      | QFile::ExeOwner);
            dir.writeFile("Bin/pyrightconfig.json", kConfig);
            QDir().mkpath(dir.file("Bin/typeshed-fallback/stdlib"));
            IniDocument doc = Configuration().setStandard();
            doc.set("System", "system", system);
            Configuration::writeDocument(doc, Configuration::getDir());
        });
        // The callback is set on this log object only, so a test that builds a new writeLog has to
        // set it again.
        rig->log->errorgridlog = [this](const nlohmann::ordered_json &r) { handedOver << r; };
        handedOver.clear();
        editor = std::make_unique<codeeditor::CodeEditor>();
        // The non-ASCII letter and the blank show that the path reaches the checker as one
        // undamaged argument.
        file = learner.filePath("ödev 1.py");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("print(x)\nprint(y)\nprint(z)\n");
        f.close();
        editor->setText("print(x)\nprint(y)\nprint(z)\n");
        editor->filename = file;
    }
    void setReport(const QByteArray &text) { rig->dir.writeFile("Bin/report.json", text); }
    // The lines keep the order in which the script wrote them: arguments, cwd, nls, config. The
    // file's last newline would give an empty entry, which is skipped.
    QStringList calls() const
    {
        return QString::fromUtf8(rig->dir.readFile("Bin/calls.txt")).split('\n', Qt::SkipEmptyParts);
    }
    QString learnerConfig() const { return learner.filePath("pyrightconfig.json"); }
    // Compared character by character, including the line breaks, the indentation and the
    // backslash after parentdir. The host in the link is the one initTestCase() puts into the
    // environment.
    QString failureMessage() const
    {
        return "Hata mesajlarını görüntüleyebilmeniz için lütfen pyright programının son <br>sürümünü \n"
               "            <a href='https://127.0.0.1:9/releases/pyright/'> <b>buraya_tıklayarak</b></a> "
               "indiriniz ve zip dosyayı <br>\n"
               "            <b>"
               + rig->log->parentdir + "\\Bin</b> klasörü içine açınız.";
    }
    // Runs a check that must fail, answering its message box.
    void parseFailing()
    {
        // The answer has to be prepared before parser() runs, because the message box blocks
        // inside that call.
        ModalAnswerer boxes;
        boxes.answer("Tamam");
        rig->log->parser(editor.get());
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.text(), failureMessage());
        QCOMPARE(boxes.icon(), QMessageBox::Critical);
        QCOMPARE(boxes.title(), QStringLiteral("Kivra Mesaj Kutusu"));
    }
    // Stores and shows a record as if from an earlier check, for checkEarlierRecordsKept() to find
    // again. The sound of this showing is cleared, so any sound found later comes from the check
    // under test.
    void keepEarlierRecords()
    {
        rig->log->errDict.insert(editor.get(), listOf({record(7, 0, 7, 1, "eski")}));
        rig->log->newErrorConsole(editor.get());
        rig->player.played.clear();
    }
    void checkEarlierRecordsKept()
    {
        QCOMPARE(rig->log->cmdControl, 0);
        QCOMPARE(diagnostic::text(rig->log->errDict.records(editor.get())->at(0), "message"), QStringLiteral("eski"));
        QCOMPARE(rig->rows(), 1);
        QCOMPARE(rig->cell(0, 1), QStringLiteral("eski"));
        QCOMPARE(rig->splitter.sizes(), kOpen);
        QVERIFY(rig->player.played.isEmpty());
        QVERIFY(!QFileInfo::exists(learnerConfig()));
    }

private slots:
    // Runs once before the first test, so every rig is built with the variable already set.
    void initTestCase() { qputenv("KIVRA_SERVICE_URL", "https://127.0.0.1:9"); }
    void cleanup()
    {
        editor.reset();
        rig.reset();
        // The learner's folder is shared by all tests. A configuration left there, as by
        // learnersOwnConfigurationStays, would be taken for the learner's own in the next test.
        QFile::remove(learnerConfig());
    }

    void errorsAndWarningsAreShownStoredAndLogged()
    {
        make();
        // Two errors and one warning, so the count is 2 while 3 records are stored, shown and
        // logged: once there are errors, the warnings come along.
        const auto diags = nlohmann::ordered_json::array(
            {diag(file, "error", "\"x\" tanımlanmadı", 0), diag(file, "warning", "uyarı metni", 1),
             diag(file, "error", "aralıksız kayıt", 0, false)});
        setReport(reportText(diags, 2));
        rig->log->parser(editor.get());

        QCOMPARE(rig->log->cmdControl, 1);
        const auto list = rig->log->errDict.records(editor.get());
        QVERIFY(list);
        QCOMPARE(list->size(), size_t(3));
        QCOMPARE(diagnostic::text(list->at(0), "message"), QStringLiteral("\"x\" tanımlanmadı"));
        QCOMPARE(diagnostic::text(list->at(1), "severity"), QStringLiteral("warning"));
        // a record that came without a range is on line 0, character 0
        QCOMPARE(range(list->at(2)), (QList<int>{0, 0, 0, 0}));
        // The same list object, not an equal copy, is expected in both places.
        QCOMPARE(list, rig->log->parseDiagnostics);
        QCOMPARE(rig->log->report()["summary"]["errorCount"].get<int>(), 2);
        QCOMPARE(rig->log->report()["diagnostics"].size(), size_t(3));

        QCOMPARE(rig->rows(), 3);
        QCOMPARE(rig->cell(1, 1), QStringLiteral("uyarı metni"));
        QCOMPARE(rig->cell(0, 2), QStringLiteral("ödev 1.py"));
        QCOMPARE(rig->splitter.sizes(), kOpen);
        QCOMPARE(rig->player.played.size(), 1);

        QCOMPARE(handedOver.size(), 1);
        QCOMPARE(handedOver[0]["diagnostics"].size(), size_t(3));
        // The key arrives as "diagnostics" because "generalD" becomes "d" throughout the report;
        // see generalDReplacedEverywhere.
        QVERIFY(!handedOver[0].contains("generalDiagnostics"));

        const auto rows = errorRows(rig->dir);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0]["message"].toString(), QStringLiteral("\"x\" tanımlanmadı"));
        QCOMPARE(rows[0]["startLine"].toInt(), 1);
        QCOMPARE(rows[1]["severity"].toString(), QStringLiteral("warning"));
        QCOMPARE(rows[2]["startChar"].toInt(), 0);

        // started with exactly its argument list, in the learner's folder,
        // in Turkish, with the configuration beside the file
        const QString typeshed = rig->dir.path() + "Bin/typeshed-fallback";
        // Comparing the whole list also catches an extra or reordered argument. The config line
        // proves that the copy was in the working directory while the checker ran. The shell drops
        // the newline at the end of kConfig, hence trimmed().
        QCOMPARE(calls(), (QStringList{"arg=--typeshed-path=" + typeshed, "arg=--outputjson", "arg=" + file,
                                       "cwd=" + learner.path(), "nls={\"locale\":\"tr\"}",
                                       "config=" + QString(kConfig).trimmed()}));
        // The first element is the program itself, which the script does not list among its
        // arguments.
        QCOMPARE(rig->log->checkerArguments(file).first(), rig->log->parentdir + "/Bin/pyright-linux");
        // and the copy is gone again
        QVERIFY(!QFileInfo::exists(learnerConfig()));
        QCOMPARE(rig->log->result.exitCode, 1);
        QVERIFY(rig->log->result.standardError.contains("checker notes"));
    }

    void loggingOnlyWhenExactlyTrue_data()
    {
        QTest::addColumn<QString>("logging");
        QTest::addColumn<int>("handed");
        QTest::newRow("True") << "True" << 1;
        QTest::newRow("False") << "False" << 0;
        // The comparison is case-sensitive: "true" counts as off.
        QTest::newRow("true") << "true" << 0;
    }
    void loggingOnlyWhenExactlyTrue()
    {
        QFETCH(QString, logging);
        QFETCH(int, handed);
        make();
        {
            IniDocument doc = Configuration().config;
            doc.set("Logging", "logging", logging);
            Configuration::writeDocument(doc, Configuration::getDir());
        }
        // A new log is built after the configuration is written, so that it works with the changed
        // setting.
        rig->log = std::make_unique<writeLog>(rig->log->parentdir, rig->console, &rig->splitter);
        rig->log->errorgridlog = [this](const nlohmann::ordered_json &r) { handedOver << r; };
        setReport(reportText(nlohmann::ordered_json::array({diag(file, "error", "e", 0)}), 1));
        rig->log->parser(editor.get());
        QCOMPARE(handedOver.size(), handed);
        // The setting governs the hand-over only: state, console and database come out the same in
        // all three rows.
        QCOMPARE(rig->log->cmdControl, 1);
        QCOMPARE(rig->rows(), 1);
        QCOMPARE(errorRows(rig->dir).size(), 1);
    }

    void noErrorsClosesTheConsole()
    {
        make();
        rig->log->errDict.insert(editor.get(), listOf({record(0, 0, 0, 5, "eski")}));
        rig->log->newErrorConsole(editor.get());
        rig->player.played.clear();
        // One record but an error count of 0: the count decides, so the warning is neither shown
        // nor stored, and the earlier record goes as well.
        setReport(reportText(nlohmann::ordered_json::array({diag(file, "warning", "yalnız uyarı", 1)}), 0));
        rig->log->parser(editor.get());
        QCOMPARE(rig->log->cmdControl, 2);
        QVERIFY(!rig->log->errDict.contains(editor.get()));
        QCOMPARE(rig->rows(), 0);
        QCOMPARE(rig->splitter.sizes(), kClosed);
        QVERIFY(rig->player.played.isEmpty());
        QVERIFY(handedOver.isEmpty());
        QVERIFY(errorRows(rig->dir).isEmpty());
        QVERIFY(!QFileInfo::exists(learnerConfig()));
    }

    void generalDReplacedEverywhere()
    {
        make();
        // The text is replaced in values as well as keys: "generalDers.py" becomes "ders.py" and
        // "generalDurum" becomes "durum".
        setReport(reportText(nlohmann::ordered_json::array(
                                 {diag("/ders/generalDers.py", "error", "generalDurum tanımlanmadı", 0)}),
                             1));
        rig->log->parser(editor.get());
        const auto list = rig->log->errDict.records(editor.get());
        QVERIFY(list);
        QCOMPARE(diagnostic::text(list->at(0), "message"), QStringLiteral("durum tanımlanmadı"));
        QCOMPARE(diagnostic::text(list->at(0), "file"), QStringLiteral("/ders/ders.py"));
    }

    void learnersOwnConfigurationStays()
    {
        make();
        QFile own(learnerConfig());
        QVERIFY(own.open(QIODevice::WriteOnly));
        own.write("{\"benim\": true}\n");
        own.close();
        setReport(reportText(nlohmann::ordered_json::array(), 0));
        rig->log->parser(editor.get());
        QCOMPARE(rig->log->cmdControl, 2);
        // The checker saw the learner's file, not the one from Bin, and the cleanup after the
        // check must not delete it.
        QVERIFY(calls().contains("config={\"benim\": true}"));
        QVERIFY(own.open(QIODevice::ReadOnly));
        QCOMPARE(own.readAll(), QByteArray("{\"benim\": true}\n"));
    }

    void missingChecker()
    {
        make(nullptr);
        keepEarlierRecords();
        parseFailing();
        checkEarlierRecordsKept();
    }

    void checkerThatHangsIsKilled()
    {
        make(kHangingChecker);
        rig->log->checkerTimeoutMs = 300;
        keepEarlierRecords();
        QElapsedTimer t;
        t.start();
        parseFailing();
        // The bound lies between the timeout of 300 ms and the 30 s sleep, so passing means the
        // checker was killed and not waited for, with room for a slow machine.
        QVERIFY2(t.elapsed() < 10000, qPrintable(QString::number(t.elapsed())));
        QVERIFY(rig->log->result.timedOut);
        checkEarlierRecordsKept();
    }

    void unreadableReport_data()
    {
        QTest::addColumn<QByteArray>("report");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not JSON") << QByteArray("Hata: node bulunamadı");
        QTest::newRow("no summary") << QByteArray("{\"generalDiagnostics\": []}");
        QTest::newRow("no errorCount") << QByteArray("{\"generalDiagnostics\": [], \"summary\": {}}");
        QTest::newRow("no diagnostics") << QByteArray("{\"summary\": {\"errorCount\": 0}}");
        // The count is valid here and only the record is wrong, so the records must be examined
        // before they replace the earlier ones.
        QTest::newRow("a record that is no object")
            << QByteArray("{\"generalDiagnostics\": [1], \"summary\": {\"errorCount\": 1}}");
    }
    void unreadableReport()
    {
        QFETCH(QByteArray, report);
        make();
        keepEarlierRecords();
        setReport(report);
        parseFailing();
        checkEarlierRecordsKept();
    }

    void failingHandOverIsAFailedCheck()
    {
        make();
        keepEarlierRecords();
        // An exception from the callback must end as an ordinary failed check. The earlier record
        // survives without a new sound, because the hand-over comes before the storing and
        // showing.
        rig->log->errorgridlog = [](const nlohmann::ordered_json &) { throw std::runtime_error("günlük yazılamadı"); };
        setReport(reportText(nlohmann::ordered_json::array({diag(file, "error", "yeni", 0)}), 1));
        parseFailing();
        checkEarlierRecordsKept();
    }

    // The errors are shown before the database is written: a database that
    // cannot be written leaves them shown and the state at 1.
    void databaseFailureAfterShowing()
    {
        make();
        // A directory in the place of the database file keeps it from being opened.
        QVERIFY(QDir().mkpath(rig->dir.file("Config/errors.db")));
        setReport(reportText(nlohmann::ordered_json::array({diag(file, "error", "yeni", 0)}), 1));
        parseFailing();
        QCOMPARE(rig->log->cmdControl, 1);
        QCOMPARE(rig->rows(), 1);
        QCOMPARE(rig->cell(0, 1), QStringLiteral("yeni"));
    }

    void modeBitsOnlyWhenNotExecutable()
    {
        make();
        setReport(reportText(nlohmann::ordered_json::array(), 0));
        const QString checker = rig->dir.file("Bin/pyright-linux");
        // executable for its owner only: left as it is
        rig->log->parser(editor.get());
        QCOMPARE(rig->log->cmdControl, 2);
        // No bits were added for group or others, so a program the user can already run is not
        // changed.
        QVERIFY(!(QFile::permissions(checker) & (QFile::ExeGroup | QFile::ExeOther | QFile::ReadOther)));
        // not executable: made so, and the check runs
        QFile::setPermissions(checker, QFile::ReadOwner | QFile::WriteOwner);
        rig->log->parser(editor.get());
        QCOMPARE(rig->log->cmdControl, 2);
        QVERIFY(QFileInfo(checker).isExecutable());
        QVERIFY(QFile::permissions(checker) & QFile::ExeOther);
    }

    // The other systems' checkers are started as they are, never through a
    // shell: a program that is not executable fails the check.
    void otherSystemsAreNotTouched_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("program");
        QTest::newRow("windows") << "windows" << "pyright-win.exe";
        QTest::newRow("mac") << "mac" << "pyright-mac";
    }
    void otherSystemsAreNotTouched()
    {
        QFETCH(QString, system);
        QFETCH(QString, program);
        make(kRecordingChecker, system);
        QCOMPARE(rig->log->pyright, program);
        rig->dir.writeFile("Bin/" + program, kRecordingChecker);
        QFile::setPermissions(rig->dir.file("Bin/" + program), QFile::ReadOwner | QFile::WriteOwner);
        setReport(reportText(nlohmann::ordered_json::array(), 0));
        parseFailing();
        QCOMPARE(rig->log->cmdControl, 0);
        // Unlike pyright-linux, this program did not get its execute bit from the check.
        QVERIFY(!QFileInfo(rig->dir.file("Bin/" + program)).isExecutable());
        QVERIFY(!QFileInfo::exists(learnerConfig()));
        // once executable it runs, directly
        QFile::setPermissions(rig->dir.file("Bin/" + program), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        rig->log->parser(editor.get());
        QCOMPARE(rig->log->cmdControl, 2);
    }

    void missingConfigurationInBin()
    {
        make();
        QVERIFY(QFile::remove(rig->dir.file("Bin/pyrightconfig.json")));
        setReport(reportText(nlohmann::ordered_json::array(), 0));
        parseFailing();
        QCOMPARE(rig->log->cmdControl, 0);
        QVERIFY(!QFileInfo::exists(rig->dir.file("Bin/calls.txt"))); // never started
    }

    void editorWithoutFile()
    {
        make();
        editor->filename = QString();
        parseFailing();
        QCOMPARE(rig->log->cmdControl, 0);
    }

    void stateIsZeroWhileChecking()
    {
        make();
        // the state a poll would read during the check
        rig->log->cmdControl = 2;
        // -1 is none of the states, so it would show that the callback never ran. The report needs
        // an error, since without one nothing is handed over.
        int seen = -1;
        rig->log->errorgridlog = [&](const nlohmann::ordered_json &) { seen = rig->log->cmdControl; };
        setReport(reportText(nlohmann::ordered_json::array({diag(file, "error", "e", 0)}), 1));
        rig->log->parser(editor.get());
        QCOMPARE(seen, 0);
        QCOMPARE(rig->log->cmdControl, 1);
    }
};

QTEST_MAIN(TestSyntaxCheckParser)
#include "tst_syntaxcheck_parser.moc"
