/*
 * Shows a finished immune test's report and prints it, or prints the fault sheet of a failed one.
 * The constructor picks the road from the pipeline's ending: a reported result is built into
 * m_report, drawn as a table and printed shortly after, a failed run gets patient fields and an
 * error print, and other endings get neither. Printing uses an A4 page when a printer is present
 * and thermal lines otherwise. The test is closed through endTest, which clears the immune
 * activity flag and announces the end.
 */
#include "immcheckresultdialog.h"

#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "export/a4handover.h"
#include "export/immanalytes.h"
#include "export/immreport.h"
#include "export/ui/a4page.h"
#include "export/ui/immunea4.h"
#include "immune/immtray.h"
#include "platform/clock.h"
#include "report/ui/notstoredbox.h"
#include "run/testactivity.h"
#include "run/testsession.h"
#include "screens/shutdowndialog.h"
#include "selfcheck/miqc.h"
#include "testflow/patientidreader.h"
#include "widgets/fonts.h"
#include "widgets/mymessagebox.h"
#include "widgets/mymessageboxtwo.h"
#include "widgets/pleasewaitwidget.h"
#include "widgets/reportdelegate.h"
#include "widgets/reporttablewidget.h"
#include "widgets/vxlpushbutton.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHeaderView>
#include <QScrollBar>
#include <QTimer>

namespace {

bool chinese()
{
    return InterfaceLanguage::current() == InterfaceLanguage::CH;
}

QString printTime()
{
    return Clock::now().toString(chinese() ? QStringLiteral("yyyy-MM-dd hh:mm")
                                           : QStringLiteral("dd/MM/yyyy hh:mm"));
}

QString reportTitle()
{
    return DeviceSettingIni::Instance()->getHosptialinfo().reporttitle;
}

// The rows of the on-screen report.
enum : int
{
    // Rows 1 to 5 hold the patient fields and have no names here; showUIResult addresses them by
    // number. The bands take four rows, 12 to 15, and ScreenRows must stay one above the last row,
    // 18.
    RowTitle = 0,
    RowFirstRule = 6,
    RowItem = 7,
    RowResult = 8,
    RowTip = 9,
    RowSecondRule = 10,
    RowExplain = 11,
    RowFirstBand = 12,
    RowLastBand = 15,
    RowThirdRule = 16,
    RowSigners = 17,
    RowNote = 18,
    ScreenRows = 19,
    ScreenColumns = 24
};

} // namespace

ImmCheckResultDialog::ImmCheckResultDialog(const ResultPipeline::Outcome& finished,
                                           TestSession session, ImmRunResult run,
                                           immanalyzetype type, QWidget* parent)
    : QDialog(parent), m_session(std::move(session)), m_run(std::move(run)),
      m_record(finished.record), m_type(type)
{
    // The style sheet below selects by this name; under another name the background picture would
    // not apply.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ImmCheckResultDialog"));
    resize(480, 272);
    setStyleSheet(QStringLiteral(
        "QDialog#ImmCheckResultDialog{background-image: url(:/images_43/background.png);}"));
    setWindowTitle(QCoreApplication::translate("ImmCheckResultDialog", "Dialog"));
    pushButton_down = VXLPushButton::formButton(this, "pushButton_down", {243, 4, 112, 63});
    pushButton_up = VXLPushButton::formButton(this, "pushButton_up", {125, 4, 112, 63});
    pushButton_ChamberIn = VXLPushButton::formButton(this, "pushButton_ChamberIn", {7, 4, 112, 63});
    m_printAnswer = PrintAnswer::statusLine(this);
    connect(pushButton_ChamberIn, &VXLPushButton::clicked, this, &ImmCheckResultDialog::Chamber_In);
    connect(pushButton_up, &VXLPushButton::clicked, this, &ImmCheckResultDialog::up);
    connect(pushButton_down, &VXLPushButton::clicked, this, &ImmCheckResultDialog::down);
    setWindowFlags(Qt::FramelessWindowHint);
    move(0, 0);
    InitDialog();
    // Closing deletes the dialog, so it must be created with new, and a holder must not use its
    // pointer after the close.
    setAttribute(Qt::WA_DeleteOnClose);

    using ResultPipeline::Ending;
    if (finished.ending == Ending::Reported) {
        // The report has to be built before the table is filled from it. The print is put off by
        // 10 ms, so the constructor returns and the event loop runs before printing takes over.
        getTestStr();
        showUIResult();
        QTimer::singleShot(10, this, &ImmCheckResultDialog::print);
    } else {
        // Only a failed run prints a fault sheet. Without a reported result no table is made, so
        // there is nothing to page through and the paging buttons are hidden for every such
        // ending.
        if (finished.ending == Ending::Failed) {
            getPatientStr();
            QTimer::singleShot(10, this, &ImmCheckResultDialog::printErr);
        }
        hidePaging();
    }
    tellIfNotStored(finished.stored);
    releaseScanner();
}

