// The coordinator's per-tab store and the opening and closing of the error
// console under the editor tabs, on the real console and a real splitter.
#include "syntaxcheck_testkit.h"

using namespace sctest;

// Drives the coordinator's store of records per editor together with a real error console and
// splitter. Tests put lists into errDict, call one coordinator method and then compare the store,
// the console rows, the splitter sizes, the played sounds and the marks in the text, since each
// method changes only some of these. The editors are declared after the Rig and so are destroyed
// before it, which means the store has to cope with editors that go away first.
class TestSyntaxCheckStore : public QObject {
    Q_OBJECT

    static QString marked(QsciScintilla &e)
    {
        // Asks for indicator 1 at each position and draws it as x or a dot. Scintilla counts
        // positions in bytes, so the result has one character per byte, line breaks included:
        // "print(x)\n" gives nine.
        const long len = e.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
        QString out;
        for (long pos = 0; pos < len; ++pos)
            out += e.SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT, 1, pos) ? QLatin1Char('x')
                                                                                      : QLatin1Char('.');
        return out;
    }

    // Marks the first record's lines as a click on the console's row does.
    static void markFirstRow(Rig &rig) { rig.console->Indicator(0, 1); }

private slots:
    // The state before any check: an empty store and a null report. The console, splitter and
    // close button must be the Rig's own objects, because the other tests watch those to see what
    // the coordinator does.
    void construction()
    {
        Rig rig;
        QCOMPARE(rig.log->cmdControl, 0);
        QVERIFY(rig.log->errDict.isEmpty());
        QCOMPARE(rig.log->errorConsole, rig.console);
        QCOMPARE(rig.log->splitterV, &rig.splitter);
        QCOMPARE(rig.log->closeButton, rig.console->closeButton);
        QCOMPARE(rig.log->data_folder, rig.dir.file("Log"));
        // parentdir has no slash at its end, while the path of the temporary folder has one.
        QCOMPARE(rig.log->parentdir + "/", rig.dir.path());
        QCOMPARE(rig.log->pyright, QStringLiteral("pyright-linux"));
        QVERIFY(rig.log->parseData.is_null());
    }

    // Only "windows" and "mac" select a checker of their own. Any other value in this table, the
    // empty one included, falls back to the Linux program.
    void checkerNameBySystem_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("program");
        QTest::newRow("windows") << "windows" << "pyright-win.exe";
        QTest::newRow("mac") << "mac" << "pyright-mac";
        QTest::newRow("gnome") << "gnome" << "pyright-linux";
        QTest::newRow("kde") << "kde" << "pyright-linux";
        QTest::newRow("empty") << "" << "pyright-linux";
        QTest::newRow("unknown") << "beos" << "pyright-linux";
    }
    void checkerNameBySystem()
    {
        QFETCH(QString, system);
        QFETCH(QString, program);
        // The system is read while the coordinator is built, so the setting has to be on disk by
        // then. Changing it after the Rig exists would come too late for this check.
        Rig rig({}, [&](TempProgramDir &) {
            IniDocument doc = Configuration().setStandard();
            doc.set("System", "system", system);
            Configuration::writeDocument(doc, Configuration::getDir());
        });
        QCOMPARE(rig.log->pyright, program);
    }

    void logFolderFromSettings()
    {
        Rig rig({}, [&](TempProgramDir &) {
            IniDocument doc = Configuration().setStandard();
            doc.set("Logging", "Log_folder", "Kayitlar");
            Configuration::writeDocument(doc, Configuration::getDir());
        });
        QCOMPARE(rig.log->data_folder, rig.dir.file("Kayitlar"));
    }

    void newErrorConsoleWithoutRecords()
    {
        Rig rig;
        QsciScintilla a, b;
        rig.console->add(*listOf({record(0, 0, 0, 1)}), &a, false); // rows from before
        rig.splitter.setSizes(kOpen);
        rig.log->errDict.insert(&b, DiagnosticList::array()); // an empty list counts as none

        // Three ways of having no records: no entry, an entry with an empty list, and no editor at
        // all. Each round first fills the console and opens the splitter, so that the emptying and
        // closing can be seen. The cast gives nullptr the same type as the other elements, without
        // which the list's type could not be deduced.
        for (QsciScintilla *editor : {&a, &b, static_cast<QsciScintilla *>(nullptr)}) {
            rig.console->add(*listOf({record(0, 0, 0, 1)}), &a, false);
            rig.splitter.setSizes(kOpen);
            rig.log->newErrorConsole(editor);
            QCOMPARE(rig.rows(), 0);
            QCOMPARE(rig.splitter.sizes(), kClosed);
        }
        // The rows were added with the sound switched off, so any sound in this list would have
        // come from newErrorConsole.
        QVERIFY(rig.player.played.isEmpty());
        QVERIFY(rig.log->errDict.contains(&b)); // an empty entry is not removed
    }

    void newErrorConsoleWithRecords()
    {
        Rig rig;
        QsciScintilla a;
        auto list = listOf({record(2, 0, 2, 3, "birinci"), record(5, 1, 6, 0, "ikinci", "warning")});
        rig.log->errDict.insert(&a, list);
        rig.log->newErrorConsole(&a);
        QCOMPARE(rig.rows(), 2);
        QCOMPARE(rig.cell(0, 1), QStringLiteral("birinci"));
        QCOMPARE(rig.cell(0, 3), QStringLiteral("3"));
        QCOMPARE(rig.cell(1, 1), QStringLiteral("ikinci"));
        QCOMPARE(rig.splitter.sizes(), kOpen);
        QCOMPARE(rig.player.played, QStringList{errorconsole::ErrorConsole::soundPath()});
        QCOMPARE(rig.console->message, list); // the console holds the very list
        // each switch to the tab plays the sound again
        rig.log->newErrorConsole(&a);
        QCOMPARE(rig.player.played.size(), 2);
    }

    void addErrorConsole()
    {
        Rig rig;
        QsciScintilla a, b;
        rig.log->errDict.insert(&a, listOf({record(0, 0, 0, 1)}));
        // The splitter is closed first so that an opening by addErrorConsole would be noticed.
        // This method only fills the rows and, unless told false, plays the sound; opening the
        // splitter is left to newErrorConsole.
        rig.splitter.setSizes(kClosed);
        rig.log->addErrorConsole(&a, false);
        QCOMPARE(rig.rows(), 1);
        QVERIFY(rig.player.played.isEmpty());
        QCOMPARE(rig.splitter.sizes(), kClosed); // the splitter is not touched
        rig.log->addErrorConsole(&a);
        QCOMPARE(rig.player.played.size(), 1);
        rig.log->addErrorConsole(&b); // nothing stored: nothing happens
        QCOMPARE(rig.rows(), 1);
        // A call for an editor without records returns before it touches the console, so the rows
        // and the editor they belong to remain those of a.
        QCOMPARE(rig.console->textPad.data(), &a);
    }

    void removeError()
    {
        Rig rig;
        QsciScintilla a, b;
        rig.log->removeError(&a); // no entry: nothing changes
        QVERIFY(rig.log->errDict.isEmpty());

        rig.log->errDict.insert(&a, listOf({record(0, 0, 0, 1)}));
        rig.log->errDict.insert(&b, listOf({record(1, 0, 1, 1)}));
        rig.log->newErrorConsole(&a);
        // removeError takes the entry out of the store and does nothing else. The console goes on
        // showing the old row until another call, such as newErrorConsole, refreshes it.
        rig.log->removeError(&a);
        QVERIFY(!rig.log->errDict.contains(&a));
        QVERIFY(rig.log->errDict.contains(&b));
        QCOMPARE(rig.rows(), 1); // the console stays as it was
        QCOMPARE(rig.splitter.sizes(), kOpen);
    }

    void clearIndicatorKeepsStoreAndRows()
    {
        Rig rig;
        QsciScintilla a;
        a.setText("print(x)\nprint(y)\n");
        rig.log->errDict.insert(&a, listOf({record(1, 0, 1, 5)}));
        rig.log->newErrorConsole(&a);
        markFirstRow(rig);
        rig.console->tableWidget->selectRow(0);
        // The mark covers the whole line and not just the record's columns 0 to 5. The first line
        // with its break gives nine dots, "print(y)" gives eight x, and the last break stays
        // unmarked.
        QCOMPARE(marked(a), QString(9, '.') + QString(8, 'x') + QString(1, '.'));
        // The method's name contains a dotless ı and has to be typed that way. It clears the marks
        // and the selected row, while the records, the rows and the open splitter stay, so the row
        // can be clicked again.
        rig.log->clearIndıcator(&a);
        QCOMPARE(marked(a), QString(18, '.'));
        QVERIFY(rig.console->tableWidget->selectionModel()->selectedRows().isEmpty());
        QCOMPARE(rig.rows(), 1);
        QVERIFY(rig.log->errDict.records(&a));
        QCOMPARE(rig.splitter.sizes(), kOpen);
    }

    // With records present, closing does everything at once: the marks go, the entry is removed,
    // the rows are emptied and the splitter closes. The first check for x makes sure there was a
    // mark to remove.
    void closePressedWithRecords()
    {
        Rig rig;
        QsciScintilla a;
        a.setText("print(x)\n");
        rig.log->errDict.insert(&a, listOf({record(0, 0, 0, 5)}));
        rig.log->newErrorConsole(&a);
        markFirstRow(rig);
        QVERIFY(marked(a).contains('x'));
        rig.log->closePressed(&a);
        QCOMPARE(marked(a), QString(9, '.'));
        QVERIFY(!rig.log->errDict.contains(&a));
        QCOMPARE(rig.rows(), 0);
        QCOMPARE(rig.splitter.sizes(), kClosed);
    }

    // Closing for an editor without records empties the console and closes the splitter, but
    // leaves the store and the marks alone. The marks in a therefore stay although its rows are
    // gone, and a null editor is handled in the same way.
    void closePressedWithoutRecordsLeavesMarks()
    {
        Rig rig;
        QsciScintilla a, b;
        a.setText("print(x)\n");
        rig.log->errDict.insert(&a, listOf({record(0, 0, 0, 5)}));
        rig.log->newErrorConsole(&a);
        markFirstRow(rig);
        const QString before = marked(a);
        rig.log->errDict.insert(&b, DiagnosticList::array());
        rig.log->closePressed(&b); // b has no records
        QCOMPARE(rig.rows(), 0);
        QCOMPARE(rig.splitter.sizes(), kClosed);
        QCOMPARE(marked(a), before);
        QVERIFY(rig.log->errDict.contains(&b)); // an empty entry stays
        QVERIFY(rig.log->errDict.records(&a));
        rig.log->closePressed(nullptr);
        QCOMPARE(rig.splitter.sizes(), kClosed);
    }

    void twoTabsKeepSeparateEntries()
    {
        Rig rig;
        QsciScintilla a, b;
        rig.log->errDict.insert(&a, listOf({record(0, 0, 0, 1, "a hatası")}));
        rig.log->errDict.insert(&b, listOf({record(3, 0, 3, 1, "b hatası"), record(4, 0, 4, 1, "b2")}));
        rig.log->newErrorConsole(&a);
        // Closing the console for a must not touch b. Switching to b afterwards brings up its two
        // rows, and going back to a finds nothing stored and closes the console again.
        rig.log->closePressed(&a);
        QVERIFY(!rig.log->errDict.contains(&a));
        QVERIFY(rig.log->errDict.records(&b));
        rig.log->newErrorConsole(&b);
        QCOMPARE(rig.rows(), 2);
        QCOMPARE(rig.cell(0, 1), QStringLiteral("b hatası"));
        QCOMPARE(rig.splitter.sizes(), kOpen);
        rig.log->newErrorConsole(&a);
        QCOMPARE(rig.rows(), 0);
        QCOMPARE(rig.splitter.sizes(), kClosed);
    }

    void entryGoesWithItsEditor()
    {
        Rig rig;
        auto *a = new QsciScintilla;
        QsciScintilla b;
        rig.log->errDict.insert(a, listOf({record(0, 0, 0, 1)}));
        rig.log->errDict.insert(a, listOf({record(1, 0, 1, 1)})); // replaced, still one entry
        rig.log->errDict.insert(&b, listOf({record(0, 0, 0, 1)}));
        QCOMPARE(rig.log->errDict.size(), 2);
        QCOMPARE(diagnostic::startLine(rig.log->errDict.value(a)->at(0)), 1);
        // Destroying the editor must remove its entry without any call to removeError. Otherwise
        // the store would keep a key for an object that no longer exists.
        delete a;
        QCOMPARE(rig.log->errDict.size(), 1);
        QVERIFY(rig.log->errDict.contains(&b));
        // an editor made afterwards, perhaps at the same address, starts clean
        auto *c = new QsciScintilla;
        QVERIFY(!rig.log->errDict.records(c));
        rig.log->newErrorConsole(c);
        QCOMPARE(rig.splitter.sizes(), kClosed);
        delete c;
    }
};

QTEST_MAIN(TestSyntaxCheckStore)
#include "tst_syntaxcheck_store.moc"
