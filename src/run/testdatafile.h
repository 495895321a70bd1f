#pragma once

#include <QString>

// The per-test text files of a run: one file "<test name>.txt" in the run
// folder, one line per call, stored plain or through the line scrambler.
namespace TestDataFile {
// Appends the line; false when the file cannot be opened. A name that is
// not a plain file name is refused.
bool append(const QString& name, const QString& line, bool plain);
} // namespace TestDataFile
