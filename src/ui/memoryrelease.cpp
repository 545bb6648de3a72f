/*
 * Restarts a single-shot timer at key, button and wheel events seen by a filter on the application
 * object; when the timer runs out, releaseNow() trims the heap.
 */
#include "memoryrelease.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <malloc.h>

namespace memoryrelease {

namespace {

class Watcher : public QObject {
public:
    explicit Watcher(int pauseMs) : QObject(QCoreApplication::instance())
    {
        m_timer.setSingleShot(true);
        m_timer.setInterval(pauseMs);
        connect(&m_timer, &QTimer::timeout, this, [] { releaseNow(); });
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // With a pause of 1500 ms, a running timer is restarted only once less than 1450 ms
        // remain.
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::Wheel:
            // Every widget sees the event on its way: one restart is enough.
            if (!m_timer.isActive() || m_timer.remainingTime() < m_timer.interval() - 50)
                m_timer.start();
            break;
        default:
            break;
        }
        // False lets the event go on to its receiver.
        return false;
    }

private:
    QTimer m_timer;
};

Watcher *g_watcher = nullptr;

} // namespace

void install(int pauseMs)
{
    if (g_watcher || !QCoreApplication::instance())
        return;
    g_watcher = new Watcher(pauseMs);
    // The application object owns the watcher; clearing the pointer here lets install() work again
    // afterwards.
    QObject::connect(g_watcher, &QObject::destroyed, [] { g_watcher = nullptr; });
}

void releaseNow()
{
    malloc_trim(0);
}

} // namespace memoryrelease
