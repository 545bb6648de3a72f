// The chat panel: its widgets and sizes, the fold toggle, and the road from
// the input line to the learner's and the robot's balloons.
#include "Components/ChatBotView/chatbotview.h"

#include "Components/ChatBotView/Messages_index.h"
#include "Components/ChatBotView/replace_emoji.h"
#include "configuration.h"
#include "kivra.h"
#include "sound.h"
#include "textrules.h"

#include <QCursor>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QSizePolicy>
#include <QTextBrowser>
#include <QTextCodec>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>
#include <stdexcept>

// This text is also the beginning of noFixedBtnTxt, so a button's text has to be compared whole to
// tell the two apart.
const QString UcChatBotView::fixedBtnTxt = QStringLiteral("Hatalı Satırı Düzelt");
const QString UcChatBotView::noFixedBtnTxt = QStringLiteral("Hatalı Satırı Düzeltme");
// One map for the whole class, not one per panel. QPointer turns null when Qt destroys a button,
// so an entry can outlive its button and has to be tested before use.
QMap<int, QPointer<QPushButton>> UcChatBotView::chatButtons;

namespace {

// The clock sits in a function-local static, built at first use, so setClock works before a panel
// exists. An empty function stands for the system clock.
std::function<QTime()> &clockFn()
{
    static std::function<QTime()> f;
    return f;
}

// One line on standard output, flushed: the panel's failure reports.
void printLine(const QString &line)
{
    // The UTF-8 bytes go out unconverted and with an explicit length, so Turkish letters do not
    // depend on the C locale and a null character would not cut the line short.
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The messages built in this file pass through toStdString, which yields UTF-8, so they are read
// back the same way.
QString errorText(const std::exception &e)
{
    return QString::fromUtf8(e.what());
}

// A balloon template filled in one pass over the template: "{0}" and "{1}"
// take the arguments, "{{" and "}}" stand for a brace. What the arguments
// bring in is never read again, so a learner's "{1}" or "%1" stays as typed.
// Any other use of a brace makes the template unusable.
QString formatTemplate(const QString &tpl, const QStringList &args)
{
    QString out;
    out.reserve(tpl.size() + 64);
    const int n = tpl.size();
    for (int i = 0; i < n; ++i) {
        const QChar ch = tpl.at(i);
        if (ch == QLatin1Char('{')) {
            // The doubled brace is tested before a field is looked for. "{{0}}" thus gives the
            // plain text "{0}": the first pair becomes "{", the 0 is copied, the last pair becomes
            // "}".
            if (i + 1 < n && tpl.at(i + 1) == QLatin1Char('{')) {
                out += QLatin1Char('{');
                ++i;
                continue;
            }
            const int close = tpl.indexOf(QLatin1Char('}'), i + 1);
            if (close < 0)
                throw std::runtime_error("Single '{' encountered in format string");
            const QString field = tpl.mid(i + 1, close - i - 1);
            bool ok = false;
            // toInt also accepts a sign, and "-0" even passes the test for negative numbers, hence
            // the separate look at the first character. An empty field "{}" fails the conversion
            // and throws too.
            const int index = field.toInt(&ok);
            if (!ok || index < 0 || field.startsWith(QLatin1Char('+')) || field.startsWith(QLatin1Char('-')))
                throw std::runtime_error(("unknown field in balloon template: {" + field + "}").toStdString());
            // With the two arguments of a balloon, the text and the time, "{0}" and "{1}" are
            // valid and "{2}" throws.
            if (index >= args.size())
                throw std::runtime_error("Replacement index " + std::to_string(index) +
                                         " out of range for positional args tuple");
            out += args.at(index);
            // Moves to the closing brace; the loop's own step then goes past it. A "}" that
            // reaches the test below is therefore never the end of a valid field.
            i = close;
            continue;
        }
        if (ch == QLatin1Char('}')) {
            if (i + 1 < n && tpl.at(i + 1) == QLatin1Char('}')) {
                out += QLatin1Char('}');
                ++i;
                continue;
            }
            throw std::runtime_error("Single '}' encountered in format string");
        }
        out += ch;
    }
    return out;
}

// Code points, not UTF-16 units: an emoji counts as one letter.
int letters(const QString &s)
{
    return textrules::codePointCount(s);
}

} // namespace

// ---------------------------------------------------------------- construction

UcChatBotView::UcChatBotView(kivra::MainWindow *parent_) : QWidget(parent_), parent(parent_)
{
    try {
        // c stays null when this throws, so code that uses it must test it first.
        c = std::make_unique<Configuration>();
    } catch (const std::exception &e) {
        // Without readable settings the panel still chats; the error help,
        // which asks the settings whether it is wanted, stays off.
        printLine(QStringLiteral("Chatbot Settings Error: ") + errorText(e));
    }
    // The panel is its own Form: the member form points to this object, and hiding form hides the
    // whole panel.
    setupUi(this);
}

UcChatBotView::~UcChatBotView()
{
    // The popups have no parent of their own.
    delete trushWindow.data();
    // Deleting a null pointer does nothing, so a popup that was never opened, or that Qt has
    // already destroyed, needs no test here.
    delete smileWindow.data();
}

void UcChatBotView::setupUi(QWidget *Form)
{
    form = Form;
    Form->setObjectName(QStringLiteral("Form"));

    QSizePolicy sizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    sizePolicy.setHorizontalStretch(0);
    sizePolicy.setVerticalStretch(0);

    // The fallback is set before getfont can throw, so uiFont is usable on either path.
    QFont uiFont(QStringLiteral("Segoe UI"), 10);
    try {
        uiFont = getfont();
    } catch (const std::exception &e) {
        // The panel keeps the built-in font rather than failing the window.
        printLine(QStringLiteral("Chatbot Font Error: ") + errorText(e));
    }

    frame_sagMenuParent = new QFrame(Form);
    frame_sagMenuParent->setObjectName(QStringLiteral("FrameSagMenuParent"));
    frame_sagMenuParent->setFrameShape(QFrame::StyledPanel);
    frame_sagMenuParent->setFrameShadow(QFrame::Raised);
    frame_sagMenuParent->setSizePolicy(sizePolicy);
    // Equal minimum and maximum widths fix the column at 335 pixels, while the height stays free:
    // 16777215 is Qt's upper limit for a widget's size.
    frame_sagMenuParent->setMinimumSize(335, 0);
    frame_sagMenuParent->setMaximumSize(335, 16777215);

    // Header: the robot's picture and the fold button.
    frame_robotImage = new QFrame(frame_sagMenuParent);
    frame_robotImage->setObjectName(QStringLiteral("FrameRobotImage"));
    frame_robotImage->setFrameShape(QFrame::StyledPanel);
    frame_robotImage->setFrameShadow(QFrame::Raised);
    frame_robotImage->setFixedHeight(70);
    label_robot = new QLabel(frame_robotImage);
    answertime = 3;
    robottimer = new QTimer(this);
    // Qt does not support exceptions that leave a slot and travel through its event loop. Handlers
    // that may throw are therefore wrapped like this one, and a failure ends as a printed line.
    connect(robottimer, &QTimer::timeout, this, [this] {
        try {
            timerTimeout();
        } catch (const std::exception &e) {
            printLine(QStringLiteral("timerTimeout: ") + errorText(e));
        }
    });
    label_robot->setObjectName(QStringLiteral("LabelRobot"));
    label_robot->setGeometry(0, 0, 108, 70);
    label_robot->setText(QString());
    label_robot->setStyleSheet(QStringLiteral("image: url(:/icon/images/robot.png);"));

    pushButton_close = new QPushButton(frame_robotImage);
    pushButton_close->setObjectName(QStringLiteral("PushButtonFolding"));
    pushButton_close->setGeometry(250, 0, 91, 71);
    pushButton_close->setText(QString());
    icon = QIcon();
    icon.addPixmap(QPixmap(QStringLiteral(":/icon/images/chatnext.png")), QIcon::Normal, QIcon::Off);
    pushButton_close->setIcon(icon);
    pushButton_close->setIconSize(QSize(60, 45));
    pushButton_close->setCursor(QCursor(Qt::PointingHandCursor));
    connect(pushButton_close, &QPushButton::clicked, this, [this](bool) { closeForm(); });

    // Input area: option buttons above, then the input line, the emoji
    // button and the trash button, placed by resizeObjects.
    frame_lineEdit = new QFrame(frame_sagMenuParent);
    frame_lineEdit->setObjectName(QStringLiteral("FrameLineEdit"));
    frame_lineEdit->setFrameShape(QFrame::StyledPanel);
    frame_lineEdit->setFrameShadow(QFrame::Raised);
    frame_lineEdit->setMinimumSize(130, 70);

    frame_userButton = new QFrame(frame_lineEdit);
    frame_userButton->setObjectName(QStringLiteral("FrameUserButton"));
    frame_userButton->setContentsMargins(0, 0, 0, 0);
    frame_userButton->setFrameShape(QFrame::StyledPanel);
    frame_userButton->setFrameShadow(QFrame::Raised);
    // Hidden until AddUserHelpButton has options to show; the frame has no height of its own until
    // resizeObjects gives it one.
    frame_userButton->hide();
    VBoxUserButtons = new QVBoxLayout(frame_userButton);
    VBoxUserButtons->setContentsMargins(0, 0, 0, 0);

    lineEdit_sendMessage = new QLineEdit(frame_lineEdit);
    lineEdit_sendMessage->setObjectName(QStringLiteral("LineEditSendMessage"));
    // A provisional place, as for the two buttons below: resizeObjects moves all three whenever
    // the input area changes height, the first time while the greeting is built.
    lineEdit_sendMessage->setGeometry(5, 45, 307, 55);
    lineEdit_sendMessage->setSizePolicy(sizePolicy);
    lineEdit_sendMessage->setMaximumSize(16777215, 16777215);
    lineEdit_sendMessage->setCursor(QCursor(Qt::ArrowCursor));
    lineEdit_sendMessage->setEchoMode(QLineEdit::Normal);
    lineEdit_sendMessage->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    lineEdit_sendMessage->setEnabled(true);
    lineEdit_sendMessage->setFocus();
    lineEdit_sendMessage->setFont(uiFont);
    lineEdit_sendMessage->setPlaceholderText(QStringLiteral("Bir mesaj yaz..."));
    connect(lineEdit_sendMessage, &QLineEdit::returnPressed, this, [this] {
        try {
            enterSendAndReceive();
        } catch (const std::exception &e) {
            printLine(QStringLiteral("enterSendAndReceive: ") + errorText(e));
        }
    });

    pushButton_smile = new QPushButton(frame_lineEdit);
    pushButton_smile->setObjectName(QStringLiteral("PushButtonSmile"));
    pushButton_smile->setGeometry(0, 3, 60, 60);
    pushButton_smile->setText(QString());
    // Starts from an empty icon, since addPixmap on the old one would add to the fold button's
    // picture. The fold button is unaffected: QIcon is a value type and setIcon took its own copy.
    icon = QIcon();
    icon.addPixmap(QPixmap(QStringLiteral(":/icon/images/happy.png")), QIcon::Normal, QIcon::Off);
    pushButton_smile->setIcon(icon);
    pushButton_smile->setIconSize(QSize(45, 45));
    pushButton_smile->setCursor(QCursor(Qt::PointingHandCursor));
    connect(pushButton_smile, &QPushButton::clicked, this, [this](bool) {
        try {
            btnSmileClicked();
        } catch (const std::exception &e) {
            printLine(QStringLiteral("btnSmileClicked: ") + errorText(e));
        }
    });

    frame_pushButton_trush = new QFrame(frame_lineEdit);
    frame_pushButton_trush->setGeometry(260, 0, 60, 60);
    frame_pushButton_trush->setFrameShape(QFrame::NoFrame);
    pushButton_trush = new QPushButton(frame_pushButton_trush);
    pushButton_trush->setObjectName(QStringLiteral("PushButtonTrush"));
    pushButton_trush->setFixedSize(37, 37);
    pushButton_trush->move(0, 0);
    pushButton_trush->setText(QString());
    trush_icon = QIcon();
    trush_icon.addPixmap(QPixmap(QStringLiteral(":/icon/images/trash.png")), QIcon::Normal, QIcon::Off);
    pushButton_trush->setIcon(trush_icon);
    pushButton_trush->setIconSize(QSize(37, 37));
    pushButton_trush->setCursor(QCursor(Qt::PointingHandCursor));
    connect(pushButton_trush, &QPushButton::clicked, this, [this](bool) {
        try {
            btnTrushClicked();
        } catch (const std::exception &e) {
            printLine(QStringLiteral("btnTrushClicked: ") + errorText(e));
        }
    });

    // The message view.
    textEdit_message = new QTextBrowser(frame_sagMenuParent);
    textEdit_message->setObjectName(QStringLiteral("TextEditMessage"));
    textEdit_message->setSizePolicy(sizePolicy);
    textEdit_message->setMinimumSize(300, 200);
    // A balloon is only as wide as the view: a code block (<pre>) keeps its
    // line breaks and indentation but wraps a line too long for the panel,
    // where it would otherwise widen its balloon past the view's edge and
    // take the balloon's text along behind a horizontal scroll bar.
    textEdit_message->document()->setDefaultStyleSheet(QStringLiteral("pre { white-space: pre-wrap; }"));

    // Greeting: the input line is empty, so the robot says "startMessage".
    const std::optional<QString> greeting = robotBalloonMessage();
    textEdit_message->append(greeting.value_or(QString()));
    // The log gets the bare robot text, not the balloon with its HTML template. The empty user
    // text means that nobody has typed anything yet.
    log_mesaj_ekle(QString(), robot_message);

    textEdit_message->setFont(uiFont);
    textEdit_message->setReadOnly(true);
    // With links not opened by the view, a click arrives as anchorClicked and the conversation
    // stays in place; otherwise the browser would try to load the link's target over it.
    textEdit_message->setOpenLinks(false);
    textEdit_message->setOpenExternalLinks(false);
    connect(textEdit_message, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) {
        try {
            HelpLinkClicked(url);
        } catch (const std::exception &e) {
            printLine(QStringLiteral("HelpLinkClicked: ") + errorText(e));
        }
    });

