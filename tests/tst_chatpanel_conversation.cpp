// A conversation with the chat panel of a real main window, driven through
// its widgets and answered from the shipped dialogue database: the greeting,
// the robot strip, typed Turkish questions, option buttons, a help link,
// emoji from the picker, and clearing the chat.
#include "Components/ChatBotView/Messages.h"
#include "Components/ChatBotView/chatbot_engine.h"
#include "Components/ChatBotView/chatbotview.h"
#include "chatlog.h"
#include "kivra.h"
#include "resources.h"
#include "sound.h"
#include "tempprogramdir.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// The tests pass Turkish text and emoji as UTF-8 bytes; decoding them explicitly keeps the
// comparisons independent of the local 8-bit encoding.
QString u(const char *s)
{
    return QString::fromUtf8(s);
}

// Gives an empty array when the file can't be opened, so a missing log shows up as a failed
// comparison in the calling test.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// The plain text of every balloon of the view, oldest first.
QStringList balloons(QTextBrowser *view)
{
    // A balloon is a table directly under the root frame; other frames are skipped. The result is
    // a snapshot, so tests call this again after each exchange.
    QStringList out;
    for (QTextFrame *f : view->document()->rootFrame()->childFrames()) {
        auto *table = qobject_cast<QTextTable *>(f);
        if (!table)
            continue;
        QTextCursor c(view->document());
        c.setPosition(table->firstPosition());
        c.setPosition(table->lastPosition(), QTextCursor::KeepAnchor);
        // selectedText() marks paragraph ends with U+2029, and frame and cell borders with the
        // noncharacters U+FDD0 and U+FDD1. Turning all three into newlines leaves text that can be
        // searched and printed.
        out << c.selectedText().replace(QChar::ParagraphSeparator, '\n').replace(QChar(0xFDD0), '\n')
                   .replace(QChar(0xFDD1), '\n');
    }
    return out;
}

// The visible option buttons, in row order.
QStringList optionTexts(UcChatBotView *panel)
{
    QStringList texts;
    // A hidden frame counts as no options, whatever buttons its layout still holds.
    if (panel->frame_userButton->isHidden())
        return texts;
    for (int i = 0; i < panel->VBoxUserButtons->count(); ++i) {
        QLayout *row = panel->VBoxUserButtons->itemAt(i)->layout();
        // A null row, which comes from an item that is not a layout, ends the inner loop at once
        // instead of being dereferenced.
        for (int j = 0; row && j < row->count(); ++j)
            if (auto *b = qobject_cast<QPushButton *>(row->itemAt(j)->widget())) {
                // The caption may sit in a child label instead of the button itself; the label
                // wins when there is one.
                auto *label = b->findChild<QLabel *>("chatButtonLabel");
                texts << (label ? label->text() : b->text());
            }
    }
    return texts;
}

// Walks the rows as optionTexts() does and compares the same caption, but does not look at whether
// the frame is hidden. The first match is returned, or nullptr when no caption equals the text, so
// callers establish that the button exists before clicking it.
QPushButton *optionButton(UcChatBotView *panel, const QString &text)
{
    for (int i = 0; i < panel->VBoxUserButtons->count(); ++i) {
        QLayout *row = panel->VBoxUserButtons->itemAt(i)->layout();
        for (int j = 0; row && j < row->count(); ++j)
            if (auto *b = qobject_cast<QPushButton *>(row->itemAt(j)->widget())) {
                auto *label = b->findChild<QLabel *>("chatButtonLabel");
                if ((label ? label->text() : b->text()) == text)
                    return b;
            }
    }
    return nullptr;
}

// Runs `action` on the popup once it is open.
void whenPopupOpens(std::function<void(QWidget *)> action)
{
    // Call this before the click that opens the popup: that click may not return until the popup
    // closes, and the timer still fires inside the popup's own event loop. The captures are by
    // value because this function has returned by then.
    auto *timer = new QTimer;
    timer->setInterval(5);
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, action, tries] {
        QWidget *w = QApplication::activePopupWidget();
        if (!w)
            w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) {
            // Gives up on the 1001st miss, after roughly 5 seconds at 5 ms a try, so a popup that
            // never opens does not leave the timer running.
            if (++*tries > 1000) {
                timer->stop();
                timer->deleteLater();
            }
            return;
        }
        // Stopped before the action runs, because the action may process events and would
        // otherwise be started a second time. deleteLater() is used since the timer is still
        // emitting its signal here.
        timer->stop();
        timer->deleteLater();
        action(w);
    });
    timer->start();
}

} // namespace

