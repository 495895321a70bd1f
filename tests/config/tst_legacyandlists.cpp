// The legacy "syscfg.cfg" migration (GB2312 fixtures made with iconv), the
// age-group look-up, the wavelength names and the text list files.

#include "config/cfgencrypt.h"
#include "config/cfgfile.h"
#include "config/devicesettingini.h"
#include "config/syscfg.h"
#include "refrange/referencerangeinterface.h"
#include "store/sqliteinterface.h"
#include "testroot.h"
#include "tooling.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

#include <memory>

namespace {

// Covers the move of syscfg.cfg into Setting.ini, the reference limits by age, the wavelength
// names and the list files of CfgFile. The migration runs inside SysCfg::Instance(), so a test has
// to put the legacy file in place before its first call and then checks Setting.ini and whether
// the old file is gone. gb2312() pipes UTF-8 text through the iconv tool, which gives fixtures in
// the encoding of the old files. Each test function has its own TestRoot, and resetStores()
// imitates a restart within one test.
QByteArray gb2312(const QString& text)
{
    return runTool("iconv", {"-f", "UTF-8", "-t", "GB2312"}, text.toUtf8());
}

} // namespace

class TestLegacyAndLists : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestRoot> root;
    QString legacyPath() const { return root->app("syscfg.cfg"); }
    void resetStores()
    {
        SysCfg::resetInstanceForTest();
        DeviceSettingIni::resetInstanceForTest();
        ReferenceRangeInterface::resetInstanceForTest();
        SqliteInterface::resetInstanceForTest();
    }

private slots:
    void init() { root = std::make_unique<TestRoot>(); }
    void cleanup() { root.reset(); }

    void legacyThreeLines();
    void legacyFourLinesAfterOlderSettings();
    void legacyKeptWhenSettingsCannotBeWritten();
    void legacyWrongLineCount_data();
    void legacyWrongLineCount();
    void ageGroups_data();
    void ageGroups();
    void limitsFromTheReferenceRanges();
    void wavelengthNames();

    void listFileMissingEmptyAndUnterminated();
    void listFileScrambledRoundTrip();
    void listFileCannotOpen();
    void listFileWriteFails();
};

void TestLegacyAndLists::legacyThreeLines()
{
    const QByteArray fixture = gb2312("1\n北京宠物医院\n0\n");
    // Empty output would mean that iconv did not run, and output equal to the UTF-8 text that
    // nothing was converted. Either way the fixture would not test the decoding.
    QVERIFY(!fixture.isEmpty());
    QVERIFY(fixture != QString("北京宠物医院").toUtf8());
    QVERIFY(TestRoot::writeFile(legacyPath(), fixture));
    SysCfg::Instance();
    QVERIFY(!QFile::exists(legacyPath()));
    const QMap<QString, QString> file = parseIni(root->app("Setting.ini"));
    // The lines are taken by position: print tips, report title, print type. The three-line form
    // has no upload date, so that key ends up empty.
    QCOMPARE(file.value("print/printtips"), QString("1"));
    QCOMPARE(file.value("print/printtype"), QString("0"));
    QCOMPARE(file.value("report/phone"), QString());
    QCOMPARE(file.value("report/dealer"), QString());
    QCOMPARE(file.value("lastupload/lastuploaddate"), QString());
    // A new instance has to decode the title from the file.
    DeviceSettingIni::resetInstanceForTest();
    QCOMPARE(DeviceSettingIni::Instance()->getHosptialinfo().reporttitle, QString("北京宠物医院"));
}

void TestLegacyAndLists::legacyFourLinesAfterOlderSettings()
{
    QVERIFY(TestRoot::writeFile(root->app("Setting.ini"),
                                "[report]\nphone=123\ndealer=old\n[sound]\nvolume=0\n"));
    // The four-line form adds the last upload date. It also has CRLF line ends, which must not
    // stick to the values, and a first line that is no number, which is read as 0.
    QVERIFY(TestRoot::writeFile(legacyPath(), gb2312("x\r\n诊所\r\n1\r\n2019-05-01\r\n")));
    SysCfg::Instance();
    DeviceSettingIni* s = DeviceSettingIni::Instance();
    QCOMPARE(s->getPrinttips(), 0);
    QCOMPARE(s->getPrinttype(), 1);
    QCOMPARE(s->getHosptialinfo().reporttitle, QString("诊所"));
    // The migration empties the phone number of the older Setting.ini, while the volume, which it
    // does not cover, stays as it was.
    QCOMPARE(s->getHosptialinfo().phone, QString());
    QCOMPARE(s->getLastuploaddate(), QString("2019-05-01"));
    QCOMPARE(s->getVolume(), 0);
}

