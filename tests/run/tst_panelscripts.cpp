/*
 * Checks the bundled panel scripts against the panel table of the result database and against what
 * the run and the disc code expect of them. expectedScripts() supplies the script names that the
 * checks walk through; rawLines() gives a script's text as stored and load() gives it as
 * ProjectInfo reads it, so the two views can be compared. The slots run in the order of their
 * declaration. The last one fills the shared DravikCode instance, which changes how scripts load,
 * so checks of plain scripts belong before it.
 */
#include "disc/dravikcode.h"
#include "panelchecks.h"
#include "run/projectinfo.h"
#include "store/dbschema.h"
#include "testroot.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QResource>
#include <QSet>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

const QString kAging = QStringLiteral("laohua");
// The mark of a whole blood script, both at the end of its file name and in its name line; loading
// strips it from the panel name.
const QString kWholeBlood = QStringLiteral("_wholeblood");
// Seeded in the result database, but no script of this program.
const QString kUnbundled = QStringLiteral("dazonghejiancha");
// The alternative script of panel 84, with the name of that panel.
const QString kAlternative = QStringLiteral("ningxue4xiang1");

// Entries that carry coefficients only and take no reading of their own.
const QStringList kDerived = {"FIB1", "TBIL1", "TBIL2", "DBIL1", "DBIL2"};

// oneRulePerAssay() compares this list with the names found in the scripts, so a name must be
// added or removed here together with its last or first use in a script.
const QStringList kTestNames = {
    "ALB",  "ALB1", "ALB2",   "ALP",   "ALT",   "AMY",   "APTT",   "AST",   "BUN",   "CHOL",  "CK",
    "CM",   "CRE",  "Ca",     "Ca(2)", "Ca(3)", "Cl-",   "Cl-(2)", "DBIL",  "DBIL1", "DBIL2", "FIB",
    "FIB1", "FRU",  "GGT",    "GLU",   "HCY",   "HDL-C", "K+",     "LAC",   "LDH",   "LPS",   "Mg",
    "NH3",  "Na+",  "Na+(2)", "P",     "PT",    "TBA",   "TBIL",   "TBIL1", "TBIL2", "TG",    "TP",
    "TT",   "UA",   "cCRP",   "cCRP1", "fSAA",  "fSAA1", "pH",     "tCO2"};

// The keywords a mixing script may use; everyScript() fails on one that is not listed.
const QStringList kCommands = {"SETTEMP", "WISE", "SPEED", "START",   "STOP",
                               "DELAY",   "GEAR", "UC",    "SPEEDUP", "PAUSE"};

// Resource file name -> the panel id the result database gives its panel
// (-1 for the aging panel).
QMap<QString, int> expectedScripts()
{
    QMap<QString, int> scripts;
    for (const DbSchema::PanelScript& seed : DbSchema::panelScripts()) {
        const QString name = QString::fromLatin1(seed.name);
        if (name == kUnbundled)
            continue;
        scripts.insert(name, seed.id);
        // A table row stands for two scripts, the plain one and its whole blood twin, under the
        // same panel id.
        scripts.insert(name + kWholeBlood, seed.id);
    }
    scripts.insert(kAlternative, 84);
    scripts.insert(kAlternative + kWholeBlood, 84);
    scripts.insert(kAging, -1);
    return scripts;
}

QString resourcePath(const QString& script)
{
    return ProjectInfo::kResourceFolder + script + ProjectInfo::kScriptSuffix;
}

// The file is opened without text translation and split at CR LF only, so a script with bare line
// feeds comes back as a single line and fails the line count in everyScript(). The empty piece
// behind the final line end is dropped; a file that can't be opened gives an empty list.
QStringList rawLines(const QString& script)
{
    QFile file(resourcePath(script));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Takes the first line that starts with "$$" and cuts the rest at each "*"; without such a line
// the list is empty.
QStringList mixingVariants(const QStringList& lines)
{
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("$$")))
            return line.mid(2).split(QLatin1Char('*'));
    }
    return {};
}

