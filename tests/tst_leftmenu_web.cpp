// test-labels: web
// The help icon of a topic opens its real help page in the web view of the
// help-page dialog, scrolled to the topic's anchor; a chat-bot link's title
// opens its page the same way.
#include "Components/LeftMenu/Menus/leftmenu.h"
#include "Components/LeftMenu/Menus/treehelpdialog.h"
#include "modalanswerer.h"
#include "resources.h"
#include "tempprogramdir.h"

#include <QApplication>
#include <QTreeView>
#include <QWebEngineView>
#include <QtTest>
#include <memory>

using leftmenu::UcLMMenus;

namespace {

// Every help view the dialogs make is a real web view; the test hears when
// its page has loaded.
struct Loads {
    // Counts finished loads since init() last reset it; the tests wait for it to exceed 0 before
    // they look at a page.
    int count = 0;
    // Holds the outcome of the latest load, so a later load overwrites an earlier one.
    bool ok = false;
};

// Turns the asynchronous runJavaScript() into a plain call: the callback stores the value and the
// wait ends once `done` is set. If no answer comes within ten seconds, the result is an invalid
// QVariant, which reads as an empty string, false or 0.
QVariant runScript(QWebEngineView *web, const QString &script)
{
    QVariant result;
    bool done = false;
    web->page()->runJavaScript(script, [&](const QVariant &v) {
        result = v;
        done = true;
    });
    // qWaitFor() keeps the event loop turning; a blocking wait would keep the callback from being
    // delivered.
    QTest::qWaitFor([&] { return done; }, 10000);
    return result;
}

} // namespace

class TestLeftMenuWeb : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TempProgramDir> dir;
    Loads loads;

