#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class QSettings;

// Report header.
struct HosptialInfo
{
    QString reporttitle;
    QString phone;
    QString dealer;
};

// Which patient fields are entered and printed (1 on).
struct PatientInfoInput
{
    int species = 0;
    int petname = 0;
    int mastername = 0;
    int id = 0;
    int age = 0;
    int sex = 0;
};

// Offered sample types (1 offered).
struct SampleTypeSelect
{
    int WholeBlood = 0;
    int Serum = 0;
    int Plasma = 0;
};

// Cellular location reported over the cloud connection.
struct Position
{
    int mcc = 0;
    int mnc = 0;
    unsigned int lac = 0;
    unsigned int ci = 0;
    unsigned int time = 0;
    QString iccid;
};

// Last monthly sponge reminder.
struct Sponge
{
    int year = 0;
    int month = 0;
};

// LIS link.
struct NetLIS
{
    QString ip;
    QString port;
    int type = 0; // 1 wired eth0, 2 Wi-Fi wlan0
    int way = 0;  // 1 TCP socket, otherwise HTTP form POST
};

// LAN hub link.
struct NetInHubInfo
{
    int ConnectType = 0;
    QString IP;
    int Port = -1;
};

// Wired network at start-up.
struct NetConfig
{
    int ConnectType = 0; // 1 DHCP, 2 static address
    int ConnectWay = 0;  // 1 the wired port is configured at start-up
    QString IP;
    QString Mask;
    QString Gateway;
};

// The device and user settings in "./Setting.ini". A missing file gets the
// full first-run set; a key missing from an existing file reads as its
// fixed default; every setter writes and flushes at once (the sponge
// reminder excepted) and returns false, after logging, when the file could
// not be written. The accessors may be called from any thread.
class DeviceSettingIni
{
public:
    static constexpr char kFileName[] = "./Setting.ini";

    static DeviceSettingIni* Instance();
    // Drops the instance; the next Instance() opens the current installation
    // folder's file again.
    static void resetInstanceForTest();
    // Where the first run takes the device id from: the result database's
    // machine id once the start-up names it, "unset" until then.
    static void setMachineIdSource(std::function<QString()> source);

    DeviceSettingIni(const DeviceSettingIni&) = delete;
    DeviceSettingIni& operator=(const DeviceSettingIni&) = delete;
    ~DeviceSettingIni();

