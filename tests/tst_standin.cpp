// The stand-in web service answers every call of the editor in the shapes
// the editor reads, keeps what it is sent, and serves the package index;
// spoken to through the program's own web client over real HTTPS.
#include "machineid.h"
#include "net/webclient.h"
#include "standinservice.h"

#include <QDateTime>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

using json = nlohmann::ordered_json;
using webclient::Fields;
using webclient::FilePart;

namespace {

// Seeded straight into the service, so the tests can use the fixed tokens without signing in. The
// start, due and started values are seconds relative to now: exam 3 with start -600 and due 3600
// opened ten minutes ago and closes in an hour. The three learners differ on purpose: Ali has an
// institution and a teacher, Ece an institution only, Can neither. Exam 5 names its learners, the
// others leave them out.
const QByteArray kSeed = R"({
  "institutions": [{"id": 1, "name": "Deneme Lisesi"}],
  "teachers": [{"id": 7, "fullname": "Ayşe Yılmaz", "email": "ayse@okul.test", "institution": 1}],
  "learners": [
    {"email": "ali@okul.test", "password": "gizli", "fullname": "Ali Veli",
     "institution": 1, "teacher": 7, "token": "ali-token",
     "files": [{"name": "ilk.py", "content": "print('merhaba')\n"}]},
    {"email": "can@okul.test", "password": "x", "fullname": "Can Kurumsuz", "token": "can-token"},
    {"email": "ece@okul.test", "password": "x", "fullname": "Ece Öğretmensiz", "institution": 1,
     "token": "ece-token"}
  ],
  "exams": [
    {"id": 3, "name": "Vize", "exam_time": 45, "start": -600, "due": 3600,
     "question": {"id": 11, "question": "<p>Bir sayı yazdırın.</p>",
                  "medias": [{"file_name": "soru.png"}, {"file_name": null},
                             {"file_name": "ikinci.png", "data": "data:image/png;base64,AAAA"}]}},
    {"id": 4, "name": "Gelecek", "exam_time": "30", "start": 3600, "due": 7200},
    {"id": 5, "name": "Yalnız Can", "start": -60, "due": 60, "learners": ["can@okul.test"]},
    {"id": 6, "name": "Başlanmış", "start": -600, "due": 600, "started": {"ali@okul.test": -120}}
  ]
})";

// Sent as mac_address with nearly every call and compared with what the service stored.
const QString kMac = QStringLiteral("0xa");

// Parses the body without judging it, for tests that look at the raw members of the reply. The
// result is a value, so a reference into it needs a named document to stay alive.
json envelope(const webclient::Reply &r)
{
    return webclient::parseBody(r.body);
}

// Anything that is not a string, null included, comes out empty. A check that the result is not
// empty therefore also proves that the member was there and was text.
QString str(const json &j) { return j.is_string() ? QString::fromStdString(j.get<std::string>()) : QString(); }

// The request log keeps lists as JSON text in a column. Text that does not parse gives an empty
// array, which the size checks of the callers then catch.
QJsonArray jsonArray(const QVariant &v) { return QJsonDocument::fromJson(v.toByteArray()).array(); }

// One request written by hand over TLS, for bodies the client never makes;
// returns the status and the body of the reply.
QPair<int, QByteArray> rawRequest(const StandInService &service, const QByteArray &request)
{
    // The service's own authority has to be in the configuration before the connection starts,
    // because the handshake checks the certificate against it.
    QSslSocket socket;
    QSslConfiguration conf = socket.sslConfiguration();
    conf.setCaCertificates(QSslCertificate::fromPath(service.caFile()));
    socket.setSslConfiguration(conf);
    socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), quint16(QUrl(service.url()).port()));
    // Without a TLS connection the status is 0, which no expected status equals, and the socket's
    // error text takes the place of the body.
    if (!socket.waitForEncrypted(5000))
        return {0, socket.errorString().toUtf8()};
    socket.write(request);
    QByteArray reply;
    QElapsedTimer clock;
    clock.start();
    // The end of the reply is taken from the server closing the connection, not from a
    // Content-Length. A server that keeps it open costs the full five seconds, and what has
    // arrived by then is still returned.
    while (socket.state() == QAbstractSocket::ConnectedState && clock.elapsed() < 5000) {
        socket.waitForReadyRead(200);
        reply += socket.readAll();
    }
    // Bytes that came in together with the close are still in the buffer when the loop ends.
    reply += socket.readAll();
    // The first empty line parts headers from body, and split + 4 steps over its two line ends.
    // From a status line such as "HTTP/1.1 400 Bad Request" the second word, 400, is the status. A
    // reply with no empty line gives an empty body.
    const int split = reply.indexOf("\r\n\r\n");
    const QList<QByteArray> statusLine = reply.left(reply.indexOf("\r\n")).split(' ');
    return {statusLine.size() > 1 ? statusLine[1].toInt() : 0, split < 0 ? QByteArray() : reply.mid(split + 4)};
}

// Builds a request whose only defect is the one the caller puts in: the token is a valid one and
// Content-Length is counted from the body. "Connection: close" is what lets rawRequest see the end
// of the reply early.
QByteArray post(const QByteArray &path, const QByteArray &contentType, const QByteArray &body)
{
    return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
           "Authorization: Bearer ali-token\r\nContent-Type: " + contentType + "\r\nContent-Length: "
           + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

} // namespace

// The tests share one running service and Qt Test runs the slots in the order declared here, so
// what one test stores is still there for the next. The order matters: the exam list test expects
// exam 3 not yet started, and the test after it starts that exam. The counts of assignments and
// submissions likewise rely on no earlier test having stored one. Tests that need a clean or
// restarted service create their own.
class TestStandIn : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // This is the reset of the unique_ptr, which destroys the service. It is not the service's own
    // reset(), which goes back to the seed and keeps running.
    void cleanupTestCase() { m_service.reset(); }

    void signUpSignInAndInfo();
    void refusedTokensGetAnEnvelope_data();
    void refusedTokensGetAnEnvelope();
    void callsThatNeedTheMacAddressRefuseWithoutIt();
    void cloudFilesKeepTheirNamesAndBytes();
    void removeAndDownloadOfAMissingFile();
    void teacherLookUpForTheThreeKindsOfLearner();
    void assignmentIsStoredWithItsTeacher();
    void examListHasTheRecordsShape();
    void examStartMediaAndFinish();
    void examCallsThatAreRefused();
    void examOfSeveralQuestionsStartsAsOne();
    void packageIndex();
    void faultModeChangesOnlyTheNextReply();
    void resetGoesBackToTheSeed();
    void malformedRequestsGetAJsonRefusal_data();
    void malformedRequestsGetAJsonRefusal();
    void restartKeepsDataAndCertificate();
    void servesUntilStoppedHoweverStarted_data();
    void servesUntilStoppedHoweverStarted();

