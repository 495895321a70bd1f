// The hand-over of the test roads to the run screen, and the tests that the
// HTTP control server starts and cancels.
#include "mainwindow.h"

#include "cloud/calibrationdownload.h"
#include "instrument/motorspeedrecord.h"
#include "links/worklist.h"
#include "run/projectthread.h"
#include "run/testactivity.h"
#include "run/testsession.h"
#include "screens/checkcanceldialog.h"
#include "screens/patientformhold.h"
#include "screens/patientinformationdialog.h"
#include "shell/linkedlist.h"
#include "testflow/runend.h"
#include "shell/ui/runreports.h"
#include "testflow/ui/checkdialog.h"
#include "testflow/ui/hl7checkdialog.h"
#include "testflow/ui/inputlotnodialog.h"
#include "testflow/ui/testroad.h"
#include "update/updateprompts.h"
#include "widgets/mymessagebox.h"
#include "widgets/mymessageboxtwo.h"

#include <QDebug>

void MainWindow::startRun(PreparedRun& run)
{
    if (speedRecord)
        speedRecord->setRunFolder(run.session.dataFolder);
    if (!CheckPanel()) {
        Stopspeedrecord();
        return;
    }
    TestActivity::setBiochemistry(true);
    const std::shared_ptr<BiochemistryEnd> end = BiochemistryEnd::startRun(run);
    RunReports::follow(*end);
    QSharedPointer<CheckDialog> screen(new CheckDialog(end, this));
    connect(screen.data(), &CheckDialog::trdfinished, this, &MainWindow::Stopspeedrecord);
    if (run.type == QCTest) {
        InputLOTNODialog lot(*end->worker(), end->session().record, this);
        connect(&lot, &InputLOTNODialog::cancelConfirmed, end.get(), &RunEnd::cancel);
        connect(screen.data(), &CheckDialog::finished, &lot, &QDialog::close);
        if (lot.exec() == QDialog::Accepted)
            screen->exec();
        return;
    }
    checkDialog = screen;
    // The patient form comes first, while the run goes on; it goes once the
    // run screen has finished with the report, which waits for it.
    auto* patient = new PatientInformationDialog(*end->worker(), end->session().patient, this);
    end->setHold(PatientFormHold::whileOpen(patient, end.get()));
    connect(patient, &PatientInformationDialog::cancelConfirmed, end.get(), &RunEnd::cancel);
    connect(screen.data(), &CheckDialog::finished, patient, &QObject::deleteLater);
    bioChain = nullptr;
    InsertLinkedList(patient);
    InsertLinkedList(screen.data());
    TestRoad::walkChain(bioChain, *screen);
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
        QSharedPointer<HL7CheckDialog> worklist(new HL7CheckDialog(this));
        connect(worklist.data(), &HL7CheckDialog::runStarted, this,
                [](BiochemistryEnd* run) { RunReports::follow(*run); });
        worklist->exec();
    } else if (TestActivity::biochemistry()) {
        if (checkDialog)
            checkDialog->show();
    } else {
        TestRoad::checkPaper();
        PreparedRun run;
        if (TestRoad::prepareBiochemistry(this, run))
            startRun(run);
    }
    noticeTimer.start();
}

void MainWindow::MWQCChk()
{
    if (TestRoad::firmwareRefused())
        return;
    beginRoad();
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
            startRun(run);
    }
    noticeTimer.start();
}

void MainWindow::Slots_StartHttpProject()
{
    RemoteStart::Prepared prepared;
    if (!remoteRun.prepare(isQC, prepared))
        return;
    TestSession& session = prepared.session;
    TestRoad::stampTest(prepared.project, session);
    if (speedRecord)
        speedRecord->setRunFolder(session.dataFolder);
    remoteRun.stamped(session.record);
    // No loading screen on this road (no dark values were collected) and no
    // retest items chosen.
    PreparedRun run;
    run.session = session;
    run.lot = prepared.lot;
    run.project = prepared.project;
    run.corrections = prepared.corrections;
    run.type = isQC ? QCTest : PatientTest;
    const std::shared_ptr<BiochemistryEnd> end = BiochemistryEnd::startRun(run);
    RunReports::follow(*end);
    // A cancel once the end has gone finds the record finished: nothing to do.
    remoteRun.began(end->worker(), [owner = std::weak_ptr<BiochemistryEnd>(end)] {
        if (const std::shared_ptr<BiochemistryEnd> live = owner.lock())
            live->cancel();
    });
    // The PC's run is shown as any other; the record is finished by its end.
    QSharedPointer<CheckDialog> screen(new CheckDialog(end, nullptr));
    connect(screen.data(), &CheckDialog::trdfinished, this, &MainWindow::Stopspeedrecord);
    qInfo() << "Step: CheckStart";
    screen->exec();
    qInfo() << "Step: Stay";
    remoteRun.ended();
}

void MainWindow::Slots_CancelHttpProject()
{
    ProjectThread* worker = remoteRun.cancel();
    if (!worker)
        return;
    CheckCancelDialog wait(*worker, nullptr);
    wait.exec();
}
