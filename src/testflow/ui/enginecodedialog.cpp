/*
 * Drives the disc-code screen from a reader it owns, armed at construction. A decoded code beeps
 * and moves the screen on; a misread arms the engine again, but not once a code has been taken.
 */
#include "enginecodedialog.h"

#include "testflow/codereader.h"
#include "widgets/vxlpushbutton.h"

EnginecodeDialog::EnginecodeDialog(int& ignored, int& lot, ProjectInfo& project,
                                   QVector<CorrectInfo>& corrections, TestSession& session,
                                   QWidget* parent)
    : DiscCodeDialog({}, ignored, lot, project, corrections, session, parent)
{
    connect(backButton(), &VXLPushButton::clicked, this, &EnginecodeDialog::reject);
    // Cleared before the reader is armed, so the clearing cannot wipe a code this screen reads.
    DravikCode::clearCurrentDisc();
    m_reader = std::make_unique<CodeReader>(CodeReader::ScanEngine, CodeReader::DiscCode);
    connect(m_reader.get(), &CodeReader::read, this, &EnginecodeDialog::displayCode);
    connect(m_reader.get(), &CodeReader::misread, this, &EnginecodeDialog::getwrongcode);
    m_reader->arm();
}

EnginecodeDialog::~EnginecodeDialog() = default;

void EnginecodeDialog::scanAgain()
{
    m_reader->restart();
}

void EnginecodeDialog::getwrongcode()
{
    if (!codeTakenSinceMisread())
        m_reader->arm();
}

void EnginecodeDialog::displayCode()
{
    beep();
    next();
}
