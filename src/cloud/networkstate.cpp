/*
 * Keeps the process-wide network status in file-local atomics and one string behind a lock,
 * reached through static getters and setters from any thread. Each value is consistent only by
 * itself: a reader that takes two of them can see one from before a change and the other from
 * after it.
 */
#include "networkstate.h"

#include "common/shared.h"

#include <atomic>

namespace {

constexpr int kStartNetType = 2;
constexpr int kStartNetState = 5;
constexpr int kStartLisConnectState = 1;

std::atomic<int> netTypeValue{kStartNetType};
std::atomic<int> netStateValue{kStartNetState};
std::atomic<int> lisConnectStateValue{kStartLisConnectState};
std::atomic<bool> wiredOffValue{false};

// Built on the first call, which C++ guards between threads, so the order of static construction
// does not matter.
Shared<QString>& wifiNameValue()
{
    static Shared<QString> name;
    return name;
}

} // namespace

int NetworkState::netType()
{
    return netTypeValue.load();
}

void NetworkState::setNetType(int type)
{
    netTypeValue = type;
}

int NetworkState::netState()
{
    return netStateValue.load();
}

void NetworkState::setNetState(int state)
{
    netStateValue = state;
}

int NetworkState::lisConnectState()
{
    return lisConnectStateValue.load();
}

QString NetworkState::wifiName()
{
    return wifiNameValue().get();
}

void NetworkState::setWifiName(const QString& ssid)
{
    wifiNameValue() = ssid;
}

bool NetworkState::wiredOffForWifi()
{
    return wiredOffValue.load();
}

void NetworkState::setWiredOffForWifi(bool off)
{
    wiredOffValue = off;
}

void NetworkState::resetInstanceForTest()
{
    wiredOffValue = false;
    netTypeValue = kStartNetType;
    netStateValue = kStartNetState;
    lisConnectStateValue = kStartLisConnectState;
    wifiNameValue() = QString();
}
