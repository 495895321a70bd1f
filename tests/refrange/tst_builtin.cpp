/*
 * Checks the built-in reference ranges and the files a range store makes from them. Some tests
 * read the BuiltinRanges tables directly and compare them with literals kept here; the others
 * build a ReferenceRangeInterface over a temporary root and in-memory services, then compare its
 * user and factory trees, the two files and the settings flags. Throughout, a tree goes from
 * species to sex to age to analyte, and ends in a list of unit, low and high. Builder calls take 0
 * for the user set and 1 for the factory set.
 */
#include "fakerangeservices.h"
#include "rangefixtures.h"
#include "testroot.h"

#include "refrange/builtinranges.h"
#include "refrange/rangefiles.h"
#include "refrange/referencerangeinterface.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace RangeFixtures;

namespace {

// Drives everySpeciesIsWhole(), which gets one row for each name; a species missing from this list
// is not checked there.
const QStringList kAllSpecies{"猫", "狗", "大象", "猴子", "小鼠", "大鼠", "马",
                              "牛", "猪", "山羊", "绵羊", "兔子", "奶牛"};

// A second transcription of two tables, written as C++ literals: a limit
// with a decimal point is a double, one without an int.
struct Cells
{
    const char* analyte;
    const char* unit;
    // QVariant keeps the number kind of the literal, which compareCells() checks besides the
    // value. Writing 22 for 22.0 in a row would therefore make the test fail.
    QVariant youngLow;
    QVariant youngHigh;
    QVariant adultLow;
    QVariant adultHigh;
};

// Only ALP, CK and LDH differ between the ages, for example ALP with 14 to 120 for young and 10 to
// 90 for adult cats. everySpeciesIsWhole_data() expects exactly these three, so a change to an age
// column has to be made there too.
const Cells kCatCells[] = {
    {"ALB", "g/L", 22.0, 45.0, 22.0, 45.0},
    {"ALP", "U/L", 14, 120, 10, 90},
    {"ALT", "U/L", 8.2, 123, 8.2, 123},
    {"AMY", "U/L", 400, 3500, 400, 3500},
    {"AST", "U/L", 9.2, 60, 9.2, 60},
    {"BUN", "mmol/L", 3.6, 15.5, 3.6, 15.5},
    {"Ca", "mmol/L", 1.95, 2.95, 1.95, 2.95},
    {"CHOL", "mmol/L", 1.68, 5.81, 1.68, 5.81},
    {"CK", "U/L", 0, 530, 50, 450},
    {"Cl-", "mmol/L", 100, 126, 100, 126},
    {"CRE", "umol/L", 27, 223, 27, 223},
    {"DBIL", "umol/L", 0, 3.4, 0, 3.4},
    {"GGT", "U/L", 0, 2, 0, 2},
    {"GLO", "g/L", 15, 57, 15, 57},
    {"GLU", "mmol/L", 4.11, 8.84, 4.11, 8.84},
    {"IBIL", "umol/L", 0, 10.3, 0, 10.3},
    {"K+", "mmol/L", 3.7, 5.8, 3.7, 5.8},
    {"LDH", "U/L", 0, 1100, 0, 800},
    {"Mg", "mmol/L", 0.7, 1.21, 0.7, 1.21},
    {"Na+", "mmol/L", 142, 164, 142, 164},
    {"NH3", "umol/L", 0, 99, 0, 99},
    {"P", "mmol/L", 1, 2.74, 1, 2.74},
    {"tCO2", "mmol/L", 15, 24, 15, 24},
    {"TBIL", "umol/L", 2, 15, 2, 15},
    {"TP", "g/L", 54, 89, 54, 89},
    {"UA", "umol/L", 0, 60, 0, 60},
    {"TG", "mmol/L", 0.1, 0.9, 0.1, 0.9},
    {"HDL-C", "mmol/L", 2.89, 5.7, 2.89, 5.7},
    {"HCY", "umol/L", 5, 20, 5, 20},
    {"LPS", "U/L", 0, 143, 0, 143},
    {"LAC", "mmol/L", 0.5, 3.0, 0.5, 3.0},
    {"FRU", "umol/L", 190, 383, 190, 383},
    {"pH", "", 7.25, 7.55, 7.25, 7.55},
    {"TBA", "umol/L", 0, 15, 0, 15},
    {"cCRP", "mg/L", 0, 0, 0, 0},
    {"fSAA", "mg/L", 0, 10, 0, 10},
    {"APTT", "s", 18.0, 90.0, 18.0, 90.0},
    {"TT", "s", 7.0, 35.0, 7.0, 35.0},
    {"PT", "s", 5.0, 25.0, 5.0, 25.0},
    {"FIB", "g/L", 1.2, 3.6, 1.2, 3.6},
};

// IBIL is the one analyte that differs by age: 0 to 39 for young and 9 to 39 for adult horses.
// Units are compared with their case, so the "S" of the clotting times here is not interchangeable
// with the "s" of the cat table.
const Cells kHorseCells[] = {
    {"ALB", "g/L", 22.0, 37.0, 22.0, 37.0},
    {"ALP", "U/L", 50, 170, 50, 170},
    {"ALT", "U/L", 5, 20, 5, 20},
    {"AMY", "U/L", 46.7, 390.2, 46.7, 390.2},
    {"AST", "U/L", 175, 340, 175, 340},
    {"BUN", "mmol/L", 2.5, 8.9, 2.5, 8.9},
    {"Ca", "mmol/L", 2.9, 3.6, 2.9, 3.6},
    {"CHOL", "mmol/L", 1.3, 3.6, 1.3, 3.6},
    {"CK", "U/L", 120, 470, 120, 470},
    {"Cl-", "mmol/L", 92, 104, 92, 104},
    {"CRE", "umol/L", 53, 194, 53, 194},
    {"DBIL", "umol/L", 0, 6.8, 0, 6.8},
    {"GGT", "U/L", 5, 24, 5, 24},
    {"GLO", "g/L", 20, 58, 20, 58},
    {"GLU", "mmol/L", 3.6, 6.1, 3.6, 6.1},
    {"IBIL", "umol/L", 0, 39, 9, 39},
    {"K+", "mmol/L", 2.5, 5.2, 2.5, 5.2},
    {"LDH", "U/L", 102.3, 410, 102.3, 410},
    {"Mg", "mmol/L", 0.74, 1.2, 0.74, 1.2},
    {"Na+", "mmol/L", 126, 146, 126, 146},
    {"NH3", "umol/L", 0, 90, 0, 90},
    {"P", "mmol/L", 0.61, 1.39, 0.61, 1.39},
    {"tCO2", "mmol/L", 20, 33, 20, 33},
    {"TBIL", "umol/L", 9, 39, 9, 39},
    {"TP", "g/L", 57, 80, 57, 80},
    {"UA", "umol/L", 0, 60, 0, 60},
    {"TG", "mmol/L", 0.13, 0.76, 0.13, 0.76},
    {"HDL-C", "mmol/L", 0, 0, 0, 0},
    {"HCY", "umol/L", 5, 20, 5, 20},
    {"LPS", "U/L", 0, 300, 0, 300},
    {"LAC", "mmol/L", 0.5, 3, 0.5, 3},
    {"FRU", "umol/L", 120, 412, 120, 412},
    {"pH", "", 7.22, 7.55, 7.22, 7.55},
    {"TBA", "umol/L", 0, 15, 0, 15},
    {"cCRP", "mg/L", 0, 0, 0, 0},
    {"fSAA", "mg/L", 0, 0, 0, 0},
    {"APTT", "S", 0, 0, 0, 0},
    {"TT", "S", 0, 0, 0, 0},
    {"PT", "S", 0, 0, 0, 0},
    {"FIB", "g/L", 0, 0, 0, 0},
};

// REFRANGE_TEST_DATA has to be a string literal, since it is joined with the slash at compile
// time.
QByteArray expectedFile(const char* name)
{
    return TestRoot::readFile(QStringLiteral(REFRANGE_TEST_DATA "/") + QLatin1String(name));
}

// The number kinds of an analyte map, as "i" and "d" per limit.
QString kinds(const QVariantMap& analytes)
{
    QString text;
    // The map is walked in key order, so equal maps always give equal texts.
    for (const QVariant& value : analytes) {
        const QVariantList entry = value.toList();
        // Starts at 1 to skip the unit. An entry such as "U/L", 8.2, 123 adds "di"; whatever is
        // not an int counts as "d".
        for (int i = 1; i < entry.size(); ++i)
            text += entry[i].typeId() == QMetaType::Int ? 'i' : 'd';
    }
    return text;
}

// Reads the female branch only; everySpeciesIsWhole() is what shows that the other sexes equal it.
void compareCells(const QString& species, const Cells* cells, int count)
{
    const QVariantMap sexes = BuiltinRanges::speciesMap(species);
    const QVariantMap young = sexes.value("female").toMap().value("young").toMap();
    const QVariantMap adult = sexes.value("female").toMap().value("adult").toMap();
    // Together with the lookups below, this shows that the young map holds the listed analytes and
    // no others.
    QCOMPARE(young.size(), count);
    for (int i = 0; i < count; ++i) {
        const Cells& c = cells[i];
        const QVariantList y = young.value(c.analyte).toList();
        const QVariantList a = adult.value(c.analyte).toList();
        const QVariantList expectedYoung{QString::fromUtf8(c.unit), c.youngLow, c.youngHigh};
        const QVariantList expectedAdult{QString::fromUtf8(c.unit), c.adultLow, c.adultHigh};
        // An analyte that is missing gives an empty list and fails here, which ends the function
        // before y[1] is reached.
        QCOMPARE(y, expectedYoung);
        QCOMPARE(a, expectedAdult);
        // The list comparison treats 10 and 10.0 as equal, so the number kinds need checks of
        // their own. The kind matters because the ranges are stored as JSON text.
        QCOMPARE(y[1].typeId(), c.youngLow.typeId());
        QCOMPARE(y[2].typeId(), c.youngHigh.typeId());
        QCOMPARE(a[1].typeId(), c.adultLow.typeId());
        QCOMPARE(a[2].typeId(), c.adultHigh.typeId());
    }
}

// The analytes whose young and adult entries differ.
QStringList ageDifferences(const QString& species)
{
    const QVariantMap sexes = BuiltinRanges::speciesMap(species).value("male").toMap();
    const QVariantMap young = sexes.value("young").toMap();
    const QVariantMap adult = sexes.value("adult").toMap();
    QStringList differ;
    // keys() is sorted, so the result is in sorted order too and the expected lists have to be
    // written that way.
    for (const QString& analyte : young.keys()) {
        // The second condition catches limits that are equal in value but differ in kind, such as
        // 10 against 10.0.
        if (young.value(analyte) != adult.value(analyte) ||
            kinds({{analyte, young.value(analyte)}}) != kinds({{analyte, adult.value(analyte)}}))
            differ.append(analyte);
    }
    return differ;
}

// A store that has just written its default files in a fresh root. The members are destroyed in
// reverse order, so the store goes first and the root with its files last.
struct DefaultStore
{
    TestRoot root;
    // Shared with the store, so a test can change a setting or read a flag after the store has
    // been built.
    std::shared_ptr<FakeRangeServices> services = std::make_shared<FakeRangeServices>();
    std::unique_ptr<ReferenceRangeInterface> store;

