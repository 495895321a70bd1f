/*
 * Checks what the store does to user and factory range files as it loads them: old keys are
 * renamed, obsolete members dropped, outdated defaults replaced, missing species and analytes
 * filled in, and the result written back. A test puts files in place through Loaded, whose start()
 * constructs the store and so runs the loaders, then compares the file on disk or the ranges in
 * memory. Tests of a reload change the files afterwards and call a loader directly. The flags and
 * unit system in the shared fake services steer the load, so they have to be set before start().
 */
#include "fakerangeservices.h"
#include "rangefixtures.h"
#include "testroot.h"

#include "refrange/builtinranges.h"
#include "refrange/rangefiles.h"
#include "refrange/referencerangeinterface.h"

#include <QFile>
#include <QtTest>

#include <sys/stat.h>

using namespace RangeFixtures;

namespace {

// One analyte map under one species, sex and age group.
QVariantMap oneMap(const QString& species, const QString& sex, const QString& age,
                   const QVariantMap& analytes)
{
    // The other sexes and ages are left out, so the loader has to cope with a species that is only
    // partly there.
    return {{species, QVariantMap{{sex, QVariantMap{{age, analytes}}}}}};
}

// Writes `tree` as the user file (and as the factory file when asked) and
// starts a store on it; rat and mouse stay out unless `backup` is given.
struct Loaded
{
    // Declared first and therefore destroyed last, so the directory is still there while the store
    // is torn down.
    TestRoot root;
    std::shared_ptr<FakeRangeServices> services = std::make_shared<FakeRangeServices>();
    std::unique_ptr<ReferenceRangeInterface> store;

    // Writes all files before constructing the store, because the constructor already loads them.
    // The backup lists deleted species: naming rat and mouse in it keeps them out, so a test sees
    // just the species it wrote. Unit system and flags must be set on services before this call.
    void start(const QByteArray& user, const QByteArray& backup = R"({"大鼠":1,"小鼠":1})")
    {
        TestRoot::writeFile(userFile(), user);
        TestRoot::writeFile(factoryFile(), "{}");
        // A null QByteArray means no backup file at all. The test is for null and not for empty,
        // so an empty but non-null text would still create the file.
        if (!backup.isNull())
            TestRoot::writeFile(backupFile(), backup);
        store = std::make_unique<ReferenceRangeInterface>(services);
    }
    QVariantMap userOnDisk() const { return parse(TestRoot::readFile(userFile())); }
};

} // namespace

// Apart from the _data slots, which only fill tables, a test works on Loaded objects of its own
// with fresh services, so the tests do not depend on their order.
class TestLoaders : public QObject
{
    Q_OBJECT

private slots:
    void legacyAnalyteKeysRenamed();
    void obsoleteMembersRemoved();
    void farmSpeciesRebuiltOnce();
    void ratAndMouseAddedUnlessDeleted();
    // Qt Test runs a slot with the suffix _data first and then its partner once for each row.
    void upgradeRules_data();
    void upgradeRules();
    void missingAnalytes_data();
    void missingAnalytes();
    void carbonDioxideRenamed();
    void malformedValuesBecomeMaps();
    void emptyAndArrayFiles();
    void unreadableFileKeepsRanges();
    void secondLoadChangesNothing();
    void upToDateFilesAreNotWrittenAgain();
    void olderFormRewrittenByteForByte();
    void factoryLoader();
    void factoryLoaderFailures();
    void currentDefaultsAreTheBuiltinRanges_data();
    void currentDefaultsAreTheBuiltinRanges();
};

void TestLoaders::legacyAnalyteKeysRenamed()
{
    Loaded l;
    // P is stored next to its old key PHOS with other values, to show which one survives when both
    // are present.
    const QVariantMap old{{"PHOS", entry("mmol/L", 1, 2)}, {"GLOB", entry("g/L", 3, 4)},
                          {"Ca2+", entry("mmol/L", 5, 6)}, {"Mg2+", entry("mmol/L", 7, 8)},
                          {"GSP", entry("umol/L", 9, 10)}, {"P", entry("x", 0, 0)}};
    QVariantMap tree = oneMap(kDog, "male", "adult", old);
    // A species or unit text holding the same letters keeps them.
    tree.insert("GSPHOS", species({{"ALT", entry("PHOS", 1, 2)}}));
    l.start(Json::serialize(tree));

    const QVariantMap map = at(l.userOnDisk(), kDog);
    // The renamed PHOS entry has replaced the stored P.
    QCOMPARE(map.value("P").toList(), entry("mmol/L", 1, 2));
    QCOMPARE(map.value("GLO").toList(), entry("g/L", 3, 4));
    QCOMPARE(map.value("Ca").toList(), entry("mmol/L", 5, 6));
    QCOMPARE(map.value("Mg").toList(), entry("mmol/L", 7, 8));
    QCOMPARE(map.value("FRU").toList(), entry("umol/L", 9, 10));
    for (const char* key : {"PHOS", "GLOB", "Ca2+", "Mg2+", "GSP"})
        QVERIFY(!map.contains(key));
    // This name contains both GSP and PHOS, so replacing text in the raw file instead of renaming
    // analyte keys would have damaged it.
    QCOMPARE(at(l.userOnDisk(), "GSPHOS").value("ALT").toList(), entry("PHOS", 1, 2));
}

