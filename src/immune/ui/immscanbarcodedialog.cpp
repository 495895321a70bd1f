#include "immscanbarcodedialog.h"

#include "disc/dravikcode.h"
#include "instrument/barcodectl.h"
#include "widgets/vxlpushbutton.h"

ImmScanBarcodeDialog::ImmScanBarcodeDialog(TestSession& session, QWidget* parent)
    : ImmCodeDialog(session, parent)
{
    connect(backButton(), &VXLPushButton::clicked, this, &ImmScanBarcodeDialog::reject);
    resetScan();
}

ImmScanBarcodeDialog::~ImmScanBarcodeDialog()
{
    BarCodeCtl::Instance()->CloseComm();
}

void ImmScanBarcodeDialog::resetScan()
{
    DravikCode::clearCurrentCard();
    connect(BarCodeCtl::Instance(), &BarCodeCtl::getimmcode, this,
            &ImmScanBarcodeDialog::displayCode, Qt::UniqueConnection);
}

void ImmScanBarcodeDialog::rescan()
{
    resetScan();
}

void ImmScanBarcodeDialog::getwrongcode()
{
    resetScan();
}

void ImmScanBarcodeDialog::clearbarcode()
{
    resetScan();
}

void ImmScanBarcodeDialog::displayCode()
{
    disconnect(BarCodeCtl::Instance(), &BarCodeCtl::getimmcode, this,
               &ImmScanBarcodeDialog::displayCode);
    next();
}
