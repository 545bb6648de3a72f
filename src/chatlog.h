#pragma once
// The program's log: one plain text file, "Log/chat.log" in the program
// folder, that holds the chat panel's conversation and the log records of
// every other part of the program.
//
// Every record is written as one line (more when its message holds line
// breaks) of the form
//
//     LEVEL:logger:message
//
// with the level in capitals (DEBUG, INFO, WARNING, ERROR, CRITICAL) and the
// logger's name ("root" for the chat entries). Nothing else is added: the
// logging adds no time stamp of its own, and a "%" or a brace in a message is
// written as it stands. Each record is written whole under a lock and flushed
// at once, so records made on other threads never interleave inside a line.
// The threshold is DEBUG: every record is written.
//
// Set-up, once at the start of main, before anything logs:
//
//     chatlog::setup();          // the program folder's Log/chat.log; throws OpenError
//
// Writing, from any component and any thread:
//
//     chatlog::Logger web("webclient");
//     web.info(QStringLiteral("GET /api/files 200"));
//     chatlog::debug(QStringLiteral("root"), text);   // the same without an object
//
// Records made before set-up (or after a failed one) are dropped. A record
// that cannot be written (a full disk) is reported on standard error and
// dropped. Qt's own messages are not routed here.
#include <QDateTime>
#include <QString>
#include <functional>
#include <stdexcept>

namespace chatlog {

enum class Level { Debug = 10, Info = 20, Warning = 30, Error = 40, Critical = 50 };

// "DEBUG", "INFO", "WARNING", "ERROR", "CRITICAL".
QString levelName(Level level);

// The log file could not be opened; what() names the path and the reason.
class OpenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The program folder (Configuration::getHomeDir()) followed by "Log/chat.log".
QString defaultPath();

// Opens `path` for appending (created when missing, never truncated) and makes
// it the one sink of the process. Called once by main; calling it again
// replaces the sink (tests). Throws OpenError.
void setup(const QString &path = defaultPath());
// Closes the sink; later records are dropped until the next setup (tests).
void shutdown();
// The path of the open sink; empty while there is none.
QString currentPath();
bool isOpen();

// The text of one record as it goes into the file, line break included.
QString formatRecord(Level level, const QString &logger, const QString &message);

// Writes one record. Safe from any thread.
void write(Level level, const QString &logger, const QString &message);

inline void debug(const QString &logger, const QString &message) { write(Level::Debug, logger, message); }
inline void info(const QString &logger, const QString &message) { write(Level::Info, logger, message); }
inline void warning(const QString &logger, const QString &message) { write(Level::Warning, logger, message); }
inline void error(const QString &logger, const QString &message) { write(Level::Error, logger, message); }
inline void critical(const QString &logger, const QString &message) { write(Level::Critical, logger, message); }

// A named logger: the name goes into every record it writes.
class Logger {
public:
    explicit Logger(const QString &name = QStringLiteral("root")) : m_name(name) {}
    const QString &name() const { return m_name; }
    void log(Level level, const QString &message) const { write(level, m_name, message); }
    void debug(const QString &message) const { write(Level::Debug, m_name, message); }
    void info(const QString &message) const { write(Level::Info, m_name, message); }
    void warning(const QString &message) const { write(Level::Warning, m_name, message); }
    void error(const QString &message) const { write(Level::Error, m_name, message); }
    void critical(const QString &message) const { write(Level::Critical, m_name, message); }

private:
    QString m_name;
};

// The time stamp of the chat entries: "2021-03-05 14:07:09:042" (local time,
// 24-hour clock, milliseconds with leading zeros; always 23 characters).
QString timeStamp(const QDateTime &t);

// The clock of the chat entries; tests fix it (an empty function restores the
// real one).
QDateTime now();
void setClock(std::function<QDateTime()> clock);

} // namespace chatlog
