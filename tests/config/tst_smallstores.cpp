// "./ResultSetting.ini" (the immune test in progress) and "wifipasswd.ini"
// (saved Wi-Fi networks).

#include "config/cfgsettingini.h"
#include "config/resultsetini.h"
#include "config/wifipasswd.h"
#include "testroot.h"
#include "tooling.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <memory>

// Tests two small stores: ResultSetIni, which holds one immune test record in the group imm, and
// the free functions that keep Wi-Fi networks in numbered groups of wifipasswd.ini. The record is
// set, read back through a new instance and removed, with the raw file as a second witness. The
// Wi-Fi tests save and remove networks or write the file by hand, then check the group numbers,
// the count and the look-ups. The last test puts folders in place of the files and expects the
// writers to report failure.
class TestSmallStores : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestRoot> root;
    QString wifiPath() const { return root->app("wifipasswd.ini"); }

private slots:
    void init() { root = std::make_unique<TestRoot>(); }
    void cleanup() { root.reset(); }

    void immuneRecordFirstRun();
    void immuneRecordRoundTripAndRemove();

    void wifiNumbering();
    void wifiSaveAgainChangesOnlyPassword();
    void wifiCountZeroHidesGroups();
    void wifiGroupOrderDecidesDuplicates();
    void wifiFileIsOwnerOnly();

    void failedWritesAreReported();
};

void TestSmallStores::immuneRecordFirstRun()
{
    ResultInfo info;
    // Despite its name, getDeviceID() fills the whole record and not just the machine id.
    ResultSetIni::Instance()->getDeviceID(info);
    QCOMPARE(info.machineid, QString("unset"));
    QCOMPARE(info.id, QString("0"));
    QCOMPARE(info.age, -1);
    QCOMPARE(info.chkdate, 0);
    QVERIFY(info.qrcode.isEmpty());
    const QMap<QString, QString> file = parseIni(root->app("ResultSetting.ini"));
    // One key for each of the twelve fields that the round trip below sets.
    QCOMPARE(file.size(), 12);
    QCOMPARE(file.value("imm/age"), QString("-1"));
    QCOMPARE(file.value("imm/machineid"), QString("unset"));
}

void TestSmallStores::immuneRecordRoundTripAndRemove()
{
    ResultInfo info;
    info.machineid = "IMM-0042";
    info.chkdate = 1700000000;
    // The literal is split because the hex escape would otherwise swallow the c of code as another
    // digit. The length is 4 + 2 + 11 = 17 bytes. The bytes 01 and ff and the characters , = ;
    // check that the ini form keeps raw data intact.
    info.qrcode = QByteArray("TOP1\x01\xff"
                             "code,=;END1",
                             17);
    info.species = "犬";
    info.id = "P-17";
    info.name = "Lucky";
    info.mastername = "王";
    info.age = 730;
    info.sex = "male";
    info.swatchtype = "serum";
    info.versionsoft = "V1.0.5";
    info.versionhardware = "STM32-2.1";
    QVERIFY(ResultSetIni::Instance()->setDeviceID(info));
    ResultSetIni::resetInstanceForTest();

    ResultInfo back;
    ResultSetIni::Instance()->getDeviceID(back);
    QCOMPARE(back.machineid, info.machineid);
    QCOMPARE(back.chkdate, info.chkdate);
    QCOMPARE(back.qrcode, info.qrcode);
    QCOMPARE(back.species, info.species);
    QCOMPARE(back.id, info.id);
    QCOMPARE(back.name, info.name);
    QCOMPARE(back.mastername, info.mastername);
    QCOMPARE(back.age, info.age);
    QCOMPARE(back.sex, info.sex);
    QCOMPARE(back.swatchtype, info.swatchtype);
    QCOMPARE(back.versionsoft, info.versionsoft);
    QCOMPARE(back.versionhardware, info.versionhardware);

    QVERIFY(ResultSetIni::Instance()->removeDeviceID());
    ResultInfo removed;
    ResultSetIni::Instance()->getDeviceID(removed);
    QVERIFY(removed.machineid.isEmpty());
    // After removal the age is 0 and not the first-run -1, so a removed record can be told from
    // one that was never set.
    QCOMPARE(removed.age, 0);
    QVERIFY(parseIni(root->app("ResultSetting.ini")).isEmpty());
    // A removed record stays removed at the next start.
    ResultSetIni::resetInstanceForTest();
    // If the first-run values were written again at this start, the machine id would read unset.
    ResultSetIni::Instance()->getDeviceID(removed);
    QVERIFY(removed.machineid.isEmpty());
}

