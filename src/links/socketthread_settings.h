#pragma once

// What both files of the LIS link read: the way and the interface it is
// set to use.

#include "config/devicesettingini.h"

#include <QString>

#include <limits>

namespace LisLinkSettings {

enum Way
{
    NoWay = 0,
    TcpWay = 1
};
enum InterfaceType
{
    Wired = 1,
    Wireless = 2
};

// The link reads its settings at every message and every answer of a
// batch; reading them from the settings file's object costs more than the
// rest of handling an answer, so they are read again only once a setting
// has changed.
inline NetLIS storedNet()
{
    thread_local quint64 readAt = std::numeric_limits<quint64>::max();
    thread_local NetLIS net;
    const quint64 changes = DeviceSettingIni::changes();
    if (changes != readAt) {
        net = DeviceSettingIni::Instance()->getNet();
        readAt = changes;
    }
    return net;
}

inline QString interfaceOf(int type)
{
    if (type == Wired)
        return QStringLiteral("eth0");
    if (type == Wireless)
        return QStringLiteral("wlan0");
    return QString();
}

} // namespace LisLinkSettings