void TestLoaders::obsoleteMembersRemoved()
{
    Loaded l;
    l.start(R"({"version":4,"老鼠":{},"狗":{}})");
    // The dog stays although its map is empty: members go by their key and not for want of
    // content.
    QCOMPARE(l.userOnDisk().keys(), QStringList{kDog});
    QCOMPARE(l.store->userRanges().keys(), QStringList{kDog});
}

// With referenceBig at 0 the load replaces the farm species by the built-in ones and sets the flag
// to 1. With the flag already set, the stored values are left alone, so edits made after the
// rebuild survive later starts.
void TestLoaders::farmSpeciesRebuiltOnce()
{
    const QVariantMap edited = species(analytes({{"ALB", entry("g/L", 1, 2)}, {"EXTRA", 1}}));
    Loaded l;
    l.services->referenceBig = 0;
    l.start(Json::serialize(QVariantMap{{kHorse, edited}}));
    QCOMPARE(l.services->referenceBig, 1);
    // The whole species is replaced, so both the edited ALB and the additional EXTRA are gone.
    QCOMPARE(l.store->userRanges().value(kHorse).toMap(), BuiltinRanges::speciesMap(kHorse));
    // One species went in and seven came out: the rebuild adds the farm species the file lacked.
    // Rat and mouse are not among them, as the backup names them.
    QCOMPARE(l.userOnDisk().size(), 7);

    Loaded kept;
    kept.start(Json::serialize(QVariantMap{{kHorse, edited}}));
    QCOMPARE(at(kept.userOnDisk(), kHorse).value("ALB").toList(), entry("g/L", 1, 2));
    QCOMPARE(kept.services->referenceBig, 1);
}

// Rat and mouse are added when the user file lacks them, unless the backup names them as deleted.
// Each Loaded is checked before the next one is created, since userFile() and backupFile() take no
// argument saying which root is meant.
void TestLoaders::ratAndMouseAddedUnlessDeleted()
{
    const QByteArray dog = Json::serialize(QVariantMap{{kDog, species(analytes())}});
    Loaded none;
    none.start(dog, QByteArray());
    // QMap sorts its keys by UTF-16 code unit, so rat, mouse, dog is the sorted order and not the
    // order of insertion.
    QCOMPARE(none.store->userRanges().keys(), (QStringList{kRat, kMouse, kDog}));
    QCOMPARE(none.store->userRanges().value(kRat).toMap(), BuiltinRanges::speciesMap(kRat));
    QCOMPARE(TestRoot::readFile(backupFile()), QByteArray());

    // The backup is created on every load of the user file.
    Loaded both;
    both.start(
        Json::serialize(QVariantMap{{kRat, species(analytes())}, {kMouse, species(analytes())}}),
        QByteArray());
    QVERIFY(QFile::exists(backupFile()));

    Loaded ratDeleted;
    // Only the key counts: an empty map keeps the rat out just as the number 1 does in the default
    // backup.
    ratDeleted.start(dog, R"({"大鼠":{}})");
    QCOMPARE(ratDeleted.store->userRanges().keys(), (QStringList{kMouse, kDog}));

    Loaded brokenBackup;
    brokenBackup.start(dog, "{oops");
    // A backup that cannot be parsed names nobody as deleted, so both species are added.
    QCOMPARE(brokenBackup.store->userRanges().keys(), (QStringList{kRat, kMouse, kDog}));
}