    // Created without a parent: gridLayout_2 takes ownership when the layout is added to it below.
    verticalLayout_sagMenu = new QVBoxLayout();
    verticalLayout_sagMenu->setObjectName(QStringLiteral("verticalLayout_sagMenu"));
    verticalLayout_sagMenu->addWidget(frame_robotImage);
    verticalLayout_sagMenu->addWidget(textEdit_message);
    verticalLayout_sagMenu->addWidget(frame_lineEdit);

    gridLayout = new QGridLayout(Form);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->addWidget(frame_sagMenuParent, 0, 0, 1, 1);

    gridLayout_2 = new QGridLayout(frame_sagMenuParent);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->addLayout(verticalLayout_sagMenu, 0, 0, 1, 1);
}

// ---------------------------------------------------------------- layout

bool UcChatBotView::closeForm()
{
    // isHidden asks whether the panel itself was hidden, not whether it can be seen. A panel in a
    // main window that is not on screen yet still counts as shown and gets folded.
    if (!form->isHidden()) {
        form->hide();
        // parent is a QPointer and may be null, for a panel built without a main window or one
        // that outlives it; folding then works without the strip.
        if (QLabel *strip = parent ? parent->label_robot : nullptr) {
            const QPixmap pic(QStringLiteral(":/icon/images/robot-rotate.png"));
            if (!pic.isNull())
                strip->setPixmap(pic.scaled(pic.width() / 3, pic.height() / 3));
            strip->setAlignment(Qt::AlignTop);
            strip->show();
        }
        return false;
    }
    form->show();
    return true;
}

