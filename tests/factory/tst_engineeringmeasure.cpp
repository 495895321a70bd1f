// Optical measurements ordered by the engineering PC, against the simulated
// FPGA: the values the PC decodes are the simulated sample memory's peaks
// and samples; failed collections, the measurement threads and their stop.
#include "engineeringbench.h"

#include "config/cfgsettingini.h"
#include "factory/engineeringrecords.h"
#include "instrument/mcuctl.h"
#include "platform/clock.h"

#include "waituntil.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>

namespace {

// fromHex skips characters that are not hex digits, so the spaces in the commands below just set
// the fields apart: "46 03 00c8" gives the four bytes 46 03 00 C8.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// Reads two bytes, high byte first: 01 23 gives 0x0123. Without the casts a byte such as 0xC8
// could be sign-extended where char is signed, and a low byte would then spoil the high one.
// Position at + 1 must lie inside the array, so the tests compare a reply's size before they read
// words from it.
quint16 be16(const QByteArray& r, int at)
{
    return static_cast<quint16>(static_cast<unsigned char>(r.at(at)) << 8 |
                                static_cast<unsigned char>(r.at(at + 1)));
}

} // namespace

// Each test sends a command as the PC and then looks at the simulated FPGA from the inside: its DA
// values, its registers, the words written to it and its sample memory. The memory still holds the
// last collection when the reply is in, so replies can be compared with it afterwards, but earlier
// collections of the same command cannot.
class TestEngineeringMeasure : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_bench = std::make_unique<EngineeringBench>();
        // A failed check in init() makes Qt Test skip the test function, so the tests can use the
        // bench without checking it again.
        QVERIFY(m_bench->started && m_bench->hardware.started && m_bench->pc->isReady());
        m_bench->hardware.disc.setInserted(true);
        QVERIFY(m_bench->open());
    }
    // Destroys the bench before the next init() builds its own. Assigning over a live pointer
    // would construct the new bench while the old one still exists.
    void cleanup() { m_bench.reset(); }

    void rawBlocks();
    void peakMeasurements_data();
    void peakMeasurements();
    void darkAverages();
    void darkPeaks();
    void correctionsAndFlashStart();
    void railAndIrLevels();
    void collectionTimeouts_data();
    void collectionTimeouts();
    void stabilityScans();
    void settingThreads();
    void stopEndsTheScansOnly();

private:
    // The reference is good until cleanup() destroys the bench.
    SimFpga& fpga() { return m_bench->hardware.fpga; }
    // The largest sample of a block (from 0) of channel 1 or 2 in the simulated memory.
    quint16 peak(int channel, int block)
    {
        quint16 best = 0;
        // Sample addresses count from 1, blocks from 0: block 2 covers the addresses 201 to 300.
        for (int i = 1; i <= 100; ++i)
            best = std::max(best, fpga().sample(channel, block * 100 + i));
        return best;
    }

    std::unique_ptr<EngineeringBench> m_bench;
};

void TestEngineeringMeasure::rawBlocks()
{
    // A forced flash of three blocks on the 340 and 405 nm channels, their
    // gains set first, leaves them in the memory; 0x27 reads them.
    QVERIFY(m_bench->silent(hex("1428")).isEmpty());
    // The gain commands 0x14 and 0x15 and the flash 0x0E send no reply, hence silent(). The last
    // byte of the flash is its number of blocks, and 0x27 below asks for the same three.
    QVERIFY(m_bench->silent(hex("151e")).isEmpty());
    QVERIFY(m_bench->silent(hex("0e05000103")).isEmpty());
    const QList<QByteArray> replies = m_bench->command(hex("2703"));
    QCOMPARE(replies.size(), 1);
    const QByteArray r = replies.first();
    // The tag, then 3 blocks of 100 samples with 2 bytes for each of the two channels: 3 * 100 * 4
    // = 1200.
    QCOMPARE(r.size(), 1 + 1200);
    QCOMPARE(r.at(0), char(0x28));
    for (int b = 0; b < 3; ++b) {
        for (int i = 0; i < 100; ++i) {
            // The channels alternate within a block. For b = 1 and i = 2 the offset is 1 + 400 + 8
            // = 409, which must hold sample 103 of channel 1, with channel 2 at 411.
            const int at = 1 + b * 400 + i * 4;
            QCOMPARE(be16(r, at), fpga().sample(1, b * 100 + i + 1));
            QCOMPARE(be16(r, at + 2), fpga().sample(2, b * 100 + i + 1));
        }
    }
    // Guards the comparisons above, which would also hold if both the reply and the memory were
    // all zero.
    QVERIFY(peak(1, 0) > 1000);
    // Zero blocks are still answered, with the tag alone.
    QCOMPARE(m_bench->command(hex("2700")), QList<QByteArray>{hex("28")});
}

