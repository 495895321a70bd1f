/*
 * Checks the CalibrateInfo store through its public calls and through the bytes it leaves in its
 * two JSON files. Each test starts in a new TestRoot with the clock set to 10 June 2025. A test
 * either writes a file and then asks for the instance, which loads it, or saves through
 * setCalibtrate and reads the file back. Loading applies the age and renaming rules and writes the
 * result back, while merging does neither, so the order of writing a file and calling Instance()
 * or reload() matters.
 */
#include "calc/calibrateinfo.h"
#include "common/json.h"
#include "config/devicesettingini.h"
#include "platform/clock.h"
#include "testroot.h"

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <memory>
#include <unistd.h>

namespace {

const char kCalFile[] = "calibration_curve.json";
const char kImmCalFile[] = "immcalibration_curve.json";

// The same trees written by Python's json module:
// json.dumps(tree, ensure_ascii=False, separators=(",", ":"), sort_keys=True)
const char kPythonCalibrations[] =
    "{\"A \\\"q\\\"\\\\b\\tc\":{\"GLU\":{\"241231\":[3,0.0]}},\"生化12项\":{\"ALB\":{"
    "\"250115\":[2.0,-0.5,7],\"250401\":[1.1,0.2]},\"tCO2\":{\"250301\":[0.98765,1e-05]}}}";
const char kPythonImmCalibrations[] =
    "{\"12\":{\"1\":{\"250501\":[1.5,2.25,-3.0,4]},\"CT\":{\"250502\":[100.0,200.5,300.25,0.001]}"
    "}}";

// Builds the innermost level of a tree, lot key to number list. A lot given twice keeps the later
// list, because insert replaces.
QVariantMap lots(std::initializer_list<std::pair<QString, QVariantList>> entries)
{
    QVariantMap map;
    for (const auto& [lot, list] : entries)
        map.insert(lot, list);
    return map;
}

// Wraps the lots in the two outer levels, panel then test, which gives the nesting the files have:
// {"A":{"ALB":{"250401":[1.1,0.2]}}}.
QVariantMap tree(const QString& panel, const QString& test, const QVariantMap& lotMap)
{
    return {{panel, QVariantMap{{test, lotMap}}}};
}

} // namespace

// Qt Test runs the private slots as tests, calling init() before and cleanup() after each one and
// each data row. A slot ending in _data supplies the rows for its namesake.
class CalibrateInfoTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fileBytesMatchPython();
    void immunoassayFileRoundTrip();
    void savedNumbersKeepSixDigits();
    void ageRule_data();
    void ageRule();
    void outdatedPanelDisappears();
    void testRenamesOnLoad();
    void unreadableFiles();
    void lookups();
    void panelAndLotQueries();
    void mergeRules();
    void addEntry();
    void lineThroughTwoPoints();
    void deleteChangesNothing();
    void concurrentSavesKeepWholeFiles();
    void failedSaveLeavesTheStoreUnchanged();
    void failedSaveKeepsTheOldFile();

private:
    QString file(const char* name) const { return m_root->app(name); }
    QByteArray contents(const char* name) const { return TestRoot::readFile(file(name)); }
    // Drops the current instance so that the next one has to read the files again. Continue with
    // the returned pointer, not one fetched earlier.
    CalibrateInfo* reload()
    {
        CalibrateInfo::resetInstanceForTest();
        return CalibrateInfo::Instance();
    }

    std::unique_ptr<TestRoot> m_root;
};

void CalibrateInfoTest::init()
{
    m_root = std::make_unique<TestRoot>();
    // Lot keys start with year and month, and the load compares them with this clock. In June 2025
    // lots from 2406 onwards survive a load.
    Clock::setNow(QDateTime(QDate(2025, 6, 10), QTime(9, 0)));
}

void CalibrateInfoTest::cleanup()
{
    m_root.reset();
}

