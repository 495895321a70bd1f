#include "agingdialog.h"

#include "cloud/networkstate.h"
#include "config/diagnostics.h"
#include "config/wifipasswd.h"
#include "disc/dravikcode.h"
#include "instrument/qrctrl.h"
#include "instrument/scanenginectl.h"
#include "platform/clock.h"
#include "platform/systemcommand.h"
#include "service/agingprojectthread.h"
#include "service/debugagingprojectthread.h"
#include "shell/homeservices.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>

QPointer<AgingDialog> gs_dlg_aging;

namespace {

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

// The network services are reached by name: the Wi-Fi and cellular
// managers grow their signals and slots on their own. A member a service
// does not have yet is left out, so its stage ends by its time-out.
bool hasSignal(QObject* service, const char* signature)
{
    return service && service->metaObject()->indexOfSignal(signature) >= 0;
}

void link(QObject* service, const char* signature, const char* signal, QObject* screen,
          const char* slot)
{
    if (hasSignal(service, signature))
        QObject::connect(service, signal, screen, slot, Qt::UniqueConnection);
}

void unlink(QObject* service, const char* signature, const char* signal, QObject* screen,
            const char* slot)
{
    if (hasSignal(service, signature))
        QObject::disconnect(service, signal, screen, slot);
}

void queue(QObject* service, const char* slot)
{
    if (service)
        QTimer::singleShot(1, service, slot);
}

} // namespace

AgingDialog::AgingDialog(QWidget* parent) : AgingScreen(parent)
{
    label_AgingState->setGeometry(10, 10, 160, 40);
    label->setGeometry(180, 10, 290, 41);
    textBrowser_errinfo->setGeometry(180, 56, 290, 206);
    pushButton_Aging->move(20, 62);
    pushButton_Exit->move(20, 100);
    pushButton_deldata->move(20, 138);
    pushButton_up->move(35, 176);
    pushButton_down->move(95, 176);
    pushButton_top->move(35, 222);
    pushButton_bottom->move(95, 222);

    connect(&m_scanTimer, &QTimer::timeout, this, &AgingDialog::Slots_scanTimeout,
            Qt::UniqueConnection);
    m_scanTimer.setInterval(Clock::scaled(kScanTimeoutMs));
    connect(&m_3gTimer, &QTimer::timeout, this, &AgingDialog::Slots_3gTimeout,
            Qt::UniqueConnection);
    m_3gTimer.setSingleShot(true);
    m_3gTimer.setInterval(Clock::scaled(k3gTimeoutMs));
}

AgingDialog::~AgingDialog()
{
    stopThreads();
    if (gs_dlg_aging == this)
        gs_dlg_aging = nullptr;
}

int AgingDialog::statusOfStage(int stage)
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

void AgingDialog::startAging()
{
    setRunning(!isRunning());
}

void AgingDialog::StartAgingHttp()
{
    startAging();
}

void AgingDialog::StopAgingHttp()
{
    Exit();
    m_stage = StageIdle;
    setRunning(false);
}

int AgingDialog::GetAgingStatusHttp() const
{
    return statusOfStage(m_stage);
}

void AgingDialog::tick()
{
    AgingProject();
}

void AgingDialog::AgingProject()
{
    if (!isRunning()) {
        stopping();
        return;
    }
    switch (m_stage) {
    case StageIdle:
        pushButton_deldata->setEnabled(false);
        pushButton_Aging->setText(tr("停止检测"));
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
        if (!m_run)
            startNewProject();
        else if (m_run->isFinished())
            m_run.reset();
        break;
    default:
        break;
    }
}

