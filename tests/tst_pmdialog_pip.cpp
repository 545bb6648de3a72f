// The package manager with the real pip, in a fresh virtual environment
// that is first on PATH, installing wheels this test writes into a local
// folder (no index, no configuration files), while the details come from the
// stand-in package index: install a version, update it, remove it.
#include "Components/TopMenu/Settings/pmdialog.h"
#include "configuration.h"
#include "modalanswerer.h"
#include "resources.h"
#include "standinservice.h"
#include "tempprogramdir.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>
// The same wheels the online journey installs, written by one script.
#include "../tools/journey/journey_packages.h"
#include <memory>

namespace {

// Runs a program to its end and is true only for a normal exit with code 0. Standard error is
// merged into standard output, so a failed step can show the whole message through the output
// argument.
bool run(const QString &program, const QStringList &args, QString *output = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    // A program that cannot start and one still running after 180 seconds both end here, and
    // output is then left as the caller passed it.
    if (!p.waitForFinished(180000))
        return false;
    if (output)
        *output = QString::fromUtf8(p.readAll());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QStringList rows(QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

} // namespace

// Drives one dialog through the whole life of a package, checking each step twice: in the widgets,
// and by asking the environment's own Python what is installed. The set-up builds the environment,
// the wheels and the index once. The single test depends on its order, since the update needs the
// 1.0 that the install left and the removal needs the 2.0 of the update.
class TestPMDialogPip : public QObject {
    Q_OBJECT

    QTemporaryDir work;
    QString venv;
    std::unique_ptr<TempProgramDir> program;
    std::unique_ptr<StandInService> index;

    // Starts a new interpreter for each question, so no earlier import can hide a change on disk.
    // An empty answer means that the import failed, which the test takes as proof of removal.
    QString installedVersion()
    {
        QString out;
        if (!run(venv + QStringLiteral("/bin/python3"),
                 {QStringLiteral("-c"), QStringLiteral("import kivraornek; print(kivraornek.SURUM)")}, &out))
            return QString();
        return out.trimmed();
    }

private slots:
    void initTestCase()
    {
        kivraInitResources();
        venv = work.path() + QStringLiteral("/venv");
        const QString wheels = work.path() + QStringLiteral("/wheels");
        QVERIFY(QDir().mkpath(wheels));
        QString out;
        QVERIFY2(run(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-m"), QStringLiteral("venv"), venv}, &out),
                 qPrintable(out));
        // The script gets the target folder and then the versions, so both 1.0 and 2.0 are there
        // for pip to find.
        QVERIFY2(run(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-c"), QString::fromLatin1(journey::wheelWriterScript()), wheels, QStringLiteral("1.0"),
                      QStringLiteral("2.0")},
                     &out),
                 qPrintable(out));
        // Child processes inherit these variables, so they have to be set before the dialog is
        // made. With the environment's bin folder first, a plain python3 or pip resolves there and
        // not to the system's.
        qputenv("PATH", (venv + QStringLiteral("/bin:/usr/bin:/bin")).toUtf8());
        qputenv("PIP_NO_INDEX", "1");
        qputenv("PIP_FIND_LINKS", wheels.toUtf8());
        qputenv("PIP_CONFIG_FILE", "/dev/null");
        qunsetenv("PYTHONPATH");
        program = std::make_unique<TempProgramDir>(QStringList{QStringLiteral("qssfiles")});
        index = std::make_unique<StandInService>();
        QVERIFY2(index->start(), qPrintable(index->errorText()));
        // The index offers the same two versions as the wheel folder; a version known to only one
        // of them could be chosen but not installed.
        index->addPackage("kivraornek", R"({"info": {"author": "KiVra", "name": "kivraornek", "version": "2.0",
            "summary": "Deneme paketi", "home_page": "", "requires_dist": []},
            "releases": {"1.0": [], "2.0": []}})");
    }
    void cleanupTestCase()
    {
        // Workers have to end before the index and the program folder they may still use are
        // destroyed.
        PMDialog::waitForWorkers();
        index.reset();
        program.reset();
    }

    void installUpdateAndRemoveWithRealPip()
    {
        QMainWindow main;
        PMDialog d(&main);
        // The list fills after the constructor returns, so the test polls for up to 60 seconds.
        // Seeing pip there also gives the next check its meaning, as an empty list would pass it.
        QTRY_VERIFY_WITH_TIMEOUT(rows(d.List_line).contains(QStringLiteral("pip")), 60000);
        QVERIFY(!rows(d.List_line).contains(QStringLiteral("kivraornek")));

        // Look the package up and install the older version.
        d.Search_line->setText(QStringLiteral("kivraornek"));
        d._searchQuery(d.Search_line);
        QCOMPARE(d.Download_button->text(), QStringLiteral("Kur"));
        QCOMPARE(d.Version_list->currentText(), QStringLiteral("2.0"));
        // The newest version is at index 0, so index 1 is 1.0.
        d.Version_list->setCurrentIndex(1);
        ModalAnswerer boxes(180000);
        // The answer is set up before the click because a modal box would otherwise block the
        // test.
        boxes.answer("Tamam");
        d._btnClicked();
        QVERIFY(boxes.waitForCount(1, 180000));
        QCOMPARE(boxes.text(0), QStringLiteral("Kurulum Başarı ile Tamamlandı."));
        QCOMPARE(installedVersion(), QStringLiteral("1.0"));
        QCOMPARE(d.List_line->currentItem()->text(), QStringLiteral("kivraornek"));
        QVERIFY(d.Description_line->toPlainText().contains(QStringLiteral("İndirilen versiyon : 1.0\n")));
        QCOMPARE(d.Download_button->text(), QStringLiteral("Kaldır"));

        // Update to the newer one.
        d.Version_list->setCurrentIndex(0);
        // With 1.0 installed and 2.0 chosen, there is something to update to.
        QVERIFY(d.Update_button->isEnabled());
        boxes.answer("Tamam");
        QTest::mouseClick(d.Update_button, Qt::LeftButton);
        // The count runs on over all steps, so the second box is number 2 and its text is at index
        // 1.
        QVERIFY(boxes.waitForCount(2, 180000));
        QCOMPARE(boxes.text(1), QStringLiteral("Güncelleme Başarı ile Tamamlandı."));
        QCOMPARE(installedVersion(), QStringLiteral("2.0"));
        QVERIFY(d.Description_line->toPlainText().contains(QStringLiteral("İndirilen versiyon : 2.0\n")));

        // Remove it.
        boxes.answer("Tamam");
        d._btnClicked();
        QVERIFY(boxes.waitForCount(3, 180000));
        QCOMPARE(boxes.text(2), QStringLiteral("Paket Başarılı Bir Şekilde Kaldırıldı."));
        // Lets events still pending after the box run before the widgets are read.
        QCoreApplication::processEvents();
        QVERIFY(installedVersion().isEmpty());
        QVERIFY(!rows(d.List_line).contains(QStringLiteral("kivraornek")));
        // After a removal the details show what pip printed, which names the version that was
        // removed.
        QVERIFY(d.Description_line->toPlainText().contains(QStringLiteral("Successfully uninstalled kivraornek-2.0")));
        QCOMPARE(d.Download_button->text(), QStringLiteral("Kur"));
        QVERIFY(!d.Download_button->isEnabled());
        QCOMPARE(d.Version_list->count(), 0);
    }
};

QTEST_MAIN(TestPMDialogPip)
#include "tst_pmdialog_pip.moc"
