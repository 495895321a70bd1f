#pragma once

#include "immune/ui/immcodedialog.h"

#include <memory>

class CodeReader;

// The card-code screen of the built-in scan engine. The engine reads only
// when triggered and its reader stops after each decoded code; a reading
// that was no card triggers it again.
class ImmEnginecodeDialog : public ImmCodeDialog
{
    Q_OBJECT

public:
    ImmEnginecodeDialog(TestSession& session, QWidget* parent = nullptr);
    // Stops the reader; the engine's port stays open.
    ~ImmEnginecodeDialog() override;

private slots:
    void displayCode();
    void resetScan();

protected:
    void scanAgain() override;

private:
    std::unique_ptr<CodeReader> m_reader;
};
