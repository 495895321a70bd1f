#pragma once

#include <QByteArray>
#include <QMutex>
#include <QString>

#include <memory>

class QSettings;

// The immune test in progress, as the immune test screen records it.
struct ResultInfo
{
    QString machineid;  // machine id of the immune module running the test
    qint32 chkdate = 0; // test date and time, seconds since 1970
    QByteArray qrcode;  // the card code as scanned
    QString species;
    QString id;
    QString name;       // pet name
    QString mastername; // owner name
    qint32 age = -1;    // -1 when not given
    QString sex;
    QString swatchtype;
    QString versionsoft;
    QString versionhardware;
};

// "./ResultSetting.ini", group imm: the immune test that outlives a restart.
class ResultSetIni
{
public:
    static constexpr char kFileName[] = "./ResultSetting.ini";

    static ResultSetIni* Instance();
    static void resetInstanceForTest();
    // Whether a record may be kept: the store is made or its file exists.
    // Without either, every record reads as the first-run one, which holds
    // no test; asking this makes nothing (making the store writes the file).
    static bool mayHoldRecord();

    ResultSetIni(const ResultSetIni&) = delete;
    ResultSetIni& operator=(const ResultSetIni&) = delete;
    ~ResultSetIni();

    void reloadIni();
    // Writes the record and syncs; false (logged) when the file could not be written.
    bool setDeviceID(ResultInfo info);
    // Missing keys give empty texts and 0.
    void getDeviceID(ResultInfo& info);
    bool removeDeviceID();

private:
    ResultSetIni();

    QMutex m_mutex;
    std::unique_ptr<QSettings> settings;
};
