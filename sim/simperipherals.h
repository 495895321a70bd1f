#pragma once

#include "simusb.h"

#include <QByteArray>

#include <memory>

class SimBluetoothClient;
class SimImmuneModule;
class SimPcCable;
class SimPrinter;
class SimQrCamera;
class SimScanner;

// The instrument's USB peripherals: the thermal printer, the immunoassay
// module's and the PC cable's adapters, the handheld scanner, the two scan
// engines and the QR camera on one simulated bus, and an A4 printer whose
// device "/dev/lp0" is a file (not plugged at the start).
// The PC cable's far end is <root>/sim/pc-cable (SimPcCable).
// A person or a script plugs and pulls devices and has codes read through
// the simulator's control socket; these are its peripheral verbs, answered
// "ok" or "error: ...":
//   plug|unplug printer|module|cable|scanner|engine1|engine2|camera|a4
//   paper out|in
//   receipt
//   id <text>
//   scan|engine|camera id|disc|olddisc|card <text>
//   module value|code|hold|fault ... (see SimImmuneModule::control)
//   bt connect|disconnect|received, bt send <text> (see SimBluetoothClient)
//   bt disc|olddisc|card <text>
// "id" and "scan" send at once from the handheld scanner, "bt" from the
// Bluetooth client as a code frame (while it is connected; a Bluetooth
// scanner sends no patient IDs, so "bt id" is refused); "engine" and
// "camera" answer their next trigger. "disc" encrypts the plain code text
// with the code key. The immune card verbs are the simulator control's
// (SimControl).
class SimPeripherals
{
public:
    SimPeripherals();
    ~SimPeripherals();

    // Starts the camera's bridge and the PC cable's far end and plugs the
    // printer and the handheld scanner.
    bool start();
    void stop();

    // One peripheral verb; a null answer for a verb that is not theirs.
    QByteArray control(const QByteArray& command);
    // Hands a reading to a code reader: "scanner" and "bluetooth" send it at once, "engine"
    // (the plugged model) and "camera" on their next trigger. False when
    // that reader is not plugged.
    bool deliver(const QByteArray& reader, const QByteArray& bytes);
    // The reading of a code reader: `kind` id, disc, olddisc or card.
    static QByteArray reading(const QByteArray& kind, const QByteArray& text,
                              bool engineModel2 = false);

    SimUsb* usb() { return &m_usb; }
    SimPrinter* printer() const { return m_printer.get(); }
    SimImmuneModule* immuneModule() const { return m_module.get(); }
    SimPcCable* pcCable() const { return m_cable.get(); }
    SimScanner* scanner() const { return m_scanner.get(); }
    SimScanner* engine(int model) const;
    SimQrCamera* camera() const { return m_camera.get(); }
    SimBluetoothClient* bluetooth() const { return m_bluetooth.get(); }

    // A reader (scanner, engine, camera, bluetooth) reads a code of `kind`
    // (id, disc, olddisc, card); answered as a control verb is.
    QByteArray readCommand(const QByteArray& reader, const QByteArray& kind,
                           const QByteArray& text);

private:
    QByteArray plugCommand(bool plug, const QByteArray& name);
    bool plugA4Printer(bool plug);

    SimUsb m_usb;
    std::unique_ptr<SimPrinter> m_printer;
    std::unique_ptr<SimImmuneModule> m_module;
    std::unique_ptr<SimPcCable> m_cable;
    std::unique_ptr<SimScanner> m_scanner;
    std::unique_ptr<SimScanner> m_engine1;
    std::unique_ptr<SimScanner> m_engine2;
    std::unique_ptr<SimQrCamera> m_camera;
    std::unique_ptr<SimBluetoothClient> m_bluetooth;
};
