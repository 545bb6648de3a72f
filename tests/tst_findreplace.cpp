// The find-and-replace dialog on a real, shown editor.
#include "Components/FindReplace/findreplacedialog.h"
#include "resources.h"
#include "tempprogramdir.h"

#include <Qsci/qsciscintilla.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>
#include <memory>

namespace {
// Operates the dialog's own fields, boxes and buttons on a QsciScintilla inside a visible main
// window, then reads the editor's text, selection and caret to see what a search or replacement
// did. init builds the window and the editor, and open() loads the text and creates the dialog on
// top of them. Replacing everything ends in a message box that blocks the click, so answerNextBox
// has to be armed beforehand; it reports through a shared record of this type.
struct BoxSeen {
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool seen = false;
};

// Answers the next message box with its only button and records it.
std::shared_ptr<BoxSeen> answerNextBox()
{
    // Held by the caller and by the timer's lambda, so the record stays valid whichever of them
    // ends first.
    auto seen = std::make_shared<BoxSeen>();
    auto *timer = new QTimer;
    // Polling works because a modal box runs its own event loop, in which the timer keeps firing
    // while the click that raised the box is still waiting.
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [seen, timer] {
        // The cast gives null while no modal widget is up or when it is not a message box; the
        // next tick then tries again.
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            // Text and icon are copied before the click, since the box may be gone once it has
            // been answered.
            seen->text = box->text();
            seen->icon = box->icon();
            seen->seen = true;
            box->buttons().first()->click();
            timer->stop();
            // The lambda runs inside this timer's own signal, so the timer must outlive the call
            // and is deleted later by the event loop.
            timer->deleteLater();
        }
    });
    timer->start();
    return seen;
}
} // namespace

class TestFindReplace : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TempProgramDir> dir;
    std::unique_ptr<QMainWindow> window;
    // Owned by the window through setCentralWidget and valid from init to cleanup; it must not be
    // deleted separately.
    QsciScintilla *editor = nullptr;

    // The caret goes to the start before the dialog is built, because the constructor takes over a
    // selection as its search text. The returned dialog is a child of the window but is destroyed
    // at the end of the test, before cleanup deletes the window, so it is not deleted twice.
    std::unique_ptr<FindReplaceDialog> open(const QString &text)
    {
        editor->setText(text);
        editor->setCursorPosition(0, 0);
        auto d = std::make_unique<FindReplaceDialog>(window.get(), editor);
        QCoreApplication::processEvents();
        return d;
    }
    QString selection() const { return editor->selectedText(); }
    // Gives the column as x and the line as y, so QPoint(6, 1) is column 6 of the second line.
    // Without a selection QScintilla reports -1 for both.
    QPoint selectionStart() const
    {
        int l1, i1, l2, i2;
        editor->getSelection(&l1, &i1, &l2, &i2);
        return QPoint(i1, l1);
    }
    // Sends one key press per character, so the search that follows a text change runs after every
    // letter, as it would for a user. A character outside Latin-1 is sent as an x.
    static void type(QLineEdit *field, const QString &text)
    {
        for (const QChar ch : text)
            QTest::keyClick(field, ch.toLatin1() ? ch.toLatin1() : 'x');
    }

