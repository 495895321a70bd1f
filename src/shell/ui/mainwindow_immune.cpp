// The immunoassay module on the home screen: its start-up report and the
// points where the immune and biochemistry test roads take over.
#include "mainwindow.h"

#include "cloud/calibrationdownload.h"
#include "config/resultsetini.h"
#include "disc/dravikcode.h"
#include "immune/immcardcheck.h"
#include "immune/ui/immbluescanbarcodedialog.h"
#include "immune/ui/immcascanbarcodedialog.h"
#include "immune/ui/immcheckdialog.h"
#include "immune/ui/immenginecodedialog.h"
#include "immune/ui/immoutputchipdialog.h"
#include "immune/ui/immpatientinformationdialog.h"
#include "immune/ui/immscanbarcodedialog.h"
#include "immune/ui/immselectswatchtypedialog.h"
#include "immune/ui/selectpatienttypedialog.h"
#include "immune/ui/selecttestmodedialog.h"
#include "instrument/barcodectl.h"
#include "instrument/immunecomdata.h"
#include "instrument/motorctl.h"
#include "instrument/qrctrl.h"
#include "instrument/scanenginectl.h"
#include "instrument/scanrouting.h"
#include "links/bluetoothconnect.h"
#include "platform/clock.h"
#include "run/testactivity.h"
#include "run/testsession.h"
#include "selfcheck/selfchkcode.h"
#include "shell/homerules.h"
#include "shell/linkedlist.h"
#include "store/sqliteinterface.h"
#include "testflow/ui/testroad.h"
#include "update/autoupdateinstance.h"
#include "widgets/mymessagebox.h"

#include <QDebug>

namespace {

// Marks an immune road as running while it is on the stack.
class RoadGuard
{
public:
    explicit RoadGuard(bool& open) : m_open(open) { m_open = true; }
    ~RoadGuard() { m_open = false; }

private:
    bool& m_open;
};

bool accepted(QDialog* screen)
{
    return screen->exec() == QDialog::Accepted;
}

} // namespace

void MainWindow::Geterrcode(QString err)
{
    SetImmShow(true);
    if (err == QLatin1String("0000"))
        immuneWell();
    else
        immuneFault(err);
    repaint();
}

// A well module may still hold the test that was running when the program
// ended; the immune button waits for its state answer then.
void MainWindow::immuneWell()
{
    immselfchk_code = 0;
    ResultInfo running;
    ResultSetIni::Instance()->getDeviceID(running);
    ImmuneComdata* immune = ImmuneComdata::Instance();
    if (running.chkdate == 0 || running.machineid != immune->machineId.get()) {
        SetImmShow(true);
        return;
    }
    SetImmShow(false);
    connect(immune, &ImmuneComdata::getstate, this, &MainWindow::getState, Qt::UniqueConnection);
    immune->GetState();
    immWaitTimer.start();
}

// Each report is stored and announced under the code the module sent; the
// fault line names only the codes it knows.
void MainWindow::immuneFault(const QString& err)
{
    const int known = HomeRules::immuneCodeOf(err);
    if (known != 0) {
        immselfchk_code = known;
        immselfchk_summary = err;
    }
    SetImmShow(false);
    bool hex = false;
    const int received = err.toInt(&hex, 16);
    qWarning() << "immune module start-up fault" << err;
    SqliteInterface::Instance()->insertImmMachineErrData({hex ? received : 0, err});
    myMessageBox box(tr("免疫设备开机报错") + err, 1, QString());
    box.exec();
}

void MainWindow::InsertImmLinkedList(QDialog* dialog)
{
    LinkedList::append(immChain, dialog);
}

void MainWindow::resetImmuneTest(bool withPatient)
{
    const PatientInfo kept = immSession.patient;
    immSession = TestSession();
    if (!withPatient)
        immSession.patient = kept;
    immSession.disc = {-1, QString(), 0, QString(), 0};
    ScanRouting::reset();
}

