/*
 * Leads the operator through an immune test, from the choice of mode to the run screen, and starts
 * follow-up and resumed tests. Each route fills the shared session step by step, and openImmuneRun
 * then starts the run from it, so everything the run needs must be in place by then, except the
 * patient of a standard test, who is entered beside the run. The guard flag keeps timer-started
 * roads from opening on top of one that is still on the stack. When a run screen finishes,
 * closeAllCheckdlg either schedules the next quick test or allows a held test to be resumed.
 */
#include "immuneroad.h"

#include "testroad.h"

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
#include "instrument/scanrouting.h"
#include "platform/clock.h"
#include "run/testactivity.h"
#include "screens/patientformhold.h"
#include "shell/immunestation.h"
#include "shell/linkedlist.h"
#include "testflow/roaddevices.h"
#include "testflow/runend.h"
#include "testflow/testflow.h"

#include <QDateTime>
#include <QScopedPointer>

namespace {

// Marks a road as running while it is on the stack.
class RoadGuard
{
public:
    explicit RoadGuard(bool& open) : m_open(open) { m_open = true; }
    // Clears the flag on every way out, early returns included. Left set, it would make Nexttest
    // retry without end and newImmcheckDialog refuse each call.
    ~RoadGuard() { m_open = false; }

private:
    bool& m_open;
};

bool accepted(QDialog* screen)
{
    return screen->exec() == QDialog::Accepted;
}

} // namespace

ImmuneRoad::ImmuneRoad(QWidget* homeScreen, TestFlow& testFlow) : home(homeScreen), flow(testFlow)
{
    // The timer repeats, so newImmcheckDialog is tried at each tick until it can go ahead; it then
    // stops the timer itself.
    connect(&immResumeTimer, &QTimer::timeout, this, &ImmuneRoad::newImmcheckDialog);
}

ImmuneRoad::~ImmuneRoad() = default;

void ImmuneRoad::InsertImmLinkedList(QDialog* dialog)
{
    LinkedList::append(immChain, dialog);
}

// With true the patient is wiped along with the rest of the session; with false the previous
// patient is carried over, which Nexttest needs for a second test on the same animal.
void ImmuneRoad::resetImmuneTest(bool withPatient)
{
    const PatientInfo kept = immSession.patient;
    immSession = TestSession();
    if (!withPatient)
        immSession.patient = kept;
    immSession.disc = {-1, QString(), 0, QString(), 0};
    ScanRouting::reset();
}

void ImmuneRoad::dropHeldTest()
{
    ResultSetIni::Instance()->removeDeviceID();
}

// The card-code screen of the first ready reader, as on the biochemistry
// road; no reader at all ends the road after the scanner-fault box.
bool ImmuneRoad::readImmuneCard()
{
    if (!TestRoad::codeReaderPresent())
        return false;
    QDialog* screen = nullptr;
    switch (RoadDevices::discCodeSource()) {
    case RoadDevices::CodeSource::SerialScanner:
        screen = new ImmScanBarcodeDialog(immSession, home);
        break;
    case RoadDevices::CodeSource::Bluetooth:
        screen = new ImmBlueScanBarcodeDialog(immSession, home);
        break;
    case RoadDevices::CodeSource::QrCamera:
        screen = new ImmCaScanBarcodeDialog(immSession, home);
        break;
    case RoadDevices::CodeSource::ScanEngine:
        screen = new ImmEnginecodeDialog(immSession, home);
        break;
    case RoadDevices::CodeSource::None:
        TestRoad::scannerFault();
        return false;
    }
    return accepted(screen);
}

void ImmuneRoad::stampImmuneTest(const QDateTime& start)
{
    // The folder follows from the card's project index and the start time alone. Index 7 started
    // at 09:05:03 gives ./ImmTmpData/7# with the eight-digit day, then /090503. The same card and
    // start second give the same folder again, so a resumed test must pass its recorded start and
    // not the present time.
    immSession.record.setDateTime(start);
    immSession.dataFolder = QStringLiteral("./ImmTmpData/") +
                            QString::number(immSession.card.projectindex) +
                            start.toString(QStringLiteral("#yyyyMMdd")) + QLatin1Char('/') +
                            start.toString(QStringLiteral("hhmmss"));
}

