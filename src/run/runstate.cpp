/*
 * Holds the parts of the shared run state that need code: the windows that depend on the panel,
 * the failure mark, the gate for timed flashes and the default hooks.
 */
#include "run/runstate.h"

#include "config/startmode.h"
#include "instrument/cls_readspithread.h"
#include "run/testdatafile.h"

#include <QDebug>
#include <QMetaObject>

void RunState::setPanelId(int id)
{
    panelId = id;
    // slowRotor() reads panelId, so the id must be assigned first.
    const bool slow = slowRotor();
    irHigh = slow ? 1200 : 700;
    irLow = slow ? 1000 : 600;
    expectedSpeed = slow ? 600 : 1200;
    speedTolerance = slow ? 30 : 50;
    locationHigh = slow ? 900 : 480;
    locationLow = slow ? 600 : 380;
}

void RunState::failQualityCheck()
{
    // The kind is written before the step, so a thread that sees step 9 also finds its kind.
    errorKind = ErrQualityCheck;
    step = StepFailed;
}

bool RunState::timedFlashAllowed() const
{
    if (!collecting)
        return true;
    qDebug() << "timed flash skipped: the collection runs";
    return false;
}

bool RunState::savetoTmpData(QString name, QString line)
{
    return TestDataFile::append(dataFolder, name, QStringList{line}, StartMode::projectTest());
}

void RunState::emitSignalStart(int start, int count)
{
    QMetaObject::invokeMethod(CLS_ReadSpiThread::Instance(), "slots_startReadAd",
                              Qt::QueuedConnection, Q_ARG(int, start), Q_ARG(int, count));
}