private:
    // Created in initTestCase and alive through all tests. The web client is given paths without a
    // host, so calls go to whichever service started last; a second service in a test takes them
    // over until it stops and hands them back.
    std::unique_ptr<StandInService> m_service;
};

// A failure here makes Qt Test skip the test functions, so they can rely on a started service.
void TestStandIn::initTestCase()
{
    m_service = std::make_unique<StandInService>(kSeed);
    QVERIFY2(m_service->start(), qPrintable(m_service->errorText()));
    QVERIFY(m_service->url().startsWith(QStringLiteral("https://127.0.0.1:")));
    // Starting the service must also point the web client at it, since the later calls pass a path
    // only.
    QCOMPARE(webclient::serviceBaseUrl(), m_service->url());
    // rawRequest loads its trusted certificate from this file.
    QVERIFY(QFile::exists(m_service->caFile()));
}

// Follows a new learner through the whole path: sign up, a repeated sign-up, a wrong password, the
// right one, then a call with the token just received. The name and password hold Turkish letters
// and spaces, so the sign-in succeeds only if both calls carry them unharmed.
void TestStandIn::signUpSignInAndInfo()
{
    const Fields signup{{"group", "student"}, {"user_fullname", "Zeynep Nur Şahin"},
                        {"email", "zeynep@okul.test"}, {"password", "çok gizli"}};
    webclient::Envelope e = webclient::readEnvelope(webclient::postForm("/api/v1/user/signup", signup), true);
    QCOMPARE(int(e.outcome), int(webclient::Outcome::Success));
    QVERIFY(!str(e.result["message"]).isEmpty());

    // The same e-mail again is refused with a description.
    e = webclient::readEnvelope(webclient::postForm("/api/v1/user/signup", signup), true);
    // The request itself is well formed, so the answer is a refusal with a reason and not a
    // transport error.
    QCOMPARE(int(e.outcome), int(webclient::Outcome::Refusal));
    QVERIFY(!e.description.isEmpty());

    // The password is kept hashed, never as sent.
    const auto users = m_service->rows("SELECT fullname, password_hash FROM users WHERE email = ?",
                                       {"zeynep@okul.test"});
    QCOMPARE(users.size(), 1);
    QCOMPARE(users[0]["fullname"].toString(), QStringLiteral("Zeynep Nur Şahin"));
    // Only the second word of the password is looked for. Form encoding changes the "ç" and the
    // space, but "gizli" is plain letters and would show up in the encoded body as well as in the
    // decoded one.
    QVERIFY(!users[0]["password_hash"].toString().contains(QStringLiteral("gizli")));
    for (const auto &r : m_service->requests("/api/v1/user/signup")) {
        // Both forms of the logged request are checked, the body as it came and the fields taken
        // from it.
        QVERIFY(!r["raw_body"].toByteArray().contains("gizli"));
        QVERIFY(!r["fields"].toByteArray().contains("gizli"));
    }

    const Fields wrong{{"email", "zeynep@okul.test"}, {"password", "yanlış"}, {"mac_address", kMac}};
    e = webclient::readEnvelope(webclient::postForm("/api/v1/user/login", wrong), true);
    QCOMPARE(int(e.outcome), int(webclient::Outcome::Refusal));

    const Fields login{{"email", "zeynep@okul.test"}, {"password", "çok gizli"}, {"mac_address", kMac},
                       {"network_name", "sinif-3"}, {"os_name", "Linux"}, {"os_version", "6.1.0"},
                       {"group", "student"}};
    e = webclient::readEnvelope(webclient::postForm("/api/v1/user/login", login), true);
    QCOMPARE(int(e.outcome), int(webclient::Outcome::Success));
    const QString token = str(e.result["token"]);
    QVERIFY(!token.isEmpty());
    QCOMPARE(str(e.result["user_fullname"]), QStringLiteral("Zeynep Nur Şahin"));
    const auto logins = m_service->rows("SELECT mac_address, network_name, os_name, os_version, grp FROM logins");
    // The failed attempt before it used the same address, but only the accepted sign-in sent a
    // network name and a group, so the next two lines tell them apart. The field sent as "group"
    // is read from the column grp.
    QCOMPARE(logins.last()["mac_address"].toString(), kMac);
    QCOMPARE(logins.last()["network_name"].toString(), QStringLiteral("sinif-3"));
    QCOMPARE(logins.last()["grp"].toString(), QStringLiteral("student"));

    // Closes the circle: the token handed out by the sign-in has to be accepted as the bearer of
    // another call and lead back to the same learner.
    e = webclient::readEnvelope(webclient::postForm("/api/v1/user/info", {{"mac_address", kMac}}, token), true);
    QCOMPARE(int(e.outcome), int(webclient::Outcome::Success));
    QCOMPARE(str(e.result["user_fullname"]), QStringLiteral("Zeynep Nur Şahin"));
}

// One row for each call that needs a token. The download and remove rows name ilk.py, which Ali
// really has, so a token accepted by mistake would have a visible effect.
void TestStandIn::refusedTokensGetAnEnvelope_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("multipart");
    for (const char *p : {"/api/v1/user/info", "/api/v1/user/file/uploadedFiles", "/api/v1/user/file/upload",
                          "/api/v1/user/file/download/ilk.py", "/api/v1/user/file/remove/ilk.py",
                          "/api/v1/user/institution/student/info", "/api/v1/user/student/assignments",
                          "/api/v1/user/student/exams", "/api/v1/user/student/media/soru.png"})
        QTest::newRow(p) << QString::fromLatin1(p) << QByteArray(p).endsWith("upload");
}

// Runs every path with three kinds of bad token: one never issued, one issued and then revoked,
// and none at all.
void TestStandIn::refusedTokensGetAnEnvelope()
{
    QFETCH(QString, path);
    // A token of its own is issued and revoked here. Revoking the seeded "ali-token" would break
    // the later tests that sign their calls with it.
    const QString revoked = m_service->issueToken("ali@okul.test");
    QVERIFY(m_service->revokeToken(revoked));
    for (const QString &token : {QStringLiteral("bilinmeyen"), revoked, QString()}) {
        const webclient::Reply r = webclient::postForm(path, {{"mac_address", kMac}}, token);
        // ok tells that a reply arrived, whatever its status; the refusal itself is read from the
        // envelope below.
        QVERIFY2(r.ok, qPrintable(r.errorText));
        const webclient::Envelope e = webclient::readEnvelope(r, false);
        QCOMPARE(int(e.outcome), int(webclient::Outcome::Refusal));
        QVERIFY(!e.description.isEmpty());
        // A crude check that no HTML error page came back in place of the envelope.
        QVERIFY(!r.body.contains('<'));
    }
    // The file stays: nothing was removed with a refused token.
    QCOMPARE(m_service->rows("SELECT id FROM files WHERE name = 'ilk.py'").size(), 1);
}

