/*
 * Holds the device's settings in one ini file behind typed getters and setters. A table gives each
 * key its read default, first-run value and factory value; getters fall back on it through read(),
 * while writeFirstRun() and RestoreFac() walk it from top to bottom. Setters other than
 * setSpongetips() go through write(), which stores a group of keys and syncs once under the mutex.
 * Instance() fills a missing file and then hands the scrambler key to CfgEncrypt. Each change
 * raises a process-wide count that callers can compare.
 */
#include "devicesettingini.h"

#include "common/netaddress.h"
#include "common/processinstance.h"
#include "config/cfgencrypt.h"
#include "config/configdefaults.h"
#include "config/inifile.h"
#include "platform/systempaths.h"

#include <QDebug>
#include <QFile>
#include <QHash>
#include <QSettings>

#include <atomic>
#include <vector>

namespace {

// One key of "./Setting.ini": its read default (whose type is the key's
// type), the value the first run writes and the value the factory restore
// writes; an invalid QVariant means "not written" / "kept".
struct SettingKey
{
    const char* key;
    // Returned by read() while the file lacks the key, whatever the other two columns say.
    QVariant readDefault;
    // With an invalid value here the key stays out of a new file, so its reads go on following
    // readDefault.
    QVariant firstRun;
    QVariant factory;
    // When true, writeFirstRun() stores the machine id and ignores firstRun.
    bool firstRunIsMachineId = false;
};

// A default-constructed QVariant is invalid, which the isValid() tests take as nothing to write.
// An empty string in a row is a valid value, so it is written and clears what the key held.
const QVariant kNone;
const QString kEmpty;

// For keys whose missing, first-run and restored values agree.
SettingKey same(const char* key, const QVariant& value)
{
    return {key, value, value, value};
}

// Rows in first-run writing order, then the keys only their setters create.
const std::vector<SettingKey>& keyTable()
{
    const QString password = QString::fromLatin1(ConfigDefaults::kServicePassword);
    // Built at the first call and constant afterwards. The columns can differ: print/printtype
    // reads as 1 when the key is missing, yet first run and factory restore both write 0. A key
    // that a getter reads needs a row here, or readDefaultOf() has no default to give.
    static const std::vector<SettingKey> table = {
        {"device/deviceID", kEmpty, kEmpty, kNone, true},
        same("print/printtips", 0),
        {"print/printtype", 1, 0, 0},
        same("report/reporttitle", kEmpty),
        same("report/phone", kEmpty),
        same("report/dealer", kEmpty),
        same("report/species", 1),
        same("report/petname", 1),
        same("report/mastername", 1),
        same("report/id", 1),
        same("report/age", 1),
        same("report/sex", 1),
        same("lastupload/lastuploaddate", kEmpty),
        same("unit/unittype", 1),
        same("sound/volume", 1),
        same("lastcalibrate/lastcalibratetime", kEmpty),
        same("lastcalibrate/immlastcalibratetime", kEmpty),
        {"Language/languagetype", 0, 0, kNone},
        same("debug/touch", 0),
        same("lasttemp/lasttime", 0),
        same("lastreboot/lasttime", 0),
        same("lastrestore/lastrestoretime", 0u),
        same("time/auto", 1),
        same("Baudrate/rate", 0),
        same("sampletype/WholeBlood", 1),
        same("sampletype/Serum", 0),
        same("sampletype/Plasma", 0),
        same("Update/soft", kEmpty),
        same("Update/h606", kEmpty),
        same("Update/FPGA", kEmpty),
        same("Update/STM32", kEmpty),
        same("Update/softsize", 0),
        same("Update/h606size", 0),
        same("Update/FPGAsize", 0),
        same("Update/STM32size", 0),
        same("position/mcc", 0),
        same("position/mnc", 0),
        same("position/lac", 0u),
        same("position/ci", 0u),
        same("position/time", 0u),
        same("calibrate/password", password),
        same("Paneltypehelp/paneltypehelp", 0),
        same("check/error", 0),
        same("check/irerr", 0),
        same("Paneltypehelp/bluefilm", 0),
        same("Sponge/year", 0),
        same("Sponge/month", 0),
        same("check/0215error", 0),
        same("check/0216error", 0),
        same("check/0214error", 0),
        same("check/0207error", 0),
        same("Version/version", 0),
        same("report/BUN", 0),
        same("reference/big", 0),
        same("factoryreference/big", 0),
        {"Hardware/FPGA", 0, 0, kNone},
        {"Machine/type", 0, 0, kNone},
        same("swatch/swatchtype", 0),
        same("sales/message", kEmpty),
        {"coagulation/parm", 0, 0, kNone},
        same("unit/enzymes", 0),
        same("unit/ua", 0),
        same("Httpserver/postion", 0),
        {"position/iccid", kEmpty, kNone, kNone},
        {"CalibrateTime/NeedReset", 0, kNone, kNone},
        {"loginUser/name", kEmpty, kNone, kNone},
        {"net/ip", kEmpty, kNone, kNone},
        {"net/port", kEmpty, kNone, kNone},
        {"net/type", 0, kNone, kNone},
        {"net/way", 0, kNone, kNone},
        {"eth0/dhcp", 1, kNone, kNone},
        {"eth0/autoip", 1, kNone, kNone},
        {"eth0/ip", kEmpty, kNone, kNone},
        {"CalibrateSuccess/time", kEmpty, kNone, kNone},
        {"Inhub/ConnectType", 0, kNone, kNone},
        {"Inhub/IP", kEmpty, kNone, kNone},
        {"Inhub/Port", 0, kNone, kNone},
        {"Inhub/FrameMask", ConfigDefaults::kInHubFrameMask, kNone, kNone},
        {"NetConfig/ConnectType", 0, kNone, kNone},
        {"NetConfig/ConnectWay", 0, kNone, kNone},
        {"NetConfig/IP", kEmpty, kNone, kNone},
        {"NetConfig/Mask", kEmpty, kNone, kNone},
        {"NetConfig/Gateway", kEmpty, kNone, kNone},
        {"4GInfo/needUpdate", -1, kNone, kNone},
        {"security/scramblerkey", QString::fromLatin1(ConfigDefaults::kScramblerKey), kNone, kNone},
        {"security/codekey", QString::fromLatin1(ConfigDefaults::kCodeKey), kNone, kNone},
        {"service/mail", QString::fromLatin1(ConfigDefaults::kServiceMail), kNone, kNone},
        {"security/rootpassword", QString::fromLatin1(ConfigDefaults::kRootPassword), kNone, kNone},
        {"security/markerdigest", QString::fromLatin1(ConfigDefaults::kMarkerDigest), kNone, kNone},
        {"security/errquerydigest", QString::fromLatin1(ConfigDefaults::kErrorQueryDigest), kNone,
         kNone},
        {"security/servicecodekey", QString::fromLatin1(ConfigDefaults::kServiceCodeKey), kNone,
         kNone},
        {"security/servicecode", QString::fromLatin1(ConfigDefaults::kServiceCode), kNone, kNone},
        {"Httpserver/rackip0", QString::fromLatin1(ConfigDefaults::kRackAddresses[0]), kNone,
         kNone},
        {"Httpserver/rackip1", QString::fromLatin1(ConfigDefaults::kRackAddresses[1]), kNone,
         kNone},
        {"Httpserver/rackip2", QString::fromLatin1(ConfigDefaults::kRackAddresses[2]), kNone,
         kNone},
        {"Httpserver/rackip3", QString::fromLatin1(ConfigDefaults::kRackAddresses[3]), kNone,
         kNone},
        {"Httpserver/rackip4", QString::fromLatin1(ConfigDefaults::kRackAddresses[4]), kNone,
         kNone},
        {"security/deletecode1", QString::fromLatin1(ConfigDefaults::kDeleteCode1), kNone, kNone},
        {"security/deletecode2", QString::fromLatin1(ConfigDefaults::kDeleteCode2), kNone, kNone},
        {"security/switchcode1", QString::fromLatin1(ConfigDefaults::kSwitchCode1), kNone, kNone},
        {"security/switchcode2", QString::fromLatin1(ConfigDefaults::kSwitchCode2), kNone, kNone},
        {"factory/pcaddress", QString::fromLatin1(ConfigDefaults::kEngineeringPc), kNone, kNone},
        {"factory/brokerport", ConfigDefaults::kEngineeringBrokerPort, kNone, kNone},
    };
    return table;
}

// By name, through an index made once: the links read settings for every
// message of a batch.
QVariant readDefaultOf(const char* key)
{
    // C++ runs the initialiser of a function-local static once, even when several threads arrive
    // together, so the index needs no lock of its own.
    static const QHash<QByteArray, QVariant> defaults = [] {
        QHash<QByteArray, QVariant> index;
        for (const SettingKey& row : keyTable())
            index.insert(QByteArray(row.key), row.readDefault);
        return index;
    }();
    // fromRawData() wraps the caller's characters without copying them; that holds because the
    // array is used for this lookup only.
    const auto it = defaults.constFind(QByteArray::fromRawData(key, qstrlen(key)));
    if (it != defaults.constEnd())
        return *it;
    // The invalid result converts to 0 or an empty string, so a misspelt key shows up as this
    // warning and not as a failure in the getter.
    qWarning() << "no such settings key" << key;
    return QVariant();
}

// Kept inside a function so that the source exists before its first use, even when it is set while
// other statics are still being made.
std::function<QString()>& machineIdSource()
{
    // What the result database says while it holds no machine id.
    static std::function<QString()> source = [] { return QStringLiteral("unset"); };
    return source;
}

} // namespace

