// The engineering link as a core service: with no screen and no widget
// application at all, the engineering PC in Python on a real broker drives
// commands of every job through it, and it says each time the link closes.
#include "engineeringbench.h"
#include "waituntil.h"

#include "factory/engineeringlink.h"
#include "instrument/comdata.h"
#include "platform/systempaths.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

} // namespace

class TestEngineeringService : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_bench = std::make_unique<EngineeringBench>();
        QVERIFY(m_bench->started);
        QVERIFY(m_bench->hardware.started);
        QVERIFY(m_bench->pc->isReady());
    }
    void cleanup() { m_bench.reset(); }

    void commandTable();
    void takesDottedAddressesOnly_data();
    void takesDottedAddressesOnly();
    void commandsWithoutAScreen();
    void saysEachClose();

private:
    // Connects the link; true once the PC has the connect message.
    bool connect(EngineeringLink& link)
    {
        const int before = m_bench->pc->tagged(0x4F).size();
        if (!link.startConnect(3))
            return false;
        if (!QTest::qWaitFor([&] { return m_bench->pc->tagged(0x4F).size() > before; }, 10000))
            return false;
        m_bench->topic = QMqttInstanceeth::Instance()->clientId();
        return true;
    }

    std::unique_ptr<EngineeringBench> m_bench;
};

// Every opcode of the protocol, once, with the bytes it must carry: a row
// lost or doubled between the jobs would go unanswered or run the wrong job.
void TestEngineeringService::commandTable()
{
    // Opcode and length; 0x14 ... 0x1D are the DA values of the wavelength channels.
    const QList<std::pair<int, int>> expected{
        {0x01, 3}, {0x02, 1},  {0x03, 1}, {0x04, 3}, {0x05, 1}, {0x06, 1}, {0x07, 1}, {0x08, 1},
        {0x09, 1}, {0x0A, 1},  {0x0B, 1}, {0x0C, 1}, {0x0D, 9}, {0x0E, 5}, {0x10, 1}, {0x11, 1},
        {0x12, 1}, {0x14, 2},  {0x15, 2}, {0x16, 2}, {0x17, 2}, {0x18, 2}, {0x19, 2}, {0x1A, 2},
        {0x1B, 2}, {0x1C, 2},  {0x1D, 2}, {0x21, 3}, {0x22, 3}, {0x23, 3}, {0x25, 1}, {0x26, 1},
        {0x27, 2}, {0x29, 10}, {0x2B, 1}, {0x2D, 1}, {0x2E, 3}, {0x30, 1}, {0x35, 1}, {0x39, 1},
        {0x41, 1}, {0x42, 2},  {0x43, 1}, {0x45, 1}, {0x46, 8}, {0x47, 8}, {0x48, 8}, {0x49, 1},
        {0x4A, 1}, {0x4B, 1},  {0x4C, 1}, {0x4D, 1}, {0x4E, 1}, {0x51, 2}, {0x52, 1}, {0x53, 1},
        {0x56, 1}, {0x57, 5},  {0x58, 1}, {0x72, 1}, {0x73, 3}, {0x7B, 3}, {0x7C, 2}};
    EngineeringLink link;
    QList<std::pair<int, int>> table;
    for (const EngineeringCommand& row : link.commands())
        table.append({row.opcode, row.minimumLength});
    QCOMPARE(table, expected);
}

void TestEngineeringService::takesDottedAddressesOnly_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("kept");

    QTest::newRow("address") << "192.168.1.30"
                             << "192.168.1.30";
    QTest::newRow("half typed") << "192.168.1."
                                << "";
    QTest::newRow("host name") << "pc.local"
                               << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestEngineeringService::takesDottedAddressesOnly()
{
    QFETCH(QString, given);
    QFETCH(QString, kept);
    EngineeringLink link;
    // The bench stores the PC's address as the factory default.
    QCOMPARE(link.servIp(), QStringLiteral("127.0.0.1"));
    link.setServIp(given);
    QCOMPARE(link.servIp(), kept);
}

void TestEngineeringService::commandsWithoutAScreen()
{
    QVERIFY(!qobject_cast<QGuiApplication*>(QCoreApplication::instance()));
    EngineeringLink link;
    QSignalSpy up(&link, &EngineeringLink::connected);
    QVERIFY(connect(link));
    QCOMPARE(link.linkState(), 1);
    QCOMPARE(up.size(), 1);
    const EngineeringPc::Reply hello = m_bench->pc->replies().last();
    QCOMPARE(hello.record, hex("4f"));
    QCOMPARE(hello.id, m_bench->topic);
    QCOMPARE(hello.extra.value(0), QStringLiteral("2.2.0.9"));

    // The drawer and disc, the motor, a measurement, a file and the stop:
    // one command of each job.
    QCOMPARE(m_bench->answer(hex("45"), 0x37), hex("3700"));
    QVERIFY(m_bench->silent(hex("040bb8")).isEmpty());
    QCOMPARE(link.setSpeed(), 3000);
    QCOMPARE(m_bench->answer(hex("2700"), 0x28), hex("28"));
    QVERIFY(m_bench->silent(QByteArray("\x42\x09notes.txtfirst")).isEmpty());
    QCOMPARE(m_bench->answer("\x41notes.txt", 0x41), QByteArray("\x41\x09notes.txtfirst"));
    QCOMPARE(m_bench->command(hex("39")), QList<QByteArray>{hex("40")});
    QVERIFY(link.workers().isEmpty());

    // The board's status records reach the PC once it asks, and the relay
    // goes with the link.
    m_bench->pc->send(m_bench->topic, hex("4e"));
    WAIT_VERIFY(!m_bench->pc->tagged(0x32).isEmpty() || !m_bench->pc->tagged(0x36).isEmpty());
    QSignalSpy closed(&link, &EngineeringLink::disconnected);
    link.stopConnect();
    QCOMPARE(closed.size(), 1);
    QCOMPARE(link.linkState(), 2);
    QTRY_VERIFY(!m_bench->pc->replies().last().framed);
    QCOMPARE(m_bench->pc->replies().last().raw, "CMD_DISCONNECT" + m_bench->topic.toLatin1());
    QVERIFY(!QObject::disconnect(Comdata::Instance(), &Comdata::Signal_Qmqtt, &link, nullptr));
}

void TestEngineeringService::saysEachClose()
{
    EngineeringLink link;
    QSignalSpy closed(&link, &EngineeringLink::disconnected);
    QVERIFY(connect(link));
    // The PC closes it.
    m_bench->pc->send(m_bench->topic, hex("03"));
    QTRY_COMPARE(closed.size(), 1);
    QCOMPARE(link.linkState(), 2);
    QTRY_VERIFY(!m_bench->pc->replies().last().framed);
    // Open again; then the PC's broker goes away.
    QVERIFY(connect(link));
    QCOMPARE(link.linkState(), 1);
    m_bench->broker->stop();
    QTRY_COMPARE(closed.size(), 2);
    QCOMPARE(link.linkState(), 2);
}

QTEST_GUILESS_MAIN(TestEngineeringService)
#include "tst_engineeringservice.moc"
