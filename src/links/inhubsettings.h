#pragma once

#include "config/devicesettingini.h"
#include "links/vx_lanmanagemodule.h"
#include "links/vx_tcpclientmodule.h"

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

// Joins a settings screen to the LAN manager: a changed choice goes to the
// manager, and each hub connection hands the hub's address to the screen.
template <typename Screen>
void joinLanManager(Screen* screen, void (Screen::*choiceChanged)(int, QString, int),
                    void (Screen::*hubConnected)(QString, int))
{
    VX_LanManageModule* manager = VX_LanManageModule::Instance();
    QObject::connect(screen, choiceChanged, manager, &VX_LanManageModule::Slot_OnConnectTypeChanged,
                     Qt::UniqueConnection);
    QObject::connect(manager->getTcpClient(), &VX_TcpClientModule::Signal_SendIpAndPort, screen,
                     hubConnected, Qt::UniqueConnection);
}

} // namespace InHubSettings
