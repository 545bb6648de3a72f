// test-labels: tools
// The programs shipped in Data/CodeDataset are what the line-fix suggestion
// learns from, so each must be correct: named as the run command names the
// copies it adds, plain UTF-8 without multi-line strings, free of type-check
// errors, and running to the end without an error.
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

class TestCodeDatasetSeed : public QObject {
    Q_OBJECT

    static QString datasetDir() { return TempProgramDir::sourceDir() + "/data/Data/CodeDataset"; }
    static QStringList programs()
    {
        QStringList out;
        const QDir dir(datasetDir());
        for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name))
            out << dir.filePath(name);
        return out;
    }

private slots:
    void namesAndText()
    {
        const QStringList files = programs();
        QVERIFY2(files.size() >= 30 && files.size() <= 60, qPrintable(QString::number(files.size())));
        const QRegularExpression name(QStringLiteral("^[1-9][0-9]{10}\\.py$"));
        for (const QString &path : files) {
            const QString file = QFileInfo(path).fileName();
            QVERIFY2(name.match(file).hasMatch(), qPrintable(file));
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            QTextCodec::ConverterState state;
            QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
            QVERIFY2(state.invalidChars == 0, qPrintable(file));
            QVERIFY2(!bytes.contains('\r'), qPrintable(file));
            QVERIFY2(!bytes.contains("\"\"\"") && !bytes.contains("'''"), qPrintable(file));
            QVERIFY2(bytes.endsWith('\n'), qPrintable(file));
        }
    }

    void eachRunsCleanly()
    {
        for (const QString &path : programs()) {
            QTemporaryDir work; // the file programs write their notes here
            QProcess p;
            p.setWorkingDirectory(work.path());
            p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-I"), QStringLiteral("-X"),
                                                         QStringLiteral("utf8"), path});
            QVERIFY(p.waitForStarted(10000));
            // every question gets the answer 5
            p.write(QByteArray("5\n").repeated(50));
            p.closeWriteChannel();
            QVERIFY2(p.waitForFinished(30000), qPrintable(path));
            const QByteArray err = p.readAllStandardError();
            QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
                     qPrintable(path + "\n" + QString::fromUtf8(err)));
            QVERIFY2(err.isEmpty(), qPrintable(path + "\n" + QString::fromUtf8(err)));
        }
    }

    void passesTheTypeCheck()
    {
        const QString bin = TempProgramDir::buildProgramDir() + "/Bin";
        if (!QFileInfo(bin + "/pyright-linux").isExecutable())
            QSKIP("the type checker is not installed in this build");
        QProcess p;
        p.setWorkingDirectory(datasetDir());
        p.start(bin + "/pyright-linux", QStringList{QStringLiteral("--outputjson")} + programs());
        QVERIFY(p.waitForFinished(180000));
        const QJsonObject report = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
        const QJsonArray diags = report["generalDiagnostics"].toArray();
        QStringList errors;
        for (const auto &d : diags) {
            const QJsonObject o = d.toObject();
            if (o["severity"].toString() == QLatin1String("error"))
                errors << o["file"].toString() + ": " + o["message"].toString();
        }
        QCOMPARE(report["summary"].toObject()["filesAnalyzed"].toInt(), programs().size());
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    }
};

QTEST_GUILESS_MAIN(TestCodeDatasetSeed)
#include "tst_codedataset_seed.moc"
