// analyzer-sim: the instrument simulator process for a host-mode root.
#include "simulator.h"

#include "platform/systempaths.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>

#include <csignal>

int main(int argc, char** argv)
{
    // The printer draws its receipts with fonts, which need a GUI
    // application; no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    SystemPaths::initFromArguments(app.arguments());
    if (!SystemPaths::isHostMode()) {
        QTextStream(stderr) << "usage: analyzer-sim --root DIR (or ANALYZER_ROOT=DIR)\n";
        return 1;
    }
    Simulator simulator(SystemPaths::root());
    if (!simulator.start()) {
        QTextStream(stderr) << "analyzer-sim: cannot start the simulated devices under "
                            << SystemPaths::root() << "\n";
        return 1;
    }
    for (int sig : {SIGINT, SIGTERM})
        std::signal(sig, [](int) { QCoreApplication::quit(); });
    QTextStream(stdout) << "analyzer-sim: running under " << SystemPaths::root() << "\n";
    return app.exec();
}
