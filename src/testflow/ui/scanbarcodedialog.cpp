#include "scanbarcodedialog.h"

#include "instrument/barcodectl.h"
#include "widgets/vxlpushbutton.h"

ScanBarcodeDialog::ScanBarcodeDialog(int& ignored, int& lot, ProjectInfo& project,
                                     QVector<CorrectInfo>& corrections, TestSession& session,
                                     QWidget* parent)
    : DiscCodeDialog({}, ignored, lot, project, corrections, session, parent)
{
    logScriptPath = true;
    connect(backButton(), &VXLPushButton::clicked, this, &ScanBarcodeDialog::reject);
    DravikCode::clearCurrentDisc();
    resetScan();
}

ScanBarcodeDialog::~ScanBarcodeDialog()
{
    BarCodeCtl::Instance()->CloseComm();
}

void ScanBarcodeDialog::resetScan()
{
    BarCodeCtl* reader = BarCodeCtl::Instance();
    reader->ClearBarCodeInfo();
    connect(reader, &BarCodeCtl::getcode, this, &ScanBarcodeDialog::displayCode,
            Qt::UniqueConnection);
}

void ScanBarcodeDialog::clearbarcode()
{
    resetScan();
}

void ScanBarcodeDialog::displayCode()
{
    disconnect(BarCodeCtl::Instance(), &BarCodeCtl::getcode, this, &ScanBarcodeDialog::displayCode);
    next();
}
