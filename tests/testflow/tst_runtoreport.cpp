// A whole biochemistry run handed to the home screen the way the test road
// hands it over, on the in-process simulator: the run screen counts down,
// the report shows, stores, prints and uploads the results, and "进 舱"
// ends the test. Also the run screen's countdown and buttons.
#include "modaldriver.h"
#include "runfixture.h"
#include "waituntil.h"

#include "cloud/cmdnames.h"
#include "config/startmode.h"
#include "config/syscfg.h"
#include "report/ui/checkresultdialog.h"
#include "run/testactivity.h"
#include "run/testinprogress.h"
#include "run/testsession.h"
#include "screens/runprogress.h"
#include "shell/linkedlist.h"
#include "shell/ui/mainwindow.h"
#include "testflow/runend.h"
#include "widgets/reporttablewidget.h"

#include <QLineEdit>

using namespace RunFixture;

namespace {

// The report's rows, each "|name#value#flag#range#unit", for the messages.
QString rowsOf(const ReportText::View& report)
{
    // The bar in front of each item, the first included, lets a search for "|PT#" match a whole
    // name only: it finds "|PT#12.1#" but not the tail of "|APTT#60.2#".
    QString rows;
    for (const ReportText::Item& item : report.items)
        rows += QLatin1Char('|') +
                QStringList{item.name, item.value, item.flag, item.range, item.unit}.join('#');
    return rows;
}

} // namespace

// The run tests each build their own bench, prepare a run on it and then either hand it to the
// main window, where a ModalDriver answers the dialogs, or start a BiochemistryEnd directly
// without any window. Both ways end in the same kinds of evidence: the record held in memory, the
// rows read back through the sqlite3 tool, and, for some, the printer's bytes and the published
// messages. The printer, the MQTT instance and the project test mode belong to the process and not
// to a bench, so each run test puts them back as its last step.
class TestRunToReport : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its data by the "_data" suffix and calls the slot once for each
    // row, so the two names have to change together.
    void countdownText_data();
    void countdownText();
    void biochemistryRunToTheReport();
    void runEndStoresWithoutAScreen();
    void runKeepsItsOwnCorrections();
    void qcRunToTheQcTable();
    void coagulationRunReportsFourClottingTimes_data();
    void coagulationRunReportsFourClottingTimes();
    void interruptedTestAtTheNextStart_data();
    void interruptedTestAtTheNextStart();
};

void TestRunToReport::countdownText_data()
{
    QTest::addColumn<int>("remaining");
    QTest::addColumn<QString>("text");
    // Minutes and seconds are both padded to two digits: 310 = 5 * 60 + 10 gives "05:10".
    QTest::newRow("planned 300 s at the start") << 310 << "05:10";
    QTest::newRow("205 s left") << 205 << "03:25";
    QTest::newRow("done") << 0 << "00:00";
    // Minutes are not carried into hours, and the field grows past two digits: 6000 / 60 gives
    // "100:00".
    QTest::newRow("above 99 minutes") << 6000 << "100:00";
}

void TestRunToReport::countdownText()
{
    QFETCH(int, remaining);
    QFETCH(QString, text);
    QCOMPARE(RunProgress::countdownText(remaining), text);
}

