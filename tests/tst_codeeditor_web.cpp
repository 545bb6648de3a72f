// test-labels: web
// A click on a help word opens its real page in the about dialog's web view.
#include "Components/TopMenu/Help/gpldialog.h"
#include "codeeditor.h"
#include "configuration.h"
#include "codeeditor_testhost.h"
#include "resources.h"
#include "tempprogramdir.h"

#include <QApplication>
#include <QPushButton>
#include <QWebEngineView>
#include <QtTest>
#include <memory>

using codeeditor::CodeEditor;

// Installs no opener of its own, so a click goes all the way to the real dialog. That dialog is
// modal and holds up the calling test, so a timer inspects and closes it from inside its event
// loop.
class TestCodeEditorWeb : public QObject {
    Q_OBJECT
private slots:
    void clickOpensThePageInTheAboutDialog()
    {
        kivraInitResources();
        TempProgramDir dir({"Data"});
        TestHost host;
        auto *e = new CodeEditor(&host);
        host.notebook->addTab(e, "a.py");
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        e->setText("isim = input('Adın: ')\nprint(isim)\n");

        // Values are copied out while the dialog is open and checked after it has closed. A failed
        // check inside the timer's lambda would leave just the lambda, not the test.
        struct Seen {
            QString title, pageTitle, dialogTitle, objectName, buttonText;
            QUrl url;
            QSize minimum;
            QPoint offset;
            QWidget *mainWindow = nullptr;
            bool loaded = false, modal = false, closed = false;
        } seen;
        QTimer poll;
        QElapsedTimer clock;
        clock.start();
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // Ticks can come before the dialog is up or after its button was pressed; both are
            // skipped.
            auto *dialog = qobject_cast<GPLDialog *>(QApplication::activeModalWidget());
            if (!dialog || seen.closed)
                return;
            auto *view = dialog->findChild<QWebEngineView *>();
            if (!view)
                return;
            // The first tick that finds a valid address ends this block for good, so the dialog's
            // properties are noted once. The title is read on every tick, as it changes while the
            // page loads.
            if (!seen.url.isValid()) {
                seen.url = view->url();
                seen.dialogTitle = dialog->windowTitle();
                seen.objectName = dialog->objectName();
                seen.minimum = dialog->minimumSize();
                seen.modal = dialog->isModal();
                seen.mainWindow = dialog->mainWindow;
                seen.offset = dialog->pos() - host.pos();
                if (auto *button = dialog->findChild<QPushButton *>())
                    seen.buttonText = button->text();
                QObject::connect(view, &QWebEngineView::loadFinished, [&](bool ok) { seen.loaded = ok; });
            }
            seen.pageTitle = view->title();
            // The title proves that the real page was loaded. After 20 seconds the dialog is
            // closed anyway, so a page that fails to load gives a failed comparison instead of a
            // test that hangs.
            if (seen.pageTitle == QStringLiteral("Yardım: print") || clock.elapsed() > 20000) {
                // Set before the click, so that a tick during closing can't press the button
                // again.
                seen.closed = true;
                dialog->findChild<QPushButton *>()->click();
            }
        });
        // Must run before the click, which doesn't return while the dialog is open.
        poll.start(20);
        e->onIndicatorReleased(1, 2, Qt::NoModifier); // returns when the dialog is closed
        poll.stop();

        QVERIFY(seen.closed);
        QCOMPARE(seen.url, QUrl::fromLocalFile(dir.file("Data/HtmlHelpFiles/print.html")));
        QCOMPARE(seen.pageTitle, QStringLiteral("Yardım: print"));
        QVERIFY(seen.loaded || seen.pageTitle == QStringLiteral("Yardım: print"));
        QCOMPARE(seen.dialogTitle, QStringLiteral("KiVra Hakkında"));
        QCOMPARE(seen.objectName, QStringLiteral("GPLWidget"));
        QCOMPARE(seen.buttonText, QStringLiteral("KAPAT"));
        QCOMPARE(seen.minimum, QSize(800, 570));
        QCOMPARE(seen.mainWindow, static_cast<QWidget *>(&host));
        QCOMPARE(seen.offset, QPoint(200, 100));
        QVERIFY(!QApplication::activeModalWidget());
        // Nothing of the dialog stays behind.
        QTRY_VERIFY(host.findChildren<GPLDialog *>().isEmpty());
        const auto tops = QApplication::topLevelWidgets();
        // A view or dialog without a parent would not be found among the host's children, so the
        // top-level widgets are searched as well.
        for (QWidget *w : tops)
            QVERIFY(!qobject_cast<GPLDialog *>(w) && !qobject_cast<QWebEngineView *>(w));
    }

    // With a broken font setting the dialog cannot be built: each click
    // then leaves no web view behind.
    void aBrokenFontSettingLeavesNoViewBehind()
    {
        kivraInitResources();
        TempProgramDir dir({"Data"});
        // Stores a word where a size is expected, so building the dialog fails.
        Configuration().updateConfig(QStringLiteral("Size"), QStringLiteral("editorsize"), QStringLiteral("büyük"));
        TestHost host;
        auto *e = new CodeEditor(&host);
        host.notebook->addTab(e, "a.py");
        e->setText("print(1)\n");
        // Three clicks show that the failure can repeat without views piling up.
        for (int i = 0; i < 3; ++i)
            e->onIndicatorReleased(0, 2, Qt::NoModifier); // the error is printed; nothing opens
        QVERIFY(!QApplication::activeModalWidget());
        const auto tops = QApplication::topLevelWidgets();
        for (QWidget *w : tops)
            QVERIFY(!qobject_cast<QWebEngineView *>(w));
    }
};

// Replaces QTEST_MAIN because the sharing of OpenGL contexts, which the web view relies on, has to
// be set before the application object is created.
int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestCodeEditorWeb test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_codeeditor_web.moc"
