// The recent-files store: the byte form of the file and its ordering rules.
#include "Components/StartPage/recentmanager.h"
#include "modalanswerer.h"
#include "startpage_testkit.h"
#include "tempprogramdir.h"

#include <QtTest>
#include <cstdlib>
#include <ctime>
#include <memory>

using sptest::StdoutCapture;

namespace {
// Takes day, month, year in the order the file shows them and formats through RecentManager
// itself, so test data has the store's own form: stamp(28, 2, 2026) gives 28/02/2026 12:00:00.
QString stamp(int d, int mo, int y, int h = 12, int mi = 0, int s = 0)
{
    return RecentManager::formatOpenDate(QDateTime(QDate(y, mo, d), QTime(h, mi, s)));
}
// A list file made by hand: n records named f<i> opened a day apart, newest first.
QByteArray listOf(int n)
{
    QByteArray out = "{\"files\": [";
    for (int i = 0; i < n; ++i) {
        if (i)
            out += ", ";
        // Record i is dated 28 - i February 2026: f0 on the 28th, f9 on the 19th. So n may be at
        // most 28, and each record is older than the test clock's 1 March.
        out += QStringLiteral("{\"filename\": \"f%1\", \"filepath\": \"/k/f%1\", \"opendate\": \"%2\"}")
                   .arg(i)
                   .arg(stamp(28 - i, 2, 2026))
                   .toUtf8();
    }
    return out + "]}";
}
} // namespace

// Most tests write a list file by hand, make a RecentManager, call it and compare the bytes on
// disk, since the exact text of the file is part of what is promised. Each test gets its own
// program folder and a clock that stands still, so neither settings nor dates carry over from one
// test to the next.
class TestRecentManager : public QObject {
    Q_OBJECT
    std::unique_ptr<TempProgramDir> dir;
    // The time the store sees. The clock reads this field at each call, so a test moves time by
    // assigning to it, even after the manager is made.
    QDateTime clockNow;

    QByteArray file() const { return dir->readFile("Data/recents.json"); }
    void setFile(const QByteArray &b) { dir->writeFile("Data/recents.json", b); }

private slots:
    void init()
    {
        dir = std::make_unique<TempProgramDir>(QStringList{"qssfiles"});
        QDir(dir->path()).mkpath("Data");
        clockNow = QDateTime(QDate(2026, 3, 1), QTime(9, 5, 7));
        RecentManager::setClock([this] { return clockNow; });
    }
    void cleanup()
    {
        // The clock function holds a pointer to this object, so it is taken out again after each
        // test.
        RecentManager::setClock({});
        dir.reset();
    }

    void byteForm()
    {
        RecentManager rm;
        QCOMPARE(rm.jsonFile, dir->path() + "Data/recents.json");
        rm.addItem("ödev.py", "/home/öğrenci/KivraKutu/ödev.py");
        QCOMPARE(rm.datetime, QStringLiteral("01/03/2026 09:05:07"));
        QCOMPARE(file(), QByteArray("{\"files\": [{\"filename\": \"\\u00f6dev.py\", \"filepath\": "
                                    "\"/home/\\u00f6\\u011frenci/KivraKutu/\\u00f6dev.py\", "
                                    "\"opendate\": \"01/03/2026 09:05:07\"}]}"));
        // Creating the list replaces a file that is already there, so the record just added is
        // gone.
        rm.createRecentJson();
        QCOMPARE(file(), QByteArray("{\"files\": []}"));
    }

    void nonBmpNamesRoundTrip()
    {
        RecentManager rm;
        const QString name = QString::fromUtf8("😀 şarkı.py");
        rm.addItem(name, "/k/" + name);
        QVERIFY(file().contains("\\ud83d\\ude00 \\u015fark\\u0131.py"));
        // A re-add of the same path finds it again after the round trip.
        clockNow = clockNow.addSecs(60);
        rm.addItem("other", "/k/" + name);
        QVERIFY(file().contains("\"opendate\": \"01/03/2026 09:06:07\""));
        // The path alone identifies a record, so a different name does not make a second one.
        QCOMPARE(file().count("filepath"), 1);
    }

