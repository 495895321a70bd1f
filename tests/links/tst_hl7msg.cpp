/*
 * Checks the HL7 texts that HL7msg writes for results, immunoassay results, quality control and
 * acknowledgements, and the frame bytes MllpFrame puts around a message. The result tests start
 * from sampleRecord(), change what they are about and pack it; segments() and field() then take
 * the bytes apart, so that an expectation can name a field by its number. init() fixes the clock
 * and the device ID before a test or data row runs, since both end up in message headers. The
 * interface language is not set there, so a test whose expected words depend on it sets it before
 * packing. Two tests also hand the message to a Python reader, so that it is parsed by something
 * other than the helpers here.
 */
#include "common/numberformat.h"
#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "links/hl7msg.h"
#include "links/mllpframe.h"
#include "platform/clock.h"
#include "testroot.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTest>
#include <QTextCodec>
#include <QThread>

#include <cmath>

// Lets a TestDB travel in a QVariant, which values_data() needs for its "value" column and QFETCH
// for reading it back.
Q_DECLARE_METATYPE(TestDB)

namespace {

// The expected birth dates are worked out from this day: moving it to another year or month
// changes the rows of birthDate_data().
const QDateTime kNow(QDate(2024, 3, 15), QTime(10, 20, 30));

// Packed messages are GB2312 bytes, so they are decoded before being compared with texts.
// Characters that GB2312 cannot hold do not survive this; a test about them has to compare bytes.
QString gb(const QByteArray& bytes)
{
    return QTextCodec::codecForName("GB2312")->toUnicode(bytes);
}

// Segment texts of a message (each ended by CR).
QStringList segments(const QByteArray& message)
{
    // The CR that ends the last segment leaves one empty string after the split. It is dropped so
    // that sizes count real segments: MSH, PID, OBR and two OBX give 5, not 6.
    QStringList list = gb(message).split('\r');
    if (!list.isEmpty() && list.last().isEmpty())
        list.removeLast();
    return list;
}

// Field n of a segment, counted as HL7 counts them (MSH-3 is the company).
QString field(const QString& segment, int n)
{
    // In MSH the first "|" is itself field 1, so the parts after it sit one place lower than in
    // other segments: MSH-13 is parts[12], while PID-9 is parts[9]. A field past the end reads as
    // an empty string, so comparing with QString() does not tell an empty field from an absent
    // one.
    const QStringList parts = segment.split('|');
    const int index = segment.startsWith("MSH") ? n - 1 : n;
    return parts.value(index);
}

// A record with one plain and one capped value: ALB 3.05 lies inside its range 2.2-3.9, ALT 1000
// stands exactly at its upper limit. The expected bytes in resultMessageBytes() and the peer's
// fields repeat these texts, so a change here has to be made there too.
AnalyzeResult sampleRecord()
{
    AnalyzeResult r;
    r.setPatientId("P01");
    r.setPatientSpecies("Dog");
    r.setPetName("Lucky");
    r.setMasterName("Wang");
    r.setPatientSex("male");
    r.setPatientAge(730);
    r.setswatchType("serum");
    r.setDate(QDate(2024, 3, 14));
    r.setTime(QTime(9, 8, 7));
    r.setPanelID("55");
    r.panellot = "2403";
    r.panelindex = 12;
    r.setDiscType("ABC123-9-0101-0203-55-2403-12");
    r.setTestDB({{"ALB", 2.2, 3.9, "g/dL", 1, 6, 3.05}, {"ALT", 10, 100, "U/L", 0, 1000, 1000}});
    return r;
}

// Takes the value second, whereas TestDB keeps it last, after the limits. The lower limit is fixed
// at 0. With the defaults a value of 500 is above both the reference range (1 to 10) and the upper
// limit (100).
TestDB test(const QString& name, double value, double refLow = 1, double refHigh = 10,
            double upper = 100, const QString& unit = "U/L")
{
    return {name, refLow, refHigh, unit, 0, upper, value};
}

} // namespace

// Qt Test runs init() and cleanup() around each test function, and again for each row of its
// _data() function, so a row does not see the root or device ID another row left behind.
class TstHl7Msg : public QObject
{
    Q_OBJECT

private slots:
    // The device ID is written anew each time because settingsChangedBetweenMessages() replaces
    // it; other tests expect CV4000123456 in MSH-13 whatever the order they run in.
    void init()
    {
        m_root = std::make_unique<TestRoot>();
        Clock::setNow(kNow);
        DeviceSettingIni::Instance()->setDeviceID("CV4000123456");
    }
    // Without this the assignment in init() would construct the next TestRoot while the previous
    // one still exists, as the old object goes only after the new one is built.
    void cleanup() { m_root.reset(); }

