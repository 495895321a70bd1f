/*
 * Checks how ProjectInfo and TestInfo read, correct and save panel files. Most tests write a small
 * script into the folder of a TestRoot, load it and compare the fields; init() makes that root
 * anew each time. The disc code is shared state outside the root: setDiscCode() fills the
 * DravikCode instance, and discCodeWithoutCorrections() clears it again before the later tests
 * load their scripts. A test that sets a code must leave it cleared for those that follow.
 */
#include "config/syscfg.h"
#include "disc/dravikcode.h"
#include "panelchecks.h"
#include "run/projectinfo.h"
#include "testroot.h"

#include <QTest>

#include <memory>

namespace {

// Has CR LF line ends, a whole blood mark in the name, two mixing variants and one test of each
// method, so that a single load passes through all of these.
const QByteArray kExample = "#example_wholeblood\r\n"
                            "$${SETTEMP:37}{WISE:1}{SPEED:4000}{START:}{DELAY:20}{STOP:}*"
                            "{SETTEMP:37}{WISE:1}{SPEED:3000}{START:}{DELAY:25}{STOP:}\r\n"
                            "&GLU*0*12*26*0*7*1*40*20.5*-1.25*-1*-2*0*0.03*0\r\n"
                            "&ALT*1*20*29*0*1*5*900*-6000*2.5*1*-2*0*0*0.25\r\n";
// The two variants of kExample as loading returns them, without the leading "$$" and the "*"
// between them.
const QString kFirstMix = "{SETTEMP:37}{WISE:1}{SPEED:4000}{START:}{DELAY:20}{STOP:}";
const QString kSecondMix = "{SETTEMP:37}{WISE:1}{SPEED:3000}{START:}{DELAY:25}{STOP:}";

CorrectInfo correction(int method, int hole, int conthole, int wl1, int wl2)
{
    CorrectInfo c;
    c.method = method;
    c.hole = hole;
    c.conthole = conthole;
    c.wl1 = wl1;
    c.wl2 = wl2;
    c.k = 123.0; // factors are not applied to the tests
    c.b = 4.0;
    return c;
}

// A valid code makes loadFile() apply the corrections, the first to the first test line, the
// second to the second and so on.
void setDiscCode(const QVector<CorrectInfo>& corrections)
{
    DravikCode::Instance()->valid = true;
    DravikCode::Instance()->correctinfos = corrections;
}

} // namespace

class TestProjectInfo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void workedExample();
    void mixingVariants_data();
    void mixingVariants();
    void refusedFiles_data();
    void refusedFiles();
    void panelWithoutTests();
    void fileWithoutMixingLine();
    void shortAndLongTestLines();
    void numberFields_data();
    void numberFields();
    void discCodeCorrections();
    void discCodeWithoutCorrections();
    void setterRanges_data();
    void setterRanges();
    void saveAndLoadBack();
    void saveToUnwritablePath();

private:
    QString writeScript(const QByteArray& text);

    std::unique_ptr<TestRoot> m_root;
};

// Qt Test calls this before each test function and each data row, so no script file is left from
// the one before.
void TestProjectInfo::init()
{
    m_root = std::make_unique<TestRoot>();
}

// Each call overwrites the same file, so a test that needs two scripts at once has to name the
// second one itself.
QString TestProjectInfo::writeScript(const QByteArray& text)
{
    const QString path = m_root->app("panel.dvk");
    TestRoot::writeFile(path, text);
    return path;
}

