/*
 * Plays the cloud from memory: start() makes a certificate, listens on a free port and publishes
 * the address in the environment, and each connection gathers one request, passes it to answer(),
 * writes the reply and closes. The file map, the name order, the recorded requests, the override
 * and the teacher data are shared between the test's thread and the server's thread under one
 * mutex. The free functions take recorded bodies apart again, and the upload branch of answer()
 * uses the same multipart parser.
 */
#pragma once
// A loopback HTTPS stand-in of the web service's cloud calls for the cloud
// tests: a small cloud that keeps uploaded files, lists, serves and removes
// them, answers the teacher look-up and takes assignments, and records every
// request as it arrived on the wire (method, raw path, headers, body).
//
//     cloudtest::Service service;
//     QVERIFY2(service.start(), qPrintable(service.error()));   // sets KIVRA_SERVICE_URL and _CA
//     service.putFile("ödev.py", "print(1)\n");
//     ... run the window ...
//     QCOMPARE(service.requests().last().path, QByteArray("/api/v1/user/file/download/%C3%B6dev.py"));
//
// `override` replaces the answer of one request (a refusal, an error page,
// a missing member); it returns nothing to leave the request to the cloud.
// The server runs on a thread of its own, since the client blocks the test's
// thread while it waits for the reply. The certificate is made for
// 127.0.0.1 by the openssl program when the service starts.
#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

namespace cloudtest {

// The marker "<yok>" lets a test tell a file that cannot be opened from an empty one.
inline QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<yok>");
}

// Writes `bytes` into `path`, making its folders.
inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// HOME pointed at a fresh folder holding an empty "Documents", the parent of
// the cloud windows' user folder under the C locale.
struct TestHome {
    QTemporaryDir dir;
    QString box; // that user folder, with its final "/"
    TestHome()
    {
        // Changes HOME for the whole process, so create this object before any code that looks up
        // the home folder.
        qputenv("HOME", dir.path().toLocal8Bit());
        QDir().mkpath(dir.filePath("Documents"));
        // Just the path is set; the folder itself is not created here.
        box = dir.filePath("Documents/KivraKutu/");
    }
    QString path() const { return dir.path(); }
    QString filePath(const QString &name) const { return dir.filePath(name); }
};

struct Request {
    QByteArray method;
    QByteArray path;                       // as sent, percent-encoding kept
    QMap<QByteArray, QByteArray> headers;  // names in lower case
    QByteArray body;
    // Finds the header in whatever case `name` is written; an absent one gives an empty array.
    QByteArray header(const QByteArray &name) const { return headers.value(name.toLower()); }
};

struct Part {
    QByteArray name;
    QByteArray fileName;    // empty for a plain field
    bool isFile = false;
    QByteArray contentType;
    QByteArray data;
};

struct Response {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
};

// `status` is the HTTP status and is independent of the "ok" member inside the body.
inline Response json(const nlohmann::json &j, int status = 200)
{
    return {status, QByteArray::fromStdString(j.dump()), "application/json"};
}

// The parts of a multipart body, in order.
inline QList<Part> parts(const Request &r)
{
    QList<Part> out;
    const QByteArray type = r.header("content-type");
    const int at = type.indexOf("boundary=");
    if (at < 0)
        return out;
    // Everything after "boundary=" (9 characters) is used, so it must be the last parameter and
    // unquoted: `boundary=abc` gives the delimiter `--abc`.
    const QByteArray boundary = "--" + type.mid(at + 9);
    int pos = r.body.indexOf(boundary);
    while (pos >= 0) {
        pos += boundary.size();
        // A delimiter followed by "--" is the closing one.
        if (r.body.mid(pos, 2) == "--")
            break;
        pos += 2; // CRLF
        const int headEnd = r.body.indexOf("\r\n\r\n", pos);
        // The CRLF in front of a delimiter belongs to the delimiter, so it is kept out of the
        // data, while a newline that ends the file itself stays in.
        const int next = r.body.indexOf("\r\n" + boundary, headEnd);
        if (headEnd < 0 || next < 0)
            break;
        Part p;
        for (const QByteArray &line : r.body.mid(pos, headEnd - pos).split('\n')) {
            // Splitting at '\n' leaves a '\r' that trimmed() removes. Lower case serves for
            // matching alone; values are cut from `l` with their case kept.
            const QByteArray l = line.trimmed();
            if (l.toLower().startsWith("content-type:"))
                p.contentType = l.mid(13).trimmed();
            if (l.toLower().startsWith("content-disposition:")) {
                // For `name="file"; filename="a.py"` this gives "file" and "a.py". The search
                // would also hit the end of `filename="`, so name has to come first; the file name
                // runs to the last quote on the line.
                const int n = l.indexOf("name=\"");
                p.name = l.mid(n + 6, l.indexOf('"', n + 6) - n - 6);
                const int f = l.indexOf("filename=\"");
                if (f >= 0) {
                    p.isFile = true;
                    p.fileName = l.mid(f + 10, l.lastIndexOf('"') - f - 10);
                }
            }
        }
        p.data = r.body.mid(headEnd + 4, next - headEnd - 4);
        out << p;
        // Skips the CRLF, so that `pos` stands on the next delimiter as the loop expects.
        pos = next + 2;
    }
    return out;
}