// The card-code screen of the first ready source, as on the biochemistry
// road; no source at all ends the road after the scanner-fault box.
bool MainWindow::readImmuneCard()
{
    if (!TestRoad::codeReaderPresent())
        return false;
    QDialog* screen = nullptr;
    if (BarCodeCtl::Instance()->isOpen())
        screen = new ImmScanBarcodeDialog(immSession, this);
    else if (BluetoothConnect::Instance()->connectState)
        screen = new ImmBlueScanBarcodeDialog(immSession, this);
    else if (!QRCtrl::GQRCtrlMap.isEmpty())
        screen = new ImmCaScanBarcodeDialog(immSession, this);
    else if (ScanEngineCtl::Instance()->isOpen())
        screen = new ImmEnginecodeDialog(immSession, this);
    if (!screen) {
        TestRoad::scannerFault();
        return false;
    }
    return accepted(screen);
}

void MainWindow::stampImmuneTest(const QDateTime& start)
{
    immSession.record.setDateTime(start);
    immSession.dataFolder = QStringLiteral("./ImmTmpData/") +
                            QString::number(immSession.card.projectindex) +
                            start.toString(QStringLiteral("#yyyyMMdd")) + QLatin1Char('/') +
                            start.toString(QStringLiteral("hhmmss"));
}

// Card code, tray, test time and data folder.
bool MainWindow::prepareImmuneRun()
{
    if (!readImmuneCard() || !accepted(new ImmOutputChipDialog(this)))
        return false;
    stampImmuneTest(Clock::now());
    return true;
}

// The previous run screen goes once the event loop is back at its level:
// it may still be on the stack beneath the report that ended it.
ImmCheckDialog* MainWindow::openImmuneRun()
{
    TestActivity::setImmune(true);
    immCheckDialog.reset(new ImmCheckDialog(immSession, ImmPatientTest, this),
                         &QObject::deleteLater);
    connect(immCheckDialog.data(), &ImmCheckDialog::finished, this, &MainWindow::closeAllCheckdlg);
    return immCheckDialog.data();
}

// The patient form beside the run fills the run's own session.
void MainWindow::runImmuneStandard()
{
    if (!accepted(new ImmSelectSwatchTypeDialog(immSession, this)) || !prepareImmuneRun())
        return;
    ImmCheckDialog* run = openImmuneRun();
    immPatientDialog =
        new ImmPatientInformationDialog(run->session().patient, &run->thread(), this);
    run->setPatientForm(immPatientDialog);
    connect(immPatientDialog.data(), &ImmPatientInformationDialog::cancelConfirmed, run,
            &ImmCheckDialog::markCancelled);
    connect(run, &ImmCheckDialog::finished, immPatientDialog.data(), &QObject::deleteLater);
    immChain = nullptr;
    InsertImmLinkedList(immPatientDialog);
    InsertImmLinkedList(run);
    const QPointer<ImmCheckDialog> walked(run);
    TestRoad::walkChain(immChain, [walked] { return !walked || walked->walkEnded(); });
}

// The patient (when asked for) comes first, before any card is read.
void MainWindow::runImmuneQuick()
{
    if (!accepted(new ImmSelectSwatchTypeDialog(immSession, this)) || !prepareImmuneRun())
        return;
    openImmuneRun()->exec();
}

void MainWindow::MWImmNewCheck()
{
    beginRoad();
    CalibrationDownload::Instance()->requestCalibrateData(1);
    ImmuneComdata* immune = ImmuneComdata::Instance();
    if (!immune->isOpen()) {
        noticeTimer.start();
        return;
    }
    if (TestActivity::immune()) {
        if (immCheckDialog)
            immCheckDialog->show();
        noticeTimer.start();
        return;
    }
    RoadGuard road(immRoadOpen);
    immChain = nullptr;
    DravikCode::clearCurrentCard();
    resetImmuneTest(true);
    immSession.card = DravikCode::current().imminfo;
    ResultSetIni::Instance()->removeDeviceID();
    immResumePending = false;
    immRequestedBy = 0;
    TestRoad::checkPaper();
    if (accepted(new SelectTestModeDialog(immSession.immuneMode, this))) {
        if (immSession.immuneMode == 0) {
            runImmuneStandard();
        } else {
            QScopedPointer<ImmPatientInformationDialog> patient(
                new ImmPatientInformationDialog(immSession.patient, nullptr, this));
            immPatientDialog = patient.data();
            if (patient->exec() == QDialog::Accepted)
                runImmuneQuick();
        }
    }
    noticeTimer.start();
}