void TestProjectInfo::workedExample()
{
    QString path = writeScript(kExample);
    ProjectInfo panel;
    QVERIFY(panel.loadFile(path));
    // The "_wholeblood" mark of the name line is gone.
    QCOMPARE(panel.name, QString("example"));
    QCOMPARE(panel.mix, kFirstMix);
    QCOMPARE(panel.tests.size(), 2);

    const TestInfo glu = panel.tests.first();
    QCOMPARE(glu.Name(), QString("GLU"));
    QCOMPARE(glu.method(), 0);
    QCOMPARE(glu.hole(), 12);
    QCOMPARE(glu.conthole(), 26);
    QCOMPARE(glu.wl1(), 0);
    QCOMPARE(glu.wl2(), 7);
    QCOMPARE(glu.llimit(), 1.0);
    QCOMPARE(glu.ulimit(), 40.0);
    QCOMPARE(glu.fac_k(), 20.5);
    QCOMPARE(glu.fac_b(), -1.25);
    // The exponents are kept beside the factors and not applied to them: k still reads 20.5, not
    // 2.05.
    QCOMPARE(glu.fac_k_exponent(), -1);
    QCOMPARE(glu.fac_b_exponent(), -2);
    QCOMPARE(glu.mode(), 0);
    QCOMPARE(glu.tres(), 0.03);
    QCOMPARE(glu.flexrange(), 0.0);
    // The unit is not part of the test line; it comes from the configuration by the test's name.
    QCOMPARE(glu.runit(), SysCfg::Instance()->getUnit("GLU"));
    QCOMPARE(glu.getSaveStr(), QString("GLU*0*12*26*0*7*1*40*20.5*-1.25*-1*-2*0*0.03*0"));
    // The wavelengths are stored as indexes and shown as lengths: 0 is 340nm and 7 is 700nm. The
    // %1 behind the report range takes the unit.
    QCOMPARE(glu.getStr(), QString("GLU|0|检测:12|对比:26|λ1:340nm|λ2:700nm|y=x*20.5+-1.25|-1|-2|"
                                   "报告范围:1-40%1|终点类型:0|阈值:0.03|范围:0")
                               .arg(glu.runit()));

    const TestInfo alt = panel.tests.last();
    QCOMPARE(alt.method(), 1);
    // Wavelength index 1.
    QCOMPARE(alt.Wl2(), QString("405nm"));
    QCOMPARE(alt.FAC_K(), QString("-6000"));
    QCOMPARE(alt.getSaveStr(), QString("ALT*1*20*29*0*1*5*900*-6000*2.5*1*-2*0*0*0.25"));
}

void TestProjectInfo::mixingVariants_data()
{
    QTest::addColumn<QString>("mixing");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("one variant, number 1") << "{A:}" << 1 << "{A:}";
    QTest::newRow("one variant, number 2") << "{A:}" << 2 << "{A:}";
    QTest::newRow("two, number 0") << "{A:}*{B:}" << 0 << "{A:}";
    QTest::newRow("two, number 1") << "{A:}*{B:}" << 1 << "{B:}";
    // Variants count from 0, so two of them have the numbers 0 and 1. A number outside the list,
    // negative ones included, gives the first variant instead of an error.
    QTest::newRow("two, number 2 falls back") << "{A:}*{B:}" << 2 << "{A:}";
    QTest::newRow("three, number 1") << "{A:}*{B:}*{C:}" << 1 << "{B:}";
    QTest::newRow("three, number 2") << "{A:}*{B:}*{C:}" << 2 << "{C:}";
    QTest::newRow("three, number 3") << "{A:}*{B:}*{C:}" << 3 << "{A:}";
    QTest::newRow("three, number -1") << "{A:}*{B:}*{C:}" << -1 << "{A:}";
    // An empty variant within the list is taken as it is; the fallback looks at the number, not at
    // the text.
    QTest::newRow("empty second variant") << "{A:}**{C:}" << 1 << "";
}

void TestProjectInfo::mixingVariants()
{
    QFETCH(QString, mixing);
    QFETCH(int, variant);
    // This script ends its lines with a bare line feed while kExample uses CR LF; loading accepts
    // both.
    QString path =
        writeScript("#p\n$$" + mixing.toUtf8() + "\n&TP*0*9*26*4*8*10*120*1*0*0*0*0*0*0\n");
    ProjectInfo panel;
    QVERIFY(panel.loadFile(path, variant));
    QTEST(panel.mix, "chosen");
}

