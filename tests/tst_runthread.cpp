// The shell-command thread: real shells, real files, and a child process for
// what happens at the end of the program.
#include "runthread.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <csignal>

namespace {
const char *const childVariable = "KIVRA_RUNTHREAD_CHILD";

// Child modes. "atexit": start a slow command and return from main with the
// event loop's result, waiting for nothing. "explicit": the same with
// waitForAll() after the loop, as the program entry does. "missing": a
// command whose program does not exist.
int childMain(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QByteArray mode = qgetenv(childVariable);
    const QString marker = qEnvironmentVariable("KIVRA_MARKER");
    if (mode == "missing")
        (new RunThread(QStringLiteral("kivra_no_such_program_here")))->start();
    else
        (new RunThread(QStringLiteral("sleep 1; echo bitti > '%1'").arg(marker)))->start();
    QTimer::singleShot(0, [] { QCoreApplication::exit(7); });
    const int result = app.exec();
    if (mode == "explicit")
        RunThread::waitForAll();
    return result;
}

QString readText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
} // namespace

class TestRunThread : public QObject {
    Q_OBJECT
private:
    QTemporaryDir tmp;
    QString path(const QString &name) const { return tmp.filePath(name); }

private slots:
    void cleanup()
    {
        RunThread::waitForAll();
        QCOMPARE(RunThread::runningCount(), 0);
    }

    void callerGoesOnWhileTheCommandRuns()
    {
        const QString marker = path("slow");
        auto *t = new RunThread(QStringLiteral("sleep 1; touch '%1'").arg(marker));
        QCOMPARE(t->command, QStringLiteral("sleep 1; touch '%1'").arg(marker));
        QCOMPARE(RunThread::runningCount(), 0); // built, not started
        t->start();
        QVERIFY(!QFile::exists(marker));
        QCOMPARE(RunThread::runningCount(), 1);
        RunThread::waitForAll();
        QVERIFY(QFile::exists(marker));
        QCOMPARE(RunThread::runningCount(), 0);
    }

    void theTextIsOneShellCommandLine()
    {
        const QString out = path("shell");
        qputenv("KIVRA_RT_WORD", "çay");
        (new RunThread(QStringLiteral("x=\"$KIVRA_RT_WORD\"; echo \"$x ve simit\" | tr a-z A-Z > '%1'; "
                                      "echo 'tek tırnak' >> '%1'; exit 3")
                           .arg(out)))
            ->start();
        RunThread::waitForAll();
        QCOMPARE(readText(out), QStringLiteral("çAY VE SIMIT\ntek tırnak\n"));
    }

    void commandsRunSideBySide()
    {
        // The first waits for a file that only the second makes: were they
        // run one after the other, the first would give up.
        const QString a = path("a"), b = path("b");
        (new RunThread(QStringLiteral("i=0; while [ ! -e '%1' ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i+1)); done; "
                                      "[ -e '%1' ] && echo gördü > '%2'")
                           .arg(b, a)))
            ->start();
        (new RunThread(QStringLiteral("sleep 0.2; touch '%1'").arg(b)))->start();
        QCOMPARE(RunThread::runningCount(), 2);
        RunThread::waitForAll();
        QCOMPARE(readText(a), QStringLiteral("gördü\n"));
    }

    void emptyCommandEndsAtOnce()
    {
        (new RunThread(QString()))->start();
        RunThread::waitForAll();
        QCOMPARE(RunThread::runningCount(), 0);
    }

    void manyThreadsAllEnd()
    {
        for (int i = 0; i < 40; ++i)
            (new RunThread(QStringLiteral("echo %1 >> '%2'").arg(i).arg(path("many"))))->start();
        RunThread::waitForAll();
        QCOMPARE(readText(path("many")).split('\n', Qt::SkipEmptyParts).size(), 40);
    }

    void shellGetsDefaultSignals()
    {
        // Even when this program ignores Ctrl+C, the terminal or interpreter
        // it opens must not.
        const auto old = std::signal(SIGINT, SIG_IGN);
        const QString out = path("survived");
        (new RunThread(QStringLiteral("kill -INT $$; echo yaşadı > '%1'").arg(out)))->start();
        RunThread::waitForAll();
        std::signal(SIGINT, old);
        QVERIFY(!QFile::exists(out));
    }

    void processEndWaitsForRunningCommands_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("waitForAll after the loop") << "explicit";
        QTest::newRow("plain return from main") << "atexit";
    }
    void processEndWaitsForRunningCommands()
    {
        QFETCH(QString, mode);
        const QString marker = path("child-" + mode);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(childVariable), mode);
        env.insert(QStringLiteral("KIVRA_MARKER"), marker);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForFinished(30000));
        // The child ended only after its command had written the marker,
        // with the event loop's result and without a crash.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 7);
        QCOMPARE(readText(marker), QStringLiteral("bitti\n"));
        QVERIFY(child.readAllStandardError().isEmpty());
    }

    void missingProgramOnlyTellsStandardError()
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(childVariable), QStringLiteral("missing"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 7);
        const QByteArray err = child.readAllStandardError();
        QVERIFY2(err.contains("kivra_no_such_program_here") && err.contains("not found"), err.constData());
    }
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(childVariable))
        return childMain(argc, argv);
    QCoreApplication app(argc, argv);
    TestRunThread test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_runthread.moc"
