/*
 * Stores program errors and checker findings as rows of one SQLite table in Config/errors.db under
 * the home folder. A write call opens its own Connection, which makes the table if needed, inserts
 * rows through insertRow and takes the connection down again when it goes out of scope. Checker
 * records arrive as JSON, so bindable, member, rangeValue and wholeNumber first turn their fields
 * into values that can be bound or counted with, and lineAt fetches the source lines they point
 * at. Failures leave as ErrorDbError, with a message meant for the user.
 */
#include "error_outputs_to_db.h"

#include "configuration.h"
#include "machineid.h"
#include "textrules.h"

#include <Qsci/qsciscintilla.h>

#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <cmath>
#include <limits>
#include <functional>

// Run on every connection, so it must stay harmless when the table exists. IF NOT EXISTS leaves an
// existing table as it is: a column added here would not reach databases already on disk, and
// inserts naming it would fail there.
const char *const error_outputs_to_db::createTable =
    "CREATE TABLE IF NOT EXISTS [error]([id] INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,"
    "[MachineId] TEXT NULL,[DateTime] TEXT NULL,[file] TEXT NULL,[severity] TEXT NULL,"
    "[message] TEXT NULL,[startLine] INTEGER NULL,[startChar] INTEGER NULL,"
    "[endLine] INTEGER NULL,[endChar] INTEGER NULL,[rule] TEXT NULL,[IndicatedText] TEXT NULL)";

ErrorDbError::ErrorDbError(const QString &message) : std::runtime_error(message.toStdString()) {}