void CalibrateInfoTest::fileBytesMatchPython()
{
    CalibrateInfo* store = CalibrateInfo::Instance();
    // Creating the store over an empty folder must not create a file.
    QVERIFY(!QFile::exists(file(kCalFile)));
    QVERIFY(store->setCalibtrate(tree("A", "ALB", lots({{"250401", {1.1, 0.2}}}))));
    QCOMPARE(contents(kCalFile), QByteArray("{\"A\":{\"ALB\":{\"250401\":[1.1,0.2]}}}"));

    // Without removing the file, the reloaded store would start with panel A and the next save
    // would merge it into the expected bytes.
    QVERIFY(QFile::remove(file(kCalFile)));
    CalibrateInfo* fresh = reload();
    QVariantMap data;
    // The lots are given out of order on purpose of the check: the saved text must have 250115
    // before 250401. Whole doubles keep their ".0" while integers such as 7 stay bare.
    data.insert("生化12项",
                QVariantMap{{"ALB", lots({{"250401", {1.1, 0.2}}, {"250115", {2.0, -0.5, 7}}})},
                            {"tCO2", lots({{"250301", {0.98765, 1e-05}}})}});
    data.insert("A \"q\"\\b\tc", QVariantMap{{"GLU", lots({{"241231", {3, 0.0}}})}});
    QVERIFY(fresh->setCalibtrate(data));
    QCOMPARE(QString::fromUtf8(contents(kCalFile)), QString::fromUtf8(kPythonCalibrations));
}

void CalibrateInfoTest::immunoassayFileRoundTrip()
{
    QVERIFY(TestRoot::writeFile(file(kImmCalFile), kPythonImmCalibrations));
    CalibrateInfo* store = CalibrateInfo::Instance();
    // The load must leave these bytes as they were, including "-3.0" and "100.0", which would
    // differ if doubles lost their fraction.
    QCOMPARE(contents(kImmCalFile), QByteArray(kPythonImmCalibrations));
    double c[4];
    QVERIFY(store->IsTestImmCalibrated("12", "CT", "250502", c[0], c[1], c[2], c[3]));
    QCOMPARE(c[1], 200.5);
    QCOMPARE(c[3], 0.001);
    // The four list items come back in order, and the integer 4 at the end is read as a double.
    QVERIFY(store->IsTestImmCalibrated("12", "1", "250501", c[0], c[1], c[2], c[3]));
    QCOMPARE(c[3], 4.0);
    // The immunoassay tree is not a biochemistry tree.
    QVERIFY(store->calibrations().isEmpty());
}

void CalibrateInfoTest::savedNumbersKeepSixDigits()
{
    CalibrateInfo::Instance()->setCalibtrate(
        tree("A", "ALB", lots({{"250401", {1.2345678, 2.0}}})));
    // Six significant digits turn 1.2345678 into 1.23457, and 2.0 is not shortened to 2.
    QVERIFY(contents(kCalFile).contains("[1.23457,2.0]"));
    double k = 0;
    double b = 0;
    // Reloading makes k come from the file, so the rounded value is what a later start would use.
    QVERIFY(reload()->IsTestCalibrated("A", "ALB", "250401", k, b));
    QCOMPARE(k, 1.23457);
    QCOMPARE(b, 2.0);
}

void CalibrateInfoTest::ageRule_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("lot");
    QTest::addColumn<bool>("kept");

    // Age is counted in calendar months, and up to 12 are allowed. January 2024 minus January 2023
    // is 12, kept even on the 31st; February 2024 gives 13, dropped.
    QTest::newRow("a year old") << QDate(2024, 1, 1) << "230112" << true;
    QTest::newRow("a year old, end of month") << QDate(2024, 1, 31) << "230112" << true;
    QTest::newRow("a year and a month") << QDate(2024, 2, 1) << "230112" << false;
    // December 2022 to January 2024 is 13 months, so the count has to carry over the year
    // boundary.
    QTest::newRow("across the year") << QDate(2024, 1, 15) << "221201" << false;
    QTest::newRow("this month") << QDate(2024, 1, 15) << "240101" << true;
    // A lot ahead of the clock has a negative age and is kept.
    QTest::newRow("in the future") << QDate(2024, 1, 15) << "261201" << true;
    // Keys from which no year and month can be read are dropped, not kept as undated.
    QTest::newRow("not digits") << QDate(2024, 1, 15) << "24a101" << false;
    QTest::newRow("short key") << QDate(2024, 1, 15) << "24" << false;
}

