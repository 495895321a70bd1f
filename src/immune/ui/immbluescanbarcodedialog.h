#pragma once

#include "immune/ui/immcodedialog.h"

#include <memory>

class CodeReader;

// The card-code screen of a Bluetooth scanner: the link decodes the card
// text a connected peer sends and signals a card.
class ImmBlueScanBarcodeDialog : public ImmCodeDialog
{
    Q_OBJECT

public:
    ImmBlueScanBarcodeDialog(TestSession& session, QWidget* parent = nullptr);
    ~ImmBlueScanBarcodeDialog() override;

protected:
    void scanAgain() override;

private:
    std::unique_ptr<CodeReader> m_reader;
};
