// A run's thread looks the ranges up through SysCfg::getLimitMap while the
// screens save and convert them on the GUI thread: every answer is a whole
// table in one set of units, never a table half-way through a change.
#include "testroot.h"

#include "config/devicesettingini.h"
#include "config/syscfg.h"
#include "refrange/referencerangeinterface.h"
#include "refrange/unitchoices.h"
#include "refrange/unitconversion.h"
#include "store/sqliteinterface.h"

#include <QMutex>
#include <QThread>
#include <QtTest>

#include <atomic>

namespace {

const QString kDog = QStringLiteral("狗");

// What is wrong with one answer, or an empty string for a whole table.
QString faultOf(const QMap<QString, QVariant>& table)
{
    // The checks go from coarse to fine and stop at the first fault: the count, then the unit
    // system, then the enzyme unit.
    if (table.size() != 40)
        return QStringLiteral("%1 analytes").arg(table.size());
    QSet<QString> systems;
    for (const UnitConversion::Step& si : UnitConversion::unitSystemSteps(UnitConversion::SI)) {
        const QVariantList entry = table.value(si.analyte).toList();
        if (entry.size() != 3)
            return si.analyte + QStringLiteral(" has no whole entry");
        // An entry whose first item is the SI unit counts as SI, whatever else it holds as
        // conventional. A table read half-way through a conversion puts both words in the set, so
        // a size of 1 means one system throughout.
        systems << (entry.first().toString() == si.unit ? QStringLiteral("SI")
                                                        : QStringLiteral("conventional"));
    }
    if (systems.size() != 1)
        return QStringLiteral("units of both systems");
    // Enzymes are judged apart because their unit is chosen apart from the unit system. Here it is
    // the unit text itself that must agree.
    QSet<QString> enzymeUnits;
    for (const UnitConversion::Step& step :
         UnitConversion::enzymeSteps(UnitConversion::UnitsPerLitre, UnitConversion::Microkatal))
        enzymeUnits << table.value(step.analyte).toList().value(0).toString();
    if (enzymeUnits.size() != 1)
        return QStringLiteral("enzymes in two units");
    return {};
}

} // namespace

class TestStoreThreads : public QObject
{
    Q_OBJECT

private slots:
    void lookupsSeeWholeTables();
};

void TestStoreThreads::lookupsSeeWholeTables()
{
    TestRoot root;
    SqliteInterface::Instance()->addschema();
    SysCfg* config = SysCfg::Instance();
    ReferenceRangeInterface* store = ReferenceRangeInterface::Instance();

    // The two atomics are shared by both threads without a lock; the list of faults needs the
    // mutex while the thread runs.
    std::atomic<bool> stop{false};
    std::atomic<int> lookups{0};
    QMutex faultsLock;
    QStringList faults;
    // The dog's table, and the empty table of a species nobody keeps.
    std::unique_ptr<QThread> run(QThread::create([&] {
        while (!stop) {
            for (const QString& species : {kDog, QStringLiteral("渡渡鸟")}) {
                // A new map for each lookup, so that entries of the last answer can't hide one
                // missing from this.
                QMap<QString, QVariant> table;
                config->getLimitMap(species, QStringLiteral("male"), -1, table);
                const QString fault = faultOf(table);
                if (!fault.isEmpty()) {
                    QMutexLocker locker(&faultsLock);
                    faults << species + QStringLiteral(": ") + fault;
                }
                ++lookups;
            }
        }
    }));
    run->start();

    QMap<QString, QVariant> table;
    store->getReferenceRange(kDog, QStringLiteral("male"), QStringLiteral("adult"), table);
    for (int round = 0; round < 4; ++round) {
        // The limits move with the round, 0 to 100 up to 3 to 103, so each save changes the table.
        // The unit is asked of the store, to match the units in force.
        table.insert(QStringLiteral("ALT"),
                     QVariantList{store->getUnit("ALT"), round, 100 + round});
        QVERIFY(
            store->setReferenceRange(kDog, QStringLiteral("male"), QStringLiteral("adult"), table));
        // Both settings go away from their first value and back, so a round makes four conversions
        // under the running lookups and ends in the units it began with.
        UnitChoices::storeUnitSystem(UnitConversion::Conventional);
        UnitChoices::storeEnzymeUnit(UnitConversion::Microkatal);
        UnitChoices::storeUnitSystem(UnitConversion::SI);
        UnitChoices::storeEnzymeUnit(UnitConversion::UnitsPerLitre);
        // Read again after the conversions, so that the next round saves what the store now holds
        // and not a copy from before them.
        store->getReferenceRange(kDog, QStringLiteral("male"), QStringLiteral("adult"), table);
    }
    stop = true;
    run->wait();

    // The thread has ended by now, so the list is read without the mutex; five faults are enough
    // to show.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 5).join('\n')));
    // Keeps the test from passing because the thread hardly ran: with two lookups a pass, this
    // asks for more than 50 passes.
    QVERIFY(lookups > 100);
    QCOMPARE(DeviceSettingIni::Instance()->getUnittype(), 1);
    ReferenceRangeInterface::resetInstanceForTest();
    SqliteInterface::resetInstanceForTest();
}

// No widget is built here, so an application object without a GUI will do.
QTEST_GUILESS_MAIN(TestStoreThreads)
#include "tst_storethreads.moc"
