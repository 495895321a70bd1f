/*
 * Leads the operator through the modal screens from an emptied session to the loaded disc.
 * prepareBiochemistry and prepareQC pass one PreparedRun from step to step, and the first step
 * that fails ends the road. The order carries data: the reset wipes the session and so comes
 * first, the retest choice and the time stamp use the project handed to the disc-code screen, and
 * the loading screen needs the data folder. The entry checks and walkChain are separate helpers
 * for callers of the roads.
 */
#include "testroad.h"

#include "bluescanbarcodedialog.h"
#include "cascanbarcodedialog.h"
#include "checkdialog.h"
#include "enginecodedialog.h"
#include "outputchipdialog.h"
#include "scanbarcodedialog.h"
#include "selectcontroltypedialog.h"
#include "selectswatchtypedialog.h"
#include "selecttestsdialog.h"

#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "instrument/motorspeedrecord.h"
#include "instrument/scanrouting.h"
#include "platform/clock.h"
#include "run/testsession.h"
#include "screens/selectspeciesdialog.h"
#include "settings/ui/paneltypehelpdialog.h"
#include "shell/getpassword.h"
#include "shell/homeservices.h"
#include "shell/linkedlist.h"
#include "testflow/roaddevices.h"
#include "testflow/testflow.h"
#include "widgets/mymessagebox.h"
#include "widgets/mymessageboxtwo.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QSharedPointer>