QStringList keywordsOf(const QString& script)
{
    QStringList keywords;
    // Captures the capital letters right after an opening brace and skips the arguments:
    // "{GEAR:7:1:2000:4500:4500:500}" gives "GEAR". Text outside braces is not seen.
    static const QRegularExpression command(QStringLiteral("\\{([A-Z]+)[^}]*\\}"));
    for (auto it = command.globalMatch(script); it.hasNext();)
        keywords.append(it.next().captured(1));
    return keywords;
}

// A script that is refused gives a default panel with no tests, so a failed load shows up in the
// callers' checks of the name or the tests.
ProjectInfo load(const QString& script, int variant = 0)
{
    QString path = resourcePath(script);
    ProjectInfo panel;
    if (!panel.loadFile(path, variant))
        return ProjectInfo();
    return panel;
}

// A test line's fields apart from its holes: what the assay's one rule fixes.
QString ruleOf(const TestInfo& test)
{
    QStringList fields = test.getSaveStr().split(QLatin1Char('*'));
    // The control hole (index 3) goes before the measuring hole (index 2); the other way round,
    // the second removal would hit the first wavelength. "GLU*0*12*26*0*7*..." becomes
    // "GLU*0*0*7*...".
    fields.removeAt(3);
    fields.removeAt(2);
    return fields.join(QLatin1Char('*'));
}

// The value as the disc code carries it: a 0..2047 mantissa at the line's
// power of ten.
bool codeCarries(double value, int exponent)
{
    // The sign is left out of the check. 20.5 at exponent -1 gives 205 and passes; 146.31 at
    // exponent 0 stays 146.31, is not whole and fails. The small tolerance takes up the rounding
    // of the division.
    const double mantissa = std::abs(value) / std::pow(10.0, exponent);
    return exponent >= -3 && exponent <= 3 && std::abs(mantissa - std::round(mantissa)) < 1e-6 &&
           std::round(mantissa) <= 2047;
}

} // namespace

class TestPanelScripts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bundledScriptsMatchThePanelTable();
    void everyScript_data();
    void everyScript();
    void wholeBloodTwins();
    void oneRulePerAssay();
    void agingPanelAsGiven();
    void runRulesByPanelId();
    void discCodeOfAPanelKeepsItsTests();

private:
    std::unique_ptr<TestRoot> m_root;
};

// One root serves every script: the tests only read the resources and save
// each script under its own name.
void TestPanelScripts::initTestCase()
{
    m_root = std::make_unique<TestRoot>();
}

void TestPanelScripts::bundledScriptsMatchThePanelTable()
{
    QStringList bundled;
    for (const QString& entry : QDir(ProjectInfo::kResourceFolder).entryList(QDir::Files)) {
        // A stray file in the resource folder fails here, before its name is cut.
        QVERIFY2(entry.endsWith(ProjectInfo::kScriptSuffix), qPrintable(entry));
        bundled.append(entry.chopped(ProjectInfo::kScriptSuffix.size()));
    }
    bundled.sort();
    // 61 bundled table rows with two scripts each make 122; the two alternative scripts and the
    // aging script bring it to 125. A new panel changes this number by two.
    QCOMPARE(bundled.size(), 125);
    // The keys of a QMap come out sorted, which is why the bundled names are sorted before the
    // comparison.
    QCOMPARE(bundled, expectedScripts().keys());
}

void TestPanelScripts::everyScript_data()
{
    QTest::addColumn<QString>("script");
    // One row per script, so a failure names the script and the others are still checked.
    for (const QString& script : expectedScripts().keys())
        QTest::newRow(qPrintable(script)) << script;
}

