// The QR camera on its HID-to-UART bridge: finding and configuring either
// bridge family, the reader's turns, patient IDs and closing.

#include "instrument/qrctrl.h"
#include "instrument/scanrouting.h"
#include "peripheralsfixture.h"
#include "sim/simcodes.h"
#include "sim/simqrcamera.h"

#include <QtTest>

namespace {

// Turns the camera link's signals into short names, kept in order of arrival. The recorder is the
// context object of its connections, so the lambdas run in its own thread: a signal emitted there
// is noted at once, while one from another thread waits until the event loop runs.
class Recorder : public QObject
{
public:
    explicit Recorder(QRCtrl* camera)
    {
        // Builds a slot for a given name. The inner lambda holds its own copy of the name, so it
        // stays valid after note() has returned.
        auto note = [this](const QString& name) { return [this, name] { seen << name; }; };
        connect(camera, &QRCtrl::DecodeSuccess, this, note("code"));
        connect(camera, &QRCtrl::ImmDecodeSuccess, this, note("card"));
        connect(camera, &QRCtrl::getwrongcode, this, note("wrong"));
        connect(camera, &QRCtrl::getimmwrongcode, this, note("wrongcard"));
        connect(camera, &QRCtrl::getwrongcode_ID, this, note("wrongid"));
        connect(camera, &QRCtrl::getcode_QRCtrl_ID, this,
                [this](const QString& id) { seen << "id:" + id; });
    }
    // Empties the list while handing it over, so a second call gives only what came in between.
    QStringList take() { return std::exchange(seen, {}); }
    QStringList seen;
};

// The camera is built on the bench's USB bus, so bench must be declared first; it is then also
// destroyed last. The camera is started here but not plugged in, which is left to the tests.
struct CameraBench
{
    explicit CameraBench(int type = 0) : camera(&bench.usb, type) { camera.start(); }
    // Looks under key 1 at each call, so a test gets the link of the latest InitQRCtrl() and not
    // an older pointer.
    QRCtrl* link() const { return QRCtrl::GQRCtrlMap.value(1).ctrl; }

    PeripheralBench bench;
    SimQrCamera camera;
};

} // namespace

// The tests share one path: plug the simulated camera, let InitQRCtrl() make the link, then feed
// bytes and compare the recorded signals. Link map, object count and bridge type are static
// members of QRCtrl, so the tests check them directly after connecting, failing or closing.
class TestQrCamera : public QObject
{
    Q_OBJECT

private slots:
    void nothingWithoutACamera();
    void connectsEitherFamily_data();
    void connectsEitherFamily();
    void configurationMustReadBack();
    void readerTurns_data();
    void readerTurns();
    void triggeredCodeArrivesDecrypted();
    void statusTexts();
    void failedCloseIsLogged();
};

void TestQrCamera::nothingWithoutACamera()
{
    CameraBench bench;
    // The result tells whether a camera was found, not whether a link came up:
    // configurationMustReadBack gets 1 with an empty map.
    QCOMPARE(QRCtrl::InitQRCtrl(), 0);
    QVERIFY(QRCtrl::GQRCtrlMap.isEmpty());
    QCOMPARE(QRCtrl::numObjects, 0);
}

void TestQrCamera::connectsEitherFamily_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("trigger");
    QTest::newRow("type 0, 0x3096") << 0 << QByteArray::fromHex("1b31");
    QTest::newRow("type 1, 0x0023") << 1 << QByteArray::fromHex("04e40400ff14");
}

