// The web client against the stand-in web service over real HTTPS: what it
// puts on the wire (form and path encoding, multipart parts, the bearer
// header, no cookies), how replies are judged (the envelope rule, the exam
// start's truthiness, HTTP error statuses), which failures are failures of
// the call (refused connection, time-out, untrusted certificate, a bad token
// or address), that a call runs no event loop of the caller, and what it logs.
#include "chatlog.h"
#include "net/webclient.h"
#include "rawhttpsserver.h"
#include "standinservice.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <optional>

using json = nlohmann::ordered_json;
using webclient::Fields;
using webclient::FilePart;
using webclient::Outcome;

Q_DECLARE_METATYPE(webclient::Outcome)

namespace {

const QByteArray kSeed = R"({"learners": [{"email": "ali@okul.test", "password": "gizli-sifre-123",
                                           "fullname": "Ali Veli", "token": "ali-token"}]})";
const QString kInfo = QStringLiteral("/api/v1/user/info");
const Fields kMac{{"mac_address", "0xa"}};

// Sets an environment variable for one scope.
class EnvScope {
public:
    EnvScope(const char *name, const QByteArray &value) : m_name(name), m_was(qgetenv(name)), m_set(qEnvironmentVariableIsSet(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~EnvScope()
    {
        if (m_set)
            qputenv(m_name, m_was);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    QByteArray m_was;
    bool m_set;
};

int closedPort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    const int port = s.serverPort();
    s.close();
    return port;
}

const QByteArray kOkBody = R"({"ok": true, "description": "", "result": {"a": 1}})";

using Script = RawHttpsServer::Script;
using Writer = RawHttpsServer::Writer;

Script sends(const QList<QByteArray> &pieces, int pauseMs = 200)
{
    return [pieces, pauseMs](const RawHttpsServer::Request &, Writer &w) {
        for (int i = 0; i < pieces.size(); ++i) {
            if (i > 0)
                w.pause(pauseMs);
            w.send(pieces[i]);
        }
    };
}

// Points the service address and its trust at one server of the test's own.
struct AtServer {
    explicit AtServer(const RawHttpsServer &server, const QByteArray &host = "127.0.0.1")
        : url("KIVRA_SERVICE_URL", "https://" + host + ':' + QByteArray::number(server.port())),
          ca("KIVRA_SERVICE_CA", server.caFile().toUtf8())
    {
    }
    EnvScope url;
    EnvScope ca;
};

QByteArray chunked(const QByteArray &body, int size)
{
    QByteArray out;
    for (int at = 0; at < body.size(); at += size) {
        const QByteArray piece = body.mid(at, size);
        out += QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
    }
    return out;
}

const QByteArray kChunkedHead = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n";

} // namespace

class TestWebClient : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase() { m_service.reset(); }

    // offline rules
    void formValueEncoding_data();
    void formValueEncoding();
    void examStartTruthiness_data();
    void examStartTruthiness();
    void addresses();

    // on the wire
    void envelopeRules_data();
    void envelopeRules();
    void formBodyAndPathAsSent();
    void bearerHeaderOnlyWithAToken();
    void tokenWithControlCharactersSendsNothing_data();
    void tokenWithControlCharactersSendsNothing();
    void multipartParts();
    void emptyPostHasNoBody();
    void cookiesAreNotSentBack();
    void packageIndexGet();

    // failures of the call
    void closedPort();
    void timeOut();
    void untrustedCertificateRefused();
    void addressMustBeHttps();
    void cutReplyIsSentOnce_data();
    void cutReplyIsSentOnce();
    void repliesFramedEveryWay();

    void callRunsNoEventLoopOfTheCaller();
    void backgroundCallLeavesTheCallerFree();
    void backgroundReplyForAGoneReceiverIsDropped();
    void backgroundRefusalComesLater();
    void logHoldsMethodPathAndStatusOnly();

    // against a hostile server of the test's own
    void requestAsSent();
    void cutReplyCountedOnce_data();
    void cutReplyCountedOnce();
    void chunkedEndsArriveApart_data();
    void chunkedEndsArriveApart();
    void replyPastTheCap_data();
    void replyPastTheCap();
    void hostileStreamFailsInTime_data();
    void hostileStreamFailsInTime();
    void proxyFromTheEnvironment_data();
    void proxyFromTheEnvironment();
    void redirectsOfTheIndex_data();
    void redirectsOfTheIndex();
    void postRedirectNotFollowed();

private:
    std::unique_ptr<StandInService> m_service;
};

void TestWebClient::initTestCase()
{
    m_service = std::make_unique<StandInService>(kSeed);
    QVERIFY2(m_service->start(), qPrintable(m_service->errorText()));
}

void TestWebClient::cleanup()
{
    webclient::setTimeoutMs(15000);
    webclient::setReplyCapBytes(0);
    m_service->clearFaults();
}

// ------------------------------------------------------------ offline rules

void TestWebClient::formValueEncoding_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("encoded");
    QTest::newRow("blank is plus") << "a b.py" << QByteArray("a+b.py");
    QTest::newRow("turkish letter as utf-8 bytes") << "ödev.py" << QByteArray("%C3%B6dev.py");
    QTest::newRow("dotless i and capital dotted I") << "ıİ" << QByteArray("%C4%B1%C4%B0");
    QTest::newRow("slash is encoded") << "a/b" << QByteArray("a%2Fb");
    QTest::newRow("unreserved kept") << "Az09-._~" << QByteArray("Az09-._~");
    QTest::newRow("plus, ampersand, equals, percent") << "+&=%" << QByteArray("%2B%26%3D%25");
    QTest::newRow("star, quote, at") << "*'@" << QByteArray("%2A%27%40");
    QTest::newRow("line break and tab") << "a\r\n\t" << QByteArray("a%0D%0A%09");
    QTest::newRow("emoji, four bytes") << QString::fromUtf8("\xF0\x9F\x98\x80") << QByteArray("%F0%9F%98%80");
    QTest::newRow("empty") << "" << QByteArray("");
}

void TestWebClient::formValueEncoding()
{
    QFETCH(QString, value);
    QFETCH(QByteArray, encoded);
    QCOMPARE(webclient::encodeFormValue(value), encoded);
    QCOMPARE(webclient::encodePathSegment(value), encoded);
}

void TestWebClient::examStartTruthiness_data()
{
    QTest::addColumn<QByteArray>("ok");
    QTest::addColumn<bool>("truthy");
    QTest::addColumn<bool>("isTrue");
    QTest::newRow("true") << QByteArray("true") << true << true;
    QTest::newRow("1") << QByteArray("1") << true << true;
    QTest::newRow("1.0") << QByteArray("1.0") << true << true;
    QTest::newRow("2") << QByteArray("2") << true << false;
    QTest::newRow("-1") << QByteArray("-1") << true << false;
    QTest::newRow("0.5") << QByteArray("0.5") << true << false;
    QTest::newRow("text true") << QByteArray("\"true\"") << true << false;
    QTest::newRow("text false is still a text") << QByteArray("\"false\"") << true << false;
    QTest::newRow("array") << QByteArray("[0]") << true << false;
    QTest::newRow("object") << QByteArray("{\"a\": 0}") << true << false;
    QTest::newRow("false") << QByteArray("false") << false << false;
    QTest::newRow("null") << QByteArray("null") << false << false;
    QTest::newRow("0") << QByteArray("0") << false << false;
    QTest::newRow("0.0") << QByteArray("0.0") << false << false;
    QTest::newRow("empty text") << QByteArray("\"\"") << false << false;
    QTest::newRow("empty array") << QByteArray("[]") << false << false;
    QTest::newRow("empty object") << QByteArray("{}") << false << false;
}

