#include "checkresultdialog.h"

#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "export/a4handover.h"
#include "export/recordwords.h"
#include "export/storedreport.h"
#include "export/ui/storeda4.h"
#include "report/resultpipeline.h"
#include "report/tiptexts.h"
#include "report/ui/notstoredbox.h"
#include "run/runerrorcodes.h"
#include "run/testactivity.h"
#include "testflow/runend.h"
#include "widgets/fonts.h"
#include "widgets/mymessagebox.h"
#include "widgets/pleasewaitwidget.h"
#include "widgets/reporttablewidget.h"
#include "widgets/vxlpushbutton.h"

#include <QDebug>
#include <QHeaderView>
#include <QScrollBar>
#include <QTextLayout>
#include <QTimer>

namespace {

bool httpControl()
{
    return RunEnd::underRemoteControl();
}

// What an item view keeps free around a cell's text, with some room to spare.
constexpr int kCellPadding = 8;

} // namespace

CheckResultDialog::CheckResultDialog(const ResultPipeline::Outcome& finished,
                                     const RunOutcome& outcome, analyzetype type, QWidget* parent)
    : QDialog(parent), m_outcome(outcome), m_type(type), m_record(finished.record),
      m_stored(finished.stored)
{
    setObjectName(QStringLiteral("CheckResultDialog"));
    resize(480, 272);
    setStyleSheet(QStringLiteral(
        "QDialog#CheckResultDialog{background-image: url(:/images_43/background.png);}"));
    setWindowTitle(tr("Dialog"));
    setWindowFlags(Qt::FramelessWindowHint);
    move(0, 0);
    pushButton_down = VXLPushButton::formButton(this, "pushButton_down", {243, 4, 112, 63});
    pushButton_up = VXLPushButton::formButton(this, "pushButton_up", {125, 4, 112, 63});
    pushButton_ChamberIn = VXLPushButton::formButton(this, "pushButton_ChamberIn", {7, 4, 112, 63});
    m_printAnswer = PrintAnswer::statusLine(this);
    connect(pushButton_ChamberIn, &VXLPushButton::clicked, this, &CheckResultDialog::Chamber_In);
    connect(pushButton_up, &VXLPushButton::clicked, this, &CheckResultDialog::up);
    connect(pushButton_down, &VXLPushButton::clicked, this, &CheckResultDialog::down);
    InitDialog();

    if (m_outcome.failed)
        showFault();
    else if (m_outcome.cancelled)
        showCancel();
    else
        showReport();
    TestActivity::setBiochemistry(false);
    // A remote run asks nothing: the drawer goes in once the screen runs.
    if (httpControl())
        QTimer::singleShot(0, this, &CheckResultDialog::Chamber_In);
}

CheckResultDialog::~CheckResultDialog() = default;

void CheckResultDialog::InitDialog()
{
    const QString menu = QStringLiteral(":/images_43/menu");
    const QFont font = Fonts::languageFont(FONT_SIZE_MIDDLE);
    const QList<QPair<VXLPushButton*, QString>> captions = {{pushButton_down, tr("下 一 页")},
                                                            {pushButton_up, tr("上 一 页")},
                                                            {pushButton_ChamberIn, tr("进 舱")}};
    for (const auto& [button, caption] : captions) {
        button->setPicName(menu);
        button->setText(caption);
        button->setFont(font, false);
    }
}

// The run's warnings that do not stop the report; a sample of a pH panel
// that looks like one from an EDTA tube is asked about (not under remote
// control, which asks nothing).
void CheckResultDialog::collectRemarks()
{
    if (m_outcome.mixWarning)
        m_remarks << tr("备注：样本混匀不充分，结果仅供参考");
    if (m_outcome.tempState != 0)
        m_remarks << tr("备注：检测过程中温度异常，结果仅供参考");
    if (m_outcome.phClass == 1 && !httpControl()) {
        myMessageBox edta(tr("样本是否使用EDTA抗凝管采集？"), 2, QString());
        if (edta.exec() == 1)
            m_remarks << tr("备注：EDTA抗凝样本，结果仅供参考");
    }
}

void CheckResultDialog::showReport()
{
    const AnalyzeResult& record = m_record;
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    collectRemarks();
    m_report = ReportText::biochemistryView(record, InterfaceLanguage::current(),
                                            settings->getPrinttype(), m_type != QCTest);
    m_receipt = ReceiptLines::biochemistry(m_report, record, {}, InterfaceLanguage::current(),
                                           settings->getHosptialinfo().reporttitle,
                                           settings->getPrinttype(), m_remarks);
    showUIResult();
    QTimer::singleShot(10, this, &CheckResultDialog::printReceipt);
    tellIfNotStored();
}

void CheckResultDialog::showFault()
{
    m_faultCode = RunErrorCodes::endOfRunCode(quint32(m_record.getPanelErrcode()));
    hidePaging();
    showEnding(TipTexts::of(m_faultCode, TipTexts::repeatCounter(m_faultCode)));
    QTimer::singleShot(10, this, &CheckResultDialog::printFault);
    tellIfNotStored();
}

