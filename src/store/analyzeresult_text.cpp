// Result texts: decimals per test and unit, unit systems, line wrapping.
#include "analyzeresult.h"

#include "common/numberformat.h"
#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"

#include <QHash>
#include <QSet>

namespace {

// Decimals of a value: `small` below `threshold`, `large` otherwise; a
// threshold of 0 means always `large`.
struct Decimals
{
    double threshold;
    int small;
    int large;
    int of(double value) const { return threshold > 0 && value < threshold ? small : large; }
};

constexpr Decimals fixed(int n)
{
    return {0, n, n};
}
constexpr Decimals kBelow10{10, 2, 1};
constexpr Decimals kBelow100{100, 1, 0};

// Decimals by test in SI and in conventional units.
struct TestDecimals
{
    Decimals si;
    Decimals conventional;
};

const QHash<QString, TestDecimals>& testDecimals()
{
    static const QHash<QString, TestDecimals> table = [] {
        QHash<QString, TestDecimals> t;
        const auto add = [&t](const QStringList& names, Decimals si, Decimals conventional) {
            for (const QString& name : names)
                t.insert(name, {si, conventional});
        };
        add({"pH"}, fixed(3), fixed(3));
        add({"BUN", "UREA", "TBA"}, kBelow10, kBelow10);
        add({"FRU"}, kBelow100, kBelow100);
        add({"Cl-", "Na+", "CO2", "tCO2", "AG", "BUN/CRE", "Na+/K+", "Ca*P"}, fixed(0), fixed(0));
        add({"CRE"}, fixed(0), fixed(2));
        add({"CHOL", "GLU"}, fixed(2), fixed(0));
        add({"Ca", "Ca2+", "TG", "HDL-C"}, fixed(2), fixed(1));
        add({"TBIL", "DBIL", "IBIL", "K+", "Mg", "Mg2+", "P", "LAC", "AST/ALT", "cCRP", "fSAA"},
            fixed(2), fixed(2));
        return t;
    }();
    return table;
}

const QSet<QString> kEnzymes = {"ALT", "AST", "ALP", "AMY", "GGT", "CK", "LPS", "LDH", "CK-MB"};
// Enzymes shown with one decimal in U/L; the others have none.
const QSet<QString> kEnzymesOneDecimal = {"GGT", "LPS", "CK-MB"};

// The unit settings the decimals depend on, read again only once a setting
// has changed: a list, report or LIS batch formats thousands of values, and
// each read of a setting costs more than formatting the value.
struct UnitSettings
{
    int enzymes;
    int uricAcid;
};

UnitSettings unitSettings()
{
    thread_local bool read = false;
    thread_local quint64 seen = 0;
    thread_local UnitSettings settings{};
    const quint64 changes = DeviceSettingIni::changes();
    if (!read || changes != seen) {
        settings = {DeviceSettingIni::Instance()->getEnzymes(),
                    DeviceSettingIni::Instance()->getUA()};
        seen = changes;
        read = true;
    }
    return settings;
}

// Decimals of uric acid; -1 for a uric-acid unit the program does not know.
int uricAcidDecimals(double value, int unitSystem)
{
    switch (unitSettings().uricAcid) {
    case 0:
        return (unitSystem != 0 ? kBelow100 : kBelow10).of(value);
    case 1:
        return kBelow100.of(value);
    case 2:
        return kBelow10.of(value);
    case 3:
        return 3;
    default:
        return -1;
    }
}

int decimalsOf(const QString& name, double value, int unitSystem)
{
    if (kEnzymes.contains(name)) {
        if (unitSettings().enzymes != 0)
            return kBelow10.of(value);
        return kEnzymesOneDecimal.contains(name) ? 1 : 0;
    }
    if (name == QLatin1String("UA"))
        return uricAcidDecimals(value, unitSystem);
    const TestDecimals rule = testDecimals().value(name, {fixed(1), fixed(1)});
    return (unitSystem != 0 ? rule.si : rule.conventional).of(value);
}

const QHash<QString, QString>& conventionalUnits()
{
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> t;
        for (const char* name : {"ALB", "GLOB", "GLO", "TP"})
            t.insert(name, "g/dL");
        for (const char* name : {"BUN", "UREA", "Ca", "Ca2+", "CHOL", "CRE", "GLU", "Mg", "Mg2+",
                                 "PHOS", "P", "TBIL", "DBIL", "IBIL", "UA", "TG", "HDL-C"})
            t.insert(name, "mg/dL");
        return t;
    }();
    return table;
}

// Characters per line (less one) by language, for the kinds 0 to 3 and any other.
int lineWidth(int language, int kind)
{
    static const QHash<int, QVector<int>> widths = {
        {1, {23, 70, 50, 50, 50}},
        {2, {46, 131, 128, 137, 0}},
        {3, {40, 40, 40, 40, 40}},
        {4, {40, 40, 40, 40, 40}},
    };
    if (language >= 5 && language <= 13)
        return 30;
    const QVector<int> row = widths.value(language, {0, 0, 0, 0, 0});
    return row[kind >= 0 && kind <= 3 ? kind : 4];
}

// A line that starts with a blank takes the place of the hyphen or blank
// that ended the line before it.
void dropBreakMark(const QString& next, QStringList& lines)
{
    if (next.startsWith(' ') && !lines.isEmpty())
        lines.last().chop(1);
}

} // namespace

QString AnalyzeResult::getResultStr(const QString& name, double value, int unitSystem)
{
    const int decimals = decimalsOf(name, value, unitSystem);
    return decimals < 0 ? QString() : NumberFormat::number(value, 'f', decimals);
}

int AnalyzeResult::resultDecimals(const QString& name, double value, int unitSystem)
{
    return decimalsOf(name, value, unitSystem);
}

int AnalyzeResult::getUnittype(const QString& name, const QString& unit)
{
    const auto it = conventionalUnits().constFind(name);
    return it != conventionalUnits().constEnd() && *it == unit ? 0 : 1;
}

void AnalyzeResult::Change(const QString& text, int kind, QStringList& lines)
{
    lines.clear();
    const int language = InterfaceLanguage::current();
    const bool chinese = language == InterfaceLanguage::CH;
    const int width = lineWidth(language, kind);
    QString buffer;
    for (int i = 0; i < text.size(); ++i) {
        buffer.append(text[i]);
        if (buffer.contains('\n')) {
            buffer.remove('\n');
            lines.append(buffer);
            buffer.clear();
        }
        if (buffer.size() <= width || i == text.size() - 1)
            continue;
        // A line cut inside a word ends with a hyphen, one cut at a blank
        // with the blank.
        if (!chinese) {
            dropBreakMark(buffer, lines);
            if (!buffer.endsWith(' '))
                buffer.append('-');
        }
        lines.append(buffer);
        buffer.clear();
    }
    if (buffer.isEmpty())
        return;
    if (!chinese)
        dropBreakMark(buffer, lines);
    lines.append(buffer);
}
