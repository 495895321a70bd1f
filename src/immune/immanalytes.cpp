/*
 * Holds the fixed tables of the immune analytes and the lookups over them. A project index leads
 * to an analyte row, and its code name then leads to the band texts for the report record and for
 * the A4 page. The texts carry placeholders instead of limits, so the same rows serve whatever
 * cutoffs are in force. The code name is the key that joins the tables: an analyte added to one
 * needs the same spelling in the others. All lookups return pointers into static data, which
 * callers must not free.
 */
#include "immanalytes.h"

#include <QCoreApplication>
#include <QStringList>

// The macro yields the literal itself, so the tables hold untranslated source text. A translation
// has to be looked up under the context "ImmCheckResultDialog".
#define TIP(text) QT_TRANSLATE_NOOP("ImmCheckResultDialog", text)

namespace ImmAnalytes {

namespace {

using C = Compare;

// The leading number is how many cutoffs count; the comparisons settle which band a result equal
// to a cutoff belongs to, and they agree with the signs in the texts below. For cCRP with 10, 20,
// 50, a result of 10 is already in the second band (Below), while 50 is still in the third
// (AtMostEqual), as ">%1" opens the fourth.
constexpr BandSet kFourA{3, {C::Below, C::Below, C::AtMostEqual}};
// Here the last cutoff opens the top band: a CDV-Ab result of 128 reads as "≥128".
constexpr BandSet kAntibody{3, {C::Below, C::Below, C::Below}};
// The first cutoff still belongs to the negative band, the other two open the next one: for CPV
// with 1, 10, 25, a result of 1 is "≤1" and 10 is "≥10".
constexpr BandSet kAntigenFour{3, {C::AtMostEqual, C::Below, C::Below}};
// The two sets differ at the second cutoff: a CDV result of 15 is in the top band ("≥"), an FHV
// result of 10 is not (">"). With a count of 2, the third comparison only fills the array.
constexpr BandSet kAntigenCdv{2, {C::AtMostEqual, C::Below, C::Below}};
constexpr BandSet kAntigenFhv{2, {C::AtMostEqual, C::AtMostEqual, C::Below}};
constexpr BandSet kTwoCutoffs{2, {C::Below, C::AtMostEqual, C::Below}};

// Each label macro expands to four comma-separated entries, lowest band first, and fills a whole
// label list in the table below.
#define T_CCRP TIP("正常"), TIP("轻度感染"), TIP("中度感染"), TIP("重度感染")
#define T_FSAA TIP("正常"), TIP("观察期"), TIP("炎症期"), TIP("严重感染")
#define T_ANTIBODY TIP("阴性"), TIP("抗体水平低"), TIP("抗体水平中等"), TIP("抗体水平高")
#define T_ANTIGEN TIP("阴性"), TIP("弱阳性"), TIP("阳性"), TIP("强阳性")
#define T_CPROG TIP("乏情期"), TIP("发情前期"), TIP("发情期"), TIP("间情期")
#define T_PL TIP("正常"), TIP("偏高"), TIP("阳性"), TIP("强阳性")
#define T_CTT4 TIP("低"), TIP("正常偏低"), TIP("正常"), TIP("偏高")
// Two cutoffs make three bands, so the fourth label is null here and in T_COR.
#define T_SUSPECT TIP("阴性"), TIP("疑似"), TIP("阳性"), nullptr
#define T_COR TIP("低"), TIP("正常"), TIP("高"), nullptr

// Each row gives the index, code, lower and upper report limits, default cutoffs, comparison set
// and band labels. A third cutoff of 0 goes with the sets that count two cutoffs; it is a filler
// and not a limit. Changing the number of bands of an analyte means changing its set, labels, text
// rows and the isThreeBand() list together.
const Analyte kAnalytes[] = {
    {1, "cCRP", 0, 200, {10, 20, 50}, &kFourA, {T_CCRP}},
    {2, "fSAA", 0, 300, {2, 10, 50}, &kFourA, {T_FSAA}},
    {3, "CDV-Ab", 0, 640, {20, 64, 128}, &kAntibody, {T_ANTIBODY}},
    {4, "CPV-Ab", 0, 640, {20, 80, 160}, &kAntibody, {T_ANTIBODY}},
    {5, "FPV-Ab", 0, 640, {20, 80, 160}, &kAntibody, {T_ANTIBODY}},
    {6, "FHV-Ab", 0, 640, {20, 80, 160}, &kAntibody, {T_ANTIBODY}},
    {7, "FCV-Ab", 0, 640, {20, 80, 160}, &kAntibody, {T_ANTIBODY}},
    {8, "CPV", 0.5, 50, {1, 10, 25}, &kAntigenFour, {T_ANTIGEN}},
    {9, "CDV", 2.5, 50, {5, 15, 0}, &kAntigenCdv, {TIP("阴性"), TIP("弱阳性"), TIP("阳性")}},
    {10, "CCV", 0.5, 50, {1, 10, 20}, &kAntigenFour, {T_ANTIGEN}},
    {11, "cProg", 1, 64, {5, 18, 32}, &kFourA, {T_CPROG}},
    {12, "fPL", 1, 20, {3, 5, 15}, &kFourA, {T_PL}},
    {13, "cPL", 10, 600, {150, 400, 600}, &kFourA, {T_PL}},
    {14, "FCoV", 0.2, 50, {1, 10, 25}, &kAntigenFour, {T_ANTIGEN}},
    {15, "FHV", 0.5, 20, {1, 10, 0}, &kAntigenFhv, {TIP("阴性"), TIP("阳性"), TIP("强阳性")}},
    {16, "FPV", 0.2, 50, {1, 10, 25}, &kAntigenFour, {T_ANTIGEN}},
    {17, "cTT4", 5, 128, {13, 26, 51}, &kFourA, {T_CTT4}},
    {18, "cNT-proBNP", 500, 11000, {1100, 2300, 0}, &kTwoCutoffs, {T_SUSPECT}},
    {19, "fNT-proBNP", 50, 5500, {100, 350, 0}, &kTwoCutoffs, {T_SUSPECT}},
    {20, "COR", 10, 300, {20, 60, 0}, &kTwoCutoffs, {T_COR}},
    {21, "SDMA", 5, 50, {14, 20, 0}, &kTwoCutoffs, {T_SUSPECT}},
    {22, "FeLV Ag", 1, 20, {1, 2, 0}, &kTwoCutoffs, {T_SUSPECT}},
};

// The report record's band rows; the first group naming an analyte holds.
struct RecordGroup
{
    // Codes are compared as whole strings, so "CDV" does not select the "CDV-Ab" group.
    QStringList names;
    // A row is a range pattern, the position of the cutoff for %1, and the meaning; %2 stands for
    // the cutoff after it. With the cCRP defaults 10, 20, 50 the rows read <10, 10-20, 20-50 and
    // >50.
    RecordBand rows[4];
};

const QVector<RecordGroup>& recordGroups()
{
    // Built on the first call and kept until the program ends, so row pointers handed out stay
    // valid.
    static const QVector<RecordGroup> groups = {
        {{"cCRP"},
         {{"<%1mg/L", 0, TIP("正常")},
          {"%1-%2mg/L", 0, TIP("轻度感染")},
          {"%1-%2mg/L", 1, TIP("中度感染")},
          {">%1mg/L", 2, TIP("重度感染")}}},
        {{"fSAA"},
         {{"<%1mg/L", 0, TIP("正常")},
          {"%1-%2mg/L", 0, TIP("观察期")},
          {"%1-%2mg/L", 1, TIP("炎症期")},
          {">%1mg/L", 2, TIP("严重感染")}}},
        {{"CDV-Ab", "CPV-Ab", "FPV-Ab", "FHV-Ab", "FCV-Ab"},
         {{"<%1IU/L", 0, TIP("阴性")},
          {"%1-%2IU/L", 0, TIP("抗体水平低")},
          {"%1-%2IU/L", 1, TIP("抗体水平中等")},
          {"≥%1IU/L", 2, TIP("抗体水平高")}}},
        {{"CPV", "CDV", "CCV", "FCoV", "FPV"},
         {{"≤%1ug/mL", 0, TIP("阴性")},
          {">%1ug/mL", 0, TIP("弱阳性")},
          {"≥%1ug/mL", 1, TIP("阳性")},
          {"≥%1ug/mL", 2, TIP("强阳性")}}},
        {{"fPL", "cPL"},
         {{"<%1ug/L", 0, TIP("正常")},
          {"%1-%2ug/L", 0, TIP("偏高")},
          {"%1-%2ug/L", 1, TIP("阳性")},
          {">%1ug/L", 2, TIP("强阳性")}}},
        {{"FHV"},
         {{"≤%1ug/mL", 0, TIP("阴性")},
          {">%1ug/mL", 0, TIP("阳性")},
          {">%1ug/mL", 1, TIP("强阳性")},
          {">%1ug/mL", 2, TIP("强阳性")}}},
        {{"cProg"},
         {{"<%1ng/mL", 0, TIP("乏情期")},
          {"%1-%2ng/mL", 0, TIP("发情前期")},
          {"%1-%2ng/mL", 1, TIP("发情期")},
          {">%1ng/mL", 2, TIP("间情期")}}},
        {{"cTT4"},
         {{"<%1nmol/L", 0, TIP("低")},
          {"%1-%2nmol/L", 0, TIP("正常偏低")},
          {"%1-%2nmol/L", 1, TIP("正常")},
          {">%1nmol/L", 2, TIP("偏高")}}},
        {{"cNT-proBNP", "fNT-proBNP"},
         {{"<%1pmol/L", 0, TIP("B型脑钠肽前体浓度正常")},
          {"%1-%2pmol/L", 0, TIP("疑似心功能异常 浓度含量较高建议进一步检查")},
          {">%1pmol/L", 1, TIP("建议对心功能进一步检查")},
          {nullptr, 0, nullptr}}},
        {{"COR"},
         {{"<%1ng/mL", 0, TIP("肾上腺皮质功能异常，结合其它检查仪器判断")},
          {"%1-%2ng/mL", 0, TIP("正常")},
          {">%1ng/mL", 1, TIP("肾上腺皮质功能异常，结合临床症状和其它检查结果进一步判断")},
          {nullptr, 0, nullptr}}},
        {{"SDMA"},
         {{"<%1ug/dL", 0, TIP("阴性")},
          {"%1-%2ug/dL", 0, TIP("疑似肾脏异常（建议进一步检查）")},
          {">%1ug/dL", 1, TIP("患肾脏疾病可能性高")},
          {nullptr, 0, nullptr}}},
        {{"FeLV Ag"},
         {{"<%1ng/mL", 0, TIP("阴性")},
          {"%1-%2ng/mL", 0, TIP("感染风险高(需进一步检查)")},
          {">%1ng/mL", 1, TIP("阳性")},
          {nullptr, 0, nullptr}}},
    };
    return groups;
}

// The A4 page's interpretation lines.
struct PageGroup
{
    QStringList names;
    // How many lines are filled; a group of three leaves the last array element without a text.
    int count;
    // Range and meaning form one text here, so it has to be translated before the cutoffs are put
    // in: the source with its %1 is the translation key.
    PageBand lines[4];
};

const QVector<PageGroup>& pageGroups()
{
    // The wording is separate from the record rows, and a change in one does not reach the other.
    // Above the second cutoff, for example, the NT-proBNP analytes advise a further heart
    // examination there but read "阳性" here. CDV has its own three-line group here, while the
    // record keeps it with the other antigens.
    static const QVector<PageGroup> groups = {
        {{"cCRP"},
         4,
         {{TIP("<%1mg/L 正常"), 0},
          {TIP("%1-%2mg/L 轻度感染"), 0},
          {TIP("%1-%2mg/L 中度感染"), 1},
          {TIP(">%1mg/L 重度感染"), 2}}},
        {{"fSAA"},
         4,
         {{TIP("<%1mg/L 正常"), 0},
          {TIP("%1-%2mg/L 观察期"), 0},
          {TIP("%1-%2mg/L 炎症期"), 1},
          {TIP(">%1mg/L 严重感染"), 2}}},
        {{"CDV-Ab", "CPV-Ab", "FPV-Ab", "FHV-Ab", "FCV-Ab"},
         4,
         {{TIP("<%1IU/L 阴性"), 0},
          {TIP("%1-%2IU/L 抗体水平低"), 0},
          {TIP("%1-%2IU/L 抗体水平中等"), 1},
          {TIP("≥%1IU/L 抗体水平高"), 2}}},
        {{"CPV", "CCV", "FCoV", "FPV"},
         4,
         {{TIP("≤%1ug/mL 阴性"), 0},
          {TIP(">%1ug/mL 弱阳性"), 0},
          {TIP("≥%1ug/mL 阳性"), 1},
          {TIP("≥%1ug/mL 强阳性"), 2}}},
        {{"CDV"},
         3,
         {{TIP("≤%1ug/mL 阴性"), 0}, {TIP(">%1ug/mL 弱阳性"), 0}, {TIP("≥%1ug/mL 阳性"), 1}}},
        {{"fPL", "cPL"},
         4,
         {{TIP("<%1ug/L 正常"), 0},
          {TIP("%1-%2ug/L 偏高"), 0},
          {TIP("%1-%2ug/L 阳性"), 1},
          {TIP(">%1ug/L 强阳性"), 2}}},
        {{"FHV"},
         3,
         {{TIP("≤%1ug/mL 阴性"), 0}, {TIP(">%1ug/mL 阳性"), 0}, {TIP(">%1ug/mL 强阳性"), 1}}},
        {{"cProg"},
         4,
         {{TIP("<%1ng/mL 乏情期"), 0},
          {TIP("%1-%2ng/mL 发情前期"), 0},
          {TIP("%1-%2ng/mL 发情期"), 1},
          {TIP(">%1ng/mL 间情期"), 2}}},
        {{"cTT4"},
         4,
         {{TIP("<%1nmol/L 低"), 0},
          {TIP("%1-%2nmol/L 正常偏低"), 0},
          {TIP("%1-%2nmol/L 正常"), 1},
          {TIP(">%1nmol/L 偏高"), 2}}},
        {{"cNT-proBNP", "fNT-proBNP"},
         3,
         {{TIP("<%1pmol/L B型脑钠肽前体浓度正常"), 0},
          {TIP("%1-%2pmol/L 心功能异常 浓度含量较高建议进一步检查"), 0},
          {TIP(">%1pmol/L 阳性"), 1}}},
        {{"COR"},
         3,
         {{TIP("<%1ng/mL 肾上腺皮质功能异常，建议结合其它检查仪器判断"), 0},
          {TIP("%1-%2ng/mL 正常"), 0},
          {TIP(">%1ng/mL 肾上腺皮质功能异常，建议结合临床症状和其它检查结果进一步判断"), 1}}},
        {{"SDMA"},
         3,
         {{TIP("<%1ug/dL 阴性"), 0},
          {TIP("%1-%2ug/dL 疑似肾脏异常（建议进一步检查）"), 0},
          {TIP(">%1ug/dL 患肾脏疾病可能性高"), 1}}},
        {{"FeLV Ag"},
         3,
         {{TIP("<%1ng/mL 阴性"), 0},
          {TIP("%1-%2ng/mL 感染风险高(需进一步检查)"), 0},
          {TIP(">%1ng/mL 阳性"), 1}}},
    };
    return groups;
}

} // namespace

const Analyte* byIndex(int projectIndex)
{
    for (const Analyte& analyte : kAnalytes) {
        if (analyte.index == projectIndex)
            return &analyte;
    }
    return nullptr;
}

const Analyte* byName(const QString& name)
{
    // The comparison is exact and case-sensitive, and it knows only the codes, not the Chinese
    // display names.
    for (const Analyte& analyte : kAnalytes) {
        if (name == QLatin1String(analyte.name))
            return &analyte;
    }
    return nullptr;
}

QString name(int projectIndex)
{
    const Analyte* analyte = byIndex(projectIndex);
    return analyte ? QString::fromLatin1(analyte->name) : QString();
}

QVector<double> defaultCutoffs(const Analyte* analyte)
{
    if (!analyte)
        return {};
    // The list has six entries for every analyte, the last three being 0: COR gives 20, 60, 0, 0,
    // 0, 0. Only a null analyte gives an empty list, so test for that before indexing.
    return {analyte->defaultCutoffs[0],
            analyte->defaultCutoffs[1],
            analyte->defaultCutoffs[2],
            0,
            0,
            0};
}

const RecordBand* recordBands(const QString& name)
{
    // The result points to four rows and carries no count. Groups with three bands end in a row
    // whose pattern is null, so check the pattern before using a row.
    for (const RecordGroup& group : recordGroups()) {
        if (group.names.contains(name))
            return group.rows;
    }
    return nullptr;
}

const PageBand* pageBands(const QString& name, int& count)
{
    for (const PageGroup& group : pageGroups()) {
        if (group.names.contains(name)) {
            count = group.count;
            return group.lines;
        }
    }
    // Set on failure too, so a loop bounded by the count does nothing when the name is unknown.
    count = 0;
    return nullptr;
}

bool isThreeBand(const QString& shownName)
{
    // Seven analytes, each by its code and its Chinese name, since the caller may hold either.
    // They are the ones whose comparison set counts two cutoffs. The whole name must match:
    // "犬瘟热病毒抗体" is not taken for "犬瘟热病毒".
    static const QStringList names = {
        "CDV",        "犬瘟热病毒",      "FHV", "猫疱疹病毒", "cNT-proBNP", "犬B型脑钠肽前体",
        "fNT-proBNP", "猫B型脑钠肽前体", "COR", "皮质醇",     "SDMA",       "对称二甲基精氨酸",
        "FeLV Ag",    "猫白血病抗原"};
    return names.contains(shownName);
}

} // namespace ImmAnalytes
