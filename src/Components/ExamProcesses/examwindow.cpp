/*
 * Runs one classic exam, from the confirmed start to the hand-over of the answer. startButton
 * checks the editor, creates the log file and announces the start to the web service; then the
 * countdowns begin and loadQuestion fetches the pictures, fills the page template and shows the
 * result in the web view. Clicks on pictures come back through the web channel to foo_function,
 * which opens zoom windows. Once the exam has started, the send button, the close button and the
 * end of the time all lead to handOver, and sendExam and m_released record that it succeeded.
 * registerQuestionScheme has to run before the application object is created.
 */
#include "Components/ExamProcesses/examwindow.h"

#include "Components/ExamProcesses/backend.h"
#include "Components/ExamProcesses/imagezoom.h"
#include "Components/ExamProcesses/sendwindow.h"
#include "Components/ExamProcesses/timerwindow.h"
#include "Components/MessageBox/messagebox.h"
#include "configuration.h"
#include "kivra.h"
#include "net/webclient.h"
#include "tabwidget.h"
#include "textrules.h"
#include "ui/sharedgl.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTextBoundaryFinder>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace examClassic {

// ================================================================ helpers

namespace {

// Division rounded down, where C++ rounds towards zero. For -1 and 3600 the quotient is 0 with
// remainder -1; the signs differ, so the result is -1. An exact division is left alone. b must not
// be zero.
qint64 floorDiv(qint64 a, qint64 b)
{
    const qint64 q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// "%02d": at least two characters, a minus sign counting as one.
QString twoDigits(qint64 n)
{
    // -5 gives "-5", which already has two characters, so no zero is put in; 5 gives "05".
    if (n < 0)
        return QLatin1Char('-') + QString::number(-n);
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

// showPage builds the page address from scheme and host, and requestStarted answers for this host
// alone, so both places must use the same constants.
const char *const kScheme = "kivra-exam";
const char *const kPageHost = "soru";
const char *const kExamsPath = "/api/v1/user/student/exams";
// Ends in "/" because fetchImage appends the encoded file name directly.
const char *const kMediaPath = "/api/v1/user/student/media/";

// Serves the composed question pages from memory, each under an address
// that holds a random name, so nothing is written to disk.
class QuestionPages : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void put(const QString &id, const QByteArray &page) { m_pages.insert(id, page); }
    // From here on a request for this id is answered with UrlNotFound; an unknown id changes
    // nothing.
    void drop(const QString &id) { m_pages.remove(id); }

    void requestStarted(QWebEngineUrlRequestJob *job) override
    {
        // The path is "/" followed by the id, so the first character is cut off to get the key
        // used in put.
        const QString id = job->requestUrl().path().mid(1);
        const auto it = m_pages.constFind(id);
        if (job->requestUrl().host() != QLatin1String(kPageHost) || it == m_pages.constEnd()) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        // The job owns the buffer, because the engine reads it after this method has returned. The
        // buffer has its own reference to the bytes, so a drop during the reply does not cut it
        // short.
        auto *buffer = new QBuffer(job);
        buffer->setData(*it);
        // setData has no effect on an open buffer, so the data goes in before open.
        buffer->open(QIODevice::ReadOnly);
        job->reply(QByteArrayLiteral("text/html"), buffer);
    }

private:
    QHash<QString, QByteArray> m_pages;
};

bool schemeRegistered()
{
    // An unknown name yields a default scheme whose name is empty, so the comparison is false
    // until registerQuestionScheme has run.
    return QWebEngineUrlScheme::schemeByName(kScheme).name() == kScheme;
}

QuestionPages *questionPages()
{
    // The profile owns the handler, and the QPointer becomes null if the profile deletes it.
    // Otherwise the one handler is shared by all exam windows, so it is installed once for the
    // scheme.
    static QPointer<QuestionPages> pages;
    if (!pages) {
        QWebEngineProfile *profile = QWebEngineProfile::defaultProfile();
        pages = new QuestionPages(profile);
        profile->installUrlSchemeHandler(kScheme, pages);
    }
    return pages;
}

QString randomName()
{
    // Four 32-bit numbers of eight hex digits give 32 characters. The padding keeps the length
    // fixed: 0x1f becomes "0000001f".
    QString out;
    for (int i = 0; i < 4; ++i)
        out += QString::number(QRandomGenerator::system()->generate(), 16).rightJustified(8, QLatin1Char('0'));
    return out;
}

// Returns null when the value is no object or lacks the key; a member holding JSON null still
// gives a pointer. The pointer leads into the object passed in, so that object must outlive it
// unchanged.
const nlohmann::ordered_json *member(const nlohmann::ordered_json &object, const char *key)
{
    if (!object.is_object())
        return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// The value must be a string, since get throws for other kinds; callers test is_string first or
// rely on startDataReads.
QString jsonText(const nlohmann::ordered_json &value)
{
    return QString::fromStdString(value.get<std::string>());
}

// The start data holds what the page needs, of the kinds it needs.
bool startDataReads(const nlohmann::ordered_json &data)
{
    // The name and the id may be of any kind, because formText can write them all. Their presence
    // is what later lookups with [] depend on.
    const auto *exam = member(data, "exam");
    const auto *question = member(data, "question");
    if (!exam || !member(*exam, "exam_name") || !question || !member(*question, "id"))
        return false;
    // The question text must be a string because showQuestion passes it to jsonText. Missing or
    // null medias mean a question without pictures.
    const auto *text = member(*question, "question");
    const auto *medias = member(*question, "medias");
    return text && text->is_string() && (!medias || medias->is_null() || medias->is_array());
}

// The three refusals of startButton, in the order it tests them: no editor open, more than one
// tab, an editor that already holds text.
const QString kMessage1 = QStringLiteral("Sınava başlamadan önce sadece 1 adet boş kod editörü açmış olmanız ve "
                                         "sınavınız bitene kadar kapatmamanız gerekmektedir.");
const QString kMessage2 = QStringLiteral("Sadece 1 adet boş kod editörü açmış olmanız ve sınavınız bitene kadar "
                                         "kapatmamanız gerekmektedir.");
const QString kMessage3 = QStringLiteral("Kod editörünüz boş olmalıdır ve sınavınız bitene kadar kapatmamanız "
                                         "gerekmektedir.");

} // namespace

// Writes hours, minutes and seconds, so 3725 gives "01:02:05". Rounding down keeps minutes and
// seconds within 0 to 59 below zero too: -1 gives hours -1, minutes 59, seconds 59, shown as
// "-1:59:59".
QString secs_to_minsec(int secs)
{
    // Counted in 64 bits: hours times 3600 leaves an int near its ends.
    const qint64 t = secs;
    const qint64 hours = floorDiv(t, 3600);
    const qint64 minutes = floorDiv(t - hours * 60 * 60, 60);
    const qint64 seconds = t - hours * 60 * 60 - minutes * 60;
    return twoDigits(hours) + QLatin1Char(':') + twoDigits(minutes) + QLatin1Char(':') + twoDigits(seconds);
}

// Turns the record's exam_time, in minutes, into seconds: 45, 45.0 and "45" all give 2700. A
// missing, fractional, unreadable, non-positive or too large value gives no result, and the
// window's constructor then refuses to build the exam. The upper limit is 35791394 minutes, whose
// 2147483640 seconds still fit an int.
std::optional<int> examSeconds(const nlohmann::ordered_json &record)
{
    // The countdowns count whole seconds in an int and end when they reach
    // zero: a length of zero or below would never reach that end.
    constexpr qint64 longest = std::numeric_limits<int>::max() / 60;
    const auto *time = member(record, "exam_time");
    if (!time)
        return std::nullopt;
    qint64 minutes = 0;
    // Tested before the integer branch because is_number_integer is true for unsigned numbers as
    // well. Comparing as unsigned first keeps a value above the signed range from turning negative
    // in the conversion.
    if (time->is_number_unsigned()) {
        const quint64 value = time->get<quint64>();
        if (value > quint64(longest))
            return std::nullopt;
        minutes = qint64(value);
    } else if (time->is_number_integer()) {
        minutes = time->get<qint64>();
    } else if (time->is_number_float()) {
        // Many services write a whole number as 45.0: the value counts.
        const double value = time->get<double>();
        // The range is tested while the value is still a double, since converting one that does
        // not fit an integer is undefined. 45.5 fails the comparison with its floor.
        if (!std::isfinite(value) || value != std::floor(value) || value <= 0 || value > double(longest))
            return std::nullopt;
        minutes = qint64(value);
    } else if (time->is_string()) {
        // "45.0" and "4 5" do not match. A sign is let through, so "-5" gets past this point and
        // is refused by the range test at the end.
        static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]+$"));
        const QString text = jsonText(*time).trimmed();
        if (!whole.match(text).hasMatch())
            return std::nullopt;
        // Digits alone do not guarantee a fit: a number beyond 64 bits clears ok.
        bool ok = false;
        minutes = text.toLongLong(&ok);
        if (!ok)
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    // The common test for every branch: signed and text values have not been checked against
    // either bound before.
    if (minutes <= 0 || minutes > longest)
        return std::nullopt;
    return static_cast<int>(minutes * 60);
}

// Writes a JSON value as text for form fields, names and titles. Strings lose their quotes, true
// becomes "True", null becomes "None", and arrays and objects become JSON text. Integers go
// through dump, so large unsigned ids keep their digits.
QString formText(const nlohmann::ordered_json &value)
{
    if (value.is_string())
        return jsonText(value);
    if (value.is_number_integer())
        return QString::fromStdString(value.dump());
    if (value.is_number_float())
        return textrules::pyFloatRepr(value.get<double>());
    if (value.is_boolean())
        return value.get<bool>() ? QStringLiteral("True") : QStringLiteral("False");
    if (value.is_null())
        return QStringLiteral("None");
    return QString::fromUtf8(textrules::jsonDumps(value, -1, textrules::JsonAscii::Raw));
}

// Makes one folder entry out of a free text: "a/b" becomes "a_b", so the name cannot lead into
// another folder. Empty text, "." and ".." give no result, as they name no file.
std::optional<QString> fileNameComponent(const QString &name)
{
    QString out = name;
    out.replace(QLatin1Char('/'), QLatin1Char('_'));
    out.replace(QChar(0), QLatin1Char('_'));
    if (out.isEmpty() || out == QLatin1String(".") || out == QLatin1String(".."))
        return std::nullopt;
    return out;
}

// Shortens part, never tail, until both fit one file name. With a tail of 20 bytes, 235 remain:
// 120 letters "ş" of two UTF-8 bytes need 240, so 117 of them (234 bytes) are kept.
QString fittedFileName(const QString &part, const QString &tail)
{
    // The longest name one folder entry may have on the usual file systems,
    // in bytes of the name as the system takes it.
    constexpr int longestName = 255;
    int budget = longestName - QFile::encodeName(tail).size();
    if (QFile::encodeName(part).size() <= budget)
        return part + tail;
    // Whole characters only: a letter and its marks stay together.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, part);
    int kept = 0;
    // toNextBoundary returns -1 past the end, which ends the loop. Each turn charges the bytes of
    // one whole character to the budget and moves kept behind it only if it still fits.
    for (int at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
        budget -= QFile::encodeName(part.mid(kept, at - kept)).size();
        if (budget < 0)
            break;
        kept = at;
    }
    return part.left(kept) + tail;
}

// Puts the pictures and the question in place of the words "images" and "metin", wherever they
// occur in the template. Picture 0 becomes an img element with id img0 whose click calls
// func_img0(). The pictures must have passed isPngDataUri: its alphabet has no quote that could
// end the src attribute.
QString composeQuestionPage(const QString &tmpl, const QList<QByteArray> &images, const QString &question)
{
    QString markup;
    for (int n = 0; n < images.size(); ++n) {
        const QString index = QString::number(n);
        markup += QStringLiteral("<img id=\"img") + index + QStringLiteral("\" src=\"")
                  + QString::fromUtf8(images.at(n)) + QStringLiteral("\" onclick='func_img") + index
                  + QStringLiteral("()'/>");
    }
    const QString questionMarkup = QStringLiteral("<b style=\"color:red\">Soru: </b>") + question;
    // One pass over the template: what is put in is never searched again.
    static const QRegularExpression placeholder(QStringLiteral("images|metin"));
    // For "<p>metin</p>" the match covers positions 3 to 8: "<p>" is copied, the question follows,
    // and from moves to 8.
    QString out;
    int from = 0;
    auto it = placeholder.globalMatch(tmpl);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += tmpl.midRef(from, m.capturedStart() - from);
        out += m.captured() == QLatin1String("images") ? markup : questionMarkup;
        from = m.capturedEnd();
    }
    // Copies what follows the last match, or the whole template when there was none.
    out += tmpl.midRef(from);
    return out;
}

// Tests the form of the whole body without decoding it: the prefix, at least one base64 character,
// at most two "=" and nothing after them. A trailing line break is enough to refuse it.
bool isPngDataUri(const QByteArray &body)
{
    static const QByteArray prefix("data:image/png;base64,");
    if (!body.startsWith(prefix) || body.size() == prefix.size())
        return false;
    int i = prefix.size();
    auto base64 = [](char ch) {
        return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '+'
               || ch == '/';
    };
    while (i < body.size() && base64(body.at(i)))
        ++i;
    int padding = 0;
    while (i < body.size() && body.at(i) == '=' && padding < 2) {
        ++i;
        ++padding;
    }
    // The prefix has 22 characters. With "AA==" behind it, i ends at 26, the full size and more
    // than 22 + 2. With "==" alone, i is 24, which is not more than 24, so a body of mere padding
    // is refused.
    return i == body.size() && i > prefix.size() + padding;
}

// Qt wants custom schemes registered before the application object exists. A second call returns
// at once. If the scheme was not registered, showPage hands the page to the view directly.
void registerQuestionScheme()
{
    if (schemeRegistered())
        return;
    QWebEngineUrlScheme scheme(kScheme);
    // Addresses consist of a host and a path without a port, the two parts requestStarted takes
    // apart.
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setDefaultPort(QWebEngineUrlScheme::PortUnspecified);
    // Not a local scheme, nor one allowed local access: the question comes
    // from the web service and must not load the learner's files (or learn
    // which exist). The channel script from the resources loads all the same.
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme);
    QWebEngineUrlScheme::registerScheme(scheme);
}

