// The immune module's information page: which road the version row takes,
// its answers and time-outs, the upload with its acknowledgements (also by
// the cloud service through mosquitto), and its picture.
#include "../cloud/pycloud.h"
#include "installfixture.h"
#include "modaldriver.h"
#include "peersilence.h"
#include "uitest.h"

#include "app/startupservices.h"
#include "cloud/cmdnames.h"
#include "cloud/networkstate.h"
#include "cloud/qmqttinstance.h"
#include "config/devicesettingini.h"
#include "config/serverhosts.h"
#include "config/serviceaccount.h"
#include "instrument/immunecomdata.h"
#include "platform/systempaths.h"
#include "store/sqliteinterface.h"
#include "update/checkversion.h"
#include "update/ui/immdeviceinfodialog.h"
#include "update/updatecloudlink.h"
#include "update/updatekeys.h"

#include <QApplication>
#include <QSettings>
#include <QSignalSpy>

using namespace InstallTest;

// Builds the ImmDeviceInfoDialog page on a fresh test root, invokes its slots by name and judges
// it by the texts of the message boxes it opens. A ModalDriver presses the boxes' buttons and
// collects those texts while control is inside the page. In most upload tests connectCloud puts
// recording handlers into UpdateCloudLink, so archives and records land in m_sentFiles and
// m_sentRecords, and the test plays the cloud itself by calling logSendCompleted or resultSuccess.
// One upload test uses a broker, a Python cloud and the QMqttInstance instead. Handlers and
// singletons are shared process state, which init and cleanup reset around each test.
class TestImmDeviceInfo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firmwareRoad_data();
    void firmwareRoad();
    void comparison_data();
    void comparison();
    void uploadSendsPendingRecords();
    void uploadNeedsTheServiceConnection();
    void cancelledUploadSendsNothing();
    void comparisonTimeOut();
    void answeredComparisonOutlivesTheTimeOut();
    void unacknowledgedRecordTimesOut();
    void uploadAcknowledgedByTheCloud();
    void picture();

private:
    void connectCloud(bool connected);
    // The default of 3 s suits boxes that open from local work; the upload through the broker
    // passes 20 s.
    QStringList answer(ImmDeviceInfoDialog* page, const char* slot, int timeoutMs = 3000);

    std::unique_ptr<TestRoot> m_root;
    // Paths given to the sendFile handler. The archive itself stays on disk, so a test can check
    // when the page deletes it.
    QStringList m_sentFiles;
    // Record kinds in the order they were sent; the size tells how far the upload got.
    QList<int> m_sentRecords;
};

// QTest runs this before each data row as well, so no row sees the lists or module identity left
// by another.
void TestImmDeviceInfo::init()
{
    // The new root is constructed before the assignment destroys the previous one, so two exist
    // for a moment.
    m_root = std::make_unique<TestRoot>();
    UiTest::setLanguage(1);
    // The comparison rows depend on this value: a server version of 01.04 counts as the latest,
    // 02.00 as newer.
    ImmuneComdata::Instance()->hardwareVersion = QStringLiteral("0104");
    ImmuneComdata::Instance()->machineId = QStringLiteral("IMM2403000117");
    QMqttInstance::setLoginPassword(QStringLiteral("3F2A"));
    m_sentFiles.clear();
    m_sentRecords.clear();
}

// Runs even when a test returned early from a failed check, so a box left open or a handler
// pointing into this object does not reach the next test.
void TestImmDeviceInfo::cleanup()
{
    ModalDriver::closeAll();
    UpdateCloudLink::Instance()->setHandlers({});
}

// The connection state is captured by value and stays fixed until this is called again. The
// handlers only record: nothing is acknowledged unless the test does it, which lets a test stop
// the upload at a chosen step.
void TestImmDeviceInfo::connectCloud(bool connected)
{
    UpdateCloudLink::Handlers handlers;
    handlers.isConnected = [connected] { return connected; };
    handlers.sendFile = [this](const QString& path) { m_sentFiles.append(path); };
    handlers.uploadRecord = [this](UpdateCloudLink::RecordKind kind, const AnalyzeResult&) {
        m_sentRecords.append(kind);
    };
    UpdateCloudLink::Instance()->setHandlers(handlers);
}

