#pragma once

#include <QObject>
#include <QString>

#include <memory>

class TermiosPort;

// The serial PC link: for now only what the USB-serial role assignment needs
// — opening a port at the stored rate, and closing it.
class pcconnect : public QObject
{
    Q_OBJECT

public:
    ~pcconnect() override;
    static pcconnect* Instance();
    static void resetInstanceForTest();

    bool StartComm(const QString& port);
    bool CloseComm();
    // The link's serial port exists and is open.
    bool isOpen() const;
    QString portName() const { return m_portName; }

private:
    pcconnect();

    std::unique_ptr<TermiosPort> m_port;
    QString m_portName;
};
