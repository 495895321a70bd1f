#pragma once

#include "disc/holewaveinfo.h"
#include "disc/testinfo.h"

#include <QMutex>
#include <QThread>
#include <QVector>

#include <atomic>

// The collection plan: the (hole, wl1, wl2) entries the FPGA flashes once
// per measuring cycle, in the order the absorbance collector reads them
// back. The plan is process-wide (one run at a time); an object of the
// class is a sender that writes one plan to the collector board on a
// thread of its own.
class ProjectInfCtl : public QThread
{
    Q_OBJECT
public:
    // A plan holds at most this many entries: count and index travel as one byte.
    static constexpr int kMaxEntries = 255;

    // The plan of a panel: each distinct control entry once, in order of
    // first use, then one measuring entry per test; derived tests take none.
    static void PackHoleWaveInf(QVector<TestInfo> tests);
    // The two entries of the HDL-C test, measuring entry first.
    static void PackHoleWaveInf_HDL_C(TestInfo test);
    static QVector<HoleWaveInfo> getPackHoleWaveInf();
    static unsigned char getHoleWaveInfSize();
    // True for the coefficient-only tests that take no plan entry.
    static bool isDerivedTest(const QString& name);

    explicit ProjectInfCtl(QVector<HoleWaveInfo> plan);
    ~ProjectInfCtl() override;

    // Starts the send once; a sender that was started before only clears its flags.
    void Start();
    void Stop();
    void Pause();
    bool IsSendSucess() const;

    // The words of a plan as the collector board receives them: the count,
    // the flash mode 0, then one flash-table word per entry.
    static QVector<unsigned long> planWords(const QVector<HoleWaveInfo>& plan);
    // Forgets the packed plan, as in a fresh process.
    static void resetStateForTest();

protected:
    void run() override;

private:
    void writePlan();

    static QMutex ms_lock;
    static QVector<HoleWaveInfo> ms_ProjectInfvec;

    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bPause{false};
    std::atomic<bool> m_bStarted{false};
    std::atomic<bool> m_bSent{false};
    const QVector<HoleWaveInfo> m_plan;
};
