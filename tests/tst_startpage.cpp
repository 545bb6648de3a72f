// The start page with a real (hidden) main window: its window and panels, the
// menu entries and recent files handing over to the main window, the file
// named on the command line, the missing-file question, and a page that
// still comes up when a setting or the recent-file list is broken.
#include "Components/StartPage/emptyrecent.h"
#include "Components/StartPage/startpage.h"
#include "Components/StartPage/uc_sp_menuitem.h"
#include "Components/StartPage/uc_sp_recentitem.h"
#include "kivra.h"
#include "modalanswerer.h"
#include "resources.h"
#include "startpage_testkit.h"
#include "tabwidget.h"
#include "tempprogramdir.h"
#include "ui/pictures.h"

#include <algorithm>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QtTest>
#include <memory>

using sptest::StdoutCapture;
using uc_sp_recentitem::UcSpRecentItem;

namespace {

// Rounds toward minus infinity, where plain int division rounds toward zero: floorDiv(-5, 2) gives
// -3, while -5 / 2 gives -2. The divisor must not be 0, because the resulting infinity has no int
// value.
int floorDiv(int a, int b)
{
    return int(std::floor(double(a) / double(b)));
}

// Tests fill this with brace lists, so the order of the fields matters: name, path, then date as
// day/month/year and time.
struct Record {
    QString filename, filepath, opendate;
};

// Builds the text of the recent-file list in the order given. QString goes through UTF-8 both
// ways, so Turkish letters and emoji survive. The dump is compact: no records give {"files":[]}.
QByteArray recentsJson(const QList<Record> &records)
{
    // Starts as an explicit array, because a default json value is null and an empty record list
    // would then be written as null instead of [].
    nlohmann::ordered_json files = nlohmann::ordered_json::array();
    for (const Record &r : records)
        files.push_back({{"filename", r.filename.toStdString()},
                         {"filepath", r.filepath.toStdString()},
                         {"opendate", r.opendate.toStdString()}});
    return QByteArray::fromStdString(nlohmann::ordered_json{{"files", files}}.dump());
}

} // namespace

// Qt Test calls initTestCase once, then init and cleanup around each data row, so a row starts
// with its own program folder, main window and settings. A test first writes the settings and
// records it needs, then calls makePage, then clicks and checks where the user ended up.
class TestStartPage : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramDir> dir;
    // The page receives this window as a raw pointer, so the window has to outlive the page.
    std::unique_ptr<kivra::MainWindow> w;
    std::unique_ptr<StartPage> page;

    void setRecents(const QList<Record> &records) { dir->writeFile("Data/recents.json", recentsJson(records)); }
    void setSetting(const QString &section, const QString &key, const QString &value)
    {
        Configuration().updateConfig(section, key, value);
    }
    // Builds the page with what is on disk at that moment, so setSetting and setRecents belong
    // before it. The first argument is the program name, as in a real command line; a file to open
    // comes second. The page becomes visible without a show() here. The returned pointer stays
    // owned by the fixture.
    StartPage *makePage(const QStringList &arguments = {QStringLiteral("kivra")})
    {
        page = std::make_unique<StartPage>(w.get(), arguments);
        // The lists place their row widgets once the event loop runs, as it
        // does before the learner's first click.
        QTest::qWait(20);
        return page.get();
    }
    // The menu row of that title, clicked on its item widget the way the
    // learner clicks it.
    void clickMenu(const QString &title)
    {
        // A row without its item widget gives a null cast and is passed over, so this helper works
        // only on rows that were built with their widgets. The loop ends at the first matching
        // title, since the click may already have hidden the page.
        for (int i = 0; i < page->lw_menu->count(); ++i) {
            auto *item = qobject_cast<UcSpMenuItem *>(page->lw_menu->itemWidget(page->lw_menu->item(i)));
            if (item && item->lbl_title->text() == title) {
                QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(20, 20));
                return;
            }
        }
        // QFAIL records the failure and returns from this helper only; the calling test goes on to
        // its next check.
        QFAIL(qPrintable("no menu row " + title));
    }
    void clickRecent(int row)
    {
        QTest::qWait(20); // a reloaded list places its row widgets later
        // The row counts from 0 in the list as it stands now, so after a removal the rows below
        // have moved up by one.
        QWidget *item = page->lw_recent->itemWidget(page->lw_recent->item(row));
        QVERIFY(item);
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(20, 20));
    }
    // Reads the paths from the data stored on the rows and not from their widgets, so it also
    // works for rows that have none, and gives the paths in the order shown.
    QStringList recentPaths() const
    {
        QStringList out;
        for (int i = 0; i < page->lw_recent->count(); ++i)
            out << page->lw_recent->item(i)->data(Qt::UserRole).toMap().value("filepath").toString();
        return out;
    }
    // Not the opposite of stayed(): with both windows visible, or both hidden, the two functions
    // are false together. Test the one that is meant instead of negating the other.
    bool handedOver() const { return w->isVisible() && !page->isVisible(); }
    bool stayed() const { return !w->isVisible() && page->isVisible(); }
    // Creates or overwrites a file in the home folder and returns its absolute path. The QFile
    // closes when the function returns, so the caller finds the text on disk. The default text is
    // the one existingRecentOpens compares with the editor; cleanup deletes the file.
    QString writeHomeFile(const QString &name, const QByteArray &text = "print('merhaba')\n")
    {
        const QString path = QDir::home().absoluteFilePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(text);
        return path;
    }