// Card code, tray, test time and data folder.
bool ImmuneRoad::prepareImmuneRun()
{
    // The tray screen opens only after a card was accepted, and the start time is taken after
    // both, so time spent on these screens does not count.
    if (!readImmuneCard() || !accepted(new ImmOutputChipDialog(home)))
        return false;
    stampImmuneTest(Clock::now());
    return true;
}

// The previous run screen goes once the event loop is back at its level:
// it may still be on the stack beneath the report that ended it.
ImmCheckDialog* ImmuneRoad::openImmuneRun()
{
    // From here on, start() shows the existing run screen instead of beginning another test.
    TestActivity::setImmune(true);
    const std::shared_ptr<ImmuneEnd> end = flow.startImmune(immSession, ImmPatientTest);
    immCheckDialog.reset(new ImmCheckDialog(flow, end, home), &QObject::deleteLater);
    connect(immCheckDialog.data(), &ImmCheckDialog::finished, this, &ImmuneRoad::closeAllCheckdlg);
    return immCheckDialog.data();
}

// The patient form of a quick test, before any card is read; the caller
// decides how long the form lives.
bool ImmuneRoad::askQuickPatient(QScopedPointer<ImmPatientInformationDialog>& patient)
{
    patient.reset(new ImmPatientInformationDialog(immSession.patient, nullptr, home));
    // A guarded pointer, so it turns null by itself when the caller's scoped pointer deletes the
    // form.
    immPatientDialog = patient.data();
    return patient->exec() == QDialog::Accepted;
}

// The patient form beside the run fills the run's own session.
void ImmuneRoad::runImmuneStandard()
{
    if (!accepted(new ImmSelectSwatchTypeDialog(immSession, home)) || !prepareImmuneRun())
        return;
    ImmCheckDialog* run = openImmuneRun();
    ImmuneEnd& end = run->runEnd();
    // Bound to the session held by the run's end, not to immSession: the run already has its own
    // copy, and edits to the road's session would not reach it.
    immPatientDialog = new ImmPatientInformationDialog(end.session().patient, &end, home);
    flow.holdReport(end, PatientFormHold::whileOpen(immPatientDialog, &end));
    // With the run's end as context, the connection goes when the end is destroyed, so the
    // captured reference is not used after that.
    connect(immPatientDialog.data(), &ImmPatientInformationDialog::cancelConfirmed, &end,
            [this, &end] { flow.cancel(end); });
    // No scoped pointer owns this form, so the end of the run screen releases it.
    connect(run, &ImmCheckDialog::finished, immPatientDialog.data(), &QObject::deleteLater);
    immChain = nullptr;
    InsertImmLinkedList(immPatientDialog);
    InsertImmLinkedList(run);
    // The run screen may be deleted during the walk; the guarded pointer then turns null and the
    // walk stops.
    const QPointer<ImmCheckDialog> walked(run);
    TestRoad::walkChain(immChain, [walked] { return !walked || walked->walkEnded(); });
}

// The patient (when asked for) comes first, before any card is read.
void ImmuneRoad::runImmuneQuick()
{
    if (!accepted(new ImmSelectSwatchTypeDialog(immSession, home)) || !prepareImmuneRun())
        return;
    openImmuneRun()->exec();
}

void ImmuneRoad::start()
{
    // Each way out of this method emits roadEnded, to pair with this signal.
    emit roadBegan();
    CalibrationDownload::Instance()->requestCalibrateData(1);
    if (!ImmuneStation::present()) {
        emit roadEnded();
        return;
    }
    if (TestActivity::immune()) {
        if (immCheckDialog)
            immCheckDialog->show();
    } else {
        runFromTestMode();
    }
    emit roadEnded();
}