    QString getDeviceID();
    bool setDeviceID(const QString& value);
    int getPrinttips();
    bool setPrinttips(int value);
    int getPrinttype();
    bool setPrinttype(int value);
    QString getLastuploaddate();
    bool setLastuploaddate(const QString& value);
    int getUnittype();
    bool setUnittype(int value);
    int getVolume();
    bool setVolume(int value);
    QString getLastCalibratetime();
    bool setLastCalibratetime(const QString& value);
    QString getLastImmCalibratetime();
    bool setLastImmCalibratetime(const QString& value);
    int getLanguage();
    bool setLanguage(int value);
    int getdebug();
    bool setdebug(int value);
    int getLastTemptime();
    bool setLastTemptime(int value);
    int getLastReboottime();
    bool setReboottime(int value);
    unsigned int getLastrestoretime();
    bool setLastrestoretime(unsigned int value);
    int getTimeState();
    bool setTimeState(int value);
    int getRate();
    bool setRate(int value);
    QString getUpdate_soft();
    bool setUpdate_soft(const QString& value);
    QString getUpdate_h606();
    bool setUpdate_h606(const QString& value);
    QString getUpdate_FPGA();
    bool setUpdate_FPGA(const QString& value);
    QString getUpdate_STM32();
    bool setUpdate_STM32(const QString& value);
    int getUpdate_softsize();
    bool setUpdate_softsize(int value);
    int getUpdate_h606size();
    bool setUpdate_h606size(int value);
    int getUpdate_FPGAsize();
    bool setUpdate_FPGAsize(int value);
    int getUpdate_STM32size();
    bool setUpdate_STM32size(int value);
    QString getcalibratepassword();
    bool setcalibratepassword(const QString& value);
    int getPanelTypeHelpIsNeed();
    bool setPanelTypeHelpIsNeed(int value);
    int getBluefilmPrompt();
    bool setBluefilmPrompt(int value);
    int getSwatchtype();
    bool setSwatchtype(int value);
    int getCheckerror();
    bool setCheckerror(int value);
    int getCheckirerr();
    bool setCheckirerr(int value);
    int getCheck0215error();
    bool setCheck0215error(int value);
    int getCheck0216error();
    bool setCheck0216error(int value);
    int getCheck0214error();
    bool setCheck0214error(int value);
    int getCheck0207error();
    bool setCheck0207error(int value);
    int getVersion();
    bool setVersion(int value);
    int getBUN();
    bool setBUN(int value);
    int getReference();
    bool setReference(int value);
    int getfactoryReference();
    bool setfactoryReference(int value);
    // Both marks in one write, for the rebuild of both range files.
    bool setReferences(int user, int factory);
    int getFPGA();
    bool setFPGA(int value);
    int getMachinetype();
    bool setMachinetype(int value);
    QString getMessage();
    bool setMessage(const QString& value);
    int getCoagulation();
    bool setCoagulation(int value);
    int getEnzymes();
    bool setEnzymes(int value);
    int getUA();
    bool setUA(int value);
    int getNeedResetCaliTime();
    bool setNeedResetCaliTime(int value);
    QString getLoginUserName();
    bool setLoginUserName(const QString& value);
    QString GetLastCalibrateSuccess();
    bool setLastCalibrateSuccess(const QString& value);
    int Get4GInfo();
    bool Set4GInfo(int value);
    int getHttpServerPos();
    bool setHttpServerPos(int value);
    // The fixed wired address of a rack position (1 to 4; any other value
    // the default one), "Httpserver/rackip0" to "rackip4" (read only; a
    // value that is not an IPv4 address reads the built-in one).
    QString getRackAddress(int position);
    // The line scrambler's and the disc codes' keys (not written by the
    // first run; an older file reads the built-in defaults). Instance()
    // hands the scrambler key to CfgEncrypt::skey.
    QString getScramblerKey();
    QString getCodeKey();
    // The maker's service e-mail address that fault messages name (not
    // written by the first run; an older file reads the built-in default).
    QString getServiceMail();
    // The root account's password, the digest a marker file must have and the
    // key of the time-based service code (read only; an older file reads the
    // built-in defaults).
    QString getRootPassword();
    QString getMarkerDigest();
    // The digest the error-query key file "geterr.user" must have (read
    // only; an older file reads the built-in default).
    QString getErrorQueryDigest();
    QString getServiceCodeKey();
    // The service code that opens the technician pages besides the service
    // password, "security/servicecode" (read only).
    QString getServiceCode();
    // The factory engineering screen's delete and switch codes
    // ("security/deletecode1" and 2, "security/switchcode1" and 2), the
    // engineering PC's address ("factory/pcaddress") and its broker's port
    // ("factory/brokerport"); read only.
    QStringList getDeleteCodes();
    QStringList getSwitchCodes();
    QString getEngineeringPc();
    int getEngineeringBrokerPort();
    // The older LAN hub client's binary frame mask, "Inhub/FrameMask" (not
    // written by the first run); a value that is not one byte reads the default.
    quint8 getInHubFrameMask();

    HosptialInfo getHosptialinfo();
    bool setHosptialinfo(HosptialInfo info);
    PatientInfoInput getPatientInfoInput();
    bool setPatientInfoInput(const PatientInfoInput& input);
    SampleTypeSelect getSampleTypeSelect();
    bool setSampleTypeSelect(const SampleTypeSelect& select);
    Position getPosition();
    bool setPosition(Position position);
    Sponge getSpongetips();
    // Not flushed: the keys reach the file with the next flush.
    void setSpongetips(Sponge sponge);
    NetLIS getNet();
    bool setNet(NetLIS net);
    NetInHubInfo getInHubInfo();
    bool setInHubInfo(NetInHubInfo info);
    NetConfig getNetConfig();
    bool setNetConfig(NetConfig config);
    void getEth0Setting(int& dhcp, int& autoip, QString& ip);
    bool setEth0Param(int dhcp, int autoip, QString ip);

    // Writes the factory values and flushes; the device id, language,
    // hardware facts and every key the first run does not write stay.
    void RestoreFac();
    // Opens the file again (after it was replaced on disk).
    void reloadIni();
    // Goes up after every change of any setting (a write, a reload, a new
    // instance): a reader that keeps a setting reads it again once this has
    // moved since it read it.
    static quint64 changes();

private:
    DeviceSettingIni();
    void writeFirstRun();

    QVariant read(const char* key);
    int readInt(const char* key);
    unsigned int readUInt(const char* key);
    QString readString(const char* key);
    // Writes the keys and values in order, then flushes once.
    bool write(std::initializer_list<std::pair<const char*, QVariant>> values);

    // After the change, so a reader that saw the count before it reads again.
    static void changed();

    QMutex m_mutex;
    std::unique_ptr<QSettings> settings;
};
