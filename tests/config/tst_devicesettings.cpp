// "./Setting.ini": first-run set, read defaults, factory restore, records,
// files of older installations, failed writes. Files are read back with
// Python's configparser, independently of QSettings.

#include "config/cfgencrypt.h"
#include "config/configdefaults.h"
#include "config/devicesettingini.h"
#include "store/sqliteinterface.h"
#include "testroot.h"
#include "tooling.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Getter = std::function<QVariant(DeviceSettingIni*)>;

// The key table: key, read default, first-run value, factory-restore value
// ("-" not written / kept), and the getter that reads the key.
struct Row
{
    // Section and key joined by a slash, the form parseIni returns, so a key can be looked up in
    // its map as it stands.
    QString key;
    // What the getter gives when the key is absent from an existing file. It is compared as text,
    // so 0 and 0u, or an empty and a null string, count as equal.
    QVariant readDefault;
    // May differ from the read default: print/printtype is written as 0 but reads as 1 when
    // absent, so a new file and a file without the key behave differently.
    QString firstRun;
    // For "-" factoryRestore skips the row and checks some of the kept keys by name instead.
    QString factory;
    Getter get;
};

// Wraps a getter without arguments. Settings that are fields of a record, or come back through
// reference arguments, need a lambda of their own in the table.
#define G(f) [](DeviceSettingIni* s) { return QVariant::fromValue(s->f()); }

const QString kPassword = QString::fromLatin1(ConfigDefaults::kServicePassword);

