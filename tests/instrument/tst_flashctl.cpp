// The flash sequencer's register words, operation by operation.
#include "fpgafixture.h"

#include "platform/clock.h"

#include <QElapsedTimer>
#include <QTest>

#include <functional>
#include <memory>

using FlashCall = std::function<bool(XenonFlashCtl*)>;
// Each data row carries its operation as a std::function, so a single test body can run them all
// and compare the words the simulated FPGA received. QTest can only store a type in a column once
// it is declared as a metatype.
Q_DECLARE_METATYPE(FlashCall)

class TestFlashCtl : public QObject
{
    Q_OBJECT

private slots:
    // A new bench for each test and data row: the word log starts empty, so written() holds just
    // the words of the operation under test.
    void init() { m_bench = std::make_unique<FpgaBench>(); }
    void cleanup() { m_bench.reset(); }

    void writesItsWords_data()
    {
        QTest::addColumn<FlashCall>("call");
        QTest::addColumn<QList<quint32>>("words");
        // The entry word holds 0x01, the entry's index, the first argument, and both ids in one
        // byte, the third argument in the high half: 11 and 10 give 0xBA. A last word to register
        // 0x12 sets the number of entries.
        QTest::newRow("one core entry")
            << FlashCall([](XenonFlashCtl* f) { return f->XENONFlash_Core(5, 10, 11, 1); })
            << spiWords({{0x01, 0x00, 0x05, 0xBA}, {0x00, 0x12, 0x00, 0x01}});
        // With a count of zero no entry is written, but the count itself still is.
        QTest::newRow("no entry") << FlashCall([](XenonFlashCtl* f) {
            return f->XENONFlash_Core(7, 1, 2, 0);
        }) << spiWords({{0x00, 0x12, 0x00, 0x00}});
        QTest::newRow("three entries")
            << FlashCall([](XenonFlashCtl* f) { return f->XENONFlash_Core(3, 2, 6, 3); })
            << spiWords({{0x01, 0x00, 0x03, 0x62},
                         {0x01, 0x01, 0x03, 0x62},
                         {0x01, 0x02, 0x03, 0x62},
                         {0x00, 0x12, 0x00, 0x03}});
        // 17 * 16 + 8 = 0x118, of which the byte keeps 0x18. Id 17 thus ends up as 1 in the high
        // half and does not spill into the byte before it.
        QTest::newRow("ids above 15 keep the low byte")
            << FlashCall([](XenonFlashCtl* f) { return f->XENONFlash_Core(29, 8, 17, 1); })
            << spiWords({{0x01, 0x00, 0x1D, 0x18}, {0x00, 0x12, 0x00, 0x01}});
        QTest::newRow("count") << FlashCall([](XenonFlashCtl* f) {
            return f->XENONFlash_Count(200);
        }) << spiWords({{0x00, 0x12, 0x00, 0xC8}});
        // 16-bit values go high byte first: 510 is 0x01FE.
        QTest::newRow("delay 510")
            << FlashCall([](XenonFlashCtl* f) { return f->XENONFlash_Delay(510); })
            << spiWords({{0x00, 0x24, 0x01, 0xFE}});
        QTest::newRow("zero 550") << FlashCall([](XenonFlashCtl* f) {
            return f->XENONFlash_Zero(550);
        }) << spiWords({{0x00, 0x33, 0x02, 0x26}});
        QTest::newRow("time 1000")
            << FlashCall([](XenonFlashCtl* f) { return f->XENONFlash_Time(1000); })
            << spiWords({{0x00, 0x34, 0x03, 0xE8}});
        QTest::newRow("cylinder 65535")
            << FlashCall([](XenonFlashCtl* f) { return f->XENONFlash_Cylinder(65535); })
            << spiWords({{0x00, 0x35, 0xFF, 0xFF}});
        QTest::newRow("interval 7")
            << FlashCall([](XenonFlashCtl* f) { return f->XENONFlash_Interval(7); })
            << spiWords({{0x00, 0x36, 0x00, 0x07}});
        // The order matters, not just the set of words: 0x2A is pulsed 0, 1, 0 before register
        // 0x10 goes from 0 to 1 as the last step.
        QTest::newRow("start") << FlashCall([](XenonFlashCtl* f) { return f->XENONFlash_Start(); })
                               << spiWords({{0x00, 0x2A, 0x00, 0x00},
                                            {0x00, 0x2A, 0x00, 0x01},
                                            {0x00, 0x2A, 0x00, 0x00},
                                            {0x00, 0x11, 0x00, 0x01},
                                            {0x00, 0x10, 0x00, 0x00},
                                            {0x00, 0x10, 0x00, 0x01}});
        // Differs from the start sequence only in the 2 written to register 0x11.
        QTest::newRow("force") << FlashCall([](XenonFlashCtl* f) { return f->XENONFlash_Force(); })
                               << spiWords({{0x00, 0x2A, 0x00, 0x00},
                                            {0x00, 0x2A, 0x00, 0x01},
                                            {0x00, 0x2A, 0x00, 0x00},
                                            {0x00, 0x11, 0x00, 0x02},
                                            {0x00, 0x10, 0x00, 0x00},
                                            {0x00, 0x10, 0x00, 0x01}});
        // The same pulse and start without a word to 0x11.
        QTest::newRow("start again") << FlashCall([](XenonFlashCtl* f) { return f->Startcheck(); })
                                     << spiWords({{0x00, 0x2A, 0x00, 0x00},
                                                  {0x00, 0x2A, 0x00, 0x01},
                                                  {0x00, 0x2A, 0x00, 0x00},
                                                  {0x00, 0x10, 0x00, 0x00},
                                                  {0x00, 0x10, 0x00, 0x01}});
        QTest::newRow("reset") << FlashCall([](XenonFlashCtl* f) { return f->Reset(); })
                               << spiWords({{0x00, 0x13, 0x00, 0x01}, {0x00, 0x13, 0x00, 0x00}});
    }
    void writesItsWords()
    {
        QFETCH(FlashCall, call);
        QFETCH(QList<quint32>, words);
        QVERIFY(call(XenonFlashCtl::Instance()));
        // Compares the whole list, so an extra, missing or swapped word fails the row as well.
        QCOMPARE(m_bench->written(), words);
    }

