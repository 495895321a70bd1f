#pragma once

#include "testflow/ui/disccodedialog.h"

#include <memory>

class CodeReader;

// The disc-code screen of the serial barcode scanner. The scanner keeps
// reading while the check's boxes are open; the screen stops listening to
// it until the check asks for another code.
class ScanBarcodeDialog : public DiscCodeDialog
{
    Q_OBJECT

public:
    ScanBarcodeDialog(int& ignored, int& lot, ProjectInfo& project,
                      QVector<CorrectInfo>& corrections, TestSession& session,
                      QWidget* parent = nullptr);
    // Closes the scanner's port: the caller opens it again for the next test.
    ~ScanBarcodeDialog() override;

protected:
    void scanAgain() override;

private slots:
    // The re-arm under its slot name; nothing connects it.
    void clearbarcode() { scanAgain(); }

private:
    std::unique_ptr<CodeReader> m_reader;
};
