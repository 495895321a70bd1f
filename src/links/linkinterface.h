#pragma once

#include <QByteArray>
#include <QMetaObject>
#include <QObject>
#include <QString>

// The one shape every peer link has, whatever carries its bytes (the PC
// cable, Bluetooth, the LIS over TCP or HTTP, the LAN hub, MQTT): it is
// opened and closed, it takes bytes to send from any thread and writes them
// on its own thread, and it says what came in and what became of the line.
//
// `send()` only queues: the bytes are written later on the thread the link
// object lives on, in the order they were given, so a screen or a worker
// never blocks on a slow peer and two callers never interleave their
// writes. A link whose peer is not there reports `error()` for what it could
// not write; it never drops bytes silently.
class LinkInterface : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~LinkInterface() override = default;

    // Opens the line to the peer; true when it is open (or opening) now.
    virtual bool open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    // Safe from any thread: the write happens on the link's own thread.
    void send(const QByteArray& bytes)
    {
        QMetaObject::invokeMethod(
            this, [this, bytes] { writeBytes(bytes); }, Qt::QueuedConnection);
    }

signals:
    void received(const QByteArray& bytes);
    void connected();
    void disconnected();
    void error(const QString& reason);

protected:
    // Runs on the link's own thread, one call per `send()`, in order.
    virtual void writeBytes(const QByteArray& bytes) = 0;
};
