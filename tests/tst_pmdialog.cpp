// The package manager without the package index: its frame, the listing
// through pip3, the commands through python3 -m pip with their argument
// vectors and reports, the blocking while a command runs, and the end of
// the process waiting for the workers. Stand-ins for pip3 and python3 on
// PATH record their arguments; the index address points at a closed port.
#include "Components/TopMenu/Settings/pmdialog.h"
#include "configuration.h"
#include "modalanswerer.h"
#include "pmdialog_testkit.h"
#include "resources.h"
#include "tempprogramdir.h"

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QProcess>
#include <QtTest>
#include <memory>

namespace {
const char *const childVariable = "KIVRA_PM_CHILD";
// Closes the argument list of the pip commands; some expectations below take it from here through
// first(), others spell it out.
const QStringList pipTail{QStringLiteral("--disable-pip-version-check")};

// Child mode: a dialog starts an install whose pip takes a while, the
// dialog goes and the event loop ends at once; the process must still wait.
int childMain(int argc, char **argv)
{
    QApplication app(argc, argv);
    kivraInitResources();
    // The parent test passes its temporary program directory in this variable, so the child works
    // with that directory's configuration.
    Configuration::setHomeDirOverride(qEnvironmentVariable("KIVRA_HOME"));
    QMainWindow main;
    {
        PMDialog d(&main);
        d.Search_line->setText(QStringLiteral("requests"));
        d.Version_list->addItem(QStringLiteral("1.0"));
        // Returns while pip is still running; the closing brace then destroys the dialog with its
        // command unfinished.
        d._downloadPackage();
    }
    // quit() has no effect before exec() has started, so it is posted as a timer event that the
    // loop handles at once. Nothing here calls waitForWorkers(): the waiting has to come from the
    // dialog's own code as the process ends.
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
} // namespace

// QtTest uses one object for all tests and calls init() and cleanup() around each test and each
// data row. The members therefore hold the bench of the current test only, while dialogs are
// locals of the tests and are gone before cleanup() resets the main window.
class TestPMDialog : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramDir> program;
    std::unique_ptr<PipBench> pip;
    std::unique_ptr<QMainWindow> main;

    // Three rows is what the bench lists unless a test changes it. A negative count skips the
    // waiting, for tests in which the first listing fails or is held back.
    std::unique_ptr<PMDialog> make(int expectRows = 3)
    {
        auto d = std::make_unique<PMDialog>(main.get(), nullptr);
        // QTRY_COMPARE leaves the enclosing function with a plain return, which a function
        // returning a pointer cannot contain. The lambda takes that return, so a failed wait is
        // recorded and the dialog still reaches the caller.
        if (expectRows >= 0)
            [&] { QTRY_COMPARE(d->List_line->count(), expectRows); }();
        return d;
    }
    // A dialog showing the installed package `row` as after a list click
    // whose look-up succeeded.
    void showInstalled(PMDialog &d, const QString &row, const QStringList &versions, const QString &installed)
    {
        // value(0) gives a null item when no row matches, which leaves the list without a current
        // row instead of crashing here.
        d.List_line->setCurrentItem(d.List_line->findItems(row, Qt::MatchExactly).value(0));
        // Filling an empty selector changes its current index. This happens before btnIsUninstall
        // is set, so the dialog sees that change while it is not yet in the installed state.
        d.Version_list->addItems(versions);
        // _btnClicked() goes by this flag: set, it removes the package; cleared, it installs.
        // Tests that want an install from this state clear it afterwards.
        d.btnIsUninstall = true;
        d.dwnVersion = installed;
        d.Download_button->setEnabled(true);
        d.Download_button->setText(QStringLiteral("Kaldır"));
        d.Update_button->show();
    }

private slots:
    void initTestCase() { kivraInitResources(); }

    void init()
    {
        program = std::make_unique<TempProgramDir>(QStringList{QStringLiteral("qssfiles")});
        pip = std::make_unique<PipBench>();
        // Set anew for every test because frameAndWidgets() replaces it, and in place before any
        // dialog is built.
        qputenv("KIVRA_PACKAGE_INDEX_URL", "http://127.0.0.1:9");
        main = std::make_unique<QMainWindow>();
    }
    void cleanup()
    {
        // A test may have made the program directory the current one; leaving it first keeps the
        // process from standing in a directory that is about to be deleted.
        QDir::setCurrent(QDir::tempPath());
        PMDialog::waitForWorkers();
        QCoreApplication::processEvents();
        main.reset();
        pip.reset();
        program.reset();
        qunsetenv("KIVRA_PACKAGE_INDEX_URL");
    }

    // ---- the frame

