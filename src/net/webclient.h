#pragma once
// The one client of the product's web service and of the package index.
//
// Every call blocks the calling (user-interface) thread until the reply is
// read, the total time-out strikes or the transport fails, as the account,
// cloud and exam windows expect; the exchange runs in libcurl on the calling
// thread, so no nested event loop runs the program's timers meanwhile. The
// calls nobody asked for (the stored sign-in, the exam badge's timed
// refresh) go in the background instead (`...InBackground`), on a worker
// thread owned by this module: they return at once and hand the reply to
// the user-interface thread later.
//
// A call is one HTTP/1.1 exchange on a connection of its own, sent at most
// once: when the connection breaks before the whole reply is read, the call
// fails and is not sent again, so an upload or a hand-in is never stored
// twice. A reply body past `replyCapBytes` fails the call. Compressed
// replies are accepted; the proxy variables (https_proxy, all_proxy,
// no_proxy) are honoured.
//
// The client never judges a reply: it hands back the status and the body,
// and each caller applies its own rule (see `readEnvelope`, `okIsTrue`,
// `okIsTruthy`). An HTTP error status with a body is a reply like any other.
// Only transport, TLS and time-out problems, and a request the client
// refuses to build (a token holding control characters, an address that is
// not https or cannot stand as one), are failures of the call itself
// (`Reply::ok == false`, `errorText` in Turkish).
//
// TLS is always verified: against the system's authorities and, when
// KIVRA_SERVICE_CA names a PEM file, that file's as well (service and
// package index alike). No cookie is kept or sent.
//
// Logging: method, path and status only, through the program's logger.
//
//   webclient::Fields f{{"email", mail}, {"password", pass},
//                       {"mac_address", machineid::macAddressText()}};
//   webclient::Reply r = webclient::postForm("/api/v1/user/login", f);
//   webclient::Envelope e = webclient::readEnvelope(r, /*needResult=*/true);
//   if (e.outcome == webclient::Outcome::Success) ... e.result["token"] ...
#include <QByteArray>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QVector>
#include <nlohmann/json.hpp>

#include <functional>

class QObject;

namespace webclient {

// Form fields in the order they are sent.
using Fields = QVector<QPair<QString, QString>>;

// One file of a multipart body.
struct FilePart {
    QString partName;    // "file", "logs", ...
    QString fileName;    // as the calling window names it
    QByteArray content;  // the bytes sent
    QString contentType; // "text/x-python", "application/json", ...
};

struct Reply {
    bool ok = false;     // false: transport, TLS or time-out failure, or a refused request
    QString errorText;   // what went wrong when !ok: Turkish, curl's words in brackets
    int status = 0;      // HTTP status, 0 when no reply came
    QByteArray body;     // the raw reply body
};

// The service's base address: KIVRA_SERVICE_URL (must be https; a trailing
// "/" is dropped) or the program's built-in address.
QString serviceBaseUrl();
// The package index's base address: KIVRA_PACKAGE_INDEX_URL or the public index.
QString packageIndexBaseUrl();

// The form-value encoding: ASCII letters, digits and "-._~" kept, a blank
// as "+", every other byte of the UTF-8 form as upper-case %XX.
QByteArray encodeFormValue(const QString &value);
// "name=value&name=value" with both sides encoded as above.
QByteArray encodeForm(const Fields &fields);
// One URL path segment (a cloud file name): the same byte rule.
QByteArray encodePathSegment(const QString &segment);

// POST to base address + `path` (which starts with "/api/v1/user/").
// `token` empty: no "Authorization" header; otherwise "Bearer <token>".
Reply postForm(const QString &path, const Fields &fields, const QString &token = QString());
Reply postMultipart(const QString &path, const Fields &fields, const QVector<FilePart> &files,
                    const QString &token = QString());
Reply postEmpty(const QString &path, const QString &token = QString());

// GET of a full https URL (the package index), at most 10 redirects
// followed, within https only, with the fixed package-manager User-Agent.
// Any other scheme is refused without a request. A POST's redirect is a
// reply like any other, never followed.
Reply get(const QUrl &url);

// ------------------------------------------------------------ in the background

// What runs with the reply of a call made in the background.
using ReplyHandler = std::function<void(const Reply &)>;

// The same calls as above, without waiting: each returns at once, and
// `done` runs later on the user-interface thread, from its event loop, with
// the reply (a failure or a refused request included; never before the call
// has returned). When `receiver` has been destroyed by then, `done` does not
// run at all. `receiver` lives on the user-interface thread; `done` may be
// destroyed on any thread, so it holds values and QPointers only.
void postFormInBackground(const QString &path, const Fields &fields, const QString &token, QObject *receiver,
                          ReplyHandler done);
void postEmptyInBackground(const QString &path, const QString &token, QObject *receiver, ReplyHandler done);

// ------------------------------------------------------------ reply rules

enum class Outcome {
    Success, // "ok" passed the caller's rule
    Refusal, // "ok" failed it and "description" is there
    Failure  // transport failure, no JSON object, missing "ok", missing key
};

struct Envelope {
    Outcome outcome = Outcome::Failure;
    QString description;                // on Refusal: "description" as a text, unchanged
    nlohmann::ordered_json result;      // on Success: "result" (null when not needed and absent)
    nlohmann::ordered_json document;    // the whole parsed reply (null when it did not parse)
    QString errorText;                  // on Failure: why, for the learner's message box
};

// The service's success rule: the JSON value true, or a number equal to 1.
bool okIsTrue(const nlohmann::ordered_json &ok);
// Truthiness, for the one call that tests "ok" so (the exam start): false,
// null, 0, "" , [] and {} are false, every other value true.
bool okIsTruthy(const nlohmann::ordered_json &ok);

// Reads an envelope with the service's success rule. The HTTP status is not
// looked at. `needResult`: a success without "result" is a failure. A
// refusal without "description" is a failure.
Envelope readEnvelope(const Reply &reply, bool needResult);
// Parses the body as JSON; nullopt-like: a null json and `error` set when it
// does not parse (or nests too deep).
nlohmann::ordered_json parseBody(const QByteArray &body, QString *error = nullptr);

// True when `text` holds a character that must not go into a header or a
// line of a file: C0 and C1 controls, DEL, and the Unicode line and
// paragraph separators.
bool hasControlCharacters(const QString &text);

// ------------------------------------------------------------ test hooks

// The total time-out of a call in milliseconds (15000 by default).
void setTimeoutMs(int ms);
int timeoutMs();
// The largest reply body a call accepts (64 MB by default); a test lowers
// it to show the refusal without a stream of that size. 0 or less: the
// default again.
void setReplyCapBytes(qint64 bytes);
qint64 replyCapBytes();

} // namespace webclient
