#pragma once
// The chat-bot side panel at the right edge of the main window, and what the
// program's start-up takes from its module.
//
// The panel shows the conversation with the robot as HTML balloons (the
// templates "ballon_user.html" and "ballon_robot.html" of the chat-bot HTML
// folder, "{0}" the text, "{1}" the time, "{{" and "}}" a brace), answers a
// typed sentence from a dialogue of the dialogue database (ChatbotAnswer) or
// the pattern responder, offers the dialogue's options as buttons, opens help
// pages for links in robot texts, inserts emoji from a popup, clears the chat
// and, after a run with errors, walks the learner through the errors with a
// suggested line for each (RunErrorMessage).
//
// What the rest of the program uses:
//   LoadUserMessages()                 - start-up, after the pattern
//                                        responder's tables and before the
//                                        option table; throws on a database
//                                        without StaticMessages;
//   UcChatBotView(mainWindow)          - built by the main window, which then
//                                        hides `form`;
//   closeForm()                        - the robot strip of the main window;
//   RunErrorMessage(errors, lines)     - after a run whose console lists
//                                        errors; the result says whether the
//                                        call has just shown the hidden panel;
//   ErrorButtonsClear(chatClear)       - when the errors are not handed over;
//   answerButton                       - none while no option is on offer;
//   log_mesaj_ekle(user, robot)        - one exchange into the chat log.
//
// Everything runs on the user-interface thread. Buttons of the panel are
// held by QPointer: the option area is rebuilt from inside a click handler of
// one of its own buttons, so old buttons are only scheduled for deletion.
#include "Components/ChatBotView/Messages.h"
#include "Components/ChatBotView/chatbot_engine.h"
#include "diagnostic.h"

#include <QFont>
#include <QHash>
#include <QIcon>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

class Configuration;
class QDialog;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMovie;
class QPushButton;
class QScrollArea;
class QTextBrowser;
class QTimer;
class QVBoxLayout;

namespace kivra {
class MainWindow;
}
namespace codeeditor {
class CodeEditor;
}

// ---------------------------------------------------------------- canned texts

// Message name to robot text, from table StaticMessages of the dialogue
// database; filled once at start-up, read only afterwards. The panel uses
// "startMessage" (the greeting) and "dialogEndMessage" (a dialogue's end).
extern QHash<QString, QString> usermessages;

// Fills `usermessages` from "SELECT MessageName, MessageValue from
// StaticMessages" (a later row of the same name wins; nothing is emptied
// first). Throws chatbot_db::Error when the database or table is missing.
void LoadUserMessages();

// ---------------------------------------------------------------- dialogue walker

// The dialogue found for one typed sentence, walked option by option.
class ChatbotAnswer {
public:
    // Looks the sentence up (Messages::LoadMessage); throws what it throws.
    explicit ChatbotAnswer(const QString &word);

    // The step the conversation is at; null when no dialogue was found or the
    // dialogue has ended (it then stays null).
    Messages::MessagePtr current;

    // The robot text of the current step; none when `current` is null.
    std::optional<QString> robotBalloonMessage() const;
    // Option text to 1-based position in script order (a repeated text keeps
    // its first place and takes the later position); none for a step whose
    // only option is the empty text, and when `current` is null.
    std::optional<chatbot_engine::ButtonOptions> robotButtonOptions() const;
    // Follows option `index` (1-based): the next step's text, or the canned
    // "dialogEndMessage" when the option leads nowhere. None (and no change)
    // when `current` is null. Throws when the canned text is missing.
    std::optional<QString> buttonAnswer(int index);
};

// ---------------------------------------------------------------- chat log

// Writes one exchange to the chat log as DEBUG records of the root logger:
// " <time> -> Kullanici: <user>." when the folded user text is not empty,
// then always " <time> -> Ro-Bot   : <robot>", both with the same time stamp
// (chatlog::timeStamp) and folded to ASCII by deEmojify.
void log_mesaj_ekle(const QString &mesaj, const QString &el_cevap);

