// The program started as a child process from a temporary program folder:
// it ends with status 1 when a start-up step fails, and otherwise runs.
#include "tempprogramdir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

class TestStartup : public QObject {
    Q_OBJECT

    // A program folder with a copy of the executable; `without` names what
    // to leave out ("Log", "style").
    static void layOut(TempProgramDir &dir, const QString &without)
    {
        const QString exe = dir.file("kivra");
        QVERIFY(QFile::copy(TempProgramDir::buildProgramDir() + "/kivra", exe));
        QFile::setPermissions(exe, QFile::permissions(exe) | QFileDevice::ExeOwner);
        for (const char *db : {"chatbot-database.db", "error_texts.db"})
            QFile::copy(TempProgramDir::buildProgramDir() + "/Config/" + db, dir.file(QStringLiteral("Config/") + db));
        if (without == "Log")
            QVERIFY(QDir(dir.file("Log")).removeRecursively());
        if (without == "dialogues")
            QVERIFY(QFile::remove(dir.file("Config/chatbot-database.db")));
        if (without == "style")
            QVERIFY(QFile::remove(dir.file("qssfiles/style.qss")));
        if (without == "log folder") {
            // The main window, built behind the start page, cannot name its log.
            QByteArray ini = dir.readFile("Config/kivra.ini");
            QVERIFY(ini.contains("\nlog_folder = Log\n"));
            ini.replace("\nlog_folder = Log\n", "\n");
            dir.writeFile("Config/kivra.ini", ini);
        }
    }

private slots:
    void failedStepEndsWithStatusOne_data()
    {
        QTest::addColumn<QString>("without");
        QTest::newRow("no Log folder") << "Log";
        QTest::newRow("no style sheet") << "style";
        QTest::newRow("no dialogue database") << "dialogues";
        QTest::newRow("no log folder setting") << "log folder";
    }
    void failedStepEndsWithStatusOne()
    {
        QFETCH(QString, without);
        TempProgramDir dir({"qssfiles", "Data"});
        layOut(dir, without);
        QProcess p;
        p.setProgram(dir.file("kivra"));
        p.start();
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 1);
        QVERIFY(!p.readAllStandardError().isEmpty());
        if (without == "Log")
            QVERIFY(!QFileInfo::exists(dir.file("Log")));
    }

    void startsIntoTheEventLoop()
    {
        TempProgramDir dir({"qssfiles", "Data"});
        layOut(dir, QString());
        QProcess p;
        p.setProgram(dir.file("kivra"));
        p.start();
        QVERIFY(p.waitForStarted());
        QVERIFY2(!p.waitForFinished(3000), p.readAllStandardError().constData());
        QVERIFY(QFileInfo::exists(dir.file("Log/chat.log")));
        p.kill();
        p.waitForFinished();
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
