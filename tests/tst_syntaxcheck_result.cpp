// The checker result file in the log folder: its name, its folder and its
// JSON text.
#include "machineid.h"
#include "syntaxcheck_testkit.h"

#include <QRegularExpression>

using namespace sctest;

// Writes real result files through writeLog and checks how they are named, where they land and
// what JSON they hold. Each test that writes builds its own Rig, brings the coordinator into a
// given state, calls initialize_log and then looks for the single Error_ file with resultFiles.
// The machine address is fixed around each test, because the id drawn from it is part of the file
// name.
class TestSyntaxCheckResult : public QObject {
    Q_OBJECT

    static QStringList resultFiles(const QString &folder)
    {
        // Only plain files that match the pattern count, so a folder that was never made and a
        // folder without results both give an empty list.
        return QDir(folder).entryList({"Error_*.json"}, QDir::Files);
    }

private slots:
    // The address has to be set before a test calls generate_system_id or initialize_log,
    // otherwise the expected names would depend on the machine. cleanup passes 0 so that this
    // address does not outlive the test.
    void init() { machineid::setAddressOverride(0x123456789ABCULL); }
    void cleanup() { machineid::setAddressOverride(0); }

    void fileName()
    {
        // The month, day and clock parts are padded to two digits and the milliseconds to three: 5
        // March gives 03_05, and the 5 ms in the second call give .005. The id stands in decimal
        // without padding, so 7 stays a single digit.
        const QDateTime at(QDate(2024, 3, 5), QTime(14, 7, 9, 123));
        QCOMPARE(writeLog::resultFileName(81985529216ULL, at),
                 QStringLiteral("Error_81985529216-2024_03_05-14_07_09.123.json"));
        QCOMPARE(writeLog::resultFileName(7, QDateTime(QDate(2024, 12, 31), QTime(0, 0, 0, 5))),
                 QStringLiteral("Error_7-2024_12_31-00_00_00.005.json"));
        // The id keeps the lower five bytes of the address: 0x123456789ABC loses its leading byte
        // 0x12 and becomes 0x3456789ABC.
        QCOMPARE(writeLog::generate_system_id(), 0x3456789ABCULL);
    }

    void writtenIntoAMissingFolder()
    {
        // The settings are written while the Rig is being built, so that the coordinator finds the
        // folder name when it is made. The name has two levels and letters outside ASCII, and
        // neither level exists, so initialize_log has to create the whole path.
        Rig rig({}, [](TempProgramDir &) {
            IniDocument doc = Configuration().setStandard();
            doc.set("Logging", "Log_folder", "Kayıtlar/denetim");
            Configuration::writeDocument(doc, Configuration::getDir());
        });
        codeeditor::CodeEditor editor;
        editor.filename = "/tmp/ders/ödev.py";
        // Stores the output as a runtime error for this editor. No source position is known for
        // it, so the record gets -1 for its lines and columns and a single blank as its rule.
        rig.log->showCmdMessage("Traceback (most recent call last):\nçıktı ğ\n", &editor);
        rig.log->initialize_log(&editor);

        const QString folder = rig.dir.file("Kayıtlar/denetim");
        const QStringList files = resultFiles(folder);
        QCOMPARE(files.size(), 1);
        // The time of writing is unknown here, so only its shape is matched, while the id must be
        // exact. arg() puts it in as the decimal number 224789043900.
        const QRegularExpression name(
            QStringLiteral("^Error_%1-\\d{4}_\\d{2}_\\d{2}-\\d{2}_\\d{2}_\\d{2}\\.\\d{3}\\.json$")
                .arg(0x3456789ABCULL));
        QVERIFY2(name.match(files[0]).hasMatch(), qPrintable(files[0]));

        QFile f(folder + "/" + files[0]);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromLatin1(f.readAll()),
                 QStringLiteral("{\n"
                                "    \"diagnostics\": [\n"
                                "        {\n"
                                "            \"file\": \"/tmp/ders/\\u00f6dev.py\",\n"
                                "            \"severity\": \"runtime error\",\n"
                                "            \"message\": \"Traceback (most recent call last):\\n\\u00e7\\u0131kt\\u0131 \\u011f\\n\",\n"
                                "            \"range\": {\n"
                                "                \"start\": {\n"
                                "                    \"line\": -1,\n"
                                "                    \"character\": -1\n"
                                "                },\n"
                                "                \"end\": {\n"
                                "                    \"line\": -1,\n"
                                "                    \"character\": -1\n"
                                "                }\n"
                                "            },\n"
                                "            \"rule\": \" \"\n"
                                "        }\n"
                                "    ]\n"
                                "}"));
    }

    // The records in the file are where the line edits have moved them.
    void recordsAsTheyAreNow()
    {
        Rig rig;
        QsciScintilla editor;
        auto list = listOf({record(3, 0, 3, 2)});
        // The report's own diagnostics are null on purpose, so the records in the file can only
        // come from parseDiagnostics. "version" stands before "diagnostics" because a container
        // that sorts its keys would swap them.
        rig.log->parseData = nlohmann::ordered_json{{"version", "1"}, {"diagnostics", nullptr}, {"summary", {{"errorCount", 1}}}};
        rig.log->parseDiagnostics = list;
        rig.log->errDict.insert(&editor, list);
        rig.log->updateLines(&editor, {0, 0}, {1, 0});
        QVERIFY(QDir().mkpath(rig.log->data_folder)); // the folder is there already
        rig.log->initialize_log();
        const QStringList files = resultFiles(rig.log->data_folder);
        QCOMPARE(files.size(), 1);
        QFile f(rig.log->data_folder + "/" + files[0]);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const auto written = nlohmann::ordered_json::parse(f.readAll().toStdString());
        QCOMPARE(written.begin().key(), std::string("version")); // the report's own order
        QCOMPARE(written["diagnostics"][0]["range"]["start"]["line"].get<int>(), 4);
        QCOMPARE(written["summary"]["errorCount"].get<int>(), 1);
    }

    void beforeAnyCheck()
    {
        Rig rig;
        rig.log->initialize_log();
        const QStringList files = resultFiles(rig.log->data_folder);
        QCOMPARE(files.size(), 1);
        QFile f(rig.log->data_folder + "/" + files[0]);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // With no report at all a file is still written, and its diagnostics are an empty array
        // rather than null.
        QCOMPARE(f.readAll(), QByteArray("{\n    \"diagnostics\": []\n}"));
    }

    void unwritableFolderReachesTheCaller()
    {
        Rig rig;
        // The log folder is replaced by a plain file of the same name, so the folder cannot be
        // created. The error must leave initialize_log as a std::runtime_error and not be
        // swallowed there.
        QVERIFY(QDir(rig.log->data_folder).removeRecursively());
        rig.dir.writeFile("Log", "bir dosya, klasör değil");
        QVERIFY_EXCEPTION_THROWN(rig.log->initialize_log(), std::runtime_error);
    }
};

QTEST_MAIN(TestSyntaxCheckResult)
#include "tst_syntaxcheck_result.moc"
