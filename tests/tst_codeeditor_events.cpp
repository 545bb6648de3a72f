// The editor's events in a main window: focus, tab titles, the outline, the
// breakpoint margin, keys, and the context-menu entries with the terminal.
#include "codeeditor.h"
#include "codeeditor_testhost.h"
#include "resources.h"
#include "runthread.h"
#include "tempprogramdir.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QtTest>
#include <memory>

using codeeditor::CodeEditor;

namespace {
// The main window's own editor overrides paste; the menu must reach it.
class LoggedEditor : public CodeEditor {
public:
    using CodeEditor::CodeEditor;
    // Counts after the base class has pasted, so a test can tell a paste that went through this
    // override from one that called the base editor directly.
    void paste() override
    {
        CodeEditor::paste();
        ++pastes;
    }
    int pastes = 0;
};
} // namespace

// Each test gets a new data folder and a new host window from init(), so tab indexes start at 0
// and no status message is left from the test before.
class TestCodeEditorEvents : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TempProgramDir> dir;
    std::unique_ptr<TestHost> host;

    // Puts a new editor in the last tab. The file name is set before any text changes, because the
    // tab title is derived from it on the first edit. The notebook owns the editor, so the
    // returned pointer is valid only until cleanup() destroys the host.
    LoggedEditor *addTab(const QString &title, const QString &filename = QString())
    {
        auto *e = new LoggedEditor(host.get());
        e->filename = filename;
        host->notebook->addTab(e, title);
        return e;
    }
    // Empties the status bar, so that a later comparison with QString() proves the step in between
    // wrote no message.
    void clearStatus() { host->bar->clearMessage(); }

