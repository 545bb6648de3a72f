// The left help menu: category strip, topic tree, title table, accordion and
// help icons, on small fixture files in a temporary program folder. The help
// page's web view is replaced by a recording view (web views cannot be shown
// offscreen); tst_leftmenu_web opens the real one.
#include "Components/LeftMenu/Menus/leftmenu.h"
#include "Components/LeftMenu/Menus/treehelpdialog.h"
#include "configuration.h"
#include "modalanswerer.h"
#include "resources.h"
#include "tempprogramdir.h"

#include <Qsci/qsciscintilla.h>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QListWidget>
#include <QMimeData>
#include <QStackedWidget>
#include <QTemporaryFile>
#include <QTreeView>
#include <QtTest>
#include <cstdio>
#include <memory>
#include <unistd.h>

using leftmenu::UcLMMenus;

namespace {

// Stands in for the web view by noting what it was asked to show. load() fills m_url, which comes
// from the base class, and tests read it back through requestedUrl(); HTML set directly goes into
// shownHtml.
class RecordingView : public HelpPageView {
public:
    void load(const QUrl &url) override { m_url = url; }
    // Leaves m_url alone, so a page given as plain HTML can be told from one loaded by address:
    // requestedUrl() stays empty.
    void setHtml(const QString &html) override { shownHtml = html; }
    QString shownHtml;
};

// Captures what the code under test prints on standard output.
class StdoutCapture {
public:
    // Redirects file descriptor 1 itself, so output is caught whichever stream or print function
    // wrote it. The order matters: flush, keep a copy of the old descriptor, then replace it.
    StdoutCapture()
    {
        // The file must be open before handle() is used, because a closed file has no descriptor
        // to hand to dup2.
        m_file.open();
        // Text still waiting in the stdio buffer belongs to what ran before; without this flush it
        // would end up in the captured text.
        std::fflush(stdout);
        m_saved = dup(1);
        dup2(m_file.handle(), 1);
    }
    // Puts standard output back when a failed check leaves the test function before it calls
    // stop().
    ~StdoutCapture() { stop(); }
    // Ends the capture and returns the text. m_saved doubles as the "still capturing" mark: it
    // becomes -1 on the first call, so a second call, such as the destructor's, restores nothing
    // and returns the same text.
    QString stop()
    {
        if (m_saved >= 0) {
            // Must come before the descriptor is switched back, or buffered output of the code
            // under test would go to the real standard output and be lost to the capture.
            std::fflush(stdout);
            dup2(m_saved, 1);
            close(m_saved);
            m_saved = -1;
            // Descriptor 1 was a duplicate of the file's own and shares its position, which stands
            // at the end after the writes. Reading has to start from the beginning again.
            m_file.seek(0);
            // The test library's own messages go to standard output as well.
            const QStringList lines = QString::fromUtf8(m_file.readAll()).split('\n');
            // Empty lines are dropped and each kept line ends in one line break, so counting '\n'
            // in the result counts the printed lines.
            for (const QString &line : lines)
                if (!line.isEmpty() && !line.startsWith("QWARN") && !line.startsWith("QDEBUG")
                    && !line.startsWith("QINFO") && !line.startsWith("   Loc:"))
                    m_text += line + '\n';
        }
        return m_text;
    }

private:
    QTemporaryFile m_file;
    int m_saved = -1;
    QString m_text;
};

// JSON text written with ` for ", so that the fixtures read plainly.
QByteArray js(const char *text)
{
    // Every backtick is replaced, so a fixture cannot contain a literal one. A double backslash
    // before n in the source reaches the parser as the JSON escape for a line break.
    return QByteArray(text).replace('`', '"');
}

// Joins ready-made members into one object as text. Building it with QJsonObject would sort the
// names and merge repeated ones, and the order and the repeats are what some tests are about.
QByteArray menusJson(const QList<QByteArray> &members)
{
    QByteArray out = "{";
    // The comma goes in front of every member but the first, so there is no trailing comma, which
    // JSON forbids. An empty list gives an object without members.
    for (int i = 0; i < members.size(); ++i)
        out += (i ? ",\n" : "\n") + members.at(i);
    return out + "\n}";
}

// The example topic of the accordion: T holds A (B: s1, C: s2), D: s3,
// E: null and F (G: s4); U is a second top-level topic.
const char *const exampleTopics = "{\n"
    "  `sayfa.html#t T`: {`A`: {`B`: `s1`, `C`: `s2`}, `D`: `s3`, `E`: null, `F`: {`G`: `s4`}},\n"
    "  `sayfa.html#u U`: {`X`: `s5`}\n"
    "}";

} // namespace

// Each test writes its category and topic files first, then builds a UcLMMenus over them, works it
// by clicks, arrows or expand(), and checks its public members. The helpers stand outside the
// "private slots" section because Qt Test would run them as tests there.
class TestLeftMenu : public QObject {
    Q_OBJECT
private:
    // Replaced before each test by init() and released by cleanup(). It must exist before a panel
    // is built, since the panel reads the category file and the topic titles while it is
    // constructed.
    std::unique_ptr<TempProgramDir> dir;

    void writeMenus(const QByteArray &json) { dir->writeFile("Data/TreeMenuFiles/menus.json", json); }
    void writeTopics(const QString &name, const QByteArray &json)
    {
        dir->writeFile("Data/TreeMenuFiles/" + name, json);
    }
    // The content does not matter to the tests; a help icon depends on whether the page file
    // exists.
    void writePage(const QString &name) { dir->writeFile("Data/HtmlHelpFiles/" + name, "<html></html>"); }

    // A strip of three categories over three topic files.
    void writeThreeCategories()
    {
        // The three members differ on purpose: the second has a line break in its caption and the
        // forceNewPage name, the third an icon path that names no image.
        writeMenus(menusJson({js("`Bir`: {`jsonfile`: `bir.json`, `icon`: `:/icon/images/temel.png`}"),
                              js("`İki\\nSatır`: {`jsonfile`: `iki.json`, `icon`: `:/icon/images/loops.png`, `forceNewPage`: true}"),
                              js("`Üç`: {`jsonfile`: `uc.json`, `icon`: `:/icon/images/yok.png`}")}));
        writeTopics("bir.json", js("{`bir.html#a Birinci Konu`: {`Yaz`: `print(1)`}}"));
        writeTopics("iki.json", js("{`iki.html#a İkinci Konu`: {`Yaz`: `print(2)`}}"));
        writeTopics("uc.json", js("{`uc.html#a Üçüncü Konu`: {`Yaz`: `print(3)`}}"));
        // Of the three pages named by the topic files, this is the one that gets a file.
        writePage("bir.html");
    }