QFont UcChatBotView::getfont()
{
    // Uses its own Configuration rather than c, which may be null. A failure goes to the caller,
    // and setupUi answers it with the fallback font.
    Configuration settings;
    return QFont(settings.getEditorFont(), settings.getEditorFontSize());
}

void UcChatBotView::setChatbotEnable(bool boolValue)
{
    // Blocks typing, the emoji button and the trash button; option buttons already on offer are
    // not touched.
    lineEdit_sendMessage->setEnabled(boolValue);
    pushButton_smile->setEnabled(boolValue);
    pushButton_trush->setEnabled(boolValue);
}

QString UcChatBotView::initHtmlChatbotPaht()
{
    Configuration settings;
    // The parts are joined without a separator, and readTemplate appends the file name directly,
    // so the slashes must come from the parts themselves.
    return settings.getHomeDir() + settings.getHtmlChatbotPath(QStringLiteral("html_chatbot"));
}

QString UcChatBotView::initDataPaht()
{
    Configuration settings;
    return settings.getHomeDir() + settings.getDataDirPath(QStringLiteral("data_directory"));
}

void UcChatBotView::resizeObjects(double parentHeight)
{
    // 70 is the collapsed height, at which no option row is left. Other heights keep the error
    // buttons, so a caller that wants them must not pass 70.
    if (parentHeight == 70)
        errorButtons.clear();
    const int H = int(std::trunc(parentHeight));
    // The lowest 70 pixels belong to the input line and the rest to the options. For 139 the
    // option frame is 69 high and the input line starts at 74; for 70 the frame has no height and
    // the line starts at 5.
    frame_userButton->setGeometry(0, 0, 317, H - 70);
    // Sets minimum and maximum height alike, which enterSendAndReceive reads back to recognise the
    // layout.
    frame_lineEdit->setFixedHeight(H);
    lineEdit_sendMessage->setGeometry(5, H - 65, 307, 55);
    pushButton_smile->setGeometry(0, H - 67, 60, 60);
    frame_pushButton_trush->setGeometry(260, H - 56, 60, 60);
}

