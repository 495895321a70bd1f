#include "service/engineeringdebug.h"

#include "common/netaddress.h"
#include "common/savefile.h"
#include "instrument/comdata.h"
#include "instrument/tempctl.h"
#include "platform/clock.h"
#include "platform/networkinterfaces.h"
#include "platform/systemcommand.h"
#include "platform/systempaths.h"

#include <QDebug>
#include <QFile>
#include <QStringList>

#include <cmath>

namespace EngineeringDebug {

namespace {

const char kSettingFile[] = "/etc/eth0-setting";
constexpr int kAfterCorrectionMs = 100;

} // namespace

unsigned short setPointDegrees(double celsius)
{
    return static_cast<unsigned short>(std::trunc(celsius));
}

int correctionHundredths(double celsius)
{
    return static_cast<int>(std::trunc(celsius * 100));
}

bool correctTemperature(double celsius)
{
    TempCtl* temp = TempCtl::Instance();
    temp->TempManualAdjust(correctionHundredths(celsius));
    Clock::sleepForReply(kAfterCorrectionMs);
    const bool corrected = Comdata::Instance()->tempAdjust() == -1;
    temp->TempQueryAdjust();
    return corrected;
}

QString stopwatchText(int ticks)
{
    return QStringLiteral("%1.%2")
        .arg(ticks / 100, 2, 10, QLatin1Char('0'))
        .arg(ticks % 100, 2, 10, QLatin1Char('0'));
}

QString interfaceMac(const QString& name)
{
    const NetworkInterfaceInfo info = NetworkInterfaces::find(name);
    if (!info.exists || info.mac.isEmpty()) {
        qDebug() << "mac ioctl error";
        return QString();
    }
    return info.mac.toLower();
}

MacResult setWiredMac(const QString& eth0Mac, const QString& wlan0Mac)
{
    if (eth0Mac == wlan0Mac)
        return MacResult::Unchanged;
    if (!NetAddress::isMac(wlan0Mac))
        return MacResult::NoWirelessAddress;
    const QString mac = wlan0Mac.toUpper();
    const QString path = SystemPaths::map(QString::fromLatin1(kSettingFile));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug() << "Cannot　open　eth0-setting";
        return MacResult::FileError;
    }
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    file.close();
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    const QString first = lines.value(0);
    QStringList rewritten{first, QStringLiteral("MAC=") + mac};
    rewritten << lines.mid(2);
    if (!SaveFile::writeWhole(path,
                              (rewritten.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8())) {
        qDebug() << "Cannot　open　eth0-setting";
        return MacResult::FileError;
    }
    const QString eth0 = QStringLiteral("eth0");
    SystemCommand::execute(QStringLiteral("ifconfig"),
                           {eth0, QStringLiteral("hw"), QStringLiteral("ether"), mac});
    const QString address = first.mid(3).trimmed();
    if (NetAddress::isIPv4(address))
        SystemCommand::execute(QStringLiteral("ifconfig"), {eth0, address, QStringLiteral("up")});
    return MacResult::Set;
}

} // namespace EngineeringDebug
