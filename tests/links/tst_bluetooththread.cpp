// The Bluetooth link's own thread: the PC software is answered while the
// thread that made the link (the screens') does not turn its event loop,
// and the link can be taken down while it waits for that thread.
#include "../immune/immunefixture.h"
#include "../instrument/peripheralsfixture.h"
#include "config/devicesettingini.h"
#include "links/bluetoothcodeframe.h"
#include "links/bluetoothconnect.h"
#include "platform/systempaths.h"
#include "sim/simbluetoothclient.h"
#include "sim/simcodes.h"
#include "waituntil.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

const QByteArray kReply = "MSG_CONNECT000123END";

QByteArray qrFrame(const QByteArray& code)
{
    return BluetoothCodeFrame::frame(R"({"RequestName":"QR","cCode":")" + code + "\"}");
}

// What the client has read once `expected` is among it, waiting without
// turning this thread's event loop: the link must answer on its own.
QByteArray readWithoutEvents(SimBluetoothClient& client, const QByteArray& expected)
{
    QByteArray read;
    const QDeadlineTimer bound(TestWait::boundMs());
    while (!read.contains(expected) && !bound.hasExpired()) {
        read += client.takeReceived();
        QThread::yieldCurrentThread();
    }
    return read;
}

} // namespace

class TstBluetoothThread : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_bench = std::make_unique<ImmuneBench>();
        QVERIFY(QDir().mkpath(SystemPaths::simFile(QString())));
        DeviceSettingIni::Instance()->setDeviceID(QStringLiteral("CV4000123"));
        m_link = BluetoothConnect::Instance();
        m_client = std::make_unique<SimBluetoothClient>();
        QVERIFY(TestWait::until([this] { return m_client->connectToAnalyzer(); }));
        WAIT_VERIFY(m_link->connectState == 1);
    }
    void cleanup()
    {
        m_client.reset();
        BluetoothConnect::resetInstanceForTest();
        m_bench.reset();
    }

    // Handshakes, one chunk after another, while this thread is busy.
    void answersWhileScreensAreBusy()
    {
        for (int round = 0; round < 3; ++round) {
            QVERIFY(m_client->send("MSG_CONNECT"));
            QCOMPARE(readWithoutEvents(*m_client, kReply), kReply);
        }
    }

    // A code read behind a handshake waits for this thread to take it; the
    // link goes meanwhile without waiting for it, and the next link serves
    // the next client.
    void goesWhileACodeWaits()
    {
        const QByteArray code = qrFrame(SimCodes::oldDiscCode(TestCodes::oldDisc()));
        QVERIFY(m_client->send(code + "MSG_CONNECT"));
        QCOMPARE(readWithoutEvents(*m_client, kReply), kReply);
        m_client.reset();
        BluetoothConnect::resetInstanceForTest();

        m_link = BluetoothConnect::Instance();
        QSignalSpy codes(m_link, &BluetoothConnect::getcode);
        m_client = std::make_unique<SimBluetoothClient>();
        QVERIFY(TestWait::until([this] { return m_client->connectToAnalyzer(); }));
        QVERIFY(m_client->send(code));
        WAIT_COMPARE(codes.size(), 1);
    }

private:
    std::unique_ptr<ImmuneBench> m_bench;
    std::unique_ptr<SimBluetoothClient> m_client;
    BluetoothConnect* m_link = nullptr;
};

QTEST_MAIN(TstBluetoothThread)
#include "tst_bluetooththread.moc"