void CheckResultDialog::showCancel()
{
    hidePaging();
    showEnding(TipTexts::of(QLatin1String(TipTexts::kCancel), 0));
    tellIfNotStored();
}

// A run without results leaves the operator with the explanation box closed
// and the disc still in the drawer: under the patient's rows the screen says
// how the run ended and that the disc is to be taken out.
void CheckResultDialog::showEnding(const TipTexts::Tip& tip)
{
    m_report = ReportText::biochemistryView(m_record, InterfaceLanguage::current(),
                                            DeviceSettingIni::Instance()->getPrinttype(),
                                            m_type != QCTest);
    newTable();
    addHeaderRows();
    const QString heading = tip.isFault ? tip.title + QStringLiteral("  ") + tip.fault : tip.fault;
    addTextRows(heading, tip.isFault ? Qt::red : Qt::black);
    addTextRows(tip.advice, Qt::black);
    addTextRows(tr("请取出盘片"), Qt::black);
    m_table->show();
}

// The pipeline has sent the record and this screen prints it either way; a
// remote run asks nothing (the store has logged the refusal).
void CheckResultDialog::tellIfNotStored()
{
    if (!m_stored && !httpControl())
        NotStoredBox::showOver(this);
}

void CheckResultDialog::hidePaging()
{
    pushButton_down->hide();
    pushButton_up->hide();
}

namespace {

// The right half of the patient rows holds the longest values (a pet's name, a
// sample type such as "Máu toàn phần"): its labels are short, the values wide.
const int kColumnWidths[] = {110, 100, 30, 100, 126};

} // namespace

void CheckResultDialog::newTable()
{
    m_table.reset(new ReportTableWidget(0, 5, this));
    ReportTableWidget* table = m_table.data();
    // Whole rows only: on the last page the table puts its last row at the
    // bottom, and a part row above would start the page with a cut line.
    const int frame = 2 * table->frameWidth();
    const int rows = (TABLEWIDGET_GEOMETRY_H - frame) / TABLEWIDGET_ROW_HEIGHT;
    table->setGeometry(TABLEWIDGET_GEOMETRY_X, TABLEWIDGET_GEOMETRY_Y, TABLEWIDGET_GEOMETRY_W,
                       rows * TABLEWIDGET_ROW_HEIGHT + frame);
    table->setFont(Fonts::languageFont(FONT_SIZE_SMALL));
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    // With the focus the table would draw its current cell framed.
    table->setFocusPolicy(Qt::NoFocus);
    table->setShowGrid(false);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int c = 0; c < 5; ++c)
        table->setColumnWidth(c, kColumnWidths[c]);
}

// A long item name (ten Chinese characters) is set smaller rather than cut.
void CheckResultDialog::addRow(const QStringList& cells, bool wholeRow, const QColor& colour)
{
    ReportTableWidget* table = m_table.data();
    const int row = table->rowCount();
    table->insertRow(row);
    table->setRowHeight(row, TABLEWIDGET_ROW_HEIGHT);
    for (int c = 0; c < cells.size() && c < 5; ++c) {
        auto* item = new QTableWidgetItem(cells.at(c));
        const int room = wholeRow ? TABLEWIDGET_GEOMETRY_W : kColumnWidths[c];
        item->setFont(Fonts::fitted(table->font(), cells.at(c), room - kCellPadding, 9));
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        if (c == 2 && !cells.at(c).trimmed().isEmpty())
            item->setForeground(Qt::red);
        else if (colour != Qt::black)
            item->setForeground(colour);
        table->setItem(row, c, item);
    }
    if (wholeRow)
        table->setSpan(row, 0, 1, 5);
}

// A control has no patient: its report says only when it was tested.
void CheckResultDialog::addHeaderRows()
{
    const ReportText::Header& h = m_report.header;
    if (m_type == QCTest) {
        addPatientRow({tr("检测时间:"), h.dateTime});
        return;
    }
    addPatientRow({tr("宠物种类:"), h.species, QString(), tr("宠物昵称:"), h.petName});
    addPatientRow({tr("病历号:"), h.patientId, QString(), tr("样本类型:"), h.sampleType});
    addPatientRow({tr("宠物性别:"), h.sex, QString(), tr("宠物年龄:"), h.age});
    addPatientRow({tr("检测时间:"), h.dateTime, QString(), tr("样本状态:"), h.quality});
}

// The patient rows have no flag: the left value (a date and time) takes
// the flag's column too.
void CheckResultDialog::addPatientRow(const QStringList& cells)
{
    addRow(cells);
    ReportTableWidget* table = m_table.data();
    const int row = table->rowCount() - 1;
    table->setSpan(row, 1, 1, 2);
    QTableWidgetItem* value = table->item(row, 1);
    value->setFont(Fonts::fitted(table->font(), value->text(),
                                 kColumnWidths[1] + kColumnWidths[2] - kCellPadding, 9));
}

