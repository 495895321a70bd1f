// The LIS settings screen as an operator uses it, over the simulated eth0
// and wlan0: the entry checks, what a connect stores and runs, connecting
// to a Python LIS and disconnecting again, the DHCP button, and the screen
// in Chinese and English.
#include "modaldriver.h"
#include "peerprocess.h"
#include "testroot.h"
#include "uitest.h"
#include "waituntil.h"

#include "cloud/networkstate.h"
#include "config/devicesettingini.h"
#include "links/socketthread.h"
#include "links/ui/netlisdialog.h"
#include "platform/clock.h"
#include "platform/systemcommand.h"
#include "sim/simnetwork.h"
#include "widgets/inputpanelrouter.h"
#include "widgets/numberinputpanel.h"
#include "widgets/numberinputpanelcontext.h"
#include "widgets/pleasewaitwidget.h"
#include "widgets/vxlpushbutton.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QtTest>

#include <memory>

namespace {

// The link's reconnect.
constexpr int kReconnectMs = 20000;

} // namespace

// Drives a real netlisDialog through its widgets and compares what the operator sees with three
// other records: the keys in Setting.ini, the journal of system commands, and the state of the
// SocketThread singleton. A test stores its settings and shapes the simulated network first, then
// calls open(), because the dialog reads both while it opens and may run commands at once. Where
// only the request to the link matters, the test cuts the ConnecttoLis signal off and counts it
// with a spy; elsewhere a Python peer answers over TCP. Singletons and static flags outlive a
// dialog, so cleanup() puts them back between tests.
class TestNetLisDialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each test function and around each row of its
    // _data table, so the rows of one test do not share a root or a dialog.
    void init();
    void cleanup();
    void entryChecks_data();
    void entryChecks();
    void connectAndDisconnect_data();
    void connectAndDisconnect();
    void typedAddressOnDhcp_data();
    void typedAddressOnDhcp();
    void wlan0LeavesTheWiredSettings();
    void dhcpButton_data();
    void dhcpButton();
    void openingAppliesTheStaticAddress();
    void targetKeyboardFollowsTheWay();
    void connectTappedDuringTheSetUp();
    void wiredPortTurnedOffForWifi();

private:
    void open();
    // The names here and in text() and dhcp() must match the object names inside the dialog:
    // findChild() returns null for an unknown one, and the callers use the result directly.
    QLineEdit* field(const char* name) { return m_dialog->findChild<QLineEdit*>(name); }
    QString text(const char* name) { return m_dialog->findChild<QLabel*>(name)->text(); }
    QPushButton* dhcp() { return m_dialog->findChild<QPushButton*>("pushButton_DHCP"); }
    static bool waitShown();
    QVariant setting(const QString& key) const;
    void storeNet(int way, int type, const QString& ip, const QString& port);
    void press(const QString& caption);

    // Members are destroyed in reverse order, so the dialog would go before the network and the
    // network before the root whose path it was given. cleanup() keeps the same order by hand.
    std::unique_ptr<TestRoot> m_root;
    std::unique_ptr<SimNetwork> m_network;
    std::unique_ptr<netlisDialog> m_dialog;
};

void TestNetLisDialog::init()
{
    m_root = std::make_unique<TestRoot>();
    // Language 1 is Chinese. Tests that pass literal Chinese captions to press() rely on it, and
    // it undoes the English row of connectAndDisconnect().
    UiTest::setLanguage(1);
    m_network = std::make_unique<SimNetwork>(m_root->path());
    // Installed before a dialog exists, since merely opening one can already run ifconfig or the
    // DHCP client.
    m_network->install();
}

void TestNetLisDialog::cleanup()
{
    // The dialog goes first, while the link singleton and the simulated network it works with
    // still exist.
    m_dialog.reset();
    ModalDriver::closeAll();
    SocketThread::resetInstanceForTest();
    SimNetwork::uninstall();
    m_network.reset();
    m_root.reset();
    // A static flag that a new TestRoot does not clear. wiredPortTurnedOffForWifi() sets it, and a
    // test that stops halfway would otherwise hand it to the next one.
    NetworkState::setWiredOffForWifi(false);
}

void TestNetLisDialog::open()
{
    // Settings have to be stored before this call. A failed check in here returns from open()
    // alone; the calling test goes on, with the failure recorded.
    m_dialog = std::make_unique<netlisDialog>();
    m_dialog->show();
    // The wired port is set up off the GUI thread, as the operator waits.
    QVERIFY(TestWait::until([&] { return !m_dialog->isSettingUpEth0(); }));
}

