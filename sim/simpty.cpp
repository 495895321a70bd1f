/*
 * Runs a pseudo-terminal pair whose slave is linked at a chosen path. A background thread polls
 * the master and passes each chunk it reads to the handler, while write() pushes bytes into the
 * same master on the caller's thread. A failed step of opening ends in close(), which also takes
 * down an earlier terminal, so opening again replaces it.
 */
#include "simpty.h"

#include "platform/systempaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

SimPty::SimPty(Handler handler) : m_handler(std::move(handler)) {}

SimPty::~SimPty()
{
    close();
}

bool SimPty::open(const QString& devicePath)
{
    return openAt(SystemPaths::map(devicePath));
}

bool SimPty::openAt(const QString& linkPath)
{
    close();
    m_master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    char name[128] = {};
    if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0 ||
        ptsname_r(m_master, name, sizeof name) != 0) {
        close();
        return false;
    }
    // Held open, raw, so that the line stays up while the program reopens it.
    m_slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios tio{};
    if (m_slave < 0 || tcgetattr(m_slave, &tio) != 0) {
        close();
        return false;
    }
    // Raw mode keeps the terminal from echoing, translating or holding back bytes until a newline.
    cfmakeraw(&tio);
    tcsetattr(m_slave, TCSANOW, &tio);
    m_linkPath = linkPath;
    QDir().mkpath(QFileInfo(m_linkPath).absolutePath());
    // Linking fails on a name already taken, so a stale link goes first.
    QFile::remove(m_linkPath);
    if (!QFile::link(QString::fromLocal8Bit(name), m_linkPath)) {
        close();
        return false;
    }
    m_stop = false;
    m_thread = std::thread([this] { loop(); });
    return true;
}

void SimPty::close()
{
    // The thread is joined before the descriptors close, since loop() polls m_master; the handler
    // therefore must not call this.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (!m_linkPath.isEmpty() && QFileInfo(m_linkPath).isSymLink())
        QFile::remove(m_linkPath);
    m_linkPath.clear();
    for (int* fd : {&m_slave, &m_master}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

bool SimPty::write(const QByteArray& bytes, int timeoutMs)
{
    qsizetype done = 0;
    // Counts 1 ms sleeps since the last progress: with timeoutMs 2 a full line gets three tries
    // and two sleeps.
    int waited = 0;
    while (m_master >= 0 && done < bytes.size()) {
        const ssize_t n =
            ::write(m_master, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n > 0) {
            done += n;
            waited = 0;
        } else if (n < 0 && errno != EINTR && errno != EAGAIN) {
            return false;
        } else if (timeoutMs >= 0 && waited++ >= timeoutMs) {
            return false;
        } else {
            usleep(1000);
        }
    }
    return done == bytes.size();
}

void SimPty::loop()
{
    char buffer[4096];
    while (!m_stop) {
        pollfd fd{m_master, POLLIN, 0};
        // The 20 ms limit lets the loop notice m_stop on a quiet line.
        if (::poll(&fd, 1, 20) <= 0 || !(fd.revents & POLLIN))
            continue;
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n > 0 && m_handler)
            m_handler(QByteArray(buffer, static_cast<qsizetype>(n)));
    }
}