void TestEngineeringMeasure::peakMeasurements_data()
{
    QTest::addColumn<QByteArray>("command");
    // The layout is tag, DA index, 16-bit value, second DA index, 16-bit value, number of blocks.
    // This row sets DA 3 to 0xC8 and DA 4 to 0xC9 and collects five blocks, so its reply has 1 + 4
    // * 5 = 21 bytes.
    QTest::newRow("stray light") << hex("46 03 00c8 04 00c9 05");
    QTest::newRow("linearity") << hex("47 01 0050 02 0051 03");
    QTest::newRow("accuracy") << hex("48 06 0096 07 0097 02");
    // Without blocks the reply is the tag alone, yet both DA values must still be set.
    QTest::newRow("none") << hex("46 03 00c8 04 00c9 00");
    // This command has a single DA value, so its number of blocks stands in byte 4, where the
    // others have their second DA index.
    QTest::newRow("DA response") << hex("57 05 00aa 04");
}

// Runs once per row, each time on a fresh bench, and takes the expected DA values and reply size
// from the command itself, so a new row needs no further numbers.
void TestEngineeringMeasure::peakMeasurements()
{
    QFETCH(QByteArray, command);
    const int tag = static_cast<unsigned char>(command.at(0));
    const QList<QByteArray> replies = m_bench->command(command);
    QCOMPARE(replies.size(), 1);
    const QByteArray r = replies.first();
    QCOMPARE(int(static_cast<unsigned char>(r.at(0))), tag);
    QCOMPARE(fpga().daValue(command.at(1)), be16(command, 2));
    // The DA response reports channel 1 alone, 2 bytes a block: four blocks give 9 bytes.
    if (tag == 0x57) {
        const int blocks = command.at(4);
        QCOMPARE(r.size(), 1 + 2 * blocks);
        for (int b = 0; b < blocks; ++b)
            QCOMPARE(be16(r, 1 + 2 * b), peak(1, b));
        return;
    }
    QCOMPARE(fpga().daValue(command.at(4)), be16(command, 5));
    const int blocks = command.at(7);
    QCOMPARE(r.size(), 1 + 4 * blocks);
    for (int b = 0; b < blocks; ++b) {
        // The two channels' peaks of a block stand side by side: block 2 has channel 1 at offset 9
        // and channel 2 at 11.
        QCOMPARE(be16(r, 1 + 4 * b), peak(1, b));
        QCOMPARE(be16(r, 3 + 4 * b), peak(2, b));
    }
}

// The nine bytes after the tag go to DA 0 to 8 in order. The reply has one byte per channel for
// each of the nine wavelengths, 1 + 9 * 2 = 19, so the last pair stands at 17 and 18. It is the
// one pair the memory can still confirm.
void TestEngineeringMeasure::darkAverages()
{
    const QByteArray command = hex("29 10 11 12 13 14 15 16 17 18");
    const QList<QByteArray> replies = m_bench->command(command, 1, 30000);
    QCOMPARE(replies.size(), 1);
    const QByteArray r = replies.first();
    QCOMPARE(r.size(), 19);
    QCOMPARE(r.at(0), char(0x2A));
    for (int i = 0; i < 9; ++i)
        QCOMPARE(int(fpga().daValue(i)), 0x10 + i);
    // The memory holds the last wavelength's ten blocks.
    int sum1 = 0;
    // The average is taken over the ten block peaks, not over all samples. The division drops the
    // fraction and the reply keeps the low byte: a sum of 12345 gives 1234, which is 0x04D2, and
    // is sent as 0xD2.
    int sum2 = 0;
    for (int b = 0; b < 10; ++b) {
        sum1 += peak(1, b);
        sum2 += peak(2, b);
    }
    QCOMPARE(static_cast<unsigned char>(r.at(17)), static_cast<unsigned char>((sum1 / 10) & 0xFF));
    QCOMPARE(static_cast<unsigned char>(r.at(18)), static_cast<unsigned char>((sum2 / 10) & 0xFF));
}

