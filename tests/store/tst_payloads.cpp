// Upload payloads: byte-compared with Python's json output, and the values
// and key sets each payload must carry.
#include "testroot.h"

#include "config/devicesettingini.h"
#include "store/analyzeresult.h"
#include "store/deviceversions.h"

#include <QProcess>
#include <QtTest>

namespace {

// Sets the process zone apart from the one the payloads use. Their stamps take a record's time as
// eight hours ahead of UTC: 14:07:09 on 5 March 2024 is sent as 1709618829, which is 06:07:09 UTC.
// A stamp taken from the process zone would be 28800 higher and fail.
void useUtc()
{
    qputenv("TZ", "UTC");
    // Makes the C library take up the changed TZ variable.
    tzset();
}
// Runs during static initialisation, before main(), so the zone is in place before any test
// converts a time.
Q_CONSTRUCTOR_FUNCTION(useUtc)

// The payload parsed and written again by Python's json module in the
// compact, key-sorted form.
QByteArray pythonForm(const QByteArray& payload)
{
    QProcess python;
    python.start("python3", {"-c", "import json,sys\n"
                                   "v=json.loads(sys.stdin.buffer.read().decode('utf-8'))\n"
                                   "sys.stdout.buffer.write(json.dumps(v,sort_keys=True,"
                                   "separators=(',',':'),ensure_ascii=False).encode('utf-8'))"});
    python.waitForStarted();
    python.write(payload);
    // The script reads its input to the end before it parses, so without this it would wait and
    // the call below would run into its 30 seconds.
    python.closeWriteChannel();
    python.waitForFinished(30000);
    // If python3 cannot be started this is empty, and the comparison fails instead of passing
    // unnoticed.
    return python.readAllStandardOutput();
}

TestDB test(const QString& name, double value, const QString& unit = "g/L")
{
    TestDB t;
    t.name = name;
    t.value = value;
    t.refLow = 1.5e-05;
    t.refHigh = 12.3457;
    t.unit = unit;
    t.lowerLimit = 0.5;
    t.upperLimit = 1e+16;
    return t;
}

AnalyzeResult chemistryRecord()
{
    AnalyzeResult r;
    r.setDateTime(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    // Holds a quote, a backslash, Chinese letters, two control characters and a tab, each of which
    // JSON text writes by its own rule.
    r.petName = "\"Rex\" \\ 旺财\x01\x1f\t";
    r.masterName = "Ann";
    r.patientSex = "公";
    r.patientAge = 365;
    r.patientId = "P-1";
    r.patientSpecies = "犬";
    r.swatchType = "血清";
    r.panelID = "60";
    r.panellot = "230112";
    r.panelindex = 17;
    r.panelmark = "M1";
    r.versionsoft = "9";
    r.versionh606 = "0140";
    r.versionfpga = "0302";
    r.panelErrcode = 3;
    r.panelGrade = 2;
    // Greater than the largest signed 32-bit value, 2147483647, so a stamp passed through an int
    // would come out negative.
    r.curvestamp = 4000000000u;
    // The summaries are JSON themselves. They must travel as strings with their quotes escaped,
    // not as nested objects.
    r.summary = "{\"a\":1}";
    r.summary1 = "{\"b\":2}";
    r.bloodtype = "serum";
    // The order matters: each test's place in this list is the first number of its array in the
    // payload, while the keys are sorted. CRE is fifth here but stands before Ca, since capitals
    // sort first.
    r.setTestDB(
        {test("TP", 5), test("ALB", 0.5), test("A/G", 12.3457), test("Ca", 1), test("CRE", 100)});
    return r;
}

} // namespace

// Builds records in memory, packs them and checks the resulting bytes; the tests here store no
// record. One data-driven test sends payloads through Python and back, which proves their form but
// not their content, so the others compare keys and values with written-out texts.
class PayloadsTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_root.reset(new TestRoot);
        // The payloads carry the last six characters of this id, 708514, as the machine id.
        DeviceSettingIni::Instance()->setDeviceID("VX2201708514");
        DeviceVersions::setSources(DeviceVersions::defaultSources());
    }
    void cleanup() { m_root.reset(); }

    void payloadsMatchPythonJson_data()
    {
        QTest::addColumn<QByteArray>("payload");
        AnalyzeResult chem = chemistryRecord();
        QTest::newRow("result") << chem.packChkResult();
        QTest::newRow("error") << chem.packChkErrInfo();
        QTest::newRow("compensate") << chem.packCompensate();
        AnalyzeResult imm = chem;
        imm.machineid = "345678";
        imm.versionhardware = "H2";
        imm.checktype = 1;
        ImmTestDB sdma;
        // Assigns just the TestDB part of the immune test. The range type and the cutoffs belong
        // to the derived type and are set after it.
        static_cast<TestDB&>(sdma) = test("SDMA", 22, "ug/dL");
        sdma.rangeType = 1;
        sdma.cutoffs = {10, 20.5, 30};
        imm.setImmTestDB({sdma});
        QTest::newRow("immune result") << imm.packImmChkResult();
        QTest::newRow("immune error") << imm.packImmChkErrInfo();
        QualityControlResult qc;
        qc.name = "ALB";
        qc.lot = "Q'1";
        qc.result = 3.25;
        qc.unit = "g/dL";
        qc.analyzeDate = QDate(2024, 3, 5);
        qc.analyzeTime = QTime(9, 0);
        qc.discType = "708514-9-0140-0302-60-230112-17";
        // The QC values are added after the earlier rows were packed and after imm was copied, so
        // they appear in the QC payload alone.
        chem.setQualityControlDB({qc});
        QTest::newRow("qc") << chem.packQCResult();
        QTest::newRow("cleared") << AnalyzeResult().packChkResult();
    }
    void payloadsMatchPythonJson()
    {
        QFETCH(QByteArray, payload);
        // The payload is its own expected value: reading it and writing it again must change no
        // byte, neither in key order nor in escapes or number forms.
        QCOMPARE(pythonForm(payload), payload);
    }

    void chemistryResultPayload()
    {
        // Some fields differ from the record: the age 365 is sent as a string, masterName is sent
        // as a single blank instead of "Ann", and "summary" holds the text of summary1.
        QCOMPARE(
            chemistryRecord().packChkResult(),
            QByteArray(
                "{\"bloodtype\":\"serum\",\"chkdatetime\":1709618829,\"curvestamp\":4000000000,"
                "\"errcode\":3,\"grade\":2,\"hardware1version\":\"0140\","
                "\"hardware2version\":\"0302\",\"machineid\":\"708514\",\"panelid\":60,"
                "\"panelindex\":17,\"panellot\":\"230112\",\"panelmark\":\"M1\","
                "\"patientinfo\":{\"age\":\"365\",\"id\":\"P-1\",\"mastername\":\" \","
                "\"petname\":\"\\\"Rex\\\" \\\\ 旺财\\u0001\\u001f\\t\",\"sex\":\"公\","
                "\"species\":\"犬\"},\"sampletype\":\"血清\",\"softversion\":\"9\","
                "\"summary\":\"{\\\"b\\\":2}\",\"testresults\":{"
                "\"A/G\":[3,12.3457,1.5e-05,12.3457,0.5,1e+16,\"g/L\"],"
                "\"ALB\":[2,0.5,1.5e-05,12.3457,0.5,1e+16,\"g/L\"],"
                "\"CRE\":[5,100.0,1.5e-05,12.3457,0.5,1e+16,\"g/L\"],"
                "\"Ca\":[4,1.0,1.5e-05,12.3457,0.5,1e+16,\"g/L\"],"
                "\"TP\":[1,5.0,1.5e-05,12.3457,0.5,1e+16,\"g/L\"]}}"));
    }

    void errorPayloadCarriesBothSummaries()
    {
        const QByteArray payload = chemistryRecord().packChkErrInfo();
        // Here each summary has its own key, whereas the result payload sends summary1 under the
        // name "summary".
        QVERIFY(payload.contains("\"summary\":\"{\\\"a\\\":1}\",\"summary1\":\"{\\\"b\\\":2}\"}"));
        QVERIFY(!payload.contains("testresults"));
    }

    void clearedRecordAndLargeValues()
    {
        AnalyzeResult r;
        r.setTestDB({test("X", 250000000), test("X", 7)});
        const QByteArray payload = r.packChkResult();
        // A record with no panel set sends -1 for both numbers, not 0 or an empty string.
        QVERIFY(payload.contains("\"panelid\":-1,\"panelindex\":-1"));
        QVERIFY(payload.contains("\"errcode\":0,\"grade\":0"));
        QVERIFY(payload.contains("\"age\":\"\""));
        // Two tests of one name: the later one, at its own position.
        QVERIFY(payload.contains("\"testresults\":{\"X\":[2,7.0,"));
        // Removing the later test through the reference from getTestDB() brings the first one out,
        // at position 1. Its value 250000000 is written with six significant digits as 2.5e+08,
        // while Python would print 250000000.0, so such a value would not survive the round trip
        // test.
        r.getTestDB().removeLast();
        QVERIFY(r.packChkResult().contains("\"X\":[1,2.5e+08,"));
    }

    void immunePayloads()
    {
        AnalyzeResult r;
        r.machineid = "345678";
        ImmTestDB t;
        t.name = "cCRP";
        t.cutoffs = {10, 20.5, 30};
        t.rangeType = 2;
        r.setImmTestDB({t});
        // After the position come the value, the two reference bounds, the two limits and the
        // unit, as for a chemistry test, then the range type and the cutoffs joined by "#".
        QVERIFY(r.packImmChkResult().contains(
            "\"cCRP\":[1,0.0,0.0,0.0,0.0,0.0,\"\",2,\"10#20.5#30\"]"));
        QVERIFY(r.packImmChkResult().contains("\"machineid\":\"345678\""));
        const QByteArray error = r.packImmChkErrInfo();
        QVERIFY(!error.contains("patientinfo") && !error.contains("testresults"));
        QVERIFY(error.contains("\"summary\":\"\""));
    }

    void qcPayloadsTakeTheDiscIdentification()
    {
        AnalyzeResult r;
        QualityControlResult a, b;
        a.name = b.name = "GLU";
        a.lot = "L1";
        b.lot = "L2";
        a.result = 5.5;
        b.result = 6;
        a.curvestamp = 99;
        a.analyzeDate = QDate(1970, 1, 1);
        a.analyzeTime = QTime(8, 0, 5);
        // The parts between the dashes become, in order, machine id, software version, two
        // hardware versions, panel id, lot and index. The record itself has none of these set, and
        // the second value has no disc text, so the first value supplies them.
        a.discType = "708514-9-0140-0302-60-230112-17";
        r.setQualityControlDB({a, b});
        // The first value's 08:00:05 on 1 January 1970 gives the stamp 5, by the same eight hours.
        // Both values are named GLU, so the later one, lot L2 with 6.0, is the one sent.
        QCOMPARE(r.packQCResult(),
                 QByteArray("{\"chkdatetime\":5,\"curvestamp\":99,\"hardware1version\":\"0140\","
                            "\"hardware2version\":\"0302\",\"machineid\":\"708514\","
                            "\"panelid\":60,\"panelindex\":17,\"panellot\":\"230112\","
                            "\"softversion\":\"9\",\"testresults\":{\"GLU\":[\"L2\",6.0,\"\"]}}"));

        AnalyzeResult imm;
        imm.machineid = "345678";
        ImmQualityControlResult c;
        c.name = "SDMA";
        c.lot = "C1";
        c.result = 15;
        // An immune disc text has six parts, with one hardware version instead of two.
        c.discType = "345678-9-H2-13-240101-8";
        imm.setImmQualityControlDB({c});
        // No date was set on the value, and the stamp is then 0.
        QCOMPARE(
            imm.packImmQCResult(),
            QByteArray("{\"chkdatetime\":0,\"hardwareversion\":\"H2\",\"machineid\":\"345678\","
                       "\"panelid\":13,\"panelindex\":8,\"panellot\":\"240101\","
                       "\"softversion\":\"9\",\"testresults\":{\"SDMA\":[\"C1\",15.0,\"\"]}}"));
        // With no values there is no disc text to split; packing must still work and give an empty
        // object.
        QVERIFY(AnalyzeResult().packQCResult().contains("\"testresults\":{}"));
    }

    void compensateRequest()
    {
        HosptialInfo header;
        header.reporttitle = "宠物医院";
        header.phone = "123";
        header.dealer = "D";
        DeviceSettingIni::Instance()->setHosptialinfo(header);
        const QByteArray payload = chemistryRecord().packCompensate();
        // The dealer, hospital name and phone come from the device settings stored just above, the
        // rest from the record.
        QVERIFY(payload.startsWith("{\"chkdatetime\":1709618829,\"dealer\":\"D\",\"errcode\":3,"));
        QVERIFY(payload.contains("\"hosptial\":\"宠物医院\""));
        QVERIFY(payload.contains("\"phone\":\"123\""));
        QVERIFY(payload.endsWith("\"summary\":\"{\\\"a\\\":1}\"}"));
    }

private:
    std::unique_ptr<TestRoot> m_root;
};

QTEST_GUILESS_MAIN(PayloadsTest)
#include "tst_payloads.moc"
