// The heater controller's self-check, temperatures and firmware version
// against the simulated board.
#include "mainboardfixture.h"

#include "platform/clock.h"

#include <QElapsedTimer>
#include <QTest>

#include <memory>

// Exercises the heater controller against a simulated main board, which can report faulty items,
// stay silent or change its temperature and version. Values sent by the board arrive with a delay,
// so they are polled with the QTRY macros, while SelfChk() itself waits for the answers and can be
// checked directly.
class TestTempCtl : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_bench = std::make_unique<MainBoardBench>(); }
    void cleanup() { m_bench.reset(); }

    void selfCheckState_data()
    {
        QTest::addColumn<QList<int>>("faults"); // item, state pairs the board answers
        QTest::addColumn<int>("state");
        QTest::newRow("all items fine") << QList<int>{} << 0;
        QTest::newRow("item 5") << QList<int>{5, 1} << 3;
        QTest::newRow("item 1") << QList<int>{1, 1} << 6;
        QTest::newRow("item 2") << QList<int>{2, 3} << 7;
        QTest::newRow("item 3") << QList<int>{3, 1} << 4;
        QTest::newRow("item 4") << QList<int>{4, 1} << 5;
        // The higher item number decides, not the order of the faults. Items 1 and 3 alone give 6
        // and 4, and together 4; items 4 and 2 give item 4's state 5 although item 2 is listed
        // last.
        QTest::newRow("items 1 and 3: the later wins") << QList<int>{1, 1, 3, 1} << 4;
        QTest::newRow("items 4 and 2") << QList<int>{4, 1, 2, 1} << 5;
    }
    void selfCheckState()
    {
        QFETCH(QList<int>, faults);
        QFETCH(int, state);
        // Takes the list two entries at a time, so {1, 1, 3, 1} sets item 1 to 1 and item 3 to 1.
        for (int i = 0; i + 1 < faults.size(); i += 2)
            m_bench->board.setTempItemState(faults.at(i), static_cast<quint8>(faults.at(i + 1)));
        // The self-check succeeds even when an item is faulty, because the board did answer. The
        // fault shows only in selfChkState().
        QVERIFY(TempCtl::Instance()->SelfChk());
        QCOMPARE(TempCtl::Instance()->selfChkState(), state);
    }

    void silentBoardFailsTheSelfCheck()
    {
        m_bench->board.setSilent(true);
        m_bench->board.setReportsEnabled(false);
        TempCtl* temp = TempCtl::Instance();
        // Drops the frames received so far, so the count below covers this self-check alone.
        m_bench->board.clearReceived();
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!temp->SelfChk());
        QCOMPARE(temp->selfChkState(), 2);
        // Three rounds of five questions, each round waiting for the answers.
        QCOMPARE(m_bench->board.countReceived(expectedFrame({0x32, 5, 0})), 3);
        // The limit is scaled like the waits themselves, since the test clock may run faster than
        // the device's.
        QVERIFY(timer.elapsed() >= 3 * Clock::scaled(1000));
        QVERIFY(temp->Get606Version().isEmpty());
        QCOMPARE(temp->GetTemp().temp1, 255.0);
    }

    // The wait for the states ends with the last answer instead of taking
    // its whole second on the device's own clock.
    void answeredSelfCheckEndsAtTheAnswers()
    {
        // Must exist before the self-check to record its waits. Five questions at 50 ms plus the
        // 100 ms pause make 350 ms, so 900 leaves a margin yet still catches one full second of
        // waiting.
        ClockWaits waits;
        QVERIFY(TempCtl::Instance()->SelfChk());
        // 100 ms before the second question, the link's 50 ms after each.
        QVERIFY2(waits.fullLengthMs() < 900, qPrintable(QString::number(waits.fullLengthMs())));
    }

    void initSetsTheHeaterAndAsksForTheAdjustment()
    {
        m_bench->board.setSilent(false);
        TempCtl* temp = TempCtl::Instance();
        QVERIFY(temp->Init());
        QTRY_COMPARE(m_bench->board.targetTemperature(), 36.0);
        QVERIFY(m_bench->board.heaterOn());
        QTRY_COMPARE(m_bench->board.countReceived(expectedFrame({0x3C, 0, 0})), 1);
    }

    void adjustmentRoundTrip()
    {
        TempCtl* temp = TempCtl::Instance();
        temp->TempManualAdjust(-50);
        // The confirmation has to be seen first. It puts -1 into the same field that the query
        // then fills with the stored -50.
        QTRY_COMPARE(Comdata::Instance()->tempAdjust(), qint16(-1)); // the board's confirmation
        temp->TempQueryAdjust();
        QTRY_COMPARE(Comdata::Instance()->tempAdjust(), qint16(-50));
    }

    void temperaturesFollowTheBoard()
    {
        m_bench->board.setTemperature(36.5);
        TempCtl* temp = TempCtl::Instance();
        temp->SetTemp(37);
        // The simulated temperature may be anywhere on its way from 36.5 to 37, so a range is
        // accepted.
        QTRY_VERIFY(temp->GetTemp().temp1 > 36.4 && temp->GetTemp().temp1 < 37.01);
        QTRY_VERIFY(temp->GetTemp().temp3 == 25.0);
    }

    void versionText_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<QString>("text");
        // Both numbers are padded to two digits and joined: 1 and 40 give "01" and "40", 12 and 5
        // give "12" and "05". A minor of three digits is kept whole, which makes the text five
        // characters long.
        QTest::newRow("1.40") << 1 << 40 << "0140";
        QTest::newRow("1.140") << 1 << 140 << "01140";
        QTest::newRow("0.140") << 0 << 140 << "00140";
        QTest::newRow("12.5") << 12 << 5 << "1205";
    }
    void versionText()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(QString, text);
        m_bench->board.setFirmwareVersion(static_cast<quint8>(major), static_cast<quint8>(minor));
        QTRY_COMPARE(TempCtl::Instance()->Get606Version(), text);
    }

private:
    std::unique_ptr<MainBoardBench> m_bench;
};

QTEST_GUILESS_MAIN(TestTempCtl)
#include "tst_tempctl.moc"
