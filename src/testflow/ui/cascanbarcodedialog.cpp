/*
 * Feeds disc codes from the QR camera into the shared check of DiscCodeDialog. A read code beeps
 * and goes to next(), while a misread arms the reader again unless a valid code has been taken by
 * then. The current code is cleared before each arm or restart.
 */
#include "cascanbarcodedialog.h"

#include "testflow/codereader.h"
#include "widgets/vxlpushbutton.h"

// Only a wrong code offers the way back here; expired, foil-bag and used discs take one answer and
// lead to a rescan.
CaScanBarcodeDialog::CaScanBarcodeDialog(int& ignored, int& lot, ProjectInfo& project,
                                         QVector<CorrectInfo>& corrections, TestSession& session,
                                         QWidget* parent)
    : DiscCodeDialog({false, false, false, true}, ignored, lot, project, corrections, session,
                     parent)
{
    connect(backButton(), &VXLPushButton::clicked, this, &CaScanBarcodeDialog::Close);
    DravikCode::clearCurrentDisc();
    m_reader = std::make_unique<CodeReader>(CodeReader::QrCamera, CodeReader::DiscCode);
    connect(m_reader.get(), &CodeReader::read, this, &CaScanBarcodeDialog::DecodeQRCodeSuccess);
    connect(m_reader.get(), &CodeReader::misread, this, &CaScanBarcodeDialog::getwrongcode);
    resetScan();
}

CaScanBarcodeDialog::~CaScanBarcodeDialog() = default;

void CaScanBarcodeDialog::resetScan()
{
    DravikCode::clearCurrentDisc();
    m_reader->arm();
}

void CaScanBarcodeDialog::scanAgain()
{
    DravikCode::clearCurrentDisc();
    m_reader->restart();
}

void CaScanBarcodeDialog::getwrongcode()
{
    if (!codeTakenSinceMisread())
        resetScan();
}

void CaScanBarcodeDialog::DecodeQRCodeSuccess()
{
    beep();
    next();
}

void CaScanBarcodeDialog::Close()
{
    // Stopped before reject(), because the base class sets WA_DeleteOnClose and closing may take
    // m_reader along.
    m_reader->stopCamera();
    reject();
}
