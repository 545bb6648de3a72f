// test-labels: tools
// The dead-code and style checks with the real vulture and pycodestyle of
// the system's Python, on small programs written for the test, filling the
// two result dialogs; plus stand-in interpreters for the ways a tool fails.
#include "deadcodechecker.h"
#include "dialog_results.h"
#include "modalanswerer.h"
#include "pycodechecker.h"
#include "pythontool.h"
#include "resources.h"
#include "tempprogramdir.h"

#include <Qsci/qsciscintilla.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

const char *const kDeadCode =
    "import os\n"                           // 1
    "import math\n"                         // 2
    "\n"                                    // 3
    "\n"                                    // 4
    "def alan(r):\n"                        // 5
    "    return math.pi * r * r\n"          // 6
    "\n"                                    // 7
    "\n"                                    // 8
    "def kullanilmayan():\n"                // 9
    "    return 1\n"                        // 10
    "    print(\"buraya gelinmez\")\n"      // 11
    "\n"                                    // 12
    "\n"                                    // 13
    "class Bos:\n"                          // 14
    "    pass\n"                            // 15
    "\n"                                    // 16
    "\n"                                    // 17
    "def hesap():\n"                        // 18
    "    kare = k = 4\n"                    // 19
    "    gereksiz_değer = 5\n"              // 20
    "    print(kare)\n"                     // 21
    "\n"                                    // 22
    "\n"                                    // 23
    "sayı = 3\n"                            // 24
    "if True:\n"                            // 25
    "    print(alan(sayı), hesap())\n";      // 26

const char *const kStyle =
    "import os,sys\n"
    "x=1\n"
    "def f( a ):\n"
    "    return a # yorum\n"
    "yol = '\\:'\n";

// QVERIFY in a helper returns from the helper alone, so after a failed open the test is marked
// failed but its caller still runs on. The file is closed when f goes out of scope, so the bytes
// are on disk before a checker process reads them.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QStringList rows(QListWidget *w)
{
    QStringList out;
    for (int i = 0; i < w->count(); ++i)
        out << w->item(i)->text();
    return out;
}

// Sends a plain click and then a double click to the viewport, because visualItemRect() gives
// viewport coordinates. The row must exist, since its item is used without a check.
void doubleClickRow(QListWidget *w, int row)
{
    const QRect r = w->visualItemRect(w->item(row));
    QTest::mouseClick(w->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(w->viewport(), Qt::LeftButton, {}, r.center());
}

// The -1 defaults equal what QScintilla reports when nothing is selected, so an untouched
// Selection compares equal to an editor without a selection.
struct Selection {
    int lineFrom = -1, indexFrom = -1, lineTo = -1, indexTo = -1;
    QString text;
    bool operator==(const Selection &o) const
    {
        return lineFrom == o.lineFrom && indexFrom == o.indexFrom && lineTo == o.lineTo &&
               indexTo == o.indexTo && text == o.text;
    }
};

Selection selectionOf(QsciScintilla &e)
{
    Selection s;
    e.getSelection(&s.lineFrom, &s.indexFrom, &s.lineTo, &s.indexTo);
    s.text = e.selectedText();
    return s;
}

} // namespace

namespace QTest {
// Lets QCOMPARE print both selections when they differ. QtTest frees the returned text with
// delete[], which is why it is made with qstrdup; the copy also outlives the temporary byte array.
template <>
char *toString(const Selection &s)
{
    // The selected text is filled in last, so a percent sign with a digit inside it cannot be
    // taken for a placeholder by a later arg().
    return qstrdup(QStringLiteral("(%1,%2)-(%3,%4) \"%5\"")
                       .arg(s.lineFrom)
                       .arg(s.indexFrom)
                       .arg(s.lineTo)
                       .arg(s.indexTo)
                       .arg(s.text)
                       .toUtf8()
                       .constData());
}
} // namespace QTest

