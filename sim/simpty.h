#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>
#include <thread>

// A simulated serial device: a pseudo-terminal whose slave is linked at a
// mapped device path ("/dev/ttyUSB0") or at a path of the simulator's own. Bytes the program writes
// reach the handler on the device's own thread; the device answers with write().
class SimPty
{
public:
    using Handler = std::function<void(const QByteArray&)>;

    explicit SimPty(Handler handler);
    ~SimPty();
    SimPty(const SimPty&) = delete;
    SimPty& operator=(const SimPty&) = delete;

    bool open(const QString& devicePath);
    // The same with the link at a path of the host ("<root>/sim/pc-cable").
    bool openAt(const QString& linkPath);
    void close();
    bool isOpen() const { return m_master >= 0; }
    // Writes all of `bytes`, waiting while the line is full; with a
    // non-negative `timeoutMs` gives up after that long (a far end that
    // nobody reads), returning false.
    bool write(const QByteArray& bytes, int timeoutMs = -1);
    QString linkPath() const { return m_linkPath; }

private:
    void loop();

    Handler m_handler;
    QString m_linkPath;
    int m_master = -1;
    int m_slave = -1;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
};
