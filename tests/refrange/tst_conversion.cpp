/*
 * Checks that stored reference ranges are converted correctly when the unit system, the uric acid
 * unit or the enzyme unit changes. The tests go from single analytes, through UpdateLimitByUnit on
 * a whole species tree, to the store-level updates that also rewrite the JSON files. Most of them
 * build a ConversionStore, change a setting on its fake services where needed, run one update,
 * then compare the ranges in memory, the unit map and the file. Two rules run through them: the
 * requested change picks the factor, not the unit stored with a range, and a refused update leaves
 * what it was given as it was.
 */
#include "fakerangeservices.h"
#include "rangefixtures.h"
#include "testroot.h"

#include "refrange/rangefiles.h"
#include "refrange/referencerangeinterface.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace RangeFixtures;

namespace {

// One entry under the neuter sex.
QVariantList range(const QVariantMap& tree, const QString& species, const QString& analyte,
                   const QString& age = QStringLiteral("adult"))
{
    // A missing analyte gives an empty list, so a wrong key shows up as a failed comparison.
    return at(tree, species, "neuter", age).value(analyte).toList();
}

// Default files in SI units, then a user file of cat and dog in the given
// maps (rat and mouse kept out by the backup).
struct ConversionStore
{
    // Members are built in declaration order and destroyed in reverse, so the root is there before
    // any file is written and outlives the store.
    TestRoot root;
    // Shared with the store, so a test can change a setting after construction and the next update
    // sees it.
    std::shared_ptr<FakeRangeServices> services = std::make_shared<FakeRangeServices>();
    std::unique_ptr<ReferenceRangeInterface> store;

    explicit ConversionStore(const QVariantMap& cat = analytes(),
                             const QVariantMap& dog = analytes())
    {
        // This first store leaves the default files behind. Its user file is then overwritten, and
        // only the second store, built last, loads the cat and dog ranges.
        ReferenceRangeInterface defaults(services);
        TestRoot::writeFile(
            userFile(), Json::serialize(QVariantMap{{kCat, species(cat)}, {kDog, species(dog)}}));
        TestRoot::writeFile(RangeFiles::path(RangeFiles::kBackupFile), R"({"大鼠":1,"小鼠":1})");
        store = std::make_unique<ReferenceRangeInterface>(services);
    }
};

// One analyte for each behaviour: ALB moves with the unit system, UA does so only while it has no
// unit of its own, ALT waits for the enzyme setting, and Na+ reads mmol/L in both systems.
const QVariantMap kSiSample{{"ALB", entry("g/L", 25, 48)},
                            {"UA", entry("umol/L", 120, 420)},
                            {"ALT", entry("U/L", 10, 100)},
                            {"Na+", entry("mmol/L", 138, 160)}};

} // namespace

// The class has no members and no init or cleanup. Each test builds its own root and store, so no
// test relies on what another left in the class.
class TestConversion : public QObject
{
    Q_OBJECT

private slots:
    void unitconvertRounds_data();
    void unitconvertRounds();
    void unitconvertKeepsUnitMapInStep();
    void updateLimitByUnitWalk();
    void updateLimitByUnitStopsAtBrokenSpecies();
    void unitSystemChangeConvertsBothStores();
    void unitSystemChangeConvertsAgain();
    void uricAcidWithItsOwnUnitStays_data();
    void uricAcidWithItsOwnUnitStays();
    void damagedMapLeavesStoreAsItWas();
    void factoryStoreNeedsEveryBuiltinSpecies();
    void emptyStores();
    void enzymeChange();
    void uricAcidChange_data();
    void uricAcidChange();
    void specialChangeWithBrokenSpecies();
    void failedWriteLeavesStoreAsItWas();
    void backupMapConversion();
};