// Read back as the file holds it, not through the settings object.
QVariant TestNetLisDialog::setting(const QString& key) const
{
    // A key that was never written gives an invalid QVariant, which is how the tests tell "nothing
    // stored" from a stored 0 or an empty string.
    return QSettings(m_root->app("Setting.ini"), QSettings::IniFormat).value(key);
}

bool TestNetLisDialog::waitShown()
{
    // The wait is looked for among the top-level windows, not among the dialog's children. One
    // that exists but is hidden does not count.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<PleaseWaitWidget*>(w) && w->isVisible())
            return true;
    }
    return false;
}

void TestNetLisDialog::storeNet(int way, int type, const QString& ip, const QString& port)
{
    // way is 1 for TCP and 2 for HTTP; type is 1 for a link over eth0 and 2 over wlan0. A
    // disconnect stores 0 for both.
    NetLIS net;
    net.way = way;
    net.type = type;
    net.ip = ip;
    net.port = port;
    QVERIFY(DeviceSettingIni::Instance()->setNet(net));
}

void TestNetLisDialog::press(const QString& caption)
{
    // The caption must be the one on the button at that moment and in the current language; if no
    // button carries it, the failure message names it.
    QVERIFY2(ModalDriver::pressButton(m_dialog.get(), caption), qPrintable(caption));
}

void TestNetLisDialog::entryChecks_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("tcp");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("message");
    QTest::newRow("no device address") << "" << true << "127.0.0.1"
                                       << "5000"
                                       << "设备未检测到可用IP";
    QTest::newRow("TCP without a port") << "127.0.0.2" << true << "127.0.0.1"
                                        << ""
                                        << "请输入端口号!";
    // The port is empty here as in the row above, yet the complaint is about the target: the port
    // is demanded for TCP only, and HTTP moves on to the next check.
    QTest::newRow("HTTP without a port passes, no target") << "127.0.0.2" << false << ""
                                                           << ""
                                                           << "请输入目标IP地址!";
    // Target and port are good, so only the device address can be refused: it has four numeric
    // parts, but 300 does not fit in one.
    QTest::newRow("device part above 255") << "10.1.2.300" << true << "127.0.0.1"
                                           << "5000"
                                           << "设备IP格式不正确!";
}

void TestNetLisDialog::entryChecks()
{
    QFETCH(QString, device);
    QFETCH(bool, tcp);
    QFETCH(QString, target);
    QFETCH(QString, port);
    QFETCH(QString, message);
    DeviceSettingIni::Instance()->setEth0Param(0, 0, "127.0.0.2");
    open();
    // Taken after open(), because opening may run commands of its own. The comparison at the end
    // then covers the refused connect alone.
    const QStringList before = SystemCommand::journal();
    field("lineEdit_DeviceIP")->setText(device);
    field("lineEdit_TargetIP")->setText(target);
    field("lineEdit_TargetPort")->setText(port);
    m_dialog->findChild<QRadioButton*>(tcp ? "radioButton_Tcp" : "radioButton_Http")->click();
    QSignalSpy asked(m_dialog.get(), &netlisDialog::ConnecttoLis);
    QStringList seen;
    ModalDriver driver;
    // Registered before the press, so that the handler which reads the box and answers it is in
    // place when the refusal brings it up.
    driver.expect("myMessageBox", [&](QWidget* box) {
        seen = ModalDriver::texts(box);
        ModalDriver::pressButton(box, "是");
    });
    press("连 接");
    QVERIFY(driver.waitDone());
    QVERIFY2(seen.contains(message), qPrintable(seen.join("|")));
    QCOMPARE(asked.count(), 0);
    // This test stored no net settings, so an invalid value shows that the refused connect wrote
    // none, not even the entries that were good.
    QVERIFY(!setting("net/way").isValid());
    QVERIFY(!setting("net/ip").isValid());
    QCOMPARE(SystemCommand::journal(), before);
}

void TestNetLisDialog::connectAndDisconnect_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("Chinese") << 1;
    QTest::newRow("English") << 2;
}