void TestRunToReport::biochemistryRunToTheReport()
{
    FlowBench bench(2);
    QVERIFY(bench.started);
    // The dog's adult ALT limit, and a disc whose ALT lies well above it.
    const QPair<double, double> alt =
        SysCfg::Instance()->getLimitPair(QStringLiteral("狗"), "male", -1, "ALT");
    // The disc's truth is a multiple of this upper limit, so a missing or zero limit would leave
    // nothing to be flagged high.
    QVERIFY(alt.second > 0);
    // The margin is wide enough that a measuring error within tolerance should not bring the value
    // back under the limit: for an upper limit of 100 the disc holds 160.
    const double altTruth = alt.second * 1.6;
    PreparedRun prepared = readyRun(bench, {{"ALT", altTruth}});
    QVERIFY(!prepared.project.tests.isEmpty());
    SimPrinter* printer = bench.simulator.peripherals()->printer();
    Published published;

    MainWindow home;
    home.show();
    QString shownReport;
    QStringList shownTexts;
    AnalyzeResult record;
    RunScreenWatch watch;
    const QString inProgress = bench.root.app(TestInProgress::kFile);
    QByteArray markWhileRunning;
    ModalDriver driver(180000);
    // The steps are registered before the hand-over because the dialogs open and close inside it.
    // The lambdas write to the locals above by reference, so those have to be declared before the
    // driver and outlive it.
    driver.expect("PatientInformationDialog", fillPatientForm)
        .expect("CheckDialog",
                [&](QWidget* screen) {
                    watch.seen(screen);
                    // Read while the run screen is up, since the file is expected to be gone once
                    // the run has ended; the content is checked further down.
                    markWhileRunning = TestRoot::readFile(inProgress);
                    UiTest::saveToGallery(screen, "testflow", "CheckDialog_running");
                    // While the run goes on the screen offers cancelling and not going back.
                    QVERIFY(ModalDriver::findButton(screen, caption("CheckDialog", "取 消 检 测")));
                    QVERIFY(!ModalDriver::findButton(screen, caption("CheckDialog", "返 回")));
                })
        .expect("CheckResultDialog", [&](QWidget* screen) {
            auto* report = qobject_cast<CheckResultDialog*>(screen);
            // A failed QVERIFY returns from this lambda only, not from the test, so the steps
            // below it, the button press included, are then skipped.
            QVERIFY(report);
            // Rows and record are copied out here, as the comparisons with the database, the
            // receipt and the message come after the dialog has closed.
            shownReport = rowsOf(report->report());
            record = report->record();
            UiTest::saveToGallery(screen, "report", "CheckResultDialog_page1");
            report->down();
            UiTest::saveToGallery(screen, "report", "CheckResultDialog_page2");
            // The page starts with a whole row and ends with one.
            ReportTableWidget* table = report->table();
            const int top = table->rowAt(0);
            // The last visible pixel is height - 1; rowAt(height) would already ask below the
            // viewport.
            const int bottom = table->rowAt(table->viewport()->height() - 1);
            QCOMPARE(table->rowViewportPosition(top), 0);
            // The bottom row's lower edge has to meet the viewport's: in a viewport 400 high, a
            // last row of 40 has to start at 360.
            QCOMPARE(table->rowViewportPosition(bottom) + table->rowHeight(bottom),
                     table->viewport()->height());
            QVERIFY(ModalDriver::pressButton(screen, caption("CheckResultDialog", "进 舱")));
            watch.reportClosed();
        });
    // The whole flow, from the patient form to the closed report, runs within this call, so the
    // checks below can read what the steps collected.
    home.handOver(prepared);
    // Checked before done(), so that a step that failed is reported with its own text and not just
    // as an unfinished sequence.
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    QVERIFY(driver.done());
    QVERIFY(watch.walkEnded);
    QVERIFY(!watch.outcome.failed && !watch.outcome.cancelled);
    // Nothing of the run may stay behind in process-wide state: no current biochemistry activity,
    // and both ends of the list null.
    QVERIFY(!TestActivity::biochemistry());
    QVERIFY(!LinkedList::first && !LinkedList::last);
    // The run was marked as in progress, naming its disc, until its record was stored.
    QVERIFY2(markWhileRunning.contains(QByteArray("\"panelid\":") +
                                       QByteArray::number(prepared.session.disc.panelid)),
             markWhileRunning.constData());
    QVERIFY(markWhileRunning.contains("\"panellot\":\"" + prepared.session.disc.panellot.toUtf8()));
    QVERIFY(!QFile::exists(inProgress));

    // The values against the disc's truth; ALT flagged high.
    int checked = 0;
    for (const SimDisc::Test& truth : bench.simulator.disc()->tests()) {
        for (const TestDB& value : record.getTestDB()) {
            // The disc's tests and the record's values are paired by name, not by position. A test
            // whose k is zero is left out of the comparison.
            if (value.name != truth.name || truth.k == 0.0)
                continue;
            QVERIFY2(
                withinTolerance(value.value, truth.truth),
                qPrintable(
                    QString("%1: %2 for %3").arg(value.name).arg(value.value).arg(truth.truth)));
            ++checked;
        }
    }
    // Without this count the loops would pass when no name matched at all.
    QVERIFY(checked >= 4);
    // Matches a row such as "|ALT#160.5#↑#": a plain decimal number followed directly by the high
    // flag.
    QVERIFY2(shownReport.contains(QRegularExpression("\\|ALT#[0-9.]+#↑#")),
             qPrintable(shownReport));

    // The stored row equals the screen.
    const QString db = bench.root.app(SqliteInterface::kFileName);
    // The result column is fetched as hex, so its bytes cannot contain the "|" that sqlite3 puts
    // between columns or a line break that would upset the split.
    const QByteArray row = run("sqlite3", {db, "select hex(result), valid, errcode, panelid "
                                               "from PanelChkResult"})
                               .trimmed();
    const QList<QByteArray> columns = row.split('|');
    // Four columns also mean exactly one row: no row would split into one part, and two rows into
    // seven, because the line break between them is not a separator here.
    QCOMPARE(columns.size(), 4);
    QCOMPARE(columns.at(1), QByteArray("1"));
    QCOMPARE(columns.at(3), QByteArray("61"));
    QVector<TestDB> stored;
    QVERIFY(AnalyzeResult::decodeTestDB(QByteArray::fromHex(columns.at(0)), stored));
    // The sizes are compared first because the loop indexes both lists with the same i.
    QCOMPARE(stored.size(), record.getTestDB().size());
    for (int i = 0; i < stored.size(); ++i) {
        QCOMPARE(stored.at(i).name, record.getTestDB().at(i).name);
        QCOMPARE(stored.at(i).value, record.getTestDB().at(i).value);
    }

    // The receipt as the printer got it.
    QVERIFY(PrinterCtl::Instance()->isOpen());
    // The printer's bytes may still be arriving after the report has closed, so this waits for
    // them instead of checking once.
    WAIT_VERIFY(printer->received().size() > 200);
    // The printer receives GB2312, while the captions are compared as Unicode. The -c option makes
    // iconv drop bytes it cannot convert, so they do not stop the conversion.
    const QString receipt =
        QString::fromUtf8(run("iconv", {"-c", "-f", "GB2312", "-t", "UTF-8"}, printer->received()));
    QVERIFY2(receipt.contains(caption("ResultOutputDialog", "宠物昵称: %1").arg("Rex")),
             qPrintable(receipt));
    QVERIFY(receipt.contains(QStringLiteral("ALT")));

    // The result message equals the record's packer.
    const QByteArray message = lastMessage(published, CMD_CHKRESULT);
    QVERIFY(!message.isEmpty());
    // The decoded message is read as lines, the command name first and the JSON body second.
    // value() gives an empty array for a missing line, so a short message fails the comparison
    // instead of reading out of range.
    const QList<QByteArray> decoded = decodeMessage(message).trimmed().split('\n');
    QCOMPARE(QString::fromUtf8(decoded.value(0)), QString(CMD_CHKRESULT));
    // The expected body is packed from the record copied off the report screen, which ties the
    // upload to what was shown.
    QCOMPARE(decoded.value(1), canonicalJson(record.packChkResult()));
    // These outlive the bench, so they are put back for the next test, which builds a bench of its
    // own.
    StartMode::setProjectTest(false);
    PrinterCtl::resetInstanceForTest();
    QMqttInstance::resetInstanceForTest();
}

