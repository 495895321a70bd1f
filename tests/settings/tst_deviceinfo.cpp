// The device information page as an operator meets it, against a real
// mosquitto broker and a cloud service on it: the three roads of an update
// (a stick, a downloaded package, the server's answer), the install prompt
// and its results, the upload of the configuration archive and the queue
// of records not yet uploaded, and the page's picture.
#include "../cloud/brokerfixture.h"
#include "../update/installfixture.h"
#include "common/eventloopexit.h"
#include "modaldriver.h"
#include "peersilence.h"
#include "uitest.h"
#include "waituntil.h"

#include "cloud/cmdnames.h"
#include "cloud/networkstate.h"
#include "cloud/qmqttinstance.h"
#include "common/json.h"
#include "config/devicesettingini.h"
#include "config/serverhosts.h"
#include "config/serviceaccount.h"
#include "platform/clock.h"
#include "platform/systempaths.h"
#include "settings/consent.h"
#include "settings/deviceinfoservice.h"
#include "settings/ui/deviceinfodialog.h"
#include "shell/homeservices.h"
#include "store/sqliteinterface.h"
#include "update/updateinterface.h"
#include "widgets/vxlpushbutton.h"
#include "widgets/vxlspecialbutton.h"

#include <QApplication>
#include <QLabel>
#include <QSettings>

#include <functional>
#include <optional>

using namespace InstallTest;

namespace {

const QString kClientId = "vextal_mqtt_CorviantaV4_345678";
const QString kDigestChars = "0123456789ABCDEF0123456789ABCDEF";
const QByteArray kOldProgram = "old program";
const QByteArray kNewProgram = "new program 2.2.0.10";
// A message of the device that no screen sends and the cloud does not answer.
const QString kMarker = QStringLiteral("TEST_MARKER");

QString sqlite(const QString& statement)
{
    QProcess process;
    process.start("sqlite3", {SystemPaths::map("./database.db3"), statement});
    process.waitForFinished(5000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// The fields of a device message after its name and client id.
std::unique_ptr<LegacyDataStream> fieldsOf(const QByteArray& payload)
{
    auto in = std::make_unique<LegacyDataStream>(payload);
    QString name, id;
    *in >> name >> id;
    return in;
}

bool overlayShown()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("PleaseWaitWidget") && w->isVisible())
            return true;
    return false;
}

} // namespace

// The cloud service's side: it answers the update check with the given
// package names, acknowledges the archive when asked to and the records
// while it has acknowledgements left. Told how long the page waits for what
// it leaves unanswered, it lets that wait run out once it has the request.
class CloudService : public QObject
{
    Q_OBJECT

public:
    explicit CloudService(quint16 port) : fake(port)
    {
        connect(&fake.client, &QMQTT::Client::received, this, &CloudService::answer);
    }

    FakeCloud fake;
    bool answering = false;
    QStringList versions; // soft, board, FPGA paths; empty: no answer
    bool acknowledgeFile = true;
    int recordAcks = 1000;
    int silentWaitMs = 0;    // the page's wait for an unanswered request; 0: left to run
    QByteArray archive;      // the contents of the last file received
    QStringList recordsSeen; // "<command> <stamp>" in the order received

    // The page's wait of silentWaitMs runs out from now on.
    void letWaitRunOut()
    {
        if (!m_silence)
            m_silence.emplace(silentWaitMs);
    }
    // How many such waits ran out so far.
    int waitsRunOut() const { return m_silence ? m_silence->ended() : 0; }

private:
    void leftUnanswered()
    {
        if (silentWaitMs > 0)
            letWaitRunOut();
    }

    void answer(const QMQTT::Message& message)
    {
        if (!answering)
            return;
        const QByteArray payload = message.payload();
        const QString name = FakeCloud::commandOf(payload);
        std::unique_ptr<LegacyDataStream> in = fieldsOf(payload);
        if (name == CMD_MACHINEUPDATES) {
            if (versions.size() == 3)
                fake.command(kClientId, CMD_MACHINEVERSIONS, versions[0], versions[1], versions[2]);
            else
                leftUnanswered();
        } else if (name == CMD_FILE_UPLOAD_TO_SERVER) {
            QString file;
            *in >> file >> archive;
            if (acknowledgeFile)
                fake.command(kClientId, CMD_FILE_UPLOAD_TO_SERVER_SUCCESS, file);
            else
                leftUnanswered();
        } else if (name == CMD_CHKRESULT || name == CMD_CHKERRDATA) {
            QByteArray body;
            *in >> body;
            const QVariantMap record = Json::parse(body).toMap();
            const qint32 stamp = record.value("chkdatetime").toInt();
            recordsSeen << name + ' ' + QString::number(stamp);
            if (recordAcks <= 0) {
                leftUnanswered();
                return;
            }
            --recordAcks;
            fake.command(
                kClientId, name == CMD_CHKRESULT ? CMD_CHKRESULT_SUCCESS : CMD_CHKERRDATA_SUCCESS,
                stamp, qint32(record.value("panelid").toInt()), record.value("panellot").toString(),
                qint32(record.value("panelindex").toInt()));
        }
    }

