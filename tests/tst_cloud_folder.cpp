// The cloud windows' user folder: HOME and the message language of the
// process's locale (tr_TR gives "Belgeler"), a locale the system lacks is a
// failure, the folder is made one level deep. Locales are compiled with
// localedef into a folder of the test and found through LOCPATH.
#include "Components/LoginProcesses/cloudfolder.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <clocale>

// Compiles a Turkish and a US English locale once, then calls userFolder under different
// environments and checks the path or the error text it gives back. Input travels through
// process-wide state, the environment variables and the C locale, so cleanup resets these between
// tests and data rows. That cleanup also points HOME at the shared home directory, which
// folderByLocale counts on, so a test that uses cleanup must run before it. The failure cases take
// a fresh home of their own.
class TestCloudFolder : public QObject {
    Q_OBJECT

    QTemporaryDir locales;
    QTemporaryDir home;

    static void restoreLocale()
    {
        // LOCPATH and LC_MESSAGES go before setlocale, which reads the environment at the moment
        // it is called.
        qunsetenv("LOCPATH");
        qunsetenv("LC_MESSAGES");
        qputenv("LC_ALL", "C.UTF-8");
        // The empty name takes the locale from the environment. LC_ALL outranks LANG, so a LANG
        // left behind by a data row has no effect here.
        std::setlocale(LC_ALL, "");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(locales.isValid() && home.isValid());
        for (const char *name : {"tr_TR", "en_US"}) {
            QProcess p;
            p.start("localedef", {"-i", name, "-f", "UTF-8", locales.filePath(QString(name) + ".UTF-8")});
            // False also when localedef could not be started. A non-zero exit code still passes
            // here, and the check for the written files decides.
            QVERIFY2(p.waitForFinished(120000), name);
            // localedef warns on some stock definitions and still writes them
            QVERIFY2(QFileInfo::exists(locales.filePath(QString(name) + ".UTF-8/LC_MESSAGES")),
                     qPrintable(QString::fromLocal8Bit(p.readAllStandardError())));
        }
        // the bare name, as a system with only that locale names it
        QVERIFY(QFile::link(locales.filePath("tr_TR.UTF-8"), locales.filePath("tr_TR")));
        // Both parents exist, so a row's result depends on the language and not on which folder
        // happens to be there.
        QDir().mkpath(home.filePath("Documents"));
        QDir().mkpath(home.filePath("Belgeler"));
    }
    // A failed QVERIFY or QCOMPARE leaves the test function at once, so the reset sits here, where
    // it runs after failures too.
    void cleanup() { restoreLocale(); qputenv("HOME", home.path().toLocal8Bit()); }
    void cleanupTestCase() { restoreLocale(); }

    void languageAndTerritory_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("part");
        // The expected part is what stands before the first dot or at sign; a name with neither
        // comes back whole.
        QTest::newRow("codeset") << "tr_TR.UTF-8" << "tr_TR";
        QTest::newRow("modifier") << "tr_TR@euro" << "tr_TR";
        QTest::newRow("both") << "tr_TR.ISO-8859-9@x" << "tr_TR";
        QTest::newRow("bare") << "tr_TR" << "tr_TR";
        QTest::newRow("C") << "C" << "C";
        QTest::newRow("C.UTF-8") << "C.UTF-8" << "C";
    }
    void languageAndTerritory()
    {
        QFETCH(QString, name);
        QFETCH(QString, part);
        QCOMPARE(cloudfolder::languageAndTerritory(name), part);
    }

    // Which folder each environment selects; only the message category counts.
    void folderByLocale_data()
    {
        // An empty lcAll means LC_ALL is unset and LANG is C.UTF-8, which lets lcMessages decide.
        QTest::addColumn<QByteArray>("lcAll");
        QTest::addColumn<QByteArray>("lcMessages");
        QTest::addColumn<QString>("folder"); // empty: a failure
        QTest::newRow("C.UTF-8") << QByteArray("C.UTF-8") << QByteArray() << "Documents";
        QTest::newRow("C") << QByteArray("C") << QByteArray() << "Documents";
        QTest::newRow("tr_TR.UTF-8") << QByteArray("tr_TR.UTF-8") << QByteArray() << "Belgeler";
        QTest::newRow("tr_TR") << QByteArray("tr_TR") << QByteArray() << "Belgeler";
        QTest::newRow("en_US.UTF-8") << QByteArray("en_US.UTF-8") << QByteArray() << "Documents";
        QTest::newRow("messages only turkish") << QByteArray() << QByteArray("tr_TR.UTF-8") << "Belgeler";
        QTest::newRow("missing locale") << QByteArray("xx_YY.UTF-8") << QByteArray() << "";
    }
    void folderByLocale()
    {
        QFETCH(QByteArray, lcAll);
        QFETCH(QByteArray, lcMessages);
        QFETCH(QString, folder);
        qputenv("LOCPATH", locales.path().toLocal8Bit());
        // LC_ALL would override LC_MESSAGES, so it has to be absent for the row that sets the
        // message category alone.
        if (lcAll.isEmpty()) {
            qunsetenv("LC_ALL");
            qputenv("LANG", "C.UTF-8");
        } else {
            qputenv("LC_ALL", lcAll);
        }
        if (!lcMessages.isEmpty())
            qputenv("LC_MESSAGES", lcMessages);
        QString error;
        const QString got = cloudfolder::userFolder(&error);
        if (folder.isEmpty()) {
            QVERIFY(got.isEmpty());
            QVERIFY(!error.isEmpty());
        } else {
            // The home directory is shared by the rows: the first Documents row has the folder
            // made, later ones find it there and must succeed as well.
            QCOMPARE(got, home.path() + "/" + folder + "/KivraKutu/");
            QVERIFY(QFileInfo(got).isDir());
        }
    }

    void failures_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("HOME unset") << "nohome";
        QTest::newRow("parent missing") << "noparent";
        QTest::newRow("a file in its place") << "file";
    }
    void failures()
    {
        QFETCH(QString, what);
        QTemporaryDir other;
        // The locale is C.UTF-8 from the cleanup before, so the parent looked for is Documents,
        // and this new home starts without it.
        qputenv("HOME", other.path().toLocal8Bit());
        if (what == "nohome")
            qunsetenv("HOME");
        if (what == "file") {
            QDir().mkpath(other.filePath("Documents"));
            QFile f(other.filePath("Documents/KivraKutu"));
            // Opening for writing creates an empty file under the folder's name, so no directory
            // can be made there.
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QString error;
        QVERIFY(cloudfolder::userFolder(&error).isEmpty());
        QVERIFY(!error.isEmpty());
        // The missing parent must still be missing after the call.
        if (what == "noparent")
            QVERIFY(!QFileInfo::exists(other.filePath("Documents")));
    }
};

QTEST_GUILESS_MAIN(TestCloudFolder)
#include "tst_cloud_folder.moc"
