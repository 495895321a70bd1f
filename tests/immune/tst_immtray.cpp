// The immunoassay module as the immune screens drive it, without a screen:
// a closed link sends nothing and says so, and the module's answers come
// to the screen's thread as the tray's signals.
#include "immroadbench.h"
#include "waituntil.h"

#include "immune/immtray.h"

#include <QSignalSpy>
#include <QtTest>

class TestImmTray : public QObject
{
    Q_OBJECT

private slots:
    void closedLinkSendsNothing();
    void movesAndVolumeAreAnswered();
    void silentModuleReportsNoAnswer();
};

// The screens show the closed link's fault on a false answer instead of
// waiting for a tray that was never asked to move.
void TestImmTray::closedLinkSendsNothing()
{
    ImmRoadBench bench;
    QVERIFY(!ImmTray::linkOpen());
    QVERIFY(!ImmTray::moveOut());
    QVERIFY(!ImmTray::moveIn());
    QVERIFY(!ImmTray::askState());
    QVERIFY(!ImmTray::setVolume());
    QCOMPARE(bench.module()->trayPosition(), int(ImmuneProtocol::TrayIsIn));
}

void TestImmTray::movesAndVolumeAreAnswered()
{
    ImmRoadBench bench;
    bench.module()->setIdentity(QStringLiteral("13"), QStringLiteral("IMM2412000042"));
    QVERIFY(bench.connectModule());
    ImmTray tray;
    QSignalSpy out(&tray, &ImmTray::movedOut);
    QSignalSpy in(&tray, &ImmTray::movedIn);
    QSignalSpy volume(&tray, &ImmTray::volumeSet);
    QSignalSpy silent(&tray, &ImmTray::noAnswer);

    QVERIFY(ImmTray::moveOut());
    WAIT_COMPARE(out.count(), 1);
    WAIT_VERIFY(ImmTray::askState() && ImmTray::isOut());
    QVERIFY(ImmTray::setVolume());
    WAIT_COMPARE(volume.count(), 1);
    QVERIFY(ImmTray::moveIn());
    WAIT_COMPARE(in.count(), 1);
    WAIT_VERIFY(ImmTray::askState() && ImmTray::isIn());
    QVERIFY(!ImmTray::isOut());
    QCOMPARE(out.count(), 1);
    QVERIFY(silent.isEmpty());
    QCOMPARE(ImmTray::machineId(), QStringLiteral("IMM2412000042"));
    QCOMPARE(ImmTray::hardwareVersion(), QStringLiteral("13"));
}

void TestImmTray::silentModuleReportsNoAnswer()
{
    ImmRoadBench bench;
    QVERIFY(bench.connectModule());
    ImmTray tray;
    QSignalSpy out(&tray, &ImmTray::movedOut);
    QSignalSpy silent(&tray, &ImmTray::noAnswer);
    bench.module()->setSilent(true);
    QVERIFY(ImmTray::moveOut());
    WAIT_COMPARE(silent.count(), 1);
    QVERIFY(out.isEmpty());
}

QTEST_MAIN(TestImmTray)
#include "tst_immtray.moc"
