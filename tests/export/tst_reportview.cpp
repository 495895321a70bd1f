// The report a biochemistry record makes reads the same on every output:
// the receipt of the report screen (patient and control), the stored
// view's table and receipt, and the A4 page as poppler reads it back, for
// patients given in full and not at all, failed runs, computed items,
// values with a tip or a bound, long Chinese names and several languages,
// against the outputs recorded for these records in tests/export/reportview.
// Texts typed into the patient fields stay in their field, whatever they hold.
#include "reportfiles.h"
#include "storedrecords.h"
#include "testroot.h"

#include "export/reporttext.h"
#include "export/storedreport.h"
#include "export/ui/resultoutputdialog.h"
#include "export/ui/storeda4.h"
#include "platform/clock.h"
#include "platform/systempaths.h"
#include "widgets/pleasewaitwidget.h"
#include "widgets/reporttablewidget.h"

#include <QCheckBox>
#include <QtTest>

using namespace StoredRecords;

namespace {

// Both stamps are fixed numbers because the outputs are compared letter for letter with
// recordings. Error code 3 leaves bit 0x40 clear, so everyOutputReadsAsRecorded takes this record
// through its receipt and A4 steps as well.
AnalyzeResult full()
{
    AnalyzeResult r = biochemistry(
        {value("ALT", 250, 10, 100, 1000, "U/L", 5), value("GGT", 3, 5, 10, 1000, "U/L", 1),
         value("A/G", 1.2, 0.5, 2, 10, ""), value("BUN/CRE", 20, 0, 0, 1000, ""),
         value("AST", 1000, 10, 100, 1000, "U/L", 5), value("pH", 7.8, 7.3, 7.5, 8, ""),
         value("cCRP", 250, 0, 10, 200, "mg/L"), value("GLDH", 12, 1, 8, 100, "μkat/L"),
         value("TBIL", 0, 1, 10, 500, "umol/L")});
    r.setPanelErrcode(3);
    r.setPanelGrade(0x12);
    r.curvestamp = 1700000000;
    r.lastcalibratetime = 1710000000;
    return r;
}

// Starts from full(), so the tests, their values and both stamps stay the same, and a difference
// in the outputs comes from the fields set here. A missing value takes three forms: 未知, an empty
// string, and -1 for the age.
AnalyzeResult empty()
{
    AnalyzeResult r = full();
    r.setPatientSpecies(QStringLiteral("未知"));
    r.setPetName(QString());
    r.setMasterName(QStringLiteral("未知"));
    r.setPatientId(QString());
    r.setPatientSex(QStringLiteral("未知"));
    r.setPatientAge(-1);
    r.setswatchType(QStringLiteral("未知"));
    r.setPanelErrcode(0);
    r.setPanelGrade(0);
    r.setPanelID(QStringLiteral("50"));
    return r;
}

// Builds on empty() and sets bit 0x40, by which everyOutputReadsAsRecorded chooses the error view;
// together with 0x20000 the code is 0x20040.
AnalyzeResult failed()
{
    AnalyzeResult r = empty();
    r.setPanelErrcode(0x40 | 0x20000);
    return r;
}

// A cell without an item gives an empty text instead of being left out, so a text that moves to
// another column changes the line.
QStringList cells(ReportTableWidget* table)
{
    QStringList out;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList line;
        for (int column = 0; column < table->columnCount(); ++column) {
            QTableWidgetItem* item = table->item(row, column);
            line << (item ? item->text() : QString());
        }
        out << line.join(QLatin1Char('\t'));
    }
    return out;
}

QString view(const char* text)
{
    return QCoreApplication::translate("ResultOutputDialog", text);
}

// The markers stand even before an empty list, so a line that moves from one list to the next is
// noticed though its text stays the same.
QStringList receiptText(const ReceiptLines::Receipt& r)
{
    return QStringList{"[lines]"} + r.lines + QStringList{"[items]"} + r.itemLines +
           QStringList{"[foot]"} + r.footLines;
}

