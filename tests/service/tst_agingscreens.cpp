// The aging screens against the simulated instrument: the aging screen's
// stages with and without a modem and a saved network, its HTTP status,
// two presses within a tick, a disc run's fault ending the aging, the
// staged-aging menu and run screen, the drawer endurance screen; every
// screen lands in the gallery.
#include "../calc/messagecapture.h"
#include "modaldriver.h"
#include "servicebench.h"
#include "uitest.h"
#include "waituntil.h"

#include "cloud/networkstate.h"
#include "config/diagnostics.h"
#include "config/wifipasswd.h"
#include "disc/dravikcode.h"
#include "instrument/mcuctl.h"
#include "platform/clock.h"
#include "service/debugagingprojectthread.h"
#include "service/drawermove.h"
#include "service/ui/agingdialog.h"
#include "service/ui/chamberinoutagingdialog.h"
#include "service/ui/debugagingdialog.h"
#include "shell/homeservices.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

// Stand-ins for the network services, with the members the aging screen
// reaches by name.
class FakeCellular : public QObject
{
    Q_OBJECT
public:
    // Dialling fails unless a test clears this; with it cleared, ConnectTo3G counts the dial and
    // emits nothing.
    bool fails = true;
    int dials = 0;
public slots:
    // The failure is emitted inside the call, so a directly connected receiver handles it before
    // ConnectTo3G returns.
    void ConnectTo3G()
    {
        ++dials;
        if (fails)
            emit Signals_3gNotConnected();
    }
    void DisconnectTo3G() {}
signals:
    void Signals_3gNotConnected();
};

// The slot does nothing and no code here emits the signal; they exist so that lookups by name
// succeed. Names and signatures must stay as they are, because a mismatch shows up at run time and
// not when compiling.
class FakeMqtt : public QObject
{
    Q_OBJECT
public slots:
    void Slots_MQTT_Disconnect() {}
signals:
    void Signals_MQTT_Connected();
};

class FakeWiFi : public QObject
{
    Q_OBJECT
public:
    QStringList removed;
    int joins = 0;
public slots:
    // Reports an address at once, so joining succeeds without delay. The timeout signal is there
    // for connecting but is not emitted by this class.
    void AutoConnectToWiFi()
    {
        ++joins;
        emit Signals_WiFiDHCP();
    }
    void removeNetwork(const QString& which) { removed << which; }
signals:
    void Signals_WiFiDHCP();
    void Signals_WiFiTimeout();
};

namespace {

// The name must belong to a label on the screen; findChild returns null for an unknown name, and
// the result is used directly.
QString stateStyle(QWidget* screen, const char* name)
{
    return screen->findChild<QLabel*>(QString::fromLatin1(name))->styleSheet();
}

QPushButton* button(QWidget* screen, const char* name)
{
    return screen->findChild<QPushButton*>(QString::fromLatin1(name));
}

} // namespace

