/*
 * Checks the range store by comparing the ranges it keeps in memory with the user, factory and
 * backup files it reads and writes in a test folder. The store loads in its constructor, so a test
 * first creates the root, writes the files it wants found and only then builds the store;
 * SmallStore packs these steps for a cat and a dog. Failures are provoked through the file system,
 * with a folder in a file's place, a size limit or text that does not parse, and memory and files
 * are then checked for what must have survived.
 */
#include "fakerangeservices.h"
#include "rangefixtures.h"
#include "testroot.h"

#include "refrange/rangefiles.h"
#include "refrange/referencerangeinterface.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <csignal>

#include <sys/resource.h>

using namespace RangeFixtures;

namespace {

QByteArray readFile(const QString& path)
{
    return TestRoot::readFile(path);
}

// A user and a factory file holding cat and dog (rat and mouse kept out by
// the backup), loaded without any farm rebuild.
struct SmallStore
{
    // Declared first so that it is created before the store and destroyed after it; the store thus
    // has its folder for its whole life.
    TestRoot root;
    std::shared_ptr<FakeRangeServices> services = std::make_shared<FakeRangeServices>();
    std::unique_ptr<ReferenceRangeInterface> store;

    SmallStore()
    {
        // Only the cat's ALB has real values; other analytes get the unit "x" and the range 1 to
        // 2. Keys sort by code unit, so the dog (U+72D7) comes before the cat (U+732B) and
        // supplies the unit map.
        const QVariantMap tree{{kCat, species(analytes({{"ALB", entry("g/L", 22.0, 45.0)}}))},
                               {kDog, species(analytes())}};
        TestRoot::writeFile(userFile(), Json::serialize(tree));
        TestRoot::writeFile(factoryFile(), Json::serialize(tree));
        TestRoot::writeFile(backupFile(), R"({"大鼠":{},"小鼠":{}})");
        store = std::make_unique<ReferenceRangeInterface>(services);
    }
};

} // namespace

class TestStore : public QObject
{
    Q_OBJECT

private slots:
    void firstStartWritesBothDefaultFiles();
    void lookupFallsBackToUnitMap();
    void setReferenceRangeReplacesOneAgeGroup();
    void setReferenceRangeCreatesSpecies();
    void setReferenceRangeRefusesUnknownKeys_data();
    void setReferenceRangeRefusesUnknownKeys();
    void failedSaveKeepsRangesAndFile();
    void saveFailingAtCommitKeepsRangesAndFile();
    void deleteMovesSpeciesIntoBackup();
    void deleteFailureKeepsBackup();
    void backupRefreshDropsRecreatedSpecies();
    void restoreFactoryRanges();
    void restoreWhenTheBackupStays();
    void restoreWithoutFactoryFile();
    void speciesPickerOrder();
    void speciesShowNames();
    void numbersKeepTheirKind();
    void latinSpeciesGivesUnitMap();
};

void TestStore::firstStartWritesBothDefaultFiles()
{
    TestRoot root;
    auto services = std::make_shared<FakeRangeServices>();
    // Zero in both settings makes the loader treat the files as not yet brought up to date; it
    // must leave each at 1.
    services->referenceBig = 0;
    services->factoryReferenceBig = 0;
    ReferenceRangeInterface store(services);

    const QByteArray user = readFile(userFile());
    QCOMPARE(user, readFile(factoryFile()));
    // File, factory file and memory are tied together here: the bytes on disk are exactly what
    // serialising the ranges in force gives.
    QCOMPARE(user, Json::serialize(store.userRanges()));
    QCOMPARE(store.userRanges().size(), 13);
    QCOMPARE(store.factoryRanges(), store.userRanges());
    QCOMPARE(services->referenceBig, 1);
    QCOMPARE(services->factoryReferenceBig, 1);
    QVERIFY(!QFile::exists(backupFile()));
    QCOMPARE(store.unitRanges().size(), 40);
    QCOMPARE(store.getUnit("ALB"), QStringLiteral("g/L"));
    QCOMPARE(store.getUnit("pH"), QString());
    // An unknown analyte gives an empty string, so callers need no separate check for it.
    QCOMPARE(store.getUnit("NOPE"), QString());
}

