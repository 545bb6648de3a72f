#include "net/webclient.h"

#include "chatlog.h"
#include "textrules.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QThread>
#include <QTimer>

#include <memory>

namespace webclient {

namespace {

const char *const kDefaultServiceUrl = "https://kivra.org.tr";
const char *const kDefaultPackageIndexUrl = "https://pypi.org";
const char *const kUserAgent = "KiVra Paket Yoneticisi";

QAtomicInt g_timeoutMs(15000);

QString dropTrailingSlashes(QString url)
{
    while (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    return url;
}

struct Request {
    QByteArray method;   // "POST" or "GET"
    QUrl url;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    bool hasBody = false;
    bool followRedirects = false;
};

struct Call {
    Request request;
    Reply reply;
    QSemaphore done;
    // A call in the background: who gets the reply, touched on the
    // user-interface thread only.
    bool background = false;
    QPointer<QObject> receiver;
    ReplyHandler handler;
};

void logCall(const QByteArray &method, const QUrl &url, const Reply &r);

// On the user-interface thread: the reply of a call in the background goes
// to its handler, unless the receiver has gone meanwhile.
void deliver(const std::shared_ptr<Call> &call)
{
    logCall(call->request.method, call->request.url, call->reply);
    const QPointer<QObject> receiver = call->receiver;
    const ReplyHandler handler = std::move(call->handler);
    call->handler = nullptr;
    call->receiver.clear();
    if (receiver && handler)
        handler(call->reply);
}

// Hands a finished call back: to the waiting caller, or to the event loop
// of the user-interface thread for a call in the background.
void finish(const std::shared_ptr<Call> &call)
{
    if (!call->background) {
        call->done.release();
        return;
    }
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [call] { deliver(call); }, Qt::QueuedConnection);
}

// The texts a learner reads in message boxes: the kind of problem in
// Turkish, the toolkit's own words after it for whoever helps.
const char *const kCannotConnect = "Sunucuya bağlanılamadı";
const char *const kClosed = "Sunucu bağlantıyı kapattı";
const char *const kTimedOut = "Zaman aşımı: sunucu yanıt vermedi";
const char *const kCertificate = "Sunucunun güvenlik sertifikası doğrulanamadı";
const char *const kBadRedirect = "Sunucu isteği geçersiz bir adrese yönlendirdi";
const char *const kNoContact = "Sunucuyla iletişim kurulamadı";

QString describe(const char *what, const QString &detail = QString())
{
    const QString text = QString::fromUtf8(what);
    return detail.isEmpty() ? text : text + QStringLiteral(" (") + detail + QLatin1Char(')');
}

const int kMaxHeadBytes = 64 * 1024;
const int kMaxRedirects = 10;

// One call over HTTP/1.1 on connections of its own: one request per
// connection ("Connection: close"), the reply read to the length its head
// gives (Content-Length, chunked, or up to the close). A connection that
// breaks before the whole reply came fails the call; nothing is ever sent
// again, so an upload or a hand-in reaches the service at most once. A GET
// follows redirects within https (a new connection each). Lives on the
// network thread.
class Exchange : public QObject {
public:
    Exchange(std::shared_ptr<Call> call, const QSslConfiguration &ssl, int timeoutMs, QObject *parent)
        : QObject(parent), m_call(std::move(call)), m_ssl(ssl)
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { fail(describe(kTimedOut)); });
        m_timer.start(timeoutMs);
        send(m_call->request.url);
    }

private:
    enum class Framing { Length, Chunked, UntilClose, None };

    void send(const QUrl &url)
    {
        m_url = url;
        m_in.clear();
        m_body.clear();
        m_headDone = false;
        m_status = 0;
        m_chunkLeft = -1;
        dropSocket();
        m_socket = new QSslSocket(this);
        m_socket->setSslConfiguration(m_ssl);
        QObject::connect(m_socket, &QSslSocket::encrypted, this, [this] { writeRequest(); });
        QObject::connect(m_socket, &QIODevice::readyRead, this, [this] { readSome(); });
        QObject::connect(m_socket, &QAbstractSocket::disconnected, this, [this] { closed(); });
        QObject::connect(m_socket, &QAbstractSocket::errorOccurred, this,
                         [this](QAbstractSocket::SocketError e) { socketError(e); });
        m_socket->connectToHostEncrypted(url.host(), quint16(url.port(443)));
    }

