#pragma once

#include <QString>
#include <QStringList>

// Text files as lists of lines, each line optionally passed through the
// line scrambler (CfgEncrypt with its key).
class CfgFile
{
public:
    enum Result
    {
        Missing = 0,
        Done = 1,
        CannotOpen = 2
    };

    // 0 when the file does not exist, 2 when it cannot be opened, 1 after
    // reading it; only then is the list replaced.
    static int Load(QStringList& list, const QString& path, bool scrambled);
    // 2 when the file cannot be opened for writing or the write fails, 1
    // after writing it.
    static int Save(QStringList& list, const QString& path, bool scrambled);
};
