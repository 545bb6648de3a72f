#include "standinservice.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

#ifndef KIVRA_SOURCE_DIR
#error "KIVRA_SOURCE_DIR must name the source tree"
#endif

namespace {

const char *const kEnvNames[] = {"KIVRA_SERVICE_URL", "KIVRA_SERVICE_CA", "KIVRA_PACKAGE_INDEX_URL"};

QString programPath()
{
    return QStringLiteral(KIVRA_SOURCE_DIR "/tools/service/kivra_service.py");
}

// Compact JSON holds no raw line break, since a break inside a string is written as an escape, so
// the newline added here marks the end of the command.
QByteArray toJsonLine(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

} // namespace

StandInService::StandInService(const QByteArray &seedJson, const QString &dataDir) : m_seed(seedJson)
{
    // A temporary folder is removed together with this object. With a folder from the caller
    // m_tempDir stays null and the files outlive the object.
    if (dataDir.isEmpty()) {
        m_tempDir = std::make_unique<QTemporaryDir>();
        m_dataDir = m_tempDir->path() + QStringLiteral("/service");
    } else {
        m_dataDir = dataDir;
    }
}

StandInService::~StandInService() { stop(); }

QString StandInService::databasePath() const { return m_dataDir + QStringLiteral("/service.db"); }
QString StandInService::packagesDir() const { return m_dataDir + QStringLiteral("/pypi"); }

// Makes the folder itself, so it can run before start(). The same name again replaces the file:
// "demo" goes to pypi/demo.json under the data folder.
void StandInService::addPackage(const QString &name, const QByteArray &json) const
{
    QDir().mkpath(packagesDir());
    QFile f(packagesDir() + QLatin1Char('/') + name + QStringLiteral(".json"));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(json);
}

bool StandInService::isRunning() const { return m_process && m_process->state() == QProcess::Running; }

// timeoutMs covers the whole wait. A complete line already buffered is returned even if the
// process has ended since; otherwise its end or the timeout gives false and leaves the output as
// it was. m_process must not be null.
bool StandInService::readLine(QByteArray *line, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!m_process->canReadLine()) {
        const int left = timeoutMs - int(clock.elapsed());
        if (left <= 0 || m_process->state() != QProcess::Running)
            return false;
        // With 1000 ms allowed and 950 gone this waits 50 ms; with more left it waits at most 200
        // before the state is checked again.
        m_process->waitForReadyRead(qMin(left, 200));
    }
    *line = m_process->readLine().trimmed();
    return true;
}

bool StandInService::start(bool setEnvironment)
{
    // setEnvironment is not looked at when the process already runs.
    if (isRunning())
        return true;
    m_error.clear();
    // The reading loop below goes on while either value is empty, so leftovers from an earlier run
    // would end it before the new address is read.
    m_url.clear();
    m_ca.clear();
    if (m_tempDir && !m_tempDir->isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    QDir().mkpath(m_dataDir);
    // Commands go on its standard input; when that closes (this process
    // ended, however) the stand-in ends too.
    QStringList args{QStringLiteral("-I"), programPath(), QStringLiteral("--data"), m_dataDir,
                     QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--commands")};
    if (!m_seed.isEmpty()) {
        const QString seedFile = m_dataDir + QStringLiteral("/seed.json");
        QFile f(seedFile);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(m_seed) != m_seed.size()) {
            m_error = QStringLiteral("cannot write the seed file");
            return false;
        }
        // Closing writes out what is still buffered, so the child finds the complete file.
        f.close();
        args << QStringLiteral("--seed") << seedFile;
    }
    m_process = std::make_unique<QProcess>();
    // Standard output carries the lines that readLine() expects, so log text must not be mixed
    // into it.
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    // The log goes to a file: a pipe nobody reads would fill up and stall it.
    m_process->setStandardErrorFile(m_dataDir + QStringLiteral("/service.log"), QIODevice::Append);
    m_process->start(QStringLiteral("/usr/bin/python3"), args);
    if (!m_process->waitForStarted(10000)) {
        m_error = QStringLiteral("the stand-in did not start: ") + m_process->errorString();
        // Without the object, isRunning() and stop() see that there is no process.
        m_process.reset();
        return false;
    }
    QByteArray line;
    // The two lines may come in either order and others are skipped. mid() cuts off the prefix, 4
    // characters for "URL " and 3 for "CA ". The 20 seconds start afresh for each line.
    while ((m_url.isEmpty() || m_ca.isEmpty()) && readLine(&line, 20000)) {
        if (line.startsWith("URL "))
            m_url = QString::fromUtf8(line.mid(4));
        else if (line.startsWith("CA "))
            m_ca = QString::fromUtf8(line.mid(3));
    }
    if (m_url.isEmpty() || m_ca.isEmpty()) {
        QFile log(m_dataDir + QStringLiteral("/service.log"));
        log.open(QIODevice::ReadOnly);
        // The log is appended to, so in a reused folder this text can include earlier runs.
        m_error = QStringLiteral("the stand-in printed no URL and CA lines: ") + QString::fromUtf8(log.readAll());
        stop();
        return false;
    }
    if (setEnvironment) {
        m_saved.clear();
        for (const char *name : kEnvNames) {
            SavedVar v;
            v.name = name;
            // qgetenv() gives an empty value both for an unset variable and for one set to
            // nothing; wasSet tells them apart for the restore.
            v.wasSet = qEnvironmentVariableIsSet(name);
            v.value = qgetenv(name);
            m_saved.append(v);
        }
        qputenv("KIVRA_SERVICE_URL", m_url.toUtf8());
        qputenv("KIVRA_SERVICE_CA", m_ca.toUtf8());
        qputenv("KIVRA_PACKAGE_INDEX_URL", m_url.toUtf8());
    }
    return true;
}

void StandInService::restoreEnvironment()
{
    for (const SavedVar &v : m_saved) {
        if (v.wasSet)
            qputenv(v.name.constData(), v.value);
        else
            qunsetenv(v.name.constData());
    }
    // With the list empty a second call changes nothing, so stop() can run again from the
    // destructor.
    m_saved.clear();
}

void StandInService::stop()
{
    // Comes before the early return, so the variables are put back even when there is no process
    // to end.
    restoreEnvironment();
    if (!m_process)
        return;
    if (m_process->state() == QProcess::Running) {
        m_process->write(toJsonLine(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("quit")}}));
        m_process->closeWriteChannel();
        if (!m_process->waitForFinished(5000)) {
            m_process->kill();
            m_process->waitForFinished(2000);
        }
    }
    m_process.reset();
}

