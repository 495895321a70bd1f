// Ranges built while the enzymes or uric acid have a unit of their own come
// out in that unit: the default files, the farm species a loader rebuilds,
// and the defaults an upgrade writes; otherwise their values would carry
// the unit map's label with the values of another unit.
#include "fakerangeservices.h"
#include "rangefixtures.h"
#include "testroot.h"

#include "refrange/referencerangeinterface.h"

#include <QtTest>

using namespace RangeFixtures;

namespace {

struct Units
{
    int system;
    int uricAcid;
    int enzymes;
};

std::shared_ptr<FakeRangeServices> servicesFor(const Units& units)
{
    auto services = std::make_shared<FakeRangeServices>();
    services->unitType = units.system;
    services->uricAcid = units.uricAcid;
    services->enzymes = units.enzymes;
    return services;
}

} // namespace

Q_DECLARE_METATYPE(Units)

class TestSpecialUnitDefaults : public QObject
{
    Q_OBJECT

private slots:
    void defaultFiles_data();
    void defaultFiles();
    void rebuiltFarmSpecies();
    void upgradeComparesAndWritesInForce();
};

void TestSpecialUnitDefaults::defaultFiles_data()
{
    QTest::addColumn<Units>("units");
    QTest::addColumn<QString>("analyte");
    QTest::addColumn<QVariantList>("dog");

    // The dog's built-in adult ALT is 10 to 140 U/L, its uric acid 0 to 60 umol/L.
    QTest::newRow("U/L") << Units{1, 0, 0} << "ALT" << entry("U/L", 10, 140);
    QTest::newRow("ukat/L") << Units{1, 0, 1} << "ALT" << entry("μkat/L", 0.17, 2.33);
    QTest::newRow("ukat/L, conventional") << Units{0, 0, 1} << "ALT" << entry("μkat/L", 0.17, 2.33);
    QTest::newRow("uric acid follows SI") << Units{1, 0, 0} << "UA" << entry("umol/L", 0, 60);
    QTest::newRow("uric acid umol/L") << Units{1, 1, 0} << "UA" << entry("umol/L", 0, 60);
    QTest::newRow("uric acid mg/dL under SI")
        << Units{1, 2, 0} << "UA" << entry("mg/dL", 0.0, 1.01);
    QTest::newRow("uric acid mmol/L under SI")
        << Units{1, 3, 0} << "UA" << entry("mmol/L", 0.0, 0.06);
    // Uric acid in the conventional system's own unit is converted with it.
    QTest::newRow("uric acid follows conventional")
        << Units{0, 0, 0} << "UA" << entry("mg/dL", 0.0, 1.0);
    QTest::newRow("uric acid mg/dL under conventional")
        << Units{0, 2, 0} << "UA" << entry("mg/dL", 0.0, 1.0);
    QTest::newRow("uric acid mmol/L under conventional")
        << Units{0, 3, 0} << "UA" << entry("mmol/L", 0.0, 0.06);
    QTest::newRow("uric acid umol/L under conventional")
        << Units{0, 1, 0} << "UA" << entry("umol/L", 0, 60);
}

void TestSpecialUnitDefaults::defaultFiles()
{
    QFETCH(Units, units);
    QFETCH(QString, analyte);
    QFETCH(QVariantList, dog);
    TestRoot root;
    ReferenceRangeInterface store(servicesFor(units));

    QCOMPARE(at(store.userRanges(), kDog).value(analyte).toList(), dog);
    QCOMPARE(at(store.userRanges(), kHorse, "female", "young").value(analyte).toList().value(0),
             dog.value(0));
    QCOMPARE(at(parse(TestRoot::readFile(factoryFile())), kDog).value(analyte).toList(), dog);
    QCOMPARE(store.getUnit(analyte), dog.value(0).toString());

    // Rebuilding the defaults later, under the same units, gives the same.
    QVERIFY(store.DefaultRRFile());
    QCOMPARE(at(store.userRanges(), kDog).value(analyte).toList(), dog);
    QCOMPARE(store.getUnit(analyte), dog.value(0).toString());
}

// The farm species a loader rebuilds into an older file under ukat/L.
void TestSpecialUnitDefaults::rebuiltFarmSpecies()
{
    TestRoot root;
    auto services = servicesFor({1, 3, 1});
    services->referenceBig = 0;
    TestRoot::writeFile(userFile(), Json::serialize(QVariantMap{{kDog, species(analytes())}}));
    TestRoot::writeFile(backupFile(), R"({"大鼠":1,"小鼠":1})");
    ReferenceRangeInterface store(services);

    const QVariantList horseAlt = at(store.userRanges(), kHorse).value("ALT").toList();
    QCOMPARE(horseAlt.value(0), QVariant("μkat/L"));
    const QVariantList horseUricAcid = at(store.userRanges(), kHorse).value("UA").toList();
    QCOMPARE(horseUricAcid.value(0), QVariant("mmol/L"));
}

// Under ukat/L an older default stored in ukat/L is recognised and replaced
// by the current default in ukat/L; a missing enzyme is added in ukat/L.
void TestSpecialUnitDefaults::upgradeComparesAndWritesInForce()
{
    TestRoot root;
    QVariantMap dog = analytes({{"ALT", entry("μkat/L", 0.17, 1.97)}});
    dog.remove("LPS");
    TestRoot::writeFile(userFile(), Json::serialize(QVariantMap{{kDog, species(dog)}}));
    TestRoot::writeFile(backupFile(), R"({"大鼠":1,"小鼠":1})");
    ReferenceRangeInterface store(servicesFor({1, 0, 1}));

    QCOMPARE(at(store.userRanges(), kDog).value("ALT").toList(), entry("μkat/L", 0.17, 2.33));
    QCOMPARE(at(store.userRanges(), kDog).value("LPS").toList(), entry("μkat/L", 0.0, 4.3));
}

QTEST_GUILESS_MAIN(TestSpecialUnitDefaults)
#include "tst_specialunitdefaults.moc"