    std::optional<PeerSilence> m_silence;
};

class TestDeviceInfo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void stickPackage_data();
    void stickPackage();
    void downloadedPackage_data();
    void downloadedPackage();
    void installerEndsOnlyItsOwnRecord();
    void serverCheck_data();
    void serverCheck();
    void uploadRefused_data();
    void uploadRefused();
    void uploadArchiveOnly();
    void archiveNotAcknowledged_data();
    void archiveNotAcknowledged();
    void pendingRecords();
    void recordNotAcknowledged();
    void cancelledUpload();
    void uploadWithoutAPage();
    void archiveAnswerStaysInTheWorkingFolder();
    void picture_data();
    void picture();

private:
    void connectCloud();
    // The cloud connected, the consent given and, when asked, the
    // configuration file there to archive.
    void readyToUpload(bool configuration = true);
    // Presses the row of a kind, or the upload button, and answers each box
    // in turn ("是" unless `answers` says otherwise), calling `atBox` as each
    // shows; the texts of the boxes.
    QStringList press(DeviceInfoDialog& page, int row, const QStringList& answers = {},
                      int boxes = 1, const std::function<void()>& atBox = {});
    // Sends a message of the device's own after what the page has sent and
    // waits until the cloud has it: whatever the page sent is there by then.
    void throughTheBroker();
    static QString package(const QString& tag, const QString& version, const QString& digest)
    {
        return QStringLiteral("VEXTAL_%1_ZH_%2_%3.7z").arg(tag, version, digest);
    }
    // A stored biochemistry result (valid 1, or 2 for a failed run kept
    // among the results) and its cloud time stamp.
    static qint64 storeResult(int minute, int valid, bool uploaded);

    std::unique_ptr<TestRoot> m_root;
    std::unique_ptr<Broker> m_broker;
    std::unique_ptr<CloudService> m_cloud;
    QList<int> m_exitCodes;
};

void TestDeviceInfo::init()
{
    m_root = std::make_unique<TestRoot>();
    m_exitCodes.clear();
    EventLoopExit::setEnder([this](int code) { m_exitCodes << code; });
    UiTest::setLanguage(1);
    Broker::becomeServiceAccount(m_root->app("Setting.ini"));
    DeviceSettingIni::Instance()->setDeviceID("AB12345678");
    QMqttInstance::setLoginPassword(QStringLiteral("3F2A"));
    ServerHosts::setDownloadServer("127.0.0.1");
    NetworkState::setNetType(2);
    QVERIFY(TestRoot::writeFile(m_root->app("CorviantaV4"), kOldProgram));
    updateInterface::Instance()->packageFileName.clear();
    updateInterface::Instance()->expectedMd5.clear();
}

void TestDeviceInfo::cleanup()
{
    ModalDriver::closeAll();
    QMqttInstance::resetInstanceForTest();
    m_cloud.reset();
    m_broker.reset();
}

void TestDeviceInfo::connectCloud()
{
    m_broker = std::make_unique<Broker>(m_root->path());
    QVERIFY(m_broker->start());
    QMqttInstance::setBrokerPortForTest(m_broker->port());
    // The test's cloud answers the page only: the heartbeat and the watchdog
    // wait beyond the test.
    QMqttInstance::setKeepAliveForTest(TestWait::beyondBoundMs(), TestWait::beyondBoundMs());
    m_cloud = std::make_unique<CloudService>(m_broker->port());
    QVERIFY(m_cloud->fake.client.isConnected());
    QMqttInstance* mqtt = QMqttInstance::Instance();
    QMetaObject::invokeMethod(
        mqtt, [mqtt] { mqtt->Init(); }, Qt::BlockingQueuedConnection);
    QMetaObject::invokeMethod(
        mqtt, [mqtt] { mqtt->Slots_MQTT_Connect(); }, Qt::BlockingQueuedConnection);
    // The connection's own update check comes first; the page's checks follow.
    WAIT_VERIFY(m_cloud->fake.names().contains(CMD_MACHINEUPDATES));
    m_cloud->fake.spy.clear();
    m_cloud->answering = true;
    NetworkState::setNetType(0);
}

