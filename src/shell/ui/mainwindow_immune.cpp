// The immunoassay module on the home screen: its start-up report, its state
// answer and the hand-over to the immune test road.
#include "mainwindow.h"

#include "config/resultsetini.h"
#include "instrument/immuneprotocol.h"
#include "selfcheck/selfchkcode.h"
#include "shell/immunestation.h"
#include "testflow/ui/immuneroad.h"
#include "update/updateprompts.h"
#include "widgets/mymessagebox.h"

#include <QDebug>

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
// ended; the immune button waits for its state answer then. On a first start
// no record is kept, and the store (whose making writes its file) is left to
// the first test.
void MainWindow::immuneWell()
{
    immselfchk_code = 0;
    ResultInfo running;
    if (ResultSetIni::mayHoldRecord())
        ResultSetIni::Instance()->getDeviceID(running);
    if (!ImmuneStation::holdsTest(running)) {
        SetImmShow(true);
        return;
    }
    SetImmShow(false);
    immuneStation->askState();
    immWaitTimer.start();
}

// Each report is stored and announced under the code the module sent; the
// fault line names only the codes it knows.
void MainWindow::immuneFault(const QString& err)
{
    ImmuneStation::recordFault(err);
    SetImmShow(false);
    myMessageBox box(tr("免疫设备开机报错") + err, 1, QString());
    box.exec();
}

void MainWindow::MWImmNewCheck()
{
    updatePrompts->mute();
    immuneRoad->start();
}

void MainWindow::getState(int state)
{
    immWaitTimer.stop();
    SetImmShow(true);
    if (state != ImmuneProtocol::StateTesting && state != ImmuneProtocol::StateResultWaiting) {
        immuneRoad->dropHeldTest();
        return;
    }
    SetImmShow(false);
    updatePrompts->mute();
    immuneRoad->resumeHeldTest();
}