// The token is valid here, so the refusal can only be about the missing field, and the description
// has to name it.
void TestStandIn::callsThatNeedTheMacAddressRefuseWithoutIt()
{
    for (const char *p : {"/api/v1/user/info", "/api/v1/user/file/uploadedFiles"}) {
        const webclient::Envelope e
            = webclient::readEnvelope(webclient::postForm(QString::fromLatin1(p), {}, "ali-token"), false);
        QVERIFY2(e.outcome == webclient::Outcome::Refusal, qPrintable(e.errorText));
        QVERIFY(e.description.contains(QStringLiteral("mac_address")));
    }
}

// Uploads awkward names and contents, then lists and downloads them, and compares every byte.
// Names pass through two encodings on the way, the multipart header on upload and the path segment
// on download, and both have to be undone exactly.
void TestStandIn::cloudFilesKeepTheirNamesAndBytes()
{
    struct Case {
        QString name;
        QByteArray bytes;
    };
    // The cases cover what the encodings could damage: a space and a non-ASCII letter, a slash
    // inside a name, quotes next to a literal "%22" that must not turn into a quote, and the form
    // characters "+", "&" and "=". The contents cover CRLF line ends, a UTF-8 byte order mark and
    // an empty file.
    const QVector<Case> cases{
        {QStringLiteral("ödev 1.py"), QByteArray("print('ö')\r\nprint(2)\r\n")},
        {QStringLiteral("klasör/alt dosya.py"), QByteArray("x = 1\n")},
        {QStringLiteral("tırnak \"içinde\" %22 yüzde.py"), QByteArray("\xef\xbb\xbfy = 2\n")},
        {QStringLiteral("a+b&c=d.py"), QByteArray()},
    };
    for (const Case &c : cases) {
        const webclient::Envelope e = webclient::readEnvelope(
            webclient::postMultipart("/api/v1/user/file/upload", {{"mac_address", kMac}},
                                     {FilePart{"file", c.name, c.bytes, "text/x-python"},
                                      FilePart{"logs", "log-01.json", "[{\"Eylem\": 1}]", "application/json"}},
                                     "ali-token"),
            false);
        // The text joins name, description and error, so a failure tells which case it was and
        // whether the service refused or the call broke.
        QVERIFY2(e.outcome == webclient::Outcome::Success, qPrintable(c.name + e.description + e.errorText));
    }
    const webclient::Envelope list = webclient::readEnvelope(
        webclient::postForm("/api/v1/user/file/uploadedFiles", {{"mac_address", kMac}}, "ali-token"), true);
    QCOMPARE(int(list.outcome), int(webclient::Outcome::Success));
    QStringList names;
    for (const auto &n : list.result["files"])
        names << str(n);
    QCOMPARE(names.first(), QStringLiteral("ilk.py")); // seeded first, in upload order
    for (const Case &c : cases) {
        QVERIFY2(names.contains(c.name), qPrintable(names.join('|')));
        // The name is encoded as one segment, slash included. Put into the path as it is,
        // "klasör/alt dosya.py" would read as two segments.
        const webclient::Reply r = webclient::postForm(
            "/api/v1/user/file/download/" + QString::fromLatin1(webclient::encodePathSegment(c.name)),
            {{"mac_address", kMac}}, "ali-token");
        QCOMPARE(r.status, 200);
        // Compared as bytes, so a changed line end or a dropped byte order mark fails here.
        QCOMPARE(r.body, c.bytes);
    }
    // The encoded segment arrives as the client wrote it.
    QCOMPARE(m_service->requests("/api/v1/user/file/download/%C3%B6dev+1.py").size(), 1);
    // The slash of the name travels as %2F and the space as "+", and the log keeps the path in
    // that undecoded form.
    QCOMPARE(m_service->requests("/api/v1/user/file/download/klas%C3%B6r%2Falt+dosya.py").size(), 1);
    // The action log came with every upload, under its own name.
    QCOMPARE(m_service->rows("SELECT id FROM upload_logs WHERE name = 'log-01.json'").size(), cases.size());
    // Uploading the same name again replaces the file.
    webclient::postMultipart("/api/v1/user/file/upload", {{"mac_address", kMac}},
                             {FilePart{"file", "ödev 1.py", "yeni", "text/x-python"}}, "ali-token");
    const auto again = m_service->rows("SELECT content FROM files WHERE name = ?", {"ödev 1.py"});
    // One row with the new bytes shows that the old content was replaced and not kept beside the
    // new one.
    QCOMPARE(again.size(), 1);
    QCOMPARE(again[0]["content"].toByteArray(), QByteArray("yeni"));
}

// Uploads its own file first, so removing it takes nothing from the other tests.
void TestStandIn::removeAndDownloadOfAMissingFile()
{
    webclient::postMultipart("/api/v1/user/file/upload", {{"mac_address", kMac}},
                             {FilePart{"file", "silinecek.py", "pass\n", "text/x-python"}}, "ali-token");
    const QString path = "/api/v1/user/file/remove/silinecek.py";
    webclient::Envelope e = webclient::readEnvelope(webclient::postForm(path, {{"mac_address", kMac}}, "ali-token"), true);
    QCOMPARE(int(e.outcome), int(webclient::Outcome::Success));
    QVERIFY(!str(e.result["message"]).isEmpty());
    // The same call a second time finds nothing to remove and has to say so.
    e = webclient::readEnvelope(webclient::postForm(path, {{"mac_address", kMac}}, "ali-token"), true);
    QCOMPARE(int(e.outcome), int(webclient::Outcome::Refusal));

    // A missing file's download is an envelope with an error status, not a file.
    const webclient::Reply r
        = webclient::postForm("/api/v1/user/file/download/silinecek.py", {{"mac_address", kMac}}, "ali-token");
    // Status and envelope are both checked. A download otherwise returns the bare file, so the
    // status is what sets this envelope apart from a file with the same text.
    QCOMPARE(r.status, 404);
    QCOMPARE(int(webclient::readEnvelope(r, false).outcome), int(webclient::Outcome::Refusal));
    // Another learner's files are not reachable.
    QCOMPARE(webclient::postForm("/api/v1/user/file/download/ilk.py", {{"mac_address", kMac}}, "can-token").status,
             404);
}

