/*
 * Connects to wpa_supplicant over two control connections, so that replies to commands do not mix
 * with unasked events. Opening finds a socket in the folder, makes both connections and attaches
 * the second as a listener; a failure at any of these later steps closes what was made. Events are
 * then polled for, one per call.
 */
#include "platform/wpacontrol.h"

#include "platform/systempaths.h"

#include <QDebug>
#include <QDir>
#include <QFile>

#include <wpa_ctrl.h>

#include <dirent.h>

#include <cstring>

namespace {

wpa_ctrl* openControl(const QByteArray& path)
{
    // On a host the client's own socket has to be placed in the mapped folder, which is created
    // first because it may not exist yet.
    if (!SystemPaths::isHostMode())
        return wpa_ctrl_open(path.constData());
    const QString clientDir = SystemPaths::map(QStringLiteral("/tmp"));
    QDir().mkpath(clientDir);
    return wpa_ctrl_open2(path.constData(), QFile::encodeName(clientDir).constData());
}

// The name of the first socket in the folder; empty when there is none.
QByteArray firstSocket(const QByteArray& folder)
{
    DIR* dir = opendir(folder.constData());
    if (!dir)
        return QByteArray();
    QByteArray name;
    while (dirent* entry = readdir(dir)) {
        // Some file systems do not report an entry's type, so DT_UNKNOWN counts as a possible
        // socket; the two dot entries then have to be left out by name.
        if ((entry->d_type != DT_SOCK && entry->d_type != DT_UNKNOWN) ||
            strcmp(entry->d_name, ".") == 0 || strcmp(entry->d_name, "..") == 0)
            continue;
        name = entry->d_name;
        break;
    }
    closedir(dir);
    return name;
}

} // namespace

WpaControl::~WpaControl()
{
    close();
}

bool WpaControl::open(const QByteArray& folder)
{
    const QByteArray name = firstSocket(folder);
    if (name.isEmpty())
        return false;
    const QByteArray path = folder + '/' + name;
    // The connections are made again before every scan: only another
    // socket than the one reached last time is worth its two lines.
    if (path != m_reached) {
        qDebug("Selected interface '%s'", name.constData());
        qDebug("Trying to connect to '%s'", path.constData());
    }
    close();
    // Cleared before the attempt and set again only at the end, so that the next try after a
    // failure logs its lines even for the same socket.
    m_reached.clear();
    m_requests = openControl(path);
    if (!m_requests)
        return false;
    m_events = openControl(path);
    if (!m_events) {
        close();
        return false;
    }
    if (wpa_ctrl_attach(m_events) != 0) {
        qWarning("Failed to attach to wpa_supplicant");
        close();
        return false;
    }
    m_reached = path;
    return true;
}

void WpaControl::close()
{
    if (m_requests) {
        wpa_ctrl_close(m_requests);
        m_requests = nullptr;
    }
    if (m_events) {
        // Detaching has to come first, as it is itself a command sent over this connection.
        wpa_ctrl_detach(m_events);
        wpa_ctrl_close(m_events);
        m_events = nullptr;
    }
}

int WpaControl::request(const char* command, char* reply, size_t* length)
{
    if (!m_requests)
        return -3;
    return wpa_ctrl_request(m_requests, command, strlen(command), reply, length, nullptr);
}

bool WpaControl::nextEvent(char* event, size_t* length)
{
    // The pending check comes before the receive, which would otherwise block when no event waits.
    return m_events && wpa_ctrl_pending(m_events) > 0 &&
           wpa_ctrl_recv(m_events, event, length) == 0;
}