// The single list behind three tests: first run, missing keys and factory restore. A row added, or
// moved to or from "-", changes the totals 63 and 58 that two of them expect.
QList<Row> keyRows()
{
    return {
        {"device/deviceID", QString(), "unset", "-", G(getDeviceID)},
        {"print/printtips", 0, "0", "0", G(getPrinttips)},
        {"print/printtype", 1, "0", "0", G(getPrinttype)},
        {"report/reporttitle", QString(), "", "",
         [](DeviceSettingIni* s) { return QVariant(s->getHosptialinfo().reporttitle); }},
        {"report/phone", QString(), "", "",
         [](DeviceSettingIni* s) { return QVariant(s->getHosptialinfo().phone); }},
        {"report/dealer", QString(), "", "",
         [](DeviceSettingIni* s) { return QVariant(s->getHosptialinfo().dealer); }},
        {"report/species", 1, "1", "1",
         [](DeviceSettingIni* s) { return QVariant(s->getPatientInfoInput().species); }},
        {"report/petname", 1, "1", "1",
         [](DeviceSettingIni* s) { return QVariant(s->getPatientInfoInput().petname); }},
        {"report/mastername", 1, "1", "1",
         [](DeviceSettingIni* s) { return QVariant(s->getPatientInfoInput().mastername); }},
        {"report/id", 1, "1", "1",
         [](DeviceSettingIni* s) { return QVariant(s->getPatientInfoInput().id); }},
        {"report/age", 1, "1", "1",
         [](DeviceSettingIni* s) { return QVariant(s->getPatientInfoInput().age); }},
        {"report/sex", 1, "1", "1",
         [](DeviceSettingIni* s) { return QVariant(s->getPatientInfoInput().sex); }},
        {"lastupload/lastuploaddate", QString(), "", "", G(getLastuploaddate)},
        {"unit/unittype", 1, "1", "1", G(getUnittype)},
        {"sound/volume", 1, "1", "1", G(getVolume)},
        {"lastcalibrate/lastcalibratetime", QString(), "", "", G(getLastCalibratetime)},
        {"lastcalibrate/immlastcalibratetime", QString(), "", "", G(getLastImmCalibratetime)},
        {"Language/languagetype", 0, "0", "-", G(getLanguage)},
        {"debug/touch", 0, "0", "0", G(getdebug)},
        {"lasttemp/lasttime", 0, "0", "0", G(getLastTemptime)},
        {"lastreboot/lasttime", 0, "0", "0", G(getLastReboottime)},
        {"lastrestore/lastrestoretime", 0u, "0", "0", G(getLastrestoretime)},
        {"time/auto", 1, "1", "1", G(getTimeState)},
        {"Baudrate/rate", 0, "0", "0", G(getRate)},
        {"sampletype/WholeBlood", 1, "1", "1",
         [](DeviceSettingIni* s) { return QVariant(s->getSampleTypeSelect().WholeBlood); }},
        {"sampletype/Serum", 0, "0", "0",
         [](DeviceSettingIni* s) { return QVariant(s->getSampleTypeSelect().Serum); }},
        {"sampletype/Plasma", 0, "0", "0",
         [](DeviceSettingIni* s) { return QVariant(s->getSampleTypeSelect().Plasma); }},
        {"Update/soft", QString(), "", "", G(getUpdate_soft)},
        {"Update/h606", QString(), "", "", G(getUpdate_h606)},
        {"Update/FPGA", QString(), "", "", G(getUpdate_FPGA)},
        {"Update/STM32", QString(), "", "", G(getUpdate_STM32)},
        {"Update/softsize", 0, "0", "0", G(getUpdate_softsize)},
        {"Update/h606size", 0, "0", "0", G(getUpdate_h606size)},
        {"Update/FPGAsize", 0, "0", "0", G(getUpdate_FPGAsize)},
        {"Update/STM32size", 0, "0", "0", G(getUpdate_STM32size)},
        {"position/mcc", 0, "0", "0",
         [](DeviceSettingIni* s) { return QVariant(s->getPosition().mcc); }},
        {"position/mnc", 0, "0", "0",
         [](DeviceSettingIni* s) { return QVariant(s->getPosition().mnc); }},
        {"position/lac", 0u, "0", "0",
         [](DeviceSettingIni* s) { return QVariant(s->getPosition().lac); }},
        {"position/ci", 0u, "0", "0",
         [](DeviceSettingIni* s) { return QVariant(s->getPosition().ci); }},
        {"position/time", 0u, "0", "0",
         [](DeviceSettingIni* s) { return QVariant(s->getPosition().time); }},
        {"calibrate/password", kPassword, kPassword, kPassword, G(getcalibratepassword)},
        {"Paneltypehelp/paneltypehelp", 0, "0", "0", G(getPanelTypeHelpIsNeed)},
        {"check/error", 0, "0", "0", G(getCheckerror)},
        {"check/irerr", 0, "0", "0", G(getCheckirerr)},
        {"Paneltypehelp/bluefilm", 0, "0", "0", G(getBluefilmPrompt)},
        {"Sponge/year", 0, "0", "0",
         [](DeviceSettingIni* s) { return QVariant(s->getSpongetips().year); }},
        {"Sponge/month", 0, "0", "0",
         [](DeviceSettingIni* s) { return QVariant(s->getSpongetips().month); }},
        {"check/0215error", 0, "0", "0", G(getCheck0215error)},
        {"check/0216error", 0, "0", "0", G(getCheck0216error)},
        {"check/0214error", 0, "0", "0", G(getCheck0214error)},
        {"check/0207error", 0, "0", "0", G(getCheck0207error)},
        {"Version/version", 0, "0", "0", G(getVersion)},
        {"report/BUN", 0, "0", "0", G(getBUN)},
        {"reference/big", 0, "0", "0", G(getReference)},
        {"factoryreference/big", 0, "0", "0", G(getfactoryReference)},
        {"Hardware/FPGA", 0, "0", "-", G(getFPGA)},
        {"Machine/type", 0, "0", "-", G(getMachinetype)},
        {"swatch/swatchtype", 0, "0", "0", G(getSwatchtype)},
        {"sales/message", QString(), "", "", G(getMessage)},
        {"coagulation/parm", 0, "0", "-", G(getCoagulation)},
        {"unit/enzymes", 0, "0", "0", G(getEnzymes)},
        {"unit/ua", 0, "0", "0", G(getUA)},
        {"Httpserver/postion", 0, "0", "0", G(getHttpServerPos)},
        {"position/iccid", QString(), "-", "-",
         [](DeviceSettingIni* s) { return QVariant(s->getPosition().iccid); }},
        {"CalibrateTime/NeedReset", 0, "-", "-", G(getNeedResetCaliTime)},
        {"loginUser/name", QString(), "-", "-", G(getLoginUserName)},
        {"net/ip", QString(), "-", "-",
         [](DeviceSettingIni* s) { return QVariant(s->getNet().ip); }},
        {"net/port", QString(), "-", "-",
         [](DeviceSettingIni* s) { return QVariant(s->getNet().port); }},
        {"net/type", 0, "-", "-", [](DeviceSettingIni* s) { return QVariant(s->getNet().type); }},
        {"net/way", 0, "-", "-", [](DeviceSettingIni* s) { return QVariant(s->getNet().way); }},
        {"eth0/dhcp", 1, "-", "-",
         [](DeviceSettingIni* s) {
             // getEth0Setting hands back its three values through reference arguments, so each
             // eth0 row makes the full call and returns one of them. The variables start unset,
             // which needs the getter to assign them even when the keys are absent.
             int d, a;
             QString ip;
             s->getEth0Setting(d, a, ip);
             return QVariant(d);
         }},
        {"eth0/autoip", 1, "-", "-",
         [](DeviceSettingIni* s) {
             int d, a;
             QString ip;
             s->getEth0Setting(d, a, ip);
             return QVariant(a);
         }},
        {"eth0/ip", QString(), "-", "-",
         [](DeviceSettingIni* s) {
             int d, a;
             QString ip;
             s->getEth0Setting(d, a, ip);
             return QVariant(ip);
         }},
        {"CalibrateSuccess/time", QString(), "-", "-", G(GetLastCalibrateSuccess)},
        {"Inhub/ConnectType", 0, "-", "-",
         [](DeviceSettingIni* s) { return QVariant(s->getInHubInfo().ConnectType); }},
        {"Inhub/IP", QString(), "-", "-",
         [](DeviceSettingIni* s) { return QVariant(s->getInHubInfo().IP); }},
        {"Inhub/Port", 0, "-", "-",
         [](DeviceSettingIni* s) { return QVariant(s->getInHubInfo().Port); }},
        {"NetConfig/ConnectType", 0, "-", "-",
         [](DeviceSettingIni* s) { return QVariant(s->getNetConfig().ConnectType); }},
        {"NetConfig/ConnectWay", 0, "-", "-",
         [](DeviceSettingIni* s) { return QVariant(s->getNetConfig().ConnectWay); }},
        {"NetConfig/IP", QString(), "-", "-",
         [](DeviceSettingIni* s) { return QVariant(s->getNetConfig().IP); }},
        {"NetConfig/Mask", QString(), "-", "-",
         [](DeviceSettingIni* s) { return QVariant(s->getNetConfig().Mask); }},
        {"NetConfig/Gateway", QString(), "-", "-",
         [](DeviceSettingIni* s) { return QVariant(s->getNetConfig().Gateway); }},
        {"4GInfo/needUpdate", -1, "-", "-", G(Get4GInfo)},
    };
}