// The reply is laid out as for the averages, but each byte is the low byte of a single peak, taken
// from the first block, and the tag is the command's own.
void TestEngineeringMeasure::darkPeaks()
{
    const QList<QByteArray> replies = m_bench->command(hex("58"), 1, 30000);
    QCOMPARE(replies.size(), 1);
    const QByteArray r = replies.first();
    QCOMPARE(r.size(), 19);
    QCOMPARE(r.at(0), char(0x58));
    QCOMPARE(static_cast<unsigned char>(r.at(17)), static_cast<unsigned char>(peak(1, 0) & 0xFF));
    QCOMPARE(static_cast<unsigned char>(r.at(18)), static_cast<unsigned char>(peak(2, 0) & 0xFF));
}

void TestEngineeringMeasure::correctionsAndFlashStart()
{
    QVector<int> scaled;
    McuCtl::Instance()->Read_Correction(scaled);
    QCOMPARE(scaled.size(), 2);
    QCOMPARE(m_bench->command(hex("12")),
             QList<QByteArray>{hex("13") + EngineeringRecords::s16(scaled.at(0)) +
                               EngineeringRecords::s16(scaled.at(1))});
    // With equal corrections the comparison above would not notice a reply that has them in the
    // wrong order.
    QVERIFY(scaled.at(0) != scaled.at(1));
    // A normal flash series only when the first correction lies above the second.
    const QByteArray flash = hex("0d 02 40 03 41 0123 05 04");
    // Equal values are the edge of the condition: the first is not above the second, so no series
    // may start. The log is cleared so that the loop below sees just the words this command wrote;
    // it also passes when there are none.
    fpga().setCorrections(26000, 26000);
    fpga().clearLog();
    QVERIFY(m_bench->silent(flash).isEmpty());
    for (quint32 w : fpga().writtenWords())
        QVERIFY2((w >> 24) == 0x80, qPrintable(QString::number(w, 16)));
    // Now the first is higher and the same command must take effect: DA 2 and 3 get 0x40 and 0x41,
    // register 0x24 gets 0x0123 and register 0x12 the last byte, 4.
    fpga().setCorrections(27000, 25000);
    QVERIFY(m_bench->silent(flash).isEmpty());
    QCOMPARE(int(fpga().daValue(2)), 0x40);
    QCOMPARE(int(fpga().daValue(3)), 0x41);
    QCOMPARE(int(fpga().registerValue(0x24)), 0x0123);
    QCOMPARE(int(fpga().registerValue(0x12)), 4);
    QCOMPARE(int(fpga().registerValue(0x11)), 1);
    // The two DA indices share one byte, the first in the low four bits and the second in the high
    // four: 0x02 | 0x03 << 4 is 0x32, as the shift binds tighter than the or.
    QVERIFY(fpga().writtenWords().contains(spiWord(0x01, 3, 5, 0x02 | 0x03 << 4)));
}

void TestEngineeringMeasure::railAndIrLevels()
{
    // Read before the command, to check below that the measurement leaves DA 10 at the stored
    // level.
    const quint16 storedIr = CfgSettingIni::Instance()->getMcucfg().ir;
    const QList<QByteArray> replies = m_bench->command(hex("2b"));
    QCOMPARE(replies.size(), 1);
    const QByteArray r = replies.first();
    // The tag and three 16-bit levels: the two rails at 1 and 3, the IR level at 5.
    QCOMPARE(r.size(), 7);
    QCOMPARE(r.at(0), char(0x2C));
    QCOMPARE(be16(r, 5), peak(1, 0)); // the IR level was the last collection
    // The IR collection has replaced the rails' samples in the memory, so all that can be checked
    // of the rails is that they are not zero.
    QVERIFY(be16(r, 1) > 0 && be16(r, 3) > 0);
    QCOMPARE(fpga().daValue(10), storedIr);
    QVERIFY(fpga().writtenWords().contains(spiWord(0x00, 0x6A, 0, 60)));
    // One forced collection of a wavelength pair.
    const QList<QByteArray> one = m_bench->command(hex("230304"));
    QCOMPARE(one, QList<QByteArray>{hex("24") + EngineeringRecords::u16(peak(1, 0)) +
                                    EngineeringRecords::u16(peak(2, 0))});
}

