// The start page's row widgets and its empty-list placeholder: what they show
// before and after setValue, the fonts taken from the settings, the sizes
// their layouts keep, and names and paths shown as plain text.
#include "Components/StartPage/emptyrecent.h"
#include "Components/StartPage/startmenumager.h"
#include "Components/StartPage/uc_sp_menuitem.h"
#include "Components/StartPage/uc_sp_recentitem.h"
#include "resources.h"
#include "tempprogramdir.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QtTest>
#include <memory>

using uc_sp_recentitem::UcSpRecentItem;

// Builds the start page widgets one by one, outside a real start page, and compares their public
// labels, fonts and size limits with fixed values. QtTest calls init before a test and cleanup
// after it, so a test starts from a fresh temporary program folder whose settings name a known
// font. The widgets take their fonts from those settings while being constructed, so a test that
// needs other settings writes them first. Tests that measure laid-out pixels show the widget
// beforehand. One test damages the settings and expects the constructors to throw without leaving
// children on the parent.
class TestStartPageItems : public QObject {
    Q_OBJECT
    std::unique_ptr<TempProgramDir> dir;

    // Goes through a short-lived Configuration, so the value is written at once. Call it before
    // constructing the widget that should see it.
    void setSetting(const QString &section, const QString &key, const QString &value)
    {
        Configuration().updateConfig(section, key, value);
    }

private slots:
    // QtTest runs this once, ahead of init and the tests; the pictures are looked up under
    // :/icon/images/ afterwards.
    void initTestCase() { kivraInitResources(); }
    // Runs again for every row of a data-driven test too, so settings changed by one row do not
    // reach the next.
    void init()
    {
        dir = std::make_unique<TempProgramDir>();
        setSetting("Font", "editor_font", "DejaVu Sans");
    }
    void cleanup() { dir.reset(); }

    // The index ties name and code together, which fixes the order of the entries as well: entry 1
    // has to be "Yeni" with the code "new".
    void menuEntries()
    {
        const StartMenuManager manager;
        // A failed QCOMPARE returns from the test, so the loop below cannot index past a shorter
        // list.
        QCOMPARE(manager.menus.size(), 4);
        const QStringList names{"Örnek Uygulama", "Yeni", "Aç", "Atla"};
        const QStringList codes{"example", "new", "open", "skip"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(manager.menus[i].MenuName, names[i]);
            QCOMPARE(manager.menus[i].MenuCode, codes[i]);
            // A QPixmap made from a path that cannot be loaded is null, so a misspelt or
            // unregistered icon fails here, with its path as the message.
            QVERIFY2(!QPixmap(manager.menus[i].MenuIcon).isNull(), qPrintable(manager.menus[i].MenuIcon));
        }
    }

    void menuItemPlaceholdersAndFonts()
    {
        UcSpMenuItem item;
        QCOMPARE(item.objectName(), QStringLiteral("ucSpMenuItem"));
        QCOMPARE(item.styleSheet(), QStringLiteral("border: 0px solid black;"));
        QCOMPARE(item.windowTitle(), QStringLiteral("Form"));
        QCOMPARE(item.lbl_icon->text(), QStringLiteral("icon"));
        QCOMPARE(item.lbl_title->text(), QStringLiteral("Title"));
        QCOMPARE(item.lbl_description->text(), QStringLiteral("Desc"));
        QCOMPARE(item.lbl_title->font().family(), QStringLiteral("DejaVu Sans"));
        // Without a size set by the test, the title is 14 points and the description 10, a gap of
        // 4.
        QCOMPARE(item.lbl_title->font().pointSize(), 14);
        QVERIFY(item.lbl_title->font().bold());
        QCOMPARE(item.lbl_description->font().pointSize(), 10);
        QVERIFY(!item.lbl_description->font().bold());
        QCOMPARE(item.lbl_icon->maximumSize(), QSize(45, 45));
        QCOMPARE(item.gridLayout->horizontalSpacing(), 12);
        QVERIFY(!item.lbl_title->wordWrap());
        QVERIFY(!item.lbl_description->wordWrap());
    }

