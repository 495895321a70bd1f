#include "usbctl.h"

#include "platform/systempaths.h"

#include <QDir>
#include <QRegularExpression>

USBCtl* USBCtl::_instance = nullptr;

USBCtl* USBCtl::Instance()
{
    if (!_instance)
        _instance = new USBCtl;
    return _instance;
}

QString USBCtl::USBname()
{
    // Partition nodes only (sda1 to sdz9): a stick without a partition
    // table shows only its whole-disk node and is not used.
    static const QRegularExpression partition(QStringLiteral("^sd[a-z][1-9]$"));
    const QStringList nodes =
        QDir(SystemPaths::map(QStringLiteral("/dev/")))
            .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name)
            .filter(partition);
    return nodes.isEmpty() ? QString()
                           : QStringLiteral("/media/") + nodes.first() + QLatin1Char('/');
}
