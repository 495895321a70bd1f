// The handheld barcode scanner: finding it on the bus, the framing of the
// code kinds, and codes read from the simulated scanner reaching the decoder.

#include "instrument/barcodectl.h"
#include "peripheralsfixture.h"
#include "sim/simcodes.h"
#include "sim/simscanner.h"
#include "threadspy.h"
#include "threaduse.h"

#include <QScopeGuard>
#include <QtTest>

namespace {

struct Spies
{
    explicit Spies(BarCodeCtl* scanner)
        : code(scanner, &BarCodeCtl::getcode), id(scanner, &BarCodeCtl::getcode_ID),
          card(scanner, &BarCodeCtl::getimmcode)
    {
    }
    // "code", "card", "id:<text>" or "" for each signal seen, in that order.
    QStringList seen() const
    {
        QStringList out;
        for (int i = 0; i < code.count(); ++i)
            out << "code";
        for (int i = 0; i < card.count(); ++i)
            out << "card";
        for (const QList<QVariant>& args : id)
            out << "id:" + args.at(0).toString();
        return out;
    }
    ThreadSpy code, id, card;
};

} // namespace

class TestScanner : public QObject
{
    Q_OBJECT

private slots:
    void fixtureCodesDecode();
    void findsTheFirstScannerOnTheBus_data();
    void findsTheFirstScannerOnTheBus();
    void chunksAreRecognisedByTheirFraming_data();
    void chunksAreRecognisedByTheirFraming();
    void codeSplitAcrossTwoReadsIsReassembled();
    void unfinishedCodeDoesNotSwallowTheNextId();
    void scannedEncryptedCodeArrivesDecrypted();
    void openingTwiceKeepsTheReader();
    void readerRestsOnAQuietLineAndStopsAtOnce();
};

void TestScanner::fixtureCodesDecode()
{
    PeripheralBench bench;
    QByteArray old = TestCodes::oldDisc();
    QByteArray card = TestCodes::card();
    QCOMPARE(old.size(), 174);
    QVERIFY(DravikCode::Instance()->setCodes_QR(old));
    QVERIFY(DravikCode::Instance()->setNewCodes_QR(TestCodes::newDiscPlain()));
    QVERIFY(DravikCode::Instance()->setCodes_ImmQR(card));
}

void TestScanner::findsTheFirstScannerOnTheBus_data()
{
    QTest::addColumn<int>("vendor");
    QTest::addColumn<int>("product");
    QTest::addColumn<bool>("found");
    QTest::newRow("1EAB:1306") << 0x1EAB << 0x1306 << true;
    QTest::newRow("E851:1002") << 0xE851 << 0x1002 << true;
    QTest::newRow("0202:0B94") << 0x0202 << 0x0B94 << true;
    QTest::newRow("6666:7777") << 0x6666 << 0x7777 << true;
    QTest::newRow("AC90:3003") << 0xAC90 << 0x3003 << true;
    QTest::newRow("scan engine 1EAB:1D06") << 0x1EAB << 0x1D06 << false;
    QTest::newRow("other vendor") << 0x1234 << 0x1306 << false;
}

void TestScanner::findsTheFirstScannerOnTheBus()
{
    QFETCH(int, vendor);
    QFETCH(int, product);
    QFETCH(bool, found);
    PeripheralBench bench;
    SimScanner scanner(&bench.usb, static_cast<quint16>(vendor), static_cast<quint16>(product));
    QVERIFY(scanner.plug());
    QCOMPARE(BarCodeCtl::Instance()->getcomm(),
             found ? QStringLiteral("/dev/") + scanner.tty() : QString());
    QCOMPARE(BarCodeCtl::Instance()->CommCanOpend(), found);
    QCOMPARE(BarCodeCtl::Instance()->isOpen(), found);
}

void TestScanner::chunksAreRecognisedByTheirFraming_data()
{
    QTest::addColumn<QByteArray>("chunk");
    QTest::addColumn<QStringList>("expected");
    const QByteArray old = TestCodes::oldDisc();
    QTest::newRow("old disc code") << SimCodes::oldDiscCode(old) << QStringList{"code"};
    QTest::newRow("old, 173 characters") << SimCodes::oldDiscCode(old.left(173)) << QStringList{};
    QTest::newRow("old, 175 characters") << SimCodes::oldDiscCode(old + "!") << QStringList{};
    QTest::newRow("new disc code")
        << SimCodes::newDiscCode(TestCodes::newDiscPlain()) << QStringList{"code"};
    QTest::newRow("new code, other key")
        << SimCodes::newDiscCode(TestCodes::newDiscPlain(), "AnotherKey") << QStringList{};
    QTest::newRow("card code") << SimCodes::cardCode(TestCodes::card()) << QStringList{"card"};
    QTest::newRow("card code, rejected") << SimCodes::cardCode("xyz") << QStringList{};
    QTest::newRow("patient ID") << QByteArray("0012345\r\n") << QStringList{"id:0012345"};
    QTest::newRow("not digits") << QByteArray("12A45") << QStringList{};
    QTest::newRow("a bare line end") << QByteArray("\r\n") << QStringList{};
    QTest::newRow("end before start") << "END" + old + "HEAD" << QStringList{};
    // Readings that came in one read are each judged by their line end.
    const QByteArray fresh = SimCodes::newDiscCode(TestCodes::newDiscPlain()) + "\r\n";
    QTest::newRow("a damaged reading and a good one in one read")
        << SimCodes::newDiscCode(TestCodes::newDiscPlain(), "AnotherKey") + "\r\n" + fresh
        << QStringList{"code"};
    QTest::newRow("a code and an ID in one read") << fresh + "0012345\r\n"
                                                  << QStringList{"code", "id:0012345"};
}

