#include "bluescanbarcodedialog.h"

#include "links/bluetoothconnect.h"
#include "widgets/vxlpushbutton.h"

BlueScanBarcodeDialog::BlueScanBarcodeDialog(int& ignored, int& lot, ProjectInfo& project,
                                             QVector<CorrectInfo>& corrections,
                                             TestSession& session, QWidget* parent)
    : DiscCodeDialog({true, true, true, true}, ignored, lot, project, corrections, session, parent)
{
    connect(backButton(), &VXLPushButton::clicked, this, &BlueScanBarcodeDialog::reject);
    DravikCode::clearCurrentDisc();
    resetScan();
}

BlueScanBarcodeDialog::~BlueScanBarcodeDialog() = default;

void BlueScanBarcodeDialog::resetScan()
{
    connect(BluetoothConnect::Instance(), &BluetoothConnect::getcode, this,
            &BlueScanBarcodeDialog::displayCode, Qt::UniqueConnection);
}

void BlueScanBarcodeDialog::displayCode()
{
    disconnect(BluetoothConnect::Instance(), &BluetoothConnect::getcode, this,
               &BlueScanBarcodeDialog::displayCode);
    next();
}