void TestConversion::unitconvertRounds_data()
{
    QTest::addColumn<QVariantList>("stored");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QVariantList>("expected");
    QTest::newRow("ALB to g/dL") << entry("g/L", 25, 48) << "g/dL" << 0.1 << 1
                                 << entry("g/dL", 2.5, 4.8);
    // Going back to g/L rounds to whole numbers, and 2.5 and 4.8 times 10 restore 25 and 48
    // exactly.
    QTest::newRow("ALB back") << entry("g/dL", 2.5, 4.8) << "g/L" << 10.0 << 0
                              << entry("g/L", 25.0, 48.0);
    // 2.5 * 2.802 = 7.005 and 9.6 * 2.802 = 26.899, which round to 7 and 27.
    QTest::newRow("BUN no decimals")
        << entry("mmol/L", 2.5, 9.6) << "mg/dL" << 2.802 << 0 << entry("mg/dL", 7.0, 27.0);
    QTest::newRow("CRE") << entry("umol/L", 44, 159) << "mg/dL" << 1 / 88.402 << 1
                         << entry("mg/dL", 0.5, 1.8);
    // This row and the next differ only in decimals: 60 / 59.48 = 1.0087 reads 1.0 when uric acid
    // follows the unit system, but 1.01 when its own unit is changed.
    QTest::newRow("UA with the system")
        << entry("umol/L", 0, 60) << "mg/dL" << 1 / 59.48 << 1 << entry("mg/dL", 0.0, 1.0);
    QTest::newRow("UA by its own unit")
        << entry("umol/L", 0, 60) << "mg/dL" << 1 / 59.48 << 2 << entry("mg/dL", 0.0, 1.01);
    QTest::newRow("ALT to ukat/L")
        << entry("U/L", 10, 100) << "μkat/L" << 1.0 / 60 << 2 << entry("μkat/L", 0.17, 1.67);
    // Enzymes do not survive a round trip: 10 U/L became 0.17, and 0.17 * 60 gives 10.2, not 10.
    QTest::newRow("ALT back") << entry("μkat/L", 0.17, 1.67) << "U/L" << 60.0 << 1
                              << entry("U/L", 10.2, 100.2);
    // printf rounding: exact ties go to the even digit.
    QTest::newRow("tie 4.5") << entry("a", 4.5, 5.5) << "b" << 1.0 << 0 << entry("b", 4.0, 6.0);
    // 0.125 and 0.375 are exact in binary, so these are real ties: 0.125 goes down to 0.12 and
    // 0.375 up to 0.38.
    QTest::newRow("tie 0.125") << entry("a", 0.125, 0.375) << "b" << 1.0 << 2
                               << entry("b", 0.12, 0.38);
}

void TestConversion::unitconvertRounds()
{
    QFETCH(QVariantList, stored);
    QFETCH(QString, unit);
    QFETCH(double, factor);
    QFETCH(int, decimals);
    QFETCH(QVariantList, expected);
    ConversionStore s;
    QVariantMap map{{"A", stored}, {"B", entry("x", 1, 2)}};
    QVariantList scratch;
    // The result is delivered twice, in the map entry and in the scratch list, and both have to
    // agree.
    s.store->unitconvert(map, "A", scratch, unit, factor, decimals);
    QCOMPARE(map.value("A").toList(), expected);
    QCOMPARE(scratch, expected);
    // Checked separately because QVariant compares numbers by value: an int 25 would pass the
    // comparisons above as equal to 25.0.
    QCOMPARE(map.value("A").toList()[1].typeId(), QMetaType::Double);
    QCOMPARE(map.value("B").toList(), entry("x", 1, 2));
    // A missing analyte is left alone.
    s.store->unitconvert(map, "C", scratch, unit, factor, decimals);
    QVERIFY(!map.contains("C"));
}