    explicit DefaultStore(int unitType = 1)
    {
        // Has to be set before the store is built, because the constructor already writes the
        // files in this unit system.
        services->unitType = unitType;
        // Both flags start at 0 so that a test can see the store raise them to 1 once the files
        // are written.
        services->referenceBig = 0;
        services->factoryReferenceBig = 0;
        store = std::make_unique<ReferenceRangeInterface>(services);
    }
};

} // namespace

// Every test that needs a store or files builds its own root, so no test depends on what another
// one left behind.
class TestBuiltin : public QObject
{
    Q_OBJECT

private slots:
    void tablesAreSound();
    void everySpeciesIsWhole_data();
    void everySpeciesIsWhole();
    void catCellByCell();
    void horseCellByCell();
    void figuresOfTheTables();
    void defaultFilesInSiUnits_data();
    void defaultFilesInSiUnits();
    void defaultFilesInConventionalUnits();
    void ratAndMouseAdditions();
    void farmBuilder();
    void convertedEntries_data();
    void convertedEntries();
    void sexesAreIndependentCopies();
    void defaultFileFailures();
    void extraSpeciesReachBothFiles();
};

void TestBuiltin::tablesAreSound()
{
    QCOMPARE(BuiltinRanges::tableFaults(), QStringList());
    // An unknown species gives an empty map rather than a fault.
    QVERIFY(BuiltinRanges::speciesMap("Lizard").isEmpty());
}

