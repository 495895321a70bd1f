// The hand-over of the test roads to the run screen, and the tests that the
// HTTP control server starts and cancels.
#include "mainwindow.h"

#include "calc/testres.h"
#include "instrument/tempctl.h"
#include "links/vx_lanmanagemodule.h"
#include "platform/clock.h"
#include "run/projectthread.h"
#include "shell/globalvariable.h"
#include "shell/linkedlist.h"
#include "testflow/remotestart.h"
#include "testflow/ui/checkcanceldialog.h"
#include "testflow/ui/checkdialog.h"
#include "testflow/ui/inputlotnodialog.h"
#include "testflow/ui/patientinformationdialog.h"
#include "testflow/ui/testroad.h"

#include <QDebug>

namespace {

// Runs a chain of screens: accepted goes on, rejected goes back; the walk
// ends with the chain or when the report has finished or the run screen
// was left. The nodes are freed afterwards.
void walkChain(LinkedList* head)
{
    for (LinkedList* node = head; node;) {
        if (GlobalVariable::sfinish || GlobalVariable::bioexit)
            break;
        node = node->dialog->exec() == QDialog::Accepted ? node->next : node->prev;
    }
    while (head) {
        LinkedList* next = head->next;
        delete head;
        head = next;
    }
    LinkedList::first = nullptr;
    LinkedList::last = nullptr;
}

} // namespace

void MainWindow::startRun(PreparedRun& run)
{
    if (!CheckPanel()) {
        Stopspeedrecord();
        return;
    }
    GlobalVariable::biocheck = true;
    QSharedPointer<CheckDialog> screen(
        new CheckDialog(run.lot, run.corrections, run.project, run.tests, run.type, this));
    connect(screen.data(), &CheckDialog::trdfinished, this, &MainWindow::Stopspeedrecord);
    if (run.type == GlobalVariable::QCTest) {
        InputLOTNODialog lot(screen->thread(), this);
        connect(screen.data(), &CheckDialog::finished, &lot, &QDialog::close);
        if (lot.exec() == QDialog::Accepted)
            screen->exec();
        return;
    }
    checkDialog = screen;
    // The patient form comes first, while the run goes on; it goes once the
    // run screen has finished with the report.
    auto* patient = new PatientInformationDialog(screen->thread(), this);
    connect(screen.data(), &CheckDialog::finished, patient, &QObject::deleteLater);
    LinkedList* head = nullptr;
    LinkedList::append(head, patient);
    LinkedList::append(head, screen.data());
    walkChain(head);
}

void MainWindow::Slots_StartHttpProject()
{
    if (httpRunOpen) {
        qWarning() << "remote start refused: the previous remote run screen is still open";
        return;
    }
    httpRunThread.reset();
    qInfo() << "PROJECT CLEAR";
    const QString fileName = VX_LanManageModule::Instance()->getProjectInfo().name;
    RemoteStart::Prepared prepared = RemoteStart::prepare(fileName, isQC);
    GlobalVariable::scancel = false;
    GlobalVariable::serror = false;
    GlobalVariable::sfinish = false;
    GlobalVariable::mixok = false;
    GlobalVariable::scalibratesample = false;
    GlobalVariable::temp_state = 0;
    GlobalVariable::isIDwidget = false;
    TestRoad::stampTest(prepared.project);

    const QString qcLot = GlobalVariable::sanalyzeresult.getLotNo();
    GlobalVariable::sanalyzeresult.clear();
    if (isQC)
        GlobalVariable::sanalyzeresult.setLotNo(qcLot);
    QStringList items;
    QSharedPointer<CheckDialog> screen(
        new CheckDialog(prepared.lot, prepared.corrections, prepared.project, items,
                        isQC ? GlobalVariable::QCTest : GlobalVariable::PatientTest, nullptr));
    connect(screen.data(), &CheckDialog::trdfinished, this, &MainWindow::Stopspeedrecord);
    httpRunThread = screen->worker();
    httpRunOpen = true;
    qInfo() << "Step: CheckStart";
    screen->exec();
    qInfo() << "Step: Stay";
    httpRunOpen = false;
    TempCtl::Instance()->SetTemp(36);
}

void MainWindow::Slots_CancelHttpProject()
{
    GlobalVariable::scancel = true;
    if (!httpRunThread)
        return;
    CheckCancelDialog wait(*httpRunThread, nullptr);
    wait.exec();
}
