// The immune module's frames: built byte for byte as an independent
// CRC-16/MODBUS says, and cut out of whatever the line delivers.

#include "immunefixture.h"

#include <QtTest>

using namespace ImmuneProtocol;

namespace {

// fromHex() skips characters that are not hex digits, so the bytes may be written with spaces
// between them.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// Feeds the whole input at once and then calls next() until it finds no further complete frame;
// framesSplitAtEveryCut() covers input that comes in pieces.
QList<Frame> parseAll(const QByteArray& bytes)
{
    FrameParser parser;
    parser.feed(bytes);
    QList<Frame> frames;
    Frame frame;
    while (parser.next(&frame))
        frames << frame;
    return frames;
}

// Boils the frames down to one command byte each, in order of arrival, so that a data row can
// state its expected result as a short byte string.
QByteArray commands(const QList<Frame>& frames)
{
    QByteArray out;
    for (const Frame& frame : frames)
        out.append(static_cast<char>(frame.command));
    return out;
}

} // namespace

class TestProtocol : public QObject
{
    Q_OBJECT

private slots:
    void framesMatchAnIndependentCrc();
    void handshakeAnswer();
    void parserResynchronises_data();
    void parserResynchronises();
    void framesSplitAtEveryCut();
    void staleStartIsGivenUp();
    void textRepliesKeepPrintableAscii();
};

// The same payloads are framed here and by the Python helper. Comparing with a second
// implementation catches a CRC error that the module's own sender and parser would share and so
// not notice.
void TestProtocol::framesMatchAnIndependentCrc()
{
    QByteArray block = payload(kLoaderAddress, LoaderData, hex("00100200"));
    // Steps of 7 cut to a byte run through all 256 values, as 7 is odd; the start byte 0xfc turns
    // up at i = 36 (36 * 7 = 252).
    for (int i = 0; i < 256; ++i)
        block.append(static_cast<char>(i * 7));
    const QList<QByteArray> payloads = {
        payload(kTestAddress, Init),
        payload(kTestAddress, HardwareVersion),
        payload(kTestAddress, State),
        payload(kTestAddress, TrayOut),
        payload(kTestAddress, StartTest, hex("025816")), // 600 s, project 22
        payload(kTestAddress, ScanBlock, hex("07")),
        payload(kTestAddress, Ack, hex("0001")),
        block,
        payload(kLoaderAddress, LoaderFinish, hex("0003")),
    };
    QStringList texts;
    for (const QByteArray& bytes : payloads)
        texts << QString::fromLatin1(bytes.toHex());
    const QList<QByteArray> expected = ImmuneTest::pythonFrames(texts);
    // Guards expected.at(i) below against a helper that returned too few frames.
    QCOMPARE(expected.size(), payloads.size());
    for (int i = 0; i < payloads.size(); ++i)
        QCOMPARE(ImmuneComdata::frame(payloads.at(i)).toHex(), expected.at(i).toHex());
    // A data block is 268 bytes on the line.
    QCOMPARE(ImmuneComdata::frame(block).size(), 268);
    // The last two bytes are the length, 0x0104 = 260: four bytes of block head and 256 of data.
    // With six bytes in front and two of CRC this makes the 268 above.
    QVERIFY(ImmuneComdata::frame(block).startsWith(hex("fc0400010104")));
}

void TestProtocol::handshakeAnswer()
{
    // A reply carries the request's command plus one, here 0x2c. The payload text given to Python
    // has no length; framing puts in the 0002.
    const QByteArray answer = frame(kTestAddress, Init + 1, kInitAnswer);
    QCOMPARE(answer.left(8).toHex(), QByteArray("fc12002c00025947"));
    QCOMPARE(answer.toHex(),
             ImmuneTest::pythonFrames({QStringLiteral("12002c5947")}).value(0).toHex());
}