    void writeRequest()
    {
        const Request &r = m_call->request;
        QByteArray target = m_url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
        if (target.isEmpty())
            target = "/";
        QByteArray host = QUrl::toAce(m_url.host());
        if (m_url.host().contains(QLatin1Char(':')))
            host = '[' + m_url.host().toLatin1() + ']';
        if (m_url.port() != -1 && m_url.port() != 443)
            host += ':' + QByteArray::number(m_url.port());
        QByteArray out = r.method + ' ' + target + " HTTP/1.1\r\nHost: " + host + "\r\n";
        for (const auto &h : r.headers)
            out += h.first + ": " + h.second + "\r\n";
        const bool post = r.method != "GET";
        if (post)
            out += "Content-Length: " + QByteArray::number(r.body.size()) + "\r\n";
        out += "Connection: close\r\n\r\n";
        if (post)
            out += r.body;
        m_socket->write(out);
    }

    void readSome()
    {
        if (m_done || !m_socket)
            return;
        m_in += m_socket->readAll();
        parse();
    }

    // Reads what came; finishes the call when the reply is whole or broken.
    void parse()
    {
        while (!m_done) {
            if (!m_headDone) {
                const int end = m_in.indexOf("\r\n\r\n");
                if (end < 0) {
                    if (m_in.size() > kMaxHeadBytes)
                        fail(describe(kNoContact, QStringLiteral("yanıtın başlığı çok uzun")));
                    return;
                }
                if (!readHead(m_in.left(end)))
                    return fail(describe(kNoContact, QStringLiteral("geçersiz HTTP yanıtı")));
                m_in.remove(0, end + 4);
                if (m_status >= 100 && m_status < 200) { // an interim reply: the real one follows
                    m_headDone = false;
                    continue;
                }
                if (m_framing == Framing::None)
                    return complete();
                continue;
            }
            switch (m_framing) {
            case Framing::Length:
                if (m_in.size() < m_length)
                    return;
                m_body = m_in.left(int(m_length));
                return complete();
            case Framing::UntilClose:
                return; // whole when the connection closes
            case Framing::Chunked:
                if (!readChunks())
                    return;
                return complete();
            case Framing::None:
                return complete();
            }
        }
    }

