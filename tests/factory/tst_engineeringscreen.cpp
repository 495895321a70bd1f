// The factory engineering screen: its opening with the wired address, the
// address setting, the USB-stick jobs with right and wrong codes, the back
// button, and its pictures in the gallery.
#include "engineeringbench.h"

#include "config/devicesettingini.h"
#include "config/startmode.h"
#include "platform/systemcommand.h"
#include "shell/homeservices.h"
#include "sim/simnetwork.h"
#include "store/sqliteinterface.h"
#include "uitest.h"
#include "waituntil.h"
#include "widgets/myipaddredit.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>

// The screen runs against a simulated host: files live under the bench's root folder, commands are
// written to a journal instead of being judged by their effect, and messages are collected in the
// bench's prompts. A test prepares the host, opens the screen, presses its buttons and then
// compares journal, prompts and files.
class TestEngineeringScreen : public QObject
{
    Q_OBJECT

private slots:
    // Does not open a screen, since the wired address is read as soon as there is one, and several
    // tests must first set up files, modes or command results.
    void init()
    {
        m_bench = std::make_unique<EngineeringBench>();
        QVERIFY(m_bench->started && m_bench->hardware.started && m_bench->pc->isReady());
        // Needs the bench's root folder, so the bench is built first.
        m_network = std::make_unique<SimNetwork>(m_bench->root().path());
        m_network->install();
        // Counts the calls in place of the usual wait, so deleteForShipping() can go on after the
        // job and check that the wait was asked for.
        HomeServices::instance().awaitPowerCut = [this] { ++m_powerCuts; };
        m_powerCuts = 0;
    }
    void cleanup()
    {
        // The function holds a pointer to this test object, so it is taken out after each test.
        // The project test mode is static state too and would show the export button in the next
        // test.
        HomeServices::instance().awaitPowerCut = nullptr;
        StartMode::setProjectTest(false);
        // The bench owns the screen, so both go while the simulated network is still installed.
        // The network is then uninstalled before its object is destroyed, so that it is not in use
        // when it goes.
        m_bench.reset();
        SimNetwork::uninstall();
        m_network.reset();
    }

    void opensWithTheWiredAddress();
    void opensWithTheStoredAddressWhenDhcpHangs();
    void opensWhileDhcpIsAwaited();
    void setAddress();
    void exportRunData();
    void deleteForShipping();
    void switchSoftware();
    void backLeavesTheConnectionOpen();
    void gallery();

private:
    // The screen, once it has read the wired addresses.
    netsetDialog* open()
    {
        // Replaces an earlier screen, so pointers to that one or its widgets are dead after a
        // second open(). Mode, language and host files must be set before the call.
        m_bench->screen = std::make_unique<netsetDialog>();
        // qFail() records the failure but does not leave the calling test, which goes on with the
        // screen as it is.
        if (!TestWait::until([this] { return !m_bench->screen->isReadingEth0(); }))
            QTest::qFail("eth0 still being read", __FILE__, __LINE__);
        return m_bench->screen.get();
    }
    template <typename T> T* child(const char* name)
    {
        // Gives null when no child has both this name and this type. The tests use the result
        // unchecked, so a renamed widget in the form ends in a crash rather than a failed
        // comparison.
        return m_bench->screen->findChild<T*>(QLatin1String(name));
    }
    QStringList journal() const { return SystemCommand::journal(); }
    // A stick in the first partition slot, with these files and folders.
    QString plugStick(const QStringList& files, const QStringList& folders = {})
    {
        // The stick is an empty file in place of the device and a folder in place of its mount.
        // Nothing is cleared, so a second call adds to the same stick; the delete and switch tests
        // build theirs up step by step in this way.
        TestRoot& root = m_bench->root();
        TestRoot::writeFile(root.sys("/dev/sda1"), "");
        const QString stick = root.sys("/media/sda1");
        QDir().mkpath(stick);
        for (const QString& f : files)
            TestRoot::writeFile(stick + "/" + f, "#!/bin/sh\n");
        for (const QString& d : folders)
            QDir().mkpath(stick + "/" + d);
        return stick;
    }
    // The two halves of a code are typed into the year and month fields, the first half into the
    // year.
    void typeCodes(const QString& year, const QString& month)
    {
        child<QLineEdit>("lineEdit_year")->setText(year);
        child<QLineEdit>("lineEdit_month")->setText(month);
    }