class TestAgingScreens : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_bench = std::make_unique<ServiceBench>();
        QVERIFY(m_bench->started);
        // The button and label texts compared below are the Chinese ones, so language 1 is set
        // before a screen is built.
        UiTest::setLanguage(1);
        HomeServices::resetForTest();
        // The stage lengths are shared by all runs in the process. They go back to their defaults
        // first, then the drawer stage is cut to one cycle to keep the waits below short.
        DebugAgingProjectThread::lengths() = DebugAgingProjectThread::Lengths();
        DebugAgingProjectThread::lengths().drawerCycles = 1;
        NetworkState::setNetType(2);
    }
    void cleanup()
    {
        ModalDriver::closeAll();
        // The fake services are locals of a test function and are gone by now, so the pointers to
        // them are cleared here.
        HomeServices::resetForTest();
        DrawerMove::setStateSource(nullptr);
        m_bench.reset();
    }

    // Stage 5 is idle and becomes status 0. Stages 0 to 4 move up by one, so the disc runs, stage
    // 4, are status 5. Anything else tried here, 6 or -1, gives -1.
    void statusNumbersOfTheStages()
    {
        const QList<int> stages{5, 0, 1, 2, 3, 4, 6, -1};
        const QList<int> statuses{0, 1, 2, 3, 4, 5, -1, -1};
        for (int i = 0; i < stages.size(); ++i)
            QCOMPARE(AgingDialog::statusOfStage(stages.at(i)), statuses.at(i));
    }

    void twoPressesWithinATickLeaveItIdle()
    {
        AgingDialog screen;
        screen.show();
        QTest::mouseClick(button(&screen, "pushButton_Aging"), Qt::LeftButton);
        QTest::mouseClick(button(&screen, "pushButton_Aging"), Qt::LeftButton);
        // The tick is called by hand after both presses. The second press takes back the first
        // before a tick has acted on it, so no stage begins.
        screen.updatetime();
        QCOMPARE(screen.GetAgingStatusHttp(), 0);
        QCOMPARE(stateStyle(&screen, "label_AgingState"), QString("background-color: red;"));
        QCOMPARE(Diagnostics::outputMsgType(), 1);
        UiTest::saveToGallery(&screen, "service", "agingdialog");
        screen.Exit();
        QCOMPARE(Diagnostics::outputMsgType(), 2);
    }

    // No scanner, no modem and no saved network: from the drawer test
    // straight to the disc runs; a stop returns to idle.
    void throughEveryStageToTheDiscRuns()
    {
        AgingDialog screen;
        screen.show();
        MessageCapture log;
        screen.StartAgingHttp();
        // The request alone changes nothing yet; the status moves to 1 when a later tick picks it
        // up, hence the wait on the next line.
        QCOMPARE(screen.GetAgingStatusHttp(), 0);
        WAIT_COMPARE(screen.GetAgingStatusHttp(), 1);
        QVERIFY(!button(&screen, "pushButton_deldata")->isEnabled());
        QCOMPARE(button(&screen, "pushButton_Aging")->text(), QString("停止检测"));
        QTRY_COMPARE_WITH_TIMEOUT(screen.GetAgingStatusHttp(), 5, 60000);
        QVERIFY(log.lines(QtWarningMsg).contains("Not have scan"));
        QVERIFY(log.lines(QtWarningMsg).contains("Never connected to WiFi"));
        // The disc run starts at the next tick.
        QTRY_VERIFY_WITH_TIMEOUT(m_bench->board().rotorRunning(), 60000);
        // startAging works as a toggle: called while the aging runs, it asks for a stop. The
        // status returns to 0 after the running disc has been dealt with, so this is waited for.
        screen.startAging();
        QTRY_COMPARE_WITH_TIMEOUT(screen.GetAgingStatusHttp(), 0, 60000);
        QVERIFY(button(&screen, "pushButton_deldata")->isEnabled());
        QCOMPARE(button(&screen, "pushButton_Aging")->text(), QString("开始老化检测"));
        // Unlike the toggle, a stop request on an idle screen must leave it idle.
        screen.StopAgingHttp();
        QCOMPARE(screen.GetAgingStatusHttp(), 0);
    }

    // A modem that fails to dial and a saved network that joins.
    void theNetworkStagesThroughTheServices()
    {
        // The fakes are declared before the screen, so they outlive it and its connections to
        // them.
        FakeCellular cellular;
        FakeMqtt mqtt;
        FakeWiFi wifi;
        HomeServices& services = HomeServices::instance();
        services.cellular = &cellular;
        services.mqtt = &mqtt;
        services.wifi = &wifi;
        services.modemRecognised = [] { return true; };
        // A saved network is what makes the screen try to join at all; without one it logs "Never
        // connected to WiFi" and goes on, as the test above expects.
        saveWifiPasswd("lab", "secret1");
        AgingDialog screen;
        MessageCapture log;
        screen.startAging();
        QTRY_COMPARE_WITH_TIMEOUT(screen.GetAgingStatusHttp(), 5, 60000);
        // One failed dial is enough to move on to the next stage; it is not repeated and does not
        // end the aging.
        QCOMPARE(cellular.dials, 1);
        QCOMPARE(wifi.removed, QStringList{"all"});
        QCOMPARE(wifi.joins, 1);
        QVERIFY(log.lines(QtWarningMsg).contains("3G connection failed"));
        QVERIFY(!log.lines(QtWarningMsg).contains("Never connected to WiFi"));
        // The commands the program runs are looked up in this log under the test root.
        QVERIFY(TestRoot::readFile(m_bench->root.path() + "/commands.log")
                    .contains("route del default"));
        screen.StopAgingHttp();
    }

    void aDiscRunFaultEndsTheAging()
    {
        AgingDialog screen;
        screen.show();
        screen.startAging();
        QTRY_COMPARE_WITH_TIMEOUT(screen.GetAgingStatusHttp(), 5, 60000);
        // Set after the disc runs are reached, because the drawer stage before them would meet the
        // fault first. The screen must return to idle without a press.
        m_bench->board().setDrawerFault(true);
        QTRY_COMPARE_WITH_TIMEOUT(screen.GetAgingStatusHttp(), 0, 60000);
        QVERIFY(!screen.isRunning());
        QCOMPARE(stateStyle(&screen, "label_AgingState"), QString("background-color: red;"));
        QCOMPARE(button(&screen, "pushButton_Aging")->text(), QString("开始老化检测"));
        QVERIFY(button(&screen, "pushButton_deldata")->isEnabled());
        screen.Exit();
    }

    void theDeleteButtonRemovesTheAgingData()
    {
        QVERIFY(TestRoot::writeFile(m_bench->root.app("AgingTmpData/laohua#20261217/GLU.txt"),
                                    "C:1\n"));
        AgingDialog screen;
        screen.show();
        ModalDriver driver;
        // The two answers are queued before the click, because a modal box holds up the code after
        // it until someone answers.
        driver.press("myMessageBox", "是").press("myMessageBox", "是");
        QTest::mouseClick(button(&screen, "pushButton_deldata"), Qt::LeftButton);
        QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
        // QFile::exists is true for folders as well, so this proves that the whole data folder is
        // gone, not just the file in it.
        QVERIFY(!QFile::exists(m_bench->root.app("AgingTmpData")));
        screen.Exit();
    }

    void theStagedAgingMenuAndItsRunScreen()
    {
        DebugAgingDialog menu;
        menu.show();
        UiTest::saveToGallery(&menu, "service", "debugagingdialog");
        QVERIFY(ModalDriver::pressButton(&menu, "进出舱老化"));
        QCOMPARE(Diagnostics::debugAgingType(), 1);
        // The guarded pointer turns null when the screen is deleted, which the second menu choice
        // below relies on.
        QPointer<DAgingDialog> first = menu.runScreen();
        QVERIFY(first && first->isVisible());
        QCOMPARE(gs_dlg_debugaging.data(), first.data());
        first->startAging();
        QCOMPARE(first->findChild<QPushButton*>("pushButton_Aging")->text(), QString("停止检测"));
        QLabel* finish = first->findChild<QLabel*>("label_finsh");
        QTRY_COMPARE_WITH_TIMEOUT(finish->text(), QString("进出舱老化结束"), 60000);
        // The end text can appear while the run is still winding down, so the thread's end is
        // waited for before the button is read.
        WAIT_VERIFY(!first->isRunning());
        QCOMPARE(first->findChild<QPushButton*>("pushButton_Aging")->text(),
                 QString("开始老化检测"));
        UiTest::saveToGallery(first, "service", "dagingdialog");
        // A second choice replaces the run screen.
        QVERIFY(ModalDriver::pressButton(&menu, "整体老化"));
        QCOMPARE(Diagnostics::debugAgingType(), 5);
        // The old screen must already be gone when the button press returns. The global pointer
        // then follows the new screen and becomes null when that one exits.
        QVERIFY(!first);
        menu.runScreen()->Exit();
        QVERIFY(!gs_dlg_debugaging);
    }

    void theDrawerEnduranceScreen()
    {
        ChamberInOutAgingDialog screen;
        screen.show();
        QPushButton* start = button(&screen, "pushButton");
        QPushButton* exit = button(&screen, "pushButton_exit");
        QLabel* count = screen.findChild<QLabel*>("label_Count");
        QLabel* warning = screen.findChild<QLabel*>("label_ChamberInOutWarning");
        QTest::mouseClick(start, Qt::LeftButton);
        QCOMPARE(start->text(), QString("停止检测"));
        QVERIFY(!exit->isEnabled());
        QCOMPARE(stateStyle(&screen, "label_ChamberInOutState"),
                 QString("background-color: green;"));
        // A count on display shows that the drawer has been cycling before the fault is set.
        WAIT_VERIFY(!count->text().isEmpty());
        m_bench->board().setDrawerFault(true);
        WAIT_COMPARE(start->text(), QString("开始检测"));
        QVERIFY(exit->isEnabled());
        // The test does not control where in the cycle the fault lands, so either code is
        // accepted.
        QVERIFY(warning->text() == "0202" || warning->text() == "0203");
        QCOMPARE(stateStyle(&screen, "label_ChamberInOutState"),
                 QString("background-color: yellow;"));
        UiTest::saveToGallery(&screen, "service", "chamberinoutagingdialog");

        // A stop: red at once, the cycle completes, no code.
        m_bench->board().setDrawerFault(false);
        // The fault may have left the drawer in any position, so it is brought in and state 0
        // awaited before the next start.
        McuCtl::Instance()->Chamber_In();
        WAIT_COMPARE(int(McuCtl::Instance()->GetChamberState()), 0);
        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY(warning->text().isEmpty());
        // The same button stops the test. The colour changes at once, but the text changes back
        // only when the cycle has finished, so the test waits for the text.
        QTest::mouseClick(start, Qt::LeftButton);
        QCOMPARE(stateStyle(&screen, "label_ChamberInOutState"), QString("background-color: red;"));
        WAIT_COMPARE(start->text(), QString("开始检测"));
        QVERIFY(warning->text().isEmpty());
        QCOMPARE(stateStyle(&screen, "label_ChamberInOutState"), QString("background-color: red;"));
        QTest::mouseClick(exit, Qt::LeftButton);
        QVERIFY(!screen.isVisible());
    }

    // A run screen's start clears the disc record under the record's lock
    // while a code reader hands scanned codes over from its own thread:
    // every copy taken meanwhile is the cleared record or the scanned one.
    void startingARunClearsTheDiscRecordUnderItsLock()
    {
        // Each compared field differs from its empty value. A copy mixing both records, such as
        // panelid 7 with an empty date, therefore matches neither and is counted as torn.
        DravikCode scanned;
        scanned.date = QStringLiteral("240101");
        scanned.panelid = 7;
        scanned.valid = true;
        scanned.correctinfos = QVector<CorrectInfo>(4);
        scanned.mark = QStringLiteral("M");
        std::atomic<bool> done{false};
        // Counted in the reader's thread and read in this one, so it is atomic; the QtTest checks
        // stay in the main thread.
        std::atomic<int> torn{0};
        std::unique_ptr<QThread> reader(QThread::create([&] {
            while (!done) {
                DravikCode::setCurrentDisc(scanned);
                const DravikCode copy = DravikCode::current();
                const bool cleared = !copy.valid && copy.panelid == 0 && copy.date.isEmpty() &&
                                     copy.correctinfos.isEmpty() && copy.mark.isEmpty();
                const bool whole = copy.valid && copy.panelid == 7 && copy.date == scanned.date &&
                                   copy.correctinfos.size() == 4 && copy.mark == scanned.mark;
                if (!cleared && !whole)
                    ++torn;
            }
        }));
        reader->start();
        DAgingDialog screen;
        // Repeats up to 40 times to give the two threads many chances to collide, and ends early
        // at the first torn copy.
        for (int run = 0; run < 40 && torn == 0; ++run) {
            screen.startAging();
            // The second call stops the run just started: the start is what clears the record, so
            // the run itself can be cut short.
            screen.startAging();
            WAIT_VERIFY(!screen.isRunning());
        }
        // The reader loops until it sees this flag, so it must be set before the wait.
        done = true;
        QVERIFY(reader->wait(10000));
        QCOMPARE(torn.load(), 0);
    }

    void englishScreensInTheGallery()
    {
        // Chosen before the screens are built, so they are created in English.
        UiTest::setLanguage(2);
        AgingDialog aging;
        aging.show();
        UiTest::saveToGallery(&aging, "service", "agingdialog-en");
        DebugAgingDialog menu;
        menu.show();
        UiTest::saveToGallery(&menu, "service", "debugagingdialog-en");
        DAgingDialog run;
        run.show();
        UiTest::saveToGallery(&run, "service", "dagingdialog-en");
        ChamberInOutAgingDialog drawer;
        drawer.show();
        UiTest::saveToGallery(&drawer, "service", "chamberinoutagingdialog-en");
        aging.Exit();
        run.Exit();
        UiTest::setLanguage(1);
    }

private:
    std::unique_ptr<ServiceBench> m_bench;
};

// These tests create widgets, so they need the full application object and not the core one.
QTEST_MAIN(TestAgingScreens)
#include "tst_agingscreens.moc"
