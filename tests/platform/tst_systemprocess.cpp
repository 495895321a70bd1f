// Started programs on a host: journalled, played by the host player (output
// as it arrives, an end of their own, termination), never run.
#include "platform/systemcommand.h"
#include "platform/systemprocess.h"
#include "testroot.h"
#include "waituntil.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// A played program that stays until it is told to end.
struct Staying : SystemProcess::HostProgram
{
    std::shared_ptr<SystemProcess::HostChannel> channel;
    int terminated = 0;
    void terminate() override { ++terminated; }
};

} // namespace

class TestSystemProcess : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_root = std::make_unique<TestRoot>(); }
    void cleanup()
    {
        SystemProcess::setHostPlayer(nullptr);
        m_root.reset();
    }

    // Without a player the program is journalled and ends at once.
    void unplayedProgramEndsAtOnce()
    {
        SystemProcess process;
        QSignalSpy finished(&process, &SystemProcess::finished);
        process.start("udhcpc", {"-i", "wlan0"});
        QVERIFY(process.isRunning());
        QVERIFY(finished.wait(2000));
        QCOMPARE(finished.first().first().toInt(), 0);
        QVERIFY(!process.isRunning());
        QCOMPARE(SystemCommand::journal(), QStringList{"udhcpc -i wlan0"});
    }

    // Output arrives in pieces as written; terminate ends the run at once,
    // and what the program writes afterwards is not heard.
    void playedProgramSpeaksUntilTerminated()
    {
        auto program = std::make_shared<Staying>();
        QStringList seen;
        SystemProcess::setHostPlayer([&](const QString& name, const QStringList& arguments,
                                         std::shared_ptr<SystemProcess::HostChannel> channel) {
            seen = QStringList{name} + arguments;
            program->channel = channel;
            return program;
        });
        SystemProcess process;
        QSignalSpy output(&process, &SystemProcess::readyRead);
        QSignalSpy finished(&process, &SystemProcess::finished);
        process.start("/mnt/disk/pppd", {"call", "wcdma-ttyusb3"});
        QCOMPARE(seen, (QStringList{"/mnt/disk/pppd", "call", "wcdma-ttyusb3"}));
        program->channel->write("+CSQ: 2");
        program->channel->write("1,99^M\n");
        QTRY_COMPARE(output.size(), 2);
        QCOMPARE(process.readAll(), QByteArray("+CSQ: 21,99^M\n"));
        QCOMPARE(process.readAll(), QByteArray());
        QVERIFY(process.terminate(30000));
        QCOMPARE(program->terminated, 1);
        QCOMPARE(finished.size(), 1);
        QVERIFY(!process.isRunning());
        program->channel->write("late");
        program->channel->finish(3);
        // Anything the channel passed on was queued to the process's thread
        // before this call's own news.
        QVERIFY(TestWait::pastTimers(&process, 0));
        QCOMPARE(output.size(), 2);
        QCOMPARE(finished.size(), 1);
    }

    // A program that ends by itself reports its code; a new start of a
    // running program terminates the old run first.
    void ownEndAndRestart()
    {
        QList<std::shared_ptr<Staying>> runs;
        SystemProcess::setHostPlayer([&](const QString&, const QStringList&,
                                         std::shared_ptr<SystemProcess::HostChannel> channel) {
            auto run = std::make_shared<Staying>();
            run->channel = channel;
            runs << run;
            return run;
        });
        SystemProcess process;
        QSignalSpy finished(&process, &SystemProcess::finished);
        process.start("udhcpc", {"-i", "wlan0"});
        process.start("udhcpc", {"-i", "wlan0"});
        QCOMPARE(runs.size(), 2);
        QCOMPARE(runs.first()->terminated, 1);
        QCOMPARE(finished.size(), 1);
        runs.last()->channel->finish(7);
        QVERIFY(finished.wait(2000));
        QCOMPARE(finished.last().first().toInt(), 7);
        QCOMPARE(SystemCommand::journal().size(), 2);
    }

private:
    std::unique_ptr<TestRoot> m_root;
};

QTEST_GUILESS_MAIN(TestSystemProcess)
#include "tst_systemprocess.moc"