void TestConversion::unitconvertKeepsUnitMapInStep()
{
    ConversionStore s;
    QVariantMap map{{"ALB", entry("g/L", 25, 48)}};
    QVariantList scratch;
    s.store->unitconvert(map, "ALB", scratch, "g/dL", 0.1, 1);
    // The range already reads g/dL, yet the factor is applied again: 25 becomes 2.5 and then 0.25,
    // 48 becomes 4.8 and then 0.48. The caller must make sure a conversion runs once per change.
    s.store->unitconvert(map, "ALB", scratch, "g/dL", 0.1, 1);
    // 0.25 is an exact tie: printf keeps the even digit.
    QCOMPARE(map.value("ALB").toList(), entry("g/dL", 0.2, 0.5));
    QCOMPARE(s.store->getUnit("ALB"), QStringLiteral("g/dL"));
    // The store's unit map takes only the unit from the conversion; its two limits stay zero.
    QCOMPARE(s.store->unitRanges().value("ALB").toList(), (QVariantList{"g/dL", 0.0, 0.0}));
}

void TestConversion::updateLimitByUnitWalk()
{
    ConversionStore s;
    const QVariantMap sample = analytes({{"ALB", entry("g/dL", 2.5, 4.0)},
                                         {"UA", entry("mg/dL", 2, 7)},
                                         {"ALT", entry("U/L", 10, 100)},
                                         {"Na+", entry("mmol/L", 138, 160)}});
    const QVariantMap tree{{"Lizard", species(sample)}, {"version", 3}};

    QVariantMap same = tree;
    // The arguments are three pairs, new value before old: unit system, uric acid unit, enzyme
    // unit. With every pair equal no range changes, but the "version" entry is still dropped,
    // leaving species only.
    QVERIFY(s.store->UpdateLimitByUnit(same, 1, 1, 2, 2, 0, 0));
    QCOMPARE(same, (QVariantMap{{"Lizard", species(sample)}}));

    QVariantMap empty;
    // An empty tree counts as converted, even with all three settings changing.
    QVERIFY(s.store->UpdateLimitByUnit(empty, 1, 0, 1, 2, 1, 0));

    // Conventional to SI with uric acid and enzymes at their own units.
    QVariantMap toSi = tree;
    QVERIFY(s.store->UpdateLimitByUnit(toSi, 1, 0, 2, 2, 0, 0));
    QCOMPARE(range(toSi, "Lizard", "ALB", "young"), entry("g/L", 25.0, 40.0));
    QCOMPARE(range(toSi, "Lizard", "UA"), entry("mg/dL", 2, 7));
    QCOMPARE(range(toSi, "Lizard", "ALT"), entry("U/L", 10, 100));

    // Pairs outside the tables convert nothing.
    QVariantMap odd = tree;
    // Uric acid goes from 0 to 2 and enzymes from 2 to 0 here. Such pairs are skipped without
    // making the call fail.
    QVERIFY(s.store->UpdateLimitByUnit(odd, 0, 0, 2, 0, 0, 2));
    QCOMPARE(range(odd, "Lizard", "UA"), entry("mg/dL", 2, 7));
    QCOMPARE(range(odd, "Lizard", "ALT"), entry("U/L", 10, 100));

    QVariantMap all = tree;
    // All three pairs change at once. Uric acid goes from mg/dL to whole umol/L: 2 * 59.48 =
    // 118.96 gives 119 and 7 * 59.48 = 416.36 gives 416.
    QVERIFY(s.store->UpdateLimitByUnit(all, 1, 0, 1, 2, 1, 0));
    QCOMPARE(range(all, "Lizard", "UA"), entry("umol/L", 119.0, 416.0));
    QCOMPARE(range(all, "Lizard", "ALT"), entry("μkat/L", 0.17, 1.67));
    QCOMPARE(range(all, "Lizard", "Na+"), entry("mmol/L", 138, 160));
}

void TestConversion::updateLimitByUnitStopsAtBrokenSpecies()
{
    ConversionStore s;
    QVariantMap broken = species(analytes({{"ALB", entry("g/dL", 2.5, 4.0)}}));
    // A species without one of its sexes cannot be walked. "A" sorts before "B", so the walk meets
    // the broken species first.
    broken.remove("neuter");
    const QVariantMap tree{{"A", broken},
                           {"B", species(analytes({{"ALB", entry("g/dL", 2.5, 4.0)}}))},
                           {"version", 2}};
    QVariantMap converted = tree;
    QVERIFY(!s.store->UpdateLimitByUnit(converted, 1, 0, 1, 2, 0, 0));
    // The whole tree is compared, so even "version", which a successful call removes, must still
    // be there.
    QCOMPARE(converted, tree);
}

