#pragma once

#include "selfcheck/prechecks.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

// The result and slope of one test, as the after-test rules see it.
struct TestResult
{
    double result = 0;
    double slope = 0;
};

// The hole series of a run: per plan entry the samples of collection cycles 1 to 3.
using HoleSeries = QMap<HoleWaveInfo, QVector<ads_hole>>;

// The after-test check: implausibly low key results, mixing, low-result
// count, pH class and, for new discs, the albumin channel notes.
bool Test_0210(QMap<QString, TestResult>& results, PreTestReadings& pairs, LightReadings light,
               HoleSeries holes, int panelId, int scriptVariant, QMap<QString, QVariant> limits,
               DarkList wl1id, DarkList wl2id, int unitType, int nonSerumControl, int& phTest,
               bool& mixWarning, QStringList& lines, QMap<QString, QVariant>& summary,
               iQCERRType& mask, bool newDisc);
// Mixing judged from the absorbance of the second hole against the first.
bool isMixOK(adgain& first340, adgain& first800, adgain& second340, adgain& second800,
             unsigned char sel1, unsigned char sel2, unsigned char sel3, unsigned char sel4,
             unsigned char wl1, unsigned char wl2, unsigned char wl3, unsigned char wl4,
             DarkList wl1id, DarkList wl2id, int panelId, double reference, double& mixA,
             QString& code, iQCERRType& mask, bool& warning);
// True while the number of results below their low reference limit stays
// under the panel's failing count; the number goes to lowCount.
bool isResultOK(QMap<QString, TestResult>& results, int panelId, int unitType,
                QMap<QString, QVariant> limits, int& lowCount);
// Notes "0210-1" to "0210-5" on the two albumin channels; always true.
bool Test_0210New(QMap<QString, TestResult>& results, int panelId, int unitType,
                  QMap<QString, QVariant> limits, QMap<QString, QVariant>& summary,
                  QStringList& lines);
