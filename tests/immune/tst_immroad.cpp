// The home screen's immune roads on the simulated instrument, as the
// operator walks them: the standard road (sample type, card from the
// scanner, tray, patient form while the card is measured, report), the
// quick road (patient first, the species from the card, a countdown from
// 00:01), the next quick test for the same or another patient, and the
// test the module still holds after a restart, taken up with its start
// time, patient and data folder.
#include "immroadbench.h"
#include "uitest.h"

#include "config/resultsetini.h"
#include "immune/ui/immcheckdialog.h"
#include "immune/ui/immpatientinformationdialog.h"
#include "run/testactivity.h"
#include "screens/runprogress.h"
#include "shell/ui/mainwindow.h"

#include <QRegularExpression>
#include <QtTest>

using namespace ImmRoad;

namespace {

// The mode buttons are looked up under the dialog's own name, while its back button needs the
// context "TwoChoiceDialog", as the rejected-screen rows show.
QString testMode(const char* source)
{
    return caption("SelectTestModeDialog", source);
}

QString reportIn()
{
    return caption("ImmCheckResultDialog", "进 舱");
}

// The box's name doubles as the caption's context, so the second confirmation of the quick road
// has to pass "myMessageBoxtwo" rather than rely on the default.
QString yes(const char* box = "myMessageBox")
{
    return caption(box, "是");
}

// The steps of one quick test from the sample type to the report, whose
// "continue quick test" question is answered `next`.
void quickTest(ModalDriver& driver, ImmRoadBench& bench, const ImmCodeInfo& card,
               QStringList& stuck, QStringList& countdowns, bool next)
{
    // These calls only queue answers, and the screens appear later, once the caller starts the
    // road. The lambdas keep references to `bench`, `stuck` and `countdowns`, so those must
    // outlive the run; the card is copied, so the caller may pass a different one next time.
    driver.press("ImmSelectSwatchTypeDialog", caption("ImmSelectSwatchTypeDialog", "全  血"))
        .expect("ImmScanBarcodeDialog", [&bench, card](QWidget*) { bench.scan(card); })
        .press("myMessageBox", yes())
        .press("myMessageBoxtwo", yes("myMessageBoxtwo"))
        .expect("ImmOutputChipDialog", loadCard(&stuck))
        .expect("ImmCheckDialog",
                [&countdowns](QWidget* w) {
                    // The cast is unchecked and relies on the step's name matching the class. The
                    // text is appended, not assigned, so a run of two tests leaves two entries in
                    // order.
                    countdowns << countdownStart(static_cast<ImmCheckDialog*>(w));
                })
        .press("ImmCheckResultDialog", reportIn())
        .press("myMessageBox", caption("myMessageBox", next ? "是" : "否"));
}

} // namespace

// Each test builds its own bench and main window, so no road inherits dialogs from another. Qt
// Test runs a slot ending in _data first and then calls its partner once per row. The usual
// pattern is to queue every answer on a ModalDriver, start the road, and check the collected texts
// and the database afterwards.
class TestImmRoad : public QObject
{
    Q_OBJECT

private slots:
    void standardRoad();
    void quickRoadSpeciesFromTheCard_data();
    void quickRoadSpeciesFromTheCard();
    void nextTest_data();
    void nextTest();
    void backAndReopenShowsTheSameCountdown();
    void rejectedScreenEndsTheRoad_data();
    void rejectedScreenEndsTheRoad();
    void quickCancelAsksFirst();
    void resumeAtStartUp();
    void stateThreeDropsTheRecord();
};

