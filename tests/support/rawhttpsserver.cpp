/*
 * Two loopback servers for tests, one speaking HTTPS and one relaying CONNECT tunnels, both built
 * from blocking socket calls on a std::thread with no event loop. start() launches serve() and
 * polls m_ready; serve() stores the port before it raises that flag, so a port of 0 after the wait
 * means that no listener came up in time. An HTTPS connection goes through the handshake,
 * readRequest(), the record kept under m_mutex and then the script, which runs on the server's
 * thread and must synchronise whatever it shares with the test. The destructors raise m_stop and
 * join, so they wait for the connection in hand.
 */
#include "rawhttpsserver.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QMutexLocker>
#include <QProcess>
#include <QQueue>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace {

// One key and certificate for every server of the test program.
struct Identity {
    QTemporaryDir dir;
    QString cert;
    QString key;
    QString error;
};

// The static local makes the pair on the first call and hands the same one to later calls. The
// object is never deleted, so its paths hold for the whole run. A non-empty error makes start()
// give up.
const Identity &identity()
{
    static Identity *made = [] {
        auto *id = new Identity;
        id->cert = id->dir.filePath("server.pem");
        id->key = id->dir.filePath("server.key");
        QProcess openssl;
        openssl.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                                  "-nodes", "-keyout", id->key, "-out", id->cert, "-days", "2", "-subj",
                                  "/CN=KiVra test server", "-addext",
                                  "subjectAltName=IP:127.0.0.1,DNS:localhost,DNS:kivra.test"});
        if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
            id->error = "openssl: " + QString::fromLocal8Bit(openssl.readAllStandardError());
        return id;
    }();
    return *made;
}

// Keeps the descriptors of new connections, so that TLS can be started on
// them before anything is read.
class DescriptorServer : public QTcpServer {
public:
    QQueue<qintptr> pending;

protected:
    // The base class would wrap the descriptor in a plain QTcpSocket. One waitForNewConnection()
    // may accept several clients, hence a queue and not a single slot.
    void incomingConnection(qintptr descriptor) override { pending.enqueue(descriptor); }
};

QByteArray headerValue(const QByteArray &head, const QByteArray &name)
{
    const QList<QByteArray> lines = head.split('\n');
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const int colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == name.toLower())
            return line.mid(colon + 1).trimmed();
    }
    return QByteArray();
}

} // namespace

QByteArray RawHttpsServer::Request::header(const QByteArray &name) const { return headerValue(head, name); }

bool RawHttpsServer::Writer::send(const QByteArray &bytes)
{
    if (!connected())
        return false;
    if (m_socket->write(bytes) != bytes.size())
        return false;
    // write() may only buffer. Draining the plain and the encrypted buffer here keeps two send()
    // calls from being merged, and a following pause() or abort() then acts after these bytes have
    // left.
    while (m_socket->encryptedBytesToWrite() > 0 || m_socket->bytesToWrite() > 0) {
        if (!m_socket->waitForBytesWritten(5000))
            return connected() && m_socket->bytesToWrite() == 0;
    }
    return connected();
}

void RawHttpsServer::Writer::pause(int ms) { QThread::msleep(ulong(ms)); }

bool RawHttpsServer::Writer::connected() const { return m_socket->state() == QAbstractSocket::ConnectedState; }

void RawHttpsServer::Writer::abort() { m_socket->abort(); }

RawHttpsServer::RawHttpsServer(Script script) : m_script(std::move(script)) {}

RawHttpsServer::~RawHttpsServer()
{
    // Must come before join(), or serve() would go on looping. An idle server notices within about
    // 50 ms; a running script is waited for.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

QString RawHttpsServer::url() const { return QStringLiteral("https://127.0.0.1:%1").arg(m_port.load()); }

int RawHttpsServer::requestCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests.size();
}

QVector<RawHttpsServer::Request> RawHttpsServer::requests() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

