/*
 * Brings the analyte map of one species and age group up to the present default ranges. apply()
 * first replaces limits that still equal an older default, then adds absent analytes and moves a
 * CO2 entry to tCO2. The constant tables give every range in conventional and in SI units; the
 * object's flag picks the column, and its conversion steps carry the figures on into the units in
 * force. Older pairs and new defaults pass through the same steps, so comparing and storing both
 * happen in the units of the map.
 */
#include "refrange/rangeupgrades.h"

#include "refrange/rangekeys.h"

#include <vector>

namespace {

// One table entry, in the order in which it is stored in a map: unit, low limit, high limit. The
// unit is read as UTF-8 and may be empty, as it is for pH.
struct Limits
{
    const char* unit;
    double low;
    double high;
};

// The present default of an analyte in both unit systems. The two columns are entered separately
// and not computed from each other, so a changed range must be changed in both: dog ALB is 2.2 to
// 4.4 g/dL beside 22 to 44 g/L.
struct DefaultRow
{
    const char* analyte;
    Limits conventional;
    Limits si;
};

// The age groups a rule applies to. NotYoung covers every key other than "young", not just
// "adult".
enum Scope
{
    All,
    Young,
    NotYoung
};

// The limits of an older default, without a unit, because units play no part in the comparison.
struct Pair
{
    double low;
    double high;
};

// Names the older limits of an analyte that give way to its present default. The new values are
// not held here but looked up among the default rows, so an analyte with a rule needs a default
// row too; without one its entry would be replaced by an empty list.
struct RuleRow
{
    const char* analyte;
    Scope scope;
    // Pairs under one unit system are alternatives, and matching one is enough. Both limits must
    // come from the same pair: for dog ALT, 10 to 118 and 20 to 140 match, but 20 to 118 does not.
    std::vector<Pair> conventional;
    std::vector<Pair> si;
};

// Dog: analyte, conventional entry, SI entry
const DefaultRow kDogDefaults[] = {
    {"ALT", {"U/L", 10.0, 140.0}, {"U/L", 10.0, 140.0}},
    {"AST", {"U/L", 8.9, 55.0}, {"U/L", 8.9, 55.0}},
    {"AMY", {"U/L", 400.0, 3500.0}, {"U/L", 400.0, 3500.0}},
    {"HCY", {"umol/L", 5.0, 20.0}, {"umol/L", 5.0, 20.0}},
    {"LPS", {"U/L", 0.0, 258.0}, {"U/L", 0.0, 258.0}},
    {"LAC", {"mmol/L", 0.5, 3.0}, {"mmol/L", 0.5, 3.0}},
    {"FRU", {"umol/L", 150.0, 331.0}, {"umol/L", 150.0, 331.0}},
    {"pH", {"", 7.25, 7.55}, {"", 7.25, 7.55}},
    {"TBA", {"umol/L", 0.0, 20.0}, {"umol/L", 0.0, 20.0}},
    {"cCRP", {"mg/L", 0.0, 10.0}, {"mg/L", 0.0, 10.0}},
    {"fSAA", {"mg/L", 0.0, 0.0}, {"mg/L", 0.0, 0.0}},
    {"APTT", {"s", 21.0, 80.0}, {"s", 21.0, 80.0}},
    {"PT", {"s", 5.0, 18.0}, {"s", 5.0, 18.0}},
    {"TT", {"s", 8.0, 25.0}, {"s", 8.0, 25.0}},
    {"FIB", {"g/L", 1.4, 4.0}, {"g/L", 1.4, 4.0}},
    {"Cl-", {"mmol/L", 106.0, 130.0}, {"mmol/L", 106.0, 130.0}},
    {"NH3", {"ug/dL", 0.0, 168.3}, {"umol/L", 0.0, 99.0}},
    {"DBIL", {"mg/dL", 0.0, 0.2}, {"umol/L", 0.0, 3.4}},
    {"GLU", {"mg/dL", 70.0, 143.0}, {"mmol/L", 3.89, 7.95}},
    {"P", {"mg/dL", 2.5, 6.8}, {"mmol/L", 0.81, 2.2}},
    {"TG", {"mg/dL", 8.9, 79.7}, {"mmol/L", 0.1, 0.9}},
    {"HDL-C", {"mg/dL", 111.0, 219.0}, {"mmol/L", 2.89, 5.7}},
    {"UA", {"mg/dL", 0.0, 1.0}, {"umol/L", 0.0, 60.0}},
    {"CRE", {"mg/dL", 0.3, 1.7}, {"umol/L", 27.0, 149.0}},
    {"TBIL", {"mg/dL", 0.1, 0.9}, {"umol/L", 2.0, 15.0}},
    {"TP", {"g/dL", 5.2, 8.2}, {"g/L", 52.0, 82.0}},
    {"CHOL", {"mg/dL", 110.0, 320.0}, {"mmol/L", 2.84, 8.26}},
    {"ALB", {"g/dL", 2.2, 4.4}, {"g/L", 22.0, 44.0}},
    {"Ca", {"mg/dL", 7.9, 11.8}, {"mmol/L", 1.98, 2.95}},
    {"BUN", {"mg/dL", 7.0, 32.0}, {"mmol/L", 2.5, 11.5}},
    {"Mg", {"mg/dL", 1.5, 2.6}, {"mmol/L", 0.6, 1.09}},
};
// analyte, age scope, older pairs under conventional units, under SI units
const RuleRow kDogRules[] = {
    {"LPS", All, {{25, 125}}, {{25, 125}}},
    {"ALT", All, {{10, 118}, {20, 140}}, {{10, 118}, {20, 140}}},
    {"AST", All, {{14, 45}, {8.9, 48.5}}, {{14, 45}, {8.9, 48.5}}},
    {"AMY",
     All,
     {{200, 1200}, {200, 1800}, {400, 2500}, {400, 3000}},
     {{200, 1200}, {200, 1800}, {400, 2500}, {400, 3000}}},
    {"Cl-", All, {{106, 120}}, {{106, 120}}},
    {"DBIL", All, {{0, 0.12}}, {{0, 2.1}}},
    {"GLU", All, {{59, 110}}, {{3.3, 6.1}}},
    {"P", Young, {{4.6, 10.4}, {2.9, 6.6}}, {{1.48, 3.35}, {0.94, 2.13}}},
    {"P", NotYoung, {{2.9, 6.6}}, {{0.94, 2.13}}},
    {"UA", All, {{1.0, 9.0}}, {{59, 535}}},
    {"CRE", All, {{0.3, 1.3}, {0.3, 1.4}}, {{27, 115}, {27, 124}}},
    {"NH3", All, {{18.7, 127.5}}, {{11, 75}}},
    {"TBIL", All, {{0, 0.6}, {0.1, 0.6}}, {{0, 10.3}, {2, 10.3}}},
    {"TP", All, {{5.4, 8.2}}, {{54, 82}}},
    {"CHOL", All, {{124, 271}}, {{3.2, 7}}},
    {"ALB", All, {{2.5, 4.4}}, {{25, 44}}},
    {"Ca", All, {{8.6, 11.8}}, {{2.15, 2.95}}},
    {"BUN", All, {{7, 25}, {7, 27}}, {{2.5, 8.9}, {2.5, 9.6}}},
    {"APTT", All, {{21, 60}}, {{21, 60}}},
    {"PT", All, {{6, 18}}, {{6, 18}}},
    {"FIB", All, {{1.5, 4.0}}, {{1.5, 4.0}}},
    {"Mg", All, {{1.8, 2.4}, {1.5, 2.4}}, {{0.74, 0.99}, {0.6, 0.99}}},
    {"TBA", All, {{0, 15}}, {{0, 15}}},
};

// Cat: analyte, conventional entry, SI entry
const DefaultRow kCatDefaults[] = {
    {"ALT", {"U/L", 8.2, 123.0}, {"U/L", 8.2, 123.0}},
    {"AST", {"U/L", 9.2, 60.0}, {"U/L", 9.2, 60.0}},
    {"AMY", {"U/L", 400.0, 3500.0}, {"U/L", 400.0, 3500.0}},
    {"HCY", {"umol/L", 5.0, 20.0}, {"umol/L", 5.0, 20.0}},
    {"LPS", {"U/L", 0.0, 143.0}, {"U/L", 0.0, 143.0}},
    {"LAC", {"mmol/L", 0.5, 3.0}, {"mmol/L", 0.5, 3.0}},
    {"FRU", {"umol/L", 190.0, 383.0}, {"umol/L", 190.0, 383.0}},
    {"pH", {"", 7.25, 7.55}, {"", 7.25, 7.55}},
    {"TBA", {"umol/L", 0.0, 15.0}, {"umol/L", 0.0, 15.0}},
    {"cCRP", {"mg/L", 0.0, 0.0}, {"mg/L", 0.0, 0.0}},
    {"fSAA", {"mg/L", 0.0, 10.0}, {"mg/L", 0.0, 10.0}},
    {"APTT", {"s", 18.0, 90.0}, {"s", 18.0, 90.0}},
    {"PT", {"s", 5.0, 25.0}, {"s", 5.0, 25.0}},
    {"TT", {"s", 7.0, 35.0}, {"s", 7.0, 35.0}},
    {"FIB", {"g/L", 1.2, 3.6}, {"g/L", 1.2, 3.6}},
    {"Cl-", {"mmol/L", 100.0, 126.0}, {"mmol/L", 100.0, 126.0}},
    {"NH3", {"ug/dL", 0.0, 168.3}, {"umol/L", 0.0, 99.0}},
    {"DBIL", {"mg/dL", 0.0, 0.2}, {"umol/L", 0.0, 3.4}},
    {"GLU", {"mg/dL", 74.0, 159.0}, {"mmol/L", 4.11, 8.84}},
    {"P", {"mg/dL", 3.1, 8.5}, {"mmol/L", 1.0, 2.74}},
    {"TG", {"mg/dL", 8.9, 79.7}, {"mmol/L", 0.1, 0.9}},
    {"HDL-C", {"mg/dL", 111.0, 219.0}, {"mmol/L", 2.89, 5.7}},
    {"UA", {"mg/dL", 0.0, 1.0}, {"umol/L", 0.0, 60.0}},
    {"CRE", {"mg/dL", 0.3, 2.5}, {"umol/L", 27.0, 223.0}},
    {"TBIL", {"mg/dL", 0.1, 0.9}, {"umol/L", 2.0, 15.0}},
    {"TP", {"g/dL", 5.4, 8.9}, {"g/L", 54.0, 89.0}},
    {"CHOL", {"mg/dL", 65.0, 225.0}, {"mmol/L", 1.68, 5.81}},
    {"ALB", {"g/dL", 2.2, 4.5}, {"g/L", 22.0, 45.0}},
    {"Ca", {"mg/dL", 7.8, 11.8}, {"mmol/L", 1.95, 2.95}},
    {"BUN", {"mg/dL", 10.0, 43.0}, {"mmol/L", 3.6, 15.5}},
    {"Mg", {"mg/dL", 1.7, 2.9}, {"mmol/L", 0.7, 1.21}},
};
// analyte, age scope, older pairs under conventional units, under SI units
const RuleRow kCatRules[] = {
    {"LPS", All, {{25, 35}}, {{25, 35}}},
    {"ALT", All, {{20, 100}, {8.2, 100}}, {{20, 100}, {8.2, 100}}},
    {"AST", All, {{12, 43}, {9.2, 39.5}}, {{12, 43}, {9.2, 39.5}}},
    {"Cl-", All, {{112, 126}}, {{112, 126}}},
    {"AMY",
     All,
     {{300, 1100}, {300, 1800}, {400, 2500}, {400, 3000}},
     {{300, 1100}, {300, 1800}, {400, 2500}, {400, 3000}}},
    {"DBIL", All, {{0, 0.12}}, {{0, 2.1}}},
    {"GLU", All, {{70, 149}}, {{3.9, 8.3}}},
    {"P", Young, {{4.6, 10.4}, {3.4, 8.5}}, {{1.48, 3.35}, {1.1, 2.74}}},
    {"P", NotYoung, {{3.4, 8.5}}, {{1.1, 2.74}}},
    {"UA", All, {{1.0, 9.0}}, {{59, 535}}},
    {"CRE", All, {{0.3, 1.6}, {0.3, 2.1}}, {{27, 141}, {27, 186}}},
    {"NH3", All, {{28.9, 102}}, {{17, 60}}},
    {"TBIL", All, {{0, 0.6}, {0.1, 0.6}}, {{0, 10.3}, {2, 10.3}}},
    {"TP", All, {{5.4, 8.2}}, {{54, 82}}},
    {"CHOL", All, {{89, 205}}, {{2.3, 5.3}}},
    {"ALB", All, {{2.7, 4.5}}, {{27, 45}}},
    {"Ca", All, {{8, 11.8}}, {{2, 2.95}}},
    {"BUN", All, {{10, 30}, {10, 36}}, {{3.6, 10.7}, {3.6, 12.9}}},
    {"APTT", All, {{18, 70}}, {{18, 70}}},
    {"PT", All, {{6, 25}}, {{6, 25}}},
    {"FIB", All, {{0.8, 2.6}}, {{0.8, 2.6}}},
    {"Mg", All, {{2.0, 2.5}, {1.7, 2.5}}, {{0.82, 1.03}, {0.7, 1.03}}},
};

// Rat: analyte, conventional entry, SI entry
const DefaultRow kRatDefaults[] = {
    {"LAC", {"mmol/L", 0.5, 3.0}, {"mmol/L", 0.5, 3.0}},
    {"HCY", {"mmol/L", 5.0, 20.0}, {"mmol/L", 5.0, 20.0}},
    {"cCRP", {"mg/L", 0.0, 0.0}, {"mg/L", 0.0, 0.0}},
    {"fSAA", {"mg/L", 0.0, 0.0}, {"mg/L", 0.0, 0.0}},
    {"LPS", {"U/L", 10.0, 150.0}, {"U/L", 10.0, 150.0}},
    {"FRU", {"umol/L", 110.0, 489.0}, {"umol/L", 110.0, 489.0}},
    {"pH", {"", 7.22, 7.55}, {"", 7.22, 7.55}},
    {"TBA", {"umol/L", 0.0, 15.0}, {"umol/L", 0.0, 15.0}},
    {"APTT", {"s", 0.0, 0.0}, {"s", 0.0, 0.0}},
    {"PT", {"s", 0.0, 0.0}, {"s", 0.0, 0.0}},
    {"TT", {"s", 0.0, 0.0}, {"s", 0.0, 0.0}},
    {"FIB", {"g/L", 0.0, 0.0}, {"g/L", 0.0, 0.0}},
    {"NH3", {"ug/dL", 0.0, 153.0}, {"umol/L", 0.0, 90.0}},
    {"TG", {"mg/dL", 26.7, 108.0}, {"mmol/L", 0.29, 1.22}},
    {"HDL-C", {"mg/dL", 0.0, 0.0}, {"mmol/L", 0.0, 0.0}},
    {"GLO", {"g/dL", 1.0, 5.0}, {"g/L", 10.0, 50.0}},
    {"IBIL", {"mg/dL", 0.0, 0.7}, {"umol/L", 0.0, 12.0}},
};
// analyte, age scope, older pairs under conventional units, under SI units
const RuleRow kRatRules[] = {
    {"LAC", All, {{0, 0}}, {{0, 0}}},
    {"HCY", All, {{0, 0}}, {{0, 0}}},
    {"GLO", All, {{0, 0}}, {{0, 0}}},
    {"IBIL", All, {{0, 0}}, {{0, 0}}},
};

// Mouse: analyte, conventional entry, SI entry
const DefaultRow kMouseDefaults[] = {
    {"LAC", {"mmol/L", 0.5, 3.0}, {"mmol/L", 0.5, 3.0}},
    {"HCY", {"mmol/L", 5.0, 20.0}, {"mmol/L", 5.0, 20.0}},
    {"cCRP", {"mg/L", 0.0, 0.0}, {"mg/L", 0.0, 0.0}},
    {"fSAA", {"mg/L", 0.0, 0.0}, {"mg/L", 0.0, 0.0}},
    {"LPS", {"U/L", 10.0, 150.0}, {"U/L", 10.0, 150.0}},
    {"FRU", {"umol/L", 110.0, 489.0}, {"umol/L", 110.0, 489.0}},
    {"pH", {"", 7.22, 7.55}, {"", 7.22, 7.55}},
    {"TBA", {"umol/L", 0.0, 15.0}, {"umol/L", 0.0, 15.0}},
    {"APTT", {"s", 0.0, 0.0}, {"s", 0.0, 0.0}},
    {"PT", {"s", 0.0, 0.0}, {"s", 0.0, 0.0}},
    {"TT", {"s", 0.0, 0.0}, {"s", 0.0, 0.0}},
    {"FIB", {"g/L", 0.0, 0.0}, {"g/L", 0.0, 0.0}},
    {"NH3", {"ug/dL", 0.0, 153.0}, {"umol/L", 0.0, 90.0}},
    {"TG", {"mg/dL", 54.9, 144.3}, {"mmol/L", 0.62, 1.63}},
    {"HDL-C", {"mg/dL", 0.0, 0.0}, {"mmol/L", 0.0, 0.0}},
    {"GLO", {"g/dL", 0.5, 4.0}, {"g/L", 5.0, 40.0}},
    {"IBIL", {"mg/dL", 0.0, 0.9}, {"umol/L", 0.0, 15.4}},
};
// analyte, age scope, older pairs under conventional units, under SI units
const RuleRow kMouseRules[] = {
    {"LAC", All, {{0, 0}}, {{0, 0}}},
    {"HCY", All, {{0, 0}}, {{0, 0}}},
    {"GLO", All, {{0, 0}}, {{0, 0}}},
    {"IBIL", All, {{0, 0}}, {{0, 0}}},
};
// Cattle: analyte, conventional entry, SI entry
const DefaultRow kCattleDefaults[] = {
    {"AMY", {"U/L", 0.0, 28.0}, {"U/L", 0.0, 28.0}},
};
// analyte, age scope, older pairs under conventional units, under SI units
const RuleRow kCattleRules[] = {
    {"AMY", All, {{41.3, 196.6}}, {{41.3, 196.6}}},
};

// Every other species, and the cattle where they lack a default: placeholders.
const DefaultRow kOtherDefaults[] = {
    {"NH3", {"ug/dL", 0.0, 0.0}, {"umol/L", 0.0, 0.0}},
    {"TG", {"mg/dL", 0.0, 0.0}, {"mmol/L", 0.0, 0.0}},
    {"HDL-C", {"mg/dL", 0.0, 0.0}, {"mmol/L", 0.0, 0.0}},
    {"HCY", {"umol/L", 0.0, 0.0}, {"umol/L", 0.0, 0.0}},
    {"LPS", {"U/L", 0.0, 0.0}, {"U/L", 0.0, 0.0}},
    {"LAC", {"mmol/L", 0.0, 0.0}, {"mmol/L", 0.0, 0.0}},
    {"FRU", {"umol/L", 0.0, 0.0}, {"umol/L", 0.0, 0.0}},
    {"pH", {"", 0.0, 0.0}, {"", 0.0, 0.0}},
    {"TBA", {"umol/L", 0.0, 15.0}, {"umol/L", 0.0, 15.0}},
    {"cCRP", {"mg/L", 0.0, 0.0}, {"mg/L", 0.0, 0.0}},
    {"fSAA", {"mg/L", 0.0, 0.0}, {"mg/L", 0.0, 0.0}},
    {"APTT", {"s", 0.0, 0.0}, {"s", 0.0, 0.0}},
    {"PT", {"s", 0.0, 0.0}, {"s", 0.0, 0.0}},
    {"TT", {"s", 0.0, 0.0}, {"s", 0.0, 0.0}},
    {"FIB", {"g/L", 0.0, 0.0}, {"g/L", 0.0, 0.0}},
};

// The tables that apply to one species. The pointers refer to the constant tables above, which
// last as long as the program, so a Profile can be copied freely and frees nothing.
struct Profile
{
    const DefaultRow* defaults;
    size_t defaultCount;
    const RuleRow* rules;
    size_t ruleCount;
};

// Takes the row counts from the array types, so that a row added to a table is counted without
// further change.
template <size_t D, size_t R>
Profile profileOf(const DefaultRow (&defaults)[D], const RuleRow (&rules)[R])
{
    return {defaults, D, rules, R};
}

// Chooses the tables by exact species key. Dog, cat, rat, mouse and cattle have rules; every other
// key, a species added by the user included, gets the placeholders.
Profile profile(const QString& species)
{
    if (species == RangeKeys::kDog)
        return profileOf(kDogDefaults, kDogRules);
    if (species == RangeKeys::kCat)
        return profileOf(kCatDefaults, kCatRules);
    if (species == RangeKeys::kRat)
        return profileOf(kRatDefaults, kRatRules);
    if (species == RangeKeys::kMouse)
        return profileOf(kMouseDefaults, kMouseRules);
    if (species == RangeKeys::kCattle)
        return profileOf(kCattleDefaults, kCattleRules);
    // No rules here: with a count of 0 the null pointer is never read.
    return {kOtherDefaults, std::size(kOtherDefaults), nullptr, 0};
}

// Returns the first row whose name matches exactly, upper and lower case included, or null when
// there is none. The pointer leads into a constant table and must not be freed.
const DefaultRow* findDefault(const DefaultRow* rows, size_t count, const QString& analyte)
{
    for (size_t i = 0; i < count; ++i) {
        if (analyte == QLatin1String(rows[i].analyte))
            return &rows[i];
    }
    return nullptr;
}

bool isNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

// Compares by value whatever the kind: the older pair 25 matches a stored 25.0.
bool holdsPair(const QVariant& stored, const std::vector<Pair>& pairs)
{
    const QVariantList entry = stored.toList();
    // An entry that is no list, is too short or has limits that are not numbers matches nothing
    // and so stays as it is. The unit at position 0 is not checked.
    if (stored.typeId() != QMetaType::QVariantList || entry.size() < 3 || !isNumber(entry[1]) ||
        !isNumber(entry[2]))
        return false;
    for (const Pair& pair : pairs) {
        // The comparison is exact, with no tolerance: a limit changed in its last decimal no
        // longer counts as the older default.
        if (entry[1].toDouble() == pair.low && entry[2].toDouble() == pair.high)
            return true;
    }
    return false;
}

// Lets one analyte have different older limits by age. Dog P of 4.6 to 10.4 mg/dL is replaced for
// the young but kept for adults, whose rule lists only 2.9 to 6.6.
bool inScope(Scope scope, const QString& age)
{
    switch (scope) {
    case Young:
        return age == RangeKeys::kYoung;
    case NotYoung:
        return age != RangeKeys::kYoung;
    default:
        return true;
    }
}

// Each key in this list and the next has a row in kOtherDefaults, so addMissing() finds a default
// for every species. A key added here needs a row there as well.
const QStringList kMissingBeforeCO2 = {"NH3", "TG",  "HDL-C", "HCY", "LPS",
                                       "LAC", "FRU", "pH",    "TBA"};
const QStringList kMissingAfterCO2 = {"cCRP", "fSAA", "APTT", "PT", "TT", "FIB"};

} // namespace