QString settingsPath()
{
    // Built anew on each call, since init() gives every test another TestRoot and the settings
    // file is looked for in the current folder.
    return QDir::current().filePath("Setting.ini");
}

} // namespace

// Changes go in through DeviceSettingIni and come back by two roads: parseIni shows what is on
// disk at that moment, fresh() what a new start would load.
class TestDeviceSettings : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestRoot> root;
    // Stands in for a restart: it drops the instance and loads the file again. Pointers from
    // before belong to the dropped instance, so tests take the returned one.
    DeviceSettingIni* fresh()
    {
        DeviceSettingIni::resetInstanceForTest();
        return DeviceSettingIni::Instance();
    }

private slots:
    void init() { root = std::make_unique<TestRoot>(); }
    void cleanup() { root.reset(); }

    void firstRunWritesTheFullSet();
    void firstRunTakesTheMachineId();
    void missingKeysReadTheirDefaults();
    void configuredKeys();
    void olderFileLoads();
    void settersWriteAtOnceAndSurvive();
    void recordsRoundTrip();
    void spongeReachesTheFileWithTheNextFlush();
    void factoryRestore();
    void reloadSeesTheReplacedFile();
    void failedWriteIsReported();
    void everyChangeIsCounted_data();
    void everyChangeIsCounted();
};

// Compares in both directions: each row marked as written must be in the file with its value, and
// the equal counts rule out keys that the table does not list.
void TestDeviceSettings::firstRunWritesTheFullSet()
{
    // With no Setting.ini present, creating the instance is what writes the file.
    DeviceSettingIni::Instance();
    const QMap<QString, QString> file = parseIni(settingsPath());
    int written = 0;
    for (const Row& row : keyRows()) {
        if (row.firstRun == "-") {
            QVERIFY2(!file.contains(row.key), qPrintable(row.key));
            continue;
        }
        ++written;
        QVERIFY2(file.contains(row.key), qPrintable(row.key));
        QCOMPARE(file.value(row.key), row.firstRun);
    }
    QCOMPARE(written, 63);
    QCOMPARE(file.size(), written);
    // The written 0 wins over the read default of 1, whereas needUpdate is not written and falls
    // back to -1.
    QCOMPARE(DeviceSettingIni::Instance()->getPrinttype(), 0);
    QCOMPARE(DeviceSettingIni::Instance()->Get4GInfo(), -1);
}

