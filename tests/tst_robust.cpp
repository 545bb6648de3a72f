// The readers and writers of the program's own files against inputs that
// once broke them (tests/robust_repro holds each one as it was found): the
// settings store, the start-up rescue, the action log, the recent-file
// list, the JSON nesting limit and the checker's report. The whole program
// runs with an Arabic system locale for numbers and times, so every date
// written to a file shows whether it keeps ASCII digits.
#include "Components/DetectOs/detectos.h"
#include "Components/ErrorConsole/error_outputs_to_db.h"
#include "Components/ErrorConsole/errorconsole.h"
#include "Components/StartPage/recentmanager.h"
#include "Components/StartPage/startpage.h"
#include "Components/StartPage/uc_sp_menuitem.h"
#include "Components/StartPage/uc_sp_recentitem.h"
#include "Components/SyntaxChecker/SyntaxCheck.h"
#include "chatlog.h"
#include "configuration.h"
#include "kivra.h"
#include "resources.h"
#include "safefiles.h"
#include "tempprogramdir.h"
#include "textrules.h"

#include <QApplication>
#include <QListWidget>
#include <QProcess>
#include <QStandardPaths>
#include <QTableWidget>
#include <QtTest>
#include <cstdio>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString repro(const QString &name)
{
    return TempProgramDir::sourceDir() + QStringLiteral("/tests/robust_repro/") + name;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

bool allAscii(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() > 0x7e)
            return false;
    return true;
}

// The recent-file list of make_deep_recents.py: one record carrying a value
// nested `depth` arrays deep.
QByteArray deepRecents(int depth)
{
    return "{\"files\": [{\"filename\": \"a.py\", \"filepath\": \"/tmp/a.py\", "
           "\"opendate\": \"01/01/2025 10:00:00\", \"x\": "
           + QByteArray(depth, '[') + QByteArray(depth, ']') + "}]}";
}

// Runs this test program as a child in one of the modes of main() below.
QProcess::ProcessError runChild(const QStringList &args, QByteArray *out, int *code,
                                const QString &program = QCoreApplication::applicationFilePath(),
                                const QStringList &prefix = {})
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    if (prefix.isEmpty())
        p.start(program, args);
    else
        p.start(prefix.first(), prefix.mid(1) + QStringList{program} + args);
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return QProcess::Timedout;
    }
    *out = p.readAll();
    *code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QProcess::UnknownError;
}

} // namespace

