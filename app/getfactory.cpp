/*
 * Takes an instrument's factory data from the USB stick into its settings. GetFactory() parses the
 * file into a map and works on copies of the two stored records, so a member missing from the file
 * keeps its present value. A table maps each known key to the fields it fills, and both records
 * are written back once, after the last member. The device id goes to its own settings as soon as
 * it is met.
 */
#include "getfactory.h"

#include "common/json.h"
#include "config/cfgsettingini.h"
#include "config/devicesettingini.h"
#include "instrument/usbctl.h"
#include "platform/systempaths.h"

#include <QFile>
#include <QMap>

#include <functional>

namespace {

using Store = std::function<void(McuCfg&, FacInf&, int)>;

// The integer members of config.bin and the record fields they fill; the
// wavelength values change only the factory record.
const QMap<QString, Store>& integerMembers()
{
    // The casts keep only the low bits: 300 for "ad340" is stored as 300 - 256 = 44.
    static const QMap<QString, Store> members = {
        {"ir", [](McuCfg& m, FacInf& f, int v) { m.ir = f.ir = quint16(v); }},
        {"cuv", [](McuCfg& m, FacInf& f, int v) { m.cuv_t = f.cuv_t = quint16(v); }},
        {"xdelay", [](McuCfg& m, FacInf& f, int v) { m.xdelay = f.xdelay = quint16(v); }},
        {"ad340", [](McuCfg&, FacInf& f, int v) { f.wl340 = quint8(v); }},
        {"ad405", [](McuCfg&, FacInf& f, int v) { f.wl405 = quint8(v); }},
        {"ad450", [](McuCfg&, FacInf& f, int v) { f.wl450 = quint8(v); }},
        {"ad505", [](McuCfg&, FacInf& f, int v) { f.wl505 = quint8(v); }},
        {"ad546", [](McuCfg&, FacInf& f, int v) { f.wl546 = quint8(v); }},
        {"ad600", [](McuCfg&, FacInf& f, int v) { f.wl600 = quint8(v); }},
        {"ad630", [](McuCfg&, FacInf& f, int v) { f.wl630 = quint8(v); }},
        {"ad700", [](McuCfg&, FacInf& f, int v) { f.wl700 = quint8(v); }},
        {"ad800", [](McuCfg&, FacInf& f, int v) { f.wl800 = quint8(v); }},
        {"p12v", [](McuCfg&, FacInf& f, int v) { f.p12V_threshold = quint16(v); }},
        {"n12v", [](McuCfg&, FacInf& f, int v) { f.n12V_threshold = quint16(v); }},
        {"agnd", [](McuCfg&, FacInf& f, int v) { f.IR_threshold = quint16(v); }},
    };
    return members;
}

// A JSON number or a text holding one; any other text gives 0.
int integerOf(const QVariant& value)
{
    // Spaces around the digits are dropped, so " 42 " gives 42. Text such as "4x" gives 0, and
    // that 0 is stored, unlike a missing member.
    if (value.typeId() == QMetaType::QString)
        return value.toString().trimmed().toInt();
    return value.toInt();
}

} // namespace

void GetFactory()
{
    const QString stickFolder = USBCtl::Instance()->USBname();
    if (stickFolder.isEmpty())
        return;
    QFile file(SystemPaths::map(stickFolder + QStringLiteral("config.bin")));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray text = file.readAll();
    file.close();
    const QVariantMap members = Json::parse(text).toMap();

    CfgSettingIni* cfg = CfgSettingIni::Instance();
    McuCfg mcu = cfg->getMcucfg();
    FacInf fac = cfg->getFacInf();
    for (auto it = members.cbegin(); it != members.cend(); ++it) {
        // The device id stays text. Keys outside the table are skipped; the contains() test is
        // needed because value() would return an empty function for them, and calling that throws.
        if (it.key() == QLatin1String("machineid"))
            DeviceSettingIni::Instance()->setDeviceID(it.value().toString());
        else if (integerMembers().contains(it.key()))
            integerMembers().value(it.key())(mcu, fac, integerOf(it.value()));
    }
    cfg->setMcucfg(mcu);
    cfg->setFacInf(fac);
}
