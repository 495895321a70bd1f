/*
 * Runs wlan0 as a chain of timers, supplicant events and signals on one thread. Scan asks the
 * supplicant, the event poll turns its answer into a signal, and Slots_WiFiscanResults either
 * publishes the list or starts joining saved networks. ConnectToWifi then leads through
 * association, DHCP lease and cloud connection, each step started by the signal of the one before.
 * NetworkState is shared by these steps: a net state of 4 or less marks work in progress and holds
 * the idle retry back, 5 lets it run, and net type 0 is set once the cloud has answered over
 * Wi-Fi.
 */
#include "wificonfig.h"

#include "cloud/networkstate.h"
#include "cloud/qmqttinstance.h"
#include "common/ownthread.h"
#include "config/devicesettingini.h"
#include "config/diagnostics.h"
#include "config/wifipasswd.h"
#include "platform/clock.h"
#include "platform/dhcprequest.h"
#include "platform/systemcommand.h"
#include "platform/systempaths.h"
#include "platform/systemprocess.h"

#include <QDebug>
#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Enough for the short replies "OK" and "FAIL" and for a network id. Callers that compare with
// strncmp may fill all 10 bytes; addNetwork passes one less, because atoi needs the terminating
// zero.
constexpr size_t kCommandReply = 10;
constexpr size_t kBssReply = 2048;
constexpr int kRequestMax = 256;
constexpr int kEventMax = 255;

// Leaving the Wi-Fi network: the default route and the service connection go.
constexpr int kQueueMs = 1;

// Atomic because a test sets it from its own thread while the manager's thread reads it.
std::atomic<int> s_joinTimeoutMs{0};

// A positive override is taken as real milliseconds, without scaling; 0 or less falls back to the
// scaled kConnectMs.
int joinTimeoutMs()
{
    const int ms = s_joinTimeoutMs.load();
    return ms > 0 ? ms : Clock::scaled(WiFiConfig::kConnectMs);
}

QString wlan0()
{
    return QStringLiteral("wlan0");
}

} // namespace

WiFiConfig* WiFiConfig::peek()
{
    return OwnThread<WiFiConfig>::peek();
}

// Must be called from a thread other than the manager's: the blocking queued call would otherwise
// wait for itself. Pointers are set to null after deletion so that the destructor, which runs
// later, skips them.
void WiFiConfig::resetInstanceForTest()
{
    s_joinTimeoutMs = 0;
    WiFiConfig* wifi = peek();
    if (!wifi)
        return;
    // Timers, processes and control connections end on their own thread.
    QMetaObject::invokeMethod(
        wifi,
        [wifi] {
            wifi->m_connectTimer->stop();
            wifi->m_scanRetryTimer->stop();
            wifi->m_idleTimer->stop();
            wifi->m_rescanTimer->stop();
            wifi->m_eventTimer->stop();
            wifi->closeCtrlConnections();
            delete wifi->m_supplicant;
            wifi->m_supplicant = nullptr;
            delete wifi->m_dhcp;
            wifi->m_dhcp = nullptr;
        },
        Qt::BlockingQueuedConnection);
    OwnThread<WiFiConfig>::destroy();
}

void WiFiConfig::setJoinTimeoutForTest(int ms)
{
    s_joinTimeoutMs = ms;
}

