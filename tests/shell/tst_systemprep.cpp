// System preparation without a screen: markers and their digest, staged
// system files, the printer package with real 7za, the language, the server
// hosts, the device id's copy, the temporary run folders, the root
// password, and the start-up's own records (the fault box's texts, the
// dialog chain, the service code, the exit codes, the single instance and
// the wired network from the settings).
#include "testroot.h"

#include "app/appexit.h"
#include "app/checkonly.h"
#include "app/startupservices.h"
#include "app/systempreparation.h"
#include "common/archivelisting.h"
#include "common/eventloopexit.h"
#include "config/cfgsettingini.h"
#include "config/configdefaults.h"
#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "config/serverhosts.h"
#include "config/startmode.h"
#include "links/socketthread.h"
#include "platform/systemcommand.h"
#include "platform/systempaths.h"
#include "selfcheck/selfchkcode.h"
#include "shell/getpassword.h"
#include "shell/linkedlist.h"
#include "shell/startupfault.h"
#include "store/sqliteinterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTranslator>
#include <QtTest>

using namespace SystemPreparation;

namespace {

// The trailing newline counts. The row "other content" in markerDigest_data writes the same text
// without it and is refused, so an edit to these bytes makes the markers in this file fail.
const QByteArray kMarker = "analyzer service marker\n";

// The name is joined after one slash, so it may hold sub-folders such as "pinyin/ziku" but should
// not start with a slash itself.
QString app(const QString& name)
{
    return SystemPaths::appDir() + "/" + name;
}

// A stick plugged in: its folder as the program names it.
QString plugStick()
{
    // The stick is an empty file in place of its device node plus its mount folder, both inside
    // the test root. The returned path is unmapped and ends in a slash: callers append a file name
    // directly and pass the result through SystemPaths::map before they touch the disk.
    TestRoot::writeFile(SystemPaths::map("/dev/sda1"), "");
    QDir().mkpath(SystemPaths::map("/media/sda1"));
    return QStringLiteral("/media/sda1/");
}

// The root names a loopback peer of its own for each fixed server.
const char* const kServers[][2] = {{"127.0.0.21", kCloudServer},
                                   {"127.0.0.22", kInternationalServer},
                                   {"127.0.0.23", kFactoryLanServer}};

// Looks up kServers backwards, from host to peer. The hosts are compared by their characters, not
// by pointer, and a host outside the table gives an empty string.
QString peerFor(const char* fieldHost)
{
    for (const auto& [peer, server] : kServers)
        if (qstrcmp(server, fieldHost) == 0)
            return QString::fromLatin1(peer);
    return QString();
}

void nameServerPeers()
{
    // The text holds a comment line, then one line per server with the peer, a tab, the host and a
    // trailing comment. A reader of this file has to cope with both kinds of comment for the tests
    // that use the peers to pass.
    QByteArray text = "# loopback peers\n";
    for (const auto& [peer, server] : kServers)
        text += QByteArray(peer) + "\t" + server + "  # field server\n";
    QVERIFY(TestRoot::writeFile(SystemPaths::root() + "/servers", text));
}

// The entries are relative to the folder, which is the working directory, so the archive holds
// bare names such as "filter". The switch -snl stores a symbolic link as a link instead of its
// target's content, which printerPackage depends on. A 7za that is absent, fails or runs longer
// than 30 seconds gives false.
bool make7z(const QString& archive, const QString& folder, const QStringList& entries)
{
    QProcess zip;
    zip.setWorkingDirectory(folder);
    zip.start("7za", QStringList{"a", "-bd", "-snl", archive} + entries);
    return zip.waitForFinished(30000) && zip.exitCode() == 0;
}

} // namespace

class TestSystemPrep : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void markerDigest_data();
    void markerDigest();
    void markersSetTheStartMode_data();
    void markersSetTheStartMode();
    void stagedFilesAreInstalled();
    void stagedFileStaysWhenItCannotBeInstalled();
    void archiveEntriesThatEscape_data();
    void archiveEntriesThatEscape();
    void printerPackage();
    void language_data();
    void language();
    void serverHosts_data();
    void serverHosts();
    void machineIdCopy();
    void settingsFromTheSdCardComeBeforeTheStick();
    void temporaryRunFoldersKeepTheirArchives();
    void rootPasswordNeverReachesTheJournal();
    void oldCopiesAndTemporaryFiles();
    void staleTemporariesOfWholeFiles();
    void faultBoxTexts_data();
    void faultBoxTexts();
    void dialogChain();
    void serviceCode();
    void exitCodes_data();
    void exitCodes();
    void singleInstance();
    void wiredNetworkFromTheSettings_data();
    void wiredNetworkFromTheSettings();