void TestBuiltin::everySpeciesIsWhole_data()
{
    QTest::addColumn<QString>("species");
    QTest::addColumn<QStringList>("ageDifferences");
    // Kept in sorted order to match what ageDifferences() returns.
    const QStringList enzymesByAge{"ALP", "CK", "LDH"};
    for (const QString& species : kAllSpecies) {
        QStringList differ;
        if (species == kCat || species == kDog)
            differ = enzymesByAge;
        else if (species == kHorse)
            differ = QStringList{"IBIL"};
        QTest::newRow(species.toUtf8()) << species << differ;
    }
}

void TestBuiltin::everySpeciesIsWhole()
{
    QFETCH(QString, species);
    QFETCH(QStringList, ageDifferences);
    const QVariantMap sexes = BuiltinRanges::speciesMap(species);
    // The order is the sorted order of the map keys, not the order in which the tables or screens
    // name the sexes.
    QCOMPARE(sexes.keys(), (QStringList{"female", "male", "neuter"}));
    for (const QVariant& sex : sexes) {
        QCOMPARE(sex, sexes.value("male"));
        const QVariantMap ages = sex.toMap();
        QCOMPARE(ages.keys(), (QStringList{"adult", "young"}));
        for (const QVariant& age : ages) {
            const QVariantMap analytes = age.toMap();
            QCOMPARE(analytes.size(), 40);
            // analyteOrder() has an order of its own while map keys are sorted, so the copy is
            // sorted before the two are compared.
            QStringList keys = BuiltinRanges::analyteOrder();
            keys.sort();
            QCOMPARE(analytes.keys(), keys);
            for (const QVariant& entry : analytes) {
                const QVariantList list = entry.toList();
                QCOMPARE(list.size(), 3);
                QCOMPARE(list[0].typeId(), QMetaType::QString);
                // Equal limits are allowed, since an analyte without figures is held as 0 to 0, as
                // HDL-C is for the horse.
                QVERIFY(list[1].toDouble() <= list[2].toDouble());
            }
            QCOMPARE(analytes.value("pH").toList()[0].toString(), QString());
        }
    }
    // The leading colons reach the helper function; the fetched variable of the same name hides it
    // here.
    QCOMPARE(::ageDifferences(species), ageDifferences);
}

