/*
 * Checks how the species of an extra range file get into the user set, number 0, and the factory
 * set, number 1, of the reference range store. The tests write that file under a TestRoot and
 * either construct the store, which merges on its own, or call AddSpeciesType on a bare tree. The
 * versions kept by the services decide whether a merge happens, so the order of writing the file,
 * setting versions or units and constructing the store makes each case. The last test swaps the
 * fake services for the real settings and database singletons.
 */
#include "fakerangeservices.h"
#include "rangefixtures.h"
#include "testroot.h"

#include "config/devicesettingini.h"
#include "refrange/rangefiles.h"
#include "refrange/referencerangeinterface.h"
#include "store/sqliteinterface.h"

#include <QFile>
#include <QSettings>
#include <QtTest>

using namespace RangeFixtures;

namespace {

const QString kLizard = QStringLiteral("绿鬣蜥");
const QString kTurtle = QStringLiteral("射纹龟");

// An extra species as the file states it: conventional units, uric acid in
// mg/dL, enzymes in U/L.
QVariantMap extraSpecies()
{
    // UA and ALT can each be steered by a unit setting of their own, while ALB follows the unit
    // system alone, so these three cover the separate ways a value is converted.
    return species(analytes({{"UA", entry("mg/dL", 2, 7)},
                             {"ALT", entry("U/L", 10, 100)},
                             {"ALB", entry("g/dL", 2.5, 4)}}));
}

void writeExtra(const QVariantMap& content)
{
    TestRoot::writeFile(extraFile(), Json::serialize(content));
}

} // namespace

class TestExtraSpecies : public QObject
{
    Q_OBJECT

private slots:
    void noFileMergesNothing();
    void mergedOncePerVersion();
    void generatedFilesHoldTheirOwnSets();
    void fileWithoutVersion();
    void versionOnlyOrEmptyFile();
    void convertedIntoUnitsInForce_data();
    void convertedIntoUnitsInForce();
    void malformedSpeciesNotMerged();
    void settingsAndDatabaseOfTheDevice();
};

// A missing file and an unparsable one are both refused: the call returns false, the tree keeps
// what it held, and no version is recorded.
void TestExtraSpecies::noFileMergesNothing()
{
    TestRoot root;
    auto services = std::make_shared<FakeRangeServices>();
    ReferenceRangeInterface store(services);
    QVariantMap tree{{"a", 1}};
    QVERIFY(!store.AddSpeciesType(0, tree));
    QCOMPARE(tree, (QVariantMap{{"a", 1}}));
    TestRoot::writeFile(extraFile(), "{broken");
    QVERIFY(!store.AddSpeciesType(0, tree));
    QCOMPARE(tree, (QVariantMap{{"a", 1}}));
    QCOMPARE(services->versions, (QMap<int, int>{{0, 0}, {1, 0}}));
}

// Three stores share one services object, so the versions outlive each store just as the files on
// disk do.
void TestExtraSpecies::mergedOncePerVersion()
{
    TestRoot root;
    writeExtra({{"version", 3}, {kLizard, extraSpecies()}});
    auto services = std::make_shared<FakeRangeServices>();
    {
        ReferenceRangeInterface first(services);
        QVERIFY(first.userRanges().contains(kLizard));
        QVERIFY(first.factoryRanges().contains(kLizard));
        QCOMPARE(services->versions, (QMap<int, int>{{0, 3}, {1, 3}}));
        // Set 0 is already at version 3, so the next store must not bring the species back from
        // the unchanged file.
        QVERIFY(first.delSpecies(kLizard));
    }
    ReferenceRangeInterface second(services);
    QVERIFY(!second.userRanges().contains(kLizard));
    QVariantMap tree;
    // The file's version 3 equals the recorded 3, hence false even though this tree is empty.
    QVERIFY(!second.AddSpeciesType(0, tree));

    // A raised version brings the deleted species back; present ones keep their ranges.
    QVariantMap edited = extraSpecies();
    edited.insert("male", QVariantMap{{"young", analytes()}, {"adult", analytes()}});
    QVERIFY(second.setReferenceRange(kTurtle, "male", "adult", analytes()));
    writeExtra({{"version", 4}, {kLizard, extraSpecies()}, {kTurtle, edited}});
    ReferenceRangeInterface third(services);
    // The species came back converted, because the fake services use SI units here: 2 and 7 mg/dL
    // become 119 and 416 umol/L.
    QCOMPARE(at(third.userRanges(), kLizard).value("UA").toList(), entry("umol/L", 119.0, 416.0));
    QCOMPARE(at(third.userRanges(), kTurtle), analytes());
    QCOMPARE(services->versions, (QMap<int, int>{{0, 4}, {1, 4}}));
}

