/*
 * Keeps the state of the simulated interfaces in an ini file and answers network commands from it.
 * The setters all go through write(), which stores one key and then rewrites the interface's
 * operstate file from the stored values. answer() uses the same setters for ifconfig and takes
 * what it prints from NetworkInterfaces::find(). install() hands the command layer a responder
 * that holds this object's pointer, so uninstall() has to be called before the object is
 * destroyed.
 */
#include "sim/simnetwork.h"

#include "platform/networkinterfaces.h"
#include "platform/systempaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

struct Default
{
    const char* name;
    const char* address;
    const char* mac;
    const char* gateway;
    bool up;
};

const Default kInterfaces[] = {
    {"eth0", "127.0.0.2", "02:00:00:00:00:02", "127.0.0.1", true},
    {"wlan0", "127.0.0.3", "02:00:00:00:00:03", "127.0.0.1", true},
    {"ppp0", "127.0.0.4", "02:00:00:00:00:04", "127.0.0.1", false},
};

CommandResult ok(const QByteArray& output = QByteArray())
{
    CommandResult result;
    result.recorded = true;
    result.output = output;
    return result;
}

} // namespace

SimNetwork::SimNetwork(const QString& root)
    : m_root(root), m_file(QDir(root).filePath(QStringLiteral("sim/network.ini")))
{
    QDir().mkpath(QFileInfo(m_file).path());
    reset();
}

QStringList SimNetwork::interfaceNames()
{
    QStringList names;
    for (const Default& d : kInterfaces)
        names << QString::fromLatin1(d.name);
    return names;
}

void SimNetwork::reset()
{
    QSettings state(m_file, QSettings::IniFormat);
    // Drops keys outside the defaults as well, so nothing set earlier survives a reset.
    state.clear();
    for (const Default& d : kInterfaces) {
        state.beginGroup(QString::fromLatin1(d.name));
        state.setValue("up", d.up);
        // Carrier starts out equal to the up flag, so ppp0 begins with neither.
        state.setValue("carrier", d.up);
        state.setValue("lease", true);
        state.setValue("address", QString::fromLatin1(d.address));
        state.setValue("netmask", QStringLiteral("255.255.255.0"));
        state.setValue("mac", QString::fromLatin1(d.mac));
        state.setValue("gateway", QString::fromLatin1(d.gateway));
        state.endGroup();
    }
    // state lives until the function ends, so its destructor would store the values only after the
    // loop below; sync() puts them in the file first.
    state.sync();
    for (const Default& d : kInterfaces)
        writeOperstate(QString::fromLatin1(d.name));
}

void SimNetwork::write(const QString& name, const QString& key, const QVariant& value)
{
    {
        // The inner scope destroys the QSettings, and so stores the value, before operstate is
        // worked out. A key such as "eth0/up" names the same entry as the groups in reset().
        QSettings state(m_file, QSettings::IniFormat);
        state.setValue(name + QLatin1Char('/') + key, value);
    }
    writeOperstate(name);
}

// "/sys/class/net/<name>/operstate": "up" while the interface is up with carrier.
void SimNetwork::writeOperstate(const QString& name)
{
    const QString path =
        QDir(m_root).filePath(QStringLiteral("sys/sys/class/net/%1/operstate").arg(name));
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    // Both flags are needed: up without carrier writes "down". A name without stored keys reads as
    // false and also gives "down".
    const bool up =
        read(name, QStringLiteral("up")).toBool() && read(name, QStringLiteral("carrier")).toBool();
    file.write(up ? "up\n" : "down\n");
}

QVariant SimNetwork::read(const QString& name, const QString& key) const
{
    QSettings state(m_file, QSettings::IniFormat);
    return state.value(name + QLatin1Char('/') + key);
}

void SimNetwork::setUp(const QString& name, bool up)
{
    write(name, QStringLiteral("up"), up);
}

void SimNetwork::setCarrier(const QString& name, bool carrier)
{
    write(name, QStringLiteral("carrier"), carrier);
}

void SimNetwork::setMac(const QString& name, const QString& mac)
{
    write(name, QStringLiteral("mac"), mac);
}

void SimNetwork::setLease(const QString& name, bool lease)
{
    write(name, QStringLiteral("lease"), lease);
}

std::optional<CommandResult> SimNetwork::answer(const QString& program,
                                                const QStringList& arguments)
{
    // value() yields an empty string past the end of the list, so short command lines need no
    // length checks here or below.
    const QString name = arguments.value(0);
    if (program == QLatin1String("ifconfig") && interfaceNames().contains(name)) {
        if (arguments.value(1) == QLatin1String("hw") && arguments.value(2) == "ether")
            setMac(name, arguments.value(3).toLower());
        // The word may stand anywhere after the name, and "up" wins if both are given. "ifconfig
        // eth0 hw ether 02:AA:00:00:00:01 up" thus stores the MAC in lower case and raises eth0 in
        // one call.
        if (arguments.contains(QLatin1String("up")))
            setUp(name, true);
        else if (arguments.contains(QLatin1String("down")))
            setUp(name, false);
        // Looked up after the changes, so the printed MAC and address are the new ones.
        const NetworkInterfaceInfo info = NetworkInterfaces::find(name);
        return ok(QStringLiteral("%1 HWaddr %2\n inet addr:%3 Mask:%4\n")
                      .arg(name, info.mac, info.ipv4.value(0), info.netmask)
                      .toLatin1());
    }
    if (program == QLatin1String("ip") &&
        arguments.mid(0, 3) == QStringList{"route", "show", "dev"}) {
        const QString device = arguments.value(3);
        const NetworkInterfaceInfo info = NetworkInterfaces::find(device);
        // A link that is down or has no address still succeeds, just with no route printed.
        if (!info.up || info.ipv4.isEmpty())
            return ok();
        return ok(QStringLiteral("default via %1 dev %2\n").arg(info.gateway, device).toLatin1());
    }
    if (program == QLatin1String("udhcpc")) {
        const int at = arguments.indexOf(QLatin1String("-i"));
        const QString device = at >= 0 ? arguments.value(at + 1) : QString();
        CommandResult result = ok();
        // Needs both the lease and the carrier; the up flag is not consulted. Without "-i" the
        // device is empty, no lease is found and the exit code is 1.
        if (!read(device, QStringLiteral("lease")).toBool() || !read(device, "carrier").toBool())
            result.exitCode = 1;
        return result;
    }
    // No value means the command is not answered here, unlike ok(), which is a success with empty
    // output.
    return std::nullopt;
}

void SimNetwork::install()
{
    SystemCommand::setHostResponder([this](const QString& program, const QStringList& arguments) {
        return answer(program, arguments);
    });
}

void SimNetwork::uninstall()
{
    SystemCommand::setHostResponder(nullptr);
}
