// test-labels: tools
// The style dialog opened from the outline of a real main window: "Kaydet +
// Güncelle" saves and checks the dialog's own editor even when another tab
// is current, and says so when that editor's tab is gone; the dead-code
// dialog opened the same way ends the outline's wait when closed.
#include "codeview.h"
#include "dialog_results.h"
#include "kivra.h"
#include "modalanswerer.h"
#include "resources.h"
#include "tabwidget.h"
#include "tempprogramdir.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// A failed QVERIFY in here returns from this helper alone, so the calling test goes on with the
// file missing.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A file that cannot be opened reads as empty bytes, so a comparison with non-empty content also
// fails when the file is absent.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The outline's command makes its dialog itself and hands out no pointer, so the dialog is looked
// up by type among the top-level windows, skipping hidden ones.
template <typename D>
D *visibleDialog()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<D *>(w); d && d->isVisible())
            return d;
    return nullptr;
}

// Runs `body` on the dialog once the outline's command has opened it, from
// inside the command's wait; the dialog is ended afterwards in any case.
template <typename D>
void whileOpen(std::function<void(D *)> body, bool *ran)
{
    // The timer must be running before the command is called, because the command returns only
    // after its dialog has closed. It has no parent, so both ways out delete it.
    auto *timer = new QTimer;
    timer->setInterval(20);
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, body, ran, tries] {
        D *d = visibleDialog<D>();
        if (!d) {
            // About ten seconds of polling (500 times 20 ms). After that `ran` stays false and the
            // test's own check on it fails.
            if (++*tries > 500) {
                timer->stop();
                timer->deleteLater();
            }
            return;
        }
        // Stopped before `body` runs, since clicks and message boxes in `body` process events and
        // a further timeout would run it a second time.
        timer->stop();
        timer->deleteLater();
        *ran = true;
        body(d);
        // The dialog is read again here, so `body` may close it but must not delete it.
        if (d->isVisible())
            d->done(QDialog::Rejected);
    });
    timer->start();
}

} // namespace

class TestCheckersMainWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramDir> dir;
    std::unique_ptr<kivra::MainWindow> w;
    // Shared by the tests of this class, which is why they use different file names.
    QTemporaryDir work;

private slots:
    void init()
    {
        kivraInitResources();
        dir = std::make_unique<TempProgramDir>(QStringList{"qssfiles", "Data"});
        w = std::make_unique<kivra::MainWindow>();
        w->show();
        QVERIFY(work.isValid());
    }
    void cleanup()
    {
        w.reset();
        dir.reset();
    }

    // Both files start with the same style error. While the dialog for a.py is open, b.py becomes
    // the current tab, and only a.py may be written and checked again.
    void saveAndUpdateUsesTheDialogsOwnEditor()
    {
        const QString a = work.filePath(QStringLiteral("a.py"));
        const QString b = work.filePath(QStringLiteral("b.py"));
        writeFile(a, "x=1\n");
        writeFile(b, "y=2\n");
        w->openFile(a);
        QPointer<kivra::CodeEditor> editorA = w->textPad;
        w->openFile(b);
        QPointer<kivra::CodeEditor> editorB = w->textPad;
        w->notebook->setCurrentWidget(editorA);
        w->refresh(editorA);

        QStringList before, after;
        bool ran = false;
        whileOpen<dialog::PyCodeCheckerDialog>(
            [&](dialog::PyCodeCheckerDialog *d) {
                before << d->listWidget->item(0)->text();
                w->notebook->setCurrentWidget(editorB);
                w->refresh(editorB);
                // Had the button taken the current tab, b.py would hold this text on disk and the
                // list would have no E225 row.
                editorB->setText(QStringLiteral("y = 2\n")); // unsaved, must stay so
                editorA->setText(QStringLiteral("x = 1\nz=3\n"));
                QTest::mouseClick(d->updateButton, Qt::LeftButton);
                for (int i = 0; i < d->listWidget->count(); ++i)
                    after << d->listWidget->item(i)->text();
                QTest::mouseClick(d->okButton, Qt::LeftButton);
            },
            &ran);
        w->codeView->onCodeCheck();
        QVERIFY(ran);
        // In "x=1" the sign stands at offset 1, and positions count from 1, hence 2.
        QCOMPARE(before, QStringList{"Satır: 1  Pozisyon: 2   E225 missing whitespace around operator"});
        QCOMPARE(after, QStringList{"Satır: 2  Pozisyon: 2   E225 missing whitespace around operator"});
        QCOMPARE(readFile(a), QByteArray("x = 1\nz=3\n"));
        QCOMPARE(readFile(b), QByteArray("y=2\n"));
        QVERIFY(!editorA->debugging);
    }

    void saveAndUpdateAfterItsTabIsGone()
    {
        const QString a = work.filePath(QStringLiteral("gone.py"));
        writeFile(a, "x=1\n");
        w->openFile(a);
        QPointer<kivra::CodeEditor> editor = w->textPad;
        ModalAnswerer boxes;
        bool ran = false;
        // No list can have -1 rows, so the value shows when the body never ran.
        int rowsAfter = -1;
        whileOpen<dialog::PyCodeCheckerDialog>(
            [&](dialog::PyCodeCheckerDialog *d) {
                // Queued before the click, because the message box opens and waits inside it.
                boxes.answer(QStringLiteral("Tamam"));
                w->notebook->removeTab(w->notebook->indexOf(editor));
                // This text has no style error. The one row still listed afterwards shows that it
                // was not checked, and the unchanged file that it was not saved.
                editor->setText(QStringLiteral("x = 1\n"));
                QTest::mouseClick(d->updateButton, Qt::LeftButton);
                rowsAfter = d->listWidget->count();
                QTest::mouseClick(d->okButton, Qt::LeftButton);
            },
            &ran);
        w->codeView->onCodeCheck();
        QVERIFY(ran);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.text(), QString::fromUtf8(dialog::editorGoneMessage));
        QCOMPARE(rowsAfter, 1);
        QCOMPARE(readFile(a), QByteArray("x=1\n"));
    }

    void deadCodeDialogFromTheOutlineEndsWhenClosed()
    {
        const QString a = work.filePath(QStringLiteral("olu.py"));
        writeFile(a, "import os\n");
        w->openFile(a);
        bool ran = false;
        QString row;
        bool debuggingDuring = false;
        whileOpen<dialog::FindDeadCodeDialog>(
            [&](dialog::FindDeadCodeDialog *d) {
                row = d->listWidget->item(0)->text();
                // The flag is read during the command's wait and again after it: true while the
                // dialog is open, false once closing it has let onCode() return.
                debuggingDuring = w->textPad->debugging;
                d->close(); // the window's close button
            },
            &ran);
        w->codeView->onCode();
        QVERIFY(ran);
        QCOMPARE(row, QStringLiteral("Satır: .1\t->  unused import 'os' (90% confidence)"));
        QVERIFY(debuggingDuring);
        QVERIFY(!w->textPad->debugging);
        QVERIFY(!visibleDialog<dialog::FindDeadCodeDialog>());
    }
};

QTEST_MAIN(TestCheckersMainWindow)
#include "tst_checkers_mainwindow.moc"
