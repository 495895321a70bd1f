#include "testroad.h"

#include "bluescanbarcodedialog.h"
#include "cascanbarcodedialog.h"
#include "enginecodedialog.h"
#include "outputchipdialog.h"
#include "scanbarcodedialog.h"
#include "selectcontroltypedialog.h"
#include "selectspeciesdialog.h"
#include "selectswatchtypedialog.h"
#include "selecttestsdialog.h"

#include "calc/testres.h"
#include "config/devicesettingini.h"
#include "instrument/barcodectl.h"
#include "instrument/mcuctl.h"
#include "instrument/qrctrl.h"
#include "instrument/scanenginectl.h"
#include "links/bluetoothconnect.h"
#include "platform/clock.h"
#include "settings/ui/paneltypehelpdialog.h"
#include "widgets/mymessageboxtwo.h"

#include <QCoreApplication>
#include <QSharedPointer>

namespace TestRoad {

namespace {

// Runs a screen that deletes itself on close; true when it was accepted.
bool accepted(QDialog* screen)
{
    return screen->exec() == QDialog::Accepted;
}

void resetCommon()
{
    GlobalVariable::sanalyzeresult.clear();
    GlobalVariable::spatient.clear();
    GlobalVariable::scancel = false;
    GlobalVariable::serror = false;
    GlobalVariable::sfinish = false;
    GlobalVariable::mixok = false;
    GlobalVariable::scalibratesample = false;
    GlobalVariable::temp_state = 0;
    GlobalVariable::spanellotindex = {-1, QString(), 0, QString(), 0};
    GlobalVariable::spatientget.clear();
    GlobalVariable::scontroltype = 0;
    GlobalVariable::isIDwidget = false;
    GlobalVariable::scannertype = 0;
    GlobalVariable::phtest = 0;
    GlobalVariable::gs_mixErrInfo = QString();
    GlobalVariable::gs_bDarkCollect = false;
    GlobalVariable::gs_bWhooleBlood = false;
}

// A retest disc reports only the items the operator picks: two on a
// "fucha2xiang" panel, three on a "fucha3xiang" one. A name holding both
// asks twice and the second choice stands.
bool chooseRetestItems(PreparedRun& run, QWidget* home)
{
    run.tests.clear();
    const std::pair<const char*, int> choosers[] = {{"fucha2xiang", 2}, {"fucha3xiang", 3}};
    for (const auto& [mark, count] : choosers) {
        if (!run.project.name.contains(QLatin1String(mark)))
            continue;
        QSharedPointer<SelectTestsDialog> chooser(new SelectTestsDialog(count, home));
        if (chooser->exec() != QDialog::Accepted)
            return false;
        run.tests = chooser->GetChkedTestList();
    }
    return true;
}

} // namespace

void resetBiochemistry()
{
    resetCommon();
    GlobalVariable::bioexit = false;
}

void resetQC()
{
    resetCommon();
    GlobalVariable::ssampletype = SelectSwatchTypeDialog::SERUM;
}

bool chooseSampleType(QWidget* home)
{
    SampleTypeSelect offered = DeviceSettingIni::Instance()->getSampleTypeSelect();
    if (offered.WholeBlood == 1 && offered.Serum == 0 && offered.Plasma == 0) {
        GlobalVariable::spatient.setSwatchType(
            QCoreApplication::translate("SelectSwatchTypeDialog", "全血"));
        GlobalVariable::ssampletype = SelectSwatchTypeDialog::WHOLE_BLOOD;
        return true;
    }
    return accepted(new SelectSwatchTypeDialog(offered, home));
}

bool scannerFault()
{
    myMessageBoxtwo box(QString(), 1, QString(), QString(), QString(), QString());
    if (GlobalVariable::slanguage == GlobalVariable::CH) {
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
            QCoreApplication::translate(
                "MainWindow", "扫描器异常。外置扫描器请重新插拔扫描器，内置扫描器请重启设备；"),
            1);
    }
    box.settitle(QCoreApplication::translate("MainWindow", "故障码：0302"));
    return box.exec() == 1;
}

QDialog* discCodeScreen(PreparedRun& run, int& ignored, QWidget* home)
{
    if (BarCodeCtl::Instance()->isOpen())
        return new ScanBarcodeDialog(ignored, run.lot, run.project, run.corrections, home);
    if (BluetoothConnect::Instance()->connected)
        return new BlueScanBarcodeDialog(ignored, run.lot, run.project, run.corrections, home);
    if (!QRCtrl::GQRCtrlMap.isEmpty())
        return new CaScanBarcodeDialog(ignored, run.lot, run.project, run.corrections, home);
    if (ScanEngineCtl::Instance()->isOpen())
        return new EnginecodeDialog(ignored, run.lot, run.project, run.corrections, home);
    scannerFault();
    return nullptr;
}

bool readDisc(PreparedRun& run, QWidget* home)
{
    int ignored = 0;
    QDialog* screen = discCodeScreen(run, ignored, home);
    if (!screen || !accepted(screen))
        return false;
    if (!chooseRetestItems(run, home))
        return false;
    if (DravikCode::current().paneltype == 1 &&
        DeviceSettingIni::Instance()->getPanelTypeHelpIsNeed() == 0) {
        PanelTypeHelpDialog help(PanelTypeHelpDialog::Instructions, home);
        help.exec();
    }
    return true;
}

void stampTest(const ProjectInfo& project)
{
    const QDateTime now = Clock::now();
    GlobalVariable::sanalyzeresult.setDateTime(now);
    // Kept relative: every reader maps it, and mapping drops the trailing slash.
    TestRes::sTmpDataPath = QStringLiteral("./TmpData/") + project.name +
                            now.toString(QStringLiteral("#yyyyMMdd")) + QLatin1Char('/') +
                            now.toString(QStringLiteral("hhmmss"));
}

bool loadDisc(GlobalVariable::analyzetype type, QWidget* home)
{
    McuCtl::Instance()->Chamber_Out();
    return accepted(new OutputChipDialog(type, home));
}

bool prepareBiochemistry(QWidget* home, PreparedRun& run)
{
    resetBiochemistry();
    run.type = GlobalVariable::PatientTest;
    if (!chooseSampleType(home))
        return false;
    if (!readDisc(run, home))
        return false;
    if (!accepted(new SelectSpeciesDialog(home)))
        return false;
    stampTest(run.project);
    return loadDisc(run.type, home);
}

bool prepareQC(QWidget* home, PreparedRun& run)
{
    resetQC();
    run.type = GlobalVariable::QCTest;
    if (!accepted(new SelectControlTypeDialog(home)))
        return false;
    if (!readDisc(run, home))
        return false;
    McuCtl::Instance()->Chamber_Out();
    stampTest(run.project);
    return accepted(new OutputChipDialog(run.type, home));
}

} // namespace TestRoad