bool StandInService::command(const QByteArray &json, QByteArray *answer)
{
    if (!isRunning()) {
        m_error = QStringLiteral("the stand-in is not running");
        return false;
    }
    m_process->write(json);
    m_process->waitForBytesWritten(5000);
    QByteArray line;
    if (!readLine(&line, 10000)) {
        m_error = QStringLiteral("the stand-in did not answer the command");
        return false;
    }
    const QJsonObject reply = QJsonDocument::fromJson(line).object();
    if (answer)
        *answer = line;
    // A reply that is not JSON parses to an empty object, so it counts as a failure and the raw
    // line becomes the error text. {"ok":false,"error":"no user"} gives "no user".
    if (!reply.value(QStringLiteral("ok")).toBool()) {
        m_error = reply.value(QStringLiteral("error")).toString(QString::fromUtf8(line));
        return false;
    }
    return true;
}

bool StandInService::failNextReply(int status, const QByteArray &body, const QString &path, int delayMs,
                                   const QByteArray &contentType)
{
    // JSON strings hold text, so the body has to be valid UTF-8; other bytes would be replaced in
    // the conversion.
    QJsonObject o{{QStringLiteral("cmd"), QStringLiteral("fault")},
                  {QStringLiteral("status"), status},
                  {QStringLiteral("body"), QString::fromUtf8(body)},
                  {QStringLiteral("content_type"), QString::fromUtf8(contentType)},
                  {QStringLiteral("delay_ms"), delayMs}};
    if (!path.isEmpty())
        o.insert(QStringLiteral("path"), path);
    return command(toJsonLine(o));
}

bool StandInService::delayNextReply(int delayMs, const QString &path)
{
    // Carries no status or body, unlike the fault that failNextReply() sends.
    QJsonObject o{{QStringLiteral("cmd"), QStringLiteral("fault")}, {QStringLiteral("delay_ms"), delayMs}};
    if (!path.isEmpty())
        o.insert(QStringLiteral("path"), path);
    return command(toJsonLine(o));
}

bool StandInService::cutNextReply(Cut where, int bytes, const QString &path, int count)
{
    // The key follows the kind of cut: Cut::Reply with 10 bytes and a count of 1 sends
    // {"cmd":"fault","count":1,"cut_after":10}, and any other kind uses cut_body.
    QJsonObject o{{QStringLiteral("cmd"), QStringLiteral("fault")},
                  {where == Cut::Reply ? QStringLiteral("cut_after") : QStringLiteral("cut_body"), bytes},
                  {QStringLiteral("count"), count}};
    if (!path.isEmpty())
        o.insert(QStringLiteral("path"), path);
    return command(toJsonLine(o));
}

bool StandInService::frameNextReply(Framing framing, const QString &path, int cutBodyAt)
{
    QJsonObject o{{QStringLiteral("cmd"), QStringLiteral("fault")},
                  {QStringLiteral("framing"),
                   framing == Framing::Chunked ? QStringLiteral("chunked") : QStringLiteral("close")}};
    // A negative value means no cut. 0 is a real position, before the first byte of the body, and
    // is sent.
    if (cutBodyAt >= 0)
        o.insert(QStringLiteral("cut_body"), cutBodyAt);
    if (!path.isEmpty())
        o.insert(QStringLiteral("path"), path);
    return command(toJsonLine(o));
}

bool StandInService::clearFaults()
{
    return command(toJsonLine(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clear_faults")}}));
}

bool StandInService::redirectPackage(const QString &name, const QString &location, int status)
{
    return command(toJsonLine(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("redirect")},
                                          {QStringLiteral("name"), name},
                                          {QStringLiteral("location"), location},
                                          {QStringLiteral("status"), status}}));
}

