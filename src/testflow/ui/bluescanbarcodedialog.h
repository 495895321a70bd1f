#pragma once

#include "testflow/ui/disccodedialog.h"

#include <memory>

class CodeReader;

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

protected:
    void scanAgain() override;

private:
    std::unique_ptr<CodeReader> m_reader;
};