namespace TestRoad {

namespace {

// Runs a screen that deletes itself on close; true when it was accepted.
bool accepted(QDialog* screen)
{
    // The result comes back by value, so the screen is not touched after it has closed. Callers
    // must not keep the pointer either.
    return screen->exec() == QDialog::Accepted;
}

// The road's boxes speak in the home screen's words.
class HomeText
{
    // Gives a static tr() that looks texts up in the MainWindow context. Under another context the
    // translations filed there would not be found.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};

// A new test starts from an empty session: no disc yet, a serum sample.
void resetCommon(TestSession& session)
{
    // Everything left by the previous run goes here, so a caller sets its own values, such as the
    // worklist entry, after this call.
    session = TestSession();
    session.disc = {-1, QString(), 0, QString(), 0};
    ScanRouting::reset();
}

// A retest disc reports only the items the operator picks: two on a
// "fucha2xiang" panel, three on a "fucha3xiang" one. A name holding both
// asks twice and the second choice stands.
bool chooseRetestItems(PreparedRun& run, QWidget* home)
{
    // Cleared before the name is looked at, so a disc with neither mark leaves the list empty and
    // a former choice cannot carry over.
    run.tests.clear();
    const std::pair<const char*, int> choosers[] = {{"fucha2xiang", 2}, {"fucha3xiang", 3}};
    for (const auto& [mark, count] : choosers) {
        if (!run.project.name.contains(QLatin1String(mark)))
            continue;
        // The choice is read after exec(), so this screen is held by a shared pointer and freed
        // here instead of going through accepted().
        QSharedPointer<SelectTestsDialog> chooser(new SelectTestsDialog(count, home));
        if (chooser->exec() != QDialog::Accepted)
            return false;
        run.tests = chooser->GetChkedTestList();
    }
    return true;
}

// The disc loading screen; it tells when it collected dark values.
bool loadingScreen(PreparedRun& run, QWidget* home)
{
    auto* screen = new OutputChipDialog(run.type, run.session.record, home);
    screen->setDataFolder(run.session.dataFolder);
    // The lambda holds `run` by reference, so `run` must outlive the screen. The flag is only
    // raised here, never lowered.
    QObject::connect(screen, &OutputChipDialog::darkCollected, [&run] { run.darkCollect = true; });
    return accepted(screen);
}

} // namespace

bool firmwareRefused()
{
    if (RoadDevices::firmwareCurrent())
        return false;
    myMessageBoxtwo box(QString(), 1, QString(), QString(), QString(), QString());
    box.setprompt(HomeText::tr("当前硬件版本1不是最新版，为不影响使用，请前往“系统设置”→“设备信息”"
                               "完成硬件1升级。"),
                  1);
    // Leaving the box with another result gives false, the same answer as current firmware, and
    // the road goes on.
    return box.exec() == 1;
}

bool serviceCodeAccepted(QWidget* home)
{
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    if (InterfaceLanguage::current() != InterfaceLanguage::CH || settings->getMachinetype() != 0 ||
        settings->getCheckerror() != 1)
        return true;
    // One clock reading serves both the time shown and the expected code. With a second reading,
    // time spent at the box could make a right code fail.
    const QDateTime now = Clock::now();
    // Shown as they stand: the code is only given out in Chinese.
    myMessageBoxtwo box(QString(), 1, QStringLiteral("请输入动态密码"),
                        QStringLiteral("联系官微《Vextal客户服务中心》获取"),
                        QStringLiteral("当前时间:%1").arg(now.toString("yyyy-MM-dd hh:mm")),
                        QString(), home);
    box.setLineEditVisible(true);
    box.setpassword();
    // check/error stays 1 on this path, so the next call asks for the code again.
    if (box.exec() != 1)
        return true;
    if (box.lineEdit->text() != getpassword(now)) {
        myMessageBox wrong(QStringLiteral("动态密码错误"), 1, QString());
        wrong.exec();
        return false;
    }
    settings->setCheckerror(0);
    return true;
}

void checkPaper()
{
    const int tips = DeviceSettingIni::Instance()->getPrinttips();
    // Tips values 0 and 1 both allow the prompt. The paper sensor is asked only after the printer
    // is known to be open.
    if (!RoadDevices::thermalPrinterOpen() || (tips != 0 && tips != 1))
        return;
    if (RoadDevices::paperOut()) {
        myMessageBox box(HomeText::tr("纸已用完，请更换打印纸"), 1, QString());
        box.exec();
    }
}

bool codeSourceReady()
{
    return RoadDevices::codeSourceReady(HomeServices::instance().bluetoothConnected);
}

bool codeReaderPresent()
{
    // The fault box appears only when no source is ready. If it is closed without confirming, the
    // road goes on, and discCodeScreen looks for a source once more.
    return codeSourceReady() || !scannerFault();
}

MotorSpeedRecord* newSpeedRecord()
{
    return new MotorSpeedRecord();
}

bool spinForDisc(MotorSpeedRecord* recorder)
{
    return RoadDevices::spinForDisc(recorder);
}

void resetBiochemistry(TestSession& session)
{
    resetCommon(session);
}

void resetForWorklist(TestSession& session, const PatientGet& entry)
{
    resetCommon(session);
    session.worklistEntry = entry;
}

void resetQC(TestSession& session)
{
    resetCommon(session);
    // The QC road has no sample-type screen, so the type is fixed here, after the common reset
    // that would overwrite it.
    session.sampleType = SelectSwatchTypeDialog::SERUM;
}

bool chooseSampleType(QWidget* home, TestSession& session)
{
    SampleTypeSelect offered = DeviceSettingIni::Instance()->getSampleTypeSelect();
    // Whole blood alone (1, 0, 0) needs no question. Serum alone (0, 1, 0) still opens the screen.
    if (offered.WholeBlood == 1 && offered.Serum == 0 && offered.Plasma == 0) {
        // The text is looked up in the dialog's own translation context, since this function
        // stands outside that class.
        session.patient.setSwatchType(
            QCoreApplication::translate("SelectSwatchTypeDialog", "全血"));
        session.sampleType = SelectSwatchTypeDialog::WHOLE_BLOOD;
        return true;
    }
    return accepted(new SelectSwatchTypeDialog(offered, session, home));
}

bool scannerFault()
{
    myMessageBoxtwo box(QString(), 1, QString(), QString(), QString(), QString());
    if (InterfaceLanguage::current() == InterfaceLanguage::CH) {
        // The Chinese contact line is shown as it stands.
        box.setprompt(
            DeviceSettingIni::Instance()->getMachinetype() == 0
                ? QStringLiteral("扫描器异常。外置扫描器请重新插拔扫描器，内置扫描器请重启设备；"
                                 "如以上操作无效，请联系官微《Vextal客户服务中心》")
                : QStringLiteral("扫描器异常。外置扫描器请重新插拔扫描器，内置扫描器请重启设备；"
                                 "如以上操作无效，请联系当地经销商"),
            1);
    } else {
        box.setprompt(
            HomeText::tr("扫描器异常。外置扫描器请重新插拔扫描器，内置扫描器请重启设备；"), 1);
    }
    box.settitle(HomeText::tr("故障码：0302"));
    return box.exec() == 1;
}

QDialog* discCodeScreen(PreparedRun& run, int& ignored, QWidget* home)
{
    TestSession& session = run.session;
    switch (RoadDevices::discCodeSource()) {
    case RoadDevices::CodeSource::SerialScanner:
        return new ScanBarcodeDialog(ignored, run.lot, run.project, run.corrections, session, home);
    case RoadDevices::CodeSource::Bluetooth:
        return new BlueScanBarcodeDialog(ignored, run.lot, run.project, run.corrections, session,
                                         home);
    case RoadDevices::CodeSource::QrCamera:
        return new CaScanBarcodeDialog(ignored, run.lot, run.project, run.corrections, session,
                                       home);
    case RoadDevices::CodeSource::ScanEngine:
        return new EnginecodeDialog(ignored, run.lot, run.project, run.corrections, session, home);
    case RoadDevices::CodeSource::None:
        break;
    }
    // With no screen to return, the operator's answer to the box changes nothing and the caller
    // gets null.
    scannerFault();
    return nullptr;
}

bool readDisc(PreparedRun& run, QWidget* home)
{
    int ignored = 0;
    QDialog* screen = discCodeScreen(run, ignored, home);
    // The null test must come first, because accepted() runs the screen through the pointer.
    if (!screen || !accepted(screen))
        return false;
    if (!chooseRetestItems(run, home))
        return false;
    // The help comes after the code and the item choice, and its result is not used, so closing it
    // cannot end the road.
    if (DravikCode::current().paneltype == 1 &&
        DeviceSettingIni::Instance()->getPanelTypeHelpIsNeed() == 0) {
        PanelTypeHelpDialog help(PanelTypeHelpDialog::Instructions, home);
        help.exec();
    }
    return true;
}

void stampTest(const ProjectInfo& project, TestSession& session)
{
    TestFlow::stampTest(project, session);
}

bool loadDisc(PreparedRun& run, QWidget* home)
{
    RoadDevices::drawerOut();
    return loadingScreen(run, home);
}

void walkChain(LinkedList*& head, const CheckDialog& run)
{
    // The flag is asked anew before each screen, so `run` must stay alive for the whole walk.
    walkChain(head, [&run] { return run.walkEnded(); });
}

void walkChain(LinkedList*& head, const std::function<bool()>& ended)
{
    // With screens A, B, C, accepting A and rejecting B shows A again, so a screen in the chain
    // can run more than once and must not delete itself on close. Rejecting a screen without a
    // predecessor, or accepting the last one, makes `node` null and ends the walk. `ended` is also
    // asked before the first screen.
    for (LinkedList* node = head; node;) {
        if (ended())
            break;
        node = node->dialog->exec() == QDialog::Accepted ? node->next : node->prev;
    }
    while (head) {
        // The successor is read before the node is deleted. `head` is a reference, so the caller's
        // own pointer ends up null.
        LinkedList* next = head->next;
        delete head;
        head = next;
    }
    // These two would otherwise still point at freed nodes when the next chain is built.
    LinkedList::first = nullptr;
    LinkedList::last = nullptr;
}

bool prepareBiochemistry(QWidget* home, PreparedRun& run)
{
    resetBiochemistry(run.session);
    run.type = PatientTest;
    if (!chooseSampleType(home, run.session))
        return false;
    if (!codeReaderPresent() || !readDisc(run, home))
        return false;
    if (!accepted(new SelectSpeciesDialog(run.session.patient, home)))
        return false;
    // Stamped after the operator's last choice, so the test time leaves out the time spent on the
    // screens before. It must precede loadDisc, which passes the data folder on.
    stampTest(run.project, run.session);
    return loadDisc(run, home);
}

bool prepareQC(QWidget* home, PreparedRun& run)
{
    resetQC(run.session);
    run.type = QCTest;
    if (!accepted(new SelectControlTypeDialog(run.session, home)))
        return false;
    if (!codeReaderPresent() || !readDisc(run, home))
        return false;
    // The drawer moves before the time is taken, so loadingScreen is called directly; loadDisc
    // would send the drawer out a second time.
    RoadDevices::drawerOut();
    stampTest(run.project, run.session);
    return loadingScreen(run, home);
}

} // namespace TestRoad
