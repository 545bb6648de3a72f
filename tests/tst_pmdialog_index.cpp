// The package manager against the stand-in package index: the details pane
// as it renders, the release order, the buttons for installed and not
// installed packages, look-up failures, a redirect, a version that a shell
// would read, and a successful install shown as installed before its
// message. pip3 and python3 are stand-ins on PATH that record their calls.
#include "Components/TopMenu/Settings/pmdialog.h"
#include "configuration.h"
#include "modalanswerer.h"
#include "pmdialog_testkit.h"
#include "resources.h"
#include "standinservice.h"
#include "tempprogramdir.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QtTest>
#include <memory>

namespace {

// A reply with a requirement holding a single quote, printed between double quotes.
QByteArray fixture(const char *name)
{
    // The macro is joined to the path as a string literal at compile time, so the replies are read
    // from the source tree and not from the working directory, which one of the tests changes.
    QFile f(QStringLiteral(KIVRA_SOURCE_DIR "/tests/pm_fixtures/") + QLatin1String(name));
    // A file that cannot be opened gives an empty reply and no failure here; it would only show
    // later, as a look-up that goes wrong.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads an entry of the package dictionary as text. A null or a list gives the marker instead of
// an exception from get(), so the comparison fails with a readable value and a null can be told
// from an empty text.
QString text(const nlohmann::ordered_json &v)
{
    return v.is_string() ? QString::fromStdString(v.get<std::string>()) : QStringLiteral("<not a text>");
}

// The rows of the version box from top to bottom, so that one comparison covers order, count and
// duplicates.
QStringList versions(PMDialog &d)
{
    QStringList out;
    for (int i = 0; i < d.Version_list->count(); ++i)
        out << d.Version_list->itemText(i);
    return out;
}

} // namespace

class TestPMDialogIndex : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramDir> program;
    std::unique_ptr<PipBench> pip;
    std::unique_ptr<StandInService> index;
    std::unique_ptr<QMainWindow> main;

    // Makes the dialog and waits until its package list is filled. The caller holds the dialog in
    // a local, so it is gone before cleanup() deletes the main window that was passed to it.
    std::unique_ptr<PMDialog> make()
    {
        auto d = std::make_unique<PMDialog>(main.get(), nullptr);
        // On failure QTRY_COMPARE does a plain return, which would not compile in a function that
        // returns a pointer, hence the void lambda. The count of 3 binds every test: a listing put
        // in place before make() must have exactly three packages.
        [&] { QTRY_COMPARE(d->List_line->count(), 3); }();
        return d;
    }
    // Picks a row as a mouse click would. A failed check leaves only this helper, so the calling
    // test goes on to its own checks.
    void click(PMDialog &d, const QString &row)
    {
        // value(0) gives a null pointer when no row matches, where first() would not be allowed on
        // an empty list.
        QListWidgetItem *item = d.List_line->findItems(row, Qt::MatchExactly).value(0);
        QVERIFY(item);
        d.List_line->setCurrentItem(item);
        // Setting the current item does not send itemClicked, so the signal is sent by hand.
        emit d.List_line->itemClicked(item);
    }
    QString url() const { return index->url(); }

private slots:
    void initTestCase()
    {
        kivraInitResources();
        index = std::make_unique<StandInService>();
        // When this fails, Qt Test runs none of the test functions, as all of them rely on the
        // service.
        QVERIFY2(index->start(), qPrintable(index->errorText()));
        index->addPackage("requests", fixture("requests.json"));
    }
    void cleanupTestCase() { index.reset(); }

    void init()
    {
        program = std::make_unique<TempProgramDir>(QStringList{QStringLiteral("qssfiles")});
        pip = std::make_unique<PipBench>();
        main = std::make_unique<QMainWindow>();
    }
    void cleanup()
    {
        PMDialog::waitForWorkers();
        QCoreApplication::processEvents();
        main.reset();
        pip.reset();
        program.reset();
        // The service outlives the test, so a fault that was set up but not used up would
        // otherwise hit a later look-up.
        index->clearFaults();
    }

