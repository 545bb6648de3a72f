// Stored records follow the lines that Enter, Delete and Backspace add or
// remove: the rules one by one, and a real editor of the main window typed into.
#include "kivra.h"
#include "syntaxcheck_testkit.h"

#include <QSignalSpy>

using namespace sctest;

Q_DECLARE_METATYPE(QList<QList<int>>)

class TestSyntaxCheckLines : public QObject {
    Q_OBJECT

    static std::shared_ptr<DiagnosticList> records(const QList<QList<int>> &ranges)
    {
        auto l = std::make_shared<DiagnosticList>(DiagnosticList::array());
        int n = 0;
        for (const QList<int> &r : ranges)
            l->push_back(record(r[0], r[1], r[2], r[3], QByteArray::number(++n).constData()));
        return l;
    }
    static QList<QList<int>> ranges(const DiagnosticList &l)
    {
        QList<QList<int>> out;
        for (const auto &d : l)
            out << range(d);
        return out;
    }

private slots:
    // Each row: the records (start line, start column, end line, end
    // column), the cursor before and after the key, the records after it
    // and how often the console was filled again.
    void follow_data()
    {
        using R = QList<QList<int>>;
        QTest::addColumn<R>("before");
        QTest::addColumn<int>("prevLine");
        QTest::addColumn<int>("prevIndex");
        QTest::addColumn<int>("line");
        QTest::addColumn<R>("after");
        QTest::addColumn<int>("refills");

        // Enter at the end of line 4 (column 10)
        QTest::newRow("below, spanning, above")
            << R{{7, 0, 7, 3}, {2, 0, 6, 2}, {1, 0, 1, 4}} << 4 << 10 << 5
            << R{{8, 0, 8, 3}, {2, 0, 7, 2}, {1, 0, 1, 4}} << 2;
        // a one-line record on line 4, columns 3 to 9
        QTest::newRow("enter at column 0") << R{{4, 3, 4, 9}} << 4 << 0 << 5 << R{{5, 3, 5, 9}} << 1;
        QTest::newRow("enter at its end") << R{{4, 3, 4, 9}} << 4 << 9 << 5 << R{{4, 3, 4, 9}} << 0;
        QTest::newRow("enter inside it") << R{{4, 3, 4, 9}} << 4 << 5 << 5 << R{{4, 3, 5, 4}} << 1;
        QTest::newRow("enter before its start") << R{{4, 3, 4, 9}} << 4 << 2 << 5 << R{{5, 1, 5, 7}} << 1;
        QTest::newRow("enter at its start") << R{{4, 3, 4, 9}} << 4 << 3 << 5 << R{{5, 0, 5, 6}} << 1;
        QTest::newRow("enter after its end") << R{{4, 3, 4, 9}} << 4 << 12 << 5 << R{{4, 3, 4, 9}} << 0;
        // a record from line 2 to line 4
        QTest::newRow("enter at column 0 of its last line")
            << R{{2, 3, 4, 6}} << 4 << 0 << 5 << R{{2, 3, 5, 6}} << 1;
        QTest::newRow("enter at its end column") << R{{2, 3, 4, 6}} << 4 << 6 << 5 << R{{2, 3, 4, 6}} << 0;
        QTest::newRow("enter inside its last line") << R{{2, 3, 4, 6}} << 4 << 2 << 5 << R{{2, 3, 5, 4}} << 1;
        QTest::newRow("enter at column 0 of its first line")
            << R{{2, 3, 4, 6}} << 2 << 0 << 3 << R{{3, 3, 5, 6}} << 1;
        QTest::newRow("enter after its start column") << R{{2, 3, 4, 6}} << 2 << 5 << 3 << R{{2, 3, 5, 6}} << 1;
        QTest::newRow("enter before its start column")
            << R{{2, 3, 4, 6}} << 2 << 1 << 3 << R{{3, 2, 5, 6}} << 1;
        // the record of a runtime error has the column -1 at both ends
        QTest::newRow("runtime error, enter at column 0")
            << R{{4, -1, 4, -1}} << 4 << 0 << 5 << R{{5, -1, 5, -1}} << 1;
        QTest::newRow("runtime error, enter inside its line")
            << R{{4, -1, 4, -1}} << 4 << 7 << 5 << R{{4, -1, 4, -1}} << 0;
        // Backspace at column 0 of line 5: the cursor goes up to line 4
        QTest::newRow("backspace joins lines")
            << R{{8, 0, 8, 2}, {3, 1, 5, 2}, {5, 3, 5, 9}, {4, 0, 4, 3}} << 5 << 0 << 4
            << R{{7, 0, 7, 2}, {3, 1, 4, 2}, {4, 3, 4, 9}, {4, 0, 4, 3}} << 3;
        QTest::newRow("removal with the cursor inside a record's first line")
            << R{{5, 3, 6, 1}} << 5 << 2 << 4 << R{{5, 3, 6, 1}} << 0;
        // the cursor stays on its line: nothing moves
        QTest::newRow("same line") << R{{4, 3, 4, 9}, {8, 0, 8, 1}} << 4 << 5 << 4
                                   << R{{4, 3, 4, 9}, {8, 0, 8, 1}} << 0;
        // one line per key, however far the cursor went
        QTest::newRow("several lines at once") << R{{9, 0, 9, 1}} << 2 << 0 << 6 << R{{10, 0, 10, 1}} << 1;
        QTest::newRow("several lines removed") << R{{9, 0, 9, 1}} << 6 << 0 << 2 << R{{8, 0, 8, 1}} << 1;
    }
    void follow()
    {
        using R = QList<QList<int>>;
        QFETCH(R, before);
        QFETCH(int, prevLine);
        QFETCH(int, prevIndex);
        QFETCH(int, line);
        QFETCH(R, after);
        QFETCH(int, refills);
        Rig rig;
        QsciScintilla editor;
        auto list = records(before);
        rig.log->errDict.insert(&editor, list);
        QSignalSpy filled(rig.console->tableWidget->model(), &QAbstractItemModel::rowsInserted);
        rig.splitter.setSizes(kClosed);
        rig.log->updateLines(&editor, {prevLine, prevIndex}, {line, 0});
        QCOMPARE(ranges(*list), after);
        QCOMPARE(filled.count(), refills);
        QVERIFY(rig.player.played.isEmpty());    // refilled without the sound
        QCOMPARE(rig.splitter.sizes(), kClosed); // and without opening the console
        if (refills > 0) {
            // the last refill shows every record where it now is
            QCOMPARE(rig.rows(), after.size());
            for (int i = 0; i < after.size(); ++i)
                QCOMPARE(rig.cell(i, 3), QString::number(after[i][0] + 1));
        }
    }