// The first part of that name, or nothing when there is none.
inline std::optional<Part> part(const Request &r, const QByteArray &name)
{
    for (const Part &p : parts(r))
        if (p.name == name)
            return p;
    return std::nullopt;
}

// The fields of a form body, decoded.
inline QMap<QString, QString> form(const Request &r)
{
    QMap<QString, QString> out;
    for (const QByteArray &pair : r.body.split('&')) {
        if (pair.isEmpty())
            continue;
        const int eq = pair.indexOf('=');
        // '+' becomes a space before percent-decoding, so an encoded plus survives: "a+b%2Bc"
        // gives "a b+c".
        auto dec = [](QByteArray s) { return QString::fromUtf8(QByteArray::fromPercentEncoding(s.replace('+', ' '))); };
        out.insert(dec(pair.left(eq)), dec(pair.mid(eq + 1)));
    }
    return out;
}

class Service {
public:
    Service() = default;
    ~Service()
    {
        if (m_thread) {
            // The server and its sockets belong to the other thread and must be deleted there. The
            // blocking call returns once they are gone, and then the thread can be stopped.
            QMetaObject::invokeMethod(m_server, [s = m_server] { delete s; }, Qt::BlockingQueuedConnection);
            m_thread->quit();
            m_thread->wait();
        }
        qunsetenv("KIVRA_SERVICE_URL");
        qunsetenv("KIVRA_SERVICE_CA");
    }

    // On failure returns false with the reason in error(); the environment is set as the last
    // step, once the server is listening.
    bool start()
    {
        if (!m_dir.isValid())
            return fail("no temporary folder");
        const QString key = m_dir.filePath("key.pem"), cert = m_dir.filePath("cert.pem");
        QProcess p;
        // The address is entered as a subject alternative name because host checking matches an IP
        // against that entry. "-nodes" leaves the key unencrypted, so it loads without a
        // passphrase.
        p.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", key, "-out", cert, "-days",
                            "2", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
        // Also false when openssl cannot be started or runs longer than 60 seconds.
        if (!p.waitForFinished(60000) || p.exitCode() != 0)
            return fail("openssl: " + QString::fromLocal8Bit(p.readAllStandardError()));
        QFile kf(key), cf(cert);
        if (!kf.open(QIODevice::ReadOnly) || !cf.open(QIODevice::ReadOnly))
            return fail("certificate files unreadable");
        m_key = QSslKey(kf.readAll(), QSsl::Ec);
        m_cert = QSslCertificate(cf.readAll());
        m_thread = std::make_unique<QThread>();
        // Created without a parent, since moveToThread() refuses an object that has one.
        m_server = new Server(this);
        m_server->moveToThread(m_thread.get());
        m_thread->start();
        quint16 port = 0;
        // Listening has to start on the server's own thread. The call blocks until it is done,
        // which is why `port` can be captured by reference; it stays 0 when listening fails.
        QMetaObject::invokeMethod(m_server, [&] {
            if (m_server->listen(QHostAddress::LocalHost, 0))
                port = m_server->serverPort();
        }, Qt::BlockingQueuedConnection);
        if (!port)
            return fail("listen failed");
        qputenv("KIVRA_SERVICE_URL", QByteArray("https://127.0.0.1:") + QByteArray::number(port));
        // The certificate is self-signed, so the same file serves as the authority the client is
        // to trust.
        qputenv("KIVRA_SERVICE_CA", cert.toLocal8Bit());
        return true;
    }
    QString error() const { return m_error; }
    QString baseUrl() const { return qEnvironmentVariable("KIVRA_SERVICE_URL"); }