// A text across the table, broken into as many rows as it needs at the
// table's font.
void CheckResultDialog::addTextRows(const QString& text, const QColor& colour)
{
    if (text.isEmpty())
        return;
    QTextLayout layout(text, m_table->font());
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(TABLEWIDGET_GEOMETRY_W - kCellPadding);
    layout.endLayout();
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        addRow({text.mid(line.textStart(), line.textLength()).trimmed()}, true, colour);
    }
}

void CheckResultDialog::showUIResult()
{
    newTable();
    addHeaderRows();
    addRow({tr("检验项目"), tr("检验结果"), tr("提示"), tr("参考范围"), tr("单位")});
    for (const ReportText::Item& item : std::as_const(m_report.items))
        addRow({item.name, item.value, item.flag, item.range, item.unit});
    for (const QString& remark : std::as_const(m_remarks))
        addRow({remark}, true);
    m_table->show();
}

void CheckResultDialog::printReceipt()
{
    if (m_printed)
        return;
    m_printed = true;
    if (A4HandOver::printerPresent(InterfaceLanguage::current())) {
        QPointer<PleaseWaitWidget> overlay;
        int unitType = 1;
        StoredA4::save(this, m_record, StoredReport::Biochemistry, m_report.header, unitType,
                       overlay);
        PrintAnswer::show(m_printAnswer, PrintAnswer::printA4(overlay));
        return;
    }
    PrintAnswer::show(m_printAnswer, sendToThermalPrinter(m_receipt));
}

PrintAnswer::Outcome
CheckResultDialog::sendToThermalPrinter(const ReceiptLines::Receipt& receipt) const
{
    const int language = InterfaceLanguage::current();
    const QString title = DeviceSettingIni::Instance()->getHosptialinfo().reporttitle;
    return PrintAnswer::printThermal(receipt, int(ReceiptLines::titleLines(title, language).size()),
                                     language);
}

QStringList CheckResultDialog::faultLines() const
{
    const AnalyzeResult& record = m_record;
    const int language = InterfaceLanguage::current();
    const bool groupB = language >= 5 && language <= 13;
    const QString separator(groupB ? 32 : 47, QLatin1Char('-'));
    const QString blank = QStringLiteral("  ");
    const QString when = record.getDate().toString(language == 1 ? QStringLiteral("yyyy-MM-dd")
                                                                 : QStringLiteral("dd/MM/yyyy")) +
                         QLatin1Char(' ') + record.getTime().toString(QStringLiteral("hh:mm"));
    const auto text = [](const char* source) {
        return QCoreApplication::translate("ResultOutputDialog", source);
    };
    QStringList lines = ReceiptLines::titleLines(
        DeviceSettingIni::Instance()->getHosptialinfo().reporttitle, language);
    if (m_type != QCTest) {
        lines << text("宠物种类: %1").arg(RecordWords::species(record.getPatientSpecies()))
              << text("宠物昵称: %1").arg(record.getPetName())
              << text("主人姓名: %1").arg(record.getMasterName())
              << text("病历号: %1").arg(record.getPatientId())
              << text("宠物性别: %1").arg(ReportText::sexText(record.getPatientSex()))
              << text("宠物年龄: %1").arg(ReportText::ageText(record.getPatientAge()))
              << text("样本类型: %1").arg(RecordWords::sampleType(record.getswatchType()));
    }
    lines << text("盘片批号: %1").arg(record.getDiscType()) << separator << blank << blank;
    const TipTexts::Tip tip = TipTexts::of(m_faultCode, TipTexts::repeatCounter(m_faultCode));
    QStringList wrapped;
    AnalyzeResult::Change(tr("故障码：%1").arg(m_faultCode) + QLatin1Char(' ') + tip.fault +
                              QLatin1Char(' ') + tip.advice,
                          0, wrapped);
    lines << wrapped << blank << blank << separator << text("报告时间：%1").arg(when);
    if (m_type != QCTest)
        lines << text("检验医师: ") << text("审核医师: ");
    return lines;
}

void CheckResultDialog::printFault()
{
    if (m_printed)
        return;
    m_printed = true;
    PrintAnswer::show(m_printAnswer, sendToThermalPrinter({faultLines(), {}, {}}));
}

void CheckResultDialog::up()
{
    if (!m_table)
        return;
    QScrollBar* bar = m_table->verticalScrollBar();
    bar->setValue(bar->value() > 0 ? bar->value() - PAGE_NUMBER : 0);
}

void CheckResultDialog::down()
{
    if (!m_table)
        return;
    QScrollBar* bar = m_table->verticalScrollBar();
    bar->setValue(bar->maximum() > bar->value() ? bar->value() + PAGE_NUMBER : bar->maximum());
}

void CheckResultDialog::Chamber_In()
{
    if (m_ended)
        return;
    m_ended = true;
    // The receipt goes out even when the drawer is taken in at once.
    if (m_outcome.failed)
        printFault();
    else if (!m_outcome.cancelled)
        printReceipt();
    RunEnd::takeDrawerIn();
    TestActivity::setBiochemistry(false);
    emit finished();
    close();
}
