// Result texts: decimals by test, unit settings and size; unit systems from
// stored units; line wrapping by language and kind; the name tables.
#include "testroot.h"

#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "store/analyzeresult.h"

#include <QtTest>

// Checks the static text helpers of AnalyzeResult against fixed expected strings, so a changed
// threshold, line width or table entry shows up as a failed comparison. Qt Test runs the private
// slots and feeds the rows of a `_data` slot to the slot of the same name without that suffix. The
// row-driven tests first put the row's settings or language into shared program state where the
// helper depends on it, then call the helper and compare. The name table and note tests have no
// rows and call the helpers directly. A TestRoot is held for the length of one run.
class ResultTextTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every data row, not once per test function, so a row starts with a
    // new TestRoot. Because cleanup() has already emptied the pointer, the old object is destroyed
    // before the new one is built; reset(new ...) alone would build the new one first.
    void init() { m_root.reset(new TestRoot); }
    void cleanup() { m_root.reset(); }

    // Values are streamed in the order of the columns, so a new column needs a value at the same
    // place in each row. unitSystem is 0 for conventional and 1 for SI, enzymes is 0 for U/L and 1
    // for ukat, and ua is 0 when no unit is chosen.
    void resultDecimals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("unitSystem");
        QTest::addColumn<int>("enzymes");
        QTest::addColumn<int>("ua");
        QTest::addColumn<QString>("text");
        // In U/L the enzymes differ: 35.46 becomes "35" for ALT but keeps one decimal for GGT.
        QTest::newRow("ALT U/L") << "ALT" << 35.46 << 1 << 0 << 0 << "35";
        QTest::newRow("GGT U/L") << "GGT" << 35.46 << 0 << 0 << 0 << "35.5";
        // In ukat the size counts: 0.5912 gets two decimals, 12.34 gets one.
        QTest::newRow("ALT ukat small") << "ALT" << 0.5912 << 1 << 1 << 0 << "0.59";
        QTest::newRow("CK-MB ukat large") << "CK-MB" << 12.34 << 0 << 1 << 0 << "12.3";
        // The number of decimals is picked from the raw value. 9.996 is below 10, so it gets two
        // decimals and rounds up to "10.00"; picking after rounding would give "10.0". The next
        // two rows show that 10 itself belongs to the larger range.
        QTest::newRow("BUN chosen before rounding") << "BUN" << 9.996 << 0 << 0 << 0 << "10.00";
        QTest::newRow("BUN large") << "BUN" << 10.04 << 1 << 0 << 0 << "10.0";
        QTest::newRow("BUN at the threshold") << "BUN" << 10.0 << 1 << 0 << 0 << "10.0";
        // With no UA unit chosen the unit system decides: SI drops the decimals from 100 upwards,
        // while 99.94 keeps one.
        QTest::newRow("UA none chosen SI") << "UA" << 250.0 << 1 << 0 << 0 << "250";
        QTest::newRow("UA none chosen SI small") << "UA" << 99.94 << 1 << 0 << 0 << "99.9";
        QTest::newRow("UA none chosen SI at the threshold")
            << "UA" << 100.0 << 1 << 0 << 0 << "100";
        // A chosen UA unit wins over the unit system. Here the system is conventional, yet 100.0
        // is written as umol/L without decimals.
        QTest::newRow("UA umol/L at the threshold") << "UA" << 100.0 << 0 << 0 << 1 << "100";
        QTest::newRow("UA none chosen conv") << "UA" << 4.567 << 0 << 0 << 0 << "4.57";
        QTest::newRow("UA umol/L") << "UA" << 150.0 << 0 << 0 << 1 << "150";
        QTest::newRow("UA mg/dL") << "UA" << 12.34 << 1 << 0 << 2 << "12.3";
        QTest::newRow("UA mmol/L") << "UA" << 0.25 << 1 << 0 << 3 << "0.250";
        // A UA setting outside 0 to 3 gives an empty text instead of falling back to the unit
        // system.
        QTest::newRow("UA unknown unit") << "UA" << 250.0 << 1 << 0 << 4 << "";
        QTest::newRow("CRE conv") << "CRE" << 1.234 << 0 << 0 << 0 << "1.23";
        QTest::newRow("CRE SI") << "CRE" << 88.4 << 1 << 0 << 0 << "88";
        QTest::newRow("pH") << "pH" << 7.4 << 1 << 0 << 0 << "7.400";
        // Same rule as for BUN, with the limit at 100: 99.96 is still below it and becomes
        // "100.0", while 100.0 becomes "100".
        QTest::newRow("FRU small") << "FRU" << 99.96 << 0 << 0 << 0 << "100.0";
        QTest::newRow("FRU at the threshold") << "FRU" << 100.0 << 0 << 0 << 0 << "100";
        QTest::newRow("GLU conv") << "GLU" << 98.6 << 0 << 0 << 0 << "99";
        QTest::newRow("GLU SI") << "GLU" << 5.475 << 1 << 0 << 0 << "5.47";
        // 9.25 lies exactly halfway and is exact in binary, so the tie goes to the even digit,
        // "9.2". The same holds for 4.125 to "4.12", 33.5 to "34" and 2.25 to "2.2"; rounding
        // halves up would break three of these four rows.
        QTest::newRow("Ca conv") << "Ca" << 9.25 << 0 << 0 << 0 << "9.2";
        QTest::newRow("K+") << "K+" << 4.125 << 0 << 0 << 0 << "4.12";
        QTest::newRow("Na+/K+") << "Na+/K+" << 33.5 << 1 << 0 << 0 << "34";
        QTest::newRow("other test") << "ALB" << 2.25 << 1 << 0 << 0 << "2.2";
        // "alt" misses the ALT rule and gets one decimal, as ALB does, where "ALT" would give
        // "35".
        QTest::newRow("names are case-sensitive") << "alt" << 35.46 << 1 << 0 << 0 << "35.5";
    }
    void resultDecimals()
    {
        QFETCH(QString, name);
        QFETCH(double, value);
        QFETCH(int, unitSystem);
        QFETCH(int, enzymes);
        QFETCH(int, ua);
        QFETCH(QString, text);
        // getResultStr() takes no unit settings as arguments, so they must be in place before the
        // call. Both are set for every row, which keeps a row independent of the one before it.
        DeviceSettingIni::Instance()->setEnzymes(enzymes);
        DeviceSettingIni::Instance()->setUA(ua);
        QCOMPARE(AnalyzeResult::getResultStr(name, value, unitSystem), text);
    }

    void unitSystems_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("system");
        QTest::newRow("ALB g/dL") << "ALB"
                                  << "g/dL" << 0;
        QTest::newRow("ALB g/L") << "ALB"
                                 << "g/L" << 1;
        QTest::newRow("GLU mg/dL") << "GLU"
                                   << "mg/dL" << 0;
        QTest::newRow("GLU mmol/L") << "GLU"
                                    << "mmol/L" << 1;
        // The name counts as well as the unit: "g/dL" means system 0 for ALB but gives 1 for ALT.
        QTest::newRow("ALT any") << "ALT"
                                 << "g/dL" << 1;
        QTest::newRow("UA mg/dL") << "UA"
                                  << "mg/dL" << 0;
    }
    void unitSystems()
    {
        QFETCH(QString, name);
        QFETCH(QString, unit);
        QFETCH(int, system);
        QCOMPARE(AnalyzeResult::getUnittype(name, unit), system);
    }

    // Languages here are 0 for none, 1 for Chinese, 2 for English and 5 for Spanish.
    void lineWrapping_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("lines");
        const QString thirty = QString("检").repeated(30);
        // Chinese lines hold 24 characters and get no hyphen at the cut, so 30 characters split
        // into 24 and 6.
        QTest::newRow("chinese 30 kind 0")
            << 1 << thirty << 0
            << QStringList{QString("检").repeated(24), QString("检").repeated(6)};
        QTest::newRow("line feed") << 2 << "abc\ndef" << 0 << QStringList{"abc", "def"};
        // Two line feeds in a row keep an empty line between them, whereas an empty text gives no
        // lines at all.
        QTest::newRow("lone line feed") << 2 << "ab\n\ncd" << 0 << QStringList{"ab", "", "cd"};
        QTest::newRow("empty") << 2 << "" << 0 << QStringList{};
        // Spanish: 31 characters a line.
        const QString word = QString("a").repeated(35);
        // The hyphen comes on top of the width: 31 letters plus "-" make 32 characters, and the
        // remaining 4 follow.
        QTest::newRow("cut inside a word")
            << 5 << word << 0 << QStringList{QString("a").repeated(31) + "-", "aaaa"};
        const QString blankNext = QString("a").repeated(31) + " bcd";
        // The cut falls after the 31st letter and the next character is a blank, so no word is
        // split and no hyphen stays. The blank is not dropped; it opens the second line.
        QTest::newRow("hyphen taken off before a blank")
            << 5 << blankNext << 0 << QStringList{QString("a").repeated(31), " bcd"};
        const QString blankEnd = QString("a").repeated(30) + " bcd";
        // Here the blank is the 31st character. It stays at the end of the first line, again
        // without a hyphen.
        QTest::newRow("line ending in a blank")
            << 5 << blankEnd << 0 << QStringList{QString("a").repeated(30) + " ", "bcd"};
        // English: 47 characters a line.
        const QString x43 = QString("x").repeated(43);
        // 43 letters, the blank and "con" fill the 47 places, so "contact" is split after "con".
        QTest::newRow("english cut inside a word")
            << 2 << x43 + " contact" << 0 << QStringList{x43 + " con-", "tact"};
        // Each line is cut where the width ends, inside a word or not.
        QTest::newRow("a sentence cut at the width")
            << 5 << "Lamp fault. If the fault occurs again, contact service in time." << 0
            << QStringList{"Lamp fault. If the fault occurs", " again, contact service in time-",
                           "."};
        // With a width of 0 a line still takes one character, so the wrapping moves forward and
        // ends. The last piece has no hyphen because nothing follows it.
        QTest::newRow("width 0, language none") << 0 << "abc" << 0 << QStringList{"a-", "b-", "c"};
        QTest::newRow("english other kind") << 2 << "ab" << 7 << QStringList{"a-", "b"};
    }
    void lineWrapping()
    {
        QFETCH(int, language);
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(QStringList, lines);
        InterfaceLanguage::set(language);
        // The list starts with an old entry to prove that Change() replaces the contents instead
        // of appending; the "empty" row expects even this entry to be gone.
        QStringList out{"old"};
        AnalyzeResult::Change(text, kind, out);
        QCOMPARE(out, lines);
    }

    void nameTables()
    {
        // One map goes through the three fill functions in turn, so entries left from an earlier
        // table would raise the next count unless the new table has the same names. Sizes are
        // compared before the lookups because operator[] on a QMap adds a missing key.
        QMap<QString, QString> map{{"old", "x"}};
        AnalyzeResult::setchinesename(map);
        QCOMPARE(map.size(), 53);
        QVERIFY(!map.contains("old"));
        QCOMPARE(map["Ca"], map["Ca2+"]);
        QCOMPARE(map["ALT"], QStringLiteral("丙氨酸氨基转移酶"));
        QCOMPARE(map["GGT"], QStringLiteral("γ-谷氨酰基转移酶"));
        AnalyzeResult::setimmchinesename(map);
        QCOMPARE(map.size(), 22);
        QCOMPARE(map["FeLV Ag"], QStringLiteral("猫白血病抗原"));
        AnalyzeResult::BodyPartsMap(map);
        QCOMPARE(map.size(), 76);
        QCOMPARE(map["AG"], QStringLiteral("全身"));
        // The entry is a single blank, which differs from an empty text.
        QCOMPARE(map["LDL-C"], QStringLiteral(" "));
        QCOMPARE(map["SDMA"], QString(""));
    }

    void meaningNotes()
    {
        const QStringList noted = {
            "TP",         "ALB",        "Ca2+",   "Ca",   "TBIL",    "DBIL", "CRE",    "CO2",
            "tCO2",       "P",          "PHOS",   "CHOL", "GLU",     "ALT",  "AST",    "GGT",
            "ALP",        "UREA",       "UA",     "K+",   "Na+",     "Cl-",  "Mg",     "LDH",
            "AMY",        "CK",         "GLOB",   "GLO",  "IBIL",    "NH3",  "LPS",    "LAC",
            "FRU",        "pH",         "TBA",    "TG",   "cCRP",    "fSAA", "CDV-Ab", "CPV-Ab",
            "FPV-Ab",     "FHV-Ab",     "FCV-Ab", "CPV",  "CDV",     "CCV",  "fPL",    "cPL",
            "AST/ALT",    "FCoV",       "FHV",    "FPV",  "Ca*P",    "AG",   "cProg",  "cTT4",
            "BUN/CRE",    "Na+/K+",     "A/G",    "HCY",  "APTT",    "TT",   "PT",     "FIB",
            "cNT-proBNP", "fNT-proBNP", "COR",    "SDMA", "FeLV Ag", "GSP",  "Mg2+",   "BUN"};
        // Guards the list itself: a name dropped from it would otherwise just go unchecked in the
        // loop below.
        QCOMPARE(noted.size(), 72);
        for (const QString& name : noted)
            QVERIFY2(!AnalyzeResult::Getsignificance(name).isEmpty(), qPrintable(name));
        // Names must match exactly: lower case or a trailing blank finds no note, and the result
        // is then empty.
        for (const char* name : {"alt", "HDL-C", "ALT ", ""})
            QVERIFY(AnalyzeResult::Getsignificance(name).isEmpty());
        QCOMPARE(AnalyzeResult::Getsignificance("ALT"),
                 QStringLiteral(
                     "升高常见于原发性肝细胞和肝胆系统疾病，代谢性紊乱，继发性肝脏疾病，药物影响"));
        // These pairs are two names for one note, so editing the text for one name must change the
        // other too.
        for (const auto& pair : {std::make_pair("Ca", "Ca2+"), std::make_pair("CO2", "tCO2"),
                                 std::make_pair("P", "PHOS"), std::make_pair("BUN", "UREA"),
                                 std::make_pair("Mg", "Mg2+"), std::make_pair("GLO", "GLOB"),
                                 std::make_pair("FRU", "GSP")})
            QCOMPARE(AnalyzeResult::Getsignificance(pair.first),
                     AnalyzeResult::Getsignificance(pair.second));
        // Compares the first line alone, leaving the rest of the note free to change.
        QCOMPARE(AnalyzeResult::Getsignificance("SDMA").split('\n').value(0),
                 QStringLiteral("（1）＜14ug/dL：阴性 (-);"));
        // The line feeds at both ends pin this text as a full line inside the note, with its inner
        // spacing.
        QVERIFY(AnalyzeResult::Getsignificance("FRU").contains(
            "\n果糖胺（umol/L）   正接受治疗糖尿病病畜的血糖控制效果\n"));
    }

private:
    std::unique_ptr<TestRoot> m_root;
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(ResultTextTest)
#include "tst_resulttext.moc"
