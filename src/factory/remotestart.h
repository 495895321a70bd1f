#pragma once

#include "disc/correctinfo.h"
#include "run/projectinfo.h"
#include "run/testsession.h"

#include <QMap>
#include <QString>
#include <QVector>

// A test started by the HTTP control server: the panel script it names or
// the built-in one of the decoded disc, the disc identity and corrections.
namespace RemoteStart {

// The path of the on-disk script a remote start names. Only a plain file
// name ending ".dvk" (no "/", "\\" or "..") of a regular file in
// "./DRAVIK_Project/", not a link, is opened; any other name, or one of no
// such file, gives an empty path, and the start goes on as with a script
// that does not load.
QString namedScript(const QString& fileName);
// The built-in script of a panel id: its name from the panel-name table
// (consulted for 0 <= id <= table size + 50), "_wholeblood" for whole blood.
QString builtinScript(int panelId, const QMap<int, QString>& names, bool wholeBlood);

struct Prepared
{
    QString path;
    ProjectInfo project;
    QVector<CorrectInfo> corrections;
    int lot = 0;
    bool loaded = false;
    // The test as the control PC described it, with the disc's identity.
    TestSession session;
};
// Reads the decoded disc code, takes the disc identity into the session,
// loads the script and fills the corrections as the disc-code screens do.
// The session is the one the PC described in `requested`, its record
// emptied but for its time and, on a QC run, the control lot. Without a
// named file a patient run also resets the control type.
Prepared prepare(const QString& fileName, const TestSession& requested, bool isQC);

} // namespace RemoteStart