    void menuItemFontFollowsSettings()
    {
        setSetting("Size", "editorsize", "13");
        UcSpMenuItem item;
        // The description takes the 13 as it is and the title adds the same gap of 4: 13 + 4 = 17.
        QCOMPARE(item.lbl_title->font().pointSize(), 17);
        QCOMPARE(item.lbl_description->font().pointSize(), 13);
    }

    // Every start picture, large or small, is drawn within the 45 x 45 label.
    void menuItemPictures_data()
    {
        QTest::addColumn<QString>("icon");
        for (const char *name : {"pythonstart.png", "addfile.png", "openfile.png", "skip.png", "help.png"})
            QTest::newRow(name) << QStringLiteral(":/icon/images/") + name;
    }
    void menuItemPictures()
    {
        QFETCH(QString, icon);
        UcSpMenuItem item;
        item.setValue("Yeni", "", icon);
        // The label's width and height mean something only once showing the item has run its
        // layout.
        item.show();
        QVERIFY(item.lbl_icon->hasScaledContents());
        // A QLabel holds either text or a picture, so the "icon" placeholder must be gone after
        // setValue.
        QVERIFY(item.lbl_icon->text().isEmpty());
        QVERIFY(!item.lbl_icon->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(item.lbl_icon->width() <= 45 && item.lbl_icon->height() <= 45);
        QCOMPARE(item.lbl_title->text(), QStringLiteral("Yeni"));
        QCOMPARE(item.lbl_description->text(), QString());
    }

    // A path that names no resource gives a null pixmap; the label then shows neither a picture
    // nor its old placeholder text.
    void menuItemUnknownPictureLeavesLabelEmpty()
    {
        UcSpMenuItem item;
        item.setValue("A", "B", ":/icon/images/none.png");
        QVERIFY(item.lbl_icon->text().isEmpty());
        QVERIFY(item.lbl_icon->pixmap(Qt::ReturnByValue).isNull());
    }

    void recentItemPlaceholdersAndSizes()
    {
        QWidget owner;
        UcSpRecentItem item(&owner);
        QCOMPARE(item.mainWindow, &owner);
        QCOMPARE(item.objectName(), QStringLiteral("ucSpRecentItem"));
        QCOMPARE(item.styleSheet(), QStringLiteral("border: 0px solid black;"));
        QCOMPARE(item.lbl_title->text(), QStringLiteral("Title"));
        QCOMPARE(item.lbl_description->text(), QStringLiteral("Desc"));
        QCOMPARE(item.lbl_date->text(), QStringLiteral("09.09.9999 00:00:00"));
        QCOMPARE(item.lbl_title->objectName(), QStringLiteral("lblTitleRecent"));
        QCOMPARE(item.lbl_title->font().pointSize(), 12);
        QVERIFY(item.lbl_title->font().bold());
        QCOMPARE(item.lbl_description->font().pointSize(), 10);
        QCOMPARE(item.lbl_date->font().pointSize(), 10);
        QCOMPARE(item.lbl_icon->maximumSize(), QSize(35, 35));
        QVERIFY(item.lbl_icon->hasScaledContents());
        QCOMPARE(item.lbl_description->maximumWidth(), 245);
        QVERIFY(item.lbl_description->wordWrap());
        QVERIFY(!item.lbl_title->wordWrap());
        QCOMPARE(item.lbl_date->minimumSize(), QSize(152, 30));
        // With the minimum width also 152, the date column cannot grow or shrink; its height may
        // still grow from 30.
        QCOMPARE(item.lbl_date->maximumWidth(), 152);
        // QLabel guesses the format by default and would render a name that looks like markup, so
        // each of the three labels must be set to plain text.
        for (QLabel *label : {item.lbl_title, item.lbl_description, item.lbl_date})
            QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    void recentItemShowsValuesUnchanged()
    {
        UcSpRecentItem item;
        // Turkish letters, a tag and an entity in one path: escaping or decoding it anywhere in
        // setValue would make the comparison fail.
        const QString path = "/home/öğrenci/<i>ders</i>/&amp;/ödev 1.py";
        item.setValue("<b>ödev</b>", path, "01/03/2026 09:05:07");
        item.show();
        QCOMPARE(item.lbl_title->text(), QStringLiteral("<b>ödev</b>"));
        QCOMPARE(item.lbl_description->text(), path);
        QCOMPARE(item.lbl_date->text(), QStringLiteral("01/03/2026 09:05:07"));
        QCOMPARE(item.lbl_date->width(), 152);
        QVERIFY(item.lbl_date->height() >= 30);
        // Plain text: the markup's characters take room of their own.
        QVERIFY(item.lbl_title->sizeHint().width() > QFontMetrics(item.lbl_title->font()).horizontalAdvance("ödev"));

        // An empty title stays empty instead of falling back to the placeholder or the path.
        UcSpRecentItem empty;
        empty.setValue("", "/k/a.py", "01/03/2026 09:05:07");
        QCOMPARE(empty.lbl_title->text(), QString());
        QCOMPARE(empty.lbl_description->text(), QStringLiteral("/k/a.py"));
    }

    // A long path wraps inside its 245 pixels and makes the item higher;
    // the tool tip keeps the whole path.
    void recentItemWrapsLongPath()
    {
        UcSpRecentItem shortItem, longItem;
        shortItem.setValue("a.py", "/k/a.py", "01/03/2026 09:05:07");
        // 24 + 8 * 16 + 4 = 156 characters, far too wide for one line of 245 pixels; the blanks
        // give the label places to wrap.
        const QString path = "/home/ogrenci/KivraKutu/" + QString("bir klasor daha/").repeated(8) + "a.py";
        longItem.setValue("a.py", path, "01/03/2026 09:05:07");
        QCOMPARE(longItem.lbl_description->toolTip(), path);
        QCOMPARE(longItem.lbl_description->text(), path);
        QVERIFY(longItem.sizeHint().height() > shortItem.sizeHint().height());
        longItem.show();
        QVERIFY(longItem.lbl_description->width() <= 245);
    }

    void recentItemInAListRow()
    {
        QListWidget list;
        auto *item = new UcSpRecentItem(&list);
        item->setValue("a.py", "/k/a.py", "01/03/2026 09:05:07");
        auto *row = new QListWidgetItem(&list);
        // A list row does not measure the widget placed on it, so the row needs the widget's size
        // hint to be high enough.
        row->setSizeHint(item->sizeHint());
        list.setItemWidget(row, item);
        list.show();
        QList<QListWidgetItem *> clicked;
        connect(&list, &QListWidget::itemClicked, [&](QListWidgetItem *it) { clicked << it; });
        QTest::qWait(20);
        // The press lands on the label, not on the list. The row is reported only if the label and
        // the item widget let the mouse events pass up to the list.
        QTest::mouseClick(item->lbl_title, Qt::LeftButton);
        QCOMPARE(clicked, QList<QListWidgetItem *>{row});
    }

    void widgetsNeedTheFontSettings_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("font size not a number") << "size";
        QTest::newRow("no Font section") << "font";
    }
    void widgetsNeedTheFontSettings()
    {
        QFETCH(QString, key);
        // Either the size becomes a word that is no number, or the settings file is rewritten
        // without its Font section.
        if (key == "size") {
            setSetting("Size", "editorsize", "on");
        } else {
            IniDocument doc;
            doc.read(Configuration::getDir());
            IniDocument without;
            // Copies the remaining sections key by key with their raw values, so the missing Font
            // section is the only intended difference when the file is written back.
            for (const QString &section : doc.sections()) {
                if (section == "Font")
                    continue;
                without.addSection(section);
                for (const QString &k : doc.keys(section))
                    without.set(section, k, doc.raw(section, k));
            }
            Configuration::writeDocument(without, Configuration::getDir());
        }
        QWidget parent;
        // When a constructor throws, C++ destroys the bases and members already built, and the
        // QWidget base takes itself off its parent. That is why the parent must end up with no
        // children.
        QVERIFY_EXCEPTION_THROWN(UcSpMenuItem item(&parent), SettingsError);
        QVERIFY_EXCEPTION_THROWN(UcSpRecentItem item(&parent), SettingsError);
        QVERIFY_EXCEPTION_THROWN(UcEmptyRecent item(&parent), SettingsError);
        // Nothing half-built is left behind on the parent.
        QCOMPARE(parent.children().size(), 0);
    }

    void emptyPlaceholder()
    {
        QFrame panel;
        panel.resize(480, 600);
        auto *layout = new QVBoxLayout(&panel);
        auto *empty = new UcEmptyRecent(&panel);
        layout->addWidget(empty);
        panel.show();
        QCOMPARE(empty->mainWindow, &panel);
        QCOMPARE(empty->objectName(), QStringLiteral("Form"));
        QCOMPARE(empty->styleSheet(), QStringLiteral("background-color: rgb(245, 245, 245);"));
        QCOMPARE(empty->lbl_info->text(),
                 QStringLiteral("Açık Dosya Bulunamadı! \n Yandaki menüden Yeni Proje oluşturabilir veya mevcut "
                                "projenizi açabilirsiniz."));
        QCOMPARE(empty->lbl_info->alignment(), Qt::AlignCenter);
        QVERIFY(empty->lbl_info->wordWrap());
        QCOMPARE(empty->lbl_info->styleSheet(), QStringLiteral("color:gray;"));
        QCOMPARE(empty->lbl_info->font().pointSize(), 10);
        QVERIFY(empty->lbl_info->font().bold());
        QCOMPARE(empty->lbl_info->font().family(), QStringLiteral("DejaVu Sans"));
        // The member font is the message's; the placeholder keeps its own.
        QCOMPARE(empty->font.pointSize(), 10);
        // The placeholder has a member called font that hides the QWidget function of that name,
        // hence the qualified call.
        QCOMPARE(empty->QWidget::font(), panel.QWidget::font());
        QCOMPARE(empty->lbl_image->pixmap(Qt::ReturnByValue).size(), QSize(160, 176));
        QVERIFY(!empty->lbl_image->hasScaledContents());
        // One pixel of slack over the picture's height of 176, so the label must not stretch with
        // the panel.
        QVERIFY(empty->lbl_image->height() <= 177);
        QCOMPARE(empty->gridLayout->contentsMargins(), QMargins(0, 0, 0, 0));
        QCOMPARE(empty->gridLayout->spacing(), 0);
        QCOMPARE(empty->frame->geometry(), empty->rect());

        // Drawn on the light grey, with the message in grey.
        const QImage image = empty->grab().toImage();
        QCOMPARE(image.pixelColor(5, 5), QColor(245, 245, 245));
        // A child's geometry is relative to its parent; adding the frame's position gives
        // coordinates in the grabbed image.
        const QRect text = empty->lbl_info->geometry().translated(empty->frame->pos());
        bool grey = false;
        // The background has a red value of 245, so a pixel below 200 must belong to the message.
        // Both loops stop at the first one found.
        for (int y = text.top(); y < text.bottom() && !grey; ++y)
            for (int x = text.left(); x < text.right() && !grey; ++x)
                grey = image.pixelColor(x, y).red() < 200;
        QVERIFY(grey);
        // The picture keeps its size in a wide panel.
        panel.resize(900, 600);
        // Lets the event loop deliver the resize and lay the panel out before the picture is
        // measured again.
        QTest::qWait(10);
        QCOMPARE(empty->lbl_image->pixmap(Qt::ReturnByValue).size(), QSize(160, 176));
        QVERIFY(empty->lbl_image->height() <= 177);
    }
};

// Supplies the main function and the application object that widgets and pixmaps need.
QTEST_MAIN(TestStartPageItems)
#include "tst_startpage_items.moc"