    void frameAndWidgets()
    {
        // The address has a port and a trailing slash: baseUrl must keep the port and gain no
        // second slash, while the description text shows the bare host name.
        qputenv("KIVRA_PACKAGE_INDEX_URL", "https://paketler.example:8443/");
        auto d = make();
        QCOMPARE(d->windowTitle(), QStringLiteral("Paket Yöneticisi"));
        QCOMPARE(d->QWidget::size(), QSize(620, 393));
        // (800 - 620) / 2 = 90 and (600 - 393) / 2 = 103.5, cut to 103.
        QCOMPARE(d->pos(), QPoint(90, 103)); // centred on the 800 x 600 offscreen screen
        QCOMPARE(d->baseUrl, QStringLiteral("https://paketler.example:8443/pypi/"));
        struct Row {
            QWidget *w;
            QRect rect;
            const char *name;
        };
        // The numbers are x, y, width and height. The object names matter as much as the places,
        // since style sheets can select widgets by them.
        for (const Row &r : {Row{d->Description_line, {300, 70, 271, 231}, "settingsTextEdit"},
                             Row{d->Search_line, {10, 10, 390, 31}, "settingsLine"},
                             Row{d->Search_button, {410, 5, 170, 41}, "settingsMenu"},
                             Row{d->Download_button, {440, 307, 141, 41}, "settingsMenu"},
                             Row{d->Version_list, {176, 316, 115, 22}, "settigsComboBox"},
                             Row{d->Update_button, {299, 307, 141, 41}, "settingsMenu"},
                             Row{d->List_line, {10, 70, 281, 231}, "settingsList"}}) {
            QCOMPARE(r.w->geometry(), r.rect);
            QCOMPARE(r.w->objectName(), QString::fromLatin1(r.name));
        }
        QCOMPARE(d->Search_line->placeholderText(), QStringLiteral("Aradığınız paketin tam adını yazınız."));
        QCOMPARE(d->Search_button->text(), QStringLiteral("PyPI'dan Paket Bul"));
        QCOMPARE(d->Download_button->text(), QStringLiteral("Kur"));
        QVERIFY(!d->Download_button->isEnabled());
        QVERIFY(!d->Update_button->isEnabled());
        // isHidden() tells whether the button itself was hidden; isVisible() would also be false
        // for a button whose dialog is not on screen.
        QVERIFY(d->Update_button->isHidden());
        QVERIFY(d->Description_line->isReadOnly());
        QCOMPARE(d->Description_line->toPlainText(),
                 QStringLiteral("Paketler paketler.example siyesinden indirilmektedir. Aradığınız paket "
                                "paketler.example sitesinde bulunduktan sonra paket bilgisi kısmında paketin "
                                "bilgileri görüntülenir. Aradığınız pakete ait son sürümü yerine farklı bir "
                                "sürümünü indirmek istiyorsanız sürüm numarası seç bölümünden paketinize ait tüm "
                                "sürüm numaraları arasından seçiminizi yapabilirsiniz."));
        QStringList labels;
        for (QLabel *l : d->Package_manager->findChildren<QLabel *>())
            labels << l->text();
        // findChildren() follows the order of the children in their parent, so this also fixes the
        // order in which the labels were created.
        QCOMPARE(labels, (QStringList{"Sürüm Numarası Seç", "Paket Bilgisi", "Paket Listesi"}));
    }

