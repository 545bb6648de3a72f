// The editor tab container: titles, the save question and its answers, the
// current editor and window title through the changes of tab, the outline,
// and the stored errors of closed tabs.
#include "Components/SyntaxChecker/SyntaxCheck.h"
#include "codeview.h"
#include "kivra.h"
#include "mainwindow_testkit.h"
#include "modalanswerer.h"
#include "resources.h"
#include "tabwidget.h"
#include "tempprogramdir.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>
#include <memory>

using kivra::CodeEditor;

// Runs the tab container inside a real main window and follows what opening, switching and closing
// tabs does to titles, the current editor, the outline and the stored errors. Tests open files in
// a temporary program folder or make new tabs, arrange the answers to coming dialogs, and then
// call closeTab or change the index. Answers must be in place before the call, since a message box
// holds closeTab until it is answered. The save-as dialog is replaced by a function that returns
// picked and counts its calls.
class TestTabWidget : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramDir> dir;
    // Declared after dir, so it is destroyed before the folder it works in; cleanup keeps the same
    // order.
    std::unique_ptr<kivra::MainWindow> w;
    QString picked; // what the save-as dialog answers; empty cancels
    int pickerCalls = 0;

    // Writes the file first and then opens it through the window, returning the window's current
    // editor. The result is the new tab's editor only because opening a file makes its tab
    // current.
    CodeEditor *openFile(const QString &relative, const QByteArray &text = "x = 1\n")
    {
        dir->writeFile(relative, text);
        w->openFile(dir->file(relative));
        return w->textPad;
    }
    tabwidget::TabWidget *tabs() const { return w->notebook; }

