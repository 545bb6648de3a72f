#pragma once
// The exam window: one timed exam of a signed-in learner. The learner
// confirms the start; the window checks that exactly one empty editor tab is
// open, makes the exam's own log, starts the exam on the web service, runs
// its countdown beside the floating one, shows the question page and, at the
// end (the send button, the close button, the end of the time), hands the
// exam over to a SendWindow, which saves and uploads the answer with the log.
//
// The module's classes live in the namespace `examClassic`: the zoom
// window's painting `Label` shares its name with the styled label of
// `widgets`.
#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <nlohmann/json.hpp>
#include <memory>
#include <optional>

class Configuration;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTimer;
class QVBoxLayout;
class QWebChannel;
class QWebEngineView;

namespace kivra {
class MainWindow;
class CodeEditor;
}

namespace examClassic {

class ExamWindow;
class Frame;
class SendWindow;
class TimerWindow;

// The countdown text of both countdowns: hours, minutes and seconds, each at
// least two characters (floor division, so -1 gives "-1:59:59").
QString secs_to_minsec(int secs);

// The exam's length in seconds from the record's "exam_time" (minutes: a
// number whose value is whole, 45.0 included, or the decimal text of one);
// none for anything else, a length below zero and one whose seconds do not
// fit an int.
std::optional<int> examSeconds(const nlohmann::ordered_json &record);

// A record's value as the web service's form expects it: a text as it is, a
// whole number in decimal, anything else as its JSON text.
QString formText(const nlohmann::ordered_json &value);

// A file name made from an exam name, kept as one name inside its folder:
// "/" and NUL become "_"; "", "." and ".." are refused (none).
std::optional<QString> fileNameComponent(const QString &name);

// `part` followed by `tail`, `part` shortened at a character boundary where
// the whole would be longer than a file name may be (255 bytes).
QString fittedFileName(const QString &part, const QString &tail);

// The question page: the template's two placeholders filled in one pass, so
// neither the question nor an image is changed by the other's substitution.
QString composeQuestionPage(const QString &tmpl, const QList<QByteArray> &images, const QString &question);

// True for a media reply the page may show: "data:image/png;base64," and
// base64 characters alone.
bool isPngDataUri(const QByteArray &body);

// Registers the URL scheme the question pages are served from, so a page is
// not bound by the size limit of QWebEngineView::setHtml. Must run before the
// application object is made (the program's and the tests' `main`).
void registerQuestionScheme();

// A frameless top-level widget with a translucent background.
class ShadowWindow : public QWidget {
    Q_OBJECT
public:
    ShadowWindow();
};

// The exam window's widgets, built by `setupUi` on the window itself.
class UI_Exam {
public:
    virtual ~UI_Exam();

    void setupUi(ExamWindow *Exam);
    void retranslateUi(QWidget *Exam);
    // Maximises the window, or brings a maximised one back to its size.
    void maxAndNormal();
    // The exam HTML folder: the program folder and the "html_exam" setting.
    QString initHtmlExamPath() const;
    // Makes the question view's page: transparent, empty, with the channel.
    void preparePage();

    // The exam's length in seconds; the window sets it before `setupUi`.
    int DURATION_INT = 0;

    QStringList openImage; // keys of the question images whose zoom window is open
    QVBoxLayout *verticalLayout = nullptr;
    QWidget *titleBar = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QLabel *title_label = nullptr;
    QPushButton *maxBtn = nullptr;
    QPushButton *closeBtn = nullptr;
    QStackedWidget *centerStackedWidget = nullptr;
    QWidget *examPage = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QWebEngineView *textQuestionHtmlView = nullptr;
    QLabel *questionNotice = nullptr; // in the view's place when it cannot be made
    QPushButton *startExamBtn = nullptr;
    QPushButton *sendExamBtn = nullptr;
    // Shown while a started exam's question could not be loaded and the
    // learner chose not to try again at once.
    QPushButton *reloadQuestionBtn = nullptr;
    QLabel *timerLabel = nullptr;
    int time_left_int = 0; // seconds left on the window's own countdown
    QTimer *timer = nullptr;
    QWidget *statusBarExam = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    QLabel *ipInfo = nullptr;
    std::unique_ptr<QWebChannel> channel;
    std::unique_ptr<Configuration> c;

private:
    QWidget *m_exam = nullptr;
    bool m_pageReady = false;
};

class ExamWindow : public ShadowWindow, public UI_Exam {
    Q_OBJECT
public:
    // Builds the window for one exam record; the caller shows it. Throws
    // std::invalid_argument when the record's "exam_time" is not a whole
    // number of minutes.
    ExamWindow(kivra::MainWindow *parent, const QString &token, const nlohmann::ordered_json &questionInfo);
    ~ExamWindow() override;

    void inicializao();
    void startExamClick();
    // Runs the checks and starts the exam (the confirmation's "Evet").
    void startButton();
    void timerTimeout();
    void update_gui();
    void sendExamClick();
    void examClose();

    // Names the exam's log in `file_to_write` and makes it as an empty array
    // when nothing is there. Throws std::runtime_error with a Turkish text.
    void setExamLogFileName();

    // The start call: the start data ("result" then "data"), or none with a
    // Turkish text in `why` when the start failed or was refused.
    std::optional<nlohmann::ordered_json> fetchExam(QString *why = nullptr);
    // One media call; its body, or none when the call failed in transport.
    std::optional<QByteArray> fetchImage(const QString &questionId, const QString &media);
    // Fetches the images of the started exam's question and shows the page;
    // a failure offers to try again (the exam runs on meanwhile), and once
    // declined, the window's reload button offers it until the page shows.
    void loadQuestion();
    // One attempt of `loadQuestion`; false with a Turkish text in `why`.
    bool showQuestion(QString *why);

    // The bridge's value: one key character and an image's data address.
    void foo_function(const QString &value);

    // The exam window's public state (read by the main window, the action
    // log, the submission and the tests).
    QString lesson;
    QPointer<kivra::MainWindow> parent;
    QList<QByteArray> images;
    QString token;
    bool isStarted = false;
    // The editor the exam was started in; its text is the answer, also once
    // its tab has been closed.
    QPointer<kivra::CodeEditor> answerEditor;
    nlohmann::ordered_json questionInfo;
    bool IsExamStarted = false;
    QPointer<SendWindow> sendExam;
    QPointer<TimerWindow> timerWindow;
    QString file_to_write;
    QString html;
    QPointer<Frame> box;

    // The address the question page was served under (empty before).
    QString pageUrl() const { return m_pageId.isEmpty() ? QString() : m_pageUrl; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // One attempt to end the exam; none while another is under way.
    void handOver();
    // Serves `html` to the question view.
    void showPage();

    bool leftButtonPress = false;
    QPoint movePoint;
    bool m_handingOver = false;
    bool m_released = false;
    bool m_logCreated = false;
    nlohmann::ordered_json m_startData;
    QString m_pageId;
    QString m_pageUrl;
    QList<QPointer<Frame>> m_frames;
};

} // namespace examClassic