void TestBuiltin::catCellByCell()
{
    compareCells(kCat, kCatCells, int(std::size(kCatCells)));
}

void TestBuiltin::horseCellByCell()
{
    compareCells(kHorse, kHorseCells, int(std::size(kHorseCells)));
}

// Figures the tables' own descriptions give.
void TestBuiltin::figuresOfTheTables()
{
    int ints = 0;
    int doubles = 0;
    for (const QString& species : BuiltinRanges::farmSpecies()) {
        // One sex is enough, as the three are equal.
        const QVariantMap ages = BuiltinRanges::speciesMap(species).value("male").toMap();
        for (const QVariant& age : ages) {
            const QString k = kinds(age.toMap());
            ints += k.count('i');
            doubles += k.count('d');
        }
    }
    // Both counts add up to 1120 limits. A species has 160 of them (40 analytes, two ages, two
    // limits), so this is the sum over seven farm species, and adding a species or changing 5 to
    // 5.0 in a table moves the figures.
    QCOMPARE(ints, 768);
    QCOMPARE(doubles, 352);
    // Goat and sheep must hold the same ranges, so a change to one has to be made to the other.
    QCOMPARE(BuiltinRanges::speciesMap("山羊"), BuiltinRanges::speciesMap("绵羊"));

    QMap<QString, int> ratUnits;
    for (const BuiltinRanges::Row& row : BuiltinRanges::rows(kRat))
        ++ratUnits[row.unit];
    // The counts add up to the 40 analytes, which means that a unit spelled differently in one row
    // shows up as an extra key.
    const QMap<QString, int> expectedUnits{{"U/L", 8},  {"mmol/L", 13}, {"umol/L", 9}, {"g/L", 4},
                                           {"mg/L", 2}, {"S", 3},       {"", 1}};
    QCOMPARE(ratUnits, expectedUnits);

    QStringList monkeyEmpty;
    for (const BuiltinRanges::Row& row : BuiltinRanges::rows("猴子")) {
        // Counts a row as empty when both young limits are 0; the adult limits are not looked at.
        if (row.youngLow == 0 && row.youngHigh == 0)
            monkeyEmpty.append(row.analyte);
    }
    QCOMPARE(monkeyEmpty.size(), 22);

    QStringList elephantEmpty;
    for (const BuiltinRanges::Row& row : BuiltinRanges::rows("大象")) {
        if (row.youngLow == 0 && row.youngHigh == 0)
            elephantEmpty.append(row.analyte);
    }
    // The names come in the order of the table rows, not sorted, so moving a row breaks this as
    // well.
    QCOMPARE(elephantEmpty, (QStringList{"LDH", "NH3", "TG", "HDL-C", "HCY", "LPS", "LAC", "FRU",
                                         "pH", "cCRP", "fSAA", "APTT", "TT", "PT", "FIB"}));
}

