// The Wi-Fi list, its password dialog, the network chooser and the cellular
// screen as an operator uses them, over the simulated supplicant and modem;
// every screen in Chinese and English in the gallery.
#include "brokerfixture.h"
#include "modaldriver.h"
#include "netfixture.h"
#include "uitest.h"
#include "waituntil.h"

#include "cloud/networkstate.h"
#include "cloud/ui/net3gconfiguredialog.h"
#include "cloud/ui/networksetdialog.h"
#include "cloud/ui/wificonfiguredialog.h"
#include "cloud/ui/wifipassworddialog.h"
#include "config/devicesettingini.h"
#include "config/wifipasswd.h"
#include "platform/clock.h"
#include "threadspy.h"
#include "widgets/mymessagebox.h"
#include "widgets/vxlpushbutton.h"
#include "widgets/vxlwifibutton.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointingDevice>
#include <QPushButton>
#include <QSettings>
#include <QTest>

namespace {

// Ending of a gallery picture's name: language 1 is Chinese and adds nothing, so
// "wifipassworddialog" stays as it is, and English gives "wifipassworddialog_en". Without it the
// two rows of a test would write the same picture.
QString suffixOf(int language)
{
    return language == 1 ? QString() : QStringLiteral("_en");
}

// An operator's tap on a row: a mouse press and release, or a finger's
// touch, which reaches the row as the mouse events Qt makes of it.
enum class Tap
{
    Mouse,
    Finger
};

// The mouse tap goes to the row itself. The finger's goes to the window at the row's centre, so it
// takes Qt's whole way from touch to mouse event.
void tapEntry(VXLWiFiButton* entry, Tap how = Tap::Mouse)
{
    const QPoint centre = entry->rect().center();
    if (how == Tap::Mouse) {
        ModalDriver::tap(entry, centre);
        return;
    }
    // Made at the first finger tap and then kept, so later taps use the same device.
    static QPointingDevice* finger = QTest::createTouchDevice();
    QWidget* window = entry->window();
    // The touch is sent to the window, so the row's centre has to be turned into window
    // coordinates first.
    const QPoint at = entry->mapTo(window, centre);
    // Each sequence is sent when its temporary ends with the statement. Press and release
    // therefore arrive as two events, in this order.
    QTest::touchEvent(window, finger).press(0, at, window);
    QTest::touchEvent(window, finger).release(0, at, window);
}

// Names of the entries over all pages, in the list's order, not just those of the page on view.
QStringList entryNames(const WiFiConfigureDialog& list)
{
    QStringList names;
    for (VXLWiFiButton* entry : list.entries())
        names << entry->ssid();
    return names;
}

} // namespace

// Lets Tap be a column of test data. The macro has to stand at global scope, outside the unnamed
// namespace that holds the type.
Q_DECLARE_METATYPE(Tap)

class TestNetworkScreens : public QObject
{
    Q_OBJECT

private:
    // One fixture for the whole class, set up afresh before each test and data row and reset after
    // it.
    NetFixture f;

    // Adds Net-1 up to Net-count, all with the same key. The last value differs for each, 10 for
    // Net-1 and 70 for Net-7, and rises in the order in which the tests expect the rows.
    void addNetworks(int count)
    {
        for (int i = 1; i <= count; ++i)
            f.wifi()->addAccessPoint(
                accessPoint(QStringLiteral("Net-%1").arg(i), "secret-key-1", kWpa2, 10 * i));
    }
    // A list that has shown its first scan.
    std::unique_ptr<WiFiConfigureDialog> openList(int expected)
    {
        WiFiConfig* wifi = WiFiConfig::Instance();
        // The manager lives on its own thread, so Init() is run there, and before the dialog that
        // shows its scan is built.
        NetFixture::on(wifi, [wifi] { wifi->Init(); });
        auto list = std::make_unique<WiFiConfigureDialog>();
        list->show();
        // A wrong count only prints what was found; the test that called goes on and fails at its
        // own comparison. With 0 expected the condition holds at once, before any scan is done, so
        // such a caller has to wait for the status text itself.
        if (!TestWait::until([&] { return list->entries().size() == expected; }))
            qWarning() << "entries:" << entryNames(*list);
        return list;
    }
    // Finds a label by its object name, spelled as the screens spell it. An unknown name gives a
    // null pointer, which the callers use unchecked.
    QLabel* label(QWidget* screen, const char* name)
    {
        return screen->findChild<QLabel*>(QLatin1String(name));
    }

private slots:
    void init()
    {
        f.setUp();
        UiTest::setLanguage(1);
    }
    void cleanup()
    {
        // Dialogs still open after a failed test are closed first, while the fixture they work
        // with is still there.
        ModalDriver::closeAll();
        f.reset();
        // The language outlasts a test, so an English row has to put Chinese back for the next
        // one.
        UiTest::setLanguage(1);
    }

