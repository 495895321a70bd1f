#include "checkresultdialog.h"

#include "common/json.h"
#include "config/devicesettingini.h"
#include "config/syscfg.h"
#include "export/a4handover.h"
#include "export/storedreport.h"
#include "export/ui/storeda4.h"
#include "instrument/mcuctl.h"
#include "links/vx_lanmanagemodule.h"
#include "records/recordwords.h"
#include "report/reportrecord.h"
#include "report/resultdispatcher.h"
#include "report/tiptexts.h"
#include "report/ui/notstoredbox.h"
#include "run/projectthread.h"
#include "store/sqliteinterface.h"
#include "testflow/runerrorcodes.h"
#include "testflow/testactivity.h"
#include "widgets/fonts.h"
#include "widgets/mymessagebox.h"
#include "widgets/pleasewaitwidget.h"
#include "widgets/reporttablewidget.h"
#include "widgets/vxlpushbutton.h"

#include <QDebug>
#include <QHeaderView>
#include <QScrollBar>
#include <QTimer>

namespace {

bool httpControl()
{
    VX_HttpServerModule* server = VX_LanManageModule::Instance()->getHttpServer();
    return server && server->isListening();
}

bool factoryStart()
{
    return GlobalVariable::gs_starupType == 1;
}

// A stored result or QC run goes to every link in this order.
void dispatchToEveryLink(ResultDispatcher::Kind kind, const AnalyzeResult& record)
{
    using Link = ResultDispatcher::Link;
    ResultDispatcher::of({Link::Cable, Link::Bluetooth, Link::Lis, Link::Hub, Link::Cloud})
        .dispatch(kind, record);
}

// The last worklist entry of the patient just reported leaves the list once
// the result is stored; one the database refused stays to be tested again.
void finishWorklistEntry(bool stored)
{
    const PatientGet done = GlobalVariable::spatientget;
    if (stored) {
        GlobalVariable::patientvec.update([&](QVector<PatientGet>& list) {
            for (int i = list.size() - 1; i >= 0; --i) {
                if (list.at(i) == done) {
                    list.remove(i);
                    return;
                }
            }
        });
    }
    GlobalVariable::spatientget.clear();
}

// What an item view keeps free around a cell's text, with some room to spare.
constexpr int kCellPadding = 8;

void clearRepeatCounters()
{
    const RunErrorCodes::Counters before = RunErrorCodes::storedCounters();
    RunErrorCodes::Counters after;
    after.checkError = before.checkError;
    RunErrorCodes::storeCounters(before, after);
}

} // namespace

CheckResultDialog::CheckResultDialog(ProjectThread& worker, ProjectInfo& panel,
                                     const QMap<QString, TestRes>& results,
                                     const RunOutcome& outcome, QStringList& tests,
                                     GlobalVariable::analyzetype type, QWidget* parent)
    : QDialog(parent), m_worker(worker), m_panel(panel), m_results(results), m_outcome(outcome),
      m_tests(tests), m_type(type)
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

    completeRecord();
    if (m_outcome.failed)
        showFault();
    else if (m_outcome.cancelled)
        showCancel();
    else
        showReport();
    TestActivity::setBiochemistry(false);
    if (httpControl()) {
        GlobalVariable::gs_http_ptrdstatus.status =
            m_outcome.failed ? QStringLiteral("ERR") : QStringLiteral("DONE");
        // A remote run asks nothing: the drawer goes in once the screen runs.
        QTimer::singleShot(0, this, &CheckResultDialog::Chamber_In);
    }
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