// The directory name is a strdup copy owned by the manager and released with free in the
// destructor. The idle and event timers start here and repeat; the other three are single-shot and
// are started by the step that needs them.
WiFiConfig::WiFiConfig()
    : m_ctrlIfaceDir(strdup(
          QFile::encodeName(SystemPaths::map(QString::fromLatin1(kControlDir))).constData())),
      m_connectTimer(new QTimer(this)), m_scanRetryTimer(new QTimer(this)),
      m_idleTimer(new QTimer(this)), m_rescanTimer(new QTimer(this)), m_eventTimer(new QTimer(this))
{
    // No daemon of an earlier run may hold the interface.
    SystemCommand::execute(QStringLiteral("killall"), {QStringLiteral("wpa_supplicant")});
    m_connectTimer->setSingleShot(true);
    connect(m_connectTimer, &QTimer::timeout, this, &WiFiConfig::Slots_WiFitimeout);
    m_scanRetryTimer->setSingleShot(true);
    // A scan whose results the supplicant has not announced is asked again.
    m_scanRetryTimer->setInterval(Clock::replyWait(kScanRetryMs));
    connect(m_scanRetryTimer, &QTimer::timeout, this, &WiFiConfig::Scan);
    m_rescanTimer->setSingleShot(true);
    // A rescan after an empty list starts with a fresh attempt count, so empty scans never add up
    // to the give-up in Scan.
    connect(m_rescanTimer, &QTimer::timeout, this, [this] {
        m_scanAttempts = 0;
        Scan();
    });
    m_idleTimer->setInterval(Clock::scaled(kIdleMs));
    connect(m_idleTimer, &QTimer::timeout, this, &WiFiConfig::Time2out);
    m_idleTimer->start();
    m_eventTimer->setInterval(Clock::scaled(kEventPollMs));
    connect(m_eventTimer, &QTimer::timeout, this, &WiFiConfig::Time3out);
    m_eventTimer->start();
    qRegisterMetaType<QVector<WifiMessage>>("QVector<WifiMessage>");
}

WiFiConfig::~WiFiConfig()
{
    closeCtrlConnections();
    if (m_supplicant)
        m_supplicant->terminate(kProcessWaitMs);
    if (m_dhcp)
        m_dhcp->terminate(kProcessWaitMs);
    free(m_ctrlIfaceDir);
}

// Returns true when the call was queued, and the caller must then return at once. The queued
// lambda calls the same method again, which now finds itself on the right thread, gets false and
// does the work. Lambdas must hold their arguments by value, since they run after the caller has
// gone on.
bool WiFiConfig::onOwnThread(const std::function<void()>& call)
{
    if (QThread::currentThread() == thread())
        return false;
    QMetaObject::invokeMethod(this, call, Qt::QueuedConnection);
    return true;
}

// ------------------------------------------------------- control interface

void WiFiConfig::closeCtrlConnections()
{
    m_control.close();
}

// Reopening closes the event connection: what the supplicant already
// reported on it (a disconnect just before a scan) is handled first.
int WiFiConfig::openCtrlConnection()
{
    receiveMsgs();
    if (!m_control.open(QByteArray(m_ctrlIfaceDir)))
        return -1;
    // The reply is not looked at: a return of 0 says that the connection opened, not that this
    // request succeeded.
    char reply[2048];
    size_t length = sizeof(reply) - 1;
    ctrlRequest("INTERFACES", reply, &length);
    return 0;
}

// Returns the result of the control request unchanged: negative for failure, with -2 for a
// time-out. For logging, a line such as SET_NETWORK 0 psk "key" is cut after its third word,
// leaving SET_NETWORK 0 psk.
int WiFiConfig::ctrlRequest(const char* cmd, char* buf, size_t* buflen)
{
    const int result = m_control.request(cmd, buf, buflen);
    // A SET_NETWORK line may carry a key: only its field name is logged.
    const QByteArray shown = strncmp(cmd, "SET_NETWORK", 11) == 0
                                 ? QByteArray(cmd).split(' ').mid(0, 3).join(' ')
                                 : QByteArray(cmd);
    if (result == -2)
        qWarning("'%s' command timed out.", shown.constData());
    else if (result < 0)
        qWarning("'%s' command failed.", shown.constData());
    return result;
}

void WiFiConfig::Time3out()
{
    receiveMsgs();
}

