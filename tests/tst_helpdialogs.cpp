// test-labels: web
// The help and licence commands of the real main window with the shipped
// pages: each opens its dialog on a fresh view that loads its page; the
// dialogs' titles, sizes, placement and close button; the failures that are
// reported on standard output.
#include "Components/TopMenu/Help/gpldialog.h"
#include "Components/TopMenu/Help/helpdialog.h"
#include "configuration.h"
#include "kivra.h"
#include "resources.h"
#include "tempprogramdir.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QWebEngineView>
#include <QtTest>
#include <memory>

namespace {

int floorHalf(int a)
{
    return a >= 0 ? a / 2 : -((-a + 1) / 2);
}

struct Seen {
    QString className, title, objectName, pageTitle;
    QUrl url;
    QSize minimum;
    QPoint pos;
    bool loaded = false;
    int calls = 0;
    QString buttonText;
};

} // namespace

class TestHelpDialogs : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramDir> dir;
    std::unique_ptr<kivra::MainWindow> w;
    Seen seen;

    // Runs each dialog of the commands: waits for its page, notes what it
    // shows, closes it (the licence dialog with a press on "KAPAT").
    void watchDialogs()
    {
        seen = Seen();
        kivra::MainWindow::setDialogRunner([this](QDialog *d) {
            ++seen.calls;
            seen.className = QString::fromLatin1(d->metaObject()->className());
            seen.title = d->windowTitle();
            seen.objectName = d->objectName();
            seen.minimum = d->minimumSize();
            seen.pos = d->pos();
            QWebEngineView *view = d->findChild<QWebEngineView *>();
            if (view) {
                QSignalSpy spy(view, &QWebEngineView::loadFinished);
                d->show();
                if (spy.isEmpty())
                    spy.wait(30000);
                seen.loaded = !spy.isEmpty() && spy.first().value(0).toBool();
                seen.url = view->url();
                seen.pageTitle = view->title();
            }
            if (auto *button = d->findChild<QPushButton *>(QStringLiteral("closeButton"))) {
                seen.buttonText = button->text();
                QTest::mousePress(button, Qt::LeftButton);
                // closed on the press, before the button is released
                const bool closed = !d->isVisible();
                QTest::mouseRelease(button, Qt::LeftButton);
                if (!closed)
                    seen.buttonText += QStringLiteral(" (did not close on press)");
            }
            d->close();
            return 0;
        });
    }