void TestDeviceInfo::readyToUpload(bool configuration)
{
    if (configuration)
        QVERIFY(TestRoot::writeFile(m_root->app("CfgSetting.ini"), "[mcucfg]\nir=1\n"));
    connectCloud();
    QVERIFY(Consent::store(1));
}

QStringList TestDeviceInfo::press(DeviceInfoDialog& page, int row, const QStringList& answers,
                                  int boxes, const std::function<void()>& atBox)
{
    QStringList texts;
    ModalDriver driver;
    driver.ignore(QStringLiteral("PleaseWaitWidget"));
    for (int i = 0; i < boxes; ++i) {
        const QString answer = answers.value(i).isEmpty() ? QStringLiteral("是") : answers.value(i);
        driver.expect(QStringLiteral("myMessageBox"), [&texts, answer, &atBox](QWidget* box) {
            if (atBox)
                atBox();
            for (const QString& text : ModalDriver::texts(box))
                if (text != QStringLiteral("是") && text != QStringLiteral("否"))
                    texts << text;
            ModalDriver::pressButton(box, answer);
        });
    }
    if (row < 0) {
        ModalDriver::pressButton(&page, QStringLiteral("上 传"));
    } else {
        const QList<VXLSpecialButton*> rows = page.findChildren<VXLSpecialButton*>();
        QTest::mouseClick(rows.at(row), Qt::LeftButton);
    }
    if (!driver.waitDone())
        texts << QStringLiteral("<missing box: ") + driver.failures().join('|') + '>';
    return texts;
}

void TestDeviceInfo::throughTheBroker()
{
    QMqttInstance* mqtt = QMqttInstance::Instance();
    mqtt->PublishPayload(mqtt->command(kMarker));
    WAIT_VERIFY(m_cloud->fake.names().contains(kMarker));
}

qint64 TestDeviceInfo::storeResult(int minute, int valid, bool uploaded)
{
    AnalyzeResult result;
    const QDateTime time(QDate(2024, 5, 6), QTime(8, minute));
    result.setPanelID("7");
    result.setDateTime(time);
    result.panellot = "L1";
    result.panelindex = minute;
    SqliteInterface::Instance()->insertChkResultData(&result, valid);
    if (uploaded)
        sqlite(QStringLiteral("update PanelChkResult set netupdate = 1 where panelindex = %1")
                   .arg(minute));
    return AnalyzeResult::GetTimestamp(time);
}

void TestDeviceInfo::stickPackage_data()
{
    QTest::addColumn<QString>("file"); // on the stick, in "updatesoft/"
    QTest::addColumn<bool>("goodDigest");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("message");
    const QString md5 = md5Of(kNewProgram);
    QTest::newRow("named by its contents")
        << package("CV4", "2.2.0.10", md5) << true << 0 << "更新成功!";
    QTest::newRow("default name, digest in its version.xml")
        << "CorviantaV4_arm_zh.7z" << true << 0 << "更新成功!";
    QTest::newRow("digest that does not match")
        << package("CV4", "2.2.0.10", md5Of("other")) << true << 0 << "更新失败!";
    QTest::newRow("lower-case digest")
        << package("CV4", "2.2.0.10", md5.toLower()) << true << 0 << "更新失败!";
    QTest::newRow("default name, wrong version.xml")
        << "CorviantaV4_arm_zh.7z" << false << 0 << "更新失败!";
    QTest::newRow("name of four fields: not a package")
        << "VEXTAL_CV4_2.2.0.10_" + md5 + ".7z" << true << 0 << "请到通信界面配置网络连接";
    QTest::newRow("606 firmware, wrong digest") << "Corvianta_606.7z" << false << 1 << "更新失败!";
    QTest::newRow("FPGA, wrong digest") << "Corvianta_FPGA.7z" << false << 2 << "更新失败!";
    QTest::newRow("no stick") << QString() << true << 0 << "请到通信界面配置网络连接";
}

