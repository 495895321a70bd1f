// Upload payloads of finished tests, failed runs, QC values and
// replacement-disc requests.
#include "analyzeresult.h"

#include "common/json.h"
#include "common/numberformat.h"
#include "config/devicesettingini.h"

namespace {

// The codec writes control characters other than \b \f \n \r \t as they are;
// a payload carries them escaped. Outside strings compact JSON holds no
// control byte, and UTF-8 continuation bytes are all above 0x7f.
QByteArray payload(const QVariantMap& map)
{
    const QByteArray raw = Json::serialize(map);
    QByteArray out;
    out.reserve(raw.size());
    for (const char c : raw) {
        if (static_cast<unsigned char>(c) < 0x20)
            out.append(QByteArray("\\u00") + QByteArray::number(int(c), 16).rightJustified(2, '0'));
        else
            out.append(c);
    }
    return out;
}

int panelNumber(const QString& panelId)
{
    // Text that is empty or not a whole decimal number gives 0, and leading zeros are dropped, so
    // "007" is sent as 7.
    return panelId.toInt(nullptr, 10);
}

QVariantMap patientObject(const AnalyzeResult& r)
{
    // Age goes out as text: -1 stands for no age and becomes an empty string, while 0 is sent as
    // "0".
    return {{"age", r.patientAge == -1 ? QString() : QString::number(r.patientAge)},
            {"id", r.patientId},
            {"mastername", QStringLiteral(" ")},
            {"petname", r.petName},
            {"sex", r.patientSex},
            {"species", r.patientSpecies}};
}

// The keys shared by a biochemistry result and a failed biochemistry run.
QVariantMap chkBase(const AnalyzeResult& r)
{
    return {{"bloodtype", r.bloodtype},
            {"chkdatetime", AnalyzeResult::GetTimestamp(r.getDateTime())},
            {"curvestamp", r.curvestamp},
            {"errcode", r.panelErrcode},
            {"grade", r.panelGrade},
            {"hardware1version", r.versionh606},
            {"hardware2version", r.versionfpga},
            {"machineid", AnalyzeResult::machineTag()},
            {"panelid", panelNumber(r.panelID)},
            {"panelindex", r.panelindex},
            {"panellot", r.panellot},
            {"panelmark", r.panelmark},
            {"patientinfo", patientObject(r)},
            {"sampletype", r.swatchType},
            {"softversion", r.versionsoft}};
}

QVariantMap immBase(const AnalyzeResult& r)
{
    // Unlike chkBase, this takes the machine from the record itself and leaves out the patient,
    // which packImmChkResult adds and packImmChkErrInfo does not.
    return {
        {"checktype", r.checktype},   {"chkdatetime", AnalyzeResult::GetTimestamp(r.getDateTime())},
        {"errcode", r.panelErrcode},  {"hardwareversion", r.versionhardware},
        {"machineid", r.machineid},   {"panelid", panelNumber(r.panelID)},
        {"panelindex", r.panelindex}, {"panellot", r.panellot},
        {"sampletype", r.swatchType}, {"softversion", r.versionsoft}};
}

QVariantList testArray(int position, const TestDB& t)
{
    // Values are told apart by place alone, so new ones belong at the end. The position is carried
    // along because the enclosing map sorts tests by name and loses their order.
    return {position, t.value, t.refLow, t.refHigh, t.lowerLimit, t.upperLimit, t.unit};
}

QString cutoffText(const QVector<double>& cutoffs)
{
    QStringList texts;
    for (double cutoff : cutoffs)
        texts << NumberFormat::number(cutoff, 'g', 6);
    // Cutoffs a and b become a#b; a single cutoff has no mark and an empty list gives an empty
    // text.
    return texts.join('#');
}

qint64 stampOf(const QDate& date, const QTime& time)
{
    const QDateTime when(date, time);
    // A null date gives 0. A valid date with an invalid time still counts, since QDateTime then
    // takes midnight.
    return when.isValid() ? AnalyzeResult::GetTimestamp(when) : 0;
}

// The keys of a QC payload that come from its values: the time of the first
// value and one entry per test name. A record without values sends the
// stamp 0 and no tests.
template <typename QcValue> QVariantMap qcBase(const QVector<QcValue>& values)
{
    QVariantMap tests;
    // A name that occurs twice keeps only its last value, although the time stamp comes from the
    // first value of the record.
    for (const QcValue& v : values)
        tests.insert(v.name, QVariantList{v.lot, v.result, v.unit});
    // value(0) yields a default-made value for an empty record, where first() would not be
    // allowed.
    const QcValue first = values.value(0);
    return {{"chkdatetime", stampOf(first.analyzeDate, first.analyzeTime)}, {"testresults", tests}};
}

} // namespace

