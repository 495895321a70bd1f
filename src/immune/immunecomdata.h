#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class TermiosPort;

// The serial link to the immunoassay module: for now only what the USB-serial
// role assignment needs — opening a port with the module's initialisation
// handshake, and closing it.
class ImmuneComdata : public QObject
{
    Q_OBJECT

public:
    ~ImmuneComdata() override;
    static ImmuneComdata* Instance();
    static void resetInstanceForTest();

    bool StartComm(const QString& port);
    bool CloseComm();
    // The link's serial port exists and is open.
    bool isOpen() const;
    // Frames a payload for the line: 0xFC, its first three bytes, a 16-bit
    // big-endian count of the rest, the rest and the CRC-16/MODBUS of all of
    // that, low byte first.
    static QByteArray frame(const QByteArray& payload);

signals:
    void closecom();

private:
    ImmuneComdata();
    bool handshake();

    std::unique_ptr<TermiosPort> m_port;
    static ImmuneComdata* _instance;
};