void TestConversion::unitSystemChangeConvertsBothStores()
{
    ConversionStore s(analytes(kSiSample));
    QVERIFY(s.store->updatefactoryResultLimit(0));
    QVERIFY(s.store->updateResultLimit(0));

    const QVariantMap user = parse(TestRoot::readFile(userFile()));
    // File and memory must match after an update, otherwise the next start would load other ranges
    // than those in use.
    QCOMPARE(user, s.store->userRanges());
    QCOMPARE(range(user, kCat, "ALB"), entry("g/dL", 2.5, 4.8));
    // 120 / 59.48 = 2.017 and 420 / 59.48 = 7.061, kept to one decimal. Reading "young" here and
    // "adult" above shows that the conversion reaches more than one age.
    QCOMPARE(range(user, kCat, "UA", "young"), entry("mg/dL", 2.0, 7.1));
    QCOMPARE(range(user, kCat, "ALT"), entry("U/L", 10, 100));
    QCOMPARE(range(user, kCat, "Na+"), entry("mmol/L", 138, 160));

    const QVariantMap factory = parse(TestRoot::readFile(factoryFile()));
    QCOMPARE(factory, s.store->factoryRanges());
    QCOMPARE(range(factory, kCat, "ALB"), entry("g/dL", 2.2, 4.5));
    QCOMPARE(range(factory, kCat, "ALT"), entry("U/L", 8.2, 123));
    QCOMPARE(s.store->getUnit("UA"), QStringLiteral("mg/dL"));
}

void TestConversion::unitSystemChangeConvertsAgain()
{
    ConversionStore s(analytes(kSiSample));
    // The ranges are already in g/L, but the target alone decides the factor, so 25 to 48 is
    // multiplied by 10 once more.
    QVERIFY(s.store->updateResultLimit(1));
    QCOMPARE(range(s.store->userRanges(), kCat, "ALB"), entry("g/L", 250.0, 480.0));
    QVERIFY(s.store->updateResultLimit(0));
    QCOMPARE(range(s.store->userRanges(), kCat, "ALB"), entry("g/dL", 25.0, 48.0));
    // Any target but 0 is SI, as everywhere a unit system is read.
    QVERIFY(s.store->updateResultLimit(2));
    QCOMPARE(range(s.store->userRanges(), kCat, "ALB"), entry("g/L", 250.0, 480.0));
}

void TestConversion::uricAcidWithItsOwnUnitStays_data()
{
    // Settings 1 to 3 give uric acid a unit of its own. Setting 0, used in uricAcidChange, makes
    // it take the unit of the current unit system.
    QTest::addColumn<int>("uricAcidSetting");
    QTest::addColumn<QVariantList>("stored");
    QTest::newRow("mmol/L") << 3 << entry("mmol/L", 0.12, 0.42);
    QTest::newRow("mg/dL") << 2 << entry("mg/dL", 2.02, 7.06);
    QTest::newRow("umol/L") << 1 << entry("umol/L", 120, 420);
}

// Uric acid with a unit of its own does not move with the unit system: a
// mmol/L range multiplied as umol/L would read 0-0 "mg/dL".
void TestConversion::uricAcidWithItsOwnUnitStays()
{
    QFETCH(int, uricAcidSetting);
    QFETCH(QVariantList, stored);
    ConversionStore s(analytes({{"UA", stored}, {"ALB", entry("g/L", 25, 48)}}));
    s.services->uricAcid = uricAcidSetting;
    QVERIFY(s.store->updateResultLimit(0));
    QCOMPARE(range(s.store->userRanges(), kCat, "UA"), stored);
    QCOMPARE(range(s.store->userRanges(), kCat, "ALB"), entry("g/dL", 2.5, 4.8));
    QVERIFY(s.store->updateResultLimit(1));
    QCOMPARE(range(s.store->userRanges(), kCat, "UA"), stored);

    // The same rule holds for a backup, which is a plain map of analytes without the species, sex
    // and age levels.
    QVariantMap backup = analytes({{"UA", stored}});
    QVERIFY(s.store->updatebackupLimit(0, backup));
    QCOMPARE(backup.value("UA").toList(), stored);
}

