// The run-error file's writer (Bin/kivra_site/sitecustomize.py) with the real
// /usr/bin/python3: what the learner sees in the terminal and what the file
// holds are the same text, exactly, with the editor's line numbers; only the
// script the editor ran writes; a broken-off run ends in "^C"; the file is
// whole when it appears and readable by its owner only.
#include "tempprogramdir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Ran {
    int exitCode = -1;
    QByteArray err;
    QByteArray out;
};

} // namespace

class TestRunError : public QObject {
    Q_OBJECT

    QTemporaryDir work;
    QString writer;
    QString hata;

    void write(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QByteArray read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<yok>");
    }

    // Runs `args` with python3 in `cwd`, the writer on PYTHONPATH and the
    // run's variables naming `runFile`.
    Ran python(const QStringList &args, const QString &cwd, const QString &runFile,
               const QString &extraPath = QString(), const QByteArray &input = QByteArray())
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PYTHONPATH", extraPath.isEmpty() ? writer : writer + ":" + extraPath);
        env.insert("KIVRA_RUN_ERROR_FILE", hata);
        env.insert("KIVRA_RUN_FILE", runFile);
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(cwd);
        p.start("/usr/bin/python3", args);
        p.waitForStarted();
        p.write(input);
        p.closeWriteChannel();
        p.waitForFinished(30000);
        Ran r;
        r.exitCode = p.exitCode();
        r.err = p.readAllStandardError();
        r.out = p.readAllStandardOutput();
        return r;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(work.isValid());
        writer = TempProgramDir::buildProgramDir() + "/Bin/kivra_site";
        QVERIFY(QFileInfo::exists(writer + "/sitecustomize.py"));
        hata = work.filePath("tmp/hata.txt");
        QDir().mkpath(work.filePath("tmp"));
    }
    void init() { QFile::remove(hata); }

    // The terminal and the file get the same text, with the script's own
    // line numbers and the interpreter's hints.
    void tracebackInTerminalAndFile_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("name with hint") << QByteArray("sayi = 5\n\n\nprint(sayı)\n")
                                        << QByteArray("Traceback (most recent call last):\n"
                                                      "  File \"%1\", line 4, in <module>\n"
                                                      "    print(sayı)\n"
                                                      "          ^^^^\n"
                                                      "NameError: name 'sayı' is not defined. Did you mean: 'sayi'?\n");
        QTest::newRow("two frames") << QByteArray("def f(x):\n    return 10 / x\n\nf(0)\n")
                                    << QByteArray("Traceback (most recent call last):\n"
                                                  "  File \"%1\", line 4, in <module>\n"
                                                  "    f(0)\n"
                                                  "  File \"%1\", line 2, in f\n"
                                                  "    return 10 / x\n"
                                                  "           ~~~^~~\n"
                                                  "ZeroDivisionError: division by zero\n");
        QTest::newRow("syntax error") << QByteArray("x = 1\nif x == 1\n    print(x)\n")
                                      << QByteArray("  File \"%1\", line 2\n"
                                                    "    if x == 1\n"
                                                    "             ^\n"
                                                    "SyntaxError: expected ':'\n");
        QTest::newRow("turkish message") << QByteArray("raise ValueError('Geçersiz değer: ğüşıöç')\n")
                                         << QByteArray("Traceback (most recent call last):\n"
                                                       "  File \"%1\", line 1, in <module>\n"
                                                       "    raise ValueError('Geçersiz değer: ğüşıöç')\n"
                                                       "ValueError: Geçersiz değer: ğüşıöç\n");
        QTest::newRow("crlf lines") << QByteArray("a = 1\r\nb = 2\r\nc = a + zz\r\n")
                                    << QByteArray("Traceback (most recent call last):\n"
                                                  "  File \"%1\", line 3, in <module>\n"
                                                  "    c = a + zz\n"
                                                  "            ^^\n"
                                                  "NameError: name 'zz' is not defined\n");
    }
    void tracebackInTerminalAndFile()
    {
        QFETCH(QByteArray, source);
        QFETCH(QByteArray, expected);
        const QString script = work.filePath("öğrenci klasörü/it's $(x) program.py");
        write(script, source);
        const Ran r = python({script}, work.path(), script);
        QCOMPARE(r.exitCode, 1);
        const QByteArray want = QString::fromUtf8(expected).arg(script).toUtf8();
        QCOMPARE(r.err, want);
        QCOMPARE(read(hata), want);
        QCOMPARE(QFileInfo(hata).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup
                                                  | QFile::WriteOther),
                 QFileDevice::Permissions());
        // nothing of the temporary file stays beside it
        QCOMPARE(QDir(work.filePath("tmp")).entryList(QDir::Files | QDir::Hidden), QStringList{"hata.txt"});
    }

    // What the interpreter prints without the writer is what it prints with.
    void sameTextAsWithoutTheWriter()
    {
        const QString script = work.filePath("karsilastir.py");
        write(script, "import json\njson.loads('{bozuk')\n");
        QProcess plain;
        plain.setWorkingDirectory(work.path());
        plain.start("/usr/bin/python3", {script});
        plain.waitForFinished(30000);
        const QByteArray without = plain.readAllStandardError();
        const Ran r = python({script}, work.path(), script);
        QCOMPARE(r.err, without);
        QCOMPARE(read(hata), without);
    }

    // Ctrl+C: the file ends in "^C", the terminal shows the usual text and
    // the interpreter ends as a broken-off program does.
    void keyboardInterrupt()
    {
        const QString script = work.filePath("kesilen.py");
        write(script, "import os, signal\nos.kill(os.getpid(), signal.SIGINT)\n");
        const Ran r = python({script}, work.path(), script);
        QCOMPARE(r.err, QByteArray("Traceback (most recent call last):\n"
                                   "  File \"" + script.toUtf8() + "\", line 2, in <module>\n"
                                   "    os.kill(os.getpid(), signal.SIGINT)\n"
                                   "KeyboardInterrupt\n"));
        QCOMPARE(read(hata), r.err + "^C");
        QVERIFY(r.exitCode != 0);
    }

    // Only the file the editor ran writes: another script, a command given
    // with -c, the interactive interpreter and a clean run write nothing.
    void onlyTheScriptTheEditorRan()
    {
        const QString ran = work.filePath("calistirilan.py");
        const QString other = work.filePath("baska.py");
        write(ran, "print('tamam')\n");
        write(other, "1 / 0\n");
        Ran r = python({other}, work.path(), ran);
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.err.contains("ZeroDivisionError"));
        QVERIFY(!QFileInfo::exists(hata));
        r = python({"-c", "1/0"}, work.path(), ran);
        QVERIFY(r.err.contains("ZeroDivisionError"));
        QVERIFY(!QFileInfo::exists(hata));
        r = python({"-i"}, work.path(), ran, QString(), "1/0\n");
        QVERIFY(r.err.contains("ZeroDivisionError"));
        QVERIFY(!QFileInfo::exists(hata));
        r = python({ran}, work.path(), ran);
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QByteArray("tamam\n"));
        QVERIFY(!QFileInfo::exists(hata));
        // a relative name for the same file counts as the same file
        write(ran, "raise SystemError('x')\n");
        r = python({"calistirilan.py"}, work.path(), ran);
        QVERIFY(QFileInfo::exists(hata));
        QCOMPARE(read(hata), r.err);
    }

    // A learner's file named like a standard module beside the script does
    // not replace what the writer uses.
    void learnersModulesDoNotReplaceTheWriters()
    {
        const QString folder = work.filePath("golge");
        for (const char *name : {"io.py", "os.py", "tempfile.py", "traceback.py"})
            write(folder + "/" + name, "raise RuntimeError('öğrencinin modülü yüklendi')\n");
        const QString script = folder + "/ana.py";
        write(script, "x = [1, 2]\nprint(x[5])\n");
        const Ran r = python({script}, folder, script);
        QVERIFY2(!r.err.contains("öğrencinin"), r.err.constData());
        QVERIFY(r.err.endsWith("IndexError: list index out of range\n"));
        QCOMPARE(read(hata), r.err);
    }

    // An existing run-error file is replaced whole.
    void replacesAnOldFile()
    {
        write(hata, "eski ve çok uzun bir metin ------------------------------------------------");
        const QString script = work.filePath("yeni.py");
        write(script, "assert False\n");
        const Ran r = python({script}, work.path(), script);
        QCOMPARE(read(hata), r.err);
    }

    // A link in the file's place, or as its folder, is not written through
    // (nor replaced): what it points to stays as it was.
    void aLinkIsNotWrittenThrough_data()
    {
        QTest::addColumn<bool>("folderIsLink");
        QTest::newRow("the file") << false;
        QTest::newRow("the folder") << true;
    }
    void aLinkIsNotWrittenThrough()
    {
        QFETCH(bool, folderIsLink);
        const QString target = work.filePath("hedef/gizli.txt");
        write(target, "öğrencinin dosyası\n");
        const QString saved = hata;
        if (folderIsLink) {
            hata = work.filePath("bagli-klasor/hata.txt");
            QVERIFY(QFile::link(work.filePath("hedef"), work.filePath("bagli-klasor")));
        } else {
            QVERIFY(QFile::link(target, hata));
        }
        const QString script = work.filePath("baglanti.py");
        write(script, "1 / 0\n");
        const Ran r = python({script}, work.path(), script);
        const QString used = hata;
        hata = saved;
        QVERIFY(r.err.endsWith("ZeroDivisionError: division by zero\n")); // the learner still sees it
        QCOMPARE(read(target), QByteArray("öğrencinin dosyası\n"));
        QCOMPARE(QDir(work.filePath("hedef")).entryList(QDir::Files | QDir::Hidden), QStringList{"gizli.txt"});
        if (!folderIsLink)
            QVERIFY(QFileInfo(used).isSymLink());
        QFile::remove(work.filePath("bagli-klasor"));
        QFile::remove(saved);
    }

    // The customisation the writer hides (the system's sitecustomize) still
    // runs, and a hook it installs still sees the error.
    void theSystemsCustomisationStillRuns()
    {
        const QString system = work.filePath("sistem");
        write(system + "/sitecustomize.py",
              "import sys\n"
              "print('sistem ayarı', file=sys.stderr)\n"
              "_old = sys.excepthook\n"
              "def _hook(t, v, tb):\n"
              "    print('sistem kancası', file=sys.stderr)\n"
              "    _old(t, v, tb)\n"
              "sys.excepthook = _hook\n");
        const QString script = work.filePath("zincir.py");
        write(script, "int('a')\n");
        const Ran r = python({script}, work.path(), script, system);
        QVERIFY2(r.err.startsWith("sistem ayarı\n"), r.err.constData());
        const QByteArray tail = r.err.mid(QByteArray("sistem ayarı\n").size());
        QVERIFY(tail.startsWith("sistem kancası\nTraceback"));
        QCOMPARE(read(hata), tail);
    }
};

QTEST_GUILESS_MAIN(TestRunError)
#include "tst_runerror.moc"