    void instructionTextNamesTheIndexHost()
    {
        auto d = make();
        // Only the host is named in the text, without the scheme or the path of the base address.
        QVERIFY(d->Description_line->toPlainText().startsWith(
            QStringLiteral("Paketler 127.0.0.1 siyesinden indirilmektedir. Aradığınız paket 127.0.0.1 sitesinde")));
    }

    void clickedInstalledPackageShowsItsDetails()
    {
        auto d = make();
        click(*d, "requests");
        // The requirements are printed as a Python list would be: a text goes between single
        // quotes, but the PySocks entry holds 'socks' and so goes between double quotes.
        QCOMPARE(d->Description_line->toPlainText(),
                 QStringLiteral("REQUESTS\n\n\n"
                                "İndirilen versiyon : 2.25.0\n\n\n"
                                "Güncel versiyon : 2.25.1 \n"
                                "Açıklama :Python HTTP for Humans. \n"
                                "Anasayfa : https://requests.readthedocs.io  \n"
                                "PyPI sayfası :%1/project/requests/ \n"
                                "Yazar : Kenneth Reitz \n"
                                "Gerekli olanlar : ['idna<3,>=2.5', \"PySocks!=1.5.7,>=1.5.6; extra == 'socks'\"]")
                     .arg(url()));
        QCOMPARE(d->Description_line->textCursor().position(), 0);
        QCOMPARE(d->Description_line->styleSheet(), QStringLiteral("background-color: rgb(255, 255, 255);"));
        // Parts of a version compare as numbers: 2.10.0 stands above 2.9.0, which sorting as text
        // would turn round.
        QCOMPARE(versions(*d), (QStringList{"2.25.1", "2.25.0", "2.10.0", "2.9.0"}));
        // The installed version is chosen although the newer 2.25.1 is the first row.
        QCOMPARE(d->Version_list->currentText(), QStringLiteral("2.25.0"));
        QCOMPARE(d->dwnVersion, QStringLiteral("2.25.0"));
        QVERIFY(d->btnIsUninstall);
        QCOMPARE(d->Download_button->text(), QStringLiteral("Kaldır"));
        QVERIFY(d->Download_button->isEnabled());
        // isHidden() and not isVisible(): the dialog is not shown here, so isVisible() would be
        // false for every child, while isHidden() tells whether the button itself was hidden.
        QVERIFY(!d->Update_button->isHidden());
        QVERIFY(!d->Update_button->isEnabled());
        // Another version offers the update; the installed one takes it back.
        d->Version_list->setCurrentIndex(0);
        QVERIFY(d->Update_button->isEnabled());
        d->Version_list->setCurrentIndex(1);
        QVERIFY(!d->Update_button->isEnabled());
        QCOMPARE(text(d->dPackageDict.entries.at("Json page")), url() + QStringLiteral("/pypi/requests/json"));
        // The service also holds the requests of earlier tests, so the last one is taken as the
        // request of this click.
        const auto sent = index->requests("/pypi/requests/json").last();
        QCOMPARE(sent["method"].toString(), QStringLiteral("GET"));
        QCOMPARE(sent["user_agent"].toString(), QStringLiteral("KiVra Paket Yoneticisi"));
    }

