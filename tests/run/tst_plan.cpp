// The collection plan built from a panel's tests and its sender's words on
// the simulated FPGA.
#include "runbench.h"

#include "run/projectinfctl.h"
#include "run/projectthread.h"

#include <QTest>

namespace {

// Makes a TestInfo from a full line of 15 fields, since a shorter one is refused. The method is 0,
// the limits are 0 and 10 and k is 1; only the holes and wavelengths matter to the plan.
TestInfo test(const QString& name, int hole, int control, int wl1, int wl2)
{
    QString line = QStringLiteral("%1*0*%2*%3*%4*%5*0*10*1*0*0*0*0*0*0")
                       .arg(name)
                       .arg(hole)
                       .arg(control)
                       .arg(wl1)
                       .arg(wl2);
    return TestInfo(line);
}

using Plan = QVector<HoleWaveInfo>;

} // namespace

// Lets QVector<TestInfo> serve as a data column. The macro specialises a Qt template, so it must
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(QVector<TestInfo>)

class TestPlan : public QObject
{
    Q_OBJECT

private slots:
    void planOfAPanel_data()
    {
        QTest::addColumn<QVector<TestInfo>>("tests");
        QTest::addColumn<Plan>("plan");
        // A and B share the control {29, 0, 7}, which appears once; C reads the same hole at other
        // wavelengths and gets its own entry. TBIL1 is derived and adds neither hole.
        QTest::newRow("controls first, each once")
            << QVector<TestInfo>{test("A", 12, 29, 0, 7), test("B", 14, 29, 0, 7),
                                 test("C", 20, 29, 4, 7), test("TBIL1", 21, 26, 1, 2)}
            << Plan{{29, 0, 7}, {29, 4, 7}, {12, 0, 7}, {14, 0, 7}, {20, 4, 7}};
        // Duplicates are dropped among the controls only. A and B both keep {12, 0, 7}, and C's
        // measuring entry stays although it equals a control.
        QTest::newRow("equal measuring entries are kept")
            << QVector<TestInfo>{test("A", 12, 29, 0, 7), test("B", 12, 29, 0, 7),
                                 test("C", 29, 26, 0, 7)}
            << Plan{{29, 0, 7}, {26, 0, 7}, {12, 0, 7}, {12, 0, 7}, {29, 0, 7}};
        QTest::newRow("derived tests only")
            << QVector<TestInfo>{test("FIB1", 6, 29, 0, 8), test("TBIL2", 7, 29, 0, 8),
                                 test("DBIL1", 8, 29, 0, 8), test("DBIL2", 9, 29, 0, 8),
                                 test("TBIL1", 10, 29, 0, 8)}
            << Plan{};
    }
    void planOfAPanel()
    {
        QFETCH(QVector<TestInfo>, tests);
        QFETCH(Plan, plan);
        ProjectInfCtl::PackHoleWaveInf(tests);
        QCOMPARE(ProjectInfCtl::getPackHoleWaveInf(), plan);
        QCOMPARE(int(ProjectInfCtl::getHoleWaveInfSize()), plan.size());
    }

    void hdlcPlanPutsTheMeasuringHoleFirst()
    {
        // The order is the reverse of an ordinary plan, where the controls lead.
        ProjectInfCtl::PackHoleWaveInf_HDL_C(test("HDL-C", 17, 26, 4, 7));
        QCOMPARE(ProjectInfCtl::getPackHoleWaveInf(), (Plan{{17, 4, 7}, {26, 4, 7}}));
        QCOMPARE(int(ProjectInfCtl::getHoleWaveInfSize()), 2);
    }

    void senderWritesCountModeAndTable_data()
    {
        QTest::addColumn<Plan>("plan");
        QTest::addColumn<QList<quint32>>("words");
        // The entry count goes to 0x12 and the mode to 0x11, then follows one table word per entry
        // with its index, its hole and the wavelengths in one byte, the second in the high half: 4
        // and 7 give 0x74, 0 and 8 give 0x80.
        QTest::newRow("two entries") << Plan{{29, 4, 7}, {12, 0, 8}}
                                     << spiWords({{0x00, 0x12, 0x00, 2},
                                                  {0x00, 0x11, 0x00, 0x00},
                                                  {0x01, 0, 29, 0x74},
                                                  {0x01, 1, 12, 0x80}});
        // An empty plan still writes its count and mode, with no table words after them.
        QTest::newRow("empty plan")
            << Plan{} << spiWords({{0x00, 0x12, 0x00, 0}, {0x00, 0x11, 0x00, 0}});
    }
    void senderWritesCountModeAndTable()
    {
        QFETCH(Plan, plan);
        QFETCH(QList<quint32>, words);
        RunBench bench;
        QVERIFY(bench.started);
        // Created before the log is cleared, so that nothing it may write on creation counts as
        // part of the plan.
        SPIdataThread::Instance();
        bench.fpga().clearLog();
        QVERIFY(ProjectThread::sendPlan(plan, 1));
        QCOMPARE(bench.fpga().writtenWords(), words);
        QCOMPARE(bench.fpga().registerValue(0x12), quint16(plan.size()));
    }

    void aSenderSendsOnce()
    {
        RunBench bench;
        QVERIFY(bench.started);
        ProjectInfCtl sender(Plan{{29, 0, 7}});
        sender.Start();
        QVERIFY(sender.wait(5000));
        QVERIFY(sender.IsSendSucess());
        bench.fpga().clearLog();
        // The second start on the same object must write nothing and report no success; a new plan
        // needs a new sender.
        sender.Start();
        // Once any run a second start began has ended, all it sent is in.
        QVERIFY(sender.wait(5000));
        QVERIFY(!sender.IsSendSucess());
        QVERIFY(bench.fpga().writtenWords().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPlan)
#include "tst_plan.moc"