void WiFiConfig::receiveMsgs()
{
    // One byte longer than the length offered, so the terminating zero fits even after an event of
    // full size. The length is set again on each turn because nextEvent overwrites it. Handling is
    // synchronous: a results event can lead to Scan, which reopens the connection and enters this
    // method again before the loop goes on.
    char buffer[kEventMax + 1];
    size_t length = kEventMax;
    while (m_control.nextEvent(buffer, &length)) {
        buffer[length] = '\0';
        processMsg(buffer);
        length = kEventMax;
    }
}

// Events may start with a priority such as "<3>", which is skipped. The compared lengths include
// the space after the event name, so a longer name with the same beginning does not match.
void WiFiConfig::processMsg(const char* message)
{
    const char* text = message;
    if (*text == '<') {
        const char* end = strchr(text, '>');
        if (end)
            text = end + 1;
    }
    if (strncmp(text, "CTRL-EVENT-SCAN-RESULTS ", 24) == 0) {
        m_scanRetryTimer->stop();
        emit Signals_WiFi_scanResults();
    } else if (strncmp(text, "CTRL-EVENT-DISCONNECTED ", 24) == 0) {
        NetworkState::setWifiName(QString());
        emit Signals_WiFiDisConnected();
    } else if (strncmp(text, "CTRL-EVENT-CONNECTED ", 21) == 0) {
        emit Signals_WiFiConnected();
    }
}

// ------------------------------------------------------------------ set-up

void WiFiConfig::Init()
{
    // Has to run on the manager's thread, because the process and the DHCP request become children
    // of this object. Both are made once and used again by later calls.
    if (!m_supplicant)
        m_supplicant = new SystemProcess(this);
    dhcp();
    m_supplicant->start(QStringLiteral("wpa_supplicant"),
                        {QStringLiteral("-D"), QStringLiteral("wext"), QStringLiteral("-iwlan0"),
                         QStringLiteral("-c"), QStringLiteral("/etc/wpa_supplicant.conf"),
                         QStringLiteral("-B")});
}

void WiFiConfig::TerminateProcess()
{
    // Runs directly when the service connection lives on the calling thread and is queued
    // otherwise.
    QMetaObject::invokeMethod(QMqttInstance::Instance(), "Slots_MQTT_Disconnect",
                              Qt::AutoConnection);
    if (m_supplicant)
        m_supplicant->terminate(kProcessWaitMs);
}

// ---------------------------------------------------------------- scanning

void WiFiConfig::requestScan()
{
    if (onOwnThread([this] { requestScan(); }))
        return;
    // The operator's search starts the pace of the empty scans again.
    m_emptyScans.reset();
    m_scanAttempts = 0;
    Scan();
}

void WiFiConfig::connectScanResults()
{
    // Scan may run several times before results arrive; the unique connection keeps one
    // announcement from being handled more than once.
    connect(this, qOverload<>(&WiFiConfig::Signals_WiFi_scanResults), this,
            &WiFiConfig::Slots_WiFiscanResults, Qt::UniqueConnection);
}

void WiFiConfig::Scan()
{
    // This scan is the one a pending rescan would have asked for.
    m_rescanTimer->stop();
    // State 0 keeps Time2out from starting another pass while this scan is under way.
    NetworkState::setNetState(0);
    // With kMaxScans at 4, calls that find the counter at 0 to 3 send SCAN, and a fifth call
    // without results in between gives up. The retry timer is started and the attempt counted
    // whether or not the request succeeded, so a supplicant that does not answer also ends in the
    // give-up.
    if (m_scanAttempts < kMaxScans) {
        openCtrlConnection();
        connectScanResults();
        char reply[kCommandReply] = {};
        size_t length = kCommandReply;
        ctrlRequest("SCAN", reply, &length);
        m_scanRetryTimer->stop();
        m_scanRetryTimer->start();
        ++m_scanAttempts;
        return;
    }
    qWarning() << "no scan results from wpa_supplicant: scanning given up";
    if (NetworkState::netType() == 0)
        dropWifiLink();
    // State 5 hands over to the idle timer, whose next turn can begin a new unattended pass with
    // the counter back at 0.
    NetworkState::setNetState(5);
    m_scanRetryTimer->stop();
    if (Diagnostics::outputMsgType() == 1)
        emit Signals_WiFiTimeout();
    if (m_autoConnect) {
        m_autoConnect = false;
        emit Signals_WiFiUnavailable();
    }
}

