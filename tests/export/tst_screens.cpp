// The stored-result report view and the output choice as a user meets them:
// the tables of biochemistry, demo, panel-67, COR and error records rendered
// to the gallery, paging, the check boxes choosing the receipt's tests, the
// output pages, thermal printing at the simulated printer (no printer, no
// paper, declined, code-page and reversed languages), and the A4 report read
// back from the PDF with poppler (positions, range-bar markers, pages).
#include "reportfiles.h"
#include "screenfit.h"
#include "storedrecords.h"
#include "waituntil.h"

#include "export/storedreport.h"
#include "export/ui/outputselectdialog.h"
#include "export/ui/resultoutputdialog.h"
#include "platform/systemcommand.h"
#include "sim/simprinter.h"
#include "widgets/reporttablewidget.h"
#include "widgets/vxlpushbutton.h"

#include <QCheckBox>
#include <QImage>
#include <QScrollBar>
#include <QtTest>

using namespace ReportFiles;
using namespace StoredRecords;

namespace {

// The text is looked up at the time of the call, so this is called after the Bench of the test has
// set the language. Where Qt finds no translation it returns the source text.
QString view(const char* text)
{
    return QCoreApplication::translate("ResultOutputDialog", text);
}

QString output(const char* text)
{
    return QCoreApplication::translate("OutputSelectDialog", text);
}

// The caption is also what ModalDriver looks for when it presses the button, so it must be taken
// in the language the message box is shown in.
QString yes()
{
    return QCoreApplication::translate("myMessageBox", "是");
}

// A missing item and an empty item both read as an empty string. A cell the view fills with one
// space reads as " ", and the tests below tell the two apart.
QString cellText(ReportTableWidget* table, int row, int column)
{
    QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

// isVisible() is true only when the parents are shown too, so the dialog must be on screen before
// this is called; before that the list would be empty.
QStringList captions(const QVector<VXLPushButton*>& buttons)
{
    QStringList out;
    for (VXLPushButton* b : buttons) {
        if (b->isVisible())
            out << b->text();
    }
    return out;
}

// The output choice of a record as the view opens it, shown.
struct Output
{
    // The view is built from the member record, not from the argument, so record has to be
    // declared before view. The receipt is copied after appendPrintResult() has made it and is
    // then handed to the output choice in its three lists.
    Output(const AnalyzeResult& stored, int type)
        : record(stored), view(new ResultOutputDialog({record}, 0, type))
    {
        view->appendPrintResult();
        receipt = view->receipt();
        dialog = new OutputSelectDialog(receipt.lines, receipt.itemLines, receipt.footLines, record,
                                        type, view->view().header);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
    }
    // Neither dialog is given a parent here, so both are deleted by hand, in the reverse order of
    // their making.
    ~Output()
    {
        delete dialog;
        delete view;
    }
    AnalyzeResult record;
    // Inside this struct the name view means this pointer and hides the translating function
    // view() above.
    ResultOutputDialog* view;
    ReceiptLines::Receipt receipt;
    OutputSelectDialog* dialog;
};

QString gallery(const QString& name)
{
    return UiTest::galleryFile(QStringLiteral("export"), name);
}

// The colour at a device pixel of the first page rasterised at 300 dpi.
QColor pixelAt(const QImage& page, int x, int y)
{
    // Page coordinates start inside an 8 mm margin, which is 8 / 25.4 * 300 = 94.5 pixels. The sum
    // is cut to a whole pixel: x = 1617 reads column 1711.
    const double margin = 8.0 / 25.4 * 300.0;
    return page.pixelColor(int(margin + x), int(margin + y));
}

// The texts of a report screen that do not fit their places.
QStringList cutTexts(ResultOutputDialog& dialog)
{
    return ScreenFit::labelFaults(&dialog) + ScreenFit::cutCells(dialog.tableWidget());
}

} // namespace

class TstScreens : public QObject
{
    Q_OBJECT

private slots:
    void emptyBiochemistryRecord();
    void demoAndAmmoniaDiscs();
    void immuneCorRecord();
    void errorRecord();
    void separatorsInAnImmunePatientStayText();
    void recordOfAnotherLanguage();
    void paging();
    void checkBoxesChooseTheReceipt();
    void outputPages();
    void thermalPrinting_data();
    void thermalPrinting();
    void printerMissingOrOutOfPaper();
    void a4Biochemistry_data();
    void a4Biochemistry();
    void a4InterpretationOverPages();
    void a4Immune();
};

void TstScreens::emptyBiochemistryRecord()
{
    Bench bench(1);
    // Two records are given and index 1 is opened, so the one without tests must show, not the
    // patient record before it.
    ResultOutputDialog dialog({patient(), biochemistry({})}, 1, 1);
    ReportTableWidget* table = dialog.tableWidget();
    // These 14 rows are the frame of a biochemistry report. Tests are put in from row 10 on and
    // push the rows below them down, so demoAndAmmoniaDiscs counts 6 + 14.
    QCOMPARE(table->rowCount(), 14);
    QCOMPARE(table->columnCount(), 24);
    // Rows 7, 9 and 10 are one pixel high and act as lines between the parts. With no test in
    // between, the lines at 9 and 10 lie next to each other.
    for (int row = 0; row < 14; ++row)
        QCOMPARE(table->rowHeight(row), (row == 7 || row == 9 || row == 10) ? 1 : 20);
    // This place stays empty for an ordinary disc; panel 50 writes its demo notice here.
    QCOMPARE(cellText(table, 0, 0), QString());
    QCOMPARE(cellText(table, 1, 0), QStringLiteral("安宁动物医院"));
    QCOMPARE(cellText(table, 3, 12), view("病历号: %1").arg("P-17"));
    QCOMPARE(cellText(table, 4, 12), view("宠物年龄: %1").arg("2 " + view("岁")));
    QCOMPARE(cellText(table, 6, 0), view("盘片批号: %1").arg("13-2603-7-0-0"));
    // Without a grade the row is kept and holds one space, so the rows below it stay where they
    // are.
    QCOMPARE(cellText(table, 11, 0), QStringLiteral(" "));
    QCOMPARE(cellText(table, 12, 10), view("检验医师: "));
    QCOMPARE(cellText(table, 13, 0), view("本次检验结果仅对该样本负责"));
    dialog.show();
    // The fit is measured after show(), when Qt has laid the widgets out at their real sizes.
    const QStringList cut = cutTexts(dialog);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    UiTest::saveToGallery(&dialog, "export", "ResultOutputDialog_empty");
}

void TstScreens::demoAndAmmoniaDiscs()
{
    for (int language : {1, 2}) {
        Bench bench(language);
        AnalyzeResult demo = biochemistry(panelValues(), "50");
        // Panel 50 is the demo disc and panel 67, further down, the one with the narrower name
        // column. Both get the same values, so a difference in the columns comes from the panel.
        demo.setMasterName(QStringLiteral("未知"));
        demo.setPanelErrcode(3);
        demo.setPanelGrade(2 | 8);
        ResultOutputDialog dialog({demo}, 0, 1);
        ReportTableWidget* table = dialog.tableWidget();
        QCOMPARE(table->rowCount(), 6 + 14);
        QCOMPARE(cellText(table, 0, 0), view("演示用检测结果"));
        // An owner stored as 未知 is shown as an empty field behind its caption.
        QCOMPARE(cellText(table, 3, 0), view("主人姓名: %1").arg(QString()));
        // The name cell starts at column 2 and spans 6 columns, so the result stands at column 8.
        // Panel 67 spans 5, which puts its result at column 7.
        QCOMPARE(table->columnSpan(10, 2), 6);
        QCOMPARE(cellText(table, 10, 8), AnalyzeResult::getResultStr("ALT", 10, 1));
        // Alternating rows, the first light cyan.
        QCOMPARE(table->item(10, 2)->background().color(), QColor(237, 255, 255));
        QCOMPARE(table->item(11, 2)->background().color(), QColor(Qt::white));
        QCOMPARE(table->item(12, 2)->background().color(), QColor(237, 255, 255));
        QCOMPARE(cellText(table, 11, 12), QStringLiteral(" "));
        // Row 12 is the third test, ALP, which lies below its range and gets the arrow. AST in row
        // 11 lies within its range and gets a space, not an empty text.
        QCOMPARE(cellText(table, 12, 12), QStringLiteral("↓"));
        QCOMPARE(cellText(table, 14, 16), QStringLiteral(" "));
        // This is row 11 of the table without tests, moved down by the six tests to row 17.
        QCOMPARE(cellText(table, 17, 0), view("黄疸") + " 2+ " + view("溶血") + " 1+");
        dialog.show();
        const QStringList cut = cutTexts(dialog);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
        UiTest::saveToGallery(&dialog, "export",
                              QStringLiteral("ResultOutputDialog_demo_language%1").arg(language));
        dialog.down();
        UiTest::saveToGallery(
            &dialog, "export",
            QStringLiteral("ResultOutputDialog_demo_page2_language%1").arg(language));

        ResultOutputDialog ammonia({biochemistry(panelValues(), "67")}, 0, 1);
        ReportTableWidget* narrow = ammonia.tableWidget();
        // With the name cell one column shorter, the later columns also stand further left: the
        // hint is at 11 instead of 12 and the range at 15 instead of 16.
        QCOMPARE(narrow->columnSpan(10, 2), 5);
        QCOMPARE(cellText(narrow, 10, 7), AnalyzeResult::getResultStr("ALT", 10, 1));
        QCOMPARE(cellText(narrow, 8, 11), view("提示"));
        QCOMPARE(cellText(narrow, 8, 15), view("参考范围"));
        QCOMPARE(cellText(narrow, 10, 20), QStringLiteral("U/L"));
        ammonia.show();
        const QStringList narrowCut = cutTexts(ammonia);
        QVERIFY2(narrowCut.isEmpty(), qPrintable(narrowCut.join('\n')));
        UiTest::saveToGallery(
            &ammonia, "export",
            QStringLiteral("ResultOutputDialog_panel67_language%1").arg(language));
        ammonia.down();
        UiTest::saveToGallery(
            &ammonia, "export",
            QStringLiteral("ResultOutputDialog_panel67_page2_language%1").arg(language));
    }
}

void TstScreens::immuneCorRecord()
{
    for (int language : {1, 2}) {
        Bench bench(language);
        // Print type 0 gives the Chinese name in language 1, so row 7 reads 皮质醇 there. In language
        // 2 the same setting leaves COR.
        DeviceSettingIni::Instance()->setPrinttype(0);
        ResultOutputDialog dialog({immune("COR", 45, 20)}, 0, 2);
        ReportTableWidget* table = dialog.tableWidget();
        QCOMPARE(table->rowCount(), 19);
        // An immune report has its thin rows at 6, 10 and 16; the bands of the interpretation
        // stand between the last two.
        for (int row = 0; row < 19; ++row)
            QCOMPARE(table->rowHeight(row), (row == 6 || row == 10 || row == 16) ? 1 : 20);
        // The band takes columns 0 to 4 and its meaning starts at column 5, which leaves the long
        // COR sentences more room than the split at column 10 used for cCRP below.
        QCOMPARE(table->columnSpan(12, 0), 5);
        QCOMPARE(cellText(table, 12, 0), "<20ng/mL");
        QCOMPARE(cellText(table, 12, 5), view("肾上腺皮质功能异常，结合其它检查仪器判断"));
        QCOMPARE(cellText(table, 13, 5), view("正常"));
        // COR has fewer bands than the table has rows for them, so row 15 stays empty. For cCRP
        // the same row is filled.
        QCOMPARE(cellText(table, 15, 0), QString());
        QCOMPARE(cellText(table, 15, 5), QString());
        QCOMPARE(cellText(table, 7, 10), language == 1 ? "皮质醇" : "COR");
        QCOMPARE(cellText(table, 8, 10), "45ng/mL");
        QCOMPARE(cellText(table, 9, 10), view("正常"));
        QCOMPARE(cellText(table, 5, 0), view("检测卡批号: %1").arg("13-2603-7"));
        // An immune record holds a single test, so there is nothing to choose for the receipt.
        QVERIFY(dialog.findChildren<QCheckBox*>().isEmpty());
        dialog.show();
        const QStringList cut = cutTexts(dialog);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
        UiTest::saveToGallery(&dialog, "export",
                              QStringLiteral("ResultOutputDialog_COR_language%1").arg(language));
        dialog.down();
        UiTest::saveToGallery(
            &dialog, "export",
            QStringLiteral("ResultOutputDialog_COR_page2_language%1").arg(language));
        // Other cards split their band rows at column 10.
        ResultOutputDialog crp({immune("cCRP", 25, 1)}, 0, 2);
        QCOMPARE(crp.tableWidget()->columnSpan(12, 0), 10);
        QCOMPARE(cellText(crp.tableWidget(), 15, 10), view("重度感染"));
    }
}

void TstScreens::errorRecord()
{
    Bench bench(2);
    AnalyzeResult failed = biochemistry(panelValues());
    failed.valid = 2;
    // Bit 0x40 marks the run as failed. The whole value, 0x20040, is shown as fault code 0231.
    failed.setPanelErrcode(0x40 | 0x20000);
    failed.curvestamp = 100000;
    ResultOutputDialog dialog({failed}, 0, 3);
    ReportTableWidget* table = dialog.tableWidget();
    // An error report has seven rows of its own besides the six tests. Its tests start at row 5,
    // not at row 10, so they fill rows 5 to 10.
    QCOMPARE(table->rowCount(), 6 + 7);
    QCOMPARE(cellText(table, 0, 12), view("故障码: %1").arg("0231"));
    // The expected text goes through the same ConvertTimeToString() as the view, so the comparison
    // does not hang on the time zone of the machine.
    QCOMPARE(cellText(table, 1, 0),
             view("盘片批号: %1").arg("13-2603-7-" + AnalyzeResult::ConvertTimeToString(100000)));
    QCOMPARE(cellText(table, 5, 2), QStringLiteral("ALT"));
    // The stripes count from the first test, not from the top of the table: the first test is cyan
    // here in row 5 as it is in row 10 of the ordinary view.
    QCOMPARE(table->item(5, 2)->background().color(), QColor(237, 255, 255));
    // The error view flags computed items too, but not one without a range.
    QCOMPARE(cellText(table, 9, 12), QStringLiteral(" "));
    QCOMPARE(cellText(table, 10, 12), QStringLiteral("↑"));
    QCOMPARE(cellText(table, 12, 0), view("报告时间：%1").arg("04/03/2026 09:05"));
    dialog.show();
    // A failed run can be read but not output. Finding the return button in the same way shows
    // that the search itself works, so the missing output button means something.
    QVERIFY(!ModalDriver::findButton(&dialog, view("输 出")));
    QVERIFY(ModalDriver::findButton(&dialog, view("返 回")));
    UiTest::saveToGallery(&dialog, "export", "ResultOutputDialog_error");
}

// A "|" or "#" typed into the patient of an immune record is text in its
// field: the screen and the receipt show every field and the test whole.
void TstScreens::separatorsInAnImmunePatientStayText()
{
    Bench bench(2);
    AnalyzeResult record = immune("cCRP", 25, 1);
    // Both signs stand in the middle of the pet name, and the owner also ends with one. A field
    // cut at the sign would lose its tail, and the fields after it would move.
    record.setPetName(QStringLiteral("Rex|7#b"));
    record.setMasterName(QStringLiteral("Li#Lei|"));
    ResultOutputDialog dialog({record}, 0, 2);
    ReportTableWidget* table = dialog.tableWidget();
    QCOMPARE(cellText(table, 1, 12), view("宠物昵称: %1").arg("Rex|7#b"));
    QCOMPARE(cellText(table, 2, 0), view("主人姓名: %1").arg("Li#Lei|"));
    QCOMPARE(cellText(table, 7, 10), QStringLiteral("cCRP"));
    dialog.appendPrintResult();
    const QStringList lines = dialog.receipt().lines;
    QVERIFY2(lines.contains(view("宠物昵称: %1").arg("Rex|7#b")), qPrintable(lines.join('\n')));
    QVERIFY(lines.contains(view("主人姓名: %1").arg("Li#Lei|")));
    // The batch, the test and the interpretation come after the patient fields, so they prove that
    // the rest of the receipt did not shift.
    QVERIFY(lines.contains(view("检测卡批号: %1").arg("13-2603-7")));
    QVERIFY(lines.contains(view("检验项目：%1").arg("cCRP")));
    QVERIFY(lines.contains(view("%1结果的解释").arg("cCRP")));
}

// A record made in German and viewed in English: the view, the receipt and
// the A4 page (all read the report text) name its species and sample type in
// English, for biochemistry, immune and error records alike.
void TstScreens::recordOfAnotherLanguage()
{
    Bench bench(2);
    AnalyzeResult german = biochemistry(panelValues());
    // Species and sample type are stored as the German words themselves, so the view has to
    // recognise them before it can show them in English.
    german.setPatientSpecies(QStringLiteral("Hund"));
    german.setswatchType(QStringLiteral("Vollblut"));
    ResultOutputDialog dialog({german}, 0, 1);
    ReportTableWidget* table = dialog.tableWidget();
    QCOMPARE(cellText(table, 2, 0), view("宠物种类: %1").arg("Dog"));
    QCOMPARE(cellText(table, 5, 0), view("样本类型: %1").arg("Whole blood"));
    dialog.appendPrintResult();
    const QString receipt = dialog.receipt().lines.join('\n');
    QVERIFY2(receipt.contains("Dog") && receipt.contains("Whole blood"), qPrintable(receipt));
    // The German words must be gone as well; finding the English ones alone would also pass if
    // both were printed.
    QVERIFY(!receipt.contains("Hund") && !receipt.contains("Vollblut"));
    dialog.show();
    UiTest::saveToGallery(&dialog, "export", "ResultOutputDialog_german_record_in_English");

    // The tests are emptied because only the header is compared here. The local name hides the
    // immune() helper for the rest of this function.
    AnalyzeResult immune = german;
    immune.setTestDB({});
    ResultOutputDialog immuneView({immune}, 0, 2);
    const ReportText::Header& shown = immuneView.immuneView().header;
    // The names and the patient number stay as typed, while species, sex, age unit and sample type
    // follow the language of the view.
    QCOMPARE((QStringList{shown.species, shown.petName, shown.owner, shown.patientId, shown.sex,
                          shown.age, shown.sampleType}),
             (QStringList{"Dog", "Rex", "Li Lei", "P-17", view("雄性"), "2 " + view("岁"),
                          "Whole blood"}));
    AnalyzeResult failed = german;
    // Bit 0x40 alone is enough here, as only the header of the error view is read.
    failed.setPanelErrcode(0x40);
    ResultOutputDialog errorView({failed}, 0, 3);
    QCOMPARE(errorView.view().header.sampleType, QStringLiteral("Whole blood"));
}

void TstScreens::paging()
{
    Bench bench(1);
    // Twelve tests make the table 12 + 14 = 26 rows long, more than fit on the screen. The name
    // may repeat, since only the number of rows matters here.
    QVector<TestDB> many;
    for (int i = 0; i < 12; ++i)
        many << value("ALT", 20 + i, 10, 100, 1000, "U/L");
    ResultOutputDialog dialog({biochemistry(many)}, 0, 1);
    dialog.show();
    // The dialog is shown first because the range of the scroll bar depends on the height the
    // table gets on screen.
    QScrollBar* bar = dialog.tableWidget()->verticalScrollBar();
    QCOMPARE(bar->value(), 0);
    dialog.down();
    QCOMPARE(bar->value(), 9);
    dialog.down();
    // The second step ends at 14, not at 18, so the pages are not simply nine apart. A change to
    // the row heights or to the table's height moves these numbers.
    QCOMPARE(bar->value(), 14);
    // More calls than there are pages: down() has to stay at the end and not wrap round to the
    // start.
    for (int i = 0; i < 5; ++i)
        dialog.down();
    QCOMPARE(bar->value(), bar->maximum());
    // Starts from a place that is not the top of a page, so up() has to stop at 0 instead of going
    // past it; a further call stays there.
    bar->setValue(3);
    dialog.up();
    QCOMPARE(bar->value(), 0);
    dialog.up();
    QCOMPARE(bar->value(), 0);
}

void TstScreens::checkBoxesChooseTheReceipt()
{
    Bench bench(2);
    ResultOutputDialog dialog({biochemistry(panelValues())}, 0, 1);
    // Each call has the receipt built anew from the boxes as they stand. If a second call added to
    // the first receipt, the names would appear twice and the exact lists below would fail.
    const auto printedNames = [&] {
        dialog.appendPrintResult();
        QStringList names;
        for (const QString& line : dialog.receipt().lines) {
            // A test line starts with its name, so the first word is enough. The fixed list leaves
            // out patient and title lines, whose first word is not one of the six names.
            const QString name = line.section(' ', 0, 0);
            if (QStringList{"ALT", "AST", "ALP", "APTT", "BUN/CRE", "GLU"}.contains(name))
                names << name;
        }
        return names;
    };
    QCOMPARE(printedNames(), (QStringList{"ALT", "AST", "ALP", "APTT", "BUN/CRE", "GLU"}));
    // A box has the number of its table row: 10 is ALT, so 11 is AST and 14 is BUN/CRE.
    dialog.checkBox(11)->setChecked(false);
    dialog.checkBox(14)->setChecked(false);
    QCOMPARE(printedNames(), (QStringList{"ALT", "ALP", "APTT", "GLU"}));
    dialog.checkBox(11)->setChecked(true);
    // AST comes back in its old place, second, and not at the end: the order follows the table,
    // not the order of the clicks.
    QCOMPARE(printedNames(), (QStringList{"ALT", "AST", "ALP", "APTT", "GLU"}));
    for (int position = 10; position < 16; ++position)
        dialog.checkBox(position)->setChecked(false);
    QCOMPARE(printedNames(), QStringList{});
    // With every test cleared the receipt is still made, and the closing note stays its last line.
    QCOMPARE(dialog.receipt().lines.last(), view("本次检验结果仅对该样本负责"));
}

void TstScreens::outputPages()
{
    Bench bench(2);
    Output out(biochemistry(panelValues()), 1);
    OutputSelectDialog* dialog = out.dialog;
    // There are five outputs and a page holds four, so the fifth needs a page of its own.
    QCOMPARE(dialog->getTotalPage(), 2);
    QCOMPARE(captions(dialog->choices()), (QStringList{output("打  印"), output("数据线上传"),
                                                       output("网络上传"), output("TCP上传")}));
    // repaint() paints at once instead of waiting for the event loop, so the page buttons are
    // looked up in the state that belongs to the current page.
    dialog->repaint();
    QVERIFY(ModalDriver::findButton(dialog, output("下一页")));
    QVERIFY(!ModalDriver::findButton(dialog, output("上一页")));
    UiTest::saveToGallery(dialog, "export", "OutputSelectDialog_page1");
    // On the first page this must change nothing; the same holds for pagenext() on the last page
    // at the end.
    dialog->pageup();
    QCOMPARE(dialog->currentPage(), 0);
    dialog->pagenext();
    dialog->repaint();
    QCOMPARE(captions(dialog->choices()), QStringList{output("局域网")});
    QVERIFY(dialog->choices().at(0)->isVisible());
    // The fifth output stands at button 0 of the second page but has type 4. The type therefore
    // has to come from this property, not from the place of the button.
    QCOMPARE(dialog->choices().at(0)->property("outputSelectType").toInt(), 4);
    QVERIFY(!ModalDriver::findButton(dialog, output("下一页")));
    QVERIFY(ModalDriver::findButton(dialog, output("上一页")));
    UiTest::saveToGallery(dialog, "export", "OutputSelectDialog_page2");
    dialog->pagenext();
    QCOMPARE(dialog->currentPage(), 1);
}

void TstScreens::thermalPrinting_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("title");
    QTest::newRow("German, three lists") << 7 << 1 << "Tierarztpraxis am Park";
    // The title is long enough to need two lines, which thermalPrinting checks with its title
    // count. One line would not show whether the order of the title lines is right.
    QTest::newRow("Italian, last line first") << 4 << 1 << "Clinica veterinaria San Marco del";
    QTest::newRow("Chinese, immune") << 1 << 2 << "安宁动物医院急诊中心";
    QTest::newRow("English with the A4 printer absent") << 2 << 1 << "";
}