    std::unique_ptr<EngineeringBench> m_bench;
    std::unique_ptr<SimNetwork> m_network;
    int m_powerCuts = 0;
};

void TestEngineeringScreen::opensWithTheWiredAddress()
{
    netsetDialog* screen = open();
    // Shows that the address was asked for over DHCP and not taken from a file.
    QVERIFY(journal().contains("udhcpc -i eth0"));
    const auto editors = screen->findChildren<MyIpAddrEdit*>();
    QCOMPARE(editors.size(), 2);
    // The two address editors are told apart by the label they sit in: "label" has the wired
    // address, "label_2" the other one.
    QCOMPARE(child<QLabel>("label")->findChild<MyIpAddrEdit*>()->text(),
             QStringLiteral("127.0.0.2"));
    QCOMPARE(child<QLineEdit>("localMAC")->text(), QStringLiteral("02:00:00:00:00:02"));
    QVERIFY(!child<QLineEdit>("localMAC")->isEnabled());
    QCOMPARE(child<QLabel>("label_2")->findChild<MyIpAddrEdit*>()->text(),
             QStringLiteral("127.0.0.1"));
    // Project test mode is off here; exportRunData() checks the opposite case.
    QVERIFY(child<QPushButton>("pushButton_export")->isHidden());
    QVERIFY(child<QWidget>("pushButton_disconnect")->isHidden());
    QCOMPARE(screen->linkState(), 0);
}

void TestEngineeringScreen::opensWithTheStoredAddressWhenDhcpHangs()
{
    // An empty result leaves a command to its normal handling, so just udhcpc is changed. It fails
    // with -1 here, and the responder stays in place for all three openings of this test.
    SystemCommand::setHostResponder([](const QString& program, const QStringList&) {
        std::optional<CommandResult> out;
        if (program == "udhcpc") {
            out = CommandResult();
            out->exitCode = -1;
        }
        return out;
    });
    QVERIFY(TestRoot::writeFile(m_bench->root().sys("/etc/eth0-setting"),
                                "IP=192.168.5.7\nMAC=00:11:22:aa:bb:cc\n"));
    open();
    QStringList lines = journal();
    // Both stored values must be applied to the interface as well as shown.
    QVERIFY(lines.contains("ifconfig eth0 hw ether 00:11:22:aa:bb:cc"));
    QVERIFY(lines.contains("ifconfig eth0 192.168.5.7 up"));
    QCOMPARE(child<QLabel>("label")->findChild<MyIpAddrEdit*>()->text(),
             QStringLiteral("192.168.5.7"));
    QCOMPARE(child<QLineEdit>("localMAC")->text(), QStringLiteral("00:11:22:aa:bb:cc"));

    // Texts that are not addresses never reach ifconfig.
    QVERIFY(TestRoot::writeFile(m_bench->root().sys("/etc/eth0-setting"),
                                "IP=1.2.3.4;reboot\nMAC=00:11:22:33:44:55 up\n"));
    // The first opening has left its ifconfig lines in the journal, and the loop below would find
    // them.
    QFile::remove(SystemCommand::journalPath());
    open();
    for (const QString& line : journal())
        QVERIFY2(!line.startsWith("ifconfig"), qPrintable(line));
    // No file at all: the editors stay empty.
    QFile::remove(m_bench->root().sys("/etc/eth0-setting"));
    open();
    QCOMPARE(child<QLineEdit>("localMAC")->text(), QString());
}