private slots:
    void initTestCase()
    {
        kivraInitResources();
        // Later steps make home the current folder and write files into it, so it has to exist.
        // mkpath also succeeds when the folder is already there.
        QDir().mkpath(QDir::homePath());
    }
    void init()
    {
        // The folder comes first because the style sheet below is read from it, and the main
        // window is built last, with settings and style sheet already in place.
        dir = std::make_unique<TempProgramDir>(QStringList{"qssfiles", "Data"});
        // The first-run reset has happened unless a test says otherwise.
        setSetting("PreferenceRecent", "prefrecent", "second");
        QFile sheet(dir->file("qssfiles/style.qss"));
        // A failure here keeps Qt Test from running the test function, which would otherwise work
        // with a null main window.
        QVERIFY(sheet.open(QIODevice::ReadOnly));
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
        w = std::make_unique<kivra::MainWindow>();
        // Home becomes the current folder again for each row. The bare name komut.py in
        // commandLineFile is expected to be found there.
        QDir::setCurrent(QDir::homePath());
    }
    void cleanup()
    {
        // The pickers are static and outlive a test, while the lambdas set by the tests capture
        // local variables by reference. Clearing them here, which also happens after a failed
        // test, keeps a later test from calling into variables that are gone.
        kivra::MainWindow::setSaveAsPicker({});
        kivra::MainWindow::setOpenPicker({});
        // The page goes before the window it points to, and the program folder goes last, after
        // both.
        page.reset();
        w.reset();
        qApp->setStyleSheet(QString());
        // Takes away what writeHomeFile and the save test left behind, so no row finds a file of
        // an earlier one. QDir::Files leaves subfolders and hidden files alone.
        for (const QString &name : QDir::home().entryList(QDir::Files))
            QDir::home().remove(name);
        dir.reset();
    }

    // Writes no records, so this is the page as it looks with an empty recent-file list.
    void windowAndPanels()
    {
        makePage();
        QVERIFY(page->isVisible());
        QVERIFY(!w->isVisible());
        QCOMPARE(page->objectName(), QStringLiteral("StartPage"));
        QCOMPARE(page->size(), QSize(1004, 660));
        QVERIFY(page->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(page->testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(!page->isModal());
        QCOMPARE(page->windowTitle(), QStringLiteral("KiVra Kod Editörü"));
        QVERIFY(!page->windowIcon().isNull());
        QCOMPARE(page->parentWidget(), nullptr);
        QCOMPARE(page->mainWindow.data(), w.get());
        // centred in the available area; on a screen smaller than the page it starts at the corner
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // With an available area of 1920 x 1040 at (0, 0) this expects (458, 190). With 800 x 600
        // both differences are negative, -204 and -60, and max lifts the halves to 0, so the page
        // starts at the corner of the area.
        QCOMPARE(page->pos(), QPoint(area.x() + std::max(0, floorDiv(area.width() - 1004, 2)),
                                     area.y() + std::max(0, floorDiv(area.height() - 660, 2))));
        // These are object names, looked up through the whole widget tree. A missing one is
        // printed as the failure message.
        for (const char *name : {"CustomWidget", "pnlContent", "pnl_left", "pnl_right", "lblImageMenu", "lwMenu",
                                 "closeButtonStartPage"})
            QVERIFY2(page->findChild<QWidget *>(name), name);
        QCOMPARE(page->container_widget->geometry(), QRect(0, 0, 1004, 660));

        // The four entries, in order, each with its code and picture; the
        // help entry is not a row of the list.
        const QStringList titles{"Örnek Uygulama", "Yeni", "Aç", "Atla"};
        const QStringList descs{"Merhaba Dünya uygulaması oluştur", "Boş Python dosyası oluştur",
                                "Mevcut Python Dosyası Aç", "Editör Ekranını Aç"};
        const QStringList codes{"example", "new", "open", "skip"};
        QCOMPARE(page->lw_menu->count(), 4);
        for (int i = 0; i < 4; ++i) {
            QListWidgetItem *row = page->lw_menu->item(i);
            auto *item = qobject_cast<UcSpMenuItem *>(page->lw_menu->itemWidget(row));
            QVERIFY(item);
            QCOMPARE(item->lbl_title->text(), titles[i]);
            QCOMPARE(item->lbl_description->text(), descs[i]);
            QVERIFY(!item->lbl_icon->pixmap(Qt::ReturnByValue).isNull());
            QCOMPARE(row->data(Qt::UserRole).toString(), codes[i]);
            // A list widget takes the height of a row from the item, not from the widget placed on
            // it. If the two hints differed, the widget would be cut off or leave a gap.
            QCOMPARE(row->sizeHint(), item->sizeHint());
        }
        // Nothing is preselected in either list when the page opens.
        QVERIFY(!page->lw_menu->currentIndex().isValid());
        QVERIFY(!page->lw_recent->currentIndex().isValid());
        QVERIFY(page->btnHelp);
        QCOMPARE(page->btnHelp->lbl_title->text(), QStringLiteral("Yardım"));
        QCOMPARE(page->btnHelp->lbl_description->text(), QStringLiteral("KiVra Yardım"));
        QCOMPARE(page->btnHelp->parentWidget(), page->pnl_left);
        QCOMPARE(page->btnHelp->contentsMargins(), QMargins(260, 0, 0, 0));

        QCOMPARE(page->closePushButton->text(), QStringLiteral("X"));
        QCOMPARE(page->closePushButton->size(), QSize(30, 30));
        QCOMPARE(page->closePushButton->parentWidget(), page->pnl_left);
        QCOMPARE(page->closePushButton->pos(), QPoint(0, 0));

        // No recent file: the placeholder alone, without the title.
        QVERIFY(page->emptyrecent);
        QVERIFY(page->emptyrecent->isVisible());
        QCOMPARE(page->emptyrecent->parentWidget(), page->pnl_right);
        QVERIFY(!page->lbl_title_recent->isVisible());
        QVERIFY(!page->lw_recent->isVisible());
        // Compared byte for byte, with a space after the colon. The compact output of recentsJson
        // has none, so the two forms of an empty list do not match each other.
        QCOMPARE(dir->readFile("Data/recents.json"), QByteArray("{\"files\": []}"));
    }

    // Qt Test runs a function ending in _data first and then calls the test of the same name once
    // per row. Here "windows" alone expects "r"; the other values, the empty one included, expect
    // "X".
    void closeButtonGlyph_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("glyph");
        QTest::newRow("windows") << "windows" << "r";
        QTest::newRow("xterm") << "xterm" << "X";
        QTest::newRow("mac") << "mac" << "X";
        QTest::newRow("empty") << "" << "X";
    }
    void closeButtonGlyph()
    {
        QFETCH(QString, system);
        QFETCH(QString, glyph);
        setSetting("System", "system", system);
        makePage();
        QCOMPARE(page->closePushButton->text(), glyph);
    }

    // The page is drawn opaque where it shows something: the card under the
    // menu, the white recent panel; only the rounded corners stay clear.
    void styledNotSeeThrough()
    {
        // One record makes the right panel show the list in place of the placeholder.
        setRecents({{"a.py", "/k/a.py", "01/03/2026 09:05:07"}});
        makePage();
        const QImage image = page->grab().toImage();
        // A layout aid: with SP_DUMP set, the page is saved as a picture and the row rectangles
        // are printed. It changes none of the checks.
        if (qEnvironmentVariableIsSet("SP_DUMP")) {
            image.save("/tmp/sp_page.png");
            for (int i = 0; i < 4; ++i)
                qDebug() << page->lw_menu->visualItemRect(page->lw_menu->item(i)) << page->lw_menu->viewport()->size();
            qDebug() << page->lw_recent->visualItemRect(page->lw_recent->item(0)) << page->lw_recent->viewport()->size();
        }
        // The pixel positions below also rely on this: one widget unit has to be one image pixel.
        // At a display scale of 2 the image would be 2008 x 1320.
        QCOMPARE(image.size(), QSize(1004, 660));
        // The card: the colour of the style sheet, fully opaque.
        QCOMPARE(image.pixelColor(150, 600), QColor("#D5E1EA"));
        // A point in the middle of the panel, 20 pixels above its lower edge, turned from panel
        // into page coordinates.
        const QPoint inRight = page->pnl_right->mapTo(page.get(), QPoint(page->pnl_right->width() / 2,
                                                                       page->pnl_right->height() - 20));
        QCOMPARE(image.pixelColor(inRight), QColor(Qt::white));
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        // The close button's glyph is drawn dark on the card.
        int dark = 0;
        const QPoint button = page->closePushButton->mapTo(page.get(), QPoint(0, 0));
        // Adds 1 for each pixel darker than 100 on a scale of 0 to 255. The card colour #D5E1EA
        // has a lightness of about 223, so the background does not count and only the strokes of
        // the glyph do.
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x)
                dark += image.pixelColor(button + QPoint(x, y)).lightness() < 100;
        QVERIFY(dark > 5);
    }

    // Once shown, the page keeps its pictures at the size it shows them,
    // and looks exactly as it did with the full-size ones.
    void picturesKeptAtTheirShownSize_data()
    {
        QTest::addColumn<bool>("withRecents");
        QTest::newRow("empty list") << false;
        QTest::newRow("recent files") << true;
    }
    void picturesKeptAtTheirShownSize()
    {
        QFETCH(bool, withRecents);
        if (withRecents)
            setRecents({{"a.py", "/k/a.py", "01/03/2026 09:05:07"}, {"b.py", "/k/b.py", "02/03/2026 09:05:07"}});
        makePage();
        // The reference picture is taken once the window is really on screen, so the labels have
        // their final sizes.
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        const QImage before = page->grab().toImage();
        int large = 0;
        // Counts the labels that stretch or shrink a picture of another size. Without enough of
        // them, the checks after keepShownSizes would pass with nothing having been changed.
        for (QLabel *l : page->findChildren<QLabel *>())
            large += l->hasScaledContents() && l->pixmap(Qt::ReturnByValue).size() != l->contentsRect().size();
        QVERIFY(large >= 3); // the logo and the two 512-pixel entries at least
        pictures::keepShownSizes(page.get());
        QTest::qWait(20);
        for (QLabel *l : page->findChildren<QLabel *>()) {
            if (l->hasScaledContents())
                QCOMPARE(l->pixmap(Qt::ReturnByValue).size(), l->contentsRect().size());
        }
        QCOMPARE(page->grab().toImage(), before);
    }

    void recentListShowsTheFile()
    {
        // Six repeats make the path too long for one line; the height check at the end of the test
        // depends on that.
        const QString longPath = "/home/öğrenci/KivraKutu/" + QString("çok_uzun_klasör_adı/").repeated(6) + "ödev.py";
        setRecents({{"ödev.py", longPath, "02/03/2026 10:00:00"},
                    {"<b>kalın</b>.py", "/k/<b>kalın</b>.py", "01/03/2026 09:05:07"},
                    {"😀.py", "/k/😀.py", "28/02/2026 23:59:59"}});
        makePage();
        QVERIFY(!page->emptyrecent);
        QVERIFY(page->lbl_title_recent->isVisible());
        QCOMPARE(page->lbl_title_recent->text(), QStringLiteral("Son Kullanılan Dosyalar"));
        QCOMPARE(page->lbl_title_recent->font().pointSize(), 16);
        QVERIFY(page->lbl_title_recent->font().bold());
        QVERIFY(page->lw_recent->isVisible());
        QCOMPARE(recentPaths(), (QStringList{longPath, "/k/<b>kalın</b>.py", "/k/😀.py"}));
        QVERIFY(!page->lw_recent->currentIndex().isValid());

        const QVariantMap first = page->lw_recent->item(0)->data(Qt::UserRole).toMap();
        QCOMPARE(first.value("filename").toString(), QStringLiteral("ödev.py"));
        QCOMPARE(first.value("opendate").toString(), QStringLiteral("02/03/2026 10:00:00"));
        for (int i = 0; i < 3; ++i) {
            auto *item = qobject_cast<UcSpRecentItem *>(page->lw_recent->itemWidget(page->lw_recent->item(i)));
            QVERIFY(item);
            QCOMPARE(page->lw_recent->item(i)->sizeHint(), item->sizeHint());
            QCOMPARE(item->lbl_description->text(), recentPaths()[i]);
            // Row 1 is left out because its tooltip holds the escaped path, which is checked on
            // its own below.
            if (i != 1)
                QCOMPARE(item->lbl_description->toolTip(), recentPaths()[i]);
        }
        // Names are shown as they are, never as markup.
        auto *bold = qobject_cast<UcSpRecentItem *>(page->lw_recent->itemWidget(page->lw_recent->item(1)));
        QCOMPARE(bold->lbl_title->text(), QStringLiteral("<b>kalın</b>.py"));
        QCOMPARE(bold->lbl_title->textFormat(), Qt::PlainText);
        QCOMPARE(bold->lbl_description->textFormat(), Qt::PlainText);
        // The labels are set to plain text, but a tooltip has no such switch: Qt treats it as rich
        // text when it looks like markup. The path is therefore escaped, and <b> arrives as
        // &lt;b&gt;.
        QCOMPARE(bold->lbl_description->toolTip(), QStringLiteral("/k/&lt;b&gt;kalın&lt;/b&gt;.py"));
        // The wrapped long path makes its row higher.
        QVERIFY(page->lw_recent->item(0)->sizeHint().height() > page->lw_recent->item(1)->sizeHint().height());
    }

    void firstRunEmptiesTheList()
    {
        // Undoes the "second" written by init. The page then clears the stored records and sets
        // "second" itself, so the reset does not repeat on the next start.
        setSetting("PreferenceRecent", "prefrecent", "first");
        setRecents({{"a.py", "/k/a.py", "01/03/2026 09:05:07"}});
        makePage();
        QCOMPARE(page->lw_recent->count(), 0);
        QVERIFY(page->emptyrecent);
        QCOMPARE(dir->readFile("Data/recents.json"), QByteArray("{\"files\": []}"));
        QCOMPARE(Configuration().config.get("PreferenceRecent", "prefrecent"), QStringLiteral("second"));
    }

    void skipAndNewHandOver_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("tabs");
        // "Atla" leads to an editor without a tab, "Yeni" to one with a single new tab.
        QTest::newRow("Atla") << "Atla" << 0;
        QTest::newRow("Yeni") << "Yeni" << 1;
    }
    void skipAndNewHandOver()
    {
        QFETCH(QString, entry);
        QFETCH(int, tabs);
        makePage();
        ModalAnswerer noBox;
        clickMenu(entry);
        QVERIFY(handedOver());
        QCOMPARE(w->notebook->count(), tabs);
    }

    void exampleHandsOverOnlyWhenSaved()
    {
        makePage();
        QString chosen;
        // The picker reads chosen at the time of the call. One picker thus serves both clicks:
        // first an empty path, which means cancelled, then a real one. The second click works on
        // the same page because the first left it open.
        kivra::MainWindow::setSaveAsPicker([&](QWidget *, const QString &) { return chosen; });
        ModalAnswerer noBox;
        clickMenu("Örnek Uygulama"); // the save dialog cancelled
        QVERIFY(stayed());
        QCOMPARE(w->notebook->count(), 0);

        chosen = QDir::home().absoluteFilePath("merhaba.py");
        clickMenu("Örnek Uygulama");
        QVERIFY(handedOver());
        QCOMPARE(w->notebook->count(), 1);
        QVERIFY(QFileInfo::exists(chosen));
    }

    void openHandsOverAfterEveryAttempt_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("file chosen") << false;
        QTest::newRow("dialog cancelled") << true;
    }
    // Unlike the example entry, a cancelled dialog also leads to the main window here, just
    // without a tab.
    void openHandsOverAfterEveryAttempt()
    {
        QFETCH(bool, cancel);
        const QString path = writeHomeFile("acilacak.py");
        makePage();
        kivra::MainWindow::setOpenPicker([&](QWidget *, const QString &) { return cancel ? QString() : path; });
        ModalAnswerer noBox;
        clickMenu("Aç");
        QVERIFY(handedOver());
        QCOMPARE(w->notebook->count(), cancel ? 0 : 1);
    }

    void existingRecentOpens_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("file") << false;
        QTest::newRow("folder") << true;
    }
    void existingRecentOpens()
    {
        QFETCH(bool, folder);
        // The folder row shows that a path counts as found when it exists, whether or not it is a
        // file. For a folder only the handover is checked, not the tabs.
        const QString path = folder ? QDir::homePath() : writeHomeFile("son.py");
        setRecents({{"son.py", path, "01/03/2026 09:05:07"}});
        makePage();
        ModalAnswerer noBox;
        clickRecent(0);
        QVERIFY(handedOver());
        // The page notes the clicked path here although the file exists and nothing is to be
        // removed.
        QCOMPARE(page->removeItemPath, path);
        if (!folder) {
            QCOMPARE(w->notebook->count(), 1);
            QCOMPARE(w->textPad->filename, path);
            QCOMPARE(w->textPad->text(), QStringLiteral("print('merhaba')\n"));
        }
    }

    void missingRecentAsksToRemove()
    {
        const QString kept = writeHomeFile("kalan.py");
        // The missing path appears twice with an existing file between them, so the test can tell
        // removing one record from removing each record of that path.
        setRecents({{"yok.py", "/k/yok.py", "02/03/2026 10:00:00"},
                    {"kalan.py", kept, "01/03/2026 10:00:00"},
                    {"yok.py", "/k/yok.py", "01/01/2026 10:00:00"}});
        makePage();
        {
            // Each step has its own answerer in its own block, so count() starts again at 0 and no
            // answer carries over to the next step.
            ModalAnswerer boxes;
            boxes.answer("Hayır");
            clickRecent(0);
            QCOMPARE(boxes.count(), 1);
            QCOMPARE(boxes.text(),
                     QStringLiteral("<b>Dosya bulunamadı </br><b>Son kullanılan dosyalar listesinden çıkarmak ister misiniz ?"));
            QCOMPARE(boxes.buttons(), (QStringList{"Evet", "Hayır"}));
        }
        QVERIFY(stayed());
        QCOMPARE(recentPaths().size(), 3);

        // "Evet" drops the first record of that path only.
        {
            ModalAnswerer boxes;
            boxes.answer("Evet");
            clickRecent(0);
            QCOMPARE(boxes.count(), 1);
        }
        QVERIFY(stayed());
        QCOMPARE(recentPaths(), (QStringList{kept, "/k/yok.py"}));
        // The file had two records of this path. One being left shows that the removal was saved
        // and not just shown.
        QCOMPARE(dir->readFile("Data/recents.json").count("/k/yok.py"), 1);

        // The last missing one goes too; the existing one is left.
        {
            ModalAnswerer boxes;
            boxes.answer("Evet");
            // Row 1 now, because the first removal moved the existing file up to row 0.
            clickRecent(1);
        }
        QCOMPARE(recentPaths(), QStringList{kept});
        QVERIFY(!page->lw_recent->currentIndex().isValid());
    }

    // The placeholder belongs to a page that opens with no records. When the last record is
    // removed while the page is open, title and list stay visible with 0 rows and no placeholder
    // is made.
    void emptiedListKeepsItsTitle()
    {
        setRecents({{"yok.py", "/k/yok.py", "02/03/2026 10:00:00"}});
        makePage();
        ModalAnswerer boxes;
        boxes.answer("Evet");
        clickRecent(0);
        QCOMPARE(page->lw_recent->count(), 0);
        QVERIFY(page->lbl_title_recent->isVisible());
        QVERIFY(page->lw_recent->isVisible());
        QVERIFY(!page->emptyrecent);
        QVERIFY(stayed());
    }

    void failedRemovalKeepsTheList()
    {
        setRecents({{"yok.py", "/k/yok.py", "02/03/2026 10:00:00"}});
        makePage();
        // The list file disappears after the page has read it, so the row can still be clicked but
        // its removal fails.
        QFile::remove(dir->file("Data/recents.json"));
        ModalAnswerer boxes;
        // Two boxes follow each other: "Evet" answers the question, "Tamam" closes the error
        // message. The text and icon checked below are those of the second.
        boxes.answer("Evet").answer("Tamam");
        clickRecent(0);
        QCOMPARE(boxes.count(), 2);
        QCOMPARE(boxes.text(), QStringLiteral("Listeden çıkarma işlemi gerçekleştirilemedi!"));
        QCOMPARE(boxes.icon(), QMessageBox::Critical);
        QCOMPARE(recentPaths(), QStringList{"/k/yok.py"});
    }

    void commandLineFile_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("opened"); // empty: "Dosya bulunamadı"
        const QString home = QDir::homePath();
        QTest::newRow("absolute") << QStringList{"kivra", home + "/komut.py"} << home + "/komut.py";
        QTest::newRow("relative to home") << QStringList{"kivra", "komut.py"} << home + "/komut.py";
        QTest::newRow("only the first counts") << QStringList{"kivra", "komut.py", "yok.py"} << home + "/komut.py";
        // The first name decides alone: komut.py exists, but it is not tried after yok.py was not
        // found.
        QTest::newRow("missing") << QStringList{"kivra", "yok.py", "komut.py"} << QString();
        // An empty argument still counts as a file that was named, so it brings up the warning and
        // not the plain page.
        QTest::newRow("empty") << QStringList{"kivra", ""} << QString();
    }
    void commandLineFile()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, opened);
        writeHomeFile("komut.py");
        // Has to exist before makePage, because the warning appears while the page is being built
        // and would otherwise wait for an answer.
        ModalAnswerer boxes;
        if (opened.isEmpty())
            boxes.answer("Tamam");
        makePage(arguments);
        if (opened.isEmpty()) {
            QCOMPARE(boxes.count(), 1);
            QCOMPARE(boxes.text(), QStringLiteral("Dosya bulunamadı"));
            QCOMPARE(boxes.icon(), QMessageBox::Warning);
            QVERIFY(stayed());
            QCOMPARE(page->lw_menu->count(), 4);
            QCOMPARE(w->notebook->count(), 0);
        } else {
            QCOMPARE(boxes.count(), 0);
            QVERIFY(handedOver());
            QCOMPARE(w->notebook->count(), 1);
            QCOMPARE(w->textPad->filename, opened);
        }
    }

    void commandLineFolderCountsAsExisting()
    {
        makePage({"kivra", QDir::homePath()});
        QVERIFY(handedOver());
    }

    // A broken setting or list never keeps the page from coming up: it
    // prints one line and the page goes on with what it could build.
    void brokenInputsArePrinted_data()
    {
        QTest::addColumn<QString>("broken");
        QTest::addColumn<bool>("menuWidgets");
        // The one case in which the menu rows come up without their widgets; the rows then carry
        // their title as plain text.
        QTest::newRow("no Font section") << "Font" << false;
        QTest::newRow("no JsonFiles section") << "JsonFiles" << true;
        QTest::newRow("no PreferenceRecent section") << "PreferenceRecent" << true;
        QTest::newRow("unparsable list") << "list" << true;
        QTest::newRow("record without opendate") << "record" << true;
    }
    void brokenInputsArePrinted()
    {
        QFETCH(QString, broken);
        QFETCH(bool, menuWidgets);
        // Starts from a valid list, so in the rows that drop a settings section the list file
        // itself is not what is broken.
        setRecents({{"a.py", "/k/a.py", "01/03/2026 09:05:07"}});
        if (broken == "list") {
            dir->writeFile("Data/recents.json", "{\"files\": [");
        } else if (broken == "record") {
            // The first record is complete and the second lacks its date. The expected result is
            // the row for /a alone: what was read before the broken record is kept.
            dir->writeFile("Data/recents.json", "{\"files\": [{\"filename\": \"a\", \"filepath\": \"/a\", "
                                                "\"opendate\": \"01/03/2026 09:05:07\"}, "
                                                "{\"filename\": \"b\", \"filepath\": \"/b\"}]}");
        } else {
            IniDocument doc;
            doc.read(Configuration::getDir());
            IniDocument without;
            // Copies the settings section by section and leaves out the one named by the row, so
            // the other sections keep their values.
            for (const QString &section : doc.sections()) {
                if (section == broken)
                    continue;
                without.addSection(section);
                for (const QString &key : doc.keys(section))
                    without.set(section, key, doc.raw(section, key));
            }
            Configuration::writeDocument(without, Configuration::getDir());
        }
        // Capturing starts right before the page is built, so output from the preparation above
        // does not get into the checked text.
        StdoutCapture out;
        makePage();
        const QString printed = out.text();
        QVERIFY2(printed.startsWith("error: "), qPrintable(printed));
        QVERIFY(page->isVisible());
        QCOMPARE(page->lw_menu->count(), 4);
        QCOMPARE(page->lw_menu->itemWidget(page->lw_menu->item(0)) != nullptr, menuWidgets);
        if (!menuWidgets)
            QCOMPARE(page->lw_menu->item(0)->text(), QStringLiteral("Örnek Uygulama"));
        // An empty list is expected in each row but "record", also where the list file is intact
        // and a settings section is missing.
        QCOMPARE(recentPaths(), broken == "record" ? QStringList{"/a"} : QStringList{});
        // The entries still lead on.
        if (menuWidgets) {
            clickMenu("Atla");
        } else {
            // clickMenu finds rows by their widgets, and here there are none. The click goes to
            // the middle of row 3, "Atla", on the viewport, whose coordinates visualItemRect uses.
            const QRect r = page->lw_menu->visualItemRect(page->lw_menu->item(3));
            QTest::mouseClick(page->lw_menu->viewport(), Qt::LeftButton, {}, r.center());
        }
        QVERIFY(handedOver());
    }

    // Enter is no way out: the close button is not the page's default.
    void enterKeepsThePage()
    {
        makePage();
        // Return and the keypad's Enter are different key codes. One goes to the list, the other
        // to the page itself, and neither may close it.
        QTest::keyClick(page->lw_menu, Qt::Key_Return);
        QTest::keyClick(page.get(), Qt::Key_Enter);
        QVERIFY(stayed());
        QVERIFY(!page->closePushButton->isDefault());
    }

    // Run last: the event loop runs and ends here, as in the program.
    void closeAndEscapeEndTheEventLoop_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("close button") << false;
        QTest::newRow("Escape") << true;
    }
    void closeAndEscapeEndTheEventLoop()
    {
        QFETCH(bool, escape);
        makePage();
        // Set before exec() but fires 50 ms into the loop, so the click or key arrives while the
        // loop is running. The captured local stays valid because exec() blocks until the loop
        // ends.
        QTimer::singleShot(50, page.get(), [&] {
            if (escape)
                QTest::keyClick(page->lw_menu, Qt::Key_Escape);
            else
                QTest::mouseClick(page->closePushButton, Qt::LeftButton);
        });
        // A loop that nothing ends would end with 7 here.
        QTimer::singleShot(10000, qApp, [] { qApp->exit(7); });
        QCOMPARE(qApp->exec(), 0);
        // With both windows hidden this is an end of the program: neither handedOver() nor
        // stayed() would be true.
        QVERIFY(!page->isVisible());
        QVERIFY(!w->isVisible());
    }
};

// Supplies main() with the application object that the widgets and qApp need. The .moc include
// below is required because a class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestStartPage)
#include "tst_startpage.moc"
