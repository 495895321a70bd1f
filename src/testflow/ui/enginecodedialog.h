#pragma once

#include "testflow/ui/disccodedialog.h"

#include <memory>

class CodeReader;

// The disc-code screen of the built-in scan engine. The engine reads only
// when triggered and its reader stops after each decoded code, so a code
// scanned while a box is open is never read.
class EnginecodeDialog : public DiscCodeDialog
{
    Q_OBJECT

public:
    EnginecodeDialog(int& ignored, int& lot, ProjectInfo& project,
                     QVector<CorrectInfo>& corrections, TestSession& session,
                     QWidget* parent = nullptr);
    // Stops the reader; the engine's port stays open.
    ~EnginecodeDialog() override;

private slots:
    void displayCode();
    // A reading that did not decode triggers the engine again.
    void getwrongcode();

protected:
    void scanAgain() override;

private:
    std::unique_ptr<CodeReader> m_reader;
};