void TestStore::lookupFallsBackToUnitMap()
{
    SmallStore s;
    // The junk entry shows that the lookup replaces the caller's map and does not merge into it.
    QVariantMap out{{"junk", 1}};
    QVERIFY(!s.store->getReferenceRange("蜥蜴", "male", "adult", out));
    QCOMPARE(out, s.store->unitRanges());
    // The units come from the first species in key order, the dog.
    QCOMPARE(out.value("ALB").toList(), (QVariantList{"x", 0.0, 0.0}));

    out = {{"junk", 1}};
    // A known species with an unknown age group is treated like an unknown species: false, with
    // the unit map as the result.
    QVERIFY(!s.store->getReferenceRange(kCat, "male", "old", out));
    QCOMPARE(out, s.store->unitRanges());

    QVERIFY(s.store->getReferenceRange(kCat, "female", "young", out));
    QCOMPARE(out.value("ALB").toList(), entry("g/L", 22.0, 45.0));

    // Unlike getReferenceRange(), the factory lookup leaves the caller's map alone when it fails.
    QVariantMap untouched{{"keep", 1}};
    QVERIFY(!s.store->getfactoryRR("蜥蜴", "male", "adult", untouched));
    QCOMPARE(untouched, (QVariantMap{{"keep", 1}}));
}

void TestStore::setReferenceRangeReplacesOneAgeGroup()
{
    SmallStore s;
    const QVariantMap edited = analytes({{"ALT", entry("U/L", 5.0, 50.0)}});
    QVERIFY(s.store->setReferenceRange(kCat, "male", "adult", edited));

    const QVariantMap onDisk = parse(readFile(userFile()));
    QCOMPARE(at(onDisk, kCat, "male", "adult"), edited);
    // The other sex and the other age group keep their 1 to 2, so the change reached one table
    // only.
    QCOMPARE(at(onDisk, kCat, "female", "adult").value("ALT").toList(), entry("x", 1, 2));
    QCOMPARE(at(onDisk, kCat, "male", "young").value("ALT").toList(), entry("x", 1, 2));
    QCOMPARE(onDisk, s.store->userRanges());
    // Editing the user ranges must not leak into the factory ranges, which a restore depends on.
    QCOMPARE(at(s.store->factoryRanges(), kCat), at(parse(readFile(factoryFile())), kCat));
}

void TestStore::setReferenceRangeCreatesSpecies()
{
    SmallStore s;
    const QVariantMap m = analytes({{"ALB", entry("g/L", 30.0, 40.0)}});
    QVERIFY(s.store->setReferenceRange("Lizard", "male", "adult", m));

    const QVariantMap onDisk = parse(readFile(userFile()));
    // Only the male adult table was given, but a new species must be complete: the adult table
    // goes to the three sexes, and the young groups get the unit map with its zero ranges.
    for (const QString sex : {"male", "female", "neuter"}) {
        QCOMPARE(at(onDisk, "Lizard", sex, "adult"), m);
        QCOMPARE(at(onDisk, "Lizard", sex, "young"), s.store->unitRanges());
    }
}

void TestStore::setReferenceRangeRefusesUnknownKeys_data()
{
    // Unknown sex and unknown age are each tried on a new and on an existing species, since
    // creating and replacing are different cases.
    QTest::addColumn<QString>("species");
    QTest::addColumn<QString>("sex");
    QTest::addColumn<QString>("age");
    QTest::newRow("new species, unknown sex") << "Lizard"
                                              << "other"
                                              << "adult";
    QTest::newRow("new species, unknown age") << "Lizard"
                                              << "male"
                                              << "old";
    QTest::newRow("cat, unknown age") << kCat << "male"
                                      << "old";
    QTest::newRow("cat, unknown sex") << kCat << "other"
                                      << "adult";
}

void TestStore::setReferenceRangeRefusesUnknownKeys()
{
    QFETCH(QString, species);
    QFETCH(QString, sex);
    QFETCH(QString, age);
    SmallStore s;
    const QByteArray before = readFile(userFile());
    const QVariantMap ranges = s.store->userRanges();
    QVERIFY(!s.store->setReferenceRange(species, sex, age, analytes()));
    // A refusal must come before any change; in particular no half-built "Lizard" may stay in
    // memory.
    QCOMPARE(s.store->userRanges(), ranges);
    QCOMPARE(readFile(userFile()), before);
}