// ============================================================ ShadowWindow

ShadowWindow::ShadowWindow() : QWidget(nullptr)
{
    // On Windows a translucent background needs a frameless window. Without a system frame there
    // is nothing to drag either, which is why ExamWindow moves itself in its mouse handlers.
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
}

// ================================================================= UI_Exam

UI_Exam::~UI_Exam() = default;

// Builds the widgets and the channel. DURATION_INT must be set before the call, because the
// countdown label is filled from it here.
void UI_Exam::setupUi(ExamWindow *Exam)
{
    m_exam = Exam;
    openImage.clear();

    Exam->setObjectName(QStringLiteral("Exam"));
    // The window is still hidden, so Qt holds the resize event back until it is shown. resizeEvent
    // uses widgets that are created further down and would find none of them now.
    Exam->resize(850, 850);
    QSizePolicy fixed(QSizePolicy::Fixed, QSizePolicy::Fixed);
    fixed.setHorizontalStretch(0);
    fixed.setVerticalStretch(0);
    fixed.setHeightForWidth(false);
    Exam->setSizePolicy(fixed);
    Exam->setLayoutDirection(Qt::LeftToRight);

    verticalLayout = new QVBoxLayout(Exam);
    verticalLayout->setSizeConstraint(QLayout::SetDefaultConstraint);
    verticalLayout->setContentsMargins(13, 13, 13, 13);
    verticalLayout->setSpacing(0);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    titleBar = new QWidget(Exam);
    titleBar->setMinimumSize(0, 30);
    titleBar->setMaximumSize(16777215, 30);
    titleBar->setMouseTracking(true);
    titleBar->setObjectName(QStringLiteral("titleBar"));
    horizontalLayout = new QHBoxLayout(titleBar);
    horizontalLayout->setContentsMargins(0, 0, 20, 0);
    horizontalLayout->setSpacing(6);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));

    title_label = new QLabel(titleBar);
    title_label->setSizePolicy(fixed);
    QFont captionFont(QStringLiteral("Arial"), 17);
    captionFont.setBold(false);
    captionFont.setWeight(50);
    title_label->setFont(captionFont);
    title_label->setMouseTracking(true);
    title_label->setLayoutDirection(Qt::LeftToRight);
    title_label->setAlignment(Qt::AlignCenter);
    // The exam's name comes from the web service: shown as plain text.
    title_label->setTextFormat(Qt::PlainText);
    title_label->setObjectName(QStringLiteral("title_label"));
    horizontalLayout->addWidget(title_label, 0, Qt::AlignHCenter | Qt::AlignVCenter);

    maxBtn = new QPushButton(titleBar);
    maxBtn->setSizePolicy(fixed);
    maxBtn->setFixedSize(18, 18);
    QFont buttonFont;
    buttonFont.setPointSize(10);
    buttonFont.setKerning(true);
    maxBtn->setFont(buttonFont);
    maxBtn->setIcon(QIcon(QStringLiteral(":/icon/images/restore.png")));
    maxBtn->setIconSize(QSize(10, 10));
    maxBtn->setObjectName(QStringLiteral("maxBtn"));
    horizontalLayout->addWidget(maxBtn, 0, Qt::AlignVCenter);
    closeBtn = new QPushButton(titleBar);
    closeBtn->setFixedSize(18, 18);
    closeBtn->setSizePolicy(fixed);
    closeBtn->setIcon(QIcon(QStringLiteral(":/icon/images/close-white.png")));
    closeBtn->setIconSize(QSize(10, 10));
    closeBtn->setObjectName(QStringLiteral("closeBtn"));
    horizontalLayout->addWidget(closeBtn, 0, Qt::AlignVCenter);
    // The title takes all spare width, which pushes the two buttons to the right edge.
    horizontalLayout->setStretch(0, 1);
    verticalLayout->addWidget(titleBar);

    centerStackedWidget = new QStackedWidget(Exam);
    QSizePolicy preferred(QSizePolicy::Preferred, QSizePolicy::Preferred);
    preferred.setHorizontalStretch(0);
    preferred.setVerticalStretch(0);
    centerStackedWidget->setSizePolicy(preferred);
    centerStackedWidget->setFrameShape(QFrame::NoFrame);
    centerStackedWidget->setObjectName(QStringLiteral("centerStackedWidget"));

    examPage = new QWidget;
    examPage->setSizePolicy(fixed);
    examPage->setStyleSheet(QStringLiteral("QWidget#examPage{background-color:#202020;background-image: "
                                           "url(:/icon/images/exam-background.png);background-repeat: no-repeat;"
                                           "background-position: center;}"));
    examPage->setObjectName(QStringLiteral("examPage"));
    verticalLayout_2 = new QVBoxLayout(examPage);
    verticalLayout_2->setSizeConstraint(QLayout::SetDefaultConstraint);
    verticalLayout_2->setContentsMargins(20, 20, 20, 50);
    verticalLayout_2->setSpacing(20);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));

    // The view's page (transparent, empty, with the channel below) is made
    // when the window is first shown: an exam window that is never shown
    // starts no web engine. Without the GL context no view is made: a
    // notice stands in the question's place, and the exam goes on.
    textQuestionHtmlView = sharedgl::newWebView(examPage);
    if (!textQuestionHtmlView)
        questionNotice = sharedgl::unavailableNotice(examPage);

    const QString buttonSheet = QStringLiteral("QPushButton{background-color:transparent;color: #fff}");
    startExamBtn = new QPushButton(examPage);
    // The page's buttons get fixed positions; the countdown label and the question are placed in
    // resizeEvent.
    startExamBtn->setGeometry(5, 5, 50, 50);
    startExamBtn->setStyleSheet(buttonSheet);
    startExamBtn->setIcon(QIcon(QStringLiteral(":/icon/images/start.png")));
    startExamBtn->setIconSize(QSize(45, 45));
    startExamBtn->setCursor(Qt::PointingHandCursor);
    startExamBtn->setToolTip(QStringLiteral("Sınavı Başlat"));
    startExamBtn->setEnabled(true);
    startExamBtn->setObjectName(QStringLiteral("startExamBtn"));

    sendExamBtn = new QPushButton(examPage);
    sendExamBtn->setMinimumSize(50, 50);
    sendExamBtn->setGeometry(56, 5, 50, 50);
    sendExamBtn->setStyleSheet(buttonSheet);
    sendExamBtn->setIcon(QIcon(QStringLiteral(":/icon/images/sendexam.png")));
    sendExamBtn->setIconSize(QSize(45, 45));
    sendExamBtn->setCursor(Qt::PointingHandCursor);
    // Stays disabled until startButton has succeeded, since there is nothing to hand over before.
    sendExamBtn->setEnabled(false);
    sendExamBtn->setToolTip(QStringLiteral("Sınavı Gönder"));
    sendExamBtn->setObjectName(QStringLiteral("sendExamBtn"));

    reloadQuestionBtn = new QPushButton(QStringLiteral("Soruyu yeniden yükle"), examPage);
    reloadQuestionBtn->setStyleSheet(QStringLiteral("QPushButton{background-color:#0070ba;color:#fff;border:none;"
                                                    "border-radius:4px;padding:6px 14px;font-size:11pt;}"
                                                    "QPushButton:hover{background-color:#0a84d6;}"));
    reloadQuestionBtn->setCursor(Qt::PointingHandCursor);
    reloadQuestionBtn->setToolTip(QStringLiteral("Sınav sorusunu yeniden yüklemeyi dener; süreniz işlemeye devam "
                                                 "eder."));
    // The size must be settled first, because the next line centres the button by its height in
    // the 50 pixel row of buttons: a height of 30 gives y = 5 + 10 = 15. x = 120 leaves a gap
    // after the send button, which ends at 106.
    reloadQuestionBtn->adjustSize();
    reloadQuestionBtn->move(120, 5 + (50 - reloadQuestionBtn->height()) / 2);
    reloadQuestionBtn->hide();
    reloadQuestionBtn->setObjectName(QStringLiteral("reloadQuestionBtn"));

    timerLabel = new QLabel(examPage);
    timerLabel->setStyleSheet(QStringLiteral("font: 36pt \"MS Shell Dlg 2\";color: #ff1f3d;"));
    timerLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    // update_gui below shows this value, so it has to be set first. The timer is merely created
    // here; startButton connects and starts it.
    time_left_int = DURATION_INT;
    timer = new QTimer(Exam);
    Exam->update_gui();

    centerStackedWidget->addWidget(examPage);
    verticalLayout->addWidget(centerStackedWidget);

    statusBarExam = new QWidget(Exam);
    statusBarExam->setSizePolicy(preferred);
    statusBarExam->setMinimumSize(0, 30);
    statusBarExam->setMaximumSize(16777215, 30);
    statusBarExam->setObjectName(QStringLiteral("statusBarExam"));
    horizontalLayout_3 = new QHBoxLayout(statusBarExam);
    horizontalLayout_3->setContentsMargins(20, 0, 20, 0);
    horizontalLayout_3->setSpacing(0);
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    ipInfo = new QLabel(statusBarExam);
    ipInfo->setStyleSheet(QStringLiteral(".QLabel{color:white;background:#202020}"));
    ipInfo->setObjectName(QStringLiteral("ipInfo"));
    horizontalLayout_3->addWidget(ipInfo, 0, Qt::AlignLeft | Qt::AlignVCenter);
    verticalLayout->addWidget(statusBarExam);

    retranslateUi(Exam);
    centerStackedWidget->setCurrentIndex(0);

    QObject::connect(closeBtn, &QPushButton::clicked, Exam, [Exam] { Exam->examClose(); });
    QObject::connect(maxBtn, &QPushButton::clicked, Exam, [this] { maxAndNormal(); });

    // The window owns the bridge as a child. The destructor resets the channel in its body, before
    // the children are deleted, so the channel does not outlive the object registered with it.
    auto *bridge = new Backend(Exam);
    QObject::connect(bridge, &Backend::valueChanged, Exam, &ExamWindow::foo_function);
    channel = std::make_unique<QWebChannel>();
    // The page's script finds the bridge under this name, so the name and the template must agree.
    channel->registerObject(QStringLiteral("backend"), bridge);

    c = std::make_unique<Configuration>();
}

