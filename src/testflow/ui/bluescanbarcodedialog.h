#pragma once

#include "testflow/ui/disccodedialog.h"

// The disc-code screen of a Bluetooth scanner. The link decodes whatever
// arrives, so the screen stops listening while the check runs; its
// refusals ask whether to scan again or go back.
class BlueScanBarcodeDialog : public DiscCodeDialog
{
    Q_OBJECT

public:
    BlueScanBarcodeDialog(int& ignored, int& lot, ProjectInfo& project,
                          QVector<CorrectInfo>& corrections, TestSession& session,
                          QWidget* parent = nullptr);
    ~BlueScanBarcodeDialog() override;

private slots:
    void displayCode();
    void resetScan();

protected:
    void rearm() override { resetScan(); }
};
