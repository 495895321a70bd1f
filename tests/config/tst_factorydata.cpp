// Factory data import from config.bin on the USB stick.

#include "app/getfactory.h"
#include "config/cfgsettingini.h"
#include "config/devicesettingini.h"
#include "store/sqliteinterface.h"
#include "testroot.h"
#include "tooling.h"

#include <QtTest>

#include <memory>

// Runs GetFactory() against a config.bin lying in the mount folder of a stick's first partition.
// Each test function works in a TestRoot of its own from init(), writes the JSON with
// writeConfig(), runs the import and reads the outcome through the settings singletons or straight
// from the ini files. Where resetStores() stands between import and check, new instances have to
// find the values on disk.
class TestFactoryData : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestRoot> root;
    // A stick's first partition, sdb1, with the file in its mount folder.
    void writeConfig(const QByteArray& json)
    {
        // An empty file is enough to stand for the partition's device node.
        QVERIFY(TestRoot::writeFile(root->sys("/dev/sdb1"), QByteArray()));
        QVERIFY(TestRoot::writeFile(root->sys("/media/sdb1/config.bin"), json));
    }
    void resetStores()
    {
        CfgSettingIni::resetInstanceForTest();
        DeviceSettingIni::resetInstanceForTest();
        SqliteInterface::resetInstanceForTest();
    }

private slots:
    void init() { root = std::make_unique<TestRoot>(); }
    void cleanup() { root.reset(); }

    void machineIdOnly();
    void everyMember();
    void numbersAsText();
    void unreadableOrBrokenFile();
};

void TestFactoryData::machineIdOnly()
{
    const McuCfg before = CfgSettingIni::Instance()->getMcucfg();
    const FacInf facBefore = CfgSettingIni::Instance()->getFacInf();
    writeConfig(R"({"machineid":"VX2023120001","unknown":5})");
    GetFactory();
    QCOMPARE(DeviceSettingIni::Instance()->getDeviceID(), QString("VX2023120001"));
    resetStores();
    const McuCfg after = CfgSettingIni::Instance()->getMcucfg();
    QCOMPARE(after.ir, before.ir);
    QCOMPARE(after.wl546, before.wl546);
    QCOMPARE(after.wl1id, before.wl1id);
    QCOMPARE(CfgSettingIni::Instance()->getFacInf().xdelay, facBefore.xdelay);
    // The JSON names no ir, yet 128 is stored: getFacInf() fills a zero factory ir from the
    // working value, and the next write takes that copy to the file.
    QCOMPARE(parseIni(root->app("CfgSetting.ini")).value("facinf/ir"), QString("128"));
}

void TestFactoryData::everyMember()
{
    writeConfig(R"({"ad340":300,"ad405":1,"ad450":2,"ad505":3,"ad546":4,"ad600":5,)"
                R"("ad630":6,"ad700":7,"ad800":8,"agnd":2500,"cuv":70,"ir":140,)"
                R"("n12v":1800,"p12v":70000,"xdelay":520})");
    GetFactory();
    resetStores();
    const McuCfg mcu = CfgSettingIni::Instance()->getMcucfg();
    const FacInf fac = CfgSettingIni::Instance()->getFacInf();
    // Only the low byte fits: 300 - 256 = 44.
    QCOMPARE(fac.wl340, quint8(44));
    QCOMPARE(fac.wl546, quint8(4));
    QCOMPARE(fac.wl800, quint8(8));
    QCOMPARE(mcu.wl546, quint8(32)); // the working DA values stay
    QCOMPARE(fac.IR_threshold, quint16(2500));
    // A threshold keeps its low 16 bits: 70000 - 65536 = 4464.
    QCOMPARE(fac.p12V_threshold, quint16(70000 & 0xffff));
    QCOMPARE(fac.n12V_threshold, quint16(1800));
    // ir, cuv and xdelay go to both the working and the factory record, unlike the ad values.
    QCOMPARE(mcu.ir, quint16(140));
    QCOMPARE(fac.ir, quint16(140));
    QCOMPARE(mcu.cuv_t, quint16(70));
    QCOMPARE(fac.cuv_t, quint16(70));
    QCOMPARE(mcu.xdelay, quint16(520));
    QCOMPARE(fac.xdelay, quint16(520));
}

void TestFactoryData::numbersAsText()
{
    writeConfig(R"({"ad405":"17","agnd":"none","ir":"150"})");
    GetFactory();
    const FacInf fac = CfgSettingIni::Instance()->getFacInf();
    QCOMPARE(fac.wl405, quint8(17));
    // Text that is no number is stored as 0.
    QCOMPARE(fac.IR_threshold, quint16(0));
    QCOMPARE(fac.ir, quint16(150));
}

void TestFactoryData::unreadableOrBrokenFile()
{
    // No stick, even with a config.bin in the installation folder.
    QVERIFY(TestRoot::writeFile(root->app("config.bin"), R"({"machineid":"X"})"));
    GetFactory();
    // Looked up as a file, because CfgSettingIni::Instance() would itself create CfgSetting.ini
    // with the first-run values.
    QVERIFY(!QFile::exists(root->app("CfgSetting.ini")));
    QVERIFY(!QFile::exists(root->app("Setting.ini")));
    // A stick without the file.
    QVERIFY(TestRoot::writeFile(root->sys("/dev/sdb1"), QByteArray()));
    GetFactory();
    QVERIFY(!QFile::exists(root->app("CfgSetting.ini")));

    writeConfig("{not json");
    GetFactory();
    const McuCfg mcu = CfgSettingIni::Instance()->getMcucfg();
    // Broken JSON leaves the first-run value in place.
    QCOMPARE(mcu.ir, quint16(128));
    QVERIFY(!QFile::exists(root->app("Setting.ini")));
}

QTEST_GUILESS_MAIN(TestFactoryData)
#include "tst_factorydata.moc"