// ASCII text for any text: ASCII characters unchanged, every other character
// replaced by its ASCII transliteration, else by its Unicode name in brackets
// ("[SMILING FACE WITH SMILING EYES]"), else by "[x]".
QString deEmojify(const QString &inputString);

// ---------------------------------------------------------------- the panel

class UcChatBotView : public QWidget {
    Q_OBJECT
public:
    explicit UcChatBotView(kivra::MainWindow *parent = nullptr);
    ~UcChatBotView() override;

    // --- class-wide values
    static const QString fixedBtnTxt;   // "Hatalı Satırı Düzelt"
    static const QString noFixedBtnTxt; // "Hatalı Satırı Düzeltme"
    // Option buttons of the latest build without the error flag, by position.
    static QMap<int, QPointer<QPushButton>> chatButtons;

    // --- construction and layout
    void setupUi(QWidget *Form);
    // Hides a shown panel (the main window's strip comes back; false) or
    // shows a hidden one (true).
    bool closeForm();
    // The input line's and message view's font as the settings file holds it
    // now. Throws SettingsError.
    QFont getfont();
    void setChatbotEnable(bool boolValue);
    // Program folder + html_chatbot / data_directory setting. Throw SettingsError.
    QString initHtmlChatbotPaht();
    QString initDataPaht();
    // Height of the input area; 70 collapses the option area and forgets the
    // error-help buttons. Fractions are cut.
    void resizeObjects(double parentHeight);

    // --- conversation
    void enterSendAndReceive();
    // The learner's balloon for `userMessage` (the input line when none);
    // none for an empty text or a failure ("userError: ...").
    std::optional<QString> userBalloonMessage(const std::optional<QString> &userMessage = std::nullopt);
    void showUserMessage(const QString &message);
    // The robot's balloon: the answer to the input line (the greeting when it
    // is empty), to option `ButtonIndex`, or the given `message`; none on a
    // failure ("UserBallonError: ..."). `errorButtons` offers "Evet" and
    // "Hayır" as error-help buttons.
    std::optional<QString> robotBalloonMessage(const std::optional<QString> &message = std::nullopt,
                                               std::optional<int> ButtonIndex = std::nullopt,
                                               bool errorButtons = false);
    // Shows the options as buttons (sorted by length, shortest first) or, for
    // none, collapses the option area.
    void AddUserHelpButton(const std::optional<chatbot_engine::ButtonOptions> &answerButton,
                           bool errorButtons = false);
    void AddUserHelpButton(const QStringList &answerButton, bool errorButtons = false);
    static QString htmlCharacterControl(const QString &words, bool isUser = false);
    QString currentTime();

    // --- option buttons
    void createUserButton(const QStringList &buttonTextList, bool errorButtons);
    void chatButtonClicked(const QString &buttonText);
    void clearVerticalBoxLayout();
    void clearHorizontalBoxLayout(QHBoxLayout *hbox);
    void HelpLinkClicked(const QUrl &event);

    // --- clear-chat popup
    void btnTrushClicked();
    void trushPopupDialog();
    void trushButtonClicked(const QString &buttonText);

    // --- emoji picker
    void btnSmileClicked();
    void emojiPopupDialog();
    // The emoji of "emoji.txt" in the data folder, distinct, in file order.
    // Throws std::runtime_error (and SettingsError) for a list it cannot read.
    QStringList get_emoji_codes();
    void clickeEmojiPushButton(const QString &emoji);

    // --- error help
    // Offers to explain `runErrors`; `text` are the editor's lines. The fix
    // goes into `editor`, by default the main window's current editor. None
    // when nothing is offered (no errors, chat-bot help switched off).
    std::optional<bool> RunErrorMessage(const DiagnosticList &runErrors, const QStringList &text,
                                        codeeditor::CodeEditor *editor = nullptr);
    void errorButtonClicked(const QString &buttonText);
    void robotProcess();
    void timerTimeout();
    void showRunErrorMessage();
    static QString control(const QString &text);
    void ErrorButtonsClear(bool chatClear = false);