// The first-run set is written once the instance is reachable: fetching the
// machine id opens the database, whose code may ask for the settings too.
// The scrambler key is taken here, at start-up, before any line is written.
namespace {

// Created by the first Instance() call of any thread; the store goes at exit.
ProcessInstance<DeviceSettingIni, true> s_instance{&DeviceSettingIni::resetInstanceForTest};
// Belongs to the process and not to the instance, so the count goes on rising when
// resetInstanceForTest() makes way for a new object.
std::atomic<quint64> s_changes{0};

} // namespace

DeviceSettingIni* DeviceSettingIni::Instance()
{
    return s_instance.get([] {
        auto* settings = new DeviceSettingIni;
        if (!QFile::exists(SystemPaths::map(kFileName)))
            settings->writeFirstRun();
        // Set once for each instance, from the file or else the built-in default. reloadIni()
        // leaves skey alone, so an edited key takes effect with the next instance.
        CfgEncrypt::skey = settings->getScramblerKey();
        return settings;
    });
}

void DeviceSettingIni::resetInstanceForTest()
{
    delete s_instance.take();
}

// Only writeFirstRun() asks the source, so it has to be set before the first Instance() call; on a
// device without a settings file the id is otherwise stored as "unset".
void DeviceSettingIni::setMachineIdSource(std::function<QString()> source)
{
    machineIdSource() = std::move(source);
}

