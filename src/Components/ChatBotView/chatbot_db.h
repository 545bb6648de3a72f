#pragma once
// Access to the dialogue database "Config/chatbot-database.db".
//
// The chat-bot only ever reads this file, so it is opened read-only: a missing
// file is reported as an error instead of being created empty. Each use opens
// a connection of its own under a unique name and removes it afterwards;
// values always travel as bound parameters.
//
// The panel's canned-text loader (LoadUserMessages) can use it the same way:
//     chatbot_db::Connection conn;           // throws chatbot_db::Error
//     QSqlQuery q = conn.exec("SELECT MessageName, MessageValue from StaticMessages");
//     while (q.next()) ...
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <stdexcept>

namespace chatbot_db {

// A failure to open or query the database; what() is the database engine's
// own message (for example "no such table: Dialogs").
class Error : public std::runtime_error {
public:
    explicit Error(const QString &message);
    QString text() const { return QString::fromUtf8(what()); }
};

// The program folder followed by "Config/chatbot-database.db".
QString databasePath();

class Connection {
public:
    // Opens databasePath(), or `path` when given, read-only. Throws Error.
    explicit Connection(const QString &path = QString());
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    QSqlDatabase &database() { return m_db; }
    // A new query on this connection (the "cursor" of the dialogue code).
    QSqlQuery cursor() const;
    // Prepares `sql`, binds `values` in order and runs it. Throws Error.
    QSqlQuery exec(const QString &sql, const QVariantList &values = {}) const;

private:
    QString m_name;
    QSqlDatabase m_db;
};

// Runs a prepared statement on an existing query object. Throws Error.
void execOn(QSqlQuery &query, const QString &sql, const QVariantList &values = {});

// One line on standard output (UTF-8, flushed): the chat-bot's failure
// reports such as "Error: no such table: Dialogs".
void printLine(const QString &line);

} // namespace chatbot_db