// Can, Ece and Ali stand for the three answers: no institution is a refusal, an institution
// without a teacher is a success with a null teacher_id, and both present gives both ids.
void TestStandIn::teacherLookUpForTheThreeKindsOfLearner()
{
    const QString path = "/api/v1/user/institution/student/info";
    webclient::Envelope e = webclient::readEnvelope(webclient::postEmpty(path, "can-token"), false);
    QCOMPARE(int(e.outcome), int(webclient::Outcome::Refusal));
    QCOMPARE(e.description, QStringLiteral("Kullanıcının kayıtlı olduğu bir kurum bulunamadı."));

    e = webclient::readEnvelope(webclient::postEmpty(path, "ece-token"), true);
    QCOMPARE(int(e.outcome), int(webclient::Outcome::Success));
    QCOMPARE(e.result["data"]["institution_id"], json(1));
    // This check must come before the next one. Reading a missing key of a non-const JSON object
    // with [] adds it as null, so is_null() alone would pass for a reply that leaves teacher_id
    // out.
    QVERIFY(e.result["data"].contains("teacher_id"));
    QVERIFY(e.result["data"]["teacher_id"].is_null());

    e = webclient::readEnvelope(webclient::postEmpty(path, "ali-token"), true);
    QCOMPARE(e.result["data"]["institution_id"], json(1));
    QCOMPARE(e.result["data"]["teacher_id"], json(7));
    // The look-up carries no body at all.
    const auto sent = m_service->requests(path);
    // The last logged request is Ali's look-up, the final call made to this path.
    QCOMPARE(sent.last()["body_length"].toInt(), 0);
}

// Sends one assignment that is accepted and two that are refused, and reads the table to see what
// was kept.
void TestStandIn::assignmentIsStoredWithItsTeacher()
{
    const QString path = "/api/v1/user/student/assignments";
    // A full path with directories, a space and a Turkish letter: the service has to store it
    // whole and not cut it down to the last part.
    const QString fileName = QStringLiteral("/home/ogrenci/Documents/KivraKutu/ödev 2.py");
    const QByteArray bytes("print(1)\r\nprint(2)\r\n");
    webclient::Envelope e = webclient::readEnvelope(
        webclient::postMultipart(path, {{"mac_address", kMac}, {"teacher_id", "7"}},
                                 {FilePart{"file", fileName, bytes, "text/x-python"}}, "ali-token"),
        false);
    QCOMPARE(int(e.outcome), int(webclient::Outcome::Success));
    const auto rows = m_service->rows("SELECT teacher_id, file_name, content, mac_address FROM assignments");
    // There is no condition in the query, so this also relies on no earlier test having stored an
    // assignment.
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0]["teacher_id"].toInt(), 7);
    QCOMPARE(rows[0]["file_name"].toString(), fileName);
    QCOMPARE(rows[0]["content"].toByteArray(), bytes);
    QCOMPARE(rows[0]["mac_address"].toString(), kMac);
    // The plain fields are parts that carry only their name, in the order sent.
    const QJsonArray parts = jsonArray(m_service->requests(path).last()["parts"]);
    // Two plain fields and the file. The first part lists content-disposition as its only header,
    // so a field sent with a Content-Type of its own would fail the comparison below.
    QCOMPARE(parts.size(), 3);
    QCOMPARE(parts[0].toObject()["name"].toString(), QStringLiteral("mac_address"));
    QCOMPARE(parts[0].toObject()["headers"].toArray(), QJsonArray{"content-disposition"});
    QCOMPARE(parts[1].toObject()["name"].toString(), QStringLiteral("teacher_id"));
    QCOMPARE(parts[2].toObject()["content_type"].toString(), QStringLiteral("text/x-python"));

    // Another teacher, or a learner without one, is refused.
    e = webclient::readEnvelope(webclient::postMultipart(path, {{"mac_address", kMac}, {"teacher_id", "8"}},
                                                         {FilePart{"file", "a.py", "", "text/x-python"}},
                                                         "ali-token"),
                                false);
    QCOMPARE(int(e.outcome), int(webclient::Outcome::Refusal));
    e = webclient::readEnvelope(webclient::postMultipart(path, {{"mac_address", kMac}, {"teacher_id", "7"}},
                                                         {FilePart{"file", "a.py", "", "text/x-python"}},
                                                         "ece-token"),
                                false);
    QCOMPARE(int(e.outcome), int(webclient::Outcome::Refusal));
    // The count is still that of the accepted one: a refusal must leave no row behind.
    QCOMPARE(m_service->rows("SELECT id FROM assignments").size(), 1);
}

// The call without any field returns the list; the same path with start_exam_id or finish_exam_id
// starts or ends an exam.
void TestStandIn::examListHasTheRecordsShape()
{
    // Taken before the call. Exam 3 lies 600 seconds behind and 3600 ahead, so the time the
    // request takes cannot upset the comparison with start and due.
    const QDateTime before = QDateTime::currentDateTime();
    const webclient::Reply r = webclient::postEmpty("/api/v1/user/student/exams", "ali-token");
    const json doc = envelope(r);
    QVERIFY(webclient::okIsTrue(doc["ok"]));
    // Refers into doc, as vize does below, so doc has to stay in place while they are used.
    const json &data = doc["result"]["data"];
    QVERIFY(data.is_array());
    QStringList names;
    for (const auto &rec : data)
        names << str(rec["exam_name"]);
    // Exam 5 is for another learner only.
    QCOMPARE(names, (QStringList{"Vize", "Gelecek", "Başlanmış"}));
    const json &vize = data[0];
    // The seed gives this exam_time as a number and that of exam 4 as text, and the comparison
    // with json(45) and json("30") holds the reply to the same types.
    QCOMPARE(vize["exam_id"], json(3));
    QCOMPARE(vize["exam_time"], json(45));
    QVERIFY(vize["started_at"].is_null());
    QCOMPARE(data[1]["exam_time"], json("30")); // kept as seeded
    // Exam 6 is seeded as already started by Ali two minutes ago.
    QVERIFY(data[2]["started_at"].is_string());
    // Local date-times "YYYY-MM-DD HH:MM:SS" around now, as seeded.
    const QRegularExpression form("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$");
    // A date that is missing or not text becomes an empty string through str() and fails the
    // pattern.
    for (const char *key : {"start_date", "due_date"})
        QVERIFY(form.match(str(vize[key])).hasMatch());
    const QDateTime start = QDateTime::fromString(str(vize["start_date"]), "yyyy-MM-dd HH:mm:ss");
    const QDateTime due = QDateTime::fromString(str(vize["due_date"]), "yyyy-MM-dd HH:mm:ss");
    QVERIFY(start < before && due > before);
    // From -600 to 3600 is 4200 seconds. One second either way is allowed because the texts carry
    // whole seconds only.
    QVERIFY(qAbs(start.secsTo(due) - 4200) <= 1);
}