// A row stores one analyte for a species and age and states what the load must leave of it. An
// outdated default is recognised by its pair of limits and replaced by the current one; a pair
// that matches no rule is taken as the user's own and must stay. Rows whose stored and expected
// values are equal show such cases.
void TestLoaders::upgradeRules_data()
{
    QTest::addColumn<QString>("species");
    QTest::addColumn<QString>("age");
    QTest::addColumn<int>("unitType");
    QTest::addColumn<QString>("analyte");
    QTest::addColumn<QVariantList>("stored");
    QTest::addColumn<QVariantList>("expected");
    const QString y = "young";
    const QString a = "adult";
    auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
    // Stored integers match as well as doubles do, and the replacement is written as doubles.
    row("dog ALT ints") << kDog << a << 1 << "ALT" << entry("U/L", 10, 118)
                        << entry("U/L", 10.0, 140.0);
    row("dog ALT doubles") << kDog << a << 0 << "ALT" << entry("U/L", 10.0, 118.0)
                           << entry("U/L", 10.0, 140.0);
    // The lower limit alone is the old one, which is not enough; the values even stay integers.
    row("dog ALT one limit") << kDog << a << 1 << "ALT" << entry("U/L", 10, 140)
                             << entry("U/L", 10, 140);
    // For P the old pair depends on age: 1.48 to 3.35 is outdated for the young only, while an
    // adult is upgraded from 0.94 to 2.13.
    row("dog P young") << kDog << y << 1 << "P" << entry("mmol/L", 1.48, 3.35)
                       << entry("mmol/L", 0.81, 2.2);
    row("dog P adult keeps") << kDog << a << 1 << "P" << entry("mmol/L", 1.48, 3.35)
                             << entry("mmol/L", 1.48, 3.35);
    row("dog P adult") << kDog << a << 1 << "P" << entry("mmol/L", 0.94, 2.13)
                       << entry("mmol/L", 0.81, 2.2);
    // The pairs depend on the unit system in force: 3.3 to 6.1 is looked for under SI and 59 to
    // 110 under conventional units. The same numbers under the other system are left alone.
    row("dog GLU SI pair under conv")
        << kDog << a << 0 << "GLU" << entry("mmol/L", 3.3, 6.1) << entry("mmol/L", 3.3, 6.1);
    row("dog GLU conv") << kDog << a << 0 << "GLU" << entry("mg/dL", 59, 110)
                        << entry("mg/dL", 70.0, 143.0);
    row("dog GLU conv pair under SI")
        << kDog << a << 1 << "GLU" << entry("mg/dL", 59, 110) << entry("mg/dL", 59, 110);
    // Only the limits are compared, so a wrong unit text does not prevent the upgrade, and the
    // unit is replaced along with them.
    row("dog GLU unit not compared")
        << kDog << a << 1 << "GLU" << entry("mg/dL", 3.3, 6.1) << entry("mmol/L", 3.89, 7.95);
    // Any unit system but 0 is SI, for the upgrade as for the built-in tables.
    row("dog unit system 2") << kDog << a << 2 << "GLU" << entry("mg/dL", 59, 110)
                             << entry("mg/dL", 59, 110);
    row("dog AMY") << kDog << a << 1 << "AMY" << entry("U/L", 200, 1800)
                   << entry("U/L", 400.0, 3500.0);
    row("dog AMY other") << kDog << a << 1 << "AMY" << entry("U/L", 200, 1700)
                         << entry("U/L", 200, 1700);
    row("dog TBA") << kDog << a << 1 << "TBA" << entry("umol/L", 0, 15.0)
                   << entry("umol/L", 0.0, 20.0);
    // 25 to 35 is the cat's old pair and 25 to 125 the dog's; neither may match for the other
    // species.
    row("dog LPS of the cat") << kDog << a << 1 << "LPS" << entry("U/L", 25, 35)
                              << entry("U/L", 25, 35);
    row("cat ALT") << kCat << a << 1 << "ALT" << entry("U/L", 20, 100) << entry("U/L", 8.2, 123.0);
    // The lower limit is already the current 8.2 and only the upper one is old, yet this pair is
    // upgraded. The reverse case, 20 to 123 in the next row, is not.
    row("cat ALT mixed") << kCat << a << 0 << "ALT" << entry("U/L", 8.2, 100)
                         << entry("U/L", 8.2, 123.0);
    row("cat ALT other") << kCat << a << 1 << "ALT" << entry("U/L", 20, 123)
                         << entry("U/L", 20, 123);
    // 300 belongs to the old pair 300 to 1100, but 2500 is not its upper limit, so the pair must
    // match as a whole.
    row("cat AMY crossed pairs") << kCat << a << 1 << "AMY" << entry("U/L", 300, 2500)
                                 << entry("U/L", 300, 2500);
    row("cat P young") << kCat << y << 1 << "P" << entry("mmol/L", 1.48, 3.35)
                       << entry("mmol/L", 1.0, 2.74);
    row("cat P conv young") << kCat << y << 0 << "P" << entry("mg/dL", 4.6, 10.4)
                            << entry("mg/dL", 3.1, 8.5);
    row("cat P conv adult") << kCat << a << 0 << "P" << entry("mg/dL", 4.6, 10.4)
                            << entry("mg/dL", 4.6, 10.4);
    row("cat Cl-") << kCat << a << 0 << "Cl-" << entry("mmol/L", 112, 126)
                   << entry("mmol/L", 100.0, 126.0);
    row("cat UA unit not compared")
        << kCat << a << 0 << "UA" << entry("umol/L", 1.0, 9.0) << entry("mg/dL", 0.0, 1.0);
    // The same 0 to 15 is upgraded for the dog and is still valid for the cat.
    row("cat TBA no rule") << kCat << a << 1 << "TBA" << entry("umol/L", 0, 15)
                           << entry("umol/L", 0, 15);
    row("cat LPS of the dog") << kCat << a << 1 << "LPS" << entry("U/L", 25, 125)
                              << entry("U/L", 25, 125);
    // For rat and mouse some old defaults were zero placeholders, which are now filled with real
    // limits. The new unit comes with them: GLO gets 1 to 5 g/dL under conventional units and 10
    // to 50 g/L under SI.
    row("rat LAC") << kRat << y << 1 << "LAC" << entry("mmol/L", 0, 0) << entry("mmol/L", 0.5, 3.0);
    row("rat GLO conv") << kRat << a << 0 << "GLO" << entry("g/L", 0.0, 0.0)
                        << entry("g/dL", 1.0, 5.0);
    row("rat GLO SI") << kRat << a << 1 << "GLO" << entry("g/L", 0.0, 0.0)
                      << entry("g/L", 10.0, 50.0);
    // An upper limit of 12 makes this more than a placeholder, so it stays.
    row("rat IBIL") << kRat << a << 1 << "IBIL" << entry("umol/L", 0, 12) << entry("umol/L", 0, 12);
    row("rat HCY") << kRat << a << 1 << "HCY" << entry("umol/L", 0, 0)
                   << entry("mmol/L", 5.0, 20.0);
    row("mouse GLO conv") << kMouse << a << 0 << "GLO" << entry("g/L", 0.0, 0.0)
                          << entry("g/dL", 0.5, 4.0);
    row("mouse IBIL system 2") << kMouse << a << 2 << "IBIL" << entry("umol/L", 0, 0)
                               << entry("umol/L", 0.0, 15.4);
    // Zeros are replaced only where a rule names the analyte. An entry that is present does not
    // count as missing either, so the mouse default for TG is not filled in here.
    row("mouse TG no rule") << kMouse << a << 1 << "TG" << entry("mmol/L", 0, 0)
                            << entry("mmol/L", 0, 0);
    // The limits decide again: mg/dL is turned into U/L. The dairy cow below has the same limits
    // but no such rule.
    row("cattle AMY") << kCattle << y << 1 << "AMY" << entry("mg/dL", 41.3, 196.6)
                      << entry("U/L", 0.0, 28.0);
    row("cattle AMY other") << kCattle << y << 1 << "AMY" << entry("U/L", 40, 196.6)
                            << entry("U/L", 40, 196.6);
    row("dairy cow AMY") << "奶牛" << y << 1 << "AMY" << entry("U/L", 41.3, 196.6)
                         << entry("U/L", 41.3, 196.6);
}

