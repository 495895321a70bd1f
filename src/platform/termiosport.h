#pragma once

#include <QByteArray>
#include <QString>

// A raw serial line through termios (8N1, no flow control). The path is a
// device path ("/dev/ttymxc1"); in host mode it maps to the simulator's
// pseudo-terminal symlink under <root>/sys/dev.
class TermiosPort
{
public:
    TermiosPort() = default;
    ~TermiosPort();
    TermiosPort(const TermiosPort&) = delete;
    TermiosPort& operator=(const TermiosPort&) = delete;

    bool open(const QString& devicePath, int baud, bool nonBlocking = true);
    void close();
    bool isOpen() const { return m_fd >= 0; }
    // Bytes written, or -1.
    qint64 write(const QByteArray& data);
    // What is waiting, up to `maxSize` bytes (empty when nothing is).
    QByteArray read(int maxSize = 4096);
    // Waits up to `timeoutMs` real milliseconds for bytes; true when some wait.
    // A readable `wake` descriptor (an eventfd of the reading thread's owner)
    // ends the wait early, with false.
    bool waitReadable(int timeoutMs, int wake = -1);
    // The other end is gone (a USB adapter pulled, the simulator's device
    // unplugged) while this side still holds the port.
    bool hungUp() const;
    int descriptor() const { return m_fd; }

private:
    int m_fd = -1;
};
