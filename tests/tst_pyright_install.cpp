// test-labels: tools
// The type checker that the build installs into Bin runs on this machine's
// Node.js and answers in Turkish.
#include "tempprogramdir.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Runs the installed checker as a separate process on a small script with two known mistakes and
// reads its JSON report. The count proves that the check itself works, and the text of the second
// message proves that the Turkish translation is found.
class TestPyrightInstall : public QObject {
    Q_OBJECT
private slots:
    void checksInTurkish()
    {
        const QString bin = TempProgramDir::buildProgramDir() + "/Bin";
        QVERIFY(QFileInfo(bin + "/pyright-linux").isExecutable());
        QVERIFY(QFileInfo(bin + "/typeshed-fallback/stdlib/builtins.pyi").isFile());
        QTemporaryDir work;
        const QString file = work.filePath("ilk.py");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Two mistakes, one a line: a string assigned to a name declared int, and a call to the
        // undefined prnt.
        f.write("sayi: int = \"bir\"\nprnt(\"Merhaba\")\n");
        // Closing writes the buffered text out before the other process reads the file.
        f.close();
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The locale is added to a copy of the system environment, so the checker still finds
        // Node.js through PATH.
        env.insert("VSCODE_NLS_CONFIG", "{\"locale\":\"tr\"}");
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(work.path());
        p.start(bin + "/pyright-linux",
                {"--typeshed-path=" + bin + "/typeshed-fallback", "--outputjson", file});
        QVERIFY(p.waitForFinished(120000));
        const QJsonObject report = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
        QCOMPARE(report["summary"].toObject()["errorCount"].toInt(), 2);
        const QJsonArray diags = report["generalDiagnostics"].toArray();
        QCOMPARE(diags.size(), 2);
        QCOMPARE(diags[1].toObject()["message"].toString(), QStringLiteral("\"prnt\" tanımlanmadı"));
        // Lines are counted from 0 in the report, so the script's second line is 1.
        QCOMPARE(diags[1].toObject()["range"].toObject()["start"].toObject()["line"].toInt(), 1);
    }
};

QTEST_GUILESS_MAIN(TestPyrightInstall)
#include "tst_pyright_install.moc"
