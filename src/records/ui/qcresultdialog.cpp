/*
 * Shows the QC values of one lot in a table and prints them. The constructor narrows the condition
 * to the lot, loads the groups and builds the table from the group at m_shown, which stays 0 here;
 * with no groups there is no table, and the paging and print slots return at once. A confirmed
 * print either lays out an A4 page through SaveQC and printReport or sends a receipt to the
 * thermal printer. The name map filled for the table also serves the receipt, while the A4 page
 * fills its own.
 */
#include "qcresultdialog.h"

#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "export/a4handover.h"
#include "export/thermalsender.h"
#include "export/ui/a4page.h"
#include "records/qcrecords.h"
#include "widgets/fonts.h"
#include "widgets/mymessagebox.h"
#include "widgets/mymessageboxtwo.h"
#include "widgets/pleasewaitwidget.h"
#include "widgets/reportdelegate.h"
#include "widgets/reporttablewidget.h"
#include "widgets/vxlpushbutton.h"

#include <QDateTime>
#include <QHeaderView>
#include <QScrollBar>

namespace {

// The grid is finer than the four visible cells, which are made by spanning columns. At 19 pixels
// a column it is 24 * 19 = 456 pixels wide, within the table's 466.
constexpr int kColumns = 24;
// The four cells of a value row: name, result, unit (column 0-3 is empty).
// The name cell is the widest: the Chinese names run to ten characters.
constexpr int kCellStart[] = {0, 4, 12, 17};
// Each start is the previous start plus its span, and the last cell must end at kColumns: 0 + 4 =
// 4, 4 + 8 = 12, 12 + 5 = 17, 17 + 7 = 24. Change a span and the starts after it have to follow.
constexpr int kCellSpan[] = {4, 8, 5, 7};
// What a table cell keeps free beside its text.
constexpr int kCellPadding = 8;
// Scroll position that Down goes to from the top; later presses add PAGE_NUMBER, so the positions
// run 0, 7, 12, 17 up to the bar's maximum.
constexpr int kFirstDown = 7;

} // namespace

QCResultDialog::QCResultDialog(const SqlCondition& where, const QString& lot, int type,
                               QWidget* parent)
    : BaseStyleDialog(parent), m_where(where), m_lot(lot), m_type(type)
{
    setWindowTitle(tr("Dialog"));
    pushButton_Back = VXLPushButton::formButton(this, "pushButton_Back", {7, 4, 112, 63});
    pushButton_up = VXLPushButton::formButton(this, "pushButton_up", {125, 4, 112, 63});
    pushButton_down = VXLPushButton::formButton(this, "pushButton_down", {243, 4, 112, 63});
    pushButton_print = VXLPushButton::formButton(this, "pushButton_print", {361, 4, 112, 63});
    connect(pushButton_Back, &VXLPushButton::clicked, this, &QDialog::close);
    connect(pushButton_print, &VXLPushButton::clicked, this, &QCResultDialog::print);
    connect(pushButton_up, &VXLPushButton::clicked, this, &QCResultDialog::up);
    connect(pushButton_down, &VXLPushButton::clicked, this, &QCResultDialog::down);
    // The buttons must exist before InitDialog styles them, and the groups must be loaded before
    // showReport reads them.
    InitDialog();
    getQCresultvec();
    showReport();
}

QCResultDialog::~QCResultDialog()
{
    // m_busy is a QPointer, so it is null again if the overlay was deleted in the meantime.
    if (m_busy)
        m_busy->close();
}

void QCResultDialog::InitDialog()
{
    const QFont font = Fonts::languageFont(FONT_SIZE_MIDDLE);
    const QPair<VXLPushButton*, QString> buttons[] = {{pushButton_Back, tr("返 回")},
                                                      {pushButton_print, tr("打 印")},
                                                      {pushButton_up, tr("上 一 页")},
                                                      {pushButton_down, tr("下 一 页")}};
    for (const auto& button : buttons) {
        button.first->setPicName(QStringLiteral(":/images_43/menu"));
        button.first->setText(button.second);
        button.first->setFont(font, false);
    }
}

void QCResultDialog::getQCresultvec()
{
    // The narrowed condition replaces the one passed in, so m_where stands for this lot alone from
    // here on.
    m_where = QcRecords::withLot(m_where, m_lot);
    m_groups = QcRecords::groups(m_where);
}

QString QCResultDialog::valueText(const QCDisplayStruct& value)
{
    // Leaves the unit kind of the latest value in m_unitKind as a side effect. A result that does
    // not parse as a number reaches getResultStr as 0.
    m_unitKind = AnalyzeResult::getUnittype(value.name, value.unit);
    return AnalyzeResult::getResultStr(value.name, value.result.toDouble(), m_unitKind);
}

