// The code editor's construction, its state, the lexer and the screen and
// print styles, and that lexers and completion sources do not pile up.
#include "codeeditor.h"
#include "codeeditor_testhost.h"
#include "resources.h"
#include "tempprogramdir.h"

#include <Qsci/qsciprinter.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QFile>
#include <QFontMetrics>
#include <QMenu>
#include <QScrollBar>
#include <QtEndian>
#include <QtTest>
#include <memory>

using codeeditor::CodeEditor;
using codeeditor::PythonLexer;

namespace {

// What a printed PDF page draws, read from its content streams: every text
// run with its size, its left edge and its colour, and every colour that
// fills a shape.
struct PrintedPage {
    // Size is the operand of the font operator and x that of the first move in a text block, both
    // before any page transform. They are fit for comparing runs with each other, not for
    // measuring the page.
    struct Run {
        double size, x;
        QColor colour;
    };
    QVector<Run> runs;
    // One entry for each fill operator met, so a colour may appear many times.
    QVector<QColor> fills;
};

// Inflates stream data and reads it as a list of tokens: operands pile up until an operator
// arrives, which uses them and clears the pile. Font size and fill colour are remembered between
// operators and stamped on the next run or fill. A file that cannot be opened gives an empty page,
// so a caller has to check that runs were found.
PrintedPage readPrintedPdf(const QString &file)
{
    PrintedPage page;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return page;
    const QByteArray pdf = f.readAll();
    int at = 0;
    while ((at = pdf.indexOf("stream\n", at)) >= 0) {
        // Seven is the length of the search text, so begin is the first data byte.
        const int begin = at + 7;
        const int end = pdf.indexOf("endstream", begin);
        if (end < 0)
            break;
        at = end;
        // Deflate data with its length in front, as qUncompress wants it (a
        // guess: it grows the buffer as needed).
        QByteArray packed(4, '\0');
        // The length is big-endian. A stream of 500 bytes announces 4000.
        qToBigEndian<quint32>(quint32(end - begin) * 8, packed.data());
        packed += pdf.mid(begin, end - begin);
        // Data that does not inflate gives an empty array, which the next test skips.
        const QByteArray content = qUncompress(packed);
        if (!content.contains("BT") || !content.contains(" Tf"))
            continue;
        QList<QByteArray> operands;
        QColor colour;
        double size = 0;
        bool firstMove = false;
        // simplified() makes every stretch of white space one blank, so the split yields no empty
        // tokens.
        for (const QByteArray &token : content.simplified().split(' ')) {
            bool number = false;
            token.toDouble(&number);
            // Numbers, names, hex strings and arrays are operands; what is left counts as an
            // operator.
            if (number || token.startsWith('/') || token.startsWith('<') || token.startsWith('[')) {
                operands << token;
                continue;
            }
            if (token == "scn" && operands.size() >= 3) {
                const int n = operands.size();
                // The three components are counted from the end, so operands before them do no
                // harm.
                colour = QColor::fromRgbF(operands[n - 3].toDouble(), operands[n - 2].toDouble(),
                                          operands[n - 1].toDouble());
            } else if (token == "Tf" && !operands.isEmpty()) {
                // In "/F1 10 Tf" the size is the last operand, 10.
                size = operands.last().toDouble();
            } else if (token == "BT") {
                firstMove = true;
            } else if (token == "Td" && firstMove && operands.size() >= 2) {
                // A move takes x and then y, so "40 700 Td" records 40. Later moves in the same
                // block are relative to this one and would give no left edge, hence firstMove.
                page.runs.append({size, operands[operands.size() - 2].toDouble(), colour});
                firstMove = false;
            } else if (token == "f" || token == "f*" || token == "B" || token == "b") {
                // B and b stroke as well as fill, so they count too.
                page.fills.append(colour);
            }
            // Operators without a branch above also clear the pile, or their operands would be
            // taken for those of the next one.
            operands.clear();
        }
    }
    return page;
}

// PDF colours are decimal fractions, so a channel may come back slightly off. A red of 172 matches
// 170 to 174.
bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2 && qAbs(a.blue() - b.blue()) <= 2;
}

} // namespace