void TestPanelScripts::everyScript()
{
    QFETCH(QString, script);
    const QStringList lines = rawLines(script);
    // The least a script can hold is a name line, a mixing line and one test line.
    QVERIFY(lines.size() >= 3);

    const bool aging = script == kAging;
    QResource resource(resourcePath(script));
    // The aging script alone is stored uncompressed in the resources; the build settings for the
    // others must keep zlib.
    QCOMPARE(resource.compressionAlgorithm(),
             aging ? QResource::NoCompression : QResource::ZlibCompression);

    QString base = script;
    base.remove(kWholeBlood);
    // The alternative script carries the name of the panel it stands in for:
    // "ningxue4xiang1_wholeblood" loses its mark, then the final "1", and leaves "ningxue4xiang".
    if (base == kAlternative)
        base.chop(1);
    QCOMPARE(lines.first().mid(1).remove(kWholeBlood), base);

    int mixingLines = 0;
    for (const QString& line : lines)
        mixingLines += line.startsWith(QLatin1String("$$")) ? 1 : 0;
    QCOMPARE(mixingLines, 1);
    const QStringList variants = mixingVariants(lines);
    QCOMPARE(variants.size(), aging ? 1 : 3);
    // A set drops duplicates, so equal sizes mean that no two variants are the same.
    QCOMPARE(QSet<QString>(variants.begin(), variants.end()).size(), variants.size());
    for (const QString& variant : variants) {
        const QStringList keywords = keywordsOf(variant);
        QVERIFY(!keywords.isEmpty());
        for (const QString& keyword : keywords)
            QVERIFY2(kCommands.contains(keyword), qPrintable(keyword));
    }

    const ProjectInfo panel = load(script);
    QCOMPARE(panel.name, base);
    QVERIFY(panel.tests.size() >= 1 && panel.tests.size() <= 28);
    QSet<int> measuring;
    QSet<QString> names;
    for (const TestInfo& test : panel.tests) {
        QVERIFY2(kTestNames.contains(test.Name()), qPrintable(test.Name()));
        QVERIFY2(!names.contains(test.Name()), qPrintable(test.Name()));
        names.insert(test.Name());
        QVERIFY(test.hole() >= 1 && test.hole() <= 29);
        QVERIFY(test.conthole() >= 1 && test.conthole() <= 29);
        // Tighter than the setters of TestInfo, which also take wavelength 9.
        QVERIFY(test.wl1() <= 8 && test.wl2() <= 8);
        QVERIFY(test.method() <= 1 && test.mode() <= 1);
        QVERIFY(test.llimit() < test.ulimit());
        // A derived entry takes no reading, so it may name a hole that another test measures.
        if (kDerived.contains(test.Name()))
            continue;
        QVERIFY2(!measuring.contains(test.hole()), qPrintable(test.Name()));
        measuring.insert(test.hole());
    }
    // This needs the complete set, hence a second loop: a control hole may belong to a test listed
    // before the one that measures there. Derived entries are checked here too.
    for (const TestInfo& test : panel.tests)
        QVERIFY2(!measuring.contains(test.conthole()), qPrintable(test.Name()));

    // Test lines come back character for character, and the panel round-trips
    // through a saved file.
    QStringList testLines = lines.filter(QRegularExpression(QStringLiteral("^&")));
    QCOMPARE(testLines.size(), panel.tests.size());
    // getSaveStr() writes the numbers anew, so a script has to spell them the same way; a trailing
    // zero such as "1.50" would not come back.
    for (int i = 0; i < testLines.size(); ++i)
        QCOMPARE(QStringLiteral("&") + panel.tests[i].getSaveStr(), testLines[i]);
    ProjectInfo copy = panel;
    const QString saved = m_root->app(script + ".dvk");
    QVERIFY(copy.saveFile(saved));
    verifyLoadsBackAs(saved, panel);
}

void TestPanelScripts::wholeBloodTwins()
{
    for (const QString& script : expectedScripts().keys()) {
        if (!script.endsWith(kWholeBlood))
            continue;
        const QString plain = script.chopped(kWholeBlood.size());
        const QStringList twin = rawLines(script);
        const QStringList lines = rawLines(plain);
        // Only the name line and the mixing line may differ, and both must therefore be the first
        // two lines; from index 2 on, the twins are identical.
        QCOMPARE(twin.mid(2), lines.mid(2));
        const QStringList twinVariants = mixingVariants(twin);
        for (int variant = 0; variant < 3; ++variant) {
            // A twin's variant must differ from all three plain variants, not just from the one
            // with the same number.
            QVERIFY(!mixingVariants(lines).contains(twinVariants[variant]));
            QCOMPARE(load(script, variant).mix, twinVariants[variant]);
            QCOMPARE(load(plain, variant).mix, mixingVariants(lines)[variant]);
        }
    }
}

