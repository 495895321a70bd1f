/*
 * Builds the two contact lines from language, machine type and mail address; the overloads without
 * parameters read these from the settings at each call, so a change shows the next time.
 */
#include "servicecontact.h"

#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"

QString ServiceContact::firstLine(int language, int machineType)
{
    // The Chinese lines are the brand's own wording and are not translated.
    if (language == InterfaceLanguage::CH)
        return machineType == 0 ? QStringLiteral("请联系官微《Vextal客户服务中心》")
                                : QStringLiteral("请联系当地经销商");
    return tr("请联系当地经销商");
}

QString ServiceContact::secondLine(int language, int machineType, const QString& mail)
{
    // Only machine type 0 outside Chinese has a second line; callers must expect an empty string
    // otherwise.
    if (language == InterfaceLanguage::CH || machineType != 0)
        return QString();
    return tr("或%1").arg(mail);
}

QString ServiceContact::firstLine()
{
    return firstLine(InterfaceLanguage::current(), DeviceSettingIni::Instance()->getMachinetype());
}

QString ServiceContact::secondLine()
{
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    return secondLine(InterfaceLanguage::current(), settings->getMachinetype(),
                      settings->getServiceMail());
}