void TstScreens::thermalPrinting()
{
    QFETCH(int, language);
    QFETCH(int, type);
    QFETCH(QString, title);
    Bench bench(language, title);
    SimPrinter printer(&bench.peripherals.usb);
    QVERIFY(printer.plug() && PrinterCtl::Instance()->StartComm(printer.tty()));
    // Whatever was sent while the connection was opened is dropped, so that the bytes compared
    // below come from printing alone.
    printer.clearReceived();
    Output out(type == 1 ? biochemistry(panelValues()) : immune("FeLV Ag", 1.5, 22), type);
    // Declined: only the paper request went out.
    ModalDriver declined;
    // The answer is set up before resultPrint(), since the message box is modal and would
    // otherwise wait for a press that nobody makes.
    declined.press("myMessageBox", QCoreApplication::translate("myMessageBox", "否"));
    out.dialog->resultPrint();
    QVERIFY2(declined.waitDone(), qPrintable(declined.failures().join('\n')));
    // "\x1bv" is two bytes, ESC and v: the escape ends at v, which is no hex digit. The paper is
    // asked for before the user confirms, so the request goes out even when printing is declined.
    WAIT_COMPARE(printer.received(), QByteArray("\x1bv"));

    // Confirmed: the receipt, then the answer that it printed.
    ModalDriver driver;
    QStringList answer;
    // Two boxes of the same class follow each other: the first asks whether to print, the second
    // brings the answer. They are told apart only by their order.
    driver.press("myMessageBox", yes()).expect("myMessageBox", [&](QWidget* box) {
        answer = ModalDriver::texts(box);
        if (QTest::currentDataTag() == QByteArray("German, three lists"))
            UiTest::saveToGallery(box, "export", "PrintAnswer_printed_de");
        ModalDriver::pressButton(box, yes());
    });
    out.dialog->resultPrint();
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    QVERIFY2(answer.contains(output("打印完成")), qPrintable(answer.join('|')));
    // The number of title lines is needed to build the expected bytes, because thermalBytes() gets
    // the receipt as plain lines without knowing how the title was broken.
    const int titles = ReceiptLines::titleLines(title, language).size();
    // The receipt feeds the paper between its parts too: the whole of it is
    // waited for. Behind the declined request stands the next print's own:
    // nothing else went out in between.
    WAIT_COMPARE(printer.received().toHex(),
                 ("\x1bv\x1bv" + thermalBytes(out.receipt, titles, language)).toHex());
    // Only the German receipt is split into three lists; the other languages of these rows put
    // everything into lines and leave the two others empty.
    if (language == 7) {
        QVERIFY(!out.receipt.itemLines.isEmpty() && !out.receipt.footLines.isEmpty());
    } else {
        QVERIFY(out.receipt.itemLines.isEmpty() && out.receipt.footLines.isEmpty());
    }
    if (language == 4)
        QCOMPARE(titles, 2);
    QVERIFY(out.dialog->isVisible());
    // The row name becomes a file name: "German, three lists" gives
    // StoredReceipt_German_three_lists.png.
    QVERIFY(printer.renderReceipt(gallery(QStringLiteral("StoredReceipt_%1.png")
                                              .arg(QTest::currentDataTag())
                                              .replace(' ', '_')
                                              .replace(',', ""))));
}