void TestBuiltin::defaultFilesInSiUnits_data()
{
    QTest::addColumn<int>("unitType");
    QTest::newRow("SI") << 1;
    // Only 0 selects conventional units; the value 2 has to produce the very same bytes as 1.
    QTest::newRow("any value but 0") << 2;
}

void TestBuiltin::defaultFilesInSiUnits()
{
    QFETCH(int, unitType);
    DefaultStore s(unitType);
    const QByteArray expected = expectedFile("default_si.json");
    // Keeps an empty expectation from matching an empty result below.
    QVERIFY(!expected.isEmpty());
    // The files are compared byte for byte, so key order, spacing and the writing of numbers
    // count, not just the values.
    QCOMPARE(TestRoot::readFile(userFile()), expected);
    QCOMPARE(TestRoot::readFile(factoryFile()), expected);
    QCOMPARE(s.services->referenceBig, 1);
    QCOMPARE(s.services->factoryReferenceBig, 1);

    // A second run writes the same files.
    QVERIFY(s.store->DefaultRRFile());
    QCOMPARE(TestRoot::readFile(userFile()), expected);
}

void TestBuiltin::defaultFilesInConventionalUnits()
{
    DefaultStore s(0);
    const QByteArray expected = expectedFile("default_conventional.json");
    QVERIFY(!expected.isEmpty());
    QCOMPARE(TestRoot::readFile(userFile()), expected);
    QCOMPARE(TestRoot::readFile(factoryFile()), expected);
    QCOMPARE(s.store->getUnit("UA"), QStringLiteral("mg/dL"));
    QCOMPARE(s.store->getUnit("NH3"), QStringLiteral("ug/dL"));
    // Enzyme activities keep U/L in both unit systems.
    QCOMPARE(s.store->getUnit("ALT"), QStringLiteral("U/L"));
}