void CalibrateInfoTest::ageRule()
{
    QFETCH(QDate, today);
    QFETCH(QString, lot);
    QFETCH(bool, kept);

    // The clock must be set before Instance(), because the age rule runs during the load.
    Clock::setNow(QDateTime(today, QTime(12, 0)));
    // Lot 990101 counts as 2099, so it stays in every row and keeps the panel and test from
    // becoming empty.
    const QVariantMap data{
        {"A", QVariantMap{{"ALB", lots({{lot, {1.0, 2.0}}, {"990101", {3, 4}}})}}}};
    QVERIFY(TestRoot::writeFile(file(kCalFile), Json::serialize(data)));
    CalibrateInfo* store = CalibrateInfo::Instance();
    double k = 0;
    double b = 0;
    QCOMPARE(store->IsTestCalibrated("A", "ALB", lot, k, b), kept);
    // The quotes make the search match a whole key, which matters for the short lot "24".
    QCOMPARE(contents(kCalFile).contains("\"" + lot.toUtf8() + "\""), kept);
    QVERIFY(store->IsTestCalibrated("A", "ALB", "990101", k, b));
}

void CalibrateInfoTest::outdatedPanelDisappears()
{
    // In June 2025 these lots of panel Old are 29 and 25 months old. With both gone its tests are
    // empty, and the emptied tests and panel must go too.
    QVERIFY(TestRoot::writeFile(file(kCalFile), "{\"Old\":{\"ALB\":{\"230101\":[1,2]},\"GLU\":{"
                                                "\"230501\":[1,2]}},\"New\":{\"ALB\":{\"250501\":"
                                                "[1.5,2]}}}"));
    CalibrateInfo* store = CalibrateInfo::Instance();
    QVERIFY(!store->getCalibratename("Old"));
    QCOMPARE(contents(kCalFile), QByteArray("{\"New\":{\"ALB\":{\"250501\":[1.5,2]}}}"));
}

void CalibrateInfoTest::testRenamesOnLoad()
{
    // Each old name has one new name: PHOS to P, Ca2+ to Ca, Mg2+ to Mg, GSP to FRU and CO2 to
    // tCO2. Panel A holds both CO2 and tCO2 to provoke a clash; panel B holds tCO2 alone.
    QVERIFY(TestRoot::writeFile(
        file(kCalFile),
        "{\"A\":{\"PHOS\":{\"250501\":[1,2]},\"Ca2+\":{\"250501\":[3,4]},\"Mg2+\":{\"250501\":[5,"
        "6]},\"GSP\":{\"250501\":[7,8]},\"CO2\":{\"250502\":[9,10]},\"tCO2\":{\"250101\":[11,12]}"
        "},\"B\":{\"tCO2\":{\"250101\":[13,14]}}}"));
    CalibrateInfo* store = CalibrateInfo::Instance();
    const QVariantMap panel = store->calibrations().value("A").toMap();
    QCOMPARE(panel.keys(), (QStringList{"Ca", "FRU", "Mg", "P", "tCO2"}));
    // The renamed CO2 entry replaces the existing tCO2 whole, so lot 250101 disappears. It is only
    // five months old, so the age rule is not the cause.
    QCOMPARE(panel.value("tCO2").toMap().keys(), QStringList{"250502"});
    QCOMPARE(store->calibrations().value("B").toMap().keys(), QStringList{"tCO2"});
    // The new names are also written to the file during the load.
    QVERIFY(contents(kCalFile).startsWith("{\"A\":{\"Ca\":{\"250501\":[3,4]},\"FRU\""));
}

void CalibrateInfoTest::unreadableFiles()
{
    // Missing: empty store, nothing written.
    CalibrateInfo* store = CalibrateInfo::Instance();
    QVERIFY(store->calibrations().isEmpty());
    QVERIFY(!QFile::exists(file(kCalFile)));
    QVERIFY(!QFile::exists(file(kImmCalFile)));

    // Not JSON: empty store, the file stays until the next save.
    QVERIFY(TestRoot::writeFile(file(kCalFile), "{\"A\": [broken"));
    store = reload();
    // An explicit load reports the parse failure through its return value.
    QVERIFY(!store->loadfromCalfile());
    QVERIFY(store->calibrations().isEmpty());
    QCOMPARE(contents(kCalFile), QByteArray("{\"A\": [broken"));
    QVERIFY(store->setCalibtrate(tree("A", "ALB", lots({{"250401", {1, 2}}}))));
    QCOMPARE(contents(kCalFile), QByteArray("{\"A\":{\"ALB\":{\"250401\":[1,2]}}}"));

    // Not an object: an empty store, written back as "{}".
    QVERIFY(TestRoot::writeFile(file(kImmCalFile), "[1,2,3]"));
    store = reload();
    QVERIFY(store->immCalibrations().isEmpty());
    QCOMPARE(contents(kImmCalFile), QByteArray("{}"));
}