DeviceSettingIni::DeviceSettingIni()
{
    // Opening is the same work as a later reload, so the change count rises here as well.
    reloadIni();
}

DeviceSettingIni::~DeviceSettingIni() = default;

void DeviceSettingIni::writeFirstRun()
{
    // Fetched before the lock is taken: the source may lead back to a getter, and QMutex is not
    // recursive, so the same thread would wait for itself.
    const QString machineId = machineIdSource()();
    QMutexLocker lock(&m_mutex);
    for (const SettingKey& row : keyTable()) {
        // Tested first because this row also has a valid firstRun, an empty string, that would be
        // stored instead of the id.
        if (row.firstRunIsMachineId)
            settings->setValue(row.key, machineId);
        else if (row.firstRun.isValid())
            settings->setValue(row.key, row.firstRun);
    }
    IniFile::sync(*settings);
    changed();
}

// Overwrites the keys that have a factory value and leaves the others as the device has them,
// among them the device id, the language, the network groups and the security group. The
// calibration password does have one and returns to the built-in password.
void DeviceSettingIni::RestoreFac()
{
    QMutexLocker lock(&m_mutex);
    for (const SettingKey& row : keyTable()) {
        if (row.factory.isValid())
            settings->setValue(row.key, row.factory);
    }
    IniFile::sync(*settings);
    changed();
}

void DeviceSettingIni::reloadIni()
{
    QMutexLocker lock(&m_mutex);
    // The old store goes before the new one opens: its destructor writes pending values, such as
    // those of setSpongetips(), and the reload then finds them in the file.
    settings.reset();
    settings = IniFile::open(kFileName);
    changed();
}

// The number means nothing by itself; a caller that remembers an earlier one and now gets another
// knows that its copies of the settings may be stale. It takes no lock, so it is cheap to ask
// often.
quint64 DeviceSettingIni::changes()
{
    return s_changes.load(std::memory_order_acquire);
}