// The factory set may merge a species the user set already took at its
// version: each generated file must hold its own set, byte for byte.
void TestExtraSpecies::generatedFilesHoldTheirOwnSets()
{
    // A failed read gives empty bytes, which cannot equal the text of a set that holds species.
    const auto fileBytes = [](const char* name) {
        QByteArray bytes;
        return RangeFiles::read(RangeFiles::path(name), &bytes) ? bytes : QByteArray();
    };
    {
        TestRoot root;
        ReferenceRangeInterface store(std::make_shared<FakeRangeServices>());
        QCOMPARE(fileBytes(RangeFiles::kUserFile), RangeFiles::serialize(store.userRanges()));
        // Without an extra file both sets start from the same defaults, so their files match.
        QCOMPARE(fileBytes(RangeFiles::kFactoryFile), fileBytes(RangeFiles::kUserFile));
    }
    TestRoot root;
    writeExtra({{"version", 3}, {kLizard, extraSpecies()}});
    auto services = std::make_shared<FakeRangeServices>();
    // The user set counts as having taken version 3 and the factory set as having taken none, so
    // the constructor merges the lizard into the factory set only.
    services->versions = {{0, 3}, {1, 0}};
    ReferenceRangeInterface store(services);
    QVERIFY(!store.userRanges().contains(kLizard));
    QVERIFY(store.factoryRanges().contains(kLizard));
    QCOMPARE(fileBytes(RangeFiles::kUserFile), RangeFiles::serialize(store.userRanges()));
    QCOMPARE(fileBytes(RangeFiles::kFactoryFile), RangeFiles::serialize(store.factoryRanges()));
}

// A file without a version counts as version 0, and that differs from the recorded 2, so it is
// merged and 0 is recorded for the set asked for.
void TestExtraSpecies::fileWithoutVersion()
{
    TestRoot root;
    auto services = std::make_shared<FakeRangeServices>();
    services->versions = {{0, 2}, {1, 2}};
    ReferenceRangeInterface store(services);
    // Written after the store was constructed, so that the constructor has not merged it and the
    // recorded versions are still 2.
    writeExtra({{kLizard, extraSpecies()}});
    QVariantMap tree;
    QVERIFY(store.AddSpeciesType(1, tree));
    QCOMPARE(tree.keys(), QStringList{kLizard});
    QCOMPARE(services->versions, (QMap<int, int>{{0, 2}, {1, 0}}));
    tree.clear();
    // Recorded and stated version are now both 0, yet the merge runs again: the refusal of an
    // equal version does not hold for a file that states none.
    QVERIFY(store.AddSpeciesType(1, tree));
    QCOMPARE(tree.keys(), QStringList{kLizard});
}

// A file with nothing to merge is a success, unlike a broken one, but its version is not recorded:
// 5 is stated and 0 stays in force.
void TestExtraSpecies::versionOnlyOrEmptyFile()
{
    TestRoot root;
    auto services = std::make_shared<FakeRangeServices>();
    ReferenceRangeInterface store(services);
    QVariantMap tree;
    writeExtra({{"version", 5}});
    QVERIFY(store.AddSpeciesType(0, tree));
    QVERIFY(store.AddSpeciesType(0, tree));
    QVERIFY(tree.isEmpty());
    QCOMPARE(services->versions.value(0), 0);

    TestRoot::writeFile(extraFile(), QByteArray());
    QVERIFY(store.AddSpeciesType(0, tree));
    QVERIFY(tree.isEmpty());
    QCOMPARE(services->versions.value(0), 0);
}

// Unit system 1 is SI and 0 conventional. The uric acid and enzyme columns are separate choices,
// where 0 leaves the file's unit to the unit system and another value overrides it.
void TestExtraSpecies::convertedIntoUnitsInForce_data()
{
    QTest::addColumn<int>("unitType");
    QTest::addColumn<int>("uricAcid");
    QTest::addColumn<int>("enzymes");
    QTest::addColumn<QVariantList>("ua");
    QTest::addColumn<QVariantList>("alt");
    QTest::addColumn<QVariantList>("alb");
    // ALB goes from 2.5 g/dL to 25 g/L, a factor of ten; ALT stays in U/L.
    QTest::newRow("SI") << 1 << 0 << 0 << entry("umol/L", 119.0, 416.0) << entry("U/L", 10, 100)
                        << entry("g/L", 25.0, 40.0);
    QTest::newRow("conventional") << 0 << 0 << 0 << entry("mg/dL", 2, 7) << entry("U/L", 10, 100)
                                  << entry("g/dL", 2.5, 4);
    // The overrides win over the conventional system: 10 and 100 U/L divided by 60 give 0.17 and
    // 1.67 μkat/L, while ALB stays as the file has it.
    QTest::newRow("mmol/L, ukat/L") << 0 << 3 << 1 << entry("mmol/L", 0.119, 0.416)
                                    << entry("μkat/L", 0.17, 1.67) << entry("g/dL", 2.5, 4);
}