// Runs a slot of the page and answers every message box it shows with
// "是"; returns their texts.
QStringList TestImmDeviceInfo::answer(ImmDeviceInfoDialog* page, const char* slot, int timeoutMs)
{
    QStringList texts;
    ModalDriver driver;
    driver.ignore(QStringLiteral("PleaseWaitWidget"));
    // The expectation has to stand before the slot is invoked, because a modal box can open, and
    // block, inside that very call.
    driver.expect(QStringLiteral("myMessageBox"), [&texts](QWidget* box) {
        texts += ModalDriver::texts(box);
        ModalDriver::pressButton(box, QStringLiteral("是"));
    });
    QMetaObject::invokeMethod(page, slot);
    // The result is not checked here. A box that did not come leaves its text out of the list, and
    // the caller's contains() fails.
    driver.waitDone(timeoutMs);
    return texts;
}

// The rows walk down the order of precedence: each road is expected once the conditions for the
// ones above it are gone.
void TestImmDeviceInfo::firmwareRoad_data()
{
    QTest::addColumn<bool>("stick");
    QTest::addColumn<bool>("downloaded");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("network");
    QTest::addColumn<int>("road");
    // The downloaded package is newer and the network is up as well, so only the stick's
    // precedence can give this road.
    QTest::newRow("stick wins") << true << true << "0200" << true
                                << int(ImmDeviceInfoDialog::UsbPackage);
    QTest::newRow("downloaded newer")
        << false << true << "0200" << true << int(ImmDeviceInfoDialog::DownloadedPackage);
    // Stored 0104 equals the module's 0104: an equal version is not newer, so the package on disk
    // is passed over.
    QTest::newRow("downloaded not newer")
        << false << true << "0104" << true << int(ImmDeviceInfoDialog::CompareVersions);
    // The stored version alone is not enough; without the package file the road falls back to the
    // comparison.
    QTest::newRow("key without package")
        << false << false << "0200" << true << int(ImmDeviceInfoDialog::CompareVersions);
    QTest::newRow("no network") << false << false << "" << false
                                << int(ImmDeviceInfoDialog::NoNetwork);
}

// Calls the decision directly with its inputs, so no page, message box or ImmuneComdata value
// takes part.
void TestImmDeviceInfo::firmwareRoad()
{
    QFETCH(bool, stick);
    QFETCH(bool, downloaded);
    QFETCH(QString, stored);
    QFETCH(bool, network);
    // Built for each row, but a package is put under it only when the row has a stick; otherwise
    // the search there finds none.
    const QString usb = m_root->path() + QStringLiteral("/stick/");
    if (stick)
        QVERIFY(TestRoot::writeFile(usb + "updatesoft/Corvianta_STM32.7z", "package"));
    if (downloaded)
        QVERIFY(TestRoot::writeFile(m_root->app("Corvianta_STM32.7z"), "package"));
    QTEST(int(ImmDeviceInfoDialog::firmwareRoad(usb, m_root->app(), stored, "0104", network)),
          "road");
}

void TestImmDeviceInfo::comparison_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<int>("nettype");
    QTest::addColumn<QString>("message");
    QTest::newRow("latest") << "01.04" << 0 << "已经是最新程序!";
    // 02.00 is above the module's 0104, but this test stores no downloaded version, so the page
    // asks the operator to wait instead of offering the install.
    QTest::newRow("newer, not yet downloaded") << "02.00" << 0 << "升级文件未下载完，请稍后升级";
    // Same server version as the row above, so the net type alone changes the message.
    QTest::newRow("no network") << "02.00" << 2 << "请到通信界面配置网络连接";
}

// The version file is written and the net type set before the page is built, so the page sees both
// from its first moment.
void TestImmDeviceInfo::comparison()
{
    QFETCH(QString, server);
    QFETCH(int, nettype);
    QFETCH(QString, message);
    NetworkState::setNetType(nettype);
    QVERIFY(TestRoot::writeFile(m_root->app("version.xml"),
                                versionXml({{"STM32", {{"version", server}}}})));
    ImmDeviceInfoDialog page;
    page.show();
    const QStringList texts = answer(&page, "Slots_HardwareBtnClicked");
    // Looks for the message among the collected texts instead of comparing the whole list, so
    // other texts of the box do not matter.
    QVERIFY2(texts.contains(message), qPrintable(texts.join('|')));
}