private slots:
    void initTestCase()
    {
        kivraInitResources();
        dir = std::make_unique<TempProgramDir>(QStringList{"qssfiles", "Data"});
    }
    void init()
    {
        w = std::make_unique<kivra::MainWindow>();
        watchDialogs();
    }
    void cleanup()
    {
        kivra::MainWindow::setDialogRunner({});
        w.reset();
    }
    void cleanupTestCase() { dir.reset(); }

    void guideOpensAndLoads()
    {
        w->showHelp();
        QCOMPARE(seen.calls, 1);
        QCOMPARE(seen.className, QStringLiteral("HelpDialog"));
        QCOMPARE(seen.title, QStringLiteral("Yardım"));
        QCOMPARE(seen.objectName, QStringLiteral("HelpWidget"));
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // 1500 x 900, lowered to the available area on a smaller screen
        QCOMPARE(seen.minimum, QSize(1500, 900).boundedTo(area.size()));
        QCOMPARE(seen.url, QUrl::fromLocalFile(dir->file("Data/HtmlHelpFiles/KiVraKilavuz/index.html")));
        QVERIFY(seen.loaded);
        QCOMPARE(seen.pageTitle, QStringLiteral("KiVra Kod Editörü Kılavuzu"));
        const QSize shown = QSize(1500, 900).boundedTo(area.size());
        QCOMPARE(seen.pos, area.topLeft() + QPoint(floorHalf(area.width() - shown.width()),
                                                   floorHalf(area.height() - shown.height())));
        // the window's own F1 handler opens the same guide
        w->help();
        QCOMPARE(seen.calls, 2);
        QCOMPARE(seen.pageTitle, QStringLiteral("KiVra Kod Editörü Kılavuzu"));
    }

    void licenceOpensAndLoads()
    {
        w->move(40, 30);
        w->showLicense();
        QCOMPARE(seen.calls, 1);
        QCOMPARE(seen.className, QStringLiteral("GPLDialog"));
        QCOMPARE(seen.title, QStringLiteral("KiVra Hakkında"));
        QCOMPARE(seen.objectName, QStringLiteral("GPLWidget"));
        QCOMPARE(seen.minimum, QSize(800, 570));
        QCOMPARE(seen.url, QUrl::fromLocalFile(dir->file("Data/LicenseFiles/license.html")));
        QVERIFY(seen.loaded);
        QCOMPARE(seen.pageTitle, QStringLiteral("KiVra Kod Editörü Hakkında"));
        QCOMPARE(seen.buttonText, QStringLiteral("KAPAT"));
        QCOMPARE(seen.pos, w->pos() + QPoint(200, 100));
    }

    // Each opening starts anew at its page.
    void everyOpeningIsFresh()
    {
        w->showHelp();
        const QUrl first = seen.url;
        w->showHelp();
        QCOMPARE(seen.url, first);
        QCOMPARE(seen.calls, 2);
        // nothing of the dialogs and their views stays behind
        QTRY_VERIFY(QApplication::topLevelWidgets().size() > 0);
        for (QWidget *t : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<HelpDialog *>(t) && !qobject_cast<QWebEngineView *>(t));
    }

    // The path's parts are joined as they stand: without a final "/" the
    // folder and the page run together; the dialog still opens.
    void helpPathJoinedAsItStands()
    {
        Configuration c;
        c.updateConfig(QStringLiteral("HtmlHelpFiles"), QStringLiteral("html_help_path"),
                       QStringLiteral("Data/HtmlHelpFiles"));
        w->showHelp();
        c.updateConfig(QStringLiteral("HtmlHelpFiles"), QStringLiteral("html_help_path"),
                       QStringLiteral("Data/HtmlHelpFiles/"));
        QCOMPARE(seen.calls, 1);
        QCOMPARE(seen.url, QUrl::fromLocalFile(dir->file("Data/HtmlHelpFilesKiVraKilavuz/index.html")));
    }

    // A settings file without the section: one line, no dialog.
    void missingSectionIsReported()
    {
        const QByteArray ini = dir->readFile("Config/kivra.ini");
        QByteArray broken = ini;
        broken.replace("[LicenseFiles]", "[LicenseFilesGone]");
        broken.replace("[HtmlHelpFiles]", "[HtmlHelpFilesGone]");
        dir->writeFile("Config/kivra.ini", broken);
        w->showLicense();
        w->showHelp();
        dir->writeFile("Config/kivra.ini", ini);
        QCOMPARE(seen.calls, 0);
    }

    // Without a view the help dialog opens empty, centred; the licence
    // dialog takes the settings' font for its button and fails without it.
    void dialogsOnTheirOwn()
    {
        HelpDialog empty(w.get(), nullptr);
        QVERIFY(!empty.view);
        QCOMPARE(empty.windowTitle(), QStringLiteral("Yardım"));
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QSize shown = QSize(1500, 900).boundedTo(area.size());
        QCOMPARE(empty.size(), shown);
        QVERIFY(!empty.isModal());
        QCOMPARE(empty.pos(), area.topLeft() + QPoint(floorHalf(area.width() - shown.width()),
                                                      floorHalf(area.height() - shown.height())));

        Configuration c;
        c.updateConfig(QStringLiteral("Font"), QStringLiteral("editor_font"), QStringLiteral("DejaVu Serif"));
        c.updateConfig(QStringLiteral("Size"), QStringLiteral("editorsize"), QStringLiteral("14"));
        {
            GPLDialog about(w.get(), nullptr);
            QCOMPARE(about.closeButton->font().family(), QStringLiteral("DejaVu Serif"));
            QCOMPARE(about.closeButton->font().pointSize(), 14);
            QCOMPARE(about.closeButton->size(), QSize(100, 41));
            QCOMPARE(about.closeButton->layoutDirection(), Qt::RightToLeft);
            QCOMPARE(about.windowIcon().isNull(), false);
        }
        c.updateConfig(QStringLiteral("Size"), QStringLiteral("editorsize"), QStringLiteral("on"));
        bool threw = false;
        try {
            GPLDialog broken(w.get(), nullptr);
        } catch (const SettingsError &) {
            threw = true;
        }
        QVERIFY(threw);
        w->showLicense(); // caught, one line, no dialog
        QCOMPARE(seen.calls, 0);
        c.updateConfig(QStringLiteral("Size"), QStringLiteral("editorsize"), QStringLiteral("10"));
    }
};

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestHelpDialogs test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_helpdialogs.moc"
