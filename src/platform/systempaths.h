#pragma once

#include <QString>
#include <QStringList>

// Where the program's files live.
//
// Device mode (no root given): the installation folder is the folder of the
// executable and absolute device paths are used as they are.
// Host mode (`--root DIR` or ANALYZER_ROOT=DIR): the installation folder is
// DIR/app and every absolute device path is re-rooted under DIR/sys, so that
// nothing the program does can reach the host's /etc, /dev or /usr/local.
class SystemPaths
{
public:
    // Reads `--root DIR` / `--root=DIR` from the arguments, else ANALYZER_ROOT.
    // Returns the arguments without the root option.
    static QStringList initFromArguments(const QStringList& arguments);
    // Enters host mode under `root` (an empty text returns to device mode),
    // with the network guard that keeps every connection on this machine.
    static void setRoot(const QString& root);

    static bool isHostMode();
    // True when this process is the instrument's program, the file named
    // CorviantaV4 in its installation folder. Anything else out of host
    // mode (a build's analyzer, a test) must not drive the machine it runs
    // on as if it were the instrument.
    static bool isInstalledProgram();
    // The host-mode root folder; empty in device mode.
    static QString root();
    // The installation folder (the program's working folder, its "./").
    static QString appDir();
    // Maps a path the program names to the file it really uses:
    // "/etc/x" -> DIR/sys/etc/x in host mode; "./x" and other relative paths
    // -> inside the installation folder; device mode keeps absolute paths.
    static QString map(const QString& path);
    // A file of the simulator's sockets and state, DIR/sim/<name> (host mode).
    static QString simFile(const QString& name);

    // Creates the host-mode folders (app, sys and the device folders under it).
    static bool prepareHostTree();

private:
    static QString& rootRef();
};