void CalibrateInfoTest::lookups()
{
    // These lots cover a list that is too short, one that is too long, a value that is no list,
    // and numbers held as text.
    QVERIFY(TestRoot::writeFile(
        file(kCalFile), "{\"A\":{\"ALB\":{\"250401\":[1.02],\"250402\":[1.02,-0.5,7],\"250403\":"
                        "\"text\",\"250404\":[\"1.5\",\"x\"]}}}"));
    QVERIFY(TestRoot::writeFile(
        file(kImmCalFile), "{\"7\":{\"1\":{\"250401\":[1,2,3]},\"2\":{\"250401\":[1,2,3,4,5]}}}"));
    CalibrateInfo* store = CalibrateInfo::Instance();
    // Starting at 9 shows that a failed lookup sets the outputs to zero and does not leave them
    // alone.
    double k = 9;
    double b = 9;
    QVERIFY(!store->IsTestCalibrated("A", "ALB", "250401", k, b));
    // The single number 1.02 is not handed out: a lookup needs two items or gives nothing.
    QCOMPARE(k, 0.0);
    QCOMPARE(b, 0.0);
    QVERIFY(store->IsTestCalibrated("A", "ALB", "250402", k, b));
    QCOMPARE(k, 1.02);
    QCOMPARE(b, -0.5);
    QVERIFY(!store->IsTestCalibrated("A", "ALB", "250403", k, b));
    // Text items are converted, and "x", which is no number, becomes 0 without making the lookup
    // fail.
    QVERIFY(store->IsTestCalibrated("A", "ALB", "250404", k, b));
    QCOMPARE(k, 1.5);
    QCOMPARE(b, 0.0);
    // One miss at each level: panel, test, then lot.
    QVERIFY(!store->IsTestCalibrated("B", "ALB", "250402", k, b));
    QVERIFY(!store->IsTestCalibrated("A", "GLU", "250402", k, b));
    QVERIFY(!store->IsTestCalibrated("A", "ALB", "250499", k, b));

    double c[4] = {9, 9, 9, 9};
    // Immunoassay lookups need four items. Three fail and zero the outputs, while a fifth is
    // ignored.
    QVERIFY(!store->IsTestImmCalibrated("7", "1", "250401", c[0], c[1], c[2], c[3]));
    QCOMPARE(c[0], 0.0);
    QVERIFY(store->IsTestImmCalibrated("7", "2", "250401", c[0], c[1], c[2], c[3]));
    QCOMPARE(c[3], 4.0);
}

void CalibrateInfoTest::panelAndLotQueries()
{
    CalibrateInfo* store = CalibrateInfo::Instance();
    QVariantMap data = tree("A", "ALB", lots({{"250401", {1, 2}}}));
    data["A"] = QVariantMap{{"ALB", lots({{"250401", {1, 2}}})},
                            {"GLU", lots({{"250401", {3, 4}}, {"250402", {5, 6}}})}};
    data["B"] = QVariantMap{{"ALB", lots({{"250402", {7, 8}}})}};
    QVERIFY(store->setCalibtrate(data));

    QVERIFY(store->getCalibratename("A"));
    QVERIFY(!store->getCalibratelot("C", "250401"));
    QVERIFY(!store->getCalibratename("C"));
    // Lot 250402 exists only under GLU, so the query must look through all tests of the panel.
    QVERIFY(store->getCalibratelot("A", "250402"));
    QVERIFY(!store->getCalibratelot("B", "250401"));

    // The stale key must vanish, since getCalibrate replaces the caller's map. It then holds one
    // entry per test that has the lot, and is empty for an unknown panel.
    QMap<QString, QVariant> found{{"stale", 1}};
    store->getCalibrate("A", "250401", found);
    QCOMPARE(found.keys(), (QStringList{"ALB", "GLU"}));
    QCOMPARE(found.value("GLU").toList(), (QVariantList{3, 4}));
    store->getCalibrate("C", "250401", found);
    QVERIFY(found.isEmpty());

    QStringList panels;
    QVERIFY(store->getCalibratedTest(panels));
    QCOMPARE(panels, (QStringList{"A", "B"}));
}