// The road's end of a disc run stores the record once the worker has
// stopped, with no run screen and no report screen, and the run's files go
// to the folder the test was stamped with.
void TestRunToReport::runEndStoresWithoutAScreen()
{
    FlowBench bench(2);
    QVERIFY(bench.started);
    PreparedRun prepared = readyRun(bench, {});
    QVERIFY(!prepared.project.tests.isEmpty());
    BiochemistryEnd end(prepared.project, prepared.tests, prepared.type, prepared.session);
    // The spy is connected before start(), so a signal sent early is still recorded.
    QSignalSpy wanted(&end, &RunEnd::reportWanted);
    end.start(prepared.lot, prepared.darkCollect, prepared.corrections);
    // wait() runs the event loop for up to three minutes and returns as soon as the signal comes;
    // finished() is read only after that.
    QVERIFY(wanted.wait(180000));
    QCOMPARE(end.finished().ending, ResultPipeline::Ending::Reported);
    const QString db = bench.root.app(SqliteInterface::kFileName);
    QCOMPARE(run("sqlite3", {db, "select valid, panelid from PanelChkResult"}).trimmed(),
             QByteArray("1|61"));
    // topLevelWidgets() also lists hidden widgets, so the test is for visibility and not for an
    // empty list.
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), w->metaObject()->className());
    // mid(2) drops the first two characters of the stamped path, so that the rest can be placed
    // under the bench's root: "./a/b" would become "a/b".
    const QDir folder(bench.root.app(prepared.session.dataFolder.mid(2)));
    QVERIFY2(folder.exists(QStringLiteral("deviceinfo.txt")), qPrintable(folder.path()));
    StartMode::setProjectTest(false);
    PrinterCtl::resetInstanceForTest();
    QMqttInstance::resetInstanceForTest();
}