    // Pins the whole result message byte for byte, separators included; the other tests look at
    // single fields.
    void resultMessageBytes()
    {
        InterfaceLanguage::set(InterfaceLanguage::EN);
        const QByteArray message = HL7msg::Instance()->packmessage(sampleRecord());
        const QString now = Clock::now().toString("yyyyMMddHHmmss");
        // The 29 separators lead from the sample type in OBR-15 to the disc code in OBR-44, which
        // panel, lot and index follow in 45 to 47. ALB prints as 3.0 because the double nearest to
        // 3.05 lies just below it and rounds down at one decimal. ALT equals its limit of 1000,
        // hence ">=1000", in OBX-5 and again in OBX-13.
        const QByteArray expected =
            "MSH|^~\\&|1|CorviantaV|||" + now.toLatin1() +
            "|2|ORU^R01|1|p|2.3.1|CV4000123456|||0||ASCII|||\r"
            "PID|1||P01||dog|Lucky|Wang||20220000000000|M|||||||||||||||||||||||\r"
            "OBR|1||P01|1^1|||20240314090807||||||||serum" +
            QByteArray(29, '|') +
            "ABC123-9-0101-0203-55-2403-12|55|2403|12|\r"
            "OBX|1|ST||ALB|3.0|g/dL|2.2-3.9|N|||||3.0|20240314090807||||1|6|\r"
            "OBX|2|ST||ALT|>=1000|U/L|10-100|H|||||>=1000|20240314090807||||0|1000|\r";
        QCOMPARE(message, expected);
        QCOMPARE(segments(message).size(), 5);
    }

    // Each value's range and limits are the general form of their numbers
    // and the value its own decimals, whatever the messages before wrote:
    // numbers repeat, differ in their last bit or only in their sign, and
    // the same number is written as a value and as a range beside it.
    void numbersWhateverCameBefore()
    {
        // The fixed seed draws the same numbers in each run, so a failure can be repeated.
        QRandomGenerator random(76);
        // 0.0 and -0.0 compare equal, and 0.1 differs from its neighbour only in the last bit: a
        // formatter that remembers texts by an equal or nearly equal number would mix them up.
        QList<double> pool = {0.0, -0.0, 0.1, std::nextafter(0.1, 1.0), 1e-300, 123456789.0};
        for (int i = 0; i < 300; ++i)
            pool << random.bounded(4000) / 8.0 - 100;
        // Each message draws 8 x 4 = 32 numbers from a pool of 306, so the same number returns
        // often, within a message and across messages.
        const auto any = [&] { return pool.at(random.bounded(int(pool.size()))); };
        for (int m = 0; m < 400; ++m) {
            AnalyzeResult r = sampleRecord();
            // The same 3.05 is both the lower reference bound and the value. It has to come out as
            // 3.0 in OBX-5 but in its general form in OBX-7, so a text kept for one must not be
            // used for the other.
            QVector<TestDB> added = {{"ALB", 3.05, 3.9, "g/dL", 1, 6, 3.05}};
            for (int t = 0; t < 8; ++t)
                added.append({"ALT", any(), any(), "U/L", any(), any(), 50});
            r.setTestDB(added);
            // The expected list is read back from the record because setTestDB() adds to the two
            // results sampleRecord() already holds: 2 + 9 give 11 OBX segments, which begin after
            // MSH, PID and OBR.
            const QVector<TestDB> tests = r.getTestDB();
            const QStringList obx = segments(HL7msg::Instance()->packmessage(r)).mid(3);
            QCOMPARE(obx.size(), tests.size());
            for (int t = 0; t < tests.size(); ++t) {
                const TestDB& test = tests.at(t);
                if (test.name == "ALB")
                    QCOMPARE(field(obx.at(t), 5), QString("3.0"));
                // The expectation comes from NumberFormat::general itself, so this holds the
                // message to that function's output; literal texts such as 2.2-3.9 are pinned in
                // resultMessageBytes().
                QCOMPARE(field(obx.at(t), 7), NumberFormat::general(test.refLow) + "-" +
                                                  NumberFormat::general(test.refHigh));
                QCOMPARE(field(obx.at(t), 18), NumberFormat::general(test.lowerLimit));
                QCOMPARE(field(obx.at(t), 19), NumberFormat::general(test.upperLimit));
            }
        }
    }

