/*
 * Feeds the serial scanner's card codes straight into next() of the shared check; scanAgain()
 * serves both the first scan and the one after a refused card.
 */
#include "immscanbarcodedialog.h"

#include "disc/dravikcode.h"
#include "testflow/codereader.h"
#include "widgets/vxlpushbutton.h"

ImmScanBarcodeDialog::ImmScanBarcodeDialog(TestSession& session, QWidget* parent)
    : ImmCodeDialog(session, parent),
      m_reader(std::make_unique<CodeReader>(CodeReader::SerialScanner, CodeReader::CardCode))
{
    connect(backButton(), &VXLPushButton::clicked, this, &ImmScanBarcodeDialog::reject);
    connect(m_reader.get(), &CodeReader::read, this, &ImmScanBarcodeDialog::next);
    scanAgain();
}

ImmScanBarcodeDialog::~ImmScanBarcodeDialog() = default;

void ImmScanBarcodeDialog::scanAgain()
{
    // Cleared before arming, so no earlier card is still held.
    DravikCode::clearCurrentCard();
    m_reader->arm();
}