    bool readHead(const QByteArray &head)
    {
        const QList<QByteArray> lines = head.split('\n');
        const QByteArray statusLine = lines.value(0).trimmed();
        const QList<QByteArray> parts = statusLine.split(' ');
        if (parts.size() < 2 || !parts[0].startsWith("HTTP/1."))
            return false;
        bool ok = false;
        m_status = parts[1].toInt(&ok);
        if (!ok || m_status < 100 || m_status > 999)
            return false;
        m_location.clear();
        qint64 length = -1;
        bool chunked = false;
        for (int i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const int colon = line.indexOf(':');
            if (colon <= 0)
                return false;
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "content-length") {
                const qint64 n = value.toLongLong(&ok);
                if (!ok || n < 0 || (length != -1 && n != length))
                    return false;
                length = n;
            } else if (name == "transfer-encoding") {
                chunked = value.toLower().contains("chunked");
            } else if (name == "location") {
                m_location = value;
            }
        }
        if (m_status < 200 || m_status == 204 || m_status == 304)
            m_framing = Framing::None;
        else if (chunked)
            m_framing = Framing::Chunked;
        else if (length >= 0)
            m_framing = length == 0 ? Framing::None : Framing::Length;
        else
            m_framing = Framing::UntilClose;
        m_length = length;
        m_headDone = true;
        return true;
    }

    // True when the last chunk and the trailer are in.
    bool readChunks()
    {
        for (;;) {
            if (m_chunkLeft < 0) {
                const int eol = m_in.indexOf("\r\n");
                if (eol < 0)
                    return false;
                bool ok = false;
                const qint64 size = m_in.left(eol).split(';').value(0).trimmed().toLongLong(&ok, 16);
                if (!ok || size < 0) {
                    fail(describe(kNoContact, QStringLiteral("geçersiz HTTP yanıtı")));
                    return false;
                }
                m_in.remove(0, eol + 2);
                m_chunkLeft = size;
                if (size == 0)
                    m_chunkLeft = -2; // the trailer follows
            }
            if (m_chunkLeft == -2) {
                if (m_in.startsWith("\r\n"))
                    return true;
                return m_in.contains("\r\n\r\n");
            }
            if (m_in.size() < m_chunkLeft + 2)
                return false;
            m_body += m_in.left(int(m_chunkLeft));
            m_in.remove(0, int(m_chunkLeft) + 2);
            m_chunkLeft = -1;
        }
    }

    void complete()
    {
        if (m_done)
            return;
        const bool redirect = m_status == 301 || m_status == 302 || m_status == 303 || m_status == 307
                              || m_status == 308;
        if (redirect && m_call->request.followRedirects && !m_location.isEmpty()) {
            const QUrl next = m_url.resolved(QUrl::fromEncoded(m_location));
            if (!next.isValid() || next.scheme() != QLatin1String("https") || next.host().isEmpty())
                return fail(describe(kBadRedirect, next.toString(QUrl::RemoveUserInfo)));
            if (++m_redirects > kMaxRedirects)
                return fail(describe(kBadRedirect, QStringLiteral("çok fazla yönlendirme")));
            return send(next);
        }
        m_done = true;
        Reply &r = m_call->reply;
        r.ok = true;
        r.status = m_status;
        r.body = m_body;
        end();
    }

    void closed()
    {
        if (m_done || !m_socket)
            return;
        const QSslSocket *socket = m_socket;
        m_in += m_socket->readAll();
        parse();
        if (m_done || m_socket != socket) // finished, or gone on to a redirect's address
            return;
        if (m_headDone && m_framing == Framing::UntilClose) {
            m_body = m_in;
            return complete();
        }
        fail(describe(kClosed));
    }

    void socketError(QAbstractSocket::SocketError e)
    {
        if (m_done || !m_socket)
            return;
        switch (e) {
        case QAbstractSocket::RemoteHostClosedError:
            return closed();
        case QAbstractSocket::ConnectionRefusedError:
        case QAbstractSocket::HostNotFoundError:
        case QAbstractSocket::NetworkError:
        case QAbstractSocket::SocketAccessError:
        case QAbstractSocket::ProxyConnectionRefusedError:
        case QAbstractSocket::ProxyNotFoundError:
            return fail(describe(kCannotConnect, m_socket->errorString()));
        case QAbstractSocket::SslHandshakeFailedError:
        case QAbstractSocket::SslInvalidUserDataError:
            return fail(describe(kCertificate, m_socket->errorString()));
        default:
            return fail(describe(kNoContact, m_socket->errorString()));
        }
    }

    void fail(const QString &why)
    {
        if (m_done)
            return;
        m_done = true;
        Reply &r = m_call->reply;
        r.ok = false;
        r.status = 0;
        r.body.clear();
        r.errorText = why;
        end();
    }

    void end()
    {
        m_timer.stop();
        dropSocket();
        finish(m_call);
        deleteLater();
    }

    void dropSocket()
    {
        if (!m_socket)
            return;
        QSslSocket *socket = m_socket;
        m_socket = nullptr;
        QObject::disconnect(socket, nullptr, this, nullptr);
        socket->abort();
        socket->deleteLater();
    }

    std::shared_ptr<Call> m_call;
    QSslConfiguration m_ssl;
    QTimer m_timer;
    QSslSocket *m_socket = nullptr;
    QUrl m_url;
    int m_redirects = 0;
    QByteArray m_in;
    QByteArray m_body;
    bool m_headDone = false;
    bool m_done = false;
    int m_status = 0;
    Framing m_framing = Framing::None;
    qint64 m_length = -1;
    qint64 m_chunkLeft = -1;
    QByteArray m_location;
};

