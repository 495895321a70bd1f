// The wired port's one choice between DHCP and its stored static address
// goes by how the DHCP request ended: a request that ended in time leaves
// what DHCP gave, one that never ran or ran out of time falls back.
#include "testroot.h"

#include "platform/eth0settingfile.h"
#include "platform/systemcommand.h"

#include <QtTest>

#include <memory>

class TestEth0Dhcp : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_root = std::make_unique<TestRoot>(); }
    void cleanup()
    {
        SystemCommand::setHostResponder(nullptr);
        m_root.reset();
    }

    void decidesByHowTheRequestEnded_data();
    void decidesByHowTheRequestEnded();

private:
    std::unique_ptr<TestRoot> m_root;
};

void TestEth0Dhcp::decidesByHowTheRequestEnded_data()
{
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("dhcp");

    QTest::newRow("lease") << 0 << true;
    QTest::newRow("ended without lease") << 1 << true;
    QTest::newRow("timed out or crashed") << -1 << false;
    QTest::newRow("not started") << -2 << false;
}

void TestEth0Dhcp::decidesByHowTheRequestEnded()
{
    QFETCH(int, exitCode);
    QFETCH(bool, dhcp);
    SystemCommand::setHostResponder(
        [exitCode](const QString& program, const QStringList&) -> std::optional<CommandResult> {
            if (program != QLatin1String("udhcpc"))
                return std::nullopt;
            return CommandResult{exitCode, QByteArray(), true};
        });
    QCOMPARE(Eth0SettingFile::useDhcp(12000), dhcp);
    QCOMPARE(SystemCommand::journal(), QStringList{"udhcpc -i eth0"});
}

QTEST_GUILESS_MAIN(TestEth0Dhcp)
#include "tst_eth0dhcp.moc"
