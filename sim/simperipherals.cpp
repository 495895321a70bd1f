/*
 * Owns the simulated peripherals and turns one-line text commands into actions on them. control()
 * splits the line and sends plug verbs to plugCommand() and code verbs to readCommand(), which
 * builds the bytes with reading() and hands them to deliver(). The remaining module and bt verbs
 * go on to the device's own control(). Failures travel back as "error: ..." texts, and an empty
 * answer means that no verb matched.
 */
#include "simperipherals.h"

#include "simbluetoothclient.h"
#include "simcodes.h"
#include "simimmunemodule.h"
#include "simpccable.h"
#include "simprinter.h"
#include "simqrcamera.h"
#include "simscanner.h"

#include "platform/systempaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The seven bytes a model-2 engine sends ahead of a patient ID.
const QByteArray kEngineIdPrefix = QByteArray::fromHex("02000001003331");

} // namespace

// The devices keep a pointer to m_usb, which is declared ahead of them in the class and is
// therefore built first and destroyed last. Keep that order.
SimPeripherals::SimPeripherals()
    : m_printer(std::make_unique<SimPrinter>(&m_usb)),
      m_module(std::make_unique<SimImmuneModule>(&m_usb)),
      m_cable(std::make_unique<SimPcCable>(&m_usb)),
      m_scanner(std::make_unique<SimScanner>(&m_usb, SimScanner::Model::Handheld)),
      m_engine1(std::make_unique<SimScanner>(&m_usb, SimScanner::Model::EngineModel1)),
      m_engine2(std::make_unique<SimScanner>(&m_usb, SimScanner::Model::EngineModel2)),
      m_camera(std::make_unique<SimQrCamera>(&m_usb)),
      m_bluetooth(std::make_unique<SimBluetoothClient>())
{
}

SimPeripherals::~SimPeripherals()
{
    stop();
}

// The A4 printer is a USB printer device file that takes what is printed.
bool SimPeripherals::plugA4Printer(bool plug)
{
    const QString lp0 = SystemPaths::map(QStringLiteral("/dev/lp0"));
    // Pulling a printer that is not there counts as success.
    if (!plug)
        return !QFile::exists(lp0) || QFile::remove(lp0);
    QDir().mkpath(QFileInfo(lp0).absolutePath());
    QFile printerDevice(lp0);
    // Append creates the file if needed and keeps what was printed before, where a truncating mode
    // would wipe it on a second plug.
    return printerDevice.open(QIODevice::Append);
}

// The instrument as it leaves the factory: its own thermal printer and
// scanner, no A4 printer on its USB port.
bool SimPeripherals::start()
{
    // Each call stands left of &&, so one failed device does not keep the others from starting;
    // the result is true only if all four succeed.
    bool ok = m_camera->start();
    ok = m_cable->start() && ok;
    ok = m_printer->plug() && ok;
    return m_scanner->plug() && ok;
}

void SimPeripherals::stop()
{
    // The Bluetooth client and the camera are no SimSerialDevice, so they are stopped apart from
    // the loop. The cable needs both steps: stop() closes the PC's end, unplug() pulls the
    // adapter. The A4 printer's file is left as it is.
    m_bluetooth->disconnectFromAnalyzer();
    m_camera->stop();
    m_cable->stop();
    for (SimSerialDevice* device : {static_cast<SimSerialDevice*>(m_printer.get()),
                                    static_cast<SimSerialDevice*>(m_module.get()),
                                    static_cast<SimSerialDevice*>(m_cable.get()),
                                    static_cast<SimSerialDevice*>(m_scanner.get()),
                                    static_cast<SimSerialDevice*>(m_engine1.get()),
                                    static_cast<SimSerialDevice*>(m_engine2.get())})
        device->unplug();
}

SimScanner* SimPeripherals::engine(int model) const
{
    // Any number other than 2 means engine 1.
    return model == 2 ? m_engine2.get() : m_engine1.get();
}

QByteArray SimPeripherals::reading(const QByteArray& kind, const QByteArray& text,
                                   bool engineModel2)
{
    // The text "123" becomes "123" with CR LF, preceded by the seven prefix bytes for a model-2
    // engine. The known kinds end in CR LF and so are never empty, which lets readCommand() take
    // an empty result as an unknown kind.
    if (kind == "id")
        return (engineModel2 ? kEngineIdPrefix : QByteArray()) + text + "\r\n";
    if (kind == "disc")
        return SimCodes::newDiscCode(text) + "\r\n";
    if (kind == "olddisc")
        return SimCodes::oldDiscCode(text) + "\r\n";
    if (kind == "card")
        return SimCodes::cardCode(text) + "\r\n";
    return QByteArray();
}