void TestLoaders::upgradeRules()
{
    QFETCH(QString, species);
    QFETCH(QString, age);
    QFETCH(int, unitType);
    QFETCH(QString, analyte);
    QFETCH(QVariantList, stored);
    QFETCH(QVariantList, expected);
    Loaded l;
    l.services->unitType = unitType;
    l.start(Json::serialize(oneMap(species, "neuter", age, {{analyte, stored}})));
    const QVariantList loaded = at(l.userOnDisk(), species, "neuter", age).value(analyte).toList();
    QCOMPARE(loaded, expected);
    // QVariant treats 10 and 10.0 as equal, so the comparison above would miss a change of number
    // type that shows in the written file. Index 0 is the unit text and is skipped.
    for (int i = 1; i < 3; ++i)
        QCOMPARE(loaded[i].typeId(), expected[i].typeId());
}

// An analyte missing from an age group is filled in if the loader has a default for it. An invalid
// QVariant as the expected value means that there is none and the gap stays.
void TestLoaders::missingAnalytes_data()
{
    QTest::addColumn<QString>("species");
    QTest::addColumn<int>("unitType");
    QTest::addColumn<QString>("analyte");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("dog LPS") << kDog << 1 << "LPS" << QVariant(entry("U/L", 0.0, 258.0));
    // The default follows the unit system: 0.1 and 0.9 mmol/L times 88.5 give 8.9 and 79.7 mg/dL.
    // System 2 gets the SI values like system 1.
    QTest::newRow("dog TG SI") << kDog << 1 << "TG" << QVariant(entry("mmol/L", 0.1, 0.9));
    QTest::newRow("dog TG conv") << kDog << 0 << "TG" << QVariant(entry("mg/dL", 8.9, 79.7));
    QTest::newRow("dog TG system 2") << kDog << 2 << "TG" << QVariant(entry("mmol/L", 0.1, 0.9));
    QTest::newRow("dog ALT stays missing") << kDog << 1 << "ALT" << QVariant();
    QTest::newRow("cat fSAA") << kCat << 1 << "fSAA" << QVariant(entry("mg/L", 0.0, 10.0));
    QTest::newRow("cat cCRP") << kCat << 1 << "cCRP" << QVariant(entry("mg/L", 0.0, 0.0));
    QTest::newRow("cat TBA") << kCat << 1 << "TBA" << QVariant(entry("umol/L", 0.0, 15.0));
    QTest::newRow("rat HCY") << kRat << 1 << "HCY" << QVariant(entry("mmol/L", 5.0, 20.0));
    QTest::newRow("rat TG conv") << kRat << 0 << "TG" << QVariant(entry("mg/dL", 26.7, 108.0));
    QTest::newRow("rat GLO stays missing") << kRat << 1 << "GLO" << QVariant();
    QTest::newRow("mouse TG SI") << kMouse << 1 << "TG" << QVariant(entry("mmol/L", 0.62, 1.63));
    QTest::newRow("horse fSAA") << kHorse << 1 << "fSAA" << QVariant(entry("mg/L", 0.0, 0.0));
    // A species the tables do not know gets general defaults: zeros for NH3, but real limits of 0
    // to 15 for TBA.
    QTest::newRow("added NH3 conv") << "Lizard" << 0 << "NH3" << QVariant(entry("ug/dL", 0.0, 0.0));
    QTest::newRow("added TBA") << "Lizard" << 0 << "TBA" << QVariant(entry("umol/L", 0.0, 15.0));
    // The cattle have no defaults of their own: they get the placeholders.
    QTest::newRow("cattle TG") << kCattle << 1 << "TG" << QVariant(entry("mmol/L", 0.0, 0.0));
    QTest::newRow("cattle pH") << kCattle << 1 << "pH" << QVariant(entry("", 0.0, 0.0));
}

