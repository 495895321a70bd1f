#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// A test's peer program in Python (a PC on the serial cable, a LAN hub):
// it prints a line starting with "ready" once it has opened its port or
// listens, plays its part, checks what it reads, and ends with exit code 0
// when every check held. The waits keep the test's event loop running, so
// objects of the test thread answer the peer meanwhile.
class PeerProcess
{
public:
    // Runs python3 with `script` (a path in the source tree) and `args`;
    // true once the peer is ready.
    bool start(const QString& script, const QStringList& args);
    // The "ready" line, without its end.
    QByteArray readyLine() const { return m_ready; }
    // Waits for the peer's end; true when it exited with 0.
    bool finish(int ms = 60000);
    // Waits until the peer has printed a whole line starting with `start`;
    // false when it ended or the time ran out first.
    bool awaitLine(const QByteArray& start, int ms = 20000);
    // Writes one line (a command) to the peer's standard input.
    void send(const QByteArray& line);
    // Everything the peer printed.
    QByteArray output() const { return m_output; }
    qint64 processId() const { return m_process.processId(); }

private:
    QProcess m_process;
    QByteArray m_output;
    QByteArray m_ready;
};

// Fails the test with the peer's output unless it ended well.
#define QVERIFY_PEER(peer) QVERIFY2((peer).finish(), (peer).output().constData())
