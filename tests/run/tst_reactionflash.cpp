// The flash sequences the mixing script starts, against the simulated photometer.
#include "phasebench.h"

#include "platform/systempaths.h"
#include "run/reactionflash.h"

#include "waituntil.h"

#include <QFile>
#include <QScopeGuard>
#include <QTest>

#include <atomic>
#include <thread>

#include <sys/syscall.h>
#include <unistd.h>

namespace {

// True while thread `tid` of this process sleeps in the kernel's wait for a
// lock another thread holds (a contended mutex waits in futex).
bool waitsForALock(long tid)
{
    // The first field of this file is the number of the system call the thread sleeps in. The
    // space after the number keeps a longer number with the same first digits from matching. A
    // file that cannot be opened counts as not waiting.
    QFile file(QStringLiteral("/proc/self/task/%1/syscall").arg(tid));
    return file.open(QIODevice::ReadOnly) &&
           file.readLine().startsWith(QByteArray::number(SYS_futex) + ' ');
}

} // namespace

class TestReactionFlash : public QObject
{
    Q_OBJECT

private slots:
    void holeScanReadsHolesFiveToTwentyEight()
    {
        PhaseBench b(QStringLiteral("gangongjiancha"), 3);
        ReactionFlash(b.run).XENONStart();
        // Holes 5 to 28 are 28 - 5 + 1 = 24 readings, and the plan ends with hole 28.
        QCOMPARE(b.run.flashPlan.size(), 24);
        QCOMPARE(b.run.flashPlan.last(), HoleWaveInfo(28, 0, 8));
        QCOMPARE(b.run.holeScanReadings.size(), 24);
        for (const auto& pair : b.run.holeScanReadings) {
            QVERIFY(pair.first.value > 1000);
            QCOMPARE(pair.second.gain, int(b.run.mcucfg.wl340));
        }
    }

    void holeScanThatNeverCompletesLeavesNothing()
    {
        PhaseBench b(QStringLiteral("gangongjiancha"), 3);
        // With the counter held back the scan cannot complete. It must then leave no partial
        // readings and log nothing.
        b.bench.fpga.setCounterStall(2399);
        LogCapture log;
        ReactionFlash(b.run).XENONStart();
        QVERIFY(b.run.holeScanReadings.isEmpty());
        QVERIFY(LogCapture::captured().isEmpty());
    }

    // A timed flash waits while another sequence holds the flash table.
    void flashSequencesDoNotOverlap()
    {
        PhaseBench b(QStringLiteral("gangongjiancha"), 3);
        b.bench.fpga.clearLog();
        // The test takes the lock before the thread starts, so the scan is certain to find the
        // table in use.
        b.run.flashLock.lock();
        std::atomic<long> tid{0};
        std::thread scan([&b, &tid] {
            // The kernel's thread id is needed because it names the folder under /proc;
            // std::thread's own id would not.
            tid = ::syscall(SYS_gettid);
            ReactionFlash(b.run).XENONStart();
        });
        {
            // A failed check still lets the scan end.
            auto release = qScopeGuard([&b] { b.run.flashLock.unlock(); });
            WAIT_VERIFY(tid != 0 && waitsForALock(tid));
            // Checked while the lock is still held: a waiting scan must not have written a word to
            // the photometer.
            QVERIFY(b.bench.fpga.writtenWords().isEmpty());
        }
        scan.join();
        QCOMPARE(b.run.holeScanReadings.size(), 24);
    }

    void noTimedFlashOnceTheCollectionRuns()
    {
        PhaseBench b(QStringLiteral("gangongjiancha"), 3);
        // Once the collection has begun, a timed flash gives up without touching the photometer
        // and does not wait for its turn.
        b.run.collecting = true;
        b.bench.fpga.clearLog();
        ReactionFlash(b.run).XENONStart();
        QVERIFY(b.bench.fpga.writtenWords().isEmpty());
        QVERIFY(b.run.holeScanReadings.isEmpty());
    }

    void crpStartFeedsFourCycles()
    {
        PhaseBench b(QStringLiteral("yanzheng"), 83);
        b.quietBoard(1200);
        QString crp;
        for (const TestInfo& t : b.panel.tests) {
            // Either of two tests can be the one fed by this flash; the first in panel order is
            // taken.
            if (t.Name() == "cCRP" || t.Name() == "fSAA") {
                crp = t.Name();
                break;
            }
        }
        QVERIFY(!crp.isEmpty());
        ReactionFlash(b.run).XENONcrpStart();
        QCOMPARE(b.run.flashPlan.size(), 2);
        const TestRes record = b.run.resultMap.value(crp);
        QCOMPARE(record.absbs.size(), 4);
        QCOMPARE(record.Getad().size(), 4);
        QVERIFY(record.Getad().at(0).mhole_i > 0);
        QFile file(SystemPaths::map(b.run.dataFolder + "/" + crp + ".txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Each of the four cycles adds one line to the test's file, matching the four values in
        // the record.
        QCOMPARE(QString::fromUtf8(file.readAll()).count('\n'), 4);
    }

    void crpStartWithoutCrpTestStoresNothing()
    {
        PhaseBench b(QStringLiteral("gangongjiancha"), 3);
        b.quietBoard(1200);
        ReactionFlash(b.run).XENONcrpStart();
        // The panel has no such test, so not even a plan is made.
        QVERIFY(b.run.flashPlan.isEmpty());
        for (const TestRes& r : b.run.resultMap)
            QVERIFY(r.absbs.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestReactionFlash)
#include "tst_reactionflash.moc"