void TstScreens::printerMissingOrOutOfPaper()
{
    Bench bench(1);
    Output out(biochemistry(panelValues()), 1);
    ModalDriver noPrinter;
    QStringList seen;
    // The missing printer is reported in a box of another class than the question and the paper
    // message, so the driver has to wait for that one.
    noPrinter.expect("myMessageBoxtwo", [&](QWidget* box) {
        seen = ModalDriver::texts(box);
        ModalDriver::pressButton(box, yes());
    });
    out.dialog->resultPrint();
    QVERIFY2(noPrinter.waitDone(), qPrintable(noPrinter.failures().join('\n')));
    QVERIFY2(seen.contains(output("未发现外接打印机")), qPrintable(seen.join('|')));
    QVERIFY(seen.contains(output("请重新插拔打印机数据线")));

    // The printer is plugged in only now, as the first half needs a bench without one. The same
    // output dialog is used again and must notice the change.
    SimPrinter printer(&bench.peripherals.usb);
    QVERIFY(printer.plug() && PrinterCtl::Instance()->StartComm(printer.tty()));
    printer.setPaperOut(true);
    // Answered late, as by a busy printer: still heard as paper out.
    printer.setPaperAnswerDelayMs(300);
    printer.clearReceived();
    ModalDriver noPaper;
    noPaper.expect("myMessageBox", [&](QWidget* box) {
        seen = ModalDriver::texts(box);
        ModalDriver::pressButton(box, yes());
    });
    out.dialog->resultPrint();
    QVERIFY2(noPaper.waitDone(), qPrintable(noPaper.failures().join('\n')));
    QVERIFY(seen.contains(output("纸已用完，请更换打印纸")));
    // The paper request is the only thing sent: no part of the receipt may follow once the printer
    // has said that it has no paper.
    QCOMPARE(printer.received(), QByteArray("\x1bv"));
}

