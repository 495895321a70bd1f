// The analyzer application: the order of its start-up and the meaning of
// its exit code.
#include "startupselfcheck.h"

#include "app/appexit.h"
#include "app/appinit.h"
#include "app/checkonly.h"
#include "app/hardwarebringup.h"
#include "app/hostroot.h"
#include "app/startupservices.h"
#include "app/systempreparation.h"
#include "common/ownthread.h"
#include "config/devicesettingini.h"
#include "config/startmode.h"
#include "config/syscfg.h"
#include "export/ui/thermalraster.h"
#include "factory/httpaginghandler.h"
#include "instrument/printerctl.h"
#include "instrument/qrctrl.h"
#include "instrument/scanenginectl.h"
#include "instrument/usbcomctl.h"
#include "instrument/usbctl.h"
#include "links/pcconnect.h"
#include "platform/clock.h"
#include "platform/programfile.h"
#include "platform/simcommandbridge.h"
#include "platform/systemcommand.h"
#include "platform/systempaths.h"
#include "refrange/referencerangeinterface.h"
#include "run/testinprogress.h"
#include "selfcheck/miqc.h"
#include "service/debugagingprojectthread.h"
#include "service/ui/agingdialog.h"
#include "settings/tsreadrawthread.h"
#include "settings/ui/userverificationdialog.h"
#include "shell/ui/homefonts.h"
#include "shell/ui/mainwindow.h"
#include "shell/ui/poweroffscreen.h"
#include "shell/ui/progressbarsplashscreen.h"
#include "shell/ui/startupfaultbox.h"
#include "store/sqliteinterface.h"
#include "widgets/fonts.h"
#include "widgets/picturesahead.h"
#include "widgets/tscalibratedialog.h"

#include <QApplication>
#include <QDebug>
#include <QFileInfo>
#include <QFontDatabase>
#include <QScopeGuard>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kSecondInstance = 2;
constexpr int kPoweredOff = 4;
constexpr int kNotOnTheInstrument = 64;

// The touch calibration instead of the home screen; the device reboots after it.
int calibrateTouch()
{
    qDebug() << "touch calibration";
    TsReadRawThread::Instance()->Start(false);
    auto* screen = new TsCalibrateDialog(false);
    screen->exec();
    screen->deleteLater();
    SystemCommand::execute(QStringLiteral("reboot"));
    return 0;
}

bool calibrationMarkerOnStick()
{
    const QString stick = USBCtl::Instance()->USBname();
    return !stick.isEmpty() &&
           QFileInfo::exists(SystemPaths::map(stick + QStringLiteral("calibrate.user")));
}

void setUpStoresAndScanners()
{
    SysCfg::Instance();
    ReferenceRangeInterface::Instance();
    QRCtrl::InitQRCtrl();
    ScanEngineCtl::Instance()->CommCanOpend();
    SqliteInterface::Instance()->addschema();
}

void installStagedAndRestoredFiles()
{
    using namespace SystemPreparation;
    installStagedFontsAndShell();
    const QString program = QString::fromLatin1(kProgramFile);
    restoreOldCopy(program, program + QStringLiteral("_old"));
    restoreOldCopy(QStringLiteral("Corvianta_606.hex"), QStringLiteral("Corvianta_606_old.hex"));
    removeTemporaryFiles();
}

// False when user login is on and the operator did not log in.
bool loggedIn(bool usersOn)
{
    if (!usersOn)
        return true;
    UserVerificationDialog login;
    return login.exec() == QDialog::Accepted;
}

// The burn-in the HTTP control server runs for a factory PC, with the home
// screen's network services.
void registerHttpAging()
{
    HttpAgingHandler::setMaker([] { return new AgingSequencer(&AgingDialog::homeNetwork); });
}

// A test that a power cut stopped before its record was stored is logged
// once; then the run folders of the last start go.
void removeTemporaryRunData()
{
    TestInProgress::takeInterrupted([](const PanelLotIndex& disc) {
        return SqliteInterface::Instance()->isPanelLotIndexDuplicate(disc);
    });
    if (!StartMode::projectTest())
        removeTmpData(QStringLiteral("/TmpData"));
    removeTmpData(QStringLiteral("/ImmTmpData/"));
}

void setApplicationFont()
{
    QFontDatabase::addApplicationFont(SystemPaths::map(
        QStringLiteral("/usr/local/freescale/qt4.8.5/lib/fonts/NotoSansKR-Regular.ttf")));
    Fonts::install();
    QFont font =
        Fonts::font(QStringLiteral("Source Han Sans KR"), QApplication::font().pointSize());
    font.setStyleStrategy(QFont::ForceOutline);
    QApplication::setFont(font);
}

// The home screen takes the splash screen's place.
void showHomeScreen(MainWindow& home, ProgressBarSplashScreen* splash)
{
    home.setTranslator(&translator);
    home.setLanguage(DeviceSettingIni::Instance()->getLanguage());
    home.translateLanguage();
    home.show();
    splash->finish(&home);
    splash->deleteLater();
}

// Logs the home screen's first paint, the moment the operator sees it, and
// how much of the start-up the instrument's own waits took (self-check
// flashes, a probe no module answers): a slow start is then told apart from
// slow software.
class FirstPaintLog : public QObject
{
public:
    explicit FirstPaintLog(std::unique_ptr<ClockWaits> waits) : m_waits(std::move(waits)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            qDebug() << "home screen painted";
            QStringList waits;
            const QMap<QString, int> byPhase = m_waits->fullLengthMsByPhase();
            for (auto it = byPhase.cbegin(); it != byPhase.cend(); ++it)
                waits << QStringLiteral("%1 %2 ms")
                             .arg(it.key().isEmpty() ? QStringLiteral("other threads") : it.key())
                             .arg(it.value());
            qDebug().noquote() << "instrument waits before the home screen:" << waits.join("; ");
            m_waits.reset();
            watched->removeEventFilter(this);
        }
        return false;
    }

