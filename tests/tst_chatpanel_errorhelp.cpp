// The error help of the chat panel in a real main window: the offer after a
// run with errors, the errors one at a time after the typing pause with the
// suggestion of the shipped code dataset, and the line fix.
#include "chatpanel_errorhelp_fixture.h"

using namespace errorhelptest;

class TstChatPanelErrorHelp : public QObject, public Fixture {
    Q_OBJECT

private slots:
    void initTestCase() { kivraInitResources(); }
    void init()
    {
        setUp();
        QVERIFY(ready);
    }
    void cleanup() { tearDown(); }

    void offerShowsTheHiddenPanel()
    {
        QVERIFY(panel->isHidden());
        const std::optional<bool> result = handOver({11});
        QCOMPARE(result, std::optional<bool>(true));
        QVERIFY(!panel->isHidden());
        QVERIFY(shown().last().contains(u("Yazdığın kodlarda 1 adet hata bulunmuştur. Hatanı öğrenmek "
                                           "ve yardım almak ister misin?")));
        QCOMPARE(errorButtonTexts(), (QStringList{"Evet", u("Hayır")}));
        QCOMPARE(panel->frame_lineEdit->maximumHeight(), 139);
        QCOMPARE(panel->errorNo, 1);
        QCOMPARE(panel->line, 11);
        // Offered again while shown: the result says the panel was visible.
        QCOMPARE(handOver({2, 6}), std::optional<bool>(false));
        QVERIFY(shown().last().contains(u("2 adet hata")));
    }

    void nothingOfferedWithoutErrorsOrWhenSwitchedOff()
    {
        QCOMPARE(panel->RunErrorMessage(DiagnosticList::array(), lines), std::optional<bool>());
        QVERIFY(panel->isHidden());
        const int before = shown().size();

        // The setting as the panel read it when it was built counts.
        Configuration c;
        c.updateConfig("ChatbotStatus", "chatbotstatus", "False");
        UcChatBotView off(w.get());
        QCOMPARE(off.RunErrorMessage(DiagnosticList::array({record(1, "x")}), lines), std::optional<bool>());
        QVERIFY(off.errorButtons.isEmpty());
        QCOMPARE(balloons(off.textEdit_message).size(), 1);
        QCOMPARE(shown().size(), before);
    }