void TestQrCamera::connectsEitherFamily()
{
    QFETCH(int, type);
    QFETCH(QByteArray, trigger);
    CameraBench bench(type);
    QVERIFY(bench.camera.plug());
    QCOMPARE(QRCtrl::InitQRCtrl(), 1);
    QCOMPARE(QRCtrl::m_nType, type);
    QVERIFY(bench.link());
    QVERIFY(bench.camera.isOpen());
    QCOMPARE(bench.link()->partNumber(), quint8(0x0A));
    QCOMPARE(QRCtrl::Instance(), nullptr); // one link at a time
    bench.link()->QRCtrlSetCamara();
    // The comparison is exact, so connecting must not have written anything to the camera before
    // the trigger.
    QCOMPARE(bench.camera.written(), trigger);
    QCOMPARE(bench.camera.triggerCount(), 1);
    // The trigger bytes end with the two's complement of the sum of the rest.
    if (type == 1) {
        int sum = 0;
        // char may be signed; without the cast 0xe4 would count as -28 instead of 228.
        for (int i = 0; i < 4; ++i)
            sum += static_cast<quint8>(trigger.at(i));
        // The last two bytes are read high byte first. Here 04 + e4 + 04 + 00 = 0xEC, and 0xEC +
        // 0xFF14 = 0x10000, whose low 16 bits are 0.
        QCOMPARE(
            (sum + (static_cast<quint8>(trigger.at(4)) << 8) + static_cast<quint8>(trigger.at(5))) &
                0xFFFF,
            0);
    }
}

void TestQrCamera::configurationMustReadBack()
{
    CameraBench bench;
    bench.camera.setConfigReadBackFault(true);
    QVERIFY(bench.camera.plug());
    QCOMPARE(QRCtrl::InitQRCtrl(), 1);
    QVERIFY(QRCtrl::GQRCtrlMap.isEmpty());
    // A refused configuration must leave no trace: no map entry, no counted object and no open
    // bridge.
    QCOMPARE(QRCtrl::numObjects, 0);
    QVERIFY(!bench.camera.isOpen());
    // The next plug-in tries again.
    bench.camera.setConfigReadBackFault(false);
    // The camera has stayed plugged in; with the fault lifted, a second call alone must bring up
    // the link.
    QCOMPARE(QRCtrl::InitQRCtrl(), 1);
    QVERIFY(bench.link());
}

void TestQrCamera::readerTurns_data()
{
    QTest::addColumn<bool>("idMode");
    QTest::addColumn<QList<QByteArray>>("turns");
    QTest::addColumn<QStringList>("expected");
    const QByteArray old = SimCodes::oldDiscCode(TestCodes::oldDisc());
    // The first 100 bytes are reported as wrong for both code kinds but are kept, so the second
    // turn can complete the code.
    QTest::newRow("old code over two turns")
        << false << QList<QByteArray>{old.left(100), old.mid(100)}
        << QStringList{"wrong", "wrongcard", "code"};
    // A turn without bytes drops the kept half. Each of the three turns then reports its pair, six
    // names in all, and the second half alone is no code.
    QTest::newRow("an empty turn between the halves loses it")
        << false << QList<QByteArray>{old.left(100), {}, old.mid(100)}
        << QStringList{"wrong", "wrongcard", "wrong", "wrongcard", "wrong", "wrongcard"};
    QTest::newRow("card") << false << QList<QByteArray>{SimCodes::cardCode(TestCodes::card())}
                          << QStringList{"card"};
    QTest::newRow("new code, other key")
        << false << QList<QByteArray>{SimCodes::newDiscCode(TestCodes::newDiscPlain(), "k")}
        << QStringList{"wrong"};
    // Readings that came in one read are each judged by their line end; a
    // turn that takes a code reports only that.
    const QByteArray otherKey = SimCodes::newDiscCode(TestCodes::newDiscPlain(), "k") + "\r\n";
    QTest::newRow("a damaged reading and a good one in one read")
        << false
        << QList<QByteArray>{otherKey + SimCodes::newDiscCode(TestCodes::newDiscPlain()) + "\r\n"}
        << QStringList{"code"};
    // In the first turn the line end closes the damaged reading, which gives one "wrong"; the
    // unfinished half behind it adds "wrong" and "wrongcard". The second turn completes that half
    // to "code".
    QTest::newRow("a damaged reading, then a good one over two turns")
        << false << QList<QByteArray>{otherKey + old.left(100), old.mid(100) + "\r\n"}
        << QStringList{"wrong", "wrong", "wrongcard", "code"};
    // Leading letters are dropped but leading zeros stay, because the ID is text and not a number.
    // A letter between digits, as in the next row, spoils the whole ID.
    QTest::newRow("ID after letters")
        << true << QList<QByteArray>{"SN0012345\r\n"} << QStringList{"id:0012345"};
    QTest::newRow("ID with a letter")
        << true << QList<QByteArray>{"12A45"} << QStringList{"wrongid"};
    QTest::newRow("ID, bare line end")
        << true << QList<QByteArray>{"\r\n"} << QStringList{"wrongid"};
}

