// test-labels: journey
// The online journey end to end: the stand-in web service runs on a loopback
// port from the journey's seed, a fresh Python environment with a local
// folder of wheels is first on the program's PATH, and the editor's own entry function runs in a
// child process from a fresh program folder, twice, with a driver inside it
// (tools/journey/journey_online.cpp). The first start changes the code font
// size and installs a package through the package manager, signs up and signs in
// through a server error page and a reply that comes too late; the second
// finds the stored sign-in restored, sends a program to the cloud (through a
// server error page and a late reply again) and to the teacher, takes the
// seed's exam and signs out. Between and after the
// starts this test reads what the service and the program folder hold.
//
// The screenshots of every step are kept in <build>/tests/journey-online-output.
#include "journey_layout.h"
#include "journey_online.h"
#include "journey_packages.h"
#include "journey_report.h"
#include "standinservice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#ifndef KIVRA_JOURNEY_EXE
#error "tools/journey names the driver program"
#endif

namespace {

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString tail(const QString &path, int n = 3000)
{
    return QString::fromUtf8(readFile(path).right(n));
}

// The stored token of the program folder's token file; empty when none.
QString storedToken(const journey::Layout &l)
{
    for (const QByteArray &line : readFile(l.program + QStringLiteral("/Config/token")).split('\n'))
        if (line.startsWith("token:"))
            return QString::fromUtf8(line.mid(6)).trimmed();
    return QString();
}

} // namespace

