#pragma once

#include <QByteArray>
#include <QMutex>
#include <QString>

// The host-mode wire to the instrument simulator: a Unix stream socket on
// which each message is a 4-byte big-endian length followed by the payload.
// A request is answered by exactly one reply. Blocking and thread-safe, so a device backend can use
// it from whatever thread calls it.
//
// A self-check makes tens of thousands of register transfers in a row, so
// a frame goes out in one system call and its answer comes in with one wait
// and one read: a transfer then costs a round trip between two running
// processes and four system calls.
class SimChannel
{
public:
    explicit SimChannel(const QString& socketPath);
    ~SimChannel();
    SimChannel(const SimChannel&) = delete;
    SimChannel& operator=(const SimChannel&) = delete;

    bool connectToSimulator();
    bool isConnected() const;
    void close();
    // Sends `payload` and waits for the reply; false when the simulator is
    // not there or the reply does not arrive within `timeoutMs`.
    static constexpr int kReplyTimeoutMs = 2000;
    bool request(const QByteArray& payload, QByteArray* reply, int timeoutMs = kReplyTimeoutMs);
    QString socketPath() const { return m_path; }

    // Framing helpers shared with the simulator's server side.
    static bool writeFrame(int fd, const QByteArray& payload);
    static bool readFrame(int fd, QByteArray* payload, int timeoutMs);
    // Waits up to `timeoutMs` for `fd` to become readable.
    static bool awaitReadable(int fd, int timeoutMs);

private:
    bool ensureConnected();

    QString m_path;
    int m_fd = -1;
    mutable QMutex m_mutex;
};
