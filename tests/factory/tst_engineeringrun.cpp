// The engineering disc run: the PC uploads a panel script, starts the run
// on it, polls its status and step, and receives every cycle's raw
// samples, which are the simulated FPGA's sample memory.
#include "engineeringbench.h"

#include "config/devicesettingini.h"
#include "factory/engineeringrecords.h"
#include "service/anprojectthread.h"

#include "waituntil.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

quint16 be16(const QByteArray& r, int at)
{
    return static_cast<quint16>(static_cast<unsigned char>(r.at(at)) << 8 |
                                static_cast<unsigned char>(r.at(at + 1)));
}

// Two tests in four plan entries (measuring and control hole of each).
const QByteArray kOneStage = "#test01\n"
                             "$${WISE:1}{SPEED:1200}{START:}{DELAY:5}\n"
                             "&ALB*0*6*26*5*7*10*70*49.4*-8.83*-1*-2*0*0.03*0\n"
                             "&ALT*1*8*29*0*1*5*1000*-6320*1.73*1*-2*0*0*0.25\n";
// An HDL-C test and a script that goes on after its PAUSE command.
const QByteArray kTwoStage = "#test02\n"
                             "$${WISE:1}{SPEED:1200}{START:}{DELAY:5}{PAUSE}"
                             "{WISE:1}{SPEED:1200}{START:}{DELAY:5}\n"
                             "&ALB*0*6*26*5*7*10*70*49.4*-8.83*-1*-2*0*0.03*0\n"
                             "&HDL-C*0*10*26*4*7*0.1*5*3.2*-0.05*-1*-3*0*0.03*0\n";

} // namespace

class TestEngineeringRun : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_bench = std::make_unique<EngineeringBench>();
        QVERIFY(m_bench->started && m_bench->hardware.started && m_bench->pc->isReady());
        m_bench->hardware.disc.setInserted(true);
        QVERIFY(m_bench->open());
    }
    void cleanup() { m_bench.reset(); }

    void oneStageRun();
    void twoStageRun();
    void stopAndRefusals();
    void plannedTimeAndSteps();

private:
    SimFpga& fpga() { return m_bench->hardware.fpga; }
    void upload(const QByteArray& name, const QByteArray& script)
    {
        QVERIFY(m_bench->silent(QByteArray(1, 0x42) + char(name.size()) + name + script).isEmpty());
    }
    QByteArray status() { return m_bench->answer(hex("53"), 0x53); }
    // What a command answers while a run sends its cycles: the records
    // other than the run's own.
    QList<QByteArray> answersBesideRun(const QByteArray& payload)
    {
        QList<QByteArray> out;
        for (const QByteArray& r : m_bench->silent(payload))
            if (!r.startsWith(char(0x54)) && !r.startsWith(char(0x55)))
                out << r;
        return out;
    }
    // The main-stage record of cycle r as the memory holds it.
    QByteArray expectedCycle(unsigned char tag, int first, int count)
    {
        QByteArray out(1, static_cast<char>(tag));
        for (int a = first; a < first + count; ++a)
            for (int channel : {1, 2})
                out += EngineeringRecords::u16(fpga().sample(channel, a));
        return out;
    }

    std::unique_ptr<EngineeringBench> m_bench;
};

void TestEngineeringRun::oneStageRun()
{
    QCOMPARE(status(), hex("5300"));
    QVERIFY(m_bench->silent(hex("56")).isEmpty());
    upload("test01.dvk", kOneStage);
    QVERIFY(QFile::exists(m_bench->root().app("DRAVIK_Project/test01.dvk")));
    m_bench->pc->send(m_bench->topic, "\x51test01");
    QTRY_VERIFY(m_bench->screen->runThread() && m_bench->screen->runThread()->isRunning());
    QCOMPARE(status(), hex("5302"));
    const QByteArray step = m_bench->answer(hex("56"), 0x56);
    QCOMPARE(step.size(), 2);
    QVERIFY(step.at(1) >= 3 && step.at(1) <= 5);
    QTRY_COMPARE_WITH_TIMEOUT(m_bench->pc->tagged(0x54).size(), 40, 60000);
    WAIT_VERIFY(m_bench->screen->runThread()->isFinished());
    const int n = 4;
    const QList<QByteArray> cycles = m_bench->pc->tagged(0x54);
    for (int r = 0; r < cycles.size(); ++r) {
        QCOMPARE(cycles.at(r).size(), 1 + 4 * n);
        QCOMPARE(cycles.at(r), expectedCycle(0x54, r * n + 1, n));
    }
    QVERIFY(be16(cycles.first(), 1) > 0);
    QVERIFY(m_bench->pc->tagged(0x55).isEmpty());
    QCOMPARE(m_bench->screen->runThread()->StepString(), QStringLiteral("检测完毕"));
    QCOMPARE(m_bench->answer(hex("56"), 0x56), hex("5609"));
    QCOMPARE(fpga().beeps(), 1);
    // The finished run's status removes the uploaded scripts, and says so again.
    QCOMPARE(status(), hex("5301"));
    QVERIFY(!QDir(m_bench->root().app("DRAVIK_Project")).exists());
    QCOMPARE(status(), hex("5301"));
}

