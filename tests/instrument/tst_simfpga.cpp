// The simulated FPGA and its disc model: a run's arithmetic gives the
// disc's true values back, faults show as the program would see them, the
// position latch follows the rotor, and a bitstream sent over GPIO is
// reassembled bit for bit.
#include "fpgafixture.h"

#include "platform/clock.h"
#include "platform/gpiodevice.h"
#include "platform/systempaths.h"
#include "sim/simgpio.h"
#include "sim/simulator.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// A panel of one end-point and one rate test on their own control holes.
const char kPanel[] = "#simpanel\r\n"
                      "$${SETTEMP:37}{WISE:1}{SPEED:4000}{START:}{DELAY:20}{STOP:}\r\n"
                      "&GLU*0*12*26*0*7*1*40*20.5*-1.25*-1*-2*0*0.03*0\r\n"
                      "&ALT*1*20*29*0*1*5*900*-6000*2.5*1*-2*0*0*0.25\r\n";

// One row of the flash table; its index in the plan is its table slot. Channel 1 is read against
// wl1 and channel 2 against wl2, so swapping the two flips the sign of the absorbance.
struct PlanEntry
{
    int hole, wl1, wl2;
};

// Least-squares slope of y over its index, so the unit is "per cycle". It needs at least two
// points, as one makes the divisor zero. For {1, 3, 5} the sums are sx 3, sy 9, sxx 5, sxy 13, and
// (39 - 27) / (15 - 9) gives 2.
double slopeOf(const QVector<double>& y)
{
    const int n = y.size();
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (int i = 0; i < n; ++i) {
        sx += i, sy += y.at(i), sxx += double(i) * i, sxy += i * y.at(i);
    }
    return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

// Sends a bitstream file as the start-up load does: configuration start on
// pin 3; the file in whole chunks of 10,240 bytes, one clock on pin 4 per
// bit with the bit on pin 5; the done pulse on pin 2.
void loadBitstream(GpioDevice* gpio, const QString& path, bool msbFirst)
{
    // High, low, high gives one falling and one rising edge whatever level the pin had before.
    for (bool level : {true, false, true})
        gpio->setPin(3, level);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray chunk(10240, '\0');
    // A short read still sends the whole buffer, so the tail holds what was there before: zeros in
    // a first chunk, old bytes in a later one. With 10,241 bytes the second read replaces one byte
    // and the other 10,239 go out again.
    while (file.read(chunk.data(), chunk.size()) > 0) {
        for (char byte : chunk) {
            for (int i = 0; i < 8; ++i) {
                const int bit = msbFirst ? 7 - i : i;
                // The data pin is set before the clock rises, so the bit is stable at the edge.
                // Each bit costs one write on pin 5 and two on pin 4, which the write counts in
                // bitstreamIsReassembledBitForBit rely on.
                gpio->setPin(5, (static_cast<quint8>(byte) >> bit) & 1);
                gpio->setPin(4, false);
                gpio->setPin(4, true);
            }
        }
    }
    for (bool level : {true, false, true})
        gpio->setPin(2, level);
}

} // namespace

