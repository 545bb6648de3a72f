// The main window's editor and the logged widgets: the records of key
// presses, pastes, drops, completions, actions and help categories, the
// ribbon's first page, the interpreter on F10, the error marks cleared by
// every key, the new-page rule for dropped snippets and the round run button.
#include "Components/TopMenu/tabmenu.h"
#include "kivra.h"
#include "mainwindow_testkit.h"
#include "resources.h"
#include "tabwidget.h"
#include "tempprogramdir.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <memory>

// Feeds keys, drags, pastes and actions to a live window with one empty tab and reads back what
// was written to the log file. Each test gets a new program directory, window and editor, and the
// log is deleted after that set-up, so it holds only what the test itself caused. The helper
// press() sends a key straight to the editor, actions() returns the logged texts in order, and
// ribbonPage() tells which page of the ribbon is in front. A fake terminal, put on PATH once for
// the whole run, shows what the interpreter key starts.
class TestMainWindowEditor : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramDir> dir;
    std::unique_ptr<kivra::MainWindow> w;
    kivra::CodeEditor *editor = nullptr;
    QTemporaryDir bin; // a stand-in terminal on PATH records what it is asked to run
    QByteArray oldPath;

    // The log is one JSON array; the "action" text of each record is returned in file order. A
    // missing file gives an empty list, so "nothing written" and "no file yet" compare equal.
    QStringList actions() const
    {
        QFile f(kivra::file_to_write);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList out;
        for (const auto &r : nlohmann::ordered_json::parse(f.readAll().toStdString()))
            out << QString::fromStdString(r["action"].get<std::string>());
        return out;
    }
    // The event is handled before sendEvent returns, so the log can be read at once. The text is
    // passed separately from the key because the records depend on both.
    void press(int key, Qt::KeyboardModifiers mods, const QString &text)
    {
        QKeyEvent e(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(editor, &e);
    }
    int ribbonPage() const { return w->tab_widget->KivraTabs->currentIndex(); }

private slots:
    // Puts a script named xterm in front of the real PATH. Instead of opening a terminal it writes
    // its arguments to a file beside itself.
    void initTestCase()
    {
        oldPath = qgetenv("PATH");
        const QString script = bin.path() + "/xterm";
        QFile f(script);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // ">>" appends, so a second start would show up as a second line and not replace the
        // first.
        f.write("#!/bin/sh\necho \"$@\" >> \"$(dirname \"$0\")/ran.txt\"\n");
        f.close();
        // A newly written file is not executable, and the PATH lookup would pass over it.
        QFile::setPermissions(script, QFile::permissions(script) | QFileDevice::ExeOwner);
        qputenv("PATH", (bin.path() + ":").toUtf8() + oldPath);
    }
    void cleanupTestCase()
    {
        qputenv("PATH", oldPath);
    }
    void init()
    {
        kivraInitResources();
        dir = std::make_unique<TempProgramDir>(QStringList{"qssfiles"});
        w = std::make_unique<kivra::MainWindow>();
        w->new_();
        editor = w->textPad;
        // Must come after new_(): records written while the window and its tab were set up would
        // otherwise stand before those of the test.
        QFile::remove(kivra::file_to_write);
    }
    void cleanup()
    {
        w.reset();
        dir.reset();
    }

    // firstPage says whether the key brings the ribbon back to its first page. In this table Ctrl
    // does so, alone or with Return, but not together with another modifier.
    void keyRecords_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<bool>("firstPage");
        const int ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier, alt = Qt::AltModifier;
        QTest::newRow("letter") << int(Qt::Key_A) << 0 << "a" << QStringList{"Basılan Tuş: a"} << false;
        QTest::newRow("shift letter") << int(Qt::Key_A) << shift << "A" << QStringList{"Basılan Tuş: A"} << false;
        QTest::newRow("return") << int(Qt::Key_Return) << 0 << "\r" << QStringList{"Basılan Tuş: ENTER"} << false;
        QTest::newRow("ctrl return") << int(Qt::Key_Return) << ctrl << "\r" << QStringList{"Basılan Tuş: Ctrl+Return"}
                                     << true;
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << 0 << "\b" << QStringList{"Basılan Tuş: BCKSPC"} << false;
        QTest::newRow("tab") << int(Qt::Key_Tab) << 0 << "\t" << QStringList{"Basılan Tuş: TAB"} << false;
        QTest::newRow("space") << int(Qt::Key_Space) << 0 << " " << QStringList{"Basılan Tuş: SPC"} << false;
        QTest::newRow("escape") << int(Qt::Key_Escape) << 0 << "\x1b" << QStringList{"Basılan Tuş: ESC"} << false;
        // Ctrl by itself writes no record but still turns the page, so the page does not depend on
        // a record being written.
        QTest::newRow("control alone") << int(Qt::Key_Control) << ctrl << "" << QStringList{} << true;
        QTest::newRow("shift alone") << int(Qt::Key_Shift) << shift << "" << QStringList{} << false;
        QTest::newRow("alt alone") << int(Qt::Key_Alt) << alt << "" << QStringList{} << false;
        QTest::newRow("alt letter") << int(Qt::Key_X) << alt << "x" << QStringList{"Basılan Tuş: Alt+X"} << false;
        // The text is the control character that Ctrl+V produces. With Shift added the record
        // holds that character, not a name such as "Ctrl+V", and nothing is pasted from the
        // clipboard into the record.
        QTest::newRow("ctrl shift V keeps its text") << int(Qt::Key_V) << (ctrl | shift) << "\x16"
                                                     << QStringList{"Basılan Tuş: \x16"} << false;
        // A key that gives no text is still recorded, with nothing after the colon.
        QTest::newRow("key without text") << int(Qt::Key_F5) << 0 << "" << QStringList{"Basılan Tuş: "} << false;
        // The keypad flag counts as a modifier too, so this is not plain Ctrl: the digit is
        // recorded and the page stays.
        QTest::newRow("keypad digit") << int(Qt::Key_5) << int(Qt::KeypadModifier | Qt::ControlModifier) << "5"
                                      << QStringList{"Basılan Tuş: 5"} << false;
    }
    void keyRecords()
    {
        QFETCH(int, key);
        QFETCH(int, mods);
        QFETCH(QString, text);
        QFETCH(QStringList, records);
        QFETCH(bool, firstPage);
        // Starting from page 2 makes both outcomes visible: 0 if the key turned the page, 2 if
        // not.
        w->tab_widget->KivraTabs->setCurrentIndex(2);
        press(key, Qt::KeyboardModifiers(mods), text);
        QCOMPARE(actions(), records);
        QCOMPARE(ribbonPage(), firstPage ? 0 : 2);
    }

    // A paste by key leaves one record with the clipboard's text and none for the key itself. The
    // line break stays inside that record.
    void ctrlVRecordsTheClipboardOnly()
    {
        QApplication::clipboard()->setText(QStringLiteral("print('ğ')\nx = 1"));
        w->tab_widget->KivraTabs->setCurrentIndex(3);
        press(Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        QCOMPARE(actions(), QStringList{"Yapıştır: print('ğ')\nx = 1"});
        QCOMPARE(ribbonPage(), 0);
        QCOMPARE(editor->text(), QStringLiteral("print('ğ')\nx = 1"));
    }

    // The menu's paste does not go through a key press, yet it writes the same single record.
    void menuPasteWritesOneRecord()
    {
        QApplication::clipboard()->setText(QStringLiteral("y = 2"));
        editor->pasteContext();
        QCOMPARE(actions(), QStringList{"Yapıştır: y = 2"});
        QCOMPARE(editor->text(), QStringLiteral("y = 2"));
    }

    // The message is written as it comes, without a prefix of its own.
    void completionIsRecorded()
    {
        editor->messenger(QStringLiteral("Autocomplete: print"));
        QCOMPARE(actions(), QStringList{"Autocomplete: print"});
    }

    void f10OpensTheInterpreter_data()
    {
        QTest::addColumn<int>("mods");
        QTest::addColumn<QString>("record");
        QTest::newRow("plain") << 0 << "Basılan Tuş: ";
        QTest::newRow("ctrl") << int(Qt::ControlModifier) << "Basılan Tuş: Ctrl+F10";
        QTest::newRow("shift") << int(Qt::ShiftModifier) << "Basılan Tuş: ";
    }
    void f10OpensTheInterpreter()
    {
        QFETCH(int, mods);
        QFETCH(QString, record);
        // The script's directory lasts for the whole run, so a line from the row before would
        // satisfy the check too early.
        QFile::remove(bin.path() + "/ran.txt");
        w->tab_widget->KivraTabs->setCurrentIndex(1);
        press(Qt::Key_F10, Qt::KeyboardModifiers(mods), QString());
        // F10 turns to the first page with each of the three modifiers, and plain F10 does so as
        // well, unlike F5 in keyRecords.
        QCOMPARE(ribbonPage(), 0);
        QCOMPARE(actions(), QStringList{record});
        // The stand-in terminal runs on a thread of its own: the file can
        // exist before its line is written, so wait for the content itself.
        auto ranText = [this] {
            QFile ran(bin.path() + "/ran.txt");
            return ran.open(QIODevice::ReadOnly) ? ran.readAll() : QByteArray();
        };
        // The whole content is compared: one line means one start, and its only argument is
        // python3.
        QTRY_COMPARE_WITH_TIMEOUT(ranText(), QByteArray("python3\n"), 10000);
    }

    void everyKeyClearsTheErrorMarks()
    {
        editor->setText(QStringLiteral("x = 1\ny = 2\n"));
        // Marks from the start of the first line to column 3 of the second with indicator 1.
        // Position 2, asked about below, lies inside that range.
        editor->fillIndicatorRange(0, 0, 1, 3, 1);
        QVERIFY(editor->SendScintilla(QsciScintilla::SCI_INDICATORVALUEAT, 1, 2L) != 0);
        // Shift alone changes no text, so the marks can only have gone because of the key press
        // itself.
        press(Qt::Key_Shift, Qt::ShiftModifier, QString());
        QCOMPARE(editor->SendScintilla(QsciScintilla::SCI_INDICATORVALUEAT, 1, 2L), 0L);
        QCOMPARE(actions(), QStringList{}); // a lone Shift writes nothing
    }

    void newPageRuleForDrops()
    {
        QMimeData snippet;
        snippet.setText(QStringLiteral("print('Merhaba')"));
        // Drags arrive at the viewport of a scroll area, not at the editor widget. The result is
        // whether the editor accepted the drag on entry.
        auto enter = [&](const QMimeData &data) {
            QDragEnterEvent e(QPoint(20, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(editor->viewport(), &e);
            return e.isAccepted();
        };
        // no category chosen yet: accepted
        editor->setText(QStringLiteral(" "));
        QVERIFY(enter(snippet));
        QVERIFY(!editor->warningMes);

        // The page holds a space and so is not empty. With the flag set, this is the case in which
        // a snippet is refused.
        w->menus->forceNewPage = true;
        QVERIFY(!enter(snippet));
        // A QPointer turns null when its box is destroyed, which lets the test see the first box
        // go after the second replaces it.
        QPointer<QMessageBox> first = editor->warningMes;
        QVERIFY(first && first->isVisible());
        QCOMPARE(first->windowTitle(), QStringLiteral("Uyarı"));
        QVERIFY(first->text().contains(QStringLiteral("<b> yeni bir sayfa</b>")));
        QCOMPARE(first->buttons().size(), 1);
        QCOMPARE(first->buttons().at(0)->text(), QStringLiteral("Tamam"));
        QVERIFY(!enter(snippet)); // each entry shows a new box in place of the last
        QTRY_VERIFY(!first);
        QVERIFY(editor->warningMes);
        editor->warningMes->close();

        // a drag without plain text is ignored and shows nothing
        QMimeData files;
        files.setUrls({QUrl::fromLocalFile("/tmp/a.py")});
        // Waits until the closed box is really gone; otherwise the check after the next drag could
        // not tell an old box from a new one.
        QTRY_VERIFY(!editor->warningMes);
        QVERIFY(!enter(files));
        QVERIFY(!editor->warningMes);

        // an empty page takes the snippet; the drop leaves the cursor at its end
        editor->setText(QString());
        QVERIFY(enter(snippet));
        // A drop follows an entry and a move, as in a real drag.
        QDragMoveEvent move(QPoint(20, 10), Qt::CopyAction, &snippet, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor->viewport(), &move);
        QDropEvent drop(QPointF(20, 10), Qt::CopyAction, &snippet, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor->viewport(), &drop);
        QCOMPARE(editor->text(), QStringLiteral("print('Merhaba')"));
        QVERIFY(!editor->hasSelectedText());
        int line = -1, index = -1;
        editor->getCursorPosition(&line, &index);
        QCOMPARE(line, 0);
        // print('Merhaba') has 16 characters, so column 16 is right behind the closing bracket.
        QCOMPARE(index, 16);
        // The refused drags wrote nothing; only the drop is in the log.
        QCOMPARE(actions(), QStringList{"Sürükle: print('Merhaba')"});

        // without the flag every plain-text drag is taken
        w->menus->forceNewPage = false;
        // The page is full again after the drop, so it is the cleared flag alone that lets the
        // snippet in.
        QVERIFY(enter(snippet));
    }

    // Text dragged from another program, the chat panel or the console goes
    // where it is dropped, not on a line of its own. "@" in `program` marks
    // the drop point.
    void plainTextGoesWhereItIsDropped_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("dropped");
        QTest::addColumn<QString>("expected");
        QTest::newRow("between the brackets") << "print(@)" << "isim" << "print(isim)";
        QTest::newRow("inside a line") << "toplam = a + @b" << "2 * " << "toplam = a + 2 * b";
        QTest::newRow("Turkish text, two lines") << "x = 1\nprint(@)\n" << "ad,\nsoyadı"
                                                 << "x = 1\nprint(ad,\nsoyadı)\n";
    }
    void plainTextGoesWhereItIsDropped()
    {
        QFETCH(QString, program);
        QFETCH(QString, dropped);
        QFETCH(QString, expected);
        // The drop point is worked out from the text's place on the screen, so the window must be
        // laid out first.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const int mark = program.indexOf(QLatin1Char('@'));
        // The mark is taken out, and its index is then the place where the dropped text has to
        // start.
        editor->setText(QString(program).remove(mark, 1));
        // The point between the two characters around the mark.
        const long pos = program.left(mark).toUtf8().size();
        // The point from Scintilla is at the top of the line. Half a line height is added so that
        // the drop lands in the middle of the line and not on the border to the one above.
        const QPoint at(int(editor->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, pos)),
                        int(editor->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, pos)) +
                            editor->textHeight(0) / 2);
        QMimeData data;
        data.setText(dropped);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor->viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor->viewport(), &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor->viewport(), &drop);
        QCOMPARE(editor->text(), expected);
        // The caret after the dropped text, nothing selected.
        int line = 0, index = 0;
        editor->getCursorPosition(&line, &index);
        // Compared in bytes as well. In the Turkish row 12 bytes stand before the mark and the
        // dropped text has 11, as ı takes two, so the caret is at 23 although only 22 characters
        // precede it.
        QCOMPARE(editor->positionFromLineIndex(line, index), int((program.left(mark) + dropped).toUtf8().size()));
        QVERIFY(!editor->hasSelectedText());
        QCOMPARE(actions(), QStringList{"Sürükle: " + dropped});
    }

    void editorKeepsTheMainWindow()
    {
        QCOMPARE(editor->parent.data(), w.get());
        // The member parent hides the method, so the Qt parent is asked for by class name.
        QVERIFY(editor->QObject::parent() != w.get()); // the tabs took it
        QCOMPARE(editor->logAndInd, w->logAndInd);
        QCOMPARE(editor->menus.data(), w->menus);
    }

    // Three actions are triggered, but the log holds two records, and "Aç" is in neither. The
    // window passed first does not become the Qt parent: blank has none, and save has the one
    // given as its last argument.
    void loggedActions()
    {
        kivra::QAction blank(w.get());
        kivra::QAction open(w.get(), QStringLiteral("Aç"));
        kivra::QAction save(w.get(), QIcon(), QStringLiteral("Kaydet"), this);
        blank.trigger();
        open.trigger();
        save.trigger();
        QCOMPARE(actions(), (QStringList{"Eylem: ", "Eylem: Kaydet"}));
        QVERIFY(!blank.parent());
        QCOMPARE(save.parent(), this);
    }

    void noRecordBeforeAnEditor()
    {
        kivra::MainWindow *mw = w.get();
        // Without a current editor a triggered action writes nothing. init() deleted the log, so
        // its absence proves that no record was made.
        mw->notebook->textPad = nullptr;
        kivra::QAction save(mw, QStringLiteral("Kaydet"));
        save.trigger();
        QVERIFY(!QFileInfo::exists(kivra::file_to_write));
    }

    void helpCategoryRecord()
    {
        // Stands in for the category button with number 3. Its label has a line break, which the
        // record must not keep: "Temel\nKavramlar" becomes "TemelKavramlar".
        auto *button = new QToolButton(w->menus);
        button->setText(QStringLiteral("Temel\nKavramlar"));
        w->menus->toolButtons.insert(3, button);
        dir->writeFile("Data/TreeMenuFiles/temel.json", "{\"konu.html#a Konu\": {\"yaz\": \"print(1)\"}}");
        w->menus->MenuActionClick(QStringLiteral("temel.json"), 3, true);
        // forceNewPage is an optional, empty until a category is chosen. Comparing with a full
        // optional tells "set to true" from "not set".
        QCOMPARE(w->menus->forceNewPage, std::optional<bool>(true));
        QCOMPARE(actions(), QStringList{"Solmenü_Tıkla: TemelKavramlar"});
    }

    void runButtonIsRound()
    {
        kivra::HoverButton button;
        button.show();
        QCOMPARE(button.size(), QSize(55, 55));
        QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
        // The centre of a 55 x 55 button is at 27,27. The points 2,2 and 52,52 are about 35 pixels
        // from it and so outside a circle of radius 27.5, though inside the square.
        QVERIFY(button.mask().contains(QPoint(27, 27)));
        QVERIFY(!button.mask().contains(QPoint(2, 2)));
        QVERIFY(!button.mask().contains(QPoint(52, 52)));
    }
};

QTEST_MAIN(TestMainWindowEditor)
#include "tst_mainwindow_editor.moc"