void TestDeviceInfo::stickPackage()
{
    QFETCH(QString, file);
    QFETCH(bool, goodDigest);
    QFETCH(int, row);
    QFETCH(QString, message);
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    settings->setUpdate_soft("2.2.0.8");
    settings->setUpdate_h606("0001");
    settings->setUpdate_FPGA("0001");
    if (!file.isEmpty()) {
        QVERIFY(TestRoot::writeFile(m_root->sys("/dev/sda1"), ""));
        const QString main = row == 0   ? "CorviantaV4"
                             : row == 1 ? "Corvianta_606.hex"
                                        : "Corvianta_FPGA.rbf";
        const QString node = row == 0 ? "V4soft" : row == 1 ? "H606" : "FPGA";
        const QString key = row == 0 ? "md5_zh" : "md5";
        const QString carried = goodDigest ? md5Of(kNewProgram) : md5Of("other");
        QVERIFY(
            pack(m_root->sys("/media/sda1/updatesoft/" + file),
                 {{main, kNewProgram}, {"version.xml", versionXml({{node, {{key, carried}}}})}}));
    }
    // A downloaded package is there too: the stick comes first.
    QVERIFY(TestRoot::writeFile(m_root->app("version.xml"), "kept unless a stick is used"));

    DeviceInfoDialog page;
    page.show();
    const QStringList texts = press(page, row);
    QVERIFY2(texts.contains(message), qPrintable(texts.join('|')));
    QVERIFY(!overlayShown());
    const bool installed = message == "更新成功!";
    QCOMPARE(m_exitCodes, installed ? QList<int>{651} : QList<int>{});
    QCOMPARE(TestRoot::readFile(m_root->app("CorviantaV4")), installed ? kNewProgram : kOldProgram);
    const bool used = message.startsWith("更新");
    // A stick package's installation uses up the kind's download record and the
    // working folder's version.xml; it leaves no package behind.
    QCOMPARE(TestRoot::readFile(m_root->app("version.xml")) == "kept unless a stick is used",
             !used);
    const QString records[] = {settings->getUpdate_soft(), settings->getUpdate_h606(),
                               settings->getUpdate_FPGA()};
    for (int kind = 0; kind < 3; ++kind)
        QCOMPARE(records[kind].isEmpty(), used && kind == row);
    QVERIFY(QDir(m_root->app()).entryList({"*.7z"}).isEmpty());
    if (!file.isEmpty())
        QVERIFY(QFile::exists(m_root->sys("/media/sda1/updatesoft/" + file)));
}

void TestDeviceInfo::downloadedPackage_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("answer"); // to "发现新版本,请更新"; empty: no prompt
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("newer, installed") << "2.2.0.10"
                                      << "是" << QStringList{"发现新版本,请更新", "更新成功!"};
    QTest::newRow("not newer: the server is asked")
        << "3.0.0.9" << QString() << QStringList{"请到通信界面配置网络连接"};
}

void TestDeviceInfo::downloadedPackage()
{
    QFETCH(QString, version);
    QFETCH(QString, answer);
    QFETCH(QStringList, messages);
    const QString name = package("CV4", version, md5Of(kNewProgram));
    QVERIFY(pack(m_root->app(name), {{"CorviantaV4", kNewProgram}}));
    DeviceSettingIni::Instance()->setUpdate_soft(version);
    DeviceInfoDialog page;
    page.show();
    const QStringList texts = press(page, 0, {answer}, messages.size());
    QCOMPARE(texts.filter(QRegularExpression("^(发现|更新|请到)")), messages);
    QVERIFY(!overlayShown());
    const bool installed = messages.contains("更新成功!");
    QCOMPARE(TestRoot::readFile(m_root->app("CorviantaV4")), installed ? kNewProgram : kOldProgram);
    QCOMPARE(m_exitCodes, installed ? QList<int>{651} : QList<int>{});
    QCOMPARE(DeviceSettingIni::Instance()->getUpdate_soft().isEmpty(), installed);
    QCOMPARE(QFile::exists(m_root->app(name)), !installed);
}

// The installer's end signals reach the open page for every kind, the immune
// module's firmware included: only that kind's download record is used up.
void TestDeviceInfo::installerEndsOnlyItsOwnRecord()
{
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    settings->setUpdate_FPGA(QStringLiteral("310"));
    settings->setUpdate_FPGAsize(4096);
    settings->setUpdate_STM32(QStringLiteral("12"));
    settings->setUpdate_STM32size(2048);
    DeviceInfoDialog page;
    page.show();
    ModalDriver driver;
    driver.press(QStringLiteral("myMessageBox"), QStringLiteral("是"));
    emit updateInterface::Instance()->Signals_updateFailed(UPDATE_STM32);
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('|')));
    QCOMPARE(settings->getUpdate_STM32(), QString());
    QCOMPARE(settings->getUpdate_STM32size(), 0);
    QCOMPARE(settings->getUpdate_FPGA(), QStringLiteral("310"));
    QCOMPARE(settings->getUpdate_FPGAsize(), 4096);
}