void CalibrateInfoTest::mergeRules()
{
    CalibrateInfo* store = CalibrateInfo::Instance();
    QVariantMap first;
    first["A"] = QVariantMap{{"ALB", lots({{"250401", {1, 2}}, {"250402", {3, 4}}})},
                             {"GLU", lots({{"250401", {5, 6}}})}};
    QVERIFY(store->setCalibtrate(first));

    QVariantMap second;
    second["A"] = QVariantMap{{"ALB", lots({{"250402", {30, 40}}, {"250403", {7, 8}}})},
                              {"BUN", lots({{"250401", {9, 10}}})}};
    second["B"] = QVariantMap{{"ALB", lots({{"250401", {11, 12}}})}};
    // Merging works lot by lot: 250402 is replaced by [30,40], 250401 and GLU stay, and BUN and
    // panel B are added.
    QVERIFY(store->setCalibtrate(second));

    QCOMPARE(contents(kCalFile),
             QByteArray("{\"A\":{\"ALB\":{\"250401\":[1,2],\"250402\":[30,40],\"250403\":[7,8]},"
                        "\"BUN\":{\"250401\":[9,10]},\"GLU\":{\"250401\":[5,6]}},\"B\":{\"ALB\":{"
                        "\"250401\":[11,12]}}}"));
    // A merge applies no age rule and no renaming.
    QVERIFY(store->setCalibtrate(tree("A", "PHOS", lots({{"100101", {1, 1}}}))));
    // Lot 100101 is from January 2010, 185 months back. The next load would drop it.
    QVERIFY(contents(kCalFile).contains("\"PHOS\":{\"100101\":[1,1]}"));
}

void CalibrateInfoTest::addEntry()
{
    CalibrateInfo* store = CalibrateInfo::Instance();
    QVERIFY(store->setCalibtrate(tree("A", "ALB", lots({{"250401", {1, 2}}}))));
    const QByteArray saved = contents(kCalFile);

    // An entry can only be added where its panel and test already exist; only the lot may be new.
    CalibrateInfo::CalInfo missingPanel{"B", "ALB", "250401", 5, 6};
    QVERIFY(!store->addCalibrateInfo(missingPanel));
    CalibrateInfo::CalInfo missingTest{"A", "GLU", "250401", 5, 6};
    QVERIFY(!store->addCalibrateInfo(missingTest));
    CalibrateInfo::CalInfo entry{"A", "ALB", "250409", 5, 6};
    QVERIFY(store->addCalibrateInfo(entry));
    double k = 0;
    double b = 0;
    QVERIFY(store->IsTestCalibrated("A", "ALB", "250409", k, b));
    QCOMPARE(k, 5.0);
    // Adding changes memory alone. The file follows when saveCalfile() is called.
    QCOMPARE(contents(kCalFile), saved);
    QVERIFY(store->saveCalfile());
    QVERIFY(contents(kCalFile).contains("\"250409\":[5.0,6.0]"));
}

void CalibrateInfoTest::lineThroughTwoPoints()
{
    CalibrateInfo* store = CalibrateInfo::Instance();
    // A point is stored as (y, x), and the result as (slope, intercept). Here the slope is (20 -
    // 10) / (4 - 2) = 5 and the intercept 10 - 5 * 2 = 0.
    CalibrateInfo::calibrateParameter p1{10, 2};
    CalibrateInfo::calibrateParameter p2{20, 4};
    CalibrateInfo::calibrateParameter line = store->calc(p1, p2);
    QCOMPARE(line.first, 5.0);
    QCOMPARE(line.second, 0.0);

    // y = 3 x + 2 through (1, 5) and (3, 11).
    CalibrateInfo::calibrateParameter q1{5, 1};
    CalibrateInfo::calibrateParameter q2{11, 3};
    line = store->calc(q1, q2);
    QCOMPARE(line.first, 3.0);
    QCOMPARE(line.second, 2.0);

    // Both points have x = 2, so no slope exists and the result is 0 and 0, not a division by
    // zero.
    CalibrateInfo::calibrateParameter same{30, 2};
    line = store->calc(p1, same);
    QCOMPARE(line.first, 0.0);
    QCOMPARE(line.second, 0.0);
}