void TestLoaders::missingAnalytes()
{
    QFETCH(QString, species);
    QFETCH(int, unitType);
    QFETCH(QString, analyte);
    QFETCH(QVariant, expected);
    Loaded l;
    l.services->unitType = unitType;
    QVariantMap map = analytes();
    // Makes sure the analyte is absent whatever the fixture holds; removing a key that is not
    // there does nothing.
    map.remove(analyte);
    l.start(Json::serialize(oneMap(species, "male", "young", map)));
    // Looking up an absent key gives an invalid QVariant, which is what the rows for a remaining
    // gap expect.
    QCOMPARE(at(l.userOnDisk(), species, "male", "young").value(analyte), expected);
}

void TestLoaders::carbonDioxideRenamed()
{
    Loaded l;
    l.start(Json::serialize(
        oneMap(kDog, "male", "adult", {{"CO2", entry("x", 1, 2)}, {"tCO2", entry("y", 3, 4)}})));
    const QVariantMap map = at(l.userOnDisk(), kDog);
    // As with PHOS and P, the old key wins when both are stored: 1 to 2 replaces 3 to 4.
    QCOMPARE(map.value("tCO2").toList(), entry("x", 1, 2));
    QVERIFY(!map.contains("CO2"));
}

// A value of the wrong type, at species, sex or age level, is replaced by a map so that the later
// steps can go on; it does not make the load fail.
void TestLoaders::malformedValuesBecomeMaps()
{
    Loaded l;
    l.start(R"({"蛇":5,"狗":{"male":"x","female":{"adult":[1]}}})");
    const QVariantMap tree = l.userOnDisk();
    QCOMPARE(tree.value("蛇").toMap(), QVariantMap());
    // No age groups are invented for the male: analytes are filled in only where an age group
    // exists.
    QCOMPARE(tree.value(kDog).toMap().value("male").toMap(), QVariantMap());
    const QVariantMap adult = at(tree, kDog, "female", "adult");
    // The list gave way to an empty map, so these 15 entries are exactly the analytes the loader
    // fills in for a dog.
    QCOMPARE(adult.size(), 15);
    QCOMPARE(adult.value("LPS").toList(), entry("U/L", 0.0, 258.0));
}

// Valid JSON without any species. An array counts as holding none, so with no backup present rat
// and mouse are added and written out.
void TestLoaders::emptyAndArrayFiles()
{
    Loaded array;
    array.start("[1,2]", QByteArray());
    QCOMPARE(array.store->userRanges().keys(), (QStringList{kRat, kMouse}));
    QCOMPARE(array.userOnDisk(), array.store->userRanges());

    // Nothing left to load: the loader reports failure and the defaults are written.
    Loaded empty;
    empty.start("{}");
    // start() has already loaded once and may have changed both files, so they are put back before
    // the loader is called directly.
    TestRoot::writeFile(userFile(), "{}");
    TestRoot::writeFile(backupFile(), R"({"大鼠":1,"小鼠":1})");
    QVERIFY(!empty.store->loadfromRRfile());
    QCOMPARE(TestRoot::readFile(userFile()), QByteArray("{}"));
    // Unlike after an unreadable file, the ranges in memory are cleared although the load reports
    // failure.
    QVERIFY(empty.store->userRanges().isEmpty());
}

