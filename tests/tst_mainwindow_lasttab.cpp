// Closing editor tabs and the error list: once the last tab is gone, the
// list shows nothing of the closed file and is closed; while tabs remain,
// it shows the new current tab's errors. Once the last tab is gone no
// command reads or changes the closed editor, and a find dialog left open
// stops at its editor's tab.
#include "Components/ErrorConsole/errorconsole.h"
#include "Components/FindReplace/findreplacedialog.h"
#include "Components/SyntaxChecker/SyntaxCheck.h"
#include "codeview.h"
#include "kivra.h"
#include "mainwindow_testkit.h"
#include "resources.h"
#include "tabwidget.h"
#include "tempprogramdir.h"

#include <QDir>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QtTest>
#include <functional>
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

using Command = std::function<void(kivra::MainWindow *)>;

} // namespace

Q_DECLARE_METATYPE(Command)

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
        kivra::MainWindow::setSaveAsPicker({});
        kivra::MainWindow::setPrintDialogRunner({});
        kivra::MainWindow::setDialogRunner({});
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

    // A saved file is changed, then its tab is closed with "Hayır": the
    // change is thrown away. No command given afterwards may write it into
    // the file, undo it, zoom, print, search or run that editor, or record
    // its text in the action log.
    void commandsWithNoTabLeaveTheClosedEditorAlone_data()
    {
        QTest::addColumn<Command>("command");
        QTest::newRow("Kaydet") << Command([](kivra::MainWindow *m) { m->save(); });
        QTest::newRow("Farklı Kaydet") << Command([](kivra::MainWindow *m) { m->saveAs(); });
        QTest::newRow("Yazdır") << Command([](kivra::MainWindow *m) { m->onPrint(); });
        QTest::newRow("Geri Al") << Command([](kivra::MainWindow *m) { m->undo(); });
        QTest::newRow("İleri Al") << Command([](kivra::MainWindow *m) { m->redo(); });
        QTest::newRow("Yakınlaştır") << Command([](kivra::MainWindow *m) { m->zoomIn(); });
        QTest::newRow("Uzaklaştır") << Command([](kivra::MainWindow *m) { m->zoomOut(); });
        QTest::newRow("Bul & Değiştir") << Command([](kivra::MainWindow *m) { m->onSearch(); });
        QTest::newRow("Çalıştır") << Command([](kivra::MainWindow *m) { m->run(); });
        QTest::newRow("Kapat") << Command([](kivra::MainWindow *m) { m->close(); });
        QTest::newRow("Hata Ayıklayıcı") << Command([](kivra::MainWindow *m) { m->hostOnCode(); });
        QTest::newRow("Kod Kontrolü") << Command([](kivra::MainWindow *m) { m->codeView->onCodeCheck(); });
        QTest::newRow("outline row") << Command([](kivra::MainWindow *m) {
            m->codeView->setCurrentRow(0);
            m->codeView->gotoPos();
        });
        QTest::newRow("ribbon record") << Command([](kivra::MainWindow *m) { m->log_messenger("Eylem: Kaydet"); });
        QTest::newRow("error list close") << Command([](kivra::MainWindow *m) { m->closeErrorConsole(); });
    }
    void commandsWithNoTabLeaveTheClosedEditorAlone()
    {
        QFETCH(Command, command);
        const QString path = dir->file("odev.py");
        dir->writeFile("odev.py", "def f():\n    pass\n");
        QVERIFY(w->openFile(path).value_or(false));
        QPointer<kivra::CodeEditor> closed = w->textPad;
        QVERIFY(closed);
        closed->setCursorPosition(2, 0);
        QTest::keyClicks(closed, "x = 1");
        QCOMPARE(w->notebook->tabText(0), QStringLiteral("odev.py*"));
        const QString typed = closed->text();
        closeAnsweringNo();
        QCOMPARE(w->notebook->count(), 0);

        int dialogs = 0;
        kivra::MainWindow::setSaveAsPicker([&dialogs](QWidget *, const QString &) {
            ++dialogs;
            return QString();
        });
        kivra::MainWindow::setPrintDialogRunner([&dialogs](QPrintDialog *) {
            ++dialogs;
            return int(QDialog::Rejected);
        });
        kivra::MainWindow::setDialogRunner([&dialogs](QDialog *) {
            ++dialogs;
            return int(QDialog::Rejected);
        });
        auto readLog = [this] {
            QFile f(w->log);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<yok>");
        };
        const QByteArray logBefore = readLog();
        const QString folder = QDir::currentPath();

        command(w.get());

        QVERIFY(closed);
        QCOMPARE(closed->text(), typed);
        QCOMPARE(closed->SendScintilla(QsciScintilla::SCI_GETZOOM), 0L);
        QCOMPARE(closed->filename, path);
        QCOMPARE(dir->readFile("odev.py"), QByteArray("def f():\n    pass\n"));
        QCOMPARE(dialogs, 0);
        QCOMPARE(readLog(), logBefore);
        QCOMPARE(QDir::currentPath(), folder);
        QCOMPARE(w->windowTitle(), QStringLiteral("KiVra Kod Editörü"));
        QCOMPARE(w->notebook->count(), 0);
        QCOMPARE(rows(), 0);
        QVERIFY(!w->textPad);
        QVERIFY(!w->notebook->textPad);
    }

    // The editor of a closed tab cannot come back as the current editor
    // through its focus.
    void closedEditorStaysClosedOnFocus()
    {
        w->new_();
        QPointer<kivra::CodeEditor> first = w->textPad;
        w->new_();
        kivra::CodeEditor *second = w->textPad;
        w->notebook->setCurrentIndex(0);
        closeAnsweringNo(); // the first goes; the second is current
        QCOMPARE(w->textPad.data(), second);
        w->hostRefresh(first);
        QCOMPARE(w->textPad.data(), second);
        closeAnsweringNo();
        w->hostRefresh(first);
        QVERIFY(!w->textPad);
    }

    // The find dialog does not block the window: when its editor's tab is
    // closed meanwhile, it closes and replaces nothing in the closed text.
    void findDialogStopsAtItsClosedTab()
    {
        w->new_();
        QPointer<kivra::CodeEditor> editor = w->textPad;
        editor->setText("a = 1\na = 2\n");
        bool seen = false;
        bool closedWhileOpen = false;
        kivra::MainWindow::setDialogRunner([&](QDialog *d) {
            auto *dialog = qobject_cast<FindReplaceDialog *>(d);
            if (!dialog)
                return int(QDialog::Rejected);
            seen = true;
            dialog->tabWidget->setCurrentIndex(1);
            dialog->replace_findText->setText("a");
            dialog->replace_replaceText->setText("b");
            closeAnsweringNo();
            closedWhileOpen = !dialog->isVisible();
            // a click that still reaches the dialog changes nothing
            dialog->replaceAll_btnClick();
            dialog->replace_btnClick();
            dialog->find_btnClick();
            return dialog->result();
        });
        w->onSearch();
        QVERIFY(seen);
        QVERIFY(closedWhileOpen);
        QCOMPARE(w->notebook->count(), 0);
        QVERIFY(editor);
        QCOMPARE(editor->text(), QStringLiteral("a = 1\na = 2\n"));
    }
};

QTEST_MAIN(TestMainWindowLastTab)
#include "tst_mainwindow_lasttab.moc"
