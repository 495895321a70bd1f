#pragma once

#include <QByteArray>
#include <QObject>

// The Bluetooth link. So far no adapter is brought up: the connected flag
// and the requests of a peer are fed to it from outside (the RFCOMM server
// comes with the Bluetooth issue).
class BluetoothConnect : public QObject
{
    Q_OBJECT

public:
    static BluetoothConnect* Instance();

    // One request of the peer, a JSON object with "RequestName". A "QR"
    // request carries a disc code in "cCode": it is decoded into the
    // process-wide disc record and getcode() follows; a code that fails to
    // frame, decrypt or decode is dropped without a word. A "cCode" that
    // begins with the card marker "TOP1" and holds "END1" after it is an
    // immune card: decoded into the card record, then getimmcode().
    void readBT(const QByteArray& request);

    // A Bluetooth peer (such as a scanner) is attached.
    bool connected = false;

signals:
    void getcode();
    void getimmcode();

private:
    BluetoothConnect() = default;
    bool acceptDiscCode(const QByteArray& text);
    bool acceptCardCode(const QByteArray& text);
};
