#include "net/webclient.h"

#include "chatlog.h"
#include "textrules.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QRandomGenerator>
#include <QThread>
#include <QTimer>

#include <curl/curl.h>

#include <atomic>
#include <memory>
#include <mutex>

namespace webclient {

namespace {

const char *const kDefaultServiceUrl = "https://kivra.org.tr";
const char *const kDefaultPackageIndexUrl = "https://pypi.org";
// The package index is asked under a fixed name of its own, which says
// nothing about the machine; the service under the program's name.
const char *const kPackageUserAgent = "KiVra Paket Yoneticisi";
const char *const kServiceUserAgent = "KiVra Kod Editoru";

// No service reply or package-index page comes near this; a stream past it
// is hostile or broken, and holding it would end the program.
const qint64 kDefaultReplyCapBytes = 64LL * 1024 * 1024;
const long kMaxRedirects = 10;

QAtomicInt g_timeoutMs(15000);
std::atomic<qint64> g_replyCapBytes{kDefaultReplyCapBytes};
// Set while the program ends: a transfer still running stops at its next
// progress report, and no new call is sent.
std::atomic<bool> g_stopping{false};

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
    bool followRedirects = false;
    QByteArray userAgent = kServiceUserAgent;
    QByteArray authorities; // as they stood when the call was made (trustedAuthorities)
};

// A call in the background: who gets the reply, touched on the
// user-interface thread only.
struct Call {
    Request request;
    Reply reply;
    QPointer<QObject> receiver;
    ReplyHandler handler;
};

void logCall(const QByteArray &method, const QUrl &url, const Reply &r)
{
    const QString status = r.ok ? QString::number(r.status) : QStringLiteral("başarısız");
    chatlog::info(QStringLiteral("webclient"),
                  QString::fromLatin1(method) + QLatin1Char(' ') + url.path(QUrl::FullyEncoded) + QLatin1Char(' ')
                      + status);
}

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

// Hands a finished call in the background to the event loop of the
// user-interface thread.
void finish(const std::shared_ptr<Call> &call)
{
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [call] { deliver(call); }, Qt::QueuedConnection);
}

// The texts a learner reads in message boxes: the kind of problem in
// Turkish, curl's own words after it for whoever helps.
const char *const kCannotConnect = "Sunucuya bağlanılamadı";
const char *const kClosed = "Sunucu bağlantıyı kapattı";
const char *const kTimedOut = "Zaman aşımı: sunucu yanıt vermedi";
const char *const kCertificate = "Sunucunun güvenlik sertifikası doğrulanamadı";
const char *const kBadRedirect = "Sunucu isteği geçersiz bir adrese yönlendirdi";
const char *const kNoContact = "Sunucuyla iletişim kurulamadı";
const char *const kTooLarge = "Sunucunun yanıtı çok büyük: en çok %1 MB kabul edilir";
const char *const kStopping = "Program kapanıyor: istek gönderilmedi";
const char *const kStopped = "Program kapanıyor: istek yarıda kaldı";

QString describe(const QString &text, const QString &detail = QString())
{
    return detail.isEmpty() ? text : text + QStringLiteral(" (") + detail + QLatin1Char(')');
}

QString describe(const char *what, const QString &detail = QString())
{
    return describe(QString::fromUtf8(what), detail);
}

Reply refused(const QString &why)
{
    Reply r;
    r.errorText = why;
    return r;
}

void initCurl()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The system's authorities are read from its certificate folder (curl's
// CA path, /etc/ssl/certs on Debian), where OpenSSL looks up only the
// issuer a server names. curl's default bundle file holds the same
// certificates but is parsed whole on every connection, some 50 ms a call,
// so it is left out when the folder is there.
const char *systemAuthorityFolder()
{
    const curl_version_info_data *version = curl_version_info(CURLVERSION_NOW);
    return version ? version->capath : nullptr;
}

