#include "memoryrelease.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <sys/mman.h>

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
        return false;
    }

private:
    QTimer m_timer;
};

Watcher *g_watcher = nullptr;

// The web engine's library carries almost ten megabytes of relocation
// records and symbol tables in the first, read-only part of its mapping.
// The loader reads them all once, when the program starts, and they stay
// resident although nothing reads them again until a web page is opened
// (and then only the few symbol pages a look-up needs). They are the file's
// own pages, never written (a mapping that holds a written page is left
// alone), so dropping them loses nothing: whatever is read later comes
// back from the file.
void dropLoaderPages()
{
    FILE *smaps = std::fopen("/proc/self/smaps", "re");
    if (!smaps)
        return;
    char line[4096];
    unsigned long start = 0, end = 0;
    bool candidate = false;
    while (std::fgets(line, sizeof line, smaps)) {
        unsigned long from = 0, to = 0, offset = 0;
        char perms[8] = {0};
        int pathAt = 0;
        if (std::sscanf(line, "%lx-%lx %7s %lx %*s %*s %n", &from, &to, perms, &offset, &pathAt) == 4 && pathAt > 0) {
            candidate = offset == 0 && std::strcmp(perms, "r--p") == 0
                        && std::strstr(line + pathAt, "/libQt5WebEngineCore.so") != nullptr;
            start = from;
            end = to;
            continue;
        }
        unsigned long kb = 0;
        if (candidate && std::sscanf(line, "Anonymous: %lu kB", &kb) == 1) {
            if (kb == 0)
                madvise(reinterpret_cast<void *>(start), end - start, MADV_DONTNEED);
            candidate = false;
        }
    }
    std::fclose(smaps);
}

} // namespace

void install(int pauseMs)
{
    if (g_watcher || !QCoreApplication::instance())
        return;
    g_watcher = new Watcher(pauseMs);
    QObject::connect(g_watcher, &QObject::destroyed, [] { g_watcher = nullptr; });
}

void releaseNow()
{
    static bool loaderPagesDropped = false;
    if (!loaderPagesDropped) {
        loaderPagesDropped = true;
        dropLoaderPages();
    }
    malloc_trim(0);
}

} // namespace memoryrelease
