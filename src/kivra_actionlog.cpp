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
#include <QFileInfo>
#include <QHash>
#include <QSysInfo>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <sys/stat.h>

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

[[noreturn]] void fail(const QString &what, const QFile &f)
{
    throw std::runtime_error((what + QStringLiteral(" ") + f.fileName() + QStringLiteral(": ") + f.errorString())
                                 .toStdString());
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
// not read and parsed again at every record.
struct KnownLog {
    qint64 size = -1;
    QDateTime modified;
    qint64 closeAt = -1; // offset of the array's closing "]"
    bool empty = true;   // the array holds no record yet
};
QHash<QString, KnownLog> &knownLogs()
{
    static QHash<QString, KnownLog> logs;
    return logs;
}

// Reads the log as a JSON array whose last byte is its closing "]", and
// whether it holds a record. False for anything else (a final line end
// included: the record would go after it).
bool readLogArray(const QString &path, KnownLog *out)
{
    const QFileInfo info(path);
    const auto known = knownLogs().constFind(path);
    if (known != knownLogs().constEnd() && known->size == info.size() && known->modified == info.lastModified()) {
        *out = *known;
        return true;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        fail(QStringLiteral("kayıt dosyası okunamadı"), f);
    const QByteArray bytes = f.readAll();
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
    out->size = info.size();
    out->modified = info.lastModified();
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
    KnownLog log;
    bool existed = QFileInfo::exists(path);
    if (existed && !readLogArray(path, &log)) {
        knownLogs().remove(path);
        setAside(path);
        existed = false;
    }
    if (!existed) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write("[\n]", 3) != 3)
            fail(QStringLiteral("kayıt dosyası oluşturulamadı"), f);
        log = KnownLog();
        log.closeAt = 2;
        log.empty = true;
    }
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadWrite))
            fail(QStringLiteral("kayıt dosyası açılamadı"), f);
        if (!f.resize(log.closeAt))
            fail(QStringLiteral("kayıt dosyası kısaltılamadı"), f);
    }
    QByteArray out;
    if (!log.empty)
        out += ",\n";
    out += textrules::jsonDumps(record, 4, textrules::JsonAscii::Raw);
    out += ']';
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append) || f.write(out) != out.size()) {
        knownLogs().remove(path);
        fail(QStringLiteral("kayıt dosyasına yazılamadı"), f);
    }
    f.close();
    const QFileInfo info(path);
    KnownLog now;
    now.size = info.size();
    now.modified = info.lastModified();
    now.closeAt = now.size - 1;
    now.empty = false;
    knownLogs().insert(path, now);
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
