// analyzer-sim: the instrument simulator process for a host-mode root.
#include "simfaults.h"
#include "simfpga.h"
#include "simgpio.h"
#include "simulator.h"

#include "platform/systempaths.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTextStream>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

// An interrupt or a termination ends the event loop. The handler only
// writes to a pipe: quitting from inside it could deadlock the thread it
// interrupted (on a lock that thread holds).
void quitOnSignals(QCoreApplication& app)
{
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    for (int sig : {SIGINT, SIGTERM}) {
        std::signal(sig, [](int) {
            const int saved = errno;
            const char byte = 1;
            [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
            errno = saved;
        });
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The printer draws its receipts with fonts, which need a GUI
    // application; no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Before any device or socket is up: a launcher may end the simulator
    // as soon as its control socket answers, while the links are still
    // being started; an ending then asked for is kept until the event loop
    // runs, which ends at once.
    quitOnSignals(app);
    SystemPaths::initFromArguments(app.arguments());
    if (!SystemPaths::isHostMode()) {
        QTextStream(stderr) << "usage: analyzer-sim --root DIR (or ANALYZER_ROOT=DIR)\n";
        return 1;
    }
    // The launchers start the app once this file is there again (below).
    const QString readyFile = SystemPaths::simFile(QStringLiteral("ready"));
    QFile::remove(readyFile);
    Simulator simulator(SystemPaths::root());
    if (!simulator.start() || !simulator.startLinks()) {
        QTextStream(stderr) << "analyzer-sim: cannot start the simulated devices under "
                            << SystemPaths::root() << "\n";
        return 1;
    }
    // Powered on: the FPGA waits for its bitstream.
    simulator.fpga()->setLoaded(false);
    // --fault NAME (repeatable): a faulty instrument from the start.
    const QStringList arguments = app.arguments();
    for (int i = arguments.indexOf(QStringLiteral("--fault")); i >= 0 && i + 1 < arguments.size();
         i = arguments.indexOf(QStringLiteral("--fault"), i + 2)) {
        if (!SimFaults::apply(simulator, arguments.at(i + 1))) {
            QTextStream(stderr) << "analyzer-sim: unknown fault " << arguments.at(i + 1)
                                << " (known: " << SimFaults::names().join(QStringLiteral(", "))
                                << ")\n";
            return 1;
        }
    }
    // The devices appear while they are started; only now is every one of
    // them in its power-on state (the FPGA unconfigured, the faults set). An
    // app started earlier could find the FPGA configured.
    QFile(readyFile).open(QIODevice::WriteOnly);
    QTextStream(stdout) << "analyzer-sim: running under " << SystemPaths::root() << "\n";
    const int result = app.exec();
    QFile::remove(readyFile);
    // What the GPIO driver saw, for a person or a script checking a start-up.
    QTextStream(stdout) << "analyzer-sim: gpio: fpga loads " << simulator.gpio()->completedLoads()
                        << ", usb resets " << simulator.gpio()->writeCount(SimGpio::kUsbReset) / 2
                        << "\n";
    return result;
}
