/*
 * Looks up USB devices by reading the kernel's folders afresh on each call, with every path passed
 * through SystemPaths::map(); the names from entries() are the keys for the other lookups.
 */
#include "usbdevices.h"

#include "platform/systempaths.h"

#include <QDir>
#include <QFile>

namespace {

const QString kDevicesFolder = QStringLiteral("/sys/bus/usb/devices/");

QStringList listFolder(const QString& folder)
{
    return QDir(SystemPaths::map(folder))
        .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

namespace UsbDevices {

QStringList entries()
{
    return listFolder(kDevicesFolder);
}

QString modalias(const QString& entry)
{
    QFile file(SystemPaths::map(kDevicesFolder + entry + QStringLiteral("/modalias")));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(file.readAll());
}

// An entry without a tty folder lists as empty and so gives no port. The existence check uses the
// mapped path, but the unmapped one is returned.
QString acmPort(const QString& entry)
{
    for (const QString& name : listFolder(kDevicesFolder + entry + QStringLiteral("/tty/"))) {
        const QString device = QStringLiteral("/dev/") + name;
        if (name.contains(QLatin1String("ttyACM")) && QFile::exists(SystemPaths::map(device)))
            return device;
    }
    return QString();
}

} // namespace UsbDevices
