/*
 * Turns one stored record into a table on the screen and hands the same report on to the output
 * dialog. The constructor picks the record, has StoredReport build its view into report or
 * immuneReport, then fills a 24-column table. Loading comes before showing, because the show
 * methods read what was loaded, and prepareTable comes before the first cell. Row numbers are
 * fixed above the items and counted from the number of tests below them. The check boxes made with
 * the item rows stay in checkBoxes by position, and resultPrint reads them back when it builds the
 * receipt lines.
 */
#include "resultoutputdialog.h"

#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "export/immanalytes.h"
#include "export/immreport.h"
#include "export/storedreport.h"
#include "export/ui/outputselectdialog.h"
#include "widgets/fonts.h"
#include "widgets/reportdelegate.h"
#include "widgets/reporttablewidget.h"
#include "widgets/vxlpushbutton.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QScrollBar>

namespace {

// Tint of the items at even positions. Items start at position 10 or 4, both even, so the first
// item of a table is tinted.
const QColor kEvenRow(237, 255, 255);
const QColor kOddRow(255, 255, 255);

// Position and table row of the first biochemistry item: rows 0 to 9 hold the demo line, the
// title, four patient rows, the lot, the heads and two rules.
constexpr int kFirstItem = 10;
// Position of the first error item. Its table row is one higher, 5, through the row offset given
// to itemRows.
constexpr int kFirstErrorItem = 4;
constexpr int kCorCard = 20;
constexpr int kAmmoniaDisc = 67;
// What a table cell keeps free beside its text.
constexpr int kCellPadding = 8;

// A stamp of zero means none is set and gives "0" instead of a converted time, so a lot without
// stamps reads like "X-0-0".
QString stampText(quint32 value)
{
    return value ? AnalyzeResult::ConvertTimeToString(int(value)) : QStringLiteral("0");
}

} // namespace

ResultOutputDialog::ResultOutputDialog(QVector<AnalyzeResult> results, int index, int type,
                                       QWidget* parent)
    : BaseStyleDialog(parent), recordIndex(index), records(results), recordType(type)
{
    setWindowTitle(tr("Dialog"));
    pushButton_print = VXLPushButton::formButton(this, "pushButton_print", {361, 4, 112, 63});
    pushButton_Back = VXLPushButton::formButton(this, "pushButton_Back", {7, 4, 112, 63});
    pushButton_up = VXLPushButton::formButton(this, "pushButton_up", {125, 4, 112, 63});
    pushButton_down = VXLPushButton::formButton(this, "pushButton_down", {243, 4, 112, 63});
    connect(pushButton_print, &VXLPushButton::clicked, this, &ResultOutputDialog::resultPrint);
    connect(pushButton_Back, &VXLPushButton::clicked, this, &QDialog::accept);
    connect(pushButton_up, &VXLPushButton::clicked, this, &ResultOutputDialog::up);
    connect(pushButton_down, &VXLPushButton::clicked, this, &ResultOutputDialog::down);
    InitDialog();
    // value() yields a default-constructed record for an index outside the list, where at() would
    // need a valid one.
    record = records.value(recordIndex);
    if (recordType == StoredReport::Error) {
        getErrTestStr();
        showErrUIResult();
    } else {
        getTestStr();
        showUIResult();
    }
}

ResultOutputDialog::~ResultOutputDialog()
{
    nameMap.clear();
    if (!table)
        return;
    // takeItem passes ownership to the caller, so the items are deleted here. Cells hidden under a
    // span or left unwritten give null, which delete accepts.
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column)
            delete table->takeItem(row, column);
    }
}

void ResultOutputDialog::InitDialog()
{
    backText = tr("返 回");
    outputText = tr("输 出");
    prevPageText = tr("上 一 页");
    nextPageText = tr("下 一 页");
    const QFont font = Fonts::languageFont(FONT_SIZE_MIDDLE);
    const QList<QPair<VXLPushButton*, QString>> captions = {{pushButton_print, outputText},
                                                            {pushButton_Back, backText},
                                                            {pushButton_down, nextPageText},
                                                            {pushButton_up, prevPageText}};
    for (const auto& [button, caption] : captions) {
        button->setPicName(QStringLiteral(":/images_43/menu"));
        button->setText(caption);
        button->setFont(font, false);
    }
    if (recordType == StoredReport::Error)
        pushButton_print->hide();
}

