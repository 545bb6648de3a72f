// Closing editor tabs and the error list: once the last tab is gone, the
// list shows nothing of the closed file and is closed; while tabs remain,
// it shows the new current tab's errors.
#include "Components/ErrorConsole/errorconsole.h"
#include "Components/SyntaxChecker/SyntaxCheck.h"
#include "kivra.h"
#include "mainwindow_testkit.h"
#include "resources.h"
#include "tabwidget.h"
#include "tempprogramdir.h"

#include <QSplitter>
#include <QTableWidget>
#include <QtTest>
#include <memory>

namespace {

DiagnosticList errorsOf(const char *file, int count)
{
    DiagnosticList l = DiagnosticList::array();
    for (int i = 0; i < count; ++i)
        l.push_back(Diagnostic{{"file", file},
                               {"severity", "error"},
                               {"message", "hata"},
                               {"range", {{"start", {{"line", i}, {"character", 0}}}, {"end", {{"line", i}, {"character", 1}}}}}});
    return l;
}

} // namespace

class TestMainWindowLastTab : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramDir> dir;
    std::unique_ptr<kivra::MainWindow> w;

    int rows() const { return w->errorConsole->tableWidget->rowCount(); }
    int consoleHeight() const { return w->splitterV->sizes().value(1); }

    // New tabs are unsaved: the close asks to save, and "Hayır" closes.
    void closeAnsweringNo()
    {
        if (w->notebook->tabText(w->notebook->currentIndex()).contains(QLatin1Char('*'))) {
            auto seen = mwtest::answerNextBox(QStringLiteral("Hayır"));
            w->close();
        } else {
            w->close();
        }
    }

private slots:
    void init()
    {
        kivraInitResources();
        dir = std::make_unique<TempProgramDir>(QStringList{"qssfiles"});
        w = std::make_unique<kivra::MainWindow>();
    }
    void cleanup()
    {
        w.reset();
        dir.reset();
    }

    void lastTabClosedEmptiesAndClosesTheList()
    {
        w->new_();
        kivra::CodeEditor *editor = w->textPad;
        QVERIFY(editor);
        w->logAndInd->errDict.insert(editor, errorsOf("a.py", 2));
        w->tabChanged();
        QCOMPARE(rows(), 2);
        QVERIFY(consoleHeight() > 0);

        closeAnsweringNo(); // the ribbon's "Kapat": the only tab goes
        QCOMPARE(w->notebook->count(), 0);
        QCOMPARE(rows(), 0);
        QCOMPARE(consoleHeight(), 0);
        QVERIFY(!w->logAndInd->errDict.contains(editor));
    }

    void otherTabsKeepShowingTheirOwnErrors()
    {
        w->new_();
        kivra::CodeEditor *first = w->textPad;
        w->new_();
        kivra::CodeEditor *second = w->textPad;
        QVERIFY(first && second && first != second);
        w->logAndInd->errDict.insert(first, errorsOf("a.py", 3));
        w->logAndInd->errDict.insert(second, errorsOf("b.py", 1));
        w->tabChanged();
        QCOMPARE(rows(), 1);

        closeAnsweringNo(); // the second tab goes; the first becomes current
        QCOMPARE(w->notebook->count(), 1);
        QVERIFY(!w->logAndInd->errDict.contains(second));
        QVERIFY(w->logAndInd->errDict.contains(first));
        QCOMPARE(rows(), 3);
        QVERIFY(consoleHeight() > 0);

        closeAnsweringNo();
        QCOMPARE(w->notebook->count(), 0);
        QCOMPARE(rows(), 0);
        QCOMPARE(consoleHeight(), 0);
    }
};

QTEST_MAIN(TestMainWindowLastTab)
#include "tst_mainwindow_lasttab.moc"