    void searchForAPackageThatIsNotInstalled()
    {
        index->addPackage("flask", R"({"info": {"author": null, "name": "Flask", "version": "3.0.0",
            "summary": "<b>kalın</b> &amp; <i>eğik", "home_page": null, "requires_dist": null},
            "releases": {"2.3.3": [], "3.0.0": []}})");
        auto d = make();
        // A row is selected beforehand so that the -1 checked below shows that the search cleared
        // the selection.
        d->List_line->setCurrentRow(1);
        d->Search_line->setText(QStringLiteral("  Flask "));
        QTest::keyClick(d->Search_line, Qt::Key_Return);
        // The typed "  Flask " is asked for as "flask", trimmed and in lower case. The plain count
        // of 1 works because no other test here looks up this name.
        QCOMPARE(index->requests("/pypi/flask/json").size(), 1);
        // Text of the index goes into the pane as plain text; nulls are empty.
        QCOMPARE(d->Description_line->toPlainText(),
                 QStringLiteral("FLASK\n\n\nGüncel versiyon : 3.0.0 \nAçıklama :<b>kalın</b> &amp; <i>eğik \n"
                                "Anasayfa :   \nPyPI sayfası :%1/project/flask/ \nYazar :  \nGerekli olanlar : ")
                     .arg(url()));
        // Nulls in the reply must be stored as empty texts; a null left in place would give the
        // marker of text().
        QCOMPARE(text(d->dPackageDict.entries.at("Author")), QString());
        QCOMPARE(text(d->dPackageDict.entries.at("Requirements")), QString());
        QCOMPARE(d->dPackageDict.entries.at("isInstalled"), nlohmann::ordered_json(false));
        QVERIFY(!d->btnIsUninstall);
        QCOMPARE(d->Download_button->text(), QStringLiteral("Kur"));
        QVERIFY(d->Download_button->isEnabled());
        QVERIFY(d->Update_button->isHidden());
        QVERIFY(!d->Update_button->isEnabled());
        QCOMPARE(d->List_line->currentRow(), -1);
        QCOMPARE(d->Version_list->currentIndex(), 0);
        QCOMPARE(d->Version_list->currentText(), QStringLiteral("3.0.0"));
        // Choosing another version changes nothing for a package not installed.
        d->Version_list->setCurrentIndex(1);
        QVERIFY(!d->Update_button->isEnabled());
    }

    void searchFindsTheInstalledRowInAnyFormOfTheName()
    {
        // The reply, the installed list and the search each write the name differently, with "-",
        // "_" or "." between its parts.
        index->addPackage("typing-extensions", R"({"info": {"author": "", "name": "typing_extensions",
            "version": "4.8.0", "summary": "", "home_page": "", "requires_dist": []},
            "releases": {"4.5.0": [], "4.8.0": []}})");
        auto d = make();
        d->Search_line->setText(QStringLiteral("Typing.Extensions"));
        d->_searchQuery(d->Search_line);
        // The request keeps the typed dot and only lowers the case; the match with the row
        // typing_extensions is made separately from the address.
        QCOMPARE(text(d->dPackageDict.entries.at("Json page")), url() + QStringLiteral("/pypi/typing.extensions/json"));
        QCOMPARE(d->List_line->currentItem()->text(), QStringLiteral("typing_extensions"));
        QVERIFY(!d->Update_button->isHidden());
        QCOMPARE(d->dwnVersion, QStringLiteral("4.5.0"));
        QCOMPARE(d->Version_list->currentText(), QStringLiteral("4.5.0"));
        QVERIFY(!d->Update_button->isEnabled());
        QVERIFY(d->Description_line->toPlainText().contains(QStringLiteral("İndirilen versiyon : 4.5.0\n")));
        // An empty list prints as [], unlike the null of the flask test, which prints nothing.
        QVERIFY(d->Description_line->toPlainText().endsWith(QStringLiteral("Gerekli olanlar : []")));
        QCOMPARE(d->Download_button->text(), QStringLiteral("Kaldır"));
    }

    void releasesInTheirOrder()
    {
        // "1.00" comes before "1.0" in the reply: equal runs keep the reply's
        // order, and the reversal puts the later first.
        index->addPackage("surumler", R"({"info": {"author": "", "name": "surumler", "version": "2.0.0rc1",
            "summary": "", "home_page": "", "requires_dist": []},
            "releases": {"1.00": [], "1.0": [], "1.2": [], "1.10.0": [], "1.9.0": [], "2.0.0": [], "2.0.0rc1": []}})");
        auto d = make();
        d->Search_line->setText(QStringLiteral("surumler"));
        d->_searchQuery(d->Search_line);
        // 1.10.0 goes above 1.9.0 by number, and 2.0.0rc1 goes above 2.0.0, so a longer version
        // with the same start counts as the later one here.
        QCOMPARE(versions(*d), (QStringList{"2.0.0rc1", "2.0.0", "1.10.0", "1.9.0", "1.2", "1.0", "1.00"}));
        QCOMPARE(d->Version_list->currentText(), QStringLiteral("2.0.0rc1"));
    }

    void emptyReleasesStillShowTheDetails()
    {
        index->addPackage("bos", R"({"info": {"author": "A", "name": "bos", "version": "1",
            "summary": "", "home_page": "", "requires_dist": []}, "releases": {}})");
        auto d = make();
        d->Search_line->setText(QStringLiteral("bos"));
        d->_searchQuery(d->Search_line);
        QCOMPARE(d->Version_list->count(), 0);
        QVERIFY(d->Description_line->toPlainText().startsWith(QStringLiteral("BOS\n")));
    }

    void redirectedLookUpIsFollowed()
    {
        index->addPackage("yeni-ad", R"({"info": {"author": "", "name": "yeni-ad", "version": "1.0",
            "summary": "", "home_page": "", "requires_dist": []}, "releases": {"1.0": []}})");
        QVERIFY(index->redirectPackage("eski-ad", url() + QStringLiteral("/pypi/yeni-ad/json")));
        auto d = make();
        d->Search_line->setText(QStringLiteral("eski-ad"));
        d->_searchQuery(d->Search_line);
        // The heading comes from the name in the reply, not from the name typed.
        QVERIFY(d->Description_line->toPlainText().startsWith(QStringLiteral("YENI-AD\n")));
        QCOMPARE(versions(*d), QStringList{"1.0"});
    }

    void failedLookUps_data()
    {
        QTest::addColumn<int>("kind");
        // Whether the four versions of the package shown before are still in the box afterwards. A
        // 404 body that parses as JSON empties it; a body that does not parse, or no reply, leaves
        // it alone.
        QTest::addColumn<bool>("versionsKept");
        QTest::newRow("404 with a JSON body") << 0 << false;
        QTest::newRow("body that is not JSON") << 1 << true;
        QTest::newRow("service down") << 2 << true;
    }
    void failedLookUps()
    {
        QFETCH(int, kind);
        QFETCH(bool, versionsKept);
        auto d = make();
        // Fills the pane, the version box and the selection first, so that there is something a
        // failed look-up could wrongly change.
        click(*d, "requests");
        const QString paneBefore = d->Description_line->toPlainText();
        d->Search_line->setText(QStringLiteral("yokboyle"));
        if (kind == 1)
            QVERIFY(index->failNextReply(200, "<html>", "/pypi/yokboyle/json", 0, "text/html"));
        // Kind 2 turns only this dialog to another address, so the shared service keeps running
        // for the later tests. Kind 0 needs no set-up, as no package of this name is added.
        if (kind == 2)
            d->baseUrl = QStringLiteral("https://127.0.0.1:9/pypi/");
        // The answer is set before the search because the box opens inside the call; the count is
        // checked right after it, with no wait.
        ModalAnswerer boxes;
        boxes.answer("Tamam");
        const QString out = captureStdout([&] { d->_searchQuery(d->Search_line); });
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.text(), QStringLiteral("Paket Bulunamadı!"));
        QCOMPARE(boxes.icon(), QMessageBox::Critical);
        QCOMPARE(d->Version_list->count(), versionsKept ? 4 : 0);
        QCOMPARE(d->Description_line->toPlainText(), paneBefore);
        QCOMPARE(d->List_line->currentItem()->text(), QStringLiteral("requests"));
        // After a failure the learner must be able to search again at once.
        QVERIFY(d->Search_line->isEnabled() && d->Search_button->isEnabled() && d->List_line->isEnabled());
        QVERIFY(!out.isEmpty());
    }

    // The dialog shown, as the learner has it: a shown dialog has a default
    // button, which takes every Return that the focused widget leaves.
    void oneReturnIsOneLookUp_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("lookUps");
        QTest::newRow("search field") << "line" << 1;
        QTest::newRow("search button") << "button" << 1;
        QTest::newRow("package list") << "list" << 0;
        QTest::newRow("version box") << "versions" << 0;
    }
    void oneReturnIsOneLookUp()
    {
        QFETCH(QString, focus);
        QFETCH(int, lookUps);
        auto d = make();
        d->show();
        // Key presses and focus need an active window, so the test waits for it.
        QVERIFY(QTest::qWaitForWindowActive(d.get()));
        // Without a default button no stray Return could start a second look-up, and the counts
        // below would prove nothing.
        bool hasDefault = false;
        for (QPushButton *b : d->findChildren<QPushButton *>())
            hasDefault = hasDefault || b->isDefault();
        QVERIFY(hasDefault);
        click(*d, "requests"); // fills the version box
        d->Search_line->setText(QStringLiteral("requests"));
        // The click above has already made a request, so only the difference is compared.
        const int before = index->requests("/pypi/requests/json").size();
        QWidget *target = focus == "line"     ? static_cast<QWidget *>(d->Search_line)
                          : focus == "button" ? static_cast<QWidget *>(d->Search_button)
                          : focus == "list"   ? static_cast<QWidget *>(d->List_line)
                                              : static_cast<QWidget *>(d->Version_list);
        target->setFocus();
        QTRY_VERIFY(target->hasFocus());
        // Return and the keypad's Enter are separate keys. Both are pressed, so the search field
        // must give 2 * 1 = 2 requests and the package list 2 * 0 = 0.
        QTest::keyClick(target, Qt::Key_Return);
        QTest::keyClick(target, Qt::Key_Enter);
        QCOMPARE(index->requests("/pypi/requests/json").size() - before, 2 * lookUps);
    }

    void unknownNameGivesOneBoxForOneReturn()
    {
        auto d = make();
        d->show();
        QVERIFY(QTest::qWaitForWindowActive(d.get()));
        d->Search_line->setText(QStringLiteral("yokboyle"));
        d->Search_line->setFocus();
        // The failed look-ups above ask for the same name, so the count need not start at zero.
        const int before = index->requests("/pypi/yokboyle/json").size();
        ModalAnswerer boxes;
        boxes.answer("Tamam");
        captureStdout([&] { QTest::keyClick(d->Search_line, Qt::Key_Return); });
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.text(), QStringLiteral("Paket Bulunamadı!"));
        QCOMPARE(index->requests("/pypi/yokboyle/json").size() - before, 1);
    }

    void invalidNameIsNotLookedUp()
    {
        auto d = make();
        // Without a path the requests for all addresses are counted, so a look-up under any
        // changed form of the name would show too.
        const int before = index->requests().size();
        d->Search_line->setText(QStringLiteral("-r requirements.txt"));
        ModalAnswerer boxes;
        boxes.answer("Tamam");
        QTest::mouseClick(d->Search_button, Qt::LeftButton);
        QCOMPARE(boxes.text(), QStringLiteral("Paket Bulunamadı!"));
        QCOMPARE(index->requests().size(), before);
    }

    void replyWithoutInfoIsPrintedByTheClick()
    {
        index->addPackage("bilgisiz", R"({"releases": {"1.0": []}})");
        // The packages a and b only bring the listing to the three rows that make() waits for.
        pip->setListing(R"([{"name": "bilgisiz", "version": "1.0"}, {"name": "a", "version": "1"},)"
                        R"( {"name": "b", "version": "1"}])");
        auto d = make();
        ModalAnswerer boxes; // no box
        const QString out = captureStdout([&] { click(*d, "bilgisiz"); });
        // The missing key is printed once, in quotes, on a line of its own, and no box opens.
        QCOMPARE(printedLines(out, "'info'"), QStringList{"'info'"});
        QCOMPARE(boxes.count(), 0);
        QVERIFY(!d->Update_button->isHidden());
    }

    void installedVersionNotReleasedOffersTheUpdate()
    {
        pip->setListing(R"([{"name": "requests", "version": "2.26.0.dev0"}, {"name": "a", "version": "1"},)"
                        R"( {"name": "b", "version": "1"}])");
        auto d = make();
        click(*d, "requests");
        // 2.26.0.dev0 is not among the releases, so no row can be chosen; an empty choice differs
        // from the installed version, and the update is offered.
        QCOMPARE(d->Version_list->currentIndex(), -1);
        QVERIFY(d->Update_button->isEnabled());
    }

    void versionWithShellCharactersReachesPipAsOneArgument()
    {
        // Written with escapes and not as a raw string, because the )" after kabuk2 would end a
        // raw string early.
        index->addPackage("tuhaf", "{\"info\": {\"author\": \"\", \"name\": \"tuhaf\", \"version\": \"1.0\", \"summary\": \"\","
                                   " \"home_page\": \"\", \"requires_dist\": []},"
                                   " \"releases\": {\"1.0;touch kabuk1&$(touch kabuk2)\": [], \"0.1\": []}}");
        pip->put("status", "1");
        // A shell that ran the touch commands would make its files in the working directory, so
        // that is set to the place checked below.
        QDir::setCurrent(program->path());
        auto d = make();
        d->Search_line->setText(QStringLiteral("tuhaf"));
        d->_searchQuery(d->Search_line);
        // The odd version sorts above 0.1 and is therefore the chosen row, the one the button
        // installs.
        QCOMPARE(d->Version_list->currentText(), QStringLiteral("1.0;touch kabuk1&$(touch kabuk2)"));
        ModalAnswerer boxes;
        boxes.answer("Tamam");
        d->_btnClicked();
        QVERIFY(boxes.waitForCount(1));
        // The whole version must arrive as one element of the list, with its semicolon, ampersand
        // and brackets unchanged.
        QCOMPARE(pip->pythonCalls(), (QList<QStringList>{{"-m", "pip", "install", "tuhaf==1.0;touch kabuk1&$(touch kabuk2)",
                                                          "--disable-pip-version-check"}}));
        QVERIFY(!QFile::exists(program->file("kabuk1")));
        QVERIFY(!QFile::exists(program->file("kabuk2")));
        // Leaves the temporary directory before cleanup() releases it.
        QDir::setCurrent(QDir::tempPath());
    }

    void successfulInstallIsShownAsInstalledBeforeItsMessage()
    {
        index->addPackage("kivraornek", R"({"info": {"author": "K", "name": "kivraornek", "version": "2.0",
            "summary": "Örnek", "home_page": "", "requires_dist": []}, "releases": {"1.0": [], "2.0": []}})");
        auto d = make();
        d->Search_line->setText(QStringLiteral("KivraOrnek"));
        d->_searchQuery(d->Search_line);
        // The older release is chosen, so that the checks can tell the version installed from the
        // newest one, 2.0.
        d->Version_list->setCurrentIndex(1); // 1.0
        pip->put("listing.next", R"([{"name": "PyQt5", "version": "5.15.9"}, {"name": "requests", "version": "2.25.0"},)"
                                 R"( {"name": "Typing_Extensions", "version": "4.5.0"}, {"name": "kivraornek", "version": "1.0"}])");
        SignalLog log(d.get());
        ModalAnswerer boxes;
        QString downloadText;
        bool updateShown = false;
        QString pane;
        // This runs while the message box is open and notes what the dialog shows at that moment.
        // Read after the box had closed, the same values would not prove that the update came
        // first. Accepting the box lets the dialog go on.
        boxes.act([&](QWidget *w) {
            downloadText = d->Download_button->text();
            updateShown = !d->Update_button->isHidden();
            pane = d->Description_line->toPlainText();
            static_cast<QDialog *>(w)->accept();
        });
        d->_btnClicked();
        QVERIFY(boxes.waitForCount(1));
        QCOMPARE(boxes.text(), QStringLiteral("Kurulum Başarı ile Tamamlandı."));
        // Item 3 follows -m, pip and install. The name goes to pip as it was typed, while the list
        // below shows it in lower case.
        QCOMPARE(pip->pythonCalls().value(0).value(3), QStringLiteral("KivraOrnek==1.0"));
        // The order is the point: the result, then the update, then the message. Entries starting
        // with out: are left out of the comparison.
        QCOMPARE(log.without("out:"),
                 (QStringList{"ok:KivraOrnek:true", "update", "msg:0:Kurulum Başarı ile Tamamlandı."}));
        QCOMPARE(downloadText, QStringLiteral("Kaldır"));
        QVERIFY(updateShown);
        QVERIFY(pane.contains(QStringLiteral("İndirilen versiyon : 1.0\n")));
        QCOMPARE(d->List_line->currentItem()->text(), QStringLiteral("kivraornek"));
        QCOMPARE(d->Version_list->currentText(), QStringLiteral("1.0"));
    }
};

// Widgets need a QApplication, which this macro creates. The moc file is included below because
// the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestPMDialogIndex)
#include "tst_pmdialog_index.moc"
