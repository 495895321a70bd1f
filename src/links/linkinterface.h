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
// writes. What a link could not write after it was queued (its peer gone,
// a write cut short, a transfer ended early) it reports with `error()`; it
// never drops bytes silently. A link does not log its own errors: the link
// manager hears every link it keeps, logs each error once and passes it on
// to the screen waiting on that link's transfer.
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

    // What a message is to the peer: a link whose peer paces its messages,
    // or refuses a result and wants the same bytes again, treats them apart.
    enum class Purpose
    {
        Bytes,   // raw bytes, written as they are
        Message, // a framed record (a QC run, a stored record sent again)
        Result,  // a framed finished result, the one a refusal means
    };

    // Safe from any thread: the write happens on the link's own thread.
    void send(const QByteArray& bytes) { send(bytes, Purpose::Bytes); }
    void send(const QByteArray& bytes, Purpose purpose)
    {
        QMetaObject::invokeMethod(
            this,
            [this, bytes, purpose] {
                if (purpose == Purpose::Bytes)
                    writeBytes(bytes);
                else
                    writeMessage(bytes, purpose);
            },
            Qt::QueuedConnection);
    }

    // A message sent now would reach the peer: the line is open, its peer is
    // there (a server may wait for its client long after it opened), and no
    // exchange is under way that the message would break into.
    virtual bool readyToSend() const { return isOpen(); }

signals:
    void received(const QByteArray& bytes);
    void connected();
    void disconnected();
    // Emitted on whichever thread found the failure; heard by the link
    // manager (queued to its thread).
    void error(const QString& reason);

protected:
    // Runs on the link's own thread, one call per `send()`, in order.
    virtual void writeBytes(const QByteArray& bytes) = 0;
    // A framed message, on the same thread and in the same order; written as
    // bytes unless the link's protocol keeps or paces it.
    virtual void writeMessage(const QByteArray& block, Purpose purpose)
    {
        Q_UNUSED(purpose);
        writeBytes(block);
    }
};
