#pragma once

#include "disc/holewaveinfo.h"

#include <QVector>

struct RunState;
class TestInfo;

// The flash start of a run, before its first measuring cycle: the light
// check through control hole 29, the fixed and per-test hole readings, and
// the readings of the free holes 5 to 28; and the DA test, a measuring
// collection over six holes whose intensities go into the device record.
class FlashStart
{
public:
    explicit FlashStart(RunState& run);

    // True when the run may go on; false with step 9 and a quality-check fault.
    bool XENONFlash_Start();
    // True when the six intensities were read and appended.
    bool DA1test();

    static const QVector<HoleWaveInfo>& lightCheckPlan();
    static const QVector<HoleWaveInfo>& daTestPlan();
    // The fixed-hole entries of the hole readings for a panel id.
    static QVector<HoleWaveInfo> fixedHoles(int panelId);
    // Tests that take no hole reading (their hole still counts as read).
    static bool skipsHoleReading(const QString& name);

private:
    bool lightCheck();
    bool holeReadings();
    void freeHoles();
    // One free hole; false on a collection failure.
    bool freeHole(unsigned char hole, QStringList& messages);
    bool extraFlashes(unsigned char hole, QVector<double>& a, QVector<double>& b,
                      QStringList& messages);
    void collectionFault(int planSize);

    RunState& m_run;
    QVector<const TestInfo*> m_holeTests;
    int m_fixedCount = 0;
};
