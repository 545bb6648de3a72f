// Comment toggling over every selection the editor holds, as one undo step.
#include "codeeditor.h"
#include "resources.h"
#include "tempprogramdir.h"

#include <QtTest>
#include <memory>

using codeeditor::CodeEditor;
using Ranges = QVector<CodeEditor::LineRange>;

// Checks how the code editor turns line comments on and off, by driving a real editor widget and
// comparing its text, its selections and what undo brings back. Rows describe selections as short
// strings, which one helper turns into editor selections and another reads back in the same
// notation, so expectations stay readable. Further tests call the static helpers that merge line
// ranges and edit single lines, which pins down those rules without a widget. Ranges is registered
// as a metatype because it is used as a test data column.
Q_DECLARE_METATYPE(Ranges)

namespace {
// "l:i" is a caret; "l:i>l:i" an anchor and a caret (line and index).
QPair<int, int> at(CodeEditor &e, const QString &li)
{
    const int line = li.section(':', 0, 0).toInt();
    const int index = li.section(':', 1, 1).toInt();
    return {line, e.positionFromLineIndex(line, index)};
}

// The first entry replaces whatever the editor had selected and later ones are added to it, so the
// list order is the order in which the selections are made. Both messages take the caret before
// the anchor, the reverse of the notation.
void select(CodeEditor &e, const QStringList &selections)
{
    for (int i = 0; i < selections.size(); ++i) {
        const QString anchor = selections[i].section('>', 0, 0);
        // Without a '>' the caret equals the anchor, which gives an empty selection.
        const QString caret = selections[i].contains('>') ? selections[i].section('>', 1, 1) : anchor;
        const long c = at(e, caret).second, a = at(e, anchor).second;
        e.SendScintilla(i == 0 ? QsciScintillaBase::SCI_SETSELECTION : QsciScintillaBase::SCI_ADDSELECTION, c, a);
    }
}

// The selections as "anchor>caret" in line:index form.
QStringList selections(CodeEditor &e)
{
    // Entries come in the editor's own selection order, and rows with several selections compare
    // against that order.
    QStringList out;
    const int n = int(e.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONS));
    for (int i = 0; i < n; ++i) {
        int l, idx;
        e.lineIndexFromPosition(int(e.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONNANCHOR, i)), &l, &idx);
        const QString anchor = QStringLiteral("%1:%2").arg(l).arg(idx);
        e.lineIndexFromPosition(int(e.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONNCARET, i)), &l, &idx);
        out << anchor + QStringLiteral(">%1:%2").arg(l).arg(idx);
    }
    return out;
}
} // namespace

class TestCodeEditorComment : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TempProgramDir> dir;

