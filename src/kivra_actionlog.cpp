// The action log: one JSON array per start of the program, one record per
// learner action, and the same records in the exam log while an exam runs.
#include "Components/ExamProcesses/examwindow.h"
#include "kivra.h"
#include "machineid.h"
#include "tabwidget.h"
#include "safefiles.h"
#include "textrules.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSysInfo>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kivra {

namespace {
std::function<QDateTime()> &clockRef()
{
    static std::function<QDateTime()> clock;
    return clock;
}

QString osName()
{
    const QString k = QSysInfo::kernelType();
    if (k == QLatin1String("linux"))
        return QStringLiteral("Linux");
    if (k == QLatin1String("winnt"))
        return QStringLiteral("Windows");
    if (k == QLatin1String("darwin"))
        return QStringLiteral("Darwin");
    return k;
}

// Keeps a damaged log beside under a free name ending in ".bad".
void setAside(const QString &path)
{
    QString why;
    if (safefiles::keepAside(path, &why).isNull())
        throw std::runtime_error(
            (QStringLiteral("bozuk kayıt dosyası kenara alınamadı ") + path + QStringLiteral(": ") + why).toStdString());
}

// What the appender knows of a log it wrote last, so an unchanged file is
// neither read nor parsed again at every record: the learner's keys each
// make one.
struct KnownLog {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    timespec modified{};
    off_t closeAt = -1; // offset of the array's closing "]"
    bool empty = true;  // the array holds no record yet

    bool isFile(const struct stat &st) const
    {
        return size >= 0 && st.st_dev == device && st.st_ino == inode && st.st_size == size
               && st.st_mtim.tv_sec == modified.tv_sec && st.st_mtim.tv_nsec == modified.tv_nsec;
    }
    void take(const struct stat &st)
    {
        device = st.st_dev;
        inode = st.st_ino;
        size = st.st_size;
        modified = st.st_mtim;
    }
};
QHash<QString, KnownLog> &knownLogs()
{
    static QHash<QString, KnownLog> logs;
    return logs;
}

[[noreturn]] void failErrno(const QString &what, const QString &path, int error)
{
    throw std::runtime_error(
        (what + QStringLiteral(" ") + path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error)))
            .toStdString());
}

// A log file open for one record; closed however the record ends.
class OpenLog {
public:
    explicit OpenLog(int fd = -1) : m_fd(fd) {}
    ~OpenLog() { reset(); }
    OpenLog(const OpenLog &) = delete;
    OpenLog &operator=(const OpenLog &) = delete;
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    int fd() const { return m_fd; }

private:
    int m_fd;
};

bool writeAllAt(int fd, const char *data, qint64 size, off_t at)
{
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, data, size_t(size), at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = ENOSPC;
        if (n <= 0)
            return false;
        data += n;
        size -= n;
        at += n;
    }
    return true;
}

// Reads the open log as a JSON array whose last byte is its closing "]", and
// whether it holds a record. False for anything else (a final line end or any
// other byte after the array included: the record would go after it).
bool readLogArray(int fd, const QString &path, const struct stat &st, KnownLog *out)
{
    QByteArray bytes(int(st.st_size), Qt::Uninitialized);
    qint64 got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::pread(fd, bytes.data() + got, size_t(bytes.size() - got), got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            failErrno(QStringLiteral("kayıt dosyası okunamadı"), path, errno);
        if (n == 0)
            break;
        got += n;
    }
    bytes.truncate(int(got));
    if (!bytes.endsWith(']'))
        return false;
    try {
        const nlohmann::ordered_json doc = textrules::parseJson(bytes);
        if (!doc.is_array())
            return false;
        out->empty = doc.empty();
    } catch (const nlohmann::json::exception &) {
        return false;
    }
    out->closeAt = bytes.size() - 1;
    out->take(st);
    return true;
}
// The two logging switches of the settings file. Every record asks for them,
// so a settings change counts from the next record on; the file is parsed
// again only when it is no longer the file read last time (another path,
// file, size or change time).
class LogSwitches {
public:
    // A switch the file lacks fails only when it is asked for, as the
    // settings store's own getter does.
    QString getLogEnabled() const { return value(logging, loggingError); }
    QString getExamLogEnabled() const { return value(examLogging, examLoggingError); }

    QString logging, examLogging;
    std::exception_ptr loggingError, examLoggingError;

private:
    static QString value(const QString &v, const std::exception_ptr &error)
    {
        if (error)
            std::rethrow_exception(error);
        return v;
    }
};

LogSwitches readLogSwitches()
{
    struct Seen {
        QString path;
        struct stat st {};
        LogSwitches switches;
        bool valid = false;
    };
    static Seen seen;
    const QString path = Configuration::getDir();
    struct stat st {};
    const bool known = ::stat(QFile::encodeName(path).constData(), &st) == 0;
    if (known && seen.valid && seen.path == path && seen.st.st_dev == st.st_dev && seen.st.st_ino == st.st_ino
        && seen.st.st_size == st.st_size && seen.st.st_mtim.tv_sec == st.st_mtim.tv_sec
        && seen.st.st_mtim.tv_nsec == st.st_mtim.tv_nsec)
        return seen.switches;
    seen.valid = false;
    Configuration c; // throws as every reader does when the file cannot be read
    LogSwitches switches;
    try {
        switches.logging = c.getLogEnabled();
    } catch (...) {
        switches.loggingError = std::current_exception();
    }
    try {
        switches.examLogging = c.getExamLogEnabled();
    } catch (...) {
        switches.examLoggingError = std::current_exception();
    }
    if (known) {
        seen.path = path;
        seen.st = st;
        seen.switches = switches;
        seen.valid = true;
    }
    return switches;
}
} // namespace