void TestExtraSpecies::convertedIntoUnitsInForce()
{
    QFETCH(int, unitType);
    QFETCH(int, uricAcid);
    QFETCH(int, enzymes);
    QFETCH(QVariantList, ua);
    QFETCH(QVariantList, alt);
    QFETCH(QVariantList, alb);
    TestRoot root;
    auto services = std::make_shared<FakeRangeServices>();
    ReferenceRangeInterface store(services);
    // The units are set after construction, so the merge must read them when it is called.
    services->unitType = unitType;
    services->uricAcid = uricAcid;
    services->enzymes = enzymes;
    writeExtra({{"version", 1}, {kLizard, extraSpecies()}});
    QVariantMap tree;
    QVERIFY(store.AddSpeciesType(0, tree));
    // Reads another sex and age than the usual lookup, since the conversion must reach the whole
    // species.
    const QVariantMap map = at(tree, kLizard, "female", "young");
    QCOMPARE(map.value("UA").toList(), ua);
    QCOMPARE(map.value("ALT").toList(), alt);
    QCOMPARE(map.value("ALB").toList(), alb);
}

// A species without all its sexes cannot be converted, so it is left out
// rather than merged in the wrong units.
void TestExtraSpecies::malformedSpeciesNotMerged()
{
    TestRoot root;
    auto services = std::make_shared<FakeRangeServices>();
    ReferenceRangeInterface store(services);
    QVariantMap broken = extraSpecies();
    broken.remove("neuter");
    // One bad species does not stop the others: the lizard is merged, the call succeeds and
    // version 1 is recorded.
    writeExtra({{"version", 1}, {"A", broken}, {kLizard, extraSpecies()}});
    QVariantMap tree;
    QVERIFY(store.AddSpeciesType(0, tree));
    QCOMPARE(tree.keys(), QStringList{kLizard});
    QCOMPARE(services->versions.value(0), 1);
}

void TestExtraSpecies::settingsAndDatabaseOfTheDevice()
{
    TestRoot root;
    // Unit system and schema must be in place before Instance() first builds the store, which
    // reads the units and the recorded species versions while loading.
    QVERIFY(DeviceSettingIni::Instance()->setUnittype(0));
    SqliteInterface::Instance()->addschema();
    writeExtra({{"version", 2}, {kLizard, extraSpecies()}});

    ReferenceRangeInterface* store = ReferenceRangeInterface::Instance();
    QCOMPARE(ReferenceRangeInterface::Instance(), store);
    QCOMPARE(store->userRanges().size(), 14);
    // The g/dL limits show that the conventional system set above reached the built-in species.
    QCOMPARE(at(store->userRanges(), "猫").value("ALB").toList(), entry("g/dL", 2.2, 4.5));
    QCOMPARE(DeviceSettingIni::Instance()->getReference(), 1);
    QCOMPARE(DeviceSettingIni::Instance()->getfactoryReference(), 1);
    QCOMPARE(SqliteInterface::Instance()->getspeciesVersion(0), 2);
    QCOMPARE(SqliteInterface::Instance()->getspeciesVersion(1), 2);

    Struct_CommonTypeName row;
    row.id = -1;
    row.typeName = "猪";
    QVERIFY(SqliteInterface::Instance()->AddCommonTypeName(row));
    // The store was not told of the new row, so getSpecies() has to take names from the database
    // as well.
    QCOMPARE(store->getSpecies().last(), QStringLiteral("猪"));

    // The singletons outlive this function, so they are dropped before the root goes; the store
    // goes first because it works on the other two.
    ReferenceRangeInterface::resetInstanceForTest();
    SqliteInterface::resetInstanceForTest();
    DeviceSettingIni::resetInstanceForTest();
}

QTEST_GUILESS_MAIN(TestExtraSpecies)
#include "tst_extraspecies.moc"