// Lives on the network thread; starts each call as it is posted.
class Worker : public QObject {
public:
    void start(std::shared_ptr<Call> call, int timeout)
    {
        new Exchange(std::move(call), sslConfiguration(), timeout, this);
    }

private:
    // The system's authorities, plus the one KIVRA_SERVICE_CA names (read
    // again only when the variable changes).
    QSslConfiguration sslConfiguration()
    {
        const QString caFile = qEnvironmentVariable("KIVRA_SERVICE_CA");
        if (!m_sslReady || caFile != m_caFile) {
            m_caFile = caFile;
            m_ssl = QSslConfiguration::defaultConfiguration();
            m_ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
            m_ssl.setProtocol(QSsl::SecureProtocols);
            if (!caFile.isEmpty()) {
                QList<QSslCertificate> cas = QSslConfiguration::systemCaCertificates();
                const QList<QSslCertificate> extra = QSslCertificate::fromPath(caFile, QSsl::Pem);
                if (extra.isEmpty())
                    chatlog::warning(QStringLiteral("webclient"),
                                     QStringLiteral("KIVRA_SERVICE_CA: no certificate read from ") + caFile);
                cas += extra;
                m_ssl.setCaCertificates(cas);
            }
            m_sslReady = true;
        }
        return m_ssl;
    }

    QSslConfiguration m_ssl;
    QString m_caFile;
    bool m_sslReady = false;
};

class Network {
public:
    static Network &instance()
    {
        static Network *n = [] {
            auto *made = new Network; // lives until the application object goes
            if (QCoreApplication::instance())
                qAddPostRoutine(&Network::shutDown);
            return made;
        }();
        s_instance = n;
        return *n;
    }

    // Ends the network thread while the application object is being
    // destroyed, so no network object outlives the toolkit it runs on.
    static void shutDown()
    {
        Network *n = s_instance;
        if (!n || !n->m_thread)
            return;
        Worker *worker = n->m_worker;
        n->m_worker = nullptr;
        QMetaObject::invokeMethod(worker, [worker] { delete worker; }, Qt::BlockingQueuedConnection);
        n->m_thread->quit();
        n->m_thread->wait(5000);
        n->m_gone = true;
    }

    Reply run(Request request)
    {
        auto call = std::make_shared<Call>();
        call->request = std::move(request);
        const int timeout = g_timeoutMs.loadRelaxed();
        Worker *worker = m_worker;
        if (m_gone || !worker) {
            Reply r;
            r.errorText = QStringLiteral("Program kapanıyor: istek gönderilmedi");
            return r;
        }
        QMetaObject::invokeMethod(worker, [worker, call, timeout] { worker->start(call, timeout); },
                                  Qt::QueuedConnection);
        // The worker's own timer ends the call; the margin covers a stuck thread.
        if (!call->done.tryAcquire(1, timeout + 5000)) {
            Reply r;
            r.errorText = QStringLiteral("Zaman aşımı: sunucu yanıt vermedi");
            return r;
        }
        return call->reply;
    }

    // Called on the user-interface thread; the reply comes back there.
    void runInBackground(Request request, QObject *receiver, ReplyHandler done)
    {
        auto call = std::make_shared<Call>();
        call->request = std::move(request);
        call->background = true;
        call->receiver = receiver;
        call->handler = std::move(done);
        const int timeout = g_timeoutMs.loadRelaxed();
        Worker *worker = m_worker;
        if (m_gone || !worker) {
            call->reply.errorText = QStringLiteral("Program kapanıyor: istek gönderilmedi");
            finish(call);
            return;
        }
        QMetaObject::invokeMethod(worker, [worker, call, timeout] { worker->start(call, timeout); },
                                  Qt::QueuedConnection);
    }

private:
    Network()
    {
        m_thread = new QThread;
        m_thread->setObjectName(QStringLiteral("webclient"));
        m_worker = new Worker;
        m_worker->moveToThread(m_thread);
        m_thread->start();
    }
    QThread *m_thread = nullptr;
    Worker *m_worker = nullptr;
    bool m_gone = false;
    static Network *s_instance;
};