// Each test gets a fresh program directory, log, sound recorder and main window from init(), so
// counts of balloons, log lines and sounds start from a known state. The tests act through the
// widgets and then read back the view, the option rows and the log file.
class TstChatPanelConversation : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramDir> dir;
    std::unique_ptr<kivra::MainWindow> w;
    std::unique_ptr<sound::RecordingPlayer> sounds;
    // Borrowed from the main window, so it is valid only between init() and the reset of w in
    // cleanup().
    UcChatBotView *panel = nullptr;
    QString logPath;

    // Sends one event per UTF-16 unit, then Return to submit. A character outside the basic plane,
    // such as an emoji, would arrive as two halves.
    void type(const QString &text)
    {
        panel->lineEdit_sendMessage->setFocus();
        // Key by key, as the learner types; Turkish letters come as text.
        for (const QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, panel->lineEdit_sendMessage, Qt::Key_unknown, QString(ch),
                                Qt::NoModifier);
        QTest::keyClick(panel->lineEdit_sendMessage, Qt::Key_Return);
    }
    void openPanel()
    {
        // A failed QVERIFY in here returns from this helper only; the calling test records the
        // failure but carries on.
        QTest::mouseClick(w->label_robot, Qt::LeftButton);
        QVERIFY(!panel->isHidden());
    }