private:
    // Made anew by init() and dropped by cleanup(), so it is null while a _data function runs.
    // Rows that need the root's path have to be completed in the test itself, as exitCodes() does.
    std::unique_ptr<TestRoot> m_root;
};

void TestSystemPrep::init()
{
    // Qt Test calls init() before each row of a data-driven test, not just once per function, so
    // the files, settings and journal of one row do not reach the next.
    m_root = std::make_unique<TestRoot>();
}

void TestSystemPrep::cleanup()
{
    // An installed translator serves the whole application and would outlive the test that loaded
    // a language. Removing one that was not installed does no harm, so this can run after the
    // other tests too.
    QCoreApplication::removeTranslator(&translator);
    m_root.reset();
}

// The rows vary three things: where the marker lies, its bytes, and whether Setting.ini names a
// digest of its own. An empty digestSetting means that no Setting.ini is written and the built-in
// digest decides.
void TestSystemPrep::markerDigest_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("digestSetting");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("folder") << "app" << kMarker << "" << true;
    QTest::newRow("stick") << "stick" << kMarker << "" << true;
    QTest::newRow("other content") << "app" << QByteArray("analyzer service marker") << "" << false;
    QTest::newRow("nowhere") << "" << kMarker << "" << false;
    QTest::newRow("own digest") << "stick" << QByteArray("x") << "9DD4E461268C8034F5C8564E155C67A6"
                                << true;
    // A digest in the settings replaces the built-in one instead of adding to it: the default
    // marker, accepted in the row "folder", is refused here.
    QTest::newRow("own digest, default content")
        << "app" << kMarker << "9dd4e461268c8034f5c8564e155c67a6" << false;
}

void TestSystemPrep::markerDigest()
{
    QFETCH(QString, where);
    QFETCH(QByteArray, content);
    QFETCH(QString, digestSetting);
    QFETCH(bool, accepted);
    const QString stick = plugStick();
    // The settings have to be on disk before the first FindDebugFile call, which judges the marker
    // by the digest they name.
    if (!digestSetting.isEmpty())
        QVERIFY(TestRoot::writeFile(app("Setting.ini"),
                                    "[security]\nmarkerdigest=" + digestSetting.toLatin1() + "\n"));
    if (where == "app")
        QVERIFY(TestRoot::writeFile(app("nomix.user"), content));
    else if (where == "stick")
        QVERIFY(TestRoot::writeFile(SystemPaths::map(stick + "nomix.user"), content));
    // The marker is looked up twice, with the stick and with an empty stick path. For the row
    // "stick" the first call gives true and the second false, which shows that the second answer
    // comes from the program's folder alone.
    QCOMPARE(FindDebugFile(SystemPaths::appDir(), stick, "nomix.user"), accepted);
    QCOMPARE(FindDebugFile(SystemPaths::appDir(), QString(), "nomix.user"),
             accepted && where == "app");
}

void TestSystemPrep::markersSetTheStartMode_data()
{
    QTest::addColumn<QStringList>("markers");
    QTest::addColumn<int>("startType");
    QTest::addColumn<bool>("projectTest");
    QTest::addColumn<bool>("fastBoot");
    QTest::newRow("none") << QStringList{} << 0 << false << false;
    QTest::newRow("project") << QStringList{"project.user"} << 1 << false << false;
    QTest::newRow("project test") << QStringList{"projecttest.user"} << 1 << true << false;
    // The local server marker raises the type from 1 to 2 when it stands beside the project
    // marker. The project test marker keeps type 1 and sets a flag, and fast boot leaves the type
    // at 0.
    QTest::newRow("project and local server")
        << QStringList{"project.user", "localserver.user"} << 2 << false << false;
    QTest::newRow("fast boot") << QStringList{"fastboot.user"} << 0 << false << true;
}

void TestSystemPrep::markersSetTheStartMode()
{
    QFETCH(QStringList, markers);
    QFETCH(int, startType);
    QFETCH(bool, projectTest);
    QFETCH(bool, fastBoot);
    for (const QString& marker : markers)
        QVERIFY(TestRoot::writeFile(app(marker), kMarker));
    // This marker has the right name and the wrong content, in each row. The machine type compared
    // at the end must therefore still be 0, which shows that a name alone switches nothing on.
    QVERIFY(TestRoot::writeFile(app("KELset.user"), "not the marker"));
    nameServerPeers();
    readMarkers(QString());
    QCOMPARE(StartMode::type(), startType);
    QCOMPARE(StartMode::projectTest(), projectTest);
    QCOMPARE(StartMode::fastBoot(), fastBoot);
    // Both sides are truth values, so this also checks the rows without the local server marker:
    // there the chosen host must differ from the factory peer 127.0.0.23.
    QCOMPARE(ServerHosts::mqttServer() == peerFor(kFactoryLanServer),
             markers.contains("localserver.user"));
    QCOMPARE(DeviceSettingIni::Instance()->getMachinetype(), 0);
}