    void noRecordsNoRefill()
    {
        Rig rig;
        QsciScintilla a, b;
        rig.log->errDict.insert(&b, DiagnosticList::array());
        QSignalSpy filled(rig.console->tableWidget->model(), &QAbstractItemModel::rowsInserted);
        rig.log->updateLines(&a, {3, 0}, {4, 0});
        rig.log->updateLines(&b, {3, 0}, {4, 0});
        QCOMPARE(filled.count(), 0);
        QVERIFY(rig.log->errDict.value(&b)->empty());
    }

    // The main window's editor: Enter and Backspace move the record, other
    // keys do not, and every key clears the error marks.
    void typingIntoAShownEditor()
    {
        Rig rig;
        kivra::CodeEditor editor(nullptr, rig.log.get(), nullptr);
        editor.setAutoIndent(false);
        QStringList lines;
        for (int i = 0; i < 8; ++i)
            lines << QStringLiteral("print(%1)").arg(i);
        editor.setText(lines.join('\n') + '\n');
        editor.resize(600, 400);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        editor.setFocus();

        auto list = records({{5, 0, 5, 8}});
        rig.log->errDict.insert(&editor, list);
        rig.log->newErrorConsole(&editor);
        rig.console->Indicator(0, 1); // marks line 5 as a click on the row does
        auto markedAt = [&](int line) {
            const long pos = editor.positionFromLineIndex(line, 2);
            return editor.SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT, 1, pos) != 0;
        };
        QVERIFY(markedAt(5));
        QCOMPARE(rig.cell(0, 3), QStringLiteral("6"));

        editor.setCursorPosition(2, 0);
        QTest::keyClick(&editor, Qt::Key_Return);
        QCOMPARE(range(list->at(0)), (QList<int>{6, 0, 6, 8}));
        QCOMPARE(rig.cell(0, 3), QStringLiteral("7"));
        QVERIFY(!markedAt(6)); // the key cleared the marks
        QCOMPARE(editor.text(6), QStringLiteral("print(5)\n"));

        QTest::keyClick(&editor, Qt::Key_A); // a letter moves nothing
        QCOMPARE(range(list->at(0)), (QList<int>{6, 0, 6, 8}));

        editor.setCursorPosition(4, 0);
        QTest::keyClick(&editor, Qt::Key_Backspace); // joins line 4 to line 3
        QCOMPARE(range(list->at(0)), (QList<int>{5, 0, 5, 8}));
        QCOMPARE(rig.cell(0, 3), QStringLiteral("6"));
        QCOMPARE(editor.text(5), QStringLiteral("print(5)\n"));

        editor.setCursorPosition(5, 8);
        QTest::keyClick(&editor, Qt::Key_Enter); // at the record's end: it stays
        QCOMPARE(range(list->at(0)), (QList<int>{5, 0, 5, 8}));

        editor.setCursorPosition(3, 2);
        QTest::keyClick(&editor, Qt::Key_Delete); // deletes within the line
        QCOMPARE(range(list->at(0)), (QList<int>{5, 0, 5, 8}));
        QVERIFY(rig.player.played.size() == 1); // only the first showing sounded
    }
};

QTEST_MAIN(TestSyntaxCheckLines)
#include "tst_syntaxcheck_lines.moc"