void TestConversion::damagedMapLeavesStoreAsItWas()
{
    // 33 entries, none of which the loader adds back.
    QVariantMap damaged = analytes();
    for (const char* key : {"ALB", "ALP", "ALT", "AMY", "AST", "BUN", "CHOL"})
        damaged.remove(key);
    // The dog comes first in key order and would be converted before the cat.
    ConversionStore s(damaged, analytes(kSiSample));
    // File, ranges and units are all captured, because an update touches all three and a refusal
    // must leave none of them half changed.
    const QByteArray before = TestRoot::readFile(userFile());
    const QVariantMap ranges = s.store->userRanges();
    const QVariantMap units = s.store->unitRanges();
    QVERIFY(!s.store->updateResultLimit(0));
    QCOMPARE(s.store->userRanges(), ranges);
    QCOMPARE(s.store->unitRanges(), units);
    QCOMPARE(TestRoot::readFile(userFile()), before);
}

void TestConversion::factoryStoreNeedsEveryBuiltinSpecies()
{
    ConversionStore s(analytes(kSiSample));
    QVariantMap factory = parse(TestRoot::readFile(factoryFile()));
    factory.remove(QStringLiteral("小鼠"));
    TestRoot::writeFile(factoryFile(), Json::serialize(factory));
    QVERIFY(s.store->loadfromfactoryRRfile());
    // The factory loader adds mouse back; take it out in memory only.
    factory = s.store->factoryRanges();
    QVERIFY(factory.contains(QStringLiteral("小鼠")));

    // Without the elephant the file still loads, but both factory conversions refuse and change
    // neither memory nor file.
    QVariantMap noElephant = parse(TestRoot::readFile(factoryFile()));
    noElephant.remove(QStringLiteral("大象"));
    TestRoot::writeFile(factoryFile(), Json::serialize(noElephant));
    QVERIFY(s.store->loadfromfactoryRRfile());
    const QByteArray before = TestRoot::readFile(factoryFile());
    const QVariantMap ranges = s.store->factoryRanges();
    QVERIFY(!s.store->updatefactoryResultLimit(0));
    QVERIFY(!s.store->updatefactoryLimit(1, 0));
    QCOMPARE(s.store->factoryRanges(), ranges);
    QCOMPARE(TestRoot::readFile(factoryFile()), before);
    // The user store does not depend on the factory store and still converts.
    QVERIFY(s.store->updateResultLimit(0));
    QCOMPARE(range(s.store->userRanges(), kCat, "ALB"), entry("g/dL", 2.5, 4.8));
}

void TestConversion::emptyStores()
{
    TestRoot root;
    auto services = std::make_shared<FakeRangeServices>();
    TestRoot::writeFile(userFile(), "{}");
    TestRoot::writeFile(factoryFile(), "{}");
    TestRoot::writeFile(RangeFiles::path(RangeFiles::kBackupFile), R"({"大鼠":1,"小鼠":1})");
    ReferenceRangeInterface store(services);
    // An empty user file does not load: the defaults were written instead.
    QCOMPARE(store.userRanges().size(), 13);
    QVERIFY(store.delSpecies(kCat));
    // keys() returns a list of its own, so deleting species inside the loop does not disturb the
    // iteration.
    for (const QString& key : store.userRanges().keys())
        QVERIFY(store.delSpecies(key));
    // A store emptied in memory converts successfully and writes "{}", although loading such a
    // file is not accepted.
    QVERIFY(store.updateResultLimit(0));
    QCOMPARE(TestRoot::readFile(userFile()), QByteArray("{}"));
    QVERIFY(store.updateLimit(1, 0));
}