void CalibrateInfoTest::deleteChangesNothing()
{
    CalibrateInfo* store = CalibrateInfo::Instance();
    QVERIFY(store->setCalibtrate(tree("A", "ALB", lots({{"250401", {1, 2}}}))));
    const QByteArray saved = contents(kCalFile);
    QString name = "A";
    // The call returns false even though panel A exists, and both memory and file keep it.
    QVERIFY(!store->delCalibrateData(name));
    QVERIFY(store->getCalibratename("A"));
    QCOMPARE(contents(kCalFile), saved);
}

void CalibrateInfoTest::concurrentSavesKeepWholeFiles()
{
    // Run threads seeding pairs while another thread merges downloads and a
    // reader looks lots up: every save is whole and nothing is lost.
    CalibrateInfo* store = CalibrateInfo::Instance();
    const int writers = 4;
    const int entries = 40;
    QList<QThread*> threads;
    for (int w = 0; w < writers; ++w) {
        // Each writer fills its own panel with 40 tests of its own, so no save overwrites
        // another's entry and a missing one means a lost merge.
        threads << QThread::create([store, w] {
            for (int i = 0; i < entries; ++i) {
                store->setCalibtrate(
                    tree(QString("P%1").arg(w), QString("T%1").arg(i),
                         lots({{QString::number(250400 + i), {double(w), double(i)}}})));
            }
        });
    }
    threads << QThread::create([store] {
        double k = 0;
        double b = 0;
        // The results are ignored because P0 may not have T1 yet; the loop only reads while the
        // writers change the tree.
        for (int i = 0; i < 500; ++i)
            store->IsTestCalibrated("P0", "T1", "250401", k, b);
    });
    for (QThread* thread : threads)
        thread->start();
    for (QThread* thread : threads) {
        QVERIFY(thread->wait(60000));
        // QThread::create leaves the thread to the caller, and it may only be deleted once it has
        // finished.
        delete thread;
    }

    bool ok = false;
    const QVariantMap saved = Json::parse(contents(kCalFile), &ok).toMap();
    QVERIFY(ok);
    QCOMPARE(saved.size(), writers);
    for (int w = 0; w < writers; ++w)
        QCOMPARE(saved.value(QString("P%1").arg(w)).toMap().size(), entries);
    // The values are small whole numbers, so six-digit rounding cannot make the file differ from
    // memory.
    QCOMPARE(saved, store->calibrations());
    // No temporary file is left beside it.
    QCOMPARE(QDir(m_root->app()).entryList({"*calibration_curve*"}, QDir::Files),
             QStringList{kCalFile});
}

void CalibrateInfoTest::failedSaveLeavesTheStoreUnchanged()
{
    // A folder where the file belongs cannot be replaced by a file.
    QVERIFY(QDir().mkpath(file(kCalFile)));
    CalibrateInfo* store = CalibrateInfo::Instance();
    QVERIFY(!store->setCalibtrate(tree("A", "GLU", lots({{"250401", {3, 4}}}))));
    QVERIFY(QFileInfo(file(kCalFile)).isDir());
    // Later runs never use lines the operator was told were not saved.
    double k = 0;
    double b = 0;
    // The failed save must also leave the new lot out of memory, not just out of the file.
    QVERIFY(!store->IsTestCalibrated("A", "GLU", "250401", k, b));
    QVERIFY(store->calibrations().isEmpty());
}

void CalibrateInfoTest::failedSaveKeepsTheOldFile()
{
    if (::geteuid() == 0)
        QSKIP("the superuser writes into read-only folders");
    CalibrateInfo* store = CalibrateInfo::Instance();
    QVERIFY(store->setCalibtrate(tree("A", "ALB", lots({{"250401", {1, 2}}}))));
    const QByteArray saved = contents(kCalFile);

    QFile folder(m_root->app());
    const QFile::Permissions permissions = folder.permissions();
    // Without write permission on the folder no file can be created or replaced in it, though the
    // existing one could still be written in place. The save must therefore fail here.
    QVERIFY(folder.setPermissions(QFile::ReadOwner | QFile::ExeOwner));
    const bool written = store->setCalibtrate(tree("A", "GLU", lots({{"250401", {3, 4}}})));
    // Permissions are restored before the result is checked, because a failing QVERIFY returns at
    // once and would leave the folder read-only for the cleanup.
    QVERIFY(folder.setPermissions(permissions));

    QVERIFY(!written);
    QCOMPARE(contents(kCalFile), saved);
}

// Runs on QCoreApplication, so no display is needed. The .moc include after it is required because
// the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(CalibrateInfoTest)
#include "tst_calibrateinfo.moc"
