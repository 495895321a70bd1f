/*
 * Feeds disc codes from a Bluetooth reader into the shared check of DiscCodeDialog. Each read
 * signal runs next(), and scanAgain() arms the reader for another code.
 */
#include "bluescanbarcodedialog.h"

#include "testflow/codereader.h"
#include "widgets/vxlpushbutton.h"

BlueScanBarcodeDialog::BlueScanBarcodeDialog(int& ignored, int& lot, ProjectInfo& project,
                                             QVector<CorrectInfo>& corrections,
                                             TestSession& session, QWidget* parent)
    : DiscCodeDialog({true, true, true, true}, ignored, lot, project, corrections, session, parent)
{
    connect(backButton(), &VXLPushButton::clicked, this, &BlueScanBarcodeDialog::reject);
    // Cleared before the reader is armed, so a code left by an earlier scan is not taken for a new
    // one.
    DravikCode::clearCurrentDisc();
    m_reader = std::make_unique<CodeReader>(CodeReader::Bluetooth, CodeReader::DiscCode);
    connect(m_reader.get(), &CodeReader::read, this, &BlueScanBarcodeDialog::next);
    m_reader->arm();
}

BlueScanBarcodeDialog::~BlueScanBarcodeDialog() = default;

void BlueScanBarcodeDialog::scanAgain()
{
    m_reader->arm();
}