void UcChatBotView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    textEdit_message->setMinimumSize(300, 200);
    textEdit_message->setMaximumSize(320, 16777215);
    // A new width wraps the text anew and shifts it, so the view goes back to the latest balloon.
    textEdit_message->moveCursor(QTextCursor::End);
}

void UcChatBotView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Runs at every show event, so also each time closeForm unfolds the panel.
    Messages::prepareExamples();
}

// ---------------------------------------------------------------- conversation

void UcChatBotView::setClock(std::function<QTime()> clock)
{
    // The clock is shared by all panels, so a replacement counts for each of them until it is set
    // again.
    clockFn() = std::move(clock);
}

QString UcChatBotView::currentTime()
{
    // An empty std::function tests false, which selects the system time. The format has 24 hours
    // and leading zeros, so five past nine in the evening reads "21:05".
    const QTime t = clockFn() ? clockFn()() : QTime::currentTime();
    return t.toString(QStringLiteral("HH:mm"));
}

bool UcChatBotView::hasLiveErrorButtons() const
{
    // A destroyed button leaves its entry in the map with a null pointer, so a map that is not
    // empty does not prove that a button is left.
    for (const auto &b : errorButtons)
        if (b)
            return true;
    return false;
}

void UcChatBotView::enterSendAndReceive()
{
    const QString typed = lineEdit_sendMessage->text();
    // resizeObjects fixes both limits to one value, so the two together tell which height was laid
    // out last.
    const bool inputAt139 = frame_lineEdit->minimumHeight() == 139 && frame_lineEdit->maximumHeight() == 139;
    const QString lowered = typed.toLower();
    // Buttons that are gone no longer make "evet" an answer to the error help.
    if (inputAt139 && hasLiveErrorButtons() &&
        (lowered == QStringLiteral("evet") || lowered == QStringLiteral("hayır"))) {
        errorButtonClicked(typed);
    } else {
        const std::optional<QString> balloon = userBalloonMessage();
        // Without a learner's balloon, for empty input or a failed template, the robot is not
        // asked either.
        if (balloon && !balloon->isEmpty()) {
            showUserMessage(*balloon);
            QThread::msleep(200);
            textEdit_message->append(QStringLiteral("\n"));
            textEdit_message->append(robotBalloonMessage().value_or(QString()));
            textEdit_message->append(QStringLiteral("\n"));
        }
    }
    // Cleared only after both balloons are built, because userBalloonMessage and
    // robotBalloonMessage each read the sentence from the input line.
    lineEdit_sendMessage->clear();
    textEdit_message->viewport()->setCursor(Qt::PointingHandCursor);
    textEdit_message->moveCursor(QTextCursor::End);
    log_mesaj_ekle(user_message, robot_message);
}