private slots:
    void init()
    {
        kivraInitResources();
        dir = std::make_unique<TempProgramDir>(QStringList{"Data"});
        host = std::make_unique<TestHost>();
    }
    void cleanup()
    {
        // The reverse of init(): the host and the editors in its tabs are destroyed while the data
        // folder still exists.
        host.reset();
        dir.reset();
    }

    void focusMakesTheEditorCurrent()
    {
        auto *first = addTab("a.py", "/tmp/a.py");
        auto *second = addTab("b.py", "/tmp/b.py");
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
        QApplication::setActiveWindow(host.get());
        // Drops whatever showing the window recorded, so the entries checked below come from the
        // focus changes that follow.
        host->refreshed.clear();
        host->notebook->setCurrentWidget(second);
        second->setFocus();
        QTRY_VERIFY(host->refreshed.contains(second));
        host->notebook->setCurrentWidget(first);
        first->setFocus();
        // The second editor is already in the record, so only the last entry can show that focus
        // came back to the first one.
        QTRY_COMPARE(host->refreshed.last(), static_cast<QWidget *>(first));
    }

    // A title that already contains a star anywhere is left alone, as "a*b.py" shows. Otherwise
    // the new title is the last part of the file name plus a star, so "eski" with "/x/yeni.py"
    // becomes "yeni.py*". Without a file name the old title is kept and gains the star.
    void tabTitleGainsAStar_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("filename");
        QTest::addColumn<QString>("expected");
        QTest::newRow("saved file") << "ders.py" << "/home/ogr/ders.py" << "ders.py*";
        QTest::newRow("new text") << "Program*" << "" << "Program*";
        QTest::newRow("star inside") << "a*b.py" << "/x/a*b.py" << "a*b.py";
        QTest::newRow("no file name") << "taslak" << "" << "taslak*";
        QTest::newRow("retitled file") << "eski" << "/x/yeni.py" << "yeni.py*";
    }
    void tabTitleGainsAStar()
    {
        QFETCH(QString, title);
        QFETCH(QString, filename);
        QFETCH(QString, expected);
        auto *e = addTab(title, filename);
        e->insert("x");
        QCOMPARE(host->notebook->tabText(0), expected);
        // A second edit must not add a second star.
        e->insert("y");
        QCOMPARE(host->notebook->tabText(0), expected);
    }

    void onlyTheEditorsOwnTabIsMarked()
    {
        auto *first = addTab("bir.py", "/x/bir.py");
        auto *second = addTab("iki.py", "/x/iki.py");
        // The first tab is current while the second editor changes, so marking the current tab
        // instead of the editor's own would fail here.
        host->notebook->setCurrentIndex(0);
        second->setText("print(2)\n"); // as the open command fills a new editor
        QCOMPARE(host->notebook->tabText(0), QStringLiteral("bir.py"));
        QCOMPARE(host->notebook->tabText(1), QStringLiteral("iki.py*"));

        // An editor that is in no tab yet changes no title.
        auto *loose = new LoggedEditor(host.get());
        loose->setText("print('yeni')\n");
        QCOMPARE(host->notebook->tabText(0), QStringLiteral("bir.py"));
        // ... and its help words are marked all the same.
        QVERIFY(loose->wordDict().values().contains("print"));
        Q_UNUSED(first);
    }

    // The reminder depends on two things: the editor's debugging flag and its tab not being the
    // first. The first editor has the flag but sits at index 0, the second has both, and the last
    // step takes the flag away again.
    void debuggingReminderNotInFirstTab()
    {
        const QString reminder = QStringLiteral(
            "Kod Editördeki  satırları silerseniz veya değiştirirseniz Kod Ekranını güncellemeyi unutmayın!");
        auto *first = addTab("bir.py", "/x/bir.py");
        auto *second = addTab("iki.py", "/x/iki.py");
        first->debugging = true;
        first->insert("a");
        QCOMPARE(host->message(), QString());
        second->debugging = true;
        second->insert("b");
        QCOMPARE(host->message(), reminder);
        // Without this the reminder from the previous insert would still be showing and the last
        // check would fail.
        clearStatus();
        second->debugging = false;
        second->insert("c");
        QCOMPARE(host->message(), QString());
    }

    void breakpointClicks()
    {
        auto *e = addTab("a.py", "/x/a.py");
        e->setText("a\nb\nc\nd\ne\nf\ng\nh\n");
        e->onMarginClicked(1, 4, Qt::NoModifier);
        QCOMPARE(host->message(), QStringLiteral("Hata ayıklayıcı atandı 5"));
        QVERIFY(e->breakpoint);
        QCOMPARE(e->breakpointLine, std::optional<int>(5));
        // markersAtLine() returns a bit mask, so marker number 8 alone reads as 1 << 8, which is
        // 256.
        QCOMPARE(e->markersAtLine(4), 1u << 8);

        clearStatus();
        e->onMarginClicked(1, 6, Qt::NoModifier); // one breakpoint at most
        QCOMPARE(host->message(), QString());
        QCOMPARE(e->markersAtLine(6), 0u);
        QCOMPARE(e->breakpointLine, std::optional<int>(5));

        // A second click on the line that holds the breakpoint removes it, and the flag, the line
        // and the marker must all go together.
        e->onMarginClicked(1, 4, Qt::NoModifier);
        QCOMPARE(host->message(), QStringLiteral("Hata Ayıklayıcı Silindi"));
        QVERIFY(!e->breakpoint);
        QVERIFY(!e->breakpointLine);
        QCOMPARE(e->markersAtLine(4), 0u);
    }

    // Sends a mouse click instead of calling onMarginClicked(), which also proves that the margin
    // is sensitive to clicks and its signal is connected.
    void realClickInTheMarkerMargin()
    {
        auto *e = addTab("a.py", "/x/a.py");
        e->setText("a\nb\nc\nd\ne\nf\n");
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
        // The whole width of margin 0 plus half of margin 1 lands in the middle of margin 1. With
        // widths of 40 and 16, x would be 48.
        const int x = int(e->SendScintilla(QsciScintillaBase::SCI_GETMARGINWIDTHN, 0)) +
                      int(e->SendScintilla(QsciScintillaBase::SCI_GETMARGINWIDTHN, 1)) / 2;
        const int pos = e->positionFromLineIndex(2, 0);
        const int y = int(e->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, pos)) +
                      e->textHeight(2) / 2;
        // The viewport is the target because a scroll area receives its mouse events there, and x
        // and y are measured from its corner.
        QTest::mouseClick(e->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
        QTRY_COMPARE(host->message(), QStringLiteral("Hata ayıklayıcı atandı 3"));
        QCOMPARE(e->markersAtLine(2), 1u << 8);
    }

    void backspaceReleaseRemovesTheBreakpoint()
    {
        auto *e = addTab("a.py", "/x/a.py");
        e->setText("a\nb\nc\n");
        e->onMarginClicked(1, 1, Qt::NoModifier);
        clearStatus();
        e->setCursorPosition(2, 1);
        QTest::keyClick(e, Qt::Key_Backspace);
        QVERIFY(!e->breakpoint);
        QCOMPARE(e->markersAtLine(1), 0u);
        // Unlike a click in the margin, this removal is silent.
        QCOMPARE(host->message(), QString());
    }

    // Ctrl must be the only modifier held. Any combination with Shift or Alt leaves the line
    // without a comment mark, and a plain K is ordinary typing.
    void ctrlKTogglesOnlyWithCtrlAlone_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("toggles");
        QTest::newRow("Ctrl+K") << int(Qt::ControlModifier) << true;
        QTest::newRow("Ctrl+Shift+K") << int(Qt::ControlModifier | Qt::ShiftModifier) << false;
        QTest::newRow("Alt+K") << int(Qt::AltModifier) << false;
        QTest::newRow("Ctrl+Alt+K") << int(Qt::ControlModifier | Qt::AltModifier) << false;
        QTest::newRow("K") << int(Qt::NoModifier) << false;
    }
    void ctrlKTogglesOnlyWithCtrlAlone()
    {
        QFETCH(int, modifiers);
        QFETCH(bool, toggles);
        auto *e = addTab("a.py", "/x/a.py");
        e->setText("x = 1\n");
        e->setCursorPosition(0, 0);
        QTest::keyClick(e, Qt::Key_K, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(e->text().startsWith('#'), toggles);
        if (modifiers == Qt::NoModifier)
            QCOMPARE(e->text(), QStringLiteral("kx = 1\n"));
        if (toggles)
            QCOMPARE(e->text(), QStringLiteral("#x = 1\n"));
    }

    void ctrlKTwiceRestores()
    {
        auto *e = addTab("a.py", "/x/a.py");
        e->setText("    y = 2\n");
        // The mark goes in front of the first character after the indentation, whatever the cursor
        // column, and the second press removes exactly that character.
        e->setCursorPosition(0, 6);
        QTest::keyClick(e, Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(e->text(), QStringLiteral("    #y = 2\n"));
        QTest::keyClick(e, Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(e->text(), QStringLiteral("    y = 2\n"));
    }

    void theOutlineFollowsKeyReleases()
    {
        auto *e = addTab("a.py", "/x/a.py");
        e->setText("class A:\n    pass\n");
        e->setCursorPosition(2, 0);
        QTest::keyClicks(e, "def f(): pass");
        QTRY_COMPARE(host->outline.code, (QStringList{"class A:", "def f(): pass"}));
        QCOMPARE(host->outline.linenumbers, (QList<int>{1, 3}));
        // A key that changes nothing still brings the outline to the text.
        e->setText("x = 1\n  def g():  \n");
        // Releasing Shift alone changes no text, so the outline can only have been refreshed by
        // the key release itself.
        QTest::keyRelease(e, Qt::Key_Shift);
        QTRY_COMPARE(host->outline.code, QStringList{"def g():"});
        // The blanks around "def g():" are stripped from the entry, but its line number still
        // refers to the full text.
        QCOMPARE(host->outline.linenumbers, QList<int>{2});
    }

    void onlyReturnReleaseRebuildsCompletion()
    {
        auto *e = addTab("a.py", "/x/a.py");
        // A QPointer becomes null when its object is deleted, which lets the end of the test check
        // both that a new source is in place and that the old one was destroyed.
        QPointer<QsciAbstractAPIs> source = e->autocomplete;
        // The keypad key arrives as Key_Enter, not Key_Return, and does not trigger a rebuild.
        QTest::keyClick(e, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(e->autocomplete.data(), source.data());
        QTest::keyClick(e, Qt::Key_A);
        QCOMPARE(e->autocomplete.data(), source.data());
        QTest::keyClick(e, Qt::Key_Return);
        QVERIFY(e->autocomplete.data() != source.data());
        QVERIFY(source.isNull()); // the old source is gone
    }

    // Backslashes become forward slashes; a path without any, the empty one included, comes back
    // unchanged.
    void checkPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("windows") << "C:\\Users\\ogr\\ders.py" << "C:/Users/ogr/ders.py";
        QTest::newRow("unix") << "/home/ogr/ders.py" << "/home/ogr/ders.py";
        QTest::newRow("empty") << "" << "";
    }
    void checkPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(CodeEditor::checkPath(path), expected);
    }

    // Copy clears the breakpoint although it leaves the text as it is; of these entries only
    // selectAll keeps it.
    void editingEntriesClearTheBreakpoint_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("Geri Al") << "undo" << true;
        QTest::newRow("İleri Al") << "redo" << true;
        QTest::newRow("Kes") << "cut" << true;
        QTest::newRow("Kopyala") << "copy" << true;
        QTest::newRow("Yapıştır") << "paste" << true;
        QTest::newRow("Tümünü Seç") << "selectAll" << false;
    }
    void editingEntriesClearTheBreakpoint()
    {
        QFETCH(QString, entry);
        QFETCH(bool, cleared);
        auto *e = addTab("a.py", "/x/a.py");
        e->setText("bir\niki\nüç\n");
        e->onMarginClicked(1, 0, Qt::NoModifier);
        clearStatus();
        // Any name not matched before falls through to selectAllAction, so a new data row also
        // needs a branch here.
        QAction *action = entry == "undo"    ? e->undoAction
                          : entry == "redo"  ? e->redoAction
                          : entry == "cut"   ? e->cutAction
                          : entry == "copy"  ? e->copyAction
                          : entry == "paste" ? e->pasteAction
                                             : e->selectAllAction;
        // Triggering the action runs the menu entry without opening the menu, which would block
        // the test.
        action->trigger();
        QCOMPARE(e->breakpoint, !cleared);
        // The flag and the marker in the margin must agree, whether the breakpoint was cleared or
        // kept.
        QCOMPARE(e->markersAtLine(0) != 0, !cleared);
        QCOMPARE(host->message(), QString());
    }

    // The steps build on each other through the clipboard and the undo history, so their order
    // matters: the paste relies on the copy before it, and undo and redo on that paste.
    void copyCutPasteAndSelectAll()
    {
        auto *e = addTab("a.py", "/x/a.py");
        e->setText("bir\niki\n");
        e->setSelection(1, 0, 1, 3);
        e->copyAction->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("iki"));
        // Moving the cursor also drops the selection, so the paste inserts "iki" in front of "bir"
        // instead of replacing the selected word.
        e->setCursorPosition(0, 0);
        e->pasteAction->trigger();
        QCOMPARE(e->text(), QStringLiteral("ikibir\niki\n"));
        QCOMPARE(e->pastes, 1); // through the subclass's paste
        e->undoAction->trigger();
        QCOMPARE(e->text(), QStringLiteral("bir\niki\n"));
        e->redoAction->trigger();
        QCOMPARE(e->text(), QStringLiteral("ikibir\niki\n"));
        e->selectAllAction->trigger();
        QCOMPARE(e->selectedText(), e->text());
        e->cutAction->trigger();
        QCOMPARE(e->text(), QString());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("ikibir\niki\n"));
    }

    // The entry passes the request to the host once and neither sets nor removes a breakpoint, so
    // the one set beforehand must survive.
    void debuggerEntryAsksTheOutline()
    {
        auto *e = addTab("a.py", "/x/a.py");
        e->onMarginClicked(1, 0, Qt::NoModifier);
        e->breakpointAction->trigger();
        QCOMPARE(host->onCodeCalls, 1);
        QVERIFY(e->breakpoint); // the marker plays no part
    }

    void commentEntryToggles()
    {
        auto *e = addTab("a.py", "/x/a.py");
        e->setText("a = 1\nb = 2\n");
        // The selection ends in the middle of the second line, yet both lines it touches are
        // commented at their start.
        e->setSelection(0, 0, 1, 2);
        e->commentUncommentAction->trigger();
        QCOMPARE(e->text(), QStringLiteral("#a = 1\n#b = 2\n"));
    }

    void terminalEntryRunsTheSettingsCommand()
    {
        // A stand-in terminal that records, in one line written at once, the
        // folder it was started in and its arguments. The two runs go on
        // threads of their own, so their lines may come in either order.
        const QString log = dir->file("Log/terminal.log");
        const QString script = dir->file("Bin/fake-terminal");
        dir->writeFile("Bin/fake-terminal",
                       QStringLiteral("#!/bin/sh\nprintf '%s %s\\n' \"$(pwd)\" \"$*\" >> '%1'\n").arg(log).toUtf8());
        // A newly written file is not executable, and the script could not be started as a command
        // without this bit.
        QFile::setPermissions(script, QFile::permissions(script) | QFileDevice::ExeOwner);
        {
            // The inner scope ends this Configuration before the editor reads the command, so the
            // test does not depend on an object that is still open.
            Configuration c;
            c.updateConfig("Terminal", "xterm", script + " --ilk");
        }
        QTemporaryDir work;
        const QString before = QDir::currentPath();
        // A child process inherits the current folder of the whole test program, so this is the
        // folder the script should print.
        QDir::setCurrent(work.path());

        auto *e = addTab("a.py", "/x/a.py");
        e->terminalAction->trigger();
        {
            // Read anew at every use: a changed command takes effect at once.
            Configuration c;
            c.updateConfig("Terminal", "xterm", script + " --ikinci");
        }
        e->terminalAction->trigger();
        // Both runs must have finished before the folder is restored: a terminal started later
        // would record the wrong folder, or its line would be missing from the log.
        RunThread::waitForAll();
        QDir::setCurrent(before);

        QStringList lines = QString::fromUtf8(dir->readFile("Log/terminal.log")).split('\n', Qt::SkipEmptyParts);
        // Sorting makes the comparison independent of which run finished first; " --ikinci" comes
        // before " --ilk" because "k" sorts before "l".
        lines.sort();
        // The temporary path may lead through a symbolic link, so it is resolved before it is
        // compared with the folder the script printed.
        const QString folder = QFileInfo(work.path()).canonicalFilePath();
        QCOMPARE(lines, (QStringList{folder + " --ikinci", folder + " --ilk"}));
        QCOMPARE(host->message(), QString());
    }

    void terminalWithoutCommandSaysSo()
    {
        {
            Configuration c;
            // A system name the settings have no terminal command for, which sends the entry down
            // its error path.
            c.updateConfig("System", "system", "bilinmeyen");
        }
        auto *e = addTab("a.py", "/x/a.py");
        // The capture has to exist before the action runs, or the line printed by the error path
        // would be missed.
        StdoutCapture capture;
        e->terminalAction->trigger();
        const QString out = capture.text();
        QCOMPARE(host->message(),
                 QStringLiteral("Terminal açılamadı: ayarlarda bu sistem için bir terminal komutu yok!"));
        // Only the fixed beginning is checked, which leaves the rest of the error text free to
        // change.
        QVERIFY(out.startsWith("Open Terminal Error: "));
    }
};

QTEST_MAIN(TestCodeEditorEvents)
#include "tst_codeeditor_events.moc"
