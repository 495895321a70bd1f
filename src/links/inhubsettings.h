#pragma once

#include "config/devicesettingini.h"

#include <QString>

// What the LAN hub settings screen decides and stores, apart from drawing.
namespace InHubSettings {

enum ConnectType
{
    Automatic = 1,
    Manual = 2
};

// The choice a save makes: the typed address in manual mode (a port that is
// not a number is 0), no address in automatic mode.
NetInHubInfo choice(bool manual, const QString& ip, const QString& portText);
// Stores the choice; true when it differs from the stored one.
bool store(const NetInHubInfo& info);
// Keeps the stored connect type and replaces the address by the hub's.
void storeHubAddress(const QString& ip, int port);

} // namespace InHubSettings