void TestWebClient::examStartTruthiness()
{
    QFETCH(QByteArray, ok);
    QFETCH(bool, truthy);
    QFETCH(bool, isTrue);
    const json value = webclient::parseBody(ok);
    QCOMPARE(webclient::okIsTruthy(value), truthy);
    QCOMPARE(webclient::okIsTrue(value), isTrue);
}

void TestWebClient::addresses()
{
    {
        EnvScope url("KIVRA_SERVICE_URL", QByteArray());
        EnvScope index("KIVRA_PACKAGE_INDEX_URL", QByteArray());
        QVERIFY(webclient::serviceBaseUrl().startsWith(QStringLiteral("https://")));
        QVERIFY(!webclient::serviceBaseUrl().endsWith('/'));
        QVERIFY(webclient::packageIndexBaseUrl().startsWith(QStringLiteral("https://")));
    }
    EnvScope url("KIVRA_SERVICE_URL", m_service->url().toUtf8() + "//");
    QCOMPARE(webclient::serviceBaseUrl(), m_service->url());
    // The trailing slashes never reach the path.
    QVERIFY(webclient::postForm(kInfo, kMac, "ali-token").ok);
    QCOMPARE(m_service->requests().last()["path"].toString(), kInfo);
}

// ------------------------------------------------------------ on the wire

void TestWebClient::envelopeRules_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("needResult");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("description");

    const Outcome S = Outcome::Success, R = Outcome::Refusal, F = Outcome::Failure;
    QTest::newRow("ok true") << 200 << QByteArray(R"({"ok": true, "description": "", "result": {"a": 1}})") << true << S << "";
    QTest::newRow("ok 1") << 200 << QByteArray(R"({"ok": 1, "result": {}})") << true << S << "";
    QTest::newRow("ok 1.0") << 200 << QByteArray(R"({"ok": 1.0, "result": {}})") << true << S << "";
    QTest::newRow("ok 2 is a refusal") << 200 << QByteArray(R"({"ok": 2, "description": "iki"})") << true << R << "iki";
    QTest::newRow("ok text true is a refusal")
        << 200 << QByteArray(R"({"ok": "true", "description": "Metin", "result": {}})") << true << R << "Metin";
    QTest::newRow("ok false") << 200 << QByteArray(R"({"ok": false, "description": "Şifre hatalı."})") << true << R
                              << "Şifre hatalı.";
    QTest::newRow("ok null") << 200 << QByteArray(R"({"ok": null, "description": "boş"})") << false << R << "boş";
    QTest::newRow("description kept unchanged")
        << 200 << QByteArray(R"({"ok": false, "description": "  <b>Dikkat</b>\n  satır  "})") << false << R
        << "  <b>Dikkat</b>\n  satır  ";
    QTest::newRow("description not a text") << 200 << QByteArray(R"({"ok": false, "description": 42})") << false << R
                                            << "42";
    QTest::newRow("error status with ok true")
        << 500 << QByteArray(R"({"ok": true, "result": {"a": 1}})") << true << S << "";
    QTest::newRow("bad request status with ok true") << 400 << QByteArray(R"({"ok": true, "result": {}})") << true << S
                                                     << "";
    QTest::newRow("not found with ok false")
        << 404 << QByteArray(R"({"ok": false, "description": "Yok"})") << false << R << "Yok";
    QTest::newRow("ok missing") << 200 << QByteArray(R"({"description": "x", "result": {}})") << false << F << "";
    QTest::newRow("refusal without description") << 200 << QByteArray(R"({"ok": false})") << false << F << "";
    QTest::newRow("success without needed result") << 200 << QByteArray(R"({"ok": true})") << true << F << "";
    QTest::newRow("success without result not needed") << 200 << QByteArray(R"({"ok": true})") << false << S << "";
    QTest::newRow("html error page") << 502 << QByteArray("<html><body>Bad Gateway</body></html>") << false << F << "";
    QTest::newRow("json but not an object") << 200 << QByteArray("[true]") << false << F << "";
    QTest::newRow("empty body") << 200 << QByteArray() << false << F << "";
    QTest::newRow("nested far too deep")
        << 200 << QByteArray(R"({"ok": true, "result": )") + QByteArray(100000, '[') + QByteArray(100000, ']') + "}"
        << true << F << "";
    QTest::newRow("truncated json") << 200 << QByteArray(R"({"ok": true, "result": {)") << false << F << "";
}

void TestWebClient::envelopeRules()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, needResult);
    QFETCH(Outcome, outcome);
    QFETCH(QString, description);
    QVERIFY(m_service->failNextReply(status, body, kInfo));
    const webclient::Reply r = webclient::postForm(kInfo, kMac, "ali-token");
    QVERIFY2(r.ok, qPrintable(r.errorText)); // every one of these is a reply, not a failed call
    QCOMPARE(r.status, status);
    QCOMPARE(r.body, body);
    const webclient::Envelope e = webclient::readEnvelope(r, needResult);
    QCOMPARE(e.outcome, outcome);
    if (outcome == Outcome::Refusal)
        QCOMPARE(e.description, description);
    if (outcome == Outcome::Failure) {
        // A sentence of the program's own for the learner's box: never the
        // JSON parser's English message.
        QVERIFY2(e.errorText.startsWith(QStringLiteral("Sunucunun yanıt")), qPrintable(e.errorText));
        QVERIFY2(!e.errorText.contains(QLatin1String("json"), Qt::CaseInsensitive)
                     && !e.errorText.contains(QLatin1String("parse")),
                 qPrintable(e.errorText));
    }
    if (outcome == Outcome::Success && needResult)
        QVERIFY(e.result.is_object());
}

void TestWebClient::formBodyAndPathAsSent()
{
    const Fields fields{{"z_first", "a b"}, {"email", "öğrenci+1@okul.test"}, {"yol", "a/b&c=d"},
                        {"boş", ""}, {"mac_address", "0xa"}};
    const QString path = "/api/v1/user/file/download/" + QString::fromLatin1(webclient::encodePathSegment("x/ödev 1.py"));
    const webclient::Reply r = webclient::postForm(path, fields, "ali-token");
    QVERIFY2(r.ok, qPrintable(r.errorText));
    const auto sent = m_service->requests().last();
    // The path as the encoder wrote it: the toolkit re-encodes nothing.
    QCOMPARE(sent["path"].toString(), QStringLiteral("/api/v1/user/file/download/x%2F%C3%B6dev+1.py"));
    QCOMPARE(sent["raw_body"].toByteArray(),
             QByteArray("z_first=a+b&email=%C3%B6%C4%9Frenci%2B1%40okul.test&yol=a%2Fb%26c%3Dd&bo%C5%9F=&mac_address=0xa"));
    QCOMPARE(sent["content_type"].toString(), QStringLiteral("application/x-www-form-urlencoded"));
    // The service reads the same fields back, in order.
    const QJsonArray back = QJsonDocument::fromJson(sent["fields"].toByteArray()).array();
    QCOMPARE(back.size(), fields.size());
    for (int i = 0; i < fields.size(); ++i) {
        QCOMPARE(back[i].toArray()[0].toString(), fields[i].first);
        QCOMPARE(back[i].toArray()[1].toString(), fields[i].second);
    }
}

