/*
 * Builds and saves the hub connection choice: choice() makes the record, store() saves it and
 * reports a change, and storeHubAddress() replaces only the address.
 */
#include "inhubsettings.h"

namespace InHubSettings {

NetInHubInfo choice(bool manual, const QString& ip, const QString& portText)
{
    NetInHubInfo info;
    if (manual) {
        info.ConnectType = Manual;
        info.IP = ip;
        info.Port = portText.toInt();
        return info;
    }
    info.ConnectType = Automatic;
    info.Port = -1;
    return info;
}

bool store(const NetInHubInfo& info)
{
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    // Read before the write below, or there would be no earlier choice to compare with.
    const NetInHubInfo stored = settings->getInHubInfo();
    settings->setInHubInfo(info);
    return stored.ConnectType != info.ConnectType || stored.IP != info.IP ||
           stored.Port != info.Port;
}

void storeHubAddress(const QString& ip, int port)
{
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    // Starts from the stored record so that its ConnectType survives the write.
    NetInHubInfo info = settings->getInHubInfo();
    info.IP = ip;
    info.Port = port;
    settings->setInHubInfo(info);
}

} // namespace InHubSettings
