// test-labels: web
// The ribbon on a virtual display: the "Yardım" page's guide and licence
// dialogs (web views) from their buttons and from F1 and F2, F1 on the
// other pages, and the look of the finished ribbon in the main window.
// With KIVRA_RIBBON_SHOT set, the screenshots are saved under that name.
#include "Components/TopMenu/tabmenu.h"
#include "Components/TopMenu/toolbar.h"
#include "configuration.h"
#include "kivra.h"
#include "resources.h"
#include "runthread.h"
#include "tempprogramdir.h"

#include <QLabel>
#include <QMenuBar>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <memory>

class TestRibbonWeb : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramDir> dir;
    std::unique_ptr<kivra::MainWindow> w;
    QStringList dialogs;

    toolbar::ToolBar *tb() const { return w->toolbar; }
    QTabWidget *tabs() const { return w->tab_widget->KivraTabs; }
    QToolBar *barOf(int tab) const
    {
        QToolBar *bars[] = {tb()->toolbarFile, tb()->toolbarSettings, tb()->toolbarCloud, tb()->toolbarHelp};
        return bars[tab];
    }
    void openTemp(const QString &name, const QByteArray &text)
    {
        dir->writeFile("work/" + name, text);
        w->openFile(dir->file("work/" + name));
    }
    static QString colourAt(const QImage &shot, const QPoint &p) { return QColor(shot.pixel(p)).name(); }

private slots:
    void init()
    {
        kivraInitResources();
        dir = std::make_unique<TempProgramDir>(QStringList{"qssfiles", "Data"});
        dialogs.clear();
        kivra::MainWindow::setDialogRunner([this](QDialog *d) {
            dialogs << QString::fromLatin1(d->metaObject()->className());
            return 0;
        });
        w = std::make_unique<kivra::MainWindow>();
        w->resize(1600, 900);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->activateWindow();
        QApplication::setActiveWindow(w.get());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(w.get()));
    }
    void cleanup()
    {
        kivra::MainWindow::setDialogRunner({});
        w.reset();
        RunThread::waitForAll();
        dir.reset();
    }

    void helpPageOpensTheGuideAndTheLicence()
    {
        openTemp("a.py", "x = 1\n");
        tabs()->setCurrentIndex(3);
        QTest::mouseClick(barOf(3)->widgetForAction(tb()->licenseAction), Qt::LeftButton);
        QTest::mouseClick(barOf(3)->widgetForAction(tb()->helpAction), Qt::LeftButton);
        QCOMPARE(dialogs, (QStringList{"GPLDialog", "HelpDialog"}));
        QTest::keyClick(w.get(), Qt::Key_F2);
        QTest::keyClick(w.get(), Qt::Key_F1);
        QCOMPARE(dialogs, (QStringList{"GPLDialog", "HelpDialog", "GPLDialog", "HelpDialog"}));
    }

    // F1 and F2 belong to the "Yardım" page: elsewhere nothing opens.
    void helpKeysOnTheOtherPages()
    {
        openTemp("a.py", "x = 1\n");
        for (int page = 0; page < 3; ++page) {
            tabs()->setCurrentIndex(page);
            QTest::keyClick(w.get(), Qt::Key_F1);
            QTest::keyClick(w.get(), Qt::Key_F2);
        }
        QVERIFY(dialogs.isEmpty());
    }

    void ribbonLooksFinished()
    {
        openTemp("a.py", "print('Merhaba')\n");
        QApplication::processEvents();
        const QString out = QString::fromLocal8Bit(qgetenv("KIVRA_RIBBON_SHOT"));
        QImage shot = w->grab().toImage();
        if (!out.isEmpty())
            shot.save(out + ".png");
        // The page under the current tab has the light surface of the style
        // sheet, and so has the current tab; the other tabs lie on the
        // header.
        QToolBar *bar = barOf(0);
        QCOMPARE(colourAt(shot, bar->mapTo(w.get(), QPoint(bar->width() - 4, bar->height() / 2))),
                 QString("#f3f6f9"));
        QTabBar *tabBar = tabs()->tabBar();
        const QRect current = tabBar->tabRect(0);
        QCOMPARE(colourAt(shot, tabBar->mapTo(w.get(), current.topLeft() + QPoint(6, current.height() - 3))),
                 QString("#f3f6f9"));
        const QRect other = tabBar->tabRect(2);
        QCOMPARE(colourAt(shot, tabBar->mapTo(w.get(), other.topLeft() + QPoint(6, 3))), QString("#394b58"));
        // Every button shows its icon whole, at 50 by 50, within the header
        // and above its green strip.
        for (QAction *a : bar->actions()) {
            QWidget *button = bar->widgetForAction(a);
            QCOMPARE(button->height(), 50);
            QVERIFY(button->width() >= 50);
            const QRect inHeader(button->mapTo(w->header, QPoint(0, 0)), button->size());
            QVERIFY(w->header->rect().contains(inHeader));
            QCOMPARE(colourAt(shot, button->mapTo(w.get(), QPoint(0, button->height() + 1))), QString("#f3f6f9"));
        }

        // The pointer over a button gives it the hover colour.
        QWidget *button = bar->widgetForAction(tb()->saveAction);
        QTest::mouseMove(button, QPoint(2, 2));
        QTRY_VERIFY(button->underMouse());
        button->update();
        QApplication::processEvents();
        shot = w->grab().toImage();
        if (!out.isEmpty())
            shot.save(out + "-hover.png");
        QCOMPARE(colourAt(shot, button->mapTo(w.get(), QPoint(3, 3))), QString("#6b899f"));
        QWidget *next = bar->widgetForAction(tb()->newAction);
        QCOMPARE(colourAt(shot, next->mapTo(w.get(), QPoint(3, 3))), QString("#f3f6f9"));

        // A greyed-out ribbon without a file, and the other pages.
        QTest::mouseMove(w->lbl_img_logo);
        w->close();
        QApplication::processEvents();
        if (!out.isEmpty())
            w->grab().save(out + "-nofile.png");
        for (int page = 1; page < 4; ++page) {
            tabs()->setCurrentIndex(page);
            QApplication::processEvents();
            if (!out.isEmpty())
                w->grab().save(out + "-page" + QString::number(page) + ".png");
        }
    }
};

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestRibbonWeb test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ribbon_web.moc"
