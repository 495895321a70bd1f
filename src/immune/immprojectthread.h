#pragma once

#include "disc/immcodeinfo.h"
#include "immune/immstripcurve.h"
#include "instrument/immunecomdata.h"
#include "run/testsession.h"
#include "selfcheck/miqc.h"

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVariant>
#include <QVector>

#include <atomic>

// One immune test on the immunoassay module. The run screen gives it a copy
// of the test's session, starts it and then only polls its getters. The run
// starts the module's test (unless the module already holds one, a test
// taken up after a restart), polls the module's state each second until the
// result waits, reads the strip scan, analyses it and archives its raw data.
// A fault sets one bit with its summary entry and ends the run at step 5; a
// stop ends it at step 5 without a bit.
class ImmProjectThread : public QThread
{
    Q_OBJECT

public:
    enum Step
    {
        StepIdle = 0,
        StepTesting = 4,
        StepEnded = 5, // on a fault or stopped
        StepFinished = 6
    };

    ImmProjectThread();
    ~ImmProjectThread() override;

    // The thread's own copy of the session: its card, data folder and test
    // time. The planned time is 1 s in quick mode and for projects 11 and
    // 17, else the card's test time.
    void setCodeInfo(const TestSession& session);
    // Applies the lot calibrations to the card and starts the thread at
    // high priority.
    void Start();
    // Asks a running run to stop; true when it was running.
    bool Stop();
    bool isTesting() const { return m_step == StepTesting; }
    int GetProjectStep() const { return m_step; }
    int GetIntendTime() const { return m_intendTime; }
    MiQC::ImmiQCERRType GetiQCErrType() const { return m_qc.immiQCErrType(); }
    // What the report reads once the run has ended: the fault summary and
    // the result (concentration times the card's factor).
    QMap<QString, QVariant> immSummary() const { return m_qc.immiQCSummary(); }
    double immResult() const { return m_result; }

protected:
    void run() override;

private:
    bool test();
    bool exchange(quint8 command, const QByteArray& data, ImmuneProtocol::Frame* reply);
    bool startTest();
    bool waitForResult();
    bool readScan();
    bool analyseScan();
    bool pause(int ms);
    bool fail(MiQC::ImmiQCERRType bit, int readCount = 0);
    bool stopped();
    void applyCalibrations();
    QStringList cardLines() const;
    QStringList analysisLines(const ImmStripCurve::Analysis& analysis) const;
    void saveRawData(const char* file, const QStringList& lines) const;
    void archiveRunFolder() const;

    ImmCodeInfo m_card;
    int m_intendTime = 0;
    std::atomic<int> m_step{StepIdle};
    std::atomic<bool> m_stop{false};
    std::atomic<double> m_result{0.0};
    MiQC m_qc;

    // The run thread's own.
    bool m_stopped = false;
    MiQC::ImmiQCERRType m_fault = MiQC::ImmNone;
    int m_readCount = 0;
    QVector<quint16> m_scan;
    QStringList m_values;

    // Taken by setCodeInfo() and Start() on the caller's thread.
    QString m_dataFolder;
    QDateTime m_testTime;
    bool m_plainData = false;
};
