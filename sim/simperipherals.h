#pragma once

#include "simusb.h"

#include <QByteArray>

#include <memory>

class SimImmuneModule;
class SimPrinter;
class SimQrCamera;
class SimScanner;
class SimSerialPeer;
class SimSocketServer;
class SimTouchPanel;

// The instrument's USB peripherals: the thermal printer, the immunoassay
// module's and the PC cable's adapters, the handheld scanner, the two scan
// engines and the QR camera on one simulated bus, "/dev/lp0" as a file, and
// a control socket at <root>/sim/peripherals.sock through which a person or
// a script plugs and pulls devices and has codes read. One text command per
// request, answered "ok" or "error: ...":
//   plug|unplug printer|module|cable|scanner|engine1|engine2|camera
//   paper out|in
//   scan|engine|camera id|disc|olddisc|card <text>
//   scan|engine|camera immcard <project>
//   receipt
//   touch X Y MS [JITTER]   (a press on the touch panel, see SimTouchPanel)
//   module value|code|hold|fault ... (see SimImmuneModule::control)
// "scan" sends at once from the handheld scanner; "engine" and "camera"
// answer their next trigger. "disc" encrypts the plain code text with the
// code key; "immcard" is the code of the card the module runs the project's
// tests on.
class SimPeripherals
{
public:
    SimPeripherals();
    ~SimPeripherals();

    // Starts the camera's bridge and the control socket and plugs the
    // printer and the handheld scanner.
    bool start();
    void stop();

    QByteArray control(const QByteArray& command);
    // The reading of a code reader: `kind` id, disc, olddisc or card.
    static QByteArray reading(const QByteArray& kind, const QByteArray& text,
                              bool engineModel2 = false);

    SimUsb* usb() { return &m_usb; }
    SimPrinter* printer() const { return m_printer.get(); }
    SimImmuneModule* immuneModule() const { return m_module.get(); }
    SimSerialPeer* pcCable() const { return m_cable.get(); }
    SimScanner* scanner() const { return m_scanner.get(); }
    SimScanner* engine(int model) const;
    SimQrCamera* camera() const { return m_camera.get(); }
    // The panel that answers "touch"; none: the verb is refused.
    void setTouchPanel(SimTouchPanel* panel) { m_touchPanel = panel; }

private:
    QByteArray plugCommand(bool plug, const QByteArray& name);
    QByteArray readCommand(const QList<QByteArray>& words);

    SimUsb m_usb;
    std::unique_ptr<SimPrinter> m_printer;
    std::unique_ptr<SimImmuneModule> m_module;
    std::unique_ptr<SimSerialPeer> m_cable;
    std::unique_ptr<SimScanner> m_scanner;
    std::unique_ptr<SimScanner> m_engine1;
    std::unique_ptr<SimScanner> m_engine2;
    std::unique_ptr<SimQrCamera> m_camera;
    std::unique_ptr<SimSocketServer> m_control;
    SimTouchPanel* m_touchPanel = nullptr;
};