void UI_Exam::preparePage()
{
    // Called from showEvent and again from showPage. The flag matters: a second run would load the
    // empty page over a question already shown.
    if (m_pageReady || !textQuestionHtmlView)
        return;
    m_pageReady = true;
    textQuestionHtmlView->page()->setBackgroundColor(Qt::transparent);
    textQuestionHtmlView->setHtml(QString());
    textQuestionHtmlView->page()->setWebChannel(channel.get());
}

void UI_Exam::retranslateUi(QWidget *Exam)
{
    Exam->setWindowTitle(QCoreApplication::translate("Exam", "Sınav Pencereniz"));
    ipInfo->setText(QCoreApplication::translate("Start", "Sınavı başlattığınızda işlemi geri alamazsınız. Süre "
                                                         "bitimine kadar göndermediyseniz cevaplarınız otomatik "
                                                         "gönderilir."));
}

void UI_Exam::maxAndNormal()
{
    if (!m_exam)
        return;
    if (m_exam->isMaximized())
        m_exam->showNormal();
    else
        m_exam->showMaximized();
}

QString UI_Exam::initHtmlExamPath() const
{
    // The parts are joined without a separator, and showQuestion appends the template's name in
    // the same way, so the setting has to end in "/". A missing setting raises SettingsError,
    // which showQuestion catches.
    return Configuration::getHomeDir() + c->getHtmlExamPath(QStringLiteral("html_exam"));
}