// Builds real editors and checks them through their public members and through Scintilla messages,
// which show what the widget holds and not just what was asked of it. Settings come from a program
// directory made anew for each test, and the editor reads them in its constructor, so a test
// changes settings first and builds the editor afterwards.
class TestCodeEditor : public QObject {
    Q_OBJECT
private:
    // Made in init and dropped in cleanup, so settings written by one test do not reach the next.
    std::unique_ptr<TempProgramDir> dir;

    // Writes through Configuration. An editor that already exists keeps its old values, as
    // sizeSettingReadWhenBuilt shows.
    void setSetting(const QString &section, const QString &key, const QString &value)
    {
        Configuration c;
        c.updateConfig(section, key, value);
    }
    // The fixed argument types select one SendScintilla overload. The result is a long, which is
    // why expected values carry an L or a cast.
    long sci(CodeEditor &e, unsigned msg, unsigned long w = 0, long l = 0)
    {
        return e.SendScintilla(msg, w, l);
    }

private slots:
    void init()
    {
        kivraInitResources();
        dir = std::make_unique<TempProgramDir>(QStringList{"Data"});
    }
    void cleanup() { dir.reset(); }

    void newEditorState()
    {
        TestHost host;
        CodeEditor e(&host);
        QCOMPARE(e.mainWindow, static_cast<EditorHost *>(&host));
        QVERIFY(e.text().isEmpty());
        QVERIFY(e.filename.isNull());
        QVERIFY(!e.debugging);
        QVERIFY(!e.breakpoint);
        QVERIFY(!e.breakpointLine.has_value());
        QVERIFY(e.wordDict().isEmpty());
        QVERIFY(!e.valueList.isEmpty()); // the shipped help words
        QCOMPARE(e.pointSize, 16);
        QCOMPARE(e.tabWidth, 6);
        QCOMPARE(e.parentWidget(), static_cast<QWidget *>(&host));

        // A parent that is not an editor host leaves mainWindow null, and editing has to work
        // without one.
        QWidget plain;
        CodeEditor orphan(&plain);
        QCOMPARE(orphan.mainWindow, nullptr);
        orphan.setText(QStringLiteral("print(1)\n"));
        orphan.insert(QStringLiteral("x")); // no host: nothing to call, nothing fails
    }

