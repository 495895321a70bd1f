/*
 * Takes a card code from the QR camera. A card code beeps and moves on, a misread arms the reader
 * again, and a code of another kind restarts it; both ways back clear the current card first.
 */
#include "immcascanbarcodedialog.h"

#include "disc/dravikcode.h"
#include "testflow/codereader.h"
#include "widgets/vxlpushbutton.h"

ImmCaScanBarcodeDialog::ImmCaScanBarcodeDialog(TestSession& session, QWidget* parent)
    : ImmCodeDialog(session, parent)
{
    connect(backButton(), &VXLPushButton::clicked, this, &ImmCaScanBarcodeDialog::Close);
    m_reader = std::make_unique<CodeReader>(CodeReader::QrCamera, CodeReader::CardCode);
    connect(m_reader.get(), &CodeReader::read, this, &ImmCaScanBarcodeDialog::DecodeQRCodeSuccess);
    connect(m_reader.get(), &CodeReader::misread, this, &ImmCaScanBarcodeDialog::resetScan);
    // A disc code stops the camera as a card would; it must read on.
    connect(m_reader.get(), &CodeReader::otherCode, this, &ImmCaScanBarcodeDialog::scanAgain);
    resetScan();
}

ImmCaScanBarcodeDialog::~ImmCaScanBarcodeDialog() = default;

void ImmCaScanBarcodeDialog::resetScan()
{
    DravikCode::clearCurrentCard();
    m_reader->arm();
}

void ImmCaScanBarcodeDialog::scanAgain()
{
    DravikCode::clearCurrentCard();
    m_reader->restart();
}

void ImmCaScanBarcodeDialog::DecodeQRCodeSuccess()
{
    beep();
    next();
}

void ImmCaScanBarcodeDialog::Close()
{
    // Closing the dialog does not destroy the reader, which lives as long as the dialog object, so
    // the camera is stopped here explicitly.
    m_reader->stopCamera();
    reject();
}
