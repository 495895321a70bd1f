// Which saved networks an unattended Wi-Fi join tries, in which order, and
// when the network joined already is one of them.
#include "cloud/wifijoinpolicy.h"

#include <QTest>

// Checks how WifiJoinPolicy turns scan results and saved networks into an ordered list of
// candidates, and whether the joined network counts as one of them. A candidate pairs an index
// into the scan with the saved key. Both tests use the same fixed scan, and the second passes the
// candidates it gets on to joinedIsCandidate(). The two vector types are declared as metatypes
// because QTest columns carry them.
Q_DECLARE_METATYPE(QVector<WiFiConnectedInfo>)
Q_DECLARE_METATYPE(QVector<WifiJoinPolicy::Candidate>)

namespace {

WifiMessage scanned(const QString& ssid)
{
    WifiMessage network;
    network.ssid = ssid;
    network.flags = QStringLiteral("[WPA2-PSK-CCMP][ESS]");
    return network;
}

// A scan that reports C first, then A, then a nameless network, then C again
// from a second access point.
QVector<WifiMessage> scan()
{
    // The expected candidates refer to these positions: C is 0, A is 1, the nameless network is 2
    // and the second C is 3.
    return {scanned("C"), scanned("A"), scanned(""), scanned("C")};
}

} // namespace

class TestWifiJoinPolicy : public QObject
{
    Q_OBJECT

private slots:
    void candidatesFollowTheSavedOrder_data()
    {
        QTest::addColumn<QVector<WiFiConnectedInfo>>("saved");
        QTest::addColumn<QVector<WifiJoinPolicy::Candidate>>("expected");
        // A comes first with index 1, B is not in the scan and adds nothing, and C adds both its
        // access points, 0 then 3, with the same key.
        QTest::newRow("saved order, not scan order")
            << QVector<WiFiConnectedInfo>{{"A", "key-a"}, {"B", "key-b"}, {"C", "key-c"}}
            << QVector<WifiJoinPolicy::Candidate>{{1, "key-a"}, {0, "key-c"}, {3, "key-c"}};
        QTest::newRow("none in reach")
            << QVector<WiFiConnectedInfo>{{"B", "key-b"}} << QVector<WifiJoinPolicy::Candidate>{};
        // Comparing names alone would also yield index 2 here.
        QTest::newRow("a nameless saved network matches no nameless result")
            << QVector<WiFiConnectedInfo>{{"", "key"}, {"A", "key-a"}}
            << QVector<WifiJoinPolicy::Candidate>{{1, "key-a"}};
        // Only the network with the bad key drops out, at both 0 and 3; A is still offered.
        QTest::newRow("a key with a line break is never sent")
            << QVector<WiFiConnectedInfo>{{"C", "key\nssid=\"x\""}, {"A", "key-a"}}
            << QVector<WifiJoinPolicy::Candidate>{{1, "key-a"}};
        QTest::newRow("an open network keeps its empty key")
            << QVector<WiFiConnectedInfo>{{"A", ""}} << QVector<WifiJoinPolicy::Candidate>{{1, ""}};
    }
    void candidatesFollowTheSavedOrder()
    {
        QFETCH(QVector<WiFiConnectedInfo>, saved);
        QFETCH(QVector<WifiJoinPolicy::Candidate>, expected);
        QCOMPARE(WifiJoinPolicy::candidates(scan(), saved), expected);
    }

    void joinedNetworkEndsTheChainOnlyWhenACandidate_data()
    {
        QTest::addColumn<QString>("joined");
        QTest::addColumn<bool>("done");
        QTest::newRow("joined a candidate") << "C" << true;
        QTest::newRow("joined another network") << "B" << false;
        // The scan does hold an empty name at index 2, but no candidate points to it, so an empty
        // joined name gives false.
        QTest::newRow("joined none") << "" << false;
    }
    void joinedNetworkEndsTheChainOnlyWhenACandidate()
    {
        QFETCH(QString, joined);
        QFETCH(bool, done);
        // Candidates hold indexes, so both calls must get the same results.
        const QVector<WifiMessage> results = scan();
        const auto candidates =
            WifiJoinPolicy::candidates(results, {{"A", "key-a"}, {"C", "key-c"}});
        QCOMPARE(WifiJoinPolicy::joinedIsCandidate(candidates, results, joined), done);
        // With no candidates even C, which is in the scan, does not count.
        QVERIFY(!WifiJoinPolicy::joinedIsCandidate({}, results, joined));
    }
};

QTEST_GUILESS_MAIN(TestWifiJoinPolicy)
#include "tst_wifijoinpolicy.moc"