void TstScreens::a4Biochemistry_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("Chinese") << 1;
    QTest::newRow("English") << 2;
}

void TstScreens::a4Biochemistry()
{
    QFETCH(int, language);
    Bench bench(language, "Vetclinic");
    // The device file stands for the A4 printer. A thermal printer is connected as well, so the
    // empty received() below shows that the A4 path was taken instead.
    QVERIFY(TestRoot::writeFile(bench.peripherals.root.sys("/dev/lp0"), {}));
    // An old page image is put in place beforehand. At the end it must be gone or have other
    // content, so that an earlier report cannot be taken for this one.
    QVERIFY(TestRoot::writeFile(bench.peripherals.root.app("report.pbm"), "stale"));
    SimPrinter printer(&bench.peripherals.usb);
    QVERIFY(printer.plug() && PrinterCtl::Instance()->StartComm(printer.tty()));
    printer.clearReceived();
    AnalyzeResult record = biochemistry(panelValues());
    Output out(record, 1);
    // The page lands in the installation folder, and Print says so.
    ModalDriver driver;
    QStringList answer;
    driver.expect("myMessageBox", [&](QWidget* box) {
        answer = ModalDriver::texts(box);
        ModalDriver::pressButton(box, yes());
    });
    out.dialog->resultPrint();
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    QVERIFY2(answer.contains(output("打印完成")), qPrintable(answer.join('|')));
    QCOMPARE(TestRoot::readFile(bench.peripherals.root.app("a4print.pdf")),
             TestRoot::readFile(bench.peripherals.root.app("report.pdf")));
    QVERIFY(printer.received().isEmpty());
    QVERIFY(SystemCommand::journal().contains("sync"));
    const QString pdf = bench.peripherals.root.app("report.pdf");
    const QString info = QString::fromUtf8(run("pdfinfo", {pdf}));
    // The \b keeps a count such as 10 or 12 from passing as 1.
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\b")), qPrintable(info));
    QVERIFY2(info.contains("(A4)"), qPrintable(info));

    const bool zh = language == 1;
    // The Chinese page has a title above the patient block and starts it 110 units lower. The
    // tests begin 300 below y0, at 500 or 390, and follow 50 apart, so GLU as the sixth is at
    // first + 250.
    const int y0 = zh ? 200 : 90;
    const int first = y0 + 300;
    const QList<Word> words = pdfWords(pdf);
    QVERIFY2(hasWordAt(words, "ALT", 50, first), qPrintable(dump(words)));
    QVERIFY(hasWordAt(words, "GLU", 50, first + 250));
    QVERIFY(
        hasWordAt(words, "≥100", zh ? 745 : 400, first + 150) ||
        hasWordAt(words, AnalyzeResult::getResultStr("APTT", 500, 1), zh ? 745 : 400, first + 150));
    QVERIFY(hasWordAt(words, "10-100", zh ? 1200 : 1000, first));
    QVERIFY(hasWordAt(words, "U/L", zh ? 960 : 700, first));
    // Looks for a word of whatever text at the start of the patient block, within 3 points across
    // and 5 down, as poppler's word positions differ a little from the drawing position.
    bool patientAt = false;
    for (const Word& w : words)
        patientAt |= qAbs(w.x - points(20)) < 3 && qAbs(w.y - points(y0)) < 5;
    QVERIFY2(patientAt, qPrintable(dump(words)));
    if (zh) {
        QVERIFY(hasWordAt(words, "生化检验报告单", 1000, 140) ||
                dump(words).contains("生化检验报告单"));
        QVERIFY(hasWordAt(words, "中文名称", 345, y0 + 180));
    } else {
        QVERIFY(!dump(words).contains("生化检验报告单"));
    }

    // The range bar's markers, read from a 300 dpi raster.
    const QString raster = gallery(QStringLiteral("StoredA4_language%1").arg(language));
    // With -singlefile pdftoppm adds no page number, so the image is found under the given name
    // with .png behind it.
    run("pdftoppm", {"-png", "-r", "300", "-singlefile", pdf, raster});
    const QImage page(raster + ".png");
    QVERIFY(!page.isNull());
    // Reads a point 17 pixels in from the left and top of the marker, so its body is met and not
    // its edge. For row 3 of the English page y is 90 + 265 + 150 + 17 = 522, before the margin is
    // added.
    const auto markerAt = [&](int x, int row) {
        return pixelAt(page, x + 17, y0 + 265 + 50 * row + 17);
    };
    const auto isBlack = [](const QColor& c) {
        return c.red() < 60 && c.green() < 60 && c.blue() < 60;
    };
    QVERIFY(isBlack(markerAt(1600, 0)));                // ALT at its reference low
    QVERIFY(isBlack(markerAt(1900, 1)));                // AST at its reference high
    const QColor amber = markerAt(zh ? 1450 : 1400, 2); // ALP below its lower limit
    QVERIFY2(amber.red() > 180 && amber.green() > 130 && amber.blue() < 80,
             qPrintable(amber.name()));
    const QColor blue = markerAt(zh ? 2015 : 2065, 3); // APTT far above, capped
    QVERIFY2(blue.blue() > 180 && blue.red() < 90, qPrintable(blue.name()));
    // No bar for the computed item.
    QVERIFY(!isBlack(pixelAt(page, 1750, y0 + 265 + 50 * 4 + 17)));
    QVERIFY(!QFile::exists(bench.peripherals.root.app("report.pbm")) ||
            TestRoot::readFile(bench.peripherals.root.app("report.pbm")) != "stale");
}