private slots:
    void init()
    {
        kivraInitResources();
        // Made before a test body creates its editor, and so outlives it.
        dir = std::make_unique<TempProgramDir>(QStringList{"Data"});
    }
    // Destroys the old directory object before the next init() builds another; assigning over it
    // there would construct the new one first.
    void cleanup() { dir.reset(); }

    // After toggling, each block is expected to be selected backwards: anchor at the end of its
    // last line, caret at index 0 of its first.
    void toggle_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("after");

        QTest::newRow("caret in an indented line")
            << "    x = 1\ny\n" << QStringList{"0:6"} << "    #x = 1\ny\n" << QStringList{"0:10>0:0"};
        // The empty line counts as indentation 0, so the markers go to column 0, yet it gets no
        // marker itself.
        QTest::newRow("over an empty line")
            << "    a = 1\n\n    b = 2\n" << QStringList{"0:6>2:6"} << "#    a = 1\n\n#    b = 2\n"
            << QStringList{"2:10>0:0"};
        // Blank lines count with their own width: the smallest of 4, 2 and 4 puts the markers at
        // column 2.
        QTest::newRow("a line of two blanks")
            << "    a\n  \n    b\n" << QStringList{"0:5>2:2"} << "  #  a\n  \n  #  b\n"
            << QStringList{"2:6>0:0"};
        QTest::newRow("eight and four blanks")
            << "        a\n    b\n" << QStringList{"0:9>1:1"} << "    #    a\n    #b\n"
            << QStringList{"1:6>0:0"};
        // The line holding the caret belongs to the block even at index 0, so "e" is commented
        // too.
        QTest::newRow("ends at index 0 of a line")
            << "a\nb\nc\nd\ne\nf\n" << QStringList{"1:0>4:0"} << "a\n#b\n#c\n#d\n#e\nf\n"
            << QStringList{"4:2>1:0"};
        QTest::newRow("backwards selection")
            << "a\nb\nc\n" << QStringList{"2:1>0:0"} << "#a\n#b\n#c\n" << QStringList{"2:2>0:0"};
        // Both carets fall into one block; handled separately, the line would be toggled twice.
        QTest::newRow("two carets in one line")
            << "abc\nd\n" << QStringList{"0:1", "0:2"} << "#abc\nd\n" << QStringList{"0:4>0:0"};
        QTest::newRow("two selections in one line")
            << "abcdef\n" << QStringList{"0:0>0:1", "0:3>0:5"} << "#abcdef\n" << QStringList{"0:7>0:0"};
        QTest::newRow("sharing a line: one block, first line decides")
            << "a\nb\n#c\nd\n" << QStringList{"0:0>1:1", "1:0>3:1"} << "#a\n#b\n##c\n#d\n"
            << QStringList{"3:2>0:0"};
        QTest::newRow("two blocks decided on their own")
            << "a\nb\n#c\nd\n" << QStringList{"0:0>1:1", "2:0>3:1"} << "#a\n#b\nc\nd\n"
            << QStringList{"1:2>0:0", "3:1>2:0"};
        QTest::newRow("separate lines, own indentation")
            << "    a\n  #b\n c\n" << QStringList{"0:0>0:1", "1:0>1:1", "2:0>2:1"} << "    #a\n  b\n #c\n"
            << QStringList{"0:6>0:0", "1:3>1:0", "2:3>2:0"};
        QTest::newRow("second line already commented")
            << "    a\n    # x\n" << QStringList{"0:0>1:3"} << "    #a\n    ## x\n" << QStringList{"1:8>0:0"};
        QTest::newRow("first line commented, second not")
            << "    # a\n    b\n" << QStringList{"0:0>1:3"} << "     a\n    b\n" << QStringList{"1:5>0:0"};
        QTest::newRow("uncomment keeps the blank")
            << "# a\n" << QStringList{"0:1"} << " a\n" << QStringList{"0:2>0:0"};
        QTest::newRow("two markers lose one")
            << "##a\n" << QStringList{"0:1"} << "#a\n" << QStringList{"0:2>0:0"};
        // An empty first line does not count as commented, so the lines below gain a marker
        // instead of losing one.
        QTest::newRow("blank first line means commenting")
            << "\n#a\n#b" << QStringList{"0:0>2:2"} << "\n##a\n##b" << QStringList{"2:3>0:0"};
        QTest::newRow("caret on an empty line")
            << "a\n\nb" << QStringList{"1:0"} << "a\n\nb" << QStringList{"1:0>1:0"};
        QTest::newRow("caret on a line of blanks")
            << "a\n   \nb" << QStringList{"1:1"} << "a\n   \nb" << QStringList{"1:3>1:0"};
        QTest::newRow("last line without line end")
            << "a\nb" << QStringList{"0:0>1:1"} << "#a\n#b" << QStringList{"1:2>0:0"};
        QTest::newRow("whole text ending with a line feed")
            << "    a\n    b\n" << QStringList{"0:0>2:0"} << "#    a\n#    b\n" << QStringList{"2:0>0:0"};
        // The index counts characters, not UTF-8 bytes: "    #şu = 2" ends at 11, although "ş"
        // takes two bytes.
        QTest::newRow("Turkish letters")
            << "    ağaç = 1\n    şu = 2\n" << QStringList{"0:0>1:3"} << "    #ağaç = 1\n    #şu = 2\n"
            << QStringList{"1:11>0:0"};
        // The emoji counts as one index although QString stores it as two units, so the line ends
        // at 8, not 9.
        QTest::newRow("outside the basic plane")
            << "x = '😀'\ny\n" << QStringList{"0:7"} << "#x = '😀'\ny\n" << QStringList{"0:8>0:0"};
    }
    void toggle()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, selected);
        QFETCH(QString, expected);
        QFETCH(QStringList, after);
        CodeEditor e;
        e.setText(text);
        // Forgets the loading of the text, so that the single undo below can't take that back in
        // rows where toggling changes nothing.
        e.SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
        select(e, selected);
        e.toggle_commenting();
        QCOMPARE(e.text(), expected);
        QCOMPARE(selections(e), after);
        // One undo step reverts every block.
        e.undo();
        QCOMPARE(e.text(), text);
    }

    void toggleTwiceRestores()
    {
        CodeEditor e;
        const QString text = "def f():\n    x = 1\n    return x\n";
        e.setText(text);
        select(e, {"1:2"});
        e.toggle_commenting();
        QCOMPARE(e.text(), QStringLiteral("def f():\n    #x = 1\n    return x\n"));
        // Works from the selection the first call left behind, not from the original caret.
        e.toggle_commenting();
        QCOMPARE(e.text(), text);
    }

    void rectangularSelection()
    {
        CodeEditor e;
        e.setText("    a\n  #b\n c\n");
        e.SendScintilla(QsciScintillaBase::SCI_SETRECTANGULARSELECTIONANCHOR, e.positionFromLineIndex(0, 0));
        e.SendScintilla(QsciScintillaBase::SCI_SETRECTANGULARSELECTIONCARET, e.positionFromLineIndex(2, 1));
        // Confirms the setup: one selection per line. Each line is then its own block, which is
        // why "#b" loses its marker while its neighbours gain one.
        QCOMPARE(int(e.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONS)), 3);
        e.toggle_commenting();
        QCOMPARE(e.text(), QStringLiteral("    #a\n  b\n #c\n"));
    }

    void mergeTest_data()
    {
        QTest::addColumn<Ranges>("in");
        QTest::addColumn<bool>("shares");
        QTest::addColumn<Ranges>("onePass");
        // One pass doesn't compare a freshly merged range with the next: 1-2 and 2-3 give 1-3, and
        // 3-4 stays. Merging fully takes repeated passes while merge_test() is true.
        QTest::newRow("chain") << Ranges{{1, 2}, {2, 3}, {3, 4}} << true << Ranges{{1, 3}, {3, 4}};
        QTest::newRow("chain, second pass") << Ranges{{1, 3}, {3, 4}} << true << Ranges{{1, 4}};
        QTest::newRow("last pair") << Ranges{{1, 1}, {3, 3}, {3, 5}} << true << Ranges{{1, 1}, {3, 5}};
        QTest::newRow("apart") << Ranges{{1, 2}, {3, 4}} << false << Ranges{{1, 2}, {3, 4}};
        // Only an end equal to the next start counts as sharing; 4 and 2 differ, so nested ranges
        // stay apart.
        QTest::newRow("overlap is not equality") << Ranges{{1, 4}, {2, 3}} << false << Ranges{{1, 4}, {2, 3}};
        QTest::newRow("one") << Ranges{{2, 2}} << false << Ranges{{2, 2}};
        QTest::newRow("none") << Ranges{} << false << Ranges{};
        QTest::newRow("equal pairs") << Ranges{{2, 2}, {2, 2}} << true << Ranges{{2, 2}};
    }
    void mergeTest()
    {
        QFETCH(Ranges, in);
        QFETCH(bool, shares);
        QFETCH(Ranges, onePass);
        QCOMPARE(CodeEditor::merge_test(in), shares);
        QCOMPARE(CodeEditor::merge_selections(in), onePass);
    }

    void lineTransforms_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("indent");
        QTest::addColumn<QString>("commented");
        QTest::addColumn<QString>("uncommented");
        QTest::newRow("plain") << "x = 1" << 0 << "#x = 1" << "x = 1";
        QTest::newRow("indented") << "    x" << 4 << "    #x" << "    x";
        // The marker goes in at the given indent, not at the first letter: column 2 of four blanks
        // leaves two behind it.
        QTest::newRow("less indent") << "    x" << 2 << "  #  x" << "    x";
        QTest::newRow("blank") << "   " << 1 << "   " << "   ";
        QTest::newRow("empty") << "" << 0 << "" << "";
        QTest::newRow("comment") << "  # a" << 2 << "  ## a" << "   a";
        // Only a '#' that is the first non-blank character is removed.
        QTest::newRow("hash later") << "x = '#'" << 0 << "#x = '#'" << "x = '#'";
    }
    void lineTransforms()
    {
        QFETCH(QString, line);
        QFETCH(int, indent);
        QFETCH(QString, commented);
        QFETCH(QString, uncommented);
        QCOMPARE(CodeEditor::_comment(line, indent), commented);
        QCOMPARE(CodeEditor::_uncomment(line, indent), uncommented);
    }

    void getSelectionsSorted()
    {
        CodeEditor e;
        e.setText("a\nb\nc\nd\n");
        select(e, {"3:0>3:1", "0:1>1:0", "1:0"});
        QCOMPARE(e.get_selections(), (Ranges{{0, 1}, {1, 1}, {3, 3}}));
    }
};

// The moc output is included below because a Q_OBJECT class defined in a .cpp file needs it in the
// same translation unit.
QTEST_MAIN(TestCodeEditorComment)
#include "tst_codeeditor_comment.moc"
