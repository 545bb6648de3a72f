// The outline: the header-line rule, the never-filled list, and the three
// commands on the current file with their messages and the compile result.
#include "codeview.h"
#include "kivra.h"
#include "resources.h"
#include "tabwidget.h"
#include "tempprogramdir.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>
#include <memory>

using Entries = QMap<int, QString>;
// The alias gives the map a name without a comma; written out as QMap<int, QString>, the macro
// would take it as two arguments. The declaration lets the type travel through addColumn and
// QFETCH.
Q_DECLARE_METATYPE(Entries)

class TestCodeView : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramDir> dir;
    // Declared after dir, so even without cleanup() the window is destroyed before the folder it
    // works in.
    std::unique_ptr<kivra::MainWindow> w;
    // What the save-as hook returns; an empty string stands for a cancelled dialog.
    QString picked;

    QString status() const { return w->statusBar->currentMessage(); }

private slots:
    void init()
    {
        kivraInitResources();
        dir = std::make_unique<TempProgramDir>(QStringList{"qssfiles"}); // the ribbon reads its style sheet
        w = std::make_unique<kivra::MainWindow>();
        picked.clear();
        kivra::MainWindow::setSaveAsPicker([this](QWidget *, const QString &) { return picked; });
    }
    void cleanup()
    {
        // The hook is static, so it outlives the window and still holds this test object; an empty
        // function takes it off again.
        kivra::MainWindow::setSaveAsPicker({});
        w.reset();
        dir.reset();
    }

    void headerLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Entries>("expected");
        QTest::newRow("empty") << QString() << Entries{};
        QTest::newRow("class and method") << QStringLiteral("class A:\n    def f(self):\n        pass")
                                          << Entries{{1, "class A:"}, {2, "def f(self):"}};
        // Counted line by line: 1 is empty, 2 holds a blank, 3 is "  def g():  " ended by one CR
        // LF, 4 is "x = 1" ended by a lone CR, 5 is the class. A CR LF taken as two breaks would
        // move the class to 6.
        QTest::newRow("every line end counts")
            << QStringLiteral("\n \n  def g():  \r\nx = 1\rclass B(A): pass")
            << Entries{{3, "def g():"}, {5, "class B(A): pass"}};
        // The word must be lower case, come first on the line and be followed by a space: a tab
        // does not count. "def   " fails too, because stripping the line takes away the blank that
        // the rule looks for.
        QTest::newRow("near misses")
            << QStringLiteral("classes = 1\ndefine()\nasync def h():\n# def k():\nClass D:\nclass\tC:\ndef   \n")
            << Entries{};
        QTest::newRow("inner blanks kept") << QStringLiteral("def  f():") << Entries{{1, "def  f():"}};
        QTest::newRow("inside a string") << QStringLiteral("s = '''\ndef x():\n'''\n")
                                         << Entries{{2, "def x():"}};
        QTest::newRow("form feed ends a line")
            << QStringLiteral("a = 1\x0c\x62 = 2\ndef f():\n") << Entries{{3, "def f():"}};
        // The literals are split so that the d, e and f of "def" are not read as part of the hex
        // escape before them. The breaks are vertical tab, U+0085, U+2028 and 0x1D.
        QTest::newRow("other breaks")
            << QString::fromUtf8("x\x0b"
                                 "def a():\xc2\x85"
                                 "def b():\xe2\x80\xa8"
                                 "def c():\x1d"
                                 "def d():")
            << Entries{{2, "def a():"}, {3, "def b():"}, {4, "def c():"}, {5, "def d():"}};
        // A no-break space and 0x1F in front and U+3000 behind are stripped. The key stays 1, so
        // 0x1F ends no line, unlike 0x1D above.
        QTest::newRow("odd white space stripped")
            << QString::fromUtf8("\xc2\xa0\x1f"
                                 "def e():\xe3\x80\x80")
            << Entries{{1, "def e():"}};
        QTest::newRow("final break starts no line") << QStringLiteral("def f():\n\n") << Entries{{1, "def f():"}};
    }
    void headerLines()
    {
        QFETCH(QString, text);
        QFETCH(Entries, expected);
        QCOMPARE(CodeView::makeDictForCodeView(text), expected);
    }

    void updateKeepsEntriesAndAddsNoItems()
    {
        CodeView *view = w->codeView;
        view->updateCodeView(CodeView::makeDictForCodeView("class A:\n def f(): pass\nx\ndef g(): pass"));
        QCOMPARE(view->code, (QStringList{"class A:", "def f(): pass", "def g(): pass"}));
        QCOMPARE(view->linenumbers, (QList<int>{1, 2, 4}));
        QCOMPARE(view->count(), 0);
        view->updateCodeView({});
        QVERIFY(view->code.isEmpty());
        QVERIFY(view->linenumbers.isEmpty());
        QCOMPARE(view->count(), 0);
    }

    void namesAndMenu()
    {
        CodeView *view = w->codeView;
        QVERIFY(!view->parent());
        QVERIFY(!view->isVisible());
        QCOMPARE(view->verticalScrollBar()->objectName(), QStringLiteral("codeViewScrollBarV"));
        QCOMPARE(view->horizontalScrollBar()->objectName(), QStringLiteral("codeViewScrollBarH"));
        QCOMPARE(view->popMenu->objectName(), QStringLiteral("codeViewPopMenu"));
        QVERIFY(view->objectName().isEmpty());
        QStringList texts;
        for (QAction *a : view->popMenu->actions())
            texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(texts, (QStringList{"Geçersiz dosya bulundu ", "-",
                                     "Kod Stil Kontrolü Yap (pyton yazım denetleyicisi kullanarak)", "-",
                                     "Derle"}));
        CodeView alone; // without a main window
        QVERIFY(!alone.mainWindow);
    }

    void commandsWithoutTabOnlyClearSelection()
    {
        w->codeView->onCode();
        w->codeView->onCodeCheck();
        w->codeView->onCompile();
        QVERIFY(status().isEmpty());
    }

    void commandsWithoutFileName_data()
    {
        // The number picks the call below: 0 is onCode(), 1 is onCodeCheck(), 2 is onCompile().
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("message");
        QTest::newRow("dead code") << 0 << "Dosya adı olmadan kullanılmayan kod bulunamıyor!";
        QTest::newRow("style") << 1 << "dosya adı olmadan kodu kontrol edemez!";
        QTest::newRow("compile") << 2 << "dosya adı olmadan derlenemez!";
    }
    void commandsWithoutFileName()
    {
        QFETCH(int, command);
        QFETCH(QString, message);
        w->new_();
        // Set beforehand so that the check below can tell that the first two commands switch it
        // off, even when they give up for want of a name.
        w->textPad->debugging = true;
        picked.clear(); // save-as cancelled
        CodeView *view = w->codeView;
        if (command == 0)
            view->onCode();
        else if (command == 1)
            view->onCodeCheck();
        else
            view->onCompile();
        QCOMPARE(status(), message);
        if (command < 2)
            QVERIFY(!w->textPad->debugging);
        for (QWidget *top : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<QDialog *>(top) || !top->isVisible());
    }

    void deadCodeDialogRunsWithDebuggingOn()
    {
        dir->writeFile("a.py", "x = 1\n");
        w->openFile(dir->file("a.py"));
        bool during = false;
        bool seen = false;
        // Started before onCode(), which does not return until its dialog is closed; the timer
        // fires inside the dialog's event loop and closes it. Without that close the test would
        // wait for a user.
        QTimer::singleShot(50, this, [&] {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (auto *d = qobject_cast<QDialog *>(top); d && d->isVisible()) {
                    seen = true;
                    during = w->textPad->debugging;
                    d->close();
                }
        });
        w->codeView->onCode();
        QVERIFY(seen);
        QVERIFY(during);
        QVERIFY(!w->textPad->debugging);
    }

    void compileReportsItsResult()
    {
        dir->writeFile("iyi.py", "print('merhaba')\n");
        dir->writeFile("bozuk.py", "def f(:\n    pass\n");
        w->openFile(dir->file("iyi.py"));
        w->codeView->onCompile();
        QCOMPARE(status(), QStringLiteral("Bitti !"));
        // Python puts its own version tag between the module name and ".pyc", hence the star in
        // the pattern.
        const QStringList caches = QDir(dir->file("__pycache__")).entryList({"iyi.*.pyc"});
        QCOMPARE(caches.size(), 1);

        w->openFile(dir->file("bozuk.py"));
        // "def f(:" does not parse, so the status carries Python's SyntaxError after the prefix
        // and no cache file is left for this module.
        w->codeView->onCompile();
        QVERIFY2(status().startsWith(QStringLiteral("Derlenemedi: ")), qPrintable(status()));
        QVERIFY2(status().contains(QStringLiteral("SyntaxError")), qPrintable(status()));
        QVERIFY(QDir(dir->file("__pycache__")).entryList({"bozuk.*.pyc"}).isEmpty());
    }

    void refreshClearsSelectionOnly()
    {
        w->codeView->updateCodeView(CodeView::makeDictForCodeView("def f(): pass"));
        w->codeView->refresh();
        QCOMPARE(w->codeView->code, QStringList{"def f(): pass"});
    }
};

// Builds the QApplication that the widgets need. The moc file is included after it because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestCodeView)
#include "tst_codeview.moc"
