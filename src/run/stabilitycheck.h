#pragma once

#include "config/cfgsettingini.h"
#include "disc/adgain.h"
#include "run/flashadvec.h"

#include <QElapsedTimer>
#include <QMap>
#include <QPair>
#include <QStringList>
#include <QVector>

struct RunState;

// The light and hole check while the mixing script spins the disc up:
// lamp stability through hole 29 at eight wavelength pairs ("0112"), the
// lamp drive retuned per wavelength ("0107B"), a scan of holes 5 to 28, and
// the judgement of reagent holes ("0242", "0243") and free holes ("0241A").
// It reports through the run's second summary and the device log only.
class StabilityCheck
{
public:
    explicit StabilityCheck(RunState& run);

    void XENONFlash_ChkStable();

    enum class Collection
    {
        Done,
        Failed,
        ReadFailed
    };
    // Flashes the table's n entries while the AD reader reads each finished
    // block; c1 and c2 receive the channel peaks in block order.
    Collection collect(int n, int attempts, int sleepMs, QVector<double>& c1, QVector<double>& c2);

    static const QVector<QPair<int, int>>& stabilityPairs();
    // The new DA value of a wavelength whose light level lies outside the
    // window, rounded to two decimals; the old one when it lies inside.
    static double retunedDa(int level, int da0);

private:
    bool lightStability();
    bool pairStability(int wl1, int wl2, bool& failed, QStringList& failedTexts);
    void lampDrive();
    bool holeScan();
    bool extraPasses(QMap<int, QPair<adgain, adgain>>& results,
                     QMap<unsigned char, flashadvec>& unsteady);
    void holeJudgement();

    RunState& m_run;
    McuCfg m_cfg;
    QMap<int, QVector<double>> m_levels;
    int m_mean340 = 0;
    int m_mean800 = 0;
    QElapsedTimer m_timer;
};
