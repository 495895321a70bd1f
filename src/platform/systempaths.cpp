/*
 * Resolves the program's paths against one shared root text; whether that text is empty decides
 * the mode. Only setRoot() writes it, switching the network guard along with it, and the other
 * functions read it anew at each call. A changed root therefore applies from the next call on,
 * while a path mapped earlier keeps the old one.
 */
#include "systempaths.h"

#include "networkguard.h"
#include "programfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString& SystemPaths::rootRef()
{
    static QString root;
    return root;
}

QStringList SystemPaths::initFromArguments(const QStringList& arguments)
{
    QStringList rest;
    QString root = qEnvironmentVariable("ANALYZER_ROOT");
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        // A "--root" in last place has no value and stays among the remaining arguments. When the
        // option is repeated, the last one wins.
        if (arg == QLatin1String("--root") && i + 1 < arguments.size()) {
            root = arguments.at(++i);
        } else if (arg.startsWith(QLatin1String("--root="))) {
            root = arg.mid(7);
        } else {
            rest << arg;
        }
    }
    setRoot(root);
    return rest;
}

void SystemPaths::setRoot(const QString& root)
{
    // absolutePath() also drops a trailing slash, which map() relies on when it compares a path
    // with the root plus "/".
    rootRef() = root.isEmpty() ? QString() : QDir(root).absolutePath();
    if (isHostMode())
        NetworkGuard::install();
    else
        NetworkGuard::remove();
}

bool SystemPaths::isHostMode()
{
    return !rootRef().isEmpty();
}

bool SystemPaths::isInstalledProgram()
{
    // Asked before the application object exists, too.
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).fileName() ==
           QLatin1String(kProgramFile);
}

QString SystemPaths::root()
{
    return rootRef();
}

QString SystemPaths::appDir()
{
    if (isHostMode())
        return rootRef() + QLatin1String("/app");
    // applicationDirPath() needs the application object; until that exists the current folder is
    // used.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

QString SystemPaths::map(const QString& path)
{
    if (path.isEmpty())
        return path;
    if (path.startsWith(QLatin1Char('/'))) {
        if (!isHostMode())
            return path;
        const QString root = rootRef();
        // Already mapped (a caller mapped twice, or a path built from appDir()).
        if (path == root || path.startsWith(root + QLatin1Char('/')))
            return path;
        // Clean first, so that ".." cannot climb out of the device tree.
        QString device = QDir::cleanPath(path);
        // Strips each leading "/.." that cleaning has left. With the root /tmp/r, "/../etc/x" ends
        // as /tmp/r/sys/etc/x, and "/.." leaves an empty text that becomes "/".
        while (device.startsWith(QLatin1String("/..")))
            device = device.mid(3);
        return root + QLatin1String("/sys") + (device.isEmpty() ? QStringLiteral("/") : device);
    }
    if (path.startsWith(QLatin1String(":/")))
        return path; // a resource
    QString relative = path;
    if (relative.startsWith(QLatin1String("./")))
        relative = relative.mid(2);
    return QDir::cleanPath(appDir() + QLatin1Char('/') + relative);
}

QString SystemPaths::simFile(const QString& name)
{
    if (!isHostMode())
        return QString();
    return rootRef() + QLatin1String("/sim/") + name;
}

bool SystemPaths::prepareHostTree()
{
    if (!isHostMode())
        return false;
    const QString root = rootRef();
    bool ok = true;
    // mkpath() stands before "&& ok" so that one failure does not keep the other folders from
    // being tried. It succeeds for a folder that exists, so the call can be repeated.
    for (const char* sub :
         {"app", "sim", "sys/etc", "sys/dev", "sys/proc/tty/driver", "sys/sys/bus/usb/devices",
          "sys/sys/class/net", "sys/media", "sys/sdcard", "sys/usr/local", "sys/tmp"})
        ok = QDir().mkpath(root + QLatin1Char('/') + QLatin1String(sub)) && ok;
    return ok;
}
