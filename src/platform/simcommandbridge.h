#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Host mode against a separately started simulator: the commands that the
// in-process simulator would answer (ifconfig, "ip route", udhcpc) and the
// programs it would play (udhcpc, pppd) go to the simulator's command socket,
// so that a person can drive Wi-Fi and the modem of a running program. Where
// no simulator listens a command gets plain success and a started program
// ends at once, as in host mode without a simulator.
//
// A message is a list of fields separated by NUL bytes:
//   run PROGRAM ARG...    -> none | done CODE OUTPUT
//   start PROGRAM ARG...  -> none | started ID
//   read ID               -> out BYTES | end CODE | wait
//   stop ID               -> ok
class SimCommandBridge
{
public:
    static constexpr char kSocketName[] = "commands.sock";
    // <root>/sim/commands.sock
    static QString socketPath();

    // Makes the simulator at `path` the command layer's host responder
    // and player.
    static void install(const QString& path = socketPath());

    static QByteArray encode(const QList<QByteArray>& fields);
    // At most `parts` fields (-1: all), the last one keeping the rest, NUL
    // bytes of a program's output included.
    static QList<QByteArray> decode(const QByteArray& message, int parts = -1);
};