// Goes through an exam as a learner does: start it, see the start in the list, fetch the images,
// hand in the answer.
void TestStandIn::examStartMediaAndFinish()
{
    const QString path = "/api/v1/user/student/exams";
    webclient::Reply r = webclient::postForm(path, {{"start_exam_id", "3"}}, "ali-token");
    json doc = envelope(r);
    QVERIFY2(webclient::okIsTruthy(doc["ok"]), r.body.constData());
    // data and medias refer into doc. They are finished with before doc is assigned the list
    // further down, after which they must not be read.
    const json &data = doc["result"]["data"];
    QCOMPARE(data["exam"]["exam_name"], json("Vize"));
    QCOMPARE(data["question"]["id"], json(11));
    QCOMPARE(data["question"]["question"], json("<p>Bir sayı yazdırın.</p>"));
    const json &medias = data["question"]["medias"];
    // The entry whose file_name is null counts too; the service passes it on and does not filter
    // it out.
    QCOMPARE(medias.size(), size_t(3));
    QCOMPARE(medias[0]["file_name"], json("soru.png"));
    QVERIFY(medias[1]["file_name"].is_null());

    // The list now shows the start.
    doc = envelope(webclient::postEmpty(path, "ali-token"));
    // Exam 3 is the first record of the list, and its started_at was null before this test.
    QVERIFY(doc["result"]["data"][0]["started_at"].is_string());

    // Media: raw UTF-8 text holding a PNG data URI.
    r = webclient::postForm("/api/v1/user/student/media/soru.png", {{"exam_id", "3"}, {"question_id", "11"}},
                            "ali-token");
    QVERIFY(r.body.startsWith("data:image/png;base64,"));
    // 22 is the length of "data:image/png;base64,", so the rest is the encoded image alone.
    const QByteArray png = QByteArray::fromBase64(r.body.mid(22));
    // These eight bytes are the PNG signature. The seed gives soru.png no data, so the service has
    // to supply a picture itself, and the next line makes sure that it really decodes.
    QVERIFY(png.startsWith("\x89PNG\r\n\x1a\n"));
    QVERIFY(!QImage::fromData(png, "PNG").isNull());
    r = webclient::postForm("/api/v1/user/student/media/ikinci.png", {{"exam_id", "3"}, {"question_id", "11"}},
                            "ali-token");
    // This image has data in the seed and has to come back exactly as seeded, even though "AAAA"
    // is no picture.
    QCOMPARE(r.body, QByteArray("data:image/png;base64,AAAA"));

    // The finish: a multipart body with the answer and the exam log.
    const QByteArray answer("print(42)\n");
    const QByteArray examLog("[{\"Eylem\": \"Sınav\"}]");
    const webclient::Envelope e = webclient::readEnvelope(
        webclient::postMultipart(path, {{"mac_address", kMac}, {"finish_exam_id", "3"}},
                                 {FilePart{"file", "Vize_2026-12-27 10-00-00.py", answer, "text/x-python"},
                                  FilePart{"logs", "sinav-3.json", examLog, "application/json"}},
                                 "ali-token"),
        false);
    QCOMPARE(int(e.outcome), int(webclient::Outcome::Success));
    // The answer and the log arrive as two files of one request and end up in one row, each with
    // its name and its bytes.
    const auto subs = m_service->rows("SELECT exam_id, file_name, content, log_name, log_content, mac_address "
                                      "FROM submissions");
    QCOMPARE(subs.size(), 1);
    QCOMPARE(subs[0]["exam_id"].toInt(), 3);
    QCOMPARE(subs[0]["file_name"].toString(), QStringLiteral("Vize_2026-12-27 10-00-00.py"));
    QCOMPARE(subs[0]["content"].toByteArray(), answer);
    QCOMPARE(subs[0]["log_name"].toString(), QStringLiteral("sinav-3.json"));
    QCOMPARE(subs[0]["log_content"].toByteArray(), examLog);
    QCOMPARE(subs[0]["mac_address"].toString(), kMac);
}

// Each case differs from a good call in one point only, so each refusal has a single cause.
void TestStandIn::examCallsThatAreRefused()
{
    const QString path = "/api/v1/user/student/exams";
    struct Case {
        const char *what;
        Fields fields;
        QString token;
    };
    // For Ali, exam 4 opens in an hour, exam 6 was started two minutes ago, exam 5 lists only Can,
    // and 99 does not exist. The last case sends a field that is neither a start nor a finish.
    const QVector<Case> starts{
        {"not open yet", {{"start_exam_id", "4"}}, "ali-token"},
        {"started before", {{"start_exam_id", "6"}}, "ali-token"},
        {"someone else's", {{"start_exam_id", "5"}}, "ali-token"},
        {"unknown", {{"start_exam_id", "99"}}, "ali-token"},
        {"no exam id", {{"exam", "3"}}, "ali-token"},
    };
    for (const Case &c : starts) {
        const json doc = envelope(webclient::postForm(path, c.fields, c.token));
        QVERIFY2(!webclient::okIsTruthy(doc["ok"]), c.what);
        QVERIFY2(doc["description"].is_string(), c.what);
    }
    // A finish of an exam never started, and one without the exam log.
    webclient::Envelope e = webclient::readEnvelope(
        webclient::postMultipart(path, {{"mac_address", kMac}, {"finish_exam_id", "5"}},
                                 {FilePart{"file", "a.py", "", "text/x-python"},
                                  FilePart{"logs", "l.json", "[]", "application/json"}},
                                 "can-token"),
        false);
    // Can may take exam 5 but has not started it, so the finish is refused although both files are
    // there.
    QCOMPARE(int(e.outcome), int(webclient::Outcome::Refusal));
    // The start has to succeed between the two finishes. Only then is the second refusal about the
    // missing exam log and not about an exam never started.
    QVERIFY(webclient::okIsTruthy(envelope(webclient::postForm(path, {{"start_exam_id", "5"}}, "can-token"))["ok"]));
    e = webclient::readEnvelope(webclient::postMultipart(path, {{"mac_address", kMac}, {"finish_exam_id", "5"}},
                                                         {FilePart{"file", "a.py", "", "text/x-python"}}, "can-token"),
                                false);
    QCOMPARE(int(e.outcome), int(webclient::Outcome::Refusal));
    // Neither of the two refused finishes may leave a submission behind.
    QCOMPARE(m_service->rows("SELECT id FROM submissions WHERE exam_id = 5").size(), 0);
}

