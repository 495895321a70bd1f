// The immunoassay module on the home screen: its start-up report and the
// points where the immune and biochemistry test roads take over.
#include "mainwindow.h"

#include "config/resultsetini.h"
#include "immune/immunecomdata.h"
#include "instrument/motorctl.h"
#include "selfcheck/selfchkcode.h"
#include "shell/globalvariable.h"
#include "shell/homerules.h"
#include "store/sqliteinterface.h"
#include "testflow/ui/testroad.h"
#include "widgets/mymessagebox.h"

#include <QDebug>

namespace {

// A test road that is not available yet.
void notAvailable(const char* road)
{
    qWarning() << road << "is not available yet";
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

void MainWindow::MWImmNewCheck()
{
    notAvailable("immune test");
}

void MainWindow::getState(int state)
{
    qDebug() << "immune module state" << state;
    notAvailable("resuming an immune test");
}

void MainWindow::newImmcheckDialog()
{
    notAvailable("resuming an immune test");
}

void MainWindow::closeAllCheckdlg()
{
    notAvailable("immune report");
}

void MainWindow::Nexttest()
{
    notAvailable("next immune test");
}