    // A segment with text outside ASCII is sent as GB2312 writes the whole
    // segment: characters it has no code for, a character beyond the basic
    // plane and surrogates without their other half included.
    void textsAsTheCodecWritesTheSegment_data()
    {
        // The dog's face is the pair D83D DC36, and the two surrogate rows use one half each. The
        // high half ends the name, so in the segment the "|" before the owner's name follows it
        // directly.
        QTest::addColumn<QString>("pet");
        QTest::newRow("Chinese") << "小白";
        QTest::newRow("Chinese and escapes") << "王|Lucky^2";
        QTest::newRow("no code in GB2312") << "한국 ß";
        QTest::newRow("beyond the basic plane") << "Rex 🐶";
        QTest::newRow("lone high surrogate at the end") << "Rex" + QString(QChar(0xD83D));
        QTest::newRow("lone low surrogate") << QString(QChar(0xDC36)) + "王";
    }
    void textsAsTheCodecWritesTheSegment()
    {
        QFETCH(QString, pet);
        InterfaceLanguage::set(InterfaceLanguage::EN);
        AnalyzeResult r = sampleRecord();
        r.setPetName(pet);
        // The name is escaped before the segment is encoded, so "王|Lucky^2" adds no field of its
        // own. The expected bytes come from encoding the whole segment in one call, the rule the
        // packer has to match however it puts the segment together.
        const QString pid =
            "PID|1||P01||dog|" + HL7msg::escape(pet) + "|Wang||20220000000000|M" + QString(23, '|');
        const QByteArray message = HL7msg::Instance()->packmessage(r);
        // Compares bytes rather than the decoded text, since decoding would hide how characters
        // without a code were written. Splitting the bytes at CR is sound because both bytes of a
        // GB2312 pair have their high bit set.
        QCOMPARE(message.split('\r').value(1),
                 QTextCodec::codecForName("GB2312")->fromUnicode(pid));
    }

    // Settings changed between two messages built on the same thread (the
    // link's builder) are in the second message.
    void settingsChangedBetweenMessages()
    {
        // Both messages have to be built on one and the same thread: that is where anything kept
        // from the first message could show up in the second.
        InterfaceLanguage::set(InterfaceLanguage::EN);
        AnalyzeResult r = sampleRecord();
        // Assigned directly, not through setTestDB(), so ALT is the only result and its OBX is
        // segment 3.
        r.testDB = {{"ALT", 10, 100, "U/L", 0, 1000, 35.46}};
        QThread worker;
        auto* builder = new QObject;
        // Moving works only because the builder has no parent. For the same reason nothing else
        // deletes it, so it is tied to the thread's finished() signal.
        builder->moveToThread(&worker);
        connect(&worker, &QThread::finished, builder, &QObject::deleteLater);
        worker.start();
        // QVERIFY and QCOMPARE return from the function when they fail. The guard stops and joins
        // the thread on those paths too; destroying a QThread that still runs would abort the
        // program.
        const auto stop = qScopeGuard([&worker] {
            worker.quit();
            worker.wait();
        });
        const auto build = [builder, &r] {
            QByteArray message;
            // The blocking call waits until the worker has packed the message, which is why the
            // lambda may use message and r by reference. It would deadlock if the builder lived on
            // the calling thread.
            QMetaObject::invokeMethod(
                builder, [&] { message = HL7msg::Instance()->packmessage(r); },
                Qt::BlockingQueuedConnection);
            return segments(message);
        };
        // The setting decides ALT's decimals: 35.46 goes out as 35 with 0 and as 35.5 with 1.
        QVERIFY(DeviceSettingIni::Instance()->setEnzymes(0));
        QStringList s = build();
        QCOMPARE(field(s.at(0), 13), QString("CV4000123456"));
        QCOMPARE(field(s.at(3), 5), QString("35"));
        // The two changes surface in different segments, the device ID in MSH and the decimals in
        // OBX, so a stale copy of either is noticed.
        QVERIFY(DeviceSettingIni::Instance()->setDeviceID("CV4000999"));
        QVERIFY(DeviceSettingIni::Instance()->setEnzymes(1));
        s = build();
        QCOMPARE(field(s.at(0), 13), QString("CV4000999"));
        QCOMPARE(field(s.at(3), 5), QString("35.5"));
    }

    void birthDate_data()
    {
        // Ages are in days, -1 meaning none. A date is only as exact as the age: counted from
        // March 2024, 730 days give just the year 2022, 60 days give year and month 202401, and
        // what is left open is filled with zeros up to 14 digits. An age of 0 still gives the
        // year.
        QTest::addColumn<int>("age");
        QTest::addColumn<QString>("expected");
        QTest::newRow("not given") << -1 << "";
        QTest::newRow("newborn") << 0 << "20240000000000";
        QTest::newRow("two years") << 730 << "20220000000000";
        QTest::newRow("two months") << 60 << "20240100000000";
        QTest::newRow("45 days") << 45 << "20240129000000";
    }
    void birthDate()
    {
        QFETCH(int, age);
        QFETCH(QString, expected);
        AnalyzeResult r = sampleRecord();
        r.setPatientAge(age);
        QCOMPARE(field(segments(HL7msg::Instance()->packmessage(r)).at(1), 9), expected);
    }

