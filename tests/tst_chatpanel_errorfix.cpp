// The error help where things go another way: a fix for a line that has
// changed or a tab that is gone, no suggestion to give, a line outside the
// text, answers during the pause, buttons that are gone, markup and escaping.
#include "chatpanel_errorhelp_fixture.h"

using namespace errorhelptest;

class TstChatPanelErrorFix : public QObject, public Fixture {
    Q_OBJECT

private slots:
    void initTestCase() { kivraInitResources(); }
    void init()
    {
        setUp();
        QVERIFY(ready);
    }
    void cleanup() { tearDown(); }

    void fixRefusedWhenTheLineHasChanged()
    {
        handOver({11});
        QVERIFY(clickAndWaitForError("Evet", 1));
        // The learner edits the failing line meanwhile.
        editor->setSelection(11, 0, 11, 4);
        editor->replaceSelectedText("print");
        const QString edited = editor->text();
        QTest::mouseClick(errorButton(UcChatBotView::fixedBtnTxt), Qt::LeftButton);
        QCOMPARE(editor->text(), edited);
        QVERIFY(shown().last().contains(UcChatBotView::lineChangedText));
    }

    void fixRefusedWhenTheTabIsGone()
    {
        handOver({11});
        QVERIFY(clickAndWaitForError("Evet", 1));
        const QString before = editor->text();
        w->notebook->closeTab(w->notebook->indexOf(editor));
        QVERIFY(editor); // the tab container keeps its editors alive
        QTest::mouseClick(errorButton(UcChatBotView::fixedBtnTxt), Qt::LeftButton);
        QCOMPARE(editor->text(), before);
        QVERIFY(shown().last().contains(UcChatBotView::lineChangedText));
    }

    void fixGoesIntoTheEditorOfTheErrors()
    {
        handOver({11});
        QVERIFY(clickAndWaitForError("Evet", 1));
        // Another tab becomes current: the fix still goes where the errors are.
        dir->writeFile("baska.py", "x = 1\n");
        w->openFile(dir->file("baska.py"));
        QVERIFY(w->textPad != editor);
        QTest::mouseClick(errorButton(UcChatBotView::fixedBtnTxt), Qt::LeftButton);
        QCOMPARE(editor->text(11), panel->trueData + "\n");
        QCOMPARE(w->textPad->text(), QString("x = 1\n"));
    }

    void withoutSuggestionTheConversationGoesOn()
    {
        // An empty code dataset: no suggestion can be computed.
        QDir data(dir->file("Data/CodeDataset"));
        for (const QString &f : data.entryList(QDir::Files))
            QVERIFY(data.remove(f));
        handOver({2, 6});
        QVERIFY(clickAndWaitForError("Evet", 1));
        QVERIFY(shown().last().contains(u("Hata 2 metni")));
        QVERIFY(shown().last().contains(u("Bu satır için bir düzeltme önerisi hazırlayamadım.")));
        QCOMPARE(errorButtonTexts(), (QStringList{"Evet", u("Hayır")}));
        QCOMPARE(panel->label_robot->styleSheet(), QString("image: url(:/icon/images/robot.png);"));
        QCOMPARE(panel->errorNo, 2);
        QCOMPARE(int(panel->runErrors.size()), 1);

        QVERIFY(clickAndWaitForError("Evet", 2));
        // The last one without a suggestion ends the conversation at once.
        QVERIFY(panel->errorButtons.isEmpty());
        QVERIFY(panel->frame_userButton->isHidden());
        QCOMPARE(panel->errorNo, 3);
        QVERIFY(panel->runErrors.empty());
        QCOMPARE(panel->label_robot->styleSheet(), QString("image: url(:/icon/images/robot.png);"));
    }

    // A learner's program open in its own tab, with a code dataset whose
    // nearest line to the failing one is that line itself.
    void openWithDataset(const QByteArray &program, const QByteArray &dataset)
    {
        QDir data(dir->file("Data/CodeDataset"));
        for (const QString &f : data.entryList(QDir::Files))
            QVERIFY(data.remove(f));
        dir->writeFile("Data/CodeDataset/ornek.py", dataset);
        dir->writeFile("ogrenci.py", program);
        w->openFile(dir->file("ogrenci.py"));
        editor = w->textPad;
        QVERIFY(editor);
        lines = editor->text().split('\n');
    }

