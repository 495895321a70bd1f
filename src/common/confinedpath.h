#pragma once

#include <QString>

namespace ConfinedPath {

// The file or folder `relative` names below `root`, or empty when it would
// lie outside: an absolute path, a ".." part, or a symbolic link of its
// existing part that leads out of `root`. Parts that do not exist yet are
// allowed (they cannot climb out without "..").
QString resolve(const QString& root, const QString& relative);

} // namespace ConfinedPath