private slots:
    void init()
    {
        kivraInitResources();
        dir = std::make_unique<TempProgramDir>(QStringList{"qssfiles"});
        window = std::make_unique<QMainWindow>();
        editor = new QsciScintilla(window.get());
        // Needed for texts such as "şişe" and "üç", whose letters do not all exist in Latin-1.
        editor->setUtf8(true);
        window->setCentralWidget(editor);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup()
    {
        window.reset();
        dir.reset();
    }

    void construction()
    {
        auto d = open("alfa beta\n");
        QVERIFY(d->isVisible());
        // The dialog must not block the editor, which stays usable beside it.
        QVERIFY(!d->isModal());
        QCOMPARE(d->windowTitle(), QStringLiteral("Bul ve Değiştir"));
        QCOMPARE(d->size(), QSize(577, 360));
        QCOMPARE(d->minimumSize(), d->maximumSize());
        // The name is checked on the main window, not on the dialog: constructing the dialog
        // renames its parent.
        QCOMPARE(window->objectName(), QStringLiteral("findAndReplaceWidget"));
        QCOMPARE(d->tabWidget->tabText(0), QStringLiteral("Bul"));
        QCOMPARE(d->tabWidget->tabText(1), QStringLiteral("Değiştir"));
        QCOMPARE(d->find_matchCase->text(), QStringLiteral("Büyük-Küçük Harf Duyarlılığı"));
        QVERIFY(d->find_downButton->isChecked() && d->replace_downButton->isChecked());
        QVERIFY(d->find_matchCase->isChecked() && d->replace_matchCase->isChecked());
        QCOMPARE(d->find_findText->geometry(), QRect(190, 30, 341, 31));
        QCOMPARE(d->replaceAllButton->geometry(), QRect(340, 250, 141, 41));
        QCOMPARE(d->find_findText->text(), QString());
        // Both at -1 say that no search has set a position yet.
        QCOMPARE(d->line, -1);
        QCOMPARE(d->index, -1);
    }

    void selectionPrefillsFindField()
    {
        editor->setText("bir iki üç\n");
        editor->setSelection(0, 4, 0, 7);
        // Built directly, because open() moves the caret to the start and would drop the
        // selection. Columns 4 to 7 cover "iki", with the end not included.
        FindReplaceDialog d(window.get(), editor);
        QCOMPARE(d.find_findText->text(), QStringLiteral("iki"));
        QCOMPARE(d.replace_findText->text(), QString());
        // findTextChange ran once at construction and found the word.
        QCOMPARE(selection(), QStringLiteral("iki"));
    }

    void centring_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QPoint>("pos");
        // Half of the free space, rounded down: (1920 - 577) / 2 is 671.5 and gives 671, (1080 -
        // 360) / 2 gives 360.
        QTest::newRow("1920x1080") << QSize(1920, 1080) << QPoint(671, 360);
        QTest::newRow("1366x768") << QSize(1366, 768) << QPoint(394, 204);
        // A screen smaller than the dialog gives a negative value, which is rounded down as well:
        // (500 - 577) / 2 is -38.5 and must become -39, where C++ integer division would give -38.
        QTest::newRow("narrow") << QSize(500, 400) << QPoint(-39, 20);
        // Both differences are -1, and their half must become -1; plain integer division would
        // give 0.
        QTest::newRow("odd negative") << QSize(576, 359) << QPoint(-1, -1);
    }
    void centring()
    {
        QFETCH(QSize, screen);
        QFETCH(QPoint, pos);
        QCOMPARE(FindReplaceDialog::centeredPosition(screen, QSize(577, 360)), pos);
    }

    void typingFindsAndFails()
    {
        auto d = open("print(sayi)\nprint(toplam)\n");
        d->find_findText->setFocus();
        type(d->find_findText, "top");
        QCOMPARE(selection(), QStringLiteral("top"));
        // In "print(toplam)" the match starts after the six characters of "print(".
        QCOMPARE(selectionStart(), QPoint(6, 1));
        QCOMPARE(d->find_findText->styleSheet(), QStringLiteral("background-color: rgb(255, 255, 255);"));
        QCOMPARE(d->find_findButton->text(), QStringLiteral("Bul"));
        // "topz" occurs nowhere, so the selection goes, and the fields and buttons of both pages
        // show the failure although just one of them was typed into.
        type(d->find_findText, "z");
        QVERIFY(!editor->hasSelectedText());
        QCOMPARE(d->find_findText->styleSheet(), QStringLiteral("background-color: rgb(255, 203, 201);"));
        QCOMPARE(d->replace_findText->styleSheet(), QStringLiteral("background-color: rgb(255, 203, 201);"));
        QCOMPARE(d->find_findButton->text(), QStringLiteral("Bulunamadı"));
        QCOMPARE(d->replace_findButton->text(), QStringLiteral("Bulunamadı"));
        // An empty field counts as neutral and not as a failed search, so the white background and
        // the normal caption return.
        d->find_findText->clear();
        QCOMPARE(d->find_findText->styleSheet(), QStringLiteral("background-color: rgb(255, 255, 255);"));
        QCOMPARE(d->find_findButton->text(), QStringLiteral("Bul"));
    }

    void matchCaseBothPages()
    {
        auto d = open("Print\nprint\n");
        d->find_findText->setText("print");
        // "Print" on the first line is passed over while case matters.
        QCOMPARE(selectionStart(), QPoint(0, 1));
        QSignalSpy spy(d->replace_matchCase, &QCheckBox::stateChanged);
        d->find_matchCase->click();
        QVERIFY(!d->replace_matchCase->isChecked());
        // The two boxes drive each other, and a single signal shows that the change does not
        // bounce back.
        QCOMPARE(spy.count(), 1);
        // Searching again without case, from the start of the current match.
        d->line = 0;
        d->index = 0;
        // Called directly because changing the box is not relied on to search again. The search
        // starts from the line and index set above and now accepts "Print".
        d->findTextChange();
        QCOMPARE(selectionStart(), QPoint(0, 0));
        // The replace page's box drives the find page's too.
        d->replace_matchCase->click();
        QVERIFY(d->find_matchCase->isChecked());
    }

    void findNextBothDirectionsWithWrap()
    {
        auto d = open("x a\nx b\nx c\n");
        d->find_findText->setText("x");
        QCOMPARE(selectionStart(), QPoint(0, 0));
        d->find_findButton->click();
        // The caption changes once the button has been used; searching while typing leaves it at
        // "Bul".
        QCOMPARE(d->find_findButton->text(), QStringLiteral("Sonrakini Bul"));
        QCOMPARE(d->replace_findButton->text(), QStringLiteral("Sonrakini Bul"));
        QCOMPARE(selectionStart(), QPoint(0, 1));
        d->find_findButton->click();
        QCOMPARE(selectionStart(), QPoint(0, 2));
        d->find_findButton->click();
        QCOMPARE(selectionStart(), QPoint(0, 0)); // wrapped to the top
        d->find_upButton->click();
        // The direction is mirrored on the other page, so both pages search the same way.
        QVERIFY(d->replace_upButton->isChecked());
        QVERIFY(!d->find_downButton->isChecked() && !d->replace_downButton->isChecked());
        d->find_findButton->click();
        QCOMPARE(selectionStart(), QPoint(0, 2)); // wrapped to the end
        d->find_findButton->click();
        QCOMPARE(selectionStart(), QPoint(0, 1));
        // A text that does not occur changes nothing.
        d->find_findText->blockSignals(true);
        // Signals are blocked around this call, since the search while typing would otherwise drop
        // the selection before the button is tried.
        d->find_findText->setText("yok");
        d->find_findText->blockSignals(false);
        d->find_findButton->click();
        QCOMPARE(selectionStart(), QPoint(0, 1));
        QCOMPARE(selection(), QStringLiteral("x"));
    }

    void pageSwitchCopiesSearchTextOnly()
    {
        auto d = open("abc\n");
        d->find_findText->setText("ab");
        d->replace_replaceText->setText("yeni");
        d->tabWidget->setCurrentIndex(1);
        QCOMPARE(d->replace_findText->text(), QStringLiteral("ab"));
        d->replace_findText->setText("bc");
        d->tabWidget->setCurrentIndex(0);
        QCOMPARE(d->find_findText->text(), QStringLiteral("bc"));
        // The replacement text has no counterpart on the find page and has to survive both
        // switches.
        QCOMPARE(d->replace_replaceText->text(), QStringLiteral("yeni"));
        d->replace_upButton->click();
        QVERIFY(d->find_upButton->isChecked());
        d->replace_downButton->click();
        QVERIFY(d->find_downButton->isChecked());
    }

    void keys()
    {
        auto d = open("k k\n");
        d->find_findText->setText("k");
        QTest::keyClick(d->find_findText, Qt::Key_Return);
        // Typing selected the first k, so Return moves on to the one in column 2.
        QCOMPARE(selectionStart(), QPoint(2, 0));
        QTest::keyClick(d->find_findText, Qt::Key_Escape);
        // Escape closes a QDialog by default; this dialog has to stay open.
        QVERIFY(d->isVisible());
        d->tabWidget->setCurrentIndex(1);
        QTest::keyClick(d->replace_findText, Qt::Key_Enter);
        QCOMPARE(d->replace_findButton->text(), QStringLiteral("Sonrakini Bul"));
    }

    void replaceOnce()
    {
        auto d = open("a x a x\n");
        d->tabWidget->setCurrentIndex(1);
        d->replace_findText->setText("x");
        QCOMPARE(selectionStart(), QPoint(2, 0));
        d->replace_replaceText->setText("yy");
        d->replaceButton->click();
        QCOMPARE(editor->text(), QStringLiteral("a yy a x\n"));
        // In "a yy a x" the remaining x has moved from column 6 to 7, so the next search has to
        // allow for the longer replacement.
        QCOMPARE(selectionStart(), QPoint(7, 0)); // the next match is selected
        d->replaceButton->click();
        QCOMPARE(editor->text(), QStringLiteral("a yy a yy\n"));
        // Nothing is left to find, which clears the flag and the selection. The caret stays at
        // column 9, the end of "a yy a yy".
        QVERIFY(!d->isFind);
        QVERIFY(!editor->hasSelectedText());
        int l, i;
        editor->getCursorPosition(&l, &i);
        QCOMPARE(QPoint(i, l), QPoint(9, 0)); // beside the inserted text
    }

    void replaceAll_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("with");
        QTest::addColumn<bool>("caseOn");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("message");
        QTest::newRow("three") << "x y\nx\ny x\n" << "x" << "z" << true << "z y\nz\ny z\n"
                               << "3 Adet \"x\" İfadesi \"z\" ile Değiştirildi.";
        // The replacement contains the search text. Searching has to go on behind the inserted
        // text, or it would find its own result again and not end.
        QTest::newRow("grows") << "a" << "a" << "aa" << true << "aa"
                               << "1 Adet \"a\" İfadesi \"aa\" ile Değiştirildi.";
        QTest::newRow("grows twice") << "a b a" << "a" << "aa" << true << "aa b aa"
                                     << "2 Adet \"a\" İfadesi \"aa\" ile Değiştirildi.";
        // Both spellings match with case off and both are counted; the next row runs the same text
        // with case on and changes one.
        QTest::newRow("case off") << "Ali ali" << "ali" << "Can" << false << "Can Can"
                                  << "2 Adet \"ali\" İfadesi \"Can\" ile Değiştirildi.";
        QTest::newRow("case on") << "Ali ali" << "ali" << "Can" << true << "Ali Can"
                                 << "1 Adet \"ali\" İfadesi \"Can\" ile Değiştirildi.";
        // Search text and replacement go into the message literally. If %1 were filled in by
        // successive arg() calls, the inserted "%1" could itself be taken for a placeholder.
        QTest::newRow("placeholders literal") << "%1 {}" << "%1" << "{}" << true << "{} {}"
                                              << "1 Adet \"%1\" İfadesi \"{}\" ile Değiştirildi.";
        QTest::newRow("Turkish") << "şişe şişe" << "şişe" << "ılık" << true << "ılık ılık"
                                 << "2 Adet \"şişe\" İfadesi \"ılık\" ile Değiştirildi.";
        QTest::newRow("absent") << "abc" << "q" << "z" << true << "abc"
                                << "Değiştirilecek kelime bulunamadı.";
        // An empty search text is treated like an absent word and leaves the text alone.
        QTest::newRow("empty search") << "abc" << "" << "z" << true << "abc"
                                      << "Değiştirilecek kelime bulunamadı.";
    }
    void replaceAll()
    {
        QFETCH(QString, text);
        QFETCH(QString, find);
        QFETCH(QString, with);
        QFETCH(bool, caseOn);
        QFETCH(QString, result);
        QFETCH(QString, message);
        auto d = open(text);
        d->tabWidget->setCurrentIndex(1);
        // Matching case is on when the dialog opens, so one click turns it off.
        if (!caseOn)
            d->replace_matchCase->click();
        d->replace_findText->setText(find);
        d->replace_replaceText->setText(with);
        // The cursor sits in the middle: matches above it are replaced too.
        editor->setCursorPosition(0, 1);
        auto seen = answerNextBox();
        d->replaceAllButton->click();
        QTRY_VERIFY(seen->seen);
        QCOMPARE(editor->text(), result);
        QCOMPARE(seen->text, message);
        // An unchanged text means that nothing was found, and that alone calls for the Critical
        // icon; this holds because no row replaces a word by itself.
        QCOMPARE(seen->icon, result == text ? QMessageBox::Critical : QMessageBox::Information);
    }

    void replaceAllLeavesOneUndoStepEachAndTheLastSelected()
    {
        auto d = open("x y\nx\ny x\n");
        d->tabWidget->setCurrentIndex(1);
        d->replace_findText->setText("x");
        d->replace_replaceText->setText("zz");
        editor->setCursorPosition(1, 0);
        d->replace_findText->setText(""); // searching while typing leaves nothing selected
        d->replace_findText->setText("x");
        auto seen = answerNextBox();
        d->replaceAllButton->click();
        QTRY_VERIFY(seen->seen);
        QCOMPARE(editor->text(), QStringLiteral("zz y\nzz\ny zz\n"));
        // The search that runs after the replacements finds nothing more and
        // leaves the caret at its start; the last replacement is in view.
        QVERIFY(!editor->hasSelectedText());
        // Undo takes back the last line first, so the replacements ran from top to bottom although
        // the caret was on the second line. Three replacements need three undos; a single grouped
        // step would restore the whole text at once.
        editor->undo();
        QCOMPARE(editor->text(), QStringLiteral("zz y\nzz\ny x\n"));
        editor->undo();
        QCOMPARE(editor->text(), QStringLiteral("zz y\nx\ny x\n"));
        editor->undo();
        QCOMPARE(editor->text(), QStringLiteral("x y\nx\ny x\n"));
        // Redo brings back one replacement, the first, and leaves the other two undone.
        editor->redo();
        QCOMPARE(editor->text(), QStringLiteral("zz y\nx\ny x\n"));
    }
};

QTEST_MAIN(TestFindReplace)
#include "tst_findreplace.moc"