void TestDeviceSettings::firstRunTakesTheMachineId()
{
    // The source to put in place at the end; it is static and would otherwise give "other" to
    // first runs in later tests.
    const auto database = [] { return SqliteInterface::Instance()->getMachineID(); };
    // Has to be set before Instance(), because the ID is taken when the first-run set is written.
    DeviceSettingIni::setMachineIdSource([] { return QStringLiteral("VX2301001"); });
    QCOMPARE(DeviceSettingIni::Instance()->getDeviceID(), QString("VX2301001"));
    QCOMPARE(parseIni(settingsPath()).value("device/deviceID"), QString("VX2301001"));
    // The first-run set is written once: a later start keeps the file.
    DeviceSettingIni::Instance()->setLanguage(2);
    DeviceSettingIni::setMachineIdSource([] { return QStringLiteral("other"); });
    QCOMPARE(fresh()->getLanguage(), 2);
    QCOMPARE(DeviceSettingIni::Instance()->getDeviceID(), QString("VX2301001"));
    DeviceSettingIni::setMachineIdSource(database);
}

void TestDeviceSettings::missingKeysReadTheirDefaults()
{
    // One unrelated key is enough for the file to count as existing, so no first-run set is
    // written and the table's keys stay absent.
    QVERIFY(TestRoot::writeFile(settingsPath(), "[unrelated]\nkey=1\n"));
    DeviceSettingIni* s = fresh();
    for (const Row& row : keyRows())
        QCOMPARE(row.get(s).toString(), row.readDefault.toString());
    // These settings are not in the key table, as a first run does not write them; the exact count
    // in firstRunWritesTheFullSet would catch them. They come from the file if present there and
    // from a built-in value otherwise.
    QCOMPARE(s->getScramblerKey(), QString::fromLatin1(ConfigDefaults::kScramblerKey));
    QCOMPARE(s->getCodeKey(), QString::fromLatin1(ConfigDefaults::kCodeKey));
    QCOMPARE(s->getRootPassword(), QString::fromLatin1(ConfigDefaults::kRootPassword));
    QCOMPARE(s->getMarkerDigest(), QString::fromLatin1(ConfigDefaults::kMarkerDigest));
    QCOMPARE(s->getServiceCodeKey(), QString::fromLatin1(ConfigDefaults::kServiceCodeKey));
    // This value and the next are written out, so a change to the built-in one fails the test; a
    // comparison with the constant would move along with it.
    QCOMPARE(s->getServiceCode(), QString("b27e90"));
    QCOMPARE(s->getcalibratepassword(), QString("804751"));
    QCOMPARE(s->getServiceMail(), QString::fromLatin1(ConfigDefaults::kServiceMail));
    QCOMPARE(int(s->getInHubFrameMask()), ConfigDefaults::kInHubFrameMask);
    // Loading the settings also sets the scrambler's static key, so the two classes stay in step.
    QCOMPARE(CfgEncrypt::skey, QString::fromLatin1(ConfigDefaults::kScramblerKey));
    // Nothing was added to an existing file.
    QCOMPARE(parseIni(settingsPath()).keys(), QStringList{"unrelated/key"});
}

// A file as the old program wrote it: QSettings INI without a codec, so
// characters outside ASCII are \x escapes and commas make quoted values.
void TestDeviceSettings::configuredKeys()
{
    QVERIFY(TestRoot::writeFile(
        settingsPath(), "[security]\nscramblerkey=2581470\ncodekey=AbCdEf1234\n"
                        "rootpassword=x\nmarkerdigest=y\nservicecodekey=z\nservicecode=c0ffee\n"
                        "[service]\nmail=help@example.org\n"
                        "[Inhub]\nFrameMask=51\n"));
    DeviceSettingIni* s = fresh();
    QCOMPARE(int(s->getInHubFrameMask()), 51);
    QCOMPARE(CfgEncrypt::skey, QString("2581470"));
    QCOMPARE(s->getCodeKey(), QString("AbCdEf1234"));
    // Joined in one comparison: two getters that read each other's key would give the letters in
    // another order.
    QCOMPARE(s->getRootPassword() + s->getMarkerDigest() + s->getServiceCodeKey(), QString("xyz"));
    QCOMPARE(s->getServiceCode(), QString("c0ffee"));
    QCOMPARE(s->getServiceMail(), QString("help@example.org"));
    // A mask that is not one byte is not cut to one: the default holds.
    QVERIFY(TestRoot::writeFile(settingsPath(), "[Inhub]\nFrameMask=300\n"));
    s = fresh();
    // Announced before the getter, because the warning is expected from reading the mask; QtTest
    // fails the test if an announced message never arrives.
    QTest::ignoreMessage(QtWarningMsg, "Inhub/FrameMask is not one byte, using 90");
    // Cut to eight bits, 300 would become 44.
    QCOMPARE(int(s->getInHubFrameMask()), ConfigDefaults::kInHubFrameMask);
    QVERIFY(QFile::remove(settingsPath()));
    fresh();
    QCOMPARE(CfgEncrypt::skey, QString::fromLatin1(ConfigDefaults::kScramblerKey));
}

