/*
 * Turns a panel script into the tests and mixing script of a run, and back into a script.
 * loadFile() checks the title before it touches the panel, then walks the lines, letting the
 * current disc code overrule the test lines, and finally checks the test names. Saved scripts keep
 * the line order that loadFile() relies on.
 */
#include "run/projectinfo.h"

#include "config/cfgfile.h"
#include "disc/dravikcode.h"

#include <QStringList>

#include <algorithm>

// The scripts' resource file lives in a static library, whose linker keeps
// only what is referenced: registering it when this file starts up makes every
// program that handles panels carry the scripts from its start.
static bool registerPanelScripts()
{
    // Q_INIT_RESOURCE must not be used inside a namespace, so this function stays outside the
    // unnamed one below.
    Q_INIT_RESOURCE(panels);
    return true;
}

[[maybe_unused]] static const bool kPanelScriptsRegistered = registerPanelScripts();

const QString ProjectInfo::kResourceFolder = QStringLiteral(":/DRAVIK_Project/");
const QString ProjectInfo::kScriptSuffix = QStringLiteral(".dvk");
const QString ProjectInfo::kWholeBlood = QStringLiteral("_wholeblood");

namespace {

const QString kNameMark = QStringLiteral("#");
const QString kMixMark = QStringLiteral("$$");
const QString kTestMark = QStringLiteral("&");
const QChar kVariantSeparator = QLatin1Char('*');
constexpr int kMinimumLines = 3;

// The mixing script of the disc's variant number: 1 the second, 2 the
// third, anything else (or a variant the line lacks) the first.
QString chooseVariant(const QString& mixing, int variant)
{
    if (!mixing.contains(kVariantSeparator))
        return mixing;
    // Empty parts are kept so that positions stay true: "A**C" with variant 2 gives "C". For "A*B"
    // variant 2 is beyond the list and gives "A".
    const QStringList variants = mixing.split(kVariantSeparator, Qt::KeepEmptyParts);
    if ((variant == 1 || variant == 2) && variant < variants.size())
        return variants.at(variant);
    return variants.first();
}

// A decoded value outside what the setter's byte can carry is refused like
// any other out-of-range value.
template <typename Setter> void applyByte(TestInfo& test, Setter setter, int value)
{
    // A refused value leaves the test line's own setting in place; cast unchecked, 300 would
    // arrive as 44.
    if (value >= 0 && value <= 0xff)
        (test.*setter)(static_cast<unsigned char>(value));
}

void applyCorrection(TestInfo& test, const CorrectInfo& correction)
{
    applyByte(test, &TestInfo::setHole, correction.hole);
    applyByte(test, &TestInfo::setContHole, correction.conthole);
    applyByte(test, &TestInfo::setMethod, correction.method);
    applyByte(test, &TestInfo::setWl1, correction.wl1);
    applyByte(test, &TestInfo::setWl2, correction.wl2);
}

} // namespace

void ProjectInfo::setName(QString name_)
{
    name = name_;
}

void ProjectInfo::setMix(QString& mix_)
{
    mix = mix_;
}

void ProjectInfo::setTests(QVector<TestInfo>& tests_)
{
    tests = tests_;
}

void ProjectInfo::clear()
{
    name.clear();
    mix.clear();
    tests.clear();
}

bool ProjectInfo::loadFile(QString& path, int variant)
{
    QStringList lines;
    if (CfgFile::Load(lines, path, false) != 1 || lines.size() < kMinimumLines)
        return false;
    // The first character is dropped unseen, so "#ABC_wholeblood" becomes "ABC".
    QString title = lines.first().mid(1);
    title.remove(kWholeBlood);
    if (title.isEmpty() || !isSafeFileName(title))
        return false;
    name = title;
    tests.clear();

    const DravikCode code = DravikCode::current();
    const QVector<CorrectInfo>& corrections = code.correctinfos;
    int used = 0;
    for (const QString& line : lines) {
        if (line.startsWith(kTestMark)) {
            QString fields = line.mid(kTestMark.size());
            TestInfo test(fields);
            if (!code.valid) {
                tests.append(test);
            } else if (used < corrections.size()) {
                // The counter moves with test lines only, so the second "&" line takes the second
                // correction wherever it stands. A valid code without corrections leaves no test,
                // and the load fails.
                applyCorrection(test, corrections.at(used++));
                tests.append(test);
            }
        } else if (line.startsWith(kMixMark)) {
            mix = chooseVariant(line.mid(kMixMark.size()), variant);
        }
    }
    // Nameless tests pass, though isSafeFileName() refuses empty text. An empty list passes as
    // well, which is why the test count is checked separately.
    const bool safeNames = std::all_of(tests.cbegin(), tests.cend(), [](const TestInfo& t) {
        return t.Name().isEmpty() || isSafeFileName(t.Name());
    });
    if (tests.isEmpty() || !safeNames) {
        clear();
        return false;
    }
    return true;
}

bool ProjectInfo::isSafeFileName(const QString& text)
{
    static const QString kAllowed = QStringLiteral("+-()_");
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        // The ASCII limit is needed because isLetterOrNumber() also accepts letters of other
        // scripts, such as Chinese ones.
        return (c.unicode() < 0x80 && c.isLetterOrNumber()) || kAllowed.contains(c);
    });
}

bool ProjectInfo::saveFile(QString path)
{
    // The name must come first, as loadFile() takes it from the first line; with one test the
    // script just reaches kMinimumLines.
    QStringList lines = {kNameMark + name, kMixMark + mix};
    for (const TestInfo& test : tests)
        lines.append(kTestMark + test.getSaveStr());
    return CfgFile::Save(lines, path, false) == 1;
}
