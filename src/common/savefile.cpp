#include "common/savefile.h"

#include <QSaveFile>

namespace SaveFile {

bool writeWhole(const QString& path, const QByteArray& bytes, QString* error,
                QFileDevice::Permissions permissions)
{
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly) &&
              (permissions == QFileDevice::Permissions() || file.setPermissions(permissions));
    // The content is flushed here because commit() does not see a flush that
    // fails part-way (a full disc): it would put the cut file in place.
    ok = ok && file.write(bytes) == bytes.size() && file.flush();
    if (!ok)
        file.cancelWriting();
    ok = ok && file.commit();
    if (!ok && error)
        *error = file.errorString();
    return ok;
}

} // namespace SaveFile
