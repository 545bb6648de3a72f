#include "journey_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QtTest>
#include <cstdlib>
#include <unistd.h>

namespace journey {

namespace {
QtMessageHandler previousHandler = nullptr;

// A fatal message ends the process: the report says so first.
void journeyMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg)
        Driver::instance().fatal(message);
    if (previousHandler)
        previousHandler(type, context, message);
}

// Calls `step` once the thread's event loop runs, looking again every 10 ms.
// Each look owns its own copy of `step`, so nothing is left behind.
void whenTheLoopRuns(QObject *context, const std::function<void()> &step)
{
    if (QThread::currentThread()->loopLevel() == 0) {
        QTimer::singleShot(10, context, [context, step] { whenTheLoopRuns(context, step); });
        return;
    }
    step();
}
} // namespace

void Driver::fatal(const QString &message)
{
    writeLine(QStringLiteral("FAIL %1 programda ölümcül hata: %2").arg(m_step).arg(message));
}

Driver &Driver::instance()
{
    static Driver *driver = new Driver; // lives until the process ends
    return *driver;
}

void Driver::startIfAsked()
{
    m_out = qEnvironmentVariable("KIVRA_JOURNEY_OUT");
    if (m_out.isEmpty())
        return;
    m_guide = qEnvironmentVariable("KIVRA_JOURNEY_MODE") == QLatin1String("guide");
    QDir().mkpath(m_out);
    m_report.setFileName(m_out + QStringLiteral("/report.txt"));
    if (!m_report.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered | QIODevice::Text))
        std::_Exit(4);
    // The watch looks for boxes to answer and for steps that overrun, also
    // inside the modal loops the program runs.
    previousHandler = qInstallMessageHandler(journeyMessages);
    m_watch.setInterval(20);
    connect(&m_watch, &QTimer::timeout, this, [this] { watch(); });
    m_watch.start();
    // The steps begin once the program's own event loop runs.
    QTimer::singleShot(0, this, [this] { whenTheLoopRuns(this, [this] { run(); }); });
}

void Driver::run()
{
    writeLine(QStringLiteral("START %1").arg(m_guide ? QStringLiteral("guide") : QStringLiteral("test")));
    const QString online = qEnvironmentVariable("KIVRA_JOURNEY_WALK");
    if (online.isEmpty())
        walk(*this);
    else
        walkOnline(*this, online);
    writeLine(QStringLiteral("END"));
}

void Driver::writeLine(const QString &line)
{
    QByteArray bytes = line.toUtf8();
    bytes.replace('\n', "\\n");
    bytes += '\n';
    m_report.write(bytes);
    m_report.flush();
}

void Driver::beginStep(int number, const QString &title, int timeoutMs)
{
    m_step = number;
    m_stepTitle = title;
    m_stepTimeout = timeoutMs;
    m_deadline = QDeadlineTimer(timeoutMs);
    writeLine(QStringLiteral("STEP %1 %2").arg(number).arg(title));
}

void Driver::endStep(const QString &shotName)
{
    shot(QStringLiteral("%1-%2").arg(m_step, 2, 10, QLatin1Char('0')).arg(shotName));
    writeLine(QStringLiteral("OK %1").arg(m_step));
    m_deadline = QDeadlineTimer(QDeadlineTimer::Forever);
}

void Driver::note(const QString &text)
{
    writeLine(QStringLiteral("NOTE ") + text);
}

void Driver::fail(const QString &text)
{
    writeLine(QStringLiteral("FAIL %1 %2").arg(m_step).arg(text));
    shot(QStringLiteral("FAIL"));
    m_report.close();
    // Nothing of the broken step may hold the process: no destructors, no
    // event loop, no waiting for the program's threads.
    std::_Exit(3);
}

// The screen as the windows paint it now, put together from the windows
// themselves (the X server's own picture of a spot a closed box left is
// repainted only later): the plain windows first, then dialogs, then the
// modal box and an open popup on top.
static QImage screenNow()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QScreen *screen = QGuiApplication::primaryScreen();
    QImage canvas(screen ? screen->size() : QSize(1920, 1080), QImage::Format_RGB32);
    canvas.fill(QColor(40, 44, 52));
    QList<QWidget *> windows;
    for (QWidget *t : QApplication::topLevelWidgets())
        if (t->isVisible() && t->isWindow())
            windows << t;
    auto layer = [](QWidget *w) {
        if (w == QApplication::activePopupWidget())
            return 3;
        if (w == QApplication::activeModalWidget())
            return 2;
        return w->inherits("QDialog") || w->inherits("QSplashScreen") ? 1 : 0;
    };
    std::stable_sort(windows.begin(), windows.end(), [&](QWidget *a, QWidget *b) { return layer(a) < layer(b); });
    QPainter painter(&canvas);
    for (QWidget *w : qAsConst(windows))
        painter.drawPixmap(w->geometry().topLeft(), w->grab());
    return canvas;
}

void Driver::shot(const QString &name)
{
    screenNow().save(m_out + QLatin1Char('/') + name + QStringLiteral(".png"));
}

