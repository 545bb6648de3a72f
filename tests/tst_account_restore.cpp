// The restore of a stored sign-in in a real start of the program: the
// program runs as a child from a temporary program folder with a prepared
// Config/token and a file to open, against the stand-in web service. The
// start must reach the opened file (a message box during the start would
// hold it up, since nobody answers it) whatever the service says, and leave
// the token file as the reply asks.
#include "resources.h"
#include "standinservice.h"
#include "tempprogramdir.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QtTest>
#include <memory>

class TestAccountRestore : public QObject {
    Q_OBJECT

    // Starts the program with `script` to open and waits until the file is
    // in the recent-file list, which the start writes only after the main
    // window has been built; true when it got there.
    static bool startReachesTheFile(TempProgramDir &dir, QString *why)
    {
        const QString exe = dir.file("kivra");
        QFile::copy(TempProgramDir::buildProgramDir() + "/kivra", exe);
        QFile::setPermissions(exe, QFile::permissions(exe) | QFileDevice::ExeOwner);
        for (const char *db : {"chatbot-database.db", "error_texts.db"})
            QFile::copy(TempProgramDir::buildProgramDir() + "/Config/" + db, dir.file(QStringLiteral("Config/") + db));
        const QString script = dir.file("ders.py");
        dir.writeFile("ders.py", "print('merhaba')\n");
        QFile::remove(dir.file("Data/recents.json"));

        QProcess child;
        child.setProgram(exe);
        child.setArguments({script});
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start();
        if (!child.waitForStarted()) {
            *why = child.errorString();
            return false;
        }
        QElapsedTimer t;
        t.start();
        bool reached = false;
        while (t.elapsed() < 30000 && child.state() == QProcess::Running) {
            if (dir.readFile("Data/recents.json").contains("ders.py")) {
                reached = true;
                break;
            }
            QTest::qWait(50);
        }
        if (!reached)
            *why = QStringLiteral("the start did not reach the file: ") + QString::fromLocal8Bit(child.readAll());
        child.kill();
        child.waitForFinished();
        return reached;
    }

private slots:
    void initTestCase() { kivraInitResources(); }

    void storedSignIn_data()
    {
        QTest::addColumn<QString>("service"); // "accept", "revoke", "none"
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("accepted token") << "accept" << QByteArray("token: t1\n");
        QTest::newRow("revoked token") << "revoke" << QByteArray("token: \n");
        QTest::newRow("service unreachable") << "none" << QByteArray("token: t1\n");
    }
    void storedSignIn()
    {
        QFETCH(QString, service);
        QFETCH(QByteArray, after);
        TempProgramDir dir({"qssfiles", "Data"});
        StandInService stand(R"({"learners": [{"email": "ali@okul.test", "password": "gizli",
                                                "fullname": "Ali Veli", "token": "t1"}]})");
        if (service != "none") {
            QVERIFY2(stand.start(), qPrintable(stand.errorText()));
            if (service == "revoke")
                QVERIFY(stand.revokeToken("t1"));
        }
        dir.writeFile("Config/token", "token: t1\n");
        QString why;
        QVERIFY2(startReachesTheFile(dir, &why), qPrintable(why));
        QCOMPARE(dir.readFile("Config/token"), after);
        if (service != "none") {
            const auto sent = stand.requests("/api/v1/user/info");
            QCOMPARE(sent.size(), 1);
            QCOMPARE(sent[0].value("authorization").toString(), QStringLiteral("Bearer t1"));
        }
    }
};

QTEST_MAIN(TestAccountRestore)
#include "tst_account_restore.moc"
