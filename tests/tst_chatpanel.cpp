// The chat panel on its own: its widgets and sizes, the input area's layout,
// the balloon templates, the row rule of the option buttons, the dialogue
// walker, the emoji picker, the clear-chat popup and help links.
#include "Components/ChatBotView/chatbotview.h"
#include "Components/ChatBotView/replace_emoji.h"
#include "Components/LeftMenu/Menus/treehelpdialog.h"
#include "chatbot_testutil.h"
#include "chatlog.h"
#include "modalanswerer.h"
#include "resources.h"
#include "sound.h"
#include "tempprogramdir.h"

#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

QString u(const char *s)
{
    return QString::fromUtf8(s);
}

// A file that can't be opened gives an empty array here, so checks for certain log content fail on
// a missing log.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// The balloons of the message view: every template is one table.
int balloonCount(QTextBrowser *view)
{
    // Looks at the direct children of the root frame, so a table nested inside a balloon is not
    // counted again.
    int n = 0;
    for (QTextFrame *f : view->document()->rootFrame()->childFrames())
        if (qobject_cast<QTextTable *>(f))
            ++n;
    return n;
}

// The option rows: the button texts of each row, top to bottom.
QList<QStringList> optionRows(UcChatBotView &panel)
{
    // Walks the nested layouts: the outer box holds one layout per row. A row without buttons
    // stays in the result as an empty list, which the "empty list" case of rowRule expects.
    QList<QStringList> rows;
    for (int i = 0; i < panel.VBoxUserButtons->count(); ++i) {
        QLayout *row = panel.VBoxUserButtons->itemAt(i)->layout();
        QStringList texts;
        for (int j = 0; row && j < row->count(); ++j) {
            auto *b = qobject_cast<QPushButton *>(row->itemAt(j)->widget());
            if (!b)
                continue;
            // A button with a long text leaves its own text empty and shows the words in a child
            // label, so the label is asked first.
            auto *label = b->findChild<QLabel *>(QStringLiteral("chatButtonLabel"));
            texts << (label ? label->text() : b->text());
        }
        rows << texts;
    }
    return rows;
}

// One unbroken word, unlike narrow(), so there is no blank at which it could wrap.
QString letters(int n, char ch = 'a')
{
    return QString(n, QLatin1Char(ch));
}

// A text of `n` characters that the option buttons can show whole at any
// share of a row: narrow letters in short words.
QString narrow(int n, char ch = 'i')
{
    QString s;
    // Every fourth character is a blank: narrow(10) is "iii iii ii". When n is a multiple of four
    // the text ends in a blank, and that blank counts towards the length.
    for (int k = 0; k < n; ++k)
        s += k % 4 == 3 ? QLatin1Char(' ') : QLatin1Char(ch);
    return s;
}

// Runs `action` on the popup once it is the active popup or modal widget.
void whenPopupOpens(std::function<void(QWidget *)> action)
{
    // Has to be called before the popup is opened, because opening blocks in its own event loop
    // and only a timer can act inside it. The action must close the popup, or the opening call
    // does not return. The timer has no parent and deletes itself.
    auto *timer = new QTimer;
    timer->setInterval(5);
    // Shared, because the counter must outlive this function and belong to the stored callback.
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, action, tries] {
        QWidget *w = QApplication::activePopupWidget();
        if (!w)
            w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) {
            // Gives up after about 1000 ticks of 5 ms, some five seconds. The action then simply
            // does not run, so callers start their result variables with values that fail the
            // later checks.
            if (++*tries > 1000) {
                timer->stop();
                timer->deleteLater();
            }
            return;
        }
        // Stopped before the action runs; otherwise a further tick, fired while the action
        // processes events, could run it a second time.
        timer->stop();
        timer->deleteLater();
        action(w);
    });
    timer->start();
}

