// The immunoassay module on the home screen: its start-up report and the
// points where the immune and biochemistry test roads take over.
#include "mainwindow.h"

#include "calc/calibrateinfo.h"
#include "config/resultsetini.h"
#include "immune/immcardcheck.h"
#include "immune/immunecomdata.h"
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
#include "instrument/motorctl.h"
#include "instrument/qrctrl.h"
#include "instrument/scanenginectl.h"
#include "instrument/scanrouting.h"
#include "links/bluetoothconnect.h"
#include "platform/clock.h"
#include "run/dravikcode.h"
#include "selfcheck/selfchkcode.h"
#include "shell/globalvariable.h"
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
    GlobalVariable::immsanalyzeresult.clear();
    if (withPatient)
        GlobalVariable::immspatient.clear();
    GlobalVariable::immscancel = false;
    GlobalVariable::immsfinish = false;
    GlobalVariable::immexit = false;
    GlobalVariable::immserror = false;
    GlobalVariable::immresultvec = QVector<quint32>();
    GlobalVariable::immspanellotindex = {-1, QString(), 0, QString(), 0};
    ScanRouting::reset();
}

// The card-code screen of the first ready source, as on the biochemistry
// road; no source at all ends the road after the scanner-fault box.
bool MainWindow::readImmuneCard(ImmCodeInfo& code)
{
    if (!TestRoad::codeReaderPresent())
        return false;
    QDialog* screen = nullptr;
    if (BarCodeCtl::Instance()->isOpen())
        screen = new ImmScanBarcodeDialog(code, this);
    else if (BluetoothConnect::Instance()->connectState)
        screen = new ImmBlueScanBarcodeDialog(code, this);
    else if (!QRCtrl::GQRCtrlMap.isEmpty())
        screen = new ImmCaScanBarcodeDialog(code, this);
    else if (ScanEngineCtl::Instance()->isOpen())
        screen = new ImmEnginecodeDialog(code, this);
    if (!screen) {
        TestRoad::scannerFault();
        return false;
    }
    return accepted(screen);
}

void MainWindow::stampImmuneTest(const ImmCodeInfo& code, const QDateTime& start)
{
    GlobalVariable::immsanalyzeresult.setDateTime(start);
    GlobalVariable::immTmpDataPath = QStringLiteral("./ImmTmpData/") +
                                     QString::number(code.projectindex) +
                                     start.toString(QStringLiteral("#yyyyMMdd")) +
                                     QLatin1Char('/') + start.toString(QStringLiteral("hhmmss"));
}

// Card code, tray, test time and data folder.
bool MainWindow::prepareImmuneRun(ImmCodeInfo& code)
{
    if (!readImmuneCard(code) || !accepted(new ImmOutputChipDialog(this)))
        return false;
    stampImmuneTest(code, Clock::now());
    return true;
}

// The previous run screen goes once the event loop is back at its level:
// it may still be on the stack beneath the report that ended it.
ImmCheckDialog* MainWindow::openImmuneRun(const ImmCodeInfo& code)
{
    GlobalVariable::immcheck = true;
    immCheckDialog.reset(new ImmCheckDialog(code, GlobalVariable::ImmPatientTest, this),
                         &QObject::deleteLater);
    connect(immCheckDialog.data(), &ImmCheckDialog::finished, this, &MainWindow::closeAllCheckdlg);
    return immCheckDialog.data();
}

void MainWindow::runImmuneStandard(ImmCodeInfo& code)
{
    if (!accepted(new ImmSelectSwatchTypeDialog(this)) || !prepareImmuneRun(code))
        return;
    ImmCheckDialog* run = openImmuneRun(code);
    immPatientDialog = new ImmPatientInformationDialog(code, &run->thread(), this);
    run->setPatientForm(immPatientDialog);
    connect(run, &ImmCheckDialog::finished, immPatientDialog.data(), &QObject::deleteLater);
    immChain = nullptr;
    InsertImmLinkedList(immPatientDialog);
    InsertImmLinkedList(run);
    TestRoad::walkChain(immChain,
                        [] { return GlobalVariable::immsfinish || GlobalVariable::immexit; });
}

