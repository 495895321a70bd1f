#include "enginecodedialog.h"

#include "instrument/scanenginectl.h"
#include "widgets/vxlpushbutton.h"

EnginecodeDialog::EnginecodeDialog(int& ignored, int& lot, ProjectInfo& project,
                                   QVector<CorrectInfo>& corrections, TestSession& session,
                                   QWidget* parent)
    : DiscCodeDialog({}, ignored, lot, project, corrections, session, parent)
{
    connect(backButton(), &VXLPushButton::clicked, this, &EnginecodeDialog::reject);
    DravikCode::clearCurrentDisc();
    ScanEngineCtl* engine = ScanEngineCtl::Instance();
    connect(engine, &ScanEngineCtl::getcode, this, &EnginecodeDialog::displayCode);
    connect(engine, &ScanEngineCtl::getwrongcode, this, &EnginecodeDialog::getwrongcode);
    engine->StartThread();
    resetScan();
}

EnginecodeDialog::~EnginecodeDialog()
{
    ScanEngineCtl::Instance()->StopThread();
}

void EnginecodeDialog::resetScan()
{
    ScanEngineCtl* engine = ScanEngineCtl::Instance();
    engine->ClearBarCodeInfo();
    engine->SetScan();
}

void EnginecodeDialog::rearm()
{
    ScanEngineCtl::Instance()->StartThread();
    resetScan();
}

void EnginecodeDialog::getwrongcode()
{
    if (!codeTakenSinceMisread())
        resetScan();
}

void EnginecodeDialog::displayCode()
{
    beep();
    next();
}
