/*
 * Converts between payload bytes and numbers, and turns names sent by the PC into relative file
 * paths. A refused name comes back as an empty text, which callers must test for.
 */
#include "engineeringrecords.h"

#include "cloud/cmdnames.h"
#include "common/confinedpath.h"
#include "platform/systempaths.h"
#include "run/runarchive.h"

namespace EngineeringRecords {

const char kPanelFolder[] = "./DRAVIK_Project";

unsigned char byteAt(const QByteArray& payload, int i)
{
    // The cast keeps bytes from 0x80 up positive, so 0xFF reads as 255. The index must lie inside
    // the payload.
    return static_cast<unsigned char>(payload.at(i));
}

int word(const QByteArray& payload, int i)
{
    return byteAt(payload, i) << 8 | byteAt(payload, i + 1);
}

QByteArray tagged(unsigned char tag)
{
    return QByteArray(1, static_cast<char>(tag));
}

QByteArray u16(int v)
{
    QByteArray out;
    out.append(static_cast<char>((v >> 8) & 0xFF));
    out.append(static_cast<char>(v & 0xFF));
    return out;
}

QByteArray s16(int v)
{
    QByteArray out;
    out.append(static_cast<char>((v / 256) & 0xFF));
    out.append(static_cast<char>(v & 0xFF));
    return out;
}

QByteArray closeMessage(const QString& clientId)
{
    return QString(CMD_DISCONNECT + clientId).toLatin1();
}

QString fileFor(const QString& name)
{
    if (!RunArchive::isPlainFileName(name))
        return QString();
    // The test is for ".dvk" anywhere in the name, so "a.dvk.bak" goes to the panel folder too.
    return name.contains(QLatin1String(".dvk"))
               ? QLatin1String(kPanelFolder) + QLatin1Char('/') + name
               : QStringLiteral("./") + name;
}

QString panelScript(const QString& name)
{
    // "P1" becomes "./DRAVIK_Project/P1.dvk".
    const QString script = fileFor(name + QStringLiteral(".dvk"));
    QString checked;
    if (script.isEmpty() || ConfinedPath::filePath(SystemPaths::appDir(), script, checked) !=
                                ConfinedPath::Outcome::Done)
        return QString();
    return script;
}

} // namespace EngineeringRecords
