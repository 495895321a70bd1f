#pragma once

#include "service/servicerunthread.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QMap>
#include <QString>

#include <memory>

// The engineering disc run a factory PC starts over the engineering link:
// the panel's mixing script, the collection plan, and then, instead of
// results, every cycle's raw samples sent to the PC (0x54 per cycle of the
// main stage, 0x55 per cycle of the HDL-C stage of a panel that has one).
class AnProjectThread : public ServiceRunThread
{
    Q_OBJECT

public:
    // Steps of this run besides those of the shared operations.
    enum RunStep
    {
        StepHdlcFollows = 2,
        StepFailed = 8,
        StepFinished = 9,
        StepAborted = 10
    };
    static constexpr unsigned char kMainTag = 0x54;
    static constexpr unsigned char kHdlcTag = 0x55;
    static constexpr int kMainCycles = 40;
    static constexpr int kHdlcCycles = 10;

    // The panel must outlive the run.
    explicit AnProjectThread(ProjectInfo* project);
    ~AnProjectThread() override;

    bool test();
    bool HDL_C_test();
    void setLot(int lot);
    QMap<QString, TestRes> resMap() const { return m_resMap; }
    QString StepString() const;
    // The planned run time in seconds.
    int GetIntendTime() const;

    bool isTesting() const { return m_step == StepTesting; }
    bool isMixing() const { return m_step == StepMixing; }
    bool isHDL_CMixing() const { return m_step == StepHdlcMixing; }
    bool isHDL_CTesting() const { return m_step == StepHdlcTesting; }

    // The samples of AD memory addresses as the PC reads them: per address
    // channel 1 then channel 2, each high byte first, after the tag.
    static QByteArray cycleRecord(unsigned char tag, int firstAddress, int count);

signals:
    void absbchked(QString text);

protected:
    void execute() override;

private:
    bool twoStage() const { return m_hasHdlcTest && m_hasHdlcPhase; }
    static qint64 deviceMs(const QElapsedTimer& timer);
    // Sleeps the rest of the 4 s cycle the timer started with (4 s when it ran over).
    static void paceCycle(const QElapsedTimer& cycle);
    // Sets the stop request and resets the flash logic.
    bool timedOut();
    // The beeper for `ms`, when sound is on.
    static void beep(int ms);

    std::unique_ptr<ProjectInfo> m_ownPanel;
    int m_lot = 0;
};
