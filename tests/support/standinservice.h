#pragma once
// The stand-in web service (tools/service/kivra_service.py) for one test: a
// real HTTPS server on 127.0.0.1 in a child process of its own, with a data
// folder, a seed and its own certificate authority.
//
//     StandInService service(R"({"learners": [{"email": "ali@okul.test",
//                                 "password": "gizli", "fullname": "Ali Veli",
//                                 "token": "t1"}]})");
//     QVERIFY2(service.start(), qPrintable(service.errorText()));
//     // KIVRA_SERVICE_URL, KIVRA_SERVICE_CA and KIVRA_PACKAGE_INDEX_URL now
//     // point at it (until stop() or the destructor restores them).
//     webclient::postForm("/api/v1/user/info", {{"mac_address", "0xa"}}, "t1");
//     QCOMPARE(service.rows("SELECT name FROM files").size(), 0);
//
// The seed format and the service's tables are described at the top of the
// stand-in program. A test that needs a failing reply queues one with
// `failNextReply` or `delayNextReply`; the fault applies to the next reply
// only (to the named path only, when one is given).
#include <QByteArray>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>

#include <memory>

class StandInService {
public:
    // `seedJson`: the seed (empty: no seed). `dataDir`: the stand-in's data
    // folder; empty makes a temporary one that lives as long as this object.
    // A test can give the same folder to a second stand-in to see a restart.
    explicit StandInService(const QByteArray &seedJson = QByteArray(), const QString &dataDir = QString());
    ~StandInService(); // stops the stand-in and restores the environment
    StandInService(const StandInService &) = delete;
    StandInService &operator=(const StandInService &) = delete;

    // Starts the child, waits for its URL and CA lines (20 s at most) and,
    // with `setEnvironment`, points the three environment variables at it.
    bool start(bool setEnvironment = true);
    // Asks the child to end, waits for it, restores the environment.
    void stop();
    bool isRunning() const;
    QString errorText() const { return m_error; } // why start() or a command failed

    QString url() const { return m_url; }         // "https://127.0.0.1:PORT"
    QString caFile() const { return m_ca; }       // the CA certificate (PEM)
    QString dataDir() const { return m_dataDir; }
    QString databasePath() const;                 // the stand-in's SQLite file
    QString packagesDir() const;                  // <name>.json files of the package index
    // Writes `json` as the package index's reply for `name`.
    void addPackage(const QString &name, const QByteArray &json) const;

    // ------------------------------------------------------------ fault mode
    // The next reply (to `path` only, when given, e.g. "/api/v1/user/login")
    // gets this status and body instead of the service's own, after `delayMs`.
    bool failNextReply(int status, const QByteArray &body, const QString &path = QString(), int delayMs = 0,
                       const QByteArray &contentType = "application/json; charset=utf-8");
    // The next reply (to `path`, when given) is the service's own, `delayMs` late.
    bool delayNextReply(int delayMs, const QString &path = QString());
    // The next `count` replies (to `path`, when given) are the service's own
    // but cut short, the connection closed after `bytes` bytes of the reply
    // (`Cut::Reply`, the head included) or after the whole head and `bytes`
    // bytes of its body (`Cut::Body`). What the call stored stays stored.
    enum class Cut { Reply, Body };
    bool cutNextReply(Cut where, int bytes, const QString &path = QString(), int count = 1);
    // The next reply (to `path`, when given) is the service's own with its
    // body framed otherwise: `Framing::Chunked` in chunks of 7 bytes,
    // `Framing::Close` without a length, ended by the connection's close;
    // `cutBodyAt` >= 0 also breaks it off after that many framed bytes.
    enum class Framing { Chunked, Close };
    bool frameNextReply(Framing framing, const QString &path = QString(), int cutBodyAt = -1);
    bool clearFaults();
    // The package look-up of `name` answers `status` with Location `location`.
    bool redirectPackage(const QString &name, const QString &location, int status = 301);

    // ------------------------------------------------------------ data
    bool seed(const QByteArray &seedJson);         // more seed, while running
    // Back to the state of a fresh start: every table (the request log too)
    // emptied, faults and redirects cleared, the constructor's seed applied
    // again. Lets a test program share one running stand-in between tests.
    bool reset();
    QString issueToken(const QString &email);      // a fresh token; empty on failure
    bool revokeTokens(const QString &email);       // every token of the learner
    bool revokeToken(const QString &token);

    // Reads the stand-in's database (read only, bound values only). Each row
    // maps column names to values; BLOBs come as QByteArray.
    QVector<QVariantMap> rows(const QString &sql, const QVariantList &values = {}) const;
    // The requests the stand-in received, oldest first, optionally for one
    // path (as sent, with its encoding): columns of the "requests" table.
    QVector<QVariantMap> requests(const QString &path = QString()) const;
    // The form fields of one logged request (or the plain parts of its
    // multipart body), in the order sent.
    static QVector<QPair<QString, QString>> fieldsOf(const QVariantMap &request);
    // The multipart parts of one logged request, in the order sent: "name",
    // "filename" (null for a plain part), "content_type" and "size".
    static QVector<QVariantMap> partsOf(const QVariantMap &request);

private:
    bool command(const QByteArray &json, QByteArray *answer = nullptr);
    bool readLine(QByteArray *line, int timeoutMs);
    void restoreEnvironment();

    QByteArray m_seed;
    std::unique_ptr<QTemporaryDir> m_tempDir;
    QString m_dataDir;
    std::unique_ptr<QProcess> m_process;
    QString m_url;
    QString m_ca;
    QString m_error;
    struct SavedVar {
        QByteArray name;
        bool wasSet = false;
        QByteArray value;
    };
    QVector<SavedVar> m_saved;
};