// The process's correction table rewritten while a run goes on (another
// start, the engineering link's run) leaves the run's results alone: the
// run took its disc's corrections as values when it started.
void TestRunToReport::runKeepsItsOwnCorrections()
{
    FlowBench bench(2);
    QVERIFY(bench.started);
    PreparedRun prepared = readyRun(bench, {});
    QVERIFY(!prepared.project.tests.isEmpty());
    BiochemistryEnd end(prepared.project, prepared.tests, prepared.type, prepared.session);
    QSignalSpy wanted(&end, &RunEnd::reportWanted);
    end.start(prepared.lot, prepared.darkCollect, prepared.corrections);
    // The order matters: the run has been given its corrections by start() above, and the table is
    // replaced before wait() lets the run go on to its results.
    QVector<CorrectInfo> other = prepared.corrections;
    for (int i = 0; i < other.size(); ++i) {
        // The entries carry the names of the run's own tests, so a lookup by name would find them.
        // This indexing needs at least as many tests as corrections.
        other[i].name = prepared.project.tests.at(i).Name();
        // The change is far too large to hide within the tolerance: k = 1 and b = 0 become k = 4
        // and b = 50, and even k = 0 turns into 1.
        other[i].k = 3 * other[i].k + 1;
        other[i].b += 50;
    }
    TestRes::setCorrectInfo(other);
    QVERIFY(wanted.wait(180000));
    QCOMPARE(end.finished().ending, ResultPipeline::Ending::Reported);
    int checked = 0;
    for (const SimDisc::Test& truth : bench.simulator.disc()->tests()) {
        for (const TestDB& value : end.finished().record.getTestDB()) {
            if (value.name != truth.name || truth.k == 0.0)
                continue;
            QVERIFY2(withinTolerance(value.value, truth.truth),
                     qPrintable(QStringLiteral("%1: %2, truth %3")
                                    .arg(value.name)
                                    .arg(value.value)
                                    .arg(truth.truth)));
            ++checked;
        }
    }
    // At least four values have to be compared, otherwise a record without matching names would
    // pass unnoticed.
    QVERIFY(checked > 3);
    // The table is shared by the process, so the false corrections are removed before the next
    // test.
    TestRes::setCorrectInfo({});
    StartMode::setProjectTest(false);
    PrinterCtl::resetInstanceForTest();
    QMqttInstance::resetInstanceForTest();
}