    void forcedFlashPausesBeforeTheStart()
    {
        XenonFlashCtl* flash = XenonFlashCtl::Instance();
        QElapsedTimer timer;
        timer.start();
        flash->XENONFlash_Force();
        // Three pauses of 1 and one of 10, in scaled time. Only the lower bound is checked, since
        // transfers and a busy machine may add to it.
        QVERIFY(timer.elapsed() >= 3 * Clock::scaled(1) + Clock::scaled(10));
    }

    void failedWriteIsReportedAndTheSequenceGoesOn()
    {
        m_bench->fpga.failNextTransfers(1);
        XenonFlashCtl* flash = XenonFlashCtl::Instance();
        QVERIFY(!flash->XENONFlash_Delay(510));
        QVERIFY(flash->Reset());
        // The failed delay word is absent from the log, so it was neither received nor sent again
        // later; just the two words of Reset() arrived.
        QCOMPARE(m_bench->written(),
                 spiWords({{0x00, 0x13, 0x00, 0x01}, {0x00, 0x13, 0x00, 0x00}}));
    }

    // A forced flash's six words travel as one sequence: a failed first word
    // still lets the other five out, and the result is the last word's.
    void failedWordInASequenceLeavesTheRest()
    {
        m_bench->fpga.failNextTransfers(1);
        // True although the first word, the opening 0 to register 0x2A, was lost: a caller can't
        // conclude from the result that every word arrived.
        QVERIFY(XenonFlashCtl::Instance()->XENONFlash_Force());
        QCOMPARE(m_bench->written(), spiWords({{0x00, 0x2A, 0x00, 0x01},
                                               {0x00, 0x2A, 0x00, 0x00},
                                               {0x00, 0x11, 0x00, 0x02},
                                               {0x00, 0x10, 0x00, 0x00},
                                               {0x00, 0x10, 0x00, 0x01}}));
        m_bench->fpga.clearLog();
        // Six failures cover the whole sequence including its last word, which decides the result.
        m_bench->fpga.failNextTransfers(6);
        QVERIFY(!XenonFlashCtl::Instance()->XENONFlash_Force());
    }

private:
    std::unique_ptr<FpgaBench> m_bench;
};

QTEST_GUILESS_MAIN(TestFlashCtl)
#include "tst_flashctl.moc"