// The patient (when asked for) comes first, before any card is read.
void MainWindow::runImmuneQuick(ImmCodeInfo& code)
{
    if (!accepted(new ImmSelectSwatchTypeDialog(this)) || !prepareImmuneRun(code))
        return;
    openImmuneRun(code)->exec();
}

void MainWindow::MWImmNewCheck()
{
    beginRoad();
    CalibrateInfo::Instance()->requestCalibrateData(1);
    ImmuneComdata* immune = ImmuneComdata::Instance();
    if (!immune->isOpen()) {
        noticeTimer.start();
        return;
    }
    if (GlobalVariable::immcheck) {
        if (immCheckDialog)
            immCheckDialog->show();
        noticeTimer.start();
        return;
    }
    RoadGuard road(immRoadOpen);
    immChain = nullptr;
    DravikCode::clearCurrentCard();
    ImmCodeInfo code = DravikCode::current().imminfo;
    resetImmuneTest(true);
    ResultSetIni::Instance()->removeDeviceID();
    immResumePending = false;
    GlobalVariable::gs_immtest = 0;
    GlobalVariable::immtestmode = 0;
    GlobalVariable::immsamepatient = false;
    GlobalVariable::immnexttest = false;
    TestRoad::checkPaper();
    if (accepted(new SelectTestModeDialog(this))) {
        if (GlobalVariable::immtestmode == 0) {
            runImmuneStandard(code);
        } else {
            QScopedPointer<ImmPatientInformationDialog> patient(
                new ImmPatientInformationDialog(code, nullptr, this));
            immPatientDialog = patient.data();
            if (patient->exec() == QDialog::Accepted)
                runImmuneQuick(code);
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
    ImmCodeInfo code;
    resetImmuneTest(false);
    ResultSetIni::Instance()->removeDeviceID();
    immResumePending = false;
    GlobalVariable::gs_immtest = 0;
    GlobalVariable::immsamepatient = false;
    GlobalVariable::immtestmode = 1;
    GlobalVariable::immnexttest = false;
    bool go = accepted(new SelectPatienttypeDialog(this));
    if (go && !GlobalVariable::immsamepatient) {
        GlobalVariable::immspatient.clear();
        QScopedPointer<ImmPatientInformationDialog> patient(
            new ImmPatientInformationDialog(code, nullptr, this));
        immPatientDialog = patient.data();
        go = patient->exec() == QDialog::Accepted;
    }
    if (go)
        runImmuneQuick(code);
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

    GlobalVariable::immcheck = true;
    resetImmuneTest(true);
    GlobalVariable::immnexttest = false;
    GlobalVariable::immtestmode = 0;
    GlobalVariable::immsamepatient = false;
    DravikCode decoder;
    QByteArray scanned = recorded.qrcode;
    decoder.setCodes_ImmQR(scanned);
    DravikCode::setCurrentCard(decoder);
    const ImmCodeInfo code = decoder.imminfo;
    GlobalVariable::immsanalyzeresult.qrcode = recorded.qrcode;
    GlobalVariable::immspanellotindex = ImmCardCheck::identityOf(code);
    PatientInfo& patient = GlobalVariable::immspatient;
    patient.setSwatchType(recorded.swatchtype);
    stampImmuneTest(code, QDateTime::fromSecsSinceEpoch(recorded.chkdate));
    patient.setSpecies(recorded.species);
    patient.setPetName(recorded.name);
    patient.setMasterName(recorded.mastername);
    patient.setAge(recorded.age);
    patient.setID(recorded.id);
    patient.setSex(recorded.sex);
    GlobalVariable::gs_immtest = 1;
    openImmuneRun(code)->exec();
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
    if (GlobalVariable::gs_immtest == 2) {
        immResumePending = true;
        newImmcheckDialog();
        return;
    }
    if (!immResumeTimer.isActive())
        immResumeTimer.start(Clock::scaled(1000));
}

void MainWindow::closeAllCheckdlg()
{
    if (GlobalVariable::immnexttest)
        QTimer::singleShot(1, this, &MainWindow::Nexttest);
    else
        immResumePending = true;
}
