#include "analyzeresult.h"

#include "common/legacydatastream.h"
#include "config/devicesettingini.h"
#include "store/deviceversions.h"

#include <QBuffer>

namespace {

// The fewest bytes one encoded value takes: two texts (their counts) and five
// doubles, plus for an immune value its range type and cut-off count.
constexpr qint64 kMinTestBytes = 4 + 5 * 8 + 4;
constexpr qint64 kMinImmTestBytes = kMinTestBytes + 4 + 4;

qint64 bytesLeft(const QDataStream& stream)
{
    return stream.device() ? stream.device()->bytesAvailable() : 0;
}

template <typename T> QByteArray encodeList(const QVector<T>& tests)
{
    QByteArray blob;
    LegacyDataStream stream(&blob, QIODevice::WriteOnly);
    stream << quint32(tests.size());
    for (const T& test : tests)
        stream << test;
    return blob;
}

template <typename T> bool decodeList(const QByteArray& blob, QVector<T>& tests, qint64 minBytes)
{
    tests.clear();
    if (blob.isEmpty())
        return true;
    LegacyDataStream stream(blob);
    quint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok || count > bytesLeft(stream) / minBytes)
        return false;
    tests.reserve(count);
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        T test;
        stream >> test;
        tests.append(std::move(test));
    }
    if (stream.status() == QDataStream::Ok)
        return true;
    tests.clear();
    return false;
}

quint32 stampOfSetting(const QString& text, const QString& format)
{
    const QDateTime time = QDateTime::fromString(text, format);
    return time.isValid() ? quint32(AnalyzeResult::GetTimestamp(time)) : 0;
}

} // namespace

QDataStream& operator<<(QDataStream& stream, const TestDB& test)
{
    return stream << test.name << test.refLow << test.refHigh << test.unit << test.lowerLimit
                  << test.upperLimit << test.value;
}

QDataStream& operator>>(QDataStream& stream, TestDB& test)
{
    return stream >> test.name >> test.refLow >> test.refHigh >> test.unit >> test.lowerLimit >>
           test.upperLimit >> test.value;
}

QDataStream& operator<<(QDataStream& stream, const ImmTestDB& test)
{
    stream << static_cast<const TestDB&>(test) << qint32(test.rangeType)
           << quint32(test.cutoffs.size());
    for (double cutoff : test.cutoffs)
        stream << cutoff;
    return stream;
}

QDataStream& operator>>(QDataStream& stream, ImmTestDB& test)
{
    qint32 rangeType = 0;
    quint32 count = 0;
    stream >> static_cast<TestDB&>(test) >> rangeType >> count;
    test.rangeType = rangeType;
    test.cutoffs.clear();
    if (stream.status() != QDataStream::Ok)
        return stream;
    if (count > bytesLeft(stream) / 8) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return stream;
    }
    for (quint32 i = 0; i < count; ++i) {
        double cutoff = 0;
        stream >> cutoff;
        test.cutoffs.append(cutoff);
    }
    return stream;
}

AnalyzeResult::AnalyzeResult()
{
    clear();
}

void AnalyzeResult::clear()
{
    machineid = petName = masterName = patientSex = patientId = QString();
    patientAge = -1;
    panelID = QStringLiteral("-1");
    lotNo = QStringLiteral("0");
    panellot = QString();
    panelindex = -1;
    versionsoft = QString();
    panelErrcode = 0;
    panelGrade = 0;
    testDB.clear();
    immTestDB.clear();
    qualityControlDB.clear();
    immQualityControlDB.clear();
    discType = summary = summary1 = versionhardware = QString();
    qrcode.clear();
    checktype = netupdate = valid = 0;
}

void AnalyzeResult::setDateTime(const QDateTime& dateTime)
{
    date = dateTime.date();
    time = dateTime.time();
}

void AnalyzeResult::setBloodType(bool wholeBlood)
{
    bloodtype = wholeBlood ? QStringLiteral("wholeblood") : QStringLiteral("serum");
}

void AnalyzeResult::setCurveStamp()
{
    curvestamp = stampOfSetting(DeviceSettingIni::Instance()->getLastCalibratetime(),
                                QStringLiteral("yyyyMMddHHmm"));
}

void AnalyzeResult::setLastCalibrateTime()
{
    lastcalibratetime = stampOfSetting(DeviceSettingIni::Instance()->GetLastCalibrateSuccess(),
                                       QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

qint64 AnalyzeResult::GetTimestamp(const QDateTime& dateTime)
{
    return (dateTime.toMSecsSinceEpoch() - 28800000) / 1000;
}

QDateTime AnalyzeResult::timestampToDateTime(qint64 stamp)
{
    return QDateTime::fromSecsSinceEpoch(stamp + 28800);
}

QString AnalyzeResult::ConvertTimeToString(int stamp)
{
    return timestampToDateTime(stamp).toString(QStringLiteral("yyMMddhhmm"));
}

QByteArray AnalyzeResult::encodeTestDB(const QVector<TestDB>& tests)
{
    return encodeList(tests);
}

QByteArray AnalyzeResult::encodeImmTestDB(const QVector<ImmTestDB>& tests)
{
    return encodeList(tests);
}

bool AnalyzeResult::decodeTestDB(const QByteArray& blob, QVector<TestDB>& tests)
{
    return decodeList(blob, tests, kMinTestBytes);
}

bool AnalyzeResult::decodeImmTestDB(const QByteArray& blob, QVector<ImmTestDB>& tests)
{
    return decodeList(blob, tests, kMinImmTestBytes);
}

QString AnalyzeResult::machineTag()
{
    return DeviceVersions::lastSix(DeviceVersions::deviceId());
}

QString AnalyzeResult::discIdentity(const QStringList& parts)
{
    return parts.join('-');
}

QString AnalyzeResult::twoDigitPanel(const QString& panelId)
{
    return panelId.rightJustified(2, '0');
}