    // Back to an empty cloud with the default answers (between test functions).
    void reset()
    {
        // `token` is not reset, and the server keeps running at the same address.
        QMutexLocker l(&m_mutex);
        m_override = nullptr;
        m_institution = {{"institution_id", 7}, {"teacher_id", 42}};
        m_files.clear();
        m_order.clear();
        m_requests.clear();
    }

    // --- what the tests set
    QString token = QStringLiteral("tok-ogrenci");
    // `f` is called on the server's thread, so whatever it captures must outlive its use there. An
    // empty function restores the default answers.
    void override(std::function<std::optional<Response>(const Request &)> f)
    {
        QMutexLocker l(&m_mutex);
        m_override = std::move(f);
    }
    // The "data" of the teacher look-up's result.
    void setInstitution(const nlohmann::json &data)
    {
        QMutexLocker l(&m_mutex);
        m_institution = data;
    }
    void putFile(const QString &name, const QByteArray &bytes)
    {
        QMutexLocker l(&m_mutex);
        // Replacing a file's bytes keeps its place in the listing.
        if (!m_files.contains(name))
            m_order << name;
        m_files.insert(name, bytes);
    }

    // --- what the tests read
    QList<Request> requests() const
    {
        // Returns a copy, so the caller can walk through it while further requests arrive.
        QMutexLocker l(&m_mutex);
        return m_requests;
    }
    // `prefix` is compared with the raw path, so non-ASCII names must be given percent-encoded.
    QList<Request> requestsTo(const QByteArray &prefix) const
    {
        QList<Request> out;
        for (const Request &r : requests())
            if (r.path.startsWith(prefix))
                out << r;
        return out;
    }
    void clearRequests()
    {
        QMutexLocker l(&m_mutex);
        m_requests.clear();
    }
    QStringList fileNames() const
    {
        QMutexLocker l(&m_mutex);
        return m_order;
    }
    // Empty both for an unknown name and for an empty file; fileNames() tells them apart.
    QByteArray file(const QString &name) const
    {
        QMutexLocker l(&m_mutex);
        return m_files.value(name);
    }

private:
    class Server : public QTcpServer {
    public:
        explicit Server(Service *owner) : m_owner(owner) {}

    protected:
        // Takes over the raw descriptor so that the connection becomes a TLS socket instead of
        // QTcpServer's plain one.
        void incomingConnection(qintptr fd) override
        {
            auto *s = new QSslSocket(this);
            if (!s->setSocketDescriptor(fd)) {
                delete s;
                return;
            }
            // Certificate and key must be in place before startServerEncryption() begins the
            // handshake.
            s->setLocalCertificate(m_owner->m_cert);
            s->setPrivateKey(m_owner->m_key);
            // One buffer per connection, kept alive by the lambda: a request may arrive over
            // several readyRead signals.
            auto buffer = std::make_shared<QByteArray>();
            QObject::connect(s, &QSslSocket::readyRead, s, [this, s, buffer] {
                *buffer += s->readAll();
                for (;;) {
                    const int headEnd = buffer->indexOf("\r\n\r\n");
                    if (headEnd < 0)
                        return;
                    Request r;
                    const QList<QByteArray> lines = buffer->left(headEnd).split('\n');
                    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
                    r.method = first.value(0);
                    r.path = first.value(1);
                    for (int i = 1; i < lines.size(); ++i) {
                        const int colon = lines[i].indexOf(':');
                        if (colon > 0)
                            r.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
                    }
                    // Without Content-Length the body counts as empty.
                    const int length = r.headers.value("content-length", "0").toInt();
                    // With the head ending at 100 and a length of 20, 124 bytes are needed. Until
                    // then nothing is removed from the buffer, and the head is parsed again at the
                    // next signal.
                    if (buffer->size() < headEnd + 4 + length)
                        return;
                    r.body = buffer->mid(headEnd + 4, length);
                    buffer->remove(0, headEnd + 4 + length);
                    // Runs on the server's one thread, so requests are answered one after another
                    // and a slow override holds up the rest.
                    const Response answer = m_owner->answer(r);
                    QByteArray out = "HTTP/1.1 " + QByteArray::number(answer.status) + " X\r\nContent-Type: "
                                     + answer.contentType + "\r\nContent-Length: " + QByteArray::number(answer.body.size())
                                     + "\r\nConnection: close\r\n\r\n" + answer.body;
                    s->write(out);
                    // Closes after the pending bytes are written; the `disconnected` signal then
                    // deletes the socket.
                    s->disconnectFromHost();
                    return;
                }
            });
            QObject::connect(s, &QSslSocket::disconnected, s, &QObject::deleteLater);
            s->startServerEncryption();
        }