// Callers hold the mutex and have already put the new values in the store. A thread that sees the
// new count and then reads has to wait for that mutex, so it gets the new values and not the old
// ones.
void DeviceSettingIni::changed()
{
    s_changes.fetch_add(1, std::memory_order_acq_rel);
}

// The getters all come through here. The lock covers one key, so a getter for a group of keys
// takes it once per key.
QVariant DeviceSettingIni::read(const char* key)
{
    QMutexLocker lock(&m_mutex);
    // The default is looked up even when the file has the key, so a key without a table row logs
    // its warning at each read.
    return settings->value(key, readDefaultOf(key));
}

int DeviceSettingIni::readInt(const char* key)
{
    // Text that is no number gives 0 here, not the key's read default, because the default
    // replaces a missing key only.
    return read(key).toInt();
}

// For keys with an unsigned default: numbers above 2147483647 do not fit the int that readInt()
// returns.
unsigned int DeviceSettingIni::readUInt(const char* key)
{
    return read(key).toUInt();
}

QString DeviceSettingIni::readString(const char* key)
{
    return read(key).toString();
}

// Keys passed together go in under one lock and reach the file in one sync, so a group belongs in
// a single call. Values are not compared with the stored ones: writing the same number again still
// syncs and raises the count.
bool DeviceSettingIni::write(std::initializer_list<std::pair<const char*, QVariant>> values)
{
    QMutexLocker lock(&m_mutex);
    for (const auto& [key, value] : values)
        settings->setValue(key, value);
    const bool synced = IniFile::sync(*settings);
    // Raised even after a failed sync, since the store in memory already holds the new values and
    // getters return them. A false result therefore means not on disk, not that the old values are
    // back.
    changed();
    return synced;
}