// Covers a target that does not exist yet, one that must be replaced, and a file that goes to a
// sub-folder of the program's own folder. Non-ASCII bytes in "ziku" must arrive unchanged.
void TestSystemPrep::stagedFilesAreInstalled()
{
    QVERIFY(TestRoot::writeFile(app("profile"), "export A=1\n"));
    QVERIFY(TestRoot::writeFile(app("wpa_cli"), "cli"));
    QVERIFY(TestRoot::writeFile(SystemPaths::map("/usr/bin/wpa_cli"), "old cli"));
    QVERIFY(TestRoot::writeFile(app("ziku"), "zhong 中\n"));
    installStagedFiles();
    QCOMPARE(TestRoot::readFile(SystemPaths::map("/etc/profile")), QByteArray("export A=1\n"));
    QCOMPARE(TestRoot::readFile(SystemPaths::map("/usr/bin/wpa_cli")), QByteArray("cli"));
    QCOMPARE(TestRoot::readFile(app("pinyin/ziku")), QByteArray("zhong 中\n"));
    // Installing moves the file: a staged copy left behind would be installed again by the next
    // call.
    QVERIFY(!QFile::exists(app("profile")) && !QFile::exists(app("ziku")));
    const QStringList journal = SystemCommand::journal();
    // The whole journal is compared, so an extra command or another order fails. Three of the
    // commands concern targets for which nothing was staged here, so those modes are set
    // regardless. System paths appear as the instrument knows them, without the test root in
    // front.
    const QStringList expected = {"chmod 555 /etc/profile",
                                  "chmod 555 /bin/md5.sh",
                                  "chmod -R 555 /usr/local/freescale/qt4.8.5/lib/",
                                  "chmod 555 /etc/rc.d/apps.sh",
                                  "chmod 555 /usr/bin/wpa_cli",
                                  "chmod 555 " + app("pinyin/ziku")};
    QCOMPARE(journal, expected);
}

void TestSystemPrep::stagedFileStaysWhenItCannotBeInstalled()
{
    // A folder in the target's place cannot be replaced.
    QVERIFY(TestRoot::writeFile(SystemPaths::map("/etc/profile/kept"), "kept"));
    QVERIFY(TestRoot::writeFile(app("profile"), "export A=1\n"));
    // The expected warning must be announced before the call that prints it. Qt Test also fails
    // the test when an announced message does not come, so this line proves that the failure is
    // reported.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot install.*profile"));
    installStagedFiles();
    QCOMPARE(TestRoot::readFile(app("profile")), QByteArray("export A=1\n"));
    QCOMPARE(TestRoot::readFile(SystemPaths::map("/etc/profile/kept")), QByteArray("kept"));
    // No half-finished copy may stay beside the target after a failed replacement. The staged file
    // itself is kept, so a later start can try again.
    QVERIFY(!QFile::exists(SystemPaths::map("/etc/profile.new")));
    QVERIFY(!SystemCommand::journal().contains("chmod 555 /etc/profile"));
}

void TestSystemPrep::archiveEntriesThatEscape_data()
{
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QStringList>("unsafe");
    // An ordinary entry placed ahead of some bad ones. It must not appear in the result, which
    // shows that entries are judged one by one.
    const QString ok = "Path = foo2zjs\nAttributes = A -rwxr-xr-x\n";
    QTest::newRow("plain") << ok + "Path = a/b\nAttributes = D drwxr-xr-x\n" << QStringList{};
    QTest::newRow("absolute") << ok + "Path = /etc/passwd\n" << QStringList{"/etc/passwd"};
    // The path goes down one folder and up two, so it ends above the folder where unpacking
    // starts. Beginning with a plain name does not make it acceptable.
    QTest::newRow("climbing") << "Path = a/../../etc/x\n" << QStringList{"a/../../etc/x"};
    QTest::newRow("backslashes") << "Path = ..\\x\n" << QStringList{"..\\x"};
    QTest::newRow("drive") << "Path = C:x\n" << QStringList{"C:x"};
    // The path "etc" is harmless by itself. The entry is reported for the leading l of its mode,
    // which marks a symbolic link that later entries could be written through.
    QTest::newRow("link") << "Path = etc\nAttributes = A lrwxrwxrwx\n" << QStringList{"etc"};
    // Two dots matter only as a whole path component. Inside a name such as "a..b" they are
    // ordinary characters.
    QTest::newRow("dots in a name") << "Path = a..b/c\n" << QStringList{};
}