void WiFiConfig::routeDelDefault()
{
    SystemCommand::execute(QStringLiteral("route"),
                           {QStringLiteral("del"), QStringLiteral("default")});
}

// Leaves the Wi-Fi network in use: networks removed, default route gone,
// the service connection closed.
void WiFiConfig::dropWifiLink()
{
    removeNetwork(QStringLiteral("all"));
    routeDelDefault();
    // The slot is reached through the event loop, so the disconnect happens after the caller's
    // current step, not inside it.
    QTimer::singleShot(kQueueMs, QMqttInstance::Instance(), SLOT(Slots_MQTT_Disconnect()));
}

void WiFiConfig::Slots_WiFiscanResults()
{
    // One announcement is handled for each scan asked here. Results the supplicant reports later
    // on its own change nothing until Scan connects the slot again.
    disconnect(this, qOverload<>(&WiFiConfig::Signals_WiFi_scanResults), this,
               &WiFiConfig::Slots_WiFiscanResults);
    m_scanResults.clear();
    m_candidates.clear();
    // Entries are read by index from 0 until the supplicant answers FAIL, sends nothing or the
    // request fails. A failure at index 0 therefore looks like an empty list and leads to a later
    // rescan.
    for (int index = 0; index < kMaxBss; ++index) {
        char reply[kBssReply] = {};
        size_t length = kBssReply - 1;
        const QByteArray command = "BSS " + QByteArray::number(index);
        if (ctrlRequest(command.constData(), reply, &length) < 0 || length == 0 ||
            strncmp(reply, "FAIL", 4) == 0)
            break;
        WifiScan::addUnlisted(m_scanResults, parseBss(QByteArray(reply, static_cast<int>(length))));
    }
    if (m_scanResults.isEmpty()) {
        rescanLater();
        return;
    }
    m_emptyScans.reset();
    // Scan had set the state to 0, so 2 means that an operator's join began while the scan was
    // running. The results are kept but neither published nor used to start another join.
    if (NetworkState::netState() == 2)
        return;
    if (!m_autoConnect) {
        NetworkState::setNetState(5);
        emit Signals_WiFi_scanResults(m_scanResults);
        return;
    }
    emit Signals_WiFi_scanResults(m_scanResults);
    QVector<WiFiConnectedInfo> saved;
    getAllConnectedWiFiInfo(saved);
    m_candidates = WifiJoinPolicy::candidates(m_scanResults, saved);
    if (!m_candidates.isEmpty()) {
        m_candidateIndex = 0;
        if (NetworkState::netType() == 1)
            return;
        // Net type 0 is left out here because Slots_AutoConnectToNext makes the same check for it.
        if (NetworkState::netType() != 0 &&
            WifiJoinPolicy::joinedIsCandidate(m_candidates, m_scanResults,
                                              NetworkState::wifiName())) {
            // A new pass finds a saved network holding the address its lease
            // gave (a disconnect would have cleared its name): joining it
            // again changes nothing but runs DHCP and drops eth0 once more.
            // What is missing is the cloud.
            stayOnJoinedNetwork();
            if (m_cloudAsks.take())
                askCloud();
            return;
        }
        Slots_AutoConnectToNext();
        return;
    }
    // With kMaxPasses at 4, the first three passes without a saved network in reach scan again at
    // once; the fourth ends the unattended join. Scan connects this slot anew, which is why it can
    // be called from here.
    if (++m_autoPasses < kMaxPasses) {
        m_scanAttempts = 0;
        Scan();
        return;
    }
    m_autoConnect = false;
    NetworkState::setNetState(5);
    if (NetworkState::netType() == 0)
        dropWifiLink();
    if (Diagnostics::outputMsgType() == 1)
        emit Signals_WiFiTimeout();
    emit Signals_WiFiUnavailable();
}

