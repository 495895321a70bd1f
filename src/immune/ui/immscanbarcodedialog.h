#pragma once

#include "immune/ui/immcodedialog.h"

#include <memory>

class CodeReader;

// The card-code screen of the serial barcode reader. Its reader is closed
// when the screen goes; the home screen's scanner check opens it again.
class ImmScanBarcodeDialog : public ImmCodeDialog
{
    Q_OBJECT

public:
    ImmScanBarcodeDialog(TestSession& session, QWidget* parent = nullptr);
    ~ImmScanBarcodeDialog() override;

protected:
    void scanAgain() override;

private slots:
    // The re-arm under its slot name; nothing connects it.
    void clearbarcode() { scanAgain(); }

private:
    std::unique_ptr<CodeReader> m_reader;
};
