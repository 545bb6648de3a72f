#pragma once
// The journey driver: it runs inside the editor's own process, once the event
// loop runs, and walks the learner's steps with QTest (keys, mouse,
// synthesised drags), answering modal boxes from a timer. It writes a report
// line by line to <out>/report.txt:
//
//   STEP <n> <title>      a step begins
//   OK <n>                the step did what the learner expects
//   NOTE <text>           something worth knowing (not a fault)
//   FAIL <n> <text>       the first step that did not work, and why
//
// and a screenshot of the screen at the end of every step (<out>/NN-name.png,
// and FAIL.png at a failure). After a failure the process ends at once with
// status 3, so nothing the broken step left behind can hang the test.
//
// In the guide mode (KIVRA_JOURNEY_MODE=guide) the same steps also save the
// pictures of the learner's guide, cut to the part of the window a page
// talks about.
#include <QDeadlineTimer>
#include <QFile>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>

class QAbstractButton;
class QWidget;
class QsciScintilla;

namespace kivra {
class MainWindow;
}

namespace journey {

// A modal widget the driver expects, and what it saw of it.
struct Expected {
    QString what;                            // for messages: "kaydetme sorusu"
    std::function<bool(QWidget *)> matches;  // is this the widget?
    std::function<void(QWidget *)> act;      // answer it (must close it)
    bool seen = false;
    QString className;
    QString title;
    QString text;
    QStringList buttons;
};

class Driver : public QObject {
public:
    static Driver &instance();

    // Called when the application object exists; does nothing unless
    // KIVRA_JOURNEY_OUT names the output folder.
    void startIfAsked();
    bool guide() const { return m_guide; }
    QString outDir() const { return m_out; }

    // --- report
    void beginStep(int number, const QString &title, int timeoutMs);
    void endStep(const QString &shotName);
    void note(const QString &text);
    [[noreturn]] void fail(const QString &text);
    // Reports a fatal message of the toolkit (the process ends after it).
    void fatal(const QString &message);

    // --- screenshots: the whole screen for the test, a part of it for the guide
    void shot(const QString &name);
    // `area` in the widget's coordinates; empty: the whole widget.
    void guideShot(const QString &name, QWidget *widget, QRect area = QRect());

    // --- modal boxes
    std::shared_ptr<Expected> expect(const QString &what, std::function<bool(QWidget *)> matches,
                                     std::function<void(QWidget *)> act);
    // A modal window a step works in for a while (a dialog that waits for a
    // child process): not taken for a box nobody expects while it is open.
    void allowModal(QWidget *window) { m_allowedModal = window; }

private:
    Driver() = default;
    void run();
    void watch();
    void writeLine(const QString &line);

    QString m_out;
    bool m_guide = false;
    QFile m_report;
    int m_step = 0;
    QString m_stepTitle;
    QDeadlineTimer m_deadline{QDeadlineTimer::Forever};
    int m_stepTimeout = 0;
    QTimer m_watch;
    QList<std::shared_ptr<Expected>> m_expected;
    QList<QPointer<QWidget>> m_answered; // widgets whose answer has been given
    QPointer<QWidget> m_strayModal;
    QPointer<QWidget> m_allowedModal;
    qint64 m_straySince = 0;
};

// --- helpers of the steps (journey_driver.cpp)

[[noreturn]] void fail(const QString &text);
void require(bool condition, const QString &text);
// Spins the event loop until `condition` holds; fails with `what` after
// `timeoutMs`.
void waitUntil(const std::function<bool()> &condition, int timeoutMs, const QString &what);
// The button of `box` whose text (without "&") is `text`; null when none.
QAbstractButton *buttonOf(QWidget *box, const QString &text);
// Clicks it with the mouse; fails when it is not there or not enabled.
void click(QWidget *widget, const QString &what);
// The message text of a box (QMessageBox::text or its first label).
QString boxText(QWidget *box);
QStringList buttonTexts(QWidget *box);

// The steps of the journey (journey_steps.cpp).
void walk(Driver &d);

// The online journey against the stand-in web service (journey_online.cpp):
// KIVRA_JOURNEY_WALK names the run, "online-1" (the first start) or
// "online-2" (the start after it, with what the first one stored).
void walkOnline(Driver &d, const QString &run);

// Shared by the walks (journey_steps.cpp).
QWidget *startPage();
// Types a text key by key (letters beyond ASCII as key events with text).
void typeText(QWidget *widget, const QString &text);
// Clicks the ribbon button of an action, its page brought to the front.
void clickRibbon(kivra::MainWindow *w, const QString &text);
// Gives the editor the keyboard focus with a click, as the learner does.
void focusEditor(QsciScintilla *editor);
// A text quoted for a message, line ends shown as \n.
QString shown(const QString &text);

} // namespace journey
