#pragma once

#include <QString>
#include <QStringList>

// The USB devices as the kernel lists them under "/sys/bus/usb/devices/".
// Entries are listed in name order, so that the choice between two matching
// devices does not depend on the file system's own order.
namespace UsbDevices {

QStringList entries();
// The entry's "modalias" text (such as "usb:v1EABp1306d0100..."), empty
// when there is none.
QString modalias(const QString& entry);
// "/dev/ttyACMn" of the first CDC port under the entry whose device node
// exists, or an empty text.
QString acmPort(const QString& entry);

} // namespace UsbDevices