private:
    std::unique_ptr<ClockWaits> m_waits;
};

// --quit-after MS [--quit-code N] ends the event loop by itself (tests of
// the start-up and of the exit codes).
void scheduleQuit(const QStringList& arguments)
{
    const int at = arguments.indexOf(QStringLiteral("--quit-after"));
    if (at < 0 || at + 1 >= arguments.size())
        return;
    const int codeAt = arguments.indexOf(QStringLiteral("--quit-code"));
    const int code =
        codeAt >= 0 && codeAt + 1 < arguments.size() ? arguments.at(codeAt + 1).toInt() : 0;
    QTimer::singleShot(arguments.at(at + 1).toInt(), qApp,
                       [code] { QCoreApplication::exit(code); });
}

// Out of host mode the start-up sets the root password, takes system
// folders' write rights and more: only the instrument's own program may, and
// before it needs a screen.
bool startsHere(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    SystemPaths::initFromArguments(arguments);
    if (SystemPaths::isHostMode() || SystemPaths::isInstalledProgram())
        return true;
    std::fprintf(stderr,
                 "%s is not the instrument's installed %s: start it with --root DIR (see the "
                 "README)\n",
                 argc > 0 ? argv[0] : "analyzer", kProgramFile);
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (!startsHere(argc, argv))
        return kNotOnTheInstrument;
    // The screens are laid out for the panel's 72 dpi, where a 19 pt caption
    // is 19 pixels high; hosts report 96 and more.
    if (!qEnvironmentVariableIsSet("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "72");
    QCoreApplication::addLibraryPath(QStringLiteral("./plugins"));
    QApplication app(argc, argv);
    // On every way out: the process-wide threads end before the statics
    // their timers read are destroyed, and before the application object.
    // An exit() from inside the loop (Qt's own, when the display's
    // connection breaks) destroys the statics at once: the threads end first
    // there too.
    const auto endThreads = [] { OwnThreads::stopAll(AppExit::ThreadsEndMs); };
    std::atexit(endThreads);
    const auto threadsEnded = qScopeGuard(endThreads);
    Fonts::install();
    PicturesAhead::start();
    const QStringList arguments = SystemPaths::initFromArguments(QApplication::arguments());
    if (SystemPaths::isHostMode()) {
        SystemPaths::prepareHostTree();
        // A separately started analyzer-sim plays Wi-Fi, DHCP and the modem.
        SimCommandBridge::install();
    }
    // The sources the lower layers ask, named before any of them is used.
    ReferenceRangeInterface::serveSysCfg();
    SqliteInterface::serveDeviceSettings();
    pcconnect::takeUsbRole();
    if (!checkOnly())
        return kSecondInstance;
    auto waits = std::make_unique<ClockWaits>();
    ClockWaits::Phase startUp("start-up");
    HostRoot::prepare();
    SystemPreparation::setRootPassword();
    AppInit();
    qDebug() << "start in" << SystemPaths::appDir();
    MiQC::setShutdownHandler(powerOffDevice);
    PrinterCtl::setRasterPainter(ThermalRaster::paint);
    setColdRoomPrompt(showColdRoomPrompt);
    DebugAgingProjectThread::setFpgaLoader(FPGA_Load);
    StartupServices::provideControlServer();

    if (calibrationMarkerOnStick())
        return calibrateTouch();
    TsReadRawThread::Instance()->Start(true);
    // Ends with the program on the roads that never reach the home screen.
    auto splash = std::make_unique<ProgressBarSplashScreen>();
    splash->showNow();
    splash->setCurProcess(SplashStage1);
    HomeFonts::load();
    if (!runSelfCheck(*splash))
        return kPoweredOff;

    // The ports are offered to their links while the stores open and the
    // operator logs in; the services' start waits for it, and so does every
    // way out of the start-up. The cable's link is registered before its
    // port is offered to it, so that what it says from its first use is heard.
    StartupServices::registerLink(LinkManager::Role::Cable);
    USBcomCtl::assignInBackground();
    const auto portsAssigned = qScopeGuard([] { USBcomCtl::awaitAssignment(); });
    setUpStoresAndScanners();
    installStagedAndRestoredFiles();
    if (TsReadRawThread::Instance()->startupLongPressed())
        return calibrateTouch();
    const bool usersOn = SqliteInterface::GetIsOpenInfo();
    if (!loggedIn(usersOn))
        return 0;
    TsReadRawThread::Instance()->Stop();
    registerHttpAging();
    StartupServices::start();
    // The LIS link sets eth0 up too: it starts once the settings' set-up is done.
    StartupServices::configureWiredNetwork(StartupServices::queueLinkStarts);
    removeTemporaryRunData();

    qDebug() << "home screen, start type" << StartMode::type();
    MainWindow home(nullptr, usersOn);
    FirstPaintLog firstPaint(std::move(waits));
    home.installEventFilter(&firstPaint);
    showHomeScreen(home, splash.release());
    setApplicationFont();

    scheduleQuit(arguments);
    const int result = QApplication::exec();
    AppExit::stopServices();
    return AppExit::afterEventLoop(result);
}