void TestDeviceSettings::olderFileLoads()
{
    QVERIFY(TestRoot::writeFile(settingsPath(),
                                "[General]\r\n"
                                "[report]\r\n"
                                "reporttitle=\\x5317\\x4eac\\x52a8\\x7269\\x533b\\x9662\r\n"
                                "phone=010-1234\r\n"
                                "dealer=\"Vet, Ltd\"\r\n"
                                "[Language]\r\nlanguagetype=2\r\n"
                                "[Update]\r\nFPGAsize=\r\nsoft=V1.2.3\r\n"
                                "[Httpserver]\r\npostion=7\r\n"
                                "[print]\r\nprinttype=abc\r\n"
                                "[lastrestore]\r\nlastrestoretime=3000000000\r\n"));
    DeviceSettingIni* s = fresh();
    const HosptialInfo info = s->getHosptialinfo();
    QCOMPARE(info.reporttitle, QString("北京动物医院"));
    QCOMPARE(info.phone, QString("010-1234"));
    // Quoted, the value is one text; an unquoted comma would make QSettings read it as a list.
    QCOMPARE(info.dealer, QString("Vet, Ltd"));
    QCOMPARE(s->getLanguage(), 2);
    QCOMPARE(s->getUpdate_FPGAsize(), 0);
    QCOMPARE(s->getUpdate_soft(), QString("V1.2.3"));
    QCOMPARE(s->getHttpServerPos(), 7);
    // Present but not a number gives 0, not the read default of 1: the default stands in for an
    // absent key, as with unittype below.
    QCOMPARE(s->getPrinttype(), 0);
    // Above 2,147,483,647, so a detour through a signed 32-bit integer would lose it.
    QCOMPARE(s->getLastrestoretime(), 3000000000u);
    QCOMPARE(s->getUnittype(), 1);
}

void TestDeviceSettings::settersWriteAtOnceAndSurvive()
{
    DeviceSettingIni* s = DeviceSettingIni::Instance();
    QVERIFY(s->setLanguage(2));
    QVERIFY(s->setUpdate_h606("V2.0"));
    QVERIFY(s->setLastrestoretime(4000000000u));
    // Holds characters outside ASCII, a comma and a percent sign. It is checked only after the
    // reload, because the file stores it quoted and escaped and parseIni does not undo that.
    QVERIFY(s->setMessage("新品上市, 50% off"));
    QVERIFY(s->Set4GInfo(1));
    // On disk before any other flush, as configparser reads it.
    const QMap<QString, QString> file = parseIni(settingsPath());
    QCOMPARE(file.value("Language/languagetype"), QString("2"));
    QCOMPARE(file.value("Update/h606"), QString("V2.0"));
    QCOMPARE(file.value("lastrestore/lastrestoretime"), QString("4000000000"));
    QCOMPARE(file.value("4GInfo/needUpdate"), QString("1"));

    s = fresh();
    QCOMPARE(s->getLanguage(), 2);
    QCOMPARE(s->getLastrestoretime(), 4000000000u);
    QCOMPARE(s->getMessage(), QString("新品上市, 50% off"));
}