namespace {

// Placeholders are filled by position, so the value list in the matching write method must keep
// this column order. Columns left out, such as startLine and rule, become NULL.
const char *const kInsertRun =
    "INSERT INTO error('MachineId','DateTime','file','severity','message') VALUES (?,?,?,?,?)";
const char *const kInsertCmd =
    "INSERT INTO error('MachineId','DateTime','file','severity','message','startLine','rule',"
    "'IndicatedText') VALUES (?,?,?,?,?,?,?,?)";
const char *const kInsertChecker =
    "INSERT INTO error('MachineId','DateTime','file','severity','message','startLine','startChar',"
    "'endLine','endChar','rule','IndicatedText') VALUES (?,?,?,?,?,?,?,?,?,?,?)";

const QString kRuntimeError = QStringLiteral("runtime error");

QString nonNull(const QString &s)
{
    return s.isNull() ? QString(QLatin1String("")) : s;
}

// One connection for one write call, under a name of its own, removed when
// the call ends whatever happened.
class Connection {
public:
    explicit Connection(const QString &path)
    {
        // Qt keeps connections in a program-wide table by name, and adding a name in use replaces
        // the older connection. The atomic counter gives overlapping calls different names.
        static QAtomicInt counter;
        m_name = QStringLiteral("kivra-errors-%1").arg(counter.fetchAndAddRelaxed(1));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        // Another program instance may be writing: wait for its lock a while.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (!db.open())
            throw ErrorDbError(QStringLiteral("Hata veritabanı açılamadı (%1): %2")
                                   .arg(path, db.lastError().text()));
        // Creating the table here lets insertRow assume that it exists.
        exec(QString::fromLatin1(error_outputs_to_db::createTable), {});
    }
    ~Connection()
    {
        {
            // The inner block matters: the handle must be gone before removeDatabase, or Qt warns
            // that the connection is still in use. The false argument keeps the lookup from
            // opening a closed connection.
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            if (db.isOpen()) {
                // Still true only when the insert or the commit threw, so the unfinished row is
                // rolled back before closing.
                if (m_inTransaction)
                    db.rollback();
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Inserts one row in a transaction of its own and commits it.
    void insertRow(const char *statement, const QVariantList &values)
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (!db.transaction())
            fail(db.lastError());
        // Set only after the transaction has begun and cleared only after the commit succeeded; an
        // exception in between leaves the rollback to the destructor.
        m_inTransaction = true;
        exec(QString::fromLatin1(statement), values);
        if (!db.commit())
            fail(db.lastError());
        m_inTransaction = false;
    }

private:
    void exec(const QString &statement, const QVariantList &values)
    {
        // The query is local so that it ends before the destructor removes the connection it uses.
        QSqlQuery q(QSqlDatabase::database(m_name, false));
        if (!q.prepare(statement))
            fail(q.lastError());
        for (const QVariant &v : values)
            q.addBindValue(v);
        if (!q.exec())
            fail(q.lastError());
    }
    [[noreturn]] static void fail(const QSqlError &e)
    {
        throw ErrorDbError(QStringLiteral("Hata veritabanına yazılamadı: %1").arg(e.text()));
    }

    QString m_name;
    bool m_inTransaction = false;
};

// A null text is stored as NULL; every other text, the empty one included,
// as text (a QVariant holding a null QString would bind as NULL).
QVariant textValue(const QString &s)
{
    return s.isNull() ? QVariant(QVariant::String) : QVariant(nonNull(s));
}

// A record's value as the database gets it: texts, numbers, truth values as
// 0 and 1, null as NULL. Objects and lists cannot be stored.
QVariant bindable(const nlohmann::ordered_json &v, const char *what)
{
    switch (v.type()) {
    case nlohmann::json::value_t::string:
        return nonNull(QString::fromStdString(v.get<std::string>()));
    case nlohmann::json::value_t::number_integer:
        return QVariant(qlonglong(v.get<long long>()));
    // The JSON library parses whole numbers without a minus sign as unsigned, so this is the usual
    // case for them, not a rare one.
    case nlohmann::json::value_t::number_unsigned:
        return QVariant(qulonglong(v.get<unsigned long long>()));
    case nlohmann::json::value_t::number_float:
        return QVariant(v.get<double>());
    case nlohmann::json::value_t::boolean:
        return QVariant(v.get<bool>() ? 1 : 0);
    case nlohmann::json::value_t::null:
        return QVariant(QVariant::String);
    default:
        throw ErrorDbError(QStringLiteral("Hata kaydının \"%1\" alanı veritabanına yazılamaz.")
                               .arg(QLatin1String(what)));
    }
}

// Returns a reference into v, so v must outlive its use. The key is what is looked up; path only
// names the field in the message, for example "range.start.line" for the key "line".
const nlohmann::ordered_json &member(const nlohmann::ordered_json &v, const char *key,
                                     const char *path)
{
    if (!v.is_object() || !v.contains(key))
        throw ErrorDbError(QStringLiteral("Hata kaydında \"%1\" alanı yok.").arg(QLatin1String(path)));
    return v.at(key);
}

// Lines and characters of a text the editor holds fit an int; a value past
// that is refused as a line outside the text, before any arithmetic on it.
constexpr long long kMaxPosition = std::numeric_limits<int>::max();

[[noreturn]] void outsideText(const QString &shown)
{
    throw ErrorDbError(QStringLiteral("Hata kaydının satırı (%1) metnin dışında.").arg(shown));
}

// Negative values within the range pass here; for lines, lineAt refuses them later.
long long positionValue(long long n)
{
    if (n < -kMaxPosition || n > kMaxPosition)
        outsideText(QString::number(n));
    return n;
}

// A whole number the way the checker's values are read: integers as they
// are, other numbers cut towards zero, texts of decimal digits parsed.
long long wholeNumber(const nlohmann::ordered_json &v, const char *path)
{
    switch (v.type()) {
    case nlohmann::json::value_t::number_integer:
        return positionValue(v.get<long long>());
    case nlohmann::json::value_t::number_unsigned: {
        const auto u = v.get<unsigned long long>();
        // Compared while still unsigned, since a huge value could turn negative in the cast and
        // slip through.
        if (u > static_cast<unsigned long long>(kMaxPosition))
            outsideText(QString::number(u));
        return static_cast<long long>(u);
    }
    case nlohmann::json::value_t::number_float: {
        const double d = v.get<double>();
        if (std::isfinite(d)) {
            const double whole = std::trunc(d);
            // The limit is checked on the double, because casting one that does not fit a long
            // long is undefined. 3.9 gives 3 and -3.9 gives -3; NaN and infinity fall through to
            // the error at the end.
            if (std::fabs(whole) > double(kMaxPosition))
                outsideText(QString::number(whole, 'g', 17));
            return static_cast<long long>(whole);
        }
        break;
    }
    case nlohmann::json::value_t::boolean:
        return v.get<bool>() ? 1 : 0;
    case nlohmann::json::value_t::string: {
        bool ok = false;
        // Blanks around the digits are allowed, so " 12 " gives 12, while "1.5" or an empty text
        // ends in the error below.
        const long long n = QString::fromStdString(v.get<std::string>()).trimmed().toLongLong(&ok);
        if (ok)
            return positionValue(n);
        break;
    }
    default:
        break;
    }
    throw ErrorDbError(
        QStringLiteral("Hata kaydının \"%1\" değeri bir tam sayı değil.").arg(QLatin1String(path)));
}

long long rangeValue(const nlohmann::ordered_json &d, const char *which, const char *field,
                     const char *path)
{
    const auto &range = member(d, "range", "range");
    const auto &w = member(range, which, path);
    return wholeNumber(member(w, field, path), path);
}

const QString &lineAt(const QStringList &lines, long long index)
{
    // The index counts from 0 but the message shows the line counted from 1. The check also makes
    // the cast to int below lossless.
    if (index < 0 || index >= lines.size())
        throw ErrorDbError(QStringLiteral("Hata kaydının satırı (%1) metnin dışında.").arg(index + 1));
    return lines.at(int(index));
}

} // namespace

error_outputs_to_db::error_outputs_to_db()
{
    parentdir = Configuration::getHomeDir();
    // Trailing slashes go because databasePath adds its own; a lone "/" is kept.
    while (parentdir.size() > 1 && parentdir.endsWith(QLatin1Char('/')))
        parentdir.chop(1);
}

QString error_outputs_to_db::databasePath() const
{
    return parentdir + QStringLiteral("/Config/errors.db");
}

quint64 error_outputs_to_db::generate_system_id()
{
    // Keeps the low 40 bits, the last ten hex digits: 0x123456789ABCDEF becomes 0x6789ABCDEF. Rows
    // already stored carry ids cut this way, so another mask would give the same machine a second
    // id.
    return machineid::machineId() & 0xFFFFFFFFFFULL;
}

void error_outputs_to_db::writeNewLog(const QString &file, const QString &errorMessage)
{
    const qulonglong id = generate_system_id();
    const QString now = textrules::pyNow();
    // Returns before a Connection exists, so an empty message neither opens nor creates the
    // database.
    if (errorMessage.isEmpty())
        return;
    Connection c(databasePath());
    c.insertRow(kInsertRun, {QVariant(id), now, textValue(file), kRuntimeError, errorMessage});
}

void error_outputs_to_db::writeCmdError(const QString &file, const QString &message, int startLine,
                                        const QString &rule, const QString &IndicatedText)
{
    const qulonglong id = generate_system_id();
    const QString now = textrules::pyNow();
    Connection c(databasePath());
    c.insertRow(kInsertCmd, {QVariant(id), now, textValue(file), kRuntimeError, textValue(message),
                             QVariant(startLine), textValue(rule), textValue(IndicatedText)});
}

void error_outputs_to_db::writePyrightError(const DiagnosticList &errorMessage, QsciScintilla *textPad)
{
    if (!textPad)
        throw ErrorDbError(QStringLiteral("Hata kayıtlarının editörü yok."));
    writePyrightError(errorMessage, textPad->text());
}

void error_outputs_to_db::writePyrightError(const DiagnosticList &errorMessage, const QString &text)
{
    // Opened before the list is looked at, so even a null list leaves a database with its table
    // behind.
    Connection c(databasePath());
    if (errorMessage.is_null())
        return;
    if (!errorMessage.is_array())
        throw ErrorDbError(QStringLiteral("Hata kayıtları bir liste değil."));
    // Line feeds end the lines; a carriage return before one stays on its line.
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Each record is read completely before its row is inserted, and each row commits alone. If
    // the third record is malformed, the first two rows stay and the rest are not written.
    for (const auto &d : errorMessage) {
        const QVariant file = bindable(member(d, "file", "file"), "file");
        const QVariant severity = bindable(member(d, "severity", "severity"), "severity");
        const QVariant message = bindable(member(d, "message", "message"), "message");
        QVariant rule(QVariant::String);
        // The rule is the one optional field; without it the column gets NULL, whereas a missing
        // file, severity or message throws.
        if (d.is_object() && d.contains("rule"))
            rule = bindable(d.at("rule"), "rule");
        // Lines come in counted from 0 and are stored counted from 1, so 4 becomes 5; character
        // positions are stored as they come.
        const long long startLine = rangeValue(d, "start", "line", "range.start.line") + 1;
        const long long startChar = rangeValue(d, "start", "character", "range.start.character");
        const long long endLine = rangeValue(d, "end", "line", "range.end.line") + 1;
        const long long endChar = rangeValue(d, "end", "character", "range.end.character");

        // Whole lines, whatever the character positions; several lines are
        // run together as they are.
        QString indicated;
        if (startLine == endLine) {
            indicated = lineAt(lines, startLine - 1);
        } else {
            for (long long i = startLine - 1; i < endLine; ++i)
                indicated += lineAt(lines, i);
        }

        const qulonglong id = generate_system_id();
        const QString now = textrules::pyNow();
        c.insertRow(kInsertChecker,
                    {QVariant(id), now, file, severity, message, QVariant(startLine),
                     QVariant(startChar), QVariant(endLine), QVariant(endChar), rule, nonNull(indicated)});
    }
}