// cutoffs goes on as a non-const reference, so pass a copy if the caller's list must stay as it
// is.
QString ResultOutputDialog::Getresulttip(double value, QString name, QVector<double>& cutoffs)
{
    return StoredReport::viewTip(value, name, cutoffs);
}

// Loads the report of a record that is not an error. Types other than Biochemistry take the immune
// path, where the tests go to immuneReport and report receives a header alone; resultPrint passes
// report.header for either kind, so it has to be filled here too.
void ResultOutputDialog::getTestStr()
{
    const int language = InterfaceLanguage::current();
    const int printType = DeviceSettingIni::Instance()->getPrinttype();
    if (recordType != StoredReport::Biochemistry) {
        report.header = ReportText::header(record, language, false);
        immuneReport = StoredReport::immuneView(record, language, printType, nameMap);
        return;
    }
    report = StoredReport::biochemistryView(record, language, printType, nameMap);
    // constLast needs a non-empty list. Without tests unitType keeps its initial 1; with several,
    // the last one decides.
    if (!record.getTestDB().isEmpty()) {
        const TestDB& last = record.getTestDB().constLast();
        unitType = AnalyzeResult::getUnittype(last.name, last.unit);
    }
}

// Loads an error record into the same report view as biochemistry, which lets itemRows draw the
// rows of both.
void ResultOutputDialog::getErrTestStr()
{
    report = StoredReport::errorView(record, InterfaceLanguage::current(),
                                     DeviceSettingIni::Instance()->getPrinttype(), nameMap);
    if (!record.getTestDB().isEmpty()) {
        const TestDB& last = record.getTestDB().constLast();
        unitType = AnalyzeResult::getUnittype(last.name, last.unit);
    }
}

// The tables are sized with this count while itemRows walks report.items, so the two must agree.
// More items than counted would run into the rule and the footer rows below them.
void ResultOutputDialog::getTestCounts(int& count)
{
    count = StoredReport::testCount(record, recordType);
}