void TestEngineeringMeasure::collectionTimeouts_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("notice");
    // The notice is the tag of the normal reply followed by 00. For 0x23, 0x27, 0x29 and 0x2B that
    // tag is the command plus one; the last three rows answer with the command's own tag.
    QTest::newRow("forced collection") << hex("230304") << hex("2400");
    QTest::newRow("raw blocks") << hex("2702") << hex("2800");
    QTest::newRow("dark averages") << hex("29 10 11 12 13 14 15 16 17 18") << hex("2a00");
    QTest::newRow("rails") << hex("2b") << hex("2c00");
    QTest::newRow("stray light") << hex("46 03 00c8 04 00c9 05") << hex("4600");
    QTest::newRow("stability") << hex("4c 03 00c8 04 00c9 05 03") << hex("4c00");
    QTest::newRow("scan") << hex("4a 34 00c8 00c9") << hex("4a00");
}

void TestEngineeringMeasure::collectionTimeouts()
{
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, notice);
    // Set before the command is sent, so that its very first collection already meets the stalled
    // counter.
    fpga().setCounterStall(0);
    QCOMPARE(m_bench->command(command, 1, 30000), QList<QByteArray>{notice});
    // The stability and scan commands measure on threads of their own. These must have ended
    // before the stop below, or the stop would find something running.
    for (QThread* worker : m_bench->screen->workers())
        QVERIFY(worker->wait(10000));
    // A stop, answered alone with nothing running, comes behind anything the
    // ended collection still sent.
    QCOMPARE(m_bench->command(hex("39")), QList<QByteArray>{hex("40")});
    // The two being neighbours shows that no record slipped in after the notice.
    QCOMPARE(m_bench->pc->records().last(2), (QList<QByteArray>{notice, hex("40")}));
    // The command would have set DA 1 to 0x11 for the second wavelength. A value of 0 shows that
    // the loop did not go on after the failure.
    if (command.at(0) == 0x29) // the dark average stopped at the first wavelength
        QCOMPARE(int(fpga().daValue(1)), 0);
}

void TestEngineeringMeasure::stabilityScans()
{
    // Two records: six measurements each, ten flashes a measurement.
    m_bench->pc->send(m_bench->topic, hex("4a 34 0100 0101 56 0102 0103"));
    WAIT_COMPARE(m_bench->pc->tagged(0x4A).size(), 12);
    for (const QByteArray& r : m_bench->pc->tagged(0x4A))
        QCOMPARE(r.size(), 41);
    QCOMPARE(int(fpga().daValue(5)), 0x0102);
    QCOMPARE(int(fpga().daValue(6)), 0x0103);
    // The second record leaves the first one's DA value in place.
    QCOMPARE(int(fpga().daValue(3)), 0x0100);
    const QByteArray last = m_bench->pc->tagged(0x4A).last();
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(be16(last, 1 + 4 * i), peak(1, i));
        QCOMPARE(be16(last, 3 + 4 * i), peak(2, i));
    }
    QTRY_VERIFY(m_bench->screen->workers().isEmpty());

    // The whole-range scan measures sixty times per record.
    m_bench->pc->send(m_bench->topic, hex("49 12 0080 0081"));
    QTRY_COMPARE_WITH_TIMEOUT(m_bench->pc->tagged(0x49).size(), 60, 40000);
    QTRY_VERIFY(m_bench->screen->workers().isEmpty());
    // Counted again once the thread has gone, since the wait above ends at the sixtieth reply and
    // would miss a further one.
    QCOMPARE(m_bench->pc->tagged(0x49).size(), 60);
    // Shorter than one record: no measurement at all.
    QVERIFY(m_bench->silent(hex("49 12 0080")).isEmpty());
}