void ImmuneRoad::runFromTestMode()
{
    RoadGuard road(immRoadOpen);
    immChain = nullptr;
    // Cleared before the session takes its card from the current decoder below, so the test does
    // not begin with the previous card.
    DravikCode::clearCurrentCard();
    resetImmuneTest(true);
    immSession.card = DravikCode::current().imminfo;
    dropHeldTest();
    // A test started by the user withdraws a pending resume. It also moves immRequestedBy off 2,
    // so a test the module reports later waits for the timer.
    immResumePending = false;
    immRequestedBy = 0;
    TestRoad::checkPaper();
    if (!accepted(new SelectTestModeDialog(immSession.immuneMode, home)))
        return;
    if (immSession.immuneMode == 0) {
        runImmuneStandard();
        return;
    }
    // The form stays until the run screen has closed.
    QScopedPointer<ImmPatientInformationDialog> patient;
    if (askQuickPatient(patient))
        runImmuneQuick();
}

void ImmuneRoad::Nexttest()
{
    // Started by a timer: the road whose report asked for it may still be
    // on the stack; it goes first.
    if (immRoadOpen) {
        // Tries again after 1 ms through the event loop, which gives the open road a chance to
        // unwind; waiting here would block it.
        QTimer::singleShot(1, this, &ImmuneRoad::Nexttest);
        return;
    }
    RoadGuard road(immRoadOpen);
    emit roadBegan();
    immChain = nullptr;
    resetImmuneTest(false);
    dropHeldTest();
    immResumePending = false;
    immRequestedBy = 0;
    immSession.immuneMode = 1;
    bool go = accepted(new SelectPatienttypeDialog(immSession.samePatient, home));
    if (go && !immSession.samePatient) {
        // The reset above kept the old patient for the same-patient case; for another one the form
        // must start empty.
        immSession.patient.clear();
        QScopedPointer<ImmPatientInformationDialog> patient;
        go = askQuickPatient(patient);
    }
    if (go)
        runImmuneQuick();
    emit roadEnded();
}

void ImmuneRoad::newImmcheckDialog()
{
    // Reached from the timer and directly from resumeHeldTest. A tick that comes too early changes
    // nothing and leaves the timer running.
    if (!immResumePending || immRoadOpen)
        return;
    RoadGuard road(immRoadOpen);
    emit roadBegan();
    emit immuneButtonEnabled(true);
    immResumePending = false;
    immResumeTimer.stop();
    // Fills the session before openImmuneRun starts the run from it.
    takeUpHeldTest();
    openImmuneRun()->exec();
    emit roadEnded();
}

// The recorded test's card, start and patient, as it was started.
void ImmuneRoad::takeUpHeldTest()
{
    ResultInfo recorded;
    ResultSetIni::Instance()->getDeviceID(recorded);
    TestActivity::setImmune(true);
    // Must come before the fields are filled, since it replaces the whole session.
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
    // Has to follow the card assignment, because the folder name contains the card's project
    // index.
    stampImmuneTest(QDateTime::fromSecsSinceEpoch(recorded.chkdate));
    patient.setSpecies(recorded.species);
    patient.setPetName(recorded.name);
    patient.setMasterName(recorded.mastername);
    patient.setAge(recorded.age);
    patient.setID(recorded.id);
    patient.setSex(recorded.sex);
    immRequestedBy = 1;
}

void ImmuneRoad::resumeHeldTest()
{
    if (!ImmuneStation::present())
        return;
    // With 2, no test has been started yet, so the resume is allowed and tried at once. Otherwise
    // the timer polls until closeAllCheckdlg sets immResumePending at the end of the user's test.
    if (immRequestedBy == 2) {
        immResumePending = true;
        newImmcheckDialog();
        return;
    }
    if (!immResumeTimer.isActive())
        immResumeTimer.start(Clock::scaled(RESUME_STEP_MS));
}

void ImmuneRoad::closeAllCheckdlg()
{
    // Nexttest is deferred because this slot runs while the run screen is still finishing. Without
    // a next test, the flag only permits a resume; the timer or resumeHeldTest must still act on
    // it.
    if (immCheckDialog && immCheckDialog->nextTestAsked())
        QTimer::singleShot(1, this, &ImmuneRoad::Nexttest);
    else
        immResumePending = true;
}