    void worklistOverrides()
    {
        InterfaceLanguage::set(InterfaceLanguage::EN);
        AnalyzeResult r = sampleRecord();
        // With no age in the record, the birth date in PID-9 can only come from the worklist. It
        // is sent with its 8 digits as given, not filled up with zeros.
        r.setPatientAge(-1);
        PatientGet worklist;
        worklist.Birthday = "20200101";
        worklist.Species = "Hund";
        // Worklist words go out as written: "Hund" and "Blut" stay, whereas the record's own "Dog"
        // is sent as "dog".
        worklist.Swatchtype = "Blut";
        QStringList s = segments(HL7msg::Instance()->packmessage(r, worklist));
        QCOMPARE(field(s.at(1), 9), QString("20200101"));
        QCOMPARE(field(s.at(1), 5), QString("Hund"));
        QCOMPARE(field(s.at(2), 15), QString("Blut"));
        // The immunoassay message takes only the birth date from the worklist.
        s = segments(HL7msg::Instance()->packimmmessage(r, worklist));
        QCOMPARE(field(s.at(1), 9), QString("20200101"));
        QCOMPARE(field(s.at(1), 5), QString("dog"));
        QCOMPARE(field(s.at(2), 15), QString("serum"));
    }

    void sex_data()
    {
        // The match is exact, case included: "Male" falls to "O" just as an empty text does.
        QTest::addColumn<QString>("sex");
        QTest::addColumn<QString>("letter");
        QTest::newRow("male") << "male"
                              << "M";
        QTest::newRow("female") << "female"
                                << "F";
        QTest::newRow("neuter") << "neuter"
                                << "N";
        QTest::newRow("other case") << "Male"
                                    << "O";
        QTest::newRow("empty") << ""
                               << "O";
    }
    void sex()
    {
        QFETCH(QString, sex);
        QFETCH(QString, letter);
        AnalyzeResult r = sampleRecord();
        r.setPatientSex(sex);
        QCOMPARE(field(segments(HL7msg::Instance()->packmessage(r)).at(1), 10), letter);
    }

    void sampleQuality_data()
    {
        // The code's bits name the findings: 1 icterus, 2 hemolysis, 4 lipemia. In the grade, 2
        // and 4 stand for icterus 2+ and 3+, and 8, 16 and 32 for hemolysis 1+, 2+ and 3+. So 34 =
        // 32 + 2 reads as hemolysis 3+ and icterus 2+, and 12 = 8 + 4 as hemolysis 1+ and icterus
        // 3+. Lipemia has no grade, even with all six bits set, and a finding whose grade bits are
        // 0 is named alone.
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("grade");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QString>("english");
        QTest::newRow("none") << 0 << 63 << ""
                              << "";
        QTest::newRow("icterus and hemolysis") << 3 << 34 << "黄疸 2+ 溶血 3+"
                                               << "icterus 2+ hemolysis 3+";
        // Spacing is part of the expectation: the Chinese text has no space before the grade here,
        // but has one in the row with all three findings.
        QTest::newRow("hemolysis alone") << 2 << 8 << "溶血1+"
                                         << "hemolysis 1+";
        QTest::newRow("lipemia") << 4 << 63 << "脂血"
                                 << "lipemia";
        QTest::newRow("icterus no grade") << 1 << 0 << "黄疸"
                                          << "icterus";
        QTest::newRow("hemolysis and lipemia") << 6 << 16 << "溶血 2+ 脂血"
                                               << "hemolysis 2+ lipemia";
        QTest::newRow("all three") << 7 << 12 << "黄疸 3+ 溶血 1+ 脂血"
                                   << "icterus 3+ hemolysis 1+ lipemia";
        QTest::newRow("higher bits only") << 8 << 63 << ""
                                          << "";
    }
    void sampleQuality()
    {
        QFETCH(int, code);
        QFETCH(int, grade);
        QFETCH(QString, chinese);
        QFETCH(QString, english);
        // The same arguments are tried in both languages one after the other, so the language has
        // to be looked up at each call.
        InterfaceLanguage::set(InterfaceLanguage::CH);
        QCOMPARE(HL7msg::sampleQuality(code, grade), chinese);
        InterfaceLanguage::set(InterfaceLanguage::EN);
        QCOMPARE(HL7msg::sampleQuality(code, grade), english);
    }