// Reads the file anew for every balloon, so a changed template shows without a restart. Throws
// when the settings or the file cannot be read; the two balloon methods catch that and return
// none.
QString UcChatBotView::readTemplate(const QString &name)
{
    const QString path = initHtmlChatbotPaht() + name;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(("[Errno 2] No such file or directory: '" + path + "'").toStdString());
    const QByteArray bytes = f.readAll();
    // The templates ship as UTF-8, the encoding of every system the program
    // runs on; undecodable bytes are dropped, not shown as replacement marks.
    QTextCodec *codec = QTextCodec::codecForName("UTF-8");
    QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
    QString text = codec->toUnicode(bytes.constData(), bytes.size(), &state);
    // The converter above has turned each undecodable sequence into U+0000, and this takes those
    // out.
    text.remove(QChar(0));
    return text;
}

std::optional<QString> UcChatBotView::userBalloonMessage(const std::optional<QString> &userMessage)
{
    // Stored before the template is read, so that after a failure there user_message still holds
    // this sentence and not the previous one.
    user_message = userMessage ? *userMessage : lineEdit_sendMessage->text();
    try {
        const QString tpl = readTemplate(QStringLiteral("ballon_user.html"));
        if (user_message.isEmpty())
            return std::nullopt;
        // Emoji come before escaping: in the other order the replacement would be given "&lt;3"
        // where the learner typed "<3".
        user_message = replace_emoji::replaceToEmoji(user_message);
        user_message = htmlCharacterControl(user_message, true);
        return formatTemplate(tpl, {user_message, currentTime()});
    } catch (const std::exception &e) {
        printLine(QStringLiteral("userError: ") + errorText(e));
        return std::nullopt;
    }
}