class TestJourneyOnline : public QObject {
    Q_OBJECT

private:
    // Runs one start of the program with the walk `walk` and checks that the
    // driver walked the steps `first`..`last`, each to its end, and that the
    // program ended by itself with status 0.
    void runStart(const journey::Layout &l, const StandInService &service, const QProcessEnvironment &packages,
                  const QString &walk, int first, int last)
    {
        const QString out = l.out + QLatin1Char('/') + walk;
        QDir().mkpath(out);
        QProcessEnvironment env = journey::environment(l, QStringLiteral("test"));
        env.insert(QStringLiteral("KIVRA_JOURNEY_OUT"), out);
        env.insert(QStringLiteral("KIVRA_JOURNEY_WALK"), walk);
        env.insert(QStringLiteral("KIVRA_SERVICE_URL"), service.url());
        env.insert(QStringLiteral("KIVRA_SERVICE_CA"), service.caFile());
        env.insert(QStringLiteral("KIVRA_PACKAGE_INDEX_URL"), service.url());
        for (const QString &name : packages.keys())
            env.insert(name, packages.value(name));

        QProcess program;
        program.setProgram(l.executable);
        program.setWorkingDirectory(l.home);
        program.setProcessEnvironment(env);
        program.setStandardOutputFile(out + QStringLiteral("/stdout.txt"));
        program.setStandardErrorFile(out + QStringLiteral("/stderr.txt"));
        program.start();
        QVERIFY2(program.waitForStarted(20000), qPrintable(program.errorString()));
        const bool finished = program.waitForFinished(270 * 1000);
        if (!finished) {
            program.kill();
            program.waitForFinished(5000);
        }
        const journey::Report r = journey::readReport(out + QStringLiteral("/report.txt"));
        for (const QString &n : r.notes)
            qInfo("%s", qPrintable(n));
        const QString failed = journey::firstFailedStep(r, finished, program.exitCode(),
                                                        program.exitStatus() == QProcess::CrashExit);
        const QString output = tail(out + QStringLiteral("/stdout.txt")) + tail(out + QStringLiteral("/stderr.txt"));
        if (!failed.isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1\nscreenshots: %2\nprogram output:\n%3").arg(failed, out, output)));
        QList<int> numbers;
        for (const auto &step : r.steps)
            numbers << step.first;
        QList<int> wanted;
        for (int n = first; n <= last; ++n)
            wanted << n;
        QVERIFY2(numbers == wanted && r.ended,
                 qPrintable(QStringLiteral("%1 walked other steps than %2..%3; report:\n%4\nprogram output:\n%5")
                                .arg(walk)
                                .arg(first)
                                .arg(last)
                                .arg(QString::fromUtf8(readFile(out + QStringLiteral("/report.txt"))), output)));
        QVERIFY2(finished, "the program did not end after its window was closed");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

private slots:
    void onlineJourney()
    {
        using namespace journey::online;
        const QByteArray seed = readFile(QStringLiteral(KIVRA_JOURNEY_SEED));
        QVERIFY2(!seed.isEmpty(), KIVRA_JOURNEY_SEED);
        StandInService service(seed);
        QVERIFY2(service.start(), qPrintable(service.errorText()));
        // The first sign-in gets a server error page, the second a reply
        // later than the client waits.
        QVERIFY(service.failNextReply(500, serverErrorPage(), QStringLiteral("/api/v1/user/login"), 0,
                                      "text/html; charset=utf-8"));
        QVERIFY(service.delayNextReply(lateReplyMs, QStringLiteral("/api/v1/user/login")));

        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString out = QStringLiteral(KIVRA_TEST_BINARY_DIR) + QStringLiteral("/journey-online-output");
        QDir(out).removeRecursively();
        journey::Layout l;
        const QString problem = journey::layOut(QStringLiteral(KIVRA_BUILD_PROGRAM_DIR),
                                                QStringLiteral(KIVRA_JOURNEY_EXE), root.path(), out, &l);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QProcessEnvironment packages;
        const QString noPackages = journey::preparePackages(root.path() + QStringLiteral("/python"), &packages);
        QVERIFY2(noPackages.isEmpty(), qPrintable(noPackages));
        service.addPackage(QStringLiteral("kivraornek"), journey::packageIndexReply());

        runStart(l, service, packages, QStringLiteral("online-1"), 1, 5);
        if (QTest::currentTestFailed())
            return;

        // The account the journey made, its password never kept in the clear.
        const auto users = service.rows(QStringLiteral("SELECT id, fullname, password_hash, grp FROM users WHERE email = ?"),
                                        {email()});
        QCOMPARE(users.size(), 1);
        QCOMPARE(users.at(0).value(QStringLiteral("fullname")).toString(), fullName());
        QVERIFY(!users.at(0).value(QStringLiteral("password_hash")).toString().contains(password()));
        // Three tries reached the service: the error page, the late one and
        // the sign-in.
        QCOMPARE(service.requests(QStringLiteral("/api/v1/user/login")).size(), 3);
        // The token file holds a token the service gave this learner.
        const QString token = storedToken(l);
        QVERIFY2(!token.isEmpty(), readFile(l.program + QStringLiteral("/Config/token")).constData());
        const auto issued = service.rows(QStringLiteral("SELECT user_id, revoked FROM tokens WHERE token = ?"), {token});
        QCOMPARE(issued.size(), 1);
        QCOMPARE(issued.at(0).value(QStringLiteral("user_id")), users.at(0).value(QStringLiteral("id")));
        QCOMPARE(issued.at(0).value(QStringLiteral("revoked")).toInt(), 0);
        QCOMPARE(QFileInfo(l.program + QStringLiteral("/Config/token")).permissions()
                     & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
                 QFileDevice::Permissions());

        // The package went into the learner's environment.
        QProcess python;
        python.start(root.path() + QStringLiteral("/python/venv/bin/python3"),
                     {QStringLiteral("-c"), QStringLiteral("import kivraornek; print(kivraornek.SURUM)")});
        QVERIFY(python.waitForFinished(60000));
        QCOMPARE(QString::fromUtf8(python.readAllStandardOutput()).trimmed(), QStringLiteral("1.0"));

        // The learner picks the school and the teacher on the portal.
        QVERIFY2(service.seed(portalChoiceSeed()), qPrintable(service.errorText()));

        // The first upload gets a server error page, the second a late reply.
        QVERIFY(service.failNextReply(500, serverErrorPage(), uploadPath(), 0, "text/html; charset=utf-8"));
        QVERIFY(service.delayNextReply(lateReplyMs, uploadPath()));

        runStart(l, service, packages, QStringLiteral("online-2"), 6, 11);
        if (QTest::currentTestFailed())
            return;

        // The second start asked the service about the stored token, with it.
        bool restoredWithToken = false;
        for (const auto &request : service.requests(QStringLiteral("/api/v1/user/info")))
            restoredWithToken = restoredWithToken
                                || request.value(QStringLiteral("authorization")).toString()
                                       == QStringLiteral("Bearer ") + token;
        QVERIFY2(restoredWithToken, "the restore did not send the stored token");
        // The cloud: the file went up with this start's action log and was
        // deleted again; the teacher has the program as it came back down.
        const QVariantList learner{users.at(0).value(QStringLiteral("id"))};
        QCOMPARE(service.rows(QStringLiteral("SELECT name FROM files WHERE user_id = ?"), learner).size(), 0);
        // Three tries reached the service; the late one was kept too, after
        // the client had given up, each with this start's action log.
        QCOMPARE(service.requests(uploadPath()).size(), 3);
        const auto logs = service.rows(QStringLiteral("SELECT name, content FROM upload_logs WHERE user_id = ? ORDER BY id"),
                                       learner);
        QCOMPARE(logs.size(), 2);
        for (const QVariantMap &log : logs) {
            const QString logName = log.value(QStringLiteral("name")).toString();
            QVERIFY2(QFileInfo::exists(l.program + QStringLiteral("/Log/") + logName), qPrintable(logName));
            const QJsonDocument logDoc = QJsonDocument::fromJson(log.value(QStringLiteral("content")).toByteArray());
            QVERIFY2(logDoc.isArray() && !logDoc.array().isEmpty(), log.value(QStringLiteral("content")).toByteArray().constData());
            QVERIFY(logDoc.array().first().toObject().contains(QStringLiteral("action")));
        }
        const auto sent = service.rows(QStringLiteral("SELECT teacher_id, file_name, content FROM assignments WHERE user_id = ?"),
                                       learner);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.at(0).value(QStringLiteral("teacher_id")).toInt(), 7);
        QVERIFY2(sent.at(0).value(QStringLiteral("file_name")).toString().endsWith(QLatin1Char('/') + cloudFileName()),
                 qPrintable(sent.at(0).value(QStringLiteral("file_name")).toString()));
        QCOMPARE(sent.at(0).value(QStringLiteral("content")).toByteArray(), cloudProgram().toUtf8());

        // The exam: the answer as typed and the exam log with the typed keys.
        const auto handed = service.rows(
            QStringLiteral("SELECT exam_id, file_name, content, log_name, log_content FROM submissions WHERE user_id = ?"),
            learner);
        QCOMPARE(handed.size(), 1);
        QCOMPARE(handed.at(0).value(QStringLiteral("exam_id")).toInt(), 3);
        QVERIFY2(handed.at(0).value(QStringLiteral("file_name")).toString().startsWith(examName() + QLatin1Char('_')),
                 qPrintable(handed.at(0).value(QStringLiteral("file_name")).toString()));
        QCOMPARE(handed.at(0).value(QStringLiteral("content")).toByteArray(), examAnswer().toUtf8());
        const QString examLogName = handed.at(0).value(QStringLiteral("log_name")).toString();
        QVERIFY2(examLogName.startsWith(examName() + QLatin1Char('-')), qPrintable(examLogName));
        const QByteArray examLog = handed.at(0).value(QStringLiteral("log_content")).toByteArray();
        QCOMPARE(examLog, readFile(l.program + QStringLiteral("/Log/") + examLogName));
        QVERIFY2(QJsonDocument::fromJson(examLog).isArray(), examLog.constData());
        QVERIFY2(examLog.contains("\"Basılan Tuş: SPC\""), examLog.constData());

        // Signed out: no token is left for a third start.
        QVERIFY2(storedToken(l).isEmpty(), readFile(l.program + QStringLiteral("/Config/token")).constData());
    }
};

QTEST_MAIN(TestJourneyOnline)
#include "tst_journey_online.moc"