// Two questions reach the client as one: the texts as a numbered list, the
// images of both, each served under the first question's id.
void TestStandIn::examOfSeveralQuestionsStartsAsOne()
{
    QVERIFY2(m_service->seed(R"({"exams": [{"id": 8, "name": "İki Soru", "start": -60, "due": 600,
        "learners": ["ece@okul.test"],
        "questions": [{"id": 21, "question": "<p>Birinci</p>", "medias": [{"file_name": "bir.png", "data": "data:image/png;base64,AAAA"}]},
                      {"id": 22, "question": "<p>İkinci</p>", "medias": [{"file_name": "iki.png", "data": "data:image/png;base64,BBBB"}]}]}]})"),
             qPrintable(m_service->errorText()));
    // Only Ece is listed for the exam just added, so the exam lists and starts of the other
    // learners stay as they were. The seed call adds to the running service and replaces nothing.
    const json doc = envelope(webclient::postForm("/api/v1/user/student/exams", {{"start_exam_id", "8"}}, "ece-token"));
    QVERIFY2(webclient::okIsTruthy(doc["ok"]), doc.dump().c_str());
    const json &question = doc["result"]["data"]["question"];
    // The merged question takes the id of the first, 21; the id 22 does not reach the client.
    QCOMPARE(question["id"], json(21));
    QCOMPARE(question["question"], json("<ol><li><p>Birinci</p></li><li><p>İkinci</p></li></ol>"));
    // The client gets the names of both images in question order. Their data is left out here and
    // has to be fetched by the media call.
    QCOMPARE(question["medias"], json::parse(R"([{"file_name": "bir.png"}, {"file_name": "iki.png"}])"));

    // iki.png belongs to question 22 in the seed, yet it is served under 21, the only id the
    // client was given, and refused under 22.
    const struct {
        const char *media, *questionId;
        QByteArray body; // empty: refused
    } cases[] = {
        {"bir.png", "21", "data:image/png;base64,AAAA"},
        {"iki.png", "21", "data:image/png;base64,BBBB"},
        {"iki.png", "22", QByteArray()},
    };
    for (const auto &c : cases) {
        const webclient::Reply r = webclient::postForm(QStringLiteral("/api/v1/user/student/media/") + c.media,
                                                       {{"exam_id", "8"}, {"question_id", c.questionId}}, "ece-token");
        if (c.body.isEmpty())
            QVERIFY2(!webclient::okIsTruthy(envelope(r)["ok"]), r.body.constData());
        else
            QCOMPARE(r.body, c.body);
    }
}

// This has to run before the malformed requests: the User-Agent check below reads every GET logged
// so far, and one of the malformed rows is a GET without that header.
void TestStandIn::packageIndex()
{
    m_service->addPackage("requests", R"({"info": {"name": "requests", "version": "2.31.0"},
                                          "releases": {"2.30.0": [], "2.31.0": []}})");
    const QString base = webclient::packageIndexBaseUrl();
    // The package index is served from the same address as the calls, so a start has to redirect
    // both base addresses of the client.
    QCOMPARE(base, m_service->url());
    webclient::Reply r = webclient::get(QUrl(base + "/pypi/requests/json"));
    QCOMPARE(r.status, 200);
    QCOMPARE(str(webclient::parseBody(r.body)["info"]["version"]), QStringLiteral("2.31.0"));
    // The normalised name finds the same file.
    QCOMPARE(webclient::get(QUrl(base + "/pypi/Requests/json")).status, 200);

    r = webclient::get(QUrl(base + "/pypi/yok-boyle-paket/json"));
    // A 404 is still a reply, so ok stays true and the status alone says that the package is
    // unknown.
    QVERIFY(r.ok);
    QCOMPARE(r.status, 404);
    // The body of a missing package is a JSON object as well, so the client can parse it like any
    // other.
    QVERIFY(webclient::parseBody(r.body).is_object());

    // A redirect is followed to the package it names.
    QVERIFY(m_service->redirectPackage("eski-ad", "/pypi/requests/json"));
    r = webclient::get(QUrl(base + "/pypi/eski-ad/json"));
    // The client reports the status of the last reply, not that of the redirect.
    QCOMPARE(r.status, 200);
    QCOMPARE(str(webclient::parseBody(r.body)["info"]["name"]), QStringLiteral("requests"));
    // Every look-up carried the package manager's User-Agent.
    for (const auto &req : m_service->rows("SELECT user_agent FROM requests WHERE method = 'GET'"))
        QCOMPARE(req["user_agent"].toString(), QStringLiteral("KiVra Paket Yoneticisi"));
    // A name cannot reach outside the package folder.
    QCOMPARE(webclient::get(QUrl(base + "/pypi/..%2Fservice/json")).status, 404);
}

void TestStandIn::faultModeChangesOnlyTheNextReply()
{
    const QString info = "/api/v1/user/info";
    // With an empty path the fault hits whichever request comes next. It is used up by that one,
    // so the same call right after it gets the service's own answer.
    QVERIFY(m_service->failNextReply(502, "<html>Bad gateway</html>", QString(), 0, "text/html"));
    webclient::Reply r = webclient::postForm(info, {{"mac_address", kMac}}, "ali-token");
    QCOMPARE(r.status, 502);
    QCOMPARE(r.body, QByteArray("<html>Bad gateway</html>"));
    r = webclient::postForm(info, {{"mac_address", kMac}}, "ali-token");
    QCOMPARE(r.status, 200);

    // A fault for one path leaves the others alone.
    QVERIFY(m_service->failNextReply(200, R"({"ok": false, "description": "Bakımdayız"})", info));
    // This call comes while the fault is waiting for another path. It must neither receive the
    // fault nor use it up, and the next call shows that it is still there.
    QCOMPARE(webclient::postForm("/api/v1/user/file/uploadedFiles", {{"mac_address", kMac}}, "ali-token").status, 200);
    const webclient::Envelope e
        = webclient::readEnvelope(webclient::postForm(info, {{"mac_address", kMac}}, "ali-token"), true);
    QCOMPARE(e.description, QStringLiteral("Bakımdayız"));

    // A delay alone keeps the service's own reply.
    QVERIFY(m_service->delayNextReply(400));
    QElapsedTimer clock;
    clock.start();
    r = webclient::postForm(info, {{"mac_address", kMac}}, "ali-token");
    // The delay is 400 ms; the 50 ms below it are slack for the clocks of two programs.
    QVERIFY(clock.elapsed() >= 350);
    QCOMPARE(r.status, 200);
    QCOMPARE(int(webclient::readEnvelope(r, true).outcome), int(webclient::Outcome::Success));

    // No token is made for an address without an account; the result is an empty string.
    QVERIFY(!m_service->issueToken("nobody@okul.test").size());
}