void TestEngineeringScreen::opensWhileDhcpIsAwaited()
{
    // The DHCP client answers only once the screen is up.
    auto gate = std::make_shared<QSemaphore>();
    SystemCommand::setHostResponder([gate](const QString& program, const QStringList&) {
        if (program == "udhcpc")
            gate->tryAcquire(1, 30000);
        return std::optional<CommandResult>();
    });
    // Not open(), which waits for the reading to end, while the reading waits for the gate.
    m_bench->screen = std::make_unique<netsetDialog>();
    netsetDialog* screen = m_bench->screen.get();
    // The constructor has returned with the DHCP client still held up, so opening the screen does
    // not block on it. The field stays empty until the gate is released.
    QVERIFY(screen->isReadingEth0());
    QCOMPARE(child<QLineEdit>("localMAC")->text(), QString());
    gate->release();
    QTRY_COMPARE(child<QLineEdit>("localMAC")->text(), QStringLiteral("02:00:00:00:00:02"));
    QVERIFY(!screen->isReadingEth0());
    QCOMPARE(child<QLabel>("label")->findChild<MyIpAddrEdit*>()->text(),
             QStringLiteral("127.0.0.2"));
}

void TestEngineeringScreen::setAddress()
{
    open();
    child<QLineEdit>("localMAC")->setText("02:00:00:00:00:09");
    child<QLabel>("label")->findChild<MyIpAddrEdit*>()->settext("127.0.0.2");
    // Drops the commands of the opening, so that the exact list below holds just those of the
    // button.
    QFile::remove(SystemCommand::journalPath());
    child<QPushButton>("pushButton_set")->click();
    // The hardware address comes first, then the IP address, whose command also brings the
    // interface up.
    QCOMPARE(journal(), QStringList({"ifconfig eth0 hw ether 02:00:00:00:00:09",
                                     "ifconfig eth0 127.0.0.2 up"}));
    QCOMPARE(m_bench->prompts, QStringList{"设置成功"});
    // The button changes the running interface but stores nothing for the next start.
    QVERIFY(!QFile::exists(m_bench->root().sys("/etc/eth0-setting")));

    // The address command's exit code decides.
    SystemCommand::setHostResponder([](const QString& program, const QStringList& args) {
        std::optional<CommandResult> out;
        // "up" occurs in the address command alone, so the MAC command still succeeds and the
        // message must follow the address.
        if (program == "ifconfig" && args.contains("up")) {
            out = CommandResult();
            out->exitCode = 1;
        }
        return out;
    });
    child<QPushButton>("pushButton_set")->click();
    QCOMPARE(m_bench->prompts.last(), QStringLiteral("设置失败"));
    // A MAC text that is not one is not sent.
    child<QLineEdit>("localMAC")->setText("02:00:00:00:00:09; reboot");
    QFile::remove(SystemCommand::journalPath());
    child<QPushButton>("pushButton_set")->click();
    // The bad MAC text drops its own command; the address is set all the same.
    QCOMPARE(journal(), QStringList{"ifconfig eth0 127.0.0.2 up"});
}