    // --- seams for tests
    // How a help link is opened, given the topic title; the default opens the
    // help menu's page dialog modally and ignores titles it has no page for.
    using HelpLinkOpener = std::function<void(UcChatBotView *panel, const QString &title)>;
    static void setHelpLinkOpener(HelpLinkOpener opener);
    // The clock of the balloon times; an empty function restores the real one.
    static void setClock(std::function<QTime()> clock);
    // The one-sentence reply when the fix cannot be written any more.
    static const QString lineChangedText;
    // The one-sentence reply when writing the suggestion would change
    // nothing.
    static const QString lineUnchangedText;
    // Whether two lines of code are the same but for blanks that change
    // nothing: at the end, between symbols, or more than one between two
    // words. The indentation and text inside quotes count as written.
    static bool sameLineBlanksAside(const QString &a, const QString &b);

    // --- members (the names the other parts of the panel use)
    QPointer<kivra::MainWindow> parent;
    std::unique_ptr<Configuration> c;
    QWidget *form = nullptr;
    int answertime = 3;
    QTimer *robottimer = nullptr;
    QIcon icon;
    QIcon trush_icon;
    std::optional<chatbot_engine::ButtonOptions> answerButton;
    QString robot_message;
    QString user_message;
    std::variant<std::monostate, ChatbotAnswer, chatbot_engine::ChatbotEngine> robot_answer;
    QMap<int, QPointer<QPushButton>> errorButtons;

    // widgets
    QFrame *frame_sagMenuParent = nullptr;
    QFrame *frame_robotImage = nullptr;
    QLabel *label_robot = nullptr;
    QPushButton *pushButton_close = nullptr;
    QFrame *frame_lineEdit = nullptr;
    QFrame *frame_userButton = nullptr;
    QVBoxLayout *VBoxUserButtons = nullptr;
    QLineEdit *lineEdit_sendMessage = nullptr;
    QPushButton *pushButton_smile = nullptr;
    QFrame *frame_pushButton_trush = nullptr;
    QPushButton *pushButton_trush = nullptr;
    QTextBrowser *textEdit_message = nullptr;
    QVBoxLayout *verticalLayout_sagMenu = nullptr;
    QGridLayout *gridLayout = nullptr;
    QGridLayout *gridLayout_2 = nullptr;

    // option rows of the latest build
    QPointer<QHBoxLayout> sagmenuHBox1;
    QPointer<QHBoxLayout> sagmenuHBox;

    // popups (each opening replaces them)
    QPointer<QDialog> trushWindow;
    QPointer<QDialog> smileWindow;
    QPointer<QHBoxLayout> trushNewLayout;
    QPointer<QHBoxLayout> smileNewLayout;
    QPointer<QScrollArea> scrollArea;
    QPointer<QWidget> scrollAreaWidgetContents;
    QPointer<QGridLayout> gridLayoutTrush;
    QPointer<QGridLayout> gridLayoutEmoji;
    QPointer<QPushButton> trushButton;
    QPointer<QPushButton> emojiButton;
    QFont font;
    int item = 0;

    // error help
    DiagnosticList runErrors = DiagnosticList::array();
    QStringList text;
    int line = 0;
    int errorNo = 1;
    QString trueData;
    QPointer<QMovie> movie;
    // The editor the errors came from; the fix goes there only.
    QPointer<codeeditor::CodeEditor> errorEditor;

protected:
    void resizeEvent(QResizeEvent *event) override;
    // The examples of the lessons are prepared, meanwhile, when the panel
    // first shows: the learner's first question need not wait for them.
    void showEvent(QShowEvent *event) override;

private:
    // Writes trueData over line `line` of errorEditor while that line still
    // holds the handed-over text.
    enum class LineFix { Written, Unchanged, Refused };
    LineFix applyLineFix();
    // The width the option buttons' rows have inside the input frame.
    int optionRowWidth();
    bool hasLiveErrorButtons() const;
    QString readTemplate(const QString &name);
    void playNotification();
};