// clang-format off
QString DeviceSettingIni::getDeviceID() { return readString("device/deviceID"); }
// Replaces the machine id that the first run stored under this key.
bool DeviceSettingIni::setDeviceID(const QString& v) { return write({{"device/deviceID", v}}); }
int DeviceSettingIni::getPrinttips() { return readInt("print/printtips"); }
bool DeviceSettingIni::setPrinttips(int v) { return write({{"print/printtips", v}}); }
int DeviceSettingIni::getPrinttype() { return readInt("print/printtype"); }
bool DeviceSettingIni::setPrinttype(int v) { return write({{"print/printtype", v}}); }
QString DeviceSettingIni::getLastuploaddate() { return readString("lastupload/lastuploaddate"); }
bool DeviceSettingIni::setLastuploaddate(const QString& v) { return write({{"lastupload/lastuploaddate", v}}); }
int DeviceSettingIni::getUnittype() { return readInt("unit/unittype"); }
bool DeviceSettingIni::setUnittype(int v) { return write({{"unit/unittype", v}}); }
int DeviceSettingIni::getVolume() { return readInt("sound/volume"); }
bool DeviceSettingIni::setVolume(int v) { return write({{"sound/volume", v}}); }
QString DeviceSettingIni::getLastCalibratetime() { return readString("lastcalibrate/lastcalibratetime"); }
bool DeviceSettingIni::setLastCalibratetime(const QString& v) { return write({{"lastcalibrate/lastcalibratetime", v}}); }
QString DeviceSettingIni::getLastImmCalibratetime() { return readString("lastcalibrate/immlastcalibratetime"); }
bool DeviceSettingIni::setLastImmCalibratetime(const QString& v) { return write({{"lastcalibrate/immlastcalibratetime", v}}); }
// The chosen language outlives a factory restore, as its row has no factory value.
int DeviceSettingIni::getLanguage() { return readInt("Language/languagetype"); }
bool DeviceSettingIni::setLanguage(int v) { return write({{"Language/languagetype", v}}); }
int DeviceSettingIni::getdebug() { return readInt("debug/touch"); }
bool DeviceSettingIni::setdebug(int v) { return write({{"debug/touch", v}}); }
int DeviceSettingIni::getLastTemptime() { return readInt("lasttemp/lasttime"); }
bool DeviceSettingIni::setLastTemptime(int v) { return write({{"lasttemp/lasttime", v}}); }
// Shares the name lasttime with the temperature key; the group in front of it keeps the two apart.
int DeviceSettingIni::getLastReboottime() { return readInt("lastreboot/lasttime"); }
bool DeviceSettingIni::setReboottime(int v) { return write({{"lastreboot/lasttime", v}}); }
unsigned int DeviceSettingIni::getLastrestoretime() { return readUInt("lastrestore/lastrestoretime"); }
bool DeviceSettingIni::setLastrestoretime(unsigned int v) { return write({{"lastrestore/lastrestoretime", v}}); }
int DeviceSettingIni::getTimeState() { return readInt("time/auto"); }
bool DeviceSettingIni::setTimeState(int v) { return write({{"time/auto", v}}); }
int DeviceSettingIni::getRate() { return readInt("Baudrate/rate"); }
bool DeviceSettingIni::setRate(int v) { return write({{"Baudrate/rate", v}}); }
// The text and the size for an update part are separate keys, so storing both takes two setter
// calls, each with its own sync.
QString DeviceSettingIni::getUpdate_soft() { return readString("Update/soft"); }
bool DeviceSettingIni::setUpdate_soft(const QString& v) { return write({{"Update/soft", v}}); }
QString DeviceSettingIni::getUpdate_h606() { return readString("Update/h606"); }
bool DeviceSettingIni::setUpdate_h606(const QString& v) { return write({{"Update/h606", v}}); }
QString DeviceSettingIni::getUpdate_FPGA() { return readString("Update/FPGA"); }
bool DeviceSettingIni::setUpdate_FPGA(const QString& v) { return write({{"Update/FPGA", v}}); }
QString DeviceSettingIni::getUpdate_STM32() { return readString("Update/STM32"); }
bool DeviceSettingIni::setUpdate_STM32(const QString& v) { return write({{"Update/STM32", v}}); }
int DeviceSettingIni::getUpdate_softsize() { return readInt("Update/softsize"); }
bool DeviceSettingIni::setUpdate_softsize(int v) { return write({{"Update/softsize", v}}); }
int DeviceSettingIni::getUpdate_h606size() { return readInt("Update/h606size"); }
bool DeviceSettingIni::setUpdate_h606size(int v) { return write({{"Update/h606size", v}}); }
int DeviceSettingIni::getUpdate_FPGAsize() { return readInt("Update/FPGAsize"); }
bool DeviceSettingIni::setUpdate_FPGAsize(int v) { return write({{"Update/FPGAsize", v}}); }
int DeviceSettingIni::getUpdate_STM32size() { return readInt("Update/STM32size"); }
bool DeviceSettingIni::setUpdate_STM32size(int v) { return write({{"Update/STM32size", v}}); }
// First run writes the built-in password into the file, so a new default in a later build does not
// reach devices that already have one stored.
QString DeviceSettingIni::getcalibratepassword() { return readString("calibrate/password"); }
bool DeviceSettingIni::setcalibratepassword(const QString& v) { return write({{"calibrate/password", v}}); }
int DeviceSettingIni::getPanelTypeHelpIsNeed() { return readInt("Paneltypehelp/paneltypehelp"); }
bool DeviceSettingIni::setPanelTypeHelpIsNeed(int v) { return write({{"Paneltypehelp/paneltypehelp", v}}); }
int DeviceSettingIni::getBluefilmPrompt() { return readInt("Paneltypehelp/bluefilm"); }
bool DeviceSettingIni::setBluefilmPrompt(int v) { return write({{"Paneltypehelp/bluefilm", v}}); }
int DeviceSettingIni::getSwatchtype() { return readInt("swatch/swatchtype"); }
bool DeviceSettingIni::setSwatchtype(int v) { return write({{"swatch/swatchtype", v}}); }
int DeviceSettingIni::getCheckerror() { return readInt("check/error"); }
bool DeviceSettingIni::setCheckerror(int v) { return write({{"check/error", v}}); }
int DeviceSettingIni::getCheckirerr() { return readInt("check/irerr"); }
bool DeviceSettingIni::setCheckirerr(int v) { return write({{"check/irerr", v}}); }
int DeviceSettingIni::getCheck0215error() { return readInt("check/0215error"); }
bool DeviceSettingIni::setCheck0215error(int v) { return write({{"check/0215error", v}}); }
int DeviceSettingIni::getCheck0216error() { return readInt("check/0216error"); }
bool DeviceSettingIni::setCheck0216error(int v) { return write({{"check/0216error", v}}); }
int DeviceSettingIni::getCheck0214error() { return readInt("check/0214error"); }
bool DeviceSettingIni::setCheck0214error(int v) { return write({{"check/0214error", v}}); }
int DeviceSettingIni::getCheck0207error() { return readInt("check/0207error"); }
bool DeviceSettingIni::setCheck0207error(int v) { return write({{"check/0207error", v}}); }
int DeviceSettingIni::getVersion() { return readInt("Version/version"); }
bool DeviceSettingIni::setVersion(int v) { return write({{"Version/version", v}}); }
int DeviceSettingIni::getBUN() { return readInt("report/BUN"); }
bool DeviceSettingIni::setBUN(int v) { return write({{"report/BUN", v}}); }
int DeviceSettingIni::getReference() { return readInt("reference/big"); }
bool DeviceSettingIni::setReference(int v) { return write({{"reference/big", v}}); }
int DeviceSettingIni::getfactoryReference() { return readInt("factoryreference/big"); }
bool DeviceSettingIni::setfactoryReference(int v) { return write({{"factoryreference/big", v}}); }
// One write() for both keys gives one sync and one step of the change count, where the two single
// setters would make two of each.
bool DeviceSettingIni::setReferences(int user, int factory) { return write({{"reference/big", user}, {"factoryreference/big", factory}}); }
// Like the machine type and the coagulation setting, this starts as 0 in a new file and is kept by
// RestoreFac().
int DeviceSettingIni::getFPGA() { return readInt("Hardware/FPGA"); }
bool DeviceSettingIni::setFPGA(int v) { return write({{"Hardware/FPGA", v}}); }
int DeviceSettingIni::getMachinetype() { return readInt("Machine/type"); }
bool DeviceSettingIni::setMachinetype(int v) { return write({{"Machine/type", v}}); }
QString DeviceSettingIni::getMessage() { return readString("sales/message"); }
bool DeviceSettingIni::setMessage(const QString& v) { return write({{"sales/message", v}}); }
int DeviceSettingIni::getCoagulation() { return readInt("coagulation/parm"); }
bool DeviceSettingIni::setCoagulation(int v) { return write({{"coagulation/parm", v}}); }
int DeviceSettingIni::getEnzymes() { return readInt("unit/enzymes"); }
bool DeviceSettingIni::setEnzymes(int v) { return write({{"unit/enzymes", v}}); }
int DeviceSettingIni::getUA() { return readInt("unit/ua"); }
bool DeviceSettingIni::setUA(int v) { return write({{"unit/ua", v}}); }
int DeviceSettingIni::getNeedResetCaliTime() { return readInt("CalibrateTime/NeedReset"); }
bool DeviceSettingIni::setNeedResetCaliTime(int v) { return write({{"CalibrateTime/NeedReset", v}}); }
QString DeviceSettingIni::getLoginUserName() { return readString("loginUser/name"); }
bool DeviceSettingIni::setLoginUserName(const QString& v) { return write({{"loginUser/name", v}}); }
// Kept by a factory restore, while the two times of the lastcalibrate group are cleared by it.
QString DeviceSettingIni::GetLastCalibrateSuccess() { return readString("CalibrateSuccess/time"); }
bool DeviceSettingIni::setLastCalibrateSuccess(const QString& v) { return write({{"CalibrateSuccess/time", v}}); }
// Gives -1 until Set4GInfo() has stored a number, which tells a key that was not set from a stored
// 0.
int DeviceSettingIni::Get4GInfo() { return readInt("4GInfo/needUpdate"); }
bool DeviceSettingIni::Set4GInfo(int v) { return write({{"4GInfo/needUpdate", v}}); }
// The spelling "postion" is part of the file format: under another name, files already written
// would read as 0.
int DeviceSettingIni::getHttpServerPos() { return readInt("Httpserver/postion"); }
bool DeviceSettingIni::setHttpServerPos(int v) { return write({{"Httpserver/postion", v}}); }