void WiFiConfig::rescanLater()
{
    const int wait = m_emptyScans.next();
    qInfo().noquote()
        << QStringLiteral("no Wi-Fi network in range: scanning again in %1 ms").arg(wait);
    // The net state stays 0 during the wait, so the idle timer does not start a pass of its own in
    // between.
    m_rescanTimer->start(Clock::scaled(wait));
}

// ----------------------------------------------------------------- joining

int WiFiConfig::paramsFromScanResults(WifiMessage message)
{
    // Must run before addNetwork, which reads both the new-network mark and the security kind set
    // here.
    m_newNetwork = true;
    m_security = securityKind(message.flags);
    return m_security;
}

void WiFiConfig::setpid(QString passphrase)
{
    m_passphrase = passphrase;
}

// Quotes make the supplicant read a value as text; without them it is a keyword, number or hex
// string. For id 0, field ssid and value Lab with quoting, the line sent is SET_NETWORK 0 ssid
// "Lab". The command buffer holds at most 255 characters. Returns 0 when the reply starts with OK,
// otherwise -1.
int WiFiConfig::setNetworkParam(int id, const char* field, const char* value, bool quote)
{
    char command[kRequestMax];
    const char* q = quote ? "\"" : "";
    snprintf(command, sizeof(command), "SET_NETWORK %d %s %s%s%s", id, field, q, value, q);
    char reply[kCommandReply] = {};
    size_t length = kCommandReply;
    ctrlRequest(command, reply, &length);
    return strncmp(reply, "OK", 2) == 0 ? 0 : -1;
}

int WiFiConfig::writeWepKey(int networkId, int keyIdx)
{
    if (m_passphrase.isEmpty())
        return -1;
    static const QRegularExpression hex(QStringLiteral("^[0-9a-fA-F]+$"));
    const int length = m_passphrase.size();
    // A key of 10, 26 or 32 hex digits is sent unquoted as raw key bytes, any other as text:
    // 0123456789 goes as hex, abcde in quotes. An empty key returns -1 before anything is sent.
    const bool hexKey =
        hex.match(m_passphrase).hasMatch() && (length == 10 || length == 26 || length == 32);
    const QByteArray field = "wep_key" + QByteArray::number(keyIdx);
    return setNetworkParam(networkId, field.constData(), m_passphrase.toUtf8().constData(),
                           !hexKey);
}