void MainWindow::Nexttest()
{
    // Started by a timer: the road whose report asked for it may still be
    // on the stack; it goes first.
    if (immRoadOpen) {
        QTimer::singleShot(1, this, &MainWindow::Nexttest);
        return;
    }
    RoadGuard road(immRoadOpen);
    noticeTimer.stop();
    immChain = nullptr;
    resetImmuneTest(false);
    ResultSetIni::Instance()->removeDeviceID();
    immResumePending = false;
    immRequestedBy = 0;
    immSession.immuneMode = 1;
    bool go = accepted(new SelectPatienttypeDialog(immSession.samePatient, this));
    if (go && !immSession.samePatient) {
        immSession.patient.clear();
        QScopedPointer<ImmPatientInformationDialog> patient(
            new ImmPatientInformationDialog(immSession.patient, nullptr, this));
        immPatientDialog = patient.data();
        go = patient->exec() == QDialog::Accepted;
    }
    if (go)
        runImmuneQuick();
    noticeTimer.start();
}

void MainWindow::newImmcheckDialog()
{
    if (!immResumePending || immRoadOpen)
        return;
    RoadGuard road(immRoadOpen);
    noticeTimer.stop();
    SetImmShow(true);
    immResumePending = false;
    immResumeTimer.stop();
    ResultInfo recorded;
    ResultSetIni::Instance()->getDeviceID(recorded);

    TestActivity::setImmune(true);
    resetImmuneTest(true);
    DravikCode decoder;
    QByteArray scanned = recorded.qrcode;
    decoder.setCodes_ImmQR(scanned);
    DravikCode::setCurrentCard(decoder);
    immSession.card = decoder.imminfo;
    immSession.resumed = true;
    immSession.record.qrcode = recorded.qrcode;
    immSession.disc = ImmCardCheck::identityOf(immSession.card);
    PatientInfo& patient = immSession.patient;
    patient.setSwatchType(recorded.swatchtype);
    stampImmuneTest(QDateTime::fromSecsSinceEpoch(recorded.chkdate));
    patient.setSpecies(recorded.species);
    patient.setPetName(recorded.name);
    patient.setMasterName(recorded.mastername);
    patient.setAge(recorded.age);
    patient.setID(recorded.id);
    patient.setSex(recorded.sex);
    immRequestedBy = 1;
    openImmuneRun()->exec();
    noticeTimer.start();
}

void MainWindow::getState(int state)
{
    immWaitTimer.stop();
    SetImmShow(true);
    if (state != ImmuneProtocol::StateTesting && state != ImmuneProtocol::StateResultWaiting) {
        ResultSetIni::Instance()->removeDeviceID();
        return;
    }
    SetImmShow(false);
    disconnect(autoUpdateInstance::Instance(), &autoUpdateInstance::Signals_findNewVersion, this,
               &MainWindow::Slots_findNewVersion);
    if (!ImmuneComdata::Instance()->isOpen())
        return;
    if (immRequestedBy == 2) {
        immResumePending = true;
        newImmcheckDialog();
        return;
    }
    if (!immResumeTimer.isActive())
        immResumeTimer.start(Clock::scaled(1000));
}

void MainWindow::closeAllCheckdlg()
{
    if (immCheckDialog && immCheckDialog->nextTestAsked())
        QTimer::singleShot(1, this, &MainWindow::Nexttest);
    else
        immResumePending = true;
}