QByteArray RawHttpsServer::reply(const QByteArray &body, int status, const QByteArray &extraHeaders)
{
    // extraHeaders must be empty or end with \r\n, because the \r\n after it makes the blank line
    // before the body. A body of "{}" gives Content-Length: 2.
    return "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: application/json\r\nContent-Length: "
           + QByteArray::number(body.size()) + "\r\n" + extraHeaders + "\r\n" + body;
}

bool RawHttpsServer::start()
{
    const Identity &id = identity();
    if (!id.error.isEmpty()) {
        m_error = id.error;
        return false;
    }
    // Both paths are set before the thread exists, so serve() can read them without a lock.
    // Assigning to a joinable std::thread ends the program, so an object is started once.
    m_cert = id.cert;
    m_key = id.key;
    m_thread = std::thread([this] { serve(); });
    QElapsedTimer clock;
    clock.start();
    while (!m_ready && clock.elapsed() < 10000)
        QThread::msleep(5);
    if (m_port == 0)
        m_error = QStringLiteral("the server did not start listening");
    return m_port != 0;
}

bool RawHttpsServer::readRequest(QSslSocket &socket, Request *request)
{
    QByteArray in;
    int headEnd = -1;
    // The head may arrive in pieces split anywhere, so the whole buffer is searched again after
    // each read. The 5 seconds apply to each wait, not to the request.
    while ((headEnd = in.indexOf("\r\n\r\n")) < 0) {
        if (!socket.bytesAvailable() && !socket.waitForReadyRead(5000))
            return false;
        in += socket.readAll();
    }
    request->head = in.left(headEnd);
    const QList<QByteArray> parts = request->head.left(request->head.indexOf("\r\n")).split(' ');
    request->method = parts.value(0);
    request->target = parts.value(1);
    request->version = parts.value(2);
    // A missing or unreadable length counts as 0, and the body is then just what arrived with the
    // head. With a length of 10 and 4 bytes already here, the loop below waits for the other 6.
    const int length = headerValue(request->head, "content-length").toInt();
    QByteArray body = in.mid(headEnd + 4);
    while (body.size() < length) {
        if (!socket.bytesAvailable() && !socket.waitForReadyRead(5000))
            return false;
        body += socket.readAll();
    }
    request->body = body;
    return true;
}

void RawHttpsServer::serve()
{
    DescriptorServer server;
    if (server.listen(QHostAddress::LocalHost, 0))
        m_port = server.serverPort();
    m_ready = true;
    if (m_port == 0)
        return;
    QFile certFile(m_cert), keyFile(m_key);
    certFile.open(QIODevice::ReadOnly);
    keyFile.open(QIODevice::ReadOnly);
    const QSslCertificate cert(certFile.readAll(), QSsl::Pem);
    const QSslKey key(keyFile.readAll(), QSsl::Ec, QSsl::Pem);
    while (!m_stop) {
        // Clients left in the queue go first. The short wait lets the loop look at m_stop again.
        if (server.pending.isEmpty() && !server.waitForNewConnection(50))
            continue;
        if (server.pending.isEmpty())
            continue;
        QSslSocket socket;
        if (!socket.setSocketDescriptor(server.pending.dequeue()))
            continue;
        socket.setLocalCertificate(cert);
        socket.setPrivateKey(key);
        socket.setPeerVerifyMode(QSslSocket::VerifyNone);
        socket.startServerEncryption();
        if (!socket.waitForEncrypted(5000))
            continue; // the client refused the certificate: nothing was sent
        Request request;
        if (!readRequest(socket, &request))
            continue;
        {
            // Recorded before the script runs, so a request whose reply is cut short still counts.
            // The lock ends before the script, which may itself call requestCount().
            QMutexLocker lock(&m_mutex);
            request.index = m_requests.size();
            m_requests.append(request);
        }
        Writer writer(&socket);
        m_script(request, writer);
        if (socket.state() == QAbstractSocket::ConnectedState) {
            socket.disconnectFromHost();
            // disconnectFromHost() may finish at once, and there is nothing left to wait for then.
            if (socket.state() != QAbstractSocket::UnconnectedState)
                socket.waitForDisconnected(2000);
        }
    }
}