private slots:
    void initTestCase()
    {
        kivraInitResources();
        // The factory is a static hook, so it also reaches dialogs that the menus build
        // themselves. It is set once and captures this test object, which is why init() resets
        // `loads` instead of installing a new factory.
        TanimSayfasi::viewFactory = [this] {
            auto *view = new WebHelpPageView;
            // Connected before the view is handed over, so that a load started by its new owner is
            // counted.
            QObject::connect(view->web, &QWebEngineView::loadFinished, [this](bool ok) {
                ++loads.count;
                loads.ok = ok;
            });
            return view;
        };
    }
    void init()
    {
        dir = std::make_unique<TempProgramDir>(QStringList{"qssfiles", "Data"});
        // These containers are static and outlive a test; clearing them keeps entries of one test
        // out of the next.
        UcLMMenus::jsonFiles.clear();
        treehelpdialog::descriptions.clear();
        // A count left from the previous test would satisfy "count > 0" before the new page had
        // loaded.
        loads = Loads();
    }
    void cleanup() { dir.reset(); }

    void helpIconOpensThePageAtItsAnchor()
    {
        UcLMMenus m;
        m.solGenislik(&m);
        m.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        // "Döngüler", then its last topic, far down its page.
        QToolButton *loops = nullptr;
        for (QToolButton *b : qAsConst(m.toolButtons))
            if (b->text() == QStringLiteral("Döngüler"))
                loops = b;
        QVERIFY(loops);
        loops->click();
        QAbstractItemModel *model = m.treeView->model();
        const int last = model->rowCount() - 1;
        QCOMPARE(model->index(last, 0).data().toString(), QStringLiteral("Döngü Örnekleri"));
        // Lays the rows out now, so that visualRect() below works on finished geometry.
        m.treeView->doItemsLayout();
        const QRect cell = m.treeView->visualRect(model->index(last, 1));
        QVERIFY(!cell.isEmpty());

        // Filled while the dialog is open and compared after it has closed. A failed check inside
        // the lambda leaves just the lambda, and the defaults then make the later comparisons fail
        // too.
        struct Seen {
            QString pageTitle, hash;
            QUrl url;
            bool anchorFound = false;
            double scrolled = 0, expected = -1;
            QSize minimum;
        } seen;
        ModalAnswerer boxes(60000);
        // Registered before the click, because the click does not return until the dialog has been
        // dealt with.
        boxes.act([&](QWidget *w) {
            auto *dialog = qobject_cast<TreeHelpDialog *>(w);
            QVERIFY(dialog);
            seen.minimum = dialog->minimumSize();
            auto *view = qobject_cast<WebHelpPageView *>(dialog->page->view);
            QVERIFY(view);
            QTRY_VERIFY_WITH_TIMEOUT(loads.count > 0, 30000);
            QTRY_COMPARE_WITH_TIMEOUT(view->web->title(), QStringLiteral("Yardım: Döngüler"), 10000);
            seen.pageTitle = view->web->title();
            seen.url = view->web->url();
            seen.hash = runScript(view->web, "location.hash").toString();
            seen.anchorFound = runScript(view->web, "document.getElementById('dongu_ornekleri') !== null").toBool();
            // The page opens scrolled to the anchor: its section at the top of
            // the view, or as near as the end of the page allows.
            QTRY_VERIFY_WITH_TIMEOUT(runScript(view->web, "window.scrollY").toDouble() > 0, 10000);
            seen.scrolled = runScript(view->web, "window.scrollY").toDouble();
            // getBoundingClientRect() is relative to the window, so adding scrollY gives the
            // position in the page. With an anchor at 3000, a page 3200 high and a window of 800,
            // the page can scroll no further than 2400, and Math.min picks that.
            seen.expected = runScript(view->web,
                                      "Math.min(document.getElementById('dongu_ornekleri').getBoundingClientRect().top"
                                      " + window.scrollY,"
                                      " document.documentElement.scrollHeight - window.innerHeight)")
                                .toDouble();
            // Ends the dialog, which lets the mouse click below return.
            dialog->reject();
        });
        // visualRect() is in viewport coordinates, so the click goes to the viewport and not to
        // the tree view itself.
        QTest::mouseClick(m.treeView->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(cell.left() + 12, cell.center().y()));
        QCOMPARE(boxes.count(), 1);
        QVERIFY(loads.ok);
        QCOMPARE(seen.pageTitle, QStringLiteral("Yardım: Döngüler"));
        QCOMPARE(seen.url.fileName(), QStringLiteral("konu_donguler.html"));
        QCOMPARE(seen.url.fragment(), QStringLiteral("dongu_ornekleri"));
        QCOMPARE(seen.hash, QStringLiteral("#dongu_ornekleri"));
        QVERIFY(seen.anchorFound);
        QVERIFY(seen.scrolled > 0);
        // Scroll positions can be fractional, so a difference below two pixels passes.
        QVERIFY2(qAbs(seen.scrolled - seen.expected) < 2,
                 qPrintable(QString("%1 %2").arg(seen.scrolled).arg(seen.expected)));
        QCOMPARE(seen.minimum, QSize(1200, 800));
    }

    // The dialog is shown with show() and not run modally, so the checks can follow in line
    // without a ModalAnswerer.
    void chatBotTitleOpensItsPage()
    {
        // The way the chat-bot panel opens a link "Veri Yapıları".
        UcLMMenus m;
        TreeHelpDialog dialog(QStringLiteral("Veri Yapıları"));
        dialog.setMinimumSize(800, 500);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *view = qobject_cast<WebHelpPageView *>(dialog.page->view);
        QVERIFY(view);
        QTRY_VERIFY_WITH_TIMEOUT(loads.count > 0, 30000);
        QVERIFY(loads.ok);
        QTRY_COMPARE_WITH_TIMEOUT(view->web->title(), QStringLiteral("Yardım: Veri Yapıları"), 10000);
        QCOMPARE(view->web->url().fragment(), QStringLiteral("veri_yapilari"));
        QCOMPARE(view->height(), dialog.page->height());
    }
};

int main(int argc, char **argv)
{
    // Qt WebEngine needs this attribute, and it has to be set before the application object
    // exists. That is why main() is written out here instead of using QTEST_MAIN.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestLeftMenuWeb test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_leftmenu_web.moc"