// A QC run: the control lot typed on the lot screen becomes the lot of the
// stored QC values and of the QC message; nothing goes to the result table.
void TestRunToReport::qcRunToTheQcTable()
{
    FlowBench bench(2);
    QVERIFY(bench.started);
    PreparedRun prepared = readyRun(bench, {}, QCTest);
    QVERIFY(!prepared.project.tests.isEmpty());
    // A control sample belongs to no patient, and the flow below accordingly expects the lot
    // screen where a patient run has the patient form.
    prepared.session.patient.clear();
    Published published;
    MainWindow home;
    home.show();
    RunScreenWatch watch;
    ModalDriver driver(180000);
    driver
        .expect("InputLOTNODialog",
                [](QWidget* screen) {
                    auto* field = screen->findChild<QLineEdit*>();
                    QVERIFY(field);
                    // The same text is looked for later in the stored rows and in the QC message,
                    // which shows that the typed lot reached both.
                    field->setText(QStringLiteral("L123"));
                    UiTest::saveToGallery(screen, "testflow", "InputLOTNODialog_lot");
                    QVERIFY(
                        ModalDriver::pressButton(screen, caption("InputLOTNODialog", "下 一 步")));
                })
        .expect("CheckDialog", [&](QWidget* screen) { watch.seen(screen); })
        .expect("CheckResultDialog", [&](QWidget* screen) {
            // A control has no patient: the report says when it was tested
            // and goes on with the items, without the patient's rows.
            auto* table = screen->findChild<ReportTableWidget*>();
            // The row count is checked before the fixed cells below are read. Row 0 holds the time
            // and row 1 the heading, so the items start at row 2.
            QVERIFY(table && table->rowCount() > 5);
            QCOMPARE(table->item(0, 0)->text(), caption("CheckResultDialog", "检测时间:"));
            QCOMPARE(table->item(1, 0)->text(), caption("CheckResultDialog", "检验项目"));
            // Nor patient reference ranges: no "0-0", no flags.
            for (int row = 2; row < table->rowCount(); ++row)
                for (int column : {2, 3})
                    QVERIFY2(!table->item(row, column) ||
                                 table->item(row, column)->text().trimmed().isEmpty(),
                             qPrintable(table->item(row, column)->text()));
            UiTest::saveToGallery(screen, "report", "CheckResultDialog_qc");
            QVERIFY(ModalDriver::pressButton(screen, caption("CheckResultDialog", "进 舱")));
            watch.reportClosed();
        });
    home.handOver(prepared);
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    QVERIFY(driver.done());
    QVERIFY(watch.walkEnded);

    const QString db = bench.root.app(SqliteInterface::kFileName);
    // Each line comes back as "lot|name|analyzeType".
    const QList<QByteArray> rows =
        run("sqlite3", {db, "select lot, name, analyzeType from QualityControlResult"})
            .trimmed()
            .split('\n');
    QVERIFY2(rows.size() >= 4, qPrintable(QString::fromUtf8(rows.join('\n'))));
    // The bar belongs to the prefix, so that a lot such as "L1234" would not pass as "L123".
    for (const QByteArray& row : rows)
        QVERIFY2(row.startsWith("L123|") && row.endsWith("|gangongjiancha"), row.constData());
    QCOMPARE(run("sqlite3", {db, "select count(*) from PanelChkResult"}).trimmed(),
             QByteArray("0"));

    const QByteArray message = lastMessage(published, CMD_QCRESULT);
    QVERIFY(!message.isEmpty());
    const QList<QByteArray> decoded = decodeMessage(message).trimmed().split('\n');
    QCOMPARE(QString::fromUtf8(decoded.value(0)), QString(CMD_QCRESULT));
    QVERIFY2(decoded.value(1).contains("L123"), decoded.value(1).constData());
    StartMode::setProjectTest(false);
    PrinterCtl::resetInstanceForTest();
    QMqttInstance::resetInstanceForTest();
}

void TestRunToReport::coagulationRunReportsFourClottingTimes_data()
{
    QTest::addColumn<double>("aptt");
    QTest::addColumn<QString>("flag");
    QTest::newRow("prolonged APTT") << 95.0 << "↑";
    // An unflagged value carries a single space, not an empty text, so the pattern in the test has
    // to find "|APTT#60.2# #".
    QTest::newRow("normal APTT") << 60.0 << " ";
}

// The coagulation disc: the report shows APTT, PT, TT and FIB, each within
// the run's tolerance of the disc's clotting time, and APTT marked against
// its reference range.
void TestRunToReport::coagulationRunReportsFourClottingTimes()
{
    QFETCH(double, aptt);
    QFETCH(QString, flag);
    FlowBench bench(2);
    QVERIFY(bench.started);
    // FIB is given no truth here; it is compared below with the truth the simulated disc itself
    // reports for it.
    const QMap<QString, double> truths = {{"APTT", aptt}, {"PT", 12.0}, {"TT", 25.0}};
    PreparedRun prepared =
        readyRun(bench, truths, PatientTest, QStringLiteral("ningxue4xiang"), 84);
    QVERIFY(!prepared.project.tests.isEmpty());

    MainWindow home;
    home.show();
    QString shownReport;
    AnalyzeResult record;
    ModalDriver driver(180000);
    driver.expect("PatientInformationDialog", fillPatientForm)
        .expect("CheckDialog", [](QWidget*) {})
        .expect("CheckResultDialog", [&](QWidget* screen) {
            auto* report = qobject_cast<CheckResultDialog*>(screen);
            QVERIFY(report);
            shownReport = rowsOf(report->report());
            record = report->record();
            UiTest::saveToGallery(screen, "report", "CheckResultDialog_coagulation");
            QVERIFY(ModalDriver::pressButton(screen, caption("CheckResultDialog", "进 舱")));
        });
    home.handOver(prepared);
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    QVERIFY(driver.done());

    QMap<QString, double> reported;
    // Keyed by name for the lookups below; if a name came twice, the later value would replace the
    // earlier one.
    for (const TestDB& value : record.getTestDB())
        reported.insert(value.name, value.value);
    // The loop goes over the disc's tests and not over the record, so one of the four that is
    // missing from the report fails instead of being passed over.
    for (const SimDisc::Test& truth : bench.simulator.disc()->tests()) {
        if (!QStringList{"APTT", "PT", "TT", "FIB"}.contains(truth.name))
            continue;
        // Checked first because value() returns 0 for an absent name, which would look like a
        // wrong measurement.
        QVERIFY2(reported.contains(truth.name), qPrintable(truth.name));
        QVERIFY2(withinTolerance(reported.value(truth.name), truth.truth),
                 qPrintable(QString("%1: %2 for %3")
                                .arg(truth.name)
                                .arg(reported.value(truth.name))
                                .arg(truth.truth)));
        QVERIFY2(shownReport.contains(QLatin1Char('|') + truth.name + QLatin1Char('#')),
                 qPrintable(shownReport));
    }
    // The flag goes into the pattern as it is, since neither the arrow nor the space has a special
    // meaning there: a prolonged run matches "|APTT#95.3#↑#".
    QVERIFY2(shownReport.contains(QRegularExpression("\\|APTT#[0-9.]+#" + flag + "#")),
             qPrintable(shownReport));
    StartMode::setProjectTest(false);
    PrinterCtl::resetInstanceForTest();
    QMqttInstance::resetInstanceForTest();
}