void TestSystemPrep::archiveEntriesThatEscape()
{
    QFETCH(QString, entries);
    QFETCH(QStringList, unsafe);
    // The archive's own block comes first and is not an entry.
    const QString listing = "Listing archive: /x/Printer.7z\n\n--\nPath = /x/Printer.7z\nType = "
                            "7z\n\n----------\n" +
                            entries;
    // The archive's own block has an absolute path, "/x/Printer.7z". It would show up in the
    // result for every row, even "plain", if the part before the dashed line were read as entries.
    QCOMPARE(ArchiveListing::unsafeEntries(listing), unsafe);
}

void TestSystemPrep::printerPackage()
{
    const QString stick = plugStick();
    // With no archive on the stick the call reports false, so a true further down can only come
    // from a package that was found and unpacked.
    QVERIFY(!installPrinterPackage(stick));
    const QString work = m_root->path() + "/work";
    QVERIFY(TestRoot::writeFile(work + "/filter", "#!/bin/sh\n"));
    QVERIFY(make7z(SystemPaths::map(stick + "Printer.7z"), work, {"filter"}));
    QVERIFY(installPrinterPackage(stick));
    QCOMPARE(TestRoot::readFile(SystemPaths::map("/bin/filter")), QByteArray("#!/bin/sh\n"));

    QVERIFY(QFile::link("/etc", work + "/etc"));
    // The 7za command "a" adds to an archive that already exists. Removing the old one first makes
    // sure that the new archive holds just the two entries named.
    QVERIFY(QFile::remove(SystemPaths::map(stick + "Printer.7z")));
    QVERIFY(make7z(SystemPaths::map(stick + "Printer.7z"), work, {"etc", "filter"}));
    // The first installation left this file behind. With it gone, its absence after the second
    // call shows that a package with one bad entry is refused as a whole, including its good entry
    // "filter".
    QVERIFY(QFile::remove(SystemPaths::map("/bin/filter")));
    QVERIFY(!installPrinterPackage(stick));
    QVERIFY(!QFileInfo::exists(SystemPaths::map("/bin/filter")));
    // Asks about the link itself. QFileInfo::exists would follow a link and answer for its target
    // instead.
    QVERIFY(!QFileInfo(SystemPaths::map("/bin/etc")).isSymLink());
}

void TestSystemPrep::language_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("slanguage");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("sample");
    QTest::newRow("1") << 1 << 1 << "CH"
                       << "是";
    QTest::newRow("2") << 2 << 2 << "EN"
                       << "Yes";
    // The empty sample tells language() to skip the comparison of a translated text, so this row
    // checks just the language number and the translation file's name.
    QTest::newRow("13") << 13 << 13 << "KO"
                        << "";
    // An index past the last language falls back to Chinese: language 1 and the file code CH,
    // while the logged message still carries the 14 from the settings.
    QTest::newRow("14") << 14 << 1 << "CH"
                        << "是";
}

void TestSystemPrep::language()
{
    QFETCH(int, index);
    QFETCH(int, slanguage);
    QFETCH(QString, code);
    QFETCH(QString, sample);
    DeviceSettingIni::Instance()->setLanguage(index);
    QVERIFY(!isFirstRun());
    // The message is the one place where the chosen translation file can be seen, so it is matched
    // exactly. For index 2 it names language 2 and ends in Language_EN. It must be announced
    // before loadLanguage runs.
    QTest::ignoreMessage(
        QtDebugMsg,
        qPrintable(QString("language %1 translation \":/qm/Language_%2\"").arg(index).arg(code)));
    loadLanguage();
    QCOMPARE(InterfaceLanguage::current(), slanguage);
    if (!sample.isEmpty())
        QCOMPARE(QCoreApplication::translate("myMessageBoxtwo", "是"), sample);
    // Index 0 stands for no language chosen yet, and that is what makes a start the first run. The
    // check before loadLanguage covers the opposite case.
    DeviceSettingIni::Instance()->setLanguage(0);
    QVERIFY(isFirstRun());
}

void TestSystemPrep::serverHosts_data()
{
    QTest::addColumn<int>("startType");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("calibration");
    QTest::addColumn<QString>("download");
    // On a host each server is the loopback peer the root names for it.
    const QString lan = peerFor(kFactoryLanServer), cloud = peerFor(kCloudServer),
                  world = peerFor(kInternationalServer);
    // Start type 2 outweighs the language: English is set here too, yet both servers are the
    // factory one.
    QTest::newRow("local server") << 2 << 2 << lan << lan;
    QTest::newRow("Chinese") << 0 << 1 << cloud << cloud;
    QTest::newRow("none chosen") << 1 << 0 << cloud << cloud;
    // The language moves just the download server abroad. The calibration server stays the cloud
    // one, so the two hosts must not be merged into a single setting.
    QTest::newRow("English") << 3 << 2 << cloud << world;
}