// ------------------------------------------------------------ proxy

ConnectProxy::ConnectProxy() = default;

ConnectProxy::~ConnectProxy()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

QString ConnectProxy::url() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port.load()); }

int ConnectProxy::tunnelCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_targets.size();
}

QVector<QByteArray> ConnectProxy::targets() const
{
    QMutexLocker lock(&m_mutex);
    return m_targets;
}

bool ConnectProxy::start()
{
    m_thread = std::thread([this] { serve(); });
    QElapsedTimer clock;
    clock.start();
    while (!m_ready && clock.elapsed() < 10000)
        QThread::msleep(5);
    return m_port != 0;
}

void ConnectProxy::serve()
{
    QTcpServer server;
    if (server.listen(QHostAddress::LocalHost, 0))
        m_port = server.serverPort();
    m_ready = true;
    if (m_port == 0)
        return;
    while (!m_stop) {
        if (!server.hasPendingConnections() && !server.waitForNewConnection(50))
            continue;
        // The socket is a child of server; owning it here deletes it at the end of this round
        // instead of when the server goes.
        std::unique_ptr<QTcpSocket> client(server.nextPendingConnection());
        if (!client)
            continue;
        QByteArray in;
        while (!in.contains("\r\n\r\n") && (client->bytesAvailable() || client->waitForReadyRead(5000)))
            in += client->readAll();
        const QList<QByteArray> request = in.left(in.indexOf("\r\n")).split(' ');
        if (request.value(0) != "CONNECT") {
            client->write("HTTP/1.1 405 Only CONNECT\r\nContent-Length: 0\r\n\r\n");
            client->waitForBytesWritten(1000);
            continue;
        }
        const QByteArray target = request.value(1);
        {
            // Noted before the upstream connection is tried, so a CONNECT answered with 502 is in
            // the list too.
            QMutexLocker lock(&m_mutex);
            m_targets.append(target);
        }
        QTcpSocket upstream;
        // For "kivra.test:4433" the last colon is at 10, so the port is 4433 and the host name is
        // dropped.
        upstream.connectToHost(QHostAddress::LocalHost, quint16(target.mid(target.lastIndexOf(':') + 1).toInt()));
        if (!upstream.waitForConnected(5000)) {
            client->write("HTTP/1.1 502 No way through\r\nContent-Length: 0\r\n\r\n");
            client->waitForBytesWritten(1000);
            continue;
        }
        client->write("HTTP/1.1 200 Connection established\r\n\r\n");
        client->waitForBytesWritten(1000);
        relay(*client, upstream);
    }
}

void ConnectProxy::relay(QTcpSocket &client, QTcpSocket &upstream)
{
    auto pass = [](QTcpSocket &from, QTcpSocket &to) {
        // This empties the source even if the other side has gone; those bytes are then dropped.
        const QByteArray bytes = from.readAll();
        if (!bytes.isEmpty() && to.state() == QAbstractSocket::ConnectedState) {
            to.write(bytes);
            to.waitForBytesWritten(1000);
        }
    };
    QElapsedTimer clock;
    clock.start();
    // One thread serves both directions in turn, waiting up to 5 ms on each. A tunnel ends after
    // 30 seconds at the latest, or when either side closes.
    while (!m_stop && clock.elapsed() < 30000) {
        if (client.bytesAvailable() || client.waitForReadyRead(5))
            pass(client, upstream);
        if (upstream.bytesAvailable() || upstream.waitForReadyRead(5))
            pass(upstream, client);
        if (client.state() != QAbstractSocket::ConnectedState || upstream.state() != QAbstractSocket::ConnectedState)
            break;
    }
    // Bytes that came just before a side closed may still be buffered, so both directions get a
    // last pass before the disconnects.
    pass(upstream, client);
    pass(client, upstream);
    client.disconnectFromHost();
    upstream.disconnectFromHost();
}
