#pragma once

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QThread>

#include <atomic>
#include <memory>

class BluetoothServer;

// The RFCOMM server loop of the Bluetooth link: it listens on channel 1,
// serves one client at a time and hands every chunk it reads (at most 2048
// bytes) to the link's thread with recv(). Both loops block in poll() on
// their socket and a wake-up descriptor, which stop() signals, so the
// thread sleeps while the line is quiet and ends as soon as it is asked.
//
// The client's socket belongs to this thread: only run() opens and closes
// it. send() writes to it from the caller's thread under the same lock the
// thread takes to close it, so a write never reaches a closed (or reused)
// descriptor.
class QBluetoothThread : public QThread
{
    Q_OBJECT

public:
    static constexpr int kReceiveSize = 2048;
    // A write that makes no progress for this long gives up: a client that
    // stops reading must not hold the caller. Real time, not scaled: it
    // judges a real peer, whose speed the time scale does not change.
    static constexpr int kStallMs = 2000;
    static constexpr int kBackOffMs = 100;

    explicit QBluetoothThread(std::unique_ptr<BluetoothServer> server);
    ~QBluetoothThread() override;

    // Writes all bytes to the client; the count written, -1 when there is no
    // client or the write failed or stalled (the bytes written before stay
    // written).
    int send(const QByteArray& data);
    void stop();
    // True while the loop runs (hides QThread::isRunning()).
    bool isRunning() const { return running; }

signals:
    void message(QString text);
    void recv(QByteArray data);
    void connected();
    void disconnected();

protected:
    void run() override;

private:
    enum class Ready
    {
        Readable,
        Stopped,
        Failed
    };

    bool openServer();
    // Blocks until `fd` can be read, stop() is called or the wait fails.
    Ready waitReadable(int fd);
    void serveClient();
    void closeClient();
    void closeAll();

    std::unique_ptr<BluetoothServer> m_server;
    std::atomic<bool> running{false};
    std::atomic<bool> m_stopAsked{false};
    int serverFd = -1;
    int clientFd = -1;
    // Written by stop() to end a wait; created with the thread object.
    int m_wakeFd = -1;
    QMutex m_clientLock;
};
