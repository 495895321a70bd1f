#pragma once

#include <QByteArray>
#include <QString>
#include <QThread>

#include <atomic>
#include <memory>

class TermiosPort;

// The handheld barcode scanner, a USB CDC serial device. A reader thread
// looks at the port every 200 ms, recognises disc codes, card codes and
// patient IDs by their framing and hands codes to the decoder.
class BarCodeCtl : public QThread
{
    Q_OBJECT

public:
    ~BarCodeCtl() override;
    static BarCodeCtl* Instance();
    static void resetInstanceForTest();

    bool CommCanOpend();
    // "/dev/ttyACMn" of the first scanner on the bus, or an empty text.
    QString getcomm();
    QString Getport(QString entry);
    bool StartComm(const QString& port);
    bool StartThread();
    void StopThread();
    bool CloseComm();
    bool isOpen() const;
    void unpack(QByteArray& data);
    void ClearBarCodeInfo();

signals:
    void getcode();
    void getcode_ID(QString id);
    void getimmcode();

protected:
    void run() override;

private:
    BarCodeCtl();

    std::unique_ptr<TermiosPort> m_port;
    std::atomic<bool> m_stop{false};
    // The start of a code whose end had not arrived in the same read.
    QByteArray m_partial;

    static BarCodeCtl* _instance;
};
