// The fault report of the disc loading screen: the hardware fault "0304" of
// the current test on an A4 page or on the thermal printer.
#include "outputchipdialog.h"

#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "export/a4handover.h"
#include "export/recordwords.h"
#include "export/reporttext.h"
#include "export/thermalsender.h"
#include "instrument/a4printerctl.h"
#include "platform/clock.h"
#include "platform/systemcommand.h"
#include "platform/systempaths.h"
#include "run/testsession.h"
#include "testflow/chipoutput.h"
#include "testflow/roaddevices.h"
#include "widgets/fonts.h"
#include "widgets/mymessagebox.h"
#include "widgets/pleasewaitwidget.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QPrinter>

namespace {

// Positions and lengths are in dots at the 300 dpi that SaveErr sets, while the Pt values are font
// sizes in points. The width of 2300 dots is about 195 mm, close to the 194 mm that A4 leaves
// between two margins of 8 mm.
constexpr int kPageWidth = 2300;
constexpr int kTitleHeight = 60;
constexpr int kTitlePt = 16;
constexpr int kHeadingPt = 12;
constexpr int kTextPt = 9;
constexpr int kFaultX = 50;
constexpr int kFaultY = 450;
constexpr int kFaultLineStep = 60;
constexpr int kFootRuleY = 3020;
constexpr int kFootY = 3080;
constexpr int kCutRuleY = 3220;

// Languages 5 to 13, both ends included, get the shorter separator on the thermal report.
bool groupB(int language)
{
    return language >= 5 && language <= 13;
}

// SaveErr deletes and writes through this one mapping, so the old file it removes is the one it is
// about to replace.
QString reportFile(const char* name)
{
    return SystemPaths::map(QStringLiteral("./") + QLatin1String(name));
}

} // namespace

// The machine type decides first: any type but 0 names the dealer alone, whatever the language.
// Both report forms take their fault text from here.
QString OutputChipDialog::Geterrcontent()
{
    if (DeviceSettingIni::Instance()->getMachinetype() != 0)
        return tr("0304 硬件故障，如重复报错，请中断检测并联系当地经销商。");
    if (InterfaceLanguage::current() == InterfaceLanguage::CH) {
        // The Chinese contact line is shown as it stands.
        return QStringLiteral(
            "0304 硬件故障，如重复报错，请中断检测并联系官微《Vextal客户服务中心》。");
    }
    return tr("0304 硬件故障，如重复报错，请中断检测并联系当地经销商或service@vextal.com。");
}

// Comes from the record and not from the clock, so the report shows when the test was made even if
// it is printed later. The year leads under Chinese, the day otherwise.
QString OutputChipDialog::testTime() const
{
    const AnalyzeResult& record = m_record;
    const bool chinese = InterfaceLanguage::current() == InterfaceLanguage::CH;
    return record.getDate().toString(chinese ? QStringLiteral("yyyy-MM-dd")
                                             : QStringLiteral("dd/MM/yyyy")) +
           QLatin1Char(' ') + record.getTime().toString(QStringLiteral("hh:mm"));
}

// Builds the receipt from top to bottom. A patient test adds the title and patient lines at the
// top and the two signature lines at the end; other types start at the disc lot.
void OutputChipDialog::appendPrintError(QStringList& lines)
{
    lines.clear();
    const int language = InterfaceLanguage::current();
    const AnalyzeResult& record = m_record;
    const bool patient = m_type == PatientTest;
    if (patient) {
        // The title lines have to stay first in the list, because printError passes on their
        // number as a count from the top.
        lines << ReceiptLines::titleLines(
            DeviceSettingIni::Instance()->getHosptialinfo().reporttitle, language);
        lines << tr("      　        生化检验报告单")
              << tr("宠物种类: %1").arg(RecordWords::species(record.getPatientSpecies()))
              << tr("宠物昵称: %1").arg(record.getPetName())
              << tr("主人姓名: %1").arg(record.getMasterName())
              << tr("病历号: %1").arg(record.getPatientId())
              << tr("宠物性别: %1").arg(ReportText::sexText(record.getPatientSex()))
              << tr("宠物年龄: %1").arg(ReportText::ageText(record.getPatientAge()))
              << tr("样本类型: %1").arg(RecordWords::sampleType(record.getswatchType()));
    }
    lines << tr("盘片批号: %1").arg(record.getDiscType());
    // 32 dashes for languages 5 to 13, 47 for the others.
    const QString separator(groupB(language) ? 32 : 47, QLatin1Char('-'));
    lines << separator;
    QStringList fault;
    // Change fills the list with the fault text as separate lines. The receipt passes 0 here, the
    // A4 page 1.
    AnalyzeResult::Change(Geterrcontent(), 0, fault);
    lines << fault;
    lines << QStringLiteral("  ") << QStringLiteral("  ") << separator;
    lines << tr("报告时间：%1").arg(testTime());
    if (patient)
        lines << tr("检验医师: ") << tr("审核医师: ");
}

// Expects the list as appendPrintError built it. The title lines are worked out again just to
// count them, so both calls must use the same title and language: two title lines give 2, a test
// that is not a patient's gives 0.
void OutputChipDialog::printError(QStringList& lines)
{
    const int language = InterfaceLanguage::current();
    // Only the patient's report carries the hospital lines at its top.
    const int titles =
        m_type == PatientTest
            ? int(ReceiptLines::titleLines(
                      DeviceSettingIni::Instance()->getHosptialinfo().reporttitle, language)
                      .size())
            : 0;
    ThermalSender::send({lines, {}, {}}, titles, language);
}