    void widgetSettings()
    {
        CodeEditor e;
        // 65001 is Scintilla's code page number for UTF-8.
        QCOMPARE(sci(e, QsciScintillaBase::SCI_GETCODEPAGE), 65001L);
        QVERIFY(e.isUtf8());
        QCOMPARE(e.verticalScrollBar()->objectName(), QStringLiteral("codeEditorScroolBarV"));
        QCOMPARE(e.horizontalScrollBar()->objectName(), QStringLiteral("codeEditorScroolBarH"));
        QCOMPARE(e.braceMatching(), QsciScintilla::SloppyBraceMatch);
        // Scintilla keeps colours with blue in the high byte: #CAD7E0 is held as 0xE0D7CA.
        // Expected colours therefore go through sciColour.
        QCOMPARE(sci(e, QsciScintillaBase::SCI_STYLEGETFORE, QsciScintillaBase::STYLE_BRACELIGHT),
                 sciColour(QColor("#008000")));
        QCOMPARE(sci(e, QsciScintillaBase::SCI_STYLEGETBACK, QsciScintillaBase::STYLE_BRACELIGHT),
                 sciColour(QColor("#ffffff")));
        QCOMPARE(sci(e, QsciScintillaBase::SCI_STYLEGETFORE, QsciScintillaBase::STYLE_BRACEBAD),
                 sciColour(QColor("#ff0000")));
        QCOMPARE(e.edgeColumn(), 79);
        // The edge column is set, but with this mode no edge is drawn.
        QCOMPARE(e.edgeMode(), QsciScintilla::EdgeNone);
        QCOMPARE(sci(e, QsciScintillaBase::SCI_GETCARETWIDTH), 2L);
        QVERIFY(!e.indentationsUseTabs());
        QCOMPARE(sci(e, QsciScintillaBase::SCI_GETUSETABS), 0L);
        QCOMPARE(e.tabWidth, 6);
        // The editor's own tabWidth member hides the base method, so the base has to be named to
        // ask the widget itself.
        QCOMPARE(e.QsciScintilla::tabWidth(), 6);
        QCOMPARE(sci(e, QsciScintillaBase::SCI_GETINDENT), 0L); // one step is one tab width
        QVERIFY(e.autoIndent());
        QVERIFY(e.tabIndents());
        QVERIFY(e.backspaceUnindents());
        QCOMPARE(e.minimumSize(), QSize(300, 300));
        QCOMPARE(e.styleSheet(), QStringLiteral("background-color:#D3EBFF"));
        // With this policy Qt builds the right-click menu from the widget's action list, so the
        // order of the actions is the order of the menu.
        QCOMPARE(e.contextMenuPolicy(), Qt::ActionsContextMenu);

        QCOMPARE(e.marginType(0), QsciScintilla::NumberMargin);
        // Margin 1 reports mouse clicks, the line number margin does not.
        QVERIFY(e.marginSensitivity(1));
        QVERIFY(!e.marginSensitivity(0));
        QCOMPARE(e.folding(), QsciScintilla::CircledTreeFoldStyle);
        QCOMPARE(sci(e, QsciScintillaBase::SCI_STYLEGETBACK, QsciScintillaBase::STYLE_LINENUMBER),
                 sciColour(QColor("#CAD7E0")));
        QCOMPARE(sci(e, QsciScintillaBase::SCI_STYLEGETFORE, QsciScintillaBase::STYLE_LINENUMBER),
                 sciColour(QColor("#6b899f")));
        QCOMPARE(sci(e, QsciScintillaBase::SCI_MARKERSYMBOLDEFINED, 8), long(QsciScintilla::RightArrow));
        QCOMPARE(e.callTipsStyle(), QsciScintilla::CallTipsContext);
        QCOMPARE(e.callTipsPosition(), QsciScintilla::CallTipsBelowText);
        // -1 shows one call tip at a time, with arrows to reach the others.
        QCOMPARE(e.callTipsVisible(), -1);
    }

