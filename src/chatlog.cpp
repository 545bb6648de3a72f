/*
 * Appends log records to one file through a descriptor shared by the whole process. setup opens
 * the file and puts it into the sink, write formats a record and sends its UTF-8 bytes out under
 * the sink's mutex, and shutdown closes the descriptor. An fd of -1 means there is no sink, and
 * write then returns without a trace. The replaceable clock has a mutex of its own, apart from the
 * sink's.
 */
#include "chatlog.h"

#include "configuration.h"
#include "textrules.h"

#include <QByteArray>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace chatlog {

namespace {

// One sink for the whole process. The descriptor is opened with O_APPEND and
// every record goes out in one write(), so the file never holds half a record
// of ours and nothing waits in a buffer of our own.
struct Sink {
    QMutex mutex;
    int fd = -1;
    QString path;
};

Sink &sink()
{
    // Made on first use, so the sink also works for callers that run during static initialisation.
    static Sink s;
    return s;
}

QMutex clockMutex;
std::function<QDateTime()> &clockFn()
{
    static std::function<QDateTime()> f;
    return f;
}

void reportOnStderr(const QByteArray &what)
{
    std::fprintf(stderr, "%s\n", what.constData());
    std::fflush(stderr);
}

} // namespace

QString levelName(Level level)
{
    switch (level) {
    case Level::Debug:
        return QStringLiteral("DEBUG");
    case Level::Info:
        return QStringLiteral("INFO");
    case Level::Warning:
        return QStringLiteral("WARNING");
    case Level::Error:
        return QStringLiteral("ERROR");
    case Level::Critical:
        return QStringLiteral("CRITICAL");
    }
    return QStringLiteral("Level %1").arg(int(level));
}

QString defaultPath()
{
    return Configuration::getHomeDir() + QStringLiteral("Log/chat.log");
}

void setup(const QString &path)
{
    Sink &s = sink();
    const QByteArray native = QFile::encodeName(path);
    // Opened before the lock is taken and before the old descriptor is closed: when this fails,
    // the previous sink stays in use.
    const int fd = ::open(native.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        // Saved first, because building the message may change errno.
        const int err = errno;
        throw OpenError(("sohbet kaydı açılamadı: " + path + ": " + QString::fromLocal8Bit(std::strerror(err)))
                            .toStdString());
    }
    QMutexLocker lock(&s.mutex);
    if (s.fd >= 0)
        ::close(s.fd);
    s.fd = fd;
    s.path = path;
}

void shutdown()
{
    Sink &s = sink();
    QMutexLocker lock(&s.mutex);
    if (s.fd >= 0)
        ::close(s.fd);
    s.fd = -1;
    s.path.clear();
}

QString currentPath()
{
    Sink &s = sink();
    QMutexLocker lock(&s.mutex);
    return s.path;
}

bool isOpen()
{
    Sink &s = sink();
    QMutexLocker lock(&s.mutex);
    return s.fd >= 0;
}

QString formatRecord(Level level, const QString &logger, const QString &message)
{
    return levelName(level) + QLatin1Char(':') + logger + QLatin1Char(':') + message + QLatin1Char('\n');
}

void write(Level level, const QString &logger, const QString &message)
{
    // Formatted outside the lock, which keeps other threads waiting only for the write itself.
    const QByteArray bytes = formatRecord(level, logger, message).toUtf8();
    Sink &s = sink();
    QMutexLocker lock(&s.mutex);
    if (s.fd < 0)
        return;
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    // The system may take fewer bytes than offered: of 100 bytes with 60 written, the next round
    // sends the remaining 40. An interrupted call is repeated; another error drops the rest.
    while (left > 0) {
        const ssize_t n = ::write(s.fd, data, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int err = errno;
            reportOnStderr("chat.log: kayıt yazılamadı: " + QByteArray(std::strerror(err)));
            return;
        }
        data += n;
        left -= n;
    }
}

QString timeStamp(const QDateTime &t)
{
    return textrules::cDateTimeText(t, QStringLiteral("yyyy-MM-dd HH:mm:ss:zzz"));
}

QDateTime now()
{
    QMutexLocker lock(&clockMutex);
    // The clock function runs while clockMutex is held, so it must not call now or setClock
    // itself: the mutex is not recursive.
    if (clockFn())
        return clockFn()();
    return QDateTime::currentDateTime();
}

void setClock(std::function<QDateTime()> clock)
{
    QMutexLocker lock(&clockMutex);
    clockFn() = std::move(clock);
}

} // namespace chatlog