// The run flag was cleared: a run still going is asked to stop at every
// tick; once it has ended the screen goes back to idle.
void AgingDialog::stopping()
{
    QThread* thread = nullptr;
    if (m_stage == StageDrawer)
        thread = m_drawerTest.data();
    else if (m_stage == StageDiscRuns)
        thread = m_run.data();
    else if (m_stage == StageIdle)
        return;
    if ((m_stage == StageDrawer || m_stage == StageDiscRuns) && !thread)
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

void AgingDialog::cleanUp()
{
    disconnectScanner();
    HomeServices& services = HomeServices::instance();
    unlink(services.mqtt, "Signals_MQTT_Connected()", SIGNAL(Signals_MQTT_Connected()), this,
           SLOT(Slots_MQTT_Connected()));
    unlink(services.cellular, "Signals_3gNotConnected()", SIGNAL(Signals_3gNotConnected()), this,
           SLOT(Slots_net3GNotConnected()));
    m_3gTimer.stop();
    unlink(services.wifi, "Signals_WiFiTimeout()", SIGNAL(Signals_WiFiTimeout()), this,
           SLOT(WiFiTimeout()));
    unlink(services.wifi, "Signals_WiFiDHCP()", SIGNAL(Signals_WiFiDHCP()), this,
           SLOT(WiFiConnected()));
    m_stage = StageIdle;
    pushButton_deldata->setEnabled(true);
    pushButton_Aging->setText(tr("开始老化检测"));
}

void AgingDialog::Chamer_test()
{
    Diagnostics::setDebugAgingType(DebugAgingProjectThread::KindDrawer);
    m_stage = StageDrawer;
    m_drawerTest.reset(new DebugAgingProjectThread(&m_panel, nullptr));
    m_drawerTest->Start();
}

void AgingDialog::Test_Scan()
{
    m_stage = StageScanner;
    ScanEngineCtl* engine = ScanEngineCtl::Instance();
    if (engine->isOpen()) {
        m_scannerKind = ScanEngine;
        engine->StartThread();
        connect(engine, &ScanEngineCtl::getcode, this, &AgingDialog::DecodeQRCodeSuccess,
                Qt::UniqueConnection);
        connect(engine, &ScanEngineCtl::getwrongcode, this, &AgingDialog::getwrongcode,
                Qt::UniqueConnection);
    } else if (!QRCtrl::GQRCtrlMap.isEmpty()) {
        m_scannerKind = QrCamera;
        m_camera = QRCtrl::GQRCtrlMap.first().ctrl;
        connect(m_camera, &QRCtrl::DecodeSuccess, this, &AgingDialog::DecodeQRCodeSuccess,
                Qt::UniqueConnection);
        connect(m_camera, &QRCtrl::getwrongcode, this, &AgingDialog::getwrongcode,
                Qt::UniqueConnection);
        m_camera->Start();
    } else {
        logOutcome("Not have scan");
        Test_3G();
        return;
    }
    m_scanTimer.start();
    resetScan();
}

void AgingDialog::resetScan()
{
    DravikCode::clearCurrentDisc();
    if (m_scannerKind == ScanEngine)
        ScanEngineCtl::Instance()->SetScan();
    else if (m_scannerKind == QrCamera && m_camera)
        m_camera->QRCtrlSetCamara();
}

void AgingDialog::disconnectScanner()
{
    if (m_scannerKind == ScanEngine) {
        ScanEngineCtl* engine = ScanEngineCtl::Instance();
        disconnect(engine, &ScanEngineCtl::getcode, this, &AgingDialog::DecodeQRCodeSuccess);
        disconnect(engine, &ScanEngineCtl::getwrongcode, this, &AgingDialog::getwrongcode);
    } else if (m_scannerKind == QrCamera && m_camera) {
        disconnect(m_camera, &QRCtrl::DecodeSuccess, this, &AgingDialog::DecodeQRCodeSuccess);
        disconnect(m_camera, &QRCtrl::getwrongcode, this, &AgingDialog::getwrongcode);
    }
    m_scanTimer.stop();
}

void AgingDialog::getwrongcode()
{
    resetScan();
}

void AgingDialog::DecodeQRCodeSuccess()
{
    m_scanTimer.stop();
    Test_3G();
}

void AgingDialog::Slots_scanTimeout()
{
    disconnectScanner();
    logOutcome("scan is error");
    Test_3G();
}

// Hand-over point: the cellular manager's peer name and its failure
// signal, the Wi-Fi manager's removeNetwork(QString); without them the
// stage passes or ends by its time-out.
void AgingDialog::Test_3G()
{
    m_stage = Stage3G;
    HomeServices& services = HomeServices::instance();
    if (!services.modemRecognised || !services.modemRecognised()) {
        Test_WiFi();
        return;
    }
    if (NetworkState::netType() == kNetWiFiLast) {
        if (services.wifi)
            QMetaObject::invokeMethod(services.wifi, "removeNetwork", Qt::DirectConnection,
                                      Q_ARG(QString, QStringLiteral("all")));
        SystemCommand::execute(QStringLiteral("route"),
                               {QStringLiteral("del"), QStringLiteral("default")});
        queue(services.mqtt, SLOT(Slots_MQTT_Disconnect()));
    } else if (NetworkState::netType() == kNet3G) {
        queue(services.cellular, SLOT(DisconnectTo3G()));
    }
    link(services.mqtt, "Signals_MQTT_Connected()", SIGNAL(Signals_MQTT_Connected()), this,
         SLOT(Slots_MQTT_Connected()));
    link(services.cellular, "Signals_3gNotConnected()", SIGNAL(Signals_3gNotConnected()), this,
         SLOT(Slots_net3GNotConnected()));
    queue(services.cellular, SLOT(ConnectTo3G()));
    m_3gTimer.stop();
    m_3gTimer.start();
}

void AgingDialog::end3G()
{
    m_3gTimer.stop();
    HomeServices& services = HomeServices::instance();
    unlink(services.mqtt, "Signals_MQTT_Connected()", SIGNAL(Signals_MQTT_Connected()), this,
           SLOT(Slots_MQTT_Connected()));
    unlink(services.cellular, "Signals_3gNotConnected()", SIGNAL(Signals_3gNotConnected()), this,
           SLOT(Slots_net3GNotConnected()));
    Test_WiFi();
}

void AgingDialog::Slots_MQTT_Connected()
{
    end3G();
}

void AgingDialog::Slots_3gTimeout()
{
    logOutcome("3G connection timed out");
    end3G();
}

void AgingDialog::Slots_net3GNotConnected()
{
    logOutcome("3G connection failed");
    end3G();
}

void AgingDialog::Test_WiFi()
{
    m_stage = StageWiFi;
    if (getWifiCount() < 1) {
        logOutcome("Never connected to WiFi");
        m_stage = StageDiscRuns;
        return;
    }
    HomeServices& services = HomeServices::instance();
    if (NetworkState::netType() == kNet3G)
        queue(services.cellular, SLOT(DisconnectTo3G()));
    NetworkState::setNetState(kNetIdle);
    queue(services.wifi, SLOT(AutoConnectToWiFi()));
    link(services.wifi, "Signals_WiFiTimeout()", SIGNAL(Signals_WiFiTimeout()), this,
         SLOT(WiFiTimeout()));
    link(services.wifi, "Signals_WiFiDHCP()", SIGNAL(Signals_WiFiDHCP()), this,
         SLOT(WiFiConnected()));
}

void AgingDialog::endWiFi()
{
    HomeServices& services = HomeServices::instance();
    unlink(services.wifi, "Signals_WiFiTimeout()", SIGNAL(Signals_WiFiTimeout()), this,
           SLOT(WiFiTimeout()));
    unlink(services.wifi, "Signals_WiFiDHCP()", SIGNAL(Signals_WiFiDHCP()), this,
           SLOT(WiFiConnected()));
    m_stage = StageDiscRuns;
}

void AgingDialog::WiFiConnected()
{
    endWiFi();
}

void AgingDialog::WiFiTimeout()
{
    logOutcome("WiFi connect timed out");
    endWiFi();
}

void AgingDialog::startNewProject()
{
    DravikCode::clearCurrentDisc();
    QString path = AgingProjectThread::kPanelPath;
    if (!m_panel.loadFile(path))
        return;
    m_run.reset(new AgingProjectThread(&m_panel, nullptr));
    connect(m_run.data(), &AgingProjectThread::ChamberInOutError, this,
            qOverload<QString>(&AgingDialog::AgingError));
    connect(m_run.data(), &AgingProjectThread::Signal_err, this,
            qOverload<>(&AgingDialog::AgingError));
    connect(m_run.data(), &AgingProjectThread::finshed, this, &AgingDialog::Finshed);
    m_run->Start();
}

void AgingDialog::Finshed()
{
    if (isRunning())
        Test_Scan();
}

void AgingDialog::AgingError(QString)
{
    setRunning(false);
}

void AgingDialog::AgingError()
{
    setRunning(false);
}

void AgingDialog::stopThreads()
{
    ServiceRunThread* const threads[] = {m_run.data(), m_drawerTest.data()};
    for (ServiceRunThread* thread : threads) {
        if (thread && thread->isRunning()) {
            thread->Stop();
            thread->wait();
        }
    }
}

void AgingDialog::Exit()
{
    AgingScreen::Exit();
    if (gs_dlg_aging == this)
        gs_dlg_aging = nullptr;
}
