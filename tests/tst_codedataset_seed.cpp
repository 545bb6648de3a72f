// test-labels: tools
// The programs shipped in Data/CodeDataset are what the line-fix suggestion
// learns from, so each must be correct: named as the run command names the
// copies it adds, plain UTF-8 without multi-line strings, free of type-check
// errors, and running to the end without an error.
#include "Components/SyntaxChecker/checkerreport.h"
#include "tempprogramdir.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

// Takes the programs found in the dataset directory through three independent checks: their names
// and bytes, a real run under Python, and one type-check run over copies of them. The list is read
// from disk in each test, so a program added to the directory is covered without a change here.
// The first two tests stop at the first bad program, while the type check gathers the remaining
// errors and reports them together. The shipped files are only read; runs and copies use temporary
// directories.
class TestCodeDatasetSeed : public QObject {
    Q_OBJECT

    static QString datasetDir() { return TempProgramDir::sourceDir() + "/data/Data/CodeDataset"; }
    static QStringList programs()
    {
        QStringList out;
        const QDir dir(datasetDir());
        // Hidden files are listed too, so a stray one fails the name check instead of going
        // unnoticed.
        for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name))
            out << dir.filePath(name);
        return out;
    }

private slots:
    void namesAndText()
    {
        const QStringList files = programs();
        // the seed programs and the help menu's examples across its topics
        QVERIFY2(files.size() >= 300 && files.size() <= 400, qPrintable(QString::number(files.size())));
        // Eleven digits without a leading zero: 10000000001.py passes, 01234567890.py does not.
        const QRegularExpression name(QStringLiteral("^[1-9][0-9]{10}\\.py$"));
        for (const QString &path : files) {
            const QString file = QFileInfo(path).fileName();
            QVERIFY2(name.match(file).hasMatch(), qPrintable(file));
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            // Without the state, bad bytes would silently turn into replacement characters; with
            // it they are counted.
            QTextCodec::ConverterState state;
            QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
            QVERIFY2(state.invalidChars == 0, qPrintable(file));
            QVERIFY2(!bytes.contains('\r'), qPrintable(file));
            // A plain byte search, so three quotes in a row fail even inside a comment.
            QVERIFY2(!bytes.contains("\"\"\"") && !bytes.contains("'''"), qPrintable(file));
            // An empty file fails here as well.
            QVERIFY2(bytes.endsWith('\n'), qPrintable(file));
        }
    }

    void eachRunsCleanly()
    {
        for (const QString &path : programs()) {
            QTemporaryDir work; // the file programs write their notes here
            QProcess p;
            p.setWorkingDirectory(work.path());
            // Isolated mode ignores the PYTHON environment variables and the user's site
            // directory, so the result does not depend on the machine's setup. UTF-8 mode
            // therefore has to come from the command line.
            p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-I"), QStringLiteral("-X"),
                                                         QStringLiteral("utf8"), path});
            QVERIFY(p.waitForStarted(10000));
            // every question gets the answer 5
            p.write(QByteArray("5\n").repeated(50));
            // With the channel closed, a program that asks a fifty-first time meets the end of
            // input and fails instead of waiting for the timeout.
            p.closeWriteChannel();
            QVERIFY2(p.waitForFinished(30000), qPrintable(path));
            const QByteArray err = p.readAllStandardError();
            QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
                     qPrintable(path + "\n" + QString::fromUtf8(err)));
            // Warnings go to standard error with exit code 0, so the exit code alone would let
            // them through.
            QVERIFY2(err.isEmpty(), qPrintable(path + "\n" + QString::fromUtf8(err)));
        }
    }

    // Free of errors under the shipped settings, once the program has
    // dropped the checker's false alarms, as a learner's run would see it.
    void passesTheTypeCheck()
    {
        const QString bin = TempProgramDir::buildProgramDir() + "/Bin";
        if (!QFileInfo(bin + "/pyright-linux").isExecutable())
            QSKIP("the type checker is not installed in this build");
        TempProgramDir program({"Config"});
        QString home = program.path();
        home.chop(1);
        checkerreport::ReportRules rules;
        rules.load(home);
        QTemporaryDir folder;
        QStringList files;
        QMap<QString, QString> byCanonical;
        for (const QString &path : programs()) {
            files << folder.filePath(QFileInfo(path).fileName());
            QVERIFY(QFile::copy(path, files.last()));
            // The checker may report a path with links resolved, so copies are looked up by
            // canonical path, on both sides of the match.
            byCanonical[QFileInfo(files.last()).canonicalFilePath()] = files.last();
        }
        QVERIFY(QFile::copy(bin + "/pyrightconfig.json", folder.filePath("pyrightconfig.json")));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VSCODE_NLS_CONFIG", "{\"locale\":\"tr\"}");
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(folder.path());
        p.start(bin + "/pyright-linux", QStringList{QStringLiteral("--outputjson")} + files);
        // The exit code is not examined: the checker returns non-zero when it finds errors, and
        // the rules below may still drop those.
        QVERIFY(p.waitForFinished(300000));
        const auto report = nlohmann::ordered_json::parse(p.readAllStandardOutput().toStdString());
        // An empty or partial report would otherwise look like a clean result.
        QCOMPARE(report["summary"]["filesAnalyzed"].get<int>(), int(files.size()));
        QMap<QString, nlohmann::ordered_json> perFile;
        for (const auto &d : report["generalDiagnostics"]) {
            // value() gives an empty string for an unknown path, which the next check turns into a
            // failure.
            const QString f = byCanonical.value(
                QFileInfo(QString::fromStdString(d["file"].get<std::string>())).canonicalFilePath());
            QVERIFY(!f.isEmpty());
            // The missing entry, its object and its array are created on the first push. Programs
            // without diagnostics never enter the map.
            perFile[f]["diagnostics"].push_back(d);
        }
        QStringList errors;
        for (auto it = perFile.begin(); it != perFile.end(); ++it) {
            // The single report is split by file, so each part needs a summary of its own before
            // the rules run. The count starts at 0 and is not used for the verdict, which goes by
            // the severity of the diagnostics left.
            it.value()["summary"] = {{"errorCount", 0}};
            QFile source(it.key());
            QVERIFY(source.open(QIODevice::ReadOnly));
            // The rules get the source text along with the report, so each file is read again
            // here.
            rules.apply(it.value(), QString::fromUtf8(source.readAll()));
            for (const auto &d : it.value()["diagnostics"])
                if (d["severity"] == "error")
                    errors << it.key() + ": " + QString::fromStdString(d["message"].get<std::string>());
        }
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    }
};

QTEST_GUILESS_MAIN(TestCodeDatasetSeed)
#include "tst_codedataset_seed.moc"