void TestConversion::enzymeChange()
{
    ConversionStore s(analytes({{"ALT", entry("U/L", 10, 100)}, {"UA", entry("umol/L", 1, 2)}}));
    s.services->enzymes = 1;
    // Item 1 stands for the enzymes. The factory and user stores are updated by separate calls, so
    // a change of setting needs both.
    QVERIFY(s.store->updatefactoryLimit(1, 0));
    QVERIFY(s.store->updateLimit(1, 0));
    QCOMPARE(range(s.store->userRanges(), kCat, "ALT"), entry("μkat/L", 0.17, 1.67));
    QCOMPARE(range(s.store->userRanges(), kCat, "UA"), entry("umol/L", 1, 2));
    QCOMPARE(range(s.store->factoryRanges(), kCat, "LDH", "young"), entry("μkat/L", 0.0, 18.33));
    // Checks the raw text, so both the μ in the unit and the rounded limits must reach the file as
    // written here.
    QVERIFY(TestRoot::readFile(userFile()).contains(R"("ALT":["μkat/L",0.17,1.67])"));

    s.services->enzymes = 0;
    QVERIFY(s.store->updateLimit(1, 0));
    QCOMPARE(range(s.store->userRanges(), kCat, "ALT"), entry("U/L", 10.2, 100.2));

    // The new setting alone picks the direction: twice converts twice.
    s.services->enzymes = 1;
    QVERIFY(s.store->updateLimit(1, 0));
    QVERIFY(s.store->updateLimit(1, 0));
    // The second pass divides the rounded values by 60 again: 0.17 gives 0.0028, stored as 0.0,
    // and 1.67 gives 0.0278, stored as 0.03.
    QCOMPARE(range(s.store->userRanges(), kCat, "ALT"), entry("μkat/L", 0.0, 0.03));

    // An unknown item converts nothing but rewrites the file.
    QFile::remove(userFile());
    QVERIFY(s.store->updateLimit(3, 0));
    QCOMPARE(parse(TestRoot::readFile(userFile())), s.store->userRanges());
}

void TestConversion::uricAcidChange_data()
{
    // The unit type matters only in the rows with setting 0; otherwise the setting names the
    // target and "previous" the unit being left.
    QTest::addColumn<int>("unitType");
    QTest::addColumn<int>("setting");
    QTest::addColumn<int>("previous");
    QTest::addColumn<QVariantList>("stored");
    QTest::addColumn<QVariantList>("expected");
    QTest::newRow("umol/L to mg/dL")
        << 1 << 2 << 1 << entry("umol/L", 300, 400) << entry("mg/dL", 5.04, 6.72);
    // Whole numbers absorb the earlier rounding: 5.04 * 59.48 = 299.78 gives 300 and 6.72 * 59.48
    // = 399.71 gives 400.
    QTest::newRow("mg/dL back to umol/L")
        << 1 << 1 << 2 << entry("mg/dL", 5.04, 6.72) << entry("umol/L", 300.0, 400.0);
    QTest::newRow("umol/L to mmol/L")
        << 1 << 3 << 1 << entry("umol/L", 300, 400) << entry("mmol/L", 0.3, 0.4);
    // Two steps in one factor: 0.3 mmol/L is 300 umol/L, and 300 / 59.48 = 5.04.
    QTest::newRow("mmol/L to mg/dL")
        << 1 << 2 << 3 << entry("mmol/L", 0.3, 0.4) << entry("mg/dL", 5.04, 6.72);
    QTest::newRow("mg/dL to mmol/L")
        << 1 << 3 << 2 << entry("mg/dL", 5.04, 6.72) << entry("mmol/L", 0.3, 0.4);
    QTest::newRow("follows conventional")
        << 0 << 0 << 1 << entry("umol/L", 300, 400) << entry("mg/dL", 5.04, 6.72);
    QTest::newRow("follows SI") << 1 << 0 << 3 << entry("mmol/L", 0.3, 0.4)
                                << entry("umol/L", 300.0, 400.0);
    QTest::newRow("same unit") << 1 << 2 << 2 << entry("mg/dL", 5, 7) << entry("mg/dL", 5, 7);
    // A setting outside 0 to 3 leaves the range alone, and the update still succeeds.
    QTest::newRow("unknown setting")
        << 1 << 7 << 1 << entry("umol/L", 300, 400) << entry("umol/L", 300, 400);
}

