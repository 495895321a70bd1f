#pragma once

#include "immune/ui/immcodedialog.h"

// The card-code screen of a Bluetooth scanner: the link decodes the card
// text a connected peer sends and signals a card.
class ImmBlueScanBarcodeDialog : public ImmCodeDialog
{
    Q_OBJECT

public:
    ImmBlueScanBarcodeDialog(TestSession& session, QWidget* parent = nullptr);
    ~ImmBlueScanBarcodeDialog() override;

private slots:
    void displayCode();
    void resetScan();

protected:
    void rescan() override;
};
