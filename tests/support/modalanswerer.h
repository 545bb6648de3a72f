#pragma once
// Answers modal boxes and dialogs in GUI tests, so a test never waits for a
// person and never hangs.
//
// Queue the answers first, then run the code that opens the boxes; a timer
// looks at QApplication::activeModalWidget() every few milliseconds (also
// inside the modal loops the code under test runs) and gives the next queued
// answer to every new modal widget, recording what it saw:
//
//     ModalAnswerer boxes;
//     boxes.answer("Evet");                       // click the button "Evet"
//     tabs.closeTab(0);                           // opens the question box
//     QCOMPARE(boxes.count(), 1);
//     QCOMPARE(boxes.text(), QString("Dosya Kaydedilmedi<br><br>Şimdi Kaydet ?"));
//     QCOMPARE(boxes.icon(), QMessageBox::Question);
//
// A sequence: boxes.answer("Evet").escape().answer("Tamam"); each box takes
// the next answer in order. Buttons are matched by their text, with and
// without "&" mnemonics. escape() presses the Escape key on the box, the way
// the learner would (a message box runs its escape button). closeWindow()
// closes the box as its window's close button (or the desktop) does: the
// widget gets a close event. act(f) runs f on
// the widget instead, for dialogs that need filling in (a file dialog, a name
// field); f must close the widget.
//
// Faults fail the running test clearly instead of hanging it:
//   - a modal widget appears when no answer is queued: it is recorded as
//     unexpected and closed (Escape, then reject/close);
//   - the queued button is not on the box: recorded, and the box is closed;
//   - a box is still open `timeoutMs` after its answer: recorded, force-closed;
//   - answers are still queued when the answerer is destroyed.
// The destructor reports all of these through QTest (unless the test has
// already failed); problems() gives the same text earlier, for QVERIFY2.
//
// Widgets a test drives itself (for instance a modal dialog it shows and then
// operates directly) are left alone with ignore(widget); a modal widget that
// is already active when the answerer is created is ignored as well.
//
// waitForCount(n) spins the event loop until n boxes have been answered, for
// boxes that code opens later from a timer or a queued signal.

#include <QFont>
#include <QIcon>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

class ModalAnswerer : public QObject {
public:
    // What the answerer saw of one modal widget, at the moment it answered.
    struct Box {
        QString className;       // "QMessageBox", "EnterDialog", ...
        QString title;           // window title
        QString text;            // QMessageBox::text(), QInputDialog::labelText()
                                 // or the text of the widget's first QLabel
        QString informativeText; // QMessageBox only
        QMessageBox::Icon icon = QMessageBox::NoIcon; // QMessageBox only
        Qt::TextFormat textFormat = Qt::AutoText;     // QMessageBox only
        QStringList buttons;     // texts of the widget's buttons, in creation order
        QIcon windowIcon;
        QFont font;
        QString styleSheet;
        Qt::WindowFlags windowFlags;
        Qt::CursorShape cursor = Qt::ArrowCursor;
        QString answer;          // what was done: the button text, "<Escape>", "<close>", "<act>", "<unexpected>"
    };

    explicit ModalAnswerer(int timeoutMs = 5000, QObject *parent = nullptr);
    ~ModalAnswerer() override;

    // Queue one answer; each returns the answerer so calls chain.
    ModalAnswerer &answer(const QString &buttonText);
    ModalAnswerer &escape();
    ModalAnswerer &closeWindow();
    ModalAnswerer &act(std::function<void(QWidget *)> action);

    // Leave this widget to the test.
    void ignore(QWidget *widget);

    // The boxes answered so far, oldest first.
    const QList<Box> &boxes() const { return m_boxes; }
    int count() const { return m_boxes.size(); }
    // Fields of box `i`; the default -1 is the latest box. Out of range gives
    // an empty Box (and a mismatch in the test's QCOMPARE).
    Box box(int i = -1) const;
    QString title(int i = -1) const { return box(i).title; }
    QString text(int i = -1) const { return box(i).text; }
    QMessageBox::Icon icon(int i = -1) const { return box(i).icon; }
    QStringList buttons(int i = -1) const { return box(i).buttons; }

    int pending() const { return m_queue.size(); }
    // Empty when all is well; otherwise one line per problem.
    QString problems() const;
    // Spins the event loop until `n` boxes have been answered or `timeoutMs`
    // has passed; true when they have.
    bool waitForCount(int n, int timeoutMs = 5000);
    // Forget the remaining answers and the problems (for a test that checks
    // a fault on purpose).
    void reset();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Step {
        enum Kind { Button, Escape, Act, Close } kind;
        QString text;
        std::function<void(QWidget *)> action;
    };
    void poll();
    void handle(QWidget *w);
    static Box describe(QWidget *w);
    static void forceClose(QWidget *w);

    QTimer m_timer;
    int m_timeoutMs;
    QList<Step> m_queue;
    QList<Box> m_boxes;
    QStringList m_problems;
    QList<QPointer<QWidget>> m_ignored;
    QPointer<QWidget> m_current; // the widget last answered, while it stays open
    QPointer<QWidget> m_seen;    // the active modal widget of the last poll
    qint64 m_answeredAt = 0;
};