Network *Network::s_instance = nullptr;

void logCall(const QByteArray &method, const QUrl &url, const Reply &r)
{
    const QString status = r.ok ? QString::number(r.status) : QStringLiteral("başarısız");
    chatlog::info(QStringLiteral("webclient"),
                  QString::fromLatin1(method) + QLatin1Char(' ') + url.path(QUrl::FullyEncoded) + QLatin1Char(' ')
                      + status);
}

Reply refused(const QString &why)
{
    Reply r;
    r.errorText = why;
    return r;
}

bool addAuthorization(Request &req, const QString &token, Reply *failure)
{
    if (token.isEmpty())
        return true;
    if (hasControlCharacters(token)) {
        *failure = refused(QStringLiteral("Oturum anahtarı geçersiz karakterler içeriyor"));
        return false;
    }
    req.headers.append(qMakePair(QByteArray("Authorization"), QByteArray("Bearer " + token.toUtf8())));
    return true;
}

QUrl serviceUrl(const QString &path) { return QUrl(serviceBaseUrl() + path, QUrl::StrictMode); }

bool checkServiceUrl(const QUrl &url, Reply *failure)
{
    if (QUrl(serviceBaseUrl()).scheme() != QLatin1String("https")) {
        *failure = refused(QStringLiteral("Sunucu adresi geçersiz: https ile başlamalı (") + serviceBaseUrl()
                           + QLatin1Char(')'));
        return false;
    }
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
        *failure = refused(QStringLiteral("İstek adresi geçersiz: ") + url.errorString());
        return false;
    }
    return true;
}

Reply runLogged(Request req)
{
    const QByteArray method = req.method;
    const QUrl url = req.url;
    Reply r = Network::instance().run(std::move(req));
    logCall(method, url, r);
    return r;
}

// A request refused before sending reaches its handler the same way as a
// reply: later, from the event loop.
void refuseInBackground(const Reply &failure, QObject *receiver, ReplyHandler done)
{
    auto call = std::make_shared<Call>();
    call->background = true;
    call->reply = failure;
    call->receiver = receiver;
    call->handler = std::move(done);
    QTimer::singleShot(0, QCoreApplication::instance(), [call] {
        const QPointer<QObject> receiver = call->receiver;
        const ReplyHandler handler = std::move(call->handler);
        if (receiver && handler)
            handler(call->reply);
    });
}

bool formRequest(const QString &path, const Fields &fields, const QString &token, Request *req, Reply *failure)
{
    req->method = "POST";
    req->url = serviceUrl(path);
    if (!checkServiceUrl(req->url, failure) || !addAuthorization(*req, token, failure))
        return false;
    req->headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/x-www-form-urlencoded")));
    req->body = encodeForm(fields);
    req->hasBody = true;
    return true;
}

bool emptyRequest(const QString &path, const QString &token, Request *req, Reply *failure)
{
    req->method = "POST";
    req->url = serviceUrl(path);
    if (!checkServiceUrl(req->url, failure) || !addAuthorization(*req, token, failure))
        return false;
    req->hasBody = false;
    return true;
}

// A name inside a quoted header parameter: quotes and line breaks would end
// the parameter or the header, so they travel percent-encoded as web browsers
// send them, and "%" itself as well, so that a name holding "%22" comes back
// unchanged. Every other byte (UTF-8 included) is sent as it is.
QByteArray quoteHeaderParameter(const QString &text)
{
    QByteArray out;
    for (const char ch : text.toUtf8()) {
        if (ch == '%')
            out += "%25";
        else if (ch == '"')
            out += "%22";
        else if (ch == '\r')
            out += "%0D";
        else if (ch == '\n')
            out += "%0A";
        else
            out += ch;
    }
    return out;
}

} // namespace