// A reset undoes what a test did (data, revoked tokens, the request log,
// faults, redirects) and applies the seed again, on the same address.
void TestStandIn::resetGoesBackToTheSeed()
{
    // A service of its own, so the shared one keeps its data. From start() until the end of this
    // test the client's calls go to this one.
    StandInService service(R"({"learners": [{"email": "ali@okul.test", "password": "gizli", "fullname": "Ali Veli",
        "token": "t1", "files": [{"name": "ilk.py", "content": "1"}]}]})");
    QVERIFY2(service.start(), qPrintable(service.errorText()));
    const QString url = service.url();
    const QString list = "/api/v1/user/file/uploadedFiles";
    // A second seed on top of the first. Reset applies only the one given to the constructor, so
    // Can must be gone afterwards.
    QVERIFY(service.seed(R"({"learners": [{"email": "can@okul.test", "password": "x", "fullname": "Can"}]})"));
    QVERIFY(webclient::postMultipart("/api/v1/user/file/upload", {{"mac_address", kMac}},
                                     {FilePart{"file", "ikinci.py", "2", "text/x-python"}}, "t1")
                .status == 200);
    // Comes after the upload, which still needs the token.
    QVERIFY(service.revokeToken("t1"));
    // Left waiting on purpose. If it outlived the reset, the list call below would get this 500
    // page in place of the file list.
    QVERIFY(service.failNextReply(500, "<html/>", list, 0, "text/html"));
    QVERIFY(service.redirectPackage("eski", "/pypi/yeni/json"));

    QVERIFY2(service.reset(), qPrintable(service.errorText()));
    QCOMPARE(service.url(), url);
    // Checked before the next call, which would already be logged.
    QVERIFY(service.requests().isEmpty());
    // One learner is left, Ali. Two would mean that the later seed had stayed.
    QCOMPARE(service.rows("SELECT email FROM users").size(), 1);
    const webclient::Reply r = webclient::postForm(list, {{"mac_address", kMac}}, "t1");
    QCOMPARE(r.status, 200);
    // The uploaded ikinci.py is gone and the seeded file is back, read with the token that was
    // revoked before the reset.
    QCOMPARE(envelope(r)["result"]["files"], json::array({"ilk.py"}));
    QCOMPARE(webclient::get(QUrl(url + "/pypi/eski/json")).status, 404);
    // The list and one package look-up. The package "yeni" was never added, so following a
    // leftover redirect would end in a 404 too; it would show up here as a third request.
    QCOMPARE(service.requests().size(), 2);
}

// Each row holds a complete request as raw bytes and the status it must get.
void TestStandIn::malformedRequestsGetAJsonRefusal_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("status");
    const QByteArray mp = "multipart/form-data; boundary=XX";
    // The body ends after the first part, without the closing "--XX--".
    QTest::newRow("multipart never closed")
        << post("/api/v1/user/file/upload", mp,
                "--XX\r\nContent-Disposition: form-data; name=\"mac_address\"\r\n\r\n0xa\r\n")
        << 400;
    // The header names no boundary, so the body cannot be split into parts.
    QTest::newRow("multipart without boundary") << post("/api/v1/user/file/upload", "multipart/form-data", "x") << 400;
    // The part is closed properly but has no Content-Disposition, and so no field name.
    QTest::newRow("multipart part without name")
        << post("/api/v1/user/file/upload", mp, "--XX\r\nContent-Type: text/plain\r\n\r\nx\r\n--XX--\r\n") << 400;
    // The body is plain ASCII on the wire, but %FF decodes to a byte that occurs nowhere in UTF-8.
    QTest::newRow("form value not UTF-8")
        << post("/api/v1/user/info", "application/x-www-form-urlencoded", "mac_address=%FF") << 400;
    // The reverse of the row above: the two bytes are valid UTF-8 for "ö", but a form body has to
    // carry them as %C3%B6.
    QTest::newRow("form body not ASCII")
        << post("/api/v1/user/info", "application/x-www-form-urlencoded", "mac_address=\xc3\xb6") << 400;
    // Well formed, with a valid token, but exam_id is neither start_exam_id nor finish_exam_id.
    QTest::newRow("exam call that is neither start nor finish")
        << post("/api/v1/user/student/exams", "application/x-www-form-urlencoded", "exam_id=3") << 400;
    QTest::newRow("unknown call") << post("/api/v1/user/nothing", "application/x-www-form-urlencoded", "") << 404;
    QTest::newRow("outside the interface") << post("/admin", "application/x-www-form-urlencoded", "") << 404;
    // PUT is a method the service does not have at all, hence 501. GET in the last row exists, for
    // packages, and is only wrong for this path, hence 405.
    QTest::newRow("another method") << QByteArray("PUT /api/v1/user/info HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                                 "Connection: close\r\nContent-Length: 0\r\n\r\n")
                                    << 501;
    // A single word with no path and no version, and no header that asks for the connection to be
    // closed.
    QTest::newRow("not a request line") << QByteArray("HELLO\r\n\r\n") << 400;
    QTest::newRow("GET of a call")
        << QByteArray("GET /api/v1/user/info HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n") << 405;
}

void TestStandIn::malformedRequestsGetAJsonRefusal()
{
    QFETCH(QByteArray, request);
    QFETCH(int, status);
    const QPair<int, QByteArray> reply = rawRequest(*m_service, request);
    // A failed connection shows up here as 0 and not as a refusal.
    QCOMPARE(reply.first, status);
    const json doc = webclient::parseBody(reply.second);
    QVERIFY2(doc.is_object(), reply.second.constData());
    // The member has to be the value false itself; a missing or null "ok" is not enough.
    QCOMPARE(doc["ok"], json(false));
    QVERIFY(!str(doc["description"]).isEmpty());
    // The stand-in is still answering.
    QVERIFY(webclient::postForm("/api/v1/user/info", {{"mac_address", kMac}}, "ali-token").ok);
}