void TestDeviceSettings::recordsRoundTrip()
{
    DeviceSettingIni* s = DeviceSettingIni::Instance();
    // The record's own default is -1, but the getter gives 0 for an absent key, so -1 does not
    // mark a port that was never stored.
    QCOMPARE(NetInHubInfo().Port, -1);
    QCOMPARE(s->getInHubInfo().Port, 0);

    // Fields are given in the order mcc, mnc, lac, ci, time, iccid. The ci value is above the
    // signed 32-bit range, which shows that it stays unsigned on the way through the file.
    QVERIFY(s->setPosition({460, 11, 4660u, 3000000001u, 1700000000u, "8986001"}));
    QVERIFY(s->setNet({"http://lis.local/post", "8080", 2, 0}));
    QVERIFY(s->setInHubInfo({1, "192.168.1.20", 49102}));
    QVERIFY(s->setNetConfig({2, 1, "192.168.1.7", "255.255.255.0", "192.168.1.1"}));
    QVERIFY(s->setEth0Param(0, 0, "10.0.0.5"));
    s = fresh();
    const Position p = s->getPosition();
    QCOMPARE(p.mcc, 460);
    QCOMPARE(p.mnc, 11);
    QCOMPARE(p.lac, 4660u);
    QCOMPARE(p.ci, 3000000001u);
    QCOMPARE(p.time, 1700000000u);
    QCOMPARE(p.iccid, QString("8986001"));
    QCOMPARE(s->getNet().ip, QString("http://lis.local/post"));
    QCOMPARE(s->getNet().type, 2);
    QCOMPARE(s->getInHubInfo().Port, 49102);
    QCOMPARE(s->getNetConfig().Gateway, QString("192.168.1.1"));
    // -1 is neither the read default 1 nor the stored 0, so an argument left untouched would show.
    int dhcp = -1, autoip = -1;
    QString ip;
    s->getEth0Setting(dhcp, autoip, ip);
    QCOMPARE(dhcp, 0);
    QCOMPARE(autoip, 0);
    QCOMPARE(ip, QString("10.0.0.5"));
}

// setSpongetips differs from setters such as setVolume: it changes the values in memory and leaves
// the file alone until another setter writes.
void TestDeviceSettings::spongeReachesTheFileWithTheNextFlush()
{
    DeviceSettingIni* s = DeviceSettingIni::Instance();
    s->setSpongetips({2026, 12});
    QCOMPARE(s->getSpongetips().month, 12);
    QCOMPARE(parseIni(settingsPath()).value("Sponge/month"), QString("0"));
    // Writing the volume flushes the pending values too, so the sponge date goes along. The volume
    // itself does not matter here.
    s->setVolume(0);
    QCOMPARE(parseIni(settingsPath()).value("Sponge/month"), QString("12"));
    QCOMPARE(parseIni(settingsPath()).value("Sponge/year"), QString("2026"));
}

void TestDeviceSettings::factoryRestore()
{
    DeviceSettingIni* s = DeviceSettingIni::Instance();
    // The values set from here on differ from what a first run or a restore would leave, so
    // afterwards a kept key and a restored one cannot be mistaken for each other.
    s->setDeviceID("VX1");
    s->setLanguage(2);
    s->setFPGA(1);
    s->setMachinetype(2);
    s->setCoagulation(1);
    s->setPrinttype(1);
    s->setUnittype(0);
    s->setcalibratepassword("111111");
    s->setLastCalibratetime("202401010000");
    // The record is restored in part: the five numbers go back to 0 while the iccid "ICC" stays.
    s->setPosition({1, 2, 3, 4, 5, "ICC"});
    s->setNet({"1.2.3.4", "5000", 1, 1});
    s->setInHubInfo({1, "10.1.1.1", 7});
    s->setNetConfig({2, 1, "10.0.0.2", "255.0.0.0", "10.0.0.1"});
    s->setNeedResetCaliTime(1);
    s->setLoginUserName("admin");
    s->Set4GInfo(0);

    s->RestoreFac();
    const QMap<QString, QString> file = parseIni(settingsPath());
    int restored = 0;
    for (const Row& row : keyRows()) {
        if (row.factory == "-")
            continue;
        ++restored;
        QCOMPARE(file.value(row.key), row.factory);
    }
    // 63 first-run keys less the five that a restore keeps: device/deviceID,
    // Language/languagetype, Hardware/FPGA, Machine/type and coagulation/parm.
    QCOMPARE(restored, 58);
    QCOMPARE(file.value("device/deviceID"), QString("VX1"));
    QCOMPARE(file.value("Language/languagetype"), QString("2"));
    QCOMPARE(file.value("Hardware/FPGA"), QString("1"));
    QCOMPARE(file.value("Machine/type"), QString("2"));
    QCOMPARE(file.value("coagulation/parm"), QString("1"));
    // From here on the keys are ones the first run does not write either; a restore that cleared
    // the file first would lose them.
    QCOMPARE(file.value("position/iccid"), QString("ICC"));
    QCOMPARE(file.value("net/ip"), QString("1.2.3.4"));
    QCOMPARE(file.value("Inhub/IP"), QString("10.1.1.1"));
    QCOMPARE(file.value("NetConfig/IP"), QString("10.0.0.2"));
    QCOMPARE(file.value("CalibrateTime/NeedReset"), QString("1"));
    QCOMPARE(file.value("loginUser/name"), QString("admin"));
    QCOMPARE(file.value("4GInfo/needUpdate"), QString("0"));
}

