/*
 * Starts a Python child process and talks to it through its standard input and output. All that it
 * prints gathers in one buffer, which start() and awaitLine() search for whole lines and finish()
 * completes. Their waits also stop when the process ends, so each then checks what was really
 * printed or how it exited.
 */
#include "peerprocess.h"

#include "waituntil.h"

#include <QTest>

bool PeerProcess::start(const QString& script, const QStringList& args)
{
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(QStringLiteral("/usr/bin/python3"),
                    QStringList{QStringLiteral(ANALYZER_SOURCE_DIR "/") + script} + args);
    const bool ready = QTest::qWaitFor(
        [this] {
            m_output += m_process.readAll();
            for (const QByteArray& line : m_output.split('\n')) {
                // Output arrives in pieces: "ready 50" may be the start of "ready 5012\n", so a
                // line counts only with its newline.
                if (line.startsWith("ready") && m_output.contains(line + '\n')) {
                    m_ready = line;
                    return true;
                }
            }
            return m_process.state() == QProcess::NotRunning;
        },
        TestWait::boundMs());
    return ready && !m_ready.isEmpty();
}

bool PeerProcess::finish(int ms)
{
    const bool ended =
        QTest::qWaitFor([this] { return m_process.state() == QProcess::NotRunning; }, ms);
    m_output += m_process.readAll();
    if (!ended) {
        m_process.kill();
        // Lets the killed process be reaped before the caller goes on.
        m_process.waitForFinished(5000);
        return false;
    }
    return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
}

bool PeerProcess::awaitLine(const QByteArray& start, int ms)
{
    auto printed = [&] {
        // Searches everything gathered since the start, so a line printed before this call also
        // counts.
        QList<QByteArray> lines = m_output.split('\n');
        lines.removeLast(); // not ended yet
        for (const QByteArray& line : lines)
            if (line.startsWith(start))
                return true;
        return false;
    };
    const bool ended = QTest::qWaitFor(
        [&] {
            m_output += m_process.readAll();
            return printed() || m_process.state() == QProcess::NotRunning;
        },
        ms);
    return ended && printed();
}

void PeerProcess::send(const QByteArray& line)
{
    m_process.write(line + '\n');
    m_process.waitForBytesWritten(5000);
}
