/*
 * Brackets a record's computation with the CalibrateInfo store: take() loads the pair, the record
 * computes, and store() writes back a pair the record reports as new.
 */
#include "run/lotcalibration.h"

#include "calc/calibrateinfo.h"
#include "calc/testres.h"

namespace LotCalibration {
namespace {

// The store's pair for the record's panel, the test and the lot.
bool IsNameCalibrated(const QString& panel, const QString& name, const int& lot, double& k,
                      double& b)
{
    return CalibrateInfo::Instance()->IsTestCalibrated(panel, name, QString::number(lot), k, b);
}

void take(TestRes& record)
{
    double k = 0;
    double b = 0;
    // Reset first, so a lot without a stored pair does not keep the line of an earlier call.
    record.lotLine.reset();
    if (IsNameCalibrated(record.m_pname, record.Name(), record.lot, k, b))
        record.lotLine = kb{k, b};
}

void store(TestRes& record)
{
    if (!record.newLotLine)
        return;
    const kb disc = *record.newLotLine;
    // Cleared once copied, so the next cycle stores nothing unless the record reports a pair
    // again.
    record.newLotLine.reset();
    QMap<QString, QVariant> lots{{QString::number(record.lot), QVariantList{disc.k, disc.b}}};
    QMap<QString, QVariant> tests{{record.Name(), lots}};
    CalibrateInfo::Instance()->setCalibtrate({{record.m_pname, tests}});
}

} // namespace

void choose(TestRes& record)
{
    take(record);
    record.getk_b();
    store(record);
}

void compute(TestRes& record)
{
    take(record);
    record.calc();
    store(record);
}

} // namespace LotCalibration