void TestScanner::chunksAreRecognisedByTheirFraming()
{
    QFETCH(QByteArray, chunk);
    QFETCH(QStringList, expected);
    PeripheralBench bench;
    Spies spies(BarCodeCtl::Instance());
    // The reader emits on its own thread: it stops before the spies go.
    const auto stopFirst = qScopeGuard([] { BarCodeCtl::Instance()->CloseComm(); });
    BarCodeCtl::Instance()->unpack(chunk);
    QCOMPARE(spies.seen(), expected);
}

void TestScanner::codeSplitAcrossTwoReadsIsReassembled()
{
    PeripheralBench bench;
    Spies spies(BarCodeCtl::Instance());
    // The reader emits on its own thread: it stops before the spies go.
    const auto stopFirst = qScopeGuard([] { BarCodeCtl::Instance()->CloseComm(); });
    const QByteArray code = SimCodes::oldDiscCode(TestCodes::oldDisc());
    QByteArray first = code.left(100);
    QByteArray rest = code.mid(100);
    BarCodeCtl::Instance()->unpack(first);
    QCOMPARE(spies.seen(), QStringList{});
    BarCodeCtl::Instance()->unpack(rest);
    QCOMPARE(spies.seen(), QStringList{"code"});
    QCOMPARE(DravikCode::current().panelid, 57);
}

void TestScanner::unfinishedCodeDoesNotSwallowTheNextId()
{
    PeripheralBench bench;
    Spies spies(BarCodeCtl::Instance());
    // The reader emits on its own thread: it stops before the spies go.
    const auto stopFirst = qScopeGuard([] { BarCodeCtl::Instance()->CloseComm(); });
    QByteArray broken = "HEAD" + TestCodes::oldDisc().left(50);
    QByteArray id = "4711\r\n";
    BarCodeCtl::Instance()->unpack(broken);
    BarCodeCtl::Instance()->unpack(id);
    QCOMPARE(spies.seen(), QStringList{"id:4711"});
}

void TestScanner::scannedEncryptedCodeArrivesDecrypted()
{
    PeripheralBench bench;
    SimScanner scanner(&bench.usb, SimScanner::Model::Handheld);
    QVERIFY(scanner.plug());
    QVERIFY(BarCodeCtl::Instance()->CommCanOpend());
    Spies spies(BarCodeCtl::Instance());
    // The reader emits on its own thread: it stops before the spies go.
    const auto stopFirst = qScopeGuard([] { BarCodeCtl::Instance()->CloseComm(); });

    scanner.send(SimCodes::newDiscCode(TestCodes::newDiscPlain()) + "\r\n");
    QTRY_COMPARE(spies.seen(), QStringList{"code"});
    // The reader's thread writes the record; a copy taken under its lock.
    const DravikCode decoder = DravikCode::current();
    QVERIFY(decoder.valid);
    QCOMPARE(decoder.panelid, 84);
    QCOMPARE(decoder.date, QStringLiteral("241205"));

    // A code that leaves the scanner in two pieces, a read apart.
    const QByteArray card = SimCodes::cardCode(TestCodes::card());
    scanner.send(card.left(30));
    QTest::qWait(Clock::scaled(200) * 3);
    scanner.send(card.mid(30));
    QTRY_COMPARE(spies.card.count(), 1);

    scanner.send("0012345\r\n");
    QTRY_COMPARE(spies.id.count(), 1);
    QCOMPARE(spies.id.at(0).at(0).toString(), QStringLiteral("0012345"));
}

void TestScanner::openingTwiceKeepsTheReader()
{
    PeripheralBench bench;
    SimScanner scanner(&bench.usb, SimScanner::Model::Handheld);
    QVERIFY(scanner.plug());
    BarCodeCtl* link = BarCodeCtl::Instance();
    QVERIFY(link->CommCanOpend());
    QVERIFY(link->isRunning());
    QVERIFY(link->StartComm("/dev/ttyACM9"));
    QVERIFY(link->CommCanOpend());
    QVERIFY(link->isOpen());
    QVERIFY(link->CloseComm());
    QVERIFY(!link->isOpen());
    QVERIFY(!link->isRunning());
}

// A quiet turn of the handheld scanner changes nothing, so the reader waits
// for the line rather than sleeping its scaled turn (2 ms here, microseconds
// at the fastest scale), still takes a code in one turn, and ends at once.
void TestScanner::readerRestsOnAQuietLineAndStopsAtOnce()
{
    PeripheralBench bench;
    SimScanner scanner(&bench.usb, SimScanner::Model::Handheld);
    QVERIFY(scanner.plug());
    BarCodeCtl* link = BarCodeCtl::Instance();
    QVERIFY(link->CommCanOpend());
    Spies spies(link);
    const auto stopFirst = qScopeGuard([] { BarCodeCtl::Instance()->CloseComm(); });
    QTRY_VERIFY(threadUse(QStringLiteral("BarCodeCtl")).sleeps >= 0);
    const QuietWindow quiet = quietWindow(QStringLiteral("BarCodeCtl"));
    QVERIFY2(quiet.restsFor(200), quiet.wakeUpText());

    scanner.send(SimCodes::cardCode(TestCodes::card()));
    QTRY_COMPARE(spies.seen(), QStringList{"card"});
    QThread::msleep(50);
    QElapsedTimer closing;
    closing.start();
    QVERIFY(link->CloseComm());
    QVERIFY2(closing.elapsed() < 100, qPrintable(QString::number(closing.elapsed())));
}

QTEST_MAIN(TestScanner)
#include "tst_scanner.moc"