void TestDeviceInfo::serverCheck_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("versions"); // the server's answer; empty: none
    QTest::addColumn<bool>("downloaded");
    QTest::addColumn<QStringList>("messages");
    const QString md5 = md5Of(kNewProgram);
    const QString latestSoft = package("CV4", "2.2.0.9", md5);
    const QString newerSoft = package("CV4", "2.2.0.10", md5);
    // Nothing newer than what the boards of this test report.
    const QString board = package("CMCU", "0000", kDigestChars);
    const QString fpga = package("CFPGA", "0000", kDigestChars);
    QTest::newRow("latest") << 0 << QStringList{latestSoft, board, fpga} << false
                            << QStringList{"已经是最新程序!"};
    QTest::newRow("latest board") << 1 << QStringList{newerSoft, board, fpga} << false
                                  << QStringList{"已经是最新程序!"};
    QTest::newRow("newer, not downloaded yet") << 0 << QStringList{newerSoft, board, fpga} << false
                                               << QStringList{"升级文件未下载完，请稍后升级"};
    QTest::newRow("newer and downloaded") << 0 << QStringList{newerSoft, board, fpga} << true
                                          << QStringList{"发现新版本,请更新", "更新成功!"};
    QTest::newRow("no answer in 60 s")
        << 0 << QStringList{} << false << QStringList{"网络断开，请重新连接网络"};
}

void TestDeviceInfo::serverCheck()
{
    QFETCH(int, row);
    QFETCH(QStringList, versions);
    QFETCH(bool, downloaded);
    QFETCH(QStringList, messages);
    connectCloud();
    m_cloud->versions = versions;
    if (downloaded) {
        // Downloaded under its fixed name after the server announced it.
        QVERIFY(
            pack(m_root->app("CorviantaV4_arm_zh.7z"),
                 {{"CorviantaV4", kNewProgram},
                  {"version.xml", versionXml({{"V4soft", {{"md5_zh", md5Of(kNewProgram)}}}})}}));
    }
    DeviceInfoDialog page;
    page.show();
    // The download record is written once the answer has started the download.
    if (downloaded)
        DeviceSettingIni::Instance()->setUpdate_soft("2.2.0.10");
    // A server that gives no versions lets the page's 60 s run out.
    m_cloud->silentWaitMs = DeviceInfoDialog::CHECK_WAIT_MS;
    QList<int> endedAtBoxes;
    const QStringList texts =
        press(page, row, {}, messages.size(), [&] { endedAtBoxes << m_cloud->waitsRunOut(); });
    QCOMPARE(texts.filter(QRegularExpression("^(发现|更新|已经|升级|网络)")), messages);
    QCOMPARE(m_cloud->fake.named(CMD_MACHINEUPDATES).size(), 1);
    if (versions.isEmpty())
        QCOMPARE(endedAtBoxes, QList<int>{1});
    else
        QCOMPARE(m_cloud->waitsRunOut(), 0);
    // An answered check stays quiet when its 60 s are up.
    NetworkReplyTimer::expireForTest(DeviceInfoDialog::CHECK_WAIT_MS);
    QVERIFY(TestWait::pastTimers(&page, 1));
    for (QWidget* w : ModalDriver::openDialogs())
        QVERIFY2(!w->inherits("myMessageBox"), qPrintable(ModalDriver::texts(w).join('|')));
    QVERIFY(!overlayShown());
    QCOMPARE(m_exitCodes, downloaded ? QList<int>{651} : QList<int>{});
}

void TestDeviceInfo::uploadRefused_data()
{
    QTest::addColumn<bool>("agree");
    QTest::addColumn<int>("nettype");
    QTest::addColumn<bool>("linked");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("consent refused") << false << 0 << true << QStringList{};
    QTest::newRow("no network link")
        << true << 2 << true << QStringList{"请到通信界面配置网络连接"};
    QTest::newRow("link up, service connection down")
        << true << 0 << false << QStringList{"请到通信界面配置网络连接"};
}

void TestDeviceInfo::uploadRefused()
{
    QFETCH(bool, agree);
    QFETCH(int, nettype);
    QFETCH(bool, linked);
    QFETCH(QStringList, messages);
    QVERIFY(TestRoot::writeFile(m_root->app("CfgSetting.ini"), "[mcucfg]\nir=1\n"));
    storeResult(1, 1, false);
    if (linked)
        connectCloud();
    NetworkState::setNetType(nettype);
    DeviceInfoDialog page;
    page.show();
    const QStringList texts = press(page, -1, {agree ? "是" : "否"}, 1 + messages.size());
    QVERIFY2(texts.first().contains("隐私政策"), qPrintable(texts.join('|')));
    QCOMPARE(texts.mid(1), messages);
    QCOMPARE(sqlite("select settingType, settingValue from Table_Setting"),
             agree ? QString("1|1") : QString());
    if (m_cloud) {
        throughTheBroker();
        QCOMPARE(m_cloud->fake.names(), QStringList{kMarker});
    }
    QVERIFY(QDir(m_root->app()).entryList({"*.7z"}).isEmpty());
    QVERIFY(!overlayShown());
}