class TestSimFpga : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before every test function and every data row, so a fault, drift or noise
    // set in one never reaches the next.
    void init() { m_bench = std::make_unique<FpgaBench>(); }
    void cleanup() { m_bench.reset(); }

    // The program's arithmetic on the simulated readings: dark levels from
    // forced collections, the plan's measuring cycles, dual-wavelength
    // absorbances of measuring minus control hole, result = A x k + b.
    void runArithmeticGivesTheTruthBack()
    {
        m_bench->fpga.setNoise(0.002, 3);
        m_bench->disc.setInserted(true);
        // The map sets the true values the simulated readings are built from; the arithmetic below
        // has to arrive at the same 7.5 and 120.
        QCOMPARE(m_bench->disc.loadPanel(kPanel, {{"GLU", 7.5}, {"ALT", 120.0}}), 2);
        McuCtl* mcu = McuCtl::Instance();
        for (unsigned char wl = 0; wl < 9; ++wl)
            mcu->DA_SetValue(wl, 30);
        QVector<double> dark1(9), dark2(9);
        XenonFlashCtl* flash = XenonFlashCtl::Instance();
        CollectCtl* collect = CollectCtl::Instance();
        // Both channels get the same wavelength here, so one pass fills the dark level of each
        // channel for that wavelength.
        for (unsigned char wl = 0; wl < 9; ++wl) {
            flash->XENONFlash_Core(5, wl, wl, 1);
            QVERIFY(mcu->ForceCollect());
            dark1[wl] = collect->ReadAD1Max_FPGA(0);
            dark2[wl] = collect->ReadAD2Max_FPGA(0);
        }

        // Control holes come first (26 for GLU, 29 for ALT), then the measuring holes 12 and 20,
        // with the wavelengths from kPanel. The order decides which address each reading has
        // below, so a change here must be followed there.
        const QVector<PlanEntry> plan = {{26, 0, 7}, {29, 0, 1}, {12, 0, 7}, {20, 0, 1}};
        const int cycles = 40;
        flash->XENONFlash_Count(static_cast<unsigned char>(plan.size()));
        flash->writeRegister(0x11, 0);
        SPIdataThread* spi = SPIdataThread::Instance();
        for (int i = 0; i < plan.size(); ++i) {
            unsigned char word[4];
            SPIdataThread::ulong2array(XenonFlashCtl::tableWord(static_cast<unsigned char>(i),
                                                                plan[i].hole, plan[i].wl1,
                                                                plan[i].wl2),
                                       word);
            spi->writeMySPI(word);
        }
        flash->Startcheck();
        // In measuring cycles the counter grows by one per table row, so 40 cycles of 4 rows are
        // complete at 160.
        QTRY_VERIFY_WITH_TIMEOUT(collect->ReadRAM_CurrCount(0) >= unsigned(cycles * plan.size()),
                                 60000);
        flash->Reset();

        // Readings are 16 bits, high byte first. The dark level comes off each channel before the
        // ratio is taken, or it would flatten the absorbance. With i0 at 10,000 and i at 1,000
        // above dark the result is 1.
        auto absorbance = [&](int address, const PlanEntry& e) {
            QVector<unsigned char> one, two;
            spi->readAddressed(0x2B, static_cast<unsigned short>(address), 0x26, one);
            spi->readAddressed(0x2C, static_cast<unsigned short>(address), 0x27, two);
            const double i = one.at(0) * 256 + one.at(1) - dark1[e.wl1];
            const double i0 = two.at(0) * 256 + two.at(1) - dark2[e.wl2];
            return std::log10(i0 / i);
        };
        QVector<double> glu, alt;
        // ALT uses the control reading of the first cycle throughout, GLU that of its own cycle. A
        // constant offset leaves the ALT slope alone but shifts the curve that is compared with
        // the flex range.
        double altControl = 0;
        for (int c = 0; c < cycles; ++c) {
            // Result addresses start at 1 and run on through the cycles: with 4 rows, cycle 2 has
            // base 8 and addresses 9 to 12.
            const int base = c * plan.size();
            const double gluControl = absorbance(base + 1, plan[0]);
            if (c == 0)
                altControl = absorbance(base + 2, plan[1]);
            glu << absorbance(base + 3, plan[2]) - gluControl;
            alt << absorbance(base + 4, plan[3]) - altControl;
        }
        // The last three cycles are averaged to damp the noise. A truth of 7.5 needs a mean
        // absorbance of 8.75 / 20.5, about 0.4268.
        const double gluResult =
            (glu[cycles - 1] + glu[cycles - 2] + glu[cycles - 3]) / 3 * 20.5 - 1.25;
        // The slope is per 4 s cycle, and 15 cycles make a minute. A truth of 120 needs
        // -0.00130556 per cycle, since that times 15 times -6000 is 117.5, plus 2.5.
        const double altResult = slopeOf(alt) * 15 * -6000 + 2.5;
        // The noise set at the start is why these limits are wide; storedPanelsGiveTheirTruthBack
        // reads the curve directly and is far stricter.
        QVERIFY2(qAbs(gluResult - 7.5) < 0.15, qPrintable(QString::number(gluResult)));
        QVERIFY2(qAbs(altResult - 120.0) < 4.0, qPrintable(QString::number(altResult)));
        // The end point has settled and the rate curve stays above its flex range.
        QVERIFY(qAbs(glu[cycles - 1] - glu[cycles - 2]) < 0.025 * qAbs(glu[cycles - 1]));
        for (double a : alt)
            QVERIFY(a > 0.25);
    }

    void discModelTable_data()
    {
        // For ALT the start is 0.25 + 0.1 + 45 x 0.00130556 = 0.40875. After 160 s, which is 40
        // cycles, it is down to about 0.3565, still above 0.25.
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("glu");
        QTest::addColumn<double>("alt");
        // GLU settles at (7.5 + 1.25) / 20.5; ALT falls (120 - 2.5) / (15 x -6000) per 4 s
        // cycle from 0.1 above its flex range plus 45 cycles of fall.
        QTest::newRow("start") << 0.0 << 0.4268 * (1 - std::exp(-3.0)) << 0.40875;
        QTest::newRow("after 40 cycles") << 160.0 << 0.4268 << 0.40875 - 40 * 0.00130556;
    }
    void discModelTable()
    {
        QFETCH(double, seconds);
        QFETCH(double, glu);
        QFETCH(double, alt);
        SimDisc& disc = m_bench->disc;
        disc.setInserted(true);
        disc.loadPanel(kPanel, {{"GLU", 7.5}, {"ALT", 120.0}});
        const QList<SimDisc::Test> tests = disc.tests();
        QCOMPARE(tests.size(), 2);
        QVERIFY(qAbs(disc.testAbsorbance(tests[0], seconds) - glu) < 0.001);
        QVERIFY(qAbs(disc.testAbsorbance(tests[1], seconds) - alt) < 0.001);
        disc.setInserted(false);
        // Hole 12 is the GLU measuring hole, so the zero comes from the missing disc and not from
        // an empty hole.
        QCOMPARE(disc.absorbance(12, 0, seconds), 0.0);
    }

    // The run only sends its plan; the disc recognises the panel by it.
    void panelIsRecognisedByItsPlan()
    {
        // This panel shares control hole 26 with simpanel but uses wavelengths 4 and 8, so the
        // control hole alone can't tell the two apart.
        const QString other =
            "#other\n$${SETTEMP:37}\n&TP*0*15*26*4*8*10*120*146*12.5*0*-1*0*0.03*0\n";
        QVERIFY(TestRoot::writeFile(SystemPaths::simFile("panels/other.dvk"), other.toUtf8()));
        QVERIFY(TestRoot::writeFile(SystemPaths::simFile("panels/simpanel.dvk"), kPanel));
        QVERIFY(TestRoot::writeFile(SystemPaths::simFile("panels/notes.txt"), "ignored"));
        SimDisc& disc = m_bench->disc;
        // Three files are in the folder, but the text file must not count as a panel.
        QCOMPARE(disc.loadPanelLibrary(SystemPaths::simFile("panels")), 2);
        // True values are given by test name before any panel is known and must survive until one
        // is recognised.
        disc.setTruths({{"ALT", 300.0}});
        disc.setInserted(true);

        // Sends a plan in the order of a real run: row count, register 0x11, the table words, then
        // the start. The callers check the panel name straight afterwards without waiting.
        auto sendPlan = [](const QVector<PlanEntry>& plan) {
            XenonFlashCtl* flash = XenonFlashCtl::Instance();
            flash->XENONFlash_Count(static_cast<unsigned char>(plan.size()));
            flash->writeRegister(0x11, 0);
            for (int i = 0; i < plan.size(); ++i) {
                unsigned char word[4];
                SPIdataThread::ulong2array(XenonFlashCtl::tableWord(static_cast<unsigned char>(i),
                                                                    plan[i].hole, plan[i].wl1,
                                                                    plan[i].wl2),
                                           word);
                SPIdataThread::Instance()->writeMySPI(word);
            }
            flash->Startcheck();
        };
        sendPlan({{26, 0, 7}, {29, 0, 1}, {12, 0, 7}, {20, 0, 1}});
        QCOMPARE(disc.panelName(), QString("simpanel"));
        const QList<SimDisc::Test> tests = disc.tests();
        QCOMPARE(tests.size(), 2);
        // GLU was given no truth, and its range of 1 to 40 has its middle at 20.5. The factor k of
        // this test happens to be 20.5 as well.
        QCOMPARE(tests[0].truth, 20.5); // the middle of its report range
        QCOMPARE(tests[1].truth, 300.0);
        // A plan of no panel (the DA test's holes) leaves the disc as it is.
        sendPlan({{5, 0, 8}, {6, 0, 8}, {7, 0, 8}});
        QCOMPARE(disc.panelName(), QString("simpanel"));
        // Control hole 26 and measuring hole 15 at wavelengths 4 and 8 are the TP line of the
        // other panel, so a new plan replaces a panel already recognised.
        sendPlan({{26, 4, 8}, {15, 4, 8}});
        QCOMPARE(disc.panelName(), QString("other"));
    }

    // Every stored panel: each modelled test's curve gives its true value
    // back through the result formula, and rate curves stay on the fitted
    // side of their flex range for the whole run.
    void storedPanelsGiveTheirTruthBack()
    {
        // Registers the embedded files explicitly, since a linker may drop a resource that sits in
        // a static library.
        Q_INIT_RESOURCE(panels);
        const QDir folder(":/DRAVIK_Project");
        const QStringList names = folder.entryList(QDir::Files);
        // The exact count also keeps the loop from passing on an empty folder. It has to change
        // when a panel is added or removed.
        QCOMPARE(names.size(), 125);
        SimDisc& disc = m_bench->disc;
        disc.setInserted(true);
        const double period = disc.cyclePeriodMs() / 1000.0;
        for (const QString& name : names) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(disc.loadPanel(QString::fromUtf8(file.readAll())) > 0);
            for (const SimDisc::Test& t : disc.tests()) {
                // With k at 0 the formula gives b for any curve, so the result would say nothing
                // about the model.
                if (!SimDisc::isModelled(t.name) || t.k == 0.0)
                    continue;
                const QString where = name + QLatin1Char(' ') + t.name;
                const double end = 40 * period;
                double result;
                if (t.method == 0) {
                    result = disc.testAbsorbance(t, end) * t.k + t.b;
                } else {
                    // The model is read without noise, so the first and last points are enough for
                    // the mean change per cycle.
                    const double slope =
                        (disc.testAbsorbance(t, end) - disc.testAbsorbance(t, 0)) / 40;
                    result = slope * 15 * t.k + t.b;
                    for (int cycle = 0; cycle <= 40; ++cycle) {
                        const double a = disc.testAbsorbance(t, cycle * period);
                        // The sign of k tells the side: with a positive k the curve must stay
                        // below the flex range, with a negative one, like ALT's -6000, above it.
                        QVERIFY2(t.k > 0 ? a < t.flexRange : a > t.flexRange, qPrintable(where));
                    }
                }
                // The limit is a thousandth of the truth but never under 0.001: 0.3 for a truth of
                // 300, 0.001 for a truth of 0.2.
                QVERIFY2(
                    qAbs(result - t.truth) <= 0.001 * qMax(1.0, qAbs(t.truth)),
                    qPrintable(where + QStringLiteral(": %1 for %2").arg(result).arg(t.truth)));
            }
        }
    }

    void saturatedLampReadsFullScale()
    {
        m_bench->fpga.setLampScale(10);
        QCOMPARE(forcedFlashPeak(4), quint16(0xFFFF));
        // The saturated samples around the peak are each read three times.
        QVERIFY(m_bench->fpga.readCount(0x26) > 100);
    }

    void missingFlashLeavesTheDarkLevel()
    {
        const quint16 lit = forcedFlashPeak(4);
        m_bench->fpga.setNoFlash(true);
        const quint16 dark = forcedFlashPeak(4);
        QVERIFY(lit > 10000);
        // The dark level must not be zero, which sets a missing flash apart from a read stuck at
        // 00 00.
        QVERIFY(dark > 0 && dark < 130);
    }

    void stalledCounterFailsTheWait()
    {
        // Three forced flashes give 300 samples, 100 each, so the counter stops halfway through
        // the second.
        m_bench->fpga.setCounterStall(150);
        XenonFlashCtl* flash = XenonFlashCtl::Instance();
        flash->XENONFlash_Core(29, 1, 7, 3);
        flash->XENONFlash_Start();
        QVERIFY(!CollectCtl::Instance()->Read_count(3, 0x10));
        QCOMPARE(CollectCtl::Instance()->ReadRAM_CurrCount(0), 150u);
        m_bench->fpga.setCounterStall(-1);
        // The stall only holds back the count that is reported; once lifted, all 300 samples show.
        QCOMPARE(CollectCtl::Instance()->ReadRAM_CurrCount(0), 300u);
    }

    void driftingLampLosesLight()
    {
        m_bench->fpga.setDrift(-0.5);
        const double first = forcedFlashPeak(4);
        Clock::sleep(30000);
        const double later = forcedFlashPeak(4);
        QVERIFY(later < first * 0.9);
    }

    void stuckReadsAreSeenAfterThreeTries_data()
    {
        QTest::addColumn<int>("value");
        QTest::newRow("00 00") << 0x0000;
        QTest::newRow("FF FF") << 0xFFFF;
    }
    void stuckReadsAreSeenAfterThreeTries()
    {
        QFETCH(int, value);
        m_bench->fpga.setStuckRead(0x26, value);
        QCOMPARE(forcedFlashPeak(4), quint16(value));
        // The 100 samples of one flash are each tried three times, and then the stuck value is
        // passed on as the reading.
        QCOMPARE(m_bench->fpga.readCount(0x26), 300);
    }

    void beeperCountsItsRisingEdges()
    {
        XenonFlashCtl* flash = XenonFlashCtl::Instance();
        // The rises are at the first and fourth write. The repeated 1 adds no beep, and the first
        // write counts because the register starts low.
        for (unsigned short level : {1, 0, 0, 1, 1, 0})
            flash->writeRegister(0x0F, level);
        QCOMPARE(m_bench->fpga.beeps(), 2);
        QCOMPARE(m_bench->fpga.registerValue(0x0F), quint16(0));
    }

    void measuringCyclesFollowThePlan()
    {
        XenonFlashCtl* flash = XenonFlashCtl::Instance();
        flash->XENONFlash_Core(29, 0, 8, 3);
        flash->writeRegister(0x11, 0);
        flash->Startcheck();
        CollectCtl* collect = CollectCtl::Instance();
        QTRY_VERIFY(collect->ReadRAM_CurrCount(0) >= 9);
        flash->Reset();
        const unsigned stopped = collect->ReadRAM_CurrCount(0);
        // A stop must leave whole cycles of three flashes, never a part of one.
        QCOMPARE(stopped % 3, 0u);
        // Two default periods of 4000 ms pass, so a cycle that was still running would show in the
        // count.
        Clock::sleep(8000);
        QCOMPARE(collect->ReadRAM_CurrCount(0), stopped);
        // A new start restarts the counter (one cycle at once, the next much later).
        m_bench->disc.setCyclePeriodMs(1000000);
        flash->Startcheck();
        QVERIFY(collect->ReadRAM_CurrCount(0) <= 3);
    }

    // Measuring cycles come every disc cycle period, once a second while the
    // rotor turns at 600 rpm.
    void cyclePeriodFollowsTheRotor_data()
    {
        QTest::addColumn<int>("rpm");
        QTest::addColumn<int>("periodMs");
        QTest::newRow("1200 rpm") << 1200 << 4000;
        QTest::newRow("600 rpm") << 600 << 1000;
        QTest::newRow("standing") << 0 << 4000;
    }
    void cyclePeriodFollowsTheRotor()
    {
        QFETCH(int, rpm);
        QFETCH(int, periodMs);
        m_bench->fpga.setSpeedSource([rpm] { return rpm; });
        XenonFlashCtl* flash = XenonFlashCtl::Instance();
        // With one flash per cycle the counter equals the number of cycles.
        flash->XENONFlash_Core(29, 0, 8, 1);
        flash->writeRegister(0x11, 0);
        QElapsedTimer timer;
        timer.start();
        flash->Startcheck();
        CollectCtl* collect = CollectCtl::Instance();
        QTRY_VERIFY(collect->ReadRAM_CurrCount(0) >= 3);
        // The third cycle comes two periods after the first.
        QCOMPARE(m_bench->fpga.measuringPeriodMs(), periodMs);
        // The timer starts before the first cycle, so a slow machine can only lengthen the time,
        // and there is no upper limit. At 600 rpm two periods are 2000 ms before scaling; the 1 ms
        // allows for rounding.
        QVERIFY(timer.elapsed() >= 2 * Clock::scaled(periodMs) - 1);
    }

    void positionLatchFollowsTheRotor_data()
    {
        QTest::addColumn<int>("rpm");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::newRow("1200 rpm") << 1200 << 380 << 480;
        QTest::newRow("600 rpm") << 600 << 600 << 900;
        QTest::newRow("standing") << 0 << 0 << 0;
    }
    void positionLatchFollowsTheRotor()
    {
        QFETCH(int, rpm);
        QFETCH(int, low);
        QFETCH(int, high);
        m_bench->fpga.setSpeedSource([rpm] { return rpm; });
        XenonFlashCtl* flash = XenonFlashCtl::Instance();
        // The low, high, low pulse latches the positions, so it has to come before the registers
        // are read.
        for (unsigned short level : {0, 1, 0})
            flash->writeRegister(0x80, level);
        SPIdataThread* spi = SPIdataThread::Instance();
        // All 60 position registers, 0x81 to 0xBC, must lie in the range; a standing rotor must
        // give exactly 0 in each.
        for (int reg = 0x81; reg <= 0xBC; ++reg) {
            const unsigned char word[4] = {0x80, static_cast<unsigned char>(reg), 0, 0};
            QVector<unsigned char> out;
            spi->readMySPI(word, out, 0);
            const int location = McuCtl::scaleCorrection(out.at(0) * 256 + out.at(1), 2, 302);
            QVERIFY2(location >= low && location <= high, qPrintable(QString::number(location)));
        }
    }

    void bitstreamIsReassembledBitForBit_data()
    {
        QTest::addColumn<bool>("msbFirst");
        QTest::addColumn<int>("size");
        // One byte over a chunk forces a second chunk that is nearly all padding; 3000 bytes leave
        // the only chunk padded with zeros.
        QTest::newRow("least significant bit first, two chunks") << false << 10241;
        QTest::newRow("most significant bit first, one chunk") << true << 3000;
    }
    void bitstreamIsReassembledBitForBit()
    {
        QFETCH(bool, msbFirst);
        QFETCH(int, size);
        SimGpio gpio(&m_bench->fpga);
        QVERIFY(gpio.start());
        QByteArray image(size, '\0');
        // The size is the seed, so a row sends the same bytes on every run and a failure can be
        // repeated.
        QRandomGenerator random(static_cast<quint32>(size));
        for (char& byte : image)
            byte = static_cast<char>(random.bounded(256));
        const QString path = SystemPaths::map("./Corvianta_FPGA.rbf");
        QVERIFY(TestRoot::writeFile(path, image));

        auto device = GpioDevice::open();
        QVERIFY(device);
        loadBitstream(device.get(), path, msbFirst);
        device.reset();
        // Rounds up to whole chunks: 10,241 bytes become 20,480 and 3000 become 10,240.
        const qint64 clocked = (size + 10239) / 10240 * 10240;
        QCOMPARE(gpio.bitCount(), clocked * 8);
        // Only the first bytes are compared, as the rest is the padding of the last chunk.
        QCOMPARE(gpio.bitstream(msbFirst).left(size), image);
        QCOMPARE(gpio.writeCount(4), clocked * 16);
        QCOMPARE(gpio.writeCount(5), clocked * 8);
        QCOMPARE(gpio.completedLoads(), 1);
        QList<int> pins;
        // A high level is noted as the pin number and a low one as its negative. The expected list
        // shows that the clock and data pins leave no events.
        for (const SimGpio::PinEvent& e : gpio.events())
            pins << (e.high ? e.pin : -e.pin);
        QCOMPARE(pins, QList<int>({3, -3, 3, 2, -2, 2}));
        QVERIFY(m_bench->fpga.loaded());
        QVERIFY(SPIdataThread::Instance()->echoTest());
    }

    void fpgaIsDeadWhileItIsConfigured()
    {
        SimGpio gpio(&m_bench->fpga);
        QVERIFY(gpio.start());
        auto device = GpioDevice::open();
        for (bool level : {true, false, true})
            device->setPin(3, level);
        device.reset();
        QVERIFY(!m_bench->fpga.loaded());
        QVERIFY(!SPIdataThread::Instance()->echoTest());
        device = GpioDevice::open();
        for (bool level : {true, false, true})
            device->setPin(2, level);
        device.reset();
        // A configuration without a single bit leaves the FPGA unloaded.
        QVERIFY(!m_bench->fpga.loaded());
    }

    void simulatorServesTheFpgaAndGpio()
    {
        // The shared bench goes first, because this test runs a whole simulator on a root folder
        // of its own; cleanup then finds an empty pointer, which is harmless.
        m_bench.reset();
        resetMainBoardLink();
        TestRoot root;
        Simulator simulator(root.path());
        QVERIFY(simulator.start());
        QVERIFY(simulator.fpga() && simulator.gpio() && simulator.disc());
        simulator.fpga()->setVersion(3, 5);
        // Each part of the version takes two digits, so 3 and 5 read as 0305.
        QCOMPARE(McuCtl::Instance()->fpgaVersion, QString("0305"));
        QVERIFY(GpioDevice::open());
        resetFpgaLink();
        resetMainBoardLink();
        simulator.stop();
    }

private:
    // One forced flash through hole 5 at a wavelength; the channel-1 peak.
    quint16 forcedFlashPeak(unsigned char wl)
    {
        McuCtl::Instance()->DA_SetValue(wl, 20);
        XenonFlashCtl* flash = XenonFlashCtl::Instance();
        flash->XENONFlash_Core(5, wl, wl, 1);
        flash->XENONFlash_Force();
        CollectCtl* collect = CollectCtl::Instance();
        // QVERIFY returns without a value, which a function returning quint16 can't do, so it sits
        // in a lambda. A timeout marks the test as failed but the peak is still read.
        [&] { QVERIFY(collect->Read_count(1, 0)); }();
        // Cleared after the wait and before the readout, so that readCount in the callers covers
        // the peak readout alone.
        m_bench->fpga.clearLog();
        return collect->ReadAD1Max_FPGA(0);
    }

    std::unique_ptr<FpgaBench> m_bench;
};

// Runs on a core application without a GUI, so no display is needed.
QTEST_GUILESS_MAIN(TestSimFpga)
#include "tst_simfpga.moc"
