#pragma once

#include "simmodem.h"
#include "simnetwork.h"
#include "simusb.h"
#include "simwifi.h"

#include <QString>

#include <memory>

class SimCommandServer;

// The instrument's network links on a host: the simulated interfaces, the
// wpa_supplicant control socket of wlan0 and a USB modem slot, with the
// programs the network managers start played by them: "wpa_supplicant ...
// -B" ends at once, "udhcpc -i wlan0" ends when the lease comes (or never),
// "/mnt/disk/pppd call <peer>" plays the modem's dial.
//
// In the program's own process (the tests) start() makes them the command
// layer's host responder and player; the destructor undoes it. A separately
// started simulator serve()s them on <root>/sim/commands.sock instead, where
// the program's SimCommandBridge sends its commands.
class SimLinks
{
public:
    // `usb`: the bus the modem is plugged into; null for one of its own.
    explicit SimLinks(const QString& root, SimUsb* usb = nullptr);
    ~SimLinks();

    // Starts the control socket (when `supplicant` is true) and installs
    // the responder and the player.
    bool start(bool supplicant = true);
    // Starts the control socket and the command socket, installing nothing.
    bool serve();

    // The network command's answer; none for a command the links do not know.
    std::optional<CommandResult> answer(const QString& program, const QStringList& arguments);
    // Plays a started program; null for one the links do not play.
    std::shared_ptr<SystemProcess::HostProgram>
    play(const QString& program, const QStringList& arguments,
         std::shared_ptr<SystemProcess::HostChannel> channel);

    // The control verbs of the links (SimControl):
    //   wifi add SSID [PASSWORD]   an access point in range (open without a password)
    //   wifi list                  the names in range and the one joined
    //   wifi lose SSID | wifi back SSID   out of range (a joined station drops) and back
    //   wifi lease MS|none         the DHCP lease's delay, or no lease at all
    //   modem plug [MODEL] | modem unplug
    //   modem dial success|timeout|alarm|context|silence|error   the next dials' outcome
    //   modem hangup               a running dial reports the hang-up and ends
    QByteArray control(const QList<QByteArray>& words);

    SimNetwork* network() { return &m_network; }
    SimWifi* wifi() { return &m_wifi; }
    SimModem* modem() { return &m_modem; }
    SimUsb* usb() { return m_usb; }

private:
    QByteArray wifiControl(const QList<QByteArray>& words);
    QByteArray modemControl(const QList<QByteArray>& words);

    SimNetwork m_network;
    std::unique_ptr<SimUsb> m_ownUsb;
    SimUsb* m_usb;
    SimWifi m_wifi;
    SimModem m_modem;
    std::unique_ptr<SimCommandServer> m_server;
    bool m_installed = false;
};
