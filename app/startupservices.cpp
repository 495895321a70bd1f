#include "startupservices.h"

#include "app/hardwarebringup.h"
#include "calc/calibrateinfo.h"
#include "cloud/cloudqueue.h"
#include "cloud/net3gconfigthread.h"
#include "cloud/networkmanager.h"
#include "cloud/networkstate.h"
#include "cloud/qmqttinstance.h"
#include "cloud/wificonfig.h"
#include "common/netaddress.h"
#include "config/devicesettingini.h"
#include "config/startmode.h"
#include "factory/vx_httpservermodule.h"
#include "instrument/cls_comcyclethread.h"
#include "instrument/usbcomctl.h"
#include "links/bluetoothconnect.h"
#include "links/bluetoothlink.h"
#include "links/eth0setup.h"
#include "links/linkmanager.h"
#include "links/pcconnect.h"
#include "links/qbluetooth.h"
#include "links/socketthread.h"
#include "links/vx_lanmanagemodule.h"
#include "links/vx_tcpclientmodule.h"
#include "platform/powersupply.h"
#include "platform/systemcommand.h"
#include "shell/homeservices.h"
#include "update/updatecloudlink.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTimer>

#include <optional>

namespace StartupServices {

// The service connection's watchdog drops the Wi-Fi networks or hangs up the
// cellular link, and reports the cellular manager's position.
void connectNetworkHandOver()
{
    QMqttInstance::NetworkHandOver points;
    points.dropWifi = [] { NetworkManager::wifi()->removeNetwork(QStringLiteral("all")); };
    points.hangUpCellular = [] {
        QTimer::singleShot(1, NetworkManager::cellular(), SLOT(DisconnectTo3G()));
    };
    points.cellularPosition = [] { return NetworkManager::cellular()->position(); };
    QMqttInstance::setNetworkHandOver(points);
}

namespace {

constexpr int kInitMs = 1;
constexpr int kLocalMqttConnectMs = 15000;
constexpr int kDiscoveryMs = 100;

enum StartType
{
    NormalStart = 0,
    FactoryStart = 1,
    LocalServerStart = 2
};

// The service connection makes its own thread when it is made here, and is
// set up there at once, not by a timer of the GUI thread, which would wait
// for start-up to end: the network managers' threads already run, and a
// join of their idle turn asks it to connect meanwhile.
void startServiceConnection()
{
    registerLink(LinkManager::Role::Cloud);
    QMetaObject::invokeMethod(QMqttInstance::Instance(), "Init", Qt::QueuedConnection);
}

// Local-server start: the service connection over the wired port, once it is up.
void startLocalServerLink()
{
    if (!Eth0Up())
        return;
    startServiceConnection();
    StartMode::setType(NormalStart);
    NetworkState::setNetType(1);
    queue(QMqttInstance::Instance(), SLOT(Slots_MQTT_Connect()), kLocalMqttConnectMs);
}

// The LIS link set to run over Wi-Fi follows the Wi-Fi manager: it drops
// its connection when the network goes and reconnects once an address is
// obtained. Made here, the Wi-Fi manager is told to the LIS link before it
// starts.
WiFiConfig* wifiWithLisLink()
{
    WiFiConfig* wifi = NetworkManager::wifi();
    SocketThread* lis = SocketThread::Instance();
    QObject::connect(wifi, &WiFiConfig::Signals_WiFiDisConnected, lis,
                     &SocketThread::slot_wifidisconnected, Qt::UniqueConnection);
    QObject::connect(wifi, &WiFiConfig::Signals_ReconnectLis, lis, &SocketThread::slot_startConnect,
                     Qt::UniqueConnection);
    return wifi;
}

void runIfconfig(const QStringList& arguments)
{
    SystemCommand::execute(QStringLiteral("ifconfig"), arguments);
}

// DHCP's addresses for the settings, read on the worker thread; none when
// DHCP did not answer in time.
std::optional<NetConfig> addressesByDhcp(NetConfig config)
{
    Eth0Setup::Request request;
    request.dhcp = true;
    request.waitMs = Eth0Setup::kStartupWaitMs;
    if (!Eth0Setup::decide(request).dhcp)
        return std::nullopt;
    const QString eth0 = QStringLiteral("eth0");
    config.IP = SocketThread::GetIPbyInterfacename(eth0);
    config.Mask = SocketThread::getSubNetIpAddress(eth0);
    config.Gateway = SocketThread::getGateway(eth0);
    return config;
}

void setStaticAddress(const NetConfig& config)
{
    const QString eth0 = QStringLiteral("eth0");
    runIfconfig({eth0, QStringLiteral("down")});
    if (!NetAddress::isIPv4(config.IP) || !NetAddress::isIPv4(config.Mask)) {
        qWarning().noquote() << "wired network settings: no valid address:" << config.IP
                             << config.Mask;
        return;
    }
    runIfconfig({eth0, config.IP, QStringLiteral("netmask"), config.Mask, QStringLiteral("up")});
}

} // namespace

// The Wi-Fi and the cellular manager make their own threads when they are
// first asked for; the cellular one reads the modem's port table here, on
// the GUI thread.
void startCloudLinks()
{
    startServiceConnection();
    wifiWithLisLink();
    connectNetworkHandOver();
    NetworkManager::start();
}

// The update screens reach the service connection through their link.
void connectUpdatesToTheCloud()
{
    QMqttInstance* mqtt = QMqttInstance::Instance();
    UpdateCloudLink* link = UpdateCloudLink::Instance();
    UpdateCloudLink::Handlers handlers;
    handlers.isConnected = [mqtt] { return mqtt->isLinkUp(); };
    handlers.sendFile = [mqtt](const QString& path) {
        QMetaObject::invokeMethod(mqtt, [mqtt, path] { mqtt->Slots_MQTT_logSendToServer(path); });
    };
    // The kinds are the lists of the cloud's queue, in its order.
    handlers.uploadRecord = [mqtt](UpdateCloudLink::RecordKind kind, const AnalyzeResult& record) {
        CloudQueue::send(mqtt, CloudQueue::listSender(kind), record);
    };
    link->setHandlers(handlers);
    QObject::connect(mqtt, &QMqttInstance::Signals_MQTT_logSendCompleted, link,
                     &UpdateCloudLink::logSendCompleted, Qt::UniqueConnection);
    QObject::connect(mqtt, &QMqttInstance::Signals_MQTT_ResultSuccess, link,
                     &UpdateCloudLink::resultSuccess, Qt::UniqueConnection);
}

namespace {

// The LIS link makes its own thread when it is made here.
void startLisLink()
{
    queue(registerLink(LinkManager::Role::Lis), SLOT(Init()), kInitMs);
}

// What the home screen listens to and drives (see HomeServices).
void publishToHomeScreen(bool serviceConnection)
{
    HomeServices& home = HomeServices::instance();
    home.lisLink = SocketThread::Instance();
    home.lisConnected = [] { return LinkManager::instance().readyToSend(LinkManager::Role::Lis); };
    home.bluetoothConnected = [] {
        return LinkManager::instance().readyToSend(LinkManager::Role::Bluetooth);
    };
    if (serviceConnection)
        home.mqtt = QMqttInstance::Instance();
    home.wifi = wifiWithLisLink();
    home.cellular = NetworkManager::cellular();
    home.modemRecognised = NetworkManager::modemRecognised;
    home.startNetworkServices = startCloudLinks;
    home.httpServer = VX_LanManageModule::Instance()->getHttpServer();
    home.awaitPowerCut = PowerSupply::awaitPowerCut;
}

} // namespace

void queue(QObject* object, const char* slot, int ms)
{
    QTimer::singleShot(ms, object, slot);
}

// The Bluetooth link's protocol, with its adapter open; the result hand-out
// reaches the adapter through the link manager.
void startBluetoothLink()
{
    registerLink(LinkManager::Role::Bluetooth);
}

namespace {

// A link that takes worklist patients tells the worklist screens through
// the link manager.
template <typename Link> Link* withWorklist(Link* link)
{
    QObject::connect(link, &Link::getpatient, &LinkManager::instance(),
                     &LinkManager::worklistChanged, Qt::UniqueConnection);
    return link;
}

// The older hub client and the engineering MQTT connection are no role's:
// start-up never makes them, and no road sends through them.
LinkInterface* makeLink(LinkManager::Role role)
{
    using Role = LinkManager::Role;
    switch (role) {
    case Role::Cable:
        return withWorklist(pcconnect::Instance());
    case Role::Bluetooth:
        // The protocol opens the adapter, whose queued writes are the link.
        withWorklist(BluetoothConnect::Instance());
        return QBluetooth::getInstance()->link();
    case Role::Lis:
        return withWorklist(SocketThread::Instance());
    case Role::Hub:
        return VX_LanManageModule::Instance()->getTcpClient();
    case Role::Cloud:
        return QMqttInstance::Instance();
    }
    return nullptr;
}

} // namespace

LinkInterface* registerLink(LinkManager::Role role)
{
    LinkInterface* link = makeLink(role);
    LinkManager::instance().add(role, link);
    return link;
}

void start()
{
    startLisLink();
    startBluetoothLink();
    const int type = StartMode::type();
    if (type == LocalServerStart)
        startLocalServerLink();
    else if (type != FactoryStart)
        startCloudLinks();
    USBcomCtl::Instance();
    CalibrateInfo::Instance();
    CLS_ComCycleThread::Instance();
    QCoreApplication::processEvents();
    VX_LanManageModule::Instance();
    registerLink(LinkManager::Role::Hub);
    if (type != FactoryStart)
        connectUpdatesToTheCloud();
    publishToHomeScreen(type != FactoryStart);
}

void configureWiredNetwork(std::function<void()> configured)
{
    const NetConfig config = DeviceSettingIni::Instance()->getNetConfig();
    const auto done = [configured] {
        if (configured)
            configured();
    };
    if (config.ConnectWay != 1 || (config.ConnectType != 1 && config.ConnectType != 2)) {
        done();
        return;
    }
    using Found = std::optional<NetConfig>;
    const bool dhcp = config.ConnectType == 1;
    // The settings are written on the GUI thread, which reads them too.
    Eth0Setup::inBackground<Found>(
        QCoreApplication::instance(),
        [config, dhcp]() -> Found {
            if (dhcp)
                return addressesByDhcp(config);
            setStaticAddress(config);
            return std::nullopt;
        },
        [done](const Found& found) {
            if (found)
                DeviceSettingIni::Instance()->setNetConfig(*found);
            done();
        });
}

void provideControlServer()
{
    VX_LanManageModule::setControlServerMaker([] { return new VX_HttpServerModule; });
}

void queueLinkStarts()
{
    queue(SocketThread::Instance(), SLOT(Init()), kInitMs);
    queue(VX_LanManageModule::Instance(), SLOT(slots_onStartGetUdpInfo()), kDiscoveryMs);
}

} // namespace StartupServices