void TestProjectInfo::refusedFiles_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("exists");
    QTest::newRow("missing") << QByteArray() << false;
    // Refused for having fewer than three lines, not for lacking a mixing line:
    // fileWithoutMixingLine() loads the same content with a blank line in between.
    QTest::newRow("two valid lines")
        << QByteArray("#p\n&TP*0*9*26*4*8*10*120*1*0*0*0*0*0*0\n") << true;
    // The "#" is there but no name follows it.
    QTest::newRow("nameless") << QByteArray("#\n$${A:}\n&TP*0*9*26*4*8*10*120*1*0*0*0*0*0*0\n")
                              << true;
    QTest::newRow("empty first line")
        << QByteArray("\n$${A:}\n&TP*0*9*26*4*8*10*120*1*0*0*0*0*0*0\n") << true;
}

// A refused file leaves the panel as it was.
void TestProjectInfo::refusedFiles()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, exists);
    // A good panel is loaded first, so that any field touched by the refused load would show.
    QString good = writeScript(kExample);
    ProjectInfo panel;
    QVERIFY(panel.loadFile(good));

    // A separate name, because panel.dvk already exists and the "missing" row needs a path without
    // a file.
    QString path = m_root->app("refused.dvk");
    if (exists)
        TestRoot::writeFile(path, text);
    QVERIFY(!panel.loadFile(path));
    QCOMPARE(panel.name, QString("example"));
    QCOMPARE(panel.mix, kFirstMix);
    QCOMPARE(panel.tests.size(), 2);
}

// Unlike a refused file, this one has a proper head and is read to the end before it fails for
// want of a test line. By then the old panel is gone: name, mixing script and tests are left
// empty, while panelid and codeversion, which the file does not carry, keep their values.
void TestProjectInfo::panelWithoutTests()
{
    QString good = writeScript(kExample);
    ProjectInfo panel;
    panel.panelid = 57;
    panel.codeversion = 2;
    QVERIFY(panel.loadFile(good));

    QString empty = m_root->app("empty.dvk");
    TestRoot::writeFile(empty, "#other\n$${B:}\nno tests here\n");
    QVERIFY(!panel.loadFile(empty));
    QVERIFY(panel.name.isEmpty());
    QVERIFY(panel.mix.isEmpty());
    QVERIFY(panel.tests.isEmpty());
    QCOMPARE(panel.panelid, 57);
    QCOMPARE(panel.codeversion, 2);
}

// A script without a mixing line keeps the mixing script the panel had; a
// later mixing line replaces an earlier one.
void TestProjectInfo::fileWithoutMixingLine()
{
    QString good = writeScript(kExample);
    ProjectInfo panel;
    QVERIFY(panel.loadFile(good));

    QString path = m_root->app("nomix.dvk");
    // The blank line counts towards the three lines a file needs and is otherwise skipped.
    TestRoot::writeFile(path, "#p\n\n&TP*0*9*26*4*8*10*120*1*0*0*0*0*0*0\n");
    QVERIFY(panel.loadFile(path));
    QCOMPARE(panel.name, QString("p"));
    QCOMPARE(panel.mix, kFirstMix);

    // The second mixing line stands behind the test line and still takes effect.
    TestRoot::writeFile(path, "#p\n$${A:}\n&TP*0*9*26*4*8*10*120*1*0*0*0*0*0*0\n$${B:}\n");
    QVERIFY(panel.loadFile(path));
    QCOMPARE(panel.mix, QString("{B:}"));
}

