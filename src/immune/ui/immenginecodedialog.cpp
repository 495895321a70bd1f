/*
 * Feeds the scan engine's readings into the shared card check: a card code beeps and goes to
 * next(), while a misread arms the reader again and a code of another kind restarts it.
 */
#include "immenginecodedialog.h"

#include "disc/dravikcode.h"
#include "testflow/codereader.h"
#include "widgets/vxlpushbutton.h"

ImmEnginecodeDialog::ImmEnginecodeDialog(TestSession& session, QWidget* parent)
    : ImmCodeDialog(session, parent)
{
    connect(backButton(), &VXLPushButton::clicked, this, &ImmEnginecodeDialog::reject);
    m_reader = std::make_unique<CodeReader>(CodeReader::ScanEngine, CodeReader::CardCode);
    connect(m_reader.get(), &CodeReader::read, this, &ImmEnginecodeDialog::displayCode);
    connect(m_reader.get(), &CodeReader::misread, this, &ImmEnginecodeDialog::resetScan);
    connect(m_reader.get(), &CodeReader::otherCode, this, &ImmEnginecodeDialog::scanAgain);
    // Armed last, when the reader's signals already have their slots.
    resetScan();
}

ImmEnginecodeDialog::~ImmEnginecodeDialog() = default;

void ImmEnginecodeDialog::resetScan()
{
    // The held card is dropped first, so that an earlier code cannot pass for a new reading.
    DravikCode::clearCurrentCard();
    m_reader->arm();
}

void ImmEnginecodeDialog::scanAgain()
{
    DravikCode::clearCurrentCard();
    m_reader->restart();
}

void ImmEnginecodeDialog::displayCode()
{
    beep();
    next();
}
