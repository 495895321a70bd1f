#pragma once

#include <QHostInfo>
#include <QObject>
#include <QString>

#include <functional>

// Nothing the program does in host mode may reach past this machine: its
// peers there are the simulator and the tests' own servers, all on
// 127.0.0.0/8. Device mode connects as it always did.
//
// The guard is the application's network proxy factory, which Qt asks
// before every connection a QTcpSocket opens (the LIS, the LAN hub, both
// MQTT connections) and before every request of a QNetworkAccessManager
// (the LIS's HTTP way, downloads, update checks, calibration data). For a
// peer off this machine it offers no way at all: the socket then fails with
// "Operation on socket is not supported" and the request with "No suitable
// proxy found", before any packet or name look-up, and the caller's
// ordinary failure path (its retry) takes over. Datagrams and explicit name
// look-ups do not pass the factory: their senders ask admits() or use
// lookupHost() here. Each refusal is one log line naming the peer.
//
// SystemPaths installs the guard on entering host mode and removes it on
// leaving it, so the app, the simulator and every test are covered alike.
class NetworkGuard
{
public:
    // Any host in device mode; in host mode only loopback addresses and
    // "localhost".
    static bool allows(const QString& host);
    // allows(), with one log line naming the refused peer and what was
    // refused there ("connection", "datagram", "name look-up").
    static bool admits(const QString& host, quint16 port, const char* what);
    // QHostInfo::lookupHost() for a name the guard allows; a refused name is
    // not asked of the resolver and `done` gets a HostNotFound answer, queued
    // to `context` as a real answer would be.
    static void lookupHost(const QString& name, QObject* context,
                           std::function<void(const QHostInfo&)> done);

    // The host that stands for one of the field's fixed servers: in device
    // mode the server itself; in host mode the loopback peer that the root's
    // "servers" file names for it, else 127.0.0.1. Each line of that file is
    // a loopback address followed by the field hosts it stands for, as in
    // /etc/hosts; "#" starts a comment.
    static QString serverHost(const QString& fieldHost);
    static constexpr char kServersFile[] = "servers";
    static constexpr char kDefaultPeer[] = "127.0.0.1";

    // SystemPaths' side: install in host mode, remove in device mode.
    static void install();
    static void remove();
};