// Follows one standard test from the mode choice to the stored row, and checks that what the card,
// the form and the sample type screen supplied all meet in the session and the result table.
void TestImmRoad::standardRoad()
{
    // The bench is declared before the window and the driver, so it is destroyed after them and
    // the simulated module outlasts the screens that use it.
    ImmRoadBench bench;
    QVERIFY(bench.connectModule());
    QVERIFY(bench.openScanner());
    MainWindow home;
    home.show();
    // Project 7, serial 21 and 60 seconds come back below as panelid 7, panelindex 21 and the
    // countdown "01:00".
    const ImmCodeInfo card = bench.card(7, 21, 60);
    QStringList stuck;
    QString confirm;
    QString countdown;
    ModalDriver driver(20000);
    // The whole script must be queued before MWImmNewCheck, because the checks follow that call
    // directly, without waiting for the driver.
    driver.press("SelectTestModeDialog", testMode("标准检测"))
        .press("ImmSelectSwatchTypeDialog", caption("ImmSelectSwatchTypeDialog", "血  清"))
        .expect("ImmScanBarcodeDialog",
                [&](QWidget* w) {
                    UiTest::saveToGallery(w, "immune", "ImmScanBarcodeDialog_standard");
                    bench.scan(card);
                })
        .expect("myMessageBox",
                [&](QWidget* box) {
                    // The text is only collected here and checked after the road: a failing Qt
                    // Test macro returns from the function it stands in, which would be this
                    // lambda and not the test.
                    confirm = ModalDriver::texts(box).join('|');
                    ModalDriver::pressButton(box, yes());
                })
        .expect("ImmOutputChipDialog", loadCard(&stuck))
        .expect("ImmPatientInformationDialog", fillPatient("Mimi"))
        .expect("ImmCheckDialog",
                [&](QWidget* w) {
                    countdown = countdownStart(static_cast<ImmCheckDialog*>(w));
                    UiTest::saveToGallery(w, "immune", "ImmCheckDialog_running");
                })
        .press("ImmCheckResultDialog", reportIn());
    home.MWImmNewCheck();
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    QVERIFY2(stuck.isEmpty(), qPrintable(stuck.join('\n')));
    QVERIFY2(confirm.contains("确定检测\"猫杯状病毒抗体\""), qPrintable(confirm));
    QCOMPARE(countdown, QStringLiteral("01:00"));
    ImmCheckDialog* run = home.findChild<ImmCheckDialog*>();
    // The null test comes first and a failure returns from the test, so the session checks below
    // can use the pointer freely.
    QVERIFY(run && run->walkEnded());
    QVERIFY(!TestActivity::immune());
    QCOMPARE(run->session().disc.panelindex, 21);
    QCOMPARE(run->session().patient.getPetName(), QStringLiteral("Mimi"));
    // The start time is not known in advance, so only the form is checked: project, "#", eight
    // digits, a slash and six digits. The resume test compares the exact folder, since it chooses
    // the start itself.
    QVERIFY2(QRegularExpression("^\\./ImmTmpData/7#\\d{8}/\\d{6}$")
                 .match(run->session().dataFolder)
                 .hasMatch(),
             qPrintable(run->session().dataFolder));
    QCOMPARE(bench.sqlite("select panelid, panellot, panelindex, name, sampletype, age "
                          "from ImmChkResult"),
             QByteArray("7|") + QByteArray::number(card.lot) + "|21|Mimi|血清|730");
    // The screens of the road are gone with it; the run screen stays until
    // the next test replaces it.
    QTRY_VERIFY(home.findChildren<ImmPatientInformationDialog*>().isEmpty());
    QCOMPARE(home.findChildren<ImmCheckDialog*>().size(), 1);
    // Counting by the base class also catches a leftover dialog of a type that no other check here
    // names.
    QCOMPARE(home.findChildren<QDialog*>().size(), 1);
}

void TestImmRoad::quickRoadSpeciesFromTheCard_data()
{
    QTest::addColumn<int>("project");
    QTest::addColumn<QString>("species");
    // Both rows type "马" into the form. Card 19 must replace it with "猫", while card 20 must leave
    // it alone, so the expected species differs although the input is the same.
    QTest::newRow("19 sets cat") << 19 << "猫";
    QTest::newRow("20 keeps the typed horse") << 20 << "马";
}