    // Gives null while the tree has no model, which is its state until a category has been loaded.
    static QStandardItemModel *modelOf(UcLMMenus &m)
    {
        return qobject_cast<QStandardItemModel *>(m.treeView->model());
    }
    // Titles of the top-level rows in order. Without a model the list is empty, so a comparison
    // fails in the normal way instead of reading through a null pointer.
    static QStringList topTitles(UcLMMenus &m)
    {
        QStringList out;
        if (QStandardItemModel *model = modelOf(m))
            for (int r = 0; r < model->rowCount(); ++r)
                out << model->item(r, 0)->text();
        return out;
    }
    // The index of the row reached by following texts from the top.
    static QModelIndex find(UcLMMenus &m, const QStringList &path)
    {
        // The tree must have a model here; call this after a category has been loaded.
        QAbstractItemModel *model = m.treeView->model();
        QModelIndex parent;
        // Goes one level down for each text. The first row with the text wins, so a second row of
        // the same name on one level cannot be reached this way; realignmentPastTheEndOfItsPath
        // takes its rows by number for that reason.
        for (const QString &text : path) {
            QModelIndex found;
            for (int r = 0; r < model->rowCount(parent); ++r) {
                const QModelIndex i = model->index(r, 0, parent);
                if (i.data().toString() == text) {
                    found = i;
                    break;
                }
            }
            // One text that is not found ends the search with an invalid index rather than the
            // deepest row reached.
            if (!found.isValid())
                return {};
            parent = found;
        }
        return parent;
    }
    // Turns the panel's lists of open rows into their captions for comparing. An entry whose row
    // has been deleted is invalid and reads as an empty text.
    static QStringList texts(const QList<QPersistentModelIndex> &list)
    {
        QStringList out;
        for (const QPersistentModelIndex &i : list)
            out << i.data().toString();
        return out;
    }
    // Opens a row the way a click on its branch mark does.
    static void open(UcLMMenus &m, const QStringList &path)
    {
        const QModelIndex i = find(m, path);
        // A failure here returns from this helper alone. The test is marked as failed, but the
        // calling function carries on.
        QVERIFY2(i.isValid(), qPrintable(path.join('/')));
        // Expanding a closed row makes the view emit expanded(), and that signal is what sets the
        // accordion going.
        m.treeView->expand(i);
    }

    // A panel with the accordion example loaded and the tree open.
    std::unique_ptr<UcLMMenus> exampleMenu()
    {
        writeMenus(menusJson({js("`Örnek`: {`jsonfile`: `ornek.json`, `icon`: `:/icon/images/temel.png`}")}));
        writeTopics("ornek.json", js(exampleTopics));
        auto m = std::make_unique<UcLMMenus>();
        // The panel is its own width-giving widget here, so opening and closing the tree resizes
        // the panel itself.
        m->solGenislik(m.get());
        // Buttons are keyed from 1, so this is the single category. The first click both opens the
        // tree and loads its topics.
        m->toolButtons.value(1)->click();
        // A tree view puts its layout off until events run. Doing it now gives the rows their
        // places before a test expands them.
        m->treeView->doItemsLayout();
        return m;
    }

private slots:
    void initTestCase()
    {
        kivraInitResources();
        // Set once for all tests, before any help page is made. Each page gets a view of its own,
        // and dialogForAnUnknownTitle relies on its being a RecordingView when it casts.
        TanimSayfasi::viewFactory = [] { return new RecordingView; };
    }
    void init()
    {
        dir = std::make_unique<TempProgramDir>(QStringList{"qssfiles"});
        // These three lists belong to no single panel and outlive it. Without emptying them,
        // titles and snippets of an earlier test would show up in exact comparisons such as the
        // one on childNodes in topicRows.
        UcLMMenus::jsonFiles.clear();
        treehelpdialog::descriptions.clear();
        leftmenu::childNodes.clear();
    }
    // Runs after a failed test too, so no folder is carried into the next one.
    void cleanup() { dir.reset(); }

    // ------------------------------------------------------------ panel