void TestWebClient::bearerHeaderOnlyWithAToken()
{
    QVERIFY(webclient::postForm(kInfo, kMac, "ali-token").ok);
    QCOMPARE(m_service->requests().last()["authorization"].toString(), QStringLiteral("Bearer ali-token"));
    // A token as received, odd characters included, goes out unchanged.
    QVERIFY(webclient::postForm(kInfo, kMac, "a:b=c/d+e").ok);
    QCOMPARE(m_service->requests().last()["authorization"].toString(), QStringLiteral("Bearer a:b=c/d+e"));
    const Fields login{{"email", "ali@okul.test"}, {"password", "gizli-sifre-123"}, {"mac_address", "0xa"}};
    QVERIFY(webclient::postForm("/api/v1/user/login", login).ok);
    QVERIFY(m_service->requests().last()["authorization"].isNull());
    QVERIFY(webclient::postMultipart("/api/v1/user/file/upload", kMac, {}).ok);
    QVERIFY(m_service->requests().last()["authorization"].isNull());
}

void TestWebClient::tokenWithControlCharactersSendsNothing_data()
{
    QTest::addColumn<QString>("token");
    QTest::newRow("line feed (a second header)") << QString("abc\nX-Evil: 1");
    QTest::newRow("carriage return") << QString("abc\r");
    QTest::newRow("tab") << QString("a\tb");
    QTest::newRow("nul") << QString::fromLatin1("a\0b", 3);
    QTest::newRow("delete") << QString("a\x7f");
    QTest::newRow("C1 next line") << QString(QChar(0x85));
    QTest::newRow("line separator") << QString(QChar(0x2028));
}

void TestWebClient::tokenWithControlCharactersSendsNothing()
{
    QFETCH(QString, token);
    const int before = m_service->requests().size();
    const webclient::Reply calls[] = {
        webclient::postForm(kInfo, kMac, token),
        webclient::postMultipart("/api/v1/user/file/upload", kMac, {FilePart{"file", "a.py", "1", "text/x-python"}},
                                 token),
        webclient::postEmpty("/api/v1/user/institution/student/info", token),
    };
    for (const webclient::Reply &r : calls) {
        QVERIFY(!r.ok);
        QCOMPARE(r.status, 0);
        QVERIFY(!r.errorText.isEmpty());
        QCOMPARE(int(webclient::readEnvelope(r, false).outcome), int(Outcome::Failure));
    }
    QCOMPARE(m_service->requests().size(), before);
}

void TestWebClient::multipartParts()
{
    struct Case {
        QString name;
        QByteArray bytes;
    };
    const QVector<Case> cases{
        {QStringLiteral("satır\r\nsonu.py"), QByteArray("a\r\nb\rc\n")},
        {QStringLiteral("\"tırnak\".py"), QByteArray("--sınır gibi\r\n--\r\n")},
        {QStringLiteral("yüzde %22 %0A %25.py"), QByteArray("\0\x01\xff", 3)},
        {QStringLiteral("/home/ali/Belgeler/KivraKutu/ödev.py"), QByteArray("print(1)\n")},
    };
    for (const Case &c : cases) {
        const webclient::Reply r = webclient::postMultipart(
            "/api/v1/user/file/upload", {{"mac_address", "0xa"}, {"ek alan", "değer\r\nikinci satır"}},
            {FilePart{"file", c.name, c.bytes, "text/x-python"}, FilePart{"logs", "log.json", "[]", "application/json"}},
            "ali-token");
        QCOMPARE(int(webclient::readEnvelope(r, false).outcome), int(Outcome::Success));
        // Names, bytes and content types arrive exactly as given.
        const auto stored = m_service->rows("SELECT content FROM files WHERE name = ?", {c.name});
        QVERIFY2(stored.size() == 1, qPrintable(c.name));
        QCOMPARE(stored[0]["content"].toByteArray(), c.bytes);

        const auto sent = m_service->requests("/api/v1/user/file/upload").last();
        QVERIFY(sent["content_type"].toString().startsWith(QStringLiteral("multipart/form-data; boundary=")));
        const QJsonArray parts = QJsonDocument::fromJson(sent["parts"].toByteArray()).array();
        QCOMPARE(parts.size(), 4);
        const QStringList order{"mac_address", "ek alan", "file", "logs"};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(parts[i].toObject()["name"].toString(), order[i]);
        // The plain fields carry their name only: no file name, no type.
        for (int i = 0; i < 2; ++i) {
            QVERIFY(parts[i].toObject()["filename"].isNull());
            QCOMPARE(parts[i].toObject()["headers"].toArray(), QJsonArray{"content-disposition"});
        }
        QCOMPARE(parts[2].toObject()["content_type"].toString(), QStringLiteral("text/x-python"));
        QCOMPARE(parts[3].toObject()["filename"].toString(), QStringLiteral("log.json"));
        QCOMPARE(parts[3].toObject()["content_type"].toString(), QStringLiteral("application/json"));
        const QJsonArray fields = QJsonDocument::fromJson(sent["fields"].toByteArray()).array();
        QCOMPARE(fields[1].toArray()[1].toString(), QStringLiteral("değer\r\nikinci satır"));
    }
    // A content type cannot smuggle a header line into its part.
    const int before = m_service->requests().size();
    const webclient::Reply r = webclient::postMultipart(
        "/api/v1/user/file/upload", kMac, {FilePart{"file", "a.py", "1", "text/x-python\r\nX-Ek: 1"}}, "ali-token");
    QVERIFY(!r.ok);
    QCOMPARE(m_service->requests().size(), before);
}

void TestWebClient::emptyPostHasNoBody()
{
    const webclient::Reply r = webclient::postEmpty("/api/v1/user/student/exams", "ali-token");
    QVERIFY(webclient::okIsTrue(webclient::parseBody(r.body)["ok"]));
    const auto sent = m_service->requests("/api/v1/user/student/exams").last();
    QCOMPARE(sent["method"].toString(), QStringLiteral("POST"));
    QCOMPARE(sent["body_length"].toInt(), 0);
    QVERIFY(sent["content_type"].isNull());
}

void TestWebClient::cookiesAreNotSentBack()
{
    // Every reply of the stand-in sets a cookie.
    for (int i = 0; i < 3; ++i)
        QVERIFY(webclient::postForm(kInfo, kMac, "ali-token").ok);
    QVERIFY(webclient::get(QUrl(m_service->url() + "/pypi/x/json")).ok);
    for (const auto &r : m_service->requests())
        QVERIFY2(r["cookie"].isNull(), qPrintable(r["cookie"].toString()));
}