void TestDeviceInfo::uploadArchiveOnly()
{
    QVERIFY(TestRoot::writeFile(m_root->app("CfgSetting.ini"), "[mcucfg]\nir=1\n"));
    for (int minute = 1; minute <= 3; ++minute)
        storeResult(minute, 1, true);
    connectCloud();
    Clock::setNow(QDateTime(QDate(2024, 6, 7), QTime(8, 9, 10)));
    DeviceInfoDialog page;
    page.show();
    const QStringList texts = press(page, -1, {}, 2);
    QCOMPARE(texts.mid(1), QStringList{"上传成功!"});
    QCOMPARE(sqlite("select settingValue from Table_Setting where settingType = 1"), QString("1"));
    QCOMPARE(m_cloud->fake.names(), QStringList{CMD_FILE_UPLOAD_TO_SERVER});
    std::unique_ptr<LegacyDataStream> in = fieldsOf(m_cloud->fake.payloads().first());
    QString name;
    *in >> name;
    QCOMPARE(name, QString("240607080910.7z"));
    // The archive the cloud received holds the configuration file.
    QVERIFY(TestRoot::writeFile(m_root->path() + "/received.7z", m_cloud->archive));
    QByteArray listing;
    QVERIFY(run("7za", {"l", "received.7z"}, m_root->path(), &listing));
    QVERIFY2(listing.contains("CfgSetting.ini"), listing.constData());
    QVERIFY(QDir(m_root->app()).entryList({"*.7z"}).isEmpty());
    QVERIFY(!overlayShown());
}

void TestDeviceInfo::archiveNotAcknowledged_data()
{
    QTest::addColumn<bool>("configuration");
    QTest::newRow("no acknowledgement") << true;
    QTest::newRow("no CfgSetting.ini: nothing to send") << false;
}

void TestDeviceInfo::archiveNotAcknowledged()
{
    QFETCH(bool, configuration);
    storeResult(1, 1, false);
    readyToUpload(configuration);
    m_cloud->acknowledgeFile = false;
    DeviceInfoDialog page;
    page.show();
    // Without the configuration file nothing reaches the cloud: the wait runs
    // out all the same.
    m_cloud->silentWaitMs = DeviceInfoDialog::FILE_WAIT_MS;
    if (!configuration)
        m_cloud->letWaitRunOut();
    int endedAtBox = -1;
    const QStringList texts = press(page, -1, {}, 1, [&] { endedAtBox = m_cloud->waitsRunOut(); });
    QCOMPARE(texts, QStringList{"上传失败!"});
    QCOMPARE(endedAtBox, 1);
    QCOMPARE(m_cloud->fake.named(CMD_FILE_UPLOAD_TO_SERVER).size(), configuration ? 1 : 0);
    QVERIFY(m_cloud->recordsSeen.isEmpty());
    QVERIFY(QDir(m_root->app()).entryList({"*.7z"}).isEmpty());
    QCOMPARE(sqlite("select netupdate from PanelChkResult"), QString("0"));
    QVERIFY(!overlayShown());
}

void TestDeviceInfo::pendingRecords()
{
    const qint64 first = storeResult(1, 1, false);
    storeResult(2, 1, true);
    const qint64 failed = storeResult(3, 2, false);
    storeResult(4, 0, true);
    const qint64 last = storeResult(5, 1, false);
    readyToUpload();
    DeviceInfoDialog page;
    page.show();
    const QStringList texts = press(page, -1, {}, 1);
    QCOMPARE(texts, QStringList{"上传成功!"});
    QStringList expected{CMD_CHKRESULT + ' ' + QString::number(first),
                         CMD_CHKERRDATA + ' ' + QString::number(failed),
                         CMD_CHKRESULT + ' ' + QString::number(last)};
    QStringList seen = m_cloud->recordsSeen;
    seen.sort();
    expected.sort();
    QCOMPARE(seen, expected);
    QCOMPARE(sqlite("select group_concat(netupdate) from PanelChkResult"), QString("1,1,1,1,1"));
    QVERIFY(!overlayShown());
    QVERIFY(page.isVisible());
}

