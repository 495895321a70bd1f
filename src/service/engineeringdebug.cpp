/*
 * Helpers for engineering adjustments: value conversions, the temperature correction exchange, and
 * giving the wired interface the wireless one's MAC address. They are free functions that keep no
 * state between calls.
 */
#include "service/engineeringdebug.h"

#include "common/netaddress.h"
#include "instrument/comdata.h"
#include "instrument/tempctl.h"
#include "platform/clock.h"
#include "platform/eth0settingfile.h"
#include "platform/networkinterfaces.h"
#include "platform/systemcommand.h"

#include <QDebug>
#include <QStringList>

#include <cmath>

namespace EngineeringDebug {

namespace {

constexpr int kAfterCorrectionMs = 100;

} // namespace

// Cuts toward zero, so 37.9 gives 37. The value must not be negative, as the result is unsigned.
unsigned short setPointDegrees(double celsius)
{
    return static_cast<unsigned short>(std::trunc(celsius));
}

int correctionHundredths(double celsius)
{
    return static_cast<int>(std::trunc(celsius * 100));
}

// Success shows as -1 in the board's adjust value once the reply wait is over. That is judged
// before the new query goes out, so its answer cannot affect the result.
bool correctTemperature(double celsius)
{
    TempCtl* temp = TempCtl::Instance();
    temp->TempManualAdjust(correctionHundredths(celsius));
    Clock::sleepForReply(kAfterCorrectionMs);
    const bool corrected = Comdata::Instance()->tempAdjust() == -1;
    temp->TempQueryAdjust();
    return corrected;
}

// Ticks are hundredths of a second: 1234 gives "12.34" and 5 gives "00.05". Seconds do not roll
// into minutes, so 6000 gives "60.00".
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

// The setting file is saved before the interface is touched, so a file error leaves the running
// address as it was.
MacResult setWiredMac(const QString& eth0Mac, const QString& wlan0Mac)
{
    if (eth0Mac == wlan0Mac)
        return MacResult::Unchanged;
    if (!NetAddress::isMac(wlan0Mac))
        return MacResult::NoWirelessAddress;
    const QString mac = wlan0Mac.toUpper();
    Eth0SettingFile setting;
    if (!setting.load())
        return MacResult::FileError;
    setting.setMac(mac);
    if (!setting.save())
        return MacResult::FileError;
    const QString eth0 = QStringLiteral("eth0");
    SystemCommand::execute(QStringLiteral("ifconfig"),
                           {eth0, QStringLiteral("hw"), QStringLiteral("ether"), mac});
    const QString address = setting.address();
    if (NetAddress::isIPv4(address))
        SystemCommand::execute(QStringLiteral("ifconfig"), {eth0, address, QStringLiteral("up")});
    return MacResult::Set;
}

} // namespace EngineeringDebug
