// Help words: the shipped word list and pages, the marks over byte offsets of
// the UTF-8 text, which page a click opens, and a broken word file.
#include "codeeditor.h"
#include "codeeditor_testhost.h"
#include "resources.h"
#include "tempprogramdir.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>
#include <memory>
#include <nlohmann/json.hpp>

using codeeditor::CodeEditor;

namespace {
// One call of the help page opener: the parent widget and the address the editor handed over.
struct Opened {
    QWidget *parent;
    QUrl url;
};
} // namespace

// Qt Test runs init() and cleanup() around each test row, so every row gets its own folder and
// host window. The usual path is: write a word file, build an editor that reads it, then call
// onIndicatorReleased() with a line and a character index. The opener installed in init() records
// the request instead of showing a page, and the test compares that record.
class TestCodeEditorHelpWords : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TempProgramDir> dir;
    std::unique_ptr<TestHost> host;
    // The requests in click order. The same test object serves all rows, so init() has to empty
    // this list.
    QList<Opened> opened;

    // Replaces the word list in the temporary folder. Call it before editor(), because an editor
    // reads the words while it is built and keeps them.
    void writeWords(const QByteArray &json)
    {
        dir->writeFile("Data/HtmlHelpFiles/HelpKeyValueList.json", json);
    }
    // Builds an editor inside the host window and gives it the text last, so that the words are
    // already loaded when the text is marked. Tests don't delete it: it goes with the host in
    // cleanup().
    CodeEditor *editor(const QString &text)
    {
        auto *e = new CodeEditor(host.get());
        host->notebook->addTab(e, "a.py");
        e->setText(text);
        return e;
    }
    // Nonzero when the indicator covers the byte at pos. Both arguments count from zero, and pos
    // is a byte of the UTF-8 text, not a character.
    static long value(CodeEditor *e, int indicator, int pos)
    {
        return e->SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT, indicator, pos);
    }
    // The byte ranges that indicator 0 covers, as "start+length" items.
    static QStringList marks(CodeEditor *e)
    {
        QStringList out;
        const int length = e->length();
        int pos = 0;
        while (pos < length) {
            if (value(e, 0, pos)) {
                // Scintilla gives the end of the whole run, one past its last byte. Two marks that
                // touch or overlap therefore come out as a single item: \"in\" inside \"print\"
                // would still read as 0+5.
                const int end = int(e->SendScintilla(QsciScintillaBase::SCI_INDICATOREND, 0, pos));
                out << QStringLiteral("%1+%2").arg(pos).arg(end - pos);
                pos = end;
            } else {
                ++pos;
            }
        }
        return out;
    }
    QString page(const QString &file) const { return dir->file("Data/HtmlHelpFiles/" + file); }
    // Gives bare file names, so a wrong folder would go unnoticed here. Tests that care about the
    // folder compare the full address in opened.
    QStringList openedPages() const
    {
        QStringList out;
        for (const Opened &o : opened)
            out << QFileInfo(o.url.toLocalFile()).fileName();
        return out;
    }

