// The recent-files store: the byte form of the file and its ordering rules.
#include "Components/StartPage/recentmanager.h"
#include "tempprogramdir.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QtTest>
#include <memory>

namespace {
// Answers the next message box by its button text and keeps what it showed.
class ModalAnswererLocal {
public:
    explicit ModalAnswererLocal(const QString &button)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, button] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            m_text = box->text();
            m_icon = box->icon();
            m_seen = true;
            for (QAbstractButton *b : box->buttons())
                if (b->text() == button)
                    b->click();
            m_timer.stop();
        });
        m_timer.start(10);
    }
    QString text() const { return m_text; }
    QMessageBox::Icon icon() const { return m_icon; }
    bool seen() const { return m_seen; }

private:
    QTimer m_timer;
    QString m_text;
    QMessageBox::Icon m_icon = QMessageBox::NoIcon;
    bool m_seen = false;
};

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
        out += QStringLiteral("{\"filename\": \"f%1\", \"filepath\": \"/k/f%1\", \"opendate\": \"%2\"}")
                   .arg(i)
                   .arg(stamp(28 - i, 2, 2026))
                   .toUtf8();
    }
    return out + "]}";
}
} // namespace

class TestRecentManager : public QObject {
    Q_OBJECT
    std::unique_ptr<TempProgramDir> dir;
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
        QCOMPARE(file().count("filepath"), 1);
    }

    void reAddMovesToTopKeepsName()
    {
        setFile(listOf(10));
        RecentManager rm;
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
        QVERIFY(!b.contains("\"f9\""));
        QVERIFY(b.contains("\"f8\""));
    }

    void twelveStayTwelve()
    {
        setFile(listOf(12));
        RecentManager rm;
        rm.addItem("new.py", "/k/new.py");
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
        QCOMPARE(file().count("filepath"), 4);
    }

    void calendarOrder()
    {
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
        QCOMPARE(order, (QStringList{"mar", "feb28", "dec", "jan", "old", "bad"}));
    }

    void sameSecondKeepsOrder()
    {
        RecentManager rm;
        rm.addItem("first", "/first");
        rm.addItem("second", "/second");
        QVERIFY(file().indexOf("/first") < file().indexOf("/second"));
    }

    void otherKeysKept()
    {
        setFile("{\"files\": [], \"note\": \"kept\"}");
        RecentManager rm;
        rm.addItem("a", "/a");
        QVERIFY(file().endsWith("], \"note\": \"kept\"}"));
    }

    void unparsableNeverRepairedByAdd()
    {
        setFile("{\"files\": [");
        RecentManager rm;
        rm.addItem("a", "/a");
        QCOMPARE(file(), QByteArray("{\"files\": ["));
        ModalAnswererLocal answer("Tamam");
        QVERIFY(!rm.removeItem("/a"));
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
        QVERIFY(rm.removeItem("/not/listed"));
        QCOMPARE(file(), before);
        QFile::remove(dir->file("Data/recents.json"));
        ModalAnswererLocal answer("Tamam");
        QVERIFY(!rm.removeItem("/k/f0"));
        QVERIFY(answer.seen());
    }

    void firstRunReset()
    {
        setFile(listOf(3));
        RecentManager early; // made before the reset, as the main window's is
        RecentManager rm;
        rm.removeAllItemNotExist();
        QCOMPARE(file(), QByteArray("{\"files\": []}"));
        QCOMPARE(Configuration().config.get("PreferenceRecent", "prefrecent"), QStringLiteral("second"));
        // Another object changes a setting; the early manager's reset must
        // neither empty the list again nor write its older settings back.
        Configuration().updateConfig("Tab", "tab", "4");
        rm.addItem("a", "/a");
        early.removeAllItemNotExist();
        QCOMPARE(file().count("filepath"), 1);
        QCOMPARE(Configuration().getTab(), QStringLiteral("4"));
    }

    void resetOnlyOnExactFirst()
    {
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