void TestDeviceInfo::recordNotAcknowledged()
{
    QMap<QString, int> minuteOf; // by the record's cloud stamp
    for (int minute = 1; minute <= 4; ++minute)
        minuteOf[QString::number(storeResult(minute, 1, false))] = minute;
    readyToUpload();
    m_cloud->recordAcks = 1;
    m_cloud->silentWaitMs = DeviceInfoDialog::RECORD_WAIT_MS;
    DeviceInfoDialog page;
    page.show();
    int endedAtBox = -1;
    const QStringList texts = press(page, -1, {}, 1, [&] { endedAtBox = m_cloud->waitsRunOut(); });
    QCOMPARE(texts, QStringList{"上传超时!"});
    QCOMPARE(endedAtBox, 1);
    // The second record went out and waited; nothing after it.
    QCOMPARE(m_cloud->recordsSeen.size(), 2);
    QCOMPARE(sqlite("select count(*) from PanelChkResult where netupdate = 1"), QString("1"));
    QCOMPARE(sqlite("select count(*) from PanelChkResult where netupdate = 0"), QString("3"));
    QVERIFY(!page.isVisible());
    QVERIFY(!overlayShown());
    // Its acknowledgement, come late, marks that record and sends no other.
    bool handled = false;
    connect(QMqttInstance::Instance(), &QMqttInstance::Signals_MQTT_ResultSuccess, &page,
            [&handled] { handled = true; });
    const QString stamp = m_cloud->recordsSeen.at(1).section(' ', 1);
    QVERIFY(minuteOf.contains(stamp));
    m_cloud->fake.command(kClientId, CMD_CHKRESULT_SUCCESS, qint32(stamp.toInt()), qint32(7),
                          QStringLiteral("L1"), qint32(minuteOf.value(stamp)));
    // The page's own handling was queued before this test's.
    WAIT_VERIFY(handled);
    throughTheBroker();
    QCOMPARE(m_cloud->recordsSeen.size(), 2);
    QCOMPARE(sqlite("select count(*) from PanelChkResult where netupdate = 1"), QString("2"));
    QVERIFY(!overlayShown());
}

void TestDeviceInfo::cancelledUpload()
{
    storeResult(1, 1, false);
    readyToUpload();
    m_cloud->acknowledgeFile = false;
    DeviceInfoDialog page;
    page.show();
    ModalDriver::pressButton(&page, QStringLiteral("上 传"));
    WAIT_COMPARE(m_cloud->fake.named(CMD_FILE_UPLOAD_TO_SERVER).size(), 1);
    QWidget* overlay = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("PleaseWaitWidget") && w->isVisible())
            overlay = w;
    QVERIFY(overlay);
    QVERIFY(ModalDriver::pressButton(overlay, QStringLiteral("取 消")));
    QVERIFY(!overlayShown());
    QVERIFY(QDir(m_root->app()).entryList({"*.7z"}).isEmpty());
    // The acknowledgement arriving after all starts nothing, nor does the 120 s.
    bool handled = false;
    connect(QMqttInstance::Instance(), &QMqttInstance::Signals_MQTT_logSendCompleted, &page,
            [&handled] { handled = true; });
    std::unique_ptr<LegacyDataStream> in =
        fieldsOf(m_cloud->fake.named(CMD_FILE_UPLOAD_TO_SERVER).first());
    QString name;
    *in >> name;
    m_cloud->fake.command(kClientId, CMD_FILE_UPLOAD_TO_SERVER_SUCCESS, name);
    WAIT_VERIFY(handled);
    NetworkReplyTimer::expireForTest(DeviceInfoDialog::FILE_WAIT_MS);
    QVERIFY(TestWait::pastTimers(&page, 1));
    throughTheBroker();
    QVERIFY(m_cloud->recordsSeen.isEmpty());
    for (QWidget* w : ModalDriver::openDialogs())
        QVERIFY2(!w->inherits("myMessageBox"), qPrintable(ModalDriver::texts(w).join('|')));
    QCOMPARE(sqlite("select netupdate from PanelChkResult"), QString("0"));
}

namespace {

// A cloud side that records what the upload asks of it and has `records`
// records to send.
struct FakeUploadCloud
{
    QStringList calls;
    int records = 0;

    DeviceInfoService::Cloud handlers()
    {
        DeviceInfoService::Cloud cloud;
        cloud.ready = [] { return true; };
        cloud.sendLog = [this](const QString& path) { calls << "log " + QFileInfo(path).path(); };
        cloud.forgetLog = [this] { calls << "forget"; };
        cloud.loadRecords = [this] { calls << "load"; };
        cloud.sendNextRecord = [this] {
            if (records == 0)
                return false;
            calls << "record";
            return true;
        };
        cloud.dropSentRecord = [this] {
            --records;
            calls << "drop";
        };
        return cloud;
    }
};

} // namespace

