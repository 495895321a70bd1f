#include "immenginecodedialog.h"

#include "disc/dravikcode.h"
#include "instrument/scanenginectl.h"
#include "widgets/vxlpushbutton.h"

ImmEnginecodeDialog::ImmEnginecodeDialog(TestSession& session, QWidget* parent)
    : ImmCodeDialog(session, parent)
{
    connect(backButton(), &VXLPushButton::clicked, this, &ImmEnginecodeDialog::reject);
    ScanEngineCtl* engine = ScanEngineCtl::Instance();
    connect(engine, &ScanEngineCtl::getimmcode, this, &ImmEnginecodeDialog::displayCode);
    connect(engine, &ScanEngineCtl::getimmwrongcode, this, &ImmEnginecodeDialog::getwrongcode);
    connect(engine, &ScanEngineCtl::getcode, this, &ImmEnginecodeDialog::rescan);
    engine->StartThread();
    resetScan();
}

ImmEnginecodeDialog::~ImmEnginecodeDialog()
{
    ScanEngineCtl::Instance()->StopThread();
}

void ImmEnginecodeDialog::resetScan()
{
    DravikCode::clearCurrentCard();
    ScanEngineCtl::Instance()->SetScan();
}

void ImmEnginecodeDialog::rescan()
{
    ScanEngineCtl::Instance()->StartThread();
    resetScan();
}

void ImmEnginecodeDialog::getwrongcode()
{
    resetScan();
}

void ImmEnginecodeDialog::displayCode()
{
    beep();
    next();
}