void TestSystemPrep::serverHosts()
{
    QFETCH(int, startType);
    QFETCH(int, language);
    QFETCH(QString, calibration);
    QFETCH(QString, download);
    StartMode::setType(startType);
    DeviceSettingIni::Instance()->setLanguage(language);
    nameServerPeers();
    chooseServers();
    QCOMPARE(ServerHosts::mqttServer(), calibration);
    QCOMPARE(ServerHosts::downloadServer(), download);
    // A root that names no peers: every server is 127.0.0.1.
    QFile::remove(SystemPaths::root() + "/servers");
    // The choice is made afresh on each call, so the removed file takes effect without a restart.
    // Start type and language are unchanged, which makes the fallback the sole difference.
    chooseServers();
    QCOMPARE(ServerHosts::mqttServer(), QString("127.0.0.1"));
    QCOMPARE(ServerHosts::downloadServer(), QString("127.0.0.1"));
}

void TestSystemPrep::machineIdCopy()
{
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    settings->setDeviceID("VX2301001");
    syncMachineId();
    // The copy is compared byte for byte, so spaces or a newline added by another way of writing
    // JSON would fail here.
    QCOMPARE(TestRoot::readFile(app("machineid.json")),
             QByteArray("{\"machineid\":\"VX2301001\"}"));
    QVERIFY(SystemCommand::journal().contains("chmod 555 " + app("machineid.json")));

    // An existing copy is not rewritten; an unset id is taken from it.
    QVERIFY(TestRoot::writeFile(app("machineid.json"), "{\"machineid\":\"VX2301777\"}"));
    // The settings say VX2301001 and the copy VX2301777. Each keeps its value, because an id that
    // is set is not overruled by the file.
    syncMachineId();
    QCOMPARE(settings->getDeviceID(), QString("VX2301001"));
    // An id counts as missing in two forms, the word "unset" and an empty string, and both have to
    // be filled from the copy.
    for (const QString& unset : {QString("unset"), QString()}) {
        settings->setDeviceID(unset);
        syncMachineId();
        QCOMPARE(settings->getDeviceID(), QString("VX2301777"));
    }
    // JSON cut short, an array in place of an object, and an object without the expected key. None
    // of them may crash the start or put a wrong value in the id.
    for (const QByteArray& unreadable :
         {QByteArray("{\"machineid\":"), QByteArray("[\"VX1\"]"), QByteArray("{\"id\":\"VX1\"}")}) {
        settings->setDeviceID("unset");
        QVERIFY(TestRoot::writeFile(app("machineid.json"), unreadable));
        syncMachineId();
        QCOMPARE(settings->getDeviceID(), QString("unset"));
    }
}

void TestSystemPrep::settingsFromTheSdCardComeBeforeTheStick()
{
    // Factory data are taken just while the id is unset, so the test has to clear it before each
    // adoption that should succeed.
    DeviceSettingIni::Instance()->setDeviceID("unset");
    const QString stick = plugStick();
    QVERIFY(
        TestRoot::writeFile(SystemPaths::map(stick + "config.bin"), "{\"machineid\":\"VXSTICK\"}"));
    QVERIFY(TestRoot::writeFile(SystemPaths::map("/sdcard/Setting.ini"),
                                "[device]\ndeviceID=VXCARD\n"));
    // One of the two is not enough: the stick's factory data count.
    adoptFactoryData(stick);
    QCOMPARE(DeviceSettingIni::Instance()->getDeviceID(), QString("VXSTICK"));

    DeviceSettingIni::Instance()->setDeviceID("unset");
    // With this second file the card is complete and wins over the stick, whose config.bin is
    // still there. The id now comes from the card's Setting.ini and the value 321 from its
    // CfgSetting.ini.
    QVERIFY(TestRoot::writeFile(SystemPaths::map("/sdcard/CfgSetting.ini"), "[mcucfg]\nir=321\n"));
    adoptFactoryData(stick);
    QCOMPARE(DeviceSettingIni::Instance()->getDeviceID(), QString("VXCARD"));
    QCOMPARE(int(CfgSettingIni::Instance()->getMcucfg().ir), 321);

    // A device with an id takes nothing.
    QVERIFY(TestRoot::writeFile(SystemPaths::map("/sdcard/Setting.ini"), "[device]\ndeviceID=X\n"));
    adoptFactoryData(stick);
    QCOMPARE(DeviceSettingIni::Instance()->getDeviceID(), QString("VXCARD"));
}