void TestStore::failedSaveKeepsRangesAndFile()
{
    SmallStore s;
    const QVariantMap ranges = s.store->userRanges();
    // A folder in the file's place cannot be replaced.
    QVERIFY(QFile::remove(userFile()));
    QVERIFY(QDir().mkdir(userFile()));

    QVERIFY(!s.store->setReferenceRange(kCat, "male", "adult", analytes()));
    // Replacing, creating and deleting are tried in turn, because each changes the ranges in its
    // own way and each must leave memory as it was when the file cannot be written.
    QVERIFY(!s.store->setReferenceRange("Lizard", "male", "adult", analytes()));
    QVERIFY(!s.store->delSpecies(kDog));
    QCOMPARE(s.store->userRanges(), ranges);
}

// The new content fits the temporary file's buffer, so nothing reaches the
// disc before the commit flushes it: a file-size limit then fails that flush
// as a full disc would.
void TestStore::saveFailingAtCommitKeepsRangesAndFile()
{
    SmallStore s;
    const QVariantMap ranges = s.store->userRanges();
    const QByteArray before = readFile(userFile());
    // Exceeding the limit raises SIGXFSZ, whose default action ends the process. With the signal
    // ignored, the write fails with an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit oldLimit{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
    // Only the soft limit is lowered; the hard limit is kept, so the old value can be set again
    // without special rights.
    rlimit tiny = oldLimit;
    tiny.rlim_cur = 16;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    const bool saved = s.store->setReferenceRange(kCat, "male", "adult", analytes());
    // Limit and handler are put back before the first check: a failing QVERIFY returns at once,
    // and the limit would then apply to every file the test process writes later.
    setrlimit(RLIMIT_FSIZE, &oldLimit);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!saved);
    QCOMPARE(s.store->userRanges(), ranges);
    QCOMPARE(readFile(userFile()), before);
    const QFileInfo user(userFile());
    // The pattern also matches names that begin with the user file's name, so a temporary file
    // left beside it would show up.
    QCOMPARE(user.dir().entryList({user.fileName() + "*"}, QDir::Files),
             QStringList{user.fileName()});
}

void TestStore::deleteMovesSpeciesIntoBackup()
{
    SmallStore s;
    // Starts without a backup, to show that a refused deletion does not create one and a
    // successful deletion does.
    QFile::remove(backupFile());
    const QVariant cat = s.store->userRanges().value(kCat);

    QVERIFY(!s.store->delSpecies("Lizard"));
    QVERIFY(!QFile::exists(backupFile()));

    QVERIFY(s.store->delSpecies(kCat));
    // The backup takes the whole species, with its sexes and age groups, under the same key.
    QCOMPARE(parse(readFile(backupFile())), (QVariantMap{{kCat, cat}}));
    QVERIFY(!parse(readFile(userFile())).contains(kCat));
    QVERIFY(!s.store->userRanges().contains(kCat));
    QVERIFY(s.store->factoryRanges().contains(kCat));
    QVERIFY(parse(readFile(factoryFile())).contains(kCat));
    QCOMPARE(s.store->getbackupSpeciesList(), QStringList{kCat});

    QVariantMap out;
    QVERIFY(s.store->getbackupSpecies(kCat, "male", "adult", out));
    QCOMPARE(out.value("ALB").toList(), entry("g/L", 22.0, 45.0));
    // When the species is not in the backup the caller's map stays as it was.
    QVariantMap untouched{{"keep", 1}};
    QVERIFY(!s.store->getbackupSpecies(kDog, "male", "adult", untouched));
    QCOMPARE(untouched, (QVariantMap{{"keep", 1}}));

    // A second deletion of the same key replaces its backup.
    const QVariantMap edited = analytes({{"ALB", entry("g/L", 1.0, 2.0)}});
    // The cat is gone at this point, so this call creates it anew, and the next deletion meets an
    // older backup under the same key.
    QVERIFY(s.store->setReferenceRange(kCat, "male", "adult", edited));
    QVERIFY(s.store->delSpecies(kCat));
    QCOMPARE(at(parse(readFile(backupFile())), kCat), edited);
}

void TestStore::deleteFailureKeepsBackup()
{
    SmallStore s;
    const QByteArray backup = readFile(backupFile());
    QVERIFY(QFile::remove(userFile()));
    QVERIFY(QDir().mkdir(userFile()));
    QVERIFY(!s.store->delSpecies(kCat));
    // The user file could not be saved, so the cat is still in force and must not be in the backup
    // as well.
    QCOMPARE(readFile(backupFile()), backup);

    // A backup that does not parse makes deletion fail.
    QVERIFY(QDir().rmdir(userFile()));
    TestRoot::writeFile(backupFile(), "{broken");
    // Here the user file's path is free again, which leaves the unreadable backup as the reason
    // for the refusal.
    QVERIFY(!s.store->delSpecies(kCat));
    QVERIFY(s.store->userRanges().contains(kCat));
    QVERIFY(s.store->getbackupSpeciesList().isEmpty());
}