    // Seven networks, the fifth connected: three pages, the connected one
    // first and marked, the others in their order; paging stops at the ends.
    void listPagesTheScan_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("Chinese") << 1;
        QTest::newRow("English") << 2;
    }
    void listPagesTheScan()
    {
        QFETCH(int, language);
        // Set before the screen is built. The tr() calls in the checks then give the same language
        // as the captions, so one test body serves both rows.
        UiTest::setLanguage(language);
        addNetworks(7);
        // Given before the list is opened, so that the first scan already finds the connected
        // network and moves it to the front.
        NetworkState::setWifiName(QStringLiteral("Net-5"));
        auto list = openList(7);
        QCOMPARE(entryNames(*list),
                 (QStringList{"Net-5", "Net-1", "Net-2", "Net-3", "Net-4", "Net-6", "Net-7"}));
        QCOMPARE(list->entries().first()->connectFlag(), VXLWiFiButton::Connected);
        QCOMPARE(list->entries().at(1)->connectFlag(), VXLWiFiButton::NotConnected);
        // Three rows to a page: seven networks fill two pages and leave one for the third.
        QCOMPARE(list->pageCount(), 3);
        // Joined without the server: the line does not say "no network".
        QVERIFY(label(list.get(), "cloundconnect_label")->text().isEmpty());
        UiTest::saveToGallery(list.get(), "cloud", "wificonfiguredialog" + suffixOf(language));
        QVERIFY(ModalDriver::findButton(list.get(), WiFiConfigureDialog::tr("下 一 页")));
        // The button is there on the first page too, but pressing it must leave the page at 0.
        QVERIFY(ModalDriver::pressButton(list.get(), WiFiConfigureDialog::tr("上 一 页")));
        QCOMPARE(list->currentPage(), 0);
        // One press more than there are pages to turn: from page 0 two presses reach page 2, and
        // the third must not go beyond it. The results are not checked, only the page reached.
        for (int i = 0; i < 3; ++i)
            ModalDriver::pressButton(list.get(), WiFiConfigureDialog::tr("下 一 页"));
        WAIT_COMPARE(list->currentPage(), 2);
        UiTest::saveToGallery(list.get(), "cloud",
                              "wificonfiguredialog_page3" + suffixOf(language));
    }

    // Three networks, none joined: one page, no page buttons.
    void shortListHasNoPageButtons()
    {
        addNetworks(3);
        auto list = openList(3);
        QCOMPARE(label(list.get(), "cloundconnect_label")->text(),
                 WiFiConfigureDialog::tr("没有连接网络"));
        // Three networks are exactly one full page, the largest list that needs no paging.
        QCOMPARE(list->pageCount(), 1);
        QVERIFY(!ModalDriver::findButton(list.get(), WiFiConfigureDialog::tr("下 一 页")));
    }

    // A search that finds nothing says so; one that then finds a network
    // lists it and says no more.
    void emptySearchSaysSo()
    {
        UiTest::setLanguage(2);
        auto list = openList(0);
        QLabel* status = label(list.get(), "cloundconnect_label");
        // openList(0) returns without waiting for the search, so the end of the search is awaited
        // here.
        WAIT_COMPARE(status->text(), WiFiConfigureDialog::tr("未搜索到无线网络"));
        // tr() gives back the Chinese source when a translation is missing, and then the
        // comparison above would still hold. This one makes sure that there is an English text.
        QVERIFY(status->text() != QLatin1String("未搜索到无线网络"));
        UiTest::saveToGallery(list.get(), "cloud", "wificonfiguredialog_nothing_en");
        addNetworks(1);
        QVERIFY(ModalDriver::pressButton(list.get(), WiFiConfigureDialog::tr("搜 索")));
        // The new search has to replace the empty result, and the status then speaks of the
        // connection again instead of the search.
        WAIT_COMPARE(list->entries().size(), 1);
        QCOMPARE(status->text(), WiFiConfigureDialog::tr("没有连接网络"));
    }

    // An open network joins at once on a tap; the entry waits, then is
    // connected and first.
    void openNetworkJoinsAtOnce_data()
    {
        QTest::addColumn<Tap>("how");
        QTest::newRow("mouse") << Tap::Mouse;
        QTest::newRow("finger") << Tap::Finger;
    }
    void openNetworkJoinsAtOnce()
    {
        QFETCH(Tap, how);
        addNetworks(2);
        f.wifi()->addAccessPoint(accessPoint("Guest", QString(), kOpen, 30));
        auto list = openList(3);
        // The third row, behind Net-1 and Net-2. The pointer is used only up to the start of the
        // join; after that the row is looked up again, since the list changes its order.
        VXLWiFiButton* guest = list->entries().at(2);
        QVERIFY(!guest->encrypted());
        // Set before the tap, because the manager works on another thread and could otherwise
        // report before anyone listens.
        ThreadSpy dhcp(WiFiConfig::Instance(), &WiFiConfig::Signals_WiFiDHCP);
        tapEntry(guest, how);
        // No wait here: the row shows the join as soon as the tap returns.
        QCOMPARE(guest->connectFlag(), VXLWiFiButton::Connecting);
        // Both rows of data would write the same picture, so only the mouse row saves it.
        if (how == Tap::Mouse)
            UiTest::saveToGallery(list.get(), "cloud", "wificonfiguredialog_joining");
        WAIT_VERIFY(!dhcp.isEmpty());
        // value(0) gives an empty string while the list has no entries, where first() would not be
        // allowed, so the wait can look at any moment.
        WAIT_COMPARE(entryNames(*list).value(0), QString("Guest"));
        QCOMPARE(list->entries().first()->connectFlag(), VXLWiFiButton::Connected);
        QVERIFY(label(list.get(), "cloundconnect_label")->text().isEmpty());
        // An open network is joined with key management NONE, and the setting is sent just once.
        QCOMPARE(f.requests("SET_NETWORK 0 key_mgmt"), QStringList{"SET_NETWORK 0 key_mgmt NONE"});
    }

    // A secured network asks for its key, masked; a 7-character key is refused.
    void passwordDialog_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("Chinese") << 1;
        QTest::newRow("English") << 2;
    }
    void passwordDialog()
    {
        QFETCH(int, language);
        UiTest::setLanguage(language);
        addNetworks(1);
        auto list = openList(1);
        // Filled inside the handler and read after it, because the message box is gone by the time
        // the driver is done.
        QStringList boxTexts;
        ModalDriver driver;
        // Both expectations are entered before the tap that opens the dialog: first the password
        // dialog, then the message box that its connect button leads to.
        driver.expect("WiFiPasswordDialog", [&](QWidget* dialog) {
            auto* field = dialog->findChild<QLineEdit*>("password_lienedit");
            QCOMPARE(field->echoMode(), QLineEdit::Password);
            // Nothing is saved for this network, so the dialog must not offer to delete it.
            QVERIFY(!ModalDriver::findButton(dialog, WiFiPasswordDialog::tr("删除网络")));
            // One character short of the 8 that a WPA passphrase needs at least.
            field->setText("1234567");
            UiTest::saveToGallery(dialog, "cloud", "wifipassworddialog" + suffixOf(language));
            ModalDriver::pressButton(dialog, WiFiPasswordDialog::tr("连 接"));
        });
        driver.expect("myMessageBox", [&](QWidget* box) {
            boxTexts = ModalDriver::texts(box);
            UiTest::saveToGallery(box, "cloud", "wifi_wrongpassword" + suffixOf(language));
            ModalDriver::pressButton(box, myMessageBoxCaption());
        });
        tapEntry(list->entries().first());
        QVERIFY(driver.waitDone());
        QVERIFY2(boxTexts.contains(WiFiConfigureDialog::tr("密码错误!请重新连接!")),
                 qPrintable(boxTexts.join("|")));
        QCOMPARE(list->entries().first()->connectFlag(), VXLWiFiButton::NotConnected);
        // A join asked of the manager would have been sent before it answers a later request.
        WiFiConfig* manager = WiFiConfig::Instance();
        NetFixture::on(manager, [] {});
        QVERIFY(f.requests("ADD_NETWORK").isEmpty());
        // The refused key must not have been stored either.
        QCOMPARE(getWifiCount(), 0);
    }

    // A saved key is shown masked and locked; modify, change and connect
    // stores the new key before the join; delete forgets the network and
    // leaves it when the instrument is on it.
    void savedNetwork()
    {
        addNetworks(1);
        // An outdated key: the access point takes secret-key-1. The dialog has to show the stored
        // one before it is changed.
        saveWifiPasswd("Net-1", "old-key-123");
        NetworkState::setWifiName(QStringLiteral("Net-1"));
        auto list = openList(1);
        ModalDriver driver;
        driver.expect("WiFiPasswordDialog", [&](QWidget* dialog) {
            auto* field = dialog->findChild<QLineEdit*>("password_lienedit");
            QCOMPARE(field->text(), QString("old-key-123"));
            QVERIFY(!field->isEnabled());
            QCOMPARE(field->echoMode(), QLineEdit::Password);
            UiTest::saveToGallery(dialog, "cloud", "wifipassworddialog_saved");
            // Only the modify button unlocks the field, so the new text is entered after it.
            ModalDriver::pressButton(dialog, WiFiPasswordDialog::tr("修 改"));
            QVERIFY(field->isEnabled());
            field->setText("secret-key-1");
            ModalDriver::pressButton(dialog, WiFiPasswordDialog::tr("连 接"));
        });
        ThreadSpy dhcp(WiFiConfig::Instance(), &WiFiConfig::Signals_WiFiDHCP);
        tapEntry(list->entries().first());
        QVERIFY(driver.waitDone());
        // Checked without a wait, ahead of the wait for DHCP: the key is already stored when the
        // dialog has closed.
        QCOMPARE(getWifiPasswd("Net-1"), QString("secret-key-1"));
        WAIT_VERIFY(!dhcp.isEmpty());

        // A second driver for the second visit to the same dialog, this time only to press delete.
        // The row is fetched from the list again, as the join in between may have rebuilt it.
        ModalDriver again;
        again.press("WiFiPasswordDialog", WiFiPasswordDialog::tr("删除网络"));
        tapEntry(list->entries().first());
        QVERIFY(again.waitDone());
        QVERIFY(!isWifiPasswdExist("Net-1"));
        QCOMPARE(list->entries().first()->connectFlag(), VXLWiFiButton::NotConnected);
        // The entry and the stored key are changed by now, but leaving the network is the
        // manager's work on its own thread and has to be awaited. The default route must go with
        // it.
        WAIT_VERIFY(f.wifi()->associatedSsid().isEmpty());
        QVERIFY(NetFixture::journal("route").contains("route del default"));
    }

    // The chooser: Chinese with and without a modem, and English.
    void chooser_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("modem");
        QTest::newRow("Chinese with a modem") << 1 << true;
        QTest::newRow("Chinese without a modem") << 1 << false;
        QTest::newRow("English") << 2 << true;
    }
    void chooser()
    {
        QFETCH(int, language);
        QFETCH(bool, modem);
        UiTest::setLanguage(language);
        // Plugged in before the manager and the chooser are made, so both start with the modem
        // already present.
        if (modem)
            QVERIFY(f.modem()->plug(SimModem::Model::ZteMF210, {0, 1, 2}));
        Net3GConfigThread::Instance();
        NetworkSetDialog chooser;
        chooser.show();
        auto* wireless = chooser.findChild<QPushButton*>("pushButton_wireless");
        auto* cellular = chooser.findChild<QPushButton*>("pushButton_3G");
        // The three rows show three different states, and each gets a picture name of its own.
        const QString name = language == 1
                                 ? (modem ? "networksetdialog" : "networksetdialog_nomodem")
                                 : "networksetdialog_en";
        UiTest::saveToGallery(&chooser, "cloud", name);
        QCOMPARE(wireless->text(), NetworkSetDialog::tr("无线局域网"));
        // English offers no cellular link: its button is hidden and the Wi-Fi button moves from x
        // 7 to x 125 at the same height. The rest of the test needs the cellular button, so the
        // row ends here.
        if (language != 1) {
            QVERIFY(!cellular->isVisible());
            QCOMPARE(wireless->pos(), QPoint(125, 142));
            return;
        }
        QCOMPARE(wireless->pos(), QPoint(7, 142));
        // Without a modem the button stays visible but cannot be pressed.
        QCOMPARE(cellular->isEnabled(), modem);
        if (!modem)
            return;
        ModalDriver driver;
        // Entered before the click, since the click opens the cellular screen; pressing its back
        // button closes it again.
        driver.press("Net3GConfigureDialog", NetworkSetDialog::tr("返 回"));
        cellular->click();
        QVERIFY(driver.waitDone());
    }

    // The cellular screen: a failed dial, the hidden diagnostics, and the
    // connected view when the cloud runs over the cellular link.
    void cellularScreen_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("Chinese") << 1;
        QTest::newRow("English") << 2;
    }
    void cellularScreen()
    {
        QFETCH(int, language);
        UiTest::setLanguage(language);
        QVERIFY(f.modem()->plug(SimModem::Model::ZteMF210, {0, 1, 2}));
        // Chosen before the manager is set up, so that the dial started further down fails.
        f.modem()->setDialOutcome(SimModem::Dial::Alarm);
        Net3GConfigThread* manager = Net3GConfigThread::Instance();
        NetFixture::on(manager, [manager] { manager->Init(); });
        Net3GConfigureDialog screen;
        screen.show();
        QCOMPARE(label(&screen, "cloundconnect_label")->text(),
                 Net3GConfigureDialog::tr("没有连接网络"));
        UiTest::saveToGallery(&screen, "cloud", "net3gconfiguredialog" + suffixOf(language));

        // Two taps just off the hidden spot, one to its right and one above it. They must reveal
        // nothing, while (25, 240) below brings up the figures.
        for (const QPoint& outside : {QPoint(50, 240), QPoint(25, 222)})
            ModalDriver::tap(&screen, outside);
        QVERIFY(label(&screen, "label_signal")->text().isEmpty());
        ModalDriver::tap(&screen, QPoint(25, 240));
        QCOMPARE(label(&screen, "label_signal")->text(), QString("-3"));
        QCOMPARE(label(&screen, "label_state")->text(), QString("0"));

        ThreadSpy failed(manager, &Net3GConfigThread::Signals_3gNotConnected);
        QVERIFY(ModalDriver::pressButton(&screen, Net3GConfigureDialog::tr("连  接")));
        // No way back while the dial runs; the button returns together with the connect button
        // once the failure is shown.
        QVERIFY(!ModalDriver::findButton(&screen, Net3GConfigureDialog::tr("返 回")));
        WAIT_VERIFY(!failed.isEmpty());
        // The spy tells that the manager has reported. The screen gets that report from another
        // thread, so its text may follow a moment later.
        WAIT_COMPARE(label(&screen, "cloundconnect_label")->text(),
                     Net3GConfigureDialog::tr("网络连接失败"));
        QVERIFY(ModalDriver::findButton(&screen, Net3GConfigureDialog::tr("返 回")));
        QVERIFY(ModalDriver::findButton(&screen, Net3GConfigureDialog::tr("连  接")));
        // Tapped again to bring the figures up to date: the state that read 0 before the dial now
        // reads 2.
        ModalDriver::tap(&screen, QPoint(25, 240));
        QCOMPARE(label(&screen, "label_state")->text(), QString("2"));
        // The figures in the corners are the service diagnostics the taps revealed.
        UiTest::saveToGallery(&screen, "cloud",
                              "net3gconfiguredialog_failed_diagnostics" + suffixOf(language));
    }

    // A dial whose line came up but whose cloud never answered: the time-out
    // ends the wait, and the page says the line is up, not that it failed;
    // opened again, it says the same.
    void cellularScreenWithTheLineUpAndNoCloud_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("Chinese") << 1;
        QTest::newRow("English") << 2;
    }
    void cellularScreenWithTheLineUpAndNoCloud()
    {
        QFETCH(int, language);
        UiTest::setLanguage(language);
        QVERIFY(f.modem()->plug(SimModem::Model::ZteMF210, {0, 1, 2}));
        Net3GConfigThread* manager = Net3GConfigThread::Instance();
        NetFixture::on(manager, [manager] { manager->Init(); });
        Net3GConfigureDialog screen;
        screen.show();
        ThreadSpy timeout(manager, &Net3GConfigThread::Signals_3gTimeout);
        QVERIFY(ModalDriver::pressButton(&screen, Net3GConfigureDialog::tr("连  接")));
        // The manager sets this value on its own thread, hence the load(). Waiting for 6 makes
        // sure that the line is up before the time-out is fired; fired sooner, it would end a dial
        // that had not got that far.
        WAIT_COMPARE(manager->m_dialResult.load(), 6);
        QTimer* dial = NetFixture::runningTimeout(manager);
        QVERIFY(dial);
        // Fires the running timer by hand, so the test does not have to sit through the real
        // time-out.
        NetFixture::fire(dial);
        WAIT_VERIFY(!timeout.isEmpty());
        const QString lineUp = Net3GConfigureDialog::tr("已拨号，未连接至服务器");
        WAIT_COMPARE(label(&screen, "cloundconnect_label")->text(), lineUp);
        QVERIFY(ModalDriver::findButton(&screen, Net3GConfigureDialog::tr("返 回")));
        UiTest::saveToGallery(&screen, "cloud",
                              "net3gconfiguredialog_line_up" + suffixOf(language));
        // Built after the time-out was reported, so no signal reaches it. It has to take the text
        // from the state the manager kept, and it does so in its constructor, as it is never
        // shown.
        Net3GConfigureDialog again;
        QCOMPARE(label(&again, "cloundconnect_label")->text(), lineUp);
    }

    void cellularScreenWhileConnected()
    {
        Broker broker(f.root->path());
        QVERIFY(f.initCloudConnection(broker));
        QMqttInstance* mqtt = QMqttInstance::Instance();
        // Run on the connection's own thread; the link then comes up in its own time and is
        // awaited.
        NetFixture::on(mqtt, [mqtt] { mqtt->Slots_MQTT_Connect(); });
        WAIT_VERIFY(mqtt->isLinkUp());
        // 1 stands for the cellular link. Together with the live connection it makes the screen
        // open in its connected view.
        NetworkState::setNetType(1);
        QVERIFY(f.modem()->plug(SimModem::Model::ZteMF210, {0, 1, 2}));
        Net3GConfigureDialog screen;
        screen.show();
        QCOMPARE(label(&screen, "cloundconnect_label")->text(),
                 Net3GConfigureDialog::tr("成功连接至服务器"));
        QVERIFY(!label(&screen, "cloundicon_label")->pixmap().isNull());
        // While connected there is nothing to dial, so the connect button is missing; it comes
        // back after the drop below.
        QVERIFY(!ModalDriver::findButton(&screen, Net3GConfigureDialog::tr("连  接")));
        UiTest::saveToGallery(&screen, "cloud", "net3gconfiguredialog_connected");

        // The watchdog's drop of the cellular link.
        emit mqtt->Signals_MQTT_3gDisconnected();
        WAIT_COMPARE(label(&screen, "cloundconnect_label")->text(),
                     Net3GConfigureDialog::tr("已断开网络连接"));
        QVERIFY(ModalDriver::findButton(&screen, Net3GConfigureDialog::tr("连  接")));
    }

private:
    // Looks the caption up in the message box's own translation context, and at the time of the
    // call, so it matches the language the running row has set.
    static QString myMessageBoxCaption() { return myMessageBox::tr("是"); }
};

// Widgets are shown and tapped here, so a full GUI application is needed.
QTEST_MAIN(TestNetworkScreens)
#include "tst_networkscreens.moc"