QString DeviceSettingIni::getRackAddress(int position)
{
    // Positions 1 to 4 have their own key; the rest share index 0, so 3 reads rackip3 while 0, 5
    // and -1 read rackip0. This also keeps the index inside the five built-in addresses.
    const int index = position >= 1 && position <= 4 ? position : 0;
    // Held in a named variable because constData() points into it, and the pointer has to stay
    // valid through readString().
    const QByteArray key = "Httpserver/rackip" + QByteArray::number(index);
    const QString address = readString(key.constData());
    // Stored text that is no IPv4 address, an empty string for example, is passed over for the
    // built-in address of the same index.
    if (NetAddress::isIPv4(address))
        return address;
    qWarning().noquote() << QString("%1 is not an IPv4 address: the built-in one is used")
                                .arg(QString::fromLatin1(key));
    return QString::fromLatin1(ConfigDefaults::kRackAddresses[index]);
}
// This getter and those down to getEngineeringBrokerPort() have no setter: a device differs from
// the built-in values only where its file holds the key. First run does not write these keys and a
// factory restore does not touch them.
QString DeviceSettingIni::getScramblerKey() { return readString("security/scramblerkey"); }
QString DeviceSettingIni::getCodeKey() { return readString("security/codekey"); }
QString DeviceSettingIni::getServiceMail() { return readString("service/mail"); }
QString DeviceSettingIni::getRootPassword() { return readString("security/rootpassword"); }
QString DeviceSettingIni::getMarkerDigest() { return readString("security/markerdigest"); }
QString DeviceSettingIni::getErrorQueryDigest() { return readString("security/errquerydigest"); }
QString DeviceSettingIni::getServiceCodeKey() { return readString("security/servicecodekey"); }
QString DeviceSettingIni::getServiceCode() { return readString("security/servicecode"); }
QStringList DeviceSettingIni::getDeleteCodes()
{
    // The list follows the key numbers, so index 0 is deletecode1 and index 1 is deletecode2.
    return {readString("security/deletecode1"), readString("security/deletecode2")};
}
QStringList DeviceSettingIni::getSwitchCodes()
{
    // Ordered like the delete codes, with switchcode1 at index 0.
    return {readString("security/switchcode1"), readString("security/switchcode2")};
}
QString DeviceSettingIni::getEngineeringPc() { return readString("factory/pcaddress"); }
int DeviceSettingIni::getEngineeringBrokerPort() { return readInt("factory/brokerport"); }
// clang-format on

