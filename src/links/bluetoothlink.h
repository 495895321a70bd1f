#pragma once

#include "links/linkinterface.h"

class QBluetooth;

// The Bluetooth adapter as a link of the one shape: what the result
// hand-out and the protocol queue to it is written to the connected client
// on this object's thread (the adapter's, which it lives beside as its
// child), in order, through the adapter's own synchronous send. It adds
// nothing to the adapter's state: open, closed and the client are the
// adapter's, and what comes in and what becomes of the client are its
// signals passed on. A write that does not go out whole is this link's
// error().
class BluetoothLink : public LinkInterface
{
    Q_OBJECT

public:
    explicit BluetoothLink(QBluetooth* adapter);

    bool open() override;
    void close() override;
    bool isOpen() const override;
    // A client is connected to the adapter's server.
    bool readyToSend() const override;

signals:
    // A finished result went out whole through the queued send, on this
    // object's thread: the block a refusal of the client's asks for again.
    void resultWritten(const QByteArray& block);

protected:
    void writeBytes(const QByteArray& bytes) override;
    void writeMessage(const QByteArray& block, Purpose purpose) override;

private:
    QBluetooth* m_adapter;
};
