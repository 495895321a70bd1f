#pragma once

#include "update/updatetype.h"

#include <QString>

// The "Update/" keys of a kind in the settings: the version of the package
// of that kind lying complete in the working folder, and its full size.
namespace UpdateKeys {

QString version(updateType type);
void setVersion(updateType type, const QString& version);
int size(updateType type);
void setSize(updateType type, int size);
// Both emptied: the package is used up.
void clear(updateType type);

} // namespace UpdateKeys
