#pragma once

#include "links/linkinterface.h"

#include <QByteArray>
#include <QMutex>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class BluetoothServer;
class QBluetoothThread;

// The Bluetooth adapter and its RFCOMM server thread. open() switches the
// adapter on with the system's script and starts the server; the thread's
// status texts, received chunks and client changes come out of this object's
// signals. It knows nothing of what the bytes mean (BluetoothConnect does).
//
// As a link, what it is sent is written to the client from this object's
// thread; the protocol's own writes call send() and learn how much went out.
// open() and close() are called on one thread, the one the server threads
// are made (and later deleted) on; send() may be called from any thread
// meanwhile, since the server thread it writes through is swapped and
// forgotten under a lock.
class QBluetooth : public LinkInterface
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
    bool open() override;
    // Stops the server thread (it is gone when this returns) and switches
    // the adapter off.
    void close() override;
    bool isOpen() const override;
    // A client is connected to the server.
    bool readyToSend() const override;
    // Names adapter hci0; the name is one argument of hciconfig, cut to
    // kMaxNameLength characters.
    void setName(const QString& name);
    // Writes to the connected client now, on the caller's thread: the count
    // written, -1 without a client or when the write failed or stalled, 0
    // without a server thread. It stands for the link's queued send here,
    // because the protocol needs the count; the queued one is reached
    // through LinkInterface.
    int send(const QByteArray& data);

signals:
    void message(QString text);
    void recv(QByteArray data);
    // A finished result went out whole through the queued send, on this
    // object's thread: the block a refusal of the client's asks for again.
    void resultWritten(const QByteArray& block);

protected:
    void writeBytes(const QByteArray& bytes) override;
    void writeMessage(const QByteArray& block, Purpose purpose) override;

private:
    QBluetooth() = default;
    void runScript(const char* script);
    // Takes the server thread out of reach of send(); null when none runs.
    QBluetoothThread* takeThread();

    std::atomic<bool> closed{true};
    std::atomic<bool> m_client{false};
    QMutex m_threadLock;
    // Null once the thread has ended (it then deletes itself) or was taken.
    QBluetoothThread* thread = nullptr; // guarded by m_threadLock
};