// Leaves the busy indicator open when it returns; printReport closes it, so the two belong
// together in this order.
void OutputChipDialog::SaveErr()
{
    m_wait = new PleaseWaitWidget(tr("打印中"), 0, this);
    m_wait->show();
    // Lets the indicator appear before the drawing below keeps the event loop from running.
    QCoreApplication::processEvents();
    const QString pdf = reportFile("report.pdf");
    for (const QString& old : {pdf, reportFile("report.pbm")})
        if (QFile::exists(old))
            QFile::remove(old);

    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPageMargins(QMarginsF(8, 8, 8, 8), QPageLayout::Millimeter);
    // The resolution must be set before the painter starts on the printer, since all the
    // coordinates below count on it.
    printer.setResolution(300);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    QPainter painter(&printer);
    const bool chinese = InterfaceLanguage::current() == InterfaceLanguage::CH;
    const auto sized = [&](int pt) { painter.setFont(Fonts::languageFont(pt)); };
    const auto rule = [&](int y, bool dashed) {
        QPen pen(Qt::black, 1, Qt::SolidLine);
        // The pattern counts in pen widths; at width 1 it draws 15 dots and leaves 9 free.
        if (dashed)
            pen.setDashPattern({15, 9, 15, 9});
        painter.setPen(pen);
        painter.drawLine(0, y, kPageWidth, y);
    };
    const AnalyzeResult& record = m_record;
    const bool patient = m_type == PatientTest;

    // Unlike the receipt, the A4 page carries the hospital title for every test type.
    sized(kTitlePt);
    painter.drawText(QRect(0, 0, kPageWidth, kTitleHeight), Qt::AlignCenter,
                     DeviceSettingIni::Instance()->getHosptialinfo().reporttitle);
    sized(kHeadingPt);
    painter.drawText(QRect(0, 80, kPageWidth, kTitleHeight), Qt::AlignCenter,
                     patient ? tr("生化检验报告单") : tr("质控检验报告单"));
    sized(kTextPt);
    // Three columns at x 20, 800 and 1650, with text baselines 60 dots apart. The rule lies 10
    // dots below the last baseline: 330 under the patient's third row, 210 under the single row of
    // the other types.
    if (patient) {
        painter.drawText(QPoint(20, 200),
                         tr("宠物种类：%1").arg(RecordWords::species(record.getPatientSpecies())));
        painter.drawText(QPoint(800, 200), tr("宠物昵称：%1").arg(record.getPetName()));
        painter.drawText(QPoint(1650, 200), tr("主人姓名：%1").arg(record.getMasterName()));
        painter.drawText(QPoint(20, 260), tr("病 历 号：%1").arg(record.getPatientId()));
        painter.drawText(QPoint(800, 260),
                         tr("宠物性别：%1").arg(ReportText::sexText(record.getPatientSex())));
        painter.drawText(QPoint(1650, 260),
                         tr("宠物年龄：%1").arg(ReportText::ageText(record.getPatientAge())));
        painter.drawText(QPoint(20, 320),
                         tr("样本类型：%1").arg(RecordWords::sampleType(record.getswatchType())));
        painter.drawText(QPoint(800, 320), tr("盘片批号：%1").arg(record.getDiscType()));
        rule(330, false);
    } else {
        painter.drawText(QPoint(20, 200), tr("质控批号: %1").arg(record.getLotNo()));
        painter.drawText(QPoint(800, 200), tr("盘片批号：%1").arg(record.getDiscType()));
        rule(210, false);
    }
    QStringList fault;
    AnalyzeResult::Change(Geterrcontent(), 1, fault);
    // The first line stands at y 450, the second at 510. The 43rd, at 2970, is the last one above
    // the foot rule at 3020.
    for (int i = 0; i < fault.size(); ++i)
        painter.drawText(QPoint(kFaultX, kFaultY + kFaultLineStep * i), fault.at(i));
    rule(kFootRuleY, false);
    const QString printed = Clock::now().toString(chinese ? QStringLiteral("yyyy-MM-dd hh:mm")
                                                          : QStringLiteral("dd/MM/yyyy hh:mm"));
    if (patient) {
        painter.drawText(QPoint(20, kFootY), tr("送检时间："));
        painter.drawText(QPoint(800, kFootY), tr("检验时间：%1").arg(testTime()));
        painter.drawText(QPoint(1650, kFootY), tr("打印时间：%1").arg(printed));
    } else {
        painter.drawText(QPoint(20, kFootY), tr("检验时间：%1").arg(testTime()));
        painter.drawText(QPoint(800, kFootY), tr("打印时间：%1").arg(printed));
    }
    rule(kCutRuleY, true);
    // The file is complete only once painting has ended.
    painter.end();
    // Flushes the finished file to storage before the caller goes on to print it, so it has to
    // follow painter.end().
    SystemCommand::execute(QStringLiteral("sync"));
}

void OutputChipDialog::printReport()
{
    A4PrinterCtl::printReport();
    // The pointer is null if SaveErr has not run or the indicator is already gone.
    if (m_wait)
        m_wait->close();
    m_wait = nullptr;
}

// The A4 printer takes precedence over the thermal one. With neither available nothing is printed,
// but the user is still asked to take the disc out.
void OutputChipDialog::Finshed()
{
    if (A4HandOver::printerPresent(InterfaceLanguage::current())) {
        SaveErr();
        A4PrinterCtl::a4PrinterChoose();
        printReport();
    } else if (RoadDevices::thermalPrinterOpen()) {
        QStringList lines;
        appendPrintError(lines);
        printError(lines);
    }
    // Only a result of 1 closes the drawer and rejects; any other leaves the screen as it is.
    myMessageBox box(tr("请取出盘片"), 1, QString());
    if (box.exec() == 1) {
        ChipOutput::drawerIn();
        reject();
    }
}