void TstScreens::a4InterpretationOverPages()
{
    Bench bench(1);
    QVERIFY(TestRoot::writeFile(bench.peripherals.root.sys("/dev/lp0"), {}));
    // The 28 different tests, each with 50 in a range of 10 to 100, make the report too long for
    // one page.
    QVector<TestDB> many;
    const QStringList names = {"ALB", "ALT",  "AST",  "ALP", "AMY",  "BUN",   "CHOL",
                               "CK",  "CRE",  "GGT",  "GLU", "TBIL", "TP",    "UA",
                               "Ca",  "PHOS", "Mg",   "LDH", "TG",   "LIP",   "Na+",
                               "K+",  "Cl-",  "tCO2", "NH3", "DBIL", "HDL-C", "GLOB"};
    for (const QString& name : names)
        many << value(name, 50, 10, 100, 1000, "U/L");
    Output out(biochemistry(many), 1);
    // The two steps are called directly, without resultPrint(), so there is no message box to
    // answer. The page has to be saved before it can be printed.
    out.dialog->SaveReport();
    out.dialog->printReport();
    const QString pdf = bench.peripherals.root.app("report.pdf");
    const QString info = QString::fromUtf8(run("pdfinfo", {pdf}));
    const QRegularExpressionMatch pages = QRegularExpression("Pages:\\s+(\\d+)").match(info);
    // If pdfinfo gives no page count, captured(1) is empty and toInt() returns 0, so this fails
    // too.
    QVERIFY2(pages.captured(1).toInt() >= 2, qPrintable(info));
    const QList<Word> words = pdfWords(pdf);
    const int last = pages.captured(1).toInt();
    // Counting matters as well as the page: the check inside the loop would pass if the note were
    // missing altogether.
    int notes = 0;
    for (const Word& w : words) {
        if (w.text.contains(QStringLiteral("本次检验结果仅对该样本负责"))) {
            ++notes;
            QCOMPARE(w.page, last);
        }
    }
    QCOMPARE(notes, 1);
    // The patient block is on the first page only.
    int species = 0;
    for (const Word& w : words)
        species += w.text.startsWith(QStringLiteral("宠物种类")) ? 1 : 0;
    QCOMPARE(species, 1);
    // Without -singlefile each page gets a file of its own, with its number added to the name.
    run("pdftoppm", {"-png", "-r", "30", pdf, gallery("StoredA4_pages")});
}

