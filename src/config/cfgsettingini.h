#pragma once

#include <QList>
#include <QMutex>
#include <QString>
#include <QtGlobal>

#include <memory>

class QSettings;

// Working photometer parameters (group mcucfg of "./CfgSetting.ini").
struct McuCfg
{
    // DA values of the wavelength channels 0 to 8.
    quint8 wl340 = 0, wl405 = 0, wl450 = 0, wl505 = 0, wl546 = 0, wl600 = 0, wl630 = 0, wl700 = 0,
           wl800 = 0;
    quint8 wht = 0;         // white channel (9)
    quint16 ir = 0;         // IR LED (DA channel 10)
    quint16 cuv_t = 0;      // DA channel 11
    quint16 xdelay = 0;     // xenon flash delay
    quint16 xdelay_600 = 0; // flash delay at 600 rpm
    quint16 zero_600 = 0;
    quint16 zero_1200 = 0;
    // Dark-current value per wavelength index of the first / second AD channel.
    QList<quint8> wl1id;
    QList<quint8> wl2id;
};

// Factory copy of the photometer parameters and the factory check
// thresholds (group facinf).
struct FacInf
{
    quint8 wl340 = 0, wl405 = 0, wl450 = 0, wl505 = 0, wl546 = 0, wl600 = 0, wl630 = 0, wl700 = 0,
           wl800 = 0;
    quint16 p12V_threshold = 0; // +12 V reference of the start-up AD check
    quint16 n12V_threshold = 0; // -12 V reference
    quint16 IR_threshold = 0;   // first AD channel's maximum with the IR LED at 60
    quint16 ir = 0;
    quint16 cuv_t = 0;
    quint16 xdelay = 0;
    quint16 xdelay_600 = 0;
    quint16 zero_600 = 0;
    quint16 zero_1200 = 0;
    QList<quint8> wl1id;
    QList<quint8> wl2id;
};

// The photometer parameter file "./CfgSetting.ini". A missing file gets the
// first-run values; missing keys read as fixed defaults. The accessors may
// be called from any thread.
class CfgSettingIni
{
public:
    static constexpr char kFileName[] = "./CfgSetting.ini";

    static CfgSettingIni* Instance();
    static void resetInstanceForTest();

    CfgSettingIni(const CfgSettingIni&) = delete;
    CfgSettingIni& operator=(const CfgSettingIni&) = delete;
    ~CfgSettingIni();

    void reloadIni();
    McuCfg getMcucfg();
    // Writes every field and syncs; false (logged) when the file could not be
    // written. A file that holds these values already is not written again.
    bool setMcucfg(const McuCfg& cfg);
    // The first reading after first run copies the working ir, cuv_t and
    // xdelay into the factory group when any of them is still 0.
    FacInf getFacInf();
    bool setFacInf(const FacInf& inf);
    // Both groups in one write.
    bool setRecords(const McuCfg& cfg, const FacInf& inf);

    // The stored form of the dark-current lists: tag, "##", each entry and "#".
    static QString encodeList(const QString& tag, const QList<quint8>& values);
    static QList<quint8> decodeList(const QString& text);

private:
    CfgSettingIni();
    void writeFirstRun();

    QMutex m_mutex;
    std::unique_ptr<QSettings> settings;
    // The factory-group fix-up, set without a write; the next write takes it along.
    bool m_unsaved = false;
};