// ============================================================== ExamWindow

ExamWindow::ExamWindow(kivra::MainWindow *mainWindow, const QString &token_, const nlohmann::ordered_json &info)
    : ShadowWindow()
{
    setWindowIcon(QIcon(QStringLiteral(":/icon/images/start.png")));
    // Checked before any child widget is made. When the constructor throws, the destructor does
    // not run, so its use of the timer cannot meet an unset pointer.
    const std::optional<int> seconds = examSeconds(info);
    if (!seconds)
        throw std::invalid_argument("sınavın süresi (exam_time) sıfırdan büyük bir tam sayı değil");
    DURATION_INT = *seconds;
    const auto *name = member(info, "exam_name");
    lesson = name ? formText(*name) : QString();
    parent = mainWindow;
    images.clear();
    token = token_;
    isStarted = false;
    questionInfo = info;
    // The order counts: setupUi reads DURATION_INT and creates the buttons that inicializao
    // connects.
    setupUi(this);
    inicializao();
    leftButtonPress = false;
    movePoint = QPoint(0, 0);
    IsExamStarted = false;
    title_label->setText(lesson);
    sendExam = nullptr;
}

ExamWindow::~ExamWindow()
{
    // No tick may arrive while the parts it uses are taken down.
    timer->stop();
    // These windows may be gone already; their pointers are then null and delete does nothing.
    delete timerWindow.data();
    delete sendExam.data();
    // The frames go while openImage still exists, since each was given a pointer to that list.
    for (const QPointer<Frame> &frame : m_frames)
        delete frame.data();
    // The page store belongs to the profile and outlives this window, so its entry has to be
    // removed here.
    if (!m_pageId.isEmpty() && schemeRegistered())
        questionPages()->drop(m_pageId);
    // The page goes before the channel it was given.
    delete textQuestionHtmlView;
    textQuestionHtmlView = nullptr;
    channel.reset();
    // The main window may already point to a newer exam window, which must stay registered.
    if (parent && parent->ExamWindow == this)
        parent->ExamWindow = nullptr;
}

