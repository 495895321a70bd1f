// The version check and the scheduler: version.xml from a local server,
// the firmware rule, the sales notice, the kind order and the busy rule.
#include "../calc/messagecapture.h"
#include "httpfixture.h"
#include "installfixture.h"
#include "waituntil.h"

#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "config/noticescroll.h"
#include "config/serverhosts.h"
#include "instrument/immunecomdata.h"
#include "platform/clock.h"
#include "update/autoupdateinstance.h"
#include "update/checkversion.h"
#include "update/updateinterface.h"
#include "update/updatekeys.h"

#include <QSignalSpy>

using namespace InstallTest;

// Runs the version check and the scheduler against a local HTTP server, with a fresh install root
// for each test. The scheduler tests publish a version.xml through serveVersion(), run one round
// with checkOnce(), then read the server log, the stored keys and the signals to see what was
// decided. The rule tests skip the scheduler: they write version.xml into the root and question a
// checkVersion of their own, or call a static function. The server and the singletons outlive each
// test, so init() has to put their state back.
class TestSchedule : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void firmwareRule_data();
    void firmwareRule();
    void salesKeys_data();
    void salesKeys();
    void newerSoftwareIsFetchedFirst();
    void busyDownloadSkipsTheOffer();
    void failedFetchLeavesNothingNewer();

private:
    void serveVersion(const QString& soft, const QString& h606, const QString& sales);
    bool checkOnce();

    TestHttpServer m_server;
    std::unique_ptr<TestRoot> m_root;
};

void TestSchedule::initTestCase()
{
    // The host is set before Instance() is called here, so the scheduler is already pointed at the
    // local server when it starts work.
    ServerHosts::setDownloadServer(m_server.host());
    autoUpdateInstance::Instance();
}

void TestSchedule::init()
{
    m_root = std::make_unique<TestRoot>();
    ServerHosts::setDownloadServer(m_server.host());
    // The server is shared by all tests, and failedFetchLeavesNothingNewer() leaves it answering
    // with an error.
    m_server.setFault(TestHttpServer::None);
    // Several tests compare the whole log, so a request left from an earlier test would fail them.
    m_server.clearLog();
    // busyDownloadSkipsTheOffer() leaves a running kind set here, which would make the next check
    // look busy.
    updateInterface::Instance()->currentType = UPDATE_NONE;
    // English matches what the tests publish: the version_en attribute, the salesen key and the
    // package ending in _en.
    InterfaceLanguage::set(InterfaceLanguage::EN);
}

void TestSchedule::serveVersion(const QString& soft, const QString& h606, const QString& sales)
{
    QByteArray xml =
        versionXml({{"V4soft", {{"version_en", soft}}}, {"H606", {{"version", h606}}}});
    // The sales block is spliced in just before the closing tag. The text goes in unescaped, so a
    // notice holding quotes, & or < would break the XML.
    xml.replace("</update>", "<Sales><V><item key=\"salesen\" value=\"" + sales.toUtf8() +
                                 "\"/></V></Sales></update>");
    m_server.setFile(QStringLiteral("/updatesoft/version.xml"), xml);
}

// The scheduler takes its decision on the fetched version.xml in the slot
// that the check's end reaches first: once that end is seen here, whatever
// it started has been started.
bool TestSchedule::checkOnce()
{
    // The check used here is the scheduler's own child, so its end signal is the one the scheduler
    // acts on. The spy is set before the check starts, so that signal cannot be missed.
    auto* check = autoUpdateInstance::Instance()->findChild<checkVersion*>();
    QSignalSpy handled(check, &checkVersion::Signals_downloadFinished);
    autoUpdateInstance::Instance()->Slots_chkUpdate();
    // A timeout gives false. The log must also show the request, which proves that the answer came
    // from the local server.
    return TestWait::until([&handled] { return handled.count() == 1; }) &&
           m_server.log().contains(QStringLiteral("/updatesoft/version.xml -"));
}

void TestSchedule::firmwareRule_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("newer");
    // The dot does not count in the comparison: 01.05 is read as 0105, which is above 0104 and
    // equal to 0105. An empty server version is never newer, while an empty device version makes
    // any offered one newer.
    QTest::newRow("01.05 over 0104") << "01.05"
                                     << "0104" << true;
    QTest::newRow("01.05 against 0105") << "01.05"
                                        << "0105" << false;
    QTest::newRow("missing entry") << ""
                                   << "0104" << false;
    QTest::newRow("module not reported yet") << "01.05"
                                             << "" << true;
}

void TestSchedule::firmwareRule()
{
    QFETCH(QString, server);
    QFETCH(QString, device);
    QFETCH(bool, newer);
    QVERIFY(TestRoot::writeFile(m_root->app("version.xml"),
                                versionXml({{"STM32", {{"version", server}}}})));
    ImmuneComdata::Instance()->hardwareVersion = device;
    checkVersion check;
    QSignalSpy found(&check, &checkVersion::Signals_findImmNewVersion);
    QSignalSpy latest(&check, &checkVersion::Signals_ImmAlreadyLatest);
    // Each comparison reports its result twice, as the return value and as exactly one of the two
    // signals.
    QCOMPARE(check.compareXMLVersion(UPDATE_STM32), newer);
    QCOMPARE(found.count(), newer ? 1 : 0);
    QCOMPARE(latest.count(), newer ? 0 : 1);
    // The second signal argument carries the version without its dot, so 01.05 arrives as 0105.
    if (newer)
        QCOMPARE(found.at(0).at(1).toString(), QString(server).remove('.'));
    // Kinds outside 1 to 4 compare nothing.
    QVERIFY(!check.compareXMLVersion(UPDATE_NONE));
    QVERIFY(!check.compareXMLVersion(static_cast<updateType>(5)));
    // The total is still 1, so the two calls above emitted neither signal.
    QCOMPARE(found.count() + latest.count(), 1);
}