void TestEngineeringScreen::exportRunData()
{
    // Set before open(), as the export button is shown in this mode only.
    StartMode::setProjectTest(true);
    open();
    auto* exportButton = child<QPushButton>("pushButton_export");
    QVERIFY(!exportButton->isHidden());
    exportButton->click();
    QCOMPARE(m_bench->prompts, QStringList{"请插入U盘"});

    const QString stick = plugStick({});
    // Without run data the copy fails and nothing is removed.
    exportButton->click();
    QCOMPARE(m_bench->prompts.last(), QStringLiteral("复制失败"));

    // Both folder names fit the last six characters of the id without blanks: 20261234 gives
    // 261234, and 1 23456 gives a blank and 23456, of which 23456 is left.
    const struct
    {
        const char* id;
        const char* folder;
    } ids[] = {{"CV4-20261234", "261234"}, {"CV4-1 23456", "23456"}};
    for (const auto& row : ids) {
        DeviceSettingIni::Instance()->setDeviceID(row.id);
        // Written anew in each round, because a successful export removes the whole TmpData
        // folder.
        QVERIFY(TestRoot::writeFile(m_bench->root().app("TmpData/gan#20261218/103000/ALT.txt"),
                                    "line\n"));
        QVERIFY(TestRoot::writeFile(m_bench->root().app("TmpData/7z/01_1766050000.7z"), "7z"));
        QFile::remove(SystemCommand::journalPath());
        exportButton->click();
        QCOMPARE(m_bench->prompts.last(), QStringLiteral("复制成功"));
        // The stick's folder takes the contents of TmpData with their subfolders, not TmpData
        // itself.
        const QString target = stick + "/" + row.folder;
        QCOMPARE(TestRoot::readFile(target + "/gan#20261218/103000/ALT.txt"), QByteArray("line\n"));
        QCOMPARE(TestRoot::readFile(target + "/7z/01_1766050000.7z"), QByteArray("7z"));
        QVERIFY(!QFile::exists(m_bench->root().app("TmpData")));
        // The copy must be flushed to the stick, which may be pulled out once success is shown.
        QVERIFY(journal().contains("sync"));
    }
    // An id that would lead out of the stick folder is not used.
    DeviceSettingIni::Instance()->setDeviceID("../../x");
    QVERIFY(TestRoot::writeFile(m_bench->root().app("TmpData/a.txt"), "a"));
    exportButton->click();
    QCOMPARE(m_bench->prompts.last(), QStringLiteral("复制失败"));
    // The data may go only after a good copy; a refused one must leave it where it is.
    QVERIFY(QFile::exists(m_bench->root().app("TmpData/a.txt")));
}

void TestEngineeringScreen::deleteForShipping()
{
    const QStringList codes = DeviceSettingIni::Instance()->getDeleteCodes();
    QCOMPARE(codes.size(), 2);
    // Muted first, so that the volume of 1 after the job can be seen to come from it.
    DeviceSettingIni::Instance()->setVolume(0);
    open();
    auto* button = child<QPushButton>("pushButton_delete");
    // Empties the journal before the click, so the result holds the commands of this one press.
    auto pressed = [&] {
        QFile::remove(SystemCommand::journalPath());
        button->click();
        return journal();
    };
    // Wrong codes, no stick, no script, the switch codes: nothing happens.
    typeCodes(codes.at(0), codes.at(1));
    QVERIFY(pressed().isEmpty());
    // The codes in the fields are still the right ones. What is missing now is the script, as the
    // stick has another file.
    plugStick({"other.sh"});
    QVERIFY(pressed().isEmpty());
    plugStick({"Corvianta_Cleanup.sh"});
    // From here on stick and script are in place, so the codes alone must hold the job back: first
    // the right ones in the wrong fields, then the pair of the other job.
    typeCodes(codes.at(1), codes.at(0));
    QVERIFY(pressed().isEmpty());
    const QStringList switchCodes = DeviceSettingIni::Instance()->getSwitchCodes();
    typeCodes(switchCodes.at(0), switchCodes.at(1));
    QVERIFY(pressed().isEmpty());
    // The refused presses give no message either, and the volume has not been touched.
    QVERIFY(m_bench->prompts.isEmpty());
    QCOMPARE(DeviceSettingIni::Instance()->getVolume(), 0);

    typeCodes(codes.at(0), codes.at(1));
    QVERIFY(pressed().contains("sh /media/sda1/Corvianta_Cleanup.sh"));
    QCOMPARE(m_bench->prompts, QStringList{"删除成功!"});
    QCOMPARE(DeviceSettingIni::Instance()->getVolume(), 1);
    // The job ends by waiting for the power to be cut, once per run.
    QCOMPARE(m_powerCuts, 1);

    // The codes are settings.
    QSettings settings(m_bench->root().app("Setting.ini"), QSettings::IniFormat);
    settings.setValue("security/deletecode1", "1111");
    // Written through a separate QSettings object, so the value must be on disk before reloadIni()
    // reads the file again. Just the first code changes; the second is still the old one.
    settings.sync();
    DeviceSettingIni::Instance()->reloadIni();
    typeCodes("1111", codes.at(1));
    QVERIFY(pressed().contains("sh /media/sda1/Corvianta_Cleanup.sh"));
    QCOMPARE(m_powerCuts, 2);
}