void TestNetLisDialog::connectAndDisconnect()
{
    QFETCH(int, language);
    // Set before the dialog is built and before the tr() calls below, so that the screen and the
    // expected texts use the same language.
    UiTest::setLanguage(language);
    const QString suffix = language == 1 ? "" : "_en";
    const QString peerLog = m_root->path() + "/peer.log";
    PeerProcess peer;
    QVERIFY(peer.start("tests/links/lispeer.py", {"mllp", peerLog}));
    // The port follows the first six characters of the peer's ready line, so the peer has to be
    // running before the entry can be filled in.
    const QString port = QString::fromLatin1(peer.readyLine().mid(6));
    DeviceSettingIni::Instance()->setEth0Param(0, 0, "127.0.0.2");
    open();
    QCOMPARE(field("lineEdit_DeviceIP")->text(), QString("127.0.0.2"));
    // No net settings are stored yet: TCP is what the screen offers by default.
    QVERIFY(m_dialog->findChild<QRadioButton*>("radioButton_Tcp")->isChecked());
    UiTest::saveToGallery(m_dialog.get(), "links", "netlisdialog" + suffix);
    field("lineEdit_TargetIP")->setText("127.0.0.1");
    field("lineEdit_TargetPort")->setText(port);
    const QStringList journal = SystemCommand::journal();
    press(netlisDialog::tr("连 接"));

    // The DHCP button disappears once the screen has taken on the connected state, so waiting for
    // it lets the checks below see the finished screen.
    QVERIFY(TestWait::until([&] { return !dhcp()->isVisible(); }));
    QVERIFY(SocketThread::Instance()->linkConnected);
    QCOMPARE(text("cloundconnect_label"), netlisDialog::tr("成功连接至目标地址！"));
    QVERIFY(!m_dialog->findChild<QLabel*>("cloundicon_label")->pixmap().isNull());
    QVERIFY(ModalDriver::findButton(m_dialog.get(), netlisDialog::tr("断开")));
    UiTest::saveToGallery(m_dialog.get(), "links", "netlisdialog_connected" + suffix);
    {
        // Opened while connected: the entries cannot be changed.
        netlisDialog again;
        // This second dialog has to learn of the connection from the link, as it did not make it.
        // The enclosing block destroys it before the disconnect below, which leaves m_dialog alone
        // to handle that.
        for (const char* name : {"lineEdit_DeviceIP", "lineEdit_TargetIP", "lineEdit_TargetPort"})
            QVERIFY(again.findChild<QLineEdit*>(name)->isReadOnly());
        QCOMPARE(again.findChild<QLabel*>("cloundconnect_label")->text(),
                 netlisDialog::tr("成功连接至目标地址！"));
    }
    QCOMPARE(setting("net/ip").toString(), QString("127.0.0.1"));
    QCOMPARE(setting("net/port").toString(), port);
    QCOMPARE(setting("net/type").toInt(), 1);
    QCOMPARE(setting("net/way").toInt(), 1);
    // The typed address is the one on eth0: nothing is run, static stays static.
    QCOMPARE(setting("eth0/dhcp").toInt(), 0);
    QCOMPARE(setting("eth0/autoip").toInt(), 0);
    QCOMPARE(setting("eth0/ip").toString(), QString("127.0.0.2"));
    // Only commands added since the snapshot are searched, and only ifconfig is ruled out; other
    // commands may appear there.
    QVERIFY(!SystemCommand::journal().mid(journal.size()).join("\n").contains("ifconfig"));

    press(netlisDialog::tr("断开"));
    QVERIFY(!SocketThread::Instance()->linkConnected);
    // The trailing space belongs to the text and to its translation key; without it the comparison
    // fails.
    QCOMPARE(text("cloundconnect_label"), netlisDialog::tr("未连接至目标地址！ "));
    QVERIFY(dhcp()->isVisible());
    QVERIFY(!field("lineEdit_TargetIP")->isReadOnly());
    QCOMPARE(setting("net/type").toInt(), 0);
    QCOMPARE(setting("net/way").toInt(), 0);
    // Disconnecting clears type and way but keeps the address.
    QCOMPARE(setting("net/ip").toString(), QString("127.0.0.1"));
    UiTest::saveToGallery(m_dialog.get(), "links", "netlisdialog_disconnected" + suffix);
    // The TCP connection is closed although the stored way is 0 by now,
    // and the link does not come back on its own.
    QVERIFY(TestWait::until(
        [&] { return TestRoot::readFile(peerLog).contains("\"event\": \"close\""); }));
    // Twice the reconnect interval, 2 * 20000 = 40000 ms before scaling, so a reconnect timer left
    // running would have fired by now.
    QVERIFY(TestWait::pastTimers(SocketThread::Instance(), Clock::scaled(2 * kReconnectMs)));
    // The peer's log also shows a reconnect that was made and dropped again, which the flag and
    // the label below would miss.
    QCOMPARE(TestRoot::readFile(peerLog).count("\"event\": \"connect\""), 1);
    QVERIFY(!SocketThread::Instance()->linkConnected);
    QCOMPARE(text("cloundconnect_label"), netlisDialog::tr("未连接至目标地址！ "));
    peer.send("quit");
    QVERIFY_PEER(peer);
}