// What curl gets in memory beside the system's authorities: empty without
// KIVRA_SERVICE_CA, else that file's certificates (and, where curl has no
// certificate folder, the system's bundle before them, since certificates
// given in memory take the bundle's place). Read again only when the
// variable or the file changes.
QByteArray trustedAuthorities()
{
    const QString caFile = qEnvironmentVariable("KIVRA_SERVICE_CA");
    if (caFile.isEmpty())
        return QByteArray();
    static QMutex mutex;
    static QString cachedKey;
    static QByteArray cached;
    const QFileInfo info(caFile);
    const QString key = caFile + QLatin1Char('\n') + QString::number(info.size()) + QLatin1Char('\n')
                        + QString::number(info.lastModified().toMSecsSinceEpoch());
    QMutexLocker lock(&mutex);
    if (key == cachedKey)
        return cached;
    QByteArray pem;
    const curl_version_info_data *version = curl_version_info(CURLVERSION_NOW);
    if (!systemAuthorityFolder() && version && version->cainfo) {
        QFile system(QString::fromLocal8Bit(version->cainfo));
        if (system.open(QIODevice::ReadOnly))
            pem = system.readAll() + '\n';
    }
    QFile extra(caFile);
    const QByteArray extraPem = extra.open(QIODevice::ReadOnly) ? extra.readAll() : QByteArray();
    if (!extraPem.contains("-----BEGIN CERTIFICATE-----"))
        chatlog::warning(QStringLiteral("webclient"),
                         QStringLiteral("KIVRA_SERVICE_CA: no certificate read from ") + caFile);
    pem += extraPem + '\n';
    cachedKey = key;
    cached = pem;
    return cached;
}

// The reply as it comes, up to the cap: past it the write stops, and curl
// ends the transfer.
struct Sink {
    QByteArray body;
    qint64 cap = 0;
    bool tooLarge = false;
};

size_t gather(char *data, size_t size, size_t count, void *user)
{
    auto *sink = static_cast<Sink *>(user);
    const size_t n = size * count;
    if (qint64(sink->body.size()) + qint64(n) > sink->cap) {
        sink->tooLarge = true;
        return 0;
    }
    sink->body.append(data, int(n));
    return n;
}

int progress(void *, curl_off_t, curl_off_t, curl_off_t, curl_off_t) { return g_stopping.load() ? 1 : 0; }

QString failureText(CURLcode code, const QString &words, bool tooLarge, qint64 cap, long status)
{
    if (tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return describe(QString::fromUtf8(kTooLarge).arg(cap / (1024 * 1024)), words);
    switch (code) {
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        return describe(kCannotConnect, words);
    case CURLE_OPERATION_TIMEDOUT:
        return describe(kTimedOut, words);
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_INVALIDCERTSTATUS:
        return describe(kCertificate, words);
    case CURLE_TOO_MANY_REDIRECTS:
        return describe(kBadRedirect, words);
    case CURLE_UNSUPPORTED_PROTOCOL:
        // A redirect to a scheme other than https, or a reply that is no
        // HTTP at all.
        return describe(status >= 300 && status < 400 ? kBadRedirect : kNoContact, words);
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_SEND_ERROR:
        return describe(kClosed, words);
    case CURLE_ABORTED_BY_CALLBACK:
        return describe(kStopped, words);
    default:
        return describe(kNoContact, words);
    }
}

// One call, one exchange, on the calling thread. A fresh connection that
// is closed afterwards, HTTP/1.1, no "Expect: 100-continue": the request is
// sent at most once, and a reply that breaks off fails the call (status 0,
// no body) rather than being sent again. Only the package index's GET
// follows redirects, within https.
Reply perform(const Request &req, int timeoutMs)
{
    initCurl();
    if (g_stopping.load())
        return refused(QString::fromUtf8(kStopping));
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), &curl_easy_cleanup);
    if (!handle)
        return refused(describe(kNoContact, QStringLiteral("curl_easy_init")));
    CURL *h = handle.get();

    curl_slist *list = nullptr;
    bool hasContentType = false;
    for (const auto &header : req.headers) {
        list = curl_slist_append(list, (header.first + ": " + header.second).constData());
        hasContentType = hasContentType || header.first.compare("Content-Type", Qt::CaseInsensitive) == 0;
    }
    list = curl_slist_append(list, "Expect:");
    if (req.method == "POST" && !hasContentType)
        list = curl_slist_append(list, "Content-Type:"); // a POST without a body has no type
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(list, &curl_slist_free_all);

    Sink sink;
    sink.cap = g_replyCapBytes.load();
    char error[CURL_ERROR_SIZE] = {0};
    const QByteArray url = req.url.toEncoded(QUrl::RemoveFragment);
    const QByteArray &authorities = req.authorities;

    curl_easy_setopt(h, CURLOPT_URL, url.constData());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(h, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(h, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(h, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, long(timeoutMs));
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(timeoutMs));
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(h, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    if (systemAuthorityFolder())
        curl_easy_setopt(h, CURLOPT_CAINFO, nullptr); // the folder alone, see above
    if (!authorities.isEmpty()) {
        curl_blob blob{const_cast<char *>(authorities.constData()), size_t(authorities.size()), CURL_BLOB_COPY};
        curl_easy_setopt(h, CURLOPT_CAINFO_BLOB, &blob);
    }
    curl_easy_setopt(h, CURLOPT_USERAGENT, req.userAgent.constData());
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(h, CURLOPT_ACCEPT_ENCODING, ""); // every encoding curl can undo
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(sink.cap));
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &gather);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &progress);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error);
    if (req.method == "POST") {
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(req.body.size()));
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, req.body.constData());
        curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    } else {
        curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, req.followRedirects ? 1L : 0L);
        curl_easy_setopt(h, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    }
    // Proxies come from https_proxy, all_proxy and no_proxy, read by curl
    // itself; no cookie engine is switched on, so none is kept or sent.

    const CURLcode code = curl_easy_perform(h);
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    Reply r;
    if (code == CURLE_OK) {
        r.ok = true;
        r.status = int(status);
        r.body = std::move(sink.body);
        return r;
    }
    const QString words = QString::fromUtf8(error[0] ? error : curl_easy_strerror(code)).trimmed();
    r.errorText = failureText(code, words, sink.tooLarge, sink.cap, status);
    return r;
}