void TestEngineeringScreen::switchSoftware()
{
    const QStringList codes = DeviceSettingIni::Instance()->getSwitchCodes();
    // With equal pairs the delete test could not show that each button wants its own codes.
    QVERIFY(codes != DeviceSettingIni::Instance()->getDeleteCodes());
    open();
    auto* button = child<QPushButton>("pushButton_change");
    auto pressed = [&] {
        QFile::remove(SystemCommand::journalPath());
        button->click();
        return journal();
    };
    typeCodes(codes.at(0), codes.at(1));
    plugStick({"Corvianta_Ghost.sh"}, {"CorviantaM4"});
    QVERIFY(pressed().isEmpty()); // one folder missing
    // Adds the second folder to the stick that already has the script and the first one. The stick
    // is now complete, so the wrong second code is the one reason left to refuse.
    plugStick({}, {"zuroviZ4"});
    typeCodes(codes.at(0), "0000");
    QVERIFY(pressed().isEmpty());
    QVERIFY(m_bench->prompts.isEmpty());
    typeCodes(codes.at(0), codes.at(1));
    // The exact list: the script runs before the reboot, and no other command is sent.
    QCOMPARE(pressed(), QStringList({"sh /media/sda1/Corvianta_Ghost.sh", "reboot"}));
    QCOMPARE(m_bench->prompts, QStringList{"切换成功!"});
}

void TestEngineeringScreen::backLeavesTheConnectionOpen()
{
    netsetDialog* screen = open();
    screen->show();
    QVERIFY(m_bench->connect());
    // Made after the connection is up, so the spies record just what the back action sends.
    QSignalSpy exits(screen, &netsetDialog::exitnetdialog);
    QSignalSpy closed(screen, &netsetDialog::mqttDisconnect);
    // The back button is hidden while connected; the PC still drives a hidden screen.
    QMetaObject::invokeMethod(screen, "exitnet");
    QCOMPARE(exits.size(), 1);
    QVERIFY(!screen->isVisible());
    // The reply shows that the hidden screen still handles commands; the two checks below show
    // that it did not close the link.
    QCOMPARE(m_bench->command(QByteArray::fromHex("45")),
             QList<QByteArray>{QByteArray::fromHex("3700")});
    QCOMPARE(closed.size(), 0);
    QCOMPARE(screen->linkState(), 1);
}

void TestEngineeringScreen::gallery()
{
    for (int language : {1, 2}) {
        // Set before open(), so that the screen is built in this language.
        UiTest::setLanguage(language);
        StartMode::setProjectTest(true);
        netsetDialog* screen = open();
        screen->show();
        typeCodes("2026", "12");
        // Keeps the two languages' pictures apart: language 1 has the plain name, language 2 gets
        // "_en".
        const QString suffix = language == 1 ? QString() : QStringLiteral("_en");
        UiTest::saveToGallery(screen, "factory", "netsetdialog" + suffix);
        QVERIFY(m_bench->connect());
        // Connecting hides the set button, which is why the connected state gets a picture of its
        // own. stopConnect() below must bring the export button back.
        QCOMPARE(child<QPushButton>("pushButton_set")->isHidden(), true);
        UiTest::saveToGallery(screen, "factory", "netsetdialog_connected" + suffix);
        screen->stopConnect();
        QVERIFY(!child<QPushButton>("pushButton_export")->isHidden());
    }
    // The loop ends in language 2, and the setting outlives the screen.
    UiTest::setLanguage(1);
}

QTEST_MAIN(TestEngineeringScreen)
#include "tst_engineeringscreen.moc"
