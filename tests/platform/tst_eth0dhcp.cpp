// The wired port's one choice between DHCP and its stored static address
// goes by how the DHCP request ended: a request that ended in time leaves
// what DHCP gave, one that never ran or ran out of time falls back; run in
// the background, it hands its outcome back to the caller's thread.
#include "testroot.h"

#include "links/eth0setup.h"
#include "platform/eth0settingfile.h"
#include "platform/systemcommand.h"

#include <QtTest>

#include <memory>

// Plays the udhcpc client through a host responder and checks what the code under test makes of
// each exit code. A test function sets the answer with answerDhcp, makes its request through
// Eth0SettingFile::useDhcp or Eth0Setup, and compares the returned choice. The command journal
// then shows which steps ran and in what order; the background test compares threads instead. Each
// data row gets its own TestRoot, so a journal holds the commands of one row only.
class TestEth0Dhcp : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_root = std::make_unique<TestRoot>(); }
    void cleanup()
    {
        // Runs after a failed check too, which leaves the test function early.
        SystemCommand::setHostResponder(nullptr);
        m_root.reset();
    }

    void decidesByHowTheRequestEnded_data();
    void decidesByHowTheRequestEnded();
    void staticStepOnlyWithoutALease_data();
    void staticStepOnlyWithoutALease();
    void backgroundOutcomeOnTheCallersThread();

private:
    std::unique_ptr<TestRoot> m_root;
};

namespace {

// Only udhcpc gets the given code. For any other program nullopt leaves the answer to host mode,
// which records the command and reports success.
void answerDhcp(int exitCode)
{
    SystemCommand::setHostResponder(
        [exitCode](const QString& program, const QStringList&) -> std::optional<CommandResult> {
            if (program != QLatin1String("udhcpc"))
                return std::nullopt;
            return CommandResult{exitCode, QByteArray(), true};
        });
}

} // namespace

void TestEth0Dhcp::decidesByHowTheRequestEnded_data()
{
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("dhcp");

    QTest::newRow("lease") << 0 << true;
    // A client that ended by itself within its time still counts as DHCP; only the negative codes
    // fall back.
    QTest::newRow("ended without lease") << 1 << true;
    QTest::newRow("timed out or crashed") << -1 << false;
    QTest::newRow("not started") << -2 << false;
}

void TestEth0Dhcp::decidesByHowTheRequestEnded()
{
    QFETCH(int, exitCode);
    QFETCH(bool, dhcp);
    answerDhcp(exitCode);
    QCOMPARE(Eth0SettingFile::useDhcp(12000), dhcp);
    QCOMPARE(SystemCommand::journal(), QStringList{"udhcpc -i eth0"});
}

void TestEth0Dhcp::staticStepOnlyWithoutALease_data()
{
    QTest::addColumn<bool>("wanted");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("dhcp");
    QTest::addColumn<QStringList>("journal");

    const QStringList asked{"udhcpc -i eth0"};
    // Exit code 0 would be a lease here, so a journal without udhcpc proves that DHCP was not even
    // asked.
    QTest::newRow("static") << false << 0 << false << QStringList{"static"};
    QTest::newRow("lease") << true << 0 << true << asked;
    QTest::newRow("no answer in time") << true << -1 << false << (asked + QStringList{"static"});
}

void TestEth0Dhcp::staticStepOnlyWithoutALease()
{
    QFETCH(bool, wanted);
    QFETCH(int, exitCode);
    QFETCH(bool, dhcp);
    QFETCH(QStringList, journal);
    answerDhcp(exitCode);
    Eth0Setup::Request request;
    request.dhcp = wanted;
    request.waitMs = Eth0Setup::kLisLinkWaitMs;
    // A made-up command stands for the static step, so that the journal shows whether it ran and
    // that it came after udhcpc.
    request.applyStatic = [] { SystemCommand::execute("static", {}); };
    QCOMPARE(Eth0Setup::decide(request).dhcp, dhcp);
    QCOMPARE(SystemCommand::journal(), journal);
}

void TestEth0Dhcp::backgroundOutcomeOnTheCallersThread()
{
    answerDhcp(-1);
    Eth0Setup::Request request;
    request.dhcp = true;
    QThread* staticThread = nullptr;
    request.applyStatic = [&staticThread] { staticThread = QThread::currentThread(); };
    QObject context;
    std::optional<Eth0Setup::Outcome> outcome;
    QThread* doneThread = nullptr;
    Eth0Setup::decideInBackground(&context, request, [&](const Eth0Setup::Outcome& o) {
        outcome = o;
        doneThread = QThread::currentThread();
    });
    // The outcome must not arrive inside the call: it needs the event loop, which QTRY_VERIFY
    // runs.
    QVERIFY(!outcome);
    QTRY_VERIFY(outcome);
    QVERIFY(!outcome->dhcp);
    // The null check matters: a step that never ran would leave nullptr, which also differs from
    // the current thread.
    QVERIFY(staticThread && staticThread != QThread::currentThread());
    QCOMPARE(doneThread, QThread::currentThread());
}

QTEST_GUILESS_MAIN(TestEth0Dhcp)
#include "tst_eth0dhcp.moc"
