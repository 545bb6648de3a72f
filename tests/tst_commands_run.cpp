// test-labels: tools
// The run of the current file on the real main window: the command line of
// every built-in Linux template (run by stand-in terminals that parse it as
// the real ones do), the environment that reaches the script, a terminal
// that stays open, the run-error writer with the real interpreter, the type
// check with the real checker, the poll's courses and the hand-overs.
#include "Components/ChatBotView/chatbotview.h"
#include "Components/ErrorConsole/errorconsole.h"
#include "Components/SyntaxChecker/SyntaxCheck.h"
#include "commands_testkit.h"
#include "configuration.h"
#include "kivra.h"
#include "kivra_commands.h"
#include "modalanswerer.h"
#include "resources.h"
#include "tabwidget.h"
#include "tempprogramdir.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QSplitter>
#include <QSplitterHandle>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <unistd.h>

namespace {

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    f.write(bytes);
}

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// The records of this start's action log.
nlohmann::ordered_json actionLog(const QString &path)
{
    const QByteArray bytes = readBytes(path);
    if (bytes.isEmpty())
        return nlohmann::ordered_json::array();
    return nlohmann::ordered_json::parse(bytes.constData(), bytes.constData() + bytes.size());
}

QStringList datasetFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.py")}, QDir::Files, QDir::Name);
}

// A script that notes how it was started, then does what `tail` says.
QByteArray markingScript(const QString &mark, const QByteArray &tail = QByteArray())
{
    return "import os, sys\n"
           "with open(" + QByteArray("'") + mark.toUtf8() + "', 'a', encoding='utf-8') as f:\n"
           "    f.write(sys.argv[0] + '\\n' + os.environ.get('KIVRA_RUN_FILE', '') + '\\n'\n"
           "            + os.environ.get('PYTHONPATH', '').split(':')[0] + '\\n')\n"
           + tail;
}

} // namespace

class TestCommandsRun : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramDir> dir;
    std::unique_ptr<kivra::MainWindow> w;
    cmdtest::StandIns standIns;
    QTemporaryDir work;
    QString hata;

    void setSystem(const QString &name)
    {
        Configuration c;
        c.setSystem(name);
    }

    // Opens `path` (written with `text`) in a new tab.
    kivra::CodeEditor *openScript(const QString &path, const QByteArray &text)
    {
        writeBytes(path, text);
        w->openFile(path);
        return w->textPad;
    }