// Runs the calls in the background, one after another, on a thread of its
// own, so the user-interface thread goes on meanwhile.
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

    // Ends the worker thread while the application object is being
    // destroyed: a transfer still running is stopped, no new one starts.
    static void shutDown()
    {
        g_stopping.store(true);
        Network *n = s_instance;
        if (!n || !n->m_thread)
            return;
        n->m_thread->quit();
        if (n->m_thread->wait(5000)) {
            delete n->m_worker;
            n->m_worker = nullptr;
        }
    }

    Reply run(Request request)
    {
        request.authorities = trustedAuthorities();
        const Reply r = perform(request, g_timeoutMs.loadRelaxed());
        logCall(request.method, request.url, r);
        return r;
    }

    // Called on the user-interface thread; the reply comes back there.
    void runInBackground(Request request, QObject *receiver, ReplyHandler done)
    {
        auto call = std::make_shared<Call>();
        call->request = std::move(request);
        call->request.authorities = trustedAuthorities();
        call->receiver = receiver;
        call->handler = std::move(done);
        const int timeout = g_timeoutMs.loadRelaxed();
        if (g_stopping.load() || !m_worker) {
            call->reply.errorText = QString::fromUtf8(kStopping);
            finish(call);
            return;
        }
        QMetaObject::invokeMethod(
            m_worker,
            [call, timeout] {
                call->reply = perform(call->request, timeout);
                finish(call);
            },
            Qt::QueuedConnection);
    }

private:
    Network()
    {
        initCurl();
        m_thread = new QThread;
        m_thread->setObjectName(QStringLiteral("webclient"));
        m_worker = new QObject;
        m_worker->moveToThread(m_thread);
        m_thread->start();
    }
    QThread *m_thread = nullptr;
    QObject *m_worker = nullptr;
    static Network *s_instance;
};

Network *Network::s_instance = nullptr;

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

Reply runLogged(const Request &req) { return Network::instance().run(req); }

// A request refused before sending reaches its handler the same way as a
// reply: later, from the event loop.
void refuseInBackground(const Reply &failure, QObject *receiver, ReplyHandler done)
{
    auto call = std::make_shared<Call>();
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
    return true;
}

bool emptyRequest(const QString &path, const QString &token, Request *req, Reply *failure)
{
    req->method = "POST";
    req->url = serviceUrl(path);
    if (!checkServiceUrl(req->url, failure) || !addAuthorization(*req, token, failure))
        return false;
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
    return runLogged(req);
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
    return runLogged(req);
}

Reply postEmpty(const QString &path, const QString &token)
{
    Request req;
    Reply failure;
    if (!emptyRequest(path, token, &req, &failure))
        return failure;
    return runLogged(req);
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
    // Only https: the index's replies are trusted only when verified.
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return refused(QStringLiteral("Paket dizini adresi geçersiz: https ile başlamalı (")
                       + url.toString(QUrl::RemoveUserInfo) + QLatin1Char(')'));
    req.userAgent = kPackageUserAgent;
    return runLogged(req);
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

void setReplyCapBytes(qint64 bytes) { g_replyCapBytes.store(bytes > 0 ? bytes : kDefaultReplyCapBytes); }
qint64 replyCapBytes() { return g_replyCapBytes.load(); }

} // namespace webclient