bool StandInService::seed(const QByteArray &seedJson)
{
    QJsonParseError err;
    // Parsing here catches a bad seed before anything is sent, and lets an indented seed go out on
    // the single line that a command must be.
    const QJsonDocument doc = QJsonDocument::fromJson(seedJson, &err);
    if (!doc.isObject()) {
        m_error = QStringLiteral("seed is not a JSON object: ") + err.errorString();
        return false;
    }
    return command(toJsonLine(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("seed")},
                                          {QStringLiteral("data"), doc.object()}}));
}

bool StandInService::reset()
{
    QJsonObject o{{QStringLiteral("cmd"), QStringLiteral("reset")}};
    // This is the seed given to the constructor, not one passed to seed() later. Without one the
    // command has no data key.
    if (!m_seed.isEmpty()) {
        QJsonParseError err;
        const QJsonDocument doc = QJsonDocument::fromJson(m_seed, &err);
        if (!doc.isObject()) {
            m_error = QStringLiteral("seed is not a JSON object: ") + err.errorString();
            return false;
        }
        o.insert(QStringLiteral("data"), doc.object());
    }
    return command(toJsonLine(o));
}

// The result is empty when the command fails, with the reason in m_error, and also when a
// successful reply has no token.
QString StandInService::issueToken(const QString &email)
{
    QByteArray answer;
    if (!command(toJsonLine(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("token")},
                                        {QStringLiteral("email"), email}}),
                 &answer))
        return QString();
    return QJsonDocument::fromJson(answer).object().value(QStringLiteral("token")).toString();
}

// Sends the same command as revokeToken(); the key, email or token, says which kind of value it
// carries.
bool StandInService::revokeTokens(const QString &email)
{
    return command(toJsonLine(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("revoke")},
                                          {QStringLiteral("email"), email}}));
}

bool StandInService::revokeToken(const QString &token)
{
    return command(toJsonLine(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("revoke")},
                                          {QStringLiteral("token"), token}}));
}

// Needs the database file but not a running process. A failed open or query gives an empty list,
// just as a query without matches does, and shows up only as a warning.
QVector<QVariantMap> StandInService::rows(const QString &sql, const QVariantList &values) const
{
    QVector<QVariantMap> out;
    // Qt keeps connections in a global table, where a repeated name would replace the earlier
    // connection.
    const QString name = QStringLiteral("standin-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(databasePath());
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
        if (db.open()) {
            QSqlQuery q(db);
            q.prepare(sql);
            // Values fill the question marks in order, so their number and order must match the
            // SQL.
            for (const QVariant &v : values)
                q.addBindValue(v);
            if (q.exec()) {
                while (q.next()) {
                    QVariantMap row;
                    const QSqlRecord rec = q.record();
                    // Rows are keyed by column name, so of two result columns with the same name
                    // the later one stays.
                    for (int i = 0; i < rec.count(); ++i)
                        row.insert(rec.fieldName(i), q.value(i));
                    out.append(row);
                }
            } else {
                qWarning("stand-in query failed: %s", qPrintable(q.lastError().text()));
            }
        } else {
            qWarning("stand-in database not opened: %s", qPrintable(db.lastError().text()));
        }
        db.close();
    }
    // The query and db must be gone by now, or Qt warns that the connection is still in use; the
    // braces above see to that.
    QSqlDatabase::removeDatabase(name);
    return out;
}

QVector<QVariantMap> StandInService::requests(const QString &path) const
{
    if (path.isEmpty())
        return rows(QStringLiteral("SELECT * FROM requests ORDER BY id"));
    return rows(QStringLiteral("SELECT * FROM requests WHERE path = ? ORDER BY id"), {path});
}

QVector<QPair<QString, QString>> StandInService::fieldsOf(const QVariantMap &request)
{
    QVector<QPair<QString, QString>> out;
    // The column holds an array of pairs. [["a","1"],["a","2"]] gives two entries, keeping the
    // order and the repeated name that a map would lose. A row without the column gives an empty
    // list.
    const QJsonArray pairs = QJsonDocument::fromJson(request.value(QStringLiteral("fields")).toByteArray()).array();
    for (const QJsonValue &pair : pairs)
        out.append({pair.toArray().at(0).toString(), pair.toArray().at(1).toString()});
    return out;
}

QVector<QVariantMap> StandInService::partsOf(const QVariantMap &request)
{
    QVector<QVariantMap> out;
    const QJsonArray parts = QJsonDocument::fromJson(request.value(QStringLiteral("parts")).toByteArray()).array();
    for (const QJsonValue &part : parts) {
        QVariantMap map;
        const QJsonObject o = part.toObject();
        // A JSON null becomes an invalid QVariant, so isValid() tells it from an empty string.
        for (auto it = o.begin(); it != o.end(); ++it)
            map.insert(it.key(), it.value().isNull() ? QVariant() : it.value().toVariant());
        out.append(map);
    }
    return out;
}
