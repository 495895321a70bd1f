/*
 * Answers HTTP requests from an in-memory map of paths to bodies, inside the event loop of the
 * thread that owns the server. Bytes gather per socket until the header block is complete; the
 * request is then logged and answered from the files and the fault set at that moment. Both must
 * therefore be in place before the request arrives. A fault is not tied to a path and stays in
 * force until setFault() replaces it.
 */
#pragma once

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

// A small HTTP/1.1 file server on 127.0.0.1 that honours "Range: bytes=N-"
// like nginx (206 with the rest of the file) and can misbehave per path.
// Every request's path and Range header land in the access log.
class TestHttpServer : public QTcpServer
{
public:
    enum Fault
    {
        None,
        NotFound,
        ServerError,
        StallAfter,  // sends `faultBytes` of the body, then nothing
        CloseAfter,  // sends `faultBytes` of the body, then closes
        IgnoreRange, // 200 with the whole file
        NoLength     // no Content-Length, the body ends with the connection
    };

    TestHttpServer()
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One newConnection can stand for several queued sockets, so the queue is drained
            // until it returns null.
            while (QTcpSocket* socket = nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        });
    }

    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(serverPort()); }
    void setFile(const QString& path, const QByteArray& body) { m_files.insert(path, body); }
    void setFault(Fault fault, int bytes = 0)
    {
        m_fault = fault;
        m_faultBytes = bytes;
    }
    // "<path> <range>" per request ("-" without a Range header).
    QStringList log() const { return m_log; }
    void clearLog() { m_log.clear(); }

private:
    void serve(QTcpSocket* socket)
    {
        QByteArray& request = m_pending[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        // Splitting at the newline leaves a carriage return on each line, which trimmed() takes
        // off the range. value(1) gives an empty path when the request line has no second word.
        const QList<QByteArray> lines = request.split('\n');
        const QByteArray path = lines.first().split(' ').value(1);
        QByteArray range = "-";
        for (const QByteArray& line : lines) {
            if (line.toLower().startsWith("range:"))
                range = line.mid(6).trimmed();
        }
        m_pending.remove(socket);
        m_log.append(QString::fromLatin1(path + ' ' + range));
        respond(socket, QString::fromLatin1(path), range);
    }

    void respond(QTcpSocket* socket, const QString& path, const QByteArray& range)
    {
        if (m_fault == NotFound || !m_files.contains(path))
            return finish(socket, "404 Not Found", "missing", true);
        if (m_fault == ServerError)
            return finish(socket, "500 Internal Server Error", "broken", true);
        const QByteArray file = m_files.value(path);
        qint64 from = 0;
        // For "bytes=1000-" the dash is at index 10, so mid(6, 4) yields "1000" and the body
        // starts at that byte.
        if (range.startsWith("bytes=") && m_fault != IgnoreRange)
            from = range.mid(6, range.indexOf('-') - 6).toLongLong();
        const QByteArray body = file.mid(from);
        // A range from zero still counts as one: "bytes=0-" gets 206 with the whole file, no Range
        // header gets 200.
        QByteArray head = from > 0 || (range != "-" && m_fault != IgnoreRange)
                              ? "HTTP/1.1 206 Partial Content\r\n"
                              : "HTTP/1.1 200 OK\r\n";
        if (m_fault != NoLength)
            head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
        head += "Connection: close\r\n\r\n";
        socket->write(head);
        // The head already announced the full body size, so a client can tell that the answer was
        // cut short.
        if (m_fault == StallAfter || m_fault == CloseAfter) {
            socket->write(body.left(m_faultBytes));
            socket->flush();
            if (m_fault == CloseAfter)
                QTimer::singleShot(50, socket, [socket] { socket->disconnectFromHost(); });
            return;
        }
        socket->write(body);
        // The socket closes only once its queued bytes are written; with NoLength this close marks
        // the end of the body.
        socket->disconnectFromHost();
    }

    void finish(QTcpSocket* socket, const QByteArray& status, const QByteArray& body, bool length)
    {
        QByteArray head = "HTTP/1.1 " + status + "\r\n";
        if (length)
            head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
        socket->write(head + "Connection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QHash<QString, QByteArray> m_files;
    QHash<QTcpSocket*, QByteArray> m_pending;
    QStringList m_log;
    Fault m_fault = None;
    int m_faultBytes = 0;
};
