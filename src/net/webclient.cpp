#include "net/webclient.h"

#include "chatlog.h"
#include "textrules.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QFile>
#include <QIODevice>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstring>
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

// A cookie jar that keeps nothing: every call stands alone.
class ForgetfulJar : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    bool setCookiesFromUrl(const QList<QNetworkCookie> &, const QUrl &) override { return false; }
    QList<QNetworkCookie> cookiesForUrl(const QUrl &) const override { return {}; }
};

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

// The body of one call, readable once. The toolkit's HTTP layer sends a
// request again on its own when the connection breaks before the whole
// reply came, and reads the body anew for that; a body that cannot go back
// to its start turns such a resend into a failure of the call
// (ContentReSendError), so nothing reaches the service twice.
class OneShotBody : public QIODevice {
public:
    OneShotBody(QByteArray data, QObject *parent) : QIODevice(parent), m_data(std::move(data))
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    bool seek(qint64) override { return false; }
    qint64 bytesAvailable() const override { return m_data.size() - m_pos + QIODevice::bytesAvailable(); }
    bool atEnd() const override { return m_pos >= m_data.size() && QIODevice::bytesAvailable() == 0; }

protected:
    qint64 readData(char *out, qint64 max) override
    {
        const qint64 n = std::min<qint64>(max, m_data.size() - m_pos);
        if (n <= 0)
            return m_pos >= m_data.size() ? -1 : 0;
        std::memcpy(out, m_data.constData() + m_pos, size_t(n));
        m_pos += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_data;
    qint64 m_pos = 0;
};

// A learner reads these in message boxes: the kind of problem in Turkish,
// the toolkit's own words after it for whoever helps.
QString describeError(QNetworkReply::NetworkError err, const QString &detail)
{
    QString what;
    switch (err) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::UnknownNetworkError:
        what = QStringLiteral("Sunucuya bağlanılamadı");
        break;
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ContentReSendError: // broken off, and not sent again
        what = QStringLiteral("Sunucu bağlantıyı kapattı");
        break;
    case QNetworkReply::TimeoutError:
        what = QStringLiteral("Zaman aşımı: sunucu yanıt vermedi");
        break;
    case QNetworkReply::SslHandshakeFailedError:
        what = QStringLiteral("Sunucunun güvenlik sertifikası doğrulanamadı");
        break;
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError:
        what = QStringLiteral("Sunucu isteği geçersiz bir adrese yönlendirdi");
        break;
    default:
        what = QStringLiteral("Sunucuyla iletişim kurulamadı");
        break;
    }
    return detail.isEmpty() ? what : what + QStringLiteral(" (") + detail + QLatin1Char(')');
}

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

// Lives on the network thread; runs one call at a time as it is posted.
class Worker : public QObject {
public:
    Worker()
    {
        m_manager = new QNetworkAccessManager(this);
        m_manager->setCookieJar(new ForgetfulJar(m_manager));
        m_manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    }

    void start(std::shared_ptr<Call> call, int timeout)
    {
        QNetworkRequest req(call->request.url);
        req.setSslConfiguration(sslConfiguration());
        req.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         call->request.followRedirects ? QNetworkRequest::NoLessSafeRedirectPolicy
                                                       : QNetworkRequest::ManualRedirectPolicy);
        req.setMaximumRedirectsAllowed(10);
        req.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        req.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        for (const auto &h : call->request.headers)
            req.setRawHeader(h.first, h.second);

        QNetworkReply *reply = nullptr;
        if (call->request.method == "GET") {
            // A read changes nothing on the index: the toolkit's own handling
            // of a broken connection (and its redirects) stays.
            reply = m_manager->get(req);
        } else {
            // Every POST, an empty one too, carries its body as a one-shot
            // device: sent whole once, never again. The length goes in the
            // header, so the toolkit streams the device rather than copying
            // it into a buffer of its own that it could read twice.
            req.setHeader(QNetworkRequest::ContentLengthHeader, call->request.body.size());
            req.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
            // A fresh connection for every POST: one kept from an earlier
            // call may have been closed by the far side meanwhile, and the
            // toolkit's answer to that is the resend refused above.
            req.setRawHeader("Connection", "close");
            auto *body = new OneShotBody(call->request.body, nullptr);
            reply = call->request.hasBody ? m_manager->post(req, body) : m_manager->sendCustomRequest(req, "POST", body);
            body->setParent(reply);
        }

        auto *timer = new QTimer(reply);
        timer->setSingleShot(true);
        auto timedOut = std::make_shared<bool>(false);
        QObject::connect(timer, &QTimer::timeout, reply, [reply, timedOut] {
            *timedOut = true;
            reply->abort();
        });
        timer->start(timeout);
        QObject::connect(reply, &QNetworkReply::finished, this, [call, reply, timedOut] {
            Reply &r = call->reply;
            r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (reply->isOpen())
                r.body = reply->readAll();
            const QNetworkReply::NetworkError err = reply->error();
            // An HTTP error status (4xx, 5xx; Qt reports 400 as an invalid
            // operation) is still a reply: the callers judge its body. Network,
            // TLS and proxy errors, and a reply broken off midway, are not.
            const bool httpLevel = r.status != 0 && err >= QNetworkReply::ContentAccessDenied
                                   && err != QNetworkReply::ProtocolUnknownError
                                   && err != QNetworkReply::ProtocolFailure;
            if (*timedOut) {
                r.ok = false;
                r.errorText = QStringLiteral("Zaman aşımı: sunucu yanıt vermedi");
            } else if (err == QNetworkReply::NoError || httpLevel) {
                r.ok = true;
            } else {
                r.ok = false;
                r.errorText = describeError(err, reply->errorString());
            }
            // A failed call has no reply to judge, not even the head or the
            // part of a body that came before the connection broke.
            if (!r.ok) {
                r.status = 0;
                r.body.clear();
            }
            reply->deleteLater();
            finish(call);
        });
    }

private:
    // The system's authorities, plus the one KIVRA_SERVICE_CA names (read
    // again only when the variable changes). A change also drops the kept
    // connections, so none verified under the old trust serves a new call.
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
            if (m_sslReady)
                m_manager->clearConnectionCache();
            m_sslReady = true;
        }
        return m_ssl;
    }

    QNetworkAccessManager *m_manager = nullptr;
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
