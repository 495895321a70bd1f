/*
 * Runs the aging as a chain of stages: drawer test, scanner, cellular, Wi-Fi and disc run, after
 * which the next round begins again at the scanner. A clock tick starts the chain and watches the
 * two stages that have a thread, while the scanner and network stages move on through signals and
 * timers. The run flag is the single switch: the user's press and a run's fault only change it,
 * and the next tick acts on it. The drawer test and the disc runs use the same m_panel, one after
 * the other.
 */
#include "agingsequencer.h"

#include "cloud/networkstate.h"
#include "config/diagnostics.h"
#include "config/wifipasswd.h"
#include "disc/dravikcode.h"
#include "instrument/qrctrl.h"
#include "instrument/scanenginectl.h"
#include "platform/clock.h"
#include "platform/systemcommand.h"
#include "service/aginginstrument.h"
#include "service/agingprojectthread.h"
#include "service/debugagingprojectthread.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

constexpr int kClockMs = 1000;
constexpr int kScanTimeoutMs = 10000;
constexpr int k3gTimeoutMs = 30000;
constexpr int kNetIdle = 5;
constexpr int kNetWiFiLast = 2;
constexpr int kNet3G = 1;

enum ScannerKind
{
    NoScanner = 0,
    ScanEngine = 1,
    QrCamera = 2
};

void logOutcome(const char* text)
{
    qDebug() << text;
    qWarning() << text;
}

// The Wi-Fi and cellular managers grow their signals and slots on their
// own. A member a service does not have yet is left out, so its stage ends
// by its time-out.
bool hasSignal(QObject* service, const char* signature)
{
    return service && service->metaObject()->indexOfSignal(signature) >= 0;
}

void link(QObject* service, const char* signature, const char* signal, QObject* receiver,
          const char* slot)
{
    // The stages are entered again in every round; the unique connection keeps a repeated link
    // from calling the slot twice per signal.
    if (hasSignal(service, signature))
        QObject::connect(service, signal, receiver, slot, Qt::UniqueConnection);
}

void unlink(QObject* service, const char* signature, const char* signal, QObject* receiver,
            const char* slot)
{
    if (hasSignal(service, signature))
        QObject::disconnect(service, signal, receiver, slot);
}

void queue(QObject* service, const char* slot)
{
    // The slot runs from the event loop, after the calling stage function has returned, so the
    // signals linked in the meantime are already connected.
    if (service)
        QTimer::singleShot(1, service, slot);
}

} // namespace

AgingSequencer::AgingSequencer(NetworkSource network, QObject* parent)
    : QObject(parent), m_network(std::move(network))
{
    connect(&m_scanTimer, &QTimer::timeout, this, &AgingSequencer::Slots_scanTimeout,
            Qt::UniqueConnection);
    // This timer repeats, unlike m_3gTimer, and therefore has to be stopped explicitly by a
    // decoded code or by disconnectScanner().
    m_scanTimer.setInterval(Clock::scaled(kScanTimeoutMs));
    connect(&m_3gTimer, &QTimer::timeout, this, &AgingSequencer::Slots_3gTimeout,
            Qt::UniqueConnection);
    m_3gTimer.setSingleShot(true);
    m_3gTimer.setInterval(Clock::scaled(k3gTimeoutMs));
    Diagnostics::setOutputMsgType(1);
    connect(&m_clock, &QTimer::timeout, this, &AgingSequencer::AgingProject);
    m_clock.start(Clock::scaled(kClockMs));
}

// A sequencer destroyed while its run goes on stops the run and waits for it.
AgingSequencer::~AgingSequencer()
{
    stopThreads();
}

int AgingSequencer::statusOfStage(int stage)
{
    switch (stage) {
    case StageIdle:
        return 0;
    case StageDrawer:
    case StageScanner:
    case Stage3G:
    case StageWiFi:
    case StageDiscRuns:
        return stage + 1;
    default:
        return -1;
    }
}

AgingNetwork AgingSequencer::services() const
{
    return m_network ? m_network() : AgingNetwork();
}

void AgingSequencer::setRunning(bool running)
{
    m_running = running;
    emit runningChanged(running);
}