void TestDeviceSettings::reloadSeesTheReplacedFile()
{
    DeviceSettingIni* s = DeviceSettingIni::Instance();
    s->setVolume(1);
    QVERIFY(TestRoot::writeFile(settingsPath(), "[sound]\nvolume=0\n[unit]\nunittype=0\n"));
    s->reloadIni();
    QCOMPARE(s->getVolume(), 0);
    QCOMPARE(s->getUnittype(), 0);
    // Absent from the new file, so it reads as 1; the 0 held from the first run must not survive
    // the reload.
    QCOMPARE(s->getPrinttype(), 1);
    // Reopening a missing file writes nothing: every key reads its default.
    QFile::remove(settingsPath());
    s->reloadIni();
    QCOMPARE(s->getTimeState(), 1);
    QVERIFY(!QFile::exists(settingsPath()));
}

void TestDeviceSettings::failedWriteIsReported()
{
    DeviceSettingIni* s = DeviceSettingIni::Instance();
    // A folder in place of the file cannot be written, not even by root.
    QFile::remove(settingsPath());
    // mkpath makes Setting.ini itself a folder. The subfolder keeps it from being empty, so a
    // plain attempt to remove it fails too.
    QVERIFY(QDir().mkpath(settingsPath() + "/blocked"));
    s->reloadIni();
    // A pattern, because the message holds more than the bare file name. It must be announced
    // before the setter that triggers the warning.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not write .*Setting.ini"));
    QVERIFY(!s->setLanguage(3));
}

using Change = std::function<void(DeviceSettingIni*)>;

void TestDeviceSettings::everyChangeIsCounted_data()
{
    QTest::addColumn<Change>("change");
    // Each lambda is wrapped in Change, since QtTest checks that the type streamed in equals the
    // type of the column.
    QTest::newRow("setter") << Change([](DeviceSettingIni* s) {
        s->setNet({"10.0.0.9", "5100", 1, 1});
    });
    // The count moves when the value in memory changes, not when the file is written.
    QTest::newRow("sponge, not yet flushed") << Change([](DeviceSettingIni* s) {
        s->setSpongetips({2027, 3});
    });
    QTest::newRow("factory restore") << Change([](DeviceSettingIni* s) { s->RestoreFac(); });
    QTest::newRow("file replaced") << Change([](DeviceSettingIni* s) {
        QVERIFY(TestRoot::writeFile(settingsPath(), "[net]\nip=10.0.0.8\n"));
        s->reloadIni();
    });
    // The count has to outlive the instance; if it started again with each one, a reader could
    // take the new settings for the old.
    QTest::newRow("new instance") << Change(
        [](DeviceSettingIni*) { DeviceSettingIni::resetInstanceForTest(); });
}

// A reader that keeps a setting until the count moves must see each of
// these, and reading alone must not make it read again.
void TestDeviceSettings::everyChangeIsCounted()
{
    QFETCH(Change, change);
    DeviceSettingIni* s = DeviceSettingIni::Instance();
    const quint64 before = DeviceSettingIni::changes();
    s->getNet();
    s->getVolume();
    // Were reading to move the count, a reader that refreshes on a new count would refresh every
    // time.
    QCOMPARE(DeviceSettingIni::changes(), before);
    change(s);
    // The last row leaves no instance behind, so this makes the new one before the count is
    // compared. By then s may point to the dropped instance and is not used again.
    DeviceSettingIni::Instance();
    // Only growth is required, not a step of one, so a change may count more than once.
    QVERIFY(DeviceSettingIni::changes() > before);
}

QTEST_GUILESS_MAIN(TestDeviceSettings)
#include "tst_devicesettings.moc"
