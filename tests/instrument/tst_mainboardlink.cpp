// The main-board link's parser and dispatch, fed directly (no board on the line).
#include "mainboardfixture.h"

#include "instrument/motorctl.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Takes int values so that bytes above 0x7F, such as 0xFC, can be written plainly; the cast to
// char keeps the low eight bits.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

// Hands the bytes to the parser as if one read had brought them. The tests check signal counts and
// stored values straight after this call, without waiting, so they rely on unpack() dispatching
// complete frames before it returns.
void feed(const QByteArray& data)
{
    // unpack() gets a copy, so the caller's array stays as it was for later comparisons.
    QByteArray copy = data;
    Comdata::Instance()->unpack(copy);
}

} // namespace

// Each test starts from a freshly reset link, feeds raw replies and then checks three outcomes:
// the signals emitted, the values the link stores, and the records sent out through Signal_Qmqtt.
// Unfinished input and stored values carry over from one feed() to the next within a test, so the
// order of the feeds matters.
class TestMainBoardLink : public QObject
{
    Q_OBJECT

private slots:
    // The root comes first and the link is reset within it; cleanup() goes the other way round, so
    // the link's reader has stopped before the root disappears.
    void init()
    {
        m_root = std::make_unique<TestRoot>();
        resetMainBoardLink();
    }
    void cleanup()
    {
        resetMainBoardLink();
        m_root.reset();
    }

    void closedPortKeepsInitialValues()
    {
        // Capturing has to begin before Instance() is called: the open error is looked for among
        // the lines logged from here on.
        LogCapture log;
        Comdata* link = Comdata::Instance();
        QVERIFY(!link->isOpen());
        QVERIFY(log.captured().contains(QStringLiteral("serial port  open erro!")));
        // The start values differ from what a report would normally store: 255.0 for a
        // temperature, 2 for an item that reports 0 or 1, 0xFF for a sensor or the drawer. Other
        // tests use them to show that a report left a value alone.
        for (int n = 1; n <= 3; ++n)
            QCOMPARE(link->temperature(n), 255.0);
        for (int item = 1; item <= 5; ++item)
            QCOMPARE(link->tempState(item), uchar(2));
        for (int sensor = 1; sensor <= 4; ++sensor)
            QCOMPARE(link->opticalState(sensor), uchar(0xFF));
        QCOMPARE(link->chamberState(), uchar(0xFF));
        QCOMPARE(link->speed(), quint16(0));
        QVERIFY(link->firmwareVersion().isEmpty());
        // A single space, not an empty string, means that no update status is waiting.
        QCOMPARE(link->command_back(), QStringLiteral(" "));
    }