// Private slots are the tests; QtTest calls a slot ending in _data first and then runs its partner
// once per row, with init() and cleanup() around every row.
class TestCheckers : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        kivraInitResources();
        // Held in a member rather than a local so that it lives until the test object is
        // destroyed.
        m_program.reset(new TempProgramDir(QStringList()));
        QVERIFY(m_work.isValid());
    }

    void init()
    {
        pythontool::setInterpreterOverride(QString());
        pythontool::setTimeoutOverride(0);
        m_editor.reset(new QsciScintilla);
        // The texts hold Turkish letters. In UTF-8 mode the editor counts such a letter as one
        // index step, which the expected selection ends depend on.
        m_editor->setUtf8(true);
        m_editor->resize(700, 500);
        m_editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    }
    void cleanup()
    {
        pythontool::setInterpreterOverride(QString());
        pythontool::setTimeoutOverride(0);
        // Destroys the editor after the test function has returned, so dialogs made on its stack
        // are already gone by then.
        m_editor.reset();
    }

    // ---------------------------------------------------------- dead code

    void deadCodeReportOfTheLibrary()
    {
        // Compares the raw report with the list made from it: ".:1: unused import" becomes ".1
        // unused import", as the colons are taken out.
        DeadCodeChecker c(QString::fromUtf8(kDeadCode));
        QCOMPARE(c.report().split('\n').first(), QStringLiteral(".:1: unused import 'os' (90% confidence)"));
        const QStringList list = c.getList();
        // The report ends with a line break, so splitting it leaves an empty last entry. Code
        // without findings therefore gives a list of one empty string and not an empty list;
        // callers have to allow for that.
        QCOMPARE(list.last(), QString());
        QCOMPARE(list.first(), QStringLiteral(".1 unused import 'os' (90% confidence)"));
        QVERIFY(!c.getString().contains(':'));
        QCOMPARE(c.getString(), list.join('\n'));
        QCOMPARE(DeadCodeChecker(QStringLiteral("print('temiz')\n")).getList(), QStringList{QString()});
    }

    void deadCodeDialogListsTheFindings()
    {
        m_editor->setText(QString::fromUtf8(kDeadCode));
        // The code comes from the editor; the path is never written by the test and shows up as
        // its last part in the label.
        dialog::FindDeadCodeDialog d(m_editor.get(), QStringLiteral("/home/ogr/KivraKutu/alan.py"), QPoint(0, 0));
        QVERIFY(d.isVisible());
        QCOMPARE(d.windowTitle(), QStringLiteral("Ölü Kod Listesi"));
        // The dialog is placed 300 to the right of and 400 below the point it is given. With (10,
        // 20) a later test expects (310, 420).
        QCOMPARE(d.geometry(), QRect(300, 400, 400, 300));
        QCOMPARE(d.label->text(), QStringLiteral("alan.py"));
        QCOMPARE(d.label->objectName(), QStringLiteral("widgetWhiteLabel"));
        QCOMPARE(d.listWidget->objectName(), QStringLiteral("widgetListWidget"));
        QCOMPARE(d.okButton->text(), QStringLiteral("Tamam"));
        const QStringList expected{
            "Satır: .1\t->  unused import 'os' (90% confidence)",
            "Satır: .9\t->  unused function 'kullanilmayan' (60% confidence)",
            "Satır: .11\t->  unreachable code after 'return' (100% confidence)",
            "Satır: .14\t->  unused class 'Bos' (60% confidence)",
            "Satır: .19\t->  unused variable 'k' (60% confidence)",
            QStringLiteral("Satır: .20\t->  unused variable 'gereksiz_değer' (60% confidence)"),
            "Satır: .25\t->  redundant if-condition (100% confidence)",
        };
        QCOMPARE(rows(d.listWidget), expected);
        // Seven rows are shown but eight entries are stored, because the empty last entry of
        // getList() is kept in both lists and gets no row. Row numbers still match list indexes,
        // as the extra entry is at the end.
        QCOMPARE(d.lineNumberList.size(), expected.size() + 1);
        QCOMPARE(d.codeList.size(), expected.size() + 1);
        QCOMPARE(d.lineNumberList.first(), QStringLiteral(".1"));
        QCOMPARE(d.codeList.first(), QStringLiteral(" unused import 'os' (90% confidence)"));
    }

    // A double click searches the quoted name from the start of the reported
    // line, forwards, case-sensitive, not as a whole word, wrapping.
    void deadCodeDoubleClickFindsTheName_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("text");
        QTest::newRow("unused import") << 0 << 0 << 7 << "os";
        QTest::newRow("unused function") << 1 << 8 << 4 << "kullanilmayan";
        // the keyword before unreachable code: none from line 11 on, so the
        // search wraps to the first one of the text
        QTest::newRow("unreachable code") << 2 << 5 << 4 << "return";
        // a one-letter name inside an earlier word of its line
        QTest::newRow("name inside a word") << 4 << 18 << 4 << "k";
        // The name has 14 characters but 15 bytes in UTF-8. The selection has to end at 4 + 14 =
        // 18, so an end counted in bytes would fail here.
        QTest::newRow("turkish name") << 5 << 19 << 4 << QStringLiteral("gereksiz_değer");
    }
    void deadCodeDoubleClickFindsTheName()
    {
        QFETCH(int, row);
        QFETCH(int, line);
        QFETCH(int, from);
        QFETCH(QString, text);
        m_editor->setText(QString::fromUtf8(kDeadCode));
        dialog::FindDeadCodeDialog d(m_editor.get(), QStringLiteral("/k/alan.py"), QPoint(0, 0));
        doubleClickRow(d.listWidget, row);
        Selection want{line, from, line, from + int(text.size()), text};
        QCOMPARE(selectionOf(*m_editor), want);
        // The dialog drops its row selection after the jump, even though the clicks had selected
        // the row.
        QCOMPARE(d.listWidget->selectedItems().size(), 0);
    }

    void deadCodeMessageWithoutApostrophesSelectsNothing()
    {
        m_editor->setText(QString::fromUtf8(kDeadCode));
        dialog::FindDeadCodeDialog d(m_editor.get(), QStringLiteral("/k/alan.py"), QPoint(10, 20));
        QCOMPARE(d.geometry().topLeft(), QPoint(310, 420));
        m_editor->setCursorPosition(2, 0);
        // Row 6 is the last finding and quotes no name, so there is nothing to search for and the
        // editor must stay without a selection.
        doubleClickRow(d.listWidget, 6); // "redundant if-condition"
        QVERIFY(!m_editor->hasSelectedText());
        QCOMPARE(d.listWidget->selectedItems().size(), 0);
    }

    // Text that is not valid Python is no tool failure here: the dialog opens with its label set,
    // an empty list and no message box. Compare the failing interpreters further down, which must
    // be reported.
    void deadCodeOfTextThatDoesNotParseIsEmpty()
    {
        m_editor->setText(QStringLiteral("def f(:\n"));
        ModalAnswerer boxes;
        dialog::FindDeadCodeDialog d(m_editor.get(), QStringLiteral("/k/bozuk.py"), QPoint(0, 0));
        QCOMPARE(d.listWidget->count(), 0);
        QCOMPARE(d.label->text(), QStringLiteral("bozuk.py"));
        QCOMPARE(boxes.count(), 0);
    }

    // "Tamam", the window's close button and Escape all end the opener's exec.
    void deadCodeDialogRunEnds_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Tamam") << "ok";
        QTest::newRow("close") << "close";
        QTest::newRow("escape") << "escape";
    }
    void deadCodeDialogRunEnds()
    {
        QFETCH(QString, how);
        m_editor->setText(QStringLiteral("import os\n"));
        auto *d = new dialog::FindDeadCodeDialog(m_editor.get(), QStringLiteral("/k/a.py"), QPoint(0, 0));
        QPointer<QDialog> guard(d);
        d->setModal(false);
        // exec() blocks until the dialog ends, so the closing action is scheduled beforehand and
        // fires inside exec()'s own event loop. With d as the context object the timer's call is
        // dropped if the dialog is deleted first.
        QTimer::singleShot(50, d, [d, how] {
            if (how == "ok")
                QTest::mouseClick(d->okButton, Qt::LeftButton);
            else if (how == "close")
                d->close();
            else
                QTest::keyClick(d, Qt::Key_Escape);
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        // Ends a dialog that ignored the closing action after ten seconds, so the test fails
        // instead of hanging. 99 is neither Accepted (1) nor Rejected (0), which makes this way
        // out recognisable in the result.
        connect(&watchdog, &QTimer::timeout, d, [d] { d->done(99); });
        watchdog.start(10000);
        const int result = d->exec();
        QVERIFY(result != 99);
        QVERIFY(!d->isVisible());
        delete d;
    }

    // -------------------------------------------------------------- style

    void styleReportIsParsedAfterTheFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain name") << "stil.py";
        QTest::newRow("name with a colon") << "ders:2.py";
    }
    void styleReportIsParsedAfterTheFileName()
    {
        QFETCH(QString, name);
        const QString folder = m_work.filePath(QStringLiteral("parse"));
        QDir().mkpath(folder);
        writeFile(folder + '/' + name, kStyle);
        // The checker is given name and folder apart; the name is also what it has to skip at the
        // start of a report line.
        PyCodeChecker c(name, folder);
        const QString report = c.getString();
        QVERIFY2(report.startsWith(name + QStringLiteral(":1:10: E231 missing whitespace after ','\n")),
                 qPrintable(report));
        const auto lists = c.getListFromString(report);
        QCOMPARE(lists.lineList, (QStringList{"1", "1", "2", "3", "3", "3", "4", "5", "5"}));
        QCOMPARE(lists.cursorList, (QStringList{"10", "10", "2", "1", "7", "9", "13", "1", "8"}));
        // The text keeps the blank that follows the last colon, which is why the dialog rows show
        // three spaces before the code.
        QCOMPARE(lists.textList.first(), QStringLiteral(" E231 missing whitespace after ','"));
        // a message holding a colon is cut before it
        QCOMPARE(lists.textList.last(), QStringLiteral(" W605 invalid escape sequence '\\"));

        const auto none = c.getListFromString(QString());
        QVERIFY(none.lineList.isEmpty() && none.cursorList.isEmpty() && none.textList.isEmpty());
        // An empty report means no findings, but a line without the expected parts throws, so
        // unexpected output cannot pass for a clean result.
        QVERIFY_EXCEPTION_THROWN(c.getListFromString(QStringLiteral("bozuk satır\n")), std::runtime_error);
    }

    // The dialog checks the editor's own file, in its own folder, whatever
    // the process's working folder holds under the same name.
    void styleDialogChecksTheEditorsFile()
    {
        const QString folder = m_work.filePath(QStringLiteral("ogrenci"));
        QDir().mkpath(folder);
        const QString path = folder + QStringLiteral("/stil.py");
        writeFile(path, kStyle);
        // This decoy in the working folder has no style findings. Had it been checked by mistake,
        // the list would be empty instead of holding nine rows.
        writeFile(QDir::current().filePath(QStringLiteral("stil.py")), "print('başka dosya')\n");
        // a learner's file named like the library does not replace it
        writeFile(folder + QStringLiteral("/pycodestyle.py"), "raise SystemExit(3)\n");
        m_editor->setText(QString::fromUtf8(kStyle));

        dialog::PyCodeCheckerDialog d(m_editor.get(), path, QPoint(0, 0));
        QVERIFY(d.isVisible());
        QCOMPARE(d.windowTitle(), QStringLiteral("Kod Stili Kontrolü Yap (pyton yazım denetleyicisi kullanarak)"));
        QCOMPARE(d.geometry(), QRect(200, 0, 400, 300));
        QCOMPARE(d.label->text(), QStringLiteral("stil.py"));
        QCOMPARE(d.updateButton->text(), QStringLiteral("Kaydet + Güncelle"));
        QCOMPARE(d.okButton->text(), QStringLiteral("Tamam"));
        const QStringList all = rows(d.listWidget);
        // Nine rows also show that the learner's pycodestyle.py was not run, since it would have
        // ended the tool with exit code 3.
        QCOMPARE(all.size(), 9);
        QCOMPARE(all.first(), QStringLiteral("Satır: 1  Pozisyon: 10   E231 missing whitespace after ','"));
        QCOMPARE(all.at(2), QStringLiteral("Satır: 2  Pozisyon: 2   E225 missing whitespace around operator"));
        QCOMPARE(all.last(), QStringLiteral("Satır: 5  Pozisyon: 8   W605 invalid escape sequence '\\"));
        // The working folder is outside m_work and is not removed with it, so the decoy has to be
        // deleted by hand.
        QFile::remove(QDir::current().filePath(QStringLiteral("stil.py")));
    }

    void styleCleanFileGivesAnEmptyList()
    {
        const QString path = m_work.filePath(QStringLiteral("temiz.py"));
        writeFile(path, "print('merhaba')\n");
        dialog::PyCodeCheckerDialog d(m_editor.get(), path, QPoint(0, 0));
        QCOMPARE(d.listWidget->count(), 0);
        QCOMPARE(d.label->text(), QStringLiteral("temiz.py"));
    }

    void styleDoubleClickSelectsTheReportedCharacter_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("index");
        QTest::newRow("line 1, column 10") << 0 << 0 << 9;
        QTest::newRow("line 3, column 1") << 3 << 2 << 0;
        QTest::newRow("line 5, column 8") << 8 << 4 << 7;
    }
    void styleDoubleClickSelectsTheReportedCharacter()
    {
        QFETCH(int, row);
        QFETCH(int, line);
        QFETCH(int, index);
        const QString path = m_work.filePath(QStringLiteral("secim.py"));
        writeFile(path, kStyle);
        m_editor->setText(QString::fromUtf8(kStyle));
        dialog::PyCodeCheckerDialog d(m_editor.get(), path, QPoint(0, 0));
        doubleClickRow(d.listWidget, row);
        Selection s = selectionOf(*m_editor);
        QCOMPARE(s.lineFrom, line);
        QCOMPARE(s.indexFrom, index);
        QCOMPARE(s.lineTo, line);
        // The selection is exactly one character wide, whatever the length of the faulty code.
        QCOMPARE(s.indexTo, index + 1);
    }

    void saveAndUpdateChecksTheSavedText()
    {
        const QString path = m_work.filePath(QStringLiteral("guncelle.py"));
        writeFile(path, kStyle);
        m_editor->setText(QString::fromUtf8(kStyle));
        int saves = 0;
        QPointer<QsciScintilla> editor(m_editor.get());
        // The last argument is the save step. The dialog calls it when the update button is
        // clicked and checks the file at the path it returns; an empty path means that the tab is
        // gone.
        dialog::PyCodeCheckerDialog d(m_editor.get(), path, QPoint(0, 0), [&] {
            ++saves;
            writeFile(path, editor->text().toUtf8());
            return path;
        });
        QVERIFY(rows(d.listWidget).contains(
            QStringLiteral("Satır: 2  Pozisyon: 2   E225 missing whitespace around operator")));
        // Changes the editor alone; the file still holds "x=1" until the save step writes it.
        // Losing the E225 finding therefore proves that saving came before checking.
        m_editor->setText(QString::fromUtf8(kStyle).replace(QStringLiteral("x=1"), QStringLiteral("x = 1")));
        QTest::mouseClick(d.updateButton, Qt::LeftButton);
        QCOMPARE(saves, 1);
        const QStringList after = rows(d.listWidget);
        QCOMPARE(after.size(), 8);
        QVERIFY(!after.join('\n').contains(QStringLiteral("E225")));
        // The stored positions must shrink from 9 to 8 along with the rows, or a double click
        // would jump to the place of another finding.
        QCOMPARE(d.lineList.size(), 8);
    }

    void saveAndUpdateWithoutItsTabSaysSo()
    {
        const QString path = m_work.filePath(QStringLiteral("kapali.py"));
        writeFile(path, kStyle);
        // Stands for a closed tab by returning an empty path. The dialog must then warn and leave
        // its old rows as they were.
        dialog::PyCodeCheckerDialog d(m_editor.get(), path, QPoint(0, 0), [] { return QString(); });
        const QStringList before = rows(d.listWidget);
        ModalAnswerer boxes;
        // Set before the click, so that the box the click opens finds its answer waiting.
        boxes.answer(QStringLiteral("Tamam"));
        QTest::mouseClick(d.updateButton, Qt::LeftButton);
        QVERIFY(boxes.waitForCount(1));
        QCOMPARE(boxes.text(), QString::fromUtf8(dialog::editorGoneMessage));
        QCOMPARE(boxes.icon(), QMessageBox::Warning);
        QCOMPARE(rows(d.listWidget), before);
    }

    void styleDialogRunEndsWithTamam()
    {
        const QString path = m_work.filePath(QStringLiteral("son.py"));
        writeFile(path, "x=1\n");
        auto *d = new dialog::PyCodeCheckerDialog(m_editor.get(), path, QPoint(0, 0));
        d->setModal(false);
        QTimer::singleShot(50, d, [d] { QTest::mouseClick(d->okButton, Qt::LeftButton); });
        // Ends a stuck dialog with 99, which then fails the comparison with Accepted.
        QTimer::singleShot(10000, d, [d] { d->done(99); });
        QCOMPARE(d->exec(), int(QDialog::Accepted));
        delete d;
    }

    // ----------------------------------------------------------- failures

    void failingToolIsShownNeverAnEmptyList_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("words");
        // Two checkers times three kinds of failure make six rows. "words" is a part of the
        // message expected both in the exception and in the box.
        for (const char *check : {"dead", "style"}) {
            QTest::addRow("%s: cannot start", check) << "missing" << check << "başlatılamadı";
            QTest::addRow("%s: exits with an error", check) << "exit" << check << "No module named";
            QTest::addRow("%s: runs out of time", check) << "slow" << check << "saniye içinde bitmedi";
        }
    }
    void failingToolIsShownNeverAnEmptyList()
    {
        QFETCH(QString, kind);
        QFETCH(QString, check);
        QFETCH(QString, words);
        const QString fake = m_work.filePath(QStringLiteral("python-") + kind);
        if (kind == "missing") {
            // The folder "yok" is never created, so starting this interpreter has to fail.
            pythontool::setInterpreterOverride(m_work.filePath(QStringLiteral("yok/python3")));
        } else {
            // "exit" writes its reason to stderr and returns 1, and that reason must reach the
            // user. In "slow", exec replaces the shell by sleep, so stopping the started process
            // stops the sleep itself and leaves no child behind.
            writeFile(fake, kind == "exit"
                                ? "#!/bin/sh\necho \"ModuleNotFoundError: No module named 'x'\" >&2\nexit 1\n"
                                : "#!/bin/sh\nexec sleep 20\n");
            // A newly written file is not executable, so the script could not be started without
            // this. Write permission stays on because the "style" row writes the same file again
            // after the "dead" row.
            QFile::setPermissions(fake, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            pythontool::setInterpreterOverride(fake);
            // The limit has to run out well before the 20 seconds of sleep, otherwise the slow
            // case would end normally.
            pythontool::setTimeoutOverride(400);
        }
        const QString path = m_work.filePath(QStringLiteral("hata.py"));
        writeFile(path, "import os\n");
        m_editor->setText(QStringLiteral("import os\n"));

        ModalAnswerer boxes;
        boxes.answer(QStringLiteral("Tamam"));
        bool threw = false;
        // On failure the constructor shows the box and then throws, so no dialog object comes into
        // being and the opener learns of it through the exception.
        try {
            if (check == "dead")
                dialog::FindDeadCodeDialog d(m_editor.get(), path, QPoint(0, 0));
            else
                dialog::PyCodeCheckerDialog d(m_editor.get(), path, QPoint(0, 0));
        } catch (const pythontool::ToolError &e) {
            threw = true;
            QVERIFY2(e.text().contains(words), qPrintable(e.text()));
        }
        QVERIFY(threw);
        // Exactly one box: the failure must not be reported a second time on its way out.
        QCOMPARE(boxes.count(), 1);
        QVERIFY2(boxes.text().contains(words), qPrintable(boxes.text()));
        QCOMPARE(boxes.icon(), QMessageBox::Critical);
        // Looks for a result dialog left on screen by the failed constructor. Hidden dialogs,
        // message boxes and widgets that are not dialogs are let through.
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<QDialog *>(w) || !w->isVisible() || qobject_cast<QMessageBox *>(w));
    }

    void failingToolOnUpdateIsShown()
    {
        const QString path = m_work.filePath(QStringLiteral("sonra.py"));
        writeFile(path, kStyle);
        dialog::PyCodeCheckerDialog d(m_editor.get(), path, QPoint(0, 0), [path] { return path; });
        QCOMPARE(d.listWidget->count(), 9);
        // Replaced only after the dialog has been filled with the real tool, so the failure falls
        // on the update and not on the constructor.
        pythontool::setInterpreterOverride(m_work.filePath(QStringLiteral("yok/python3")));
        ModalAnswerer boxes;
        boxes.answer(QStringLiteral("Tamam"));
        // Here the failure has to end in a box and not in an exception, since the click is handled
        // inside Qt's event delivery, which exceptions must not cross.
        QTest::mouseClick(d.updateButton, Qt::LeftButton);
        QVERIFY(boxes.waitForCount(1));
        QVERIFY(boxes.text().contains(QStringLiteral("Kod stili denetleyicisi (pycodestyle) başlatılamadı")));
    }

private:
    std::unique_ptr<TempProgramDir> m_program;
    // Deleted with its contents when the test object goes. Tests share it, so a new test should
    // pick a file name that no other one uses.
    QTemporaryDir m_work;
    std::unique_ptr<QsciScintilla> m_editor;
};

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestCheckers)
#include "tst_checkers.moc"