    // A suggested line that is the learner's line itself, blanks aside, is
    // no suggestion: no fix is offered or claimed, and the tab is not marked.
    // The balloon still shows the heading of the suggestion, empty, and the
    // five nearest correct lines.
    void suggestionEqualToTheLineIsNone_data()
    {
        QTest::addColumn<QByteArray>("program");
        QTest::addColumn<int>("failing");
        QTest::addColumn<QByteArray>("dataset");
        QTest::newRow("unindented print after if")
            << QByteArray("yas = 12\nif yas > 10:\nprint(\"b\xc3\xbcy\xc3\xbck\")\n") << 2
            << QByteArray("print(\"merhaba\")\nprint(\"d\xc3\xbcnya\")\nprint(\"selam\")\n"
                          "print(\"evet\")\nprint(\"hay\xc4\xb1r\")\nprint(\"tamam\")\n");
        QTest::newRow("division by zero, spaced otherwise")
            << QByteArray("a = 5\nb = 0\nprint(a/b)\n") << 2
            << QByteArray("print(a / b)\nprint(a / b)\nprint(a / b)\nprint(a / b)\nprint(a / b)\n");
        QTest::newRow("division by zero, indented")
            << QByteArray("def bol(a, b):\n    print(a / b)\n\nbol(5, 0)\n") << 1
            << QByteArray("print(a / b)\nprint(a / b)\nprint(a / b)\nprint(a / b)\nprint(a / b)\n");
    }
    void suggestionEqualToTheLineIsNone()
    {
        QFETCH(QByteArray, program);
        QFETCH(int, failing);
        QFETCH(QByteArray, dataset);
        openWithDataset(program, dataset);
        // what the suggestion gives for this line: no line, five examples
        const checkerror::Suggestion suggestion = checkerror::checkError().run(lines, failing);
        QVERIFY2(suggestion.suggestedLine.isEmpty(), qPrintable(suggestion.suggestedLine));
        QCOMPARE(suggestion.examples.size(), 5);

        const int tab = w->notebook->indexOf(editor);
        const QString before = editor->text();
        const QString title = w->notebook->tabText(tab);
        const bool modified = editor->isModified();
        DiagnosticList errors = DiagnosticList::array({record(failing, u("Hata metni"))});
        panel->RunErrorMessage(errors, lines);
        QVERIFY(clickAndWaitForError("Evet", 1));
        const QString balloon = shown().last();
        QVERIFY2(balloon.contains(u("Bu hatayı düzeltmek için önerimiz şöyle:")), qPrintable(balloon));
        QVERIFY(!balloon.contains(u("hazırlayamadım")));
        QVERIFY(balloon.contains(u("Önerimiz yardımcı olmadıysa doğru yazılmış şu örnekleri inceleyebilirsin")));
        for (const QString &example : suggestion.examples)
            QVERIFY2(balloon.contains(example), qPrintable(example));
        QVERIFY(panel->trueData.isEmpty());
        QVERIFY(panel->errorButtons.isEmpty());
        QVERIFY(!errorButton(UcChatBotView::fixedBtnTxt));
        QCOMPARE(editor->text(), before);
        QCOMPARE(editor->isModified(), modified);
        QCOMPARE(w->notebook->tabText(tab), title);
        QVERIFY(!title.contains('*'));
        QCOMPARE(countContaining(shown(), u("Hatalı satır düzeltildi")), 0);
    }

    // The panel hands the whole file to the suggestion: «ort», a name of the
    // learner's file, is not turned into the built-in «ord» of the nearest
    // correct line. The balloon shows the empty suggestion under its
    // heading, the examples, and no fix button.
    void learnersNameIsNotCorrected()
    {
        openWithDataset("ort = 7\nprint(ort)\n", "print(ord)\nzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz\n"
                                                 "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww\nqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqq\n"
                                                 "jjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjj\n");
        // the same line alone would be "corrected"
        QCOMPARE(checkerror::checkError().run({"print(ort)"}, 0).suggestedLine, QString("print(ord)"));
        const QString before = editor->text();
        DiagnosticList errors = DiagnosticList::array({record(1, u("Hata metni"))});
        panel->RunErrorMessage(errors, lines);
        QVERIFY(clickAndWaitForError("Evet", 1));
        const QString balloon = shown().last();
        QVERIFY2(balloon.contains(u("Bu hatayı düzeltmek için önerimiz şöyle:")), qPrintable(balloon));
        const int examples = balloon.indexOf(u("Önerimiz yardımcı olmadıysa doğru yazılmış şu örnekleri inceleyebilirsin"));
        QVERIFY(examples > 0);
        // «print(ord)» stands only among the examples, the nearest first
        QVERIFY(balloon.indexOf("print(ord)") > examples);
        QVERIFY(panel->trueData.isEmpty());
        QVERIFY(!errorButton(UcChatBotView::fixedBtnTxt));
        QCOMPARE(editor->text(), before);
    }

    // Whatever the fix button is given, it says a line was fixed only when
    // the line's text changed.
    void fixThatChangesNothingIsNotReported()
    {
        handOver({11});
        QVERIFY(clickAndWaitForError("Evet", 1));
        QVERIFY(errorButton(UcChatBotView::fixedBtnTxt));
        const QString before = editor->text();
        const int tab = w->notebook->indexOf(editor);
        const bool modified = editor->isModified();
        panel->trueData = u("prnt( toplam )  ");
        QTest::mouseClick(errorButton(UcChatBotView::fixedBtnTxt), Qt::LeftButton);
        QCOMPARE(editor->text(), before);
        QCOMPARE(editor->isModified(), modified);
        QVERIFY(!w->notebook->tabText(tab).contains('*'));
        QVERIFY(shown().last().contains(UcChatBotView::lineUnchangedText));
        QCOMPARE(countContaining(shown(), u("Hatalı satır düzeltildi")), 0);
    }

