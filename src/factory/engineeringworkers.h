#pragma once

#include "factory/engineeringrecords.h"
#include "run/projectinfo.h"

#include <QList>
#include <QObject>
#include <QString>

class AnProjectThread;
class ChipCtl;
class QThread;
class QTimer;
class RepeatThread;
class StabThread;
class StabonlyThread;
class StabwholeThread;

// The engineering PC's longer work on threads of their own: the mixing
// script with its temperature recording, the four measurement threads, the
// stop of what runs, and the engineering disc run. The threads publish their
// own records; this object keeps track of them on its own thread.
class EngineeringWorkers : public QObject
{
    Q_OBJECT

public:
    explicit EngineeringWorkers(EngineeringReply reply, QObject* parent = nullptr);
    // Workers still running go on for the PC; each is released once it ends.
    ~EngineeringWorkers() override;

    // This job's rows of the command table.
    QList<EngineeringCommand> commands();

    AnProjectThread* runThread() const { return m_runThread; }
    // The measurement, mixing and run threads held now.
    QList<QThread*> workers() const;

private slots:
    void FinshMix();
    void updatetemp();
    void Finshstabwhole();
    void Finshstabonly();
    void Finshstab();
    void FinshRepeat();

private:
    void startMix();
    void recordtemp();
    template <typename Thread, typename Slot>
    void startMeasurement(Thread*& member, const QByteArray& payload, Slot slot);
    void Stabwhole_Test(const QByteArray& payload);
    void Stabonly_Test(const QByteArray& payload);
    void StabTest(const QByteArray& payload);
    void RepeatTest(const QByteArray& payload);
    void stopchk();
    void startRun(const QByteArray& payload);
    void runStatus();
    void runStep();

    EngineeringReply m_reply;
    ChipCtl* m_mixWorker = nullptr;
    QTimer* m_sampleTimer;
    int m_sampleCount = 0;
    StabonlyThread* m_stabonly = nullptr;
    StabwholeThread* m_stabwhole = nullptr;
    StabThread* m_stab = nullptr;
    RepeatThread* m_repeat = nullptr;
    QString m_mixScript;
    ProjectInfo m_project;
    AnProjectThread* m_runThread = nullptr;
};
