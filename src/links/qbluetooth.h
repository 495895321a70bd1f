#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class BluetoothServer;
class QBluetoothThread;

// The Bluetooth adapter and its RFCOMM server thread. open() switches the
// adapter on with the system's script and starts the server; the thread's
// status texts, received chunks and client changes come out of this object's
// signals. It knows nothing of what the bytes mean (BluetoothConnect does).
class QBluetooth : public QObject
{
    Q_OBJECT

public:
    static constexpr char kOpenScript[] = "/usr/local/bluez-4.95/shell/bt_open.sh";
    static constexpr char kCloseScript[] = "/usr/local/bluez-4.95/shell/bt_close.sh";
    // The adapter name's limit (the command once had to fit 100 bytes).
    static constexpr int kMaxNameLength = 79;

    static QBluetooth* getInstance();
    // Stops the thread, waits for it and forgets the instance (tests).
    static void resetInstanceForTest();
    // The server backend of the next open() (tests; null: the mode's own).
    static void setServerFactoryForTest(std::function<std::unique_ptr<BluetoothServer>()> factory);

    ~QBluetooth() override;

    void open();
    // Stops the server thread (it is gone when this returns) and switches
    // the adapter off.
    void close();
    // Names adapter hci0; the name is one argument of hciconfig, cut to
    // kMaxNameLength characters.
    void setName(const QString& name);
    // Writes to the connected client: the count written, -1 without a client
    // or when the write failed or stalled, 0 without a server thread.
    int send(const QByteArray& data);

signals:
    void message(QString text);
    void recv(QByteArray data);
    void connected();
    void disconnected();

private:
    QBluetooth() = default;
    void runScript(const char* script);

    bool closed = true;
    // Null once the thread has ended and deleted itself.
    QPointer<QBluetoothThread> thread;
};
