#pragma once

#include "common/shared.h"
#include "run/runoutcome.h"
#include "run/runstate.h"
#include "run/testsession.h"
#include "selfcheck/iqcerrtype.h"

#include <QMutex>
#include <QSharedPointer>
#include <QString>
#include <QThread>
#include <QVariant>
#include <QVector>

#include <functional>

class ChipCtl;
class MotorMonitor;
class TempMonitor;

// One biochemistry disc run. The run screen builds it on its copy of the
// panel, hands it the disc lot, reads the expected duration, starts it and
// then only polls the getters; run() works through the phases on the run
// thread: disc-presence check (remote control only), mixing, initialisation
// with the flash start, the test phase, the HDL-C phase of panels that have
// one, and the closing steps. The object itself lives on a slot thread of
// its own, where the watchdogs' alarms, the collector's warnings and the
// timed flashes arrive while the run thread works.
class ProjectThread : public QThread, public RunState
{
    Q_OBJECT
public:
    // The run screen's texts of a step (step 9 by error kind).
    struct StepText
    {
        int step;
        const char* text;
    };
    static const QVector<StepText>& stepTexts();
    static const QVector<StepText>& failureTexts();

    // The run keeps its own copy of the test it runs: a session the road
    // starts or changes afterwards does not reach it.
    explicit ProjectThread(ProjectInfo* panel, const TestSession& session = TestSession());
    ~ProjectThread() override;

    // The patient as the operator confirmed it on the form shown while the
    // disc is measured; the device record and the closing checks use it.
    void setPatient(const PatientInfo& patient);

    void setLot(int lot);
    // The disc code's corrections by test name, as the run is to use them.
    void setCorrections(const QMap<QString, kb>& table);
    // Whether the loading screen collected dark values for this disc; set
    // before Start().
    void setDarkCollect(bool collected) { m_darkCollect = collected; }
    // Expected duration in seconds.
    int GetIntendTime() const;
    void Start();
    void Stop();

    int GetProjectStep() const { return step; }
    int GetProjectErrType() const { return errorKind; }
    iQCERRType GetiQCErrType() const { return qc.iQCErrType(); }
    int GetiQCGrade() const { return qc.iQCGrade(); }
    bool isMixing() const { return step == StepMixing; }
    bool isTesting() const { return step == StepTesting; }
    bool isHDL_CMixing() const { return step == StepHdlcMixing; }
    bool isHDL_CTesting() const { return step == StepHdlcTesting; }
    QString StepString() const;
    QMap<QString, TestRes> resMap() const { return resultMap; }
    MiQC iQC() const { return qc; }
    // The temperature summary the watchdog left when it was stopped.
    double tempMax() const;
    double tempMin() const;
    QVector<double> temps() const;
    int endDuty() const { return m_endDuty; }
    // How the run went so far; complete once the run thread has finished.
    // Whether the run failed is the run screen's finding, not the run's.
    RunOutcome outcome() const;

    void AddiQCSummary(QString key, QVariant value);
    void AddiQCSummary1(QString key, QVariant value);
    void closeallthread() override;
    bool motormonitor();
    bool tempmonitor37();
    bool CheckPanel();
    bool chkProject();

    // The phases, in the order run() calls them.
    bool mix();
    bool anaInit();
    bool test();
    bool HDL_C_mix();
    bool HDL_C_anaInit();
    bool HDL_C_test();
    bool XENONFlash_Start();
    bool DA1test();
    // The device record, then the raw-data archives of the run folder.
    void SaveDevice();

    bool savetoTmpData(QString name, QString line) override;
    void emitAbsbchked(const QString& name) override;
    void emitSignalStart(int start, int count) override;

    // Sends a collection plan with a sender of its own, waiting `seconds`
    // whole seconds for it; true when every frame was written. The sender
    // is stopped when it is late and released before this returns.
    static bool sendPlan(const QVector<HoleWaveInfo>& plan, int seconds);
    // The disc location values of the FPGA (the first `count` of the 60),
    // scaled like the correction values.
    static constexpr int kLocationRegisters = 60;
    static QVector<int> readLocations(int count = kLocationRegisters);
    // The correction values (zero, nonzero); 0 for a value the board did not give.
    static QPair<int, int> readCorrections();
    // Spins the rotor at 5000 rpm and looks for a disc; the rotor is halted
    // when none is found and keeps turning otherwise.
    static bool findDisc();
    // The middle of the main board's last three rotor speeds, missing ones as 0.
    static int medianSpeed();

    // Whether the remote-control HTTP server listens; the factory link
    // registers it. A run started under remote control first looks for the disc.
    static void setRemoteControlProbe(std::function<bool()> probe);

signals:
    void absbchked(QString name);
    void stopmotorRecord();
    void Signal_start(int start, int count);

private slots:
    void motorerror(ushort speed);
    void temperror(double temp);
    void temperror02135(double temp);
    void temperror02135B(double temp, double temp_last, int iIndex);
    void Slots_threadFinished();
    void GetStart();
    void GetcrpStart();
    void StabChk();
    void XENONFlash_ChkStable();
    void XENONStart();
    void XENONcrpStart();
    void unnormalR2(QString name, double R2);
    void unnormalend(QString name);

protected:
    void run() override;

private:
    void buildResults();
    void buildCollector();
    bool waitForMixing(ChipCtl& interpreter);
    void recordMixingFailure();
    QString mixError() const;
    void programLamp();
    void warmLamp();
    bool runPhases();
    bool runHdlcPhase();
    void closingSteps();
    void checkZeroReading();
    void keepTempSummary();
    QStringList deviceRecord();
    QStringList daTestLines();
    QStringList resultLines();
    QStringList holeLines();
    void archiveRunFolder();

    QSharedPointer<MotorMonitor> m_motorMonitor;
    QSharedPointer<TempMonitor> m_tempMonitor;
    QThread* m_slotThread = nullptr;
    // The temperature summary is copied by whichever thread stops the watchdog.
    mutable QMutex m_summaryLock;
    double m_tempMax = 0.0;
    double m_tempMin = 0.0;
    QVector<double> m_temps;
    std::atomic<int> m_endDuty{0};
    // Set by the watchdog's alarms on the slot thread.
    std::atomic<int> m_tempState{0};
    // The failed mixing command's text, kept by the run thread.
    mutable QMutex m_mixErrorLock;
    QString m_mixError;
    bool m_darkCollect = false;
    QSharedPointer<ProjectInfo> m_ownedCollectPanel;
    const TestSession m_session;
    // Set from the GUI thread while the run thread may read it.
    Shared<PatientInfo> m_patient;
};
