#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QThread>

#include <atomic>
#include <memory>

class HidUart;
class QRCtrl;

// One camera link held in the camera map.
struct SerialQRCtrl
{
    QRCtrl* ctrl = nullptr;
};

// The QR camera on a CP2110 HID-to-UART bridge. It reads only when
// triggered; its reader thread looks at the bridge every 200 ms and stops
// after an accepted code or ID. The system serves one camera, stored under
// key 1 of the camera map.
class QRCtrl : public QThread
{
    Q_OBJECT

public:
    ~QRCtrl() override;

    static int InitQRCtrl();
    static int GetAllDevices();
    // A new link when none exists, otherwise null.
    static QRCtrl* Instance();
    static QString GetHidUartStatusStr(int status);
    // Destroys every link of the map and forgets the family found.
    static void resetForTest();

    bool Connect();
    bool Connect(unsigned int baud, unsigned char dataBits, unsigned char parity,
                 unsigned char stopBits, unsigned char flowControl);
    bool Disconnect();
    void Start();
    void Stop();
    void QRCtrlSetCamara();
    void write(QByteArray data);
    void RecieveData();
    void clear();
    quint8 partNumber() const { return m_partNumber; }
    quint8 version() const { return m_version; }

    static int numObjects;
    static int m_nType;
    static QMap<int, SerialQRCtrl> GQRCtrlMap;

signals:
    void DecodeSuccess();
    void ImmDecodeSuccess();
    void getcode_QRCtrl_ID(QString id);
    void getwrongcode();
    void getimmwrongcode();
    void getwrongcode_ID();

protected:
    void run() override;

private:
    QRCtrl();
    void emitWrongCodes();
    void receiveId();
    void receiveCode();
    enum class Verdict
    {
        Nothing, // no code, or one not finished yet
        WrongDisc,
        WrongCard,
        Disc,
        Card
    };
    // Judges one text as a code, emptying it unless it holds a code's start
    // that may still complete.
    Verdict judgeCode(QByteArray& text);
    void report(Verdict verdict);

    std::atomic<bool> m_stop{false};
    QByteArray m_buffer;
    std::unique_ptr<HidUart> m_device;
    quint8 m_partNumber = 0;
    quint8 m_version = 0;
};