void TestWebClient::packageIndexGet()
{
    m_service->addPackage("numpy", R"({"info": {"name": "numpy"}, "releases": {}})");
    const webclient::Reply r = webclient::get(QUrl(m_service->url() + "/pypi/numpy/json"));
    QCOMPARE(r.status, 200);
    const auto sent = m_service->requests("/pypi/numpy/json").last();
    QCOMPARE(sent["method"].toString(), QStringLiteral("GET"));
    QCOMPARE(sent["user_agent"].toString(), QStringLiteral("KiVra Paket Yoneticisi"));
    QVERIFY(sent["authorization"].isNull());

    // A redirect within https is followed; one down to plain http is not.
    QVERIFY(m_service->redirectPackage("NumPy", m_service->url() + "/pypi/numpy/json", 302));
    QCOMPARE(webclient::get(QUrl(m_service->url() + "/pypi/NumPy/json")).status, 200);
    QString http = m_service->url();
    http.replace("https://", "http://");
    QVERIFY(m_service->redirectPackage("eski", http + "/pypi/numpy/json"));
    const webclient::Reply down = webclient::get(QUrl(m_service->url() + "/pypi/eski/json"));
    QVERIFY(!down.ok);
    QVERIFY(!down.errorText.isEmpty());

    // Only https addresses are fetched: no plain http, no local files.
    QTemporaryDir dir;
    QFile local(dir.filePath("paket.json"));
    QVERIFY(local.open(QIODevice::WriteOnly));
    local.write(R"({"info": {}, "releases": {}})");
    local.close();
    const int before = m_service->requests().size();
    for (const QUrl &url : {QUrl(http + "/pypi/numpy/json"), QUrl::fromLocalFile(local.fileName()),
                            QUrl("qrc:/icon/images/headerLogo1.png"), QUrl("data:,{}")}) {
        const webclient::Reply r = webclient::get(url);
        QVERIFY2(!r.ok, qPrintable(url.toString()));
        QVERIFY(r.body.isEmpty());
        QVERIFY(r.errorText.contains(QStringLiteral("https")));
    }
    QCOMPARE(m_service->requests().size(), before);
}

// ------------------------------------------------------------ failures of the call

void TestWebClient::closedPort()
{
    EnvScope url("KIVRA_SERVICE_URL", "https://127.0.0.1:" + QByteArray::number(::closedPort()));
    QElapsedTimer clock;
    clock.start();
    const webclient::Reply r = webclient::postForm(kInfo, kMac, "ali-token");
    QVERIFY(!r.ok);
    QCOMPARE(r.status, 0);
    QVERIFY2(r.errorText.contains(QStringLiteral("bağlanılamadı")), qPrintable(r.errorText));
    QVERIFY(clock.elapsed() < 5000);
    const webclient::Envelope e = webclient::readEnvelope(r, false);
    QCOMPARE(int(e.outcome), int(Outcome::Failure));
    QCOMPARE(e.errorText, r.errorText);
}

void TestWebClient::timeOut()
{
    webclient::setTimeoutMs(500);
    QCOMPARE(webclient::timeoutMs(), 500);
    QVERIFY(m_service->delayNextReply(3000, kInfo));
    QElapsedTimer clock;
    clock.start();
    const webclient::Reply r = webclient::postForm(kInfo, kMac, "ali-token");
    const qint64 took = clock.elapsed();
    QVERIFY(!r.ok);
    QCOMPARE(r.status, 0);
    QVERIFY(r.body.isEmpty());
    QVERIFY2(r.errorText.contains(QStringLiteral("Zaman aşımı")), qPrintable(r.errorText));
    QVERIFY2(took >= 450 && took < 2500, qPrintable(QString::number(took)));
    // The client is free again at once.
    webclient::setTimeoutMs(15000);
    const webclient::Reply next = webclient::postForm(kInfo, kMac, "ali-token");
    QCOMPARE(int(webclient::readEnvelope(next, true).outcome), int(Outcome::Success));
}

void TestWebClient::untrustedCertificateRefused()
{
    StandInService stranger(kSeed);
    QVERIFY2(stranger.start(false), qPrintable(stranger.errorText()));
    EnvScope url("KIVRA_SERVICE_URL", stranger.url().toUtf8());
    {
        // Only the first stand-in's authority is trusted.
        const webclient::Reply r = webclient::postForm(kInfo, kMac, "ali-token");
        QVERIFY(!r.ok);
        QVERIFY2(r.errorText.contains(QStringLiteral("sertifika")), qPrintable(r.errorText));
        QCOMPARE(int(webclient::readEnvelope(r, false).outcome), int(Outcome::Failure));
        // Nothing reached the stranger's handler.
        QCOMPARE(stranger.requests().size(), 0);
    }
    {
        EnvScope ca("KIVRA_SERVICE_CA", QByteArray());
        QVERIFY(!webclient::postForm(kInfo, kMac, "ali-token").ok);
        QVERIFY(!webclient::get(QUrl(stranger.url() + "/pypi/x/json")).ok);
    }
    {
        EnvScope ca("KIVRA_SERVICE_CA", stranger.caFile().toUtf8());
        const webclient::Reply r = webclient::postForm(kInfo, kMac, "ali-token");
        QVERIFY2(r.ok, qPrintable(r.errorText));
        // The certificate names 127.0.0.1 and localhost both.
        EnvScope byName("KIVRA_SERVICE_URL", QByteArray(stranger.url().toUtf8()).replace("127.0.0.1", "localhost"));
        QVERIFY(webclient::postForm(kInfo, kMac, "ali-token").ok);
    }
    // Back to the first stand-in's authority: the stranger is refused again,
    // also on a connection that was trusted a moment ago.
    const webclient::Reply again = webclient::postForm(kInfo, kMac, "ali-token");
    QVERIFY(!again.ok);
}

void TestWebClient::addressMustBeHttps()
{
    QString http = m_service->url();
    http.replace("https://", "http://");
    const int before = m_service->requests().size();
    for (const QByteArray &base : {http.toUtf8(), QByteArray("ftp://127.0.0.1"), QByteArray("kivra")}) {
        EnvScope url("KIVRA_SERVICE_URL", base);
        const webclient::Reply r = webclient::postForm(kInfo, kMac, "ali-token");
        QVERIFY(!r.ok);
        QVERIFY(r.errorText.contains(QStringLiteral("https")));
    }
    // A path that cannot stand in an address is refused, not sent half.
    const webclient::Reply blank = webclient::postForm("/api/v1/user/student/media/soru 1.png", {}, "ali-token");
    QVERIFY(!blank.ok);
    QVERIFY2(blank.errorText.contains(QStringLiteral("geçersiz")), qPrintable(blank.errorText));
    QCOMPARE(m_service->requests().size(), before);
}

void TestWebClient::cutReplyIsSentOnce_data()
{
    QTest::addColumn<int>("where");
    QTest::addColumn<int>("bytes");
    const int reply = int(StandInService::Cut::Reply), body = int(StandInService::Cut::Body);
    QTest::newRow("closed before any byte") << reply << 0;
    QTest::newRow("inside the status line") << reply << 7;
    QTest::newRow("head whole, no body") << body << 0;
    QTest::newRow("body broken off midway") << body << 5;
}