// Returns 1 once the network is enabled and 0 on failure; the result is not the network id. The
// fields are written first and ENABLE_NETWORK comes last, so the supplicant does not try a
// half-described network.
int WiFiConfig::addNetwork(WifiMessage message)
{
    int id = 0;
    if (m_newNetwork) {
        char reply[kCommandReply] = {};
        size_t length = kCommandReply - 1;
        ctrlRequest("ADD_NETWORK", reply, &length);
        if (reply[0] == 'F')
            return 0;
        id = atoi(reply);
    }
    const int kind = m_security;
    // The comparisons depend on the order of SecurityKind: Open and Wep below WpaPsk, the WPA
    // kinds up to WpaEap, the WPA2 kinds above it. Wpa2Psk, for example, gives proto WPA2 and
    // key_mgmt WPA-PSK. Reordering the values would change what is sent.
    const bool wpa = kind >= WpaPsk;
    const QByteArray key = m_passphrase.toUtf8();
    setNetworkParam(id, "ssid", message.ssid.toUtf8().constData(), true);
    setNetworkParam(id, "auth_alg", "OPEN", false);
    if (wpa)
        setNetworkParam(id, "proto", kind <= WpaEap ? "WPA" : "WPA2", false);
    const bool eap = kind == WpaEap || kind == Wpa2Eap;
    setNetworkParam(id, "key_mgmt", !wpa ? "NONE" : eap ? "WPA-EAP" : "WPA-PSK", false);
    if (wpa) {
        setNetworkParam(id, "pairwise", "CCMP", false);
        setNetworkParam(id, "group", "TKIP CCMP WEP104 WEP40", false);
    }
    // A key of 64 characters is taken as the finished pre-shared key in hex and goes unquoted; a
    // shorter one is a passphrase and is quoted.
    if (kind == WpaPsk || kind == Wpa2Psk)
        setNetworkParam(id, "psk", key.constData(), m_passphrase.size() != 64);
    setNetworkParam(id, "phase2", "NULL", false);
    setNetworkParam(id, "identity", "NULL", false);
    if (eap)
        setNetworkParam(id, "password", key.constData(), true);
    else
        setNetworkParam(id, "password", "NULL", false);
    setNetworkParam(id, "ca_cert", "NULL", false);
    if (kind == Wep) {
        writeWepKey(id, 0);
        setNetworkParam(id, "wep_tx_keyidx", "0", false);
    }
    setNetworkParam(id, "id_str", "NULL", false);
    setNetworkParam(id, "priority", "0", false);

    char reply[kCommandReply] = {};
    size_t length = kCommandReply;
    const QByteArray enable = "ENABLE_NETWORK " + QByteArray::number(id);
    ctrlRequest(enable.constData(), reply, &length);
    if (strncmp(reply, "OK", 2) != 0)
        return 0;
    // The configuration is saved after the network was enabled; the outcome of saving does not
    // change the return value.
    char saved[kCommandReply] = {};
    length = kCommandReply;
    ctrlRequest("SAVE_CONFIG", saved, &length);
    return 1;
}

// Accepts an entry that starts with a number and a colon, or one starting with "all": "3:Lab"
// becomes REMOVE_NETWORK 3. Other text is logged and nothing is sent. The joined name is cleared
// whatever the supplicant replies.
void WiFiConfig::removeNetwork(const QString& selection)
{
    if (onOwnThread([this, selection] { removeNetwork(selection); }))
        return;
    static const QRegularExpression numbered(QStringLiteral("^\\d+:"));
    QString which;
    if (numbered.match(selection).hasMatch())
        which = selection.left(selection.indexOf(QLatin1Char(':')));
    else if (selection.startsWith(QLatin1String("all")))
        which = selection;
    else {
        qWarning("Invalid editNetwork '%s'", qPrintable(selection));
        return;
    }
    const QByteArray command = "REMOVE_NETWORK " + which.toUtf8();
    char reply[kCommandReply] = {};
    size_t length = kCommandReply;
    ctrlRequest(command.constData(), reply, &length);
    NetworkState::setWifiName(QString());
}

void WiFiConfig::setconnect(WifiMessage target, QString password, bool autoConnect)
{
    if (onOwnThread([=] { setconnect(target, password, autoConnect); }))
        return;
    // Stored only; the join itself begins when ConnectToWifi reads these members.
    m_target = target;
    m_joiningPassword = password;
    m_autoConnect = autoConnect;
}

void WiFiConfig::requestJoin(const WifiMessage& target, const QString& password)
{
    if (onOwnThread([=] { requestJoin(target, password); }))
        return;
    // Both calls run in one turn of the manager's thread, so no other queued request can replace
    // the target between them.
    setconnect(target, password, false);
    ConnectToWifi();
}

// Listening is switched on for each join and off at the first association, so a later
// reassociation by the supplicant does not start DHCP again.
void WiFiConfig::connectConnected(bool on)
{
    if (on)
        connect(this, &WiFiConfig::Signals_WiFiConnected, this, &WiFiConfig::Slots_WiFiconnected,
                Qt::UniqueConnection);
    else
        disconnect(this, &WiFiConfig::Signals_WiFiConnected, this,
                   &WiFiConfig::Slots_WiFiconnected);
}

