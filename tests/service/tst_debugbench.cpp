// The debug panels' bench against the simulated instrument, without a
// screen: the rotor's speed, direction and stop, the drawer's outcomes, and
// the photometer's IR level put back after each reference reading.
#include "../run/runbench.h"
#include "waituntil.h"

#include "service/debugbench.h"

#include <QTest>

class TestDebugBench : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_bench = std::make_unique<RunBench>();
        QVERIFY(m_bench->started);
        m_bench->disc().setInserted(true);
    }
    void cleanup() { m_bench.reset(); }

    void spinSetsSpeedAndDirectionAndHaltStopsTheRotor()
    {
        DebugBench bench;
        bench.spin(1200);
        WAIT_VERIFY(board().rotorRunning());
        // The stop is judged on the board's reported speed: it must have
        // reported the rotor turning first, or the halt would find it standing.
        WAIT_VERIFY(bench.rotating());
        QCOMPARE(board().setSpeed(), 1200);
        const int clockwise = board().direction();
        QVERIFY(bench.stopAndWait(60000));
        QVERIFY(!board().rotorRunning());

        bench.spin(600, false);
        WAIT_VERIFY(board().rotorRunning());
        WAIT_VERIFY(bench.rotating());
        QCOMPARE(board().setSpeed(), 600);
        QCOMPARE(board().direction(), 1 - clockwise);
        QVERIFY(bench.haltUntilStanding(100, 60000));
        QVERIFY(!bench.rotating());
    }

    void drawerMovesReportTheBoardsOutcome()
    {
        DebugBench bench;
        QCOMPARE(bench.moveDrawerOut(), DrawerMove::Outcome::Reached);
        QCOMPARE(int(bench.chamberState()), int(DrawerMove::DrawerOut));
        QCOMPARE(bench.moveDrawerIn(), DrawerMove::Outcome::Reached);
        QVERIFY(board().drawerIn());

        board().setDrawerFault(true);
        QCOMPARE(bench.moveDrawerOut(), DrawerMove::Outcome::Fault);
    }

    // Each reference reading is taken at the reference level; the level the
    // caller names is what the photometer keeps afterwards.
    void referenceReadingsPutTheIrLevelBack()
    {
        fpga().setVersion(2, 26);
        fpga().setZeroSource([](quint16 level) { return quint16(level * 20); });
        DebugBench bench;
        bench.setLevel(DebugBench::kIrChannel, 130);
        const int at130 = bench.readCorrection().value(0);
        bench.setLevel(DebugBench::kIrChannel, 90);
        QVERIFY(bench.readCorrection().value(0) != at130);

        bench.irReference(130);
        QCOMPARE(bench.readCorrection().value(0), at130);

        bench.setLevel(DebugBench::kIrChannel, 90);
        QVERIFY(bench.moveDrawerOut() == DrawerMove::Outcome::Reached);
        QVERIFY(bench.ledReading(130).has_value());
        QCOMPARE(bench.readCorrection().value(0), at130);
        WAIT_VERIFY(board().drawerIn());
    }

private:
    SimMainBoard& board() const { return m_bench->board(); }
    SimFpga& fpga() const { return m_bench->fpga(); }

    std::unique_ptr<RunBench> m_bench;
};

QTEST_GUILESS_MAIN(TestDebugBench)
#include "tst_debugbench.moc"