void QCResultDialog::showReport()
{
    // m_table stays null in this case, which is why up and down test it.
    if (m_groups.isEmpty())
        return;
    const QVector<QCDisplayStruct>& g = m_groups.at(m_shown);
    const int n = g.size();
    m_table.reset(new ReportTableWidget(n + 5, kColumns, this));
    ReportTableWidget* t = m_table.data();
    t->setSpan(0, 0, 1, kColumns);
    t->setSpan(n + 4, 0, 1, kColumns);
    for (int row = 2; row <= n + 2; ++row)
        for (int cell = 0; cell < 4; ++cell)
            t->setSpan(row, kCellStart[cell], 1, kCellSpan[cell]);
    t->setGeometry(TABLEWIDGET_GEOMETRY_X, TABLEWIDGET_GEOMETRY_Y, TABLEWIDGET_GEOMETRY_W,
                   TABLEWIDGET_GEOMETRY_H);
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    // Has to come before the sizes are set: a header does not make a section smaller than its
    // minimum, and the thin rows are 1 pixel high.
    t->verticalHeader()->setMinimumSectionSize(0);
    t->horizontalHeader()->setMinimumSectionSize(0);
    t->setShowGrid(false);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setFocusPolicy(Qt::NoFocus);
    // Hiding the bars does not disable them: up and down still scroll by moving the vertical bar's
    // position.
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setFont(Fonts::languageFont(FONT_SIZE_SMALL));

    const QCDisplayStruct& first = g.first();
    t->setItem(0, 0, new QTableWidgetItem(tr("盘片批号: %1").arg(QcRecords::lotText(first))));
    t->setItem(2, 4, new QTableWidgetItem(tr("项目名称")));
    t->setItem(2, kCellStart[2], new QTableWidgetItem(tr("结果")));
    t->setItem(2, 17, new QTableWidgetItem(tr("单位")));
    t->setItem(n + 4, 0, new QTableWidgetItem(tr("报告时间: %1").arg(first.analyzeDateTime)));
    // setItemDelegateForRow does not take ownership, so the table is made the parent and deletes
    // the delegate with itself. One delegate serves both thin rows.
    auto* rule = new ReportDelegate;
    rule->setParent(t);
    t->setItemDelegateForRow(1, rule);
    t->setItemDelegateForRow(n + 3, rule);
    // Every row gets the plain height first, and the calls below override it for the value and
    // thin rows, so the order matters. With n = 4 the heights add up to 3 * 20 + 4 * 35 + 2 * 1 =
    // 202 pixels, more than the table's 185, and the rest is reached by scrolling.
    for (int row = 0; row < n + 5; ++row)
        t->setRowHeight(row, TABLEWIDGET_ROW_HEIGHT);
    for (int row = 3; row <= n + 2; ++row)
        t->setRowHeight(row, TABLEWIDGET_ROW_TEXT_HEIGHT);
    t->setRowHeight(1, TABLEWIDGET_ROW_HEIGHT0);
    t->setRowHeight(n + 3, TABLEWIDGET_ROW_HEIGHT0);
    for (int column = 0; column < kColumns; ++column)
        t->setColumnWidth(column, TABLEWIDGET_COLUMN_WIDTH);

    const int language = InterfaceLanguage::current();
    const int printType = DeviceSettingIni::Instance()->getPrinttype();
    // In language 1 a print type other than 0 and 1 leaves the value rows blank; lot, titles and
    // report time are already set.
    if (language == 1 && printType != 0 && printType != 1)
        return t->show();
    if (QcRecords::showsChineseNames(language, printType))
        AnalyzeResult::setchinesename(m_names);
    for (int i = 0; i < n; ++i) {
        const QCDisplayStruct& value = g.at(i);
        // A name without an entry, and so each name when the map was not filled, is shown as
        // stored. The text has 8 * 19 - 8 = 144 pixels before the font is reduced.
        const QString name = m_names.value(value.name, value.name);
        auto* nameItem = new QTableWidgetItem(name);
        // A long Chinese name is set smaller rather than cut short.
        nameItem->setFont(
            Fonts::fitted(t->font(), name, kCellSpan[1] * TABLEWIDGET_COLUMN_WIDTH - kCellPadding));
        t->setItem(3 + i, 4, nameItem);
        t->setItem(3 + i, kCellStart[2], new QTableWidgetItem(valueText(value)));
        t->setItem(3 + i, 17, new QTableWidgetItem(value.unit));
    }
    t->show();
}

void QCResultDialog::up()
{
    if (!m_table)
        return;
    QScrollBar* bar = m_table->verticalScrollBar();
    // setSliderPosition clamps to the bar's range, so a step past the top ends at 0: from 12 the
    // presses give 7, 2 and 0.
    bar->setSliderPosition(bar->value() > 0 ? bar->value() - PAGE_NUMBER : 0);
}

