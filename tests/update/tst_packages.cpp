// The update packages in the installation folder: their names, the search
// for one, the version rule, the release notes read out of a real 7z
// archive, and the package that start-up offers to install.
#include "testroot.h"

#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "config/startmode.h"
#include "shell/pendingupdate.h"
#include "update/autoupdateinstance.h"
#include "update/updateinterface.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

namespace {

// The content is plain text, enough for tests that look only at names. QVERIFY leaves the
// enclosing function with a bare return, so this helper has to return void.
void touch(const TestRoot& root, const QString& name)
{
    QVERIFY(TestRoot::writeFile(root.app(name), "package"));
}

// A software package holding "changelog.json", packed by the real 7za.
bool packWithChangelog(const TestRoot& root, const QString& name, const QByteArray& changelog)
{
    // Removed when the function returns, which is after 7za has been waited for.
    QTemporaryDir staging;
    if (!TestRoot::writeFile(staging.filePath(QStringLiteral("changelog.json")), changelog))
        return false;
    QProcess zip;
    // Running inside the staging folder lets 7za be given the bare file name, so the entry is
    // stored as "changelog.json" with no folder in front.
    zip.setWorkingDirectory(staging.path());
    zip.start(QStringLiteral("7za"),
              {QStringLiteral("a"), root.app(name), QStringLiteral("changelog.json")});
    // waitForFinished also gives false when 7za could not be started, so a machine without it on
    // the path fails the caller's QVERIFY.
    return zip.waitForFinished(20000) && zip.exitCode() == 0;
}

// EN has two changes and ZH one, so the expected notes show both which language was read and how
// several entries are numbered.
const QByteArray kChangelog =
    R"({"EN":{"changes":["Faster start","Clearer prompts"],"version":"4.1.38.10"},)"
    R"("ZH":{"changes":["启动更快"],"version":"4.1.38.10"}})";

} // namespace

// QtTest runs the private slots as tests, and init() before every test function and every data
// row. Each case therefore works on its own TestRoot, held in m_root until the next init()
// replaces it.
class TestPackages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void nameFields_data();
    void nameFields();
    void findsByTagMakerAndLanguage();
    void versionRule_data();
    void versionRule();
    void changelogOfTheLanguage();
    void changelogNeedsTheRightPackage();
    void clearRemovesOnlyPackages();
    void pendingUpdate_data();
    void pendingUpdate();
    void pendingSoftwareCarriesItsNotes();
    void idleKindInstallsNothing();

private:
    std::unique_ptr<TestRoot> m_root;
};

void TestPackages::init()
{
    m_root = std::make_unique<TestRoot>();
}

void TestPackages::nameFields_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("fields"); // maker, tag, language, version, digest
    QTest::newRow("five fields") << "VEXTAL_CV4_ZH_4.1.38.10_A1B2.7z"
                                 << QStringList{"VEXTAL", "CV4", "ZH", "4.1.38.10", "A1B2"};
    // Any count other than five leaves all the fields blank rather than filling the ones that
    // could be read.
    QTest::newRow("four fields") << "VEXTAL_CV4_ZH_4.1.38.10.7z" << QStringList{"", "", "", "", ""};
    QTest::newRow("six fields") << "A_B_C_D_E_F.7z" << QStringList{"", "", "", "", ""};
    // Empty parts still count: this name splits into "", "CMCU", "", "0105" and "", which makes
    // five, so the tag and version are kept.
    QTest::newRow("empty digest") << "_CMCU__0105_.7z" << QStringList{"", "CMCU", "", "0105", ""};
}

void TestPackages::nameFields()
{
    QFETCH(QString, name);
    QFETCH(QStringList, fields);
    const UpdatesFile file = updateInterface::AnaylzeFileName(name);
    // The file name is handed back whole even when the fields were refused.
    QCOMPARE(file.fileName, name);
    // The extra parentheses are needed because the preprocessor would take the commas inside the
    // braces as separators between macro arguments.
    QCOMPARE((QStringList{file.maker, file.productTag, file.language, file.version, file.md5}),
             fields);
}

