/*
 * Starts the serial scanner for a disc code, hands what it reads to the inherited next slot, and
 * arms it again when another code is wanted.
 */
#include "scanbarcodedialog.h"

#include "testflow/codereader.h"
#include "widgets/vxlpushbutton.h"

ScanBarcodeDialog::ScanBarcodeDialog(int& ignored, int& lot, ProjectInfo& project,
                                     QVector<CorrectInfo>& corrections, TestSession& session,
                                     QWidget* parent)
    : DiscCodeDialog({}, ignored, lot, project, corrections, session, parent)
{
    logScriptPath = true;
    connect(backButton(), &VXLPushButton::clicked, this, &ScanBarcodeDialog::reject);
    DravikCode::clearCurrentDisc();
    m_reader = std::make_unique<CodeReader>(CodeReader::SerialScanner, CodeReader::DiscCode);
    connect(m_reader.get(), &CodeReader::read, this, &ScanBarcodeDialog::next);
    // Armed last, so that the connection already stands when a code arrives.
    m_reader->arm();
}

ScanBarcodeDialog::~ScanBarcodeDialog() = default;

void ScanBarcodeDialog::scanAgain()
{
    m_reader->arm();
}
