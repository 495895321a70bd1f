#pragma once

#include "links/linkmanager.h"

#include <functional>

class QObject;

// The services start-up brings up after the self-check, and the wired port.
namespace StartupServices {

// A single-shot timer that calls the named slot in the object's thread.
void queue(QObject* object, const char* slot, int ms);

// The LIS link, the Bluetooth link, the cloud services by start mode (the
// service MQTT connection once the wired link is up in local-server start;
// MQTT, Wi-Fi and cellular in a normal or restricted start; none in
// factory start), the USB-serial roles, the calibration store, the
// main-board request layer and the LAN manager.
void start();
// The service connection, the Wi-Fi and the cellular manager, each set up
// on its own thread at once, and the first join or dial.
void startCloudLinks();
// The Bluetooth link (its adapter opens).
void startBluetoothLink();
// Makes the link of `role` through its own creation (as start-up does at
// that link's step) and hands it to the link manager, which keeps it from
// then on; the link. Tests make their links the same way.
LinkInterface* registerLink(LinkManager::Role role);
// eth0 from the network settings: DHCP (the address found is stored) or
// a static address; only a well-formed address reaches ifconfig. The
// commands run off the GUI thread; `configured` runs on it when they are
// done.
void configureWiredNetwork(std::function<void()> configured = {});
// The update screens' link to the service connection: its operations and
// the cloud's confirmations.
void connectUpdatesToTheCloud();
// The service connection's hand-over points: its watchdog drops the Wi-Fi
// networks or hangs up the cellular link; it reports the cellular position.
void connectNetworkHandOver();
// The LIS link's set-up once more, and the LAN hub discovery.
void queueLinkStarts();
// The LAN manager offers the HTTP control server to its hub.
void provideControlServer();

} // namespace StartupServices