    private:
        Service *m_owner;
    };

    static QString fromPath(const QByteArray &segment)
    {
        QByteArray s = segment;
        return QString::fromUtf8(QByteArray::fromPercentEncoding(s.replace('+', ' ')));
    }

    Response answer(const Request &r)
    {
        QMutexLocker l(&m_mutex);
        // Recorded before any check, so refused and overridden requests appear in requests() too.
        m_requests << r;
        if (m_override) {
            // The override runs on a copy with the mutex released, so it may itself call putFile()
            // or requests(); with the non-recursive mutex held, that would deadlock.
            auto f = m_override;
            l.unlock();
            if (std::optional<Response> o = f(r))
                return *o;
            l.relock();
        }
        if (r.method != "POST")
            return json({{"ok", false}, {"description", "Yalnız POST."}}, 405);
        if (r.header("authorization") != "Bearer " + token.toUtf8())
            return json({{"ok", false}, {"description", "Oturumunuzun süresi dolmuş, lütfen tekrar giriş yapın."}}, 401);
        const QByteArray path = r.path;
        if (path == "/api/v1/user/file/upload") {
            Request copy = r;
            // Parsing needs no shared state, so the lock is dropped meanwhile.
            l.unlock();
            const std::optional<Part> file = part(copy, "file");
            l.relock();
            if (!file)
                return json({{"ok", false}, {"description", "Dosya yok."}}, 400);
            const QString name = QString::fromUtf8(file->fileName);
            if (!m_files.contains(name))
                m_order << name;
            m_files.insert(name, file->data);
            return json({{"ok", true}, {"description", ""}, {"result", {{"message", "Yüklendi"}}}});
        }
        if (path == "/api/v1/user/file/uploadedFiles") {
            // Made an array explicitly, so that an empty cloud lists [] and not null.
            nlohmann::json names = nlohmann::json::array();
            for (const QString &n : m_order)
                names.push_back(n.toStdString());
            return json({{"ok", true}, {"description", ""}, {"result", {{"files", names}}}});
        }
        const QByteArray download = "/api/v1/user/file/download/", remove = "/api/v1/user/file/remove/";
        if (path.startsWith(download)) {
            const QString name = fromPath(path.mid(download.size()));
            if (!m_files.contains(name))
                return json({{"ok", false}, {"description", "Dosya bulunamadı."}}, 404);
            // A download sends the bare bytes, with no JSON around them.
            return {200, m_files.value(name), "application/octet-stream"};
        }
        if (path.startsWith(remove)) {
            const QString name = fromPath(path.mid(remove.size()));
            // Unlike a failed download, this refusal comes with HTTP status 200 and "ok" false.
            if (!m_files.contains(name))
                return json({{"ok", false}, {"description", "Dosya bulunamadı."}});
            m_files.remove(name);
            m_order.removeAll(name);
            return json({{"ok", true}, {"description", ""}, {"result", {{"message", "Dosya silindi."}}}});
        }
        if (path == "/api/v1/user/institution/student/info")
            return json({{"ok", true}, {"description", ""}, {"result", {{"data", m_institution}}}});
        // The assignment is not stored; a test finds it in requests().
        if (path == "/api/v1/user/student/assignments")
            return json({{"ok", true}, {"description", ""}, {"result", {{"message", "Ödev alındı"}}}});
        return json({{"ok", false}, {"description", "Bilinmeyen adres."}}, 404);
    }

    bool fail(const QString &why)
    {
        m_error = why;
        return false;
    }

    // Holds the certificate that KIVRA_SERVICE_CA points to, so it must last as long as the
    // service.
    QTemporaryDir m_dir;
    QString m_error;
    QSslKey m_key;
    QSslCertificate m_cert;
    std::unique_ptr<QThread> m_thread;
    Server *m_server = nullptr;
    mutable QMutex m_mutex;
    std::function<std::optional<Response>(const Request &)> m_override;
    nlohmann::json m_institution = {{"institution_id", 7}, {"teacher_id", 42}};
    QMap<QString, QByteArray> m_files;
    // Upload order, which the map, sorted by name, cannot give. Its names must match the map's
    // keys, so change both together.
    QStringList m_order;
    QList<Request> m_requests;
};

} // namespace cloudtest
