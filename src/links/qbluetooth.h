#pragma once

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class BluetoothLink;
class BluetoothServer;
class QBluetoothThread;

// The Bluetooth adapter and its RFCOMM server thread. open() switches the
// adapter on with the system's script and starts the server; the thread's
// status texts, received chunks and client changes come out of this object's
// signals. It knows nothing of what the bytes mean (BluetoothConnect does).
//
// The adapter's link shape (a send queued to this object's thread) is an
// object of its own, link(), so that the synchronous send() here and the
// queued one never share a name on one object. open() and close() are
// called on one thread, the one the server threads are made (and later
// deleted) on; send() may be called from any thread meanwhile, since the
// server thread it writes through is swapped and forgotten under a lock.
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

    // True once the adapter is on and the server thread started (now or
    // before).
    bool open();
    // Stops the server thread (it is gone when this returns) and switches
    // the adapter off.
    void close();
    bool isOpen() const;
    // A client is connected to the server.
    bool clientConnected() const;
    // The adapter as a link of the one shape; it lives beside this object
    // (on its thread) as long as it does.
    BluetoothLink* link() const { return m_link; }
    // Names adapter hci0; the name is one argument of hciconfig, cut to
    // kMaxNameLength characters.
    void setName(const QString& name);
    // Writes to the connected client now, on the caller's thread: the count
    // written, -1 without a client or when the write failed or stalled, 0
    // without a server thread. The protocol needs the count; the queued
    // send is link()'s.
    int send(const QByteArray& data);

signals:
    void message(QString text);
    void recv(QByteArray data);
    void connected();
    void disconnected();

private:
    QBluetooth();
    void runScript(const char* script);
    // Takes the server thread out of reach of send(); null when none runs.
    QBluetoothThread* takeThread();

    BluetoothLink* m_link;
    std::atomic<bool> closed{true};
    std::atomic<bool> m_client{false};
    QMutex m_threadLock;
    // Null once the thread has ended (it then deletes itself) or was taken.
    QBluetoothThread* thread = nullptr; // guarded by m_threadLock
};
