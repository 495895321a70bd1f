/*
 * Turns lists of test values into blobs and back, and fills and resets the record that carries
 * them. A blob is a 32-bit count followed by the values, written and read by the stream operators.
 * Biochemistry blobs are first tried with a faster reader of the same layout, and the stream
 * reader takes over when that one refuses. The layout is therefore held in three places that must
 * change together: the operators, the direct reader and the minimum sizes. The rest converts
 * between date-times and stamps that lie eight hours apart from the epoch seconds.
 */
#include "analyzeresult.h"

#include "common/legacydatastream.h"
#include "config/devicesettingini.h"
#include "store/deviceversions.h"

#include <QBuffer>
#include <QtEndian>
#include <QtNumeric>

#include <cstring>

namespace {

// The fewest bytes one encoded value takes: two texts (their counts) and five
// doubles, plus for an immune value its range type and cut-off count.
constexpr qint64 kMinTestBytes = 4 + 5 * 8 + 4;
// 48 bytes for the shared fields plus 8 makes 56. These must stay true minimums: a larger figure
// would make decodeList() refuse good blobs.
constexpr qint64 kMinImmTestBytes = kMinTestBytes + 4 + 4;

qint64 bytesLeft(const QDataStream& stream)
{
    return stream.device() ? stream.device()->bytesAvailable() : 0;
}

// An empty list still writes its count, so it gives four zero bytes and not an empty blob.
template <typename T> QByteArray encodeList(const QVector<T>& tests)
{
    QByteArray blob;
    LegacyDataStream stream(&blob, QIODevice::WriteOnly);
    stream << quint32(tests.size());
    for (const T& test : tests)
        stream << test;
    return blob;
}

// An empty blob counts as an empty list and succeeds. Bytes after the last counted value are
// ignored.
template <typename T> bool decodeList(const QByteArray& blob, QVector<T>& tests, qint64 minBytes)
{
    tests.clear();
    if (blob.isEmpty())
        return true;
    LegacyDataStream stream(blob);
    quint32 count = 0;
    stream >> count;
    // Checks the count before reserve(), so a corrupt one cannot ask for a huge allocation. With
    // 100 bytes left and a minimum of 48, a count of 2 passes and 3 is refused.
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
    // Drops the values read before the failure, so the caller gets no partial list.
    tests.clear();
    return false;
}

// The biochemistry list read straight from its bytes, as the data stream
// reads it (texts: a byte count, 0xFFFFFFFF for none, then UTF-16
// big-endian; doubles: 8 bytes big-endian). A batch reads thousands of
// records whose test names and units repeat: a text equal to the one the
// thread read last at the same place is shared, not made again. False, with
// nothing read, for anything unexpected: the data stream then decides.
class DirectTestReader
{
public:
    explicit DirectTestReader(const QByteArray& blob)
        : m_at(reinterpret_cast<const uchar*>(blob.constData())), m_end(m_at + blob.size())
    {
    }