QByteArray AnalyzeResult::packChkResult() const
{
    QVariantMap tests;
    // Positions count from 1 in stored order. Tests sharing a name overwrite each other, leaving a
    // gap in the positions sent.
    for (int i = 0; i < testDB.size(); ++i)
        tests.insert(testDB[i].name, testArray(i + 1, testDB[i]));
    QVariantMap map = chkBase(*this);
    // The summary key carries summary1 here, whereas packChkErrInfo sends both texts under their
    // own names.
    map.insert("summary", summary1);
    map.insert("testresults", tests);
    return payload(map);
}

QByteArray AnalyzeResult::packChkErrInfo() const
{
    QVariantMap map = chkBase(*this);
    map.insert("summary", summary);
    map.insert("summary1", summary1);
    return payload(map);
}

QByteArray AnalyzeResult::packImmChkResult() const
{
    QVariantMap tests;
    for (int i = 0; i < immTestDB.size(); ++i) {
        const ImmTestDB& t = immTestDB[i];
        // Adding the lists appends two elements to the seven of testArray, so an immune test sends
        // nine: range type eighth, joined cutoffs ninth.
        tests.insert(t.name,
                     testArray(i + 1, t) + QVariantList{t.rangeType, cutoffText(t.cutoffs)});
    }
    QVariantMap map = immBase(*this);
    map.insert("patientinfo", patientObject(*this));
    map.insert("testresults", tests);
    return payload(map);
}

QByteArray AnalyzeResult::packImmChkErrInfo() const
{
    QVariantMap map = immBase(*this);
    map.insert("summary", summary);
    return payload(map);
}

QByteArray AnalyzeResult::packQCResult() const
{
    // Parts of the seven-part disc identification, counted from 1; missing
    // parts send empty texts and 0.
    const QualityControlResult first = qualityControlDB.value(0);
    // For a-b-c-d-7-L-3 the panel id is 7, the lot L and the index 3; the first part is not sent.
    // A hyphen inside a part would shift all that follow.
    const QStringList parts = first.discType.split('-');
    QVariantMap map = qcBase(qualityControlDB);
    map.insert("curvestamp", first.curvestamp);
    map.insert("hardware1version", parts.value(2));
    map.insert("hardware2version", parts.value(3));
    map.insert("machineid", machineTag());
    map.insert("panelid", panelNumber(parts.value(4)));
    map.insert("panelindex", panelNumber(parts.value(6)));
    map.insert("panellot", parts.value(5));
    map.insert("softversion", parts.value(1));
    return payload(map);
}

QByteArray AnalyzeResult::packImmQCResult() const
{
    // Parts of the six-part card identification, counted from 1.
    const QStringList parts = immQualityControlDB.value(0).discType.split('-');
    // A card has one hardware part where a disc has two, so panel id, lot and index sit one place
    // earlier than in packQCResult.
    QVariantMap map = qcBase(immQualityControlDB);
    map.insert("hardwareversion", parts.value(2));
    map.insert("machineid", machineid);
    map.insert("panelid", panelNumber(parts.value(3)));
    map.insert("panelindex", panelNumber(parts.value(5)));
    map.insert("panellot", parts.value(4));
    map.insert("softversion", parts.value(1));
    return payload(map);
}

QByteArray AnalyzeResult::packCompensate() const
{
    // Read at packing time, so the payload carries the dealer, title and phone set now, not those
    // in force when the test ran.
    const HosptialInfo header = DeviceSettingIni::Instance()->getHosptialinfo();
    return payload({{"chkdatetime", GetTimestamp(getDateTime())},
                    {"dealer", header.dealer},
                    {"errcode", panelErrcode},
                    {"hardware1version", versionh606},
                    {"hardware2version", versionfpga},
                    {"hosptial", header.reporttitle},
                    {"machineid", machineTag()},
                    {"panelid", panelNumber(panelID)},
                    {"panelindex", panelindex},
                    {"panellot", panellot},
                    {"phone", header.phone},
                    {"sampletype", swatchType},
                    {"softversion", versionsoft},
                    {"summary", summary}});
}
