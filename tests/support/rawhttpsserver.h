#pragma once
// A loopback HTTPS server of one test's own, for the replies a well-behaved
// service never gives: a reply cut at a chosen byte, a chunked body whose
// last chunk and final line arrive apart, an endless chunk-size line, a body
// past the client's cap, a redirect to an odd address. Each request is
// read whole and handed to the test's script, which writes the reply's
// bytes in pieces of its choosing; then the connection is closed. Every
// request is counted, so a test sees a call sent twice.
//
// It runs on a thread of its own: a blocking call on the test's thread
// still gets its answer. Connections are served one after another.
//
//     RawHttpsServer server([](const RawHttpsServer::Request &, RawHttpsServer::Writer &w) {
//         w.send("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nok\r\n0\r\n");
//         w.pause(200);
//         w.send("\r\n");
//     });
//     QVERIFY2(server.start(), qPrintable(server.errorText()));
//     // trust server.caFile() (KIVRA_SERVICE_CA) and call server.url()
//
// The certificate is made with the openssl program for 127.0.0.1,
// localhost and kivra.test (a name that resolves nowhere, for proxy tests).
//
// `ConnectProxy` is an HTTP proxy of the same kind: it answers CONNECT,
// counts the tunnels it opened and their targets, and relays the bytes to
// 127.0.0.1 on the port asked for, whatever the host name.
#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QTemporaryDir>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class QSslSocket;
class QTcpSocket;

class RawHttpsServer {
public:
    struct Request {
        QByteArray method;  // "POST"
        QByteArray target;  // "/api/v1/user/info", as sent
        QByteArray version; // "HTTP/1.1"
        QByteArray head;    // the request line and header lines, as sent
        QByteArray body;
        int index = 0;      // 0 for the first request the server read
        // The value of a header, matched without regard to case; null when absent.
        QByteArray header(const QByteArray &name) const;
    };

    // What a script writes with; every piece goes out as sent, and alone.
    class Writer {
    public:
        explicit Writer(QSslSocket *socket) : m_socket(socket) {}
        bool send(const QByteArray &bytes); // false once the client has gone
        void pause(int ms);
        bool connected() const;
        void abort(); // a reset instead of an orderly close

    private:
        QSslSocket *m_socket;
    };

    using Script = std::function<void(const Request &, Writer &)>;

    explicit RawHttpsServer(Script script);
    ~RawHttpsServer();
    RawHttpsServer(const RawHttpsServer &) = delete;
    RawHttpsServer &operator=(const RawHttpsServer &) = delete;

    bool start();
    QString errorText() const { return m_error; }
    int port() const { return m_port; }
    QString url() const; // "https://127.0.0.1:PORT"
    QString caFile() const { return m_cert; }

    int requestCount() const;
    QVector<Request> requests() const;

    // A complete reply with a Content-Length.
    static QByteArray reply(const QByteArray &body, int status = 200,
                            const QByteArray &extraHeaders = QByteArray());

private:
    void serve();
    bool readRequest(QSslSocket &socket, Request *request);

    Script m_script;
    QTemporaryDir m_dir;
    QString m_cert;
    QString m_key;
    QString m_error;
    std::atomic<int> m_port{0};
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_ready{false};
    std::thread m_thread;
    mutable QMutex m_mutex;
    QVector<Request> m_requests;
};

class ConnectProxy {
public:
    ConnectProxy();
    ~ConnectProxy();
    ConnectProxy(const ConnectProxy &) = delete;
    ConnectProxy &operator=(const ConnectProxy &) = delete;

    bool start();
    int port() const { return m_port; }
    QString url() const; // "http://127.0.0.1:PORT"
    int tunnelCount() const;
    QVector<QByteArray> targets() const; // "kivra.test:PORT", one per CONNECT

private:
    void serve();
    void relay(QTcpSocket &client, QTcpSocket &upstream);

    std::atomic<int> m_port{0};
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_ready{false};
    std::thread m_thread;
    mutable QMutex m_mutex;
    QVector<QByteArray> m_targets;
};
