/*
 * Draws the A4 report of one stored biochemistry or immune record. save creates the page, gives
 * the caller its overlay, has draw fill the page and then finishes it. draw bundles the shared
 * values in a Page and runs the sections from top to bottom: title, patient fields, result rows,
 * interpretation, disclaimer and footer. The height where the result rows end is passed on to the
 * interpretation, while disclaimer and footer stand at fixed heights. The font size belongs to the
 * shared A4Page, so what one section sets holds for the next until it is changed.
 */
#include "storeda4.h"

#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "export/a4rules.h"
#include "export/reporttext.h"
#include "export/storedreport.h"
#include "export/ui/a4page.h"
#include "export/ui/immunea4.h"
#include "platform/clock.h"
#include "widgets/pleasewaitwidget.h"

#include <QCoreApplication>

namespace StoredA4 {

namespace {

// The macro only marks the text for translation and leaves a plain literal; disclaimer looks it up
// at run time. Context and wording are the lookup key, so changing either loses the translation.
const char kDisclaimer[] = QT_TRANSLATE_NOOP(
    "OutputSelectDialog", "备注：由于具体病例的疾病诊断具有复杂性、个体性等特"
                          "点，本报告解读仅供参考，不作为具体疾病诊断的片面依据。");

// Holds references to draw's arguments and must not outlive that call. zh is true for language 1.
struct Page
{
    A4Page& page;
    const AnalyzeResult& record;
    const ReportText::Header& header;
    int language;
    bool zh;
};

// An unset stamp prints as "0", which keeps the lot's three parts in place.
QString stampText(quint32 value)
{
    return value ? AnalyzeResult::ConvertTimeToString(int(value)) : QStringLiteral("0");
}

// The patient fields in three columns. A long name is shortened inside its
// column: run on, it would be read as the owner's, and wrapped, it would
// run into the row below.
void patientBlock(const Page& p, int y0, const QString& lotLabel, const QString& lot)
{
    const ReportText::Header& h = p.header;
    A4Page& page = p.page;
    page.setFontSize(9);
    // Four edges make three columns, each ending 20 before the next begins: column 0 runs from 20
    // to 780, column 1 from 800 to 1630.
    const int columns[] = {20, 800, 1650, page.printableWidth()};
    const int gap = 20;
    const auto field = [&](int column, int y, const QString& text) {
        page.cell(columns[column], y, columns[column + 1] - gap, text);
    };
    field(0, y0, QCoreApplication::translate("OutputSelectDialog", "宠物种类：%1").arg(h.species));
    field(1, y0, QCoreApplication::translate("OutputSelectDialog", "宠物昵称：%1").arg(h.petName));
    field(2, y0, QCoreApplication::translate("OutputSelectDialog", "主人姓名：%1").arg(h.owner));
    field(0, y0 + 60,
          QCoreApplication::translate("OutputSelectDialog", "病 历 号：%1").arg(h.patientId));
    field(1, y0 + 60, QCoreApplication::translate("OutputSelectDialog", "宠物性别：%1").arg(h.sex));
    field(2, y0 + 60, QCoreApplication::translate("OutputSelectDialog", "宠物年龄：%1").arg(h.age));
    field(0, y0 + 120,
          QCoreApplication::translate("OutputSelectDialog", "样本类型：%1").arg(h.sampleType));
    // The lot takes columns 1 and 2 together, up to the right edge, so it bypasses field. lotLabel
    // must contain %1, where the lot is put in.
    page.cell(columns[1], y0 + 120, columns[3], lotLabel.arg(lot));
    page.rule(y0 + 130);
}

// The disclaimer above the footer: as written in Chinese, else its
// translation; wrapped within the page and drawn upwards from y 3000.
void disclaimer(const Page& p, int pitch)
{
    const QString text = p.zh ? QString::fromUtf8(kDisclaimer)
                              : QCoreApplication::translate("OutputSelectDialog", kDisclaimer);
    const QStringList lines = p.page.wrap(text, p.page.printableWidth() - 20);
    // The last line always stands at 3000, just above the footer's rule at 3020. Three lines at a
    // pitch of 45 go to 2910, 2955 and 3000.
    for (int i = 0; i < lines.size(); ++i)
        p.page.text(20, 3000 - pitch * (int(lines.size()) - 1 - i), lines.at(i));
}

// Draws the footer at fixed heights from 3020 to 3220. noteX places the closing note in languages
// other than Chinese, which uses 1680.
void footer(const Page& p, const QString& remark, int noteX)
{
    A4Page& page = p.page;
    page.rule(3020);
    // The time of printing, taken now; the time of the test beside it comes from the record's
    // header.
    const QString now = Clock::now().toString(p.zh ? QStringLiteral("yyyy-MM-dd hh:mm")
                                                   : QStringLiteral("dd/MM/yyyy hh:mm"));
    page.text(20, 3080, QCoreApplication::translate("OutputSelectDialog", "送检时间："));
    page.text(
        800, 3080,
        QCoreApplication::translate("OutputSelectDialog", "检验时间：%1").arg(p.header.dateTime));
    page.text(1650, 3080,
              QCoreApplication::translate("OutputSelectDialog", "打印时间：%1").arg(now));
    page.text(20, 3140, QCoreApplication::translate("OutputSelectDialog", "送 检 者："));
    page.text(800, 3140, QCoreApplication::translate("OutputSelectDialog", "检 验 者："));
    page.text(1650, 3140, QCoreApplication::translate("OutputSelectDialog", "审 核 者："));
    page.text(20, 3200, remark);
    // Italic is not switched off again, as the note is the last text draw puts on the page.
    page.setItalic(true);
    page.fittedText(
        page.closingRemark(p.zh ? 1680 : noteX),
        QCoreApplication::translate("OutputSelectDialog", "注：本次检验结果仅对该样本负责"));
    page.rule(3220, true);
}

QColor markerColour(A4Rules::MarkerColour colour)
{
    // With no default label the compiler can warn when a new colour is not handled. Black, and a
    // value outside the enum, reach the return below.
    switch (colour) {
    case A4Rules::MarkerColour::Blue:
        return QColor(55, 55, 216);
    case A4Rules::MarkerColour::Amber:
        return QColor(216, 163, 25);
    case A4Rules::MarkerColour::Black:
        break;
    }
    return Qt::black;
}

// Draws the bar of one result between `top` and the text's baseline y, 35 lower. The ends depend
// on the language, but the lines at 1600 and 1900, which part low, normal and high, do not.
void rangeBar(const Page& p, const TestDB& test, int top, int y)
{
    const int left = A4Rules::barLeft(p.language);
    // Both ends belong to the bar, hence the + 1: from 10 to 19 would be 10 wide.
    p.page.box(QRect(left, top, A4Rules::barRight(p.language) - left + 1, 35));
    p.page.line(1600, top, 1600, y);
    p.page.line(1900, top, 1900, y);
    const A4Rules::Marker marker = A4Rules::marker(test, p.language);
    p.page.box(QRect(marker.x, top, 35, 35), markerColour(marker.colour));
}

// The step between lines of the clinical meanings; it may change the size.
int interpretationStep(const Page& p)
{
    // Other languages keep the size 8 set by interpretation. In Chinese a few panels get smaller
    // type and a tighter step, the rest keep the current size and a step of 60.
    if (!p.zh)
        return 35;
    static const QStringList small = {"80", "81", "82", "90"};
    if (small.contains(p.record.getPanelID())) {
        p.page.setFontSize(8);
        return 40;
    }
    if (p.record.getPanelID() == QLatin1String("89")) {
        p.page.setFontSize(7);
        return 35;
    }
    return 60;
}

// Lists each test with its clinical meaning below the results, starting from yl, the baseline of
// the last result row, and turning the page when the text gets too low.
void interpretation(const Page& p, int yl)
{
    A4Page& page = p.page;
    page.rule(yl + 10);
    page.text(50, yl + 60, QCoreApplication::translate("OutputSelectDialog", "项目名称"));
    page.text(1200, yl + 60, QCoreApplication::translate("OutputSelectDialog", "临床意义"));
    page.rule(yl + 80);
    int y = yl + 85;
    int limit = 3000;
    if (!p.zh) {
        page.setFontSize(8);
        // Text turns the page from 2955 on, the height where the upper line of a two-line
        // disclaimer goes at its pitch of 45.
        limit = 2955;
    }
    // Also sets the font size for some panels, so it runs before wrap and text are called for a
    // test.
    const auto advance = [&] { y += interpretationStep(p); };
    // Called before each text. After a turn y is 0, so the second call, for the first line of a
    // meaning, does nothing and leaves that line level with the test's name. The heads are not
    // repeated on the new page.
    const auto turnPage = [&] {
        if (y >= limit) {
            page.newPage();
            y = 0;
        }
    };
    for (const TestDB& test : p.record.getTestDB()) {
        advance();
        turnPage();
        page.text(50, y, test.name);
        const QStringList lines =
            page.wrap(AnalyzeResult::Getsignificance(test.name), page.printableWidth() - 345);
        // Steps are taken between lines, not after the last, because the next test begins with its
        // own. At a step of 35, three lines stand at y, y + 35 and y + 70, and the next name at y
        // + 105.
        for (int i = 0; i < lines.size(); ++i) {
            turnPage();
            page.text(345, y, lines.at(i));
            if (i + 1 < lines.size())
                advance();
        }
    }
    // disclaimer and footer set no size of their own, so the 9 is restored for them.
    page.setFontSize(9);
}

// Leaves the unit type of the last test in unitType; a record without tests does not touch the
// caller's value.
void biochemistryPage(const Page& p, int& unitType)
{
    A4Page& page = p.page;
    if (p.zh)
        page.band(0, 80, A4Page::kRuleEnd, 60,
                  p.record.getPanelID() == QLatin1String("50") ? QStringLiteral("演示用检测结果")
                                                               : QStringLiteral("生化检验报告单"));
    // Language 2 starts higher, at 90, in the place of the band that is drawn at 80 for Chinese
    // alone.
    const int y0 = p.language == 2 ? 90 : 200;
    patientBlock(p, y0, QCoreApplication::translate("OutputSelectDialog", "盘片批号：%1"),
                 p.header.discType + QLatin1Char('-') + stampText(p.record.curvestamp) +
                     QLatin1Char('-') + stampText(p.record.lastcalibratetime));
    // Chinese has an extra name column at 345, which pushes the result, unit and range columns to
    // the right.
    const int xResult = p.zh ? 745 : 400;
    const int xUnit = p.zh ? 960 : 700;
    const int xRange = p.zh ? 1200 : 1000;
    page.text(50, y0 + 180, QCoreApplication::translate("OutputSelectDialog", "项目名称"));
    if (p.zh)
        page.text(345, y0 + 180, QStringLiteral("中文名称"));
    page.text(xResult, y0 + 180, QCoreApplication::translate("OutputSelectDialog", "检验结果"));
    page.text(xUnit, y0 + 180, QCoreApplication::translate("OutputSelectDialog", "参考单位"));
    page.text(xRange, y0 + 180, QCoreApplication::translate("OutputSelectDialog", "参考范围"));
    page.text(p.zh ? 1680 : 1700, y0 + 180,
              QCoreApplication::translate("OutputSelectDialog", "结果提示"));
    if (p.zh)
        page.text(2055, y0 + 180, QStringLiteral("器官"));
    page.rule(y0 + 200);
    page.text(p.zh ? 1510 : 1450, y0 + 250,
              QCoreApplication::translate("OutputSelectDialog", "低"));
    page.text(1700, y0 + 250, QCoreApplication::translate("OutputSelectDialog", "正常"));
    page.text(p.zh ? 1960 : 1950, y0 + 250,
              QCoreApplication::translate("OutputSelectDialog", "高"));

    QMap<QString, QString> names;
    QMap<QString, QString> organs;
    AnalyzeResult::setchinesename(names);
    AnalyzeResult::BodyPartsMap(organs);
    // Without values the section below starts under the column heads.
    int yl = y0 + 250;
    const QVector<TestDB>& tests = p.record.getTestDB();
    for (int i = 0; i < tests.size(); ++i) {
        const TestDB& test = tests.at(i);
        // Rows are 50 apart. With y0 = 200 the first bar starts at 465 and its text stands at 500,
        // the second at 515 and 550. yl ends as the last baseline, where the interpretation goes
        // on.
        const int top = y0 + 265 + 50 * i;
        const int y = top + 35;
        yl = y;
        // Needed before the result is worked out, since biochemistryResult takes the unit type of
        // this very test.
        unitType = AnalyzeResult::getUnittype(test.name, test.unit);
        page.text(50, y, test.name);
        if (p.zh)
            page.text(345, y, names.value(test.name));
        const A4Rules::BiochemistryResult result = A4Rules::biochemistryResult(test, unitType);
        page.text(xResult, y, result.text);
        page.text(xUnit, y, test.unit);
        page.text(xRange, y, ReportText::rangeText(test));
        if (result.bar)
            rangeBar(p, test, top, y);
        if (p.zh)
            page.text(2055, y, organs.value(test.name));
    }
    interpretation(p, yl);
    disclaimer(p, 45);
    footer(p,
           QCoreApplication::translate("OutputSelectDialog", "备    注：%1").arg(p.header.quality),
           1500);
}

// Draws the immune report with one row per test. Its interpretation comes from ImmuneA4, which
// needs the cut-offs gathered while the rows are drawn.
void immunePage(const Page& p)
{
    A4Page& page = p.page;
    page.band(0, 80, A4Page::kRuleEnd, 60,
              QCoreApplication::translate("OutputSelectDialog", "免疫检验报告单"));
    // Besides the fields this sets size 9, which the heads and the result rows then use.
    patientBlock(p, 200, QCoreApplication::translate("OutputSelectDialog", "检测卡批号：%1"),
                 p.header.discType);
    const int xResult = p.zh ? 800 : 400;
    const int xTip = p.zh ? 1100 : 850;
    const int xRange = p.zh ? 1600 : 1450;
    page.text(50, 380, QCoreApplication::translate("OutputSelectDialog", "项目名称"));
    if (p.zh)
        page.text(345, 380, QStringLiteral("中文名称"));
    page.text(xResult, 380, QCoreApplication::translate("OutputSelectDialog", "检验结果"));
    page.text(xTip, 380, QCoreApplication::translate("OutputSelectDialog", "结果提示"));
    page.text(xRange, 380, QCoreApplication::translate("OutputSelectDialog", "参考范围"));
    page.text(2000, 380, QCoreApplication::translate("OutputSelectDialog", "参考单位"));
    page.rule(400);

    QMap<QString, QString> names;
    AnalyzeResult::setimmchinesename(names);
    const QVector<ImmTestDB>& tests = p.record.getImmTestDB();
    // Without values the section below starts under the column heads.
    int yl = 400;
    // Each value's cut-offs as its tip leaves them (the defaults for an
    // unusable list); the band lines read them.
    QVector<QVector<double>> used;
    for (int i = 0; i < tests.size(); ++i) {
        const ImmTestDB& test = tests.at(i);
        // Rows are 60 apart, so the third stands at 580. After the loop yl is the last row, and
        // the rule and the interpretation follow from it.
        yl = 460 + 60 * i;
        // A copy, so a4Tip can change the list without touching the record, and used[i] goes with
        // tests[i]. The reference is good for this pass alone: the next emplace_back may move the
        // elements.
        QVector<double>& cutoffs = used.emplace_back(test.cutoffs);
        page.text(50, yl, test.name);
        if (p.zh)
            page.text(345, yl, names.value(test.name));
        page.text(xResult, yl, A4Rules::immuneResult(test));
        page.text(xTip, yl, StoredReport::a4Tip(test.value, test.name, cutoffs));
        page.text(xRange, yl, A4Rules::immuneRange(test));
        page.text(2000, yl, test.unit);
    }
    page.rule(yl + 10);
    ImmuneA4::drawInterpretation(page, tests, used, p.zh, yl);
    disclaimer(p, 60);
    footer(p, QCoreApplication::translate("OutputSelectDialog", "备    注："), 1550);
}

} // namespace

// Draws the whole record on a page the caller owns and must finish. Types other than Biochemistry
// are drawn as immune, and for them unitType stays unchanged.
void draw(A4Page& page, const AnalyzeResult& record, int recordType,
          const ReportText::Header& header, int& unitType)
{
    const int language = InterfaceLanguage::current();
    const Page p{page, record, header, language, language == 1};
    page.setFontSize(16);
    page.band(0, 0, A4Page::kRuleEnd, 60,
              DeviceSettingIni::Instance()->getHosptialinfo().reporttitle);
    // Size for the report's own title band; patientBlock changes it to 9 for what follows.
    page.setFontSize(12);
    if (recordType == StoredReport::Biochemistry)
        biochemistryPage(p, unitType);
    else
        immunePage(p);
}

// Renders the record from a new page to the finished output. finish comes last, once all sections
// are drawn.
void save(QWidget* owner, const AnalyzeResult& record, int recordType,
          const ReportText::Header& header, int& unitType, QPointer<PleaseWaitWidget>& overlay)
{
    A4Page page(owner);
    // Set before drawing starts, so the caller's pointer leads to the wait widget meanwhile. As a
    // QPointer it turns null if the widget is destroyed.
    overlay = page.overlay();
    draw(page, record, recordType, header, unitType);
    page.finish();
}

} // namespace StoredA4
