#pragma once

#include "immune/ui/immcodedialog.h"

// The card-code screen of the serial barcode reader. Its reader is closed
// when the screen goes; the home screen's scanner check opens it again.
class ImmScanBarcodeDialog : public ImmCodeDialog
{
    Q_OBJECT

public:
    ImmScanBarcodeDialog(TestSession& session, QWidget* parent = nullptr);
    ~ImmScanBarcodeDialog() override;

private slots:
    void displayCode();
    void resetScan();
    void getwrongcode();
    void clearbarcode();

protected:
    void rescan() override;
};