void TestBuiltin::ratAndMouseAdditions()
{
    DefaultStore s;
    QVariantMap edited = analytes();
    // Puts placeholder entries into the mouse ranges, so that the check after AddMouse() can only
    // pass if the builder really replaced them.
    QVERIFY(s.store->setReferenceRange(kMouse, "male", "adult", edited));
    const QVariantMap factory = s.store->factoryRanges();
    s.store->AddMouse(0);
    QCOMPARE(s.store->userRanges().value(kMouse).toMap(), BuiltinRanges::speciesMap(kMouse));
    QCOMPARE(s.store->factoryRanges(), factory);

    const QVariantMap user = s.store->userRanges();
    // Run twice to show that a repeated build leaves the factory rat ranges equal to the table and
    // does not touch the user set.
    s.store->AddRat(1);
    s.store->AddRat(1);
    QCOMPARE(s.store->factoryRanges().value(kRat).toMap(), BuiltinRanges::speciesMap(kRat));
    QCOMPARE(s.store->userRanges(), user);
}

void TestBuiltin::farmBuilder()
{
    DefaultStore s;
    QVariantMap horse = species(analytes());
    QVariantMap male = horse.value("male").toMap();
    // A stray key beside the two ages. AddBig() has to replace the whole species; if it merged
    // into the old map, this key would survive and the comparison with the table would fail.
    male.insert("extra", 1);
    horse.insert("male", male);
    QVariantMap tree = s.store->userRanges();
    tree.insert(kHorse, horse);
    // The altered tree goes in through the user file, since setReferenceRange() as used here sets
    // the analytes of one sex and age and could not place a key beside the ages.
    TestRoot::writeFile(userFile(), Json::serialize(tree));
    QVERIFY(s.store->loadfromRRfile());
    // The dog is not a farm species, so its entry must come through AddBig() unchanged.
    const QVariant dog = s.store->userRanges().value(kDog);
    const QVariantMap factory = s.store->factoryRanges();

    s.store->AddBig(0);
    QCOMPARE(s.store->userRanges().value(kHorse).toMap(), BuiltinRanges::speciesMap(kHorse));
    QCOMPARE(s.store->userRanges().value(kDog), dog);
    QCOMPARE(s.store->factoryRanges(), factory);
    QCOMPARE(at(s.store->userRanges(), kHorse, "female", "young").value("CRE").toList(),
             entry("umol/L", 53, 194));

    const QVariantMap user = s.store->userRanges();
    // 1 addresses the factory set, and 2 and -1 address no set; none of them may change the user
    // ranges.
    for (int which : {1, 2, -1}) {
        s.store->AddBig(which);
        QCOMPARE(s.store->userRanges(), user);
    }
}