void TestImmRoad::quickRoadSpeciesFromTheCard()
{
    QFETCH(int, project);
    QFETCH(QString, species);
    ImmRoadBench bench;
    QVERIFY(bench.connectModule());
    QVERIFY(bench.openScanner());
    MainWindow home;
    home.show();
    // The serial follows the project, giving 59 and 60 for the two rows.
    const ImmCodeInfo card = bench.card(project, 40 + project);
    QStringList stuck;
    QStringList countdowns;
    ModalDriver driver(20000);
    driver.press("SelectTestModeDialog", testMode("快速检测"))
        .expect("ImmPatientInformationDialog", fillPatient("Tom", "马"));
    // The patient form was queued just before, because the quick road asks for the patient first.
    // Passing false answers "否" to the offer of another test, so the road ends with this report.
    quickTest(driver, bench, card, stuck, countdowns, false);
    home.MWImmNewCheck();
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    QVERIFY2(stuck.isEmpty(), qPrintable(stuck.join('\n')));
    QCOMPARE(countdowns, QStringList({"00:01"}));
    QCOMPARE(home.findChild<ImmCheckDialog*>()->session().patient.getSpecies(), species);
    // The species is checked in the stored row as well as in the session; for project 19 the row
    // reads "19|猫|Tom|全血".
    QCOMPARE(bench.sqlite("select panelid, patientspecies, name, sampletype from ImmChkResult"),
             QString("%1|%2|Tom|全血").arg(project).arg(species).toUtf8());
}

void TestImmRoad::nextTest_data()
{
    QTest::addColumn<bool>("same");
    QTest::newRow("same patient") << true;
    QTest::newRow("other patient") << false;
}

// The report's "continue quick test" starts the next test once the road
// has ended: the patient kind, then the same screens; the same patient
// keeps the record without a form.
void TestImmRoad::nextTest()
{
    QFETCH(bool, same);
    ImmRoadBench bench;
    QVERIFY(bench.connectModule());
    QVERIFY(bench.openScanner());
    MainWindow home;
    home.show();
    const ImmCodeInfo first = bench.card(7, 51);
    QStringList stuck;
    QStringList countdowns;
    ModalDriver driver(20000);
    driver.press("SelectTestModeDialog", testMode("快速检测"))
        .expect("ImmPatientInformationDialog", fillPatient("Tom", "猫"));
    quickTest(driver, bench, first, stuck, countdowns, true);
    driver.expect("SelectPatienttypeDialog", [&](QWidget* w) {
        UiTest::saveToGallery(w, "immune", "SelectPatienttypeDialog");
        ModalDriver::pressButton(
            w, caption("SelectPatienttypeDialog", same ? "同一宠物" : "其他宠物"));
    });
    // The same patient gets no form, so this step is queued only for the other one; otherwise the
    // driver would be left with a step that no screen answers.
    if (!same)
        driver.expect("ImmPatientInformationDialog", fillPatient("Luna", "猫"));
    // The second card differs from the first in its serial alone, which is enough to tell the two
    // rows apart by panelindex, 51 and 52.
    ImmCodeInfo second = first;
    second.serial = 52;
    quickTest(driver, bench, second, stuck, countdowns, false);
    home.MWImmNewCheck();
    // The second test starts only after the first road has ended, so the end of the script is
    // awaited here instead of being taken for granted when MWImmNewCheck returns.
    QVERIFY2(driver.waitDone(60000), qPrintable(driver.failures().join('\n')));
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    QVERIFY2(stuck.isEmpty(), qPrintable(stuck.join('\n')));
    // Two equal entries show that the second test began a countdown of its own and did not carry
    // on the first.
    QCOMPARE(countdowns, QStringList({"00:01", "00:01"}));
    QTRY_COMPARE(bench.sqlite("select panelindex, name from ImmChkResult order by panelindex"),
                 QByteArray(same ? "51|Tom\n52|Tom" : "51|Tom\n52|Luna"));
    QVERIFY(!TestActivity::immune());
}

