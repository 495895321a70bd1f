// The immunoassay module of the analyzer-sim process, driven through its
// control socket, with the hot-plug watcher and the role assignment running
// in this process as at start-up.

#include "../instrument/peripheralsfixture.h"
#include "immunefixture.h"
#include "platform/simchannel.h"
#include "platform/systempaths.h"

#include "threadspy.h"
#include "waituntil.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

class TestSimProcess : public QObject
{
    Q_OBJECT

private slots:
    void pluggingTheModuleGivesItTheRole();
    void terminatedAsSoonAsItAnswersItEndsCleanly();
};

void TestSimProcess::pluggingTheModuleGivesItTheRole()
{
    TestRoot root;
    resetPeripheralLinks();
    QProcess simulator;
    simulator.setProcessChannelMode(QProcess::ForwardedChannels);
    simulator.start(QStringLiteral(ANALYZER_SIM_PROGRAM), {QStringLiteral("--root"), root.path()});
    QVERIFY(simulator.waitForStarted());
    SimChannel control(SystemPaths::simFile(QStringLiteral("control.sock")));
    auto command = [&](const QByteArray& text) {
        QByteArray reply;
        return control.request(text, &reply) ? reply : QByteArray("no reply");
    };
    // The simulator is up once its control socket answers.
    WAIT_COMPARE(command("paper in"), QByteArray("ok"));
    {
        QDeviceWatcher watcher;
        QVERIFY(watcher.start());
        USBcomCtl* roles = USBcomCtl::Instance(); // the printer is there from the start
        ImmuneComdata* link = ImmuneComdata::Instance();

        // The link's reader and the watcher emit these on their own threads.
        ThreadSpy codes(link, &ImmuneComdata::geterrcode);
        ThreadSpy closed(link, &ImmuneComdata::closecom);
        ThreadSpy lost(roles, &USBcomCtl::getimm);
        // The reader and the watcher emit on their own threads: they stop
        // before the spies go.
        const auto stopFirst = qScopeGuard([&watcher] {
            watcher.stop();
            ImmuneComdata::resetInstanceForTest();
        });
        QCOMPARE(command("module code 0507"), QByteArray("ok"));
        QCOMPARE(command("plug module"), QByteArray("ok"));
        WAIT_VERIFY(link->isOpen());
        QCOMPARE(roles->roles().values().count(QStringLiteral("immune")), 1);
        QTRY_COMPARE(codes.count(), 1);
        QCOMPARE(codes.at(0).at(0).toString(), QStringLiteral("0507"));
        QVERIFY(!link->machineId.get().isEmpty());

        QCOMPARE(command("unplug module"), QByteArray("ok"));
        QTRY_COMPARE(lost.count(), 1);
        QTRY_COMPARE(closed.count(), 1);
        QVERIFY(!link->isOpen());
        QVERIFY(!roles->roles().values().contains(QStringLiteral("immune")));
        QVERIFY(command("module fault melting").startsWith("error"));
        resetPeripheralLinks();
    }
    // The simulator ends with 0 on SIGTERM; a sanitizer that reported in it
    // makes it end otherwise (the thread sanitizer with 66, the leak check
    // with 23, the address sanitizer by abort).
    simulator.terminate();
    QVERIFY(simulator.waitForFinished(10000));
    QCOMPARE(simulator.exitStatus(), QProcess::NormalExit);
    QCOMPARE(simulator.exitCode(), 0);
}

// A launcher (or a person) may end the simulator the moment its control
// socket answers, while it still starts its links: it ends as on any other
// SIGTERM, not killed by the signal. Several starts, each ended at once.
void TestSimProcess::terminatedAsSoonAsItAnswersItEndsCleanly()
{
    for (int start = 0; start < 5; ++start) {
        TestRoot root;
        QProcess simulator;
        simulator.setProcessChannelMode(QProcess::ForwardedChannels);
        simulator.start(QStringLiteral(ANALYZER_SIM_PROGRAM),
                        {QStringLiteral("--root"), root.path()});
        QVERIFY(simulator.waitForStarted());
        SimChannel control(SystemPaths::simFile(QStringLiteral("control.sock")));
        QByteArray reply;
        WAIT_VERIFY(control.request("paper in", &reply));
        simulator.terminate();
        QVERIFY(simulator.waitForFinished(10000));
        QCOMPARE(simulator.exitStatus(), QProcess::NormalExit);
        QCOMPARE(simulator.exitCode(), 0);
    }
}

QTEST_MAIN(TestSimProcess)
#include "tst_simprocess.moc"