bool hasControlCharacters(const QString &text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0) || u == 0x2028 || u == 0x2029)
            return true;
    }
    return false;
}

QString serviceBaseUrl()
{
    QString base = qEnvironmentVariable("KIVRA_SERVICE_URL");
    if (base.isEmpty())
        base = QString::fromLatin1(kDefaultServiceUrl);
    return dropTrailingSlashes(base);
}

QString packageIndexBaseUrl()
{
    QString base = qEnvironmentVariable("KIVRA_PACKAGE_INDEX_URL");
    if (base.isEmpty())
        base = QString::fromLatin1(kDefaultPackageIndexUrl);
    return dropTrailingSlashes(base);
}

QByteArray encodeFormValue(const QString &value)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    for (const char ch : value.toUtf8()) {
        const auto b = static_cast<unsigned char>(ch);
        if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' || b == '.'
            || b == '_' || b == '~') {
            out += char(b);
        } else if (b == ' ') {
            out += '+';
        } else {
            out += '%';
            out += hex[b >> 4];
            out += hex[b & 15];
        }
    }
    return out;
}

QByteArray encodePathSegment(const QString &segment) { return encodeFormValue(segment); }

QByteArray encodeForm(const Fields &fields)
{
    QByteArray out;
    for (const auto &f : fields) {
        if (!out.isEmpty())
            out += '&';
        out += encodeFormValue(f.first) + '=' + encodeFormValue(f.second);
    }
    return out;
}

Reply postForm(const QString &path, const Fields &fields, const QString &token)
{
    Request req;
    Reply failure;
    if (!formRequest(path, fields, token, &req, &failure))
        return failure;
    return runLogged(std::move(req));
}

void postFormInBackground(const QString &path, const Fields &fields, const QString &token, QObject *receiver,
                          ReplyHandler done)
{
    Request req;
    Reply failure;
    if (!formRequest(path, fields, token, &req, &failure))
        return refuseInBackground(failure, receiver, std::move(done));
    Network::instance().runInBackground(std::move(req), receiver, std::move(done));
}

Reply postMultipart(const QString &path, const Fields &fields, const QVector<FilePart> &files,
                    const QString &token)
{
    Request req;
    req.method = "POST";
    req.url = serviceUrl(path);
    Reply failure;
    if (!checkServiceUrl(req.url, &failure) || !addAuthorization(req, token, &failure))
        return failure;
    const QByteArray boundary = "----kivra" + QByteArray::number(QRandomGenerator::global()->generate64(), 16)
                                + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
    QByteArray body;
    for (const auto &f : fields) {
        body += "--" + boundary + "\r\n";
        body += "Content-Disposition: form-data; name=\"" + quoteHeaderParameter(f.first) + "\"\r\n\r\n";
        body += f.second.toUtf8() + "\r\n";
    }
    for (const auto &p : files) {
        if (hasControlCharacters(p.contentType))
            return refused(QStringLiteral("Dosyanın türü geçersiz karakterler içeriyor"));
        body += "--" + boundary + "\r\n";
        body += "Content-Disposition: form-data; name=\"" + quoteHeaderParameter(p.partName) + "\"; filename=\""
                + quoteHeaderParameter(p.fileName) + "\"\r\n";
        body += "Content-Type: " + p.contentType.toUtf8() + "\r\n\r\n";
        body += p.content + "\r\n";
    }
    body += "--" + boundary + "--\r\n";
    req.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("multipart/form-data; boundary=" + boundary)));
    req.body = body;
    req.hasBody = true;
    return runLogged(std::move(req));
}

Reply postEmpty(const QString &path, const QString &token)
{
    Request req;
    Reply failure;
    if (!emptyRequest(path, token, &req, &failure))
        return failure;
    return runLogged(std::move(req));
}