void TestStore::backupRefreshDropsRecreatedSpecies()
{
    TestRoot root;
    const QVariantMap cat = species(analytes());
    TestRoot::writeFile(userFile(), Json::serialize(QVariantMap{{kCat, cat}}));
    TestRoot::writeFile(factoryFile(), "{}");
    // The cat is both in force and in the backup, so it must drop out of the list. The entries for
    // rat and mouse are plain numbers: listing needs only the keys.
    TestRoot::writeFile(backupFile(), Json::serialize(QVariantMap{
                                          {kCat, cat}, {"Lizard", cat}, {"大鼠", 1}, {"小鼠", 1}}));
    ReferenceRangeInterface store(std::make_shared<FakeRangeServices>());
    QCOMPARE(store.getbackupSpeciesList(), (QStringList{"Lizard", "大鼠", "小鼠"}));
    QVERIFY(store.updatebackupSpecies());

    // Before any deletion the list is empty and an empty file now exists.
    QFile::remove(backupFile());
    QVERIFY(store.getbackupSpeciesList().isEmpty());
    QVERIFY(QFile::exists(backupFile()));
    QCOMPARE(readFile(backupFile()), QByteArray());
}

void TestStore::restoreFactoryRanges()
{
    SmallStore s;
    // Overwrites the cat's ALB of 22 to 45 with the fixture's 1 to 2, so finding 22 to 45
    // afterwards proves that the factory values came back.
    QVERIFY(s.store->setReferenceRange(kCat, "male", "adult", analytes()));
    QVERIFY(s.store->delSpecies(kDog));
    QVERIFY(s.store->restorefactoryResultLimit());
    // The backup is gone; the loader opened it again, empty.
    QCOMPARE(readFile(backupFile()), QByteArray());
    // Without the backup the loader adds rat and mouse back.
    QCOMPARE(s.store->userRanges().keys(), (QStringList{"大鼠", "小鼠", kDog, kCat}));
    QCOMPARE(at(s.store->userRanges(), kCat).value("ALB").toList(), entry("g/L", 22.0, 45.0));
    QCOMPARE(parse(readFile(userFile())), s.store->userRanges());
}

void TestStore::restoreWhenTheBackupStays()
{
    SmallStore s;
    QVERIFY(s.store->setReferenceRange(kCat, "male", "adult", analytes()));
    // A folder that is not empty cannot be removed in place of the backup.
    QVERIFY(QFile::remove(backupFile()));
    QVERIFY(QDir().mkpath(backupFile() + "/kept"));
    // False does not mean that nothing happened: the user file is replaced before the backup is
    // removed, so a failure at the second step leaves the first one done.
    QVERIFY(!s.store->restorefactoryResultLimit());
    // The user file is the factory file now, and the ranges in force follow it.
    QCOMPARE(at(s.store->userRanges(), kCat).value("ALB").toList(), entry("g/L", 22.0, 45.0));
    QCOMPARE(parse(readFile(userFile())), s.store->userRanges());
}

void TestStore::restoreWithoutFactoryFile()
{
    SmallStore s;
    QFile::remove(factoryFile());
    const QByteArray user = readFile(userFile());
    QVERIFY(!s.store->restorefactoryResultLimit());
    QCOMPARE(readFile(userFile()), user);
    // The backup must outlive a failed restore, or deleted species would be lost without any
    // factory ranges to replace them.
    QVERIFY(QFile::exists(backupFile()));

    // A factory file that does not parse leaves the ranges in force and their file.
    TestRoot::writeFile(factoryFile(), "not json");
    const QVariantMap ranges = s.store->userRanges();
    QVERIFY(!s.store->restorefactoryResultLimit());
    QCOMPARE(s.store->userRanges(), ranges);
    QCOMPARE(readFile(userFile()), user);
}