void TestLegacyAndLists::legacyKeptWhenSettingsCannotBeWritten()
{
    // A folder in place of the settings file makes every write fail.
    QVERIFY(QDir().mkpath(root->app("Setting.ini") + "/blocked"));
    const QByteArray fixture = gb2312("1\n诊所\n0\n");
    QVERIFY(TestRoot::writeFile(legacyPath(), fixture));
    SysCfg::Instance();
    // The old file may go only after its values are stored. Deleting it after a failed write would
    // lose them, so it must still be there byte for byte.
    QCOMPARE(TestRoot::readFile(legacyPath()), fixture);

    // Once the settings can be written, the next start carries it over.
    QVERIFY(QDir(root->app("Setting.ini")).removeRecursively());
    // Without the reset, Instance() would return the existing object and the migration would not
    // run a second time.
    resetStores();
    SysCfg::Instance();
    QVERIFY(!QFile::exists(legacyPath()));
    QCOMPARE(DeviceSettingIni::Instance()->getHosptialinfo().reporttitle, QString("诊所"));
}

void TestLegacyAndLists::legacyWrongLineCount_data()
{
    // Three and four lines are the accepted forms, so the rows lie just outside them, with the
    // empty file as the extreme case.
    QTest::addColumn<QString>("text");
    QTest::newRow("two lines") << "1\n诊所\n";
    QTest::newRow("five lines") << "1\n诊所\n0\n2019\nextra\n";
    QTest::newRow("empty") << "";
}

void TestLegacyAndLists::legacyWrongLineCount()
{
    QFETCH(QString, text);
    QVERIFY(TestRoot::writeFile(legacyPath(), gb2312(text)));
    SysCfg::Instance();
    // A file with a wrong line count is removed as well, but none of its values are taken: the
    // leading 1 of the first two rows does not become the print tips setting.
    QVERIFY(!QFile::exists(legacyPath()));
    QCOMPARE(DeviceSettingIni::Instance()->getPrinttips(), 0);
    QCOMPARE(DeviceSettingIni::Instance()->getHosptialinfo().reporttitle, QString());
    QCOMPARE(DeviceSettingIni::Instance()->getPrinttype(), 0); // the first-run value
}

void TestLegacyAndLists::ageGroups_data()
{
    QTest::addColumn<int>("age");
    QTest::addColumn<QString>("group");
    // Ages are in days and the adult group starts at 210, so 209 and 210 test both sides of the
    // limit. Only -1 means that no age was given and counts as adult; -2 is compared like a normal
    // number and comes out as young.
    QTest::newRow("209") << 209 << "young";
    QTest::newRow("210") << 210 << "adult";
    QTest::newRow("-1 not given") << -1 << "adult";
    QTest::newRow("0") << 0 << "young";
    QTest::newRow("-2") << -2 << "young";
    QTest::newRow("10 years") << 3650 << "adult";
}

void TestLegacyAndLists::ageGroups()
{
    QFETCH(int, age);
    QFETCH(QString, group);
    QCOMPARE(SysCfg::ageGroup(age), group);
}

void TestLegacyAndLists::limitsFromTheReferenceRanges()
{
    SysCfg* cfg = SysCfg::Instance();
    ReferenceRangeInterface* ranges = ReferenceRangeInterface::Instance();
    const QStringList species = ranges->getSpecies();
    QVERIFY(!species.isEmpty());

    QMap<QString, QVariant> young, adult, direct;
    QVERIFY(cfg->getLimitMap(species.first(), "male", 30, young));
    QVERIFY(cfg->getLimitMap(species.first(), "male", -1, adult));
    QVERIFY(ranges->getReferenceRange(species.first(), "male", "adult", direct));
    // Age -1 must lead to the same table as asking for the adult group by name.
    QCOMPARE(adult, direct);
    QVERIFY(!adult.isEmpty());

    const QString analyte = adult.firstKey();
    const QVariantList limits = adult.value(analyte).toList();
    // 400 days is above the limit of 210, so this reads the same adult entry as above. In each
    // entry index 0 is the unit, and 1 and 2 are the two numbers of the pair.
    const QPair<double, double> pair = cfg->getLimitPair(species.first(), "male", 400, analyte);
    QCOMPARE(pair.first, limits.at(1).toDouble());
    QCOMPARE(pair.second, limits.at(2).toDouble());
    QCOMPARE(cfg->getUnit(analyte), limits.at(0).toString());
    QCOMPARE(cfg->getUnit_u(analyte), cfg->getUnit(analyte));
    QCOMPARE(cfg->getUnit("NOSUCH"), QString());

    QMap<QString, QVariant> unknown{{"stale", 1}};
    // For an unknown species the call returns false but still replaces the map: old entries go and
    // the plain unit ranges take their place. A caller that ignores the result therefore gets
    // units without limits for that species.
    QVERIFY(!cfg->getLimitMap("no such species", "male", 400, unknown));
    QVERIFY(!unknown.contains("stale"));
    QCOMPARE(unknown, ranges->unitRanges());
    QCOMPARE(cfg->getLimitPair("no such species", "male", 400, analyte), qMakePair(0.0, 0.0));
}