void TestConversion::uricAcidChange()
{
    QFETCH(int, unitType);
    QFETCH(int, setting);
    QFETCH(int, previous);
    QFETCH(QVariantList, stored);
    QFETCH(QVariantList, expected);
    ConversionStore s(analytes({{"UA", stored}}));
    // Set after the store is built, so the ranges load under the default settings and updateLimit
    // must read the new ones when it is called.
    s.services->unitType = unitType;
    s.services->uricAcid = setting;
    QVERIFY(s.store->updateLimit(2, previous));
    QCOMPARE(range(s.store->userRanges(), kCat, "UA", "young"), expected);
    QCOMPARE(range(parse(TestRoot::readFile(userFile())), kCat, "UA"), expected);
}

void TestConversion::specialChangeWithBrokenSpecies()
{
    QVariantMap broken = species(analytes());
    broken.remove("neuter");
    ConversionStore s(analytes(kSiSample));
    QVERIFY(s.store->setReferenceRange("Zebra", "male", "adult", analytes(kSiSample)));
    QVariantMap tree = s.store->userRanges();
    tree.insert("Zebra", broken);
    // The broken species is put in through the file, and the loader accepts it, so it is the
    // conversion that has to notice the missing sex.
    TestRoot::writeFile(userFile(), Json::serialize(tree));
    QVERIFY(s.store->loadfromRRfile());
    const QVariantMap ranges = s.store->userRanges();
    const QByteArray before = TestRoot::readFile(userFile());
    s.services->enzymes = 1;
    QVERIFY(!s.store->updateLimit(1, 0));
    QCOMPARE(s.store->userRanges(), ranges);
    QCOMPARE(TestRoot::readFile(userFile()), before);
}

void TestConversion::failedWriteLeavesStoreAsItWas()
{
    ConversionStore s(analytes(kSiSample));
    const QVariantMap ranges = s.store->userRanges();
    const QVariantMap units = s.store->unitRanges();
    QVERIFY(QFile::remove(userFile()));
    // A directory in place of the user file makes every attempt to write that path fail, whatever
    // the user's permissions.
    QVERIFY(QDir().mkdir(userFile()));
    QVERIFY(!s.store->updateResultLimit(0));
    s.services->enzymes = 1;
    QVERIFY(!s.store->updateLimit(1, 0));
    // The new ranges were computable, so only the failed write stands in the way. Neither ranges
    // nor units may be ahead of the file.
    QCOMPARE(s.store->userRanges(), ranges);
    QCOMPARE(s.store->unitRanges(), units);
}

void TestConversion::backupMapConversion()
{
    ConversionStore s;
    QVariantMap small = analytes();
    // Trims the map to 33 analytes, too few for a conversion, as in damagedMapLeavesStoreAsItWas.
    while (small.size() > 33)
        small.remove(small.firstKey());
    const QVariantMap before = small;
    QVERIFY(!s.store->updatebackupLimit(1, small));
    QCOMPARE(small, before);

    QVariantMap conventional =
        analytes({{"ALB", entry("g/dL", 2.5, 4)}, {"UA", entry("mg/dL", 2, 7)}});
    // The first argument is the target system, and the caller's map is converted in place. Uric
    // acid moves too, since it has no unit of its own here.
    QVERIFY(s.store->updatebackupLimit(1, conventional));
    QCOMPARE(conventional.value("ALB").toList(), entry("g/L", 25.0, 40.0));
    QCOMPARE(conventional.value("UA").toList(), entry("umol/L", 119.0, 416.0));
}

// Runs with a core application only, so the tests need no display.
QTEST_GUILESS_MAIN(TestConversion)
#include "tst_conversion.moc"