void UcChatBotView::showUserMessage(const QString &message)
{
    textEdit_message->setAlignment(Qt::AlignLeft);
    textEdit_message->append(message);
}

// A given message wins over ButtonIndex, and ButtonIndex over the input line. Besides returning
// the balloon, the call updates robot_message, answerButton and the option area, and may play the
// sound; appending the balloon is left to the caller.
std::optional<QString> UcChatBotView::robotBalloonMessage(const std::optional<QString> &message,
                                                          std::optional<int> ButtonIndex, bool errorButtons_)
{
    answerButton.reset();
    try {
        const QString tpl = readTemplate(QStringLiteral("ballon_robot.html"));
        robot_message.clear();
        if (message) {
            robot_message = *message;
        } else {
            const QString typed = lineEdit_sendMessage->text();
            bool askOptions = false;
            if (ButtonIndex) {
                // Options can be followed only while the last answer is a dialogue. After a
                // pattern answer, or before any answer, get_if gives null. The walker is changed
                // in place, so the next click continues from the step reached here.
                auto *walker = std::get_if<ChatbotAnswer>(&robot_answer);
                if (!walker)
                    throw std::runtime_error("the last answer has no options to follow");
                const std::optional<QString> next = walker->buttonAnswer(*ButtonIndex);
                if (!next)
                    throw std::runtime_error("the dialogue has ended");
                robot_message = *next;
                askOptions = true;
            } else if (typed.isEmpty()) {
                const auto it = usermessages.constFind(QStringLiteral("startMessage"));
                if (it == usermessages.constEnd())
                    throw std::runtime_error("'startMessage'");
                robot_message = *it;
            } else {
                robot_answer = ChatbotAnswer(typed);
                // This reference points into robot_answer and is invalid once a ChatbotEngine is
                // stored there, which is why the code below asks the variant again instead of
                // using walker.
                const auto &walker = std::get<ChatbotAnswer>(robot_answer);
                // A dialogue step without words is no answer either.
                const std::optional<QString> said = walker.robotBalloonMessage();
                if (said && !said->isEmpty())
                    answerButton = walker.robotButtonOptions();
                else
                    robot_answer = chatbot_engine::ChatbotEngine(typed);
                if (auto *w = std::get_if<ChatbotAnswer>(&robot_answer))
                    robot_message = w->robotBalloonMessage().value_or(QString());
                else
                    robot_message = std::get<chatbot_engine::ChatbotEngine>(robot_answer).robotBalloonMessage();
                askOptions = true;
            }
            // The options are read after the text, when the walker already stands at the new step.
            // At the end of a dialogue current is null, so there are none and the option area
            // collapses.
            if (askOptions) {
                if (auto *w = std::get_if<ChatbotAnswer>(&robot_answer))
                    answerButton = w->robotButtonOptions();
                else
                    answerButton.reset();
            }
        }
        // "Evet" and "Hayır" go straight to the buttons and are not entered in answerButton.
        if (errorButtons_)
            AddUserHelpButton(QStringList{QStringLiteral("Evet"), QStringLiteral("Hayır")}, true);
        else
            AddUserHelpButton(answerButton);
        // Called without isUser, so HTML in the robot's answers, such as help links, stays markup
        // and only the quoted comparison signs are escaped.
        robot_message = htmlCharacterControl(robot_message);
        const QString balloon = formatTemplate(tpl, {robot_message, currentTime()});
        textEdit_message->verticalScrollBar()->setValue(textEdit_message->verticalScrollBar()->maximum());
        // The sound is left out for exactly this sentence, compared after the escaping above; a
        // greeting worded differently in the database would be heard.
        if (robot_message != QStringLiteral("Nasıl yardımcı olabilirim?"))
            playNotification();
        return balloon;
    } catch (const std::exception &e) {
        // Options may have been stored before the failure; without a balloon to go with them none
        // may count as on offer.
        answerButton.reset();
        printLine(QStringLiteral("UserBallonError: ") + errorText(e));
        return std::nullopt;
    }
}