quint8 DeviceSettingIni::getInHubFrameMask()
{
    bool ok = false;
    // Uses read() and not readInt(), because ok is needed to tell a stored 0, which is a valid
    // mask, from text that fails to convert.
    const int mask = read("Inhub/FrameMask").toInt(&ok);
    // The conversion is decimal: 90 in the file is accepted, while 256, -1 and the text 0x5A lead
    // to the built-in mask.
    if (ok && mask >= 0 && mask <= 0xFF)
        return quint8(mask);
    qWarning() << "Inhub/FrameMask is not one byte, using" << ConfigDefaults::kInHubFrameMask;
    return quint8(ConfigDefaults::kInHubFrameMask);
}

HosptialInfo DeviceSettingIni::getHosptialinfo()
{
    // Filled by position, so the order here has to follow the field order of the struct; the
    // setter below goes by field name.
    return {readString("report/reporttitle"), readString("report/phone"),
            readString("report/dealer")};
}

bool DeviceSettingIni::setHosptialinfo(HosptialInfo info)
{
    // The three texts go in one call, so a reader of the file does not find a new title beside an
    // old phone number after a sync.
    return write({{"report/reporttitle", info.reporttitle},
                  {"report/phone", info.phone},
                  {"report/dealer", info.dealer}});
}

PatientInfoInput DeviceSettingIni::getPatientInfoInput()
{
    // All six values are int, so the compiler would not notice two of them swapped; keep them in
    // the order of the struct's fields.
    return {readInt("report/species"), readInt("report/petname"), readInt("report/mastername"),
            readInt("report/id"),      readInt("report/age"),     readInt("report/sex")};
}

bool DeviceSettingIni::setPatientInfoInput(const PatientInfoInput& input)
{
    return write({{"report/species", input.species},
                  {"report/petname", input.petname},
                  {"report/mastername", input.mastername},
                  {"report/id", input.id},
                  {"report/age", input.age},
                  {"report/sex", input.sex}});
}

SampleTypeSelect DeviceSettingIni::getSampleTypeSelect()
{
    // A new or restored file gives 1, 0, 0: whole blood selected and the other two not.
    return {readInt("sampletype/WholeBlood"), readInt("sampletype/Serum"),
            readInt("sampletype/Plasma")};
}