// A file that is broken or missing must cost nothing: the ranges in memory stay, and the broken
// text is left on disk instead of being overwritten.
void TestLoaders::unreadableFileKeepsRanges()
{
    Loaded l;
    l.start(Json::serialize(QVariantMap{{kDog, species(analytes())}}));
    const QVariantMap ranges = l.store->userRanges();
    // A load that got as far as the farm species would set this flag to 1. Finding it still 0
    // shows that the load gave up before that step and that the rebuild is still due.
    l.services->referenceBig = 0;

    TestRoot::writeFile(userFile(), "{not json");
    QVERIFY(!l.store->loadfromRRfile());
    QCOMPARE(l.store->userRanges(), ranges);
    QCOMPARE(TestRoot::readFile(userFile()), QByteArray("{not json"));
    QCOMPARE(l.services->referenceBig, 0);

    QFile::remove(userFile());
    QVERIFY(!l.store->loadfromRRfile());
    QCOMPARE(l.store->userRanges(), ranges);
}

// The result of an upgrade must not itself match an old pair, or values would keep changing from
// start to start. The first load therefore does as much as possible at once: it rebuilds the farm
// species, adds rat and mouse, and upgrades values of dog and cat.
void TestLoaders::secondLoadChangesNothing()
{
    Loaded l;
    l.services->referenceBig = 0;
    l.start(
        Json::serialize(QVariantMap{{kDog, species(analytes({{"ALT", entry("U/L", 10, 118)},
                                                             {"P", entry("mmol/L", 1.48, 3.35)}}))},
                                    {kCat, species(analytes({{"AMY", entry("U/L", 300, 1100)}}))}}),
        QByteArray());
    const QByteArray first = TestRoot::readFile(userFile());
    QVERIFY(l.store->loadfromRRfile());
    QCOMPARE(TestRoot::readFile(userFile()), first);
}

// A rewrite puts a new file in the old one's place; an up-to-date file keeps
// its own, so a start does not write both range files again every time.
void TestLoaders::upToDateFilesAreNotWrittenAgain()
{
    // Gives 0 when the file cannot be examined, which is ruled out below so that two failures do
    // not pass for an unchanged file.
    const auto inode = [](const QString& path) {
        struct stat status = {};
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
    };
    Loaded l;
    l.start(Json::serialize(QVariantMap{{kDog, species(analytes())}}));
    // Taken after start(), whose load has already brought both files into their current form.
    const auto user = inode(userFile());
    const auto factory = inode(factoryFile());
    QVERIFY(user != 0 && factory != 0);
    QVERIFY(l.store->loadfromRRfile());
    QVERIFY(l.store->loadfromfactoryRRfile());
    QCOMPARE(inode(userFile()), user);
    QCOMPARE(inode(factoryFile()), factory);

    // A file an upgrade changes is still written.
    TestRoot::writeFile(userFile(), R"({"version":4,"狗":{}})");
    // Read after the test's own write, so that a difference later on can only come from the
    // loader.
    const auto older = inode(userFile());
    QVERIFY(l.store->loadfromRRfile());
    QVERIFY(inode(userFile()) != older);
    QVERIFY(!TestRoot::readFile(userFile()).contains("version"));
}

// An older file (legacy key, CO2, an old default, "老鼠", "version") and the
// text it must become, written by another JSON writer.
void TestLoaders::olderFormRewrittenByteForByte()
{
    const QString data = QStringLiteral(REFRANGE_TEST_DATA "/");
    Loaded l;
    l.start(TestRoot::readFile(data + "old_dog.json"));
    const QByteArray expected = TestRoot::readFile(data + "upgraded_dog.json");
    // Keeps the comparison from passing on two empty texts when the data file is not found.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(TestRoot::readFile(userFile()), expected);
}

void TestLoaders::factoryLoader()
{
    Loaded l;
    l.services->factoryReferenceBig = 0;
    l.start(Json::serialize(QVariantMap{{kDog, species(analytes())}}));
    // An empty factory file gets the farm species, rat and mouse.
    QCOMPARE(l.services->factoryReferenceBig, 1);
    // Rat and mouse are expected although the backup written by start() names them: deletions
    // concern the user set, and the factory set ignores them.
    const QStringList built = BuiltinRanges::farmSpecies() + QStringList{kRat, kMouse};
    QCOMPARE(l.store->factoryRanges().size(), built.size());
    for (const QString& key : built)
        QCOMPARE(l.store->factoryRanges().value(key).toMap(), BuiltinRanges::speciesMap(key));
    QCOMPARE(parse(TestRoot::readFile(factoryFile())), l.store->factoryRanges());

    // Once built, a stored horse stays; the same upgrades apply as to the user file.
    QVariantMap horse = species(analytes());
    QVariantMap dog =
        species(analytes({{"AMY", entry("U/L", 200, 1800)}, {"ALT", entry("U/L", 10.0, 118)}}));
    TestRoot::writeFile(
        factoryFile(),
        Json::serialize(
            QVariantMap{{kHorse, horse}, {kDog, dog}, {"version", 2}, {"Ca2+", 1}, {"老鼠", 1}}));
    QVariantMap map = analytes();
    // The gap lets one file show both sides for the horse: fSAA is filled in, while the stored ALB
    // is kept because factoryReferenceBig is now 1.
    map.remove("fSAA");
    TestRoot::writeFile(factoryFile(), Json::serialize(QVariantMap{
                                           {kHorse, species(map)}, {kDog, dog}, {"version", 2}}));
    QVERIFY(l.store->loadfromfactoryRRfile());
    const QVariantMap factory = parse(TestRoot::readFile(factoryFile()));
    // Rat and mouse were absent from this file and are added again. The other farm species are
    // not, since their rebuild has been done.
    QCOMPARE(factory.keys(), (QStringList{kRat, kMouse, kDog, kHorse}));
    QCOMPARE(at(factory, kHorse).value("fSAA").toList(), entry("mg/L", 0.0, 0.0));
    QCOMPARE(at(factory, kHorse).value("ALB").toList(), entry("x", 1, 2));
    QCOMPARE(at(factory, kDog).value("AMY").toList(), entry("U/L", 400.0, 3500.0));
    // An integer and a double in the same pair still match the old 10 to 118.
    QCOMPARE(at(factory, kDog).value("ALT").toList(), entry("U/L", 10.0, 140.0));
}

