#pragma once

#include "selfcheck/afterchecks.h"
#include "selfcheck/iqcerrtype.h"
#include "selfcheck/prechecks.h"
#include "selfcheck/selfchkcode.h"
#include "store/patientinfo.h"

#include "config/cfgsettingini.h"
#include "instrument/mcuctl.h"

#include <QMap>
#include <QMutex>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>

class DravikCode;
struct PanelLotIndex;
class TestRes;

// The instrument's quality check. An object is the record of one run: its
// fault bits, sample-quality grade and summaries, written by the run thread
// and the run's slot thread and read by the screens (every access is
// serialised). The static members are the start-up self-check steps, which
// share the photometer parameters and the self-check fault code.
class MiQC
{
public:
    // Fault bits of an immune run; each comes with a summary entry (immFault).
    enum ImmiQCERRType : quint32
    {
        ImmNone = 0,
        ImmCommunication = 0x01,
        ImmClose = 0x02,
        ImmInflectionpoint = 0x08,
        ImmReadCount = 0x10,
        Immdefault = 0x20
    };

    MiQC();
    // The run's copies of its disc code (the disc flag and date of the
    // checks) and of its panel id and mixing-script variant.
    // `dataFolder`: the run's data folder, where its device log goes. The
    // run's checks take the working photometer parameters (their dark
    // lists) as they are now, at the run's start: the engineering link, an
    // aging run or the run's own stability check may load them again while
    // it goes on.
    MiQC(const DravikCode& disc, const PanelLotIndex& panelLot, const QString& dataFolder);
    MiQC(const MiQC& other);
    MiQC& operator=(const MiQC& other);
    ~MiQC();

    // What the checks need to know of the sample: the patient's species and
    // age pick the limits, a control or calibrator sample changes the thresholds.
    struct Sample
    {
        PatientInfo patient;
        int controlType = 0; // 0 serum control, 1 non-serum control
        bool calibrateSample = false;
    };
    void setSample(const Sample& sample);
    // The patient as the operator confirmed it while the run went on.
    void setPatient(const PatientInfo& patient);
    // The sample check found whole blood.
    bool wholeBlood() const;

    void AddiQCErrType(iQCERRType bits);
    void AddImmiQCErrType(ImmiQCERRType bits);
    // An empty key empties that summary.
    void AddiQCSummary(QString key, QVariant value);
    void AddiQCSummary1(QString key, QVariant value);
    void AddImmiQCSummary(QString key, QVariant value);
    // The bit of an immune fault with its summary entry ("read_count:%1" takes readCount).
    void AddImmiQCFault(ImmiQCERRType bit, int readCount = 0);
    // Copies a check's summary into the fault summary, overwriting equal keys.
    void SaveSummary_backup(QMap<QString, QVariant> summary);

    iQCERRType iQCErrType() const;
    ImmiQCERRType immiQCErrType() const;
    int iQCGrade() const;
    QMap<QString, QVariant> iQCSummary() const;
    QMap<QString, QVariant> iQCSummary1() const;
    QMap<QString, QVariant> immiQCSummary() const;
    // What the after-test check left for the report: the sample's pH class
    // (1 or 2 on some panels, otherwise 0) and the mixing warning.
    int phClass() const;
    bool mixWarning() const;

    // Disc checks of the run. Each passes its lines to the device log and
    // its summary into the record, and returns true on a pass, otherwise
    // Diagnostics::skipIqc().
    bool PreTestChk(QMap<int, QVector<int>> light, QVector<int> panelWavelengths);
    bool PreTestChk(QMap<int, QVector<int>> light, QMap<HoleWaveInfo, ads_hole> holes);
    bool PreTestChk(QVector<QPair<adgain, adgain>> readings, QMap<QString, double> estimates,
                    QMap<unsigned char, QPair<adgain, adgain>> holes);
    bool AfterTestChk(QMap<QString, TestRes>& results, QVector<QPair<adgain, adgain>>& pairs,
                      QMap<int, QVector<int>> light, QMap<HoleWaveInfo, QVector<ads_hole>> holes);

    // Appends lines to "deviceinfo.txt" of the run folder (scrambled unless
    // StartMode::projectTest()); false when the file cannot be opened.
    static bool savetoDevData(const QString& dataFolder, QStringList& lines);
    // Shows the power-off prompt and waits for the power to go; the shell
    // registers the prompt (core code shows no screens).
    static void shutdown();
    static void setShutdownHandler(std::function<void()> handler);

    // Start-up self-check steps: true when the step passed; a failing step
    // sets selfchk_code and selfchk_summary.
    static bool TemptInit();
    static bool TempChk();
    static bool Dark_Current_Set();
    static bool Dark_Current_Collect(McuCfg& record, unsigned char index);
    static bool XflashInit();
    static bool McuInit();
    static bool MotorInit();
    static unsigned short forcecollect(McuCtl::DA_ID channel, unsigned char value);
    static bool Power_Switch_ADChk();
    static bool DAChk();
    static bool LEDChk();
    static bool Load_Parameter();
    static void Set_IRCUV();

    // Optical module adjustment and check, and the light stability check.
    static bool OptmodelAdj();
    static unsigned short forcexflash(int index, unsigned short da);
    static bool OptmodelAdjCompare(int& index, unsigned short& reading, QVector<double>& estimates);
    static bool OptmodelChk();
    static bool OptmodelChkCompare(unsigned char& working, unsigned char& factory, QString name);
    static QPair<double, double> getkb(QVector<unsigned short> values);
    static double getR2(QVector<unsigned short> values, double k, double b);
    static bool StableChk();

    // The DA value the power-rail check applies to channels 12, 13 and 14.
    static unsigned char DA_SET;

    // The working and factory photometer parameters as McuInit loaded them.
    static McuCfg workingParameters();
    static FacInf factoryParameters();
    // Back to the start values of a fresh process (code 0x9999, no
    // parameters, no pollution events, empty code table).
    static void resetStateForTest();

private:
    mutable QMutex m_lock;
    iQCERRType m_iQCErrType = IQC_NONE;
    ImmiQCERRType m_ImmiQCErrType = ImmNone;
    QMap<QString, QVariant> m_iQCSummary1;
    QMap<QString, QVariant> m_iQCSummary;
    QMap<QString, QVariant> m_ImmiQCSummary;
    int m_iQCGrade = 0;
    int m_discPanelType = 0;
    QString m_discDate;
    int m_panelId = 0;
    int m_variant = 0;
    QString m_dataFolder;
    McuCfg m_parameters;
    Sample m_sample;
    bool m_wholeBlood = false;
    int m_phClass = 0;
    bool m_mixWarning = false;

    QString discDate() const;
    Sample sample() const;
    McuCfg parameters() const;
    // Hands a check's lines to the device log and its summary to the record.
    bool finishCheck(bool passed, QStringList& lines, const QMap<QString, QVariant>& summary);
    static void setFault(SELFCHK_ERROR code, const QString& summary);

    static McuCfg mcucfg;
    static FacInf facinf;
    static int pollutionEvents;
};