void ResultOutputDialog::prepareTable(int rows, const QList<int>& ruleRows)
{
    // A rebuild frees the former table, and with it the check boxes that checkBoxes points to. The
    // table also has this dialog as parent; the pointer, being a member, deletes it before the
    // base class deletes its children, so it is freed once.
    table.reset(new ReportTableWidget(rows, 24, this));
    table->show();
    table->setGeometry(TABLEWIDGET_GEOMETRY_X, TABLEWIDGET_GEOMETRY_Y, TABLEWIDGET_GEOMETRY_W,
                       TABLEWIDGET_GEOMETRY_H);
    table->verticalHeader()->hide();
    table->horizontalHeader()->hide();
    // Rule rows are one pixel high; the columns narrower than a header's default.
    table->verticalHeader()->setMinimumSectionSize(TABLEWIDGET_ROW_HEIGHT0);
    table->horizontalHeader()->setMinimumSectionSize(TABLEWIDGET_COLUMN_WIDTH);
    table->setShowGrid(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    // The bars are hidden but still hold the scroll position, which up and down move.
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setFont(Fonts::languageFont(FONT_SIZE_SMALL));
    if (!ruleDelegate)
        ruleDelegate.reset(new ReportDelegate);
    for (int row = 0; row < rows; ++row)
        table->setRowHeight(row, TABLEWIDGET_ROW_HEIGHT);
    // The view does not own a row's delegate, so ruleDelegate keeps it alive. These heights come
    // after the loop above, which gives each row the normal height first.
    for (int row : ruleRows) {
        table->setItemDelegateForRow(row, ruleDelegate.data());
        table->setRowHeight(row, TABLEWIDGET_ROW_HEIGHT0);
    }
    // 24 columns of 19 pixels take 456 of the table's 466, so a full row fits without sideways
    // scrolling.
    for (int column = 0; column < 24; ++column)
        table->setColumnWidth(column, TABLEWIDGET_COLUMN_WIDTH);
}

// Writes one text across the columns first to last, both included. The item sits in the first
// column, which is where itemRows fetches it again.
void ResultOutputDialog::cell(int row, int first, int last, const QString& text,
                              Qt::Alignment align)
{
    // A span of a single cell merges nothing and makes Qt print a warning, so it is left out.
    if (last > first)
        table->setSpan(row, first, 1, last - first + 1);
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(align);
    // A text longer than its columns (the report time, a band's meaning) is
    // set smaller rather than cut.
    const int width = (last - first + 1) * TABLEWIDGET_COLUMN_WIDTH;
    // Columns 0 to 11, for example, are 12 * 19 = 228 pixels wide, of which 220 are for the text.
    item->setFont(Fonts::fitted(table->font(), text, width - kCellPadding, 9));
    table->setItem(row, first, item);
}

// Adds a check box and five cells for each item of the report. The table must already have been
// prepared with enough rows.
void ResultOutputDialog::itemRows(int firstPosition, int rowOffset, const ItemColumns& columns)
{
    const QString style = QStringLiteral("QCheckBox::indicator{width:%1px;height:%2px;} "
                                         "QCheckBox::indicator:checked{image: url(%3)} "
                                         "QCheckBox::indicator:unchecked{image: url(%4)}")
                              .arg(CHECKBOX_WIDTH)
                              .arg(CHECKBOX_HEIGHT)
                              .arg(QStringLiteral(":/images_43/checkbox_checked.png"),
                                   QStringLiteral(":/images_43/checkbox_unchecked.png"));
    const QFont itemFont = Fonts::font(QStringLiteral("Noto Sans"), 12);
    for (int i = 0; i < report.items.size(); ++i) {
        // The position is the key of the check box and the row is where it is drawn. The second
        // item has position 11 and row 11 in a biochemistry table, but position 5 and row 6 in an
        // error table, whose offset is 1.
        const int position = firstPosition + i;
        const int row = position + rowOffset;
        table->setRowHeight(row, TABLEWIDGET_ROW_TEXT_HEIGHT);
        const ReportText::Item& entry = report.items.at(i);
        // The order must match the five entries of ItemColumns, as the same index picks the text
        // and its columns.
        const QString parts[] = {entry.name, entry.value, entry.flag, entry.range, entry.unit};
        const QColor background = position % 2 == 0 ? kEvenRow : kOddRow;
        auto* box = new QCheckBox;
        box->setFocusPolicy(Qt::NoFocus);
        box->setStyleSheet(style);
        // Boxes start ticked, so a receipt contains each test the operator has not taken out.
        box->setChecked(true);
        checkBoxes.insert(position, box);
        // The box has columns 0 and 1, 38 pixels for its 30-pixel indicator; the item's texts
        // start at column 2.
        table->setSpan(row, 0, 1, 2);
        table->setCellWidget(row, 0, box);
        for (int part = 0; part < 5; ++part) {
            cell(row, columns.first[part], columns.last[part], parts[part]);
            // cell has just made this item and chosen a font from the table's. The item font set
            // below replaces that choice.
            QTableWidgetItem* item = table->item(row, columns.first[part]);
            item->setBackground(background);
            // A long Chinese name is set smaller rather than cut short: ten
            // characters in the ammonia disc's narrower name column need 8 points.
            const int width =
                (columns.last[part] - columns.first[part] + 1) * TABLEWIDGET_COLUMN_WIDTH;
            item->setFont(Fonts::fitted(itemFont, parts[part], width - kCellPadding, 8));
        }
    }
}

void ResultOutputDialog::showUIResult()
{
    showResult();
}

// Rows around n items: with n = 3 there are 17 rows, with rules at 7, 9 and 13, items at 10 to 12,
// quality at 14, time and signatures at 15 and the closing note at 16.
void ResultOutputDialog::showResult()
{
    if (recordType != StoredReport::Biochemistry) {
        showImmuneResult();
        return;
    }
    // A copy for the screen; report.header itself stays as loaded and goes to the output dialog in
    // that form.
    const ReportText::Header h = StoredReport::shownHeader(report.header, recordType);
    int n = 0;
    getTestCounts(n);
    prepareTable(n + 14, {7, 9, n + 10});
    const bool ammonia = record.getPanelID().toInt() == kAmmoniaDisc;
    // On the ammonia disc the name has five columns instead of six (95 pixels, not 114) and the
    // reference range five instead of four.
    const ItemColumns columns = ammonia ? ItemColumns{{2, 7, 11, 15, 20}, {6, 10, 14, 19, 23}}
                                        : ItemColumns{{2, 8, 12, 16, 20}, {7, 11, 15, 19, 23}};
    const Qt::Alignment centre = Qt::AlignCenter;
    // Other panels leave row 0 blank rather than dropping it, so the row numbers below hold for
    // them as well.
    cell(0, 0, 23, record.getPanelID() == QLatin1String("50") ? tr("演示用检测结果") : QString(),
         centre);
    cell(1, 0, 23, DeviceSettingIni::Instance()->getHosptialinfo().reporttitle, centre);
    patientCells(2, h);
    cell(6, 0, 23,
         tr("盘片批号: %1")
             .arg(h.discType + QLatin1Char('-') + stampText(record.curvestamp) + QLatin1Char('-') +
                  stampText(record.lastcalibratetime)));
    const QStringList heads = {tr("项目名称"), tr("结果"), tr("提示"), tr("参考范围"), tr("单位")};
    for (int part = 0; part < 5; ++part)
        cell(8, columns.first[part], columns.last[part], heads.at(part));
    itemRows(kFirstItem, 0, columns);
    cell(n + 11, 0, 23, h.quality);
    cell(n + 12, 0, 9, tr("报告时间: %1").arg(h.dateTime));
    cell(n + 12, 10, 16, tr("检验医师: "));
    cell(n + 12, 17, 23, tr("审核医师: "));
    cell(n + 13, 0, 23, tr("本次检验结果仅对该样本负责"));
}

// The patient's seven fields in three rows of two and one of one, from `row`.
void ResultOutputDialog::patientCells(int row, const ReportText::Header& h)
{
    // Fills `row` to `row` + 3, so the caller goes on at `row` + 4: row 6 after a start at 2, row
    // 5 after a start at 1.
    cell(row, 0, 11, tr("宠物种类: %1").arg(h.species));
    cell(row, 12, 23, tr("宠物昵称: %1").arg(h.petName));
    cell(row + 1, 0, 11, tr("主人姓名: %1").arg(h.owner));
    cell(row + 1, 12, 23, tr("病历号: %1").arg(h.patientId));
    cell(row + 2, 0, 11, tr("宠物性别: %1").arg(h.sex));
    cell(row + 2, 12, 23, tr("宠物年龄: %1").arg(h.age));
    cell(row + 3, 0, 23, tr("样本类型: %1").arg(h.sampleType));
}

// Lays out an immune record in 19 fixed rows with rules at 6, 10 and 16. There are no check boxes,
// so its receipt is built without a choice of tests.
void ResultOutputDialog::showImmuneResult()
{
    const ReportText::Header& h = immuneReport.header;
    prepareTable(19, {6, 10, 16});
    // First column of a band's meaning. On the COR card the range keeps columns 0 to 4 and leaves
    // more room for the meaning; otherwise the halves meet at column 10.
    const int split = record.getPanelID().toInt() == kCorCard ? 5 : 10;
    // One test per immune record.
    const ImmReport::TestEntry item = immuneReport.tests.value(0);
    const Qt::Alignment centre = Qt::AlignCenter;
    cell(0, 0, 23, DeviceSettingIni::Instance()->getHosptialinfo().reporttitle, centre);
    patientCells(1, h);
    cell(5, 0, 23, tr("检测卡批号: %1").arg(h.discType));
    cell(7, 0, 9, tr("检验项目"));
    cell(7, 10, 23, item.name);
    cell(8, 0, 9, tr("检验结果"));
    cell(8, 10, 23, item.value + item.unit);
    cell(9, 0, 9, tr("结果提示"));
    cell(9, 10, 23, item.tip);
    cell(11, 0, 23, tr("%1结果的解释").arg(item.name));
    // Rows 12 to 15 show bands 0 to 3. value() leaves a row blank where the list is shorter, and a
    // three-band analyte gets a blank row 15 even if its list has a fourth band.
    for (int row = 12; row <= 15; ++row) {
        const bool empty = row == 15 && ImmAnalytes::isThreeBand(item.name);
        const ImmReport::Band band = empty ? ImmReport::Band() : item.bands.value(row - 12);
        cell(row, 0, split - 1, band.range);
        cell(row, split, 23, band.label);
    }
    cell(17, 0, 9, tr("报告时间: %1").arg(h.dateTime));
    cell(17, 10, 16, tr("检验医师: "));
    cell(17, 17, 23, tr("审核医师: "));
    cell(18, 0, 23, tr("本次检验结果仅对该样本负责"));
}

// With n = 2 the table has 9 rows: rules at 2, 4 and 7, heads at 3, items at 5 and 6, the report
// time at 8.
void ResultOutputDialog::showErrUIResult()
{
    const ReportText::Header h = StoredReport::shownHeader(report.header, recordType);
    int n = 0;
    getTestCounts(n);
    prepareTable(n + 7, {2, 4, n + 5});
    const ItemColumns columns{{2, 8, 12, 16, 20}, {7, 11, 15, 19, 23}};
    cell(0, 0, 11, tr("样本类型: %1").arg(h.sampleType));
    cell(0, 12, 23, tr("故障码: %1").arg(h.faultCode));
    QString lot = h.discType;
    // Here an unset stamp is left out of the lot, while the biochemistry table shows it as 0.
    if (record.curvestamp != 0)
        lot += QLatin1Char('-') + stampText(record.curvestamp);
    cell(1, 0, 23, tr("盘片批号: %1").arg(lot));
    const QStringList heads = {tr("项目名称"), tr("结果"), tr("提示"), tr("参考范围"), tr("单位")};
    for (int part = 0; part < 5; ++part)
        cell(3, columns.first[part], columns.last[part], heads.at(part));
    itemRows(kFirstErrorItem, 1, columns);
    cell(n + 6, 0, 23, tr("报告时间：%1").arg(h.dateTime));
}

// Not the exact reverse of down: from 14 it goes to 9, 4 and then 0, as setValue raises the -1 to
// the bar's minimum.
void ResultOutputDialog::up()
{
    QScrollBar* bar = table->verticalScrollBar();
    bar->setValue(bar->value() <= 0 ? 0 : bar->value() - PAGE_NUMBER);
}

// The first step is 9 and later ones are 5. setValue cuts a step that passes the end: with a
// maximum of 12 the values are 0, 9, 12.
void ResultOutputDialog::down()
{
    QScrollBar* bar = table->verticalScrollBar();
    const int v = bar->value();
    if (v == 0)
        bar->setValue(FIRST_PAGE_NUMBER);
    else
        bar->setValue(v < bar->maximum() ? v + PAGE_NUMBER : bar->maximum());
}

// Rebuilds the three line lists from the report and the boxes as they stand now. The lists are
// replaced, not extended, so a second print does not repeat lines.
void ResultOutputDialog::appendPrintResult()
{
    const int language = InterfaceLanguage::current();
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    const QString title = settings->getHosptialinfo().reporttitle;
    ReceiptLines::Receipt receipt;
    if (recordType == StoredReport::Biochemistry) {
        QVector<bool> printed;
        for (int i = 0; i < report.items.size(); ++i) {
            // The key is the position itemRows used, so printed[i] belongs to report.items[i]. An
            // item without a box counts as ticked.
            const QCheckBox* box = checkBoxes.value(kFirstItem + i);
            printed << (!box || box->isChecked());
        }
        receipt = ReceiptLines::biochemistry(report, record, printed, language, title,
                                             settings->getPrinttype());
    } else {
        receipt = ReceiptLines::immune(immuneReport, language, title);
    }
    printLines = receipt.lines;
    printItemLines = receipt.itemLines;
    printFootLines = receipt.footLines;
}

// Builds the lines anew on each press, so boxes changed since the last print count. exec blocks
// until the choice is closed; deleteLater then frees the dialog, which as a child would otherwise
// stay until this one goes.
void ResultOutputDialog::resultPrint()
{
    appendPrintResult();
    auto* output = new OutputSelectDialog(printLines, printItemLines, printFootLines, record,
                                          recordType, report.header, this);
    output->exec();
    output->deleteLater();
}
