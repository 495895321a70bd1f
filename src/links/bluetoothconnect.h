#pragma once

#include <QObject>

// The Bluetooth link. For now only the object start-up creates; no adapter
// is brought up and no peer is ever connected.
class BluetoothConnect : public QObject
{
    Q_OBJECT

public:
    static BluetoothConnect* Instance();

    // A Bluetooth peer (such as a scanner) is attached.
    bool connected = false;

private:
    BluetoothConnect() = default;
};
