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
#include <functional>
#include <memory>

class TestAccountRestore : public QObject {
    Q_OBJECT

    // Starts the program with `script` to open and waits until the file is
    // in the recent-file list, which the start writes only after the main
    // window has been built; true when it got there. `tookMs`: how long that
    // took. Then waits (20 s at most) until `settled` holds, before the
    // program is ended.
    static bool startReachesTheFile(TempProgramDir &dir, QString *why, qint64 *tookMs = nullptr,
                                    const std::function<bool()> &settled = {})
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
        if (tookMs)
            *tookMs = t.elapsed();
        if (!reached)
            *why = QStringLiteral("the start did not reach the file: ") + QString::fromLocal8Bit(child.readAll());
        if (reached && settled) {
            t.restart();
            while (!settled() && t.elapsed() < 20000 && child.state() == QProcess::Running)
                QTest::qWait(50);
        }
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
        QTest::addColumn<int>("delayMs");
        QTest::newRow("accepted token") << "accept" << QByteArray("token: t1\n") << 0;
        QTest::newRow("revoked token") << "revoke" << QByteArray("token: \n") << 0;
        QTest::newRow("service unreachable") << "none" << QByteArray("token: t1\n") << 0;
        // A slow service holds up nothing: the start reaches the file long
        // before the reply, which is still applied when it comes.
        QTest::newRow("revoked token, slow service") << "revoke" << QByteArray("token: \n") << 8000;
    }
    void storedSignIn()
    {
        QFETCH(QString, service);
        QFETCH(QByteArray, after);
        QFETCH(int, delayMs);
        TempProgramDir dir({"qssfiles", "Data"});
        StandInService stand(R"({"learners": [{"email": "ali@okul.test", "password": "gizli",
                                                "fullname": "Ali Veli", "token": "t1"}]})");
        if (service != "none") {
            QVERIFY2(stand.start(), qPrintable(stand.errorText()));
            if (service == "revoke")
                QVERIFY(stand.revokeToken("t1"));
            if (delayMs > 0)
                QVERIFY(stand.delayNextReply(delayMs, "/api/v1/user/info"));
        }
        dir.writeFile("Config/token", "token: t1\n");
        QString why;
        qint64 took = 0;
        QByteArray whenReached;
        const auto settled = [&] {
            if (whenReached.isNull())
                whenReached = dir.readFile("Config/token");
            // The restore's reply (or its failure) has been dealt with once
            // the service logged the call and the file is as the reply asks.
            return (service == "none" || stand.requests("/api/v1/user/info").size() == 1)
                   && dir.readFile("Config/token") == after;
        };
        QVERIFY2(startReachesTheFile(dir, &why, &took, settled), qPrintable(why));
        if (delayMs > 0) {
            QVERIFY2(took < delayMs - 2000, qPrintable(QString::number(took)));
            QCOMPARE(whenReached, QByteArray("token: t1\n"));
        }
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