void postEmptyInBackground(const QString &path, const QString &token, QObject *receiver, ReplyHandler done)
{
    Request req;
    Reply failure;
    if (!emptyRequest(path, token, &req, &failure))
        return refuseInBackground(failure, receiver, std::move(done));
    Network::instance().runInBackground(std::move(req), receiver, std::move(done));
}

Reply get(const QUrl &url)
{
    Request req;
    req.method = "GET";
    req.url = url;
    req.followRedirects = true;
    // Only https: the toolkit would also read files and resources for other
    // schemes, and the index's replies are trusted only when verified.
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return refused(QStringLiteral("Paket dizini adresi geçersiz: https ile başlamalı (")
                       + url.toString(QUrl::RemoveUserInfo) + QLatin1Char(')'));
    req.headers.append(qMakePair(QByteArray("User-Agent"), QByteArray(kUserAgent)));
    return runLogged(std::move(req));
}

bool okIsTrue(const nlohmann::ordered_json &ok)
{
    if (ok.is_boolean())
        return ok.get<bool>();
    if (ok.is_number_integer() || ok.is_number_unsigned())
        return ok.get<long long>() == 1;
    if (ok.is_number_float())
        return ok.get<double>() == 1.0;
    return false;
}

bool okIsTruthy(const nlohmann::ordered_json &ok)
{
    if (ok.is_null())
        return false;
    if (ok.is_boolean())
        return ok.get<bool>();
    if (ok.is_number_float())
        return ok.get<double>() != 0.0;
    if (ok.is_number())
        return ok.get<long long>() != 0;
    if (ok.is_string())
        return !ok.get<std::string>().empty();
    if (ok.is_array() || ok.is_object())
        return !ok.empty();
    return true;
}

nlohmann::ordered_json parseBody(const QByteArray &body, QString *error)
{
    try {
        // The nesting limit keeps a hostile or broken reply from exhausting
        // the stack of every later copy or walk of the value.
        return textrules::parseJson(body);
    } catch (const std::exception &e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return nlohmann::ordered_json();
    }
}

Envelope readEnvelope(const Reply &reply, bool needResult)
{
    Envelope env;
    if (!reply.ok) {
        env.errorText = reply.errorText;
        return env;
    }
    QString parseError;
    env.document = parseBody(reply.body, &parseError);
    if (!parseError.isEmpty()) {
        env.document = nullptr;
        // The parser's own words are English jargon: the learner's box says
        // what came back, in Turkish, with the status for whoever helps.
        env.errorText = QStringLiteral("Sunucunun yanıtı okunamadı: %1 (HTTP durum kodu %2)")
                            .arg(reply.body.trimmed().isEmpty() ? QStringLiteral("yanıt boş")
                                                                : QStringLiteral("yanıt beklenen biçimde değil"))
                            .arg(reply.status);
        return env;
    }
    if (!env.document.is_object() || !env.document.contains("ok")) {
        env.errorText = QStringLiteral("Sunucunun yanıtında \"ok\" yok");
        return env;
    }
    if (okIsTrue(env.document["ok"])) {
        if (env.document.contains("result")) {
            env.result = env.document["result"];
        } else if (needResult) {
            env.errorText = QStringLiteral("Sunucunun yanıtında \"result\" yok");
            return env;
        }
        env.outcome = Outcome::Success;
        return env;
    }
    if (!env.document.contains("description")) {
        env.errorText = QStringLiteral("Sunucunun yanıtında \"description\" yok");
        return env;
    }
    const auto &d = env.document["description"];
    env.description = d.is_string() ? QString::fromStdString(d.get<std::string>())
                                    : QString::fromStdString(d.dump());
    env.outcome = Outcome::Refusal;
    return env;
}

void setTimeoutMs(int ms) { g_timeoutMs.storeRelaxed(ms > 0 ? ms : 15000); }
int timeoutMs() { return g_timeoutMs.loadRelaxed(); }

} // namespace webclient