bool DeviceSettingIni::setSampleTypeSelect(const SampleTypeSelect& select)
{
    // The flags are stored as given, with no check that just one of them is set.
    return write({{"sampletype/WholeBlood", select.WholeBlood},
                  {"sampletype/Serum", select.Serum},
                  {"sampletype/Plasma", select.Plasma}});
}

Position DeviceSettingIni::getPosition()
{
    // lac, ci and time are read as unsigned to match their 0u defaults. After a factory restore
    // the five numbers are 0 while iccid keeps its text, as that row has no factory value.
    return {readInt("position/mcc"), readInt("position/mnc"),   readUInt("position/lac"),
            readUInt("position/ci"), readUInt("position/time"), readString("position/iccid")};
}

bool DeviceSettingIni::setPosition(Position position)
{
    return write({{"position/mcc", position.mcc},
                  {"position/mnc", position.mnc},
                  {"position/lac", position.lac},
                  {"position/ci", position.ci},
                  {"position/iccid", position.iccid},
                  {"position/time", position.time}});
}

Sponge DeviceSettingIni::getSpongetips()
{
    // 0 and 0 mean that no date has been stored since first run or the last restore.
    return {readInt("Sponge/year"), readInt("Sponge/month")};
}

void DeviceSettingIni::setSpongetips(Sponge sponge)
{
    // Does not use write(), so there is no sync and no result. Getters see the new values at once;
    // they reach the file with the next sync, or when QSettings writes its pending changes by
    // itself.
    QMutexLocker lock(&m_mutex);
    settings->setValue("Sponge/year", sponge.year);
    settings->setValue("Sponge/month", sponge.month);
    changed();
}

NetLIS DeviceSettingIni::getNet()
{
    // The port is text here, unlike the hub's port in getInHubInfo(), which is a number.
    return {readString("net/ip"), readString("net/port"), readInt("net/type"), readInt("net/way")};
}

bool DeviceSettingIni::setNet(NetLIS net)
{
    return write(
        {{"net/ip", net.ip}, {"net/port", net.port}, {"net/type", net.type}, {"net/way", net.way}});
}

NetInHubInfo DeviceSettingIni::getInHubInfo()
{
    // The group's fourth key, FrameMask, is not part of this record; getInHubFrameMask() reads and
    // checks it.
    return {readInt("Inhub/ConnectType"), readString("Inhub/IP"), readInt("Inhub/Port")};
}

bool DeviceSettingIni::setInHubInfo(NetInHubInfo info)
{
    // FrameMask is left out, so storing new connection data does not disturb a mask set for the
    // device.
    return write({{"Inhub/ConnectType", info.ConnectType},
                  {"Inhub/IP", info.IP},
                  {"Inhub/Port", info.Port}});
}

NetConfig DeviceSettingIni::getNetConfig()
{
    // The keys are absent until setNetConfig() stores them, and up to then the record reads as two
    // zeros and three empty strings.
    return {readInt("NetConfig/ConnectType"), readInt("NetConfig/ConnectWay"),
            readString("NetConfig/IP"), readString("NetConfig/Mask"),
            readString("NetConfig/Gateway")};
}

bool DeviceSettingIni::setNetConfig(NetConfig config)
{
    // Type, way and the three addresses belong together, so they share one sync and one step of
    // the change count.
    return write({{"NetConfig/ConnectType", config.ConnectType},
                  {"NetConfig/ConnectWay", config.ConnectWay},
                  {"NetConfig/IP", config.IP},
                  {"NetConfig/Mask", config.Mask},
                  {"NetConfig/Gateway", config.Gateway}});
}

// The three results are assigned on each call; a file without the keys gives 1, 1 and an empty
// address, whatever the caller's variables held before.
void DeviceSettingIni::getEth0Setting(int& dhcp, int& autoip, QString& ip)
{
    dhcp = readInt("eth0/dhcp");
    autoip = readInt("eth0/autoip");
    ip = readString("eth0/ip");
}

bool DeviceSettingIni::setEth0Param(int dhcp, int autoip, QString ip)
{
    // The address is stored as given, also when dhcp is 1, so it is still there when dhcp is later
    // turned off with the same text.
    return write({{"eth0/dhcp", dhcp}, {"eth0/autoip", autoip}, {"eth0/ip", ip}});
}