void TestEngineeringMeasure::settingThreads()
{
    const int pause = Clock::scaled(500);
    // Stability: four measurements of three flashes, paced; repeatability back to back.
    QElapsedTimer timer;
    timer.start();
    // After the two DA settings come the flashes per measurement, 3, and the number of
    // measurements, 4. A reply has 1 + 3 * 4 = 13 bytes.
    m_bench->pc->send(m_bench->topic, hex("4c 03 00c8 04 00c9 03 04"));
    WAIT_COMPARE(m_bench->pc->tagged(0x4C).size(), 4);
    QTRY_VERIFY(m_bench->screen->workers().isEmpty());
    // Four measurements have three pauses between them. This is a lower bound only, so a slow
    // machine cannot fail it.
    QVERIFY(timer.elapsed() >= 3 * pause);
    for (const QByteArray& r : m_bench->pc->tagged(0x4C))
        QCOMPARE(r.size(), 13);
    QCOMPARE(int(fpga().daValue(3)), 0xC8);
    QCOMPARE(int(fpga().daValue(4)), 0xC9);
    m_bench->pc->send(m_bench->topic, hex("4d 01 0010 02 0020 02 05"));
    WAIT_COMPARE(m_bench->pc->tagged(0x4D).size(), 5);
    for (const QByteArray& r : m_bench->pc->tagged(0x4D))
        QCOMPARE(r.size(), 9);
    // No flashes: the tag alone per measurement; no measurements: nothing.
    m_bench->pc->send(m_bench->topic, hex("4d 01 0010 02 0020 00 02"));
    // The records add up over the whole test: five from the command before and two from this one.
    QTRY_COMPARE(m_bench->pc->tagged(0x4D).size(), 7);
    QCOMPARE(m_bench->pc->tagged(0x4D).last(), hex("4d"));
    QTRY_VERIFY(m_bench->screen->workers().isEmpty());
    QVERIFY(m_bench->silent(hex("4c 03 00c8 04 00c9 03 00")).isEmpty());
    QCOMPARE(int(fpga().daValue(3)), 0xC8);
    // Shorter than nine bytes: the thread ends without a reply.
    QVERIFY(m_bench->silent(hex("4c 03 00c8 04 00c9 03")).isEmpty());
    QVERIFY(m_bench->silent(hex("4d")).isEmpty());
    QTRY_VERIFY(m_bench->screen->workers().isEmpty());
}

void TestEngineeringMeasure::stopEndsTheScansOnly()
{
    // Nothing running: the stop answers alone.
    QCOMPARE(m_bench->command(hex("39")), QList<QByteArray>{hex("40")});
    // Two records would give 120 replies if left alone. Waiting for two of them makes sure that
    // the stop meets a scan that is really under way.
    m_bench->pc->send(m_bench->topic, hex("49 12 0080 0081 34 0080 0081"));
    QTRY_VERIFY(m_bench->pc->tagged(0x49).size() >= 2);
    m_bench->pc->send(m_bench->topic, hex("39"));
    // Two, because the answer to the first stop of this test is counted as well.
    WAIT_COMPARE(m_bench->pc->tagged(0x40).size(), 2);
    const int atStop = m_bench->pc->tagged(0x49).size();
    QVERIFY(atStop < 120);
    // By the time the stop is answered, the thread must have ended, whether or not it has been
    // taken off the list yet.
    QVERIFY(m_bench->screen->workers().isEmpty() ||
            !m_bench->screen->workers().first()->isRunning());
    // A second stop, answered alone, comes behind anything the scan still sent.
    QCOMPARE(m_bench->command(hex("39")), QList<QByteArray>{hex("40")});
    QCOMPARE(m_bench->pc->tagged(0x49).size(), atStop);
    QCOMPARE(m_bench->pc->records().last(2), (QList<QByteArray>{hex("40"), hex("40")}));

    // The repeatability thread runs on through a stop.
    m_bench->pc->send(m_bench->topic, hex("4d 01 0010 02 0020 0a 28"));
    QTRY_VERIFY(!m_bench->pc->tagged(0x4D).isEmpty());
    m_bench->pc->send(m_bench->topic, hex("39"));
    WAIT_COMPARE(m_bench->pc->tagged(0x40).size(), 4);
    WAIT_COMPARE(m_bench->pc->tagged(0x4D).size(), 40);
}

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// after it.
QTEST_MAIN(TestEngineeringMeasure)
#include "tst_engineeringmeasure.moc"