private slots:
    void initTestCase()
    {
        kivraInitResources();
        QVERIFY(work.isValid());
        dir = std::make_unique<TempProgramDir>(QStringList{"qssfiles", "Data", "Bin", "Config"});
        standIns.install(work.path());
        hata = kivra::commands::runErrorFile();
        QVERIFY(!hata.isEmpty());
    }
    void cleanupTestCase()
    {
        standIns.uninstall();
        dir.reset();
    }
    void init()
    {
        setSystem(QStringLiteral("xterm"));
        standIns.clearLog();
        QFile::remove(standIns.release);
        QFile::remove(hata);
        w = std::make_unique<kivra::MainWindow>();
    }
    void cleanup()
    {
        standIns.letGo();
        // A shell whose terminal holds lives on by design; let the stand-ins
        // end so that their shells go too (the sanitizer build counts any
        // still there at exit as leaked).
        QTest::qWait(300);
        w.reset();
        QFile::remove(hata);
    }

    // ------------------------------------------------------------ quoting

    void templateQuoting_data()
    {
        QTest::addColumn<QString>("tmpl");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("double quotes") << "xterm -hold -e \"python3 {}\"" << "/a b/it's $(x) `y`; z\\.py"
                                       << "xterm -hold -e \"python3 '/a b/it'\\\\''s \\$(x) \\`y\\`; z\\\\.py'\"";
        QTest::newRow("plain") << "open -a Terminal ./python3 {}" << "/a b/it's.py"
                               << "open -a Terminal ./python3 '/a b/it'\\''s.py'";
        QTest::newRow("single quotes") << "sh -c 'python3 {}'" << "/x/it's.py"
                                       << "sh -c 'python3 '\\''/x/it'\\''\\'\\'''\\''s.py'\\'''";
        QTest::newRow("no braces") << "xterm -e python3" << "/a.py" << "xterm -e python3";
        QTest::newRow("two braces") << "echo {} \"{}\"" << "/a b" << "echo '/a b' \"'/a b'\"";
        QTest::newRow("escaped quote") << "echo \\\" {}" << "/a" << "echo \\\" '/a'";
    }
    void templateQuoting()
    {
        QFETCH(QString, tmpl);
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(kivra::commands::fillRunTemplate(tmpl, path), expected);
    }

    // Every built-in Linux template, through its stand-in terminal: the
    // script runs once, under its own name, and nothing else runs.
    void builtInTemplatesRunTheFileAndNothingElse_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("terminal");
        QTest::addColumn<QString>("name");
        const QStringList names = {
            QStringLiteral("boşluklu dosya adı.py"),
            QStringLiteral("tek'tırnak \"çift\" tırnak.py"),
            QStringLiteral("a$(touch KOMUT1)b.py"),
            QStringLiteral("a`touch KOMUT2`b.py"),
            QStringLiteral("a; touch KOMUT3; b.py"),
            QStringLiteral("hepsi '\" $(touch KOMUT4) `touch KOMUT5`; touch KOMUT6 \\ $HOME.py"),
        };
        const QList<QPair<QString, QString>> systems = {{"mate", "mate-terminal"},
                                                         {"pardus", "xfce4-terminal"},
                                                         {"gnome", "gnome-terminal"},
                                                         {"kde", "konsole"},
                                                         {"xterm", "xterm"}};
        for (const auto &s : systems)
            for (int i = 0; i < names.size(); ++i)
                QTest::addRow("%s %d", qPrintable(s.first), i) << s.first << s.second << names.at(i);
    }
    void builtInTemplatesRunTheFileAndNothingElse()
    {
        QFETCH(QString, system);
        QFETCH(QString, terminal);
        QFETCH(QString, name);
        QTemporaryDir folder(work.path() + QStringLiteral("/run-XXXXXX"));
        const QString script = folder.path() + QLatin1Char('/') + name;
        const QString mark = folder.path() + QStringLiteral("/ran.txt");
        writeBytes(script, markingScript(mark));
        QDir::setCurrent(folder.path());

        Configuration c;
        if (system == QLatin1String("kde") && name.contains(QStringLiteral("$HOME"))) {
            // konsole would put the home folder in its place: the run refuses
            // (see konsoleRefusesAPathItWouldChange).
            QCOMPARE(kivra::commands::konsoleChangesPath(c.getRun(system), script,
                                                         QProcessEnvironment::systemEnvironment()),
                     QStringLiteral("$HOME"));
            return;
        }
        const QString line = kivra::commands::fillRunTemplate(c.getRun(system), script);
        w->command(line, hata);
        QTRY_VERIFY(QFile::exists(mark));
        QTest::qWait(50);

        const QString ran = QString::fromUtf8(readBytes(mark));
        QVERIFY2(ran.startsWith(script + QLatin1Char('\n')), qPrintable(ran)); // argv[0]: the whole name
        QCOMPARE(ran.count(script), 1);                                         // once
        // Nothing of the name ran as a command.
        QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot);
        left.sort();
        QStringList want{name, QStringLiteral("ran.txt")};
        want.sort();
        QCOMPARE(left, want);
        QCOMPARE(standIns.calls(terminal).size(), 1);
    }

    // The whole run through each terminal: save, command line, environment,
    // type check, poll. The environment reaches the script.
    void runReachesTheScriptWithItsEnvironment_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("terminal");
        QTest::newRow("mate") << "mate" << "mate-terminal";
        QTest::newRow("pardus") << "pardus" << "xfce4-terminal";
        QTest::newRow("gnome") << "gnome" << "gnome-terminal";
        QTest::newRow("kde") << "kde" << "konsole";
        QTest::newRow("xterm") << "xterm" << "xterm";
    }
    void runReachesTheScriptWithItsEnvironment()
    {
        QFETCH(QString, system);
        QFETCH(QString, terminal);
        setSystem(system);
        const QString script = work.filePath(QStringLiteral("çevre $(x) '") + system + QStringLiteral("'.py"));
        const QString mark = work.filePath(QStringLiteral("env-") + system + QStringLiteral(".txt"));
        QFile::remove(mark);
        openScript(script, markingScript(mark));
        w->run();
        QTRY_VERIFY(QFile::exists(mark));
        QTest::qWait(50);
        const QStringList ran = QString::fromUtf8(readBytes(mark)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(ran.size(), 3);
        QCOMPARE(ran.at(0), script);
        QCOMPARE(ran.at(1), script);
        QCOMPARE(ran.at(2), dir->path() + QStringLiteral("Bin/kivra_site"));
        QCOMPARE(standIns.calls(terminal).size(), 1);
        // The variables are the run's own, not the editor's.
        QVERIFY(qEnvironmentVariable("KIVRA_RUN_FILE").isEmpty());
    }

    // xterm -hold never returns while its window is open: the run goes on
    // after about a second and the terminal stays.
    void aTerminalThatStaysDoesNotHoldTheWindow()
    {
        const QString script = work.filePath(QStringLiteral("kalici.py"));
        const QString mark = work.filePath(QStringLiteral("kalici.txt"));
        QFile::remove(mark);
        openScript(script, markingScript(mark));
        QElapsedTimer clock;
        clock.start();
        w->run();
        const qint64 took = clock.elapsed();
        QVERIFY2(took < 10000, qPrintable(QString::number(took)));
        QVERIFY(!QFile::exists(standIns.release));
        QVERIFY(w->timer && w->timer->isActive()); // the poll runs meanwhile
        QTRY_VERIFY(QFile::exists(mark));
        standIns.letGo();
    }

    // ------------------------------------------------------ the poll's courses

    // A script that fails in line 3 after a clean check: the traceback is in
    // the file before the first tick; the tick stores it, explains it, logs
    // it with "satir" "3", deletes the file and stops; the chat-bot panel is
    // offered the console's row in the same tick.
    void failingScriptAfterACleanCheck()
    {
        const QString script = work.filePath(QStringLiteral("bolme.py"));
        kivra::CodeEditor *editor = openScript(script, "a = 1\nb = 0\nprint(a / b)\n");
        const int datasetBefore = datasetFiles(dir->file("Data/CodeDataset")).size();
        w->run();
        QCOMPARE(w->logAndInd->cmdControl, 2);
        QVERIFY(QFile::exists(hata)); // written while the shell ran
        const QString expected = QStringLiteral("Traceback (most recent call last):\n"
                                                "  File \"%1\", line 3, in <module>\n"
                                                "    print(a / b)\n"
                                                "          ~~^~~\n"
                                                "ZeroDivisionError: division by zero\n")
                                     .arg(script);
        QCOMPARE(QString::fromUtf8(readBytes(hata)), expected);
        QTRY_VERIFY(!QFile::exists(hata));
        QVERIFY(!w->timer->isActive());
        QCOMPARE(w->errorConsole->tableWidget->rowCount(), 1);
        QVERIFY(w->activeErrorCount > 0);

        // the action log's "Hata" record
        const auto log = actionLog(w->log);
        nlohmann::ordered_json hataRecord;
        for (const auto &r : log)
            if (r.value("action", "") == "Hata")
                hataRecord = r;
        QVERIFY(!hataRecord.is_null());
        const auto &list = hataRecord["hata listesi"];
        QCOMPARE(int(list.size()), 1);
        QCOMPARE(QString::fromStdString(list["hata_1"]["satir"].get<std::string>()), QStringLiteral("3"));
        QCOMPARE(QString::fromStdString(list["hata_1"]["dosya"].get<std::string>()), script);

        // the error-output store holds the whole output
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("runcheck"));
            db.setDatabaseName(dir->file("Config/errors.db"));
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("SELECT count(*) FROM error WHERE severity = 'runtime error'")));
            QVERIFY(q.next());
            QVERIFY(q.value(0).toInt() >= 1);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("runcheck"));

        // no copy of a failing program... the first tick took the error
        // output and then handed the row to the panel, which stops the poll
        QCOMPARE(datasetFiles(dir->file("Data/CodeDataset")).size(), datasetBefore);
        QVERIFY(!w->chatbotview->form->isHidden());
        Q_UNUSED(editor);
    }

    // A clean program with no error output: one copy into the code dataset,
    // and the poll goes on until the next run.
    void cleanProgramIsCopiedOnce()
    {
        const QString script = work.filePath(QStringLiteral("temiz.py"));
        const QByteArray text = "isim = \"Dünya\"\nprint(\"Merhaba\", isim)\n";
        openScript(script, text);
        const QStringList before = datasetFiles(dir->file("Data/CodeDataset"));
        w->run();
        QCOMPARE(w->logAndInd->cmdControl, 2);
        QTRY_VERIFY(!w->falseDataBase.isEmpty());
        QTest::qWait(100);
        QStringList after = datasetFiles(dir->file("Data/CodeDataset"));
        QCOMPARE(after.size(), before.size() + 1);
        QVERIFY(w->timer->isActive());
        const QString copy = w->falseDataBase;
        QVERIFY(QRegularExpression(QStringLiteral("/Data/CodeDataset/[1-9][0-9]{10}\\.py$")).match(copy).hasMatch());
        QCOMPARE(readBytes(copy), text);

        // "^C": deleted, nothing stored, the poll goes on
        writeBytes(hata, "Traceback (most recent call last):\nKeyboardInterrupt\n^C");
        QTRY_VERIFY(!QFile::exists(hata));
        QVERIFY(w->timer->isActive());
        QCOMPARE(w->errorConsole->tableWidget->rowCount(), 0);

        // an empty file stays and is ignored
        writeBytes(hata, "");
        QTest::qWait(50);
        QVERIFY(QFile::exists(hata));
        QVERIFY(w->timer->isActive());

        // ... until it has content, which is not UTF-8: read with the
        // replacement character and deleted, not tried every millisecond
        writeBytes(hata, "Traceback (most recent call last):\nValueError: \xff\xfe\n");
        QTRY_VERIFY(!QFile::exists(hata));
        QVERIFY(!w->timer->isActive());
        QCOMPARE(w->errorConsole->tableWidget->rowCount(), 1);
        QCOMPARE(datasetFiles(dir->file("Data/CodeDataset")).size(), before.size() + 1);
    }

    // Two runs in a row: the second deletes the first's error file before
    // its command line runs, its timer takes the place of the first (which
    // goes; the badge timer stays) and it copies the program again.
    void twoRunsInARow()
    {
        const QString script = work.filePath(QStringLiteral("iki.py"));
        openScript(script, "print(2)\n");
        const int before = datasetFiles(dir->file("Data/CodeDataset")).size();
        QTimer *badge = w->findChild<QTimer *>();
        QVERIFY(badge && badge->isActive());
        w->run();
        QPointer<QTimer> first = w->timer;
        QTRY_VERIFY(!w->falseDataBase.isEmpty());
        const QString firstCopy = w->falseDataBase;
        writeBytes(hata, "left over"); // as if a later run of the first script wrote it
        w->run();
        QVERIFY(!QFile::exists(hata) || readBytes(hata) != "left over");
        QVERIFY(w->timer != first.data());
        QTRY_VERIFY(!first);
        QVERIFY(badge->isActive());
        QCOMPARE(badge->parent(), w.get());
        QTRY_VERIFY(!w->falseDataBase.isEmpty());
        QVERIFY(w->falseDataBase != firstCopy);
        QCOMPARE(datasetFiles(dir->file("Data/CodeDataset")).size(), before + 2);
    }

    // The poll of an earlier run stops first: a run that ends without a
    // file name leaves no poll running that could copy another text.
    void aRunWithoutNameStopsThePreviousPoll()
    {
        const QString script = work.filePath(QStringLiteral("ilk.py"));
        openScript(script, "print(1)\n");
        w->run();
        QTRY_VERIFY(!w->falseDataBase.isEmpty());
        const int before = datasetFiles(dir->file("Data/CodeDataset")).size();
        w->new_(); // an editor without a file, whose save is cancelled
        w->textPad->setText(QStringLiteral("denenmemiş metin ("));
        kivra::MainWindow::setSaveAsPicker([](QWidget *, const QString &) { return QString(); });
        w->run();
        kivra::MainWindow::setSaveAsPicker({});
        QCOMPARE(w->statusBar->currentMessage(), QStringLiteral("Dosya adı olmadan çalıştırılamaz!"));
        QVERIFY(!w->timer->isActive());
        QTest::qWait(100);
        QCOMPARE(datasetFiles(dir->file("Data/CodeDataset")).size(), before);
    }

    // A copy that fails is tried once per run, not at every tick.
    void aFailedCopyIsTriedOncePerRun()
    {
        const QString script = work.filePath(QStringLiteral("kopyasiz.py"));
        openScript(script, "print(5)\n");
        const QString folder = dir->file("Data/CodeDataset");
        const QString kept = work.filePath(QStringLiteral("dataset-aside"));
        QVERIFY(QDir().rename(folder, kept));
        writeBytes(folder, "bir dosya, klasör değil"); // the folder cannot be made
        w->run();
        QCOMPARE(w->logAndInd->cmdControl, 2);
        QTest::qWait(100);
        QVERIFY(w->falseDataBase.isEmpty());
        QVERIFY(QFile::remove(folder));
        QVERIFY(QDir().rename(kept, folder));
        const int before = datasetFiles(folder).size();
        QTest::qWait(100);
        QVERIFY(w->timer->isActive());
        QCOMPARE(datasetFiles(folder).size(), before);
        // the next run copies again
        w->run();
        QTRY_VERIFY(!w->falseDataBase.isEmpty());
        QCOMPARE(datasetFiles(folder).size(), before + 1);
    }

    // An error that comes while another tab is current belongs to the
    // editor that ran.
    void theErrorBelongsToTheEditorThatRan()
    {
        const QString script = work.filePath(QStringLiteral("sonra.py"));
        kivra::CodeEditor *ran = openScript(script, "print(1)\n");
        w->run();
        const QString other = work.filePath(QStringLiteral("baska.py"));
        openScript(other, "x = 2\n");
        QCOMPARE(w->textPad->filename, other);
        writeBytes(hata, QStringLiteral("Traceback (most recent call last):\n  File \"%1\", line 1, in <module>\n"
                                        "    print(1)\nNameError: name 'yok' is not defined\n")
                             .arg(script)
                             .toUtf8());
        QTRY_VERIFY(!QFile::exists(hata));
        QVERIFY(w->logAndInd->errDict.records(ran));
        QVERIFY(!w->logAndInd->errDict.records(w->textPad));
    }

    // An error that comes after the tab of the editor that ran was closed
    // is stored with the run's outputs, but nothing is shown or kept for
    // that closed editor, and the chat-bot is not asked.
    void theErrorOfAClosedTabIsStoredButNotShown()
    {
        auto storedRuntimeErrors = [this] {
            int n = -1;
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("closedrun"));
                db.setDatabaseName(dir->file("Config/errors.db"));
                QSqlQuery q(db);
                if (db.open() && q.exec(QStringLiteral("SELECT count(*) FROM error WHERE severity = 'runtime error'"))
                    && q.next())
                    n = q.value(0).toInt();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("closedrun"));
            return n;
        };
        const QString script = work.filePath(QStringLiteral("kapanacak.py"));
        QPointer<kivra::CodeEditor> ran = openScript(script, "print(1)\n");
        w->run();
        openScript(work.filePath(QStringLiteral("kalan.py")), "x = 2\n");
        w->notebook->closeTab(w->notebook->indexOf(ran)); // saved: no question
        QVERIFY(ran);
        const int before = storedRuntimeErrors();
        writeBytes(hata, QStringLiteral("Traceback (most recent call last):\n  File \"%1\", line 1, in <module>\n"
                                        "    print(1)\nNameError: name 'yok' is not defined\n")
                             .arg(script)
                             .toUtf8());
        QTRY_VERIFY(!QFile::exists(hata));
        QVERIFY(!w->logAndInd->errDict.records(ran));
        QCOMPARE(w->errorConsole->tableWidget->rowCount(), 0);
        QVERIFY(w->chatbotview->form->isHidden());
        QCOMPARE(storedRuntimeErrors(), before + 1);
    }

    // A run whose editor has gone does nothing more.
    void aTickWithoutTheEditorDoesNothing()
    {
        const QString script = work.filePath(QStringLiteral("gidecek.py"));
        QPointer<kivra::CodeEditor> editor = openScript(script, "print(1)\n");
        w->run();
        w->notebook->closeTab(w->notebook->indexOf(editor));
        delete editor.data();
        writeBytes(hata, "Traceback (most recent call last):\nValueError: x\n");
        QTest::qWait(50);
        QVERIFY(QFile::exists(hata));
        QVERIFY(!w->timer->isActive());
    }

    // The Windows template opens its window minimised for a text Python
    // refuses; a valid text leaves the line as it is.
    void windowsTemplateMinimisedOnASyntaxError()
    {
        setSystem(QStringLiteral("windows"));
        // "start" is the stand-in that notes what the shell handed it.
        {
            QFile f(standIns.bin + QStringLiteral("/start"));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> \"$KIVRA_STANDIN_LOG/start.args\"\n"
                    "echo --end-- >> \"$KIVRA_STANDIN_LOG/start.args\"\n");
            f.close();
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        openScript(work.filePath(QStringLiteral("bozuk.py")), "def f(:\n");
        w->run();
        QTRY_COMPARE(standIns.calls(QStringLiteral("start")).size(), 1);
        QCOMPARE(standIns.calls(QStringLiteral("start")).at(0).value(0), QStringLiteral("/min"));
        openScript(work.filePath(QStringLiteral("duzgun.py")), "print(1)\n");
        w->run();
        QTRY_COMPARE(standIns.calls(QStringLiteral("start")).size(), 2);
        QCOMPARE(standIns.calls(QStringLiteral("start")).at(1).value(0), QStringLiteral("cmd.exe"));
    }

    // "cmd.exe" changes in the template only, never in the learner's path.
    void cmdExeInTheFileNameStaysAsItIs()
    {
        const QString script = work.filePath(QStringLiteral("cmd.exe.py"));
        openScript(script, "def f(:\n"); // Python refuses it
        w->run();
        QTRY_COMPARE(standIns.calls(QStringLiteral("xterm")).size(), 1);
        const QStringList args = standIns.calls(QStringLiteral("xterm")).at(0);
        QCOMPARE(args.last(), QStringLiteral("python3 '%1'").arg(script));
    }

    // konsole puts a set variable's value in place of "$NAME", inside quotes
    // too: the stand-in shows it would run another file, and the run refuses
    // such a path with a word instead of starting the terminal. A "$" that
    // names no set variable runs as usual.
    void konsoleRefusesAPathItWouldChange()
    {
        setSystem(QStringLiteral("kde"));
        const QString folder = work.filePath(QStringLiteral("konsole"));
        const QString script = folder + QStringLiteral("/a $HOME b.py");
        const QString mark = folder + QStringLiteral("/ran.txt");
        writeBytes(script, markingScript(mark));
        Configuration c;
        w->command(kivra::commands::fillRunTemplate(c.getRun(QStringLiteral("kde")), script), hata);
        QTRY_COMPARE(standIns.calls(QStringLiteral("konsole")).size(), 1);
        QTest::qWait(300);
        QVERIFY(!QFile::exists(mark)); // another path ran
        standIns.clearLog();

        w->openFile(script);
        w->run();
        QVERIFY2(w->statusBar->currentMessage().startsWith(QStringLiteral("Çalıştırılamadı: konsole")),
                 qPrintable(w->statusBar->currentMessage()));
        QVERIFY(w->statusBar->currentMessage().contains(QStringLiteral("\"$HOME\"")));
        QTest::qWait(100);
        QVERIFY(standIns.calls(QStringLiteral("konsole")).isEmpty());

        const QString plain = folder + QStringLiteral("/fiyat $5 $yok_BOYLE.py");
        openScript(plain, markingScript(mark));
        w->run();
        QTRY_VERIFY(QFile::exists(mark));
        QCOMPARE(QString::fromUtf8(readBytes(mark)).section(QLatin1Char('\n'), 0, 0), plain);
    }

    // The run-error file lies in a folder of this program's own (mode 0700)
    // inside the temporary folder: another account's leftover "hata.txt"
    // there neither blocks a run nor is read.
    void theRunErrorFileIsPrivate()
    {
        const QString folder = QFileInfo(hata).absolutePath();
        QCOMPARE(QFileInfo(hata).fileName(), QStringLiteral("hata.txt"));
        QCOMPARE(QFileInfo(folder).absolutePath(), QDir(QDir::tempPath()).absolutePath());
        QVERIFY(!QFileInfo(folder).isSymLink());
        QCOMPARE(QFileInfo(folder).ownerId(), uint(::geteuid()));
        const QFileDevice::Permissions mode = QFile::permissions(folder);
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                                | QFileDevice::ReadOther | QFileDevice::WriteOther
                                                | QFileDevice::ExeOther;
        QCOMPARE(mode & others, QFileDevice::Permissions());
        QVERIFY(mode.testFlag(QFileDevice::ReadOwner) && mode.testFlag(QFileDevice::WriteOwner)
                && mode.testFlag(QFileDevice::ExeOwner));
        const QString leftover = QDir::tempPath() + QStringLiteral("/hata.txt");
        writeBytes(leftover, "Traceback (most recent call last):\nbaşka bir hesabın hatası\n");
        QFile::setPermissions(leftover, QFileDevice::ReadOwner | QFileDevice::ReadOther);

        const QString script = work.filePath(QStringLiteral("ozel.py"));
        openScript(script, "print(1 / 0)\n");
        w->run();
        QTRY_VERIFY(!w->timer->isActive());
        QCOMPARE(w->errorConsole->tableWidget->rowCount(), 1);
        QVERIFY(!w->errorConsole->tableWidget->item(0, 1)->text().contains(QStringLiteral("başka")));
        QCOMPARE(readBytes(leftover), QByteArray("Traceback (most recent call last):\nbaşka bir hesabın hatası\n"));
        QFile::setPermissions(leftover, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile::remove(leftover);
    }

    // A link planted in the run-error file's place is never followed: what
    // it points to is not stored as a runtime error; the link goes.
    void aPlantedLinkIsNotFollowed()
    {
        const QString secret = work.filePath(QStringLiteral("gizli.txt"));
        writeBytes(secret, "Traceback (most recent call last):\nöğrencinin gizli dosyası\n");
        kivra::CodeEditor *editor = openScript(work.filePath(QStringLiteral("bag.py")), "print(1)\n");
        QVERIFY(QFile::link(secret, hata));
        w->showMessage(editor, hata);
        QVERIFY(!QFileInfo(hata).isSymLink() && !QFileInfo::exists(hata));
        QCOMPARE(readBytes(secret), QByteArray("Traceback (most recent call last):\nöğrencinin gizli dosyası\n"));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("linkcheck"));
        db.setDatabaseName(dir->file("Config/errors.db"));
        QVERIFY(db.open());
        {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("SELECT count(*) FROM error WHERE message LIKE ?"));
            q.addBindValue(QStringLiteral("%gizli dosyası%"));
            if (q.exec() && q.next())
                QCOMPARE(q.value(0).toInt(), 0);
        }
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("linkcheck"));
    }

    // A ":" in the program folder's path would split PYTHONPATH: the writer
    // is put where the path has none, and it still writes the error.
    void aColonInTheProgramFolder()
    {
        const QString program = work.filePath(QStringLiteral("iki:nokta"));
        QVERIFY(TempProgramDir::copyTree(dir->file("Bin/kivra_site"), program + QStringLiteral("/Bin/kivra_site")));
        Configuration::setHomeDirOverride(program);
        const QString script = work.filePath(QStringLiteral("iki nokta.py"));
        writeBytes(script, "x = [1]\nprint(x[3])\n");
        const QProcessEnvironment env = kivra::commands::runEnvironment(script, hata);
        Configuration::setHomeDirOverride(dir->path());
        const QString first = env.value(QStringLiteral("PYTHONPATH")).section(QLatin1Char(':'), 0, 0);
        QVERIFY2(QFileInfo::exists(first + QStringLiteral("/sitecustomize.py")), qPrintable(first));
        QVERIFY(!first.contains(QStringLiteral("iki")));
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("/usr/bin/python3"), {script});
        QVERIFY(p.waitForFinished(30000));
        QVERIFY(readBytes(hata).endsWith("IndexError: list index out of range\n"));
        QFile::remove(hata);
    }

    // ---------------------------------------------------------- hand-overs

    void satirCut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("satir");
        QTest::newRow("frame") << "Traceback (most recent call last):\n  File \"/a.py\", line 3, in <module>\n" << "3";
        QTest::newRow("outermost") << "  File \"/a.py\", line 12, in <module>\n  File \"/a.py\", line 2, in f\n" << "12";
        QTest::newRow("no comma") << "  File \"/a.py\", line 7" << "";
        QTest::newRow("no line") << "ValueError, something" << "eError";
        QTest::newRow("nothing") << "abc" << "";
        QTest::newRow("comma at start") << "line ,x" << "";
    }
    void satirCut()
    {
        QFETCH(QString, text);
        QFETCH(QString, satir);
        QCOMPARE(kivra::commands::satirOf(text), satir);
    }

    void errorgridlogRecords()
    {
        openScript(work.filePath(QStringLiteral("kayit.py")), "x = 1\n");
        nlohmann::ordered_json report;
        report["diagnostics"] = nlohmann::ordered_json::array(
            {{{"file", "/k/a.py"}, {"severity", "error"}, {"message", "\"yok\" is not 'defined'"},
              {"range", {{"start", {{"line", 0}, {"character", 0}}}, {"end", {{"line", 0}, {"character", 3}}}}}},
             {{"file", "/k/a.py"}, {"message", "NameError: name 'x'"}, {"satir", "3"}},
             {{"file", "/k/b.py"}, {"message", "aralıksız"}}});
        w->errorgridlog(report);
        nlohmann::ordered_json empty;
        empty["diagnostics"] = nlohmann::ordered_json::array();
        w->errorgridlog(empty);
        const auto log = actionLog(w->log);
        QVERIFY(log.size() >= 2);
        const auto &first = log[log.size() - 2];
        QCOMPARE(QString::fromStdString(first["action"].get<std::string>()), QStringLiteral("Hata"));
        QVERIFY(!first.contains("file"));
        const std::string expected = R"({"hata_1":{"mesaj":"yok is not defined","dosya":"/k/a.py","satir":0},)"
                                     R"("hata_2":{"mesaj":"NameError: name x","dosya":"/k/a.py","satir":"3"},)"
                                     R"("hata_3":{"mesaj":"aralıksız","dosya":"/k/b.py","satir":0}})";
        QCOMPARE(QString::fromStdString(first["hata listesi"].dump()), QString::fromStdString(expected));
        const auto &second = log[log.size() - 1];
        QCOMPARE(QString::fromStdString(second["hata listesi"].dump()), QStringLiteral("{}"));
        // a record without message or file is refused
        nlohmann::ordered_json bad;
        bad["diagnostics"] = nlohmann::ordered_json::array({{{"file", "/k/a.py"}}});
        bool threw = false;
        try {
            w->errorgridlog(bad);
        } catch (const std::exception &) {
            threw = true;
        }
        QVERIFY(threw);
    }

    void addCodeDataNamesAndCollisions()
    {
        openScript(work.filePath(QStringLiteral("veri.py")), "print('ğüşıöç')\r\n");
        const QString folder = dir->file("Data/CodeDataset");
        writeBytes(folder + QStringLiteral("/12345678901.py"), "eski");
        QList<qint64> draws = {12345678901LL, 23456789012LL};
        kivra::commands::setCodeDataNumberSource([&draws] { return draws.takeFirst(); });
        const QString path = w->addCodeData();
        kivra::commands::setCodeDataNumberSource({});
        QCOMPARE(path, folder + QStringLiteral("/23456789012.py"));
        QCOMPARE(readBytes(path), QByteArray("print('ğüşıöç')\n")); // the editor's text ("\n" after opening)
        QCOMPARE(readBytes(folder + QStringLiteral("/12345678901.py")), QByteArray("eski"));
        QVERIFY(draws.isEmpty());
        for (int i = 0; i < 200; ++i) {
            const qint64 n = kivra::commands::drawCodeDataNumber();
            QVERIFY(n >= 10000000000LL && n <= 99999999999LL);
        }
    }

    void addCodeDataMakesAMissingFolder()
    {
        openScript(work.filePath(QStringLiteral("klasor.py")), "print(3)\n");
        const QString folder = dir->file("Data/CodeDataset");
        const QString keep = work.filePath(QStringLiteral("dataset-kept"));
        QVERIFY(QDir().rename(folder, keep));
        const QString path = w->addCodeData();
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QFileInfo(path).fileName()});
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(QDir().rename(keep, folder));
    }

    void countsAndTheChatBotHandOver()
    {
        openScript(work.filePath(QStringLiteral("sayac.py")), "x = 1\ny = 2\n");
        w->currentErrorsChange();
        w->currentErrorsChange();
        QCOMPARE(w->activeErrorCount, w->previousErrorCount);

        QVERIFY(w->chatbotview->form->isHidden());
        const int before = w->chatbotview->textEdit_message->document()->blockCount();
        nlohmann::ordered_json d = {{"file", "/k/sayac.py"},
                                    {"severity", "error"},
                                    {"message", "hata"},
                                    {"range", {{"start", {{"line", 1}, {"character", 0}}},
                                               {"end", {{"line", 1}, {"character", 1}}}}}};
        w->chatbotAddErrorMessage(nlohmann::ordered_json::array({d}));
        QVERIFY(!w->chatbotview->form->isHidden());
        QVERIFY(w->label_robot->isHidden());
        QVERIFY(w->chatbotview->textEdit_message->document()->blockCount() > before + 1);
    }
};

QTEST_MAIN(TestCommandsRun)
#include "tst_commands_run.moc"
