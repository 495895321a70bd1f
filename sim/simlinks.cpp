/*
 * Ties the simulated network, Wi-Fi and modem together and puts them in the place of the host's
 * programs. After start(), programs run through SystemProcess are offered to play(), which hands
 * DHCP and PPP clients to the Wi-Fi or modem simulation. serve() adds a command server, and
 * control() turns text commands into calls on the two simulations, answering "ok" or "error" with
 * a hint. The installed hooks are global and point at this object, so the destructor removes them
 * before it stops the parts.
 */
#include "simlinks.h"

#include "simcommandserver.h"

#include "platform/simcommandbridge.h"

#include <QFileInfo>

namespace {

struct ModelName
{
    const char* name;
    SimModem::Model model;
};
// The names "modem plug" accepts; the usage text in modemControl() repeats them and has to be kept
// in step.
const ModelName kModels[] = {
    {"mu709s", SimModem::Model::HuaweiMU709s}, {"u9300c", SimModem::Model::LongshangU9300C},
    {"mf210", SimModem::Model::ZteMF210},      {"ad3812", SimModem::Model::ZteAD3812},
    {"me3630", SimModem::Model::ZteME3630},    {"ec200n", SimModem::Model::QuectelEC200N},
    {"ec200m", SimModem::Model::QuectelEC200M}};

struct DialName
{
    const char* name;
    SimModem::Dial dial;
};
const DialName kDials[] = {
    {"success", SimModem::Dial::Success}, {"timeout", SimModem::Dial::WriteTimeout},
    {"alarm", SimModem::Dial::Alarm},     {"context", SimModem::Dial::ContextError},
    {"silence", SimModem::Dial::Silence}, {"error", SimModem::Dial::UnknownError}};

// The modem's ports when a person plugs it: ttyUSB0 to ttyUSB2.
const QList<int> kPluggedPorts{0, 1, 2};

const char kWpa2Flags[] = "[WPA2-PSK-CCMP][ESS]";
const char kOpenFlags[] = "[ESS]";

} // namespace

// Without a bus from the caller the object makes and owns one. Members are built in declaration
// order, so m_ownUsb has to be declared before m_usb, and both the bus and the network before
// m_modem.
SimLinks::SimLinks(const QString& root, SimUsb* usb)
    : m_network(root), m_ownUsb(usb ? nullptr : std::make_unique<SimUsb>()),
      m_usb(usb ? usb : m_ownUsb.get()), m_wifi(&m_network), m_modem(m_usb, &m_network)
{
}

SimLinks::~SimLinks()
{
    // An object that was never started leaves hooks installed by another one alone.
    if (m_installed) {
        SystemProcess::setHostPlayer(nullptr);
        SimNetwork::uninstall();
    }
    m_server.reset();
    m_wifi.stop();
    m_modem.unplug();
}

bool SimLinks::start(bool supplicant)
{
    // Set first, so that the destructor removes the hooks even when the Wi-Fi start below fails.
    m_installed = true;
    m_network.install();
    SystemProcess::setHostPlayer([this](const QString& program, const QStringList& arguments,
                                        std::shared_ptr<SystemProcess::HostChannel> channel) {
        return play(program, arguments, std::move(channel));
    });
    // Without a supplicant the Wi-Fi part is not started and the result is true.
    return !supplicant || m_wifi.start();
}

bool SimLinks::serve()
{
    m_server = std::make_unique<SimCommandServer>(this, SimCommandBridge::socketPath());
    const bool listening = m_server->listen();
    // The Wi-Fi start stands first so that it runs even if the server could not listen; the other
    // way round, && would skip it.
    return m_wifi.start() && listening;
}

std::optional<CommandResult> SimLinks::answer(const QString& program, const QStringList& arguments)
{
    return m_network.answer(program, arguments);
}