// The report every output reads, built once: the screen table, the
// thermal print and the A4 page.
void ImmCheckResultDialog::getTestStr()
{
    chineseNames.clear();
    AnalyzeResult::setimmchinesename(chineseNames);
    // The language and print type are read here for the report's content; the print methods read
    // the language again when they run.
    m_report = ImmReport::testReport(m_record, InterfaceLanguage::current(),
                                     DeviceSettingIni::Instance()->getPrinttype(), chineseNames);
}

void ImmCheckResultDialog::getPatientStr()
{
    // m_report is not filled on the fault road, so the fault prints take their patient fields from
    // m_faultPatient.
    m_faultPatient = ImmReport::patientFields(m_session.patient, m_record);
}

ImmCheckResultDialog::~ImmCheckResultDialog()
{
    chineseNames.clear();
}

void ImmCheckResultDialog::InitDialog()
{
    m_captionUp = tr("上 一 页");
    m_captionDown = tr("下 一 页");
    m_captionChamberIn = tr("进 舱");
    const QFont font = Fonts::languageFont(FONT_SIZE_MIDDLE);
    const QList<QPair<VXLPushButton*, QString>> captions = {
        {pushButton_down, m_captionDown},
        {pushButton_up, m_captionUp},
        {pushButton_ChamberIn, m_captionChamberIn}};
    for (const auto& [button, caption] : captions) {
        button->setPicName(QStringLiteral(":/images_43/menu"));
        button->setText(caption);
        button->setFont(font, false);
    }
}

// The pipeline has sent the record and this screen prints it either way.
void ImmCheckResultDialog::tellIfNotStored(bool stored)
{
    if (!stored)
        NotStoredBox::showOver(this);
}

void ImmCheckResultDialog::releaseScanner()
{
    PatientIdReader::stopRouted();
}

void ImmCheckResultDialog::hidePaging()
{
    pushButton_down->hide();
    pushButton_up->hide();
}

QString ImmCheckResultDialog::gettestname(int projectIndex)
{
    return ImmReport::gettestname(projectIndex);
}

QString ImmCheckResultDialog::Getresulttip(double value, QString name, QVector<double>& cutoffs)
{
    return ImmReport::Getresulttip(value, name, cutoffs);
}

// Turns the run's fault mask into the text that both the thermal and the A4 fault print show, with
// the machine type and service mail taken from the device settings.
QString ImmCheckResultDialog::Geterrcontent() const
{
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    return ImmReport::Geterrcontent(m_run.faultMask, InterfaceLanguage::current(),
                                    settings->getMachinetype(), settings->getServiceMail());
}

// Counts the tests in the record, whereas the texts on screen come from m_report; showUIResult
// asks for both to be non-empty before it fills the result rows.
void ImmCheckResultDialog::getTestCounts(int& count) const
{
    count = m_record.getImmTestDB().size();
}