class TestRobust : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        kivraInitResources();
        // The locale this program runs under writes other digits.
        const QString local = QDateTime(QDate(2021, 3, 5), QTime(4, 7, 9)).toString(QStringLiteral("yyyy"));
        QVERIFY2(!allAscii(local), qPrintable(local));
    }

    // --------------------------------------------------------- program folder

    // The folder is worked out once: after the executable is gone (a rebuild
    // while the editor runs) it stays the same, and the tests' override still
    // wins over it.
    void programFolderOutlivesTheExecutable()
    {
        QTemporaryDir folder;
        const QString copy = folder.filePath(QStringLiteral("kopya"));
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
        QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QByteArray out;
        int code = 0;
        runChild({QStringLiteral("--child-home-twice")}, &out, &code, copy);
        QCOMPARE(code, 0);
        const QString want = QFileInfo(folder.path()).canonicalFilePath() + QLatin1Char('/');
        QCOMPARE(QString::fromUtf8(out), want + QLatin1Char('\n') + want + QLatin1Char('\n'));

        TempProgramDir dir;
        QCOMPARE(Configuration::getHomeDir(), dir.path());
    }

    // ------------------------------------------------------------ the writers

    // Only the file is writable, not its folder (a shared installation): the
    // settings and the recent-file list are written in place.
    void writableFileInAClosedFolder()
    {
        TempProgramDir dir({}, true);
        dir.writeFile("Data/recents.json", "{\"files\": []}");
        QStringList prefix;
        if (::geteuid() == 0) {
            // root passes every mode check: the child runs without that power.
            const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
            if (setpriv.isEmpty())
                QSKIP("setpriv is needed to run without the power to pass the folder's mode");
            prefix = QStringList{setpriv, QStringLiteral("--bounding-set=-dac_override,-dac_read_search")};
        }
        for (const char *f : {"Config/kivra.ini", "Data/recents.json"})
            QVERIFY(QFile::setPermissions(dir.file(f), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther
                                                           | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup));
        const auto closed = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                            | QFile::ReadOther | QFile::ExeOther;
        QVERIFY(QFile::setPermissions(dir.file("Config"), closed));
        QVERIFY(QFile::setPermissions(dir.file("Data"), closed));
        QByteArray out;
        int code = 0;
        runChild({QStringLiteral("--child-write"), dir.path()}, &out, &code,
                 QCoreApplication::applicationFilePath(), prefix);
        const auto open = closed | QFile::WriteOwner;
        QFile::setPermissions(dir.file("Config"), open);
        QFile::setPermissions(dir.file("Data"), open);
        QVERIFY2(code == 0, out.constData());
        QCOMPARE(Configuration().getTab(), QStringLiteral("4"));
        const auto list = textrules::parseJson(dir.readFile("Data/recents.json"));
        QCOMPARE(int(list["files"].size()), 1);
        QCOMPARE(QString::fromStdString(list["files"][0]["filepath"].get<std::string>()), QStringLiteral("/tmp/b.py"));
    }

    // ------------------------------------------------------------ the rescue

    // Every rescue keeps its own copy: kivra.ini.bad, then kivra.ini.1.bad, …
    void rescuedCopiesAreNumbered()
    {
        TempProgramDir dir({}, false);
        const QByteArray first = "[Size]\nsize = 1\n[Size]\n";
        const QByteArray second = "no section\n";
        dir.writeFile("Config/kivra.ini", first);
        QVERIFY(detectos::rescueUnreadableSettings());
        dir.writeFile("Config/kivra.ini", second);
        QVERIFY(detectos::rescueUnreadableSettings());
        QCOMPARE(dir.readFile("Config/kivra.ini.bad"), first);
        QCOMPARE(dir.readFile("Config/kivra.ini.1.bad"), second);
        QVERIFY(!detectos::rescueUnreadableSettings());
        QCOMPARE(safefiles::freeKeptName(Configuration::getDir()), Configuration::getDir() + ".2.bad");
    }

    // A section named U+001F once crashed the rescue's own probe; any
    // character may stand in a section or key name.
    void unitSeparatorInASectionName()
    {
        TempProgramDir dir({}, false);
        const QByteArray bytes = readAll(repro(QStringLiteral("ini_section_unit_separator.ini")));
        QCOMPARE(bytes.size(), 7);
        dir.writeFile("Config/kivra.ini", bytes);
        QVERIFY(!detectos::rescueUnreadableSettings()); // it reads
        IniDocument doc;
        doc.read(Configuration::getDir());
        QCOMPARE(doc.sections(), QStringList{QString(QChar(0x1f))});
        QCOMPARE(doc.get(QString(QChar(0x1f)), QStringLiteral("a")), QString());
        // and a continued value in such a section lands under its own key
        IniDocument more;
        more.readText(QStringLiteral("[a\x1f" "b]\nk\x1f = 1\n  2\n[a]\nb\x1f" "k = 3\n"));
        QCOMPARE(more.get(QStringLiteral("a\x1f" "b"), QStringLiteral("k\x1f")), QStringLiteral("1\n2"));
        QCOMPARE(more.get(QStringLiteral("a"), QStringLiteral("b\x1f" "k")), QStringLiteral("3"));
        IniDocument again;
        again.readText(more.toText());
        QVERIFY(again == more);
    }

    // Nested references would expand to about 1e9 characters: the look-up
    // fails as an interpolation error instead, and the start writes the
    // defaults while keeping the learner's file beside.
    void interpolationThatBlowsUp()
    {
        TempProgramDir dir({}, false);
        const QByteArray bytes = readAll(repro(QStringLiteral("ini_interpolation_blowup.ini")));
        QCOMPARE(bytes.size(), 535);
        dir.writeFile("Config/kivra.ini", bytes);
        try {
            Configuration().getSystem();
            QFAIL("the look-up did not fail");
        } catch (const SettingsError &e) {
            QCOMPARE(e.kind(), SettingsError::ValueSyntax);
            QVERIFY2(e.text().contains(QStringLiteral("too long")), qPrintable(e.text()));
        }
        QVERIFY(!detectos::rescueUnreadableSettings()); // the file itself reads
        qputenv("XDG_MENU_PREFIX", "gnome-");
        detectos().writeIni();
        qunsetenv("XDG_MENU_PREFIX");
        QCOMPARE(Configuration().getSystem(), QStringLiteral("gnome"));
        QCOMPARE(dir.readFile("Config/kivra.ini.bad"), bytes);
    }

    // A stored system name that cannot be read resets the file (the learner's
    // values go), but never without a numbered copy of it.
    void resetKeepsTheOldFile()
    {
        TempProgramDir dir({}, false);
        const QByteArray earlier = "[old]\nkept = yes\n";
        dir.writeFile("Config/kivra.ini.bad", earlier);
        const QByteArray mine = "[System]\nsystem = %(yok)s\n[Size]\nsize = 30\n";
        dir.writeFile("Config/kivra.ini", mine);
        detectos().writeIni();
        QCOMPARE(dir.readFile("Config/kivra.ini.bad"), earlier);
        QCOMPARE(dir.readFile("Config/kivra.ini.1.bad"), mine);
        QCOMPARE(Configuration().getFontSize(), QStringLiteral("16"));
    }

    // Many keys read in linear time (the duplicate checks were quadratic:
    // 20,000 keys took seconds, this many would outlast the test's time-out).
    void manyKeysReadInLinearTime()
    {
        const int n = 200000;
        QString text = QStringLiteral("[big]\n");
        text.reserve(n * 20);
        for (int i = 0; i < n; ++i)
            text += QStringLiteral("k%1 = %2\n").arg(i).arg(i * 7);
        text += QStringLiteral("[big2]\nk1 = x\n");
        IniDocument doc;
        doc.readText(text);
        QCOMPARE(doc.keys(QStringLiteral("big")).size(), n);
        QCOMPARE(doc.get(QStringLiteral("big"), QStringLiteral("k199999")), QString::number(199999 * 7));
        QCOMPARE(doc.get(QStringLiteral("big2"), QStringLiteral("k1")), QStringLiteral("x"));
        // duplicates are still found
        IniDocument dup;
        QVERIFY_EXCEPTION_THROWN(dup.readText(text + QStringLiteral("k1 = y\n")), SettingsReadError);
    }

    // --------------------------------------------------------- the action log

    // A record joins only a file that reads as a JSON array; an empty array
    // gets its first record without a comma. The fixture is laid out as
    // tests/robust_repro/README.md says.
    void actionLogAppendsOnlyToAnArray_data()
    {
        QTest::addColumn<QByteArray>("existing");
        QTest::addColumn<bool>("examRule");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("keptBeside");
        QTest::addColumn<int>("records");
        const QByteArray fix = readAll(repro(QStringLiteral("actionlog_empty_array.bin")));
        QVERIFY(fix.size() >= 3);
        const int len = quint8(fix.at(1)) | (quint8(fix.at(2)) << 8);
        QTest::newRow("fixture: empty array") << fix.mid(3, len) << (fix.at(0) != 0)
                                              << QString::fromUtf8(fix.mid(3 + len)) << false << 1;
        QTest::newRow("empty array, exam log") << QByteArray("[\n]") << true << "Yeni" << false << 1;
        QTest::newRow("not JSON, ends in ]") << QByteArray("\xf9]") << false << "Yeni" << true << 1;
        QTest::newRow("an object") << QByteArray("{\"a\": [1]}") << false << "Yeni" << true << 1;
        QTest::newRow("one record") << QByteArray("[\n{\"action\": \"Bir\"}]") << false << "İki" << false << 2;
        QTest::newRow("deeper than the limit") << (QByteArray(200, '[') + QByteArray(200, ']')) << false << "Yeni"
                                               << true << 1;
    }
    void actionLogAppendsOnlyToAnArray()
    {
        QFETCH(QByteArray, existing);
        QFETCH(bool, examRule);
        QFETCH(QString, action);
        QFETCH(bool, keptBeside);
        QFETCH(int, records);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("log.json"));
        writeAll(path, existing);
        nlohmann::ordered_json record;
        record["action"] = action.toStdString();
        kivra::appendRecord(path, record, examRule);
        const QByteArray bytes = readAll(path);
        const auto doc = textrules::parseJson(bytes); // throws when the result is not JSON
        QVERIFY(doc.is_array());
        QCOMPARE(int(doc.size()), records);
        QCOMPARE(QString::fromStdString(doc.back()["action"].get<std::string>()), action);
        QCOMPARE(readAll(path + QStringLiteral(".bad")), keptBeside ? existing : QByteArray());
        // and the next record joins it as well
        kivra::appendRecord(path, record, examRule);
        QCOMPARE(int(textrules::parseJson(readAll(path)).size()), records + 1);
    }

    // ------------------------------------------------------------- C locale

    // Dates written to files or read back keep ASCII digits whatever the
    // system locale writes.
    void datesWrittenToFilesKeepAsciiDigits()
    {
        const QDateTime t(QDate(2021, 3, 5), QTime(4, 7, 9, 5));
        QCOMPARE(kivra::logFileTime(t), QStringLiteral("2021_03_05-04_07_09.005"));
        QCOMPARE(kivra::logRecordTime(t), QStringLiteral("2021-03-05T04:07:09.005"));
        QCOMPARE(chatlog::timeStamp(t), QStringLiteral("2021-03-05 04:07:09:005"));
        QCOMPARE(RecentManager::formatOpenDate(t), QStringLiteral("05/03/2021 04:07:09"));
        QCOMPARE(writeLog::resultFileName(12, t), QStringLiteral("Error_12-2021_03_05-04_07_09.005.json"));
        QCOMPARE(textrules::cDateTimeText(t, QStringLiteral("HH:mm")), QStringLiteral("04:07"));
    }

    // The recent list sorts by the "opendate" it wrote: a file opened later
    // comes first also under this locale.
    void recentListSortsByItsOwnDates()
    {
        TempProgramDir dir({}, true);
        dir.writeFile("Data/recents.json", "{\"files\": []}");
        QDateTime clock(QDate(2024, 1, 2), QTime(9, 0, 0));
        RecentManager::setClock([&clock] { return clock; });
        RecentManager rm;
        rm.addItem(QStringLiteral("a.py"), QStringLiteral("/tmp/a.py"));
        clock = clock.addSecs(61);
        rm.addItem(QStringLiteral("b.py"), QStringLiteral("/tmp/b.py"));
        RecentManager::setClock({});
        const auto doc = textrules::parseJson(dir.readFile("Data/recents.json"));
        QCOMPARE(QString::fromStdString(doc["files"][0]["filepath"].get<std::string>()), QStringLiteral("/tmp/b.py"));
        QCOMPARE(QString::fromStdString(doc["files"][0]["opendate"].get<std::string>()),
                 QStringLiteral("02/01/2024 09:01:01"));
    }

    // ------------------------------------------------------ the nesting limit

    void jsonNestingLimit_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("read");
        QTest::newRow("scalar") << QByteArray("12") << 0 << true;
        QTest::newRow("at the limit") << (QByteArray(100, '[') + QByteArray(100, ']')) << 100 << true;
        QTest::newRow("one past") << (QByteArray(101, '[') + QByteArray(101, ']')) << 101 << false;
        QTest::newRow("objects count too")
            << (QByteArray("{\"a\":").repeated(101) + "1" + QByteArray(101, '}')) << 101 << false;
        QTest::newRow("brackets in strings do not")
            << ("[\"" + QByteArray(500, '[') + "\\\"[{\"]") << 1 << true;
    }
    void jsonNestingLimit()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, depth);
        QFETCH(bool, read);
        QCOMPARE(textrules::jsonNestingDepth(text.constData(), text.constData() + text.size()), depth);
        bool parsed = true;
        try {
            textrules::parseJson(text);
        } catch (const nlohmann::json::parse_error &) {
            parsed = false;
        }
        QCOMPARE(parsed, read);
    }

    // A recent-file list nested 50,000 arrays deep overflowed the stack at
    // every start, open and save; it now takes each reader's failure path.
    void deeplyNestedRecentList()
    {
        TempProgramDir dir({QStringLiteral("qssfiles"), QStringLiteral("Data")}, true);
        Configuration().updateConfig(QStringLiteral("PreferenceRecent"), QStringLiteral("prefrecent"),
                                     QStringLiteral("second"));
        const QByteArray deep = deepRecents(50000);
        QVERIFY(deep.size() > 97000);
        dir.writeFile("Data/recents.json", deep);

        RecentManager rm;
        rm.addItem(QStringLiteral("b.py"), QStringLiteral("/tmp/b.py"));
        QCOMPARE(dir.readFile("Data/recents.json"), deep); // left as it was

        StartPage page(nullptr);
        QCOMPARE(page.lw_recent->count(), 0);

        kivra::MainWindow w;
        int rows = -1;
        QTimer::singleShot(0, &w, [&] {
            rows = w.lw_recent->count();
            w.historyWindow->close();
        });
        w.history(); // the ribbon's popup
        QCOMPARE(rows, 0);

        // a shallow list still reads
        dir.writeFile("Data/recents.json", deepRecents(20));
        page.loadRecents();
        QCOMPARE(page.lw_recent->count(), 1);
    }

    // -------------------------------------------------- the checker's report

    // Absurd line numbers are refused like a line past the end, with no
    // float-to-integer or signed overflow on the way.
    void absurdCheckerLines_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("shown");
        QTest::newRow("1e300") << "pyright_line_1e300.json" << "1";
        QTest::newRow("int64 max") << "pyright_line_int64max.json" << "";
        QTest::newRow("int max") << "pyright_line_intmax.json" << "2147483648";
    }
    void absurdCheckerLines()
    {
        QFETCH(QString, file);
        QFETCH(QString, shown);
        TempProgramDir dir({QStringLiteral("qssfiles"), QStringLiteral("images")}, true);
        const auto report = textrules::parseJson(readAll(repro(file)));
        const DiagnosticList list = report.at("generalDiagnostics");
        error_outputs_to_db db;
        try {
            db.writePyrightError(list, QStringLiteral("a = 1\n"));
            QFAIL("the record was stored");
        } catch (const ErrorDbError &e) {
            QVERIFY2(e.text().contains(QStringLiteral("metnin dışında")), qPrintable(e.text()));
        }

        errorconsole::ErrorConsole console;
        console.add(list, nullptr, false);
        QCOMPARE(console.tableWidget->rowCount(), 1);
        if (!shown.isEmpty())
            QCOMPARE(console.tableWidget->item(0, 3)->text(), shown);
    }

    // ------------------------------------------------------ start-page items

    // A broken font setting makes the row widgets throw while they are built;
    // nothing they made may be left without an owner (the sanitizer build
    // reports any leak).
    void rowWidgetsThrowWithoutLeaking()
    {
        TempProgramDir dir({}, true);
        Configuration().updateConfig(QStringLiteral("Size"), QStringLiteral("editorsize"), QStringLiteral("büyük"));
        QVERIFY_EXCEPTION_THROWN(UcSpMenuItem item(nullptr), SettingsError);
        QVERIFY_EXCEPTION_THROWN(uc_sp_recentitem::UcSpRecentItem item(nullptr), SettingsError);
    }
};