// A file that cannot be opened gives an empty string, so the caller has to check for that before
// it compares.
QString recorded(const QString& name)
{
    QFile file(QStringLiteral(ANALYZER_SOURCE_DIR "/tests/export/reportview/%1.txt").arg(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Each call saves the page first and then reads ./report.pdf back; the last "-" sends the text to
// standard output. The QPointer turns null when the overlay is deleted, so close() is called only
// on one that still exists.
QString a4Text(const AnalyzeResult& record, const ReportText::Header& header)
{
    QWidget owner;
    QPointer<PleaseWaitWidget> overlay;
    int unitType = 1;
    StoredA4::save(&owner, record, StoredReport::Biochemistry, header, unitType, overlay);
    if (overlay)
        overlay->close();
    return QString::fromUtf8(
        ReportFiles::run("pdftotext", {"-layout", SystemPaths::map("./report.pdf"), "-"}));
}

} // namespace

class TstReportView : public QObject
{
    Q_OBJECT
private slots:
    void everyOutputReadsAsRecorded_data();
    void everyOutputReadsAsRecorded();
    void typedSeparatorsStayInTheirField();
};

void TstReportView::everyOutputReadsAsRecorded_data()
{
    QTest::addColumn<AnalyzeResult>("record");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("printType");
    // The print type only chooses Chinese names, in language 1.
    const QList<QPair<int, int>> settings = {{1, 0}, {1, 1}, {2, 1}, {6, 1}, {7, 1}, {10, 1}};
    // Six settings with three records each give 18 rows. The row name is also the name of the
    // recording: full() in language 1 with print type 0 is full_1_0, read from full_1_0.txt.
    for (const auto& [language, printType] : settings) {
        const QByteArray suffix =
            QByteArray::number(language) + "_" + QByteArray::number(printType);
        QTest::newRow("full_" + suffix) << full() << language << printType;
        QTest::newRow("empty_" + suffix) << empty() << language << printType;
        QTest::newRow("failed_" + suffix) << failed() << language << printType;
    }
}

void TstReportView::everyOutputReadsAsRecorded()
{
    QFETCH(AnalyzeResult, record);
    QFETCH(int, language);
    QFETCH(int, printType);
    TestRoot root;
    Bench bench(language, QStringLiteral("Praxis am Stadtpark"));
    DeviceSettingIni::Instance()->setPrinttype(printType);
    Clock::setNow(QDateTime(QDate(2026, 5, 6), QTime(7, 8)));
    QStringList out;
    for (bool patientRanges : {true, false}) {
        const ReportText::View report =
            ReportText::biochemistryView(record, language, printType, patientRanges);
        out << "[report " + QString::number(patientRanges) + "]";
        out << receiptText(ReceiptLines::biochemistry(report, record, {}, language,
                                                      "Praxis am Stadtpark", printType,
                                                      {"Remark one", "Remark two"}));
    }
    // For full() 3 & 0x40 is 0, so it opens as type 1; failed() has 0x20040, opens as type 3 and
    // skips the receipt and A4 parts.
    const bool error = record.getPanelErrcode() & 0x40;
    ResultOutputDialog dialog({record}, 0, error ? 3 : 1);
    out << "[view]" << cells(dialog.tableWidget());
    if (!error) {
        // Box 11 belongs to the second test, as the tests start at row 10. It is cleared before
        // appendPrintResult(), which builds the receipt from the boxes; the table was read before
        // that, and the A4 page is made from the record itself.
        dialog.checkBox(11)->setChecked(false);
        dialog.appendPrintResult();
        out << "[stored receipt]" << receiptText(dialog.receipt());
        out << "[a4]" << a4Text(record, dialog.view().header);
    }
    const QString expected = recorded(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(!expected.isEmpty());
    // The join adds no line break after the last entry, so one added to the end of a recording by
    // an editor makes its row fail.
    QCOMPARE(out.join('\n'), expected);
}

// A "|" or "#" in a patient field is text: the receipt, the stored view and
// the A4 page show it in its own field, and every value keeps its row.
void TstReportView::typedSeparatorsStayInTheirField()
{
    TestRoot root;
    Bench bench(2, QStringLiteral("Praxis"));
    AnalyzeResult record = full();
    record.setPetName(QStringLiteral("Rex|Jr"));
    record.setMasterName(QStringLiteral("Li#Lei"));
    record.setPatientId(QStringLiteral("P|1#2"));
    const int items = int(record.getTestDB().size());

    const ReportText::View report = ReportText::biochemistryView(record, 2, 1);
    // A separator taken for a field or row boundary would shift or add entries, so the count is
    // checked before the texts.
    QCOMPARE(report.items.size(), items);
    const QStringList lines = ReceiptLines::biochemistry(report, record, {}, 2, "Praxis", 1).lines;
    for (const QString& line :
         {view("宠物昵称: %1").arg("Rex|Jr"), view("主人姓名: %1").arg("Li#Lei"),
          view("病历号: %1").arg("P|1#2"), view("宠物性别: %1").arg(view("雄性"))})
        QVERIFY2(lines.contains(line), qPrintable(line));

    ResultOutputDialog dialog({record}, 0, StoredReport::Biochemistry);
    ReportTableWidget* table = dialog.tableWidget();
    QCOMPARE(table->item(2, 12)->text(), view("宠物昵称: %1").arg("Rex|Jr"));
    QCOMPARE(table->item(3, 0)->text(), view("主人姓名: %1").arg("Li#Lei"));
    QCOMPARE(table->item(3, 12)->text(), view("病历号: %1").arg("P|1#2"));
    QCOMPARE(table->item(10, 2)->text(), QStringLiteral("ALT"));
    // The tests start at row 10, so the last of them is at 10 + items - 1: with nine tests, row
    // 18.
    QCOMPARE(table->item(9 + items, 2)->text(), QStringLiteral("TBIL"));
    dialog.appendPrintResult();
    const QStringList printed = dialog.receipt().lines;
    // Exactly one line may start with TBIL: none would mean the last test was lost, two that a row
    // was repeated.
    QCOMPARE(std::count_if(printed.begin(), printed.end(),
                           [](const QString& line) { return line.startsWith("TBIL"); }),
             1);

    const QString a4 = a4Text(record, dialog.view().header);
    QVERIFY2(a4.contains("Rex|Jr") && a4.contains("Li#Lei") && a4.contains("P|1#2"),
             qPrintable(a4));
}

QTEST_MAIN(TstReportView)
#include "tst_reportview.moc"