void TestPackages::findsByTagMakerAndLanguage()
{
    // Each digest is different, so comparing md5 below tells exactly which file the search picked.
    touch(*m_root, "OTHER_CFPGA_ZH_0302_D1.7z");
    touch(*m_root, "X_CFPGALA_EN_0303_D2.7z");
    touch(*m_root, "VEXTAL_CV4_EN_4.1.38.10_D3.7z");
    touch(*m_root, "VEXTAL_CV4_ZH_4.1.38.11_D4.7z");
    touch(*m_root, "VEXTAL_CMCU_ZH_0106_.7z");
    const QString dir = m_root->app();
    // The search takes tag, maker, language, while the file name is ordered maker, tag, language.
    QCOMPARE(updateInterface::FindUpdateFile(dir, "CV4", "VEXTAL", "ZH").md5, QString("D4"));
    QCOMPARE(updateInterface::FindUpdateFile(dir, "CV4", "VEXTAL", "EN").md5, QString("D3"));
    // OTHER has a package here, but for CFPGA; all the given criteria must match the same file,
    // and a failed search returns an empty fileName.
    QCOMPARE(updateInterface::FindUpdateFile(dir, "CV4", "OTHER", "ZH").fileName, QString());
    // Any maker and language; "CFPGALA" is not the tag "CFPGA".
    QCOMPARE(updateInterface::FindUpdateFile(dir, "CFPGA", {}, {}).md5, QString("D1"));
    QCOMPARE(updateInterface::FindUpdateFile(dir, "CFPGALA", {}, {}).md5, QString("D2"));
    // A package without a digest is not taken.
    QCOMPARE(updateInterface::FindUpdateFile(dir, "CMCU", {}, {}).fileName, QString());
}

void TestPackages::versionRule_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("newer");
    // Parts are compared as numbers: 10 is above 9, although "10" sorts before "9" as text.
    QTest::newRow("10 after 9") << "4.1.37.10"
                                << "4.1.37.9" << true;
    // The first differing part decides: 2 beats 1, and the 0.0 against 37.7 behind it no longer
    // matters.
    QTest::newRow("minor") << "4.2.0.0"
                           << "4.1.37.7" << true;
    QTest::newRow("itself") << "4.1.37.7"
                            << "4.1.37.7" << false;
    QTest::newRow("missing part is 0") << "4.1.38"
                                       << "4.1.37.7" << true;
    QTest::newRow("longer than its prefix") << "1.2.1"
                                            << "1.2" << true;
    QTest::newRow("prefix of a longer one") << "1.2"
                                            << "1.2.1" << false;
    // The missing fourth part counts as 0, so the two are equal, and equal is not newer.
    QTest::newRow("shorter equal") << "4.1.37"
                                   << "4.1.37.0" << false;
    QTest::newRow("empty") << ""
                           << "4.1.37.7" << false;
    QTest::newRow("older") << "4.1.37.6"
                           << "4.1.37.7" << false;
}

void TestPackages::versionRule()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, newer);
    QCOMPARE(autoUpdateInstance::compareSoftVersion(a, b), newer);
}

void TestPackages::changelogOfTheLanguage()
{
    QVERIFY(packWithChangelog(*m_root, "VEXTAL_CV4_EN_4.1.38.10_D3.7z", kChangelog));
    InterfaceLanguage::set(InterfaceLanguage::EN);
    QString notes = QStringLiteral("kept ");
    QVERIFY(updateInterface::SetChangelog(notes));
    // The version heading goes in front of the text passed in and the numbered changes go behind
    // it, which is why "kept " ends up in the middle. The heading is Chinese in the English
    // interface too.
    QCOMPARE(notes,
             QStringLiteral("4.1.38.10 更新说明:\nkept 1. Faster start\n2. Clearer prompts\n"));
}

void TestPackages::changelogNeedsTheRightPackage()
{
    QVERIFY(packWithChangelog(*m_root, "VEXTAL_CV4_EN_4.1.38.10_D3.7z", kChangelog));
    QString notes = QStringLiteral("unchanged");
    // The Chinese interface wants a "ZH" package.
    InterfaceLanguage::set(InterfaceLanguage::CH);
    QVERIFY(!updateInterface::SetChangelog(notes));
    QCOMPARE(notes, QStringLiteral("unchanged"));
    // Not an archive at all.
    touch(*m_root, "VEXTAL_CV4_ZH_4.1.38.10_D4.7z");
    // The name now matches the language, so the refusal comes from the content; the caller's text
    // must survive this failure as well.
    QVERIFY(!updateInterface::SetChangelog(notes));
    QCOMPARE(notes, QStringLiteral("unchanged"));
}