    void words_data()
    {
        // "species" selects the function under test, and the imm columns hold its answer when the
        // second argument is true. The two word lists differ: "Cavalo" and "Soro" are known only
        // to the general one, "Schemel" only to the immunoassay one. A word that is not known
        // comes back unchanged in both languages.
        QTest::addColumn<bool>("species");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("immChinese");
        QTest::addColumn<QString>("immEnglish");
        QTest::newRow("猫") << true << "猫"
                            << "猫"
                            << "cat"
                            << "猫"
                            << "cat";
        QTest::newRow("Vaca") << true << "Vaca"
                              << "奶牛"
                              << "cow"
                              << "奶牛"
                              << "cow";
        QTest::newRow("Sığır") << true << "Sığır"
                               << "牛"
                               << "ox"
                               << "牛"
                               << "ox";
        QTest::newRow("Cavalo") << true << "Cavalo"
                                << "马"
                                << "horse"
                                << "Cavalo"
                                << "Cavalo";
        // This row and the next look alike but differ in their first letter. Only the spelling
        // with the Latin K is recognised, so retyping either text on another keyboard layout can
        // turn one row into the other.
        QTest::newRow("Latin K rat") << true << "Kрыса"
                                     << "大鼠"
                                     << "rat"
                                     << "大鼠"
                                     << "rat";
        QTest::newRow("Cyrillic K") << true << "Крыса"
                                    << "Крыса"
                                    << "Крыса"
                                    << "Крыса"
                                    << "Крыса";
        QTest::newRow("unknown") << true << "Llama"
                                 << "Llama"
                                 << "Llama"
                                 << "Llama"
                                 << "Llama";
        QTest::newRow("Soro") << false << "Soro"
                              << "血清"
                              << "serum"
                              << "Soro"
                              << "Soro";
        QTest::newRow("Vollblut") << false << "Vollblut"
                                  << "全血"
                                  << "whole blood"
                                  << "全血"
                                  << "whole blood";
        QTest::newRow("粪便") << false << "粪便"
                              << "粪便"
                              << "粪便"
                              << "粪便"
                              << "Stool";
        QTest::newRow("Schemel") << false << "Schemel"
                                 << "Schemel"
                                 << "Schemel"
                                 << "粪便"
                                 << "Stool";
    }
    void words()
    {
        QFETCH(bool, species);
        QFETCH(QString, text);
        // One pointer can serve both functions because they share a signature. The second argument
        // selects the immunoassay word list.
        const auto word = species ? &HL7msg::speciesWord : &HL7msg::sampleWord;
        InterfaceLanguage::set(InterfaceLanguage::CH);
        QTEST(word(text, false), "chinese");
        QTEST(word(text, true), "immChinese");
        InterfaceLanguage::set(InterfaceLanguage::EN);
        QTEST(word(text, false), "english");
        QTEST(word(text, true), "immEnglish");
    }

    void values_data()
    {
        // The rows pin the edges. Reference bounds are inclusive, so 1 and 10 are both "N". ALT is
        // capped from its upper limit on, cCRP only above it, and APTT not at all: 500 is printed
        // although its limit is 100. pH is cut at 7.20 and 7.70 rather than at the limits in the
        // record. A ratio keeps "N" even at 500 against a range of 1 to 10.
        QTest::addColumn<TestDB>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("flag");
        QTest::newRow("ALT zero") << test("ALT", 0) << "---"
                                  << "L";
        QTest::newRow("ALT at upper limit") << test("ALT", 1000, 1, 10, 1000) << ">=1000"
                                            << "H";
        QTest::newRow("at ref low") << test("ALT", 1) << "1"
                                    << "N";
        QTest::newRow("at ref high") << test("ALT", 10) << "10"
                                     << "N";
        QTest::newRow("cCRP at limit") << test("cCRP", 100) << "100.00"
                                       << "H";
        QTest::newRow("cCRP above") << test("cCRP", 100.5) << ">100"
                                    << "H";
        QTest::newRow("APTT far above") << test("APTT", 500, 1, 10, 100) << "500.0"
                                        << "H";
        QTest::newRow("APTT zero") << test("APTT", 0) << "---"
                                   << "L";
        QTest::newRow("pH low") << test("pH", 7.2) << "<=7.20"
                                << "N";
        QTest::newRow("pH high") << test("pH", 7.7) << ">=7.70"
                                 << "N";
        QTest::newRow("ratio") << test("BUN/CRE", 500, 1, 10, 100) << ">=100"
                               << "N";
        // Computed items are stored without report limits.
        QTest::newRow("ratio without limits") << test("AST/ALT", 2.24, 0, 0, 0) << "2.24"
                                              << "N";
    }
    void values()
    {
        QFETCH(TestDB, value);
        QTEST(HL7msg::valueText(value), "text");
        QTEST(HL7msg::flag(value), "flag");
    }