// The same promise as for the user file: after a failed load the factory ranges stay, and the flag
// remains 0 so that the farm species are still built by a later load that succeeds.
void TestLoaders::factoryLoaderFailures()
{
    Loaded l;
    l.start(Json::serialize(QVariantMap{{kDog, species(analytes())}}));
    const QVariantMap ranges = l.store->factoryRanges();
    l.services->factoryReferenceBig = 0;
    QFile::remove(factoryFile());
    QVERIFY(!l.store->loadfromfactoryRRfile());
    QCOMPARE(l.store->factoryRanges(), ranges);
    QCOMPARE(l.services->factoryReferenceBig, 0);

    TestRoot::writeFile(factoryFile(), "nope");
    QVERIFY(!l.store->loadfromfactoryRRfile());
    QCOMPARE(l.store->factoryRanges(), ranges);
    QCOMPARE(l.services->factoryReferenceBig, 0);
}

using OlderPairs = QMap<QString, QPair<double, double>>;

// Each row lists, for one species and unit system, an outdated pair of limits per analyte as
// stored for an adult. The differences column holds the entries where the loader's result is known
// to depart from the built-in table.
void TestLoaders::currentDefaultsAreTheBuiltinRanges_data()
{
    QTest::addColumn<QString>("species");
    QTest::addColumn<int>("unitType");
    QTest::addColumn<OlderPairs>("older");
    QTest::addColumn<QVariantMap>("differences");
    // The loader's conventional TG default keeps 8.9 where the converted
    // table rounds 0.1 x 88.5 (just below 8.85) to 8.8.
    const QVariantMap tg{{"TG", entry("mg/dL", 8.9, 79.7)}};
    QTest::newRow("dog SI") << kDog << 1 << OlderPairs{{"LPS", {25, 125}},   {"ALT", {10, 118}},
                                                       {"AST", {14, 45}},    {"AMY", {200, 1200}},
                                                       {"Cl-", {106, 120}},  {"DBIL", {0, 2.1}},
                                                       {"GLU", {3.3, 6.1}},  {"P", {0.94, 2.13}},
                                                       {"UA", {59, 535}},    {"CRE", {27, 115}},
                                                       {"NH3", {11, 75}},    {"TBIL", {0, 10.3}},
                                                       {"TP", {54, 82}},     {"CHOL", {3.2, 7}},
                                                       {"ALB", {25, 44}},    {"Ca", {2.15, 2.95}},
                                                       {"BUN", {2.5, 8.9}},  {"APTT", {21, 60}},
                                                       {"PT", {6, 18}},      {"FIB", {1.5, 4.0}},
                                                       {"Mg", {0.74, 0.99}}, {"TBA", {0, 15}}}
                            << QVariantMap();
    // The pairs of converted analytes differ from the SI row, as with GLU, 59 to 110 here and 3.3
    // to 6.1 there. ALT, AMY or APTT keep the same numbers in both.
    QTest::newRow("dog conventional")
        << kDog << 0
        << OlderPairs{{"LPS", {25, 125}},   {"ALT", {10, 118}},     {"AST", {14, 45}},
                      {"AMY", {200, 1200}}, {"Cl-", {106, 120}},    {"DBIL", {0, 0.12}},
                      {"GLU", {59, 110}},   {"P", {2.9, 6.6}},      {"UA", {1.0, 9.0}},
                      {"CRE", {0.3, 1.3}},  {"NH3", {18.7, 127.5}}, {"TBIL", {0, 0.6}},
                      {"TP", {5.4, 8.2}},   {"CHOL", {124, 271}},   {"ALB", {2.5, 4.4}},
                      {"Ca", {8.6, 11.8}},  {"BUN", {7, 25}},       {"APTT", {21, 60}},
                      {"PT", {6, 18}},      {"FIB", {1.5, 4.0}},    {"Mg", {1.8, 2.4}},
                      {"TBA", {0, 15}}}
        << tg;
    // TBA is absent from both cat rows because the loader has no upgrade rule for it.
    QTest::newRow("cat SI")
        << kCat << 1 << OlderPairs{{"LPS", {25, 35}},   {"ALT", {20, 100}},   {"AST", {12, 43}},
                                   {"Cl-", {112, 126}}, {"AMY", {300, 1100}}, {"DBIL", {0, 2.1}},
                                   {"GLU", {3.9, 8.3}}, {"P", {1.1, 2.74}},   {"UA", {59, 535}},
                                   {"CRE", {27, 141}},  {"NH3", {17, 60}},    {"TBIL", {0, 10.3}},
                                   {"TP", {54, 82}},    {"CHOL", {2.3, 5.3}}, {"ALB", {27, 45}},
                                   {"Ca", {2, 2.95}},   {"BUN", {3.6, 10.7}}, {"APTT", {18, 70}},
                                   {"PT", {6, 25}},     {"FIB", {0.8, 2.6}},  {"Mg", {0.82, 1.03}}}
        << QVariantMap();
    QTest::newRow("cat conventional")
        << kCat << 0 << OlderPairs{{"LPS", {25, 35}},   {"ALT", {20, 100}},   {"AST", {12, 43}},
                                   {"Cl-", {112, 126}}, {"AMY", {300, 1100}}, {"DBIL", {0, 0.12}},
                                   {"GLU", {70, 149}},  {"P", {3.4, 8.5}},    {"UA", {1.0, 9.0}},
                                   {"CRE", {0.3, 1.6}}, {"NH3", {28.9, 102}}, {"TBIL", {0, 0.6}},
                                   {"TP", {5.4, 8.2}},  {"CHOL", {89, 205}},  {"ALB", {2.7, 4.5}},
                                   {"Ca", {8, 11.8}},   {"BUN", {10, 30}},    {"APTT", {18, 70}},
                                   {"PT", {6, 25}},     {"FIB", {0.8, 2.6}},  {"Mg", {2.0, 2.5}}}
        << tg;
}