    void reAddMovesToTopKeepsName()
    {
        setFile(listOf(10));
        RecentManager rm;
        // f9 is the oldest of the ten. Its new date sorts it to the top, while the name given here
        // is ignored in favour of the stored one.
        rm.addItem("yeni ad", "/k/f9");
        const QByteArray b = file();
        QCOMPARE(b.count("filepath"), 10);
        QVERIFY(b.startsWith("{\"files\": [{\"filename\": \"f9\", \"filepath\": \"/k/f9\", \"opendate\": \"01/03/2026 09:05:07\"}"));
    }

    void addingToTenDropsOldest()
    {
        setFile(listOf(10));
        RecentManager rm;
        rm.addItem("new.py", "/k/new.py");
        const QByteArray b = file();
        QCOMPARE(b.count("filepath"), 10);
        QVERIFY(b.startsWith("{\"files\": [{\"filename\": \"new.py\""));
        // Ten records plus one would be eleven, so the one with the oldest date, f9 of 19
        // February, goes and f8 stays.
        QVERIFY(!b.contains("\"f9\""));
        QVERIFY(b.contains("\"f8\""));
    }

    void twelveStayTwelve()
    {
        setFile(listOf(12));
        RecentManager rm;
        rm.addItem("new.py", "/k/new.py");
        // A list that is already longer than ten is not cut down to ten: one record comes in and
        // one, f11 of 17 February, goes out.
        QCOMPARE(file().count("filepath"), 12);
        QVERIFY(!file().contains("\"f11\""));
    }

    void differentSpellingsAreDifferentFiles()
    {
        RecentManager rm;
        rm.addItem("a", "/k/A.py");
        rm.addItem("a", "/k/a.py");
        rm.addItem("a", "\\k\\a.py");
        rm.addItem("a", "/k/./a.py");
        // Paths are compared as plain text. Letter case, backslashes and a "." step each make
        // another file, so four adds give four records.
        QCOMPARE(file().count("filepath"), 4);
    }

    void calendarOrder()
    {
        // Sorted as text, 31/01/2025 would come before 28/02/2026, because the day stands first.
        // The dates are chosen so that only a comparison by year, month and day gives the expected
        // order.
        setFile(QStringLiteral("{\"files\": [{\"filename\": \"jan\", \"filepath\": \"/jan\", \"opendate\": \"%1\"}, "
                               "{\"filename\": \"feb28\", \"filepath\": \"/feb28\", \"opendate\": \"%2\"}, "
                               "{\"filename\": \"bad\", \"filepath\": \"/bad\", \"opendate\": \"yesterday\"}, "
                               "{\"filename\": \"dec\", \"filepath\": \"/dec\", \"opendate\": \"%3\"}, "
                               "{\"filename\": \"old\", \"filepath\": \"/old\", \"opendate\": \"%4\"}]}")
                    .arg(stamp(31, 1, 2025), stamp(28, 2, 2026), stamp(16, 12, 2025), stamp(1, 1, 2024))
                    .toUtf8());
        clockNow = QDateTime(QDate(2026, 3, 1), QTime(0, 0, 0));
        RecentManager rm;
        rm.addItem("mar", "/mar");
        const QByteArray b = file();
        QStringList order;
        for (const QByteArray &part : b.split('{'))
            if (part.contains("filename"))
                order << QString::fromUtf8(part.mid(part.indexOf(':') + 3).split('"').first());
        // A date that cannot be read sorts behind every real one, and its record is kept.
        QCOMPARE(order, (QStringList{"mar", "feb28", "dec", "jan", "old", "bad"}));
    }

    void sameSecondKeepsOrder()
    {
        RecentManager rm;
        rm.addItem("first", "/first");
        rm.addItem("second", "/second");
        // The clock stands still, so both records have the same date. The sort keeps equal dates
        // in place, and the later add stays behind the earlier one.
        QVERIFY(file().indexOf("/first") < file().indexOf("/second"));
    }