// The upload's order without a page: the archive, then one record per
// acknowledgement; an acknowledgement with no record outstanding (another
// screen's) is not this upload's, and nothing goes out after a cancel.
void TestDeviceInfo::uploadWithoutAPage()
{
    FakeUploadCloud fake;
    fake.records = 2;
    DeviceInfoService upload(fake.handlers(), 1000, 1000);
    QSignalSpy uploaded(&upload, &DeviceInfoService::uploaded);
    upload.recordAcknowledged();
    upload.begin();
    upload.pack();
    upload.send();
    QCOMPARE(fake.calls, (QStringList{"load", "log " + QDir::currentPath()}));
    upload.logSent("x.7z");
    upload.recordAcknowledged();
    QCOMPARE(uploaded.count(), 0);
    upload.recordAcknowledged();
    QCOMPARE(fake.calls.mid(2), (QStringList{"forget", "record", "drop", "record", "drop"}));
    QCOMPARE(uploaded.count(), 1);

    fake.calls.clear();
    fake.records = 1;
    upload.begin();
    upload.pack();
    upload.send();
    upload.cancel();
    upload.logSent("x.7z");
    QVERIFY(!fake.calls.contains("record"));
    QCOMPARE(uploaded.count(), 1);
}

// The cloud names the archive it received; only that name in the working
// folder is deleted, whatever path the answer carries.
void TestDeviceInfo::archiveAnswerStaysInTheWorkingFolder()
{
    FakeUploadCloud fake;
    DeviceInfoService upload(fake.handlers(), 1000, 1000);
    const QString outside = m_root->path() + "/kept.7z";
    QVERIFY(TestRoot::writeFile(outside, "x"));
    QVERIFY(TestRoot::writeFile(m_root->app("kept.7z"), "x"));
    QVERIFY(QDir(QDir::currentPath()).exists("kept.7z"));
    upload.begin();
    upload.logSent("../kept.7z");
    QVERIFY(QFile::exists(outside));
    QVERIFY(!QDir(QDir::currentPath()).exists("kept.7z"));
}

void TestDeviceInfo::picture_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("lang");
    QTest::newRow("Chinese") << 1 << "zh";
    QTest::newRow("English") << 2 << "en";
    QTest::newRow("Russian") << 6 << "ru";
    QTest::newRow("German") << 7 << "de";
}

void TestDeviceInfo::picture()
{
    QFETCH(int, language);
    QFETCH(QString, lang);
    UiTest::setLanguage(language);
    DeviceSettingIni::Instance()->setLastCalibrateSuccess("2024-05-06 07:08:09");
    DeviceInfoDialog page;
    page.show();
    // A caption keeps clear of its key's rounded ends (7 px) in every language.
    for (const char* name : {"pushButton_Back", "pushButton_upload"}) {
        auto* button = page.findChild<VXLPushButton*>(QLatin1String(name));
        QVERIFY(button);
        const QImage key = VXLPushButton::picture(button->getPicName() + ".png").toImage();
        int face = 0;
        while (face < key.width() && qAlpha(key.pixel(face, key.height() / 2)) == 0)
            ++face;
        const auto* caption = button->findChild<QLabel*>();
        const int advance = QFontMetrics(caption->font()).horizontalAdvance(button->text());
        QVERIFY2((button->width() - advance) / 2 >= face + 7,
                 qPrintable(QString("%1 is %2 px wide on a %3 px key")
                                .arg(button->text())
                                .arg(advance)
                                .arg(button->width())));
    }
    QVERIFY(QFile::exists(
        UiTest::saveToGallery(&page, QStringLiteral("settings"), "DeviceInfoDialog_" + lang)));
    // The page's longest messages: the consent question and the network hint.
    const struct
    {
        int row;
        QString answer;
        QString name;
    } boxes[] = {{-1, "否", "consent"}, {0, "是", "network"}};
    for (const auto& b : boxes) {
        ModalDriver driver;
        driver.expect(QStringLiteral("myMessageBox"), [&](QWidget* box) {
            UiTest::saveToGallery(box, QStringLiteral("settings"),
                                  QStringLiteral("DeviceInfoDialog_%1_%2").arg(b.name, lang));
            ModalDriver::pressButton(
                box, QCoreApplication::translate("myMessageBox", b.answer.toUtf8().constData()));
        });
        if (b.row < 0)
            ModalDriver::pressButton(&page,
                                     QCoreApplication::translate("DeviceInfoDialog", "上 传"));
        else
            QTest::mouseClick(page.findChildren<VXLSpecialButton*>().at(b.row), Qt::LeftButton);
        QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('|')));
    }
}

QTEST_MAIN(TestDeviceInfo)
#include "tst_deviceinfo.moc"
