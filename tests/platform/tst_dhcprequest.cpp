// The address request of an interface: one client at a time, and only the
// end of the client asked for last, while it is listened to, is a lease.
#include "platform/dhcprequest.h"
#include "platform/systemcommand.h"
#include "platform/systemprocess.h"
#include "testroot.h"
#include "waituntil.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// A played client that holds on until it is told to end.
struct Client : SystemProcess::HostProgram
{
    std::shared_ptr<SystemProcess::HostChannel> channel;
    int terminated = 0;
    void terminate() override { ++terminated; }
};

} // namespace

class TestDhcpRequest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_root = std::make_unique<TestRoot>();
        m_clients.clear();
        SystemProcess::setHostPlayer([this](const QString&, const QStringList&,
                                            std::shared_ptr<SystemProcess::HostChannel> channel) {
            auto client = std::make_shared<Client>();
            client->channel = channel;
            m_clients << client;
            return client;
        });
    }
    void cleanup()
    {
        SystemProcess::setHostPlayer(nullptr);
        m_clients.clear();
        m_root.reset();
    }

    // A second request ends the client of the first, whose end is no lease;
    // the second client's end is.
    void newRequestEndsTheEarlierClientWithoutALease()
    {
        DhcpRequest request(QStringLiteral("wlan0"));
        QSignalSpy leased(&request, &DhcpRequest::leased);
        request.start(30000);
        request.start(30000);
        QCOMPARE(m_clients.size(), 2);
        QCOMPARE(m_clients.first()->terminated, 1);
        QCOMPARE(leased.size(), 0);
        m_clients.last()->channel->finish(1);
        WAIT_COMPARE(leased.size(), 1);
        QCOMPARE(SystemCommand::journal(), (QStringList{"udhcpc -i wlan0", "udhcpc -i wlan0"}));
    }

    // An ignored client that ends is no lease, and a later request is
    // listened to again.
    void ignoredClientEndsUnheard()
    {
        DhcpRequest request(QStringLiteral("wlan0"));
        QSignalSpy leased(&request, &DhcpRequest::leased);
        request.start(30000);
        request.ignore();
        m_clients.first()->channel->finish(0);
        QVERIFY(TestWait::pastTimers(&request, 0));
        request.start(30000);
        m_clients.last()->channel->finish(0);
        WAIT_COMPARE(leased.size(), 1);
        // The ignored client's end was queued before the second start.
        QVERIFY(TestWait::pastTimers(&request, 0));
        QCOMPARE(leased.size(), 1);
    }

    // Terminating the client is no lease while it is ignored.
    void terminatedIgnoredClientIsNoLease()
    {
        DhcpRequest request(QStringLiteral("eth1"));
        QSignalSpy leased(&request, &DhcpRequest::leased);
        request.start(30000);
        request.ignore();
        request.terminate(30000);
        QCOMPARE(m_clients.first()->terminated, 1);
        QCOMPARE(leased.size(), 0);
        QCOMPARE(SystemCommand::journal(), QStringList{"udhcpc -i eth1"});
    }

private:
    std::unique_ptr<TestRoot> m_root;
    QList<std::shared_ptr<Client>> m_clients;
};

QTEST_GUILESS_MAIN(TestDhcpRequest)
#include "tst_dhcprequest.moc"
