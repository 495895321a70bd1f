/*
 * Supplies version and identity texts through one shared set of getters. Each board, module and
 * device accessor runs its getter at the moment of the call, so the text is as current as its
 * keeper. The software version is a constant and bypasses the getters.
 */
#include "deviceversions.h"

#include "config/devicesettingini.h"
#include "instrument/immunecomdata.h"
#include "instrument/mcuctl.h"
#include "instrument/tempctl.h"

const QString DeviceVersions::kSoftwareVersion = QStringLiteral("2.2.0.9");

QString DeviceVersions::softwarePart()
{
    return kSoftwareVersion.section('.', -1, -1);
}

QString DeviceVersions::mainBoard()
{
    return call(sources().mainBoard);
}

QString DeviceVersions::fpga()
{
    return call(sources().fpga);
}

QString DeviceVersions::immuneMachineId()
{
    return call(sources().immuneMachineId);
}

QString DeviceVersions::immuneHardware()
{
    return call(sources().immuneHardware);
}

QString DeviceVersions::deviceId()
{
    return call(sources().deviceId);
}

QString DeviceVersions::lastSix(const QString& id)
{
    return id.right(6);
}

void DeviceVersions::setSources(const Sources& newSources)
{
    // Replaces the whole set: a getter left empty in newSources yields the empty text, not its
    // default.
    sources() = newSources;
}

DeviceVersions::Sources DeviceVersions::defaultSources()
{
    Sources defaults;
    defaults.mainBoard = [] { return TempCtl::Instance()->Get606Version(); };
    defaults.fpga = [] { return McuCtl::Instance()->fpgaVersion; };
    defaults.deviceId = [] { return DeviceSettingIni::Instance()->getDeviceID(); };
    defaults.immuneMachineId = [] { return ImmuneComdata::Instance()->machineId.get(); };
    defaults.immuneHardware = [] { return ImmuneComdata::Instance()->hardwareVersion.get(); };
    return defaults;
}

DeviceVersions::Sources& DeviceVersions::sources()
{
    // Built from the defaults on first use, even when that use is setSources() itself.
    static Sources registered = defaultSources();
    return registered;
}

QString DeviceVersions::call(const Getter& getter)
{
    // Calling an empty std::function would throw, so it is tested first.
    return getter ? getter() : QString();
}