QByteArray SimPeripherals::plugCommand(bool plug, const QByteArray& name)
{
    // The camera and the A4 printer are handled first because they do not fit the SimSerialDevice
    // pointer used below.
    if (name == "camera") {
        if (plug)
            m_camera->plug();
        else
            m_camera->unplug();
        return "ok";
    }
    if (name == "a4")
        return plugA4Printer(plug) ? QByteArray("ok") : QByteArray("error: cannot plug a4");
    SimSerialDevice* device = nullptr;
    if (name == "printer")
        device = m_printer.get();
    else if (name == "module")
        device = m_module.get();
    else if (name == "cable")
        device = m_cable.get();
    else if (name == "scanner")
        device = m_scanner.get();
    else if (name == "engine1" || name == "engine2")
        device = engine(name == "engine2" ? 2 : 1);
    if (!device)
        return "error: no device " + name;
    if (!plug) {
        device->unplug();
        return "ok";
    }
    return device->plug() ? QByteArray("ok") : QByteArray("error: cannot plug " + name);
}

bool SimPeripherals::deliver(const QByteArray& reader, const QByteArray& bytes)
{
    if (reader == "scanner" && m_scanner->isPlugged()) {
        m_scanner->send(bytes);
        return true;
    }
    // Cuts off the CR LF that reading() appended, as the Bluetooth client sends the code in a
    // frame.
    if (reader == "bluetooth" && m_bluetooth->isConnected())
        return m_bluetooth->sendCode(bytes.trimmed());
    if (reader == "engine" && (m_engine1->isPlugged() || m_engine2->isPlugged())) {
        // With both engines plugged, engine 2 takes the reading. readCommand() decides the ID
        // prefix by the same test, so the bytes suit the engine they are queued for; change both
        // together.
        engine(m_engine2->isPlugged() ? 2 : 1)->queueReading(bytes);
        return true;
    }
    if (reader == "camera" && m_camera->isPlugged()) {
        m_camera->queueReading(bytes);
        return true;
    }
    // Reached for an unknown reader name as well as for an unplugged one.
    return false;
}

QByteArray SimPeripherals::readCommand(const QByteArray& reader, const QByteArray& kind,
                                       const QByteArray& text)
{
    // A Bluetooth scanner's frames carry disc and card codes only: the
    // patient form takes IDs from the wired readers and the camera.
    if (reader == "bluetooth" && kind == "id")
        return "error: the Bluetooth scanner sends no patient IDs";
    const bool model2 = reader == "engine" && m_engine2->isPlugged();
    const QByteArray bytes = reading(kind, text, model2);
    if (bytes.isEmpty())
        return "error: no kind " + kind;
    return deliver(reader, bytes) ? QByteArray("ok") : "error: no " + reader + " plugged";
}

QByteArray SimPeripherals::control(const QByteArray& command)
{
    // split() keeps empty parts, so joining the words again restores the text exactly: "id A  B"
    // still delivers both spaces.
    const QList<QByteArray> words = command.split(' ');
    const QByteArray verb = words.value(0);
    // A wrong number of words matches no branch and ends in the null answer at the bottom, as for
    // a foreign verb.
    if ((verb == "plug" || verb == "unplug") && words.size() == 2)
        return plugCommand(verb == "plug", words.at(1));
    if (verb == "paper" && (words.value(1) == "out" || words.value(1) == "in") &&
        words.size() == 2) {
        m_printer->setPaperOut(words.at(1) == "out");
        return "ok";
    }
    if (verb == "receipt" && words.size() == 1)
        return m_printer->renderReceipt(SimPrinter::receiptFile()) ? "ok" : "error: no receipt";
    if (verb == "id" && words.size() >= 2)
        return readCommand("scanner", "id", words.mid(1).join(' '));
    if ((verb == "scan" || verb == "engine" || verb == "camera") && words.size() >= 3)
        return readCommand(verb == "scan" ? QByteArray("scanner") : verb, words.at(1),
                           words.mid(2).join(' '));
    if (verb == "module")
        return m_module->control(words.mid(1));
    // Must come before the plain bt branch. "bt disc X" has three words and becomes a reading,
    // while "bt send X" and the shorter "bt connect" fall through to the client's own control().
    // "bt id X" also enters here and is refused by readCommand().
    if (verb == "bt" && words.size() >= 3 && words.at(1) != "send")
        return readCommand("bluetooth", words.at(1), words.mid(2).join(' '));
    if (verb == "bt")
        return m_bluetooth->control(words.mid(1));
    return QByteArray();
}