// Plays the cloud's side by hand with no stored results, so the confirmed archive is the whole
// upload.
void TestImmDeviceInfo::uploadSendsPendingRecords()
{
    NetworkState::setNetType(0);
    connectCloud(true);
    QVERIFY(TestRoot::writeFile(m_root->app("CfgSetting.ini"), "[mcucfg]\nwl340=1\n"));
    ImmDeviceInfoDialog page;
    page.show();
    // Invoked directly and not through answer(), since the success box is due only after the
    // confirmation further down.
    QMetaObject::invokeMethod(&page, "uploadlog");
    // Checked without waiting: the archive is packed and handed over before the slot returns.
    QCOMPARE(m_sentFiles.size(), 1);
    QStringList texts;
    QVERIFY(QFile::exists(m_sentFiles.first()));
    // The cloud confirms the archive; with no pending records the upload ends.
    ModalDriver driver;
    driver.ignore(QStringLiteral("PleaseWaitWidget"));
    driver.expect(QStringLiteral("myMessageBox"), [&texts](QWidget* box) {
        texts += ModalDriver::texts(box);
        ModalDriver::pressButton(box, QStringLiteral("是"));
    });
    // The confirmation carries the bare file name, while the handler was given the full path.
    UpdateCloudLink::Instance()->logSendCompleted(QFileInfo(m_sentFiles.first()).fileName());
    QVERIFY(driver.waitDone());
    QVERIFY2(texts.contains(QStringLiteral("上传成功!")), qPrintable(texts.join('|')));
    // The page removes its archive once it is confirmed; it was still there before the
    // confirmation.
    QVERIFY(!QFile::exists(m_sentFiles.first()));
}

// The net type is the same as in the working uploads, so the refusal comes from isConnected alone,
// and it comes before an archive is handed over.
void TestImmDeviceInfo::uploadNeedsTheServiceConnection()
{
    NetworkState::setNetType(0);
    connectCloud(false);
    ImmDeviceInfoDialog page;
    page.show();
    const QStringList texts = answer(&page, "uploadlog");
    QVERIFY(texts.contains(QStringLiteral("请到通信界面配置网络连接")));
    QVERIFY(m_sentFiles.isEmpty());
}

void TestImmDeviceInfo::cancelledUploadSendsNothing()
{
    NetworkState::setNetType(0);
    connectCloud(true);
    ImmDeviceInfoDialog page;
    page.show();
    QMetaObject::invokeMethod(&page, "uploadlog");
    // The upload has already started here: the slot has returned and the confirmation is still
    // outstanding.
    QMetaObject::invokeMethod(&page, "cancel");
    // The confirmation reaches the page as it is emitted (one thread).
    UpdateCloudLink::Instance()->logSendCompleted(QStringLiteral("x.7z"));
    QVERIFY(m_sentRecords.isEmpty());
}

namespace {

// Goes by class name and visibility, so a wait window that exists but is hidden does not count.
bool waitShown()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("PleaseWaitWidget") && w->isVisible())
            return true;
    return false;
}

// The minute serves as both the time and the panel index, so two calls give two distinct rows. It
// must stay within 0 to 59 for a valid QTime.
void storeResult(int minute)
{
    AnalyzeResult result;
    result.setPanelID("7");
    result.setDateTime(QDateTime(QDate(2024, 5, 6), QTime(8, minute)));
    result.panellot = "L1";
    result.panelindex = minute;
    SqliteInterface::Instance()->insertChkResultData(&result, 1);
}

// Reads the database through a separate sqlite3 process, so it sees what was written to the file
// and not the program's own view. A failed query gives an empty string, which the callers'
// comparisons reject.
QString sqlite(const QString& statement)
{
    QProcess process;
    process.start("sqlite3", {SystemPaths::map("./database.db3"), statement});
    process.waitForFinished(5000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace

// A comparison that never answers ends after 60 s with the network box.
void TestImmDeviceInfo::comparisonTimeOut()
{
    NetworkState::setNetType(0);
    QVERIFY(TestRoot::writeFile(m_root->app("version.xml"),
                                versionXml({{"STM32", {{"version", "02.00"}}}})));
    ImmDeviceInfoDialog page;
    page.show();
    // The page's own version check stays silent.
    QList<checkVersion*> checks = page.findChildren<checkVersion*>();
    // Exactly one check must be found, or silencing the first would leave another able to answer.
    QCOMPARE(checks.size(), 1);
    // The page hears nothing from its check, so only the time-out can end the comparison.
    checks.first()->blockSignals(true);
    PeerSilence silence(ImmDeviceInfoDialog::kCompareTimeoutMs);
    QStringList texts;
    // Stays -1 if the box never opens, which tells that case from a box that opened before the
    // time-out (0).
    int endedAtBox = -1;
    ModalDriver driver;
    driver.ignore(QStringLiteral("PleaseWaitWidget"));
    driver.expect(QStringLiteral("myMessageBox"), [&](QWidget* box) {
        // Read while the box is open: 1 shows that the wait had run out by then.
        endedAtBox = silence.ended();
        texts += ModalDriver::texts(box);
        ModalDriver::pressButton(box, QStringLiteral("是"));
    });
    QMetaObject::invokeMethod(&page, "Slots_HardwareBtnClicked");
    QVERIFY(waitShown());
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('|')));
    QCOMPARE(endedAtBox, 1);
    QVERIFY2(texts.contains(QStringLiteral("网络断开，请重新连接网络")),
             qPrintable(texts.join('|')));
    QVERIFY(!waitShown());
}