// A reply that breaks off is a failed call, and the call is not sent again:
// what it asked for (an upload, a hand-in) was done once and only once.
void TestWebClient::cutReplyIsSentOnce()
{
    QFETCH(int, where);
    QFETCH(int, bytes);
    struct Call {
        QString path;
        std::function<webclient::Reply()> send;
    };
    const QVector<Call> calls{
        {kInfo, [] { return webclient::postForm(kInfo, kMac, "ali-token"); }},
        {"/api/v1/user/file/upload",
         [] {
             return webclient::postMultipart("/api/v1/user/file/upload", kMac,
                                             {FilePart{"file", "kesik.py", "print(1)\n", "text/x-python"},
                                              FilePart{"logs", "log.json", "[]", "application/json"}},
                                             "ali-token");
         }},
        {"/api/v1/user/student/exams", [] { return webclient::postEmpty("/api/v1/user/student/exams", "ali-token"); }},
    };
    for (const Call &call : calls) {
        const int before = m_service->requests(call.path).size();
        const int logsBefore = m_service->rows("SELECT id FROM upload_logs").size();
        // Every later attempt would be cut as well, so a resend could not hide.
        QVERIFY(m_service->cutNextReply(StandInService::Cut(where), bytes, call.path, 10));
        const webclient::Reply r = call.send();
        QVERIFY2(!r.ok, qPrintable(call.path));
        QCOMPARE(r.status, 0);
        QVERIFY2(r.errorText.startsWith(QStringLiteral("Sunucu")), qPrintable(r.errorText));
        QCOMPARE(int(webclient::readEnvelope(r, false).outcome), int(Outcome::Failure));
        // Give a late resend the time to arrive before counting.
        QTest::qWait(300);
        QCOMPARE(m_service->requests(call.path).size(), before + 1);
        if (call.path.endsWith("upload"))
            QCOMPARE(m_service->rows("SELECT id FROM upload_logs").size(), logsBefore + 1);
        QVERIFY(m_service->clearFaults());
        // The next call goes out on a fresh footing and succeeds.
        const webclient::Reply next = call.send();
        QVERIFY2(next.ok, qPrintable(next.errorText));
        QCOMPARE(m_service->requests(call.path).size(), before + 2);
    }
}

// The body arrives whole however the reply frames it, and a framed body
// broken off is a failure, never half a reply.
void TestWebClient::repliesFramedEveryWay()
{
    using F = StandInService::Framing;
    for (const F framing : {F::Chunked, F::Close}) {
        QVERIFY(m_service->frameNextReply(framing, kInfo));
        const webclient::Reply r = webclient::postForm(kInfo, kMac, "ali-token");
        QVERIFY2(r.ok, qPrintable(r.errorText));
        QCOMPARE(r.status, 200);
        const webclient::Envelope e = webclient::readEnvelope(r, true);
        QCOMPARE(int(e.outcome), int(Outcome::Success));
        QCOMPARE(QString::fromStdString(e.result.value("user_fullname", std::string())), QStringLiteral("Ali Veli"));
    }
    // A package look-up in chunks, the way an index may send it.
    m_service->addPackage("parcali", R"({"info": {"name": "parçalı"}, "releases": {}})");
    QVERIFY(m_service->frameNextReply(F::Chunked, "/pypi/parcali/json"));
    const webclient::Reply chunked = webclient::get(QUrl(m_service->url() + "/pypi/parcali/json"));
    QCOMPARE(chunked.body, QByteArray(R"({"info": {"name": "parçalı"}, "releases": {}})"));

    const int before = m_service->requests(kInfo).size();
    QVERIFY(m_service->frameNextReply(F::Chunked, kInfo, 12));
    const webclient::Reply cut = webclient::postForm(kInfo, kMac, "ali-token");
    QVERIFY(!cut.ok);
    QVERIFY(cut.body.isEmpty());
    QVERIFY2(cut.errorText.startsWith(QStringLiteral("Sunucu")), qPrintable(cut.errorText));
    QCOMPARE(m_service->requests(kInfo).size(), before + 1);
}

void TestWebClient::callRunsNoEventLoopOfTheCaller()
{
    bool timerRan = false;
    QTimer::singleShot(0, this, [&timerRan] { timerRan = true; });
    QObject *doomed = new QObject;
    QPointer<QObject> watch(doomed);
    doomed->deleteLater();
    QVERIFY(m_service->delayNextReply(300, kInfo));
    const webclient::Reply r = webclient::postForm(kInfo, kMac, "ali-token");
    QVERIFY(r.ok);
    // Neither the due timer nor the posted deletion ran during the call.
    QVERIFY(!timerRan);
    QVERIFY(!watch.isNull());
    QTRY_VERIFY(timerRan);
    QTRY_VERIFY(watch.isNull());
}

void TestWebClient::backgroundCallLeavesTheCallerFree()
{
    QVERIFY(m_service->delayNextReply(800, kInfo));
    QObject receiver;
    std::optional<webclient::Reply> got;
    QThread *ranOn = nullptr;
    QElapsedTimer clock;
    clock.start();
    webclient::postFormInBackground(kInfo, kMac, "ali-token", &receiver, [&](const webclient::Reply &r) {
        got = r;
        ranOn = QThread::currentThread();
    });
    QVERIFY(clock.elapsed() < 300);
    // The caller's own timers run while the reply is on its way.
    bool timerRan = false;
    QTimer::singleShot(50, this, [&timerRan] { timerRan = true; });
    QTRY_VERIFY(timerRan);
    QVERIFY(!got);
    QTRY_VERIFY_WITH_TIMEOUT(got.has_value(), 10000);
    QVERIFY(clock.elapsed() >= 750);
    QCOMPARE(ranOn, QThread::currentThread());
    QVERIFY2(got->ok, qPrintable(got->errorText));
    QCOMPARE(int(webclient::readEnvelope(*got, true).outcome), int(Outcome::Success));
    QCOMPARE(m_service->requests(kInfo).last()["authorization"].toString(), QStringLiteral("Bearer ali-token"));

    // An empty POST and a failure of the call come back the same way.
    std::optional<webclient::Reply> exams;
    webclient::postEmptyInBackground("/api/v1/user/student/exams", "ali-token", &receiver,
                                     [&](const webclient::Reply &r) { exams = r; });
    QTRY_VERIFY_WITH_TIMEOUT(exams.has_value(), 10000);
    QCOMPARE(m_service->requests("/api/v1/user/student/exams").last()["body_length"].toInt(), 0);
    QVERIFY(webclient::okIsTrue(webclient::parseBody(exams->body)["ok"]));
    {
        EnvScope url("KIVRA_SERVICE_URL", "https://127.0.0.1:" + QByteArray::number(::closedPort()));
        std::optional<webclient::Reply> failed;
        webclient::postEmptyInBackground("/api/v1/user/student/exams", "ali-token", &receiver,
                                         [&](const webclient::Reply &r) { failed = r; });
        QTRY_VERIFY_WITH_TIMEOUT(failed.has_value(), 10000);
        QVERIFY(!failed->ok);
        QVERIFY2(failed->errorText.contains(QStringLiteral("bağlanılamadı")), qPrintable(failed->errorText));
    }
}