void TestProtocol::parserResynchronises_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("commands");
    const QByteArray state = frame(kTestAddress, State + 1, word(5));
    const QByteArray tray = frame(kTestAddress, TrayState + 1, QByteArray(1, '\1'));
    QByteArray badCrc = state;
    // Flips one bit in the last byte, which belongs to the CRC, so the frame is whole in every
    // other respect.
    badCrc[badCrc.size() - 1] = static_cast<char>(badCrc.at(badCrc.size() - 1) ^ 1);
    // The length field reads 0x0401 = 1,025, one above the limit, so the parser must drop this
    // start instead of waiting for the data.
    QByteArray tooLong = hex("fc12001904010000");
    QTest::newRow("noise before the start") << hex("00ff13fcfc12") + state << QByteArray("\x19");
    QTest::newRow("wrong CRC dropped") << badCrc + tray << QByteArray("\x1d");
    QTest::newRow("length above 1,024") << tooLong + tray << QByteArray("\x1d");
    QTest::newRow("unknown address") << hex("fc3300190002") + state << QByteArray("\x19");
    QTest::newRow("second byte not zero") << hex("fc1201") + tray << QByteArray("\x1d");
    QTest::newRow("unknown command passes to the link")
        << frame(kTestAddress, 0x55) + state << QByteArray("\x55\x19");
    // The data holds fc 12, which looks like the start of a frame. Once a frame has begun, its
    // length decides where it ends, so both frames come out.
    QTest::newRow("start byte inside a frame's data")
        << frame(kTestAddress, MachineId + 1, hex("fc12fc")) + tray << QByteArray("\x15\x1d");
    QTest::newRow("longest frame")
        << frame(kTestAddress, 0x40, QByteArray(kMaxDataLength, 'x')) << QByteArray("\x40");
}

void TestProtocol::parserResynchronises()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, commands);
    // The leading :: is needed because the fetched column of the same name hides the helper
    // function.
    QCOMPARE(::commands(parseAll(bytes)).toHex(), commands.toHex());
}

void TestProtocol::framesSplitAtEveryCut()
{
    const QByteArray first = frame(kTestAddress, ScanBlock + 1, QByteArray(kBlockReplyLength, 3));
    const QByteArray second = frame(kLoaderAddress, Ack, hex("0001"));
    const QByteArray line = hex("0000") + first + second;
    // Cuts at 0 and at the full length are included, so one of the two pieces may be empty. Frames
    // are drained after each piece, as a reader of a serial line would do.
    for (int cut = 0; cut <= line.size(); ++cut) {
        FrameParser parser;
        QList<Frame> frames;
        Frame frame;
        for (const QByteArray& piece : {line.left(cut), line.mid(cut)}) {
            parser.feed(piece);
            while (parser.next(&frame))
                frames << frame;
        }
        QCOMPARE(frames.size(), 2);
        QCOMPARE(frames.at(0).data.size(), kBlockReplyLength);
        QCOMPARE(frames.at(1).address, kLoaderAddress);
        QCOMPARE(frames.at(1).data, hex("0001"));
        QVERIFY(!parser.hasPartial());
    }
}

// A frame whose sender went quiet half way must not hold back the next one
// for ever: giving it up finds the frame behind.
void TestProtocol::staleStartIsGivenUp()
{
    FrameParser parser;
    parser.feed(hex("fc12001903ff")); // claims 1,023 bytes that never come
    // Complete and correct, but it is taken for data of the unfinished frame: 0x03ff = 1,023 is
    // within the limit, so the parser goes on waiting.
    parser.feed(frame(kTestAddress, State + 1, word(4)));
    Frame frame;
    QVERIFY(!parser.next(&frame));
    QVERIFY(parser.hasPartial());
    // Gives up the false start but keeps the bytes behind it; the state frame among them is found
    // without being fed again.
    parser.dropPartial();
    QVERIFY(parser.next(&frame));
    QCOMPARE(frame.command, quint8(State + 1));
    QCOMPARE(wordAt(frame.data, 0), quint16(4));
}

void TestProtocol::textRepliesKeepPrintableAscii()
{
    // The bytes 00, 0a, 7f and ff are left out without a gap, while the space, 20, stays.
    QCOMPARE(text(hex("49 4d 00 4d 0a 31 7f 32 ff 20 33")), QStringLiteral("IMM12 3"));
    QCOMPARE(text(QByteArray()), QString());
}

QTEST_MAIN(TestProtocol)
#include "tst_protocol.moc"
