// The immune module's information page: which road the version row takes,
// its answers, the upload with its acknowledgements, and its picture.
#include "installfixture.h"
#include "modaldriver.h"
#include "uitest.h"

#include "immune/immunecomdata.h"
#include "shell/globalvariable.h"
#include "update/ui/immdeviceinfodialog.h"
#include "update/updatecloudlink.h"
#include "update/updatekeys.h"

#include <QSignalSpy>

using namespace InstallTest;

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
    void picture();

private:
    void connectCloud(bool connected);
    QStringList answer(ImmDeviceInfoDialog* page, const char* slot);

    std::unique_ptr<TestRoot> m_root;
    QStringList m_sentFiles;
    QList<int> m_sentRecords;
};

void TestImmDeviceInfo::init()
{
    m_root = std::make_unique<TestRoot>();
    Clock::setTimeScale(0.01);
    UiTest::setLanguage(1);
    ImmuneComdata::Instance()->hardwareVersion = QStringLiteral("0104");
    ImmuneComdata::Instance()->machineId = QStringLiteral("IMM2403000117");
    GlobalVariable::gs_loginpsd = QStringLiteral("3F2A");
    m_sentFiles.clear();
    m_sentRecords.clear();
}

void TestImmDeviceInfo::cleanup()
{
    UpdateCloudLink::Instance()->setHandlers({});
}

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
QStringList TestImmDeviceInfo::answer(ImmDeviceInfoDialog* page, const char* slot)
{
    QStringList texts;
    ModalDriver driver;
    driver.ignore(QStringLiteral("PleaseWaitWidget"));
    driver.expect(QStringLiteral("myMessageBox"), [&texts](QWidget* box) {
        texts += ModalDriver::texts(box);
        ModalDriver::pressButton(box, QStringLiteral("是"));
    });
    QMetaObject::invokeMethod(page, slot);
    driver.waitDone(3000);
    return texts;
}

void TestImmDeviceInfo::firmwareRoad_data()
{
    QTest::addColumn<bool>("stick");
    QTest::addColumn<bool>("downloaded");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("network");
    QTest::addColumn<int>("road");
    QTest::newRow("stick wins") << true << true << "0200" << true
                                << int(ImmDeviceInfoDialog::UsbPackage);
    QTest::newRow("downloaded newer")
        << false << true << "0200" << true << int(ImmDeviceInfoDialog::DownloadedPackage);
    QTest::newRow("downloaded not newer")
        << false << true << "0104" << true << int(ImmDeviceInfoDialog::CompareVersions);
    QTest::newRow("key without package")
        << false << false << "0200" << true << int(ImmDeviceInfoDialog::CompareVersions);
    QTest::newRow("no network") << false << false << "" << false
                                << int(ImmDeviceInfoDialog::NoNetwork);
}

void TestImmDeviceInfo::firmwareRoad()
{
    QFETCH(bool, stick);
    QFETCH(bool, downloaded);
    QFETCH(QString, stored);
    QFETCH(bool, network);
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
    QTest::newRow("newer, not yet downloaded") << "02.00" << 0 << "升级文件未下载完，请稍后升级";
    QTest::newRow("no network") << "02.00" << 2 << "请到通信界面配置网络连接";
}

void TestImmDeviceInfo::comparison()
{
    QFETCH(QString, server);
    QFETCH(int, nettype);
    QFETCH(QString, message);
    GlobalVariable::gs_nettype = nettype;
    QVERIFY(TestRoot::writeFile(m_root->app("version.xml"),
                                versionXml({{"STM32", {{"version", server}}}})));
    ImmDeviceInfoDialog page;
    page.show();
    const QStringList texts = answer(&page, "Slots_HardwareBtnClicked");
    QVERIFY2(texts.contains(message), qPrintable(texts.join('|')));
}

void TestImmDeviceInfo::uploadSendsPendingRecords()
{
    GlobalVariable::gs_nettype = 0;
    connectCloud(true);
    QVERIFY(TestRoot::writeFile(m_root->app("CfgSetting.ini"), "[mcucfg]\nwl340=1\n"));
    ImmDeviceInfoDialog page;
    page.show();
    QMetaObject::invokeMethod(&page, "uploadlog");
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
    UpdateCloudLink::Instance()->logSendCompleted(QFileInfo(m_sentFiles.first()).fileName());
    QVERIFY(driver.waitDone());
    QVERIFY2(texts.contains(QStringLiteral("上传成功!")), qPrintable(texts.join('|')));
    QVERIFY(!QFile::exists(m_sentFiles.first()));
}

void TestImmDeviceInfo::uploadNeedsTheServiceConnection()
{
    GlobalVariable::gs_nettype = 0;
    connectCloud(false);
    ImmDeviceInfoDialog page;
    page.show();
    const QStringList texts = answer(&page, "uploadlog");
    QVERIFY(texts.contains(QStringLiteral("请到通信界面配置网络连接")));
    QVERIFY(m_sentFiles.isEmpty());
}

void TestImmDeviceInfo::cancelledUploadSendsNothing()
{
    GlobalVariable::gs_nettype = 0;
    connectCloud(true);
    ImmDeviceInfoDialog page;
    page.show();
    QMetaObject::invokeMethod(&page, "uploadlog");
    QMetaObject::invokeMethod(&page, "cancel");
    UpdateCloudLink::Instance()->logSendCompleted(QStringLiteral("x.7z"));
    QTest::qWait(50);
    QVERIFY(m_sentRecords.isEmpty());
}

void TestImmDeviceInfo::picture()
{
    for (int language : {1, 2}) {
        UiTest::setLanguage(language);
        ImmDeviceInfoDialog page;
        page.show();
        QVERIFY(QFile::exists(UiTest::saveToGallery(
            &page, "update", QStringLiteral("ImmDeviceInfoDialog_language%1").arg(language))));
    }
}

QTEST_MAIN(TestImmDeviceInfo)
#include "tst_immdeviceinfo.moc"