    // A value's text and flag follow its own name whatever the names of the
    // values before: names that differ by a letter's case, or share their
    // length and their first and last letters, follow rules of their own
    // (capped, clotting, acidity, computed or plain).
    void valuesWhateverNamesCameBefore()
    {
        // Each expectation is for the value 500 with the defaults of test(), so "N" marks the
        // computed items and "H" the rest. The list sets near twins side by side: PT is a clotting
        // item and pT is not, FIB is one and FIBR is not, while CCRP and Ca*P share length, first
        // and last letter but differ in their flag.
        const QList<std::tuple<QString, QString, QString>> rules = {
            {"cCRP", ">100", "H"},     {"CCRP", ">=100", "H"},   {"Ca*P", ">=100", "N"},
            {"fSAA", ">100", "H"},     {"Na+/K+", ">=100", "N"}, {"PT", "500.0", "H"},
            {"pT", ">=100", "H"},      {"GGT", ">=100", "H"},    {"APTT", "500.0", "H"},
            {"CRE", ">=100", "H"},     {"TT", "500.0", "H"},     {"CK", ">=100", "H"},
            {"pH", ">=7.70", "H"},     {"ph", ">=100", "H"},     {"AG", ">=100", "N"},
            {"BUN/CRE", ">=100", "N"}, {"FIB", "500.0", "H"},    {"FIBR", ">=100", "H"},
            {"ALT", ">=100", "H"}};
        QRandomGenerator random(76);
        for (int m = 0; m < 200; ++m) {
            QList<std::tuple<QString, QString, QString>> picked;
            QVector<TestDB> tests;
            for (int t = 0; t < 6; ++t) {
                picked << rules.at(random.bounded(int(rules.size())));
                // A name of its own, not one shared with the list above.
                QString name = std::get<0>(picked.last());
                // The copy still shares its characters with the list; detach() gives it a buffer
                // of its own. Equal names thus arrive at different addresses and have to be
                // recognised by their content.
                name.detach();
                tests << test(name, 500);
                // Checked first through the direct calls and below through the packed message,
                // since both have to follow the same rules.
                QCOMPARE(HL7msg::valueText(tests.last()), std::get<1>(picked.last()));
                QCOMPARE(HL7msg::flag(tests.last()), std::get<2>(picked.last()));
            }
            AnalyzeResult r = sampleRecord();
            // After the sample's own two values.
            r.setTestDB(tests);
            // Skips five segments: MSH, PID, OBR and the sample's own two OBX.
            const QStringList obx = segments(HL7msg::Instance()->packmessage(r)).mid(5);
            QCOMPARE(obx.size(), tests.size());
            for (int t = 0; t < tests.size(); ++t) {
                QCOMPARE(field(obx.at(t), 4), std::get<0>(picked.at(t)));
                QCOMPARE(field(obx.at(t), 5), std::get<1>(picked.at(t)));
                QCOMPARE(field(obx.at(t), 8), std::get<2>(picked.at(t)));
            }
        }
    }

    void immuneMessage()
    {
        InterfaceLanguage::set(InterfaceLanguage::EN);
        AnalyzeResult r = sampleRecord();
        r.setMachineid("IMM777");
        r.setPanelErrcode(3);
        ImmTestDB above;
        // The braces list only TestDB's members, so they are assigned to the base part alone;
        // rangeType and the cutoffs are set separately.
        static_cast<TestDB&>(above) = {"cTT4", 1, 4, "ug/dL", 0.5, 10, 10};
        // With range type 0 no flag is given: the value 10 lies above the reference range 1 to 4,
        // yet OBX-8 holds a single space. It also equals the upper limit and is still printed as
        // plain 10, unlike a general ALT result.
        above.rangeType = 0;
        ImmTestDB high = above;
        high.name = "cPL";
        high.value = 5;
        high.rangeType = 1;
        high.cutoffs = {1, 2};
        ImmTestDB low = above;
        // Below the lower limit of 0.5, so the limit is sent in place of the value, as "<0.5".
        // Being a copy of the first item, it also has range type 0.
        low.value = 0.2;
        low.cutoffs = {0.5};
        r.setImmTestDB({above, high, low});
        const QStringList s = segments(HL7msg::Instance()->packimmmessage(r));
        // Three head segments and the three immunoassay items: the ALB and ALT results the sample
        // record also carries are not sent here.
        QCOMPARE(s.size(), 6);
        // The header names the machine set on the record, not the device ID from the settings.
        QCOMPARE(field(s.at(0), 13), QString("IMM777"));
        QCOMPARE(field(s.at(0), 16), QString("3"));
        QCOMPARE(field(s.at(2), 18), QString());
        QCOMPARE(field(s.at(3), 5), QString("10"));
        QCOMPARE(field(s.at(3), 8), QString(" "));
        QCOMPARE(field(s.at(3), 9), QString("0"));
        QCOMPARE(field(s.at(3), 10), QString());
        QCOMPARE(field(s.at(4), 5), QString("5"));
        QCOMPARE(field(s.at(4), 8), QString("H"));
        QCOMPARE(field(s.at(4), 10), QString("1#2"));
        QCOMPARE(field(s.at(5), 5), QString("<0.5"));
        QCOMPARE(field(s.at(5), 10), QString("0.5"));
        QCOMPARE(s.at(3).count('|'), 20);
    }