private slots:
    void init()
    {
        kivraInitResources();
        dir = std::make_unique<TempProgramDir>(QStringList{"Data"});
        host = std::make_unique<TestHost>();
        opened.clear();
        // The opener belongs to the class and not to one editor, and the lambda holds this. It
        // would stay installed after the test, which is why cleanup() replaces it with an empty
        // one.
        CodeEditor::setHelpPageOpener([this](QWidget *parent, const QUrl &url) { opened.append({parent, url}); });
    }
    void cleanup()
    {
        CodeEditor::setHelpPageOpener({});
        // The host goes first, so its editors are destroyed while their program folder still
        // exists.
        host.reset();
        dir.reset();
    }

    void shippedWordsAndPages()
    {
        // These checks read the source tree directly, while the editor built at the end takes its
        // words through the temporary program folder. The comparison there ties the two together.
        const QString folder = TempProgramDir::sourceDir() + "/data/Data/HtmlHelpFiles/";
        QFile f(folder + "HelpKeyValueList.json");
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // ordered_json keeps the keys as they stand in the file. Plain json would sort them, and
        // the order check against valueList below would then compare the wrong sequence.
        const auto doc = nlohmann::ordered_json::parse(bytes.constData(), bytes.constData() + bytes.size());
        QVERIFY(doc.is_object());
        QVERIFY2(doc.size() >= 40 && doc.size() <= 60, qPrintable(QString::number(doc.size())));
        QStringList words;
        for (const auto &item : doc.items()) {
            const QString word = QString::fromStdString(item.key());
            QVERIFY(item.value().is_string());
            // Three letters is the lower limit that still admits \"len\", \"str\" and \"for\". A
            // shorter word such as \"in\" would be marked inside many others.
            QVERIFY2(word.size() >= 3, qPrintable(word));
            words << word;
            const QString file = QString::fromStdString(item.value().get<std::string>());
            QFile pageFile(folder + file);
            QVERIFY2(pageFile.open(QIODevice::ReadOnly), qPrintable(file));
            const QString html = QString::fromUtf8(pageFile.readAll());
            QVERIFY2(html.contains("<html lang=\"tr\">"), qPrintable(file));
            QVERIFY2(html.contains("<meta charset=\"utf-8\">"), qPrintable(file));
            // The title must repeat the help word exactly, so a page filed under the wrong word
            // fails here.
            QVERIFY2(html.contains(QStringLiteral("<title>Yardım: %1</title>").arg(word)), qPrintable(file));
            QVERIFY2(html.contains(QStringLiteral("<h2>Örnek</h2>")), qPrintable(file));
            // The dot has to match line breaks, because the example spans two lines. The lazy
            // group stops at the first closing tag, so a second example on the page is not
            // swallowed.
            const auto example = QRegularExpression("<pre><code>(.*?)</code></pre>",
                                                    QRegularExpression::DotMatchesEverythingOption)
                                     .match(html);
            QVERIFY2(example.hasMatch(), qPrintable(file));
            // One line break means two lines. A break directly after the opening tag or before the
            // closing one would count as well and fail the page.
            QCOMPARE(example.captured(1).count('\n'), 1); // a two-line example
            QVERIFY2(QFile::exists(folder + "yardim.css"), "the pages' style sheet");
        }
        // Marking is a plain substring search: no help word may hide in another.
        for (const QString &a : words)
            for (const QString &b : words)
                QVERIFY2(a == b || !b.contains(a), qPrintable(a + " in " + b));
        for (const char *needed : {"print", "input", "range", "len", "str", "float", "list", "dict",
                                   "def", "class", "return", "import", "while", "for"})
            QVERIFY2(words.contains(needed), needed);

        // The editor holds them in the file's order.
        auto *e = editor(QString());
        // The sizes are compared first because a failed QCOMPARE leaves the function, which keeps
        // the index in the loop below within valueList.
        QCOMPARE(e->valueList.size(), words.size());
        for (int i = 0; i < words.size(); ++i)
            QCOMPARE(e->valueList[i].first, words[i]);
        QCOMPARE(e->valueList[0].second, QStringLiteral("print.html"));
    }

    void marksOverUtf8Bytes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("inside a longer word") << "imprint" << QStringList{"2+5"};
        // The letter ç takes two bytes, so the word starts at byte 5 although it is the fifth
        // character, index 4.
        QTest::newRow("after a Turkish letter") << "ç = print" << QStringList{"5+5"};
        QTest::newRow("twice") << "print print" << QStringList{"0+5", "6+5"};
        // The first seven bytes are print(' and öğrenci takes nine, so its closing quote is byte
        // 16. After \") ; \" the letters ı and ğ fill bytes 21 to 24, a blank is byte 25, and the
        // second print starts at 26.
        QTest::newRow("Turkish word") << "print('öğrenci') ; ığ print" << QStringList{"0+5", "26+5"};
        QTest::newRow("none") << "yazdir()" << QStringList{};
        QTest::newRow("case matters") << "Print PRINT" << QStringList{};
    }
    void marksOverUtf8Bytes()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        writeWords("{\"print\": \"print.html\"}");
        auto *e = editor(text);
        QCOMPARE(marks(e), expected);
        // wordDict() maps the start byte of a mark to its word. With one help word no marks
        // overlap, so it must hold exactly one entry for each expected range.
        QCOMPARE(e->wordDict().size(), expected.size());
        for (const QString &m : expected) {
            // The part before the plus sign is the start byte: \"26+5\" gives 26. The text read
            // back from there must be the word itself, which fails if an offset was counted in
            // characters.
            const int start = m.section('+', 0, 0).toInt();
            QCOMPARE(e->wordDict().value(start), QStringLiteral("print"));
            QCOMPARE(e->bytes(start, start + 5).left(5), QByteArray("print"));
        }
    }

    // Turns the two ends of the mark, bytes 5 and 10, back into character indexes. They must come
    // out as 4 and 9, five characters apart, or the box would be drawn beside the word.
    void theMarkCoversTheWordOnScreen()
    {
        writeWords("{\"print\": \"print.html\"}");
        auto *e = editor("ç = print");
        int line, index;
        e->lineIndexFromPosition(5, &line, &index);
        QCOMPARE(index, 4); // the fifth character on the line
        e->lineIndexFromPosition(10, &line, &index);
        QCOMPARE(index, 9);
    }

    void indicatorZeroAloneIsStyled()
    {
        writeWords("{\"print\": \"print.html\"}");
        auto *e = editor(QString());
        // Indicator 1 gets a look of its own before the text is set. Marking the words in
        // setText() must leave that look alone.
        e->indicatorDefine(QsciScintilla::SquiggleIndicator, 1);
        e->setIndicatorForegroundColor(QColor("#ff0000"), 1);
        e->setText("print(1)");
        auto get = [&](unsigned msg, int ind) { return e->SendScintilla(msg, ind); };
        QCOMPARE(get(QsciScintillaBase::SCI_INDICGETSTYLE, 0), long(QsciScintilla::RoundBoxIndicator));
        // Scintilla returns a colour as a number with blue in the high byte, so #acd33b reads back
        // as 0x3bd3ac. The expected colour must be in the same form.
        QCOMPARE(get(QsciScintillaBase::SCI_INDICGETFORE, 0), sciColour(QColor("#acd33b")));
        QCOMPARE(get(QsciScintillaBase::SCI_INDICGETHOVERFORE, 0), sciColour(QColor("#00acea")));
        QVERIFY(get(QsciScintillaBase::SCI_INDICGETUNDER, 0));
        QCOMPARE(get(QsciScintillaBase::SCI_INDICGETSTYLE, 1), long(QsciScintilla::SquiggleIndicator));
        QCOMPARE(get(QsciScintillaBase::SCI_INDICGETFORE, 1), sciColour(QColor("#ff0000")));
    }

    void marksSurviveAPrint()
    {
        writeWords("{\"print\": \"print.html\"}");
        auto *e = editor("hata = 1\nprint(hata)");
        // An error mark of the error console on the first line.
        e->SendScintilla(QsciScintillaBase::SCI_SETINDICATORCURRENT, 1);
        // The fill goes to the indicator chosen by the call before it. The eight bytes are \"hata
        // = 1\"; byte 8 is the line break and stays unmarked, which the check of bytes 0, 7 and 8
        // relies on.
        e->SendScintilla(QsciScintillaBase::SCI_INDICATORFILLRANGE, 0, 8);
        // Switches to the print style and back. Afterwards the help mark, the error mark and the
        // click must all work as before, with print starting at byte 9 after the first line.
        e->setPythonPrintStyle();
        e->setPythonStyle();
        QCOMPARE(marks(e), QStringList{"9+5"});
        QVERIFY(value(e, 1, 0) && value(e, 1, 7) && !value(e, 1, 8));
        e->onIndicatorReleased(1, 1, Qt::NoModifier);
        QCOMPARE(openedPages(), QStringList{"print.html"});
    }

    void marksFollowTyping()
    {
        writeWords("{\"print\": \"print.html\", \"range\": \"range.html\"}");
        auto *e = editor("x = 1\n");
        QVERIFY(marks(e).isEmpty());
        e->setCursorPosition(1, 0);
        QTest::keyClicks(e, "for i in range(3): print(i)");
        // The first line takes six bytes. In the typed line range starts at 9 and print at 19,
        // which gives 15 and 25. The text arrives key by key, so marking has to follow edits and
        // not just setText().
        QCOMPARE(marks(e), (QStringList{"15+5", "25+5"}));
        QCOMPARE(e->wordDict().keys(), (QList<int>{15, 25}));
        e->setCursorPosition(1, 0);
        e->insert("ğ");
        QCOMPARE(e->wordDict().keys(), (QList<int>{17, 27})); // two bytes later
    }

    void clickOpensThePageUnderTheMark_data()
    {
        QTest::addColumn<QByteArray>("words");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("page");
        // In \"print\" the mark of \"print\" covers letters 0 to 4 and that of \"in\" letters 2
        // and 3. The rows expect the covering word that starts last: index 3 gives in.html, while
        // index 4 lies past \"in\" and falls back to print.html.
        const QByteArray printIn = "{\"print\": \"print.html\", \"in\": \"in.html\"}";
        QTest::newRow("print, first letter") << printIn << "print" << 0 << "print.html";
        QTest::newRow("print, second letter") << printIn << "print" << 1 << "print.html";
        QTest::newRow("in inside print") << printIn << "print" << 2 << "in.html";
        QTest::newRow("in inside print, last") << printIn << "print" << 3 << "in.html";
        // The last letter is under the mark of print only.
        QTest::newRow("print after in") << printIn << "print" << 4 << "print.html";
        QTest::newRow("after the word") << printIn << "print x" << 6 << "";
        QTest::newRow("before a word") << printIn << "x print" << 0 << "";
        // Index 8 is the r of print, which is byte 10 because ğ and ç take two bytes each. Taken
        // as a byte, 8 would be the blank before the word and open nothing.
        QTest::newRow("Turkish text before")
            << printIn << "ağaç = print(1)" << 8 << "print.html";
        // Both words start at byte 0, and a map keyed by start byte can hold one of them. The word
        // that comes later in the file wins.
        const QByteArray sameStart = "{\"pri\": \"pri.html\", \"print\": \"print2.html\"}";
        QTest::newRow("same start, later word kept") << sameStart << "print" << 1 << "print2.html";
        QTest::newRow("no words") << QByteArray("{}") << "print" << 1 << "";
    }
    void clickOpensThePageUnderTheMark()
    {
        QFETCH(QByteArray, words);
        QFETCH(QString, text);
        QFETCH(int, index);
        QFETCH(QString, page);
        writeWords(words);
        auto *e = editor(text);
        e->onIndicatorReleased(0, index, Qt::NoModifier);
        if (page.isEmpty()) {
            QCOMPARE(openedPages(), QStringList());
        } else {
            QCOMPARE(openedPages(), QStringList{page});
            // The local variable page hides the method of that name, hence this->page().
            QCOMPARE(opened[0].url, QUrl::fromLocalFile(this->page(page)));
            QCOMPARE(opened[0].parent, static_cast<QWidget *>(host.get()));
        }
    }

    void oldMarksOpenNothing()
    {
        writeWords("{\"print\": \"print.html\"}");
        auto *e = editor("print(1)");
        // The new text moves print from byte 0 to byte 7. Index 1 is now a blank, so a stale entry
        // from the first text would show up as an opened page.
        e->setText("x = 1; print(1)");
        QCOMPARE(e->wordDict().keys(), QList<int>{7});
        e->onIndicatorReleased(0, 1, Qt::NoModifier); // where print stood before
        QVERIFY(opened.isEmpty());
        e->onIndicatorReleased(0, 8, Qt::NoModifier);
        QCOMPARE(openedPages(), QStringList{"print.html"});
    }

    void errorMarksOpenNothing()
    {
        writeWords("{\"print\": \"print.html\"}");
        auto *e = editor("hata = 1\nprint(hata)");
        // The error console marks a line with indicator 1.
        e->SendScintilla(QsciScintillaBase::SCI_SETINDICATORCURRENT, 1);
        e->SendScintilla(QsciScintillaBase::SCI_INDICATORFILLRANGE, 0, 8);
        // This position is under indicator 1 but not under indicator 0. A mark alone must not
        // count as a help word.
        e->onIndicatorReleased(0, 2, Qt::NoModifier);
        QVERIFY(opened.isEmpty());
        e->onIndicatorReleased(1, 2, Qt::NoModifier);
        QCOMPARE(openedPages(), QStringList{"print.html"});
    }

    void addressIsALocalFileForEverySystem_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("helpPath");
        QTest::newRow("linux") << "xterm" << "Data/HtmlHelpFiles/";
        QTest::newRow("windows") << "windows" << "Data/HtmlHelpFiles/";
        // In a web address # starts the fragment and ? the query. An address glued together from
        // text would be cut off there, so the path must survive the trip through QUrl unchanged.
        QTest::newRow("odd folder name") << "gnome" << "Data/Yardım #1 ?/";
    }
    void addressIsALocalFileForEverySystem()
    {
        QFETCH(QString, system);
        QFETCH(QString, helpPath);
        {
            // The settings are written before the editor exists, since its constructor already
            // looks for the word file under html_help_path. The paths end in a slash because file
            // names are appended directly.
            Configuration c;
            c.updateConfig("System", "system", system);
            c.updateConfig("HtmlHelpFiles", "html_help_path", helpPath);
        }
        dir->writeFile(helpPath + "HelpKeyValueList.json", "{\"print\": \"print.html\"}");
        auto *e = editor("print(1)");
        e->onIndicatorReleased(0, 2, Qt::NoModifier);
        QCOMPARE(opened.size(), 1);
        QVERIFY(opened[0].url.isLocalFile());
        QCOMPARE(opened[0].url.toLocalFile(), dir->file(helpPath + "print.html"));
    }

    void settingsAreReadAtEveryClick()
    {
        writeWords("{\"print\": \"print.html\"}");
        auto *e = editor("print(1)");
        {
            // Changes the folder after the words were loaded. The word still comes from the old
            // list, but the page address must use the new folder. The test writes no page there;
            // the opener gets the address all the same.
            Configuration c;
            c.updateConfig("HtmlHelpFiles", "html_help_path", "Data/Baska/");
        }
        e->onIndicatorReleased(0, 2, Qt::NoModifier);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened[0].url.toLocalFile(), dir->file("Data/Baska/print.html"));
    }

    void realClickOnAWord()
    {
        writeWords("{\"print\": \"print.html\"}");
        auto *e = editor("x = 1\nprint(x)\n");
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
        // The position of the i in print on the second line. The point is moved two pixels to the
        // right and half a line down, so that it falls inside the letter and not on its edge.
        const int pos = e->positionFromLineIndex(1, 2);
        const QPoint at(int(e->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, pos)) + 2,
                        int(e->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, pos)) +
                            e->textHeight(1) / 2);
        QTest::mouseClick(e->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTRY_COMPARE(openedPages(), QStringList{"print.html"});
        // A click beside the word opens nothing more.
        const int other = e->positionFromLineIndex(0, 1);
        QTest::mouseClick(e->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(int(e->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, other)) + 2,
                                 int(e->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, other)) +
                                     e->textHeight(0) / 2));
        // Runs the event loop for a moment, so that a page opened late would still be recorded
        // before the count is checked.
        QTest::qWait(50);
        QCOMPARE(opened.size(), 1);
    }

    void brokenWordFileLeavesAnEmptyMap_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Tells a missing file from an empty one, since both rows carry the same empty content.
        QTest::addColumn<bool>("write");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("not JSON") << QByteArray("print: print.html") << true;
        QTest::newRow("cut off") << QByteArray("{\"print\": \"print.ht") << true;
        QTest::newRow("array") << QByteArray("[\"print\"]") << true;
        // One bad value discards the whole list: the valid print entry before it must not remain.
        QTest::newRow("value not text") << QByteArray("{\"print\": \"print.html\", \"len\": 3}") << true;
        QTest::newRow("bad UTF-8") << QByteArray("{\"pr\xff\": \"a.html\"}") << true;
    }
    void brokenWordFileLeavesAnEmptyMap()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, write);
        QFile::remove(dir->file("Data/HtmlHelpFiles/HelpKeyValueList.json"));
        if (write)
            writeWords(content);
        QString out;
        CodeEditor *e = nullptr;
        {
            // The capture has to start before the editor is built, because the message is printed
            // during loading, and its text must be read before the block ends.
            StdoutCapture capture;
            e = editor("print(1)");
            out = capture.text();
        }
        QVERIFY(e->valueList.isEmpty());
        QVERIFY(marks(e).isEmpty());
        e->onIndicatorReleased(0, 1, Qt::NoModifier);
        QVERIFY(opened.isEmpty());
        // Exactly one line is printed: setting the text and clicking afterwards work on the empty
        // list without another message.
        QCOMPARE(out.count('\n'), 1);
        QVERIFY2(out.startsWith("Load Help Words Error: "), qPrintable(out));
    }

    void noHelpPathSetting()
    {
        // Writes settings without an HtmlHelpFiles section. The lookup of the folder then fails,
        // and this must end in the same message and empty list as a broken word file.
        dir->writeFile("Config/kivra.ini", "[System]\nsystem = xterm\n\n[Size]\nsize = 16\n\n[Tab]\ntab = 6\n\n"
                                           "[Font]\ncode_font = Consolas\n");
        QString out;
        CodeEditor *e = nullptr;
        {
            StdoutCapture capture;
            e = editor("print(1)");
            out = capture.text();
        }
        QVERIFY(e->valueList.isEmpty());
        QCOMPARE(out.count('\n'), 1);
        QVERIFY2(out.startsWith("Load Help Words Error: "), qPrintable(out));
    }

    // The file is rewritten between the two editors. The first keeps its own list, so the same
    // text is marked for print in one and for range in the other.
    void eachEditorReadsTheFileWhenBuilt()
    {
        writeWords("{\"print\": \"print.html\"}");
        auto *before = editor("print range");
        writeWords("{\"range\": \"range.html\"}");
        auto *after = editor("print range");
        QCOMPARE(before->wordDict().values(), QStringList{"print"});
        QCOMPARE(after->wordDict().values(), QStringList{"range"});
    }
};

QTEST_MAIN(TestCodeEditorHelpWords)
#include "tst_codeeditor_helpwords.moc"