// Leaving the run screen ends the road while the test goes on; the immune
// button shows the same screen again, its countdown where it stands, and
// the report still comes.
void TestImmRoad::backAndReopenShowsTheSameCountdown()
{
    ImmRoadBench bench;
    QVERIFY(bench.connectModule());
    QVERIFY(bench.openScanner());
    MainWindow home;
    home.show();
    // Long enough that the test still runs when the screen is shown again.
    const ImmCodeInfo card = bench.card(7, 71, 300);
    QStringList stuck;
    // A QPointer turns null if the dialog is deleted, so the check after the road can tell a
    // hidden screen from a destroyed one.
    QPointer<ImmCheckDialog> left;
    ModalDriver driver(20000);
    driver.press("SelectTestModeDialog", testMode("标准检测"))
        .press("ImmSelectSwatchTypeDialog", caption("ImmSelectSwatchTypeDialog", "血  清"))
        .expect("ImmScanBarcodeDialog", [&](QWidget*) { bench.scan(card); })
        .press("myMessageBox", yes())
        .expect("ImmOutputChipDialog", loadCard(&stuck))
        .expect("ImmPatientInformationDialog", fillPatient("Mimi"))
        .expect("ImmCheckDialog", [&](QWidget* w) {
            // The pointer is stored before the press, since leaving the screen ends the road.
            left = static_cast<ImmCheckDialog*>(w);
            ModalDriver::pressButton(w, caption("ImmCheckDialog", "返 回"));
        });
    home.MWImmNewCheck();
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    QVERIFY(left && !left->isVisible());
    // The walk through the screens and the test itself end separately: here the first is over
    // while the second must still be active.
    QVERIFY(left->walkEnded() && TestActivity::immune());
    // Waiting for two seconds makes a restart visible, because a countdown begun anew on reopening
    // would report less than that.
    QTRY_VERIFY(left->elapsedSeconds() >= 2);

    home.MWImmNewCheck();
    QVERIFY(left->isVisible());
    // The elapsed time is read once and used for both checks: at 2 seconds the screen must show
    // the text for 298.
    const int elapsed = left->elapsedSeconds();
    QVERIFY2(elapsed >= 2 && elapsed < 300, qPrintable(QString::number(elapsed)));
    QCOMPARE(left->remainingText(), RunProgress::countdownText(300 - elapsed));
    // The first driver's script ended with the back button, so the report that comes later needs a
    // driver of its own.
    ModalDriver report(20000);
    report.press("ImmCheckResultDialog", reportIn());
    QVERIFY2(report.waitDone(20000), qPrintable(report.failures().join('\n')));
    QTRY_VERIFY(!TestActivity::immune());
    QCOMPARE(bench.sqlite("select panelindex, name from ImmChkResult"), QByteArray("71|Mimi"));
}

void TestImmRoad::rejectedScreenEndsTheRoad_data()
{
    QTest::addColumn<QString>("screen");
    // The caption's context has its own column because two of the three rows find "返 回" under a
    // name other than the dialog's.
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("button");
    QTest::newRow("test mode") << "SelectTestModeDialog"
                               << "TwoChoiceDialog"
                               << "返 回";
    QTest::newRow("sample type") << "ImmSelectSwatchTypeDialog"
                                 << "ImmSelectSwatchTypeDialog"
                                 << "返 回";
    QTest::newRow("card code") << "ImmScanBarcodeDialog"
                               << "ImmCodeDialog"
                               << "返 回";
}