// `si` picks the table column, and `inForce` lists the conversions still to be run on figures from
// that column. Both must describe the units of the maps later given to apply(); otherwise older
// limits are not recognized and new ones are stored in the wrong unit.
SpeciesUpgrade::SpeciesUpgrade(const QString& species, bool si,
                               QVector<UnitConversion::Step> inForce)
    : m_species(species), m_si(si), m_inForce(std::move(inForce))
{
}

// Changes the map in place. The rules run first, so they judge only entries that were already
// stored, not those added afterwards.
void SpeciesUpgrade::apply(const QString& age, QVariantMap* analytes) const
{
    applyRules(age, analytes);
    addMissing(kMissingBeforeCO2, analytes);
    const QString oldCO2 = QStringLiteral("CO2");
    // take() removes the old key while its entry moves to the new one. A tCO2 entry already there
    // is overwritten, and a value that is no list becomes an empty one.
    if (analytes->contains(oldCO2))
        analytes->insert(QStringLiteral("tCO2"), analytes->take(oldCO2).toList());
    addMissing(kMissingAfterCO2, analytes);
}

// Replaces an entry only when its limits equal an older default; other limits are left alone. For
// a dog, LPS of 25 to 125 U/L becomes 0 to 258, while 25 to 130 stays.
void SpeciesUpgrade::applyRules(const QString& age, QVariantMap* analytes) const
{
    const Profile p = profile(m_species);
    for (size_t i = 0; i < p.ruleCount; ++i) {
        const RuleRow& rule = p.rules[i];
        const QString analyte = QLatin1String(rule.analyte);
        // An absent analyte is passed over here; only addMissing() puts in new keys.
        if (!inScope(rule.scope, age) || !analytes->contains(analyte))
            continue;
        std::vector<Pair> older;
        for (const Pair& pair : m_si ? rule.si : rule.conventional) {
            // The older pair is converted just as the stored table is expected to have been, since
            // the exact comparison would otherwise fail in any unit but the table's own. The unit
            // text is left empty because only the limits are used.
            const QVariantList entry = inForce(analyte, {QString(), pair.low, pair.high});
            older.push_back({entry[1].toDouble(), entry[2].toDouble()});
        }
        // The whole entry is replaced, unit included, not just its two limits.
        if (holdsPair(analytes->value(analyte), older))
            analytes->insert(analyte, defaultEntry(analyte));
    }
}

