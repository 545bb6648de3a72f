#pragma once
// Helpers shared by the chat-bot engine's tests: standard-output capture,
// small dialogue databases written by the test itself, and the lesson names
// that the sentence tables and the course map use.
#include "Components/ChatBotView/Messages.h"
#include "Components/ChatBotView/chatbot_engine.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <cstdio>
#include <unistd.h>

namespace chatbottest {

// The lesson names of a topics file (tests/chatbot_sentences/topics.tsv:
// "name<TAB>Id" rows, "#" comments, blank lines) with their dialogue Ids.
// A file that cannot be read, a row of another shape and a name given twice
// leave their text in `error`.
inline QHash<QString, qlonglong> topicIds(const QString &path, QString *error)
{
    QHash<QString, qlonglong> ids;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open ") + path;
        return ids;
    }
    int number = 0;
    for (const QString &line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        ++number;
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList cells = line.split(QLatin1Char('\t'));
        bool ok = cells.size() == 2;
        const qlonglong id = ok ? cells.at(1).toLongLong(&ok) : 0;
        if (!ok || ids.contains(cells.at(0))) {
            *error = QStringLiteral("%1 line %2: %3").arg(path).arg(number).arg(line);
            return ids;
        }
        ids.insert(cells.at(0), id);
    }
    return ids;
}

inline QString u(const char *s)
{
    return QString::fromUtf8(s);
}

// Runs `fn` with standard output going into a pipe and returns what it wrote.
template <typename Fn>
QByteArray captureStdout(Fn fn)
{
    std::fflush(stdout);
    int fds[2];
    if (pipe(fds) != 0)
        return "pipe failed";
    const int saved = dup(STDOUT_FILENO);
    dup2(fds[1], STDOUT_FILENO);
    close(fds[1]);
    fn();
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    QByteArray out;
    char buf[4096];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0)
        out.append(buf, static_cast<int>(n));
    close(fds[0]);
    return out;
}

// Runs SQL statements (each bound with its values) on a database file that is
// created when missing. Returns an empty text or the first error.
inline QString runSql(const QString &path, const QList<QPair<QString, QVariantList>> &statements)
{
    static int counter = 0;
    const QString name = QStringLiteral("chatbot-test-writer-%1").arg(++counter);
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open()) {
            error = db.lastError().text();
        } else {
            for (const auto &st : statements) {
                QSqlQuery q(db);
                if (!q.prepare(st.first)) {
                    error = q.lastError().text() + " in " + st.first;
                    break;
                }
                for (const QVariant &v : st.second)
                    q.addBindValue(v);
                if (!q.exec()) {
                    error = q.lastError().text() + " in " + st.first;
                    break;
                }
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return error;
}

struct DialogRow {
    qlonglong id;
    QString dialog;
    QString keywords;
};

// A Dialogs table with the given rows.
inline QString writeDialogs(const QString &path, const QList<DialogRow> &rows)
{
    QList<QPair<QString, QVariantList>> st;
    st << qMakePair(QStringLiteral("CREATE TABLE Dialogs (Id INTEGER PRIMARY KEY, Dialog TEXT, "
                                   "DialogKeyword TEXT)"),
                    QVariantList());
    for (const DialogRow &r : rows)
        st << qMakePair(QStringLiteral("INSERT INTO Dialogs (Id, Dialog, DialogKeyword) VALUES (?, ?, ?)"),
                        QVariantList{r.id, r.dialog, r.keywords});
    return runSql(path, st);
}

// The tables that the start-up loaders fill (the option buttons, the
// responder's pairs and reflections) emptied, so that a test loads them
// from its own database or leaves none behind for the next.
inline void clearLoadedTables()
{
    Messages::dialogButtons.clear();
    chatbot_engine::pairs.clear();
    chatbot_engine::reflections.clear();
}

} // namespace chatbottest