void ExamWindow::inicializao()
{
    connect(startExamBtn, &QPushButton::clicked, this, [this] { startExamClick(); });
    connect(sendExamBtn, &QPushButton::clicked, this, [this] { sendExamClick(); });
    connect(reloadQuestionBtn, &QPushButton::clicked, this, [this] { loadQuestion(); });
}

void ExamWindow::startExamClick()
{
    // Nothing starts yet: startButton is passed as the action for the answer yes.
    CustomizeMessageBox_Yes_No_About(QStringLiteral("<b>%1</b> adlı sınavınızı başlatmak istediğinize emin misiniz?<br/>"
                                                    "Bu işlem <b>geri alınamaz.</b>"),
                                     lesson, [this] { startButton(); }, {}, Qt::RichText);
}

// Starts the exam in steps that can still be undone until the web service has agreed. Every early
// return leaves isStarted false, so the learner can correct the cause and click again. After
// success the same flag turns further calls away.
void ExamWindow::startButton()
{
    if (isStarted || !parent)
        return;
    tabwidget::TabWidget *notebook = parent->notebook;
    if (!notebook || notebook->currentIndex() == -1 || !parent->textPad) {
        CustomizeMessageBox_Ok(kMessage1, QMessageBox::Critical);
        return;
    }
    if (notebook->count() > 1) {
        CustomizeMessageBox_Ok(kMessage2, QMessageBox::Critical);
        return;
    }
    if (!parent->textPad->text().isEmpty()) {
        CustomizeMessageBox_Ok(kMessage3, QMessageBox::Critical);
        return;
    }

    try {
        // Done before the web service is told, because a missing log file must not leave an exam
        // running there.
        setExamLogFileName();
    } catch (const std::exception &e) {
        CustomizeMessageBox_Ok(QStringLiteral("Sınav kayıt dosyası oluşturulamadığı için sınav başlatılamadı: ")
                                   + QString::fromUtf8(e.what()),
                               QMessageBox::Critical, Qt::PlainText);
        return;
    }
    // The exam starts on the web service before its countdown does; a start
    // that fails leaves the exam as it was, so the learner can try again.
    QString why;
    const std::optional<nlohmann::ordered_json> data = fetchExam(&why);
    if (!data) {
        // Removes the file only if this attempt made it; a file that existed before is kept.
        if (m_logCreated)
            QFile::remove(file_to_write);
        file_to_write.clear();
        CustomizeMessageBox_Ok(QStringLiteral("Sınavınız başlatılamadı: ") + why, QMessageBox::Critical,
                               Qt::PlainText);
        return;
    }
    // Kept for the whole exam, so loadQuestion can retry the pictures and the page without
    // starting the exam again.
    m_startData = *data;

    isStarted = true;
    answerEditor = parent->textPad;
    startExamBtn->setEnabled(false);
    sendExamBtn->setEnabled(true);
    time_left_int = DURATION_INT;
    // Connected here once, under the protection of isStarted: a second connection would take off
    // two seconds per tick.
    connect(timer, &QTimer::timeout, this, &ExamWindow::timerTimeout);
    timerLabel->setStyleSheet(QStringLiteral("font: 36pt \"MS Shell Dlg 2\";color: #202020; border:none;"));
    // The separate countdown window has its own timer. It gets the same number of seconds and is
    // started right before the main timer, so both begin together.
    timerWindow = new TimerWindow(time_left_int, this);
    timerWindow->timerWidget->timer->start(1000);
    timer->start(1000);
    IsExamStarted = true;
    // The log file name and the title label already use the name from the exam record; later uses,
    // such as the zoom windows, take the one from the start data.
    lesson = formText(m_startData["exam"]["exam_name"]);
    // Comes last because it can wait on downloads and on the learner's answer to a message, while
    // the exam state must already be complete.
    loadQuestion();
}