// A rejected screen ends the road: nothing stays open, no test is under
// way and the next start begins afresh.
void TestImmRoad::rejectedScreenEndsTheRoad()
{
    QFETCH(QString, screen);
    QFETCH(QString, context);
    QFETCH(QString, button);
    ImmRoadBench bench;
    QVERIFY(bench.connectModule());
    QVERIFY(bench.openScanner());
    MainWindow home;
    home.show();
    ModalDriver driver(10000);
    const QString back = caption(context.toLatin1(), button.toUtf8());
    // Each branch answers just the screens that come before the rejected one, so the back button
    // is always the last step of the script.
    if (screen == "SelectTestModeDialog") {
        driver.press(screen, back);
    } else {
        driver.press("SelectTestModeDialog", testMode("标准检测"));
        if (screen == "ImmSelectSwatchTypeDialog")
            driver.press(screen, back);
        else
            driver
                .press("ImmSelectSwatchTypeDialog", caption("ImmSelectSwatchTypeDialog", "血  清"))
                .press(screen, back);
    }
    home.MWImmNewCheck();
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    // A finished script proves that the rejected screen was really reached; a road that stopped
    // earlier would leave steps over.
    QVERIFY(driver.done());
    QVERIFY(!TestActivity::immune());
    QTRY_VERIFY(ModalDriver::openDialogs().isEmpty());
    // No tray command may have reached the module, since all three screens come before the card is
    // loaded.
    QCOMPARE(ImmuneTest::countCommand(bench.module()->frames(), ImmuneProtocol::TrayOut), 0);
}

// The quick road's patient form asks before it cancels, as the run screen
// does: "否" keeps the form and what was typed, "是" ends the road before any
// card is read.
void TestImmRoad::quickCancelAsksFirst()
{
    ImmRoadBench bench;
    QVERIFY(bench.connectModule());
    QVERIFY(bench.openScanner());
    MainWindow home;
    home.show();
    const QString cancel = caption("PatientInformationDialog", "取 消 检 测");
    const QString question =
        caption("ImmPatientInformationDialog", "确定取消检测?确定后检测卡将作废!");
    QStringList asked;
    QPointer<QWidget> form;
    // Builds the handler for one answer. `button` is captured by value because the parameter is
    // gone when the box appears, while `asked` and `question` live in the test itself.
    const auto answer = [&](const char* button) {
        return [&asked, &question, button](QWidget* box) {
            // Only texts containing the question are kept, so a box asking something else adds
            // nothing and the final comparison with two entries fails.
            asked << ModalDriver::texts(box).filter(question);
            UiTest::saveToGallery(box, "immune", "ImmPatientInformationDialog_quickCancel");
            ModalDriver::pressButton(box, caption("myMessageBox", button));
        };
    };
    ModalDriver driver(10000);
    driver.press("SelectTestModeDialog", testMode("快速检测"))
        .expect("ImmPatientInformationDialog",
                [&](QWidget* w) {
                    form = w;
                    QVERIFY(ModalDriver::pressButton(w, cancel));
                })
        .expect("myMessageBox", answer("否"))
        .expect("myMessageBox", answer("是"));
    // The form stays after "否": once it is on top again its cancel is pressed again.
    QTimer again;
    connect(&again, &QTimer::timeout, [&] {
        const QList<QWidget*> open = ModalDriver::openDialogs();
        // The press waits until one question has been answered, the form still exists and no box
        // lies above it. Pressing earlier would reach the form while the first box is still open.
        if (asked.size() == 1 && form && !open.isEmpty() && open.constLast() == form) {
            // The timer stops before the press, so that a tick arriving while the second box is
            // open cannot press cancel again.
            again.stop();
            ModalDriver::pressButton(form, cancel);
        }
    });
    again.start(20);
    home.MWImmNewCheck();
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    QVERIFY(driver.done());
    QCOMPARE(asked, QStringList({question, question}));
    QVERIFY(!TestActivity::immune());
    QTRY_VERIFY(ModalDriver::openDialogs().isEmpty());
    QCOMPARE(ImmuneTest::countCommand(bench.module()->frames(), ImmuneProtocol::TrayOut), 0);
}