void TestQrCamera::readerTurns()
{
    QFETCH(bool, idMode);
    QFETCH(QList<QByteArray>, turns);
    QFETCH(QStringList, expected);
    CameraBench bench;
    QVERIFY(bench.camera.plug());
    QRCtrl::InitQRCtrl();
    QVERIFY(bench.link());
    // Set in each row, so the mode of the row before cannot carry over.
    ScanRouting::setPatientIds(idMode);
    Recorder recorder(bench.link());
    for (const QByteArray& turn : turns) {
        bench.camera.deliver(turn);
        // Called directly, without Start(), so each delivery is exactly one turn and its signals
        // are noted before the next one.
        bench.link()->RecieveData();
    }
    QCOMPARE(recorder.take(), expected);
}

void TestQrCamera::triggeredCodeArrivesDecrypted()
{
    CameraBench bench;
    QVERIFY(bench.camera.plug());
    QRCtrl::InitQRCtrl();
    QRCtrl* link = bench.link();
    QVERIFY(link);
    Recorder recorder(link);
    // These bytes are already waiting when the reader starts and must not keep the triggered code
    // from being recognised.
    bench.camera.deliver("stale");
    bench.camera.queueReading(SimCodes::newDiscCode(TestCodes::newDiscPlain()));
    link->Start();
    link->QRCtrlSetCamara();
    QTRY_VERIFY(recorder.seen.contains("code"));
    // Nothing tells the link to stop; it has to finish by itself after the code. Only then is the
    // record read and the link deleted.
    QTRY_VERIFY(link->isFinished());
    QCOMPARE(DravikCode::Instance()->panelid, 84);
    QVERIFY(!recorder.seen.contains("wrongid"));

    // Removal as the home screen does it: the link goes, the bridge closes.
    delete link;
    // Taken out straight after the delete, so that link() cannot hand out a pointer to the deleted
    // object.
    QRCtrl::GQRCtrlMap.remove(1);
    QVERIFY(!bench.camera.isOpen());
    QCOMPARE(QRCtrl::numObjects, 0);
}

void TestQrCamera::statusTexts()
{
    // 0x06 lies in the gap between the two groups of codes and 0x42 above them; both get "Unknown
    // status", which differs from the "Unknown error" of 0xFF.
    const QList<QPair<int, QString>> table = {{0x00, "Success"},
                                              {0x01, "Device not found"},
                                              {0x02, "Invalid handle"},
                                              {0x03, "Invalid device object"},
                                              {0x04, "Invalid parameter"},
                                              {0x05, "Invalid request length"},
                                              {0x10, "Read error"},
                                              {0x11, "Write error"},
                                              {0x12, "Read timed out"},
                                              {0x13, "Write timed out"},
                                              {0x14, "Device I/O failed"},
                                              {0x15, "Device access error"},
                                              {0x16, "Device not supported"},
                                              {0xFF, "Unknown error"},
                                              {0x06, "Unknown status"},
                                              {0x42, "Unknown status"}};
    for (const auto& [status, text] : table)
        QCOMPARE(QRCtrl::GetHidUartStatusStr(status), text);
}

void TestQrCamera::failedCloseIsLogged()
{
    CameraBench bench;
    QVERIFY(bench.camera.plug());
    QRCtrl::InitQRCtrl();
    QVERIFY(bench.link());
    bench.camera.setCloseStatus(0x14);
    // Must be announced before the call that logs it, and the test fails if the message never
    // comes. The text in quotes is the one statusTexts expects for 0x14.
    QTest::ignoreMessage(QtDebugMsg, "Mix Machine failed to disconnect: \"Device I/O failed\"");
    QVERIFY(!bench.link()->Disconnect());
}

QTEST_MAIN(TestQrCamera)
#include "tst_qrcamera.moc"