void TestSchedule::salesKeys_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("key");
    // The index is the language code. Codes 10 to 13 share salespor, and the ends of the table, 0
    // and 14, have no key.
    const char* keys[] = {"",         "salesch",  "salesen",  "salesfr",  "salesit",
                          "salessp",  "salesru",  "salesde",  "salespo",  "salestu",
                          "salespor", "salespor", "salespor", "salespor", ""};
    for (int language = 0; language <= 14; ++language)
        QTest::addRow("%d", language) << language << QString::fromLatin1(keys[language]);
}

void TestSchedule::salesKeys()
{
    QFETCH(int, language);
    QTEST(autoUpdateInstance::salesKey(language), "key");
}

void TestSchedule::newerSoftwareIsFetchedFirst()
{
    // Both the software and the firmware are on offer, so the test can tell which one is taken
    // first.
    serveVersion("4.1.37.10", "99.99", "Spring offer");
    m_server.setFile(QStringLiteral("/updatesoft/CorviantaV4_arm_en.7z"), "package");
    DeviceSettingIni::Instance()->setMessage(QStringLiteral("old notice"));
    // The old notice and a scroll that has moved on are put in place first, so that the new text
    // and position 0 at the end show a real change.
    QVERIFY(NoticeScroll::moveOn(NoticeScroll::position(), 7));
    QSignalSpy ready(autoUpdateInstance::Instance(), &autoUpdateInstance::Signals_findNewVersion);
    QVERIFY(checkOnce());
    // The package arrives after the version check has ended, so it needs a wait of its own.
    WAIT_COMPARE(ready.count(), 1);
    QCOMPARE(ready.at(0).at(0).value<updateType>(), UPDATE_SOFT);
    QCOMPARE(UpdateKeys::version(UPDATE_SOFT), QStringLiteral("4.1.37.10"));
    // Only the software this time; the firmware waits for a later check.
    QCOMPARE(m_server.log().filter("Corvianta_606").size(), 0);
    QCOMPARE(DeviceSettingIni::Instance()->getMessage(), QStringLiteral("Spring offer"));
    QCOMPARE(NoticeScroll::position(), 0);

    // The same version again: already on the device, nothing fetched.
    m_server.clearLog();
    UpdateKeys::setSize(UPDATE_SOFT, 0);
    QVERIFY(checkOnce());
    QCOMPARE(updateInterface::Instance()->currentType, UPDATE_NONE);
    QCOMPARE(m_server.log(), QStringList{"/updatesoft/version.xml -"});
}

void TestSchedule::busyDownloadSkipsTheOffer()
{
    serveVersion("4.1.38", "0", "");
    updateInterface* updater = updateInterface::Instance();
    // No download really runs: setting the kind by hand is enough to make the updater count as
    // busy.
    updater->currentType = UPDATE_H606;
    // A download that starts names its package first.
    const QString running = updateInterface::packageName(UPDATE_H606);
    updater->packageFileName = running;
    QVERIFY(checkOnce());
    // The check itself still runs while busy, but 4.1.38 is neither fetched nor stored.
    QCOMPARE(m_server.log(), QStringList{"/updatesoft/version.xml -"});
    QCOMPARE(UpdateKeys::version(UPDATE_SOFT), QString());
    // A direct call while busy must also change nothing: the package name stays and no second
    // request reaches the server.
    autoUpdateInstance::Instance()->startDownload(QStringLiteral("VEXTAL_CMCU_ZH_0106_AB.7z"));
    QCOMPARE(updater->packageFileName, running);
    QCOMPARE(m_server.log().size(), 1);
}

void TestSchedule::failedFetchLeavesNothingNewer()
{
    // A version.xml from an earlier check offers 99. If it survived the failed fetch, it would
    // pass for newer than the device's 01 below.
    QVERIFY(TestRoot::writeFile(m_root->app("version.xml"),
                                versionXml({{"STM32", {{"version", "99"}}}})));
    m_server.setFault(TestHttpServer::ServerError);
    checkVersion check;
    QSignalSpy done(&check, &checkVersion::Signals_downloadFinished);
    MessageCapture messages;
    QVERIFY(check.startDownload());
    // While the first fetch is under way a second start is refused, and the single log entry below
    // shows that it sent no request.
    QVERIFY(!check.startDownload());
    // The failure is logged where the check ends.
    WAIT_COMPARE(messages.lines(QtWarningMsg).filter("version.xml:").size(), 1);
    QCOMPARE(m_server.log().size(), 1);
    // A failed fetch does not emit the finished signal, so code waiting only for that signal would
    // not learn of the failure.
    QCOMPARE(done.count(), 0);
    QVERIFY(!QFile::exists(m_root->app("version.xml")) ||
            TestRoot::readFile(m_root->app("version.xml")).isEmpty());
    ImmuneComdata::Instance()->hardwareVersion = QStringLiteral("01");
    QSignalSpy latest(&check, &checkVersion::Signals_ImmAlreadyLatest);
    // With no usable file left the rule answers "already latest", not 99 over 01.
    QVERIFY(!check.compareXMLVersion(UPDATE_STM32));
    QCOMPARE(latest.count(), 1);
}

QTEST_MAIN(TestSchedule)
#include "tst_schedule.moc"
