// The hand-over of the test roads to the run screen, and the tests that the
// HTTP control server starts and cancels.
#include "mainwindow.h"

#include "cloud/calibrationdownload.h"
#include "instrument/motorspeedrecord.h"
#include "links/worklist.h"
#include "run/testactivity.h"
#include "run/testsession.h"
#include "screens/patientformhold.h"
#include "screens/patientinformationdialog.h"
#include "shell/linkedlist.h"
#include "shell/ui/runreports.h"
#include "testflow/runend.h"
#include "testflow/testflow.h"
#include "testflow/ui/checkdialog.h"
#include "testflow/ui/hl7checkdialog.h"
#include "testflow/ui/inputlotnodialog.h"
#include "testflow/ui/testroad.h"
#include "update/updateprompts.h"
#include "widgets/mymessagebox.h"
#include "widgets/mymessageboxtwo.h"

#include <QDebug>

// Carries a test from the button press to its run screen and shows the runs started remotely. The
// button roads check that a test may start, silence the notice line and prompts, prepare a run and
// pass it to handOver, which has the test flow start it. QC runs ask for the control lot first,
// other runs for the patient. The run object is shared with the screens, and the notice line
// restarts when the road returns.
void MainWindow::handOver(PreparedRun& run)
{
    if (speedRecord)
        speedRecord->setRunFolder(run.session.dataFolder);
    if (!CheckPanel()) {
        // No run screen exists yet whose trdfinished signal could stop the recording, so it is
        // stopped by hand.
        Stopspeedrecord();
        return;
    }
    // Set before the run starts, as both test buttons read this flag to avoid preparing a second
    // run.
    TestActivity::setBiochemistry(true);
    const std::shared_ptr<BiochemistryEnd> end = flow.startBiochemistry(run);
    QSharedPointer<CheckDialog> screen(new CheckDialog(flow, end, this));
    connect(screen.data(), &CheckDialog::trdfinished, this, &MainWindow::Stopspeedrecord);
    // Holds a plain pointer so that the connection does not prolong the run's life. The run is
    // also the context object of the connections, so Qt drops them when it is destroyed.
    const auto cancel = [this, run = end.get()] { flow.cancel(*run); };
    if (run.type == QCTest) {
        InputLOTNODialog lot(*end, end->session().record, this);
        connect(&lot, &InputLOTNODialog::cancelConfirmed, end.get(), cancel);
        // A run that finishes while the lot is still being asked closes the box. That is not an
        // acceptance, so the run screen is not executed afterwards.
        connect(screen.data(), &CheckDialog::finished, &lot, &QDialog::close);
        if (lot.exec() == QDialog::Accepted)
            screen->exec();
        return;
    }
    checkDialog = screen;
    // The patient form comes first, while the run goes on; it goes once the
    // run screen has finished with the report, which waits for it.
    auto* patient = new PatientInformationDialog(*end, end->session().patient, this);
    flow.holdReport(*end, PatientFormHold::whileOpen(patient, end.get()));
    connect(patient, &PatientInformationDialog::cancelConfirmed, end.get(), cancel);
    connect(patient, &PatientInformationDialog::patientConfirmed, end.get(),
            [this, run = end.get()](const PatientInfo& typed) { flow.takePatient(*run, typed); });
    connect(screen.data(), &CheckDialog::finished, patient, &QObject::deleteLater);
    bioChain = nullptr;
    // The order of these two calls puts the patient form ahead of the run screen in the chain.
    InsertLinkedList(patient);
    InsertLinkedList(screen.data());
    TestRoad::walkChain(bioChain, *screen);
}

void MainWindow::connectTestFlow()
{
    RunReports::follow(flow);
    connect(&flow, &TestFlow::remoteRunStarted, this, &MainWindow::showRemoteRun);
}

LinkedList* MainWindow::InsertLinkedList(QDialog* dialog)
{
    return LinkedList::append(bioChain, dialog);
}

// Stops the notice line and the update prompts for the road.
void MainWindow::beginRoad()
{
    noticeTimer.stop();
    updatePrompts->mute();
}

// A refusal by the firmware check returns before beginRoad, so the notice line keeps running; each
// later exit has to restart it. Waiting worklist entries come first, even during a test. Otherwise
// a running test gets its screen back, and only an idle device prepares a new run.
void MainWindow::MWBioNewCheck()
{
    if (TestRoad::firmwareRefused())
        return;
    beginRoad();
    if (!TestRoad::serviceCodeAccepted(this)) {
        noticeTimer.start();
        return;
    }
    CalibrationDownload::Instance()->requestCalibrateData(0);
    if (!Worklist::Instance()->isEmpty()) {
        QSharedPointer<HL7CheckDialog> worklist(new HL7CheckDialog(flow, this));
        worklist->exec();
    } else if (TestActivity::biochemistry()) {
        // handOver stores the screen here only for patient runs, so the pointer may be null.
        if (checkDialog)
            checkDialog->show();
    } else {
        TestRoad::checkPaper();
        PreparedRun run;
        if (TestRoad::prepareBiochemistry(this, run))
            handOver(run);
    }
    noticeTimer.start();
}

void MainWindow::MWQCChk()
{
    if (TestRoad::firmwareRefused())
        return;
    beginRoad();
    // A running test of either sort blocks QC, whereas the biochemistry button brings a running
    // test's screen back.
    if (TestActivity::biochemistry() || TestActivity::immune()) {
        myMessageBox busy(tr("检测进行中，无法做质控"), 1, QString());
        busy.exec();
        noticeTimer.start();
        return;
    }
    myMessageBoxtwo confirm(tr("确认进行质控检测？"), 2, tr("如做生化检测请返回主界面"), QString(),
                            QString(), QString());
    if (confirm.exec() == 1) {
        CalibrationDownload::Instance()->requestCalibrateData(0);
        PreparedRun run;
        if (TestRoad::prepareQC(this, run))
            handOver(run);
    }
    noticeTimer.start();
}

// The new run's screen is not opened here: the flow reports the run through remoteRunStarted,
// which leads to showRemoteRun.
void MainWindow::Slots_StartHttpProject()
{
    flow.startRemote();
}

// The PC's run is shown as any other while it goes on; the flow finishes
// its record, whether or not this screen is still open.
void MainWindow::showRemoteRun(const std::shared_ptr<BiochemistryEnd>& run)
{
    if (speedRecord)
        speedRecord->setRunFolder(run->session().dataFolder);
    // Has no parent and is kept in no member, so the delete-on-close attribute is what frees it.
    auto* screen = new CheckDialog(flow, run, nullptr);
    screen->setAttribute(Qt::WA_DeleteOnClose);
    connect(screen, &CheckDialog::trdfinished, this, &MainWindow::Stopspeedrecord);
    screen->show();
}

void MainWindow::Slots_CancelHttpProject()
{
    flow.cancelRemote();
}