// Compares the whole text exactly, Turkish letters included, and returns null when no button
// matches.
QPushButton *buttonWithText(QWidget *w, const QString &text)
{
    for (QPushButton *b : w->findChildren<QPushButton *>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// The help page without a web view.
class RecordingView : public HelpPageView {
public:
    // Keeps the address without loading anything; helpLinkOpensTheHelpMenusPage reads it back
    // through requestedUrl().
    void load(const QUrl &url) override { m_url = url; }
    void setHtml(const QString &) override {}
};

} // namespace

// Each case gets its own program folder, log, canned texts, silent player and fixed clock. The
// panel is not part of that setup: its constructor already reads templates and writes the
// greeting, so tests change files or texts first and call makePanel() afterwards.
class TstChatPanel : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramDir> dir;
    // Owned here, while the sound module gets a plain pointer to it. That pointer must be
    // withdrawn before the player is destroyed, which fixes the order in cleanup().
    std::unique_ptr<sound::RecordingPlayer> sounds;
    QString logPath;

    // The panel has no parent and is not shown. 335 is the fixed width of its frame; tests that
    // need real layout or visibility call show() themselves.
    std::unique_ptr<UcChatBotView> makePanel()
    {
        auto panel = std::make_unique<UcChatBotView>(nullptr);
        panel->resize(335, 700);
        return panel;
    }

    void writeEmoji(const QByteArray &bytes) { dir->writeFile("Data/emoji.txt", bytes); }

private slots:
    void initTestCase() { kivraInitResources(); }

    void init()
    {
        dir = std::make_unique<TempProgramDir>(QStringList{"Config", "Data"});
        logPath = dir->file("Log/chat.log");
        chatlog::setup(logPath);
        // The canned texts are a global that outlives a test, and loading adds to it without
        // clearing. Emptying it first drops what an earlier test left. Loading reads the database
        // in the new folder, so it comes after the folder is made.
        usermessages.clear();
        LoadUserMessages();
        sounds = std::make_unique<sound::RecordingPlayer>();
        sound::setPlayer(sounds.get());
        UcChatBotView::setClock([] { return QTime(9, 5); });
    }
    void cleanup()
    {
        // Clock and link opener are static and may hold lambdas that refer to a test's local
        // variables, so they are replaced before the next test runs.
        UcChatBotView::setClock({});
        UcChatBotView::setHelpLinkOpener({});
        sound::setPlayer(nullptr);
        sounds.reset();
        chatlog::shutdown();
        dir.reset();
    }

    // ------------------------------------------------------------ skeleton

    void constructionGreetsAndLaysOut()
    {
        auto panel = makePanel();
        QCOMPARE(panel->objectName(), QString("Form"));
        QCOMPARE(panel->form, panel.get());
        // The constructor itself posts the greeting, so a new panel already shows one balloon and
        // has set robot_message.
        QCOMPARE(balloonCount(panel->textEdit_message), 1);
        QVERIFY(panel->textEdit_message->toPlainText().contains(usermessages.value("startMessage")));
        QVERIFY(panel->textEdit_message->toPlainText().contains("09:05"));
        QCOMPARE(panel->robot_message, usermessages.value("startMessage"));
        QVERIFY(!panel->answerButton);

        QVERIFY(panel->lineEdit_sendMessage->text().isEmpty());
        QVERIFY(panel->lineEdit_sendMessage->isEnabled());
        QCOMPARE(panel->lineEdit_sendMessage->placeholderText(), u("Bir mesaj yaz..."));
        QVERIFY(panel->frame_userButton->isHidden());
        QCOMPARE(panel->frame_lineEdit->minimumHeight(), 70);
        QCOMPARE(panel->frame_lineEdit->maximumHeight(), 70);
        // The collapsed layout, the same as resizeObjects(70) gives: 70 - 65 = 5 for the input
        // line, 70 - 67 = 3 for the emoji button and 70 - 56 = 14 for the bin.
        QCOMPARE(panel->lineEdit_sendMessage->geometry(), QRect(5, 5, 307, 55));
        QCOMPARE(panel->pushButton_smile->geometry(), QRect(0, 3, 60, 60));
        QCOMPARE(panel->frame_pushButton_trush->geometry(), QRect(260, 14, 60, 60));
        QVERIFY(panel->errorButtons.isEmpty());
        QCOMPARE(panel->answertime, 3);
        QVERIFY(!panel->robottimer->isActive());

        QCOMPARE(panel->label_robot->geometry(), QRect(0, 0, 108, 70));
        QCOMPARE(panel->label_robot->styleSheet(), QString("image: url(:/icon/images/robot.png);"));
        QCOMPARE(panel->pushButton_close->geometry(), QRect(250, 0, 91, 71));
        QCOMPARE(panel->pushButton_close->iconSize(), QSize(60, 45));
        QCOMPARE(panel->pushButton_trush->size(), QSize(37, 37));
        QCOMPARE(panel->frame_sagMenuParent->minimumWidth(), 335);
        QCOMPARE(panel->frame_sagMenuParent->maximumWidth(), 335);
        QCOMPARE(panel->frame_robotImage->minimumHeight(), 70);
        QCOMPARE(panel->frame_robotImage->maximumHeight(), 70);
        QVERIFY(panel->textEdit_message->isReadOnly());
        // The view must not follow links on its own; a click has to arrive as anchorClicked, which
        // the panel turns into a help page.
        QVERIFY(!panel->textEdit_message->openLinks());
        QVERIFY(!panel->textEdit_message->openExternalLinks());

        const QStringList names{"FrameSagMenuParent", "FrameRobotImage", "LabelRobot", "PushButtonFolding",
                                "FrameLineEdit", "FrameUserButton", "LineEditSendMessage", "PushButtonSmile",
                                "PushButtonTrush", "TextEditMessage"};
        for (const QString &name : names)
            QVERIFY2(panel->findChild<QWidget *>(name), qPrintable(name));

        // The greeting's text plays no sound; the log holds the robot line alone.
        QVERIFY(sounds->played.isEmpty());
        const QList<QByteArray> lines = readAll(logPath).split('\n');
        // One record plus the empty part after its line break: the greeting is logged without a
        // user line.
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].startsWith("DEBUG:root: "));
        QVERIFY2(lines[0].endsWith(" -> Ro-Bot   : Nasil yardimci olabilirim?"), lines[0].constData());
    }

    void constructionSurvivesAMissingTemplate()
    {
        // Removed before the panel is built, since the greeting is made in the constructor. The
        // failure must not escape: the panel comes up without a balloon, and the log still gets a
        // robot line with empty text.
        QFile::remove(dir->file("Data/HtmlChatbot/ballon_robot.html"));
        auto panel = makePanel();
        QVERIFY(panel->robot_message.isEmpty());
        QCOMPARE(balloonCount(panel->textEdit_message), 0);
        QVERIFY(readAll(logPath).endsWith(" -> Ro-Bot   : \n"));
    }

    void resizeObjectsPlaces_data()
    {
        QTest::addColumn<double>("height");
        QTest::addColumn<int>("H");
        QTest::newRow("one row") << 139.0 << 139;
        QTest::newRow("collapsed") << 70.0 << 70;
        // The height is a double and is cut, not rounded: 121.9 places the widgets as 121 does.
        QTest::newRow("fraction cut") << 121.9 << 121;
        QTest::newRow("two rows") << 173.0 << 173;
    }
    void resizeObjectsPlaces()
    {
        QFETCH(double, height);
        QFETCH(int, H);
        auto panel = makePanel();
        panel->resizeObjects(height);
        // The option area takes what is left above the 70 pixels of the input line. For 139 that
        // is 69 pixels, with the input line at y = 74, the emoji button at 72 and the bin at 83.
        // For 70 nothing is left.
        QCOMPARE(panel->frame_userButton->geometry(), QRect(0, 0, 317, H - 70));
        QCOMPARE(panel->frame_lineEdit->minimumHeight(), H);
        QCOMPARE(panel->frame_lineEdit->maximumHeight(), H);
        QCOMPARE(panel->lineEdit_sendMessage->geometry(), QRect(5, H - 65, 307, 55));
        QCOMPARE(panel->pushButton_smile->geometry(), QRect(0, H - 67, 60, 60));
        QCOMPARE(panel->frame_pushButton_trush->geometry(), QRect(260, H - 56, 60, 60));
    }

    void collapseForgetsErrorButtons()
    {
        auto panel = makePanel();
        // The second argument marks the buttons as belonging to the error help, which also
        // registers them in errorButtons.
        panel->createUserButton({"Evet", u("Hayır")}, true);
        QCOMPARE(panel->errorButtons.size(), 2);
        panel->resizeObjects(139);
        QCOMPARE(panel->errorButtons.size(), 2);
        // Going back to the collapsed height ends the error help, so its buttons are forgotten;
        // another height, such as 139 above, keeps them.
        panel->resizeObjects(70.0);
        QVERIFY(panel->errorButtons.isEmpty());
    }

    void resizeKeepsTheMessageViewInBounds()
    {
        auto panel = makePanel();
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
        for (const QSize &s : {QSize(335, 400), QSize(335, 1000), QSize(900, 300)}) {
            panel->resize(s);
            // The layout takes up the new size while events are handled, so the sizes are read
            // afterwards.
            QApplication::processEvents();
            QCOMPARE(panel->textEdit_message->minimumSize(), QSize(300, 200));
            // 16777215 is Qt's largest widget size, meaning no limit on the height, while the
            // width stays between 300 and 320 however wide the panel gets.
            QCOMPARE(panel->textEdit_message->maximumSize(), QSize(320, 16777215));
            QVERIFY(panel->textEdit_message->width() >= 300 && panel->textEdit_message->width() <= 320);
            QVERIFY(panel->textEdit_message->height() >= 200);
            // The cursor stands at the end after each resize, where the newest balloon is.
            QVERIFY(panel->textEdit_message->textCursor().atEnd());
        }
    }

    void fontsAndPathsFromTheSettings()
    {
        auto panel = makePanel();
        QCOMPARE(panel->lineEdit_sendMessage->font().family(), QString("Segoe UI"));
        QCOMPARE(panel->lineEdit_sendMessage->font().pointSize(), 10);
        QCOMPARE(panel->textEdit_message->font().family(), QString("Segoe UI"));
        // Both paths end in a slash, so file names can be appended directly.
        QCOMPARE(panel->initHtmlChatbotPaht(), dir->path() + "Data/HtmlChatbot/");
        QCOMPARE(panel->initDataPaht(), dir->path() + "Data/");
    }

    void chatbotEnableSwitchesTheInputOnly()
    {
        auto panel = makePanel();
        panel->createUserButton({"a"}, false);
        panel->setChatbotEnable(false);
        QVERIFY(!panel->lineEdit_sendMessage->isEnabled());
        QVERIFY(!panel->pushButton_smile->isEnabled());
        QVERIFY(!panel->pushButton_trush->isEnabled());
        // The fold button and the options on offer stay usable while typing is switched off.
        // chatButtons is static, hence the access through the class.
        QVERIFY(panel->pushButton_close->isEnabled());
        QVERIFY(UcChatBotView::chatButtons.value(0)->isEnabled());
        panel->setChatbotEnable(true);
        QVERIFY(panel->lineEdit_sendMessage->isEnabled());
    }

    void foldButtonTogglesThePanel()
    {
        auto panel = makePanel();
        panel->show();
        QTest::mouseClick(panel->pushButton_close, Qt::LeftButton);
        QVERIFY(panel->isHidden());
        // closeForm() flips the visibility and returns the new state: true when the panel has just
        // been shown, false when it has just been hidden.
        QCOMPARE(panel->closeForm(), true);
        QVERIFY(!panel->isHidden());
        QCOMPARE(panel->closeForm(), false);
        QVERIFY(panel->isHidden());
    }

    // ------------------------------------------------------------ balloons

    void characterHandling_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<bool>("isUser");
        QTest::addColumn<QString>("out");
        // In a user's text each "<" is escaped, so typed tags appear as text, and the other
        // characters stay. Robot texts are markup, so there just the quoted "<" and "<=" are
        // escaped and real tags keep working.
        QTest::newRow("user less-than") << "a < b" << true << "a &lt; b";
        QTest::newRow("user others stay") << "a > b & 'c' \"d\"" << true << "a > b & 'c' \"d\"";
        QTest::newRow("user tag") << "<b>x</b>" << true << "&lt;b>x&lt;/b>";
        QTest::newRow("robot quoted less-than") << "if a \"<\" b" << false << "if a \"&lt;\" b";
        QTest::newRow("robot quoted less-equal") << "\"<=\"" << false << "\"&lt;=\"";
        QTest::newRow("robot markup stays") << "x<br/>y <b>z</b>" << false << "x<br/>y <b>z</b>";
    }
    void characterHandling()
    {
        QFETCH(QString, in);
        QFETCH(bool, isUser);
        QFETCH(QString, out);
        QCOMPARE(UcChatBotView::htmlCharacterControl(in, isUser), out);
    }

    void templatesAreFilledInOnePass()
    {
        // Doubled braces stand for one brace: "{{{0}}}" becomes the text in single braces, {1} the
        // time, and "}}{{" becomes "}{".
        dir->writeFile("Data/HtmlChatbot/ballon_user.html", "<p>{{{0}}} {1} }}{{</p>");
        auto panel = makePanel();
        // The typed text contains placeholders itself. They must come out unchanged, which holds
        // only if text and time go in together; filling in one after the other would replace the
        // typed {1} with the time.
        const QString typed = u("{1} %1 {0} {{x}} :)");
        const QString shown = replace_emoji::replaceToEmoji(typed);
        QVERIFY(shown.startsWith("{1} %1 {0} {{x}} "));
        // Makes sure the smiley really was converted, so the comparison below also shows that the
        // emoji step comes before the template.
        QVERIFY(shown != typed);
        const auto balloon = panel->userBalloonMessage(typed);
        QVERIFY(balloon);
        QCOMPARE(*balloon, "<p>{" + shown + "} 09:05 }{</p>");
        QCOMPARE(panel->user_message, shown);
    }

    void brokenTemplateFailsTheBalloon_data()
    {
        // A template may use {0}, {1} and doubled braces. A single stray brace, a higher number or
        // a name makes the whole balloon fail, so no half-filled text is shown.
        QTest::addColumn<QByteArray>("tpl");
        QTest::newRow("lone close") << QByteArray("<p>{0}}</p>");
        QTest::newRow("lone open") << QByteArray("<p>{0</p>");
        QTest::newRow("third field") << QByteArray("<p>{2}</p>");
        QTest::newRow("named field") << QByteArray("<p>{text}</p>");
    }
    void brokenTemplateFailsTheBalloon()
    {
        QFETCH(QByteArray, tpl);
        auto panel = makePanel();
        dir->writeFile("Data/HtmlChatbot/ballon_user.html", tpl);
        QVERIFY(!panel->userBalloonMessage(QString("x")));
        dir->writeFile("Data/HtmlChatbot/ballon_robot.html", tpl);
        QVERIFY(!panel->robotBalloonMessage(QString("y")));
        QVERIFY(!panel->answerButton);
    }

    void failedBalloonsSayWhy()
    {
        auto panel = makePanel();
        QFile::remove(dir->file("Data/HtmlChatbot/ballon_robot.html"));
        QFile::remove(dir->file("Data/HtmlChatbot/ballon_user.html"));
        // The prefixes are easy to mix up: "UserBallonError: " belongs to the robot's balloon and
        // "userError: " to the user's.
        const QByteArray robot = chatbottest::captureStdout([&] { QVERIFY(!panel->robotBalloonMessage(QString("x"))); });
        QVERIFY2(robot.startsWith("UserBallonError: "), robot.constData());
        const QByteArray user = chatbottest::captureStdout([&] { QVERIFY(!panel->userBalloonMessage(QString("x"))); });
        QVERIFY2(user.startsWith("userError: "), user.constData());
        // Enter then shows nothing and asks no responder.
        const int before = balloonCount(panel->textEdit_message);
        // The input line is cleared even though the balloon failed, so the typed text is gone,
        // while robot_answer still holds its empty alternative.
        panel->lineEdit_sendMessage->setText("merhaba");
        chatbottest::captureStdout([&] { panel->enterSendAndReceive(); });
        QCOMPARE(balloonCount(panel->textEdit_message), before);
        QVERIFY(std::holds_alternative<std::monostate>(panel->robot_answer));
        QVERIFY(panel->lineEdit_sendMessage->text().isEmpty());
    }

    void optionsThatAreNotOnOfferAreIgnored()
    {
        auto panel = makePanel();
        const QString before = panel->textEdit_message->toHtml();
        panel->chatButtonClicked("a"); // no options at all
        // Set by hand to give the panel one known option. The click on "b" must then change
        // neither the view nor the list of played sounds.
        panel->answerButton = chatbot_engine::ButtonOptions{{"a", 1}};
        panel->chatButtonClicked("b"); // not one of them
        QCOMPARE(panel->textEdit_message->toHtml(), before);
        QVERIFY(sounds->played.isEmpty());
    }

    void emptyTextGivesNoUserBalloon()
    {
        auto panel = makePanel();
        QVERIFY(!panel->userBalloonMessage(QString()));
        QVERIFY(!panel->userBalloonMessage());
    }

    void templateBytesThatDoNotDecodeAreDropped()
    {
        // The two bytes can't occur in UTF-8. They vanish without leaving replacement characters,
        // so "a", the bytes and {0} filled with "x" give "ax".
        dir->writeFile("Data/HtmlChatbot/ballon_user.html", "<p>a\xff\xfe{0}</p>");
        auto panel = makePanel();
        QCOMPARE(*panel->userBalloonMessage(QString("x")), QString("<p>ax</p>"));
    }

    void clockReadsTwoDigits_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("text");
        QTest::newRow("morning") << QTime(9, 5) << "09:05";
        QTest::newRow("evening") << QTime(21, 30) << "21:30";
        // Seconds are cut off: 59 seconds past midnight is still 00:00.
        QTest::newRow("midnight") << QTime(0, 0, 59) << "00:00";
    }
    void clockReadsTwoDigits()
    {
        QFETCH(QTime, time);
        QFETCH(QString, text);
        auto panel = makePanel();
        // Set after the panel was built, which works because currentTime() asks the clock at each
        // call.
        UcChatBotView::setClock([time] { return time; });
        QCOMPARE(panel->currentTime(), text);
    }

    void givenRobotTextPlaysTheSound()
    {
        auto panel = makePanel();
        QVERIFY(panel->robotBalloonMessage(QString("Merhaba")));
        QVERIFY(panel->robotBalloonMessage(u("Nasıl yardımcı olabilirim?")));
        // Two balloons but one sound: the second text is the greeting, which stays silent even
        // when it is passed in explicitly.
        QCOMPARE(sounds->played, QStringList{dir->path() + "Data/Sounds/notification.mp3"});
        QVERIFY(QFile::exists(sounds->played.first()));
    }

    // ------------------------------------------------------------ row rule

    void rowRule_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<int>("height");
        const QString fix = UcChatBotView::fixedBtnTxt;
        const QString nofix = UcChatBotView::noFixedBtnTxt;
        // The expected heights add up: 139 for one row, 34 for each further row and 20 for each
        // text too long for one line. With 5, 40, 41 and 45 letters that is 139 + 2 * 34 + 3 * 20
        // = 267.
        QTest::newRow("yes no") << QStringList{"Evet", u("Hayır")}
                                << QList<QStringList>{{"Evet", u("Hayır")}} << 139;
        QTest::newRow("four error buttons")
            << QStringList{"Evet", u("Hayır"), fix, nofix}
            << QList<QStringList>{{"Evet", u("Hayır")}, {fix, nofix}} << 173;
        QTest::newRow("fix buttons alone") << QStringList{fix, nofix} << QList<QStringList>{{fix, nofix}} << 139;
        QStringList eight;
        for (int i = 0; i < 8; ++i)
            eight << QString::number(100 + i);
        // The rows do not fill evenly: the first takes three of the short texts, the second four,
        // and the last one is left over.
        QTest::newRow("eight short") << eight
                                     << QList<QStringList>{eight.mid(0, 3), eight.mid(3, 4), eight.mid(7)} << 207;
        // Counted in letters where every label fits beside the others.
        QTest::newRow("10 12 20") << QStringList{narrow(10), narrow(12), narrow(20)}
                                  << QList<QStringList>{{narrow(10), narrow(12)}, {narrow(20)}} << 173;
        QTest::newRow("5 40 41 45")
            << QStringList{narrow(5), narrow(40), narrow(41), narrow(45)}
            << QList<QStringList>{{narrow(5)}, {narrow(40), narrow(41)}, {narrow(45)}} << 267;
        // An empty list still gives one empty row and the height of one row; it does not collapse
        // the input area to 70.
        QTest::newRow("empty list") << QStringList{} << QList<QStringList>{{}} << 139;
        QTest::newRow("long first stays") << QStringList{narrow(40), narrow(3)}
                                          << QList<QStringList>{{narrow(40)}, {narrow(3)}} << 193;
        QTest::newRow("long first then no-fix") << QStringList{narrow(40), nofix}
                                                << QList<QStringList>{{narrow(40), nofix}} << 159;
        // Letters are counted as code points. As such the texts have 20 and 17 letters and share a
        // row; counted in UTF-16 units, where each of these emoji takes two, they would have 24
        // and 20.
        const QString emoji20 = QString(u("😀")).repeated(4) + narrow(16);
        const QString emoji17 = QString(u("😀")).repeated(3) + narrow(14);
        QTest::newRow("emoji count as one letter")
            << QStringList{emoji20, emoji17} << QList<QStringList>{{emoji20, emoji17}} << 139;
    }
    void rowRule()
    {
        QFETCH(QStringList, texts);
        QFETCH(QList<QStringList>, rows);
        QFETCH(int, height);
        auto panel = makePanel();
        panel->createUserButton(texts, false);
        QCOMPARE(optionRows(*panel), rows);
        QCOMPARE(panel->frame_lineEdit->maximumHeight(), height);
        QCOMPARE(panel->frame_userButton->geometry().height(), height - 70);
    }

    // Labels that the letter count lets share a row but that do not fit
    // beside each other go one under another; a label too wide for a whole
    // row wraps. Each shows whole on the shown panel.
    void rowsAlsoByWidth_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<QStringList>>("rows");
        // The number of buttons expected to show their text through a wrapping label.
        QTest::addColumn<int>("wrapped");
        const QStringList print{u("sep parametresi"), u("end parametresi"), u("yaygın yazım hataları"),
                                u("virgülle ayrılan değerler")};
        QTest::newRow("two wide labels on the second row")
            << print << QList<QStringList>{{print[0], print[1]}, {print[2]}, {print[3]}} << 0;
        // Its 35 letters are below the 38 from which a text is wrapped for its length, so here it
        // is the measured width alone that makes it wrap.
        const QString wide = QString(u("WWW ")).repeated(9).trimmed(); // 35 letters, wider than a row
        QTest::newRow("wider than a row") << QStringList{u("Evet"), wide}
                                          << QList<QStringList>{{u("Evet")}, {wide}} << 1;
    }
    void rowsAlsoByWidth()
    {
        QFETCH(QStringList, texts);
        QFETCH(QList<QStringList>, rows);
        QFETCH(int, wrapped);
        auto panel = makePanel();
        // Shown before the buttons are made, so that fonts and widths are those of a real window.
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
        panel->createUserButton(texts, false);
        panel->frame_userButton->show();
        QApplication::processEvents();
        QCOMPARE(optionRows(*panel), rows);
        int labels = 0;
        const QRect area = panel->frame_lineEdit->contentsRect();
        for (const auto &b : UcChatBotView::chatButtons) {
            // The static list may still hold buttons that are gone or hidden, and those have no
            // place in the layout to check.
            if (!b || !b->isVisible())
                continue;
            // Button positions are relative to their own parent, so they are mapped to the input
            // area before the two rectangles are compared.
            const QRect r(b->mapTo(panel->frame_lineEdit, QPoint(0, 0)), b->size());
            QVERIFY2(area.contains(r), qPrintable(b->text()));
            if (auto *label = b->findChild<QLabel *>("chatButtonLabel")) {
                ++labels;
                // The label needs no more height at its width than it has, so no wrapped line is
                // cut off.
                QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(label->text()));
                QVERIFY(b->rect().contains(label->geometry()));
            } else {
                // A one-line button needs the width of its text plus 4 pixels.
                QVERIFY2(b->width() >= b->fontMetrics().horizontalAdvance(b->text()) + 4, qPrintable(b->text()));
            }
        }
        QCOMPARE(labels, wrapped);
        // the rows and the input line fit into the input area
        QVERIFY(panel->frame_userButton->height() >= panel->VBoxUserButtons->minimumSize().height());
    }

    void oneAndTwoLineButtons()
    {
        auto panel = makePanel();
        // Tests the limit from both sides: 37 letters stay on one line in a button 35 high, 38 go
        // into a wrapping label in a button up to 52 high.
        panel->createUserButton({narrow(37), letters(38, 'b')}, false);
        QPushButton *one = UcChatBotView::chatButtons.value(0);
        QPushButton *two = UcChatBotView::chatButtons.value(1);
        QVERIFY(one && two);
        QCOMPARE(one->text(), narrow(37));
        QCOMPARE(one->minimumHeight(), 35);
        QCOMPARE(one->maximumHeight(), 35);
        QVERIFY(two->text().isEmpty());
        QCOMPARE(two->maximumHeight(), 52);
        auto *label = two->findChild<QLabel *>("chatButtonLabel");
        QVERIFY(label);
        QVERIFY(label->wordWrap());
        QCOMPARE(label->text(), letters(38, 'b'));
        QCOMPARE(one->objectName(), QString("chatButton"));
        QCOMPARE(one->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(one->font().family(), QString("Segoe UI"));
    }

    void rebuildRetiresTheOldButtons()
    {
        auto panel = makePanel();
        panel->createUserButton({"a", "b"}, false);
        // A guarded pointer turns null when the button is destroyed, which makes the moment of
        // deletion visible.
        const QPointer<QPushButton> old = UcChatBotView::chatButtons.value(0);
        panel->createUserButton({"c"}, false);
        // Old buttons are hidden at once but deleted later, so a rebuild that is started by a
        // button's own click does not destroy that button while the click is still being handled.
        QVERIFY(old);               // only scheduled
        QVERIFY(old->isHidden());
        // No event loop runs between these lines, so the pending deletions have to be carried out
        // explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!old);
        QCOMPARE(optionRows(*panel), QList<QStringList>{{"c"}});
    }

    void errorGroupKeysAndClicks()
    {
        auto panel = makePanel();
        const QString fix = UcChatBotView::fixedBtnTxt;
        const QString nofix = UcChatBotView::noFixedBtnTxt;
        panel->createUserButton({"Evet", u("Hayır"), fix, nofix}, true);
        // The keys are the places in the list passed in, counted from 0.
        QCOMPARE(panel->errorButtons.keys(), (QList<int>{0, 1, 2, 3}));
        QCOMPARE(panel->errorButtons.value(0)->text(), QString("Evet"));
        QCOMPARE(panel->errorButtons.value(3)->text(), nofix);
        // A click goes to the error help with the button's own text: with no
        // pending errors "Hayır" ends the conversation.
        panel->errorButtons.value(1)->click();
        const QString view = panel->textEdit_message->toPlainText();
        QVERIFY(view.contains(u("Hayır")));
        QVERIFY(view.contains(u("Görüşmek Üzere 😊")));
    }

    void sortedByLengthKeepingOrder()
    {
        // Buttons appear by rising text length, whatever their positions. The two texts of length
        // 3 keep their given order, "aaa" before "zzz", so the sort must be stable. The first row
        // takes three buttons and the longest goes below.
        auto panel = makePanel();
        panel->AddUserHelpButton(chatbot_engine::ButtonOptions{{letters(7), 1}, {letters(3), 2}, {letters(5), 3},
                                                               {letters(3, 'z'), 4}});
        QCOMPARE(optionRows(*panel),
                 (QList<QStringList>{{letters(3), letters(3, 'z'), letters(5)}, {letters(7)}}));
        QVERIFY(!panel->frame_userButton->isHidden());
        // No options at all hides the option area and collapses the input area, unlike an empty
        // list passed to createUserButton().
        panel->AddUserHelpButton(std::optional<chatbot_engine::ButtonOptions>());
        QVERIFY(panel->frame_userButton->isHidden());
        QCOMPARE(panel->frame_lineEdit->maximumHeight(), 70);
    }

    // ------------------------------------------------------------ walker

    void walkerOptions_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<int>>("positions");
        QTest::newRow("no options") << ".Q;\n" << QStringList{} << QList<int>{};
        QTest::newRow("A and empty") << ".Q;A | \n" << QStringList{"A", ""} << QList<int>{1, 2};
        // Positions count from 1 in script order. A repeated text is one option that keeps its
        // first place but takes the later position: A stands first with 3, followed by B with 2.
        QTest::newRow("A B A") << ".Q;A | B | A\n" << QStringList{"A", "B"} << QList<int>{3, 2};
    }
    void walkerOptions()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, positions);
        ChatbotAnswer walker{QString()};
        // The tree is set directly, so the case depends on the script alone and not on what the
        // database would answer.
        walker.current = Messages::BuildMessageTree(script);
        const auto options = walker.robotButtonOptions();
        if (texts.isEmpty()) {
            QVERIFY(!options);
            return;
        }
        QVERIFY(options);
        QStringList gotTexts;
        QList<int> gotPositions;
        for (const auto &e : *options) {
            gotTexts << e.first;
            gotPositions << e.second;
        }
        QCOMPARE(gotTexts, texts);
        QCOMPARE(gotPositions, positions);
    }

    void walkerFollowsAndEnds()
    {
        ChatbotAnswer walker{QString()};
        QVERIFY(!walker.current);
        QVERIFY(!walker.robotBalloonMessage());
        QVERIFY(!walker.buttonAnswer(1));

        // The leading dots give the depth. Q has the follow-ups A and B; X lies below A and
        // doesn't count, so option 2 leads to B.
        walker.current = Messages::BuildMessageTree(".Q;a | b | c\n..A;x\n...X;\n..B;\n");
        QCOMPARE(*walker.robotBalloonMessage(), QString("Q"));
        QCOMPARE(*walker.buttonAnswer(2), QString("B"));
        // B has no follow-ups: any option ends the dialogue.
        QCOMPARE(*walker.buttonAnswer(1), usermessages.value("dialogEndMessage"));
        // The end message is given once. After it the walker is empty again, and text, options and
        // answers all come back without a value.
        QVERIFY(!walker.current);
        QVERIFY(!walker.robotBalloonMessage());
        QVERIFY(!walker.robotButtonOptions());
        QVERIFY(!walker.buttonAnswer(1));

        // Three options but two follow-ups: choosing the third must end the dialogue, not read
        // past the list.
        walker.current = Messages::BuildMessageTree(".Q;a | b | c\n..A;x\n..B;\n");
        // Option 3 has no entry in the follow-up list.
        QCOMPARE(*walker.buttonAnswer(3), usermessages.value("dialogEndMessage"));
    }

    void cannedTexts()
    {
        const QString db = dir->file("Config/chatbot-database.db");
        QVERIFY(QFile::remove(db));
        // A named connection, so the default one is left alone.
        QSqlDatabase conn = QSqlDatabase::addDatabase("QSQLITE", "canned");
        conn.setDatabaseName(db);
        QVERIFY(conn.open());
        QSqlQuery q(conn);
        QVERIFY(q.exec("CREATE TABLE StaticMessages (MessageName TEXT, MessageValue TEXT)"));
        // The name startMessage occurs twice; the row read last wins, so "iki" replaces "bir".
        QVERIFY(q.exec("INSERT INTO StaticMessages VALUES ('startMessage', 'bir'), ('other', 'x'), "
                       "('startMessage', 'iki')"));
        conn.close();
        conn = QSqlDatabase();
        QSqlDatabase::removeDatabase("canned");

        usermessages.clear();
        // Shows that loading merges into the existing texts: an entry the table does not mention
        // stays.
        usermessages.insert("kept", "k");
        LoadUserMessages();
        QCOMPARE(usermessages.value("startMessage"), QString("iki"));
        QCOMPARE(usermessages.value("kept"), QString("k"));

        // Without dialogEndMessage every dialogue end fails its balloon.
        ChatbotAnswer walker{QString()};
        // The table above has no dialogEndMessage, and choosing the only option of a tree without
        // follow-ups needs it, hence the exception.
        walker.current = Messages::BuildMessageTree(".Q;a\n");
        QVERIFY_EXCEPTION_THROWN(walker.buttonAnswer(1), std::runtime_error);
    }

    void cannedTextsNeedTheirTable()
    {
        QVERIFY(QFile::remove(dir->file("Config/chatbot-database.db")));
        QVERIFY_EXCEPTION_THROWN(LoadUserMessages(), std::exception);
    }

    void greetingFailsWithoutStartMessage()
    {
        // init() has already loaded the texts, so they are removed again before the constructor
        // looks for the greeting.
        usermessages.clear();
        auto panel = makePanel();
        QCOMPARE(balloonCount(panel->textEdit_message), 0);
        QVERIFY(panel->robot_message.isEmpty());
    }

    // ------------------------------------------------------------ emoji

    void emojiList_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("emoji");
        QTest::newRow("plain") << QByteArray("1F600\n1F44D\n") << QStringList{u("😀"), u("👍")};
        // Each line holds one code point in hexadecimal. Case, surrounding blanks and a 0x prefix
        // do not matter, and the last line may lack its break.
        QTest::newRow("lower case, blanks, 0x, no last break")
            << QByteArray("  1f600 \n0x1F44D\n0X1f60a") << QStringList{u("😀"), u("👍"), u("😊")};
        QTest::newRow("repeated keeps its first place")
            << QByteArray("1F44D\n1F600\n1f44d\n") << QStringList{u("👍"), u("😀")};
        // A lone CR ends a line just as CRLF does, and CRLF counts as one break, not as a break
        // and a blank line.
        QTest::newRow("CR and CRLF") << QByteArray("1F600\r1F44D\r\n1F60A\r\n")
                                     << QStringList{u("😀"), u("👍"), u("😊")};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        // An empty first line makes the whole list empty, even with a valid code after it. A blank
        // line further down is an error instead, as brokenEmojiList shows.
        QTest::newRow("empty first line") << QByteArray("\n1F600\n") << QStringList{};
    }
    void emojiList()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, emoji);
        writeEmoji(file);
        auto panel = makePanel();
        QCOMPARE(panel->get_emoji_codes(), emoji);
    }

    void brokenEmojiList_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("blank line below the first") << QByteArray("1F600\n\n1F44D\n");
        QTest::newRow("not hexadecimal") << QByteArray("1F600\nsmile\n");
        // Unicode ends at 10FFFF, so this is the first value beyond it.
        QTest::newRow("beyond the code space") << QByteArray("110000\n");
        QTest::newRow("negative") << QByteArray("-1F600\n");
        QTest::newRow("not UTF-8") << QByteArray("1F600\n\xff\n");
    }
    void brokenEmojiList()
    {
        QFETCH(QByteArray, file);
        writeEmoji(file);
        // A broken list doesn't hinder building the panel; the exception comes when the list is
        // asked for.
        auto panel = makePanel();
        QVERIFY_EXCEPTION_THROWN(panel->get_emoji_codes(), std::runtime_error);
        // The popup does not open; the learner is told, and the input stays.
        panel->lineEdit_sendMessage->setText("abc");
        ModalAnswerer boxes;
        // The answer is set up before the click, because the warning box blocks until somebody
        // closes it.
        boxes.answer("Tamam");
        panel->pushButton_smile->click();
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.icon(), QMessageBox::Warning);
        QVERIFY(!panel->smileWindow);
        QCOMPARE(panel->lineEdit_sendMessage->text(), QString("abc"));
    }

    void shippedEmojiList()
    {
        auto panel = makePanel();
        const QStringList emoji = panel->get_emoji_codes();
        // The upper bound equals the 120 buttons the popup shows at most, so no shipped emoji is
        // left out.
        QVERIFY2(emoji.size() >= 60 && emoji.size() <= 120, qPrintable(QString::number(emoji.size())));
        for (const QString &e : emoji) {
            QCOMPARE(e.toUcs4().size(), 1);
            QVERIFY(e.toUcs4().first() >= 0x1F000);
        }
    }

    void emojiGrid_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("shown");
        QTest::newRow("seven") << 7 << 2 << 7;
        // Five buttons go in a row. Of 130 codes 120 are shown, in 24 rows; seven codes need two
        // rows.
        QTest::newRow("hundred thirty") << 130 << 24 << 120;
    }
    void emojiGrid()
    {
        QFETCH(int, count);
        QFETCH(int, rows);
        QFETCH(int, shown);
        QByteArray file;
        // Consecutive codes are all different, so none is dropped as a repeat and the count stays
        // exact.
        for (int i = 0; i < count; ++i)
            file += QByteArray::number(0x1F300 + i, 16) + "\n";
        writeEmoji(file);
        auto panel = makePanel();
        // -1 can't come from a real grid, so a popup that did not open fails the comparisons.
        int gridRows = -1;
        int buttons = -1;
        int maxColumn = -1;
        QString lastText;
        whenPopupOpens([&](QWidget *w) {
            QGridLayout *grid = panel->gridLayoutEmoji;
            buttons = grid->count();
            gridRows = 0;
            for (int i = 0; i < grid->count(); ++i) {
                int r, c, rs, cs;
                grid->getItemPosition(i, &r, &c, &rs, &cs);
                gridRows = qMax(gridRows, r + 1);
                if (i == grid->count() - 1)
                    lastText = qobject_cast<QPushButton *>(grid->itemAt(i)->widget())->text();
                maxColumn = qMax(maxColumn, c);
            }
            w->close();
        });
        panel->emojiPopupDialog();
        QCOMPARE(buttons, shown);
        QCOMPARE(gridRows, rows);
        QCOMPARE(maxColumn, qMin(count, 5) - 1);
        // Proves that the surplus is cut at the end: with 130 codes the last button is 0x1F300 +
        // 119 = 0x1F377.
        const char32_t last = char32_t(0x1F300 + shown - 1);
        QCOMPARE(lastText, QString::fromUcs4(&last, 1));
    }

    void emojiPopupAppendsPicksAndStaysOpen()
    {
        writeEmoji("1F600\n1F44D\n1F60A\n");
        auto panel = makePanel();
        panel->show();
        panel->lineEdit_sendMessage->setText("merhaba");
        // The cursor is put inside the word to show that picks are added at the end of the text,
        // not at the cursor.
        panel->lineEdit_sendMessage->setCursorPosition(2);
        bool stillOpen = false;
        QString title;
        QSize minSize, maxSize;
        Qt::WindowFlags flags;
        whenPopupOpens([&](QWidget *w) {
            title = w->windowTitle();
            minSize = w->minimumSize();
            maxSize = w->maximumSize();
            flags = w->windowFlags();
            buttonWithText(w, u("😀"))->click();
            buttonWithText(w, u("😊"))->click();
            buttonWithText(w, u("👍"))->click();
            stillOpen = w->isVisible();
            // Escape closes the popup and so lets the click on the emoji button below return.
            QTest::keyClick(w, Qt::Key_Escape);
        });
        panel->pushButton_smile->click();
        QVERIFY(stillOpen);
        QCOMPARE(title, QString("Emojiler"));
        QCOMPARE(minSize, QSize(270, 380));
        QCOMPARE(maxSize, QSize(270, 380));
        QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
        // Qt::Popup consists of several bits, so the masked value is compared as a whole.
        QCOMPARE(flags & Qt::Popup, Qt::Popup);
        QCOMPARE(panel->lineEdit_sendMessage->text(), u("merhaba 😀 😊 👍"));
        QVERIFY(panel->smileWindow->isHidden());
        QCOMPARE(panel->focusWidget(), panel->lineEdit_sendMessage);

        panel->lineEdit_sendMessage->clear();
        panel->clickeEmojiPushButton(u("😀"));
        // A blank separates a pick from existing text; into an empty line the emoji goes without
        // one.
        QCOMPARE(panel->lineEdit_sendMessage->text(), u("😀"));
    }

    void emptyEmojiListOpensAnEmptyPopup()
    {
        // An empty file is a valid list, so the popup opens without buttons and no warning
        // appears.
        writeEmoji("");
        auto panel = makePanel();
        int buttons = -1;
        whenPopupOpens([&](QWidget *w) {
            buttons = panel->gridLayoutEmoji->count();
            w->close();
        });
        panel->emojiPopupDialog();
        QCOMPARE(buttons, 0);
    }

    // ------------------------------------------------------------ clear chat

    void clearChatPopup()
    {
        auto panel = makePanel();
        panel->show();
        panel->createUserButton({"a", "b"}, false);
        panel->frame_userButton->show();
        panel->lineEdit_sendMessage->setText("taslak");
        // Kept for comparison: clearing the chat empties the view but must leave the log
        // untouched.
        const QByteArray logBefore = readAll(logPath);

        QStringList buttons;
        Qt::WindowFlags flags;
        whenPopupOpens([&](QWidget *w) {
            for (QPushButton *b : w->findChildren<QPushButton *>())
                buttons << b->text();
            flags = w->windowFlags();
            buttonWithText(w, u("Vazgeç"))->click();
        });
        panel->pushButton_trush->click();
        QCOMPARE(buttons, (QStringList{"Sohbeti Sil", u("Vazgeç")}));
        QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
        // Cancelling changes nothing: the greeting, the options and the draft stay, and the focus
        // returns to the input line.
        QCOMPARE(balloonCount(panel->textEdit_message), 1);
        QVERIFY(!panel->frame_userButton->isHidden());
        QCOMPARE(panel->focusWidget(), panel->lineEdit_sendMessage);

        whenPopupOpens([&](QWidget *w) { buttonWithText(w, "Sohbeti Sil")->click(); });
        panel->pushButton_trush->click();
        // Confirming removes the balloons and options and collapses the input area, while the
        // unsent draft stays in the input line.
        QVERIFY(panel->textEdit_message->toPlainText().isEmpty());
        QVERIFY(panel->frame_userButton->isHidden());
        QCOMPARE(panel->frame_lineEdit->maximumHeight(), 70);
        QCOMPARE(panel->lineEdit_sendMessage->text(), QString("taslak"));
        QCOMPARE(readAll(logPath), logBefore);
        QCOMPARE(panel->focusWidget(), panel->lineEdit_sendMessage);

        // An empty view still collapses; Escape closes without clearing.
        panel->resizeObjects(139);
        whenPopupOpens([&](QWidget *w) { buttonWithText(w, "Sohbeti Sil")->click(); });
        panel->trushPopupDialog();
        QCOMPARE(panel->frame_lineEdit->maximumHeight(), 70);
        panel->textEdit_message->append("x");
        whenPopupOpens([&](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); });
        panel->trushPopupDialog();
        QCOMPARE(panel->textEdit_message->toPlainText(), QString("x"));
        // A click outside the popup closes it and clears nothing.
        bool closed = false;
        whenPopupOpens([&](QWidget *w) {
            // A popup receives mouse events from outside its own area too, so the click is sent to
            // it with a position 40 pixels beyond its lower right corner.
            const QPoint outside = w->geometry().bottomRight() + QPoint(40, 40);
            QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFromGlobal(outside));
            closed = w->isHidden();
            // Closes it in any case, so a failed check is reported and the test does not hang in
            // the popup.
            if (!closed)
                w->close();
        });
        panel->trushPopupDialog();
        QVERIFY(closed);
        QCOMPARE(panel->textEdit_message->toPlainText(), QString("x"));
    }

    // ------------------------------------------------------------ links

    void helpLinkOpensThePathAlone()
    {
        auto panel = makePanel();
        QStringList titles;
        // Replaces the opening of the dialog, so the titles can be collected without a window
        // appearing.
        UcChatBotView::setHelpLinkOpener([&](UcChatBotView *, const QString &t) { titles << t; });
        panel->textEdit_message->append(u("<a href=\"Veri Yapıları\">Veri Yapıları</a>"));
        const QString before = panel->textEdit_message->toHtml();
        emit panel->textEdit_message->anchorClicked(QUrl(u("Veri Yapıları")));
        // The title is the decoded path; query and fragment are cut off, so this gives "Döngüler".
        // The empty address after it opens nothing.
        emit panel->textEdit_message->anchorClicked(QUrl(u("D%C3%B6ng%C3%BCler?a=1#b")));
        emit panel->textEdit_message->anchorClicked(QUrl());
        QCOMPARE(titles, (QStringList{u("Veri Yapıları"), u("Döngüler")}));
        // A clicked link must not replace the conversation with another document.
        QCOMPARE(panel->textEdit_message->toHtml(), before);
    }

    void helpLinkOpensTheHelpMenusPage()
    {
        treehelpdialog::TitleTable titles;
        // Ties the page address, fragment included, to the title that links in the chat use.
        titles.set(u("konu_donguler.html#for"), u("Döngüler"));
        treehelpdialog::TreeViewItemFill(titles);
        // The factory is static and shared with other tests, so the old one is kept and put back
        // at the end, where the filled descriptions are cleared as well.
        const auto webViews = TanimSayfasi::viewFactory;
        TanimSayfasi::viewFactory = [] { return new RecordingView; };
        auto panel = makePanel();
        QString title;
        QSize minSize, maxSize;
        // Starts as true, so the check below fails unless the dialog was really inspected.
        bool contextHelp = true;
        QUrl page;
        ModalAnswerer boxes;
        boxes.act([&](QWidget *w) {
            title = w->windowTitle();
            minSize = w->minimumSize();
            maxSize = w->maximumSize();
            contextHelp = w->windowFlags().testFlag(Qt::WindowContextHelpButtonHint);
            if (auto *view = w->findChild<RecordingView *>())
                page = view->requestedUrl();
            w->close();
        });
        // The "#x" of the link plays no part: the page opens at "for", the fragment stored with
        // the title.
        panel->HelpLinkClicked(QUrl(u("D%C3%B6ng%C3%BCler#x")));
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(title, u("Yardım Menüsü"));
        QCOMPARE(minSize, QSize(800, 500));
        QCOMPARE(maxSize, QSize(16777215, 16777215));
        QVERIFY(!contextHelp);
        QCOMPARE(page.fileName(), QString("konu_donguler.html"));
        QCOMPARE(page.fragment(), QString("for"));
        treehelpdialog::descriptions.clear();
        TanimSayfasi::viewFactory = webViews;
    }

    void helpLinkWithoutAPageOpensNothing()
    {
        auto panel = makePanel();
        // The help menu knows no titles in this test: no dialog may wait for a person.
        ModalAnswerer boxes;
        panel->HelpLinkClicked(QUrl("Bilinmeyen Konu"));
        QCOMPARE(boxes.count(), 0);
    }
};

// Unlike the log's tests these create widgets, so they need the main function that sets up a
// QApplication.
QTEST_MAIN(TstChatPanel)
#include "tst_chatpanel.moc"