void TstScreens::a4Immune()
{
    Bench bench(2, "Vetclinic");
    QVERIFY(TestRoot::writeFile(bench.peripherals.root.sys("/dev/lp0"), {}));
    Output out(immune("cCRP", 300, 1), 2);
    out.dialog->SaveReport();
    out.dialog->printReport();
    const QString pdf = bench.peripherals.root.app("report.pdf");
    const QList<Word> words = pdfWords(pdf);
    QVERIFY2(hasWordAt(words, "cCRP", 50, 460), qPrintable(dump(words)));
    // A result of 300 is shown with its bound, as ≥300, and not as a plain number.
    QVERIFY(hasWordAt(words, "≥300", 400, 460));
    QVERIFY(hasWordAt(words, "10-60", 1450, 460));
    QVERIFY(hasWordAt(words, "ng/mL", 2000, 460));
    QVERIFY(hasWordAt(words, "<10mg/L", 50, 470 + 110));
    QVERIFY(hasWordAt(words, ">50mg/L", 50, 470 + 290));
    run("pdftoppm", {"-png", "-r", "50", "-singlefile", pdf, gallery("StoredA4_immune")});
    // No tip for the five tests the A4 table never learnt.
    Output sdma(immune("SDMA", 18, 21), 2);
    // This overwrites the report.pdf of the first record, so the cCRP words had to be read before
    // it.
    sdma.dialog->SaveReport();
    sdma.dialog->printReport();
    const QList<Word> sdmaWords = pdfWords(pdf);
    for (const Word& w : sdmaWords)
        QVERIFY2(!(qAbs(w.x - points(850)) < 3 && qAbs(w.y - points(460)) < 5), qPrintable(w.text));
    // SDMA found in its row shows that the page was drawn, so the empty place checked above is not
    // just the result of an empty page.
    QVERIFY(hasWordAt(sdmaWords, "SDMA", 50, 460));
}

// The .moc file has to be included below because the Q_OBJECT class is declared in this source
// file and not in a header.
QTEST_MAIN(TstScreens)
#include "tst_screens.moc"