    void otherKeysKept()
    {
        setFile("{\"files\": [], \"note\": \"kept\"}");
        RecentManager rm;
        rm.addItem("a", "/a");
        // A key the store does not know is written back after the list.
        QVERIFY(file().endsWith("], \"note\": \"kept\"}"));
    }

    // A list that addItem cannot use is printed about and left as it is,
    // every time; nothing is shown to the learner.
    void addItemLeavesBadListsAlone_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not JSON") << QByteArray("{\"files\": [");
        QTest::newRow("no files") << QByteArray("{\"recent\": []}");
        QTest::newRow("files not a list") << QByteArray("{\"files\": {}}");
        QTest::newRow("a list, not an object") << QByteArray("[]");
        QTest::newRow("record without filepath")
            << QByteArray("{\"files\": [{\"filename\": \"a\", \"opendate\": \"01/03/2026 09:05:07\"}]}");
        QTest::newRow("record without opendate")
            << QByteArray("{\"files\": [{\"filename\": \"a\", \"filepath\": \"/b\"}]}");
    }
    void addItemLeavesBadListsAlone()
    {
        QFETCH(QByteArray, content);
        setFile(content);
        RecentManager rm;
        ModalAnswerer noBox;
        // The second pass shows that the first neither repaired the file nor silenced the message.
        for (int i = 0; i < 2; ++i) {
            // A new capture for each pass, so that the one expected line is counted for that pass
            // alone.
            StdoutCapture out;
            rm.addItem("a", "/a");
            QVERIFY2(out.text().startsWith("error: ") && out.text().count('\n') == 1, qPrintable(out.text()));
            QCOMPARE(file(), content);
        }
    }

    void unparsableNeverRepairedByAdd()
    {
        setFile("{\"files\": [");
        RecentManager rm;
        rm.addItem("a", "/a");
        QCOMPARE(file(), QByteArray("{\"files\": ["));
        ModalAnswerer answer;
        answer.answer("Tamam");
        // Removing differs from adding on the same broken file: it returns false and tells the
        // learner in a box. The answer has to be set up before the call, which blocks while the
        // box is open.
        QVERIFY(!rm.removeItem("/a"));
        QCOMPARE(answer.count(), 1);
        QCOMPARE(answer.text(), QStringLiteral("Listeden çıkarma işlemi gerçekleştirilemedi!"));
        QCOMPARE(answer.icon(), QMessageBox::Critical);
        QCOMPARE(file(), QByteArray("{\"files\": ["));
    }

    void removeItem()
    {
        setFile(listOf(3));
        RecentManager rm;
        QVERIFY(rm.removeItem("/k/f1"));
        QCOMPARE(file().count("filepath"), 2);
        QVERIFY(!file().contains("/k/f1"));
        const QByteArray before = file();
        // A path that is not in the list counts as removed, and the file keeps its bytes.
        QVERIFY(rm.removeItem("/not/listed"));
        QCOMPARE(file(), before);
        QFile::remove(dir->file("Data/recents.json"));
        ModalAnswerer answer;
        answer.answer("Tamam");
        // A missing file is a failure, unlike a missing record, and it is not created on the way.
        QVERIFY(!rm.removeItem("/k/f0"));
        QCOMPARE(answer.count(), 1);
        QVERIFY(!QFileInfo::exists(dir->file("Data/recents.json")));
    }

    void firstRunReset()
    {
        setFile(listOf(3));
        RecentManager early; // made before the reset, as the main window's is
        RecentManager rm;
        rm.removeAllItemNotExist();
        QCOMPARE(file(), QByteArray("{\"files\": []}"));
        // The reset changes the setting from first to second, which is what keeps it from emptying
        // the list again at a later start.
        QCOMPARE(Configuration().config.get("PreferenceRecent", "prefrecent"), QStringLiteral("second"));
        // Another object changes a setting; the early manager's reset must
        // neither empty the list again nor write its older settings back.
        Configuration().updateConfig("Tab", "tab", "4");
        // Gives the list one record, so that a second reset would show.
        rm.addItem("a", "/a");
        early.removeAllItemNotExist();
        QCOMPARE(file().count("filepath"), 1);
        QCOMPARE(Configuration().getTab(), QStringLiteral("4"));
    }

    void firstOfSamePathOnly()
    {
        setFile("{\"files\": [{\"filename\": \"one\", \"filepath\": \"/same\", \"opendate\": \"02/01/2026 10:00:00\"}, "
                "{\"filename\": \"other\", \"filepath\": \"/other\", \"opendate\": \"01/01/2026 10:00:00\"}, "
                "{\"filename\": \"two\", \"filepath\": \"/same\", \"opendate\": \"01/01/2025 10:00:00\"}]}");
        RecentManager rm;
        rm.addItem("x", "/same");
        // When a hand-made list has the same path twice, only the first match gets the new date.
        // The second keeps its old date and its place, and the removal below likewise takes only
        // the first.
        QCOMPARE(file(), QByteArray("{\"files\": [{\"filename\": \"one\", \"filepath\": \"/same\", \"opendate\": \"01/03/2026 09:05:07\"}, "
                                    "{\"filename\": \"other\", \"filepath\": \"/other\", \"opendate\": \"01/01/2026 10:00:00\"}, "
                                    "{\"filename\": \"two\", \"filepath\": \"/same\", \"opendate\": \"01/01/2025 10:00:00\"}]}"));
        QVERIFY(rm.removeItem("/same"));
        QCOMPARE(file(), QByteArray("{\"files\": [{\"filename\": \"other\", \"filepath\": \"/other\", \"opendate\": \"01/01/2026 10:00:00\"}, "
                                    "{\"filename\": \"two\", \"filepath\": \"/same\", \"opendate\": \"01/01/2025 10:00:00\"}]}"));
    }

    // A record keeps the key order it has in the file when it is refreshed.
    void refreshedRecordKeepsItsKeyOrder()
    {
        // The date comes first here and there is a key the store does not use; both the order and
        // the extra key have to survive.
        setFile("{\"files\": [{\"opendate\": \"01/01/2026 10:00:00\", \"filepath\": \"/a\", \"filename\": \"a\", \"extra\": 1}]}");
        RecentManager rm;
        rm.addItem("a", "/a");
        QCOMPARE(file(), QByteArray("{\"files\": [{\"opendate\": \"01/03/2026 09:05:07\", \"filepath\": \"/a\", "
                                    "\"filename\": \"a\", \"extra\": 1}]}"));
    }

    // Dates are compared as the calendar and the clock show them, also in
    // the hour a change of summer time skips or repeats.
    void summerTimeChangeKeepsTheOrder()
    {
        // A variable that was not set gives a null array, which is how the end of the test tells
        // it from one set to empty text.
        const QByteArray oldTz = qgetenv("TZ");
        // In Berlin the clocks went from 02:00 straight to 03:00 on 31 March 2024, so 02:30 never
        // existed there. Turned into a moment in time, it could move to 03:30 and tie with late.
        qputenv("TZ", "Europe/Berlin");
        tzset();
        setFile("{\"files\": [{\"filename\": \"late\", \"filepath\": \"/late\", \"opendate\": \"31/03/2024 03:30:00\"}, "
                "{\"filename\": \"skipped\", \"filepath\": \"/skipped\", \"opendate\": \"31/03/2024 02:30:00\"}, "
                "{\"filename\": \"early\", \"filepath\": \"/early\", \"opendate\": \"31/03/2024 01:30:00\"}, "
                "{\"filename\": \"autumn\", \"filepath\": \"/autumn\", \"opendate\": \"27/10/2023 02:30:00\"}]}");
        RecentManager rm;
        rm.addItem("new", "/new");
        // The zone is put back before the checks, because a failing QVERIFY leaves the function at
        // once and later tests would run in the wrong zone.
        if (oldTz.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", oldTz);
        tzset();
        const QByteArray b = file();
        QVERIFY(b.indexOf("/new") < b.indexOf("/late"));
        QVERIFY(b.indexOf("/late") < b.indexOf("/skipped"));
        QVERIFY(b.indexOf("/skipped") < b.indexOf("/early"));
        QVERIFY(b.indexOf("/early") < b.indexOf("/autumn"));
    }

    void pathBelowTheProgramFolder()
    {
        Configuration().updateConfig("JsonFiles", "recentjson", "/Data/liste.json");
        RecentManager rm;
        // The setting is joined to the folder as it stands. The folder's path already ends in a
        // slash, so a leading one gives two, which the file system reads as one.
        QCOMPARE(rm.jsonFile, dir->path() + "/Data/liste.json");
        rm.addItem("a", "/a");
        QVERIFY(QFileInfo::exists(dir->file("Data/liste.json")));
    }

    void constructorNeedsTheListSetting()
    {
        IniDocument doc;
        doc.read(Configuration::getDir());
        // Rebuilds the settings without the recentjson key only. Its section stays, so the error
        // is about a missing key and not about a missing section.
        doc.set("JsonFiles", "other", "x");
        IniDocument without;
        for (const QString &section : doc.sections()) {
            without.addSection(section);
            for (const QString &key : doc.keys(section))
                if (key != "recentjson")
                    without.set(section, key, doc.raw(section, key));
        }
        Configuration::writeDocument(without, Configuration::getDir());
        QVERIFY_EXCEPTION_THROWN(RecentManager(), MissingKeyError);
    }

    void createFailsWhereNothingCanBeWritten()
    {
        // The folder Yok does not exist and is not created for the list, so each write fails.
        Configuration().updateConfig("JsonFiles", "recentjson", "Yok/liste.json");
        RecentManager rm;
        QVERIFY_EXCEPTION_THROWN(rm.createRecentJson(), std::runtime_error);
        // addItem prints its failure; the reset prints and keeps "first".
        StdoutCapture out;
        rm.addItem("a", "/a");
        Configuration().updateConfig("PreferenceRecent", "prefrecent", "first");
        rm.removeAllItemNotExist();
        const QStringList lines = out.text().split('\n', Qt::SkipEmptyParts);
        // One line comes from the add and one from the reset; both swallow the error that
        // createRecentJson throws to its caller.
        QCOMPARE(lines.size(), 2);
        for (const QString &line : lines)
            QVERIFY2(line.startsWith("error: "), qPrintable(line));
        // The setting changes only after the list was really emptied, so a failed reset can be
        // tried again.
        QCOMPARE(Configuration().config.get("PreferenceRecent", "prefrecent"), QStringLiteral("first"));
    }

    void resetWithoutItsSettingReachesTheCaller()
    {
        IniDocument doc;
        doc.read(Configuration::getDir());
        IniDocument without;
        for (const QString &section : doc.sections()) {
            // Leaves out the whole section this time, so the lookup fails with
            // MissingSectionError. That error reaches the caller, while a failed write in the
            // reset is only printed.
            if (section == "PreferenceRecent")
                continue;
            without.addSection(section);
            for (const QString &key : doc.keys(section))
                without.set(section, key, doc.raw(section, key));
        }
        Configuration::writeDocument(without, Configuration::getDir());
        setFile(listOf(2));
        RecentManager rm;
        QVERIFY_EXCEPTION_THROWN(rm.removeAllItemNotExist(), MissingSectionError);
        // The setting is read before the list is touched, so both records are still there.
        QCOMPARE(file(), listOf(2));
    }

    void resetOnlyOnExactFirst()
    {
        // The comparison is exact and minds letter case: First is not first, so the two records
        // stay.
        for (const char *value : {"First", "second", ""}) {
            Configuration().updateConfig("PreferenceRecent", "prefrecent", value);
            setFile(listOf(2));
            RecentManager().removeAllItemNotExist();
            QCOMPARE(file().count("filepath"), 2);
        }
    }
};

QTEST_MAIN(TestRecentManager)
#include "tst_recentmanager.moc"