    bool read(QVector<TestDB>& tests)
    {
        quint32 count = 0;
        if (!number(&count) || count > static_cast<quint64>(m_end - m_at) / kMinTestBytes)
            return false;
        // Filled apart and moved out at the end, so a failure half-way leaves the caller's list
        // untouched.
        QVector<TestDB> read;
        read.reserve(count);
        for (quint32 i = 0; i < count; ++i) {
            TestDB test;
            // The fields must be read in the order operator<< writes them. Each value has two text
            // places, name then unit: the third value (i = 2) uses places 4 and 5.
            if (!text(&test.name, i * 2) || !real(&test.refLow) || !real(&test.refHigh) ||
                !text(&test.unit, i * 2 + 1) || !real(&test.lowerLimit) ||
                !real(&test.upperLimit) || !real(&test.value))
                return false;
            read.append(std::move(test));
        }
        tests = std::move(read);
        return true;
    }

private:
    bool number(quint32* value)
    {
        if (m_end - m_at < 4)
            return false;
        *value = qFromBigEndian<quint32>(m_at);
        m_at += 4;
        return true;
    }
    bool real(double* value)
    {
        if (m_end - m_at < 8)
            return false;
        const quint64 bits = qFromBigEndian<quint64>(m_at);
        // Copies the bit pattern; a cast of the number would convert its value instead.
        std::memcpy(value, &bits, sizeof bits);
        m_at += 8;
        return true;
    }
    bool text(QString* value, quint32 place)
    {
        quint32 bytes = 0;
        if (!number(&bytes))
            return false;
        // This count marks a null text, which is kept distinct from an empty one with a count of
        // 0.
        if (bytes == 0xFFFFFFFF) {
            *value = QString();
            return true;
        }
        // UTF-16 takes two bytes a unit, so an odd count cannot be a text.
        if (bytes % 2 != 0 || bytes > static_cast<quint64>(m_end - m_at))
            return false;
        const qsizetype length = bytes / 2;
        // Kept between readers, so the next record on this thread can share its texts; being per
        // thread, it needs no lock. It grows to the longest list read and does not shrink.
        thread_local QVector<Last> lastRead;
        if (lastRead.size() <= qsizetype(place))
            lastRead.resize(place + 1);
        Last& last = lastRead[place];
        const char* stored = reinterpret_cast<const char*>(m_at);
        // The null test marks an entry not used yet. Without it an empty text would match a new
        // entry's empty bytes and come back null.
        if (last.text.isNull() || last.stored.size() != qsizetype(bytes) ||
            std::memcmp(last.stored.constData(), stored, bytes) != 0) {
            last.text =
                bytes == 0 ? QString(QLatin1String("")) : QString(length, Qt::Uninitialized);
            qFromBigEndian<char16_t>(m_at, length, last.text.data());
            last.stored = QByteArray(stored, qsizetype(bytes));
        }
        *value = last.text;
        m_at += bytes;
        return true;
    }

    // A text read last at its place, with the bytes it was read from.
    struct Last
    {
        QString text;
        QByteArray stored;
    };

    // These point into the caller's blob, which must outlive the reader.
    const uchar* m_at;
    const uchar* m_end;
};

// Text that does not match the format, empty text included, gives 0.
quint32 stampOfSetting(const QString& text, const QString& format)
{
    const QDateTime time = QDateTime::fromString(text, format);
    return time.isValid() ? quint32(AnalyzeResult::GetTimestamp(time)) : 0;
}

} // namespace

bool atUpperLimit(const TestDB& test)
{
    return atUpperLimit(test, isComputedItem(test.name));
}

bool atUpperLimit(const TestDB& test, bool computed)
{
    // With a limit of 0 and a value of 5, a computed item gives false and a measured one true.
    return test.value >= test.upperLimit && !(test.upperLimit <= 0 && computed);
}

// This order is the stored format: changing it makes existing blobs unreadable and breaks
// DirectTestReader.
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

// The shared fields go first through the TestDB operator, so both kinds of value begin alike.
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
    // After a failed read the count means nothing, so no cut-offs are read.
    if (stream.status() != QDataStream::Ok)
        return stream;
    // A cut-off takes 8 bytes: with 20 left, 2 are possible and a count of 3 marks the stream
    // corrupt, which makes decodeList() return false.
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
    // The list setters append, so without these clears a new test would carry the values of the
    // one before.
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
    // The two calibration settings are stored in different text formats, so each needs its own
    // here.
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
    // 28800000 ms is eight hours. A time 28805999 ms after the epoch gives 5999 / 1000 = 5: the
    // division drops the milliseconds.
    return (dateTime.toMSecsSinceEpoch() - 28800000) / 1000;
}

// A stamp within the offset of the end of the range names no time.
QDateTime AnalyzeResult::timestampToDateTime(qint64 stamp)
{
    qint64 seconds = 0;
    // qAddOverflow() returns true when the sum does not fit, and the result is then an invalid
    // date-time. A stamp of 0 gives 28800 s, eight hours after the epoch.
    return qAddOverflow(stamp, qint64(28800), &seconds) ? QDateTime()
                                                        : QDateTime::fromSecsSinceEpoch(seconds);
}

QString AnalyzeResult::ConvertTimeToString(int stamp)
{
    // The hours run from 00 to 23, since the format has no AM/PM mark; the seconds are lost.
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
    // A refusal here is not yet an error, as decodeList() reads the blob again from its start and
    // gives the final answer. An empty blob goes straight there and clears the list.
    if (!blob.isEmpty() && DirectTestReader(blob).read(tests))
        return true;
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
    // Pads on the left without cutting: "7" becomes "07" and "123" stays as it is.
    return panelId.rightJustified(2, '0');
}