// An answered comparison whose prompt is still open when the 60 s pass
// shows nothing more: the prompt's install goes on (no package here: it fails).
void TestImmDeviceInfo::answeredComparisonOutlivesTheTimeOut()
{
    NetworkState::setNetType(0);
    // Same version as the server's 02.00, so the page takes the update as downloaded and prompts
    // for it; with no package in the folder the install then fails.
    UpdateKeys::setVersion(UPDATE_STM32, QStringLiteral("0200"));
    QVERIFY(TestRoot::writeFile(m_root->app("version.xml"),
                                versionXml({{"STM32", {{"version", "02.00"}}}})));
    ImmDeviceInfoDialog page;
    page.show();
    QStringList texts;
    ModalDriver driver;
    driver.ignore(QStringLiteral("PleaseWaitWidget"));
    // The first box is the update prompt. A failed check in here leaves only this lambda and the
    // box unpressed, so the outer waitDone has to notice it.
    driver.expect(QStringLiteral("myMessageBox"), [&texts, &page](QWidget* box) {
        texts += ModalDriver::texts(box);
        // The operator takes longer than the time-out.
        QCOMPARE(NetworkReplyTimer::expireForTest(ImmDeviceInfoDialog::kCompareTimeoutMs), 1);
        QVERIFY(TestWait::pastTimers(&page, 1));
        ModalDriver::pressButton(box, QStringLiteral("是"));
    });
    // The second box is the failed install, which appears only if the answer to the prompt still
    // counts after the time-out.
    driver.expect(QStringLiteral("myMessageBox"), [&texts](QWidget* box) {
        texts += ModalDriver::texts(box);
        ModalDriver::pressButton(box, QStringLiteral("是"));
    });
    QMetaObject::invokeMethod(&page, "Slots_HardwareBtnClicked");
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('|')));
    // The pattern also keeps texts about the network, so a time-out box would show up as an extra
    // entry and break the equality.
    QCOMPARE(
        texts.filter(QRegularExpression("新版本|更新|网络")),
        (QStringList{QStringLiteral("免疫硬件发现新版本,请更新"), QStringLiteral("更新失败!")}));
    for (QWidget* w : ModalDriver::openDialogs())
        QVERIFY2(!w->inherits("myMessageBox"), qPrintable(ModalDriver::texts(w).join('|')));
    QVERIFY(!waitShown());
}

// A record the cloud does not acknowledge within 10 s ends the upload and
// closes the page; the records after it are not sent.
void TestImmDeviceInfo::unacknowledgedRecordTimesOut()
{
    NetworkState::setNetType(0);
    connectCloud(true);
    storeResult(1);
    // The second record is there to show that sending stops after the first goes unanswered.
    storeResult(2);
    ImmDeviceInfoDialog page;
    page.show();
    QMetaObject::invokeMethod(&page, "uploadlog");
    QCOMPARE(m_sentFiles.size(), 1);
    QStringList texts;
    {
        // Set up before the confirmation below, because that call sends the first record and so
        // starts the wait.
        PeerSilence silence(ImmDeviceInfoDialog::kResendTimeoutMs);
        int endedAtBox = -1;
        ModalDriver driver;
        driver.ignore(QStringLiteral("PleaseWaitWidget"));
        driver.expect(QStringLiteral("myMessageBox"), [&](QWidget* box) {
            endedAtBox = silence.ended();
            texts += ModalDriver::texts(box);
            ModalDriver::pressButton(box, QStringLiteral("是"));
        });
        UpdateCloudLink::Instance()->logSendCompleted(QFileInfo(m_sentFiles.first()).fileName());
        // Holds at once, without an event loop: confirming the archive sends the first record
        // within the call.
        QCOMPARE(m_sentRecords, QList<int>{UpdateCloudLink::BioResult});
        QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('|')));
        QCOMPARE(endedAtBox, 1);
    }
    // Exactly one text about the upload, so the success box did not appear as well.
    QCOMPARE(texts.filter(QStringLiteral("上传")), QStringList{QStringLiteral("上传超时!")});
    QCOMPARE(m_sentRecords.size(), 1);
    WAIT_VERIFY(!page.isVisible());
    QVERIFY(!waitShown());
    // One value per stored row: neither is marked as uploaded, not even the one that was sent.
    QCOMPARE(sqlite("select group_concat(netupdate) from PanelChkResult"), QString("0,0"));
    // Its acknowledgement, come late, resumes nothing: the operator was told
    // the upload timed out. It reaches the page as it is emitted (one thread).
    UpdateCloudLink::Instance()->resultSuccess();
    QCOMPARE(m_sentRecords.size(), 1);
    for (QWidget* w : ModalDriver::openDialogs())
        QVERIFY2(!w->inherits("myMessageBox"), qPrintable(ModalDriver::texts(w).join('|')));
}