// Adds defaults for absent keys only. A key that is present keeps its value, even an empty or
// malformed one.
void SpeciesUpgrade::addMissing(const QStringList& keys, QVariantMap* analytes) const
{
    for (const QString& key : keys) {
        if (!analytes->contains(key))
            analytes->insert(key, defaultEntry(key));
    }
}

// Builds the [unit, low, high] entry of an analyte in the units in force, looking first in the
// species' own table and then among the placeholders.
QVariantList SpeciesUpgrade::defaultEntry(const QString& analyte) const
{
    const Profile p = profile(m_species);
    const DefaultRow* row = findDefault(p.defaults, p.defaultCount, analyte);
    // Needed for cattle, whose own table holds only AMY: their missing TBA becomes 0 to 15 umol/L
    // and their missing LAC 0 to 0, before any conversion.
    if (!row)
        row = findDefault(kOtherDefaults, std::size(kOtherDefaults), analyte);
    // Reached only by an analyte in neither table, which the present rules and key lists do not
    // contain.
    if (!row)
        return {};
    const Limits& limits = m_si ? row->si : row->conventional;
    return inForce(analyte, {QString::fromUtf8(limits.unit), limits.low, limits.high});
}

// Works on its own copy of the entry and returns it. Steps for other analytes are skipped, several
// for the same one run in list order, and without a matching step the entry comes back unchanged.
QVariantList SpeciesUpgrade::inForce(const QString& analyte, QVariantList entry) const
{
    for (const UnitConversion::Step& step : m_inForce) {
        if (step.analyte == analyte)
            UnitConversion::applyStep(step, entry);
    }
    return entry;
}