void ExamWindow::timerTimeout()
{
    time_left_int -= 1;
    // The test for exactly zero works because examSeconds admits no length of zero or below and
    // each tick takes off one second.
    if (time_left_int == 0) {
        if (timerWindow)
            timerWindow->close();
        // Goes through closeEvent and examClose to handOver, so running out of time takes the same
        // way as the send button.
        close();
    }
    // The window still exists after close(), because both release paths use deleteLater.
    update_gui();
}

void ExamWindow::update_gui()
{
    timerLabel->setText(secs_to_minsec(time_left_int));
}

void ExamWindow::sendExamClick()
{
    handOver();
}

void ExamWindow::examClose()
{
    // A started exam is never simply closed; it has to pass through handOver.
    if (IsExamStarted) {
        handOver();
    } else {
        if (parent)
            parent->openExam = QString();
        // From the close button this sends a close event, which calls examClose again. From
        // closeEvent the call returns at once, since Qt notes that the widget is already closing,
        // so the two do not call each other endlessly.
        close();
    }
}

void ExamWindow::handOver()
{
    // One hand-over at a time; none once the exam went to the submission.
    if (m_handingOver || sendExam || m_released)
        return;
    m_handingOver = true;
    // The countdown stands still here. The remaining time, the timer and the tick handler go to
    // SendWindow, as this method does not restart the countdown itself.
    timer->stop();
    QPointer<ExamWindow> self(this);
    auto *send = new SendWindow(this, startExamBtn, time_left_int, timer, [this] { timerTimeout(); });
    if (!self) // cannot happen: nothing releases the window during its hand-over
        return;
    m_handingOver = false;
    // The outcome is read right after construction, so the SendWindow constructor must not return
    // before it is settled.
    if (send->submitted) {
        // Set before anything is closed: a close event arriving from now on finds sendExam and
        // starts no second hand-over.
        sendExam = send;
        m_released = true;
        timer->stop();
        if (timerWindow)
            timerWindow->close();
        // A zoom window the learner has already closed may have left a null pointer.
        for (const QPointer<Frame> &frame : m_frames)
            if (frame)
                frame->close();
        if (parent && parent->ExamWindow == this)
            parent->ExamWindow = nullptr;
        hide();
        // Deferred because this code can be running inside a signal from the window's own button
        // or timer.
        deleteLater();
    } else {
        // sendExam stays null, so the exam goes on and a later hand-over can make a new
        // SendWindow.
        send->deleteLater();
    }
}

void ExamWindow::closeEvent(QCloseEvent *event)
{
    // With a submission at hand there is nothing left to decide. Otherwise examClose may run the
    // whole hand-over and set sendExam, which is why it is tested again right below.
    if (!sendExam)
        examClose();
    if (IsExamStarted && !sendExam) {
        // The learner chose to go on (or the submission failed): the window stays.
        event->ignore();
        return;
    }
    if (parent && parent->ExamWindow == this)
        parent->ExamWindow = nullptr;
    event->accept();
    if (!IsExamStarted && !m_released) {
        // Closed before the start: never shown again.
        m_released = true;
        timer->stop();
        deleteLater();
    }
}

// ------------------------------------------------------------- exam log