void TestStandIn::restartKeepsDataAndCertificate()
{
    // Declared before the services that use it, so it is destroyed after them and the folder
    // outlives both.
    QTemporaryDir dir;
    const QString data = dir.path() + "/veri";
    QByteArray caFirst;
    {
        // The inner block ends this service before the second opens the same folder. What has to
        // survive, the certificate bytes, is kept in a variable outside it.
        StandInService first(kSeed, data);
        QVERIFY2(first.start(), qPrintable(first.errorText()));
        QFile ca(first.caFile());
        QVERIFY(ca.open(QIODevice::ReadOnly));
        caFirst = ca.readAll();
        // Reaches the first service and not the shared one, because its start has taken over the
        // client's address.
        const webclient::Envelope e = webclient::readEnvelope(
            webclient::postMultipart("/api/v1/user/file/upload", {{"mac_address", kMac}},
                                     {FilePart{"file", "kalıcı.py", "1", "text/x-python"}}, "ali-token"),
            false);
        QCOMPARE(int(e.outcome), int(webclient::Outcome::Success));
    }
    // The first one put the environment back as it found it.
    QCOMPARE(webclient::serviceBaseUrl(), m_service->url());
    // Given the same seed and the same folder, so it meets data that already holds the seeded
    // learners.
    StandInService second(kSeed, data);
    QVERIFY2(second.start(), qPrintable(second.errorText()));
    QFile ca(second.caFile());
    QVERIFY(ca.open(QIODevice::ReadOnly));
    // Byte for byte the same authority, so a client that trusted the first service also trusts the
    // second.
    QCOMPARE(ca.readAll(), caFirst);
    const auto files = second.rows("SELECT name FROM files WHERE name = ?", {"kalıcı.py"});
    // The uploaded file is not part of the seed, so it can only come from the folder.
    QCOMPARE(files.size(), 1);
    // The seed ran again without doubling the learners.
    QCOMPARE(second.rows("SELECT id FROM users WHERE email = 'ali@okul.test'").size(), 1);
    const webclient::Reply r = webclient::postForm("/api/v1/user/info", {{"mac_address", kMac}}, "ali-token");
    QVERIFY2(r.ok, qPrintable(r.errorText));
    // Stopped by hand so that the next line can check the handing back while the object still
    // exists; stop() has to do it and not only the destructor.
    second.stop();
    QCOMPARE(webclient::serviceBaseUrl(), m_service->url());
}

void TestStandIn::servesUntilStoppedHoweverStarted_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("input from /dev/null") << "null";
    QTest::newRow("input a pipe that says quit and closes") << "pipe";
    QTest::newRow("nohup in a shell's background") << "nohup";
}

// Started by a person (a launcher, nohup, a shell's "&"), the stand-in reads
// no commands and serves until it is stopped; SIGTERM stops it.
void TestStandIn::servesUntilStoppedHoweverStarted()
{
    QFETCH(QString, how);
    QTemporaryDir dir;
    const QString data = dir.path() + "/veri";
    const QString out = dir.path() + "/out.txt";
    // KIVRA_SOURCE_DIR is a string literal supplied by the build, joined with the rest of the path
    // at compile time.
    const QString program = QStringLiteral(KIVRA_SOURCE_DIR "/tools/service/kivra_service.py");
    QProcess child;
    qint64 pid = 0;
    if (how == "nohup") {
        // The arguments after the script become $0, $1 and $2, so paths need no quoting of their
        // own. The service writes to the file, which leaves the shell's output to "echo $!", the
        // id of the background process. Port 0 lets the system choose a free port.
        child.start("/bin/sh", {"-c", "nohup /usr/bin/python3 -I \"$0\" --data \"$1\" --port 0 >\"$2\" 2>&1 & echo $!",
                                program, data, out});
        // What ends here is the shell; the service goes on without it.
        QVERIFY(child.waitForFinished(10000));
        pid = child.readAllStandardOutput().trimmed().toLongLong();
    } else {
        child.setStandardOutputFile(out);
        if (how == "null")
            child.setStandardInputFile(QProcess::nullDevice());
        child.start("/usr/bin/python3", {"-I", program, "--data", data, "--port", "0"});
        QVERIFY(child.waitForStarted(10000));
        pid = child.processId();
        if (how == "pipe") {
            // A quit command followed by the end of input. Neither may stop a service started in
            // this way, as the call further down proves.
            child.write("{\"cmd\": \"quit\"}\n");
            child.closeWriteChannel();
        }
    }
    // Also guards the kill at the end: a text that is no number converts to 0, and signalling
    // process 0 would hit the test's own process group.
    QVERIFY(pid > 0);
    QString url, ca;
    QElapsedTimer clock;
    clock.start();
    // The chosen port is known only from the lines the program prints. The file is opened anew on
    // each round, since another process is writing it and it may not exist at first.
    while ((url.isEmpty() || ca.isEmpty()) && clock.elapsed() < 20000) {
        QFile f(out);
        if (f.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : f.readAll().split('\n')) {
                if (line.startsWith("URL "))
                    url = QString::fromUtf8(line.mid(4));
                else if (line.startsWith("CA "))
                    ca = QString::fromUtf8(line.mid(3));
            }
        }
        QTest::qWait(50);
    }
    QVERIFY2(!url.isEmpty() && !ca.isEmpty(), qPrintable(url));
    // Long enough for a program that ends with its input to have ended.
    QTest::qWait(1500);
    // The client finds the service through these two variables, which still point at the shared
    // one.
    const QByteArray wasUrl = qgetenv("KIVRA_SERVICE_URL"), wasCa = qgetenv("KIVRA_SERVICE_CA");
    qputenv("KIVRA_SERVICE_URL", url.toUtf8());
    qputenv("KIVRA_SERVICE_CA", ca.toUtf8());
    // A sign-in needs no token, so it works on a service started without any seed.
    const webclient::Reply r = webclient::postForm("/api/v1/user/login", {{"email", "x@y"}, {"password", "z"}});
    // Put back before the checks, because a failing check returns from the function at once and
    // would leave the next row with the wrong address.
    qputenv("KIVRA_SERVICE_URL", wasUrl);
    qputenv("KIVRA_SERVICE_CA", wasCa);
    QVERIFY2(r.ok, qPrintable(r.errorText));
    QCOMPARE(json(envelope(r)["ok"]), json(false)); // an unknown learner: its own refusal

    // A result of 0 also shows that the process was still there to receive the signal.
    QCOMPARE(::kill(pid_t(pid), SIGTERM), 0);
    const quint16 port = quint16(QUrl(url).port());
    // Tries again until nothing accepts a connection on the port. This works for all three rows,
    // including the one whose process is not a child of the test.
    QTRY_VERIFY_WITH_TIMEOUT(
        [port] {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, port);
            return !probe.waitForConnected(500);
        }(),
        10000);
    // In the nohup row child was only the shell, so there is no exit code of the service to read.
    if (how != "nohup") {
        // The state is asked first because waitForFinished() returns false for a process that has
        // already ended.
        QVERIFY(child.state() == QProcess::NotRunning || child.waitForFinished(10000));
        // A process killed by the signal itself would count as a crash. A normal exit with code 0
        // means the program caught SIGTERM and shut down on its own.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }
}

// Runs with a QCoreApplication, so no display is needed; QImage, used for the PNG check, works
// without a GUI application.
QTEST_GUILESS_MAIN(TestStandIn)
#include "tst_standin.moc"