void TestPackages::clearRemovesOnlyPackages()
{
    touch(*m_root, "a.7z");
    touch(*m_root, "b.7z");
    touch(*m_root, "Corvianta_606.hex");
    updateInterface::Clear7zFiles();
    QCOMPARE(QDir(m_root->app()).entryList({"*.7z"}, QDir::Files), QStringList());
    QVERIFY(QFile::exists(m_root->app("Corvianta_606.hex")));
}

void TestPackages::pendingUpdate_data()
{
    QTest::addColumn<QStringList>("keys"); // soft, h606, FPGA, Hardware/FPGA
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("fastboot");
    // Compared with int(offer.kind), so the rows depend on the enum's values: 0 nothing, 1
    // software, 2 board firmware, 3 FPGA.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("package");
    QTest::addColumn<QString>("digest");
    // The clearPackages flag of the offer. The rows check only the flag, not whether files are
    // gone from the folder.
    QTest::addColumn<bool>("cleared");

    const QStringList none{"", "", "", "0"};
    QTest::newRow("nothing pending clears packages")
        << none << QStringList{"stale.7z"} << false << 0 << ""
        << "" << true;
    QTest::newRow("software from its package")
        << QStringList{"4.1.38", "", "", "0"} << QStringList{"VEXTAL_CV4_ZH_4.1.38.10_D1.7z"}
        << false << 1 << "VEXTAL_CV4_ZH_4.1.38.10_D1.7z"
        << "D1" << false;
    // The versioned package is passed over and the fixed name is offered instead. Its digest is
    // empty because that name carries none.
    QTest::newRow("software package ending in 9 falls to the fixed name")
        << QStringList{"4.1.38", "", "", "0"}
        << QStringList{"VEXTAL_CV4_ZH_4.1.37.9_D1.7z", "CorviantaV4_arm_zh.7z"} << false << 1
        << "CorviantaV4_arm_zh.7z"
        << "" << false;
    QTest::newRow("software not newer than the program")
        << QStringList{"4.1.37.7", "", "", "0"} << QStringList{"CorviantaV4_arm_zh.7z"} << false
        << 0 << ""
        << "" << true;
    QTest::newRow("software key without its package")
        << QStringList{"4.1.38", "", "", "0"} << QStringList{} << false << 0 << ""
        << "" << true;
    // The test passes 0104 as the board's version. The key equals it, so the package's own 0105 is
    // what makes this an offer.
    QTest::newRow("board firmware newer than the board")
        << QStringList{"", "0104", "", "0"} << QStringList{"X_CMCU_ZH_0105_D2.7z"} << false << 2
        << "X_CMCU_ZH_0105_D2.7z"
        << "D2" << false;
    // The reverse case: the package is at 0104 like the board, but the key 0105 is newer, and that
    // is enough to offer the package found.
    QTest::newRow("board package equal, key newer: that package")
        << QStringList{"", "0105", "", "0"} << QStringList{"X_CMCU_ZH_0104_D2.7z"} << false << 2
        << "X_CMCU_ZH_0104_D2.7z"
        << "D2" << false;
    // Nothing is offered, yet the package and digest stay filled in and clearing is not asked for.
    // Callers must go by kind, not by a non-empty package.
    QTest::newRow("board package equal, key equal: nothing")
        << QStringList{"", "0104", "", "0"} << QStringList{"X_CMCU_ZH_0104_D2.7z"} << false << 0
        << "X_CMCU_ZH_0104_D2.7z"
        << "D2" << false;
    QTest::newRow("board fixed name when the key is newer")
        << QStringList{"", "0105", "", "0"} << QStringList{"Corvianta_606.7z"} << false << 2
        << "Corvianta_606.7z"
        << "" << false;
    // The fixed name is reported even though no such file exists; kind 0 is what says there is
    // nothing to install.
    QTest::newRow("board key newer but no package")
        << QStringList{"", "0105", "", "0"} << QStringList{} << false << 0 << "Corvianta_606.7z"
        << "" << false;
    // Hardware value 2 selects the "_LA" name, and the key 0303 is newer than the 0302 passed in
    // as the FPGA version.
    QTest::newRow("FPGA of the large board")
        << QStringList{"", "", "0303", "2"} << QStringList{"Corvianta_FPGA_LA.7z"} << false << 3
        << "Corvianta_FPGA_LA.7z"
        << "" << false;
    // Key and package would do for an offer; quick start alone suppresses it, and clearing is then
    // asked for.
    QTest::newRow("FPGA in quick start is not offered")
        << QStringList{"", "", "0303", "0"} << QStringList{"Corvianta_FPGA.7z"} << true << 0 << ""
        << "" << true;
}