void AgingSequencer::press()
{
    // Only the flag changes here. Starting, or stopping a thread that is still going, is left to
    // the next tick of m_clock.
    setRunning(!m_running);
}

void AgingSequencer::shutDown()
{
    // Without the clock no later tick can start another run, and nothing else in the class starts
    // it again.
    m_clock.stop();
    stopThreads();
}

void AgingSequencer::settleIdle()
{
    m_stage = StageIdle;
    setRunning(false);
}

void AgingSequencer::stop()
{
    // The threads have ended before the heater and rotor are halted, so a run still in progress
    // cannot drive them again afterwards.
    shutDown();
    AgingInstrument::halt();
    Diagnostics::setOutputMsgType(2);
    settleIdle();
}

void AgingSequencer::AgingProject()
{
    if (!m_running) {
        stopping();
        return;
    }
    switch (m_stage) {
    case StageIdle:
        emit agingStarted();
        // Handles pending events, such as repaints that agingStarted() has caused, before the
        // drawer test is set up.
        QCoreApplication::processEvents();
        Chamer_test();
        break;
    case StageDrawer:
        if (m_drawerTest && m_drawerTest->isFinished()) {
            m_drawerTest.reset();
            Test_Scan();
        }
        break;
    case StageDiscRuns:
        // Releasing a finished run and making the next one take separate ticks. When a round
        // returns here from the network stages, m_run may still hold the previous run, which is
        // then released first.
        if (!m_run)
            startNewProject();
        else if (m_run->isFinished())
            m_run.reset();
        break;
    // The scanner, cellular and Wi-Fi stages have nothing to do at a tick, since their own signals
    // and timers end them.
    default:
        break;
    }
}

// The run flag was cleared: a run still going is asked to stop at every
// tick; once it has ended the aging goes back to idle. A stage without its
// thread has nothing to wait for: the run not yet made, or one that a tick
// released after it ended, before its fault was told.
void AgingSequencer::stopping()
{
    QThread* thread = nullptr;
    if (m_stage == StageDrawer)
        thread = m_drawerTest.data();
    else if (m_stage == StageDiscRuns)
        thread = m_run.data();
    else if (m_stage == StageIdle)
        return;
    if (thread && thread->isRunning()) {
        if (m_stage == StageDrawer)
            m_drawerTest->Stop();
        else
            m_run->Stop();
        return;
    }
    cleanUp();
}

void AgingSequencer::cleanUp()
{
    // Timers and signals of every stage are cut off, whichever one was active, so that a late scan
    // or network event cannot push an ended aging into its next stage.
    disconnectScanner();
    const AgingNetwork network = services();
    unlinkCellular(network);
    m_3gTimer.stop();
    unlinkWiFi(network);
    m_stage = StageIdle;
    emit agingEnded();
}

void AgingSequencer::Chamer_test()
{
    Diagnostics::setDebugAgingType(DebugAgingProjectThread::KindDrawer);
    m_stage = StageDrawer;
    m_drawerTest.reset(new DebugAgingProjectThread(&m_panel, nullptr));
    m_drawerTest->Start();
}

void AgingSequencer::Test_Scan()
{
    m_stage = StageScanner;
    ScanEngineCtl* engine = ScanEngineCtl::Instance();
    if (engine->isOpen()) {
        m_scannerKind = ScanEngine;
        engine->StartThread();
        // A successful decode leaves these connections in place, so the unique connection is
        // needed when the next round passes here again.
        connect(engine, &ScanEngineCtl::getcode, this, &AgingSequencer::DecodeQRCodeSuccess,
                Qt::UniqueConnection);
        connect(engine, &ScanEngineCtl::getwrongcode, this, &AgingSequencer::getwrongcode,
                Qt::UniqueConnection);
    } else if (!QRCtrl::GQRCtrlMap.isEmpty()) {
        m_scannerKind = QrCamera;
        m_camera = QRCtrl::GQRCtrlMap.first().ctrl;
        connect(m_camera, &QRCtrl::DecodeSuccess, this, &AgingSequencer::DecodeQRCodeSuccess,
                Qt::UniqueConnection);
        connect(m_camera, &QRCtrl::getwrongcode, this, &AgingSequencer::getwrongcode,
                Qt::UniqueConnection);
        m_camera->Start();
    } else {
        logOutcome("Not have scan");
        Test_3G();
        return;
    }
    // The ten seconds cover the whole stage: a wrong code only calls resetScan() and does not
    // restart the timer, so repeated misreads cannot hold up the aging.
    m_scanTimer.start();
    resetScan();
}