void TestWebClient::backgroundReplyForAGoneReceiverIsDropped()
{
    QVERIFY(m_service->delayNextReply(400, kInfo));
    auto *receiver = new QObject;
    bool ran = false;
    webclient::postFormInBackground(kInfo, kMac, "ali-token", receiver, [&ran](const webclient::Reply &) { ran = true; });
    delete receiver;
    // The reply comes 400 ms late; well past that, nothing has run.
    QTest::qWait(1500);
    QVERIFY(!ran);
    // The client itself goes on as before.
    QObject alive;
    bool next = false;
    webclient::postFormInBackground(kInfo, kMac, "ali-token", &alive, [&next](const webclient::Reply &) { next = true; });
    QTRY_VERIFY_WITH_TIMEOUT(next, 10000);
    QVERIFY(!ran);
}

void TestWebClient::backgroundRefusalComesLater()
{
    const int before = m_service->requests().size();
    QObject receiver;
    std::optional<webclient::Reply> got;
    webclient::postFormInBackground(kInfo, kMac, "a\nb", &receiver, [&got](const webclient::Reply &r) { got = r; });
    // Never from inside the call: the caller has not finished its own
    // bookkeeping yet.
    QVERIFY(!got);
    QTRY_VERIFY(got.has_value());
    QVERIFY(!got->ok);
    QVERIFY(!got->errorText.isEmpty());
    QCOMPARE(m_service->requests().size(), before);
}

void TestWebClient::logHoldsMethodPathAndStatusOnly()
{
    QTemporaryDir dir;
    const QString logPath = dir.filePath("chat.log");
    chatlog::setup(logPath);
    const Fields login{{"email", "ali@okul.test"}, {"password", "gizli-sifre-123"}, {"mac_address", "0xa"}};
    const webclient::Envelope signedIn = webclient::readEnvelope(webclient::postForm("/api/v1/user/login", login), true);
    QCOMPARE(int(signedIn.outcome), int(Outcome::Success));
    const QString token = QString::fromStdString(signedIn.result.value("token", std::string()));
    QVERIFY(!token.isEmpty());
    webclient::postMultipart("/api/v1/user/file/upload", kMac, {FilePart{"file", "gizli_dosya.py", "ICERIK-XYZ", "text/x-python"}},
                             token);
    QVERIFY(m_service->failNextReply(404, R"({"ok": false, "description": "Yok"})", kInfo));
    webclient::postForm(kInfo, kMac, token);
    {
        EnvScope url("KIVRA_SERVICE_URL", "https://127.0.0.1:" + QByteArray::number(::closedPort()));
        webclient::postForm(kInfo, kMac, token);
    }
    chatlog::shutdown();
    QFile f(logPath);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(f.readAll());
    const QStringList lines = log.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], QStringLiteral("INFO:webclient:POST /api/v1/user/login 200"));
    QCOMPARE(lines[1], QStringLiteral("INFO:webclient:POST /api/v1/user/file/upload 200"));
    QCOMPARE(lines[2], QStringLiteral("INFO:webclient:POST /api/v1/user/info 404"));
    QVERIFY(lines[3].startsWith(QStringLiteral("INFO:webclient:POST /api/v1/user/info ")));
    for (const QString &secret : {QStringLiteral("gizli-sifre"), token, QStringLiteral("ICERIK"),
                                  QStringLiteral("gizli_dosya"), QStringLiteral("0xa"), QStringLiteral("ali@")})
        QVERIFY2(!log.contains(secret), qPrintable(secret));
}

// ------------------------------------------------------------ a hostile server of the test's own

// What goes on the wire: HTTP/1.1, no "Expect: 100-continue" even for a
// body of two megabytes (which would wait for the server's go-ahead), the
// program's own User-Agent, compressed replies asked for and undone.
void TestWebClient::requestAsSent()
{
    const QByteArray packed = qCompress(kOkBody).mid(4); // a zlib stream: "deflate"
    RawHttpsServer server(sends({"HTTP/1.1 200 OK\r\nContent-Encoding: deflate\r\nContent-Length: "
                                 + QByteArray::number(packed.size()) + "\r\n\r\n" + packed}));
    QVERIFY2(server.start(), qPrintable(server.errorText()));
    AtServer at(server);
    const QByteArray big(2 * 1024 * 1024, 'x');
    const webclient::Reply r = webclient::postMultipart("/api/v1/user/file/upload", kMac,
                                                        {FilePart{"file", "büyük.py", big, "text/x-python"}}, "ali-token");
    QVERIFY2(r.ok, qPrintable(r.errorText));
    QCOMPARE(r.body, kOkBody);
    QCOMPARE(server.requestCount(), 1);
    const RawHttpsServer::Request sent = server.requests().first();
    QCOMPARE(sent.method, QByteArray("POST"));
    QCOMPARE(sent.target, QByteArray("/api/v1/user/file/upload"));
    QCOMPARE(sent.version, QByteArray("HTTP/1.1"));
    QVERIFY(sent.header("expect").isNull());
    QVERIFY(sent.header("cookie").isNull());
    QCOMPARE(sent.header("user-agent"), QByteArray("KiVra Kod Editoru"));
    QCOMPARE(sent.header("authorization"), QByteArray("Bearer ali-token"));
    QVERIFY2(sent.header("accept-encoding").contains("deflate"), sent.header("accept-encoding").constData());
    QVERIFY(sent.body.contains(big));
    QCOMPARE(sent.header("content-length").toInt(), sent.body.size());
}

void TestWebClient::cutReplyCountedOnce_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("cutAt");
    QTest::addColumn<bool>("reset");
    const QByteArray whole = RawHttpsServer::reply(kOkBody);
    const int head = whole.indexOf("\r\n\r\n") + 4;
    const QByteArray inChunks = kChunkedHead + chunked(kOkBody, 10) + "0\r\n\r\n";
    QTest::newRow("before any byte") << whole << 0 << false;
    QTest::newRow("inside the status line") << whole << 7 << false;
    QTest::newRow("after the head") << whole << head << false;
    QTest::newRow("halfway through the body") << whole << head + kOkBody.size() / 2 << false;
    QTest::newRow("halfway through the body, reset") << whole << head + kOkBody.size() / 2 << true;
    QTest::newRow("before the last chunk") << inChunks << inChunks.size() - 5 << false;
}

// Each cut reply fails its call, form, multipart and empty POST alike, and
// the server has read the request exactly once.
void TestWebClient::cutReplyCountedOnce()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, cutAt);
    QFETCH(bool, reset);
    RawHttpsServer server([reply, cutAt, reset](const RawHttpsServer::Request &, Writer &w) {
        if (cutAt > 0)
            w.send(reply.left(cutAt));
        if (reset)
            w.abort();
    });
    QVERIFY2(server.start(), qPrintable(server.errorText()));
    AtServer at(server);
    const QVector<std::function<webclient::Reply()>> calls{
        [] { return webclient::postForm(kInfo, kMac, "ali-token"); },
        [] {
            return webclient::postMultipart("/api/v1/user/file/upload", kMac,
                                            {FilePart{"file", "kesik.py", "print(1)\n", "text/x-python"}}, "ali-token");
        },
        [] { return webclient::postEmpty("/api/v1/user/institution/student/info", "ali-token"); },
    };
    for (int i = 0; i < calls.size(); ++i) {
        const webclient::Reply r = calls[i]();
        QVERIFY2(!r.ok, qPrintable(QString::number(i)));
        QCOMPARE(r.status, 0);
        QVERIFY(r.body.isEmpty());
        QVERIFY2(r.errorText.startsWith(QStringLiteral("Sunucu")), qPrintable(r.errorText));
        QTest::qWait(300); // time for a resend to show
        QCOMPARE(server.requestCount(), i + 1);
    }
}