void TestPackages::pendingUpdate()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, files);
    QFETCH(bool, fastboot);
    QFETCH(int, kind);
    QFETCH(QString, package);
    QFETCH(QString, digest);
    QFETCH(bool, cleared);
    // The settings object is shared by all rows, so each row writes all four keys and the start
    // mode; otherwise a value from the row before would leak in.
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    settings->setUpdate_soft(keys.at(0));
    settings->setUpdate_h606(keys.at(1));
    settings->setUpdate_FPGA(keys.at(2));
    settings->setFPGA(keys.at(3).toInt());
    StartMode::setFastBoot(fastboot);
    for (const QString& file : files)
        touch(*m_root, file);

    const PendingUpdate offer = PendingUpdate::find(QStringLiteral("0104"), QStringLiteral("0302"));
    QCOMPARE(int(offer.kind), kind);
    // The package is left unchecked only when no offer and no name are expected. Rows with kind 0
    // and a name still compare it.
    if (kind != 0 || !package.isEmpty())
        QCOMPARE(offer.package, package);
    QCOMPARE(offer.digest, digest);
    QCOMPARE(offer.clearPackages, cleared);
}

void TestPackages::pendingSoftwareCarriesItsNotes()
{
    QVERIFY(packWithChangelog(*m_root, "VEXTAL_CV4_ZH_4.1.38.10_D1.7z", kChangelog));
    // This key stays set for both searches below; only the files in the folder change between
    // them.
    DeviceSettingIni::Instance()->setUpdate_soft(QStringLiteral("4.1.38.10"));
    PendingUpdate offer = PendingUpdate::find({}, {});
    QCOMPARE(offer.notes, QStringLiteral("4.1.38.10 更新说明:\n1. 启动更快\n"));

    // The fixed-name package takes its notes from version.xml.
    QVERIFY(QFile::remove(m_root->app("VEXTAL_CV4_ZH_4.1.38.10_D1.7z")));
    touch(*m_root, "CorviantaV4_arm_zh.7z");
    QVERIFY(TestRoot::writeFile(
        m_root->app("version.xml"),
        R"(<root><ch><Corvianta1><item key="V4soft" value="Neue Funktionen"/></Corvianta1></ch></root>)"));
    offer = PendingUpdate::find({}, {});
    QCOMPARE(offer.package, QStringLiteral("CorviantaV4_arm_zh.7z"));
    // The text from version.xml is taken as it stands, with no version heading or numbering.
    QCOMPARE(offer.notes, QStringLiteral("Neue Funktionen"));
}

void TestPackages::idleKindInstallsNothing()
{
    QSignalSpy failed(autoUpdateInstance::Instance(), &autoUpdateInstance::Signals_updateFailed);
    QSignalSpy succeeded(autoUpdateInstance::Instance(),
                         &autoUpdateInstance::Signals_updateSuccessed);
    // Set to something other than UPDATE_NONE first, so the last check proves that the call itself
    // resets it.
    updateInterface::Instance()->currentType = UPDATE_SOFT;
    autoUpdateInstance::Instance()->extractAndCheMd5File(UPDATE_NONE);
    QCOMPARE(failed.count() + succeeded.count(), 0);
    QCOMPARE(updateInterface::Instance()->currentType, UPDATE_NONE);
}

// Q_OBJECT is used in a .cpp file, so the generated moc file has to be included after the class.
QTEST_MAIN(TestPackages)
#include "tst_packages.moc"