void WiFiConfig::connectMqttConnected(bool on)
{
    QMqttInstance* mqtt = QMqttInstance::Instance();
    if (on)
        connect(mqtt, &QMqttInstance::Signals_MQTT_Connected, this,
                &WiFiConfig::Slots_MQTT_Connected, Qt::UniqueConnection);
    else
        disconnect(mqtt, &QMqttInstance::Signals_MQTT_Connected, this,
                   &WiFiConfig::Slots_MQTT_Connected);
}

void WiFiConfig::ConnectToWifi()
{
    removeNetwork(QStringLiteral("all"));
    if (NetworkState::netType() == 0) {
        routeDelDefault();
        QTimer::singleShot(kQueueMs, QMqttInstance::Instance(), SLOT(Slots_MQTT_Disconnect()));
    }
    // An open network leaves the previous passphrase in place; addNetwork does not send it for
    // that kind.
    if (paramsFromScanResults(m_target) != Open)
        setpid(m_joiningPassword);
    // Both values hold the idle retry back. State 2, the operator's join, also makes
    // Slots_WiFiscanResults stop before it acts on a list.
    NetworkState::setNetState(m_autoConnect ? 1 : 2);
    m_joiningSsid = m_target.ssid;
    connectConnected(true);
    // Such a key could add lines to the supplicant's configuration.
    if (m_security != Open && hasControlCharacter(m_joiningPassword))
        qWarning().noquote() << "Wi-Fi key of" << m_joiningSsid
                             << "holds a control character: network not added";
    else
        addNetwork(m_target);
    // An unattended join gets its time limit from Slots_AutoConnectToNext, which knows whether
    // another candidate follows.
    if (!m_autoConnect) {
        m_connectTimer->stop();
        m_connectTimer->start(joinTimeoutMs());
    }
}

// Created on first use, so the lease signal is connected exactly once.
DhcpRequest* WiFiConfig::dhcp()
{
    if (!m_dhcp) {
        m_dhcp = new DhcpRequest(wlan0(), this);
        connect(m_dhcp, &DhcpRequest::leased, this, &WiFiConfig::Slots_WiFiDHCP);
    }
    return m_dhcp;
}

void WiFiConfig::Slots_WiFiconnected()
{
    emit Signals_WiFiAssociated();
    // A client still running from an earlier join ends without counting as a lease.
    dhcp()->start(kProcessWaitMs);
    connectConnected(false);
}

void WiFiConfig::Slots_WiFiDHCP()
{
    SystemCommand::execute(QStringLiteral("ifconfig"),
                           {QStringLiteral("eth0"), QStringLiteral("down")});
    // A wired LIS loses its address with it: the log and the LIS screen say why.
    NetworkState::setWiredOffForWifi(true);
    qInfo().noquote()
        << QStringLiteral("eth0 turned off: Wi-Fi %1 carries the network").arg(m_joiningSsid);
    m_dhcp->ignore();
    m_cloudAsks.reset();
    // The name is set at the lease, not at association, so a name in NetworkState stands for a
    // network that gave an address. The key is stored at the same point, which keeps a key that
    // led to no lease out of the saved list.
    NetworkState::setWifiName(m_joiningSsid);
    saveWifiPasswd(m_joiningSsid, m_joiningPassword);
    connectCloud();
    emit Signals_WiFiDHCP();
    if (DeviceSettingIni::Instance()->getNet().type == 2)
        emit Signals_ReconnectLis();
}

void WiFiConfig::Slots_MQTT_Connected()
{
    // The cloud's answer completes the join: the time-out is stopped, net type 0 records Wi-Fi as
    // the link and state 5 allows idle turns again.
    connectMqttConnected(false);
    m_cloudAsks.reset();
    m_connectTimer->stop();
    m_autoConnect = false;
    NetworkState::setNetType(0);
    NetworkState::setNetState(5);
    emit Signals_UpdateState();
}