void AgingSequencer::resetScan()
{
    DravikCode::clearCurrentDisc();
    if (m_scannerKind == ScanEngine)
        ScanEngineCtl::Instance()->SetScan();
    else if (m_scannerKind == QrCamera && m_camera)
        m_camera->QRCtrlSetCamara();
}

void AgingSequencer::disconnectScanner()
{
    if (m_scannerKind == ScanEngine) {
        ScanEngineCtl* engine = ScanEngineCtl::Instance();
        disconnect(engine, &ScanEngineCtl::getcode, this, &AgingSequencer::DecodeQRCodeSuccess);
        disconnect(engine, &ScanEngineCtl::getwrongcode, this, &AgingSequencer::getwrongcode);
    } else if (m_scannerKind == QrCamera && m_camera) {
        disconnect(m_camera, &QRCtrl::DecodeSuccess, this, &AgingSequencer::DecodeQRCodeSuccess);
        disconnect(m_camera, &QRCtrl::getwrongcode, this, &AgingSequencer::getwrongcode);
    }
    m_scanTimer.stop();
}

void AgingSequencer::getwrongcode()
{
    resetScan();
}

void AgingSequencer::DecodeQRCodeSuccess()
{
    m_scanTimer.stop();
    Test_3G();
}

void AgingSequencer::Slots_scanTimeout()
{
    disconnectScanner();
    logOutcome("scan is error");
    Test_3G();
}

// Hand-over point: the cellular manager's peer name and its failure
// signal, the Wi-Fi manager's removeNetwork(QString); without them the
// stage passes or ends by its time-out.
void AgingSequencer::Test_3G()
{
    m_stage = Stage3G;
    const AgingNetwork network = services();
    if (!network.modemRecognised || !network.modemRecognised()) {
        Test_WiFi();
        return;
    }
    // The present connection is taken down first. In the Wi-Fi case the networks and the default
    // route are removed directly, while the MQTT and cellular services are told through queued
    // slots.
    if (NetworkState::netType() == kNetWiFiLast) {
        if (network.wifi)
            QMetaObject::invokeMethod(network.wifi, "removeNetwork", Qt::DirectConnection,
                                      Q_ARG(QString, QStringLiteral("all")));
        SystemCommand::execute(QStringLiteral("route"),
                               {QStringLiteral("del"), QStringLiteral("default")});
        queue(network.mqtt, SLOT(Slots_MQTT_Disconnect()));
    } else if (NetworkState::netType() == kNet3G) {
        queue(network.cellular, SLOT(DisconnectTo3G()));
    }
    // Success is taken from the MQTT connection and not from the cellular service, which reports
    // only the failure.
    link(network.mqtt, "Signals_MQTT_Connected()", SIGNAL(Signals_MQTT_Connected()), this,
         SLOT(Slots_MQTT_Connected()));
    link(network.cellular, "Signals_3gNotConnected()", SIGNAL(Signals_3gNotConnected()), this,
         SLOT(Slots_net3GNotConnected()));
    queue(network.cellular, SLOT(ConnectTo3G()));
    m_3gTimer.stop();
    m_3gTimer.start();
}

void AgingSequencer::unlinkCellular(const AgingNetwork& network)
{
    unlink(network.mqtt, "Signals_MQTT_Connected()", SIGNAL(Signals_MQTT_Connected()), this,
           SLOT(Slots_MQTT_Connected()));
    unlink(network.cellular, "Signals_3gNotConnected()", SIGNAL(Signals_3gNotConnected()), this,
           SLOT(Slots_net3GNotConnected()));
}