    void largerFontWidensTheDialogInsteadOfCuttingTexts()
    {
        // Written before make(), because the dialog has to find the font size when it is built.
        Configuration().updateConfig("Size", "editorsize", "16");
        auto d = make();
        QVERIFY(d->QWidget::size().width() > 620);
        // Equal limits mean the dialog cannot be resized, so the extra width must come from its
        // own layout and not from the user.
        QCOMPARE(d->minimumSize(), d->maximumSize());
        // Direct children only: widgets inside the lists and the selector have sizes of their own
        // that say nothing about this frame.
        for (QWidget *w : d->Package_manager->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (auto *l = qobject_cast<QLabel *>(w))
                QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(l->text()));
            if (auto *b = qobject_cast<QPushButton *>(w))
                QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->text()));
        }
        // The version selector stays right of its title.
        QLabel *title = nullptr;
        // The test looks the title up by its text, and the QVERIFY below stops it if that text
        // ever changes.
        for (QLabel *l : d->Package_manager->findChildren<QLabel *>())
            if (l->text() == QStringLiteral("Sürüm Numarası Seç"))
                title = l;
        QVERIFY(title);
        QVERIFY2(title->geometry().right() < d->Version_list->x(),
                 qPrintable(QStringLiteral("%1 %2").arg(title->geometry().right()).arg(d->Version_list->x())));
    }

    // ---- the listing

    void listingShowsLowerCaseNamesSorted()
    {
        auto d = make();
        QStringList rows;
        for (int i = 0; i < d->List_line->count(); ++i)
            rows << d->List_line->item(i)->text();
        QCOMPARE(rows, (QStringList{"pyqt5", "requests", "typing_extensions"}));
        QCOMPARE(d->dPackageDict.packages.value("pyqt5"), QStringLiteral("5.15.9"));
        QCOMPARE(d->dPackageDict.entries.at("isInstalled"), nlohmann::ordered_json(true));
        // Compares the whole list of calls, so a second listing at start would fail here too.
        QCOMPARE(pip->pipCalls(), (QList<QStringList>{{"list", "--format", "json", "--disable-pip-version-check"}}));
    }

    void failedListingLeavesAnEmptyListAndNoMessage_data()
    {
        QTest::addColumn<QByteArray>("listing");
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<bool>("noPip");
        QTest::newRow("no pip3") << QByteArray("[]") << QByteArray("0") << true;
        QTest::newRow("exit 1") << QByteArray("[]") << QByteArray("1") << false;
        QTest::newRow("not JSON") << QByteArray("Package Version\n") << QByteArray("0") << false;
        QTest::newRow("no names") << QByteArray(R"([{"version": "1"}])") << QByteArray("0") << false;
    }
    void failedListingLeavesAnEmptyListAndNoMessage()
    {
        QFETCH(QByteArray, listing);
        QFETCH(QByteArray, status);
        QFETCH(bool, noPip);
        pip->setListing(listing);
        pip->put("pip3.status", status);
        if (noPip) {
            pip->bin.remove("pip3");
            qputenv("PATH", pip->bin.path().toUtf8());
        }
        ModalAnswerer boxes; // any box would be unexpected
        auto d = make(-1);
        // The list is empty from the start, so waiting for zero rows would succeed before the
        // listing had even failed. Waiting for the workers and then delivering their events makes
        // the checks below meaningful.
        PMDialog::waitForWorkers();
        QCoreApplication::processEvents();
        QCOMPARE(d->List_line->count(), 0);
        QVERIFY(d->dPackageDict.packages.isEmpty());
        QVERIFY(d->Search_line->isEnabled());
        QCOMPARE(boxes.count(), 0);
    }

    // ---- commands: argument vectors and reports

    void successfulInstallReportsInOrder()
    {
        auto d = make();
        pip->put("out", "Collecting requests\n   Downloading requests-2.25.1.whl   \n\nSuccessfully installed");
        pip->put("err", "WARNING: this goes to the program's own error stream\n");
        // Set after make(): the dialog starts with the three default rows, and only the refresh
        // after the install sees these two.
        pip->setListing(R"([{"name": "requests", "version": "2.25.1"}, {"name": "idna", "version": "3.4"}])");
        // Attached after the first listing, so the log starts with the events of the command.
        SignalLog log(d.get());
        d->Search_line->setText(QStringLiteral("requests"));
        // The first item added to an empty selector becomes the current one, so 2.25.1 is
        // installed.
        d->Version_list->addItems({"2.25.1", "2.25.0"});
        ModalAnswerer boxes;
        // The look-up of the refreshed row finds no index here; its box is
        // still open when the success message comes.
        boxes.answer("Tamam").answer("Tamam");
        d->_btnClicked();
        QVERIFY(boxes.waitForCount(2));
        QCOMPARE(pip->pythonCalls(),
                 (QList<QStringList>{{"-m", "pip", "install", "requests==2.25.1", "--disable-pip-version-check"}}));
        // Each line arrives trimmed at both ends and with one line break: the indented "
        // Downloading ..." loses its blanks, the empty line stays as a bare break and the
        // unfinished last line gains one. The warning from the error stream is absent. The success
        // report and the list update come before the message.
        QCOMPARE(log.events, (QStringList{"out:Collecting requests\n", "out:Downloading requests-2.25.1.whl\n",
                                          "out:\n", "out:Successfully installed\n", "ok:requests:true", "update",
                                          "msg:0:Kurulum Başarı ile Tamamlandı."}));
        QCOMPARE(boxes.text(0), QStringLiteral("Kurulum Başarı ile Tamamlandı."));
        QCOMPARE(boxes.icon(0), QMessageBox::Information);
        QCOMPARE(boxes.text(1), QStringLiteral("Paket Bulunamadı!"));
        // The refreshed list holds the package, selected.
        QCOMPARE(d->List_line->count(), 2);
        QCOMPARE(d->List_line->currentItem()->text(), QStringLiteral("requests"));
        QCOMPARE(d->dPackageDict.packages.value("requests"), QStringLiteral("2.25.1"));
        QCOMPARE(d->Description_line->toPlainText(), QStringLiteral("Collecting requests\nDownloading requests-2.25.1.whl\n\n"
                                               "Successfully installed\n"));
        QVERIFY(d->Search_line->isEnabled() && d->Search_button->isEnabled() && d->List_line->isEnabled());
    }

    void installTakesTheTextAsTypedAndTheChosenVersion_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("versions");
        QTest::addColumn<QString>("argument");
        // The typed text goes into the argument unchanged, neither trimmed nor put in lower case.
        QTest::newRow("blanks around stay") << "  Requests " << QStringList{"2.25.1"} << "  Requests ==2.25.1";
        QTest::newRow("empty selector") << "requests" << QStringList{} << "requests==";
        QTest::newRow("shell characters in the version")
            << "requests" << QStringList{"1.0;touch ${HOME}/x&$(touch y)"} << "requests==1.0;touch ${HOME}/x&$(touch y)";
    }
    void installTakesTheTextAsTypedAndTheChosenVersion()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, versions);
        QFETCH(QString, argument);
        // A failing command ends with a single box and no refresh, which is enough here since the
        // argument list is what counts.
        pip->put("status", "1");
        auto d = make();
        d->Search_line->setText(typed);
        d->Version_list->addItems(versions);
        ModalAnswerer boxes;
        boxes.answer("Tamam");
        // If a shell did read the argument, `touch y` would leave its file in the current
        // directory. That is made the temporary one, so the check below knows where to look.
        QDir::setCurrent(program->path());
        d->_downloadPackage();
        QVERIFY(boxes.waitForCount(1));
        QCOMPARE(pip->pythonCalls(), (QList<QStringList>{{"-m", "pip", "install", argument, pipTail.first()}}));
        // No shell read the argument: nothing it names was run.
        QVERIFY(!QFile::exists(program->file("y")));
        QVERIFY(!QFile::exists(QDir::homePath() + QStringLiteral("/x")));
        // An install starts by making the first row current.
        QCOMPARE(d->List_line->currentRow(), 0);
    }

    void nameThatIsNoPackageNameIsNotInstalled_data()
    {
        QTest::addColumn<QString>("typed");
        // pip would read a leading dash as an option rather than a package, hence the two dashed
        // names among the refused ones.
        QTest::newRow("an option") << "--index-url=http://x";
        QTest::newRow("short option") << "-r";
        QTest::newRow("blank inside") << "req uests";
        QTest::newRow("semicolon") << "requests;ls";
        QTest::newRow("blank") << "   ";
    }
    void nameThatIsNoPackageNameIsNotInstalled()
    {
        QFETCH(QString, typed);
        auto d = make();
        d->Search_line->setText(typed);
        d->Version_list->addItem(QStringLiteral("1.0"));
        ModalAnswerer boxes;
        boxes.answer("Tamam");
        d->_downloadPackage();
        // The box opens inside _downloadPackage(), so it has been answered when the call returns
        // and no waiting is needed.
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.text(), QStringLiteral("Paket Bulunamadı!"));
        QCOMPARE(boxes.icon(), QMessageBox::Critical);
        // Gives a command started by mistake the time to record its call; without this the next
        // check could pass too early.
        PMDialog::waitForWorkers();
        QVERIFY(pip->pythonCalls().isEmpty());
        QVERIFY(d->Search_line->isEnabled());
    }

    void failedCommandShowsItsTextAndUnblocks_data()
    {
        QTest::addColumn<int>("kind"); // 0 install, 1 update, 2 removal
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("text");
        // Install and update are expected to run the same pip command, so only the message tells
        // them apart. A removal names the package without a version and passes -y, as nobody is
        // there to confirm pip's question.
        QTest::newRow("install") << 0 << QStringList{"-m", "pip", "install", "requests==2.0", pipTail.first()}
                                 << "Kurulum yapılırken bir hata oluştu.";
        QTest::newRow("update") << 1 << QStringList{"-m", "pip", "install", "requests==2.0", pipTail.first()}
                                << "Güncelleme yapılırken bir hata oluştu.";
        QTest::newRow("removal") << 2
                                 << QStringList{"-m", "pip", "uninstall", "-y", "requests", pipTail.first()}
                                 << "Kaldırma işlemi gerçekleştirilirken bir hata oluştu.";
    }
    void failedCommandShowsItsTextAndUnblocks()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, arguments);
        QFETCH(QString, text);
        pip->put("status", "1");
        pip->put("out", "ERROR: nothing here\n");
        auto d = make();
        showInstalled(*d, "requests", {"2.0", "2.25.0"}, "2.25.0");
        // The chosen 2.0 differs from the installed 2.25.0, which gives the update a version to
        // change to.
        d->Version_list->setCurrentIndex(0);
        d->Search_line->setText(QStringLiteral("requests"));
        SignalLog log(d.get());
        ModalAnswerer boxes;
        boxes.answer("Tamam");
        if (kind == 0) {
            // Both the install and the removal enter through _btnClicked(); clearing the flag is
            // what turns this one into an install.
            d->btnIsUninstall = false;
            d->_btnClicked();
        } else if (kind == 1) {
            d->_updatePackage();
        } else {
            d->_btnClicked();
        }
        QVERIFY(boxes.waitForCount(1));
        // The box is counted while the reporting code may still be unwinding; events queued behind
        // it, such as the reset after a removal, are delivered here.
        QCoreApplication::processEvents();
        QCOMPARE(pip->pythonCalls(), QList<QStringList>{arguments});
        // A failure emits its output and the message, with neither an "ok" nor an "update" event,
        // so no refresh is asked for.
        QCOMPARE(log.events, (QStringList{"out:ERROR: nothing here\n", "msg:1:" + text}));
        QCOMPARE(boxes.text(), text);
        QCOMPARE(boxes.icon(), QMessageBox::Critical);
        QVERIFY(d->Search_line->isEnabled() && d->Search_button->isEnabled() && d->List_line->isEnabled());
        QVERIFY(!d->Download_button->isEnabled());
        QVERIFY(!d->Update_button->isEnabled());
        QCOMPARE(d->Description_line->toPlainText(), QStringLiteral("ERROR: nothing here\n"));
        if (kind == 2) {
            // Every removal ends with the buttons reset; the versions stay after a failure.
            QCOMPARE(d->Download_button->text(), QStringLiteral("Kur"));
            QVERIFY(!d->btnIsUninstall);
            QVERIFY(d->Update_button->isHidden());
            QCOMPARE(d->Version_list->count(), 2);
        }
    }

    void successfulRemoval()
    {
        auto d = make();
        showInstalled(*d, "requests", {"2.25.0"}, "2.25.0");
        pip->put("out", "Successfully uninstalled requests-2.25.0\n");
        // Put in place after make(), for the refresh that follows the removal; the start still
        // lists three packages.
        pip->put("listing.next", R"([{"name": "PyQt5", "version": "5.15.9"}])");
        SignalLog log(d.get());
        ModalAnswerer boxes;
        boxes.answer("Tamam");
        d->_btnClicked();
        QVERIFY(boxes.waitForCount(1));
        QCoreApplication::processEvents();
        QCOMPARE(pip->pythonCalls(),
                 (QList<QStringList>{{"-m", "pip", "uninstall", "-y", "requests", "--disable-pip-version-check"}}));
        // The report of a removal carries an empty name and false, where an install reports the
        // package name and true. With no name there is no row to select, hence the current row of
        // -1 below.
        QCOMPARE(log.without("out:"), (QStringList{"ok::false", "msg:0:Paket Başarılı Bir Şekilde Kaldırıldı."}));
        QCOMPARE(boxes.icon(), QMessageBox::Information);
        QCOMPARE(d->List_line->count(), 1);
        QCOMPARE(d->List_line->currentRow(), -1);
        QCOMPARE(d->Version_list->count(), 0);
        QCOMPARE(d->Download_button->text(), QStringLiteral("Kur"));
        QVERIFY(!d->Download_button->isEnabled());
        QVERIFY(d->Update_button->isHidden());
        // With the buttons reset, a version change leaves the update button alone.
        const bool enabled = d->Update_button->isEnabled();
        // Adding to the emptied selector moves its index from -1 to 0, so this is a real version
        // change and not an idle call.
        d->Version_list->addItem(QStringLiteral("9"));
        QCOMPARE(d->Update_button->isEnabled(), enabled);
    }

    void otherExitStatusIsPrintedWithoutAMessage_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QString>("printed");
        QTest::addColumn<bool>("removal");
        QTest::newRow("2") << QByteArray("2") << "2" << false;
        // A process ended by a signal counts as the negative signal number, as in Python's
        // subprocess module; SIGKILL is 9, so -9 is printed.
        QTest::newRow("SIGKILL") << QByteArray("kill") << "-9" << false;
        QTest::newRow("removal, 3") << QByteArray("3") << "3" << true;
    }
    void otherExitStatusIsPrintedWithoutAMessage()
    {
        QFETCH(QByteArray, status);
        QFETCH(QString, printed);
        QFETCH(bool, removal);
        pip->put("status", status);
        auto d = make();
        showInstalled(*d, "requests", {"2.0"}, "2.25.0");
        d->Search_line->setText(QStringLiteral("requests"));
        if (!removal)
            d->btnIsUninstall = false;
        ModalAnswerer boxes; // no box expected
        // The wait is inside the captured part because the status is printed when the command
        // ends, long after _btnClicked() has returned. The search line being enabled again marks
        // that end.
        const QString out = captureStdout([&] {
            d->_btnClicked();
            QTRY_VERIFY(d->Search_line->isEnabled());
        });
        QCOMPARE(printedLines(out, printed.toUtf8().constData()), QStringList{printed});
        QVERIFY(d->Search_button->isEnabled() && d->List_line->isEnabled());
        QCOMPARE(boxes.count(), 0);
        // The reset after a removal may arrive after the widgets are unblocked, so it is waited
        // for instead of checked at once.
        if (removal)
            QTRY_COMPARE(d->Download_button->text(), QStringLiteral("Kur"));
    }

    void pythonThatCannotStartIsAFailure_data()
    {
        QTest::addColumn<bool>("removal");
        QTest::newRow("install") << false;
        QTest::newRow("removal") << true;
    }
    void pythonThatCannotStartIsAFailure()
    {
        QFETCH(bool, removal);
        auto d = make();
        showInstalled(*d, "requests", {"2.0"}, "2.25.0");
        d->Search_line->setText(QStringLiteral("requests"));
        if (!removal)
            d->btnIsUninstall = false;
        // Removed after the dialog is ready, so its listing has worked and the command alone
        // fails. A program that cannot be started must give the same text as one that exits with
        // 1.
        pip->bin.remove("python3");
        qputenv("PATH", pip->bin.path().toUtf8()); // no python3 anywhere on it
        ModalAnswerer boxes;
        boxes.answer("Tamam");
        d->_btnClicked();
        QVERIFY(boxes.waitForCount(1));
        QCoreApplication::processEvents();
        QCOMPARE(boxes.text(), removal ? QStringLiteral("Kaldırma işlemi gerçekleştirilirken bir hata oluştu.")
                                       : QStringLiteral("Kurulum yapılırken bir hata oluştu."));
        QCOMPARE(boxes.icon(), QMessageBox::Critical);
        QVERIFY(d->Search_line->isEnabled() && d->List_line->isEnabled());
        if (removal) {
            QCOMPARE(d->Download_button->text(), QStringLiteral("Kur"));
            QVERIFY(d->Update_button->isHidden());
        }
    }

    void outputIsReadToItsEndBeforeTheEnd()
    {
        QByteArray lines;
        QStringList expected;
        for (int i = 0; i < 3000; ++i) {
            // The letter ı takes two bytes in UTF-8, so across this much output a read can end in
            // the middle of a character without that being allowed to show.
            lines += "satır " + QByteArray::number(i) + "\n";
            expected << QStringLiteral("satır %1").arg(i);
        }
        // The last line has no line break; a reader that passes on finished lines only would lose
        // it.
        lines += "son satır, satır sonu yok";
        expected << QStringLiteral("son satır, satır sonu yok");
        pip->put("out", lines);
        pip->put("status", "1");
        auto d = make();
        d->Search_line->setText(QStringLiteral("requests"));
        ModalAnswerer boxes;
        QString pane;
        // Takes the text at the moment the box opens. Reading the pane after the test's wait would
        // hide lines that arrived later than the message.
        boxes.act([&](QWidget *w) {
            pane = d->Description_line->toPlainText();
            static_cast<QDialog *>(w)->accept();
        });
        d->_downloadPackage();
        QVERIFY(boxes.waitForCount(1, 20000));
        // join() puts breaks between the lines and the last term adds one at the end, so the
        // unfinished line is expected to be completed.
        QCOMPARE(pane, expected.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    }

    // ---- one command at a time

    void whileACommandRunsNothingElseStarts()
    {
        auto d = make();
        showInstalled(*d, "requests", {"2.25.0", "2.0"}, "2.25.0");
        pip->put("hold", "");
        pip->put("status", "1");
        ModalAnswerer boxes;
        boxes.answer("Tamam");
        d->_updatePackage();
        // The recorded call shows that the command has really started, so what follows happens
        // while it runs.
        QTRY_COMPARE(pip->pythonCalls().size(), 1);
        for (QWidget *w : QList<QWidget *>{d->Search_button, d->Search_line, d->List_line, d->Download_button,
                                           d->Update_button})
            QVERIFY(!w->isEnabled());
        // The version selector stays usable, but it cannot offer the update again.
        QVERIFY(d->Version_list->isEnabled());
        // 2.0 differs from the installed 2.25.0, a change that enables the update button when no
        // command is running, as the end of this test shows.
        d->Version_list->setCurrentIndex(1);
        QVERIFY(!d->Update_button->isEnabled());
        // The slots are called directly because disabled buttons would swallow a click. Each must
        // refuse by itself, and the count of one call at the end proves it.
        d->_updatePackage();
        d->_btnClicked();
        d->_downloadPackage();
        pip->drop("hold");
        QVERIFY(boxes.waitForCount(1));
        PMDialog::waitForWorkers();
        QCOMPARE(pip->pythonCalls().size(), 1);
        // Once the command has ended, a version change is evaluated again.
        d->btnIsUninstall = true;
        // The selector already stands at 1, and setting the same index again signals nothing.
        // Going to 0 first makes the step back to 1 a change the dialog notices.
        d->Version_list->setCurrentIndex(0);
        d->Version_list->setCurrentIndex(1);
        QVERIFY(d->Update_button->isEnabled());
    }

    // ---- the refresh after a change

    void refreshSelectsThePackageByItsNormalisedName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QString>("selected");
        QTest::newRow("capitals") << "Requests" << QByteArray(R"([{"name": "requests", "version": "2.0"}])")
                                  << "requests";
        // "Zope.Interface" and "zope_interface" both normalise to "zope-interface", so the row is
        // found although neither spelling equals the other.
        QTest::newRow("dots and underscores")
            << "Zope.Interface" << QByteArray(R"([{"name": "requests", "version": "2.0"}, )"
                                              R"({"name": "zope_interface", "version": "6.0"}])")
            << "zope_interface";
        // No row matches "kivra-ornek". Of the two rows, "requests" was in the listing before the
        // install and "ornek" was not, so the newcomer is selected.
        QTest::newRow("listed under another name: a new one")
            << "kivra-ornek" << QByteArray(R"([{"name": "requests", "version": "2.0"}, )"
                                           R"({"name": "ornek", "version": "1.0"}])")
            << "ornek";
    }
    void refreshSelectsThePackageByItsNormalisedName()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, after);
        QFETCH(QString, selected);
        auto d = make();
        // Given after make(), so the dialog first knows the three default packages and has
        // something to compare the new listing with.
        pip->put("listing.next", after);
        d->Search_line->setText(typed);
        d->Version_list->addItem(QStringLiteral("1.0"));
        ModalAnswerer boxes;
        // Two answers: one for the success message and one for the look-up of the selected row,
        // which finds no index here.
        boxes.answer("Tamam").answer("Tamam");
        d->_downloadPackage();
        QVERIFY(boxes.waitForCount(2));
        QCOMPARE(d->List_line->currentItem()->text(), selected);
        QVERIFY(d->prev_dPackageDict.has_value());
        // The listing from before the refresh is kept with its three packages; telling a new name
        // from an old one depends on it.
        QCOMPARE(d->prev_dPackageDict->packages.size(), 3);
    }

    void slowFirstListingDoesNotUndoARefresh()
    {
        // Holds back the listing started by the constructor, so that it ends after the refresh and
        // carries the outdated "eski" of the next line.
        pip->put("slow-first", "");
        pip->put("listing.old", R"([{"name": "eski", "version": "1"}])");
        pip->setListing(R"([{"name": "yeni", "version": "1"}])");
        // Does not wait for rows, as the first listing has to be still running when the install
        // begins.
        auto d = make(-1);
        d->Search_line->setText(QStringLiteral("yeni"));
        d->Version_list->addItem(QStringLiteral("1"));
        ModalAnswerer boxes;
        boxes.answer("Tamam").answer("Tamam");
        d->_downloadPackage();
        QVERIFY(boxes.waitForCount(2));
        QCOMPARE(d->List_line->item(0)->text(), QStringLiteral("yeni"));
        PMDialog::waitForWorkers(); // the first listing has ended by now
        // Delivers whatever the late listing has queued. If its result were taken over, the single
        // row would now read "eski".
        QCoreApplication::processEvents();
        QCOMPARE(d->List_line->count(), 1);
        QCOMPARE(d->List_line->item(0)->text(), QStringLiteral("yeni"));
        QVERIFY(d->dPackageDict.packages.contains("yeni"));
    }

    // ---- reports after the dialog is gone; the end of the process

    void reportsForAGoneDialogAreDropped()
    {
        pip->put("hold", "");
        pip->put("out", "satır\n");
        ModalAnswerer boxes; // no box may show
        {
            auto d = make();
            d->Search_line->setText(QStringLiteral("requests"));
            d->_downloadPackage();
            // The dialog must not go before the command has started, or there would be no later
            // report to drop.
            QTRY_COMPARE(pip->pythonCalls().size(), 1);
        }
        // Lets the command finish now that its dialog is gone; its output and its success report
        // then have no receiver.
        pip->drop("hold");
        PMDialog::waitForWorkers();
        QCoreApplication::processEvents();
        QCOMPARE(boxes.count(), 0);
    }

    void processWaitsForRunningWorkers()
    {
        // Writes its mark a full second after starting and next to itself, so the file exists at
        // the child's end only if the child waited for the script.
        pip->bin.write("python3", R"(sleep 1; touch "$(dirname "$0")/done"; exit 1
)");
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(childVariable), QStringLiteral("1"));
        env.insert(QStringLiteral("KIVRA_HOME"), program->path());
        child.setProcessEnvironment(env);
        // Starts this very test program again; the variable set above sends its main() into
        // childMain().
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        // Checked right after the child has ended. A script left running on its own would not have
        // written the file yet.
        QVERIFY2(pip->exists("done"), "the process ended before its pip command");
    }

    // ---- helpers with rules of their own

    void versionsSortGreatestFirst_data()
    {
        QTest::addColumn<QStringList>("reply");
        QTest::addColumn<QStringList>("shown");
        // Runs of digits count by value: at the second number 10 is above 9 and 9 above 2, where
        // plain text order would put "1.9.0" first.
        QTest::newRow("numbers by value") << QStringList{"1.2", "1.10.0", "1.9.0"}
                                          << QStringList{"1.10.0", "1.9.0", "1.2"};
        // When one version continues the other, the longer one ranks higher, so "2.0.0rc1" comes
        // before "2.0.0".
        QTest::newRow("pre-release above") << QStringList{"2.0.0", "2.0.0rc1"} << QStringList{"2.0.0rc1", "2.0.0"};
        // 0 and 00 have the same value, so the two versions tie and come out in the reverse of the
        // order they arrived in. The next row swaps the input to show that the spelling plays no
        // part.
        QTest::newRow("equal runs: reply order reversed") << QStringList{"1.0", "1.00"} << QStringList{"1.00", "1.0"};
        QTest::newRow("equal runs, other order") << QStringList{"1.00", "1.0"} << QStringList{"1.0", "1.00"};
        // Converting these digits to an integer type would overflow; the run with more digits
        // still has to win.
        QTest::newRow("digit runs too long for any integer")
            << QStringList{"99999999999999999999999.1", "100000000000000000000000.0", "9"}
            << QStringList{"100000000000000000000000.0", "99999999999999999999999.1", "9"};
        // The first difference is the text after "1.0": b is above a, and both are above the dot
        // that starts ".post". The bare "1.0" has nothing left and comes last.
        QTest::newRow("text runs by character codes") << QStringList{"1.0b1", "1.0a2", "1.0.post1", "1.0"}
                                                      << QStringList{"1.0b1", "1.0a2", "1.0.post1", "1.0"};
        // Where text meets a number, text ranks higher, so both v entries come before 10; between
        // those two, 10 beats 2 by value.
        QTest::newRow("text first") << QStringList{"v2", "10", "v10"} << QStringList{"v10", "v2", "10"};
        QTest::newRow("empty") << QStringList{} << QStringList{};
    }
    void versionsSortGreatestFirst()
    {
        QFETCH(QStringList, reply);
        QFETCH(QStringList, shown);
        QCOMPARE(PMDialog::sortVersionsDescending(reply), shown);
    }

    void namesAreComparedNormalised_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("normalised");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "requests" << "requests" << true;
        // Normalising drops the surrounding blanks, but the validity check sees the name as given
        // and refuses it. The two functions are independent: a name can normalise well and still
        // be invalid.
        QTest::newRow("capitals, blanks around") << "  PyYAML " << "pyyaml" << false;
        // The three separators "._-" in a row become a single dash.
        QTest::newRow("runs of separators") << "Zope._-Interface" << "zope-interface" << true;
        QTest::newRow("leading dash") << "-r" << "-r" << false;
        // A trailing separator is turned into a dash like any other, yet a valid name has to end
        // in a letter or digit.
        QTest::newRow("trailing dot") << "abc." << "abc-" << false;
        QTest::newRow("one letter") << "x" << "x" << true;
        QTest::newRow("not ASCII") << "çay" << "çay" << false;
    }
    void namesAreComparedNormalised()
    {
        QFETCH(QString, name);
        QFETCH(QString, normalised);
        QFETCH(bool, valid);
        QCOMPARE(PMDialog::normalizedName(name), normalised);
        QCOMPARE(PMDialog::isValidPackageName(name), valid);
    }

    void listRowAddressesAreEncoded()
    {
        // A name with a capital, a letter outside ASCII, a blank and a plus sign, each of which an
        // address has to treat differently.
        pip->setListing(R"([{"name": "Çay Demlik+1", "version": "1"}])");
        auto d = make(1);
        d->List_line->setCurrentRow(0);
        ModalAnswerer boxes;
        boxes.answer("Tamam");
        // The box opens within this call, so its answer is prepared beforehand. Capturing keeps
        // whatever the look-up prints out of the test output.
        const QString out = captureStdout([&] { d->_listItemClicked(); });
        QCOMPARE(boxes.text(), QStringLiteral("Paket Bulunamadı!"));
        // The name is first put in lower case, then encoded: ç becomes its two UTF-8 bytes %C3%A7,
        // the blank %20 and the plus %2B. The second address, checked below, keeps the readable
        // name.
        QCOMPARE(QString::fromStdString(d->dPackageDict.entries.at("Json page").get<std::string>()),
                 QStringLiteral("http://127.0.0.1:9/pypi/%C3%A7ay%20demlik%2B1/json"));
        QCOMPARE(QString::fromStdString(d->dPackageDict.entries.at("PyPI page").get<std::string>()),
                 QStringLiteral("http://127.0.0.1:9/project/çay demlik+1/"));
        // A failed look-up still leaves the pane white and the update button shown.
        QVERIFY(!d->Update_button->isHidden());
        QCOMPARE(d->Description_line->styleSheet(), QStringLiteral("background-color: rgb(255, 255, 255);"));
        Q_UNUSED(out);
    }

    void searchLineChangeHidesUpdateOnlyWithoutSelection()
    {
        auto d = make();
        d->Update_button->show();
        d->List_line->setCurrentRow(1);
        d->Search_line->setText(QStringLiteral("a"));
        QVERIFY(!d->Update_button->isHidden());
        // clearSelection() removes the selection but leaves row 1 as the current one, so the rule
        // goes by what is selected and not by currentRow().
        d->List_line->clearSelection();
        // The text must differ from the one before, because a line edit signals no change when it
        // is set to the same text.
        d->Search_line->setText(QStringLiteral("ab"));
        QVERIFY(d->Update_button->isHidden());
    }

    void messagesIconByKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("icon");
        QTest::newRow("0") << 0 << int(QMessageBox::Information);
        QTest::newRow("1") << 1 << int(QMessageBox::Critical);
        // Kind 2 shows the information icon as 0 does; of these three, 1 alone is an error.
        QTest::newRow("2") << 2 << int(QMessageBox::Information);
    }
    void messagesIconByKind()
    {
        QFETCH(int, kind);
        QFETCH(int, icon);
        auto d = make();
        // Blocks by hand, without a command, so the widgets enabled further down can only have
        // been released by _messages().
        d->block();
        ModalAnswerer boxes;
        boxes.answer("Tamam");
        d->_messages(kind, QStringLiteral("metin"));
        QCOMPARE(boxes.icon(), QMessageBox::Icon(icon));
        QCOMPARE(boxes.text(), QStringLiteral("metin"));
        QVERIFY(d->Search_line->isEnabled() && d->Search_button->isEnabled() && d->List_line->isEnabled());
        // Unblocking leaves these two off; they need a package that has been looked up first.
        QVERIFY(!d->Download_button->isEnabled() && !d->Update_button->isEnabled());
    }
};

int main(int argc, char **argv)
{
    // Decided before an application object exists, since childMain() creates its own and a process
    // may hold one at a time. This choice is also why the file has a main() of its own instead of
    // QTEST_MAIN.
    if (qEnvironmentVariableIsSet(childVariable))
        return childMain(argc, argv);
    QApplication app(argc, argv);
    TestPMDialog test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_pmdialog.moc"