// Every assay reads the same way on every panel, and its factors are what a
// disc code can carry.
void TestPanelScripts::oneRulePerAssay()
{
    QMap<QString, QString> rules;
    for (const QString& script : expectedScripts().keys()) {
        // The aging panel has factors of its own that a disc code can't carry, such as 146.31 at
        // exponent 0 for TP.
        if (script == kAging)
            continue;
        for (const TestInfo& test : load(script).tests) {
            const QString rule = ruleOf(test);
            // On the first meeting with an assay the default makes the rule equal to itself, and
            // the next line stores it; from then on each panel is held against the stored rule.
            QCOMPARE(rules.value(test.Name(), rule), rule);
            rules.insert(test.Name(), rule);
            QVERIFY2(codeCarries(test.fac_k(), test.fac_k_exponent()), qPrintable(rule));
            QVERIFY2(codeCarries(test.fac_b(), test.fac_b_exponent()), qPrintable(rule));
        }
    }
    // Works in both directions: a name in a script that the list lacks fails, and so does a listed
    // name that no script uses. The list is sorted in a copy because the map's keys come in that
    // order.
    QCOMPARE(QStringList(rules.keys()), [] {
        QStringList sorted = kTestNames;
        sorted.sort();
        return sorted;
    }());
}

void TestPanelScripts::agingPanelAsGiven()
{
    QFile file(resourcePath(kAging));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compared byte for byte, line ends included. The adjacent literals join, so the mixing script
    // is one long line up to its CR LF.
    const QByteArray expected =
        "#laohua\r\n"
        "$${SETTEMP:37}{WISE:1}{SPEED:5000}{START:}{DELAY:30}{SETTEMP:30}{STOP:}{DELAY:10}"
        "{WISE:1}{SPEED:5000}{SETTEMP:37}{START:}{DELAY:50}{SPEED:3500}{DELAY:3}{SPEED:2500}"
        "{DELAY:3}{GEAR:7:1:2000:4500:4500:500}{SETTEMP:30}{STOP:}{DELAY:60}{WISE:1}"
        "{SPEED:4500}{SETTEMP:37}{START:}{DELAY:60}{UC:40:1250:800}{WISE:1}{SPEED:5000}"
        "{DELAY:15}{SPEED:1000}{DELAY:2}\r\n"
        "&TP*0*9*26*4*8*10*120*146.31*12.523*0*-1*0*0.03*0\r\n"
        "&ALB*0*8*26*5*7*10*70*49.408*-8.8265*-1*-2*0*0.03*0\r\n"
        "&TBIL*0*23*26*2*5*2*800*-887.58*-1.2038*0*-2*0*0.03*0\r\n"
        "&ALT*1*22*29*0*1*5*1000*-6317.4*1.7344*1*-2*0*0*0.25\r\n"
        "&AST*1*20*29*0*1*5*1000*-6806.3*-6.3988*1*-2*0*0*0.2\r\n"
        "&GGT*1*15*29*1*3*5*1000*6001.7*0.513*1*-3*0*0*3\r\n"
        "&BUN*1*14*29*0*1*1*50*-166.94*-0.5135*0*-3*0*0*0.4\r\n"
        "&CRE*0*25*26*4*7*20*3000*3599*-54.51*1*-1*0*0.03*0\r\n"
        "&GLU*0*13*16*0*1*1*50*16.276*-1.9117*-1*-2*0*0.03*0\r\n";
    QCOMPARE(file.readAll(), expected);

    // Variant 2 is asked for on purpose: the script has a single variant, and an unknown number
    // falls back to the first.
    const ProjectInfo panel = load(kAging, 2);
    QCOMPARE(panel.name, kAging);
    QCOMPARE(panel.tests.size(), 9);
    QCOMPARE(panel.mix, mixingVariants(rawLines(kAging)).first());
}