    void oneErrorThenTheFix()
    {
        handOver({11});
        const checkerror::Suggestion expected = checkerror::checkError().run(lines, 11);
        QVERIFY2(!expected.suggestedLine.isEmpty(), "the shipped dataset suggests a line");
        QCOMPARE(expected.examples.size(), 5);

        QTest::mouseClick(errorButton("Evet"), Qt::LeftButton);
        // The typing pause: the animation plays, the question's buttons are off.
        QVERIFY(!errorButton("Evet")->isEnabled());
        QVERIFY(!errorButton(u("Hayır"))->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(panel->label_robot->movie() != nullptr, pauseTimeout);
        QVERIFY(panel->robottimer->isActive());
        QTRY_COMPARE_WITH_TIMEOUT(countContaining(shown(), "1. Hata"), 1, pauseTimeout);

        const QString balloon = shown().last();
        QVERIFY2(balloon.contains(u("Hata 11 metni.")), qPrintable(balloon));
        QVERIFY(balloon.contains(u("Bu hatayı düzeltmek için önerimiz şöyle:")));
        QVERIFY(balloon.contains(expected.suggestedLine.trimmed()));
        QVERIFY(balloon.contains(u("Önerimiz yardımcı olmadıysa doğru yazılmış şu örnekleri inceleyebilirsin")));
        for (const QString &example : expected.examples)
            QVERIFY2(balloon.contains(example), qPrintable(example));
        QVERIFY(!balloon.contains(u("Diğer hatalarını")));
        QCOMPARE(errorButtonTexts(), (QStringList{UcChatBotView::fixedBtnTxt, UcChatBotView::noFixedBtnTxt}));
        // The still picture is back.
        QCOMPARE(panel->label_robot->styleSheet(), QString("image: url(:/icon/images/robot.png);"));
        QVERIFY(!panel->label_robot->movie());
        QCOMPARE(panel->errorNo, 2);
        QCOMPARE(panel->trueData, expected.suggestedLine);

        const int index = w->notebook->indexOf(editor);
        QVERIFY(!w->notebook->tabText(index).contains('*'));
        QTest::mouseClick(errorButton(UcChatBotView::fixedBtnTxt), Qt::LeftButton);
        QStringList after = lines;
        after[11] = expected.suggestedLine;
        QCOMPARE(editor->text(), after.join('\n'));
        QVERIFY(shown().last().contains(u("Hatalı satır düzeltildi kodları tekrar çalıştırmayı deneyebilirsin")));
        QVERIFY(w->notebook->tabText(index).contains('*'));
        // One undo step gives the learner's line back.
        editor->undo();
        QCOMPARE(editor->text(), lines.join('\n'));
    }

    void fixKeepsTheIndentation()
    {
        handOver({6});
        QVERIFY(clickAndWaitForError("Evet", 1));
        const QString suggestion = panel->trueData;
        QVERIFY(!suggestion.isEmpty());
        QTest::mouseClick(errorButton(UcChatBotView::fixedBtnTxt), Qt::LeftButton);
        QCOMPARE(editor->text(6), "    " + suggestion + "\n");
        // Every other line as it was.
        QStringList now = editor->text().split('\n');
        now[6] = lines[6];
        QCOMPARE(now, lines);
    }

    void threeErrorsEachWithItsOwnLine()
    {
        handOver({2, 6, 11});
        QVERIFY(shown().last().contains(u("3 adet hata bulunmuştur. Hatalarını öğrenmek")));
        QVERIFY(clickAndWaitForError("Evet", 1));
        QCOMPARE(panel->line, 2);
        QCOMPARE(panel->trueData, checkerror::checkError().run(lines, 2).suggestedLine);
        QVERIFY(shown().last().contains(u("Hata 2 metni")));
        QVERIFY(shown().last().contains(u("Diğer hatalarını da görmek ister misin?")));
        QCOMPARE(errorButtonTexts(), (QStringList{"Evet", u("Hayır"), UcChatBotView::fixedBtnTxt,
                                                  UcChatBotView::noFixedBtnTxt}));
        QCOMPARE(panel->frame_lineEdit->maximumHeight(), 173);

        // Declining the fix goes on to the next error.
        QVERIFY(clickAndWaitForError(UcChatBotView::noFixedBtnTxt, 2));
        QCOMPARE(panel->line, 6);
        QCOMPARE(panel->trueData, checkerror::checkError().run(lines, 6).suggestedLine);
        QVERIFY(shown().last().contains(u("Hata 6 metni")));

        QVERIFY(clickAndWaitForError("Evet", 3));
        QCOMPARE(panel->line, 11);
        QVERIFY(shown().last().contains(u("Hata 11 metni")));
        QCOMPARE(errorButtonTexts(), (QStringList{UcChatBotView::fixedBtnTxt, UcChatBotView::noFixedBtnTxt}));
        QCOMPARE(panel->errorNo, 4);

        // The last error declined: the conversation ends, the editor unchanged.
        QTest::mouseClick(errorButton(UcChatBotView::noFixedBtnTxt), Qt::LeftButton);
        QVERIFY(shown().last().contains(u("Görüşmek Üzere 😊")));
        QVERIFY(panel->errorButtons.isEmpty());
        QCOMPARE(editor->text(), lines.join('\n'));
    }

    void noAtTheQuestionEnds()
    {
        handOver({2, 6});
        QTest::mouseClick(errorButton(u("Hayır")), Qt::LeftButton);
        QVERIFY(shown().last().contains(u("Görüşmek Üzere 😊")));
        QVERIFY(panel->errorButtons.isEmpty());
        QVERIFY(panel->frame_userButton->isHidden());
        QVERIFY(!panel->robottimer->isActive());
        // A later "evet" is an ordinary sentence of the chat.
        panel->lineEdit_sendMessage->setText("evet");
        QTest::keyClick(panel->lineEdit_sendMessage, Qt::Key_Return);
        QVERIFY(!panel->robottimer->isActive());
        QCOMPARE(countContaining(shown(), "1. Hata"), 0);
    }

    void typedAnswersWhileTheQuestionIsOn()
    {
        handOver({2, 6});
        // Capital I lowers to a dotted i by the default rules: no answer.
        panel->lineEdit_sendMessage->setText("HAYIR");
        QTest::keyClick(panel->lineEdit_sendMessage, Qt::Key_Return);
        QCOMPARE(countContaining(shown(), u("Görüşmek Üzere")), 0);

        // The ordinary answer replaced the buttons; offer again.
        handOver({2, 6});
        panel->lineEdit_sendMessage->setText("eVeT");
        QTest::keyClick(panel->lineEdit_sendMessage, Qt::Key_Return);
        QCOMPARE(panel->lineEdit_sendMessage->text(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(countContaining(shown(), "1. Hata"), 1, pauseTimeout);
    }
};

QTEST_MAIN(TstChatPanelErrorHelp)
#include "tst_chatpanel_errorhelp.moc"
