/*
 * Answers modal windows while a test is blocked in them, by polling for the active modal widget
 * every 10 ms. Each new window is recorded in m_boxes and takes the next step from m_queue, which
 * the test fills beforehand; the step itself runs later from the event loop. m_current is the
 * window answered last, until the event filter sees it hide or another window is handled.
 * Surprises gather in m_problems, and the destructor turns them, together with unused steps, into
 * a test failure.
 */
#include "modalanswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QInputDialog>
#include <QLabel>
#include <QtTest>

namespace {

// Gives the text as the user sees it: "Save && &Quit" becomes "Save & Quit". The doubled
// ampersands are parked as \x01 so that removing the single ones leaves them alone.
QString stripMnemonic(QString text)
{
    // "&&" is a literal ampersand; a single "&" marks the shortcut letter.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

// For anything but a message box this takes in every button at any depth, check boxes and tool
// buttons included.
QList<QAbstractButton *> buttonsOf(QWidget *w)
{
    if (auto *box = qobject_cast<QMessageBox *>(w))
        return box->buttons();
    return w->findChildren<QAbstractButton *>();
}

QString shortText(const QString &text)
{
    // Text of 80 characters stays whole; 81 become 77 plus the dots, 80 again.
    return text.size() > 80 ? text.left(77) + QStringLiteral("...") : text;
}

// Runs `f` from the event loop rather than from inside the polling timer:
// Qt does not fire a timer again while its handler is still running, so a
// box opened by the answer (a callback that asks again) would never be seen.
void later(QObject *context, std::function<void()> f)
{
    QMetaObject::invokeMethod(context, std::move(f), Qt::QueuedConnection);
}

} // namespace

ModalAnswerer::ModalAnswerer(int timeoutMs, QObject *parent) : QObject(parent), m_timeoutMs(timeoutMs)
{
    // A window that was already open must not use up the first queued answer.
    if (QWidget *w = QApplication::activeModalWidget())
        ignore(w);
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::poll);
    m_timer.start();
}

ModalAnswerer::~ModalAnswerer()
{
    m_timer.stop();
    const QString p = problems();
    // Fails only inside a running test function, and not when the test has already failed, so the
    // first failure remains the one reported.
    if (!p.isEmpty() && QTest::currentTestFunction() && !QTest::currentTestFailed())
        QTest::qFail(p.toUtf8().constData(), __FILE__, __LINE__);
}

ModalAnswerer &ModalAnswerer::answer(const QString &buttonText)
{
    m_queue.append({Step::Button, buttonText, {}});
    return *this;
}

ModalAnswerer &ModalAnswerer::escape()
{
    m_queue.append({Step::Escape, QStringLiteral("<Escape>"), {}});
    return *this;
}

ModalAnswerer &ModalAnswerer::closeWindow()
{
    m_queue.append({Step::Close, QStringLiteral("<close>"), {}});
    return *this;
}

// If the action leaves the box open, poll() reports it and closes it by force after m_timeoutMs.
ModalAnswerer &ModalAnswerer::act(std::function<void(QWidget *)> action)
{
    m_queue.append({Step::Act, QStringLiteral("<act>"), std::move(action)});
    return *this;
}

void ModalAnswerer::ignore(QWidget *widget)
{
    // The QPointer becomes null when the widget dies, so a later window at the same address is not
    // ignored by mistake.
    m_ignored.append(QPointer<QWidget>(widget));
}

ModalAnswerer::Box ModalAnswerer::box(int i) const
{
    // Negative indexes count from the end: with 3 boxes, -1 gives box 2 and -3 gives box 0, while
    // -4 ends at -1 and returns an empty Box.
    if (i < 0)
        i += m_boxes.size();
    if (i < 0 || i >= m_boxes.size())
        return Box();
    return m_boxes.at(i);
}

QString ModalAnswerer::problems() const
{
    QStringList all = m_problems;
    if (!m_queue.isEmpty()) {
        QStringList left;
        for (const Step &s : m_queue)
            left << (s.kind == Step::Button ? QLatin1Char('"') + s.text + QLatin1Char('"') : s.text);
        all << QStringLiteral("ModalAnswerer: %1 answer(s) never used: %2")
                   .arg(m_queue.size())
                   .arg(left.join(QStringLiteral(", ")));
    }
    return all.join(QLatin1Char('\n'));
}

bool ModalAnswerer::waitForCount(int n, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    // qWait keeps the event loop running, which lets poll() fire and add boxes meanwhile.
    while (m_boxes.size() < n && t.elapsed() < timeoutMs)
        QTest::qWait(10);
    return m_boxes.size() >= n;
}

void ModalAnswerer::reset()
{
    // The recorded boxes stay, so box() and waitForCount() still count those from before the
    // reset.
    m_queue.clear();
    m_problems.clear();
}

bool ModalAnswerer::eventFilter(QObject *watched, QEvent *event)
{
    // Once hidden, the box is finished; forgetting it lets the same widget count as a new box when
    // it is shown again.
    if (event->type() == QEvent::Hide && watched == m_current) {
        watched->removeEventFilter(this);
        m_current = nullptr;
    }
    return QObject::eventFilter(watched, event);
}