void QCResultDialog::down()
{
    if (!m_table)
        return;
    QScrollBar* bar = m_table->verticalScrollBar();
    // The first step is longer than the others. On a short table it is clamped to the maximum, so
    // no check is needed here.
    if (bar->value() == 0)
        bar->setSliderPosition(kFirstDown);
    else if (bar->maximum() > bar->value())
        bar->setSliderPosition(bar->value() + PAGE_NUMBER);
    else
        bar->setSliderPosition(bar->maximum());
}

void QCResultDialog::print()
{
    // A lot without stored values has nothing to print.
    if (m_groups.isEmpty() || m_groups.at(m_shown).isEmpty())
        return;
    const int language = InterfaceLanguage::current();
    // The A4 printer takes precedence; the thermal printer is looked for only when none is
    // present.
    if (A4HandOver::printerPresent(language)) {
        myMessageBox ask(tr("是否打印结果报告？"), 2, QString(), this);
        if (ask.exec() != 1)
            return;
        // SaveQC comes first because it sets the overlay that printReport passes on.
        SaveQC();
        printReport();
        return;
    }
    if (!ThermalSender::printerOpen()) {
        myMessageBoxtwo box(tr("未发现外接打印机"), 1, tr("请重新插拔打印机数据线"), QString(),
                            QString(), QString(), this);
        box.exec();
        return;
    }
    myMessageBox ask(tr("是否打印结果报告？"), 2, QString(), this);
    if (ask.exec() != 1)
        return;
    const QVector<QCDisplayStruct>& g = m_groups.at(m_shown);
    for (const QCDisplayStruct& value : g)
        m_unitKind = AnalyzeResult::getUnittype(value.name, value.unit);
    ThermalSender::send(QcRecords::thermalReceipt(
                            g, language, DeviceSettingIni::Instance()->getPrinttype(), m_names),
                        0, language);
}

void QCResultDialog::SaveQC()
{
    // Needs a group with at least one value, since its first value supplies the disc lot and the
    // test time; print checks this before it calls.
    const QVector<QCDisplayStruct>& g = m_groups.at(m_shown);
    const QCDisplayStruct& first = g.first();
    const bool chinese = InterfaceLanguage::current() == 1;
    A4Page page(this);
    // Kept in a member because the page object ends with this method, while printReport and the
    // destructor still use the overlay.
    m_busy = page.overlay();
    page.setFontSize(16);
    page.band(0, 0, 2300, 60, DeviceSettingIni::Instance()->getHosptialinfo().reporttitle);
    page.setFontSize(12);
    page.band(0, 80, 2300, 60, tr("质控检验报告单"));
    page.setFontSize(9);
    page.text(20, 200, tr("质控批号: %1").arg(m_lot));
    page.text(800, 200, tr("盘片批号：%1").arg(QcRecords::lotText(first)));
    page.rule(210);
    // Language 1 has four columns, at 200, 650, 1400 and 1850; the others drop the Chinese name
    // and spread three over 500, 1075 and 1650. The value rows below repeat these positions and
    // must change with them.
    page.text(chinese ? 200 : 500, 260, tr("项目名称"));
    if (chinese)
        page.text(650, 260, QStringLiteral("中文名称"));
    page.text(chinese ? 1400 : 1075, 260, tr("检验结果"));
    page.text(chinese ? 1850 : 1650, 260, tr("参考单位"));
    page.rule(280);
    QMap<QString, QString> names;
    if (chinese)
        AnalyzeResult::setchinesename(names);
    for (int i = 0; i < g.size(); ++i) {
        const QCDisplayStruct& value = g.at(i);
        // Rows are 60 apart from 340 on, so the 45th value stands at 340 + 60 * 44 = 2980, the
        // last one above the closing rule at 3020.
        const int y = 340 + 60 * i;
        page.text(chinese ? 200 : 500, y, value.name);
        // Unlike in the table, a name without an entry leaves this column empty, as the stored
        // name already stands in the first one.
        if (chinese)
            page.text(650, y, names.value(value.name));
        page.text(chinese ? 1400 : 1075, y, valueText(value));
        page.text(chinese ? 1850 : 1650, y, value.unit);
    }
    page.rule(3020);
    page.text(20, 3080, tr("检验时间：%1").arg(first.analyzeDateTime));
    page.text(800, 3080,
              tr("打印时间：%1")
                  .arg(QDateTime::currentDateTime().toString(
                      chinese ? QStringLiteral("yyyy-MM-dd hh:mm")
                              : QStringLiteral("dd/MM/yyyy hh:mm"))));
    page.text(20, 3200, tr("备    注："));
    page.rule(3220, true);
}

void QCResultDialog::printReport()
{
    A4Page::printReport(m_busy);
}