    void qcMessages()
    {
        QVector<QualityControlResult> group(3);
        for (int i = 0; i < 3; ++i) {
            group[i].name = QString("T%1").arg(i);
            group[i].result = 0.5;
            group[i].analyzeType = "L1";
            group[i].lot = "007";
            group[i].unit = "mg/dL";
            group[i].analyzeDate = QDate(2024, 3, 1);
            group[i].analyzeTime = QTime(8, 0, 0);
            // Split at "-", parts 4, 5 and 6 go to OBR-45, 46 and 47: "05", "0007" and an empty
            // text, as nothing stands between the last two dashes. The leading zeros have to
            // survive, so the parts stay text.
            group[i].discType = "A-B-C-D-05-0007--";
        }
        QStringList s = segments(HL7msg::Instance()->packqcmessage(group));
        QCOMPARE(s.size(), 6);
        QCOMPARE(field(s.at(0), 16), QString("2"));
        QCOMPARE(s.at(1), "PID|1" + QString(30, '|'));
        QCOMPARE(field(s.at(2), 7), QString());
        QCOMPARE(field(s.at(2), 45), QString("05"));
        QCOMPARE(field(s.at(2), 46), QString("0007"));
        QCOMPARE(field(s.at(2), 47), QString());
        QCOMPARE(s.at(5), QString("OBX|3|ST||T2|0.5|mg/dL|||L1|007|||0.5|20240301080000||||||"));

        // The Ex form differs in two places: OBR-7 carries the analysis time that the plain form
        // leaves empty, and each OBX has 21 separators instead of 20.
        s = segments(HL7msg::Instance()->packqcmessageEx(group));
        QCOMPARE(field(s.at(2), 7), QString("20240301080000"));
        QCOMPARE(s.at(3).count('|'), 21);
        // An empty group still makes a message: the header followed by an ERR segment, with no
        // PID, OBR or OBX.
        s = segments(HL7msg::Instance()->packqcmessageEx({}));
        QCOMPARE(s.size(), 2);
        QCOMPARE(s.at(1), QString("ERR|0|"));

        ImmQualityControlResult imm;
        imm.machineid = "IMM9";
        // The immunoassay disc code is laid out differently: the panel is part 3 and the index
        // part 5, one place earlier than in the general code above, so OBR-45 is 20 and OBR-47 is
        // 3.
        imm.discType = "m-9-hw-20-L5-3";
        s = segments(HL7msg::Instance()->packimmqcmessage({imm}));
        QCOMPARE(field(s.at(0), 13), QString("IMM9"));
        QCOMPARE(field(s.at(0), 16), QString("4"));
        QCOMPARE(field(s.at(2), 45), QString("20"));
        QCOMPARE(field(s.at(2), 47), QString("3"));
    }

    void acknowledgements()
    {
        // An acknowledgement's header has no device ID: MSH-13 stays empty although init() has set
        // one. Only the accepting answer is followed by an ERR segment; the refusing one carries
        // its code 100 in MSA.
        const QByteArray head = "MSH|^~\\&|1|CorviantaV|||" +
                                Clock::now().toString("yyyyMMddHHmmss").toLatin1() +
                                "|2|ACK^Q03|1|p|2.3.1||||||ASCII|||\r";
        QCOMPARE(HL7msg::Instance()->ackmessage(true),
                 head + "MSA|AA|1|Message accepted|||0|\rERR|0|\r");
        QCOMPARE(HL7msg::Instance()->ackmessage(false),
                 head + "MSA|AE|1|Segment sequence error|||100|\r");
    }

    void framing()
    {
        // The literal is split after \x0b because a hex escape takes in all hex digits that
        // follow: with the "A" attached it would be read as one number, 0xBA.
        QCOMPARE(MllpFrame::frame("A\r"), QByteArray("\x0b"
                                                     "A\r\x1c\r"));
        // Two whole frames, stray bytes before and between them, and a third frame whose end has
        // not arrived yet.
        QByteArray buffer("xx\x0b"
                          "one\r\x1c\rMSG\x0b"
                          "two\r\x1c\r\x0b"
                          "par\r");
        QByteArray message;
        QVERIFY(MllpFrame::takeFrame(buffer, &message));
        QCOMPARE(message, QByteArray("one\r"));
        QVERIFY(MllpFrame::takeFrame(buffer, &message));
        QCOMPARE(message, QByteArray("two\r"));
        // Without an end mark nothing is taken, and the begun frame stays in the buffer for the
        // bytes still to come. The stray "xx" and "MSG" stay as well, in their order; only whole
        // frames have been cut out.
        QVERIFY(!MllpFrame::takeFrame(buffer, &message));
        QCOMPARE(buffer, QByteArray("xxMSG\x0b"
                                    "par\r"));
    }