// Lays the report out on a grid of 24 narrow columns merged into wide fields. Each text goes into
// the first column of its span, so moving a span means moving its cell call as well.
void ImmCheckResultDialog::showUIResult()
{
    const ImmReport::PatientFields& patient = m_report.patient;
    int count = 0;
    getTestCounts(count);
    // The table has an owner and a parent. m_table frees it when the dialog's members go, before
    // QWidget deletes its children, and a deleted widget has already left its parent's list, so it
    // is not freed twice.
    m_table.reset(new ReportTableWidget(ScreenRows, ScreenColumns, this));
    ReportTableWidget* table = m_table.data();
    // The column where a band's label starts. For project 20 the range takes columns 0 to 4 and
    // the label 5 to 23; for the others the split is at 10.
    const int c = m_session.card.projectindex == 20 ? 5 : 10;
    // Takes the last column, not a width: from 12 to 23 spans 23 - 12 + 1 = 12 columns.
    const auto span = [table](int row, int from, int to) {
        table->setSpan(row, from, 1, to - from + 1);
    };
    for (int row : {int(RowTitle), 4, 5, int(RowExplain), int(RowNote)})
        span(row, 0, 23);
    for (int row : {1, 2, 3}) {
        span(row, 0, 11);
        span(row, 12, 23);
    }
    for (int row : {RowItem, RowResult, RowTip}) {
        span(row, 0, 9);
        span(row, 10, 23);
    }
    for (int row = RowFirstBand; row <= RowLastBand; ++row) {
        span(row, 0, c - 1);
        span(row, c, 23);
    }
    span(RowSigners, 0, 9);
    span(RowSigners, 10, 16);
    span(RowSigners, 17, 23);

    table->setGeometry(TABLEWIDGET_GEOMETRY_X, TABLEWIDGET_GEOMETRY_Y, TABLEWIDGET_GEOMETRY_W,
                       TABLEWIDGET_GEOMETRY_H);
    table->horizontalHeader()->hide();
    // The style's own minimum section size could keep columns wider than asked, so it is lowered
    // before the widths are set below. The vertical header gets the rule row's height as its
    // minimum for the same reason.
    table->horizontalHeader()->setMinimumSectionSize(1);
    table->verticalHeader()->hide();
    table->verticalHeader()->setMinimumSectionSize(TABLEWIDGET_ROW_HEIGHT0);
    table->setShowGrid(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setFont(Fonts::languageFont(FONT_SIZE_SMALL));
    for (int column = 0; column < ScreenColumns; ++column)
        table->setColumnWidth(column, TABLEWIDGET_COLUMN_WIDTH);
    // setItemDelegateForRow does not take ownership, so the delegate is made a child of the table
    // and is freed with it.
    auto* rule = new ReportDelegate;
    rule->setParent(table);
    for (int row = 0; row < ScreenRows; ++row) {
        // Rows 6, 10 and 16 get no item and no span; the delegate and a height of their own are
        // all that sets them apart.
        const bool isRule = row == RowFirstRule || row == RowSecondRule || row == RowThirdRule;
        if (isRule)
            table->setItemDelegateForRow(row, rule);
        table->setRowHeight(row, isRule ? TABLEWIDGET_ROW_HEIGHT0 : TABLEWIDGET_ROW_HEIGHT);
    }

    const QFont plain = Fonts::font(QStringLiteral("Noto Sans"), FONT_SIZE_SMALL);
    // The table owns the item after setItem; the pointer is returned only for further formatting,
    // as the title's centring. Without ownFont the item keeps the table's language font.
    const auto cell = [table, &plain](int row, int column, const QString& text, bool ownFont) {
        auto* item = new QTableWidgetItem(text);
        if (ownFont)
            item->setFont(plain);
        table->setItem(row, column, item);
        return item;
    };
    cell(RowTitle, 0, QStringLiteral("%1").arg(reportTitle()), false)
        ->setTextAlignment(Qt::AlignCenter);
    cell(1, 0, tr("宠物种类: %1").arg(patient.species), false);
    cell(1, 12, tr("宠物昵称: %1").arg(patient.petName), false);
    cell(2, 0, tr("主人姓名: %1").arg(patient.ownerName), false);
    cell(2, 12, tr("病历号: %1").arg(patient.patientId), false);
    cell(3, 0, tr("宠物性别: %1").arg(patient.sex), false);
    cell(3, 12, tr("宠物年龄: %1").arg(patient.age), false);
    cell(4, 0, tr("样本类型: %1").arg(patient.sampleType), false);
    cell(5, 0, tr("检测卡批号: %1").arg(patient.cardIdentity), false);
    // The screen shows the first test only, while the A4 page lists them all. With no test the
    // item and band rows stay blank and the rest of the form still appears.
    if (!m_report.tests.isEmpty() && count > 0) {
        const ImmReport::TestEntry& s = m_report.tests.first();
        cell(RowItem, 0, tr("检验项目"), true);
        cell(RowItem, 10, s.name, true);
        cell(RowResult, 0, tr("检验结果"), true);
        cell(RowResult, 10, s.value + s.unit, true);
        cell(RowTip, 0, tr("结果提示"), true);
        cell(RowTip, 10, s.tip, true);
        cell(RowExplain, 0, tr("%1结果的解释").arg(s.name), true);
        const bool threeBands = ImmAnalytes::isThreeBand(s.name);
        for (int row = RowFirstBand; row <= RowLastBand; ++row) {
            // Row 12 reads band 0 and row 15 band 3; value gives an empty band when the list is
            // shorter than that.
            const ImmReport::Band band = s.bands.value(row - RowFirstBand);
            // A test with three bands leaves the fourth band row blank, whatever the list holds
            // there.
            const bool empty = row == RowLastBand && threeBands;
            cell(row, 0, empty ? QString() : band.range, true);
            cell(row, c, empty ? QString() : band.label, true);
        }
    }
    cell(RowSigners, 0, tr("报告时间: %1").arg(patient.testTime), false);
    cell(RowSigners, 10, tr("检验医师: "), false);
    cell(RowSigners, 17, tr("审核医师: "), false);
    cell(RowNote, 0, tr("本次检验结果仅对该样本负责"), false);
    table->show();
}

void ImmCheckResultDialog::up()
{
    // There is no table unless the ending was a reported result.
    if (!m_table)
        return;
    QScrollBar* bar = m_table->verticalScrollBar();
    // setValue clamps to the bar's range, so a last step shorter than a page still ends at the
    // top: with a step of 5, going up from 2 asks for -3 and gets 0.
    bar->setValue(bar->value() > 0 ? bar->value() - PAGE_NUMBER : 0);
}

void ImmCheckResultDialog::down()
{
    if (!m_table)
        return;
    QScrollBar* bar = m_table->verticalScrollBar();
    // The same clamping ends the last page at the bottom: with a step of 5 and a maximum of 10,
    // going down from 8 asks for 13 and gets 10.
    bar->setValue(bar->maximum() > bar->value() ? bar->value() + PAGE_NUMBER : bar->maximum());
}

void ImmCheckResultDialog::endTest()
{
    // The flag is cleared before finished goes out, so a listener that checks for a running test
    // finds none. close comes last because it hands the dialog over for deletion.
    TestActivity::setImmune(false);
    emit finished();
    close();
}

void ImmCheckResultDialog::Chamber_In()
{
    // In mode 1 the operator is first asked about another quick test. On yes, m_nextTest is set
    // before endTest so that it is readable when finished is emitted, and the tray is not moved
    // in; any other answer goes on to the tray move.
    if (m_session.immuneMode == 1) {
        myMessageBox box(tr("是否继续“快速检测”？"), 2, QString(), this);
        if (box.exec() == 1) {
            m_nextTest = true;
            endTest();
            return;
        }
    }
    // True means that the command went to an open link, not that the tray has moved; the test ends
    // without waiting for the module's answer.
    if (ImmTray::moveIn()) {
        endTest();
        return;
    }
    // Reached only when the link is closed. The operator is told of it, and the test ends all the
    // same once the box is left.
    myMessageBoxtwo box(tr("故障码：0402"), 1, QString(), QString(), QString(), QString(), this);
    if (chinese())
        box.setprompt(QStringLiteral("通讯线或USB接口故障。请重新连接USB数据线，"
                                     "如重复报错请联系官微《Vextal客户服务中心》。"),
                      1);
    else
        box.setprompt(tr("通讯线已断开，请重新连接"), 0);
    box.exec();
    endTest();
}

void ImmCheckResultDialog::shutdown()
{
    // The shutdown screen is a child of this dialog and would be destroyed with it, so this road
    // does not call endTest.
    auto* screen = new ShutDownDialog(this);
    screen->show();
    screen->shutdown();
}

// Printing

void ImmCheckResultDialog::print()
{
    if (A4HandOver::printerPresent(InterfaceLanguage::current())) {
        // SaveReport has to come first: it draws the page and sets m_printWait, which printReport
        // hands to the A4 print.
        SaveReport();
        PrintAnswer::show(m_printAnswer, printReport());
        return;
    }
    QStringList lines;
    QStringList itemLines;
    QStringList footLines;
    appendPrintResult(lines, itemLines, footLines);
    PrintAnswer::show(m_printAnswer, printReport(lines, itemLines, footLines));
}

void ImmCheckResultDialog::printErr()
{
    if (A4HandOver::printerPresent(InterfaceLanguage::current())) {
        SaveErr();
        PrintAnswer::show(m_printAnswer, printReport());
    } else {
        QStringList lines;
        appendPrintError(lines);
        PrintAnswer::show(m_printAnswer, printError(lines));
    }
    const int mask = m_run.faultMask;
    // The communication fault is tested first, so with both bits set the shutdown screen opens and
    // endTest is not called. Any other fault leaves this screen open until the operator presses
    // the chamber button.
    if (mask & MiQC::ImmCommunication)
        shutdown();
    else if (mask & MiQC::ImmClose)
        endTest();
}

PrintAnswer::Outcome ImmCheckResultDialog::printReport()
{
    return PrintAnswer::printA4(m_printWait);
}

void ImmCheckResultDialog::appendPrintResult(QStringList& lines, QStringList& itemLines,
                                             QStringList& footLines)
{
    const ReceiptLines::Receipt receipt =
        ImmReport::resultLines(m_report, InterfaceLanguage::current(), reportTitle());
    lines = receipt.lines;
    itemLines = receipt.itemLines;
    footLines = receipt.footLines;
}

void ImmCheckResultDialog::appendPrintError(QStringList& lines)
{
    lines = ImmReport::errorLines(m_faultPatient, Geterrcontent(), InterfaceLanguage::current(),
                                  reportTitle());
}

PrintAnswer::Outcome ImmCheckResultDialog::printReport(QStringList& lines, QStringList& itemLines,
                                                       QStringList& footLines)
{
    const int language = InterfaceLanguage::current();
    // The number of title lines is worked out again from the same title and language that the
    // receipt was built with; if the two calls differed, the count would no longer fit the lines.
    return PrintAnswer::printThermal({lines, itemLines, footLines},
                                     ReceiptLines::titleLines(reportTitle(), language).size(),
                                     language);
}

PrintAnswer::Outcome ImmCheckResultDialog::printError(QStringList& lines)
{
    const int language = InterfaceLanguage::current();
    // A fault print has one part only; the item and foot parts are passed empty.
    return PrintAnswer::printThermal(
        {lines, {}, {}}, ReceiptLines::titleLines(reportTitle(), language).size(), language);
}

// The A4 pages

void ImmCheckResultDialog::drawPatientBlock(A4Page& page, const ImmReport::PatientFields& f)
{
    page.band(0, 0, A4Page::kRuleEnd, 60, reportTitle());
    page.setFontSize(12);
    page.band(0, 80, A4Page::kRuleEnd, 60, tr("免疫检验报告单"));
    page.setFontSize(9);
    page.text(20, 200, tr("宠物种类：%1").arg(f.species));
    page.text(800, 200, tr("宠物昵称：%1").arg(f.petName));
    page.text(1650, 200, tr("主人姓名：%1").arg(f.ownerName));
    page.text(20, 260, tr("病 历 号：%1").arg(f.patientId));
    page.text(800, 260, tr("宠物性别：%1").arg(f.sex));
    page.text(1650, 260, tr("宠物年龄：%1").arg(f.age));
    page.text(20, 320, tr("样本类型：%1").arg(f.sampleType));
    page.text(800, 320, tr("检测卡批号：%1").arg(f.cardIdentity));
    page.rule(330);
}

void ImmCheckResultDialog::drawPageFooter(A4Page& page, const ImmReport::PatientFields& f)
{
    // The footer sits at a fixed height whatever the body holds, so the body has the space between
    // the head's rule at 330 and this one.
    page.rule(3020);
    page.text(20, 3080, tr("送检时间："));
    page.text(800, 3080, tr("检验时间：%1").arg(f.testTime));
    page.text(1650, 3080, tr("打印时间：%1").arg(printTime()));
}

void ImmCheckResultDialog::SaveReport()
{
    A4Page page(this);
    m_printWait = page.overlay();
    const QVector<ImmTestDB> tests = m_record.getImmTestDB();
    QMap<QString, QString> names;
    AnalyzeResult::setimmchinesename(names);
    const bool zh = chinese();
    drawPatientBlock(page, m_report.patient);

    // The Chinese page has an extra column at 345 for the Chinese name, so the result column moves
    // from 400 to 800 and the tip and range shift right too. The unit stays at 2000 in both.
    const int xResult = zh ? 800 : 400;
    const int xTip = zh ? 1100 : 850;
    const int xRange = zh ? 1600 : 1450;
    page.text(50, 380, tr("项目名称"));
    if (zh)
        page.text(345, 380, QStringLiteral("中文名称"));
    page.text(xResult, 380, tr("检验结果"));
    page.text(xTip, 380, tr("结果提示"));
    page.text(xRange, 380, tr("参考范围"));
    page.text(2000, 380, tr("参考单位"));
    page.rule(400);

    // The height of the last row drawn, from which the rule and the interpretation below are
    // placed. Rows are 60 apart: the third test, i = 2, sits at 460 + 120 = 580.
    int yLast = 400;
    for (int i = 0; i < tests.size(); ++i) {
        const ImmTestDB& test = tests.at(i);
        yLast = 460 + 60 * i;
        // Getresulttip takes the cut-offs by non-const reference, so each row hands it a copy and
        // the test's own values cannot change.
        QVector<double> cutoffs = test.cutoffs;
        page.text(50, yLast, test.name);
        if (zh)
            page.text(345, yLast, names.value(test.name));
        page.text(xResult, yLast, ImmReport::valueText(test));
        page.text(xTip, yLast, Getresulttip(test.value, test.name, cutoffs));
        // These two tests leave the range column blank; the others print the low and high limits
        // joined by a hyphen.
        const bool noRange =
            test.name == QLatin1String("cProg") || test.name == QLatin1String("cTT4");
        page.text(xRange, yLast,
                  noRange ? QString()
                          : ReportText::g6(test.refLow) + QLatin1Char('-') +
                                ReportText::g6(test.refHigh));
        page.text(2000, yLast, test.unit);
    }
    // Without tests the rule, the interpretation and the note are all left out, and the page goes
    // on to its footer.
    if (!tests.isEmpty()) {
        page.rule(yLast + 10);
        // The band lines read each test's own cut-offs, untouched by its tip.
        QVector<QVector<double>> cutoffs;
        for (const ImmTestDB& test : tests)
            cutoffs << test.cutoffs;
        ImmuneA4::drawInterpretation(page, tests, cutoffs, zh, yLast);
        if (zh) {
            page.text(20, 3000,
                      QStringLiteral("备注：由于具体病例的疾病诊断具有复杂性、个体性等特点，"
                                     "本报告解读仅供参考，不作为具体疾病诊断的片面依据。"));
        } else {
            QStringList note;
            AnalyzeResult::Change(tr("备注：由于具体病例的疾病诊断具有复杂性、个体性等特点，"
                                     "本报告解读仅供参考，不作为具体疾病诊断的片面依据。"),
                                  3, note);
            // The lines are stacked upwards so that the last one always lands at 3000, just above
            // the footer's rule at 3020: three lines go to 2880, 2940 and 3000.
            for (int j = 0; j < note.size(); ++j)
                page.text(20, 3000 - 60 * (note.size() - 1 - j), note.at(j));
        }
    }

    drawPageFooter(page, m_report.patient);
    page.text(20, 3140, tr("送 检 者："));
    page.text(800, 3140, tr("检 验 者："));
    page.text(1650, 3140, tr("审 核 者："));
    page.text(20, 3200, tr("备    注："));
    page.setItalic(true);
    page.fittedText(page.closingRemark(zh ? 1680 : 1550), tr("注：本次检验结果仅对该样本负责"));
    page.rule(3220, true);
    page.finish();
}

// The fault sheet shares its head, footer and closing rule with the report; its body is only the
// fault text. Like SaveReport, it must run before printReport because it sets m_printWait.
void ImmCheckResultDialog::SaveErr()
{
    A4Page page(this);
    m_printWait = page.overlay();
    drawPatientBlock(page, m_faultPatient);
    page.text(50, 450, Geterrcontent());
    drawPageFooter(page, m_faultPatient);
    page.rule(3220, true);
    page.finish();
}
