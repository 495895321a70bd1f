#pragma once

#include "calc/testres.h"
#include "config/cfgsettingini.h"
#include "disc/adgain.h"
#include "disc/ads_hole.h"
#include "disc/dravikcode.h"
#include "disc/holewaveinfo.h"
#include "disc/testinfo.h"
#include "run/projectinfo.h"
#include "selfcheck/miqc.h"
#include "store/panellotindex.h"

#include <QMap>
#include <QPair>
#include <QRecursiveMutex>
#include <QString>
#include <QVector>

#include <atomic>
#include <memory>

class TestAbsb;

// What the measuring phases of one disc run share: the run's step, error
// kind and stop flag, its quality-check record, result records and every
// reading the flash sequences and the collection leave for the disc checks.
// The run thread object derives from it and supplies the hooks; a test can
// drive a phase on its own through a small subclass.
struct RunState
{
    // Steps the measuring phases set.
    enum Step
    {
        StepPaused = 2,
        StepMixing = 4,
        StepTesting = 5,
        StepHdlcMixing = 6,
        StepHdlcTesting = 7,
        StepFailed = 9,
        StepFinished = 10,
        StepAborted = 11
    };
    // Error kinds.
    enum ErrorKind
    {
        ErrQualityCheck = 0,
        ErrMotor = 1,
        ErrTemperature = 2,
        ErrNoDisc = 3,
        ErrNone = 5
    };

    RunState() = default;
    virtual ~RunState() = default;
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;

    // Sets the panel-id dependent windows (rotor speed, IR and location).
    void setPanelId(int id);
    bool slowRotor() const { return panelId == 84 || panelId == 105; }
    // Marks a failed phase: step 9 with error kind 0.
    void failQualityCheck();
    // Records that the run is cancelled (by the operator, a remote client
    // or a phase's time limit); stopping it is the caller's own step.
    void requestCancel() { cancelRequested = true; }
    bool cancelled() const { return cancelRequested; }

    // Hooks into the run thread object.
    // Stops the watchdogs (and keeps the temperature summary).
    virtual void closeallthread() {}
    // Appends a line to the test's run-data file.
    virtual bool savetoTmpData(QString name, QString line);
    // The collector's and the HDL-C phase's per-test progress signal.
    virtual void emitAbsbchked(const QString& name) { Q_UNUSED(name) }
    // Asks the AD reader for blocks start .. start + count - 1.
    virtual void emitSignalStart(int start, int count);

    int panelId = 0;
    // The folder of this run's data files and device log, taken as a value
    // when the run is built: the next test may name its own meanwhile.
    QString dataFolder;
    // The run's own copy of the disc code it was built for: the code readers
    // may take the next disc's code while this one measures.
    DravikCode discCode;
    // Likewise its panel id, lot and mixing-script variant: the next disc's
    // selection may rewrite the process-wide one while this one runs.
    PanelLotIndex panelLot;
    ProjectInfo* panel = nullptr;
    // The panel that the plan and the collector use (a copy for HDL-C panels).
    ProjectInfo* collectPanel = nullptr;
    TestInfo hdlcTest;
    std::atomic<bool> stopFlag{true};
    std::atomic<bool> cancelRequested{false};
    std::atomic<int> step{0};
    std::atomic<int> errorKind{ErrNone};
    MiQC qc;
    int lot = 0;
    bool pauseFlag = false;
    bool hdlcFlag = false;
    McuCfg mcucfg;

    QMap<QString, TestRes> resultMap;
    QVector<QPair<adgain, adgain>> fixedHoleReadings;
    QMap<QString, double> earlyEstimates;
    std::shared_ptr<TestAbsb> collector;
    QVector<QPair<double, double>> daTestReadings;
    QVector<HoleWaveInfo> daTestPlan;
    QMap<int, QVector<int>> lightReadings;
    QVector<HoleWaveInfo> flashPlan;
    QVector<int> panelWavelengths;
    QMap<HoleWaveInfo, QVector<ads_hole>> holeSeries;
    QMap<HoleWaveInfo, ads_hole> holeReadings;
    QVector<QPair<adgain, adgain>> holeScanReadings;
    QMap<unsigned char, QPair<adgain, adgain>> discCheckHoleReadings;
    QMap<unsigned char, QPair<adgain, adgain>> allHoleReadings;

    int irHigh = 700;
    int irLow = 600;
    int expectedSpeed = 1200;
    int speedTolerance = 50;
    int locationHigh = 480;
    int locationLow = 380;

    // Serialises the FPGA flash sequences of the run thread and of the
    // timed slots, so that no sequence rewrites the flash table of another.
    QRecursiveMutex flashLock;
    // Set (under flashLock) once the flash start has passed and when the
    // measuring collection starts: a timed flash that comes later would
    // rewrite the plan's flash table.
    std::atomic<bool> collecting{false};
    // Takes the flash table for a timed sequence; false once the collection runs.
    bool timedFlashAllowed() const;
};