    // An LIS reading the messages with python-hl7 gets every field whole,
    // a "|" in the pet name included.
    void readByHl7Peer()
    {
        InterfaceLanguage::set(InterfaceLanguage::CH);
        AnalyzeResult r = sampleRecord();
        // "|", "^" and "&" are separators in HL7. They have to be escaped when sent and be back in
        // place once the peer has read the field.
        r.setPetName("Lu|cky^2");
        r.setMasterName("王&李");
        const QString path = m_root->path() + "/message.hl7";
        QVERIFY(TestRoot::writeFile(path, HL7msg::Instance()->packmessage(r)));
        QProcess peer;
        peer.start("/usr/bin/python3",
                   {QStringLiteral(ANALYZER_SOURCE_DIR "/tests/links/hl7peer.py"), path});
        // Also false when the interpreter cannot be started, so this test needs python3 at that
        // path and whatever the script imports.
        QVERIFY(peer.waitForFinished(20000));
        QCOMPARE(peer.exitCode(), 0);
        const QStringList fields = QString::fromUtf8(peer.readAllStandardOutput()).split('\n');
        QVERIFY2(fields.contains("PID-6=Lu|cky^2"), qPrintable(fields.join(' ')));
        QVERIFY(fields.contains("PID-7=王&李"));
        QVERIFY(fields.contains("PID-5=狗"));
        QVERIFY(fields.contains("PID-9=20220000000000"));
        QVERIFY(fields.contains("PID-10=M"));
        QVERIFY(fields.contains("OBR-15=血清"));
        QVERIFY(fields.contains("OBR-47=12"));
        // "OBX#2-5" is field 5 of the second OBX segment, the capped ALT.
        QVERIFY(fields.contains("OBX#2-5=>=1000"));
        QVERIFY(fields.contains("MSH-13=CV4000123456"));
    }

    void escape_data()
    {
        // Each separator becomes a letter between backslashes, and the backslash itself becomes
        // \E\. The backslashes written by the other escapes must not be escaped again. Line ends
        // are kept as hex escapes, so CR LF gives two in a row with a doubled backslash between
        // them, while the two frame bytes are dropped without a trace.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sent");
        QTest::newRow("ordinary text") << "Lucky 2 (王)"
                                       << "Lucky 2 (王)";
        QTest::newRow("separators") << "a|b^c~d&e\\f"
                                    << "a\\F\\b\\S\\c\\R\\d\\T\\e\\E\\f";
        QTest::newRow("line ends") << "a\rb\nc\r\nd"
                                   << "a\\X0D\\b\\X0A\\c\\X0D\\\\X0A\\d";
        QTest::newRow("frame bytes") << "a\x0b"
                                        "b\x1c"
                                        "c"
                                     << "abc";
    }
    void escape()
    {
        QFETCH(QString, text);
        QFETCH(QString, sent);
        QCOMPARE(HL7msg::escape(text), sent);
    }

    // A line end or frame byte in a name neither starts a segment nor ends
    // the frame: the LIS reads every field after the name where it belongs.
    void lineEndsInNamesStayInTheirField()
    {
        InterfaceLanguage::set(InterfaceLanguage::EN);
        AnalyzeResult r = sampleRecord();
        r.setPetName("Lu\rcky\n\x0b");
        r.setMasterName("Wang\x1c\r");
        const QByteArray message = HL7msg::Instance()->packmessage(r);
        // packmessage() returns the message without its frame, so neither byte may occur in it; in
        // a framed message they mark where it begins and ends.
        QVERIFY(!message.contains('\x0b'));
        QVERIFY(!message.contains('\x1c'));
        QCOMPARE(segments(message).size(), 5);
        QCOMPARE(field(segments(message).at(1), 6), QString("Lu\\X0D\\cky\\X0A\\"));
        const QString path = m_root->path() + "/message.hl7";
        QVERIFY(TestRoot::writeFile(path, message));
        QProcess peer;
        peer.start("/usr/bin/python3",
                   {QStringLiteral(ANALYZER_SOURCE_DIR "/tests/links/hl7peer.py"), path});
        QVERIFY(peer.waitForFinished(20000));
        QCOMPARE(peer.exitCode(), 0);
        const QStringList lines = QString::fromUtf8(peer.readAllStandardOutput()).split('\n');
        // Birth date, sex and sample type all come after the two names, so they would be missing
        // or shifted if a name had broken its segment.
        QVERIFY2(lines.contains("PID-9=20220000000000"), qPrintable(lines.join(' ')));
        QVERIFY(lines.contains("PID-10=M"));
        QVERIFY(lines.contains("OBR-15=serum"));
    }

private:
    // Holds the directory in which the two peer tests write message.hl7; it exists from init() to
    // cleanup().
    std::unique_ptr<TestRoot> m_root;
};

QTEST_MAIN(TstHl7Msg)
#include "tst_hl7msg.moc"