void ExamWindow::setExamLogFileName()
{
    // Chooses and creates the log file, leaving its path in file_to_write. Failures are thrown as
    // exceptions whose text startButton shows to the learner.
    const QString stamp = kivra::logFileTime(kivra::logClock());
    QString folderValue;
    try {
        folderValue = c->getExamLogFolder();
    } catch (const SettingsError &e) {
        throw std::runtime_error(QStringLiteral("ayarlarda sınav kayıt klasörü (ExamLog_folder) yok: %1")
                                     .arg(QString::fromUtf8(e.what()))
                                     .toStdString());
    }
    QString home = Configuration::getHomeDir();
    if (home.endsWith(QLatin1Char('/')))
        home.chop(1);
    // A relative setting is taken from the program folder, an absolute one as it stands:
    // "Logs/../Exams" under "/opt/app" gives "/opt/app/Exams".
    const QString folder = QDir::cleanPath(QDir(home).filePath(folderValue));
    // The exam's name is shortened first, so the time stamp and ".json" survive whole. Replacing
    // characters afterwards does not change the length, as one byte takes the place of one byte.
    const std::optional<QString> name
        = fileNameComponent(fittedFileName(lesson, QLatin1Char('-') + stamp + QStringLiteral(".json")));
    if (!name)
        throw std::runtime_error("sınavın adından bir dosya adı yapılamadı");
    // The folder must exist already; it is not created here.
    if (!QFileInfo(folder).isDir())
        throw std::runtime_error((folder + QStringLiteral(" klasörü yok")).toStdString());
    file_to_write = folder + QLatin1Char('/') + *name;
    m_logCreated = false;
    QFile f(file_to_write);
    // An existing file is used as it is, and m_logCreated stays false so that a failed start does
    // not delete it.
    if (QFileInfo::exists(file_to_write) || f.exists())
        return;
    // NewOnly: a link or file that appeared meanwhile is never written through.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly) || f.write("[\n]", 3) != 3 || !f.flush()) {
        // Read before close, which clears the error text.
        const QString why = f.errorString();
        f.close();
        throw std::runtime_error((file_to_write + QStringLiteral(" yazılamadı: ") + why).toStdString());
    }
    m_logCreated = true;
}

// ---------------------------------------------------------- question page

std::optional<nlohmann::ordered_json> ExamWindow::fetchExam(QString *why)
{
    // Puts the reason into why, which may be null, and returns the empty result, so each check
    // below is a single return.
    auto fail = [why](const QString &text) {
        if (why)
            *why = text;
        return std::optional<nlohmann::ordered_json>();
    };
    const auto *id = member(questionInfo, "exam_id");
    if (!id)
        return fail(QStringLiteral("Sınavın numarası bilinmiyor."));
    // This request starts the exam on the service. formText lets the id be a number or a string in
    // the record.
    const webclient::Reply reply
        = webclient::postForm(QString::fromLatin1(kExamsPath), {{QStringLiteral("start_exam_id"), formText(*id)}}, token);
    if (!reply.ok)
        return fail(QStringLiteral("Sunucuya ulaşılamadı. İnternet bağlantınızı denetleyip yeniden deneyiniz."));
    const nlohmann::ordered_json doc = webclient::parseBody(reply.body);
    // member gives null for anything but an object, so a reply of another shape ends here as well.
    // This "ok" is the service's own answer, while reply.ok above concerns the request.
    const auto *ok = member(doc, "ok");
    if (!ok)
        return fail(QStringLiteral("Sunucunun yanıtı okunamadı."));
    if (!webclient::okIsTruthy(*ok)) {
        const auto *description = member(doc, "description");
        return fail(description && description->is_string() ? jsonText(*description)
                                                              : QStringLiteral("Sunucu sınavı başlatmadı."));
    }
    const auto *result = member(doc, "result");
    const auto *data = result ? member(*result, "data") : nullptr;
    // After this check startButton and showQuestion can look the parts up with [] without testing
    // again.
    if (!data || !startDataReads(*data))
        return fail(QStringLiteral("Sunucunun gönderdiği sınav sorusu okunamadı."));
    return *data;
}

std::optional<QByteArray> ExamWindow::fetchImage(const QString &questionId, const QString &media)
{
    const auto *id = member(questionInfo, "exam_id");
    // Encoding keeps the name one path segment: "a b/c.png" becomes "a%20b%2Fc.png". Dots are not
    // encoded, so showQuestion leaves out "." and ".." beforehand.
    const QString path = QString::fromLatin1(kMediaPath) + QString::fromLatin1(QUrl::toPercentEncoding(media));
    const webclient::Reply reply = webclient::postForm(
        path, {{QStringLiteral("exam_id"), id ? formText(*id) : QString()}, {QStringLiteral("question_id"), questionId}},
        token);
    if (!reply.ok)
        return std::nullopt;
    // The body is returned unjudged; showQuestion tests it with isPngDataUri.
    return reply.body;
}

void ExamWindow::loadQuestion()
{
    // The message below lets events through, so the window can be released before it returns. The
    // pointer then turns null, and no member may be touched.
    QPointer<ExamWindow> self(this);
    reloadQuestionBtn->hide();
    for (;;) {
        QString why;
        if (showQuestion(&why))
            return;
        // Stays false unless the learner answers yes, so any other way out of the message counts
        // as no.
        bool again = false;
        CustomizeMessageBox_Yes_No_About(QStringLiteral("Sınav sorusu yüklenemedi: %1<br/>Süreniz işlemeye devam "
                                                        "ediyor. Soruyu yeniden yüklemek ister misiniz?"),
                                         why, [&again] { again = true; }, {}, Qt::RichText);
        // The time may have run out while the question was open.
        if (!self || m_released || sendExam)
            return;
        if (!again) {
            // The exam runs on without its question: the learner may ask
            // for it again from the window.
            reloadQuestionBtn->show();
            reloadQuestionBtn->raise();
            return;
        }
    }
}