void TestEngineeringRun::twoStageRun()
{
    DeviceSettingIni::Instance()->setVolume(0);
    upload("test02.dvk", kTwoStage);
    m_bench->pc->send(m_bench->topic, "\x51test02");
    QTRY_COMPARE_WITH_TIMEOUT(m_bench->pc->tagged(0x54).size(), 40, 60000);
    QTRY_COMPARE_WITH_TIMEOUT(m_bench->pc->tagged(0x55).size(), 10, 60000);
    WAIT_VERIFY(m_bench->screen->runThread()->isFinished());
    // The main stage's plan leaves the HDL-C test out: two entries.
    for (const QByteArray& r : m_bench->pc->tagged(0x54))
        QCOMPARE(r.size(), 1 + 4 * 2);
    const QList<QByteArray> hdlc = m_bench->pc->tagged(0x55);
    for (int k = 0; k < hdlc.size(); ++k) {
        QCOMPARE(hdlc.at(k).size(), 9);
        QCOMPARE(hdlc.at(k), expectedCycle(0x55, 2 * k + 1, 2));
    }
    // Every main record came before the first HDL-C record.
    const QList<QByteArray> all = m_bench->pc->records();
    int lastMain = -1;
    int firstHdlc = -1;
    for (int i = 0; i < all.size(); ++i) {
        if (all.at(i).startsWith(char(0x54)))
            lastMain = i;
        if (firstHdlc < 0 && all.at(i).startsWith(char(0x55)))
            firstHdlc = i;
    }
    QVERIFY(lastMain < firstHdlc);
    QCOMPARE(m_bench->screen->runThread()->GetProjectStep(), 9);
    QCOMPARE(fpga().beeps(), 0);
    QVERIFY(m_bench->screen->runThread()->resMap().contains("HDL-C"));
}

void TestEngineeringRun::stopAndRefusals()
{
    // Names that lead out of the panel folder, and a missing panel: nothing starts.
    for (const char* name : {"../Setting", "/etc/passwd", "missing", "a/b"})
        QVERIFY(m_bench->silent(QByteArray("\x51") + name).isEmpty());
    QCOMPARE(status(), hex("5300"));
    upload("test01.dvk", kOneStage);
    upload("test02.dvk", kTwoStage);
    m_bench->pc->send(m_bench->topic, "\x51test01");
    QTRY_VERIFY_WITH_TIMEOUT(m_bench->pc->tagged(0x54).size() >= 2, 60000);
    AnProjectThread* running = m_bench->screen->runThread();
    // A second start while the run goes is refused; the run keeps its panel.
    QVERIFY(answersBesideRun("\x51test02").isEmpty());
    QCOMPARE(m_bench->screen->runThread(), running);
    QVERIFY(running->isRunning());
    QVERIFY(answersBesideRun(hex("52")).isEmpty());
    WAIT_VERIFY(running->isFinished());
    QCOMPARE(running->GetProjectStep(), 10);
    QCOMPARE(running->StepString(), QStringLiteral("检测中止"));
    QVERIFY(m_bench->pc->tagged(0x54).size() < 40);
    QCOMPARE(m_bench->answer(hex("56"), 0x56), hex("560a"));
    // A new start once it has ended.
    m_bench->pc->send(m_bench->topic, "\x51test02");
    // (the new thread may take the ended one's address: it is known by running)
    QTRY_VERIFY(m_bench->screen->runThread()->isRunning());
    QVERIFY(answersBesideRun(hex("52")).isEmpty());
    WAIT_VERIFY(m_bench->screen->runThread()->isFinished());
}

void TestEngineeringRun::plannedTimeAndSteps()
{
    ProjectInfo oneStage;
    oneStage.setName("timing");
    QString script = "{WISE:1}{DELAY:120}{PAUSE}{DELAY:30}";
    oneStage.setMix(script);
    QString alb = "ALB*0*6*26*5*7*10*70*49.4*-8.83*-1*-2*0*0.03*0";
    QVector<TestInfo> tests{TestInfo(alb)};
    oneStage.setTests(tests);
    AnProjectThread first(&oneStage);
    QCOMPARE(first.GetProjectStep(), 3);
    QCOMPARE(first.StepString(), QStringLiteral("初始化完毕"));
    QCOMPARE(first.GetIntendTime(), 305);

    ProjectInfo twoStage = oneStage;
    QString hdlc = "HDL-C*0*10*26*4*7*0.1*5*3.2*-0.05*-1*-3*0*0.03*0";
    tests << TestInfo(hdlc);
    twoStage.setTests(tests);
    AnProjectThread second(&twoStage);
    QCOMPARE(second.GetIntendTime(), 403);
    second.setLot(7);
    QCOMPARE(second.resMap().value("ALB").lot, 7);
    QVERIFY(!second.resMap().contains("HDL-C"));

    // A script that ends with its PAUSE command has no second stage.
    ProjectInfo closed = twoStage;
    QString closing = "{WISE:1}{DELAY:120}{PAUSE}";
    closed.setMix(closing);
    QCOMPARE(AnProjectThread(&closed).GetIntendTime(), 305);

    ProjectInfo unnamed;
    AnProjectThread failed(&unnamed);
    QCOMPARE(failed.GetProjectStep(), 8);
    QCOMPARE(failed.StepString(), QStringLiteral("检测出错"));
}

QTEST_MAIN(TestEngineeringRun)
#include "tst_engineeringrun.moc"