void WiFiConfig::Slots_WiFitimeout()
{
    NetworkState::setNetState(5);
    routeDelDefault();
    m_autoConnect = false;
    // Association, lease and cloud answer are all unhooked, so one that arrives late cannot
    // continue a join already reported as failed.
    connectConnected(false);
    if (m_dhcp)
        m_dhcp->ignore();
    connectMqttConnected(false);
    emit Signals_WiFiTimeout();
    emit Signals_WiFiUnavailable();
}

void WiFiConfig::AutoConnectToWiFi()
{
    m_scanAttempts = 0;
    m_autoConnect = true;
    m_autoPasses = 0;
    Scan();
}

// Joins one candidate per call and, unless it was the last, calls itself again after the join
// time-out. With three candidates, indexes 0 and 1 each schedule the next call, and index 2 starts
// the connect timer, whose expiry ends the attempt. If the cloud came up over a candidate in the
// meantime, the next call finds net type 0 and stays there.
void WiFiConfig::Slots_AutoConnectToNext()
{
    if (NetworkState::netType() == 0) {
        if (WifiJoinPolicy::joinedIsCandidate(m_candidates, m_scanResults,
                                              NetworkState::wifiName())) {
            stayOnJoinedNetwork();
            return;
        }
        dropWifiLink();
    }
    // A scan made since this call was scheduled may have emptied or shortened the list.
    if (m_candidateIndex >= m_candidates.size())
        return;
    const auto& candidate = m_candidates.at(m_candidateIndex);
    setconnect(m_scanResults.value(candidate.first), candidate.second, m_autoConnect);
    ConnectToWifi();
    if (m_candidateIndex == m_candidates.size() - 1) {
        m_connectTimer->stop();
        m_connectTimer->start(joinTimeoutMs());
    } else {
        ++m_candidateIndex;
        QTimer::singleShot(joinTimeoutMs(), this, &WiFiConfig::Slots_AutoConnectToNext);
    }
}

// Ends the unattended pass without touching the supplicant, the route or the DHCP client; state 5
// leaves the next check to the idle timer.
void WiFiConfig::stayOnJoinedNetwork()
{
    m_autoConnect = false;
    NetworkState::setNetState(5);
    if (Diagnostics::outputMsgType() == 1)
        emit Signals_WiFiDHCP();
}

void WiFiConfig::askCloud()
{
    qInfo().noquote() << QStringLiteral("Wi-Fi %1 holds its address: the cloud connection is "
                                        "asked again, next after %2 idle turns")
                             .arg(NetworkState::wifiName())
                             .arg(m_cloudAsks.skipped() + 1);
    connectCloud();
}

// The service connection bound to wlan0 and opened; its coming up is heard.
void WiFiConfig::connectCloud()
{
    // Listening comes first, then the source address is queued, and the connect request follows
    // after a delay, so the connection is opened from wlan0's address.
    connectMqttConnected(true);
    QMqttInstance* mqtt = QMqttInstance::Instance();
    QMetaObject::invokeMethod(mqtt, "InitSrcIPAddress", Qt::QueuedConnection,
                              Q_ARG(QString, wlan0()));
    QTimer::singleShot(Clock::scaled(kMqttConnectDelayMs), mqtt, SLOT(Slots_MQTT_Connect()));
}

void WiFiConfig::Time2out()
{
    // States up to 4 belong to a scan or join in progress. The retry also runs while Wi-Fi carries
    // the link; such a pass ends in stayOnJoinedNetwork as long as the joined network is saved and
    // still listed.
    if (NetworkState::netState() <= 4)
        return;
    if (getWifiCount() > 0)
        AutoConnectToWiFi();
    else if (NetworkState::netType() != 1)
        emit Signals_WiFiUnavailable();
}