void AgingSequencer::endCellular()
{
    // Connection, failure and time-out all end here. Stopping the timer and unlinking both signals
    // first keeps a second of these events from starting the Wi-Fi stage again.
    m_3gTimer.stop();
    unlinkCellular(services());
    Test_WiFi();
}

void AgingSequencer::Slots_MQTT_Connected()
{
    endCellular();
}

void AgingSequencer::Slots_3gTimeout()
{
    logOutcome("3G connection timed out");
    endCellular();
}

void AgingSequencer::Slots_net3GNotConnected()
{
    logOutcome("3G connection failed");
    endCellular();
}

void AgingSequencer::Test_WiFi()
{
    m_stage = StageWiFi;
    if (getWifiCount() < 1) {
        logOutcome("Never connected to WiFi");
        // No thread is started here; the next tick finds this stage and makes the run.
        m_stage = StageDiscRuns;
        return;
    }
    const AgingNetwork network = services();
    if (NetworkState::netType() == kNet3G)
        queue(network.cellular, SLOT(DisconnectTo3G()));
    NetworkState::setNetState(kNetIdle);
    queue(network.wifi, SLOT(AutoConnectToWiFi()));
    // Both outcomes come as signals of the Wi-Fi service, and both lead on to the disc run, so a
    // missing network does not end the aging.
    link(network.wifi, "Signals_WiFiTimeout()", SIGNAL(Signals_WiFiTimeout()), this,
         SLOT(WiFiTimeout()));
    link(network.wifi, "Signals_WiFiDHCP()", SIGNAL(Signals_WiFiDHCP()), this,
         SLOT(WiFiConnected()));
}

void AgingSequencer::unlinkWiFi(const AgingNetwork& network)
{
    unlink(network.wifi, "Signals_WiFiTimeout()", SIGNAL(Signals_WiFiTimeout()), this,
           SLOT(WiFiTimeout()));
    unlink(network.wifi, "Signals_WiFiDHCP()", SIGNAL(Signals_WiFiDHCP()), this,
           SLOT(WiFiConnected()));
}

void AgingSequencer::endWiFi()
{
    unlinkWiFi(services());
    m_stage = StageDiscRuns;
}

void AgingSequencer::WiFiConnected()
{
    endWiFi();
}

void AgingSequencer::WiFiTimeout()
{
    logOutcome("WiFi connect timed out");
    endWiFi();
}

void AgingSequencer::startNewProject()
{
    DravikCode::clearCurrentDisc();
    QString path = AgingProjectThread::kPanelPath;
    // Loaded anew for each run. The run keeps a pointer to m_panel, so this must not happen while
    // one is going, which the m_run test in AgingProject() ensures. If loading fails, m_run stays
    // empty and the next tick tries again.
    if (!m_panel.loadFile(path))
        return;
    m_run.reset(new AgingProjectThread(&m_panel, nullptr));
    // Signals emitted from the run's own thread are queued to the sequencer's thread, so these
    // slots do not run alongside the tick.
    connect(m_run.data(), &AgingProjectThread::ChamberInOutError, this,
            &AgingSequencer::AgingError);
    connect(m_run.data(), &AgingProjectThread::Signal_err, this, &AgingSequencer::AgingError);
    connect(m_run.data(), &AgingProjectThread::finshed, this, &AgingSequencer::Finshed);
    m_run->Start();
}

void AgingSequencer::Finshed()
{
    // A collection fault emits Signal_err before finshed(), so AgingError() has already cleared
    // the flag and no new round begins. The next tick then does the cleaning up.
    if (m_running)
        Test_Scan();
}

void AgingSequencer::AgingError()
{
    // The stage is left alone, because stopping() needs it to find the thread it has to wait for.
    setRunning(false);
}

void AgingSequencer::stopThreads()
{
    // Blocks the caller until each thread has ended. Both were given a pointer to m_panel, so they
    // must be finished before the sequencer's members are destroyed.
    ServiceRunThread* const threads[] = {m_run.data(), m_drawerTest.data()};
    for (ServiceRunThread* thread : threads) {
        if (thread && thread->isRunning()) {
            thread->Stop();
            thread->wait();
        }
    }
}