private slots:
    void initTestCase()
    {
        kivraInitResources();
    }

    void init()
    {
        dir = std::make_unique<TempProgramDir>(QStringList{"Config", "Data", "qssfiles"});
        logPath = dir->file("Log/chat.log");
        // The log has to be open before the window is built, because the greeting is written to it
        // during construction.
        chatlog::setup(logPath);
        // What main does before the application's windows exist.
        chatbot_engine::pairs.clear();
        // These containers are global and outlive a single test, so they are emptied before each
        // load to keep one test's data out of the next.
        chatbot_engine::reflections.clear();
        chatbot_engine::LoadChatbotPairs_Reflection();
        usermessages.clear();
        LoadUserMessages();
        Messages::dialogButtons.clear();
        Messages::LoadDialogButtons();
        sounds = std::make_unique<sound::RecordingPlayer>();
        // The player is handed over as a raw pointer while sounds keeps ownership, which is why
        // cleanup() unsets it before destroying the recorder.
        sound::setPlayer(sounds.get());
        w = std::make_unique<kivra::MainWindow>();
        panel = w->chatbotview;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
    void cleanup()
    {
        // The help link test installs a lambda that refers to a local list; removing it here keeps
        // it from being called after that list is gone.
        UcChatBotView::setHelpLinkOpener({});
        // The window goes first, while the sound player, the log and the directory it may still
        // use exist.
        w.reset();
        sound::setPlayer(nullptr);
        sounds.reset();
        chatlog::shutdown();
        dir.reset();
    }

    void greetsBehindTheRobotStrip()
    {
        QVERIFY(panel);
        QCOMPARE(panel->parent.data(), w.get());
        QCOMPARE(panel->width(), 335);
        QVERIFY(panel->isHidden());
        QVERIFY(!w->label_robot->isHidden());
        QCOMPARE(balloons(panel->textEdit_message).size(), 1);
        QVERIFY(balloons(panel->textEdit_message).first().contains(usermessages.value("startMessage")));
        QVERIFY(readAll(logPath).startsWith("DEBUG:root: "));
        // One newline means one finished record: the greeting is the only thing logged so far.
        QCOMPARE(readAll(logPath).count('\n'), 1);

        // A press on the strip opens the panel; the fold button closes it.
        openPanel();
        QVERIFY(w->label_robot->isHidden());
        QTest::mouseClick(panel->pushButton_close, Qt::LeftButton);
        QVERIFY(panel->isHidden());
        QVERIFY(!w->label_robot->isHidden());
        const QPixmap pic(":/icon/images/robot-rotate.png");
        // The strip shows the picture at a third of its size, with integer division: a side of 100
        // pixels would become 33.
        QCOMPARE(w->label_robot->pixmap()->size(), QSize(pic.width() / 3, pic.height() / 3));
        QCOMPARE(w->label_robot->alignment(), Qt::AlignTop);
    }

    void typedQuestionOffersOptionsThatLeadOn()
    {
        openPanel();
        type(u("for döngüsü nasıl yazılır"));
        QCOMPARE(panel->lineEdit_sendMessage->text(), QString());
        QStringList shown = balloons(panel->textEdit_message);
        // The greeting is balloon 0, the typed question 1 and the answer 2; each further exchange
        // adds two more.
        QCOMPARE(shown.size(), 3);
        QVERIFY(shown[1].contains(u("for döngüsü nasıl yazılır")));
        QVERIFY2(shown[2].contains(u("for döngüsü bir listenin")), qPrintable(shown[2]));
        // The options are buttons, never part of the balloon; shortest first.
        QVERIFY(!shown[2].contains(u("belli sayıda tekrar")));
        // The captions are 19, 25 and 26 characters long, which gives this order.
        QCOMPARE(optionTexts(panel), (QStringList{u("belli sayıda tekrar"), u("sıra numarasıyla dolaşmak"),
                                                  u("metnin harflerini dolaşmak")}));
        QVERIFY(panel->answerButton);
        QCOMPARE(sounds->played.size(), 1);

        QPushButton *button = optionButton(panel, u("belli sayıda tekrar"));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        shown = balloons(panel->textEdit_message);
        QCOMPARE(shown.size(), 5);
        QVERIFY(shown[3].contains(u("belli sayıda tekrar")));
        QVERIFY2(shown[4].contains(u("Bir işi 5 kez yapmak için range(5)")), qPrintable(shown[4]));
        // The answer is a last step: no further options.
        QVERIFY(!panel->answerButton);
        QVERIFY(panel->frame_userButton->isHidden());
        QCOMPARE(panel->frame_lineEdit->maximumHeight(), 70);
        QCOMPARE(sounds->played.size(), 2);

        // Five records, each ended by a newline, split into six pieces with an empty last one:
        // greeting, question, answer, clicked option, answer.
        const QList<QByteArray> log = readAll(logPath).split('\n');
        QCOMPARE(log.size(), 6);
        // The log folds Turkish letters to plain ASCII and closes the message with a full stop, so
        // the text differs from what the balloon shows.
        QVERIFY(log[1].contains(" -> Kullanici: for dongusu nasil yazilir."));
        QVERIFY(log[2].contains(" -> Ro-Bot   : <b>for</b> dongusu"));
        QVERIFY(log[3].contains(" -> Kullanici: belli sayida tekrar."));
        QVERIFY(log[4].contains(" -> Ro-Bot   : Bir isi 5 kez"));
        // One exchange, one time stamp.
        QCOMPARE(log[1].mid(12, 23), log[2].mid(12, 23));
    }

    void chatIsAnsweredByTheResponder()
    {
        openPanel();
        type(u("merhaba"));
        const QStringList shown = balloons(panel->textEdit_message);
        QCOMPARE(shown.size(), 3);
        QVERIFY(!shown[2].isEmpty());
        QVERIFY(!panel->answerButton);
        QVERIFY(panel->frame_userButton->isHidden());
        // robot_answer is a variant; the alternative it holds tells which part answered, here the
        // chat engine and not a lesson.
        QVERIFY(std::holds_alternative<chatbot_engine::ChatbotEngine>(panel->robot_answer));

        // A learner's tag is shown as text, not as markup.
        type(u("a <b>kalın</b> mı"));
        // Index 3 is the second typed line, after the greeting and the first exchange.
        QVERIFY(balloons(panel->textEdit_message)[3].contains(u("a <b>kalın</b> mı")));
    }

    // A question on something no lesson covers is told so, with the topics
    // on offer; a feeling gets a kind word, not a lesson its words touch.
    void noLessonOffersTheTopicsAndFeelingsGetAKindWord()
    {
        openPanel();
        type(u("roket yakıtı nasıl üretilir"));
        QStringList shown = balloons(panel->textEdit_message);
        QCOMPARE(shown.size(), 3);
        QVERIFY2(shown[2].contains(u("Bu konuda henüz bir dersim yok")), qPrintable(shown[2]));
        // Besides checking the offer, this proves the button exists, so the lookup on the next
        // line can be clicked without a null check.
        QCOMPARE(optionTexts(panel), QStringList{u("konu listesi")});
        QTest::mouseClick(optionButton(panel, u("konu listesi")), Qt::LeftButton);
        shown = balloons(panel->textEdit_message);
        QCOMPARE(shown.size(), 5);
        QVERIFY2(shown[4].contains(u("Şu konularda sohbet edebiliriz")), qPrintable(shown[4]));

        type(u("bugün matematik sınavım çok kötü geçti"));
        shown = balloons(panel->textEdit_message);
        // The greeting plus three exchanges of two balloons each: 1 + 3 * 2 = 7.
        QCOMPARE(shown.size(), 7);
        QVERIFY(std::holds_alternative<chatbot_engine::ChatbotEngine>(panel->robot_answer));
        QVERIFY(panel->frame_userButton->isHidden());
        QVERIFY2(!shown[6].contains(u("random")), qPrintable(shown[6]));
    }

    void emptyLineSendsNothing()
    {
        openPanel();
        QTest::keyClick(panel->lineEdit_sendMessage, Qt::Key_Return);
        QCOMPARE(balloons(panel->textEdit_message).size(), 1);
        const QList<QByteArray> log = readAll(logPath).split('\n');
        // The greeting, one robot record and the empty piece after the last newline. Return on an
        // empty line thus adds no balloon but does leave a robot record in the log.
        QCOMPARE(log.size(), 3);
        QVERIFY(log[1].contains(" -> Ro-Bot   : "));
    }

    // With no error buttons on offer, "evet" gets a question balloon and a reply like other input,
    // and the reply must not be the farewell.
    void yesAndNoAreOrdinaryWithoutErrorButtons()
    {
        openPanel();
        type("evet");
        QCOMPARE(balloons(panel->textEdit_message).size(), 3);
        QVERIFY(!balloons(panel->textEdit_message)[2].contains(u("Görüşmek Üzere")));
    }

    void helpLinkInABalloonOpensItsTopic()
    {
        QStringList titles;
        // Records the requested titles instead of opening a help topic, so the test can check
        // exactly what the click asked for.
        UcChatBotView::setHelpLinkOpener([&](UcChatBotView *, const QString &t) { titles << t; });
        openPanel();
        type(u("sen kimsin"));
        QPushButton *button = optionButton(panel, u("soldaki menü"));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();

        // Click the link where the view draws it.
        QTextDocument *doc = panel->textEdit_message->document();
        int linkPos = -1;
        for (QTextBlock b = doc->begin(); b.isValid() && linkPos < 0; b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().anchorHref() == u("Temel Kavramlar")) {
                    // A fragment's position lies before its first character; one further puts the
                    // cursor inside the link, so the click lands on the anchor and not on its
                    // edge. The break leaves only the inner loop, and the outer one ends because
                    // linkPos is no longer negative.
                    linkPos = it.fragment().position() + 1;
                    break;
                }
        QVERIFY(linkPos > 0);
        QTextCursor c(doc);
        c.setPosition(linkPos);
        panel->textEdit_message->setTextCursor(c);
        // Scroll first, then take the rectangle: cursorRect() is in viewport coordinates and
        // changes with scrolling. The click below goes to the viewport for the same reason.
        panel->textEdit_message->ensureCursorVisible();
        const QPoint at = panel->textEdit_message->cursorRect(c).center();
        const QString before = panel->textEdit_message->toHtml();
        QTest::mouseClick(panel->textEdit_message->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(titles, QStringList{u("Temel Kavramlar")});
        // Following the link must leave the conversation as it was; a QTextBrowser that navigated
        // by itself would replace the document.
        QCOMPARE(panel->textEdit_message->toHtml(), before);
    }

    void emojiFromThePickerGoOut()
    {
        openPanel();
        panel->lineEdit_sendMessage->setText(u("harika"));
        // Queued before the click on the smile button. Escape closes the picker after the choice,
        // so the click can return even if the picker runs its own event loop.
        whenPopupOpens([](QWidget *popup) {
            for (QPushButton *b : popup->findChildren<QPushButton *>())
                if (b->text() == u("👍")) {
                    b->click();
                    break;
                }
            QTest::keyClick(popup, Qt::Key_Escape);
        });
        QTest::mouseClick(panel->pushButton_smile, Qt::LeftButton);
        // The emoji is added after the existing text with a space between them, and nothing is
        // sent until Return.
        QCOMPARE(panel->lineEdit_sendMessage->text(), u("harika 👍"));
        QTest::keyClick(panel->lineEdit_sendMessage, Qt::Key_Return);
        const QStringList shown = balloons(panel->textEdit_message);
        QCOMPARE(shown.size(), 3);
        QVERIFY(shown[1].contains(u("harika 👍")));
        // The log writes the emoji as its Unicode name in brackets, which keeps the record in
        // ASCII.
        QVERIFY(readAll(logPath).contains("Kullanici: harika [THUMBS UP SIGN]."));
    }

    void clearingTheChatStartsAnEmptyView()
    {
        openPanel();
        type(u("for döngüsü nasıl yazılır"));
        QVERIFY(!panel->frame_userButton->isHidden());
        const QByteArray logBefore = readAll(logPath);
        // Confirms the question that the clear button raises by pressing the button with this
        // caption.
        whenPopupOpens([](QWidget *popup) {
            for (QPushButton *b : popup->findChildren<QPushButton *>())
                if (b->text() == "Sohbeti Sil")
                    b->click();
        });
        QTest::mouseClick(panel->pushButton_trush, Qt::LeftButton);
        // Clearing removes the greeting too, and the option row goes with the balloons, while the
        // log keeps its bytes unchanged.
        QVERIFY(balloons(panel->textEdit_message).isEmpty());
        QVERIFY(panel->frame_userButton->isHidden());
        QCOMPARE(readAll(logPath), logBefore);

        // The next answer with options builds its own buttons in the empty view.
        type(u("while döngüsü nedir"));
        // Only the new question and its answer, since the greeting is not repeated after clearing;
        // in the other tests the same step gives three.
        QCOMPARE(balloons(panel->textEdit_message).size(), 2);
        QCOMPARE(optionTexts(panel), (QStringList{u("sonsuz döngü"), u("doğru cevap beklemek")}));
    }
};

QTEST_MAIN(TstChatPanelConversation)
#include "tst_chatpanel_conversation.moc"