void TestLegacyAndLists::wavelengthNames()
{
    const QStringList names = {"340nm", "405nm", "450nm", "505nm", "546nm",
                               "600nm", "630nm", "700nm", "800nm", "WHT"};
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(SysCfg::Instance()->getWL(i), names.at(i));
    // 10 is the first index past the ten names. Indexes outside the list give an empty string.
    QCOMPARE(SysCfg::Instance()->getWL(10), QString());
    QCOMPARE(SysCfg::Instance()->getWL(-1), QString());
}

void TestLegacyAndLists::listFileMissingEmptyAndUnterminated()
{
    QStringList list{"kept"};
    // Load() returns 0 for a missing file, 1 when it has read one and 2 when the file cannot be
    // opened. The list changes only in the case of 1, so a caller keeps its defaults when there is
    // no file.
    QCOMPARE(CfgFile::Load(list, "./missing.txt", false), 0);
    QCOMPARE(list, QStringList{"kept"});

    QVERIFY(TestRoot::writeFile(root->app("empty.txt"), ""));
    QCOMPARE(CfgFile::Load(list, "./empty.txt", false), 1);
    QVERIFY(list.isEmpty());

    QVERIFY(TestRoot::writeFile(root->app("lines.txt"), "first\r\n\nthird\nlast"));
    // The carriage return is dropped, the empty line in the middle is kept as an entry, and the
    // last line counts although no line end follows it.
    QCOMPARE(CfgFile::Load(list, "./lines.txt", false), 1);
    QCOMPARE(list, (QStringList{"first", "", "third", "last"}));

    QStringList nothing;
    QCOMPARE(CfgFile::Save(nothing, "./saved.txt", false), 1);
    QCOMPARE(TestRoot::readFile(root->app("saved.txt")), QByteArray());
}

void TestLegacyAndLists::listFileScrambledRoundTrip()
{
    QStringList lines{"ALB 1.234 0.567", "", "血清 plain", "x"};
    // The tilde is the last printable ASCII character and the braces lie just below it, so this
    // line tests the upper edge of the scrambling. The empty entry must survive too.
    QStringList ascii{"ALB 1.234 0.567", "", "x", "~~~ {edge} ~~~"};
    QCOMPARE(CfgFile::Save(ascii, "./data/../scrambled.txt", true), 1);
    const QByteArray raw = TestRoot::readFile(root->app("scrambled.txt"));
    QVERIFY(!raw.contains("ALB"));
    QStringList back;
    QCOMPARE(CfgFile::Load(back, "./scrambled.txt", true), 1);
    QCOMPARE(back, ascii);
    // Read without unscrambling: the lines as they are in the file.
    QCOMPARE(CfgFile::Load(back, "./scrambled.txt", false), 1);
    // Each line is scrambled by itself and the line ends stay plain, which is why an unscrambled
    // read still finds the same number of lines.
    QCOMPARE(back.first(), CfgEncrypt::scramble(ascii.first()));
    QCOMPARE(back.size(), ascii.size());

    QCOMPARE(CfgFile::Save(lines, "./plain.txt", false), 1);
    QCOMPARE(TestRoot::readFile(root->app("plain.txt")),
             QString("ALB 1.234 0.567\n\n血清 plain\nx\n").toUtf8());
}

void TestLegacyAndLists::listFileCannotOpen()
{
    QStringList list{"kept"};
    QVERIFY(QDir().mkpath(root->app("folder.txt")));
    // A folder exists but cannot be opened as a file, so the result is 2 and not the 0 of a
    // missing file.
    QCOMPARE(CfgFile::Load(list, "./folder.txt", false), 2);
    QCOMPARE(list, QStringList{"kept"});
    QCOMPARE(CfgFile::Save(list, "./folder.txt", false), 2);
}

void TestLegacyAndLists::listFileWriteFails()
{
    // A file-size limit makes the writes fail once the file is open, as a
    // full disc would.
    const QStringList lines(200, QString(100, 'x'));
    QStringList list = lines;
    rlimit old{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &old) == 0);
    // By default SIGXFSZ ends the process when a write passes the limit. With the signal ignored,
    // the write returns an error that Save() can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // 200 lines of 100 characters need 20200 bytes with their line ends, so the limit is reached
    // partway. Only the soft limit is lowered, which lets the process raise it again without
    // special rights.
    small.rlim_cur = 4096;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not write .*big.txt"));
    const int result = CfgFile::Save(list, "./big.txt", false);
    // Limit and handler are restored before the result is compared, because a failing QCOMPARE
    // leaves the function at once and later tests would run under the small limit.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previousHandler);
    QCOMPARE(result, 2);
    QCOMPARE(CfgFile::Save(list, "./big.txt", false), 1);
    QStringList back;
    QCOMPARE(CfgFile::Load(back, "./big.txt", false), 1);
    QCOMPARE(back, lines);
}

QTEST_GUILESS_MAIN(TestLegacyAndLists)
#include "tst_legacyandlists.moc"