void TestBuiltin::convertedEntries_data()
{
    QTest::addColumn<QString>("species");
    QTest::addColumn<QString>("age");
    QTest::addColumn<QString>("analyte");
    QTest::addColumn<QVariantList>("expected");
    // The return type must be spelled out as a reference: a deduced one would return QTestData by
    // value, and that type cannot be copied.
    auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
    // Converted limits are doubles even when they are rounded to whole numbers, hence 63.0 rather
    // than 63.
    row("mouse GLU, no decimals") << kMouse << "young"
                                  << "GLU" << entry("mg/dL", 63.0, 192.0);
    row("mouse DBIL, two decimals") << kMouse << "young"
                                    << "DBIL" << entry("mg/dL", 0.0, 0.3);
    row("mouse HDL-C zeros") << kMouse << "adult"
                             << "HDL-C" << entry("mg/dL", 0.0, 0.0);
    row("mouse NH3") << kMouse << "adult"
                     << "NH3" << entry("ug/dL", 0.0, 153.0);
    // An entry whose unit is the same in both systems is left alone and keeps its int limits.
    row("mouse ALT kept") << kMouse << "adult"
                          << "ALT" << entry("U/L", 28, 132);
    row("rat CRE") << kRat << "adult"
                   << "CRE" << entry("mg/dL", 0.2, 0.8);
    row("rat UA") << kRat << "adult"
                  << "UA" << entry("mg/dL", 1.2, 7.6);
    // The table has 22.0 to 37.0 g/L; a decilitre is a tenth of a litre, which gives 2.2 to 3.7.
    row("horse ALB") << kHorse << "young"
                     << "ALB" << entry("g/dL", 2.2, 3.7);
    row("horse BUN") << kHorse << "young"
                     << "BUN" << entry("mg/dL", 7.0, 25.0);
    // From 53 and 194 umol/L: divided by about 88.4 they give 0.5995 and 2.19, rounded to one
    // decimal as 0.6 and 2.2.
    row("horse CRE") << kHorse << "young"
                     << "CRE" << entry("mg/dL", 0.6, 2.2);
    row("horse TBIL") << kHorse << "young"
                      << "TBIL" << entry("mg/dL", 0.5, 2.3);
    row("horse HDL-C zeros") << kHorse << "young"
                             << "HDL-C" << entry("mg/dL", 0.0, 0.0);
    row("horse ALP kept") << kHorse << "young"
                          << "ALP" << entry("U/L", 50, 170);
    row("horse IBIL young") << kHorse << "young"
                            << "IBIL" << entry("mg/dL", 0.0, 2.3);
    // The adult low limit of 9 umol/L becomes 0.5 while the young one stays 0, so the age
    // difference survives the conversion.
    row("horse IBIL adult") << kHorse << "adult"
                            << "IBIL" << entry("mg/dL", 0.5, 2.3);
    row("cattle DBIL") << kCattle << "adult"
                       << "DBIL" << entry("mg/dL", 0.04, 0.44);
}

// The builders convert their own tables once, however often they run.
void TestBuiltin::convertedEntries()
{
    QFETCH(QString, species);
    QFETCH(QString, age);
    QFETCH(QString, analyte);
    QFETCH(QVariantList, expected);
    DefaultStore s;
    // Switched only after the store has written its files in SI units, so the conventional values
    // checked below come from the builders.
    s.services->unitType = 0;
    // The second pass would expose a builder that converts its own result again: the horse ALB
    // limit of 22.0 would go to 2.2 and then to 0.2.
    for (int i = 0; i < 2; ++i) {
        s.store->AddMouse(1);
        s.store->AddRat(1);
        s.store->AddBig(1);
    }
    const QVariantMap sexes = s.store->factoryRanges().value(species).toMap();
    QCOMPARE(sexes.value("male"), sexes.value("neuter"));
    QCOMPARE(sexes.value("male"), sexes.value("female"));
    const QVariantList converted =
        at(s.store->factoryRanges(), species, "neuter", age).value(analyte).toList();
    QCOMPARE(converted, expected);
    // Tells converted limits, which are doubles, from kept ones, which stay ints; comparing the
    // lists does not.
    QCOMPARE(converted[1].typeId(), expected[1].typeId());
    // getUnit() has to follow the new unit type even though the user ranges were last written in
    // SI units.
    QCOMPARE(s.store->getUnit(analyte), expected[0].toString());
}

void TestBuiltin::sexesAreIndependentCopies()
{
    DefaultStore s;
    QVariantMap female = at(s.store->userRanges(), kDog, "female", "adult");
    female.insert("ALT", entry("U/L", 1, 2));
    QVERIFY(s.store->setReferenceRange(kDog, "female", "adult", female));
    // The male and neuter ranges must still hold the built-in 10 to 140 after the female entry was
    // set to 1 to 2.
    QCOMPARE(at(s.store->userRanges(), kDog, "male", "adult").value("ALT").toList(),
             entry("U/L", 10, 140));
    QCOMPARE(at(s.store->userRanges(), kDog, "neuter", "adult").value("ALT").toList(),
             entry("U/L", 10, 140));
}