void TestNetLisDialog::typedAddressOnDhcp_data()
{
    QTest::addColumn<bool>("tcp");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("commands");
    const QString ifconfig = "ifconfig eth0 10.1.2.20 netmask 255.255.255.0 up";
    QTest::newRow("TCP") << true << "192.168.7.9"
                         << QStringList{"ip route show dev eth0", ifconfig,
                                        "ip route add 192.168.7.0/24 via 127.0.0.1 dev eth0"};
    // The host is cut out of the URL, without scheme, port 8080 and path, and then gives the same
    // route as the TCP row.
    QTest::newRow("HTTP, address in the URL")
        << false << "http://192.168.7.9:8080/lis"
        << QStringList{"ip route show dev eth0", ifconfig,
                       "ip route add 192.168.7.0/24 via 127.0.0.1 dev eth0"};
    // A host name holds no address from which a network could be worked out, so the address is set
    // and no route is added.
    QTest::newRow("HTTP, host name") << false << "http://lis.example.org/upload"
                                     << QStringList{"ip route show dev eth0", ifconfig};
}

void TestNetLisDialog::typedAddressOnDhcp()
{
    QFETCH(bool, tcp);
    QFETCH(QString, target);
    QFETCH(QStringList, commands);
    // With DHCP stored and no address, opening starts the DHCP client; the entry turns read-only
    // and shows the leased address.
    DeviceSettingIni::Instance()->setEth0Param(1, 1, "");
    open();
    QTRY_VERIFY(field("lineEdit_DeviceIP")->isReadOnly());
    QVERIFY(SystemCommand::journal().contains("udhcpc -i eth0"));
    QCOMPARE(field("lineEdit_DeviceIP")->text(), QString("127.0.0.2"));
    // Nothing that would really connect: the link is only asked.
    disconnect(m_dialog.get(), &netlisDialog::ConnecttoLis, nullptr, nullptr);
    QSignalSpy asked(m_dialog.get(), &netlisDialog::ConnecttoLis);
    // Read-only stops typing, not setText(), so the address can be replaced although DHCP has
    // locked the entry.
    field("lineEdit_DeviceIP")->setText("10.1.2.20");
    field("lineEdit_TargetIP")->setText(target);
    field("lineEdit_TargetPort")->setText("5000");
    m_dialog->findChild<QRadioButton*>(tcp ? "radioButton_Tcp" : "radioButton_Http")->click();
    // Counted after open(), which leaves the udhcpc run out of the comparison.
    const int before = SystemCommand::journal().size();
    press("连 接");
    // The address and the route are set off the GUI thread, then the link is asked.
    QTRY_COMPARE(asked.count(), 1);
    QCOMPARE(SystemCommand::journal().mid(before), commands);
    // DHCP stays stored as on, while autoip drops to 0 and the typed address is kept beside it.
    QCOMPARE(setting("eth0/dhcp").toInt(), 1);
    QCOMPARE(setting("eth0/autoip").toInt(), 0);
    QCOMPARE(setting("eth0/ip").toString(), QString("10.1.2.20"));
    QCOMPARE(setting("net/way").toInt(), tcp ? 1 : 2);
    // No answer from the link within 5 s: back to the connect caption.
    QVERIFY(TestWait::until([&] { return text("cloundconnect_label") == "未连接至目标地址！ "; }));
    QVERIFY(ModalDriver::findButton(m_dialog.get(), "连 接"));
}

