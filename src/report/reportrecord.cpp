/*
 * Turns a run's results into the stored values of a report and fills in the record's patient, disc
 * and version fields. reportedValues drives the first part: it filters the panel's tests, builds
 * each value with testValue and passes the list to computedItems, which therefore calculates from
 * the values as reported. completeRecord drives the second part and derives the disc type from
 * fields it has set before.
 */
#include "reportrecord.h"

#include "refrange/referencerangeinterface.h"
#include "refrange/unitconversion.h"
#include "store/deviceversions.h"

namespace ReportRecord {

namespace {

// The factor that takes a value in `unit` into conventional units (1 when
// it is in them already or the analyte does not convert).
double toConventional(const QString& name, const QString& unit)
{
    for (const UnitConversion::Step& step :
         UnitConversion::unitSystemSteps(UnitConversion::Conventional)) {
        // Any unit text other than the conventional one counts as SI: GLU in mmol/L gives 18, GLU
        // in mg/dL gives 1.
        if (step.analyte == name)
            return unit == step.unit ? 1.0 : step.factor;
    }
    return 1.0;
}

} // namespace

bool isHelperEntry(const QString& name)
{
    // Names are matched exactly and with case, so "Ca(2)" is held back while "Ca" is reported.
    static const QStringList helpers = {"CM",      "Na+(2)", "Cl-(2)", "Ca(2)", "Ca(3)", "Ca2+(2)",
                                        "Ca2+(3)", "cCRP1",  "fSAA1",  "TBIL1", "TBIL2", "DBIL1",
                                        "DBIL2",   "FIB1",   "ALB1",   "ALB2"};
    return helpers.contains(name);
}

QVector<TestDB> computedItems(const QVector<TestDB>& reported)
{
    QVector<TestDB> items;
    for (const ComputedItem& item : computedItemTable()) {
        // Filled in the order of the item's inputs, not of the panel, so that the fixed indexes
        // below meet the right operands. Only the first test of a name is taken; a duplicate would
        // otherwise spoil the count check.
        QVector<double> in;
        for (const QString& name : item.inputs) {
            for (const TestDB& test : reported) {
                if (test.name == name) {
                    in << test.value *
                              (item.conventional ? toConventional(test.name, test.unit) : 1.0);
                    break;
                }
            }
        }
        // An input that was not reported leaves the list short, and the indexes below would then
        // shift or run past its end.
        if (in.size() != item.inputs.size())
            continue;
        TestDB value;
        value.name = QString::fromLatin1(item.name);
        switch (item.kind) {
        case ComputedItem::Ratio:
            // A zero divisor drops the item, since no finite ratio exists; this continue belongs
            // to the loop over the items, not to the switch.
            if (in[1] == 0)
                continue;
            value.value = in[0] / in[1];
            break;
        case ComputedItem::Product:
            value.value = in[0] * in[1];
            break;
        case ComputedItem::AnionGap:
            // Inputs 0 and 1 are added and 2 and 3 subtracted: 140 + 4 - 100 - 24 gives 20.
            value.value = in[0] + in[1] - in[2] - in[3];
            break;
        }
        value.value = UnitConversion::roundTo(value.value, 2);
        items << value;
    }
    return items;
}

TestDB testValue(const TestInfo& test, double result, const QMap<QString, QVariant>& limits)
{
    TestDB value;
    value.name = test.Name();
    const QVariantList range = limits.value(value.name).toList();
    // An analyte without a full entry keeps the default unit and range of TestDB. The unit is
    // needed before the result text is formatted below.
    if (range.size() >= 3) {
        value.unit = range.at(0).toString();
        value.refLow = range.at(1).toDouble();
        value.refHigh = range.at(2).toDouble();
    }
    value.lowerLimit = test.llimit();
    value.upperLimit = test.ulimit();
    const QString text = AnalyzeResult::getResultStr(
        value.name, result, AnalyzeResult::getUnittype(value.name, value.unit));
    bool ok = false;
    const double shown = text.toDouble(&ok);
    // A text that does not read as a number would give 0, so the unformatted result is stored in
    // that case.
    value.value = ok ? shown : result;
    return value;
}

QVector<TestDB> reportedValues(const ProjectInfo& panel, const QMap<QString, TestRes>& results,
                               const QStringList& chosen, const QMap<QString, QVariant>& limits)
{
    QVector<TestDB> values;
    for (const TestInfo& test : panel.tests) {
        const QString name = test.Name();
        if (isHelperEntry(name) || (!chosen.isEmpty() && !chosen.contains(name)))
            continue;
        // A test without an entry in results is still listed, with the result of a default-built
        // TestRes.
        values << testValue(test, results.value(name).result, limits);
    }
    // Only the values kept above are passed on, so a retest that leaves out an input also loses
    // the items computed from it.
    return values + computedItems(values);
}

QString discType(const AnalyzeResult& record)
{
    return AnalyzeResult::discIdentity({record.getMachineid(), record.versionsoft,
                                        record.versionh606, record.versionfpga,
                                        AnalyzeResult::twoDigitPanel(record.getPanelID()),
                                        record.panellot, QString::number(record.panelindex)});
}

void setPatientAndDisc(AnalyzeResult& record, const PatientInfo& patient,
                       const QString& shownSpecies, const PanelLotIndex& disc)
{
    record.setPetName(patient.getPetName());
    record.setMasterName(patient.getMasterName());
    record.setPatientId(patient.getID());
    record.setPatientSex(patient.getSex());
    record.setPatientAge(patient.getAge());
    record.setswatchType(patient.getSwatchType());
    record.setPatientSpecies(shownSpecies);
    record.setPanelID(QString::number(disc.panelid));
    record.panellot = disc.panellot;
    record.panelindex = disc.panelindex;
}

void completeRecord(AnalyzeResult& record, const PatientInfo& patient, const PanelLotIndex& disc,
                    bool wholeBlood)
{
    record.setMachineid(AnalyzeResult::machineTag());
    setPatientAndDisc(record, patient,
                      ReferenceRangeInterface::getSpeciesShowName(patient.getSpecies()), disc);
    record.panelmark = disc.panelmark;
    record.versionsoft = DeviceVersions::softwarePart();
    record.versionh606 = DeviceVersions::mainBoard();
    record.versionfpga = DeviceVersions::fpga();
    // Must follow the machine id, disc and version setters above, because discType reads those
    // fields back from the record.
    record.setDiscType(discType(record));
    record.setCurveStamp();
    record.setLastCalibrateTime();
    record.setBloodType(wholeBlood);
}

} // namespace ReportRecord