private slots:
    void init()
    {
        kivraInitResources();
        // The folder must exist before the window is built, because the window reads its files
        // from there.
        dir = std::make_unique<TempProgramDir>(QStringList{"qssfiles"}); // the ribbon reads its style sheet
        w = std::make_unique<kivra::MainWindow>();
        picked.clear();
        pickerCalls = 0;
        // The picker is static and holds a pointer to this test object, so cleanup has to take it
        // out again. An empty answer counts as cancelling, and that is the state each test starts
        // with.
        kivra::MainWindow::setSaveAsPicker([this](QWidget *, const QString &) {
            ++pickerCalls;
            return picked;
        });
    }
    void cleanup()
    {
        kivra::MainWindow::setSaveAsPicker({});
        w.reset();
        dir.reset();
    }

    void builtEmptyWithItsNames()
    {
        QCOMPARE(tabs()->count(), 0);
        QVERIFY(!tabs()->textPad);
        QVERIFY(!w->textPad);
        QCOMPARE(tabs()->tabBar()->objectName(), QStringLiteral("tabWidgetTabBar"));
        QVERIFY(tabs()->objectName().isEmpty());
        QVERIFY(tabs()->isMovable());
        QVERIFY(tabs()->tabsClosable());
        // the outline, built after the container, names the window last
        QCOMPARE(w->objectName(), QStringLiteral("codeViewMainWidget"));
    }

    void newTabWithoutEditorAddsNothing()
    {
        // The container's outline pointer is cleared so that newTab would reveal itself by setting
        // it. It is still null afterwards, so a null editor ends the call before anything is
        // assigned.
        tabs()->codeView = nullptr;
        tabs()->newTab(nullptr);
        QCOMPARE(tabs()->count(), 0);
        QVERIFY(!tabs()->codeView);
    }

    void titlesAndToolTips()
    {
        // A tab that has never been saved is called "Program*" and has no tool tip. For files the
        // title is just the name, so two files called deneme.py can only be told apart by the full
        // path in the tool tip.
        w->new_();
        QCOMPARE(tabs()->tabText(0), QStringLiteral("Program*"));
        QVERIFY(tabs()->tabToolTip(0).isEmpty());
        QDir(dir->path()).mkpath("a");
        QDir(dir->path()).mkpath("b");
        openFile("a/deneme.py");
        openFile("b/deneme.py");
        QCOMPARE(tabs()->tabText(1), QStringLiteral("deneme.py"));
        QCOMPARE(tabs()->tabText(2), QStringLiteral("deneme.py"));
        QCOMPARE(tabs()->tabToolTip(1), dir->file("a/deneme.py"));
        QCOMPARE(tabs()->tabToolTip(2), dir->file("b/deneme.py"));
        QCOMPARE(tabs()->codeView, w->codeView);
    }

    void firstTabIsCurrentWhenAdded()
    {
        // Goes to the container directly and not through the window's new_. The first tab becomes
        // current while it is being added, and by the end both the container and the window must
        // point to this editor.
        auto *editor = new CodeEditor(w.get(), w->logAndInd, w->menus);
        tabs()->newTab(editor);
        QCOMPARE(tabs()->textPad.data(), editor);
        QCOMPARE(w->textPad.data(), editor);
        QCOMPARE(w->windowTitle(), QStringLiteral("KiVra Kod Editörü"));
    }

    void neverSavedTabAlwaysAsks()
    {
        w->new_();
        // Set up before closeTab, which does not return until its box is answered. The question
        // comes although nothing was typed, because the title of a new tab carries a star.
        auto seen = mwtest::answerNextBox(QStringLiteral("Hayır"));
        tabs()->closeTab(0);
        QVERIFY(seen->seen);
        QCOMPARE(seen->text, QStringLiteral("Dosya Kaydedilmedi<br><br>Şimdi Kaydet ?"));
        QCOMPARE(tabs()->count(), 0);
    }

    void savedTabClosesWithoutQuestion()
    {
        openFile("a.py");
        tabs()->closeTab(0); // a question would wait for an answer nobody gives
        QCOMPARE(tabs()->count(), 0);
    }

    void starInFileNameCountsAsUnsaved()
    {
        openFile("y*z.py");
        // The star comes from the file name and not from a change. The question depends on a star
        // anywhere in the title, so this saved and unchanged file is asked about too.
        QCOMPARE(tabs()->tabText(0), QStringLiteral("y*z.py"));
        auto seen = mwtest::answerNextBox(QStringLiteral("Hayır"));
        tabs()->closeTab(0);
        QVERIFY(seen->seen);
        QCOMPARE(tabs()->count(), 0);
    }

    // A learner steps back with Escape or the box's own close: only "Hayır"
    // throws the changes away, so the tab stays with its text, as after a
    // failed save, and nothing is saved either.
    void escapeAndCloseKeepTheTab_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::addColumn<bool>("fromFile");
        QTest::newRow("Escape, never saved") << true << false;
        QTest::newRow("close, never saved") << false << false;
        QTest::newRow("Escape, changed file") << true << true;
        QTest::newRow("close, changed file") << false << true;
    }
    void escapeAndCloseKeepTheTab()
    {
        QFETCH(bool, escape);
        QFETCH(bool, fromFile);
        CodeEditor *editor = nullptr;
        // Both ways end with a star in the title: the changed file gets one from setText, the new
        // tab has had it from the start.
        if (fromFile) {
            editor = openFile("a.py");
            editor->setText("x = 2  # değişti\n");
        } else {
            w->new_();
            editor = w->textPad;
            editor->setText("print('çiçek')\n");
        }
        const QString title = tabs()->tabText(0);
        QVERIFY(title.contains('*'));
        ModalAnswerer boxes;
        if (escape)
            boxes.escape();
        else
            boxes.closeWindow();
        tabs()->closeTab(0);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.text(), QStringLiteral("Dosya Kaydedilmedi<br><br>Şimdi Kaydet ?"));
        // After the box is dismissed nothing may have moved: same editor, same title, same text,
        // the run button still on, no save-as dialog, and the file on disk with its old content.
        QCOMPARE(tabs()->count(), 1);
        QCOMPARE(tabs()->editorAt(0), editor);
        QCOMPARE(tabs()->tabText(0), title);
        QCOMPARE(editor->text(), fromFile ? QStringLiteral("x = 2  # değişti\n") : QStringLiteral("print('çiçek')\n"));
        QCOMPARE(w->textPad.data(), editor);
        QVERIFY(w->btnRun->isEnabled());
        QCOMPARE(pickerCalls, 0);
        if (fromFile)
            QCOMPARE(dir->readFile("a.py"), QByteArray("x = 1\n"));

        // the question comes again, and "Hayır" now closes the tab
        boxes.answer("Hayır");
        tabs()->closeTab(0);
        QCOMPARE(boxes.count(), 2);
        QCOMPARE(tabs()->count(), 0);
        QCOMPARE(pickerCalls, 0);
    }

    void yesSavesThenCloses()
    {
        w->new_();
        w->textPad->setText("print(1)\n");
        // A tab that was never saved has no path, so answering "Evet" leads to the save-as picker,
        // which returns this name. The tab closes only after the text has been written there.
        picked = dir->file("yeni.py");
        mwtest::answerNextBox(QStringLiteral("Evet"));
        tabs()->closeTab(0);
        QCOMPARE(pickerCalls, 1);
        QCOMPARE(dir->readFile("yeni.py"), QByteArray("print(1)\n"));
        QCOMPARE(tabs()->count(), 0);
    }

    void yesWithCancelledSaveAsKeepsTheTab()
    {
        w->new_();
        w->textPad->setText("print(1)\n");
        // The empty answer cancels the save-as dialog, so nothing is saved and the tab has to
        // stay, star and text included.
        picked.clear();
        mwtest::answerNextBox(QStringLiteral("Evet"));
        tabs()->closeTab(0);
        QCOMPARE(pickerCalls, 1);
        QCOMPARE(tabs()->count(), 1);
        QCOMPARE(tabs()->tabText(0), QStringLiteral("Program*"));
        QVERIFY(w->btnRun->isEnabled());
    }

    void yesWithFailedWriteKeepsTheTab()
    {
        CodeEditor *editor = openFile("a.py");
        editor->setText("x = 2\n"); // marks the tab
        QCOMPARE(tabs()->tabText(0), QStringLiteral("a.py*"));
        // The path now leads into a folder that does not exist, so writing fails. The program then
        // offers save-as, which the empty answer cancels, and the unsaved tab stays open.
        editor->filename = dir->file("gone/a.py"); // its folder is not there
        picked.clear();
        mwtest::answerNextBox(QStringLiteral("Evet"));
        tabs()->closeTab(0);
        QCOMPARE(pickerCalls, 1); // the failed write offers save-as
        QCOMPARE(tabs()->count(), 1);
    }

    void closingAnotherTabSelectsItFirst()
    {
        CodeEditor *a = openFile("a.py");
        CodeEditor *b = openFile("b.py");
        CodeEditor *c = openFile("c.py");
        tabs()->setCurrentIndex(2);
        QCOMPARE(w->textPad.data(), c);
        // Records the current editor at the moment closingTab is sent. The tab order is a, b, c
        // with c current, and the list must hold c: the signal goes out before b is selected for
        // closing.
        QList<CodeEditor *> atClosing;
        connect(tabs(), &tabwidget::TabWidget::closingTab, this, [&] { atClosing << tabs()->textPad.data(); });
        QStringList titles;
        // Qt calls slots in the order they were connected, so this one reads the title after
        // handlers that were connected while the window was built.
        connect(tabs(), &QTabWidget::currentChanged, this, [&] { titles << w->windowTitle(); });
        tabs()->closeTab(1);
        QCOMPARE(atClosing, QList<CodeEditor *>{c});
        // b became current (and the window showed it), then the tab right of it
        QCOMPARE(titles.value(0), dir->file("b.py"));
        QCOMPARE(tabs()->count(), 2);
        // With b gone the tabs are a and c, so c has moved from index 2 to 1 and is current again.
        QCOMPARE(tabs()->currentIndex(), 1);
        QCOMPARE(tabs()->textPad.data(), c);
        Q_UNUSED(a);
        Q_UNUSED(b);
    }

    void closingTheLastTab()
    {
        CodeEditor *a = openFile("sub/a.py", "class A:\n    pass\n");
        QCOMPARE(w->codeView->code, QStringList{"class A:"});
        QStringList titles;
        connect(tabs(), &QTabWidget::currentChanged, this, [&] { titles << w->windowTitle(); });
        // A QPointer turns null when its object is deleted, which makes it possible to see below
        // whether closing the tab destroyed the editor.
        QPointer<CodeEditor> alive(a);
        tabs()->closeTab(0);
        // When the tab goes, the title still shows the old path, and only one change is reported.
        // The plain program title is set after that, so reading it inside the slot gives the
        // file's path.
        QCOMPARE(titles, QStringList{dir->file("sub/a.py")}); // nothing refreshed with the removed editor
        QCOMPARE(QDir::currentPath() + "/", dir->file("sub/"));
        QCOMPARE(w->windowTitle(), QStringLiteral("KiVra Kod Editörü"));
        QVERIFY(!w->btnRun->isEnabled());
        QCOMPARE(w->codeView->code, QStringList{"class A:"}); // the outline keeps its entries
        QVERIFY(alive);                                       // never destroyed
        // ... but no longer the current editor of the container or the window
        QVERIFY(!tabs()->textPad);
        QVERIFY(!w->textPad);
    }

    void closeCommandWithoutTabs()
    {
        QSignalSpy closing(tabs(), &tabwidget::TabWidget::closingTab);
        // The title and the button are first set to values that closing must change, otherwise the
        // checks below would pass without anything happening. Even without a tab the command sends
        // closingTab once and resets both.
        w->setWindowTitle("x");
        w->btnRun->setEnabled(true);
        w->close();
        QCOMPARE(closing.count(), 1);
        QCOMPARE(w->windowTitle(), QStringLiteral("KiVra Kod Editörü"));
        QVERIFY(!w->btnRun->isEnabled());
    }

    void outlineFollowsTabsWithText()
    {
        openFile("a.py", "def f():\n    pass\n");
        // Switching to an editor without text leaves the outline as it was, so it still lists the
        // function from a.py. The same happens later when index 1 is selected while b.py is shown.
        w->new_(); // empty editor
        QCOMPARE(w->codeView->code, QStringList{"def f():"});
        openFile("b.py", "class B:\n    def g(self): pass\n");
        QCOMPARE(w->codeView->code, (QStringList{"class B:", "def g(self): pass"}));
        // Line numbers in the outline count from 1 and run parallel to the entries in code.
        QCOMPARE(w->codeView->linenumbers, (QList<int>{1, 2}));
        tabs()->setCurrentIndex(1); // the empty one
        QCOMPARE(w->codeView->code, (QStringList{"class B:", "def g(self): pass"}));
        tabs()->setCurrentIndex(0);
        QCOMPARE(w->codeView->code, QStringList{"def f():"});
    }

    void closedTabsErrorsAreDropped()
    {
        CodeEditor *a = openFile("a.py");
        CodeEditor *b = openFile("b.py");
        const DiagnosticList one = DiagnosticList::array({Diagnostic{{"message", "m"}}});
        // Both editors get errors so that dropping the wrong entry would be seen. Closing a tab
        // need not destroy its editor, as closingTheLastTab shows, so the entry has to be removed
        // by the closing itself.
        w->logAndInd->errDict.insert(a, one);
        w->logAndInd->errDict.insert(b, one);
        tabs()->setCurrentIndex(1); // b current
        // Tab 0 is not the current one. The entry to drop is that of the closed tab, not that of
        // the editor in front when the call is made.
        tabs()->closeTab(0);        // close a, not current
        QVERIFY(!w->logAndInd->errDict.contains(a));
        QVERIFY(w->logAndInd->errDict.contains(b));

        // a tab that stays open keeps its errors
        b->setText("y = 1\n");
        // b is now the only tab, at index 0. Its path leads into a folder that does not exist and
        // picked is still empty, so both saving and save-as come to nothing, the tab stays and its
        // errors must stay too.
        b->filename = dir->file("gone/b.py");
        mwtest::answerNextBox(QStringLiteral("Evet"));
        tabs()->closeTab(0);
        QCOMPARE(tabs()->count(), 1);
        QVERIFY(w->logAndInd->errDict.contains(b));
    }
};

QTEST_MAIN(TestTabWidget)
#include "tst_tabwidget.moc"