void TestNetLisDialog::wlan0LeavesTheWiredSettings()
{
    m_network->setCarrier("eth0", false);
    open();
    QVERIFY(!dhcp()->isVisible());
    QVERIFY(field("lineEdit_DeviceIP")->isReadOnly());
    QCOMPARE(field("lineEdit_DeviceIP")->text(), QString("127.0.0.3"));
    // With the signal cut off no link answers, so the screen is still connecting when the picture
    // is taken.
    disconnect(m_dialog.get(), &netlisDialog::ConnecttoLis, nullptr, nullptr);
    field("lineEdit_TargetIP")->setText("127.0.0.1");
    field("lineEdit_TargetPort")->setText("5000");
    press("连 接");
    QCOMPARE(setting("net/type").toInt(), 2);
    // No eth0 key existed before, so an invalid value shows that a connect over wlan0 does not
    // write its address into the wired settings.
    QVERIFY(!setting("eth0/ip").isValid());
    QVERIFY(!setting("eth0/dhcp").isValid());
    UiTest::saveToGallery(m_dialog.get(), "links", "netlisdialog_wlan0_connecting");
}

void TestNetLisDialog::dhcpButton_data()
{
    QTest::addColumn<bool>("leased");
    QTest::newRow("lease") << true;
    QTest::newRow("DHCP client does not finish") << false;
}

void TestNetLisDialog::dhcpButton()
{
    QFETCH(bool, leased);
    DeviceSettingIni::Instance()->setEth0Param(0, 0, "10.1.2.20");
    open();
    QVERIFY(!field("lineEdit_DeviceIP")->isReadOnly());
    if (!leased)
        SystemCommand::setHostResponder([](const QString& program, const QStringList&) {
            // Left empty for programs other than udhcpc, so this responder supplies a result for
            // the DHCP client alone: exit code -1.
            std::optional<CommandResult> result;
            if (program == "udhcpc") {
                result = CommandResult();
                result->exitCode = -1;
            }
            return result;
        });
    const int before = SystemCommand::journal().size();
    dhcp()->click();
    // The DHCP client runs off the GUI thread; the wait stays up until its
    // outcome is shown.
    QVERIFY(waitShown());
    QTRY_VERIFY(!waitShown());
    QVERIFY(!m_dialog->isSettingUpEth0());
    QCOMPARE(field("lineEdit_DeviceIP")->isReadOnly(), leased);
    QCOMPARE(field("lineEdit_DeviceIP")->text(), QString(leased ? "127.0.0.2" : "10.1.2.20"));
    QStringList expected{"udhcpc -i eth0"};
    if (!leased)
        expected << "ifconfig eth0 127.0.0.2 up"; // the address it had before
    QCOMPARE(SystemCommand::journal().mid(before), expected);
    // The DHCP button stores nothing.
    QCOMPARE(setting("eth0/dhcp").toInt(), 0);
    QCOMPARE(setting("eth0/ip").toString(), QString("10.1.2.20"));
}

void TestNetLisDialog::openingAppliesTheStaticAddress()
{
    DeviceSettingIni::Instance()->setEth0Param(0, 0, "10.1.2.20");
    storeNet(2, 1, "http://10.1.2.9/lis", "");
    open();
    // The whole journal is compared: opening with a static address runs this one command and no
    // DHCP client, and adds no route for the stored target.
    QCOMPARE(SystemCommand::journal(), QStringList{"ifconfig eth0 10.1.2.20 up"});
    QVERIFY(m_dialog->findChild<QRadioButton*>("radioButton_Http")->isChecked());
    QCOMPARE(field("lineEdit_TargetIP")->text(), QString("http://10.1.2.9/lis"));
    QVERIFY(dhcp()->isVisible());
    QVERIFY(!field("lineEdit_DeviceIP")->isReadOnly());
}