void TestSmallStores::wifiNumbering()
{
    saveWifiPasswd("home", "pw1");
    saveWifiPasswd("lab", "pw2");
    saveWifiPasswd("office", "pw3");
    QMap<QString, QString> file = parseIni(wifiPath());
    QCOMPARE(file.value("Global/wifiCount"), QString("3"));
    QCOMPARE(file.value("Wifi-2/ssid"), QString("lab"));
    QCOMPARE(file.value("Wifi-3/passwd"), QString("pw3"));

    RemoveWifi("lab");
    QCOMPARE(getWifiCount(), 2);
    QVERIFY(!isWifiPasswdExist("lab"));
    saveWifiPasswd("clinic", "pw4");
    // A new group gets the highest number in use plus one, not the count plus one. With Wifi-1 and
    // Wifi-3 left the count is 2, and Wifi-3 would overwrite the entry for office.
    QCOMPARE(getWifiGroup("clinic"), QString("Wifi-4"));

    RemoveWifi("clinic");
    saveWifiPasswd("annex", "pw5"); // the highest number is free again
    QCOMPARE(getWifiGroup("annex"), QString("Wifi-4"));

    const QByteArray before = TestRoot::readFile(wifiPath());
    RemoveWifi("unknown");
    // Removing an unknown network leaves the file the same byte for byte.
    QCOMPARE(TestRoot::readFile(wifiPath()), before);

    QVector<WiFiConnectedInfo> all{{"kept", "x"}};
    getAllConnectedWiFiInfo(all);
    // The function appends to the caller's vector: the one entry already there plus home, office
    // and annex make 4.
    QCOMPARE(all.size(), 4);
    QCOMPARE(all.at(1).ssid, QString("home"));
    QCOMPARE(all.at(3).passwd, QString("pw5"));
}

void TestSmallStores::wifiSaveAgainChangesOnlyPassword()
{
    saveWifiPasswd("home", "old");
    saveWifiPasswd("home", "new, with = signs");
    QCOMPARE(getWifiCount(), 1);
    QCOMPARE(getWifiPasswd("home"), QString("new, with = signs"));
    // This is the next free group number, not the number of networks.
    QCOMPARE(getWifiNumber(), 2);
    // Network names are compared with regard to case.
    QVERIFY(getWifiPasswd("Home").isEmpty());
}

void TestSmallStores::wifiCountZeroHidesGroups()
{
    QVERIFY(TestRoot::writeFile(wifiPath(), "[Wifi-1]\nssid=home\npasswd=pw\n"));
    // Without wifiCount the count is zero, and the look-ups then find nothing, although the group
    // is there.
    QVERIFY(getWifiGroup("home").isEmpty());
    QVERIFY(!isWifiPasswdExist("home"));
    saveWifiPasswd("home", "again");
    // Numbering does go by the groups present, so the save went to Wifi-2 and raised the count to
    // 1. From then on the look-up sees both groups and returns the first match, Wifi-1.
    QCOMPARE(getWifiGroup("home"), QString("Wifi-1"));
    QCOMPARE(parseIni(wifiPath()).value("Wifi-2/passwd"), QString("again"));
    QCOMPARE(getWifiCount(), 1);
}

void TestSmallStores::wifiGroupOrderDecidesDuplicates()
{
    QVERIFY(TestRoot::writeFile(wifiPath(), "[Global]\nwifiCount=2\n"
                                            "[Wifi-2]\nssid=dup\npasswd=second\n"
                                            "[Wifi-10]\nssid=dup\npasswd=tenth\n"));
    // Group names are ordered as text, where Wifi-10 comes before Wifi-2, and the first match
    // wins. The next number is found by value, so it is 10 + 1 = 11.
    QCOMPARE(getWifiGroup("dup"), QString("Wifi-10"));
    QCOMPARE(getWifiPasswd("dup"), QString("tenth"));
    QCOMPARE(getWifiNumber(), 11);
}

void TestSmallStores::wifiFileIsOwnerOnly()
{
    const auto ownerOnly = [this] {
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        const QFile::Permissions p = QFile::permissions(wifiPath());
        return (p & others) == 0 && (p & QFile::ReadOwner) && (p & QFile::WriteOwner);
    };
    saveWifiPasswd("home", "secret");
    QVERIFY(ownerOnly());
    RemoveWifi("home");
    // Removing a network rewrites the file, and the narrow permissions must hold after that as
    // well.
    QVERIFY(ownerOnly());
}

// A folder in place of a store's file cannot be written, not even by root:
// every writer says so and logs it.
void TestSmallStores::failedWritesAreReported()
{
    for (const char* file : {"ResultSetting.ini", "CfgSetting.ini", "wifipasswd.ini"})
        QVERIFY(QDir().mkpath(root->app(file) + "/blocked"));
    // The instance has to be created anew with the folder already in place of its file.
    CfgSettingIni::resetInstanceForTest();
    const QRegularExpression logged("could not write .*\\.ini");

    // ignoreMessage() covers one message and fails the test if none arrives, so it is repeated
    // before each writer to prove that each of them logs.
    QTest::ignoreMessage(QtWarningMsg, logged);
    QVERIFY(!ResultSetIni::Instance()->setDeviceID(ResultInfo()));
    QTest::ignoreMessage(QtWarningMsg, logged);
    QVERIFY(!ResultSetIni::Instance()->removeDeviceID());
    QTest::ignoreMessage(QtWarningMsg, logged);
    QVERIFY(!CfgSettingIni::Instance()->setMcucfg(McuCfg()));
    QTest::ignoreMessage(QtWarningMsg, logged);
    QVERIFY(!CfgSettingIni::Instance()->setFacInf(FacInf()));
    QTest::ignoreMessage(QtWarningMsg, logged);
    QVERIFY(!saveString(kWifiPasswdFile, "Wifi-1", "ssid", "lab"));
    QTest::ignoreMessage(QtWarningMsg, logged);
    QVERIFY(!RemoveString(kWifiPasswdFile, "Wifi-1"));
    // Drops the instance that holds the records which could not be written, so that no later test
    // meets them.
    CfgSettingIni::resetInstanceForTest();
}

QTEST_GUILESS_MAIN(TestSmallStores)
#include "tst_smallstores.moc"
