// The error help of the chat panel in a real main window: the offer after a
// run with errors, the errors one at a time after the typing pause with the
// suggestion of the shipped code dataset, and the line fix in the editor the
// errors came from.
#include "Components/ChatBotView/Messages.h"
#include "Components/ChatBotView/chatbot_engine.h"
#include "Components/ChatBotView/chatbotview.h"
#include "Components/CheckError/checkError.h"
#include "chatlog.h"
#include "kivra.h"
#include "resources.h"
#include "sound.h"
#include "tabwidget.h"
#include "tempprogramdir.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QtTest>

#include <memory>

namespace {

QString u(const char *s)
{
    return QString::fromUtf8(s);
}

// The pause is three one-second ticks; the suggestion is computed inside
// the last one. Generous, for a loaded machine.
constexpr int pauseTimeout = 20000;

QStringList balloons(QTextBrowser *view)
{
    QStringList out;
    for (QTextFrame *f : view->document()->rootFrame()->childFrames()) {
        auto *table = qobject_cast<QTextTable *>(f);
        if (!table)
            continue;
        QTextCursor c(view->document());
        c.setPosition(table->firstPosition());
        c.setPosition(table->lastPosition(), QTextCursor::KeepAnchor);
        out << c.selectedText().replace(QChar::ParagraphSeparator, '\n').replace(QChar(0x2028), '\n');
    }
    return out;
}

int countContaining(const QStringList &list, const QString &part)
{
    int n = 0;
    for (const QString &s : list)
        if (s.contains(part))
            ++n;
    return n;
}

Diagnostic record(int line, const QString &message)
{
    return Diagnostic{{"file", "deneme.py"},
                      {"severity", "error"},
                      {"message", message.toStdString()},
                      {"range", {{"start", {{"line", line}, {"character", 4}}}, {"end", {{"line", line}, {"character", 8}}}}}};
}

// Three mistakes on the zero-based lines 2, 6 and 11.
const char *kProgram = "sayilar = [1, 2, 3]\n"
                       "toplam = 0\n"
                       "for sayi in sayilar\n"
                       "    toplam = toplam + sayi\n"
                       "\n"
                       "def kare(x):\n"
                       "    retrun x * x\n"
                       "\n"
                       "isim = input(\"Adın ne? \")\n"
                       "if isim == \"Ali\":\n"
                       "    print(\"Merhaba\", isim)\n"
                       "prnt(toplam)\n";

} // namespace

class TstChatPanelErrorHelp : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramDir> dir;
    std::unique_ptr<kivra::MainWindow> w;
    std::unique_ptr<sound::RecordingPlayer> sounds;
    UcChatBotView *panel = nullptr;
    QPointer<kivra::CodeEditor> editor;
    QStringList lines;

    QPushButton *errorButton(const QString &text)
    {
        for (const auto &b : panel->errorButtons)
            if (b && b->text() == text)
                return b;
        return nullptr;
    }
    QStringList errorButtonTexts()
    {
        QStringList t;
        for (const auto &b : panel->errorButtons)
            if (b)
                t << b->text();
        return t;
    }
    QStringList shown() { return balloons(panel->textEdit_message); }

    std::optional<bool> handOver(const QList<int> &startLines)
    {
        DiagnosticList errors = DiagnosticList::array();
        for (int l : startLines)
            errors.push_back(record(l, QStringLiteral("Hata %1 metni").arg(l)));
        return panel->RunErrorMessage(errors, lines);
    }
    // Clicks and waits until the error balloon `n` has come.
    bool clickAndWaitForError(const QString &button, int n)
    {
        QPushButton *b = errorButton(button);
        if (!b)
            return false;
        QTest::mouseClick(b, Qt::LeftButton);
        const QString head = QStringLiteral("%1. Hata").arg(n);
        QElapsedTimer t;
        t.start();
        while (countContaining(shown(), head) == 0 && t.elapsed() < pauseTimeout)
            QTest::qWait(20);
        return countContaining(shown(), head) == 1;
    }

private slots:
    void initTestCase() { kivraInitResources(); }

    void init()
    {
        dir = std::make_unique<TempProgramDir>(QStringList{"Config", "Data", "qssfiles"});
        chatlog::setup(dir->file("Log/chat.log"));
        chatbot_engine::pairs.clear();
        chatbot_engine::reflections.clear();
        chatbot_engine::LoadChatbotPairs_Reflection();
        usermessages.clear();
        LoadUserMessages();
        Messages::dialogButtons.clear();
        Messages::LoadDialogButtons();
        sounds = std::make_unique<sound::RecordingPlayer>();
        sound::setPlayer(sounds.get());
        w = std::make_unique<kivra::MainWindow>();
        panel = w->chatbotview;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));

        dir->writeFile("deneme.py", kProgram);
        w->openFile(dir->file("deneme.py"));
        editor = w->textPad;
        QVERIFY(editor);
        lines = editor->text().split('\n');
    }
    void cleanup()
    {
        w.reset();
        sound::setPlayer(nullptr);
        sounds.reset();
        chatlog::shutdown();
        dir.reset();
    }

    void offerShowsTheHiddenPanel()
    {
        QVERIFY(panel->isHidden());
        const std::optional<bool> result = handOver({11});
        QCOMPARE(result, std::optional<bool>(true));
        QVERIFY(!panel->isHidden());
        QVERIFY(shown().last().contains(u("Yazdığınız kodlarda 1 adet hata bulunmuştur. Hata(ları)nızı öğrenmek "
                                           "ve yardım almak ister misiniz?")));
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
        QVERIFY(balloon.contains(u("Önerimiz yardımcı olmadıysa doğru yazılmış şu örnekleri inceleyebilirsiniz")));
        for (const QString &example : expected.examples)
            QVERIFY2(balloon.contains(example), qPrintable(example));
        QVERIFY(!balloon.contains(u("Diğer Hata(ları)nızı")));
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
        QVERIFY(shown().last().contains(u("3 adet hata")));
        QVERIFY(clickAndWaitForError("Evet", 1));
        QCOMPARE(panel->line, 2);
        QCOMPARE(panel->trueData, checkerror::checkError().run(lines, 2).suggestedLine);
        QVERIFY(shown().last().contains(u("Hata 2 metni")));
        QVERIFY(shown().last().contains(u("Diğer Hata(ları)nızı da görmek ister misiniz?")));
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

QTEST_MAIN(TstChatPanelErrorHelp)
#include "tst_chatpanel_errorhelp.moc"
