#pragma once

#include "simmodem.h"
#include "simnetwork.h"
#include "simusb.h"
#include "simwifi.h"

#include <QString>

#include <memory>

// The instrument's network links on a host: the simulated interfaces, the
// wpa_supplicant control socket of wlan0 and a USB modem slot, with the
// programs the network managers start played by them: "wpa_supplicant ...
// -B" ends at once, "udhcpc -i wlan0" ends when the lease comes (or never),
// "/mnt/disk/pppd call <peer>" plays the modem's dial. install() makes them
// the command layer's host responder and player; the destructor undoes it.
class SimLinks
{
public:
    explicit SimLinks(const QString& root);
    ~SimLinks();

    // Starts the control socket (when `supplicant` is true) and installs
    // the responder and the player.
    bool start(bool supplicant = true);

    SimNetwork* network() { return &m_network; }
    SimWifi* wifi() { return &m_wifi; }
    SimModem* modem() { return &m_modem; }
    SimUsb* usb() { return &m_usb; }

private:
    SimNetwork m_network;
    SimUsb m_usb;
    SimWifi m_wifi;
    SimModem m_modem;
};