const QString plt = osName();
QString file_to_write = QStringLiteral("");
QPointer<MainWindow> main_pointer;

QDateTime logClock()
{
    const auto &clock = clockRef();
    return clock ? clock() : QDateTime::currentDateTime();
}

void setLogClock(std::function<QDateTime()> clock)
{
    clockRef() = std::move(clock);
}

QString logFileTime(const QDateTime &t)
{
    return textrules::cDateTimeText(t, QStringLiteral("yyyy_MM_dd-HH_mm_ss.zzz"));
}

QString logRecordTime(const QDateTime &t)
{
    return textrules::cDateTimeText(t, QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz"));
}

quint64 generate_system_id()
{
    return machineid::machineId();
}

QString initialize_log()
{
    Configuration c;
    const QString stamp = logFileTime(logClock());
    QString home = Configuration::getHomeDir();
    if (home.endsWith(QLatin1Char('/')))
        home.chop(1);
    // An absolute folder in the settings stands for itself.
    const QString folder = QDir::cleanPath(QDir(home).filePath(c.getLogFolder()));
    QDir().mkpath(folder); // an existing folder or one that cannot be made is no error here
    file_to_write = folder + QLatin1Char('/') + QString::number(generate_system_id()) + QLatin1Char('-') + stamp
                    + QStringLiteral(".json");
    return file_to_write;
}

void appendRecord(const QString &path, const nlohmann::ordered_json &record, bool examRule)
{
    // One rule serves both logs: a record joins an array that reads as JSON,
    // after a comma only when the array already holds one.
    Q_UNUSED(examRule);
    const QByteArray name = QFile::encodeName(path);
    OpenLog log(::open(name.constData(), O_RDWR | O_CLOEXEC));
    if (log.fd() < 0 && errno != ENOENT)
        failErrno(QStringLiteral("kayıt dosyası açılamadı"), path, errno);
    KnownLog known;
    struct stat st {};
    if (log.fd() >= 0) {
        if (::fstat(log.fd(), &st) != 0)
            failErrno(QStringLiteral("kayıt dosyası okunamadı"), path, errno);
        const auto seen = knownLogs().constFind(path);
        if (seen != knownLogs().constEnd() && seen->isFile(st)) {
            known = *seen;
        } else if (!readLogArray(log.fd(), path, st, &known)) {
            log.reset();
            knownLogs().remove(path);
            setAside(path);
        }
    }
    if (log.fd() < 0) {
        log.reset(::open(name.constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
        if (log.fd() < 0 || !writeAllAt(log.fd(), "[\n]", 3, 0))
            failErrno(QStringLiteral("kayıt dosyası oluşturulamadı"), path, errno);
        known = KnownLog();
        known.closeAt = 2;
        known.empty = true;
    }

    // The record goes over the closing "]" and brings its own; what it
    // writes is longer than what it covers, so nothing is left to cut.
    QByteArray out;
    if (!known.empty)
        out += ",\n";
    out += textrules::jsonDumps(record, 4, textrules::JsonAscii::Raw);
    out += ']';
    knownLogs().remove(path);
    if (!writeAllAt(log.fd(), out.constData(), out.size(), known.closeAt)) {
        const int error = errno;
        // What did land is taken back, so the array still reads as before.
        if (::ftruncate(log.fd(), known.closeAt + 1) == 0)
            writeAllAt(log.fd(), "]", 1, known.closeAt);
        failErrno(QStringLiteral("kayıt dosyasına yazılamadı"), path, error);
    }
    if (::fstat(log.fd(), &st) != 0)
        return; // written; the next record reads the file again
    known.take(st);
    known.closeAt = st.st_size - 1;
    known.empty = false;
    knownLogs().insert(path, known);
}

void logfunc(const QString &input_message, const std::optional<QString> &filestr,
             const nlohmann::ordered_json &error_grid_info, MainWindow *parent)
{
    // The writer is called from key handlers and menus: nothing may escape.
    try {
        MainWindow *w = main_pointer.data();
        if (!w || !w->notebook || !w->notebook->textPad)
            return;
        CodeEditor *textPad = w->notebook->textPad;
        const LogSwitches c = readLogSwitches();
        if (c.getLogEnabled() == QLatin1String("False") && c.getExamLogEnabled() == QLatin1String("False"))
            return;
        const int totalchars = textPad->characterCount();
        const int totallines = textPad->lines();
        nlohmann::ordered_json record;
        record["MachineId"] = QString::number(generate_system_id()).toStdString();
        record["time"] = logRecordTime(logClock()).toStdString();
        record["action"] = input_message.toStdString();
        record["totalchars"] = totalchars;
        record["totallines"] = totallines;
        if (c.getLogEnabled() == QLatin1String("True")) {
            if (!filestr)
                record["file"] = nullptr;
            else if (!filestr->isEmpty())
                record["file"] = filestr->toStdString();
            if (!(error_grid_info.is_string() && error_grid_info.get<std::string>().empty()))
                record["hata listesi"] = error_grid_info;
            appendRecord(file_to_write, record, false);
        }
        if (c.getExamLogEnabled() == QLatin1String("True") && parent && parent->ExamWindow
            && parent->ExamWindow->isStarted)
            appendRecord(parent->ExamWindow->file_to_write, record, true);
    } catch (const std::exception &e) {
        std::fprintf(stdout, "Eylem kaydı yazılamadı: %s\n", e.what());
        std::fflush(stdout);
    }
}

} // namespace kivra