void TestWebClient::chunkedEndsArriveApart_data()
{
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<QByteArray>("body");
    const QByteArray small = kChunkedHead + chunked(kOkBody, 7);
    QTest::newRow("last chunk, then the final line")
        << QList<QByteArray>{small + "0\r\n", "\r\n"} << kOkBody;
    QTest::newRow("last chunk, a trailer, then the final line")
        << QList<QByteArray>{small + "0\r\n", "X-Son: 1\r\n", "\r\n"} << kOkBody;
    QTest::newRow("the last chunk's own line broken")
        << QList<QByteArray>{small + "0", "\r", "\n\r", "\n"} << kOkBody;
    QTest::newRow("a size line broken") << QList<QByteArray>{kChunkedHead + "0", "a\r\n0123456789\r\n0\r\n\r\n"}
                                        << QByteArray("0123456789");
    for (const int length : {4007, 4008, 8102, 8103}) {
        const QByteArray body(length, 'k');
        QTest::newRow(qPrintable(QStringLiteral("%1 bytes in 7-byte chunks, in one piece").arg(length)))
            << QList<QByteArray>{kChunkedHead + chunked(body, 7) + "0\r\n\r\n"} << body;
    }
}

void TestWebClient::chunkedEndsArriveApart()
{
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(QByteArray, body);
    RawHttpsServer server(sends(pieces));
    QVERIFY2(server.start(), qPrintable(server.errorText()));
    AtServer at(server);
    const webclient::Reply r = webclient::postForm(kInfo, kMac, "ali-token");
    QVERIFY2(r.ok, qPrintable(r.errorText));
    QCOMPARE(r.status, 200);
    QCOMPARE(r.body, body);
    QCOMPARE(server.requestCount(), 1);
}

void TestWebClient::replyPastTheCap_data()
{
    QTest::addColumn<qint64>("cap");      // 0: the client's own
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<qint64>("stream");   // bytes of 'a' sent after the head, in pieces
    QTest::addColumn<bool>("inChunks");
    QTest::addColumn<bool>("accepted");
    const qint64 real = 64LL * 1024 * 1024;
    const qint64 low = 1024 * 1024;
    QTest::newRow("a length past the cap, refused before the body")
        << qint64(0) << "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(real + 1) + "\r\n\r\n"
        << qint64(0) << false << false;
    QTest::newRow("a chunked stream past the cap")
        << qint64(0) << kChunkedHead << real + 65536 << true << false;
    QTest::newRow("an unframed stream past a lower cap")
        << low << QByteArray("HTTP/1.1 200 OK\r\n\r\n") << 2 * low << false << false;
    const QByteArray bomb = qCompress(QByteArray(int(2 * low), 'a'), 9).mid(4);
    QTest::newRow("a small compressed body that unpacks past the cap")
        << low
        << "HTTP/1.1 200 OK\r\nContent-Encoding: deflate\r\nContent-Length: " + QByteArray::number(bomb.size())
               + "\r\n\r\n" + bomb
        << qint64(0) << false << false;
    QTest::newRow("a body just at the cap, accepted")
        << low << "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(low) + "\r\n\r\n" << low << false << true;
}

// A reply past the cap fails the call with a Turkish text; the program
// goes on and the next call succeeds.
void TestWebClient::replyPastTheCap()
{
    QFETCH(qint64, cap);
    QFETCH(QByteArray, head);
    QFETCH(qint64, stream);
    QFETCH(bool, inChunks);
    QFETCH(bool, accepted);
    QCOMPARE(webclient::replyCapBytes(), 64LL * 1024 * 1024);
    webclient::setReplyCapBytes(cap);
    RawHttpsServer server([head, stream, inChunks](const RawHttpsServer::Request &, Writer &w) {
        w.send(head);
        const QByteArray piece(65536, 'a');
        for (qint64 sent = 0; sent < stream && w.connected(); sent += piece.size())
            if (!w.send(inChunks ? QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n" : piece))
                break;
        if (inChunks)
            w.send("0\r\n\r\n");
        // Hold the connection until the client has gone.
        for (int i = 0; i < 100 && w.connected() && stream == 0; ++i)
            w.pause(50);
    });
    QVERIFY2(server.start(), qPrintable(server.errorText()));
    AtServer at(server);
    const webclient::Reply r = webclient::postForm(kInfo, kMac, "ali-token");
    if (accepted) {
        QVERIFY2(r.ok, qPrintable(r.errorText));
        QCOMPARE(qint64(r.body.size()), stream);
    } else {
        QVERIFY(!r.ok);
        QCOMPARE(r.status, 0);
        QVERIFY(r.body.isEmpty());
        QVERIFY2(r.errorText.contains(QStringLiteral("çok büyük")), qPrintable(r.errorText));
    }
    webclient::setReplyCapBytes(0);
    QCOMPARE(webclient::replyCapBytes(), 64LL * 1024 * 1024);
    RawHttpsServer healthy(sends({RawHttpsServer::reply(kOkBody)}));
    QVERIFY(healthy.start());
    AtServer back(healthy);
    const webclient::Reply next = webclient::postForm(kInfo, kMac, "ali-token");
    QVERIFY2(next.ok, qPrintable(next.errorText));
    QCOMPARE(next.body, kOkBody);
    QCOMPARE(server.requestCount(), 1);
}

void TestWebClient::hostileStreamFailsInTime_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("drip"); // sent again and again until the client goes
    QTest::addColumn<int>("pauseMs");
    QTest::newRow("an endless chunk-size line") << kChunkedHead << QByteArray(4096, '1') << 0;
    QTest::newRow("a chunk size past any length")
        << kChunkedHead + "7fffffffffffffff\r\n" << QByteArray("{\"ok\": true}") << 20;
    QTest::newRow("a header line that never ends, a byte at a time")
        << QByteArray("HTTP/1.1 200 OK\r\nX-Uzun: ") << QByteArray("a") << 20;
}

// A hostile stream fails its call within the call's limit, and a call to a
// healthy address made meanwhile is not held up by it.
void TestWebClient::hostileStreamFailsInTime()
{
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, drip);
    QFETCH(int, pauseMs);
    const int limit = 2000;
    webclient::setTimeoutMs(limit);
    RawHttpsServer hostile([head, drip, pauseMs](const RawHttpsServer::Request &, Writer &w) {
        w.send(head);
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 20000 && w.send(drip))
            if (pauseMs > 0)
                w.pause(pauseMs);
    });
    RawHttpsServer healthy(sends({RawHttpsServer::reply(kOkBody)}));
    QVERIFY2(hostile.start() && healthy.start(), qPrintable(hostile.errorText()));

    QObject receiver;
    std::optional<webclient::Reply> got;
    QElapsedTimer clock;
    clock.start();
    qint64 failedAfter = -1;
    {
        AtServer at(hostile);
        webclient::postFormInBackground(kInfo, kMac, "ali-token", &receiver, [&](const webclient::Reply &r) {
            got = r;
            failedAfter = clock.elapsed();
        });
    }
    QTest::qWait(100);
    {
        AtServer at(healthy);
        QElapsedTimer own;
        own.start();
        const webclient::Reply r = webclient::postForm(kInfo, kMac, "ali-token");
        QVERIFY2(r.ok, qPrintable(r.errorText));
        QCOMPARE(r.body, kOkBody);
        QVERIFY2(own.elapsed() < 1500, qPrintable(QString::number(own.elapsed())));
    }
    QTRY_VERIFY_WITH_TIMEOUT(got.has_value(), limit + 5000);
    QVERIFY(!got->ok);
    QCOMPARE(got->status, 0);
    QVERIFY(got->body.isEmpty());
    QVERIFY2(got->errorText.contains(QStringLiteral("Sunucu")) || got->errorText.contains(QStringLiteral("Zaman aşımı")),
             qPrintable(got->errorText));
    QVERIFY2(failedAfter <= limit + 1000, qPrintable(QString::number(failedAfter)));
    QCOMPARE(hostile.requestCount(), 1);
}

