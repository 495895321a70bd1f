/*
 * Takes a card code from a Bluetooth scanner: the reader's read signal goes straight to next, and
 * scanAgain forgets the current card and arms the reader. The constructor calls scanAgain for the
 * first scan.
 */
#include "immbluescanbarcodedialog.h"

#include "disc/dravikcode.h"
#include "testflow/codereader.h"
#include "widgets/vxlpushbutton.h"

ImmBlueScanBarcodeDialog::ImmBlueScanBarcodeDialog(TestSession& session, QWidget* parent)
    : ImmCodeDialog(session, parent),
      m_reader(std::make_unique<CodeReader>(CodeReader::Bluetooth, CodeReader::CardCode))
{
    connect(backButton(), &VXLPushButton::clicked, this, &ImmBlueScanBarcodeDialog::reject);
    connect(m_reader.get(), &CodeReader::read, this, &ImmBlueScanBarcodeDialog::next);
    scanAgain();
}

ImmBlueScanBarcodeDialog::~ImmBlueScanBarcodeDialog() = default;

void ImmBlueScanBarcodeDialog::scanAgain()
{
    DravikCode::clearCurrentCard();
    m_reader->arm();
}