// The module holds a test when the program starts: it is taken up at once
// with the recorded start, patient and card, counts down what is left and
// ends in the report, which drops the record.
void TestImmRoad::resumeAtStartUp()
{
    ImmRoadBench bench;
    const ImmCodeInfo card = bench.card(7, 61, 130);
    // The test is placed in the module before the link opens, so it is already there when the
    // program first asks. The numbers agree with the record below: 130 seconds in all, 100 gone,
    // 30 left.
    bench.module()->holdTest(ImmuneProtocol::StateTesting, 7, 30);
    QVERIFY(bench.connectModule());
    const QDateTime now = Clock::now();
    // The milliseconds are cut off because the record keeps whole seconds; otherwise the folder
    // and the stored time could not be compared exactly with `start`.
    const QDateTime start = now.addSecs(-100).addMSecs(-now.time().msec());
    ResultInfo info;
    // The module's id is read from the link, so this must come after connectModule; the record
    // then belongs to the module that holds the test.
    info.machineid = ImmuneComdata::Instance()->machineId.get();
    info.chkdate = qint32(start.toSecsSinceEpoch());
    info.qrcode = SimCodes::immuneCard(card);
    info.species = QStringLiteral("狗");
    info.name = QStringLiteral("Rex");
    info.mastername = QStringLiteral("Li Lei");
    info.id = QStringLiteral("P-17");
    info.age = 730;
    info.sex = QStringLiteral("male");
    info.swatchtype = QStringLiteral("血清");
    QVERIFY(ResultSetIni::Instance()->setDeviceID(info));
    QVERIFY(bench.recorded().contains("name=Rex"));

    // Starting at -1 makes the range check fail if the run screen never sets it.
    int planned = -1;
    QString folder;
    bool resumed = false;
    ModalDriver driver(20000);
    // The driver must be ready before the main window exists, because the resumed road starts
    // without a call to MWImmNewCheck.
    driver
        .expect("ImmCheckDialog",
                [&](QWidget* w) {
                    auto* run = static_cast<ImmCheckDialog*>(w);
                    planned = run->plannedSeconds();
                    folder = run->session().dataFolder;
                    resumed = run->session().resumed;
                })
        .press("ImmCheckResultDialog", reportIn());
    MainWindow home;
    home.show();
    QVERIFY2(driver.waitDone(30000), qPrintable(driver.failures().join('\n')));
    // At most 30 seconds are left, and up to five may pass while the window starts. A run planned
    // from the card's full 130 would fall outside.
    QVERIFY2(planned >= 25 && planned <= 30, qPrintable(QString::number(planned)));
    QCOMPARE(folder, "./ImmTmpData/7#" + start.toString("yyyyMMdd/hhmmss"));
    QVERIFY(resumed);
    // The stored time must be the recorded start, not the moment the test was taken up again.
    QCOMPARE(bench.sqlite("select panelindex, name, mastername, patientspecies, chkdatetime "
                          "from ImmChkResult"),
             "61|Rex|Li Lei|狗|" + start.toString(Qt::ISODate).toUtf8());
    QCOMPARE(bench.recorded(), QByteArray("none"));
}

void TestImmRoad::stateThreeDropsTheRecord()
{
    ImmRoadBench bench;
    ResultInfo info;
    info.machineid = QStringLiteral("IMM1");
    info.chkdate = 1700000000;
    QVERIFY(ResultSetIni::Instance()->setDeviceID(info));
    QVERIFY(bench.recorded().contains("machineid=IMM1"));
    MainWindow home;
    // The slot is called by name, and on the same thread this runs at once, so the record can be
    // checked on the next line. No module is connected: the reported state alone must drop the
    // record.
    QMetaObject::invokeMethod(&home, "getState", Q_ARG(int, ImmuneProtocol::StateCardIn));
    QCOMPARE(bench.recorded(), QByteArray("none"));
}

QTEST_MAIN(TestImmRoad)
#include "tst_immroad.moc"