void TestWebClient::proxyFromTheEnvironment_data()
{
    QTest::addColumn<QByteArray>("variable"); // set to the proxy's address
    QTest::addColumn<QByteArray>("noProxy");
    QTest::addColumn<QByteArray>("host");
    QTest::addColumn<bool>("viaProxy");
    // kivra.test resolves nowhere: only the proxy can reach it.
    QTest::newRow("https_proxy") << QByteArray("https_proxy") << QByteArray() << QByteArray("kivra.test") << true;
    QTest::newRow("all_proxy") << QByteArray("all_proxy") << QByteArray() << QByteArray("kivra.test") << true;
    QTest::newRow("https_proxy with the host in no_proxy")
        << QByteArray("https_proxy") << QByteArray("127.0.0.1") << QByteArray("127.0.0.1") << false;
}

void TestWebClient::proxyFromTheEnvironment()
{
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, noProxy);
    QFETCH(QByteArray, host);
    QFETCH(bool, viaProxy);
    RawHttpsServer server(sends({RawHttpsServer::reply(kOkBody)}));
    ConnectProxy proxy;
    QVERIFY2(server.start(), qPrintable(server.errorText()));
    QVERIFY(proxy.start());
    std::vector<std::unique_ptr<EnvScope>> env;
    for (const char *name : {"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY", "no_proxy", "NO_PROXY"})
        env.push_back(std::make_unique<EnvScope>(name, QByteArray()));
    env.push_back(std::make_unique<EnvScope>(variable.constData(), proxy.url().toUtf8()));
    if (!noProxy.isEmpty())
        env.push_back(std::make_unique<EnvScope>("no_proxy", noProxy));
    AtServer at(server, host);

    const webclient::Reply r = webclient::postForm(kInfo, kMac, "ali-token");
    QVERIFY2(r.ok, qPrintable(r.errorText));
    QCOMPARE(r.body, kOkBody);
    QCOMPARE(server.requestCount(), 1);
    QCOMPARE(proxy.tunnelCount(), viaProxy ? 1 : 0);
    if (viaProxy)
        QCOMPARE(proxy.targets().first(), host + ':' + QByteArray::number(server.port()));
    // The Host header names the service, not the proxy.
    QCOMPARE(server.requests().first().header("host"), host + ':' + QByteArray::number(server.port()));
}

void TestWebClient::redirectsOfTheIndex_data()
{
    QTest::addColumn<QByteArray>("location"); // "%1": the number of the next request
    QTest::addColumn<int>("redirects");       // replies that redirect before the 200
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("secondTarget");
    QTest::newRow("to a query-only address") << QByteArray("?x=1") << 1 << true << QByteArray("/pypi/x/json?x=1");
    QTest::newRow("ten, followed") << QByteArray("/pypi/x/json?n=%1") << 10 << true << QByteArray("/pypi/x/json?n=1");
    QTest::newRow("eleven, refused") << QByteArray("/pypi/x/json?n=%1") << 11 << false << QByteArray("/pypi/x/json?n=1");
}

void TestWebClient::redirectsOfTheIndex()
{
    QFETCH(QByteArray, location);
    QFETCH(int, redirects);
    QFETCH(bool, ok);
    QFETCH(QByteArray, secondTarget);
    RawHttpsServer server([location, redirects](const RawHttpsServer::Request &req, Writer &w) {
        if (req.index < redirects)
            w.send("HTTP/1.1 302 Found\r\nLocation: " + QByteArray(location).replace("%1", QByteArray::number(req.index + 1))
                   + "\r\nContent-Length: 0\r\n\r\n");
        else
            w.send(RawHttpsServer::reply(kOkBody));
    });
    QVERIFY2(server.start(), qPrintable(server.errorText()));
    EnvScope ca("KIVRA_SERVICE_CA", server.caFile().toUtf8());
    const webclient::Reply r = webclient::get(QUrl(server.url() + "/pypi/x/json"));
    QCOMPARE(r.ok, ok);
    if (ok) {
        QCOMPARE(r.status, 200);
        QCOMPARE(r.body, kOkBody);
    } else {
        QVERIFY(r.body.isEmpty());
        QVERIFY2(r.errorText.contains(QStringLiteral("yönlendirdi")), qPrintable(r.errorText));
    }
    const QVector<RawHttpsServer::Request> sent = server.requests();
    QCOMPARE(sent.size(), ok ? redirects + 1 : 11);
    QCOMPARE(sent[1].target, secondTarget);
    for (const RawHttpsServer::Request &req : sent) {
        // Every request line is a valid one: an absolute path, HTTP/1.1.
        QCOMPARE(req.method, QByteArray("GET"));
        QVERIFY2(req.target.startsWith('/'), req.head.constData());
        QCOMPARE(req.version, QByteArray("HTTP/1.1"));
        QCOMPARE(req.header("user-agent"), QByteArray("KiVra Paket Yoneticisi"));
    }
}

// A POST's redirect is handed back as it came: the form goes nowhere else.
void TestWebClient::postRedirectNotFollowed()
{
    for (const int status : {301, 302, 303, 307, 308}) {
        RawHttpsServer server(sends({"HTTP/1.1 " + QByteArray::number(status) + " Moved\r\nLocation: /elsewhere\r\n"
                                     "Content-Length: 0\r\n\r\n"}));
        QVERIFY2(server.start(), qPrintable(server.errorText()));
        AtServer at(server);
        const webclient::Reply r = webclient::postForm("/api/v1/user/login", kMac);
        QVERIFY2(r.ok, qPrintable(r.errorText));
        QCOMPARE(r.status, status);
        QTest::qWait(200);
        QCOMPARE(server.requestCount(), 1);
        QCOMPARE(server.requests().first().target, QByteArray("/api/v1/user/login"));
    }
}

QTEST_GUILESS_MAIN(TestWebClient)
#include "tst_webclient.moc"
