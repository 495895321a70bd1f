#include "run/lotcalibration.h"

#include "calc/calibrateinfo.h"
#include "calc/testres.h"

namespace LotCalibration {
namespace {

void take(TestRes& record)
{
    double k = 0;
    double b = 0;
    record.lotLine.reset();
    if (CalibrateInfo::Instance()->IsTestCalibrated(TestRes::m_pname, record.Name(),
                                                    QString::number(record.lot), k, b))
        record.lotLine = kb{k, b};
}

void store(TestRes& record)
{
    if (!record.newLotLine)
        return;
    const kb disc = *record.newLotLine;
    record.newLotLine.reset();
    QMap<QString, QVariant> lots{{QString::number(record.lot), QVariantList{disc.k, disc.b}}};
    QMap<QString, QVariant> tests{{record.Name(), lots}};
    CalibrateInfo::Instance()->setCalibtrate({{TestRes::m_pname.get(), tests}});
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