void TestProjectInfo::shortAndLongTestLines()
{
    // The first test line has 14 fields, one too few, and the second has 17. The short one is not
    // dropped but stays in the list as a default test, so the later tests keep their positions;
    // the long one is read up to its fifteenth field.
    QString path = writeScript("#p\n$${A:}\n"
                               "&TP*0*9*26*4*8*10*120*1*0*0*0*0*0\n"
                               "&ALB*0*8*26*5*7*10*70*49.4*-8.83*-1*-2*0*0.03*0*extra*more\n");
    ProjectInfo panel;
    QVERIFY(panel.loadFile(path));
    QCOMPARE(panel.tests.size(), 2);
    const TestInfo fourteen = panel.tests.first();
    QVERIFY(fourteen.Name().isEmpty());
    QCOMPARE(fourteen.hole(), 0);
    QCOMPARE(fourteen.conthole(), 29);
    QCOMPARE(fourteen.fac_k(), 1.0);
    QCOMPARE(fourteen.flexrange(), 0.01);
    QVERIFY(fourteen.runit().isEmpty());
    QCOMPARE(panel.tests.last().getSaveStr(),
             QString("ALB*0*8*26*5*7*10*70*49.4*-8.83*-1*-2*0*0.03*0"));

    // Again 14 fields: update() reports the failure and leaves the test unnamed.
    QString line = "ALB*0*8*26*5*7*10*70*49.4*-8.83*-1*-2*0*0.03";
    TestInfo test;
    QVERIFY(!test.update(line));
    QVERIFY(test.Name().isEmpty());
}

void TestProjectInfo::numberFields_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("hole");
    QTest::addColumn<double>("k");
    QTest::addColumn<int>("kExponent");
    QTest::newRow("plain") << "X*0*9*26*4*8*1*2*3.5*0*1*0*0*0*0" << 9 << 3.5 << 1;
    // A field that is no number reads as 0 and does not make update() fail; only the number of
    // fields does.
    QTest::newRow("text fields read 0") << "X*0*nine*26*4*8*1*2*k*0*e*0*0*0*0" << 0 << 0.0 << 0;
    QTest::newRow("empty fields read 0") << "X*0**26*4*8*1*2**0**0*0*0*0" << 0 << 0.0 << 0;
    // The value's own power of ten is worked out, giving 2500, while the exponent field stays a
    // separate -1.
    QTest::newRow("exponent form") << "X*0*9*26*4*8*1*2*2.5e3*0*-1*0*0*0*0" << 9 << 2500.0 << -1;
}

void TestProjectInfo::numberFields()
{
    QFETCH(QString, line);
    TestInfo test;
    QVERIFY(test.update(line));
    QCOMPARE(test.Name(), QString("X"));
    // QTEST reads the column as the type of its first argument, so that argument has to be the int
    // the column was declared with.
    QTEST(static_cast<int>(test.hole()), "hole");
    QTEST(test.fac_k(), "k");
    QTEST(test.fac_k_exponent(), "kExponent");
}

void TestProjectInfo::discCodeCorrections()
{
    setDiscCode({correction(1, 31, 29, 1, 3), correction(0, 14, 26, 10, 9)});
    // A third test line with only two corrections: it has no partner and is dropped, which leaves
    // two tests.
    QString path = writeScript(kExample + "&TP*0*9*26*4*8*10*120*146*12.5*0*-1*0*0.03*0\r\n");
    ProjectInfo panel;
    QVERIFY(panel.loadFile(path));
    QCOMPARE(panel.tests.size(), 2);

    // Hole 31 is refused: the script's hole stays, the rest applies.
    const TestInfo glu = panel.tests.first();
    QCOMPARE(glu.Name(), QString("GLU"));
    QCOMPARE(glu.hole(), 12);
    QCOMPARE(glu.conthole(), 29);
    QCOMPARE(glu.method(), 1);
    QCOMPARE(glu.wl1(), 1);
    QCOMPARE(glu.wl2(), 3);
    // Still the script's factor, not the 123 of the correction.
    QCOMPARE(glu.fac_k(), 20.5);

    // Wavelength 10 is refused, white (9) is taken.
    const TestInfo alt = panel.tests.last();
    QCOMPARE(alt.hole(), 14);
    QCOMPARE(alt.conthole(), 26);
    QCOMPARE(alt.method(), 0);
    // The refused 10 leaves the 0 of the script's line in place.
    QCOMPARE(alt.wl1(), 0);
    QCOMPARE(alt.wl2(), 9);
}