void Driver::guideShot(const QString &name, QWidget *widget, QRect area)
{
    if (!m_guide || !widget)
        return;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // `area` in the widget's own coordinates; empty: the whole widget.
    const QPixmap p = widget->grab(area.isEmpty() ? QRect(QPoint(0, 0), widget->size()) : area);
    p.save(m_out + QLatin1Char('/') + name + QStringLiteral(".png"), "PNG", 9);
}

std::shared_ptr<Expected> Driver::expect(const QString &what, std::function<bool(QWidget *)> matches,
                                         std::function<void(QWidget *)> act)
{
    auto e = std::make_shared<Expected>();
    e->what = what;
    e->matches = std::move(matches);
    e->act = std::move(act);
    m_expected.append(e);
    return e;
}

void Driver::watch()
{
    if (m_deadline.hasExpired())
        fail(QStringLiteral("adım %1 ms içinde bitmedi").arg(m_stepTimeout));

    QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        modal = QApplication::activePopupWidget();
    // Candidates: the modal widget, else the visible windows (a dialog that
    // shows itself before its exec() is not modal).
    QList<QWidget *> candidates;
    if (modal) {
        candidates << modal;
    } else {
        for (QWidget *t : QApplication::topLevelWidgets())
            if (t->isVisible() && t->isWindow())
                candidates << t;
    }
    // A widget already given to an answer is not matched again while it is
    // shown: the answer may spin the event loop (a guide picture) before it
    // closes the widget, and the next expectation belongs to the box that
    // comes after it.
    for (int i = m_answered.size() - 1; i >= 0; --i)
        if (!m_answered.at(i) || !m_answered.at(i)->isVisible())
            m_answered.removeAt(i);
    for (QWidget *c : qAsConst(candidates)) {
        if (m_answered.contains(QPointer<QWidget>(c)))
            continue;
        for (int i = 0; i < m_expected.size(); ++i) {
            std::shared_ptr<Expected> e = m_expected.at(i);
            if (!e->matches(c))
                continue;
            m_expected.removeAt(i);
            e->seen = true;
            e->className = QString::fromLatin1(c->metaObject()->className());
            e->title = c->windowTitle();
            e->text = boxText(c);
            e->buttons = buttonTexts(c);
            m_strayModal = nullptr;
            // The answer runs from a timer of its own: a box it opens runs a
            // modal loop in which this watch must go on ticking (a timer
            // is never fired again while its own handler runs).
            QPointer<QWidget> target = c;
            m_answered.append(target);
            QTimer::singleShot(0, this, [e, target] {
                if (target)
                    e->act(target);
            });
            return;
        }
    }
    if (!modal || modal == m_allowedModal) {
        m_strayModal = nullptr;
        return;
    }
    // A box nobody expects: the learner would see it and not know what to
    // do; the journey stops there with what it said.
    if (m_strayModal != modal) {
        m_strayModal = modal;
        m_straySince = QDateTime::currentMSecsSinceEpoch();
    } else if (QDateTime::currentMSecsSinceEpoch() - m_straySince > 5000) {
        fail(QStringLiteral("beklenmeyen bir pencere açık kaldı (%1, \"%2\"): %3 [%4]")
                 .arg(QString::fromLatin1(modal->metaObject()->className()), modal->windowTitle(), boxText(modal),
                      buttonTexts(modal).join(QStringLiteral(", "))));
    }
}

// ---------------------------------------------------------------- helpers

void fail(const QString &text)
{
    Driver::instance().fail(text);
}

void require(bool condition, const QString &text)
{
    if (!condition)
        fail(text);
}

void waitUntil(const std::function<bool()> &condition, int timeoutMs, const QString &what)
{
    if (!QTest::qWaitFor(condition, timeoutMs))
        fail(QStringLiteral("%1 (%2 ms beklendi)").arg(what).arg(timeoutMs));
}

QAbstractButton *buttonOf(QWidget *box, const QString &text)
{
    if (!box)
        return nullptr;
    for (QAbstractButton *b : box->findChildren<QAbstractButton *>()) {
        QString t = b->text();
        t.remove(QLatin1Char('&'));
        if (t == text && b->isVisible())
            return b;
    }
    return nullptr;
}

void click(QWidget *widget, const QString &what)
{
    require(widget != nullptr, what + QStringLiteral(" bulunamadı"));
    require(widget->isVisible(), what + QStringLiteral(" görünmüyor"));
    require(widget->isEnabled(), what + QStringLiteral(" etkin değil"));
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

QString boxText(QWidget *box)
{
    if (auto *m = qobject_cast<QMessageBox *>(box))
        return m->text();
    if (QLabel *l = box ? box->findChild<QLabel *>() : nullptr)
        return l->text();
    return QString();
}

QStringList buttonTexts(QWidget *box)
{
    QStringList out;
    if (!box)
        return out;
    for (QAbstractButton *b : box->findChildren<QAbstractButton *>())
        if (b->isVisible() && !b->text().isEmpty())
            out << b->text();
    return out;
}

} // namespace journey

namespace {
void journeyStartup()
{
    journey::Driver::instance().startIfAsked();
}
} // namespace

// Runs when the editor makes its application object; without
// KIVRA_JOURNEY_OUT it does nothing.
Q_COREAPP_STARTUP_FUNCTION(journeyStartup)