void ModalAnswerer::poll()
{
    QWidget *w = QApplication::activeModalWidget();
    if (!w || !w->isVisible()) {
        m_seen = nullptr;
        return;
    }
    for (const QPointer<QWidget> &ignored : m_ignored)
        if (ignored == w)
            return;
    // Already answered but still open. If a second box opens on top and is answered, m_current
    // moves on, and this one then takes another step when it comes back to the top.
    if (w == m_current) {
        if (QDateTime::currentMSecsSinceEpoch() - m_answeredAt > m_timeoutMs) {
            const Box b = describe(w);
            m_problems << QStringLiteral("ModalAnswerer: %1 \"%2\" (\"%3\") still open %4 ms after the answer %5; closed by force")
                              .arg(b.className, b.title, shortText(b.text))
                              .arg(m_timeoutMs)
                              .arg(m_boxes.isEmpty() ? QString() : m_boxes.last().answer);
            // Restarting the clock gives the forced close a full timeout before the same box is
            // reported again.
            m_answeredAt = QDateTime::currentMSecsSinceEpoch();
            forceClose(w);
        }
        return;
    }
    // A widget is answered only once it has stayed on top for a whole poll:
    // the window behind a box that is closing shows through for a moment,
    // before the code that closes that window too has run.
    if (w != m_seen) {
        m_seen = w;
        return;
    }
    handle(w);
}

void ModalAnswerer::handle(QWidget *w)
{
    // Described before anything is clicked, so the record shows the box as it was when it
    // appeared.
    Box b = describe(w);
    if (m_current)
        m_current->removeEventFilter(this);
    m_current = w;
    w->installEventFilter(this);
    m_answeredAt = QDateTime::currentMSecsSinceEpoch();

    if (m_queue.isEmpty()) {
        b.answer = QStringLiteral("<unexpected>");
        m_problems << QStringLiteral("ModalAnswerer: unexpected %1 \"%2\": \"%3\" (buttons: %4); closed")
                          .arg(b.className, b.title, shortText(b.text),
                               b.buttons.join(QStringLiteral(", ")));
        m_boxes.append(b);
        forceClose(w);
        return;
    }

    const Step step = m_queue.takeFirst();
    b.answer = step.text;
    // The box is counted before its answer has run, so waitForCount() can return while the box is
    // still open.
    m_boxes.append(b);
    QPointer<QWidget> target(w);
    switch (step.kind) {
    case Step::Button: {
        QAbstractButton *found = nullptr;
        const QList<QAbstractButton *> buttons = buttonsOf(w);
        // The exact text is tried on every button first, then the text without shortcut marks, so
        // both "&Yes" and "Yes" find a button labelled "&Yes".
        for (QAbstractButton *button : buttons)
            if (button->text() == step.text) {
                found = button;
                break;
            }
        if (!found)
            for (QAbstractButton *button : buttons)
                if (stripMnemonic(button->text()) == step.text) {
                    found = button;
                    break;
                }
        if (!found) {
            m_problems << QStringLiteral("ModalAnswerer: %1 \"%2\": \"%3\" has no button \"%4\" (buttons: %5); closed")
                              .arg(b.className, b.title, shortText(b.text), step.text,
                                   b.buttons.join(QStringLiteral(", ")));
            forceClose(w);
            return;
        }
        // The click is delayed, and the button may be gone by then.
        QPointer<QAbstractButton> button(found);
        later(this, [button] {
            if (button)
                button->click();
        });
        break;
    }
    case Step::Escape:
        later(this, [target] {
            if (!target)
                return;
            // The key goes to the focused child, as a real key press would, or to the window
            // itself when none of its children has the focus.
            QWidget *focus = target->focusWidget();
            QTest::keyClick(focus && target->isAncestorOf(focus) ? focus : target.data(), Qt::Key_Escape);
        });
        break;
    case Step::Close:
        later(this, [target] {
            if (target)
                target->close();
        });
        break;
    case Step::Act: {
        // The delayed call outlives `step`, so it needs its own copy of the callable.
        auto action = step.action;
        later(this, [target, action] {
            if (target && action)
                action(target);
        });
        break;
    }
    }
}

ModalAnswerer::Box ModalAnswerer::describe(QWidget *w)
{
    Box b;
    b.className = QString::fromLatin1(w->metaObject()->className());
    b.title = w->windowTitle();
    b.windowIcon = w->windowIcon();
    b.font = w->font();
    b.styleSheet = w->styleSheet();
    b.windowFlags = w->windowFlags();
    b.cursor = w->cursor().shape();
    // The text comes from the message box or the input dialog's label; any other window gives its
    // first QLabel, or nothing if it has none.
    if (auto *box = qobject_cast<QMessageBox *>(w)) {
        b.text = box->text();
        b.informativeText = box->informativeText();
        b.textFormat = box->textFormat();
        b.icon = box->icon();
    } else if (auto *input = qobject_cast<QInputDialog *>(w)) {
        b.text = input->labelText();
    } else if (auto *label = w->findChild<QLabel *>()) {
        b.text = label->text();
    }
    for (QAbstractButton *button : buttonsOf(w))
        b.buttons << button->text();
    return b;
}

void ModalAnswerer::forceClose(QWidget *w)
{
    QPointer<QWidget> target(w);
    // With the widget itself as context, the pending call is dropped if the widget is destroyed
    // first.
    later(w, [target] {
        if (!target)
            return;
        if (auto *dialog = qobject_cast<QDialog *>(target.data()))
            dialog->reject();
        // Covers windows that are no QDialog and dialogs whose reject() leaves them open; reject()
        // may also have deleted the target, hence the second check.
        if (target && target->isVisible())
            target->hide();
    });
}