void CheckResultDialog::completeRecord()
{
    AnalyzeResult& record = GlobalVariable::sanalyzeresult;
    const PatientInfo& patient = GlobalVariable::spatient;
    ReportRecord::completeRecord(record, patient, GlobalVariable::spanellotindex,
                                 GlobalVariable::gs_bWhooleBlood);
    record.setPanelErrcode(int(m_worker.GetiQCErrType()));
    record.setPanelGrade(m_worker.GetiQCGrade());
    const MiQC qc = m_worker.iQC();
    record.summary = QString::fromUtf8(Json::serialize(QVariant(qc.iQCSummary())));
    record.summary1 = QString::fromUtf8(Json::serialize(QVariant(qc.iQCSummary1())));
    QMap<QString, QVariant> limits;
    SysCfg::Instance()->getLimitMap(patient.getSpecies(), QStringLiteral("male"), patient.getAge(),
                                    limits);
    record.testDB.clear();
    record.setTestDB(ReportRecord::reportedValues(m_panel, m_results, m_tests, limits));
    if (m_type != GlobalVariable::QCTest)
        return;
    record.qualityControlDB.clear();
    for (const TestDB& value : record.getTestDB()) {
        if (isComputedItem(value.name))
            continue;
        QualityControlResult qcValue;
        qcValue.lot = record.getLotNo();
        qcValue.analyzeType = m_panel.name;
        qcValue.name = value.name;
        qcValue.result = value.value;
        qcValue.analyzeDate = record.getDate();
        qcValue.analyzeTime = record.getTime();
        qcValue.unit = value.unit;
        qcValue.discType = record.getDiscType();
        qcValue.curvestamp = record.curvestamp;
        qcValue.lastcalibratetime = record.lastcalibratetime;
        record.qualityControlDB << qcValue;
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
    AnalyzeResult& record = GlobalVariable::sanalyzeresult;
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    collectRemarks();
    m_reportText =
        ReportText::biochemistryText(record, GlobalVariable::slanguage, settings->getPrinttype(),
                                     m_type != GlobalVariable::QCTest);
    m_receipt = ReceiptLines::biochemistry(m_reportText, record, {}, GlobalVariable::slanguage,
                                           settings->getHosptialinfo().reporttitle,
                                           settings->getPrinttype(), m_remarks);
    showUIResult();
    QTimer::singleShot(10, this, &CheckResultDialog::printReceipt);
    SqliteInterface* db = SqliteInterface::Instance();
    if (factoryStart()) {
        tellIfNotStored(db->insertChkResultData_Fac(&record));
    } else if (m_type == GlobalVariable::QCTest) {
        tellIfNotStored(db->createQualityControlData(&record));
        dispatchToEveryLink(ResultDispatcher::Kind::QualityControl, record);
    } else {
        const bool stored = db->insertChkResultData(&record, 1);
        tellIfNotStored(stored);
        dispatchToEveryLink(ResultDispatcher::Kind::Result, record);
        if (!httpControl())
            finishWorklistEntry(stored);
    }
    clearRepeatCounters();
}

void CheckResultDialog::showFault()
{
    AnalyzeResult& record = GlobalVariable::sanalyzeresult;
    m_faultCode = RunErrorCodes::endOfRunCode(m_worker.GetiQCErrType());
    hidePaging();
    QTimer::singleShot(10, this, &CheckResultDialog::printFault);
    if (factoryStart())
        return;
    tellIfNotStored(SqliteInterface::Instance()->insertChkResultData(&record, 2));
    ResultDispatcher::of({ResultDispatcher::Link::Cloud})
        .dispatch(ResultDispatcher::Kind::Fault, record);
}

void CheckResultDialog::showCancel()
{
    hidePaging();
    if (!factoryStart())
        tellIfNotStored(
            SqliteInterface::Instance()->insertChkResultData(&GlobalVariable::sanalyzeresult, 3));
}

// The record stays in memory for this screen's print and sends either way;
// a remote run asks nothing (the store has logged the refusal).
void CheckResultDialog::tellIfNotStored(bool stored)
{
    if (!stored && !httpControl())
        NotStoredBox::showOver(this);
}

void CheckResultDialog::hidePaging()
{
    pushButton_down->hide();
    pushButton_up->hide();
}

void CheckResultDialog::showUIResult()
{
    const QStringList fields = m_reportText.split(QLatin1Char('|'));
    m_table.reset(new ReportTableWidget(0, 5, this));
    ReportTableWidget* table = m_table.data();
    table->setGeometry(TABLEWIDGET_GEOMETRY_X, TABLEWIDGET_GEOMETRY_Y, TABLEWIDGET_GEOMETRY_W,
                       TABLEWIDGET_GEOMETRY_H);
    table->setFont(Fonts::languageFont(FONT_SIZE_SMALL));
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setShowGrid(false);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int widths[] = {110, 110, 30, 130, 86};
    for (int c = 0; c < 5; ++c)
        table->setColumnWidth(c, widths[c]);
    // A long item name (ten Chinese characters) is set smaller rather than cut.
    const auto addRow = [table, &widths](const QStringList& cells, bool wholeRow = false) {
        const int row = table->rowCount();
        table->insertRow(row);
        table->setRowHeight(row, TABLEWIDGET_ROW_HEIGHT);
        for (int c = 0; c < cells.size() && c < 5; ++c) {
            auto* item = new QTableWidgetItem(cells.at(c));
            const int room = wholeRow ? TABLEWIDGET_GEOMETRY_W : widths[c];
            item->setFont(Fonts::fitted(table->font(), cells.at(c), room - kCellPadding, 9));
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            if (c == 2 && !cells.at(c).trimmed().isEmpty())
                item->setForeground(Qt::red);
            table->setItem(row, c, item);
        }
        if (wholeRow)
            table->setSpan(row, 0, 1, 5);
    };
    addRow({tr("宠物种类:"), fields.value(0), QString(), tr("宠物昵称:"), fields.value(1)});
    addRow({tr("病历号:"), fields.value(3), QString(), tr("样本类型:"), fields.value(6)});
    addRow({tr("宠物性别:"), fields.value(4), QString(), tr("宠物年龄:"), fields.value(5)});
    addRow({tr("检测时间:"), fields.value(7), QString(), tr("样本状态:"), fields.value(8)});
    addRow({tr("检验项目"), tr("检验结果"), tr("提示"), tr("参考范围"), tr("单位")});
    for (int i = 10; i < fields.size() - 1; ++i)
        addRow(fields.at(i).split(QLatin1Char('#')));
    for (const QString& remark : std::as_const(m_remarks))
        addRow({remark}, true);
    table->show();
}

void CheckResultDialog::printReceipt()
{
    if (m_printed)
        return;
    m_printed = true;
    if (A4HandOver::printerPresent(GlobalVariable::slanguage)) {
        QPointer<PleaseWaitWidget> overlay;
        int unitType = 1;
        StoredA4::save(this, GlobalVariable::sanalyzeresult, StoredReport::Biochemistry,
                       m_reportText, unitType, overlay);
        PrintAnswer::show(m_printAnswer, PrintAnswer::printA4(overlay));
        return;
    }
    PrintAnswer::show(m_printAnswer, sendToThermalPrinter(m_receipt));
}

PrintAnswer::Outcome
CheckResultDialog::sendToThermalPrinter(const ReceiptLines::Receipt& receipt) const
{
    const int language = GlobalVariable::slanguage;
    const QString title = DeviceSettingIni::Instance()->getHosptialinfo().reporttitle;
    return PrintAnswer::printThermal(receipt, int(ReceiptLines::titleLines(title, language).size()),
                                     language);
}

QStringList CheckResultDialog::faultLines() const
{
    const AnalyzeResult& record = GlobalVariable::sanalyzeresult;
    const int language = GlobalVariable::slanguage;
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
    if (m_type != GlobalVariable::QCTest) {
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
    if (m_type != GlobalVariable::QCTest)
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
    McuCtl::Instance()->Chamber_In();
    TestActivity::setBiochemistry(false);
    emit finished();
    close();
}
