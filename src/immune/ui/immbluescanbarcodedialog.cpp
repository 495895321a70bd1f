#include "immbluescanbarcodedialog.h"

#include "disc/dravikcode.h"
#include "links/bluetoothconnect.h"
#include "widgets/vxlpushbutton.h"

ImmBlueScanBarcodeDialog::ImmBlueScanBarcodeDialog(TestSession& session, QWidget* parent)
    : ImmCodeDialog(session, parent)
{
    connect(backButton(), &VXLPushButton::clicked, this, &ImmBlueScanBarcodeDialog::reject);
    resetScan();
}

ImmBlueScanBarcodeDialog::~ImmBlueScanBarcodeDialog() = default;

void ImmBlueScanBarcodeDialog::resetScan()
{
    DravikCode::clearCurrentCard();
    connect(BluetoothConnect::Instance(), &BluetoothConnect::getimmcode, this,
            &ImmBlueScanBarcodeDialog::displayCode, Qt::UniqueConnection);
}

void ImmBlueScanBarcodeDialog::rescan()
{
    resetScan();
}

void ImmBlueScanBarcodeDialog::displayCode()
{
    disconnect(BluetoothConnect::Instance(), &BluetoothConnect::getimmcode, this,
               &ImmBlueScanBarcodeDialog::displayCode);
    next();
}