    void frameOfPayload_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QByteArray>("expected");
        // 3700 is 37.00 in hundredths, 0x0E74, sent high byte first. The checksum is the low byte
        // of the sum of the four bytes before it, start byte included: 0xFC + 0x31 + 0x0E + 0x74 =
        // 0x1AF, hence 0xAF. It is written out here so that the row does not lean on
        // expectedFrame().
        QTest::newRow("set 37 C") << MainBoard::payload(0x31, 3700)
                                  << bytes({0xFC, 0x31, 0x0E, 0x74, 0xAF});
        QTest::newRow("no data") << MainBoard::payload(0x11) << expectedFrame({0x11, 0, 0});
        // These four bytes add up to 0x3EC, so the sum passes 255 several times and only 0xEC is
        // kept.
        QTest::newRow("carry past 255")
            << MainBoard::payload(0xF2, 0xFF, 0xFF) << expectedFrame({0xF2, 0xFF, 0xFF});
    }
    void frameOfPayload()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QByteArray, expected);
        QCOMPARE(MainBoard::frame(payload), expected);
        QCOMPARE(Comdata::GetCK(expected.left(4)), expected.at(4));
    }

    // Every command byte is tried; exactly the board's 26 reply bytes pass.
    void acceptedReplyBytes()
    {
        const QList<int> replies = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x17, 0x1D, 0x31,
                                    0x19, 0x1A, 0x22, 0x25, 0x33, 0x34, 0x35, 0x36, 0x3E,
                                    0x43, 0x45, 0x81, 0xA1, 0xE3, 0xE9, 0xF1, 0xF2};
        // In the tests with spies, the guard must be declared after them: locals are destroyed in
        // reverse order, so the reset runs while the spies still exist.
        QSignalSpy frames(Comdata::Instance(), &Comdata::receiveFrame);
        // The reader emits on its own thread: it stops before the spies go.
        const auto stopFirst = qScopeGuard([] { resetMainBoardLink(); });
        // All commands go through one parser without a reset between them, so a rejected frame
        // must not spoil the next accepted one. Command 0x00 has the checksum 0xFC, which looks
        // like a start byte and can swallow the start of the following frame; that one is 0x01,
        // which is not accepted anyway.
        for (int command = 0; command < 256; ++command) {
            frames.clear();
            feed(expectedFrame({command, 0, 0}));
            QCOMPARE(frames.count(), replies.contains(command) ? 1 : 0);
        }
    }

    void frameSplitAcrossReads_data()
    {
        QTest::addColumn<int>("cut");
        // A frame is five bytes long, so cuts 1 to 4 cover every place where a read can end inside
        // it.
        for (int cut = 1; cut < 5; ++cut)
            QTest::addRow("after byte %d", cut) << cut;
    }
    void frameSplitAcrossReads()
    {
        QFETCH(int, cut);
        QSignalSpy frames(Comdata::Instance(), &Comdata::receiveFrame);
        // The reader emits on its own thread: it stops before the spies go.
        const auto stopFirst = qScopeGuard([] { resetMainBoardLink(); });
        const QByteArray frame = expectedFrame({0x1A, 0x04, 0xB0});
        feed(frame.left(cut));
        QCOMPARE(frames.count(), 0);
        feed(frame.mid(cut));
        QCOMPARE(frames.count(), 1);
        QCOMPARE(frames.at(0).at(0).toByteArray(), frame);
        QCOMPARE(Comdata::Instance()->speed(), quint16(1200));
    }

    void twoFramesInOneReadInOrder()
    {
        QSignalSpy frames(Comdata::Instance(), &Comdata::receiveFrame);
        // The reader emits on its own thread: it stops before the spies go.
        const auto stopFirst = qScopeGuard([] { resetMainBoardLink(); });
        const QByteArray first = expectedFrame({0x34, 0x0E, 0x74});
        const QByteArray second = expectedFrame({0x1A, 0x04, 0xB0});
        feed(first + second);
        QCOMPARE(frames.count(), 2);
        QCOMPARE(frames.at(0).at(0).toByteArray(), first);
        QCOMPARE(frames.at(1).at(0).toByteArray(), second);
    }

    // The bytes of one read are parsed once: a later read dispatches only
    // its own frames and the unfinished one of the read before.
    void readBytesAreParsedOnce()
    {
        QSignalSpy frames(Comdata::Instance(), &Comdata::receiveFrame);
        // The reader emits on its own thread: it stops before the spies go.
        const auto stopFirst = qScopeGuard([] { resetMainBoardLink(); });
        const QByteArray a = expectedFrame({0x45, 0x00, 0x01});
        const QByteArray b = expectedFrame({0x34, 0x0E, 0x74});
        // The reads hold seven, three and five bytes. Three signals in total mean that the first
        // frame was not dispatched again when the rest of the second arrived.
        feed(a + b.left(2));
        feed(b.mid(2));
        feed(expectedFrame({0x1A, 0x00, 0x00}));
        QCOMPARE(frames.count(), 3);
        QCOMPARE(frames.at(1).at(0).toByteArray(), b);
    }

    void noiseAndBrokenFrames_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("frames");
        const QByteArray speed = expectedFrame({0x1A, 0x04, 0xB0});
        QTest::newRow("noise before the start") << bytes({0x00, 0x33, 0x7F}) + speed << 1;
        // 0x99 is no reply byte, so the pair is dropped and parsing resumes at the next start
        // byte.
        QTest::newRow("unknown command, then a frame") << bytes({0xFC, 0x99}) + speed << 1;
        // The byte after 0xFC is dropped with it, even when it is 0xFC.
        QTest::newRow("start byte as command") << bytes({0xFC}) + speed << 0;
        QTest::newRow("wrong checksum") << speed.left(4) + bytes({0x00}) << 0;
        QTest::newRow("wrong checksum, then a frame") << speed.left(4) + bytes({0x00}) + speed << 1;
    }
    void noiseAndBrokenFrames()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, frames);
        QSignalSpy received(Comdata::Instance(), &Comdata::receiveFrame);
        QSignalSpy records(Comdata::Instance(), &Comdata::Signal_Qmqtt);
        // The reader emits on its own thread: it stops before the spies go.
        const auto stopFirst = qScopeGuard([] { resetMainBoardLink(); });
        feed(data);
        QCOMPARE(received.count(), frames);
        // The record count matches the frame count only because 1200 is the first speed above
        // zero: a speed report makes a record when the rotor starts or stops, not each time.
        QCOMPARE(records.count(), frames);
        QCOMPARE(Comdata::Instance()->speed(), quint16(frames ? 1200 : 0));
    }

    void speedReportsStartAndStopTheRotor()
    {
        Comdata* link = Comdata::Instance();
        QSignalSpy rotate(link, &Comdata::Signal_MotorRotate);
        QSignalSpy records(link, &Comdata::Signal_Qmqtt);
        // The reader emits on its own thread: it stops before the spies go.
        const auto stopFirst = qScopeGuard([] { resetMainBoardLink(); });
        // Only 0 to 1500 and 1500 to 0 are changes. The leading zeros equal the start value and
        // the second 1500 repeats the first, so five reports give two signals and two records.
        for (int speed : {0, 0, 1500, 1500, 0})
            feed(expectedFrame({0x1A, speed >> 8, speed & 0xFF}));
        QCOMPARE(rotate.count(), 2);
        QCOMPARE(rotate.at(0).at(0).toBool(), true);
        QCOMPARE(rotate.at(1).at(0).toBool(), false);
        QCOMPARE(records.count(), 2);
        QCOMPARE(records.at(0).at(0).toByteArray(), bytes({0x38, 0x01}));
        QCOMPARE(records.at(1).at(0).toByteArray(), bytes({0x38, 0x00}));
        // The history keeps the latest three reports, oldest first, repeats included.
        QCOMPARE(link->lastSpeeds(), QVector<int>({1500, 1500, 0}));
    }

    void temperatureReports()
    {
        Comdata* link = Comdata::Instance();
        QSignalSpy records(link, &Comdata::Signal_Qmqtt);
        // The reader emits on its own thread: it stops before the spies go.
        const auto stopFirst = qScopeGuard([] { resetMainBoardLink(); });
        feed(expectedFrame({0x34, 0x0E, 0x74}));
        feed(expectedFrame({0x35, 0x0E, 0x7E}));
        feed(expectedFrame({0x36, 0x09, 0xC4}));
        QCOMPARE(link->temperature(1), 37.0);
        QCOMPARE(link->temperature(2), 37.1);
        QCOMPARE(link->temperature(3), 25.0);
        QCOMPARE(records.count(), 3);
        // A record carries the two data bytes unchanged behind its own code: replies 0x34, 0x35
        // and 0x36 become 0x32, 0x33 and 0x34. A record's 0x34 is therefore not the reply 0x34.
        QCOMPARE(records.at(0).at(0).toByteArray(), bytes({0x32, 0x0E, 0x74}));
        QCOMPARE(records.at(1).at(0).toByteArray(), bytes({0x33, 0x0E, 0x7E}));
        QCOMPARE(records.at(2).at(0).toByteArray(), bytes({0x34, 0x09, 0xC4}));
        // Three more reports push the earlier 37.0 out of the history.
        for (int t : {3701, 3702, 3703})
            feed(expectedFrame({0x34, t >> 8, t & 0xFF}));
        QCOMPARE(link->lastTemps(), QVector<double>({37.01, 37.02, 37.03}));
    }

    void drawerReports()
    {
        Comdata* link = Comdata::Instance();
        QSignalSpy reports(link, &Comdata::Signal_Get_ChamberState);
        QSignalSpy changes(link, &Comdata::Signal_ChamberChanged);
        QSignalSpy records(link, &Comdata::Signal_Qmqtt);
        // The reader emits on its own thread: it stops before the spies go.
        const auto stopFirst = qScopeGuard([] { resetMainBoardLink(); });
        // The first report counts as a change because the stored state starts at 0xFF. The repeat
        // raises only the report signal.
        feed(expectedFrame({0x45, 0x00, 0x00}));
        feed(expectedFrame({0x45, 0x00, 0x00}));
        // The state is the second data byte; the first shows up only in the record.
        feed(expectedFrame({0x45, 0x02, 0x01}));
        QCOMPARE(reports.count(), 3);
        QCOMPARE(changes.count(), 2);
        QCOMPARE(changes.at(0).at(0).value<uchar>(), uchar(0));
        QCOMPARE(changes.at(1).at(0).value<uchar>(), uchar(1));
        QCOMPARE(link->chamberState(), uchar(1));
        QCOMPARE(records.at(2).at(0).toByteArray(), bytes({0x36, 0x02, 0x01}));
    }

    void stateReplies()
    {
        Comdata* link = Comdata::Instance();
        QSignalSpy angle(link, &Comdata::Signal_Get_Angle);
        QSignalSpy rotate(link, &Comdata::Signal_Get_Rotate);
        // The reader emits on its own thread: it stops before the spies go.
        const auto stopFirst = qScopeGuard([] { resetMainBoardLink(); });
        feed(expectedFrame({0x33, 0x01, 0x00}));
        feed(expectedFrame({0x33, 0x05, 0x01}));
        feed(expectedFrame({0x33, 0x06, 0x00})); // no such item
        feed(expectedFrame({0x43, 0x02, 0x01}));
        feed(expectedFrame({0x43, 0x05, 0x01})); // no such sensor
        // 0xFFCE is read as a signed 16-bit number, 65486 - 65536 = -50.
        feed(expectedFrame({0x3E, 0xFF, 0xCE}));
        feed(expectedFrame({0xE3, 0x01, 0x2C}));
        feed(expectedFrame({0x22, 0x00, 0x07}));
        feed(expectedFrame({0x19, 0x00, 0x01}));
        feed(expectedFrame({0xA1, 0x01, 0x2D}));
        QCOMPARE(link->tempState(1), uchar(0));
        QCOMPARE(link->tempState(5), uchar(1));
        // Item 2 and, below, sensor 1 got no report and must still hold their start values.
        QCOMPARE(link->tempState(2), uchar(2));
        QCOMPARE(link->opticalState(2), uchar(1));
        QCOMPARE(link->opticalState(1), uchar(0xFF));
        QCOMPARE(link->tempAdjust(), qint16(-50));
        QCOMPARE(link->duty(), 300);
        QCOMPARE(link->angle(), uchar(7));
        QCOMPARE(angle.count(), 1);
        QCOMPARE(angle.at(0).at(0).toInt(), 7);
        QCOMPARE(link->rotateState(), uchar(1));
        QCOMPARE(rotate.count(), 1);
        QCOMPARE(link->firmwareVersion(), bytes({0x01, 0x2D}));
    }

    void motorType_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("type");
        // Type 2 covers 100 to 350 with both ends included; the rows sit on either side of each
        // limit.
        QTest::newRow("99") << 99 << 1;
        QTest::newRow("100") << 100 << 2;
        QTest::newRow("350") << 350 << 2;
        QTest::newRow("351") << 351 << 1;
    }
    void motorType()
    {
        QFETCH(int, value);
        QFETCH(int, type);
        feed(expectedFrame({0xE9, value >> 8, value & 0xFF}));
        QCOMPARE(MotorCtl::motorType(), type);
    }

    void firmwareUpdateStatus_data()
    {
        QTest::addColumn<QList<int>>("replies"); // d2 of 0xF2 0x00 replies; -1 reads back
        QTest::addColumn<QStringList>("statuses");
        QTest::newRow("next") << QList<int>{1, -1, 2, -1} << QStringList{"next", "next"};
        // The first 4 asks for another try and the second reports failure. Reading the status in
        // between does not clear that count.
        QTest::newRow("again, then failed")
            << QList<int>{4, -1, 4, -1} << QStringList{"again", "failed"};
        // The unread "next" is replaced by the later status.
        QTest::newRow("retry cleared by next")
            << QList<int>{1, 4, -1, 4, -1} << QStringList{"again", "failed"};
        // The 1 between the two 4s clears the count, so the last 4 is a first try again.
        QTest::newRow("again after next") << QList<int>{4, 1, 4, -1} << QStringList{"again"};
        // A 3 also gives "again" but is not counted, so the 4 after it does not fail.
        QTest::newRow("plain again") << QList<int>{3, -1, 4, -1} << QStringList{"again", "again"};
        QTest::newRow("finished") << QList<int>{5, -1} << QStringList{"finshed"};
        // Reading takes the status away, leaving the single space.
        QTest::newRow("read twice") << QList<int>{5, -1, -1} << QStringList{"finshed", " "};
        QTest::newRow("unknown ignored") << QList<int>{9, -1} << QStringList{" "};
    }
    void firmwareUpdateStatus()
    {
        QFETCH(QList<int>, replies);
        QFETCH(QStringList, statuses);
        QStringList seen;
        // Replies and reads share one list because the result depends on how they interleave.
        for (int d2 : replies) {
            if (d2 < 0)
                seen.append(Comdata::Instance()->command_back());
            else
                feed(expectedFrame({0xF2, 0x00, d2}));
        }
        QCOMPARE(seen, statuses);
    }

    void firmwareHandshake()
    {
        feed(expectedFrame({0xF1, 0xC3, 0x3C}));
        QCOMPARE(Comdata::Instance()->command_back(), QStringLiteral("hand"));
        // The read above already cleared "hand", so the space shows that a wrong first byte sets
        // nothing.
        feed(expectedFrame({0xF1, 0x00, 0x3C}));
        QCOMPARE(Comdata::Instance()->command_back(), QStringLiteral(" "));
        feed(expectedFrame({0xF2, 0x01, 0x01})); // only d1 = 0 counts
        QCOMPARE(Comdata::Instance()->command_back(), QStringLiteral(" "));
    }

private:
    std::unique_ptr<TestRoot> m_root;
};

QTEST_GUILESS_MAIN(TestMainBoardLink)
#include "tst_mainboardlink.moc"