// The whole upload through the service connection: the archive and each
// pending record acknowledged by the cloud service, the rows marked.
void TestImmDeviceInfo::uploadAcknowledgedByTheCloud()
{
    Broker::becomeServiceAccount(m_root->app("Setting.ini"));
    DeviceSettingIni::Instance()->setDeviceID("AB12345678");
    // Declared before the cloud, so it is destroyed after it and the cloud does not lose its
    // broker first.
    Broker broker(m_root->path());
    QVERIFY(broker.start());
    PyCloud cloud(broker.port(), true);
    QVERIFY(cloud.isReady());
    ServerHosts::setDownloadServer("127.0.0.1");
    NetworkState::setNetType(0);
    // The port and the keep-alive times are set before Init and the connect run.
    QMqttInstance::setBrokerPortForTest(broker.port());
    // The test's cloud answers uploads only: the heartbeat and the watchdog
    // wait beyond the test.
    QMqttInstance::setKeepAliveForTest(TestWait::beyondBoundMs(), TestWait::beyondBoundMs());
    // This object lives in another thread. The blocking calls run there and return when done, so
    // Init is complete before the connect starts; from the same thread they would deadlock.
    QMqttInstance* mqtt = QMqttInstance::Instance();
    QMetaObject::invokeMethod(
        mqtt, [mqtt] { mqtt->Init(); }, Qt::BlockingQueuedConnection);
    QMetaObject::invokeMethod(
        mqtt, [mqtt] { mqtt->Slots_MQTT_Connect(); }, Qt::BlockingQueuedConnection);
    StartupServices::connectUpdatesToTheCloud();
    // The connect call returns before the broker has answered, and an upload started earlier would
    // be refused as unconnected.
    WAIT_VERIFY(UpdateCloudLink::Instance()->isConnected());
    QVERIFY(TestRoot::writeFile(m_root->app("CfgSetting.ini"), "[mcucfg]\nwl340=1\n"));
    storeResult(1);
    storeResult(2);

    ImmDeviceInfoDialog page;
    page.show();
    const QStringList texts = answer(&page, "uploadlog", 20000);
    QVERIFY2(texts.contains(QStringLiteral("上传成功!")), qPrintable(texts.join('|')));
    // Both rows marked, the counterpart of the 0,0 left behind by an unacknowledged record.
    QCOMPARE(sqlite("select group_concat(netupdate) from PanelChkResult"), QString("1,1"));
    QCOMPARE(cloud.named(CMD_FILE_UPLOAD_TO_SERVER).size(), 1);
    QCOMPARE(cloud.named(CMD_CHKRESULT).size(), 2);
    QVERIFY(QDir(m_root->app()).entryList({"*.7z"}).isEmpty());
    QVERIFY(!waitShown());
    // The singleton was set up for this test's broker, so it is dropped while the broker and cloud
    // still exist.
    QMqttInstance::resetInstanceForTest();
}

// The language is set before each page is built, and its number goes into the picture's name so
// that the four pictures do not overwrite each other.
void TestImmDeviceInfo::picture()
{
    for (int language : {1, 2, 6, 7}) {
        UiTest::setLanguage(language);
        ImmDeviceInfoDialog page;
        page.show();
        QVERIFY(QFile::exists(UiTest::saveToGallery(
            &page, "update", QStringLiteral("ImmDeviceInfoDialog_language%1").arg(language))));
    }
}

QTEST_MAIN(TestImmDeviceInfo)
#include "tst_immdeviceinfo.moc"