    void fontAndMarginWidth_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<int>("narrower");
        // The second column serves twice: it is the expected tab width and the number of pixels
        // taken off the margin.
        QTest::newRow("default 6") << QString() << 6;
        QTest::newRow("tab 2") << QStringLiteral("2") << 2;
    }
    void fontAndMarginWidth()
    {
        QFETCH(QString, tab);
        QFETCH(int, narrower);
        // An empty tab leaves the shipped setting alone, which gives 6.
        if (!tab.isEmpty())
            setSetting("Tab", "tab", tab);
        CodeEditor e;
        QCOMPARE(e.font.family(), QStringLiteral("Consolas"));
        QCOMPARE(e.font.pointSize(), 16);
        QVERIFY(e.font.fixedPitch());
        QCOMPARE(e.QsciScintilla::tabWidth(), narrower);
        // The margin is five digits wide less the tab width. If five zeros took 65 pixels, a tab
        // of 6 would give 59 and a tab of 2 would give 63.
        const int digits = QFontMetrics(e.font).horizontalAdvance(QStringLiteral("00000"));
        QCOMPARE(int(sci(e, QsciScintillaBase::SCI_GETMARGINWIDTHN, 0)), digits - narrower);
        QCOMPARE(int(sci(e, QsciScintillaBase::SCI_STYLEGETSIZE, QsciScintillaBase::STYLE_LINENUMBER)), 16);
        // The widget's own font is left as it was.
        QCOMPARE(e.QWidget::font().pointSize(), QFont().pointSize());
    }

    void sizeSettingReadWhenBuilt()
    {
        // Built before the setting changes and kept alive, to show that the new size reaches
        // neither its member nor its lexer.
        CodeEditor before;
        setSetting("Size", "size", "20");
        CodeEditor after;
        QCOMPARE(before.pointSize, 16);
        QCOMPARE(after.pointSize, 20);
        QCOMPARE(after.lexer->font(QsciLexerPython::Keyword).pointSize(), 20);
        QCOMPARE(before.lexer->font(QsciLexerPython::Keyword).pointSize(), 16);
    }

    void badNumberSettingsFallBack_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("printed");
        // A value that is not a whole number falls back to 16 or 6 and prints one message. Blanks
        // around a number are accepted, so " 4 " gives 4 and prints nothing.
        QTest::newRow("size word") << "size" << "büyük" << 16 << 6 << "Load Editor Size Error";
        QTest::newRow("size decimal") << "size" << "12.5" << 16 << 6 << "Load Editor Size Error";
        QTest::newRow("tab empty") << "tab" << "" << 16 << 6 << "Load Editor Tab Error";
        QTest::newRow("tab decimal") << "tab" << "2.5" << 16 << 6 << "Load Editor Tab Error";
        QTest::newRow("tab with blanks") << "tab" << " 4 " << 16 << 4 << "";
    }
    void badNumberSettingsFallBack()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(int, size);
        QFETCH(int, tab);
        QFETCH(QString, printed);
        setSetting(key == "size" ? "Size" : "Tab", key, value);
        QString out;
        // Results are carried out of the block so that the comparisons run after the capture has
        // ended and their messages are not swallowed.
        int gotSize = 0, gotTab = 0;
        {
            // The capture has to start before the editor, since the messages come from its
            // constructor.
            StdoutCapture capture;
            CodeEditor e;
            gotSize = e.pointSize;
            gotTab = e.QsciScintilla::tabWidth();
            out = capture.text();
        }
        QCOMPARE(gotSize, size);
        QCOMPARE(gotTab, tab);
        if (printed.isEmpty()) {
            QCOMPARE(out, QString());
        } else {
            // One line break means one message, so a repeated warning fails too.
            QCOMPARE(out.count('\n'), 1);
            QVERIFY2(out.startsWith(printed), qPrintable(out));
        }
    }

    void missingSettingsFallBack()
    {
        // A settings file without the Size, Tab and Font sections.
        dir->writeFile("Config/kivra.ini", "[System]\nsystem = xterm\n\n[HtmlHelpFiles]\n"
                                           "html_help_path = Data/HtmlHelpFiles/\n");
        QString out;
        {
            StdoutCapture capture;
            CodeEditor e;
            QCOMPARE(e.pointSize, 16);
            QCOMPARE(e.tabWidth, 6);
            QCOMPARE(e.font.family(), QStringLiteral("Consolas"));
            // Both styles are applied again after construction to show that the fallback messages
            // are not printed a second time.
            e.setPythonPrintStyle();
            e.setPythonStyle();
            out = capture.text();
        }
        QCOMPARE(out.count('\n'), 3); // size, tab and font, each once
        QVERIFY(out.contains("Load Editor Font Error"));
    }

    void turkishTextIsUtf8()
    {
        CodeEditor e;
        const QString text = QStringLiteral("ağaç = \"şöğüçıİ\"\nprint(ağaç)\n");
        e.setText(text);
        QCOMPARE(e.text(), text);
        // Scintilla counts bytes, not characters: "ağaç" has four letters and takes six bytes.
        QCOMPARE(e.length(), text.toUtf8().size());
        // Cutting to the length drops anything bytes() returns beyond the text, such as a closing
        // null.
        QCOMPARE(e.bytes(0, e.length()).left(e.length()), text.toUtf8());
    }

    void tabIndentsWithSpaces()
    {
        CodeEditor e;
        e.show();
        // Simulated keys need a window that is on screen and has the focus.
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        e.setFocus();
        QTest::keyClick(&e, Qt::Key_Tab);
        QCOMPARE(e.text(), QString(6, ' '));
        QTest::keyClick(&e, Qt::Key_Tab);
        QTest::keyClicks(&e, "x");
        QCOMPARE(e.text(), QString(12, ' ') + "x");
        // The cursor stands between the indentation and the x. Backspace there removes a whole
        // step, from 12 blanks to 6, and not one blank.
        e.setCursorPosition(0, 12);
        QTest::keyClick(&e, Qt::Key_Backspace);
        QCOMPARE(e.text(), QString(6, ' ') + "x");
        QVERIFY(!e.text().contains('\t'));
    }

    void contextMenuActions()
    {
        CodeEditor e;
        const QList<QAction *> actions = e.actions();
        // An empty text stands for a separator, and the loop below checks both properties from it.
        const QStringList texts = {"Geri Al", "İleri Al", "", "Kes", "Kopyala", "Yapıştır", "",
                                   "Tümünü Seç", "", "Hata Ayıklayıcıyı Çalıştır", "",
                                   "Terminal Aç",
                                   "Yorum işareti ekle/sil                 Ctrl+K"};
        QCOMPARE(actions.size(), 13);
        const QList<QAction *> members = {e.undoAction, e.redoAction, e.sepAction1, e.cutAction,
                                          e.copyAction, e.pasteAction, e.sepAction2,
                                          e.selectAllAction, e.sepAction3, e.breakpointAction,
                                          e.sepAction4, e.terminalAction,
                                          e.commentUncommentAction};
        // Compares pointers, so each member has to name the action at its place in the menu.
        QCOMPARE(actions, members);
        for (int i = 0; i < 13; ++i) {
            QAction *a = actions[i];
            QCOMPARE(a->text(), texts[i]);
            QCOMPARE(a->isSeparator(), texts[i].isEmpty());
            // The editor is the parent, so the actions are deleted with it.
            QCOMPARE(a->parent(), static_cast<QObject *>(&e));
            // The key is shown as part of the text only; the action itself carries no shortcut.
            QVERIFY(a->shortcut().isEmpty());
            QVERIFY(a->icon().isNull());
            QVERIFY(!a->isCheckable());
            QVERIFY(a->isEnabled());
            QVERIFY(a->toolTip() == a->text() || a->toolTip().isEmpty() || a->isSeparator());
        }
        // The label before the gap is 22 characters long, followed by 17 blanks that push the key
        // name to the right.
        QCOMPARE(texts[12].mid(22, 17), QString(17, ' '));
    }

    void rightClickShowsTheMenu()
    {
        CodeEditor e;
        e.setText("a = 1\n");
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        QStringList shown;
        // The menu runs its own event loop inside sendEvent, so the timer has to be set
        // beforehand. It reads the entries and closes the menu; without it the call would not
        // return.
        QTimer::singleShot(50, [&] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                for (QAction *a : menu->actions())
                    shown << (a->isSeparator() ? QStringLiteral("-") : a->text());
                menu->close();
            }
        });
        // The middle of the viewport lies clear of the margins on the left.
        const QPoint at(e.viewport()->width() / 2, 5);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, e.viewport()->mapToGlobal(at));
        QApplication::sendEvent(e.viewport(), &event);
        QTRY_COMPARE(shown.size(), 13);
        QCOMPARE(shown.first(), QStringLiteral("Geri Al"));
        // Four separators and nine commands make up the 13 entries.
        QCOMPARE(shown.count("-"), 4);
        QCOMPARE(shown.last(), e.commentUncommentAction->text());
    }

    void lexerKeywords()
    {
        PythonLexer lexer;
        QsciLexerPython base;
        // The comparison is exact, including the two blanks after self. The added words stand in
        // front of the stock list and do not replace it.
        QCOMPARE(QByteArray(lexer.keywords(1)),
                 QByteArray("self  super ") + QByteArray(base.keywords(1)));
        QVERIFY(QByteArray(base.keywords(1)).contains("while"));
        // Keyword sets other than 1 give null, meaning that they have no words.
        QCOMPARE(lexer.keywords(0), nullptr);
        QCOMPARE(lexer.keywords(2), nullptr);
        QCOMPARE(lexer.keywords(3), nullptr);
        QCOMPARE(lexer.parent(), nullptr);
    }

    void selfAndSuperDrawnAsKeywords()
    {
        CodeEditor e;
        e.setText("self.x = super()\nwhile 1: pass\n");
        // Styling normally happens when text is painted, and this editor is never shown, so the
        // whole text is styled by hand, from 0 to the end.
        e.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1);
        auto styleAt = [&](int pos) { return int(e.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, pos)); };
        // Positions count from the start of the text: "self" is at 0, "x" at 5, "super" at 9, and
        // the second line starts at 17 after the line break at 16.
        QCOMPARE(styleAt(0), int(QsciLexerPython::Keyword));  // self
        QCOMPARE(styleAt(9), int(QsciLexerPython::Keyword));  // super
        QCOMPARE(styleAt(17), int(QsciLexerPython::Keyword)); // while
        QCOMPARE(styleAt(5), int(QsciLexerPython::Identifier)); // x
        QCOMPARE(e.lexer->color(QsciLexerPython::Keyword), QColor("#0D47A1"));
    }

    void colourTable()
    {
        CodeEditor e;
        QCOMPARE(e.QsciScintilla::lexer(), static_cast<QsciLexer *>(e.lexer));
        // The index is the lexer's style number: 2 is Number, 5 is Keyword and 15 is Decorator.
        const QStringList colours = {"black", "green", "#448AFF", "#A60092", "#A60092", "#0D47A1",
                                     "gray", "gray", "#0D47A1", "#007f7f", "black", "black",
                                     "gray", "green", "gray", "#5DD3AF"};
        for (int style = 0; style <= 15; ++style) {
            QCOMPARE(e.lexer->color(style), QColor(colours[style]));
            QCOMPARE(e.lexer->paper(style), QColor("white"));
            QCOMPARE(e.lexer->font(style), e.font);
        }
        // The lexer-wide defaults are separate from the values per style checked in the loop.
        QCOMPARE(e.lexer->QsciLexer::defaultPaper(), QColor("white"));
        QCOMPARE(e.lexer->QsciLexer::defaultColor(), QColor("black"));
        QVERIFY(e.lexer->foldComments());
        QVERIFY(e.autoIndent());
    }

    void screenStyleTwiceKeepsOneLexer()
    {
        CodeEditor e;
        const int lexers = PythonLexer::liveCount();
        PythonLexer *first = e.lexer;
        e.setPythonStyle();
        QVERIFY(e.lexer != first);
        // The new lexer replaces the old one, so the count of live ones must not grow.
        QCOMPARE(PythonLexer::liveCount(), lexers);
        QCOMPARE(e.QsciScintilla::lexer(), static_cast<QsciLexer *>(e.lexer));
        QCOMPARE(e.lexer->color(QsciLexerPython::Decorator), QColor("#5DD3AF"));
        // The completion source is a child of its lexer. A second child would mean that an old
        // source was left behind.
        QCOMPARE(e.lexer->findChildren<QsciAbstractAPIs *>().size(), 1);
    }

    void printStyleAndBack()
    {
        CodeEditor e;
        e.setText("class Shape:\n    def area(self):\n        return 1\n");
        e.setPythonPrintStyle();
        // Printing uses 10 points whatever the screen size is, here 16.
        QCOMPARE(e.lexer->font(QsciLexerPython::Default).pointSize(), 10);
        QCOMPARE(e.lexer->font(QsciLexerPython::Keyword).pointSize(), 10);
        QCOMPARE(e.lexer->color(QsciLexerPython::Number), QColor("#448AFF"));
        QCOMPARE(e.folding(), QsciScintilla::NoFoldStyle);
        QVERIFY(e.autocomplete);
        // The print style installs a completion source too, but not one of the editor's own class.
        QVERIFY(!qobject_cast<codeeditor::QsciAPIs *>(e.autocomplete.data()));
        QCOMPARE(e.lexer->apis(), e.autocomplete.data());
        QCOMPARE(e.font.pointSize(), 16); // only stored
        QCOMPARE(e.QWidget::font().pointSize(), 10);
        // The margins keep the screen style.
        QCOMPARE(sci(e, QsciScintillaBase::SCI_STYLEGETBACK, QsciScintillaBase::STYLE_LINENUMBER),
                 sciColour(QColor("#CAD7E0")));

        e.setPythonStyle();
        QCOMPARE(e.lexer->font(QsciLexerPython::Default).pointSize(), 16);
        QCOMPARE(e.folding(), QsciScintilla::CircledTreeFoldStyle);
        QVERIFY(qobject_cast<codeeditor::QsciAPIs *>(e.autocomplete.data()));
        QCOMPARE(e.lexer->apis(), e.autocomplete.data());
        QCOMPARE(e.QWidget::font().pointSize(), 10); // the widget's font stays the print font
        // Installing a lexer over another resets the widget's own styles; the
        // screen style has them back: margins, braces and call tips.
        QCOMPARE(sci(e, QsciScintillaBase::SCI_STYLEGETBACK, QsciScintillaBase::STYLE_LINENUMBER),
                 sciColour(QColor("#CAD7E0")));
        // The size is checked apart from the colour, because a reset style could lose one and keep
        // the other.
        QCOMPARE(int(sci(e, QsciScintillaBase::SCI_STYLEGETSIZE, QsciScintillaBase::STYLE_LINENUMBER)), 16);
        QCOMPARE(sci(e, QsciScintillaBase::SCI_STYLEGETFORE, QsciScintillaBase::STYLE_BRACELIGHT),
                 sciColour(QColor("#008000")));
        QCOMPARE(sci(e, QsciScintillaBase::SCI_STYLEGETFORE, QsciScintillaBase::STYLE_BRACEBAD),
                 sciColour(QColor("#ff0000")));
        QCOMPARE(sci(e, QsciScintillaBase::SCI_STYLEGETBACK, QsciScintillaBase::STYLE_CALLTIP),
                 sciColour(QColor("#282828")));
    }

    void printsToPdf()
    {
        CodeEditor e;
        e.setText("print('merhaba')\n");
        const QString out = dir->file("Log/out.pdf");
        QsciPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out);
        // The order matters: printing draws with the lexer installed at that moment, so the print
        // style goes in first and the screen style comes back afterwards.
        e.setPythonPrintStyle();
        QVERIFY(printer.printRange(&e));
        e.setPythonStyle();
        QVERIFY(QFileInfo(out).size() > 0);
        QCOMPARE(e.lexer->font(0).pointSize(), 16);
    }

    // The page as the print command makes it: the line numbers no larger
    // than the code beside them, no help-word boxes; the screen keeps both.
    void printedPageShowsCodeAndLineNumbersAlike()
    {
        // With print as the one help word, the marks to look for are known. The file has to be in
        // place before the editor is built.
        dir->writeFile("Data/HtmlHelpFiles/HelpKeyValueList.json", "{\"print\": \"print.html\"}");
        TestHost host;
        auto *e = new CodeEditor(&host);
        // The tab widget becomes the owner, which is why the editor is created with new and not
        // deleted here.
        host.notebook->addTab(e, "a.py");
        e->setText("for i in range(3):\n    print(i * 2)\nprint('son')\n");
        // Proves that there are help words to mark, since a page without boxes would otherwise
        // prove nothing.
        QVERIFY(!e->wordDict().isEmpty());
        const QString out = dir->file("Log/sayfa.pdf");
        QsciPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out);
        e->setPythonPrintStyle();
        QVERIFY(printer.printRange(e));
        e->setPythonStyle();

        const PrintedPage page = readPrintedPdf(out);
        // Also fails when the PDF could not be read, as the page is then empty.
        QVERIFY(page.runs.size() >= 6);
        // Line numbers stand left of the code, so the smallest left edge marks their column. They
        // have one digit each here and share that edge, which the exact comparison below relies
        // on.
        double numbersLeft = 1e9;
        for (const auto &run : page.runs)
            numbersLeft = qMin(numbersLeft, run.x);
        double largestNumber = 0, smallestCode = 1e9;
        int numbers = 0;
        for (const auto &run : page.runs) {
            if (run.x == numbersLeft) {
                ++numbers;
                // The largest number is held against the smallest code run, so one oversized
                // number is enough to fail.
                largestNumber = qMax(largestNumber, run.size);
            } else {
                smallestCode = qMin(smallestCode, run.size);
            }
        }
        QCOMPARE(numbers, 4); // the three lines and the empty one after them
        QVERIFY2(largestNumber <= smallestCode,
                 qPrintable(QStringLiteral("line numbers %1, code %2").arg(largestNumber).arg(smallestCode)));
        for (const QColor &fill : page.fills)
            QVERIFY2(!near(fill, QColor("#acd33b")), "a help-word box on the page");

        // Back on the screen: numbers at the screen size, the marks drawn.
        QCOMPARE(int(sci(*e, QsciScintillaBase::SCI_STYLEGETSIZE, QsciScintillaBase::STYLE_LINENUMBER)), 16);
        QCOMPARE(sci(*e, QsciScintillaBase::SCI_INDICGETSTYLE, 0), long(QsciScintilla::RoundBoxIndicator));
        // indexOf counts characters and Scintilla counts bytes. The two agree here because the
        // text is plain ASCII.
        QVERIFY(sci(*e, QsciScintillaBase::SCI_INDICATORVALUEAT, 0, e->text().indexOf("print")));
    }

    void resetPrintStyleInstallsGivenLexer()
    {
        CodeEditor e;
        PythonLexer *own = e.lexer;
        // Lives on the stack and stays the test's property; the editor only borrows it.
        QsciLexerPython other;
        e.resetPythonPrintStyle(&other);
        QCOMPARE(e.QsciScintilla::lexer(), static_cast<QsciLexer *>(&other));
        // Installing a foreign lexer must leave the editor's own one in its member, ready for
        // later use.
        QCOMPARE(e.lexer, own);
        QCOMPARE(other.font(0).pointSize(), 16);
        // The given lexer gets the editor's font size, but its colours stay the stock ones.
        QCOMPARE(other.color(QsciLexerPython::Keyword), QsciLexerPython().color(QsciLexerPython::Keyword));
        const int digits = QFontMetrics(e.font).horizontalAdvance(QStringLiteral("00000"));
        // Five digits plus 5 pixels, unlike the screen style, which takes the tab width off: 65
        // would give 70 here and 59 there.
        QCOMPARE(int(sci(e, QsciScintillaBase::SCI_GETMARGINWIDTHN, 0)), digits + 5);
        QCOMPARE(sci(e, QsciScintillaBase::SCI_STYLEGETBACK, QsciScintillaBase::STYLE_LINENUMBER),
                 sciColour(QColor("#000000")));
        QCOMPARE(sci(e, QsciScintillaBase::SCI_STYLEGETFORE, QsciScintillaBase::STYLE_LINENUMBER),
                 sciColour(QColor("#FFFFFF")));
        e.setPythonStyle(); // back to its own lexer before `other` goes
        QCOMPARE(e.QsciScintilla::lexer(), static_cast<QsciLexer *>(e.lexer));
    }

    void sourcesAndLexersStayBounded()
    {
        // The counters cover the whole process, so the checks compare with a starting value and
        // not with fixed numbers.
        const int lexersBefore = PythonLexer::liveCount();
        {
            CodeEditor e;
            e.setText("class Shape:\n    def area(self, w, h):\n        return w * h\n");
            const int lexers = PythonLexer::liveCount();
            QCOMPARE(lexers, lexersBefore + 1);
            // Taken after construction, so the source the editor already has is part of the
            // baseline.
            const int sources = codeeditor::QsciAPIs::liveCount();
            for (int i = 0; i < 300; ++i) {
                // A new name each round, x0, x1 and so on, changes the text before each update of
                // the completion source.
                e.append(QStringLiteral("x%1 = %1\n").arg(i));
                e.updateAutoComplete();
            }
            QCOMPARE(codeeditor::QsciAPIs::liveCount(), sources);
            QCOMPARE(e.lexer->findChildren<QsciAbstractAPIs *>().size(), 1);
            for (int i = 0; i < 60; ++i) {
                e.setPythonPrintStyle();
                // Checked in the print style as well, so a source left over halfway through a
                // round trip is found.
                QCOMPARE(e.lexer->findChildren<QsciAbstractAPIs *>().size(), 1);
                e.setPythonStyle();
            }
            QCOMPARE(PythonLexer::liveCount(), lexers);
            // The print style uses a source of another class, so this count is compared once the
            // screen style is back.
            QCOMPARE(codeeditor::QsciAPIs::liveCount(), sources);
            QCOMPARE(e.lexer->findChildren<QsciAbstractAPIs *>().size(), 1);
            QCOMPARE(e.lexer->apis(), e.autocomplete.data());
        }
        // The editor has gone with its block and must have taken its lexer along.
        QCOMPARE(PythonLexer::liveCount(), lexersBefore);
    }
};

// Widgets, fonts and menus need the full QApplication that this macro creates.
QTEST_MAIN(TestCodeEditor)
#include "tst_codeeditor.moc"
