// The finished-test record: defaults and clearing, time stamps, curve
// stamps and the result blobs (written here by hand in the stored layout).
#include "testroot.h"

#include "common/legacydatastream.h"
#include "config/devicesettingini.h"
#include "store/analyzeresult.h"
#include "store/patientinfo.h"

#include <QDataStream>
#include <QtTest>

#include <cstdlib>
#include <limits>

namespace {

// The expectations below are those of a device whose local time is UTC.
void useUtc()
{
    // The variable alone is not enough: tzset makes the C library read TZ again, so a zone it had
    // already taken up does not stay in force.
    qputenv("TZ", "UTC");
    tzset();
}
// Runs useUtc while the program's static objects are set up, before main, so the zone is fixed
// before a test converts a local time.
Q_CONSTRUCTOR_FUNCTION(useUtc)

QDataStream& version12(QDataStream& stream)
{
    // Must be set before the first value goes in, because the version decides how the stream
    // writes its types. Qt_4_8 has the number 12, hence the function's name.
    stream.setVersion(QDataStream::Qt_4_8);
    return stream;
}

// A blob in the stored layout, written field by field without the record's code.
QByteArray oldLayoutBlob()
{
    // The layout is a 32-bit count, then for each test its name, refLow, refHigh, unit,
    // lowerLimit, upperLimit and value. A text is a byte length followed by two bytes per
    // character, so "ALT" takes 4 + 6 = 10 bytes.
    QByteArray blob;
    QDataStream out(&blob, QIODevice::WriteOnly);
    version12(out);
    out << quint32(2);
    out << QString("ALT") << 10.0 << 125.0 << QString("U/L") << 5.0 << 1000.0 << 42.5;
    // The null unit is written as the length ffffffff with no bytes after it, which keeps it apart
    // from an empty text of length 0.
    out << QString("BUN/CRE") << 0.0 << 0.0 << QString() << 0.0 << 0.0 << 18.25;
    return blob;
}

// The immune layout adds a range type and a counted list of cut-offs after the value. The blob
// therefore ends in 4 bytes of count and 16 bytes of cut-offs, the 20 bytes that the corrupt-blob
// rows count back from the end.
QByteArray oldLayoutImmBlob()
{
    QByteArray blob;
    QDataStream out(&blob, QIODevice::WriteOnly);
    version12(out);
    out << quint32(1) << QString("SDMA") << 0.0 << 14.0 << QString("ug/dL") << 0.0 << 100.0 << 22.0
        << qint32(1) << quint32(2) << 14.0 << 20.0;
    return blob;
}

} // namespace

class RecordTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each test function and each of its data rows, so no
    // row sees settings left by the one before. cleanup empties the pointer first because
    // reset(new TestRoot) alone would build the new root while the old one still existed.
    void init() { m_root.reset(new TestRoot); }
    void cleanup() { m_root.reset(); }

    void newAndClearedRecords()
    {
        // A new record is marked as unset by -1 in age, panel and index, where 0 could be a real
        // value. The panel is a text, so its mark is the text "-1", while the lot defaults to "0".
        AnalyzeResult r;
        QCOMPARE(r.patientAge, -1);
        QCOMPARE(r.panelID, QStringLiteral("-1"));
        QCOMPARE(r.getLotNo(), QStringLiteral("0"));
        QCOMPARE(r.panelindex, -1);
        QVERIFY(r.getTestDB().isEmpty() && r.getQualityControlDB().isEmpty());

        r.petName = "Rex";
        r.patientSpecies = "犬";
        r.swatchType = "serum";
        r.panelmark = "M";
        r.versionh606 = "0140";
        r.curvestamp = 7;
        r.bloodtype = "serum";
        r.valid = 2;
        r.qrcode = "code";
        r.setDateTime(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
        r.setTestDB({TestDB()});
        // clear is a partial reset. Pet name, code, tests and validity go, but species, swatch
        // type, panel mark, h606 version, curve stamp and check time stay for the next use of the
        // record. Code that reuses a record has to overwrite those itself.
        r.clear();
        QVERIFY(r.petName.isNull() && r.qrcode.isEmpty() && r.getTestDB().isEmpty());
        QCOMPARE(r.valid, 0);
        QCOMPARE(r.patientSpecies, QStringLiteral("犬"));
        QCOMPARE(r.swatchType, QStringLiteral("serum"));
        QCOMPARE(r.panelmark, QStringLiteral("M"));
        QCOMPARE(r.versionh606, QStringLiteral("0140"));
        QCOMPARE(r.curvestamp, 7u);
        QCOMPARE(r.getDateTime(), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    }

    void listSettersAppend()
    {
        AnalyzeResult r;
        TestDB a, b;
        a.name = "A";
        b.name = "B";
        r.setTestDB({a, b});
        // The second call adds to the list instead of replacing it, so 2 + 2 gives 4 and index 2
        // is "A" again. To replace the tests of a filled record, its list has to be emptied first.
        r.setTestDB({a, b});
        QCOMPARE(r.getTestDB().size(), 4);
        QCOMPARE(r.getTestDB()[2].name, QStringLiteral("A"));
    }

    // Stamps count seconds from 08:00 on 1 January 1970, so a conversion subtracts 28800 seconds
    // and the way back adds them. The largest qint64 minus 28800 plus 1 is the first stamp for
    // which that addition no longer fits, and it must give an invalid time.
    void timeStamps()
    {
        const QDate epoch(1970, 1, 1);
        QCOMPARE(AnalyzeResult::GetTimestamp(QDateTime(epoch, QTime(8, 0))), 0);
        // Half a second before zero still gives 0, while a whole second gives -1. Rounding down
        // would give -1 for both.
        QCOMPARE(AnalyzeResult::GetTimestamp(QDateTime(epoch, QTime(7, 59, 59, 500))), 0);
        QCOMPARE(AnalyzeResult::GetTimestamp(QDateTime(epoch, QTime(7, 59, 59))), -1);
        // The text is two digits each of year, month, day, hour and minute. Stamp 0 reads as 08:00
        // because the eight hours are added back.
        QCOMPARE(AnalyzeResult::ConvertTimeToString(0), QStringLiteral("7001010800"));
        const QDateTime checked(QDate(2024, 3, 5), QTime(14, 7, 9));
        QCOMPARE(AnalyzeResult::timestampToDateTime(AnalyzeResult::GetTimestamp(checked)), checked);
        // A peer's stamp at the end of the range does not wrap around.
        for (const qint64 stamp :
             {std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max() - 28800 + 1})
            QVERIFY(!AnalyzeResult::timestampToDateTime(stamp).isValid());
    }

    void calibrationStamps()
    {
        AnalyzeResult r;
        // Nothing has been calibrated in the fresh root, and both stamps are then 0 and not an
        // error.
        r.setCurveStamp();
        r.setLastCalibrateTime();
        QCOMPARE(r.curvestamp, 0u);
        QCOMPARE(r.lastcalibratetime, 0u);
        // The two settings are written differently: the first as digits down to the minute, the
        // second with dashes, colons and seconds. Both go through the eight-hour shift, so 08:00
        // on 1 January 2020 becomes 1577836800, which is midnight UTC, and 08:00:10 gives ten
        // more.
        DeviceSettingIni::Instance()->setLastCalibratetime("202001010800");
        DeviceSettingIni::Instance()->setLastCalibrateSuccess("2020-01-01 08:00:10");
        // The record copies the settings at the moment of the call, so the setters have to run
        // again after a calibration.
        r.setCurveStamp();
        r.setLastCalibrateTime();
        QCOMPARE(r.curvestamp, 1577836800u);
        QCOMPARE(r.lastcalibratetime, 1577836810u);
    }

    void blobLayout()
    {
        // An empty list is stored as a count of zero in four bytes, not as an empty blob.
        QCOMPARE(AnalyzeResult::encodeTestDB({}).toHex(), QByteArray("00000000"));
        TestDB nullUnit;
        nullUnit.name = "K";
        const QByteArray blob = AnalyzeResult::encodeTestDB({nullUnit});
        // count, "K", refLow and refHigh, then the null unit.
        QCOMPARE(blob.mid(4 + 4 + 2 + 16, 4).toHex(), QByteArray("ffffffff"));
        QVector<TestDB> back;
        QVERIFY(AnalyzeResult::decodeTestDB(blob, back));
        QVERIFY(back.value(0).unit.isNull());

        ImmTestDB noCutoffs;
        // With no cut-offs the blob ends in the range type 3 and a cut-off count of 0, four bytes
        // each. The length 8 is passed because the literal contains zero bytes, at which a plain C
        // string would end.
        noCutoffs.rangeType = 3;
        QVERIFY(AnalyzeResult::encodeImmTestDB({noCutoffs})
                    .endsWith(QByteArray("\0\0\0\3\0\0\0\0", 8)));
    }

    void oldLayoutBlobsDecode()
    {
        QVector<TestDB> tests;
        QVERIFY(AnalyzeResult::decodeTestDB(oldLayoutBlob(), tests));
        QCOMPARE(tests.size(), 2);
        QCOMPARE(tests[0].name, QStringLiteral("ALT"));
        QCOMPARE(tests[0].refHigh, 125.0);
        QCOMPARE(tests[0].unit, QStringLiteral("U/L"));
        QCOMPARE(tests[0].value, 42.5);
        QVERIFY(tests[1].unit.isNull());
        // Encoding what was decoded must give back the same bytes, null unit included, so that
        // records stay readable in both directions.
        QCOMPARE(AnalyzeResult::encodeTestDB(tests), oldLayoutBlob());

        QVector<ImmTestDB> imm;
        QVERIFY(AnalyzeResult::decodeImmTestDB(oldLayoutImmBlob(), imm));
        QCOMPARE(imm.value(0).rangeType, 1);
        QCOMPARE(imm.value(0).cutoffs, QVector<double>({14.0, 20.0}));
        QCOMPARE(AnalyzeResult::encodeImmTestDB(imm), oldLayoutImmBlob());

        // An empty blob counts as a valid list of no tests. The two tests decoded above must be
        // gone afterwards, so decoding replaces the list, unlike setTestDB.
        QVERIFY(AnalyzeResult::decodeTestDB(QByteArray(), tests));
        QVERIFY(tests.isEmpty());
    }

    // Stored lists are read straight from their bytes; what comes out is
    // what the data stream reads, texts shared between records or not.
    void directReadingMatchesTheStream()
    {
        // The reference reader takes the fields one by one through the stream and stops as soon as
        // the stream reports an error. The field order here has to follow the stored layout.
        auto streamed = [](const QByteArray& blob, QVector<TestDB>* tests) {
            tests->clear();
            LegacyDataStream stream(blob);
            quint32 count = 0;
            stream >> count;
            for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
                TestDB t;
                stream >> t.name >> t.refLow >> t.refHigh >> t.unit >> t.lowerLimit >>
                    t.upperLimit >> t.value;
                tests->append(t);
            }
            return stream.status() == QDataStream::Ok;
        };
        auto test = [](const QString& name, const QString& unit, double value) {
            TestDB t;
            t.name = name;
            t.unit = unit;
            // The numbers are awkward on purpose: a negative zero, infinity, a tiny value and one
            // with many digits would show a byte order or precision slip that round numbers could
            // hide.
            t.refLow = -0.0;
            t.refHigh = qInf();
            t.lowerLimit = 1e-300;
            t.upperLimit = 123456.789;
            t.value = value;
            return t;
        };
        // The lists put equal, different, null, empty and non-Latin texts at the same positions.
        // "ALT" and "ALP" have equal lengths, so a reader that reuses a text after comparing
        // lengths alone would return the wrong name.
        const QList<QVector<TestDB>> lists = {
            {test("ALT", "U/L", 42.5), test("K", QString(), 4.1)},
            // The same places again with texts of the same lengths.
            {test("ALP", "g/L", 42.5), test("P", QString(), 4.1)},
            {test("ALT", "U/L", 43.5), test("Na", "", 140)},
            {test("钾", "mmol/L", qQNaN()), test("K", QString(), 4.1), test("", "g/dL", 0)},
            {test("ALT", "U/L", 1), test("AST", "U/L", 2), test("ALT", "U/L", 3)},
            {},
        };
        // Two rounds decode each list after different neighbours, and the second one appends three
        // bytes that must change nothing.
        for (int round = 0; round < 2; ++round) {
            for (const QVector<TestDB>& list : lists) {
                QByteArray blob = AnalyzeResult::encodeTestDB(list);
                if (round == 1)
                    blob += QByteArray("\0\1\2", 3); // bytes after the list are not read
                QVector<TestDB> fast;
                QVector<TestDB> reference;
                QVERIFY(AnalyzeResult::decodeTestDB(blob, fast));
                QVERIFY(streamed(blob, &reference));
                QCOMPARE(fast.size(), reference.size());
                for (int i = 0; i < fast.size(); ++i) {
                    QCOMPARE(fast[i].name, reference[i].name);
                    // Nullness is compared separately because QString treats a null and an empty
                    // text as equal.
                    QCOMPARE(fast[i].name.isNull(), reference[i].name.isNull());
                    QCOMPARE(fast[i].unit, reference[i].unit);
                    QCOMPARE(fast[i].unit.isNull(), reference[i].unit.isNull());
                    // The doubles are compared as texts of 17 digits, enough to tell two different
                    // values apart. Comparing them directly would be approximate, and NaN is not
                    // equal to itself.
                    for (auto field : {&TestDB::refLow, &TestDB::refHigh, &TestDB::lowerLimit,
                                       &TestDB::upperLimit, &TestDB::value})
                        QCOMPARE(QByteArray::number(fast[i].*field, 'g', 17),
                                 QByteArray::number(reference[i].*field, 'g', 17));
                }
            }
        }
        // A text of an odd byte count is damage, as the data stream says.
        QByteArray odd = AnalyzeResult::encodeTestDB({test("AB", "U/L", 1)});
        // Bytes 4 to 7 hold the length of the name, which is 4 for "AB". A length of 3 would split
        // a character.
        odd.replace(4, 4, QByteArray::fromHex("00000003"));
        QVector<TestDB> tests(1);
        QVERIFY(!AnalyzeResult::decodeTestDB(odd, tests));
        QVERIFY(tests.isEmpty());
    }

    void corruptBlobsGiveAnError_data()
    {
        QTest::addColumn<QByteArray>("blob");
        QTest::addColumn<bool>("immune");
        QByteArray hugeCount = oldLayoutBlob();
        // The count claims about two thousand million tests where the bytes hold two, so it must
        // not be believed before it is compared with the data.
        hugeCount.replace(0, 4, QByteArray::fromHex("7fffffff"));
        QTest::newRow("count beyond the data") << hugeCount << false;
        // The value of the first test lies at bytes 56 to 63, after 4 + 10 + 16 + 10 + 16 bytes,
        // so a cut at 60 falls in the middle of it.
        QTest::newRow("cut short") << oldLayoutBlob().left(60) << false;
        QTest::newRow("three bytes") << QByteArray("\0\0\1", 3) << false;
        QByteArray hugeText = oldLayoutBlob();
        // 7ffffffe is even, so the check for odd lengths lets it pass and the comparison with the
        // remaining bytes has to refuse it.
        hugeText.replace(4, 4, QByteArray::fromHex("7ffffffe"));
        QTest::newRow("text length beyond the data") << hugeText << false;
        QByteArray hugeCutoffs = oldLayoutImmBlob();
        hugeCutoffs.replace(hugeCutoffs.size() - 20, 4, QByteArray::fromHex("7fffffff"));
        QTest::newRow("cut-off count beyond the data") << hugeCutoffs << true;
        // Cutting three bytes leaves five of the eight bytes of the last cut-off.
        QTest::newRow("immune cut short") << oldLayoutImmBlob().chopped(3) << true;
    }
    void corruptBlobsGiveAnError()
    {
        QFETCH(QByteArray, blob);
        QFETCH(bool, immune);
        if (immune) {
            // The list starts with one element, so finding it empty proves that a failed decoding
            // clears it instead of leaving old tests behind.
            QVector<ImmTestDB> tests(1);
            QVERIFY(!AnalyzeResult::decodeImmTestDB(blob, tests));
            QVERIFY(tests.isEmpty());
        } else {
            QVector<TestDB> tests(1);
            QVERIFY(!AnalyzeResult::decodeTestDB(blob, tests));
            QVERIFY(tests.isEmpty());
        }
    }

    void patientRecord()
    {
        PatientInfo patient;
        // Age -1 means not entered, which is why 0 can be kept below as a real age.
        QCOMPARE(patient.getAge(), -1);
        QVERIFY(patient.getID().isEmpty() && patient.getSwatchType().isEmpty());
        // The blanks are part of the ID and must come back untrimmed.
        patient.setID(" P1 ");
        patient.setSex("母");
        patient.setAge(0);
        patient.setSpecies("猫");
        patient.setSwatchType("血清");
        patient.setPetName("Mimi");
        patient.setMasterName("");
        PatientInfo copy = patient;
        // Changing the copy must leave the original's pet name alone.
        copy.setPetName("Other");
        QCOMPARE(patient.getPetName(), QStringLiteral("Mimi"));
        QCOMPARE(patient.getID(), QStringLiteral(" P1 "));
        QCOMPARE(patient.getAge(), 0);
        patient.clear();
        QCOMPARE(patient.getAge(), -1);
        QVERIFY(patient.getID().isNull() && patient.getSex().isNull() &&
                patient.getSpecies().isNull() && patient.getSwatchType().isNull() &&
                patient.getPetName().isNull());
    }

private:
    // Owns the test root of the running test function; null between cleanup and the next init.
    std::unique_ptr<TestRoot> m_root;
};

// The main made here needs no display. The moc file included after it carries the meta-object
// code, as the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(RecordTest)
#include "tst_record.moc"