// What the run decides by panel id must be in the panel's script.
void TestPanelScripts::runRulesByPanelId()
{
    const QMap<QString, int> scripts = expectedScripts();
    for (auto it = scripts.begin(); it != scripts.end(); ++it) {
        const int id = it.value();
        if (id < 0)
            continue;
        const QString& script = it.key();
        const ProjectInfo panel = load(script);
        QStringList names;
        // Measuring holes only, those of derived entries included; control holes are not
        // collected, so the checks below say nothing about them.
        QSet<int> holes;
        for (const TestInfo& test : panel.tests) {
            names.append(test.Name());
            holes.insert(test.hole());
        }
        const QStringList variants = mixingVariants(rawLines(script));
        const QList<int> crpPanels = {83, 85, 103, 104};
        const bool crpStart = crpPanels.contains(id);
        for (const QString& variant : variants) {
            const QStringList keywords = keywordsOf(variant);
            QCOMPARE(variant.contains("{UC:15:"), crpStart);
            // The line above has proved that "{UC:15:" is there, so its index is at least 0. A
            // missing "{SPEED:1200}" gives -1 and fails as well as one that comes too early.
            if (crpStart)
                QVERIFY(variant.indexOf("{SPEED:1200}") > variant.indexOf("{UC:15:"));
            // The pause and the HDL-C test need each other: a script with one of them and not the
            // other fails.
            QCOMPARE(keywords.contains("PAUSE"), names.contains("HDL-C"));
            const int pause = variant.indexOf("PAUSE");
            // The index points at the "P", so in "{PAUSE:}" seven characters on is just behind the
            // brace. Something must follow there: a pause can't end the mixing script.
            QVERIFY(pause < 0 || pause + 7 < variant.size());
        }
        // The first variant is exempt from this rule, and so are panels 84 and 105 as a whole.
        for (const QString& variant : variants.mid(1))
            QVERIFY(variant.contains("{SPEED:1200}") || variant.contains("{SPEEDUP:1201}") ||
                    id == 84 || id == 105);
        const bool coagulation = id == 84 || id == 105;
        // Holds both ways: APTT is on these two panels and on no other.
        QCOMPARE(names.contains("APTT"), coagulation);
        const QList<int> phPanels = {70, 72, 86, 91};
        // One way only: these panels must have pH, while others may have it too.
        QVERIFY(!phPanels.contains(id) || names.contains("pH"));
        if (names.contains("cCRP") || names.contains("fSAA"))
            QVERIFY(names.contains("cCRP1") || names.contains("fSAA1"));
        // Hole 12 must stay free of tests on every panel but 80, where hole 19 takes that place.
        // The checks below keep further holes free on single panels.
        if (id == 80)
            QVERIFY(!holes.contains(19));
        else
            QVERIFY(!holes.contains(12));
        if (id == 67)
            QVERIFY(!holes.contains(28));
        const QList<int> lipaemiaPanels = {82, 89, 90, 97};
        if (lipaemiaPanels.contains(id))
            QVERIFY(!holes.contains(22));
    }
}

// A disc code built from a panel's own test lines loads the same panel: the
// scripts and the codes agree.
void TestPanelScripts::discCodeOfAPanelKeepsItsTests()
{
    // Loaded before the disc code is set, so these are the script's own values.
    const ProjectInfo plain = load(QStringLiteral("zonghe24xiangnew195"));
    QVERIFY(!plain.tests.isEmpty());
    QVector<CorrectInfo> corrections;
    // Corrections are matched to test lines by position, so there must be one for each test, in
    // the order of the script.
    for (const TestInfo& test : plain.tests) {
        CorrectInfo c;
        c.method = test.method();
        c.hole = test.hole();
        c.conthole = test.conthole();
        c.wl1 = test.wl1();
        c.wl2 = test.wl2();
        c.k = test.fac_k();
        c.b = test.fac_b();
        corrections.append(c);
    }
    DravikCode::Instance()->valid = true;
    DravikCode::Instance()->correctinfos = corrections;
    // The same script again, now read with the valid code in place. With a correction too few, the
    // last test line would be dropped and the sizes would differ.
    const ProjectInfo coded = load(QStringLiteral("zonghe24xiangnew195"));
    QCOMPARE(coded.tests.size(), plain.tests.size());
    for (int i = 0; i < plain.tests.size(); ++i)
        QCOMPARE(coded.tests[i].getSaveStr(), plain.tests[i].getSaveStr());
}

QTEST_GUILESS_MAIN(TestPanelScripts)
#include "tst_panelscripts.moc"
