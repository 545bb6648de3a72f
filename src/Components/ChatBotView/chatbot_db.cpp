/*
 * Opens the dialogue database read-only and runs statements with bound values on it. A failed
 * open, prepare or run leaves as an Error carrying the engine's own text where there is one.
 * Connection::exec makes a fresh query and hands it to execOn, which also serves callers that
 * reuse one query object.
 */
#include "Components/ChatBotView/chatbot_db.h"

#include "configuration.h"

#include <QFileInfo>
#include <QSqlError>
#include <atomic>
#include <cstdio>

namespace chatbot_db {

namespace {

QString errorText(const QSqlError &e)
{
    const QString engine = e.databaseText();
    return engine.isEmpty() ? e.text() : engine;
}

QString uniqueName()
{
    static std::atomic<unsigned long long> counter{0};
    return QStringLiteral("kivra-chatbot-%1").arg(++counter);
}

} // namespace

Error::Error(const QString &message) : std::runtime_error(message.toStdString()) {}

QString databasePath()
{
    return Configuration::getHomeDir() + QStringLiteral("Config/chatbot-database.db");
}

Connection::Connection(const QString &path) : m_name(uniqueName())
{
    const QString file = path.isEmpty() ? databasePath() : path;
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    m_db.setDatabaseName(file);
    m_db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!m_db.open()) {
        QString why = errorText(m_db.lastError());
        if (!QFileInfo::exists(file))
            why = QStringLiteral("unable to open database file: %1").arg(file);
        // The destructor does not run when a constructor throws, so the registered name is given
        // back here, after the error text has been read.
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
        throw Error(why);
    }
}

Connection::~Connection()
{
    m_db.close();
    // Qt wants no live handle or query on a connection being removed, so queries from cursor() and
    // exec() must be gone before this point.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

QSqlQuery Connection::cursor() const
{
    return QSqlQuery(m_db);
}

QSqlQuery Connection::exec(const QString &sql, const QVariantList &values) const
{
    QSqlQuery q(m_db);
    execOn(q, sql, values);
    return q;
}

void execOn(QSqlQuery &query, const QString &sql, const QVariantList &values)
{
    // Rows can then only be walked with next(), never backwards.
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw Error(errorText(query.lastError()));
    for (const QVariant &v : values)
        query.addBindValue(v);
    if (!query.exec())
        throw Error(errorText(query.lastError()));
}

void printLine(const QString &line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}

} // namespace chatbot_db