// The target of a TCP link is typed on the number panel, whose dot sits
// beside its digits; a URL of an HTTP link on the letter keyboard.
void TestNetLisDialog::targetKeyboardFollowsTheWay()
{
    auto* numbers = new NumberInputPanelContext;
    InputPanelRouter::setApplicationContext(numbers);
    // The target starts empty, so the text checked later consists only of what was tapped.
    storeNet(1, 1, "", "40999");
    open();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    QLineEdit* target = field("lineEdit_TargetIP");
    ModalDriver::tap(target, target->rect().center());
    NumberInputPanel* panel = numbers->panel();
    QVERIFY(panel->isVisible());
    for (const QChar c : QStringLiteral("127.0.0.1")) {
        if (c == QLatin1Char('.')) {
            // The dot key is found by object name, the digits by their captions.
            auto* dot = panel->findChild<VXLPushButton*>("pushButton_dot");
            ModalDriver::tap(dot, dot->rect().center());
        } else
            QVERIFY(ModalDriver::pressButton(panel, QString(c)));
    }
    QVERIFY(ModalDriver::pressButton(panel, NumberInputPanel::tr("确认")));
    QCOMPARE(target->text(), QStringLiteral("127.0.0.1"));

    QTest::mouseClick(m_dialog->findChild<QRadioButton*>("radioButton_Http"), Qt::LeftButton);
    // A field gets keyboard focus only in an active window, so the dialog is activated and waited
    // for before the second tap.
    m_dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
    ModalDriver::tap(target, target->rect().center());
    QVERIFY(!panel->isVisible());
    QWidget* letters = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Matched by class name, which needs no header of the letter keyboard here.
        if (w->inherits("EnglishQuenorPinyin") && w->isVisible())
            letters = w;
    }
    QVERIFY(letters);
    // The router lets go of the context before it is deleted; the other order would leave it
    // holding a dangling pointer.
    InputPanelRouter::resetInstanceForTest();
    delete numbers;
}

// Connect tapped while the screen still sets eth0 up (a static address is
// applied off the GUI thread too): the operator sees the wait, and the link
// is asked once the set-up has ended.
void TestNetLisDialog::connectTappedDuringTheSetUp()
{
    const QString peerLog = m_root->path() + "/peer.log";
    PeerProcess peer;
    QVERIFY(peer.start("tests/links/lispeer.py", {"mllp", peerLog}));
    const QString port = QString::fromLatin1(peer.readyLine().mid(6));
    DeviceSettingIni::Instance()->setEth0Param(0, 0, "127.0.0.2");
    storeNet(1, 1, "127.0.0.1", port);
    // open() is not used because it waits until the set-up has ended, and the tap has to come
    // before that.
    m_dialog = std::make_unique<netlisDialog>();
    m_dialog->show();
    QVERIFY(m_dialog->isSettingUpEth0());
    press(netlisDialog::tr("连 接"));
    QVERIFY(waitShown());
    // load() gives the lambda a plain value to return; an atomic itself cannot be copied out.
    QVERIFY(TestWait::until([&] { return SocketThread::Instance()->linkConnected.load(); }));
    QVERIFY(TestWait::until([&] { return !waitShown(); }));
    QCOMPARE(text("cloundconnect_label"), netlisDialog::tr("成功连接至目标地址！"));
    QCOMPARE(setting("net/type").toInt(), 1);
    peer.send("quit");
    QVERIFY_PEER(peer);
}

// The Wi-Fi join turned eth0 off (so that it does not compete for the
// default route): the screen, opened on the Wi-Fi address, says why a wired
// LIS has none; once the screen brings eth0 up again it no longer does.
void TestNetLisDialog::wiredPortTurnedOffForWifi()
{
    storeNet(1, 1, "127.0.0.1", "5000");
    DeviceSettingIni::Instance()->setEth0Param(0, 0, "127.0.0.2");
    // The state a Wi-Fi join leaves behind: eth0 down, wlan0 up with an address, and the flag that
    // records why. The stored link is still the wired one, type 1.
    m_network->setUp("eth0", false);
    m_network->setUp("wlan0", true);
    m_network->setAddress("wlan0", "127.0.0.3");
    NetworkState::setWiredOffForWifi(true);
    open();
    QCOMPARE(field("lineEdit_DeviceIP")->text(), QString("127.0.0.3"));
    const QString why = netlisDialog::tr("有线网络已关闭：无线网络已连接");
    QCOMPARE(text("cloundconnect_label"), why);
    UiTest::saveToGallery(m_dialog.get(), "links", "netlisdialog_wired_off");
    // Destroyed before the second open(), which would otherwise build the new dialog while the old
    // one still exists.
    m_dialog.reset();
    // With wlan0 down the screen goes back to eth0 and brings it up. The test never clears the
    // flag itself, so the last check shows that the screen did.
    m_network->setUp("wlan0", false);
    open();
    QCOMPARE(field("lineEdit_DeviceIP")->text(), QString("127.0.0.2"));
    QVERIFY(text("cloundconnect_label") != why);
    QVERIFY(!NetworkState::wiredOffForWifi());
}

QTEST_MAIN(TestNetLisDialog)
#include "tst_netlisdialog.moc"