// A decoded code without corrections drops every test line.
void TestProjectInfo::discCodeWithoutCorrections()
{
    setDiscCode({});
    QString path = writeScript(kExample);
    ProjectInfo panel;
    // With no corrections there is no test left, so the load ends like that of a file without
    // tests.
    QVERIFY(!panel.loadFile(path));
    QVERIFY(panel.name.isEmpty());
    QVERIFY(panel.tests.isEmpty());

    // The same file loads in full once the code is cleared. This also frees the later tests from
    // the code set here.
    DravikCode::Instance()->clearInfo();
    QVERIFY(panel.loadFile(path));
    QCOMPARE(panel.tests.size(), 2);
}

// The rows sit at the edges of the ranges: 9 is the last wavelength, 29 the last hole and 1 the
// last method, and the next number up is refused.
void TestProjectInfo::setterRanges_data()
{
    QTest::addColumn<QString>("setter");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("taken");
    QTest::newRow("wl1 9") << "wl1" << 9 << true;
    QTest::newRow("wl1 10") << "wl1" << 10 << false;
    QTest::newRow("wl2 10") << "wl2" << 10 << false;
    QTest::newRow("hole 29") << "hole" << 29 << true;
    QTest::newRow("hole 30") << "hole" << 30 << false;
    QTest::newRow("control hole 30") << "conthole" << 30 << false;
    QTest::newRow("method 1") << "method" << 1 << true;
    QTest::newRow("method 2") << "method" << 2 << false;
    QTest::newRow("mode 2") << "mode" << 2 << false;
}

void TestProjectInfo::setterRanges()
{
    QFETCH(QString, setter);
    QFETCH(int, value);
    QFETCH(bool, taken);
    // The starting values differ from those the rows expect to be taken, so a setter that returns
    // true without storing anything is caught.
    QString line = "X*0*5*26*4*8*1*2*3*0*1*0*0*0*0";
    TestInfo test(line);
    const TestInfo before = test;
    const auto v = static_cast<unsigned char>(value);
    bool result = false;
    int after = 0;
    if (setter == "wl1") {
        result = test.setWl1(v);
        after = test.wl1();
    } else if (setter == "wl2") {
        result = test.setWl2(v);
        after = test.wl2();
    } else if (setter == "hole") {
        result = test.setHole(v);
        after = test.hole();
    } else if (setter == "conthole") {
        result = test.setContHole(v);
        after = test.conthole();
    } else if (setter == "method") {
        result = test.setMethod(v);
        after = test.method();
    } else {
        result = test.setMode(v);
        after = test.mode();
    }
    QCOMPARE(result, taken);
    // A refused value must leave the whole line unchanged, not just the field it was meant for.
    if (taken)
        QCOMPARE(after, value);
    else
        QCOMPARE(test.getSaveStr(), before.getSaveStr());
}

void TestProjectInfo::saveAndLoadBack()
{
    QString path = writeScript(kExample);
    ProjectInfo panel;
    QVERIFY(panel.loadFile(path, 1));
    QCOMPARE(panel.mix, kSecondMix);

    const QString saved = m_root->app("saved.dvk");
    QVERIFY(panel.saveFile(saved));
    // Only the chosen variant is written, so the file has a single one and a later load with the
    // default number finds it. The whole blood mark is not restored, and the lines end with a bare
    // line feed although the source had CR LF.
    QCOMPARE(TestRoot::readFile(saved),
             QByteArray("#example\n$$" + kSecondMix.toUtf8() +
                        "\n&GLU*0*12*26*0*7*1*40*20.5*-1.25*-1*-2*0*0.03*0\n"
                        "&ALT*1*20*29*0*1*5*900*-6000*2.5*1*-2*0*0*0.25\n"));
    verifyLoadsBackAs(saved, panel);
}

void TestProjectInfo::saveToUnwritablePath()
{
    QString path = writeScript(kExample);
    ProjectInfo panel;
    QVERIFY(panel.loadFile(path));
    // Missing folders are not created; the save just returns false.
    QVERIFY(!panel.saveFile(m_root->app("no/such/folder/panel.dvk")));
}

QTEST_GUILESS_MAIN(TestProjectInfo)
#include "tst_projectinfo.moc"