// What the next start makes of a test left marked by a power cut: one whose
// disc the store does not hold is logged once as interrupted; one stored just
// before the cut, or a mark that does not read, goes without that line.
void TestRunToReport::interruptedTestAtTheNextStart_data()
{
    QTest::addColumn<QByteArray>("mark");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("interrupted");
    const QByteArray mark = "{\"panel\":\"jiankang\",\"panelid\":61,\"panelindex\":7,"
                            "\"panellot\":\"250501\",\"started\":\"2026-12-17 10:15:00\"}";
    QTest::newRow("no mark") << QByteArray() << false << false;
    QTest::newRow("not stored") << mark << false << true;
    QTest::newRow("stored before the cut") << mark << true << false;
    // The first 20 characters are exactly {"panel":"jiankang", and so end after a comma with the
    // object still open, which is not valid JSON.
    QTest::newRow("unreadable") << mark.left(20) << false << false;
}

void TestRunToReport::interruptedTestAtTheNextStart()
{
    QFETCH(QByteArray, mark);
    QFETCH(bool, stored);
    QFETCH(bool, interrupted);
    TestRoot root;
    const QString file = root.app(TestInProgress::kFile);
    // An empty mark writes no file at all, which is the state after a test that ended normally.
    if (!mark.isEmpty())
        QVERIFY(TestRoot::writeFile(file, mark));
    QList<PanelLotIndex> asked;
    // Stands in for the store: it notes which disc is asked about and gives the row's answer.
    const auto lookUp = [&](const PanelLotIndex& disc) {
        asked << disc;
        return stored;
    };
    // Message expectations have to be set before the call that logs. ignoreMessage() also fails
    // the test if the line does not come, and failOnWarning() fails it if such a line does.
    if (interrupted)
        QTest::ignoreMessage(QtWarningMsg,
                             "test interrupted before its record was stored: jiankang disc "
                             "61-250501-7 started 2026-12-17 10:15:00");
    else
        QTest::failOnWarning(QRegularExpression("interrupted"));
    const std::optional<TestInProgress::Test> found = TestInProgress::takeInterrupted(lookUp);
    QCOMPARE(found.has_value(), interrupted);
    // The mark is used up in every case, whether it was reported, already stored or unreadable.
    QVERIFY(!QFile::exists(file));
    // Only the complete mark is longer than 20 bytes; the empty one and the one cut to 20 name no
    // disc to look up. The complete one has to be asked about exactly once, with the id, lot and
    // index it holds.
    if (mark.size() > 20) {
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().panelid, 61);
        QCOMPARE(asked.first().panellot, QString("250501"));
        QCOMPARE(asked.first().panelindex, 7);
    }
    if (interrupted) {
        QCOMPARE(found->started, QDateTime(QDate(2026, 12, 17), QTime(10, 15)));
        // Once: the next start finds nothing.
        QTest::failOnWarning(QRegularExpression("interrupted"));
        // The first call removed the file, so this one has no mark to read and must neither return
        // a test nor log the line again.
        QVERIFY(!TestInProgress::takeInterrupted(lookUp));
    }
}

// The generated main() creates the application object the widgets need and runs the slots in the
// order they are declared. The moc file is included below because the Q_OBJECT class is defined in
// this source file and not in a header.
QTEST_MAIN(TestRunToReport)
#include "tst_runtoreport.moc"
