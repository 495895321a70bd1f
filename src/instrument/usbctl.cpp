#include "usbctl.h"

#include "common/processinstance.h"
#include "platform/systempaths.h"

#include <QDir>
#include <QRegularExpression>

namespace {

// Created by the first Instance() call of any thread.
ProcessInstance<USBCtl> s_instance{&USBCtl::resetInstanceForTest};

} // namespace

USBCtl* USBCtl::Instance()
{
    return s_instance.get([] { return new USBCtl; });
}

void USBCtl::resetInstanceForTest()
{
    delete s_instance.take();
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
