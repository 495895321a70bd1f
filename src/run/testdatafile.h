#pragma once

#include <QString>
#include <QStringList>

// The per-test text files of a run: one file "<test name>.txt" in the run
// folder, one line per call, stored plain or through the line scrambler.
namespace TestDataFile {
// Appends the lines to the file "<name>.txt" of `runFolder`; false when the
// file cannot be opened. A name that is not a plain file name is refused.
bool append(const QString& runFolder, const QString& name, const QStringList& lines, bool plain);
} // namespace TestDataFile