std::shared_ptr<SystemProcess::HostProgram>
SimLinks::play(const QString& program, const QStringList& arguments,
               std::shared_ptr<SystemProcess::HostChannel> channel)
{
    // Only the file name counts, so "/sbin/udhcpc" and "udhcpc" are played alike.
    const QString name = QFileInfo(program).fileName();
    if (name == QLatin1String("udhcpc"))
        return m_wifi.playDhcp(arguments, std::move(channel));
    if (name == QLatin1String("pppd"))
        return m_modem.playPppd(arguments, std::move(channel));
    // No player for any other program.
    return nullptr;
}

QByteArray SimLinks::control(const QList<QByteArray>& words)
{
    if (words.value(0) == "wifi")
        return wifiControl(words);
    if (words.value(0) == "modem")
        return modemControl(words);
    // An empty answer marks a command that belongs to neither part, as distinct from an "error"
    // for a wrong one.
    return QByteArray();
}

QByteArray SimLinks::wifiControl(const QList<QByteArray>& words)
{
    const QByteArray verb = words.value(1);
    const QString ssid = QString::fromUtf8(words.value(2));
    if (verb == "add" && (words.size() == 3 || words.size() == 4)) {
        SimWifi::AccessPoint ap;
        ap.ssid = ssid;
        // Without a fourth word the key is empty and the network open: "wifi add Lab" answers "ok
        // Lab open".
        ap.key = QString::fromUtf8(words.value(3));
        ap.flags = QString::fromLatin1(ap.key.isEmpty() ? kOpenFlags : kWpa2Flags);
        m_wifi.addAccessPoint(ap);
        return "ok " + words.at(2) + (ap.key.isEmpty() ? " open" : " wpa2");
    }
    if (verb == "list" && words.size() == 2) {
        const QStringList names = m_wifi.namesInRange();
        const QString joined = m_wifi.associatedSsid();
        return "ok " + (names.isEmpty() ? QStringLiteral("none") : names.join(' ')).toUtf8() +
               ", joined " + (joined.isEmpty() ? QStringLiteral("none") : joined).toUtf8();
    }
    if ((verb == "lose" || verb == "back") && words.size() == 3) {
        m_wifi.setInRange(ssid, verb == "back");
        // Losing a network the station has not joined leaves its connection alone.
        if (verb == "lose" && m_wifi.associatedSsid() == ssid)
            m_wifi.dropStation();
        return "ok";
    }
    bool number = false;
    const int delay = words.value(2).toInt(&number);
    // The number flag is needed because "none" also converts to 0. "lease 0" sets a delay of 0,
    // "lease none" sets -1, and "lease -5" falls through to the usage text.
    if (verb == "lease" && words.size() == 3 && ((number && delay >= 0) || words.at(2) == "none")) {
        m_wifi.setLeaseDelay(number ? delay : -1);
        return "ok";
    }
    return "error: wifi add SSID [PASSWORD] | list | lose SSID | back SSID | lease MS|none";
}

QByteArray SimLinks::modemControl(const QList<QByteArray>& words)
{
    const QByteArray verb = words.value(1);
    if (verb == "plug" && words.size() <= 3) {
        // A bare "modem plug" plugs the mf210.
        const QByteArray name = words.value(2, "mf210");
        for (const ModelName& entry : kModels) {
            if (name == entry.name)
                return m_modem.plug(entry.model, kPluggedPorts)
                           ? "ok " + name
                           : "error: the modem cannot be plugged";
        }
        return "error: no modem model " + name;
    }
    if (verb == "unplug" && words.size() == 2) {
        m_modem.unplug();
        return "ok";
    }
    if (verb == "dial" && words.size() == 3) {
        // An unknown outcome matches no entry and ends at the usage text below.
        for (const DialName& entry : kDials) {
            if (words.at(2) == entry.name) {
                m_modem.setDialOutcome(entry.dial);
                return "ok";
            }
        }
    }
    if (verb == "hangup" && words.size() == 2) {
        m_modem.hangUp();
        return "ok";
    }
    return "error: modem plug [mu709s|u9300c|mf210|ad3812|me3630|ec200n|ec200m] | unplug | "
           "dial success|timeout|alarm|context|silence|error | hangup";
}
