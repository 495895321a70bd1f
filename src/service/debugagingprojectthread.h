#pragma once

#include "service/servicerunthread.h"

#include <functional>

class SPIdataThread;

// The staged debug aging run: the kind in Diagnostics::debugAgingType()
// picks one stage (0 motor, 1 drawer, 2 exposure, 3 main-board restart,
// 4 SPI) or all five in this order (5). A stage that reaches its end emits
// its finish text when the kind is its own; the whole run only at its last
// stage. A failed or stopped stage emits nothing and ends the run.
class DebugAgingProjectThread : public ServiceRunThread
{
    Q_OBJECT

public:
    enum Kind
    {
        KindMotor = 0,
        KindDrawer = 1,
        KindExposure = 2,
        KindBoardRestart = 3,
        KindSpi = 4,
        KindAll = 5
    };
    // The finish text of a kind; empty for an unknown one.
    static QString finishText(int kind);

    // Counts of the stages; a test may shorten them.
    struct Lengths
    {
        int motorSlowSeconds = 3600;
        int motorFastSeconds = 1800;
        int drawerCycles = 100;
        int exposurePasses = 50;
        int exposureCycles = 40;
        int restartPasses = 30;
        int spiPasses = 12;
        int spiPassSeconds = 160;
    };
    static Lengths& lengths();

    DebugAgingProjectThread(ProjectInfo* project, QObject* parent);
    // Stops the run and waits for its thread while this class's part, whose
    // functions the run calls, is still there.
    ~DebugAgingProjectThread() override;

    bool BLDC_test();
    bool Chamer_test();
    bool Aging_test();
    bool Hardware_test();
    bool SPI_test();
    // One exposure pass of collection cycles; false when stopped.
    bool test();
    // The HDL-C pass of ten cycles of the HDL-C test's two holes into its
    // result; no stage runs it. False when stopped.
    bool HDL_C_test();

    // Loads the board variant's FPGA image through the bring-up's loader,
    // which start-up hands over; false without one.
    bool FPGA_Load();
    static void setFpgaLoader(std::function<bool()> loader);
    bool Init606();
    bool FPGA_test();
    bool ChamberOutiQC();
    bool ChamberIniQC();
    static int Getval(int level, int pin);

    QVector<QPair<int, int>> curReads() const { return m_curReads; }

signals:
    void daagingfinsh(QString text);

protected:
    void execute() override;

private:
    // A stage's opening: drawer cycle, then the disc check.
    bool opening();
    // True (after halting the rotor) when a stop was asked.
    bool haltOnStop();
    // Waits whole seconds, looking at the stop request after each.
    bool waitSecondsUnlessStopped(int seconds);
    bool spinAt(unsigned short rpm);
    bool readSpeeds(int count, bool echoTest);
    bool drawerCycle();
    bool exposurePass();
    bool spiPass(const QVector<HoleWaveInfo>& plan);
    bool restartPass();
    void finish(int kind);
    // Reads the `records` AD records of cycle `cycle` and logs the jumps.
    void readCycle(int cycle, int records);
    QString logShortCount(unsigned count, int cycle);
    void markHdlcFile(const QString& pattern);

    QVector<QPair<int, int>> m_curReads;
    QVector<QPair<int, int>> m_lastReads;
    SPIdataThread* m_spi;
    int m_adAddr = 1;
    QSharedPointer<ProjectInfo> m_ownedWorkProject;
};