void TestSystemPrep::temporaryRunFoldersKeepTheirArchives()
{
    const QString outside = m_root->path() + "/outside";
    // This file lies outside the program's folder and is reachable from TmpData through the link
    // made below. A removal that followed links would delete it.
    QVERIFY(TestRoot::writeFile(outside + "/precious", "x"));
    for (const char* path : {"TmpData/7z/a.7z", "TmpData/run1/deviceinfo.txt", "TmpData/run2/x/y",
                             "TmpData/keep.txt", "ImmTmpData/7z/b.7z", "ImmTmpData/imm/raw"})
        QVERIFY(TestRoot::writeFile(app(path), "x"));
    QVERIFY(QFile::link(outside, app("TmpData/linked")));
    // The two calls differ in form on purpose, one folder with a closing slash and one without.
    // Both must find the folder below the program's own.
    removeTmpData("/TmpData");
    removeTmpData("/ImmTmpData/");
    // The folder "7z" and the loose file stay, while the run folders and the link go. The System
    // filter also lists broken links, so a leftover link would show up even if its target had been
    // deleted.
    QCOMPARE(QDir(app("TmpData")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             QStringList({"7z", "keep.txt"}));
    QVERIFY(QFile::exists(app("TmpData/7z/a.7z")));
    QCOMPARE(QDir(app("ImmTmpData")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList({"7z"}));
    QVERIFY(QFile::exists(outside + "/precious"));
    // The removal is done by the program itself. An entry here would mean that a command had been
    // run for it.
    QVERIFY(SystemCommand::journal().isEmpty());
}

void TestSystemPrep::rootPasswordNeverReachesTheJournal()
{
    QVERIFY(TestRoot::writeFile(SystemPaths::map("/etc/passwd+"), "stale"));
    setRootPassword();
    // Only the command's name may be recorded. The password has to reach chpasswd by a way that
    // the journal does not show.
    QCOMPARE(SystemCommand::journal(), QStringList{"chpasswd"});
    QVERIFY(!QFile::exists(SystemPaths::map("/etc/passwd+")));
    const QString password = QString::fromLatin1(ConfigDefaults::kRootPassword);
    // Checked before the search below, which says something only if it looks for the full text.
    QCOMPARE(password.size(), 21);
    // Reads the journal file as raw bytes, so the check does not depend on how journal() splits or
    // filters the records.
    QVERIFY(!TestRoot::readFile(SystemCommand::journalPath()).contains(password.toLatin1()));
    QCOMPARE(DeviceSettingIni::Instance()->getRootPassword(), password);
}

void TestSystemPrep::oldCopiesAndTemporaryFiles()
{
    QVERIFY(TestRoot::writeFile(app("CorviantaV4_old"), "old program"));
    QVERIFY(TestRoot::writeFile(app("Corvianta_606.hex"), "new"));
    QVERIFY(TestRoot::writeFile(app("Corvianta_606_old.hex"), "old"));
    // Two cases of one rule: a missing program is restored from its old copy, while an existing
    // file keeps its content. In both cases the old copy is gone afterwards, and only the restored
    // file gets a chmod.
    restoreOldCopy("CorviantaV4", "CorviantaV4_old");
    restoreOldCopy("Corvianta_606.hex", "Corvianta_606_old.hex");
    QCOMPARE(TestRoot::readFile(app("CorviantaV4")), QByteArray("old program"));
    QCOMPARE(TestRoot::readFile(app("Corvianta_606.hex")), QByteArray("new"));
    QVERIFY(!QFile::exists(app("CorviantaV4_old")) && !QFile::exists(app("Corvianta_606_old.hex")));
    QCOMPARE(SystemCommand::journal(), QStringList{"chmod 555 " + app("CorviantaV4")});

    // The first three names must go and the last two must stay. "keep.tmp2" and "database.db3x"
    // are near misses, which show that the endings are matched exactly.
    for (const char* name : {"a.tmp", "b.tmp1", "databasetmp.db3", "keep.tmp2", "database.db3x"})
        QVERIFY(TestRoot::writeFile(app(name), "x"));
    removeTemporaryFiles();
    QVERIFY(!QFile::exists(app("a.tmp")) && !QFile::exists(app("b.tmp1")) &&
            !QFile::exists(app("databasetmp.db3")));
    QVERIFY(QFile::exists(app("keep.tmp2")) && QFile::exists(app("database.db3x")));
}

// A write cut at its rename leaves "<name>.XXXXXX" beside the file; the
// start removes those of the files it writes whole, and nothing else.
void TestSystemPrep::staleTemporariesOfWholeFiles()
{
    // One leftover for each place that is cleaned: the program's folder, its TmpData, /etc and
    // /etc/rc.d. The last part of each name has exactly six letters or digits.
    const QStringList stale = {app("referencerange.json.k3JqZa"), app("Setting.ini.AbCdEf"),
                               app("TmpData/testinprogress.json.x1Y2z3"),
                               m_root->sys("/etc/eth0-setting.QwErTy"),
                               m_root->sys("/etc/rc.d/rc.local.Zz9Zz9")};
    const QStringList kept = {app("referencerange.json"), app("Setting.ini"),
                              app("Setting.ini.lock"), app("TmpData/testinprogress.json"),
                              m_root->sys("/etc/eth0-setting"), m_root->sys("/etc/rc.d/rc.local"),
                              // No file of that name beside it, or not six letters or digits.
                              app("notes.abcdef"), app("Setting.ini.AbCdE"),
                              app("Setting.ini.AbC-Ef"),
                              // Sub-folders the program does not replace files in.
                              app("Log/Setting.ini"), app("Log/Setting.ini.AbCdEf")};
    // Every file gets the same content, so the name and the neighbour beside it are all that can
    // decide. For each stale name the kept list holds the file it belongs to.
    for (const QString& path : stale + kept)
        QVERIFY(TestRoot::writeFile(path, "x"));
    removeStaleTemporaries();
    for (const QString& path : stale)
        QVERIFY2(!QFile::exists(path), qPrintable(path));
    for (const QString& path : kept)
        QVERIFY2(QFile::exists(path), qPrintable(path));
}

void TestSystemPrep::faultBoxTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("branding");
    QTest::addColumn<QStringList>("texts");
    // The address is passed in by the caller and appears in one case alone: a language other than
    // Chinese together with branding 0. In the other rows the third text is empty.
    const QString mail = "help@example.org";
    QTest::newRow("Chinese, maker")
        << 0x0301 << 1 << 0 << QStringList{"故障码：0301", "请联系官微《Vextal客户服务中心》", ""};
    QTest::newRow("Chinese, dealer")
        << 0x0221 << 1 << 2 << QStringList{"故障码：0221", "请联系当地经销商", ""};
    QTest::newRow("other, maker") << 0x0202 << 3 << 0
                                  << QStringList{"故障码：0202", "请联系当地经销商", "或 " + mail};
    QTest::newRow("other, dealer")
        << 0x0303 << 5 << 1 << QStringList{"故障码：0303", "请联系当地经销商", ""};
    // A code without a text leaves the title's number blank, but the box still tells the user whom
    // to ask. Known codes are shown as four hexadecimal digits, so 0x0301 reads 0301.
    QTest::newRow("code without text")
        << 0x0777 << 1 << 0 << QStringList{"故障码：", "请联系官微《Vextal客户服务中心》", ""};
}

void TestSystemPrep::faultBoxTexts()
{
    QFETCH(int, code);
    QFETCH(int, language);
    QFETCH(int, branding);
    QFETCH(QStringList, texts);
    InsertMap();
    const StartupFault::BoxTexts box = StartupFault::boxTexts(
        static_cast<SELFCHK_ERROR>(code), language, branding, "help@example.org");
    // The extra parentheses are needed: the preprocessor would otherwise split the braced list at
    // its commas and hand QCOMPARE too many arguments.
    QCOMPARE((QStringList{box.title, box.info1, box.info2}), texts);
}

void TestSystemPrep::dialogChain()
{
    // These are made-up addresses, not dialogs. The chain may store and compare them, but anything
    // that dereferences them, for example a node that closes or deletes its dialog, would crash
    // this test.
    auto* a = reinterpret_cast<QDialog*>(0x10);
    auto* b = reinterpret_cast<QDialog*>(0x20);
    auto* c = reinterpret_cast<QDialog*>(0x30);
    LinkedList* head = nullptr;
    // Appending to a null head creates the node and stores it in the head. The later calls leave
    // the head alone and link the new node behind the last one.
    LinkedList* first = LinkedList::append(head, a);
    QCOMPARE(head, first);
    QCOMPARE(LinkedList::first, first);
    LinkedList* second = LinkedList::append(head, b);
    LinkedList* third = LinkedList::append(head, c);
    QCOMPARE(head, first);
    QCOMPARE(LinkedList::last, third);
    QVERIFY(!first->prev && first->next == second);
    QVERIFY(second->prev == first && second->next == third && !third->next);
    QCOMPARE(third->dialog, c);
    // The next chain starts its own head and moves the shared ends.
    LinkedList* other = nullptr;
    LinkedList* start = LinkedList::append(other, b);
    QVERIFY(LinkedList::first == start && LinkedList::last == start && !start->prev);
    // The test owns the nodes that append returned and frees them itself, from both chains.
    for (LinkedList* node : {first, second, third, start})
        delete node;
}

void TestSystemPrep::serviceCode()
{
    const QDateTime at(QDate(2026, 3, 4), QTime(10, 11, 12));
    QCOMPARE(getpassword(at), QString("34304381"));
    // The code changes with the minute: 47 seconds later is 10:11:59 and gives the same code,
    // while 60 seconds later is 10:12:12 and gives another.
    QCOMPARE(getpassword(at.addSecs(47)), getpassword(at));
    QVERIFY(getpassword(at.addSecs(60)) != getpassword(at));
    QCOMPARE(::serviceCode(at, "other"), QString("80674835"));
    QVERIFY(TestRoot::writeFile(app("Setting.ini"), "[security]\nservicecodekey=other\n"));
    // The settings object is held for the whole program, so it must be dropped before a key
    // written straight to the file can take effect.
    DeviceSettingIni::resetInstanceForTest();
    QCOMPARE(getpassword(at), QString("80674835"));
    for (int minute = 0; minute < 60; ++minute) {
        const QString code = getpassword(at.addSecs(60 * minute));
        QVERIFY(code.size() <= 8 && !code.isEmpty() && code.toULongLong() == code.toULongLong());
    }
}

void TestSystemPrep::exitCodes_data()
{
    QTest::addColumn<int>("loopResult");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("journal");
    // The command ends in a space after --root because the root does not exist yet when the rows
    // are built. exitCodes() appends its path.
    const QString restart = QCoreApplication::applicationFilePath() + " -qws -version --root ";
    QTest::newRow("651") << 651 << 651 << QStringList{"reboot"};
    // A restart ends with its own exit code 3 instead of the loop's result. The other results pass
    // through unchanged, and only 651 and 773 run a command.
    QTest::newRow("773") << 773 << 3 << QStringList{restart};
    QTest::newRow("0") << 0 << 0 << QStringList{};
    QTest::newRow("5") << 5 << 5 << QStringList{};
}

void TestSystemPrep::exitCodes()
{
    QFETCH(int, loopResult);
    QFETCH(int, exitCode);
    QFETCH(QStringList, journal);
    QCOMPARE(AppExit::afterEventLoop(loopResult), exitCode);
    if (loopResult == EventLoopExit::Restart)
        journal.first() += m_root->path();
    QCOMPARE(SystemCommand::journal(), journal);
}

void TestSystemPrep::singleInstance()
{
    // The socket file of an instance that ended without removing it.
    QVERIFY(TestRoot::writeFile(SystemPaths::map("/tmp/Corvianta1"), ""));
    // The leftover must not block the start: the first call takes the name although a file of that
    // name already exists.
    QVERIFY(checkOnly());
    QCOMPARE(instanceSocketName(), SystemPaths::map("/tmp/Corvianta1"));
    QElapsedTimer timer;
    timer.start();
    // The first call still holds the name, so a second one is refused even within the same
    // process. The time limit makes sure that the refusal does not wait for a connection to time
    // out.
    QVERIFY(!checkOnly());
    QVERIFY(timer.elapsed() < 500);
}

void TestSystemPrep::wiredNetworkFromTheSettings_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QStringList>("journal");
    QTest::newRow("off") << QByteArray("ConnectWay=0\nConnectType=2\nIP=10.0.0.5\n")
                         << QStringList{};
    QTest::newRow("static") << QByteArray(
                                   "ConnectWay=1\nConnectType=2\nIP=10.0.0.5\nMask=255.255.255.0\n")
                            << QStringList{"ifconfig eth0 down",
                                           "ifconfig eth0 10.0.0.5 netmask 255.255.255.0 up"};
    // An address with anything after it is not passed on. The port is taken down as for a good
    // address, but the command that would bring it up is left out.
    QTest::newRow("command in the address")
        << QByteArray("ConnectWay=1\nConnectType=2\nIP=\"10.0.0.5; reboot\"\nMask=255.255.255.0\n")
        << QStringList{"ifconfig eth0 down"};
    QTest::newRow("bad mask") << QByteArray("ConnectWay=1\nConnectType=2\nIP=10.0.0.5\nMask=-a\n")
                              << QStringList{"ifconfig eth0 down"};
    QTest::newRow("dhcp") << QByteArray("ConnectWay=1\nConnectType=1\nIP=1.1.1.1\n")
                          << QStringList{"udhcpc -i eth0", "ip route show dev eth0"};
}

void TestSystemPrep::wiredNetworkFromTheSettings()
{
    QFETCH(QByteArray, settings);
    QFETCH(QStringList, journal);
    QVERIFY(TestRoot::writeFile(app("Setting.ini"), "[NetConfig]\n" + settings));
    bool configured = false;
    StartupServices::configureWiredNetwork([&configured] { configured = true; });
    // The commands may still be running when configureWiredNetwork returns. The journal is
    // complete once the callback has been called, so it must not be read earlier.
    QTRY_VERIFY(configured);
    QCOMPARE(SystemCommand::journal(), journal);
    // DHCP stores the port's address as found (a host without eth0 has none).
    if (journal.value(0) == "udhcpc -i eth0")
        QCOMPARE(DeviceSettingIni::Instance()->getNetConfig().IP,
                 SocketThread::GetIPbyInterfacename("eth0"));
}

// Creates a QCoreApplication without a GUI, so these tests run on a machine without a display.
QTEST_GUILESS_MAIN(TestSystemPrep)
#include "tst_systemprep.moc"