void TestBuiltin::defaultFileFailures()
{
    DefaultStore s;
    // Makes the user ranges differ from the defaults; otherwise a failed run that had reset them
    // in memory would go unnoticed.
    QVERIFY(s.store->setReferenceRange(kDog, "male", "adult", analytes()));
    const QVariantMap user = s.store->userRanges();
    const QVariantMap factory = s.store->factoryRanges();
    // Lowered again after the constructor raised them, so that the checks show whether a failed
    // run sets them.
    s.services->referenceBig = 0;
    s.services->factoryReferenceBig = 0;

    QVERIFY(QFile::remove(userFile()));
    // A directory under the file's name makes writing the file fail without relying on file
    // permissions.
    QVERIFY(QDir().mkdir(userFile()));
    QVERIFY(!s.store->DefaultRRFile());
    // After a failed user file the ranges in memory and both flags stay as they were.
    QCOMPARE(s.store->userRanges(), user);
    QCOMPARE(s.store->factoryRanges(), factory);
    QCOMPARE(s.services->referenceBig, 0);
    QCOMPARE(s.services->factoryReferenceBig, 0);

    // A factory file that cannot be written is a failure too; the user file stands.
    QVERIFY(QDir().rmdir(userFile()));
    QVERIFY(QFile::remove(factoryFile()));
    QVERIFY(QDir().mkdir(factoryFile()));
    QVERIFY(!s.store->GenerateRRfile());
    QCOMPARE(TestRoot::readFile(userFile()), expectedFile("default_si.json"));
    // Each flag follows its own file: the user file was written and sets its flag, while the
    // factory flag stays 0 and the factory ranges in memory are kept.
    QCOMPARE(s.services->referenceBig, 1);
    QCOMPARE(s.services->factoryReferenceBig, 0);
    QCOMPARE(s.store->factoryRanges(), factory);
}

void TestBuiltin::extraSpeciesReachBothFiles()
{
    TestRoot root;
    const QVariantMap lizard = species(analytes({{"UA", entry("mg/dL", 2, 7)}}));
    // The file has to be in place before the store is built, because the constructor merges the
    // extra species.
    TestRoot::writeFile(RangeFiles::path(RangeFiles::kExtraSpeciesFile),
                        Json::serialize(QVariantMap{{"version", 3}, {"Lizard", lizard}}));
    auto services = std::make_shared<FakeRangeServices>();
    ReferenceRangeInterface store(services);
    const QVariantMap user = parse(TestRoot::readFile(userFile()));
    const QVariantMap factory = parse(TestRoot::readFile(factoryFile()));
    // The extra file gives UA in mg/dL while the store runs in SI units, so the limits are
    // converted on the way in: 2 and 7 times about 59.48 give 119 and 416.
    QCOMPARE(at(user, "Lizard").value("UA").toList(), entry("umol/L", 119.0, 416.0));
    QCOMPARE(factory, user);
    // Key 0 is the version merged into the user set and key 1 that of the factory set; both move
    // from 0 to the file's 3.
    QCOMPARE(services->versions, (QMap<int, int>{{0, 3}, {1, 3}}));

    // Restarting with the same file merges nothing again and keeps the species.
    ReferenceRangeInterface again(services);
    QVERIFY(again.factoryRanges().contains("Lizard"));
    QVERIFY(again.userRanges().contains("Lizard"));

    // A version already merged into the user set but not into the factory
    // set reaches the factory file alone.
    services->versions = {{0, 4}, {1, 3}};
    TestRoot::writeFile(RangeFiles::path(RangeFiles::kExtraSpeciesFile),
                        Json::serialize(QVariantMap{{"version", 4}, {"Gecko", lizard}}));
    QVERIFY(again.DefaultRRFile());
    QVERIFY(!parse(TestRoot::readFile(userFile())).contains("Gecko"));
    QVERIFY(parse(TestRoot::readFile(factoryFile())).contains("Gecko"));
    QVERIFY(again.factoryRanges().contains("Gecko"));
}

// The tests use no widgets, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestBuiltin)
#include "tst_builtin.moc"