bool ExamWindow::showQuestion(QString *why)
{
    // why must not be null here: it is written without a test. The lookups with [] rely on
    // startDataReads having accepted the data.
    const nlohmann::ordered_json &question = m_startData["question"];
    const QString questionId = formText(question["id"]);
    // Collected apart from images, so a download that fails halfway leaves the earlier list as it
    // was.
    QList<QByteArray> fetched;
    const auto *medias = member(question, "medias");
    if (medias && medias->is_array()) {
        for (const auto &media : *medias) {
            const auto *name = member(media, "file_name");
            // No name, or a name that is no single path segment: no image.
            if (!name || !name->is_string())
                continue;
            const QString file = jsonText(*name);
            if (file.isEmpty() || file == QLatin1String(".") || file == QLatin1String(".."))
                continue;
            const std::optional<QByteArray> body = fetchImage(questionId, file);
            // A failed download ends the attempt, whereas a body in the wrong form is just left
            // out. The page numbers the accepted pictures: if the second of three is left out, the
            // others become img0 and img1.
            if (!body) {
                *why = QStringLiteral("soru görselleri indirilemedi.");
                return false;
            }
            // Only a picture in the form the page and the zoom window read.
            if (isPngDataUri(*body))
                fetched.append(*body);
        }
    }
    images = fetched;

    QString tmpl;
    try {
        const QString path = initHtmlExamPath() + QStringLiteral("classicTemplate.html");
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            *why = QStringLiteral("sayfa şablonu açılamadı (") + path + QStringLiteral(").");
            return false;
        }
        QString error;
        if (!textrules::decodeUtf8Strict(f.readAll(), &tmpl, &error)) {
            *why = QStringLiteral("sayfa şablonu okunamadı: ") + error;
            return false;
        }
    } catch (const SettingsError &e) {
        *why = QStringLiteral("ayarlarda sınav sayfalarının klasörü yok: ") + QString::fromUtf8(e.what());
        return false;
    }
    html = composeQuestionPage(textrules::toLineFeeds(tmpl), images, jsonText(question["question"]));
    // Takes the start picture away now that the question covers the page.
    examPage->setStyleSheet(QStringLiteral("QWidget#examPage{background-color:#202020;background-image: none;}"));
    showPage();
    return true;
}

void ExamWindow::showPage()
{
    // The channel must be attached before the page loads, and the empty page must not come after
    // it.
    preparePage();
    // Without a view the notice stays in place and the question counts as shown, so loadQuestion
    // does not ask again.
    if (!textQuestionHtmlView)
        return;
    if (!schemeRegistered()) {
        // The fallback without the scheme. Qt limits setHtml to about 2 MB of content, which
        // embedded pictures can exceed; pages served through the scheme do not pass through it.
        textQuestionHtmlView->setHtml(html);
        return;
    }
    QuestionPages *pages = questionPages();
    // Each window keeps at most one page in the store: the old one goes before a new name is
    // drawn.
    if (!m_pageId.isEmpty())
        pages->drop(m_pageId);
    m_pageId = randomName();
    pages->put(m_pageId, html.toUtf8());
    m_pageUrl = QString::fromLatin1(kScheme) + QStringLiteral("://") + QString::fromLatin1(kPageHost)
                + QLatin1Char('/') + m_pageId;
    textQuestionHtmlView->load(QUrl(m_pageUrl));
}

// ------------------------------------------------------------ image zoom

void ExamWindow::foo_function(const QString &value)
{
    // The key is one character: a pair of surrogates counts as one.
    const int keyLength = value.size() >= 2 && value.at(0).isHighSurrogate() && value.at(1).isLowSurrogate() ? 2 : 1;
    // For "0data:image/png;base64,QUJD" the key is "0" and the rest is the picture's address.
    const QString key = value.left(keyLength);
    // openImage holds the keys of pictures with a zoom window, so another click on the same
    // picture opens no second one.
    if (openImage.contains(key))
        return;
    openImage.append(key);
    box = new Frame(nullptr, lesson, &openImage, key);
    // The frame has no parent widget, so this list is how handOver and the destructor reach it.
    m_frames.append(box);
    auto *layout = new QVBoxLayout(box->contentWidget());
    layout->setContentsMargins(0, 0, 0, 0);
    QString image = value.mid(keyLength);
    // ImageWidget gets the bare base64 text, "QUJD" in the example above.
    image.remove(QStringLiteral("data:image/png;base64,"));
    auto *widget = new ImageWidget(image);
    widget->setMinimumWidth(300);
    widget->setMinimumHeight(300);
    layout->addWidget(widget);
    box->show();
}

// ------------------------------------------------------------- the frame

void ExamWindow::showEvent(QShowEvent *event)
{
    // Covers the time before the start, when showPage has not run and the view would otherwise
    // show its default background.
    preparePage();
    ShadowWindow::showEvent(event);
}

void ExamWindow::resizeEvent(QResizeEvent *)
{
    const int w = width();
    const int h = height();
    // Keeps 40 pixels free on the right: at a width of 850 the label runs from 550 to 810.
    timerLabel->setGeometry(w - 300, 3, 260, 70);
    // One of the two stands in the question's place, depending on whether setupUi got a view.
    QWidget *question = textQuestionHtmlView ? static_cast<QWidget *>(textQuestionHtmlView) : questionNotice;
    // The height of 80 is provisional; setFixedHeight below replaces it.
    question->setGeometry(27, 150, geometry().width() - 80, 80);
    // The view reaches down to the foot of the exam page and no further: a
    // view 220 pixels shorter than the window would run 16 pixels under the
    // information line and hide the end of a long question and the foot of
    // its scroll bar. The page is the window less its margins, the title bar
    // and the information line.
    const QMargins margins = verticalLayout->contentsMargins();
    const int page = h - margins.top() - margins.bottom() - titleBar->maximumHeight() - statusBarExam->maximumHeight();
    // At a height of 850 the page has 850 - 13 - 13 - 30 - 30 = 764 pixels, of which 614 lie below
    // y = 150. That is less than 850 - 220 = 630, so 614 is taken.
    question->setFixedHeight(std::min(h - 220, page - 150));
}

void ExamWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && titleBar->rect().contains(event->pos())) {
        leftButtonPress = true;
        // The pointer's offset inside the window, which mouseMoveEvent subtracts to keep the
        // grabbed point under the pointer.
        movePoint = event->pos();
    }
}

void ExamWindow::mouseMoveEvent(QMouseEvent *event)
{
    // Grabbed at (100, 10) and dragged to (600, 310) on the screen, the window's corner goes to
    // (500, 300).
    if (leftButtonPress)
        move(event->globalPos() - movePoint);
}

void ExamWindow::mouseReleaseEvent(QMouseEvent *)
{
    leftButtonPress = false;
}

} // namespace examClassic