// Child modes, for the tests above that need a process of their own.
static int childMain(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString mode = QString::fromLocal8Bit(argv[1]);
    if (mode == QLatin1String("--child-home-twice")) {
        std::printf("%s\n", qPrintable(Configuration::getHomeDir()));
        QFile::remove(QCoreApplication::applicationFilePath());
        std::printf("%s\n", qPrintable(Configuration::getHomeDir()));
        return 0;
    }
    if (mode == QLatin1String("--child-write") && argc > 2) {
        Configuration::setHomeDirOverride(QString::fromLocal8Bit(argv[2]));
        try {
            Configuration().updateConfig(QStringLiteral("Tab"), QStringLiteral("tab"), QStringLiteral("4"));
        } catch (const SettingsError &e) {
            std::printf("settings: %s\n", e.what());
            return 1;
        }
        RecentManager rm;
        RecentManager::setClock([] { return QDateTime(QDate(2024, 1, 1), QTime(0, 0)); });
        rm.addItem(QStringLiteral("b.py"), QStringLiteral("/tmp/b.py"));
        return 0;
    }
    return 2;
}

int main(int argc, char **argv)
{
    if (argc > 1 && QByteArray(argv[1]).startsWith("--child-"))
        return childMain(argc, argv);
    // Arabic-Indic digits for numbers and times; text stays UTF-8.
    qunsetenv("LC_ALL");
    qputenv("LANG", "C.UTF-8");
    qputenv("LC_CTYPE", "C.UTF-8");
    qputenv("LC_NUMERIC", "ar_EG.UTF-8");
    qputenv("LC_TIME", "ar_EG.UTF-8");
    QApplication app(argc, argv);
    TestRobust test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_robust.moc"