void UcChatBotView::playNotification()
{
    QString home = Configuration::getHomeDir();
    // The folder may come with or without a final slash: "/opt/app/" and "/opt/app" both lead to
    // "/opt/app/Data/Sounds/notification.mp3".
    if (home.endsWith(QLatin1Char('/')))
        home.chop(1);
    sound::player().play(home + QStringLiteral("/Data/Sounds/notification.mp3"));
}

void UcChatBotView::AddUserHelpButton(const std::optional<chatbot_engine::ButtonOptions> &answerButton_,
                                      bool errorButtons_)
{
    // None collapses the area, and the height 70 makes resizeObjects forget the error buttons too.
    // A list that is present but empty is not none: it goes on to createUserButton and the frame
    // is shown.
    if (!answerButton_) {
        resizeObjects(70);
        frame_userButton->hide();
        return;
    }
    // Only the texts go on. The sorting that follows changes their order, so a button's place on
    // screen does not tell the option's position; that stays with the text in the option list.
    QStringList texts;
    for (const auto &entry : *answerButton_)
        texts << entry.first;
    AddUserHelpButton(texts, errorButtons_);
}

void UcChatBotView::AddUserHelpButton(const QStringList &answerButton_, bool errorButtons_)
{
    QStringList sorted = answerButton_;
    // Stable, so texts of equal length keep the script's order: "Tamam", "Hayır", "Evet" become
    // "Evet", "Tamam", "Hayır".
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QString &a, const QString &b) { return letters(a) < letters(b); });
    createUserButton(sorted, errorButtons_);
    frame_userButton->show();
}

QString UcChatBotView::htmlCharacterControl(const QString &words, bool isUser)
{
    QString out = words;
    // In a robot text a quoted "<" is an operator being explained, and the view would otherwise
    // read it as the start of a tag. Other "<" signs stay, so "<b>" still works as markup.
    out.replace(QStringLiteral("\"<\""), QStringLiteral("\"&lt;\""));
    out.replace(QStringLiteral("\"<=\""), QStringLiteral("\"&lt;=\""));
    // A learner's text has no markup of its own, so each remaining "<" is shown as typed: "a<b"
    // becomes "a&lt;b". The replacements above leave no "<" behind in what they changed, so
    // nothing is escaped twice.
    if (isUser)
        out.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    return out;
}