// The loader's current defaults of dog and cat, reached through their older
// pairs and the missing-analyte step, are the built-in tables (converted
// under conventional units), value for value.
void TestLoaders::currentDefaultsAreTheBuiltinRanges()
{
    QFETCH(QString, species);
    QFETCH(int, unitType);
    // The alias is needed because the comma inside the map type would split the macro's arguments.
    QFETCH(OlderPairs, older);
    QFETCH(QVariantMap, differences);
    Loaded l;
    l.services->unitType = unitType;
    l.services->referenceBig = 0;
    l.start("{}", QByteArray());
    // Fills the store with the built-in tables in the units in force, which gives the values to
    // compare with.
    QVERIFY(l.store->DefaultRRFile());
    QVariantMap builtin = at(l.store->userRanges(), species);
    QCOMPARE(builtin.size(), 40);

    // Ages the built-in map on purpose: outdated limits go in under the current unit, and the
    // analytes that the missing-analyte step supplies are taken out. The load then has to restore
    // all 40 entries.
    QVariantMap stored = builtin;
    for (auto it = older.cbegin(); it != older.cend(); ++it) {
        const QString unit = builtin.value(it.key()).toList()[0].toString();
        stored.insert(it.key(), entry(unit, it.value().first, it.value().second));
    }
    for (const char* key : {"HCY", "LAC", "FRU", "pH", "cCRP", "fSAA", "TT", "TG", "HDL-C"})
        stored.remove(key);
    TestRoot::writeFile(userFile(), Json::serialize(oneMap(species, "male", "adult", stored)));
    QVERIFY(l.store->loadfromRRfile());

    const QVariantMap loaded = at(l.store->userRanges(), species);
    QCOMPARE(loaded.size(), 40);
    // Puts the known departures into the expected map, so that the loop below needs no special
    // case.
    for (auto it = differences.cbegin(); it != differences.cend(); ++it)
        builtin.insert(it.key(), it.value());
    for (auto it = builtin.cbegin(); it != builtin.cend(); ++it) {
        const QVariantList want = it.value().toList();
        const QVariantList got = loaded.value(it.key()).toList();
        // The size is tested first, so a missing or short entry fails here instead of being
        // indexed out of range. Limits are compared as doubles because the number type is not the
        // point here, and the message names the analyte.
        QVERIFY2(got.size() == 3 && got[0] == want[0] && got[1].toDouble() == want[1].toDouble() &&
                     got[2].toDouble() == want[2].toDouble(),
                 qPrintable(it.key()));
    }
}

QTEST_GUILESS_MAIN(TestLoaders)
#include "tst_loaders.moc"