    void panelAfterConstruction()
    {
        writeThreeCategories();
        UcLMMenus m;
        QCOMPARE(m.objectName(), QStringLiteral("Form"));
        QVERIFY(m.treeView->isHidden());
        // Construction reads the files for the strip and the titles but builds no tree; that waits
        // for the first click or arrow.
        QVERIFY(!m.treeView->model());
        QCOMPARE(m.listWidget->currentRow(), 0);
        QCOMPARE(m.listWidget->count(), 3);
        QCOMPARE(m.menuItemCount, 3);
        // Categories count from 1 while list rows count from 0, so category 1 goes with current
        // row 0. With no categories the pair is 0 and -1, as emptyCategoryFile shows.
        QCOMPARE(m.activeMenu, 1);
        QCOMPARE(m.previousActiveMenu, 1);
        // The first category has no forceNewPage name in its object, which counts as false.
        QCOMPARE(m.forceNewPage, std::optional<bool>(false));
        QCOMPARE(m.upButton->height(), 32);
        QCOMPARE(m.upButton->width(), 115);
        QCOMPARE(m.downButton->iconSize(), QSize(50, 50));
        QCOMPARE(m.frame_solmenu->objectName(), QStringLiteral("frame_solmenu"));
        QCOMPARE(m.listWidget->width(), 115);
        QCOMPARE(m.listWidget->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // The tree: 310 wide, no edits, no drops, no header.
        QCOMPARE(m.treeView->minimumSize(), QSize(310, 410));
        QCOMPARE(m.treeView->maximumWidth(), 310);
        QCOMPARE(m.treeView->indentation(), 32);
        // Snippets can be dragged out of the tree, but nothing can be dropped into it.
        QCOMPARE(m.treeView->dragDropMode(), QAbstractItemView::DragOnly);
        QCOMPARE(m.treeView->editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(m.treeView->isHeaderHidden());
        QVERIFY(!m.treeView->acceptDrops());
        QVERIFY(m.treeView->styleSheet().contains("font: 10pt;"));
        QVERIFY(m.treeView->styleSheet().contains("QTreeView::item:!has-children::hover"));
        QVERIFY(m.windowTitle().isEmpty());
    }

    // The strip must keep the order of the file, which a parser that sorts names would lose.
    void stripFollowsTheFileOrder()
    {
        // "B" before "A" stays so; a repeated name is one button at its first
        // place with its last value.
        writeMenus(menusJson({js("`B`: {`jsonfile`: `b.json`, `icon`: ``}"),
                              js("`A`: {`jsonfile`: `a.json`, `icon`: ``, `forceNewPage`: false}"),
                              js("`B`: {`jsonfile`: `b2.json`, `icon`: ``, `forceNewPage`: null}")}));
        UcLMMenus m;
        // Three members in the file, two different names, hence two buttons.
        QCOMPARE(m.toolButtons.size(), 2);
        QCOMPARE(m.toolButtons.value(1)->text(), QStringLiteral("B"));
        QCOMPARE(m.toolButtons.value(2)->text(), QStringLiteral("A"));
        // The flag records whether the name forceNewPage is present, not its value: false for A
        // and null for B both come out as true. B keeps its first place but takes b2.json from its
        // last entry.
        QCOMPARE(UcLMMenus::jsonFiles,
                 (QList<QPair<QString, bool>>{{"b2.json", true}, {"a.json", true}}));
        // Each button sits inside the widget of its list row, button 1 in row 0.
        QCOMPARE(m.listWidget->itemWidget(m.listWidget->item(0))->findChild<QToolButton *>(), m.toolButtons.value(1));
    }

    void categoryButtons()
    {
        writeThreeCategories();
        UcLMMenus m;
        QToolButton *first = m.toolButtons.value(1), *second = m.toolButtons.value(2);
        QCOMPARE(first->objectName(), QStringLiteral("toolButton"));
        QCOMPARE(first->size(), QSize(115, 115));
        QCOMPARE(first->iconSize(), QSize(40, 40));
        QCOMPARE(first->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        QCOMPARE(first->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(first->toolTip().isEmpty());
        QCOMPARE(first->styleSheet(), UcLMMenus::activeStyle(10));
        QCOMPARE(second->styleSheet(), UcLMMenus::normalStyle(10));
        // The JSON escape has become a real line break, so the caption takes two lines.
        QCOMPARE(second->text(), QStringLiteral("İki\nSatır"));
        QVERIFY(!first->icon().isNull());
        // An image path that names no image: a caption alone.
        QVERIFY(m.toolButtons.value(3)->icon().isNull());
        QCOMPARE(m.listWidget->item(1)->sizeHint(), QSize(115, 115));
    }

    void fontSizeTwelve()
    {
        writeThreeCategories();
        // Stored before the panel is built, so the new size is already there when the panel reads
        // it.
        Configuration().updateConfig("Size", "editorsize", "12");
        UcLMMenus m;
        m.solGenislik(&m);
        // Both tested sizes give four pixels of icon per point: 40 at 10 points and 48 at 12.
        QCOMPARE(m.toolButtons.value(1)->iconSize(), QSize(48, 48));
        QVERIFY(m.toolButtons.value(2)->styleSheet().contains("font: 12pt;"));
        QVERIFY(m.treeView->styleSheet().contains("font: 12pt;"));
        QCOMPARE(m.font.pointSize(), 12);
        // Jumps from category 1 to 3, so the arrow move below has a category on its upper side to
        // go to.
        m.toolButtons.value(3)->click();
        QCOMPARE(m.toolButtons.value(3)->styleSheet(), UcLMMenus::activeStyle(12));
        QCOMPARE(m.toolButtons.value(1)->styleSheet(), UcLMMenus::inactiveStyle(12));
        // An arrow move restyles at 10 points whatever the size.
        m.moveUp();
        QCOMPARE(m.toolButtons.value(3)->styleSheet(), UcLMMenus::inactiveStyle(10));
        // The fixed 10 points touch the button that is left behind. The button that becomes active
        // gets the configured size, 12.
        QCOMPARE(m.toolButtons.value(2)->styleSheet(), UcLMMenus::activeStyle(12));
        QVERIFY(UcLMMenus::inactiveStyle(10).contains("font: 10pt;"));
    }

    void treeOpensAndClosesWithTheWidth()
    {
        writeThreeCategories();
        UcLMMenus m;
        QWidget other;
        // Uses a separate widget to show that the width goes to the one handed over and not to the
        // panel.
        m.solGenislik(&other);
        m.solGenislik(nullptr); // keeps the widget given before
        QCOMPARE(m.solmenu.data(), &other);
        // Without an argument the call toggles: closed becomes open here, and open becomes closed
        // at the next call.
        m.hideTreeView();
        QVERIFY(!m.treeView->isHidden());
        // Minimum and maximum are both 427, which fixes the width while the tree is open. That
        // holds the 115 of the strip and the 310 of the tree.
        QCOMPARE(other.minimumWidth(), 427);
        QCOMPARE(other.maximumWidth(), 427);
        m.hideTreeView();
        QVERIFY(m.treeView->isHidden());
        QCOMPARE(other.maximumWidth(), 115);
        // With true the call means "open" and not "toggle", so the second call in a row leaves the
        // tree open.
        m.hideTreeView(true);
        m.hideTreeView(true);
        QVERIFY(!m.treeView->isHidden());
        QCOMPARE(other.maximumWidth(), 427);
    }

    void clicksOpenAndCloseTheTree()
    {
        writeThreeCategories();
        UcLMMenus m;
        m.solGenislik(&m);
        QToolButton *first = m.toolButtons.value(1);
        // Category 1 is active from the start, but its tree is closed and empty, so this click
        // opens and loads it.
        first->click();
        QVERIFY(!m.treeView->isHidden());
        QCOMPARE(m.width(), 427);
        QCOMPARE(topTitles(m), QStringList{"Birinci Konu"});
        // Every click reads the file anew, also the one that closes the tree.
        writeTopics("bir.json", js("{`bir.html#b Yeni Başlık`: null}"));
        // A click on the active category with the tree open closes it, yet the rewritten file is
        // read all the same.
        first->click();
        QVERIFY(m.treeView->isHidden());
        QCOMPARE(m.width(), 115);
        QCOMPARE(topTitles(m), QStringList{"Yeni Başlık"});
        first->click();
        QVERIFY(!m.treeView->isHidden());
        // Clicking the active category again leaves both numbers at 1; no change of category has
        // taken place.
        QCOMPARE(m.activeMenu, 1);
        QCOMPARE(m.previousActiveMenu, 1);

        // Another category while the tree is closed opens it.
        first->click();
        QVERIFY(m.treeView->isHidden());
        m.toolButtons.value(2)->click();
        QVERIFY(!m.treeView->isHidden());
        QCOMPARE(topTitles(m), QStringList{"İkinci Konu"});
        QCOMPARE(m.activeMenu, 2);
        // After a click the previous number is the category just left. After an arrow move it
        // equals the new one, as arrows() checks.
        QCOMPARE(m.previousActiveMenu, 1);
        QCOMPARE(m.forceNewPage, std::optional<bool>(true));
        // Three looks are told apart: left behind is inactive, current is active, and a category
        // not yet visited keeps the normal style.
        QCOMPARE(first->styleSheet(), UcLMMenus::inactiveStyle(10));
        QCOMPARE(m.toolButtons.value(2)->styleSheet(), UcLMMenus::activeStyle(10));
        QCOMPARE(m.toolButtons.value(3)->styleSheet(), UcLMMenus::normalStyle(10));
        // A click leaves the list's current row where it was.
        QCOMPARE(m.listWidget->currentRow(), 0);
        m.toolButtons.value(3)->click();
        QCOMPARE(m.forceNewPage, std::optional<bool>(false));
    }

    void arrows()
    {
        writeThreeCategories();
        UcLMMenus m;
        m.solGenislik(&m);
        // At the first category the up arrow restyles nothing and loads nothing.
        m.upButton->click();
        QCOMPARE(m.activeMenu, 1);
        QVERIFY(!m.treeView->model());
        QCOMPARE(m.toolButtons.value(1)->styleSheet(), UcLMMenus::activeStyle(10));
        QCOMPARE(m.listWidget->currentRow(), 0);

        m.downButton->click();
        QCOMPARE(m.activeMenu, 2);
        // Unlike a click, an arrow sets both numbers to the category it arrives at.
        QCOMPARE(m.previousActiveMenu, 2);
        // An arrow also moves the list's current row, which a click does not.
        QCOMPARE(m.listWidget->currentRow(), 1);
        QVERIFY(!m.treeView->isHidden());
        QCOMPARE(m.width(), 427);
        QCOMPARE(topTitles(m), QStringList{"İkinci Konu"});
        QCOMPARE(m.forceNewPage, std::optional<bool>(true));
        QCOMPARE(m.toolButtons.value(1)->styleSheet(), UcLMMenus::inactiveStyle(10));
        QCOMPARE(m.toolButtons.value(2)->styleSheet(), UcLMMenus::activeStyle(10));

        m.downButton->click();
        QCOMPARE(m.activeMenu, 3);
        // At the last category the down arrow changes nothing at all.
        m.listWidget->setCurrentRow(0);
        // The current row was set to 0 by hand beforehand, so a move of the list would be seen
        // here although the active category is already the last.
        m.downButton->click();
        QCOMPARE(m.activeMenu, 3);
        QCOMPARE(m.listWidget->currentRow(), 0);
        QCOMPARE(topTitles(m), QStringList{"Üçüncü Konu"});

        // With the tree closed an arrow opens it with the new topics.
        m.toolButtons.value(3)->click();
        QVERIFY(m.treeView->isHidden());
        // Puts the list back on the third category, where the arrow move starts. From row 2 the up
        // arrow then arrives at row 1.
        m.listWidget->setCurrentRow(2);
        m.upButton->click();
        QCOMPARE(m.activeMenu, 2);
        QCOMPARE(m.listWidget->currentRow(), 1);
        QVERIFY(!m.treeView->isHidden());
        QCOMPARE(topTitles(m), QStringList{"İkinci Konu"});
    }

    // ------------------------------------------------------ topic tree

    void topicRows()
    {
        // Five ways to write a topic name: with an existing page, with an absent one, without a
        // space, with an empty page name, and without a hash sign.
        writeMenus(menusJson({js("`K`: {`jsonfile`: `k.json`, `icon`: ``}")}));
        writeTopics("k.json", js("{\n"
"            `var.html#a Var Olan Sayfa`: {`Alt konu`: `print('a')\\nprint('b')`},\n"
"            `yok.html#b Olmayan Sayfa`: null,\n"
"            `Boşluksuz`: `x = 1`,\n"
"            `#c Kare İşaretli`: null,\n"
"            `var.html Kare işaretsiz`: null\n"
"        }"));
        writePage("var.html");
        UcLMMenus m;
        m.toolButtons.value(1)->click();
        QStandardItemModel *model = modelOf(m);
        // The model has to be this subclass, because its mimeData() decides what a dragged row
        // carries.
        QVERIFY(qobject_cast<leftmenu::SceneTreeModel *>(model));
        // Column 0 holds the titles and snippets, column 1 the help icon.
        QCOMPARE(model->columnCount(), 2);
        QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QString());
        // The title is what follows the first space of the name. "Boşluksuz" has no space, so the
        // whole name serves as the title.
        QCOMPARE(topTitles(m), (QStringList{"Var Olan Sayfa", "Olmayan Sayfa", "Boşluksuz", "Kare İşaretli",
                                            "Kare işaretsiz"}));
        QCOMPARE(m.treeView->columnWidth(0), 260);
        QVERIFY(!m.treeView->hasAutoScroll());

        QStandardItem *top = model->item(0, 0);
        QCOMPARE(top->toolTip(), QStringLiteral("Var Olan Sayfa"));
        // The help icon where the page file exists.
        QVERIFY(model->item(0, 1));
        QVERIFY(!model->item(0, 1)->icon().isNull());
        QVERIFY(model->item(0, 1)->text().isEmpty());
        // yok.html was not written, so the second column has no item at all, rather than an item
        // without an icon.
        QVERIFY(!model->item(1, 1));
        QVERIFY(!model->item(2, 1));
        // "#c": the empty page file is the help folder itself, which exists.
        QVERIFY(model->item(3, 1));
        // Without "#" the whole name is the page file: "var.html Kare işaretsiz".
        QVERIFY(!model->item(4, 1));

        QStandardItem *sub = top->child(0);
        QCOMPARE(sub->text(), QStringLiteral("Alt konu"));
        QCOMPARE(sub->toolTip(), QStringLiteral("Alt konu"));
        // A text value becomes one child row under its topic, and the row's caption is the code
        // itself.
        QStandardItem *snippet = sub->child(0);
        QCOMPARE(snippet->text(), QStringLiteral("print('a')\nprint('b')"));
        QCOMPARE(snippet->toolTip(), QStringLiteral("Bu kodu editöre sürükle-bırak şeklinde taşıyabilirsiniz"));
        QCOMPARE(snippet->font(), m.font);
        QVERIFY(snippet->isDragEnabled());
        // A null value gives a topic without children.
        QCOMPARE(model->item(1, 0)->rowCount(), 0);
        // A top-level topic may hold a snippet directly, without a subtopic in between.
        QCOMPARE(model->item(2, 0)->child(0)->text(), QStringLiteral("x = 1"));
        // Gathers the snippet texts in the order of loading. The model looks rows up in this list
        // when one is dragged.
        QCOMPARE(leftmenu::childNodes, (QStringList{"print('a')\nprint('b')", "x = 1"}));

        // Loading again builds a new tree and counts the titles again.
        QPointer<QAbstractItemModel> before = m.treeView->model();
        m.toolButtons.value(1)->click();
        QVERIFY(m.treeView->model() != before.data());
        // The list of titles grows with every load and is not started anew, so the title stands in
        // it twice. subtopicNamedLikeATopLevelTitle builds on this.
        QCOMPARE(m.treeViewRootData.count("Boşluksuz"), 2);
        QCOMPARE(leftmenu::childNodes.count("x = 1"), 2);
        QTRY_VERIFY(!before); // the replaced tree is let go
    }

    void pathLists()
    {
        auto m = exampleMenu();
        // Each snippet ends a path made of the top-level title and the subtopics met since the
        // last snippet. B gives T, A, B; after that A is used up, so C gives T, C without its
        // parent A. E has no snippet and is carried on into T, E, F, G.
        QCOMPARE(m->treeViewWay, (QList<QStringList>{{"T", "A", "B"}, {"T", "C"}, {"T", "D"}, {"T", "E", "F", "G"},
                                                     {"U", "X"}}));
        // The last subtopic, X, has a snippet, so nothing is left over.
        QVERIFY(m->treeViewWayBuffer.isEmpty());
        // Every click starts the path lists anew.
        m->toolButtons.value(1)->click();
        QCOMPARE(m->treeViewWay.size(), 5);
        // Subtopics after the last snippet wait in the buffer for the next load.
        writeTopics("ornek.json", js("{`sayfa.html#v V`: {`P`: null, `Q`: `s`}, `sayfa.html#w W`: {`R`: null}}"));
        m->toolButtons.value(1)->click();
        QCOMPARE(m->treeViewWay, (QList<QStringList>{{"V", "P", "Q"}}));
        // R has no snippet after it and stays behind. Its top-level title W is not in the buffer,
        // because the title is put in front when a snippet ends the path.
        QCOMPARE(m->treeViewWayBuffer, QStringList{"R"});
        writeTopics("ornek.json", js("{`sayfa.html#z Z`: `s`}"));
        m->toolButtons.value(1)->click();
        // The snippet of Z ends a path that starts with its own title and takes in the R left from
        // the load before.
        QCOMPARE(m->treeViewWay, (QList<QStringList>{{"Z", "R"}}));
    }

    void dragData()
    {
        writeMenus(menusJson({js("`K`: {`jsonfile`: `k.json`, `icon`: ``}")}));
        // The second subtopic has the text of the first one's snippet as its name, to show that
        // rows are recognised by text and not by their place.
        writeTopics("k.json", js("{`s.html#a Konu`: {`Alt`: `print('merhaba')`, `print('merhaba')`: null}}"));
        UcLMMenus m;
        m.toolButtons.value(1)->click();
        auto *model = qobject_cast<leftmenu::SceneTreeModel *>(m.treeView->model());
        const QModelIndex topic = model->index(0, 0);
        const QModelIndex sub = model->index(0, 0, topic);
        const QModelIndex snippet = model->index(0, 0, sub);
        const QModelIndex namedLikeSnippet = model->index(1, 0, topic);

        std::unique_ptr<QMimeData> data(model->mimeData({snippet}));
        QVERIFY(data->hasFormat("text/plain"));
        QCOMPARE(data->text(), QStringLiteral("print('merhaba')"));
        // A topic row carries no formats whatsoever, so a drop target has nothing to take from it.
        data.reset(model->mimeData({topic}));
        QVERIFY(!data->hasText());
        QVERIFY(data->formats().isEmpty());
        data.reset(model->mimeData({sub}));
        QVERIFY(!data->hasText());
        // A row named like a known snippet carries that text.
        data.reset(model->mimeData({namedLikeSnippet}));
        QCOMPARE(data->text(), QStringLiteral("print('merhaba')"));
        // No rows at all must still give a data object, empty but not null.
        data.reset(model->mimeData({}));
        QVERIFY(!data->hasText());

        QCOMPARE(model->supportedDropActions(), Qt::CopyAction);
        QCOMPARE(model->supportedDragActions(), Qt::CopyAction);
        // Answers yes without looking at its arguments: the data is null, the action is not the
        // supported one and the place is invalid.
        QVERIFY(model->canDropMimeData(nullptr, Qt::MoveAction, -1, -1, QModelIndex()));
    }

    void snippetDropsIntoTheEditor()
    {
        writeMenus(menusJson({js("`K`: {`jsonfile`: `k.json`, `icon`: ``}")}));
        writeTopics("k.json", js("{`s.html#a Konu`: {`Yaz`: `for i in range(3):\\n    print(i)\\n`}}"));
        UcLMMenus m;
        m.toolButtons.value(1)->click();
        auto *model = m.treeView->model();
        // Read from the inside out: first topic, its first subtopic, and that one's snippet.
        const QModelIndex snippet = model->index(0, 0, model->index(0, 0, model->index(0, 0)));
        // The events below hold a plain pointer to this data, so it has to live until the drop has
        // been handled.
        std::unique_ptr<QMimeData> data(model->mimeData({snippet}));

        // The editor widget's own drop handling puts the text in.
        QsciScintilla editor;
        editor.resize(400, 300);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        const QPoint at(20, 10);
        // The three events come in the order of a real drag: enter, move, drop. They go to the
        // viewport, which is the part of a scroll area that receives drops.
        QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor.viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor.viewport(), &move);
        QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor.viewport(), &drop);
        // The line breaks, the indentation and the final line break must all arrive unchanged,
        // since indentation has meaning in the dropped code.
        QCOMPARE(editor.text(), QStringLiteral("for i in range(3):\n    print(i)\n"));
    }

    // ------------------------------------------------------ title table

    void titleTables()
    {
        writeMenus(menusJson({js("`Bir`: {`jsonfile`: `bir.json`, `icon`: ``}"),
                              js("`İki`: {`jsonfile`: `iki.json`, `icon`: ``}"),
                              js("`Boş`: {`jsonfile`: `bos.json`, `icon`: ``}")}));
        // The key is the part before the first space and the title all the rest, so the last name
        // gives "a.html" and a title of three words. A name without a space is key and title at
        // once.
        writeTopics("bir.json", js("{`a.html#x Eski Başlık`: null, `a.html#y Ortak`: null,\n"
"                                    `Tek`: null, `a.html Boşluklu uzun başlık`: null}"));
        // Repeats the key a.html#x with a new title, and the title "Ortak" under a new key.
        writeTopics("iki.json", js("{`b.html#z Ortak`: null, `a.html#x Yeni Başlık`: {`Alt`: `pass`}}"));
        writeTopics("bos.json", "{}");
        UcLMMenus m;
        // A repeated key keeps its place and takes the later title: a.html#x stays first but now
        // reads "Yeni Başlık". The empty third file adds nothing.
        const QVector<QPair<QString, QString>> expected{{"a.html#x", "Yeni Başlık"},
                                                         {"a.html#y", "Ortak"},
                                                         {"Tek", "Tek"},
                                                         {"a.html", "Boşluklu uzun başlık"},
                                                         {"b.html#z", "Ortak"}};
        QCOMPARE(m.descriptions.entries(), expected);
        // The panel's own table and the shared one used by the dialog must agree.
        QCOMPARE(treehelpdialog::descriptions.entries(), expected);
        // Same title twice: the key entered first.
        QCOMPARE(TreeHelpDialog::getKey("Ortak"), QStringLiteral("a.html#y"));
        QCOMPARE(TreeHelpDialog::getKey("Tek"), QStringLiteral("Tek"));
        // The search wants the exact title: a different case or an extra space finds nothing, and
        // the answer is then a null string.
        QVERIFY(TreeHelpDialog::getKey("ortak").isNull());
        QVERIFY(TreeHelpDialog::getKey("Ortak ").isNull());
        QVERIFY(TreeHelpDialog::getKey("Eski Başlık").isNull());
        // Subtopics give no entries.
        QVERIFY(TreeHelpDialog::getKey("Alt").isNull());
    }

    // ------------------------------------------ faulty files never stop it

    void emptyCategoryFile()
    {
        writeMenus("{}");
        UcLMMenus m;
        m.solGenislik(&m);
        QCOMPARE(m.listWidget->count(), 0);
        QCOMPARE(m.listWidget->currentRow(), -1);
        QCOMPARE(m.activeMenu, 0);
        QCOMPARE(m.menuItemCount, 0);
        // Both arrows must be harmless with no category to go to.
        m.upButton->click();
        m.downButton->click();
        QCOMPARE(m.activeMenu, 0);
        QVERIFY(m.treeView->isHidden());
        QVERIFY(!m.treeView->model());
        QVERIFY(m.descriptions.isEmpty());
    }

    // Each row pairs a file content with a piece of the reason expected in the printed line.
    void faultyCategoryFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        // A null array stands for "do not write the file". An empty but non-null one would be
        // written.
        QTest::newRow("missing") << QByteArray() << "açılamadı";
        QTest::newRow("bom") << QByteArray("\xEF\xBB\xBF{\"K\": {\"jsonfile\": \"k.json\", \"icon\": \"\"}}") << "BOM";
        QTest::newRow("not json") << QByteArray("{\"K\": ") << "JSON";
        QTest::newRow("array") << QByteArray("[1, 2]") << "nesnesi değil";
        // One bad member spoils the whole file: L is well formed, yet the test expects no
        // categories at all.
        QTest::newRow("no icon") << QByteArray(js("{`K`: {`jsonfile`: `k.json`}, `L`: {`jsonfile`: `l.json`, `icon`: ``}}"))
                                 << "\"icon\"";
        QTest::newRow("not an object") << QByteArray(js("{`K`: `k.json`}")) << "\"jsonfile\"";
    }
    void faultyCategoryFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        if (!content.isNull())
            writeMenus(content);
        writeTopics("k.json", js("{`k.html#a Konu`: null}"));
        // Has to start before the panel is built, because the message is printed during
        // construction.
        StdoutCapture out;
        UcLMMenus m;
        // Stops before the checks, so that their failure messages reach the real standard output.
        const QString printed = out.stop();
        QCOMPARE(printed.count('\n'), 1);
        QVERIFY2(printed.startsWith("FillMenuCategories: "), qPrintable(printed));
        QVERIFY2(printed.contains("menus.json") && printed.contains(reason), qPrintable(printed));
        // The menu is there, without categories.
        QCOMPARE(m.listWidget->count(), 0);
        QCOMPARE(m.activeMenu, 0);
        // Nothing here calls show(), so the panel must have shown itself while it was constructed.
        QVERIFY(m.isVisible());
        m.downButton->click();
    }

    void faultyTopicFileAtStart()
    {
        writeMenus(menusJson({js("`Bir`: {`jsonfile`: `bir.json`, `icon`: ``}"),
                              js("`Bozuk`: {`jsonfile`: `bozuk.json`, `icon`: ``}"),
                              js("`Üç`: {`jsonfile`: `uc.json`, `icon`: ``}")}));
        writeTopics("bir.json", js("{`a.html#a Bir`: null}"));
        // A list is not a valid value for a topic, so this file is refused while the ones before
        // and after it are still read.
        writeTopics("bozuk.json", js("{`a.html#b İki`: [1, 2]}"));
        writeTopics("uc.json", js("{`a.html#c Üç`: null}"));
        StdoutCapture out;
        UcLMMenus m;
        const QString printed = out.stop();
        QCOMPARE(printed.count('\n'), 1);
        QVERIFY2(printed.startsWith("FillHelpDialogWords: ") && printed.contains("bozuk.json"), qPrintable(printed));
        // The category with the bad file keeps its button; what is lost is its share of the title
        // table.
        QCOMPARE(m.listWidget->count(), 3);
        QCOMPARE(treehelpdialog::descriptions.entries(),
                 (QVector<QPair<QString, QString>>{{"a.html#a", "Bir"}, {"a.html#c", "Üç"}}));
    }

    void faultyTopicFileAtAClick_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("bom") << QByteArray("\xEF\xBB\xBF{}");
        QTest::newRow("malformed") << QByteArray("{\"a.html#a A\": ");
        QTest::newRow("top level not an object") << QByteArray("\"metin\"");
        QTest::newRow("number as a snippet") << QByteArray(js("{`a.html#a A`: {`Sayı`: 5}}"));
    }
    // A category whose file cannot be read must leave the panel exactly as it was: model, path
    // lists, active number, styles and width of the tree.
    void faultyTopicFileAtAClick()
    {
        QFETCH(QByteArray, content);
        writeThreeCategories();
        // Built while all three files are still good, so the fault first appears at the click and
        // not during construction.
        UcLMMenus m;
        m.solGenislik(&m);
        m.toolButtons.value(1)->click();
        // Kept to check by address that the same model is still shown, not an equal one built
        // afresh.
        QAbstractItemModel *shown = m.treeView->model();
        const QList<QStringList> way = m.treeViewWay;
        if (content.isNull())
            QFile::remove(dir->file("Data/TreeMenuFiles/iki.json"));
        else
            writeTopics("iki.json", content);

        // Both ways of changing category are tried on one panel. The second can start from
        // category 1 because the first must have changed nothing.
        for (const bool byArrow : {false, true}) {
            // Must be in place before the click: the message box blocks, and the click does not
            // return until the box is answered.
            ModalAnswerer boxes;
            boxes.answer("Tamam");
            StdoutCapture out;
            if (byArrow)
                m.downButton->click();
            else
                m.toolButtons.value(2)->click();
            const QString printed = out.stop();
            QCOMPARE(boxes.count(), 1);
            QVERIFY2(boxes.text().startsWith("Bu konunun dosyası okunamadı: <b>iki.json</b>"), qPrintable(boxes.text()));
            QCOMPARE(boxes.icon(), QMessageBox::Warning);
            QVERIFY2(printed.startsWith("MenuActionClick: ") && printed.contains("iki.json"), qPrintable(printed));
            // The tree shown before stays, with everything that works it.
            QCOMPARE(m.treeView->model(), shown);
            QCOMPARE(topTitles(m), QStringList{"Birinci Konu"});
            QCOMPARE(m.treeViewWay, way);
            QCOMPARE(m.activeMenu, 1);
            QCOMPARE(m.forceNewPage, std::optional<bool>(false));
            QCOMPARE(m.toolButtons.value(1)->styleSheet(), UcLMMenus::activeStyle(10));
            // Still the normal style and not the inactive one, because category 2 never became
            // active.
            QCOMPARE(m.toolButtons.value(2)->styleSheet(), UcLMMenus::normalStyle(10));
            QCOMPARE(m.listWidget->currentRow(), 0);
            QVERIFY(!m.treeView->isHidden());
        }
        // The next good category works as ever.
        m.toolButtons.value(3)->click();
        QCOMPARE(m.activeMenu, 3);
        QCOMPARE(topTitles(m), QStringList{"Üçüncü Konu"});
    }

    // ------------------------------------------------------- accordion

    void openingFollowsThePathLists()
    {
        auto m = exampleMenu();
        open(*m, {"T"});
        // expandedData lists the open top-level topics; expandedChildData is the chain of opened
        // rows from the top-level topic down.
        QCOMPARE(texts(m->expandedData), QStringList{"T"});
        QCOMPARE(texts(m->expandedChildData), QStringList{"T"});
        open(*m, {"T", "A"});
        open(*m, {"T", "A", "B"});
        QCOMPARE(texts(m->expandedChildData), (QStringList{"T", "A", "B"}));
        QVERIFY(m->treeView->isExpanded(find(*m, {"T", "A"})));

        // D lies on another path: A closes (and B with it, out of sight).
        open(*m, {"T", "D"});
        QVERIFY(!m->treeView->isExpanded(find(*m, {"T", "A"})));
        QVERIFY(m->treeView->isExpanded(find(*m, {"T", "D"})));
        // Closing A takes A out of the chain. B was not closed itself but went out of sight with
        // its parent, so its entry stays between T and D.
        QCOMPARE(texts(m->expandedChildData), (QStringList{"T", "B", "D"}));
        QCOMPARE(texts(m->expandedData), QStringList{"T"});
    }

    void openingCAfterB()
    {
        auto m = exampleMenu();
        open(*m, {"T"});
        open(*m, {"T", "A"});
        open(*m, {"T", "A", "B"});
        // The path list of C is T, C, since A was used up by B's path. A is therefore off the path
        // and closes, although it is C's own parent.
        open(*m, {"T", "A", "C"});
        QVERIFY(!m->treeView->isExpanded(find(*m, {"T", "A"})));
        QCOMPARE(texts(m->expandedChildData), (QStringList{"T", "B", "C"}));
    }

    void openingDAloneClosesNothing()
    {
        auto m = exampleMenu();
        open(*m, {"T"});
        open(*m, {"T", "D"});
        // T lies on D's path, so there is nothing to close and D is simply added.
        QCOMPARE(texts(m->expandedChildData), (QStringList{"T", "D"}));
        QVERIFY(m->treeView->isExpanded(find(*m, {"T"})));
    }

    void anotherTopLevelTopicClosesTheFirst()
    {
        auto m = exampleMenu();
        open(*m, {"T"});
        open(*m, {"T", "A"});
        open(*m, {"U"});
        QVERIFY(!m->treeView->isExpanded(find(*m, {"T"})));
        // A new top-level topic replaces the old one in both lists, and the entry for A goes as
        // well.
        QCOMPARE(texts(m->expandedData), QStringList{"U"});
        QCOMPARE(texts(m->expandedChildData), QStringList{"U"});
    }

    void closingByHandAndOpeningAgain()
    {
        auto m = exampleMenu();
        open(*m, {"T"});
        open(*m, {"T", "A"});
        // Closing by hand removes T from both lists but leaves A, which was not closed itself.
        m->treeView->collapse(find(*m, {"T"}));
        QVERIFY(m->expandedData.isEmpty());
        QCOMPARE(texts(m->expandedChildData), QStringList{"A"});
        open(*m, {"T"});
        // The view remembers A as open inside the closed T and would show it open again. The
        // restarted chain closes it and begins with T alone.
        QVERIFY(!m->treeView->isExpanded(find(*m, {"T", "A"})));
        QCOMPARE(texts(m->expandedChildData), QStringList{"T"});
        QCOMPARE(texts(m->expandedData), QStringList{"T"});
    }

    void subtopicNamedLikeATopLevelTitle()
    {
        writeMenus(menusJson({js("`Bir`: {`jsonfile`: `bir.json`, `icon`: ``}"),
                              js("`İki`: {`jsonfile`: `iki.json`, `icon`: ``}")}));
        writeTopics("bir.json", js("{`a.html#k Kök`: {`Dal`: `pass`}}"));
        writeTopics("iki.json", js("{`a.html#y Yeni`: {`Kök`: {`İç`: `pass`}, `Diğer`: `pass`}}"));
        UcLMMenus m;
        // Loading the first category puts "Kök" among the known top-level titles. The list is kept
        // when the second category is loaded, which is why the subtopic of that name is taken for
        // a top-level topic.
        m.toolButtons.value(1)->click();
        m.toolButtons.value(2)->click();
        m.treeView->doItemsLayout();
        open(m, {"Yeni"});
        open(m, {"Yeni", "Kök"});
        // Treated as a top-level topic: the topics open before close (its own
        // parent too) and the chain starts again from it.
        QCOMPARE(texts(m.expandedChildData), QStringList{"Kök"});
        QCOMPARE(texts(m.expandedData), QStringList{"Kök"});
        QVERIFY(!m.treeView->isExpanded(find(m, {"Yeni"})));
    }

    void noPathListsOnlyAppend()
    {
        writeMenus(menusJson({js("`Bir`: {`jsonfile`: `bir.json`, `icon`: ``}")}));
        writeTopics("bir.json", js("{`a.html#k Kök`: {`Dal`: {`Yaprak`: null}}}"));
        UcLMMenus m;
        m.toolButtons.value(1)->click();
        m.treeView->doItemsLayout();
        // A path list is made when a snippet is reached. This file has none, so there is nothing
        // to compare an opened row with.
        QVERIFY(m.treeViewWay.isEmpty());
        open(m, {"Kök"});
        open(m, {"Kök", "Dal"});
        QCOMPARE(texts(m.expandedChildData), (QStringList{"Kök", "Dal"}));
    }

    void entriesOfAnEarlierTreeStayHarmless()
    {
        auto m = exampleMenu();
        open(*m, {"T"});
        open(*m, {"T", "A"});
        m->toolButtons.value(1)->click(); // closes the tree, loads a new one
        m->toolButtons.value(1)->click();
        m->treeView->doItemsLayout();
        // Loading a new tree does not empty the list, so the entry for the first T is still there.
        QCOMPARE(m->expandedData.size(), 1);
        open(*m, {"U"});
        // The old entry is not removed either; U is added after it.
        QCOMPARE(m->expandedData.size(), 2);
        QCOMPARE(texts(m->expandedChildData), QStringList{"U"});
        // The rows of the first tree are gone; their entries are never read.
        QTRY_VERIFY(!m->expandedData.first().isValid());
        open(*m, {"T"});
        QVERIFY(!m->treeView->isExpanded(find(*m, {"U"})));
        QCOMPARE(texts(m->expandedChildData), QStringList{"T"});
    }

    void realignmentPastTheEndOfItsPath()
    {
        // Two topics titled alike: the path list of the first is shorter than
        // the chain opened in the second. Rows beyond the path's end lie
        // deeper on the same branch and stay open.
        writeMenus(menusJson({js("`Bir`: {`jsonfile`: `bir.json`, `icon`: ``}")}));
        writeTopics("bir.json", js("{`a.html#1 K`: {`A`: `s0`}, `a.html#2 K`: {`A`: {`A`: {`Q`: `s1`}}}}"));
        UcLMMenus m;
        m.toolButtons.value(1)->click();
        m.treeView->doItemsLayout();
        // The first K has the short path K, A, while the chain opened below has three rows, one
        // more than that path holds.
        QCOMPARE(m.treeViewWay, (QList<QStringList>{{"K", "A"}, {"K", "A", "A", "Q"}}));
        // Both top-level rows are titled K, so the second has to be taken by its row number.
        const QModelIndex second = m.treeView->model()->index(1, 0);
        const QModelIndex a = m.treeView->model()->index(0, 0, second);
        const QModelIndex inner = m.treeView->model()->index(0, 0, a);
        m.treeView->expand(second);
        m.treeView->expand(a);
        m.treeView->expand(inner);
        QVERIFY(m.treeView->isExpanded(inner));
        QVERIFY(m.treeView->isExpanded(a));
        QCOMPARE(texts(m.expandedChildData), (QStringList{"K", "A", "A"}));
    }

    void realignmentClosesARowOffThePath()
    {
        // Opening A under B: the first path list (K, X) has no third item, so
        // the realignment runs; its search finds "A" in the path K, A, and
        // the walk closes B, which lies off that path (its report takes B out
        // of the chain).
        writeMenus(menusJson({js("`Bir`: {`jsonfile`: `bir.json`, `icon`: ``}")}));
        writeTopics("bir.json", js("{`a.html#k K`: {`X`: `s0`, `A`: `s1`, `B`: {`A`: {`A`: {`Q`: `s2`}}}}}"));
        // Loading gives three path lists: K, X, then K, A, then K, B, A, A, Q.
        UcLMMenus m;
        m.toolButtons.value(1)->click();
        m.treeView->doItemsLayout();
        open(m, {"K"});
        open(m, {"K", "B"});
        open(m, {"K", "B", "A"});
        QVERIFY(!m.treeView->isExpanded(find(m, {"K", "B"})));
        QVERIFY(m.treeView->isExpanded(find(m, {"K"})));
        // The A left in the chain is the row just opened under B, now out of sight. The A directly
        // under K was not opened.
        QCOMPARE(texts(m.expandedChildData), (QStringList{"K", "A"}));
    }

    // ------------------------------------------------------ help icons

    void helpIconOpensTheDialog()
    {
        writeMenus(menusJson({js("`K`: {`jsonfile`: `k.json`, `icon`: ``}")}));
        writeTopics("k.json", js("{`konu_x.html#dongu Döngü Konusu`: {`Alt`: `pass`}, `konu_x.html#yok Sayfasız`: null}"));
        writePage("konu_x.html");
        UcLMMenus m;
        m.toolButtons.value(1)->click();
        m.treeView->doItemsLayout();
        // Mouse clicks need a window that is on screen, with its rows laid out at real positions.
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        QAbstractItemModel *model = m.treeView->model();

        QUrl opened;
        QSize minimum, maximum;
        Qt::WindowFlags flags;
        QString title;
        ModalAnswerer boxes;
        // Runs while the dialog is open and the click below is still waiting. The values are
        // copied into local variables so that they can be checked after the dialog has closed.
        boxes.act([&](QWidget *w) {
            auto *dialog = qobject_cast<TreeHelpDialog *>(w);
            QVERIFY(dialog);
            opened = dialog->page->view->requestedUrl();
            minimum = dialog->minimumSize();
            maximum = dialog->maximumSize();
            flags = dialog->windowFlags();
            title = dialog->windowTitle();
            QCOMPARE(dialog->pagesWidget->count(), 1);
            QVERIFY(!dialog->isModal() || dialog->windowModality() == Qt::ApplicationModal);
            // Ends the dialog, which lets the click that opened it return.
            dialog->reject();
        });
        const QRect cell = m.treeView->visualRect(model->index(0, 1));
        QVERIFY(cell.isValid());
        // The icon stands at the left of the second column, the part in view.
        const auto iconOf = [&](int row) {
            const QRect r = m.treeView->visualRect(model->index(row, 1));
            return QPoint(r.left() + 12, r.center().y());
        };
        // Confirms that the computed point hits the icon column of the first row, so a failure
        // below cannot come from a click beside it.
        QCOMPARE(m.treeView->indexAt(iconOf(0)), model->index(0, 1));
        QTest::mouseClick(m.treeView->viewport(), Qt::LeftButton, Qt::NoModifier, iconOf(0));
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(title, QStringLiteral("Yardım Menüsü"));
        // The part before the hash sign is the file and the part after it the fragment, from the
        // key konu_x.html#dongu.
        QCOMPARE(opened.toLocalFile(), dir->file("Data/HtmlHelpFiles/konu_x.html"));
        QCOMPARE(opened.fragment(), QStringLiteral("dongu"));
        QCOMPARE(minimum, QSize(1200, 800));
        // This is the largest size Qt allows a widget, so the dialog has a lower limit but no
        // upper one.
        QCOMPARE(maximum, QSize(16777215, 16777215));
        QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));

        // A click in column 0 opens nothing; one in the second column of a row
        // without a help icon opens the page too, its title being in the table.
        QTest::mouseClick(m.treeView->viewport(), Qt::LeftButton, Qt::NoModifier,
                          m.treeView->visualRect(model->index(0, 0)).center());
        QCOMPARE(boxes.count(), 1);
        boxes.act([](QWidget *w) { qobject_cast<QDialog *>(w)->reject(); });
        QTest::mouseClick(m.treeView->viewport(), Qt::LeftButton, Qt::NoModifier, iconOf(1));
        QCOMPARE(boxes.count(), 2);
    }

    void helpIconWithoutATitleOpensNothing()
    {
        writeMenus(menusJson({js("`K`: {`jsonfile`: `k.json`, `icon`: ``}")}));
        writeTopics("k.json", js("{`konu_x.html#a Başlık`: null}"));
        writePage("konu_x.html");
        UcLMMenus m;
        m.toolButtons.value(1)->click();
        m.descriptions.clear(); // a title the panel's table lacks
        ModalAnswerer boxes;
        // Calls the handler directly with an index in the icon column. It finds no title in the
        // emptied table and must return without opening a dialog.
        m.expanded(m.treeView->model()->index(0, 1));
        QCOMPARE(boxes.count(), 0);
    }

    // ------------------------------------------------- help-page dialog

    void pageAddresses_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("fragment");
        QTest::addColumn<bool>("hasFragment");
        QTest::newRow("anchor") << "konu.html#giris" << "konu.html" << "giris" << true;
        // The fragment ends at the second hash sign, and the rest, "uc", is dropped.
        QTest::newRow("two hashes") << "konu.html#iki#uc" << "konu.html" << "iki" << true;
        // An empty fragment still counts as present, unlike a key without any hash sign.
        QTest::newRow("ends with hash") << "konu.html#" << "konu.html" << "" << true;
        QTest::newRow("no hash") << "konu.html" << "konu.html" << "" << false;
        // The file name has a space and a literal "%20". Both must come back unchanged from
        // toLocalFile(), so the percent sign may not be read as an escape.
        QTest::newRow("odd file name") << "a b%20#c.html#x" << "a b%20" << "c.html" << true;
    }
    void pageAddresses()
    {
        QFETCH(QString, key);
        QFETCH(QString, file);
        QFETCH(QString, fragment);
        QFETCH(bool, hasFragment);
        // The folder has a hash sign and spaces of its own; the split must apply to the key and
        // not to the whole path.
        const QString folder = QStringLiteral("/tmp/program # 1/Data/HtmlHelpFiles/");
        const QUrl url = TanimSayfasi::pageAddress(folder, key);
        QCOMPARE(url.toLocalFile(), folder + file);
        QCOMPARE(url.hasFragment(), hasFragment);
        QCOMPARE(url.fragment(), fragment);
        // A null key, which is what getKey() returns for an unknown title, gives an empty address
        // and not that of the folder.
        QVERIFY(TanimSayfasi::pageAddress(folder, QString()).isEmpty());
    }

    void dialogForATitle()
    {
        treehelpdialog::TitleTable t;
        t.set("konu_a.html#bir", "Aynı");
        t.set("konu_b.html#iki", "Aynı");
        // Hands the table to the place where the dialog looks titles up, so no panel is needed
        // here.
        treehelpdialog::TreeViewItemFill(t);
        TreeHelpDialog dialog("Aynı");
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Yardım Menüsü"));
        QVERIFY(!dialog.windowIcon().isNull());
        QVERIFY(!dialog.isModal());
        QVERIFY(!dialog.parent());
        QCOMPARE(dialog.pagesWidget->count(), 1);
        QCOMPARE(dialog.pagesWidget->widget(0), dialog.page);
        // Two keys carry the title "Aynı", and the one entered first decides the page.
        QCOMPARE(dialog.page->view->requestedUrl(),
                 TanimSayfasi::pageAddress(dir->file("Data/HtmlHelpFiles/"), "konu_a.html#bir"));

        // After every resize the view is exactly as tall as the page.
        dialog.resize(900, 700);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Sizes settle through events, so the check is repeated until the heights agree or the
        // time runs out.
        QTRY_COMPARE(dialog.page->view->height(), dialog.page->height());
        const int tall = dialog.page->height();
        dialog.resize(900, 400);
        QTRY_COMPARE(dialog.page->view->height(), dialog.page->height());
        // Shows that the page really became smaller. Without this, equal heights would also pass
        // if the second resize had done nothing.
        QVERIFY(dialog.page->height() < tall);
    }

    void dialogForAnUnknownTitle()
    {
        TreeHelpDialog dialog("Olmayan Başlık");
        // The cast is right because initTestCase() makes every view a RecordingView.
        auto *view = static_cast<RecordingView *>(dialog.page->view);
        // No address is asked for when the title has no key; the view gets a short message as HTML
        // instead.
        QVERIFY(view->requestedUrl().isEmpty());
        QVERIFY(view->shownHtml.contains("Bu konu için bir yardım sayfası bulunamadı."));
    }
};

// Builds the QApplication that widgets need and runs the test slots. The moc file is included
// below because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestLeftMenu)
#include "tst_leftmenu.moc"
