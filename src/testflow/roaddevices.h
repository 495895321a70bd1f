#pragma once

#include <functional>

class MotorSpeedRecord;

// What the test roads ask of the instrument before a run: the firmware
// gate, the printer's paper, which code source reads the disc, the rotor's
// disc check and the drawer.
namespace RoadDevices {

// The main board's firmware is 148 or later; no answer counts as older.
bool firmwareCurrent();
// The thermal printer's port is open.
bool thermalPrinterOpen();
// Asks the open thermal printer whether its paper is out.
bool paperOut();

enum class CodeSource
{
    None,
    SerialScanner,
    Bluetooth,
    QrCamera,
    ScanEngine
};
// The source a disc-code screen reads, in this order of preference: the
// open serial scanner, a connected Bluetooth peer, a QR camera, the open
// scan engine.
CodeSource discCodeSource();
// Any code source can serve: a serial scanner that can open, a Bluetooth
// peer (`bluetoothPeer` as start-up reports it, or the link's own state),
// a QR camera or the open scan engine. `bluetoothPeer` may be empty.
bool codeSourceReady(const std::function<bool()>& bluetoothPeer);

// Spins the rotor up at 5000 rpm, starts `recorder` (when given and idle)
// and looks for a disc; without one the rotor stops.
bool spinForDisc(MotorSpeedRecord* recorder);
// Sends the drawer out.
void drawerOut();
// The immunoassay module's link is open.
bool immuneModuleOpen();

} // namespace RoadDevices
