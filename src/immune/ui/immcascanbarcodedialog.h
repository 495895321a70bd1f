#pragma once

#include "immune/ui/immcodedialog.h"

#include <memory>

class CodeReader;

// The card-code screen of the QR camera. The camera stops reading after
// every code it decodes; after a refused card, and after a code that was
// no card (a disc code), the screen starts it again.
class ImmCaScanBarcodeDialog : public ImmCodeDialog
{
    Q_OBJECT

public:
    // The caller opens it only while a camera is registered.
    ImmCaScanBarcodeDialog(TestSession& session, QWidget* parent = nullptr);
    ~ImmCaScanBarcodeDialog() override;

private slots:
    void DecodeQRCodeSuccess();
    void resetScan();
    void Close();

protected:
    void scanAgain() override;

private:
    std::unique_ptr<CodeReader> m_reader;
};