    void blanksAside_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("spaces around symbols") << u("if yas > 10:") << u("if yas>10 : ") << true;
        QTest::newRow("line end") << u("    print(a / b)") << u("    print(a/b)\r") << true;
        QTest::newRow("indentation counts") << u("    print(x)") << u("print(x)") << false;
        QTest::newRow("tab for spaces") << u("\tprint(x)") << u("    print(x)") << false;
        QTest::newRow("runs between words") << u("return  x") << u("return x") << true;
        QTest::newRow("a blank that splits a word") << u("returnx") << u("return x") << false;
        QTest::newRow("blanks inside a text") << u("print(\"a  b\")") << u("print(\"a b\")") << false;
        QTest::newRow("quote inside a text") << u("print('it\\'s  ok')") << u("print('it\\'s ok')") << false;
        QTest::newRow("another symbol") << u("x = 5") << u("x == 5") << false;
    }
    void blanksAside()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        QCOMPARE(UcChatBotView::sameLineBlanksAside(a, b), same);
        QCOMPARE(UcChatBotView::sameLineBlanksAside(b, a), same);
    }

    void lineOutsideTheTextIsNeverUsed()
    {
        handOver({40});
        QVERIFY(clickAndWaitForError("Evet", 1));
        QVERIFY(shown().last().contains(u("Bu satır için bir düzeltme önerisi hazırlayamadım.")));
        QVERIFY(panel->errorButtons.isEmpty());
        QCOMPARE(editor->text(), lines.join('\n'));
    }

    void declineDuringThePauseShowsTheNextErrorOnce()
    {
        handOver({2, 6, 11});
        QVERIFY(clickAndWaitForError("Evet", 1));
        QTest::mouseClick(errorButton("Evet"), Qt::LeftButton);
        // The fix buttons stay enabled during the pause; declining restarts it.
        QVERIFY(errorButton(UcChatBotView::noFixedBtnTxt)->isEnabled());
        QTest::mouseClick(errorButton(UcChatBotView::noFixedBtnTxt), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(countContaining(shown(), "2. Hata"), 1, pauseTimeout);
        // Another tick after the end of the pause shows nothing more.
        QTRY_VERIFY_WITH_TIMEOUT(panel->answertime < -1, pauseTimeout);
        QCOMPARE(countContaining(shown(), "2. Hata"), 1);
        QCOMPARE(countContaining(shown(), "3. Hata"), 0);
    }

    void goneButtonsAnswerNothing()
    {
        handOver({2, 6});
        const QPointer<QPushButton> yes = errorButton("Evet");
        // An ordinary answer with options takes the buttons off the panel.
        panel->lineEdit_sendMessage->setText(u("for döngüsü nasıl yazılır"));
        QTest::keyClick(panel->lineEdit_sendMessage, Qt::Key_Return);
        QVERIFY(panel->answerButton);
        const int before = shown().size();
        if (yes)
            yes->click();
        QCOMPARE(shown().size(), before);
        QVERIFY(!panel->robottimer->isActive());
        // Nor does a typed "evet" reach the error help through the old entries.
        panel->resizeObjects(139);
        panel->lineEdit_sendMessage->setText("evet");
        QTest::keyClick(panel->lineEdit_sendMessage, Qt::Key_Return);
        QVERIFY(!panel->robottimer->isActive());
    }

    void escapedSuggestionAndMarkedUpError()
    {
        QCOMPARE(UcChatBotView::control(u("a<b>c&d\"e'f")), u("a&lt;b&gt;c&amp;d&quot;e&apos;f"));
        QCOMPARE(UcChatBotView::control(u("&lt;")), u("&amp;lt;"));

        DiagnosticList errors = DiagnosticList::array({record(11, u("<b>prnt</b> tanımlı değil"))});
        panel->RunErrorMessage(errors, lines);
        QVERIFY(clickAndWaitForError("Evet", 1));
        const QString html = panel->textEdit_message->toHtml();
        QVERIFY(shown().last().contains(u("prnt tanımlı değil")));
        QVERIFY(!shown().last().contains("<b>"));
        QVERIFY(html.contains("font-weight:600") || html.contains("font-weight:700"));
    }

    void errorButtonsClear()
    {
        handOver({2});
        panel->setChatbotEnable(false);
        panel->ErrorButtonsClear();
        QVERIFY(panel->errorButtons.isEmpty());
        QCOMPARE(panel->frame_lineEdit->maximumHeight(), 70);
        QVERIFY(panel->lineEdit_sendMessage->isEnabled());
        QVERIFY(!shown().isEmpty());
        panel->ErrorButtonsClear(true);
        QVERIFY(shown().isEmpty());
    }
};

QTEST_MAIN(TstChatPanelErrorFix)
#include "tst_chatpanel_errorfix.moc"
