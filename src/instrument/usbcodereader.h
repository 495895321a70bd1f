#pragma once

#include <QByteArray>
#include <QString>
#include <QThread>

#include "platform/wakeevent.h"

#include <atomic>
#include <memory>

class TermiosPort;

// What the handheld scanner and the scan engine share: a USB CDC serial port
// found on the bus, opened at 9600 baud, and a reader thread that takes what
// has arrived every 200 ms and hands it to unpack(). Derived classes stop the
// reader (CloseComm) in their destructors, since it calls into them.
class UsbCodeReader : public QThread
{
    Q_OBJECT

public:
    ~UsbCodeReader() override;

    // Finds the device's port and opens it; true when the port is open.
    bool CommCanOpend();
    // "/dev/ttyACMn" of the device, or an empty text.
    virtual QString getcomm() = 0;
    bool StartComm(const QString& port);
    bool StartThread();
    void StopThread();
    bool CloseComm();
    bool isOpen() const;
    virtual void unpack(QByteArray& data) = 0;
    // Empties the decoder's disc-code record.
    void ClearBarCodeInfo();

protected:
    UsbCodeReader();
    void run() override;
    // Forgets bytes kept from earlier reads; called when reading starts.
    virtual void clearReceived() = 0;
    void writePort(const QByteArray& data);
    void requestStop() { m_stop = true; }
    // Whether a turn that brought no bytes is judged too (the scan engine
    // reports it as a misread): then the reader keeps the turn's scaled
    // pace on a quiet line, else it waits for the line's first byte.
    virtual bool quietTurnsCount() const { return false; }

private:
    std::unique_ptr<TermiosPort> m_port;
    std::atomic<bool> m_stop{false};
    // Ends the reader's wait for the line when it is stopped.
    WakeEvent m_wake;
};