void TestStore::speciesPickerOrder()
{
    TestRoot root;
    auto services = std::make_shared<FakeRangeServices>();
    services->referenceBig = 0;
    ReferenceRangeInterface store(services);
    QVERIFY(store.setReferenceRange("K", "male", "adult", analytes()));
    const QStringList builtin{"大象", "猪",   "马",   "奶牛", "山羊", "绵羊", "牛",
                              "猴子", "小鼠", "大鼠", "兔子", "猫",   "狗"};
    // The added species comes before the built-in ones, whose order is fixed and not that of their
    // keys.
    QCOMPARE(store.getSpecies(), QStringList("K") + builtin);

    // Common species move to the end one by one: the cat, then "K", "Gone" is passed over as
    // unknown, then the cat again. The result ends in "K" and the cat, each once.
    services->common = {kCat, "K", "Gone", kCat};
    QStringList expected = builtin;
    expected.removeOne(kCat);
    expected << "K" << kCat;
    QCOMPARE(store.getSpecies(), expected);

    QList<QString> factory{"junk"};
    QVERIFY(store.getfactorySpecies(factory));
    QCOMPARE(factory.size(), 13);
    // The rabbit (U+5154) has the smallest key of the built-in species, unlike in the picker's
    // order. The junk entry is gone, so the list was replaced.
    QCOMPARE(factory.first(), QStringLiteral("兔子"));
}

void TestStore::speciesShowNames()
{
    // Two keys lead to the same shown name, with slashes between its parts; names without such a
    // rule come back unchanged. The calls are static and need no store.
    QCOMPARE(ReferenceRangeInterface::getSpeciesShowName("石斑龟"),
             ReferenceRangeInterface::getSpeciesShowName("石斑龟蛋龟草龟"));
    QCOMPARE(ReferenceRangeInterface::getSpeciesShowName("石斑龟"),
             QStringLiteral("石斑龟/蛋龟/草龟"));
    QCOMPARE(ReferenceRangeInterface::getSpeciesShowName("兔子"), QStringLiteral("兔子"));
    QCOMPARE(ReferenceRangeInterface::getSpeciesShowName("Lizard"), QStringLiteral("Lizard"));
}

void TestStore::numbersKeepTheirKind()
{
    SmallStore s;
    // Integers and doubles are mixed on purpose. The double 22.0 keeps its ".0" and the integer 14
    // stays bare, while doubles are cut to six significant digits: 98.76543 becomes 98.7654 and
    // 2500000.0 becomes 2.5e+06.
    const QVariantMap m = analytes({{"ALB", entry("g/L", 22.0, 14)},
                                    {"ALP", entry("U/L", 8.2, 2500000.0)},
                                    {"ALT", entry("U/L", 98.76543, -3)}});
    QVERIFY(s.store->setReferenceRange(kCat, "male", "adult", m));
    const QByteArray text = readFile(userFile());
    QVERIFY(text.contains(R"("ALB":["g/L",22.0,14],"ALP":["U/L",8.2,2.5e+06],)"
                          R"("ALT":["U/L",98.7654,-3])"));
    // Species keys in raw UTF-8, members sorted, no blank anywhere.
    QVERIFY(text.startsWith("{\"狗\":{\"female\":{\"adult\":{\"ALB\":"));
    QVERIFY(!text.contains(' ') && !text.contains('\n'));

    QVERIFY(s.store->setReferenceRange("a\"b\\c", "male", "adult", analytes()));
    // A quote and a backslash in a key are escaped.
    const QByteArray escaped = "{\"a\\\"b\\\\c\":{\"female\":";
    QVERIFY(TestRoot::readFile(userFile()).startsWith(escaped));
}

void TestStore::latinSpeciesGivesUnitMap()
{
    TestRoot root;
    // Latin letters sort before Chinese characters, so "Lizard" is the first key and its g/dL
    // becomes the unit for ALB in the unit map, with the range set to zero.
    const QVariantMap lizard = species(analytes({{"ALB", entry("g/dL", 1.0, 2.0)}}));
    TestRoot::writeFile(
        userFile(), Json::serialize(QVariantMap{{"Lizard", lizard}, {kCat, species(analytes())}}));
    TestRoot::writeFile(factoryFile(), "{}");
    ReferenceRangeInterface store(std::make_shared<FakeRangeServices>());
    QCOMPARE(store.getUnit("ALB"), QStringLiteral("g/dL"));
    QCOMPARE(store.unitRanges().value("ALB").toList(), (QVariantList{"g/dL", 0.0, 0.0}));
}

// The store needs no widgets, so the tests run on a plain core application without a display.
QTEST_GUILESS_MAIN(TestStore)
#include "tst_store.moc"
