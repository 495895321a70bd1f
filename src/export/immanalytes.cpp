/*
 * Holds the built-in data of the immune analytes and sorts a measured value into its
 * interpretation band. An Analyte is found by project index or by name; bandText() then walks its
 * BandSet against a list of cutoffs, for which defaultCutoffs() supplies the built-in values. The
 * wording for the report record and for the A4 page sits in two further tables, searched by name
 * through recordBands() and pageBands(). These tables and the list in isThreeBand() are separate,
 * so a change to an analyte's bands in one does not reach the others. Returned pointers lead into
 * constant static data.
 */
#include "export/immanalytes.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

namespace ImmAnalytes {

namespace {

using C = Compare;

// A BandSet gives the number of cutoffs to test and how each is compared; n tests separate n + 1
// bands. Here a value on the first or second cutoff belongs to the band above it, but one on the
// third stays below. With 10, 20 and 50, the value 20 falls in the third band, 50 does too, and
// 50.1 falls in the fourth.
constexpr BandSet kFourA{3, {C::Below, C::Below, C::AtMostEqual}};
// Each cutoff opens the band above it: with 20, 64 and 128, the value 128 is already in the
// highest band. That is why the last row of the antibody wording reads "≥" where the kFourA
// analytes have ">".
constexpr BandSet kAntibody{3, {C::Below, C::Below, C::Below}};
// Only the first cutoff belongs to the band below it. With 1, 10 and 25, the value 1 is still
// negative, 1.1 is weakly positive, 10 is positive and 25 is strongly positive.
constexpr BandSet kAntigenFour{3, {C::AtMostEqual, C::Below, C::Below}};
// Compares as kAntigenFour does but stops after two cutoffs: with 5 and 15, the value 5 is
// negative and 15 is in the last band. The third comparison only fills the array, since bandText()
// reads no more than the stated number of tests.
constexpr BandSet kAntigenCdv{2, {C::AtMostEqual, C::Below, C::Below}};
// Both cutoffs belong to the band below them: with 1 and 10, the value 1 is negative, 10 is in the
// middle band and 10.1 is in the last.
constexpr BandSet kAntigenFhv{2, {C::AtMostEqual, C::AtMostEqual, C::Below}};
// Both cutoffs belong to the middle band: with 14 and 20, the values 14 and 20 are both in it,
// 13.9 is below and 20.1 is above. This matches wording of the form "<14", "14-20", ">20".
constexpr BandSet kTwoCutoffs{2, {C::Below, C::AtMostEqual, C::Below}};

// One row for each project index from 1 to 22. Rows whose BandSet makes two tests have 0 as their
// third cutoff and no fourth text; neither is read by bandText(). QT_TRANSLATE_NOOP only marks a
// text for the translation tools and leaves the literal as it is, so the text still has to be
// translated where it is shown, under the context "ImmCheckResultDialog". Names must be unique, as
// byName() stops at the first match.
const Analyte kAnalytes[] = {
    {1,
     "cCRP",
     0,
     200,
     {10, 20, 50},
     &kFourA,
     {QT_TRANSLATE_NOOP("ImmCheckResultDialog", "正常"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "轻度感染"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "中度感染"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "重度感染")}},
    {2,
     "fSAA",
     0,
     300,
     {2, 10, 50},
     &kFourA,
     {QT_TRANSLATE_NOOP("ImmCheckResultDialog", "正常"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "观察期"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "炎症期"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "严重感染")}},
    {3,
     "CDV-Ab",
     0,
     640,
     {20, 64, 128},
     &kAntibody,
     {QT_TRANSLATE_NOOP("ImmCheckResultDialog", "阴性"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "抗体水平低"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "抗体水平中等"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "抗体水平高")}},
    {4,
     "CPV-Ab",
     0,
     640,
     {20, 80, 160},
     &kAntibody,
     {QT_TRANSLATE_NOOP("ImmCheckResultDialog", "阴性"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "抗体水平低"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "抗体水平中等"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "抗体水平高")}},
    {5,
     "FPV-Ab",
     0,
     640,
     {20, 80, 160},
     &kAntibody,
     {QT_TRANSLATE_NOOP("ImmCheckResultDialog", "阴性"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "抗体水平低"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "抗体水平中等"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "抗体水平高")}},
    {6,
     "FHV-Ab",
     0,
     640,
     {20, 80, 160},
     &kAntibody,
     {QT_TRANSLATE_NOOP("ImmCheckResultDialog", "阴性"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "抗体水平低"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "抗体水平中等"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "抗体水平高")}},
    {7,
     "FCV-Ab",
     0,
     640,
     {20, 80, 160},
     &kAntibody,
     {QT_TRANSLATE_NOOP("ImmCheckResultDialog", "阴性"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "抗体水平低"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "抗体水平中等"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "抗体水平高")}},
    {8,
     "CPV",
     0.5,
     50,
     {1, 10, 25},
     &kAntigenFour,
     {QT_TRANSLATE_NOOP("ImmCheckResultDialog", "阴性"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "弱阳性"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "阳性"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "强阳性")}},
    {9,
     "CDV",
     2.5,
     50,
     {5, 15, 0},
     &kAntigenCdv,
     {QT_TRANSLATE_NOOP("ImmCheckResultDialog", "阴性"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "弱阳性"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "阳性")}},
    {10,
     "CCV",
     0.5,
     50,
     {1, 10, 20},
     &kAntigenFour,
     {QT_TRANSLATE_NOOP("ImmCheckResultDialog", "阴性"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "弱阳性"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "阳性"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "强阳性")}},
    {11,
     "cProg",
     1,
     64,
     {5, 18, 32},
     &kFourA,
     {QT_TRANSLATE_NOOP("ImmCheckResultDialog", "乏情期"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "发情前期"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "发情期"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "间情期")}},
    {12,
     "fPL",
     1,
     20,
     {3, 5, 15},
     &kFourA,
     {QT_TRANSLATE_NOOP("ImmCheckResultDialog", "正常"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "偏高"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "阳性"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "强阳性")}},
    {13,
     "cPL",
     10,
     600,
     {150, 400, 600},
     &kFourA,
     {QT_TRANSLATE_NOOP("ImmCheckResultDialog", "正常"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "偏高"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "阳性"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "强阳性")}},
    {14,
     "FCoV",
     0.2,
     50,
     {1, 10, 25},
     &kAntigenFour,
     {QT_TRANSLATE_NOOP("ImmCheckResultDialog", "阴性"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "弱阳性"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "阳性"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "强阳性")}},
    {15,
     "FHV",
     0.5,
     20,
     {1, 10, 0},
     &kAntigenFhv,
     {QT_TRANSLATE_NOOP("ImmCheckResultDialog", "阴性"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "阳性"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "强阳性")}},
    {16,
     "FPV",
     0.2,
     50,
     {1, 10, 25},
     &kAntigenFour,
     {QT_TRANSLATE_NOOP("ImmCheckResultDialog", "阴性"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "弱阳性"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "阳性"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "强阳性")}},
    {17,
     "cTT4",
     5,
     128,
     {13, 26, 51},
     &kFourA,
     {QT_TRANSLATE_NOOP("ImmCheckResultDialog", "低"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "正常偏低"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "正常"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "偏高")}},
    {18,
     "cNT-proBNP",
     500,
     11000,
     {1100, 2300, 0},
     &kTwoCutoffs,
     {QT_TRANSLATE_NOOP("ImmCheckResultDialog", "阴性"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "疑似"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "阳性"), nullptr}},
    {19,
     "fNT-proBNP",
     50,
     5500,
     {100, 350, 0},
     &kTwoCutoffs,
     {QT_TRANSLATE_NOOP("ImmCheckResultDialog", "阴性"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "疑似"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "阳性"), nullptr}},
    {20,
     "COR",
     10,
     300,
     {20, 60, 0},
     &kTwoCutoffs,
     {QT_TRANSLATE_NOOP("ImmCheckResultDialog", "低"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "正常"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "高"), nullptr}},
    {21,
     "SDMA",
     5,
     50,
     {14, 20, 0},
     &kTwoCutoffs,
     {QT_TRANSLATE_NOOP("ImmCheckResultDialog", "阴性"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "疑似"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "阳性"), nullptr}},
    {22,
     "FeLV Ag",
     1,
     20,
     {1, 2, 0},
     &kTwoCutoffs,
     {QT_TRANSLATE_NOOP("ImmCheckResultDialog", "阴性"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "疑似"),
      QT_TRANSLATE_NOOP("ImmCheckResultDialog", "阳性"), nullptr}},
};

// The report record's band rows; the first group naming an analyte holds.
struct RecordGroup
{
    // Analyte names as in kAnalytes, compared exactly and with case.
    QStringList names;
    // There is no row count beside the array, so a reader may not go past the fourth row.
    RecordBand rows[4];
};

// Each row has a range pattern, a cutoff position and a meaning, from the lowest band up. Taking
// the position as that of the cutoff for %1, with the next one for %2, the cutoffs 10, 20 and 50
// turn the cCRP rows 0, 0, 1, 2 into "<10", "10-20", "20-50" and ">50". Groups that define only
// three rows fill the fourth with null pointers, which must be tested before the row is used.
const QVector<RecordGroup>& recordGroups()
{
    // Built on the first call and kept until the program ends. It is const and never resized, so
    // row pointers given out by recordBands() stay valid.
    static const QVector<RecordGroup> groups = {
        {{"cCRP"},
         {{"<%1mg/L", 0, QT_TRANSLATE_NOOP("ImmCheckResultDialog", "正常")},
          {"%1-%2mg/L", 0, QT_TRANSLATE_NOOP("ImmCheckResultDialog", "轻度感染")},
          {"%1-%2mg/L", 1, QT_TRANSLATE_NOOP("ImmCheckResultDialog", "中度感染")},
          {">%1mg/L", 2, QT_TRANSLATE_NOOP("ImmCheckResultDialog", "重度感染")}}},
        {{"fSAA"},
         {{"<%1mg/L", 0, QT_TRANSLATE_NOOP("ImmCheckResultDialog", "正常")},
          {"%1-%2mg/L", 0, QT_TRANSLATE_NOOP("ImmCheckResultDialog", "观察期")},
          {"%1-%2mg/L", 1, QT_TRANSLATE_NOOP("ImmCheckResultDialog", "炎症期")},
          {">%1mg/L", 2, QT_TRANSLATE_NOOP("ImmCheckResultDialog", "严重感染")}}},
        {{"CDV-Ab", "CPV-Ab", "FPV-Ab", "FHV-Ab", "FCV-Ab"},
         {{"<%1IU/L", 0, QT_TRANSLATE_NOOP("ImmCheckResultDialog", "阴性")},
          {"%1-%2IU/L", 0, QT_TRANSLATE_NOOP("ImmCheckResultDialog", "抗体水平低")},
          {"%1-%2IU/L", 1, QT_TRANSLATE_NOOP("ImmCheckResultDialog", "抗体水平中等")},
          {"≥%1IU/L", 2, QT_TRANSLATE_NOOP("ImmCheckResultDialog", "抗体水平高")}}},
        {{"CPV", "CDV", "CCV", "FCoV", "FPV"},
         {{"≤%1ug/mL", 0, QT_TRANSLATE_NOOP("ImmCheckResultDialog", "阴性")},
          {">%1ug/mL", 0, QT_TRANSLATE_NOOP("ImmCheckResultDialog", "弱阳性")},
          {"≥%1ug/mL", 1, QT_TRANSLATE_NOOP("ImmCheckResultDialog", "阳性")},
          {"≥%1ug/mL", 2, QT_TRANSLATE_NOOP("ImmCheckResultDialog", "强阳性")}}},
        {{"fPL", "cPL"},
         {{"<%1ug/L", 0, QT_TRANSLATE_NOOP("ImmCheckResultDialog", "正常")},
          {"%1-%2ug/L", 0, QT_TRANSLATE_NOOP("ImmCheckResultDialog", "偏高")},
          {"%1-%2ug/L", 1, QT_TRANSLATE_NOOP("ImmCheckResultDialog", "阳性")},
          {">%1ug/L", 2, QT_TRANSLATE_NOOP("ImmCheckResultDialog", "强阳性")}}},
        {{"FHV"},
         {{"≤%1ug/mL", 0, QT_TRANSLATE_NOOP("ImmCheckResultDialog", "阴性")},
          {">%1ug/mL", 0, QT_TRANSLATE_NOOP("ImmCheckResultDialog", "阳性")},
          {">%1ug/mL", 1, QT_TRANSLATE_NOOP("ImmCheckResultDialog", "强阳性")},
          {">%1ug/mL", 2, QT_TRANSLATE_NOOP("ImmCheckResultDialog", "强阳性")}}},
        {{"cProg"},
         {{"<%1ng/mL", 0, QT_TRANSLATE_NOOP("ImmCheckResultDialog", "乏情期")},
          {"%1-%2ng/mL", 0, QT_TRANSLATE_NOOP("ImmCheckResultDialog", "发情前期")},
          {"%1-%2ng/mL", 1, QT_TRANSLATE_NOOP("ImmCheckResultDialog", "发情期")},
          {">%1ng/mL", 2, QT_TRANSLATE_NOOP("ImmCheckResultDialog", "间情期")}}},
        {{"cTT4"},
         {{"<%1nmol/L", 0, QT_TRANSLATE_NOOP("ImmCheckResultDialog", "低")},
          {"%1-%2nmol/L", 0, QT_TRANSLATE_NOOP("ImmCheckResultDialog", "正常偏低")},
          {"%1-%2nmol/L", 1, QT_TRANSLATE_NOOP("ImmCheckResultDialog", "正常")},
          {">%1nmol/L", 2, QT_TRANSLATE_NOOP("ImmCheckResultDialog", "偏高")}}},
        {{"cNT-proBNP", "fNT-proBNP"},
         {{"<%1pmol/L", 0, QT_TRANSLATE_NOOP("ImmCheckResultDialog", "B型脑钠肽前体浓度正常")},
          {"%1-%2pmol/L", 0,
           QT_TRANSLATE_NOOP("ImmCheckResultDialog", "疑似心功能异常 浓度含量较高建议进一步检查")},
          {">%1pmol/L", 1, QT_TRANSLATE_NOOP("ImmCheckResultDialog", "建议对心功能进一步检查")},
          {nullptr, 0, nullptr}}},
        {{"COR"},
         {{"<%1ng/mL", 0,
           QT_TRANSLATE_NOOP("ImmCheckResultDialog", "肾上腺皮质功能异常，结合其它检查仪器判断")},
          {"%1-%2ng/mL", 0, QT_TRANSLATE_NOOP("ImmCheckResultDialog", "正常")},
          {">%1ng/mL", 1,
           QT_TRANSLATE_NOOP("ImmCheckResultDialog",
                             "肾上腺皮质功能异常，结合临床症状和其它检查结果进一步判断")},
          {nullptr, 0, nullptr}}},
        {{"SDMA"},
         {{"<%1ug/dL", 0, QT_TRANSLATE_NOOP("ImmCheckResultDialog", "阴性")},
          {"%1-%2ug/dL", 0,
           QT_TRANSLATE_NOOP("ImmCheckResultDialog", "疑似肾脏异常（建议进一步检查）")},
          {">%1ug/dL", 1, QT_TRANSLATE_NOOP("ImmCheckResultDialog", "患肾脏疾病可能性高")},
          {nullptr, 0, nullptr}}},
        {{"FeLV Ag"},
         {{"<%1ng/mL", 0, QT_TRANSLATE_NOOP("ImmCheckResultDialog", "阴性")},
          {"%1-%2ng/mL", 0, QT_TRANSLATE_NOOP("ImmCheckResultDialog", "感染风险高(需进一步检查)")},
          {">%1ng/mL", 1, QT_TRANSLATE_NOOP("ImmCheckResultDialog", "阳性")},
          {nullptr, 0, nullptr}}},
    };
    return groups;
}

// The A4 page's interpretation lines.
struct PageGroup
{
    QStringList names;
    // Number of filled entries in `lines`, 3 or 4; entries past it carry no wording.
    int count;
    PageBand lines[4];
};

// Unlike in the record table, range and meaning share one string here, so both are translated
// together and a translation has to keep %1 and %2. The number after it follows the same scheme of
// cutoff positions. CDV and FHV have groups of their own with three lines, while the rest of the
// antigen group has four. The wording also differs in places from the record's, so the two tables
// cannot be swapped for each other.
const QVector<PageGroup>& pageGroups()
{
    static const QVector<PageGroup> groups = {
        {{"cCRP"},
         4,
         {{QT_TRANSLATE_NOOP("ImmCheckResultDialog", "<%1mg/L 正常"), 0},
          {QT_TRANSLATE_NOOP("ImmCheckResultDialog", "%1-%2mg/L 轻度感染"), 0},
          {QT_TRANSLATE_NOOP("ImmCheckResultDialog", "%1-%2mg/L 中度感染"), 1},
          {QT_TRANSLATE_NOOP("ImmCheckResultDialog", ">%1mg/L 重度感染"), 2}}},
        {{"fSAA"},
         4,
         {{QT_TRANSLATE_NOOP("ImmCheckResultDialog", "<%1mg/L 正常"), 0},
          {QT_TRANSLATE_NOOP("ImmCheckResultDialog", "%1-%2mg/L 观察期"), 0},
          {QT_TRANSLATE_NOOP("ImmCheckResultDialog", "%1-%2mg/L 炎症期"), 1},
          {QT_TRANSLATE_NOOP("ImmCheckResultDialog", ">%1mg/L 严重感染"), 2}}},
        {{"CDV-Ab", "CPV-Ab", "FPV-Ab", "FHV-Ab", "FCV-Ab"},
         4,
         {{QT_TRANSLATE_NOOP("ImmCheckResultDialog", "<%1IU/L 阴性"), 0},
          {QT_TRANSLATE_NOOP("ImmCheckResultDialog", "%1-%2IU/L 抗体水平低"), 0},
          {QT_TRANSLATE_NOOP("ImmCheckResultDialog", "%1-%2IU/L 抗体水平中等"), 1},
          {QT_TRANSLATE_NOOP("ImmCheckResultDialog", "≥%1IU/L 抗体水平高"), 2}}},
        {{"CPV", "CCV", "FCoV", "FPV"},
         4,
         {{QT_TRANSLATE_NOOP("ImmCheckResultDialog", "≤%1ug/mL 阴性"), 0},
          {QT_TRANSLATE_NOOP("ImmCheckResultDialog", ">%1ug/mL 弱阳性"), 0},
          {QT_TRANSLATE_NOOP("ImmCheckResultDialog", "≥%1ug/mL 阳性"), 1},
          {QT_TRANSLATE_NOOP("ImmCheckResultDialog", "≥%1ug/mL 强阳性"), 2}}},
        {{"CDV"},
         3,
         {{QT_TRANSLATE_NOOP("ImmCheckResultDialog", "≤%1ug/mL 阴性"), 0},
          {QT_TRANSLATE_NOOP("ImmCheckResultDialog", ">%1ug/mL 弱阳性"), 0},
          {QT_TRANSLATE_NOOP("ImmCheckResultDialog", "≥%1ug/mL 阳性"), 1}}},
        {{"fPL", "cPL"},
         4,
         {{QT_TRANSLATE_NOOP("ImmCheckResultDialog", "<%1ug/L 正常"), 0},
          {QT_TRANSLATE_NOOP("ImmCheckResultDialog", "%1-%2ug/L 偏高"), 0},
          {QT_TRANSLATE_NOOP("ImmCheckResultDialog", "%1-%2ug/L 阳性"), 1},
          {QT_TRANSLATE_NOOP("ImmCheckResultDialog", ">%1ug/L 强阳性"), 2}}},
        {{"FHV"},
         3,
         {{QT_TRANSLATE_NOOP("ImmCheckResultDialog", "≤%1ug/mL 阴性"), 0},
          {QT_TRANSLATE_NOOP("ImmCheckResultDialog", ">%1ug/mL 阳性"), 0},
          {QT_TRANSLATE_NOOP("ImmCheckResultDialog", ">%1ug/mL 强阳性"), 1}}},
        {{"cProg"},
         4,
         {{QT_TRANSLATE_NOOP("ImmCheckResultDialog", "<%1ng/mL 乏情期"), 0},
          {QT_TRANSLATE_NOOP("ImmCheckResultDialog", "%1-%2ng/mL 发情前期"), 0},
          {QT_TRANSLATE_NOOP("ImmCheckResultDialog", "%1-%2ng/mL 发情期"), 1},
          {QT_TRANSLATE_NOOP("ImmCheckResultDialog", ">%1ng/mL 间情期"), 2}}},
        {{"cTT4"},
         4,
         {{QT_TRANSLATE_NOOP("ImmCheckResultDialog", "<%1nmol/L 低"), 0},
          {QT_TRANSLATE_NOOP("ImmCheckResultDialog", "%1-%2nmol/L 正常偏低"), 0},
          {QT_TRANSLATE_NOOP("ImmCheckResultDialog", "%1-%2nmol/L 正常"), 1},
          {QT_TRANSLATE_NOOP("ImmCheckResultDialog", ">%1nmol/L 偏高"), 2}}},
        {{"cNT-proBNP", "fNT-proBNP"},
         3,
         {{QT_TRANSLATE_NOOP("ImmCheckResultDialog", "<%1pmol/L B型脑钠肽前体浓度正常"), 0},
          {QT_TRANSLATE_NOOP("ImmCheckResultDialog",
                             "%1-%2pmol/L 心功能异常 浓度含量较高建议进一步检查"),
           0},
          {QT_TRANSLATE_NOOP("ImmCheckResultDialog", ">%1pmol/L 阳性"), 1}}},
        {{"COR"},
         3,
         {{QT_TRANSLATE_NOOP("ImmCheckResultDialog",
                             "<%1ng/mL 肾上腺皮质功能异常，建议结合其它检查仪器判断"),
           0},
          {QT_TRANSLATE_NOOP("ImmCheckResultDialog", "%1-%2ng/mL 正常"), 0},
          {QT_TRANSLATE_NOOP(
               "ImmCheckResultDialog",
               ">%1ng/mL 肾上腺皮质功能异常，建议结合临床症状和其它检查结果进一步判断"),
           1}}},
        {{"SDMA"},
         3,
         {{QT_TRANSLATE_NOOP("ImmCheckResultDialog", "<%1ug/dL 阴性"), 0},
          {QT_TRANSLATE_NOOP("ImmCheckResultDialog", "%1-%2ug/dL 疑似肾脏异常（建议进一步检查）"),
           0},
          {QT_TRANSLATE_NOOP("ImmCheckResultDialog", ">%1ug/dL 患肾脏疾病可能性高"), 1}}},
        {{"FeLV Ag"},
         3,
         {{QT_TRANSLATE_NOOP("ImmCheckResultDialog", "<%1ng/mL 阴性"), 0},
          {QT_TRANSLATE_NOOP("ImmCheckResultDialog", "%1-%2ng/mL 感染风险高(需进一步检查)"), 0},
          {QT_TRANSLATE_NOOP("ImmCheckResultDialog", ">%1ng/mL 阳性"), 1}}},
    };
    return groups;
}

} // namespace

// Searches by the stored index and not by array position, so rows could be reordered without harm.
// An index outside 1 to 22, such as the 0 of a cleared ImmCodeInfo, gives nullptr.
const Analyte* byIndex(int projectIndex)
{
    for (const Analyte& analyte : kAnalytes) {
        if (analyte.index == projectIndex)
            return &analyte;
    }
    return nullptr;
}

// The whole name must match, including case, which keeps "CPV" and "CPV-Ab" apart. Translated
// names are not found here; nullptr is the answer to them and to an empty name.
const Analyte* byName(const QString& name)
{
    for (const Analyte& analyte : kAnalytes) {
        // Latin-1 is enough because the names in the table are plain ASCII, unlike the band texts.
        if (name == QLatin1String(analyte.name))
            return &analyte;
    }
    return nullptr;
}

// An unknown index gives a null QString, so callers need no pointer check of their own.
QString name(int projectIndex)
{
    const Analyte* analyte = byIndex(projectIndex);
    return analyte ? QString::fromLatin1(analyte->name) : QString();
}

// Returns six values: the three cutoffs of the analyte followed by three zeros. cCRP gives 10, 20,
// 50, 0, 0, 0. A null analyte gives an empty list, which unusableCutoffs() reports as unusable, so
// it has to be checked before bandText().
QVector<double> defaultCutoffs(const Analyte* analyte)
{
    if (!analyte)
        return {};
    return {analyte->defaultCutoffs[0],
            analyte->defaultCutoffs[1],
            analyte->defaultCutoffs[2],
            0,
            0,
            0};
}

// Only the first three values count. A list such as 5, 15, 0 is usable, as analytes with two tests
// need no third cutoff; 0, 0, 0 is not, whatever follows it.
bool unusableCutoffs(const QVector<double>& cutoffs)
{
    // The size test comes first and short-circuits, so at(0) to at(2) are not reached on a short
    // list.
    return cutoffs.size() < 3 ||
           (cutoffs.at(0) == 0.0 && cutoffs.at(1) == 0.0 && cutoffs.at(2) == 0.0);
}

// Walks the cutoffs from the lowest and returns the text of the first band whose upper end holds
// the value. The cutoffs must ascend for the bands to make sense, and the list needs at least as
// many entries as the BandSet has tests; a list that passes unusableCutoffs() has enough, since no
// set makes more than three. The text comes back untranslated.
const char* bandText(const Analyte& analyte, double value, const QVector<double>& cutoffs)
{
    // Without this test NaN would fail every comparison and be reported as the highest band.
    if (std::isnan(value))
        return nullptr;
    const BandSet& bands = *analyte.bands;
    for (int i = 0; i < bands.tests; ++i) {
        const double c = cutoffs.at(i);
        // Decides to which side a value equal to the cutoff goes. For cTT4 with 13, 26 and 51, the
        // value 26 fails "< 26", passes "<= 51" and gives the third text.
        if (bands.compare[i] == Compare::Below ? value < c : value <= c)
            return analyte.texts[i];
    }
    // No cutoff held the value, so it lies in the open top band. Its index equals the number of
    // tests: 2 with two cutoffs, 3 with three.
    return analyte.texts[bands.tests];
}

// Returns the first of four rows, or nullptr for a name in no group. No count is returned, so the
// caller has to watch for the null row that ends some groups.
const RecordBand* recordBands(const QString& name)
{
    for (const RecordGroup& group : recordGroups()) {
        if (group.names.contains(name))
            return group.rows;
    }
    return nullptr;
}

// Sets `count` on both paths, so it need not be initialised by the caller. For cCRP it becomes 4,
// for CDV 3.
const PageBand* pageBands(const QString& name, int& count)
{
    for (const PageGroup& group : pageGroups()) {
        if (group.names.contains(name)) {
            count = group.count;
            return group.lines;
        }
    }
    // With a count of 0, a loop over the lines does not run and the null pointer is not read.
    count = 0;
    return nullptr;
}

// Takes either the analyte name or its Chinese display name, whichever is on show, whereas the
// lookups above know the analyte name only.
bool isThreeBand(const QString& shownName)
{
    // Names in pairs: the analyte name, then its Chinese form. The seven analytes are those whose
    // BandSet in kAnalytes makes two tests, so an analyte moved to or from such a set must be
    // added or removed here too.
    static const QStringList names = {
        "CDV",        "犬瘟热病毒",      "FHV", "猫疱疹病毒", "cNT-proBNP", "犬B型脑钠肽前体",
        "fNT-proBNP", "猫B型脑钠肽前体", "COR", "皮质醇",     "SDMA",       "对称二甲基精氨酸",
        "FeLV Ag",    "猫白血病抗原"};
    return names.contains(shownName);
}

} // namespace ImmAnalytes
