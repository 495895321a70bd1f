/*
 * Plays the Wi-Fi side of wlan0: a thread reads datagrams from a Unix socket, answers them and
 * hands out DHCP leases. A request passes from loop() to handle(), which may change the
 * association and through it the SimNetwork and the attached monitors. playDhcp() only queues a
 * client, and grantLeases(), run after each poll, serves it later. m_mutex guards the state shared
 * with callers on other threads and is not recursive: associate(), disassociate() and sendEvent()
 * must be entered without it, while inRange(), bss(), enable() and saveConfig() need it held.
 */
#include "simwifi.h"

#include "simnetwork.h"

#include "platform/clock.h"
#include "platform/systempaths.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr char kWlan0[] = "wlan0";
constexpr char kWlan0Address[] = "127.0.0.3";
// Real milliseconds: the longest the daemon sleeps with no lease due.
constexpr qint64 kQuietLookMs = 50;

// The key a network block configures, without its quotes.
QString configuredKey(const QMap<QString, QString>& fields)
{
    // The first field that is set wins, in this order. The NULL test comes before the quotes are
    // removed, so a bare NULL counts as unset while a quoted "NULL" is a real key.
    for (const char* name : {"psk", "wep_key0", "password"}) {
        QString value = fields.value(QString::fromLatin1(name));
        if (value.isEmpty() || value == QLatin1String("NULL"))
            continue;
        // The size test keeps a lone quote character from counting as both the opening and the
        // closing one. "abc" with its quotes has size 5, so mid(1, 3) leaves abc.
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) &&
            value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    // An empty result equals the empty key of an open access point, which is how enable() matches
    // a network without a password.
    return QString();
}

QString unquoted(const QString& value)
{
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        return value.mid(1, value.size() - 2);
    return value;
}

} // namespace

// A DHCP client waiting for its lease.
struct SimWifi::PendingLease : SystemProcess::HostProgram
{
    // Finished by grantLeases() when the lease is given.
    std::shared_ptr<SystemProcess::HostChannel> channel;
    // Holds a real deadline only once waiting is false.
    QDeadlineTimer due;
    bool waiting = true; // for the association or the lease
    // Set by terminate() without taking m_mutex; the next grantLeases() then drops the client
    // without finishing its channel.
    std::atomic<bool> ended{false};
    void terminate() override { ended = true; }
};

SimWifi::SimWifi(SimNetwork* network)
    : m_network(network), m_path(SystemPaths::map(QStringLiteral("/var/run/wpa_supplicant/wlan0")))
{
}

// A std::thread that is still joinable when destroyed ends the process, so the loop is stopped and
// joined first.
SimWifi::~SimWifi()
{
    stop();
}

QString SimWifi::printed(const QString& ssid)
{
    QString out;
    // Works on UTF-8 bytes, not characters: "é" becomes \xc3\xa9. Backslash and quote are escaped
    // too, as \x5c and \x22, so the text can be decoded without ambiguity.
    for (const char byte : ssid.toUtf8()) {
        // Without the cast a signed char above 0x7f would be negative and print as ffffffc3
        // instead of c3.
        const auto c = static_cast<unsigned char>(byte);
        if (c >= 0x20 && c < 0x7f && c != '\\' && c != '"')
            out += QLatin1Char(byte);
        else
            out += QString::asprintf("\\x%02x", c);
    }
    return out;
}

bool SimWifi::start()
{
    QDir().mkpath(QFileInfo(m_path).path());
    // bind() fails on a path that already exists, such as a socket file left by an earlier run.
    QFile::remove(m_path);
    m_fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(m_path);
    // The path must be shorter than sun_path, so that the zeroed addr still ends it with a NUL.
    // After a failure here or in bind() no thread runs, and stop() closes whatever was opened.
    if (m_fd < 0 || static_cast<size_t>(path.size()) >= sizeof(addr.sun_path))
        return false;
    memcpy(addr.sun_path, path.constData(), static_cast<size_t>(path.size()));
    if (::bind(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0)
        return false;
    // The interface starts down and without an address, set before the thread can answer a
    // request. The network pointer may be null, so its uses are guarded.
    if (m_network) {
        m_network->setUp(QString::fromLatin1(kWlan0), false);
        m_network->setCarrier(QString::fromLatin1(kWlan0), false);
        m_network->setAddress(QString::fromLatin1(kWlan0), QString());
    }
    // Cleared before the thread starts, or a loop started after an earlier stop() would end at
    // once.
    m_stop = false;
    m_thread = std::thread([this] { loop(); });
    return true;
}

void SimWifi::stop()
{
    // The flag is set before the wake-up so that the woken loop sees it. The socket is closed only
    // after the join because the thread uses m_fd until then. A second call finds nothing to join
    // or close.
    m_stop = true;
    m_wake.wake();
    if (m_thread.joinable())
        m_thread.join();
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
        QFile::remove(m_path);
    }
}

void SimWifi::addAccessPoint(const AccessPoint& ap)
{
    QMutexLocker lock(&m_mutex);
    AccessPoint copy = ap;
    // The made-up address ends in the new entry's position, in hex: the first gets
    // 02:1a:11:00:00:01, the tenth ends in 0a.
    if (copy.bssid.isEmpty())
        copy.bssid =
            QString::asprintf("02:1a:11:00:00:%02x", static_cast<unsigned>(m_aps.size() + 1));
    m_aps.append(copy);
}

void SimWifi::setInRange(const QString& ssid, bool range)
{
    QMutexLocker lock(&m_mutex);
    // Changes all entries with this name. An existing association stays; dropStation() ends one.
    for (AccessPoint& ap : m_aps) {
        if (ap.ssid == ssid)
            ap.inRange = range;
    }
}

void SimWifi::setLeaseDelay(int ms)
{
    QMutexLocker lock(&m_mutex);
    // A lease whose countdown has begun keeps its due time, but a negative delay holds back that
    // one too until the delay is changed again.
    m_leaseDelayMs = ms;
    m_wake.wake();
}

void SimWifi::setEmptyFirstBss(bool empty)
{
    QMutexLocker lock(&m_mutex);
    m_emptyFirstBss = empty;
}

void SimWifi::setAddNetworkFails(bool fails)
{
    QMutexLocker lock(&m_mutex);
    m_addFails = fails;
}

QStringList SimWifi::requests() const
{
    QMutexLocker lock(&m_mutex);
    // A list of the caller's own: the daemon's thread appends in place once
    // no copy shares its list, and Qt's check of that count is not ordered
    // after the reads of a copy just released on another thread.
    QStringList copy = m_requests;
    copy.detach();
    return copy;
}

void SimWifi::clearRequests()
{
    QMutexLocker lock(&m_mutex);
    m_requests.clear();
}

QString SimWifi::associatedSsid() const
{
    QMutexLocker lock(&m_mutex);
    return m_associated;
}

QStringList SimWifi::namesInRange() const
{
    QMutexLocker lock(&m_mutex);
    QStringList names;
    for (const AccessPoint& ap : inRange())
        names << ap.ssid;
    return names;
}

QList<SimWifi::AccessPoint> SimWifi::inRange() const
{
    // Returns copies, so callers may keep using an entry after releasing m_mutex. The order is
    // that of m_aps, which gives BSS its index.
    QList<AccessPoint> out;
    for (const AccessPoint& ap : m_aps) {
        if (ap.inRange)
            out << ap;
    }
    return out;
}

// The daemon sleeps until a request comes or a lease is due, rather than
// looking every few milliseconds; a DHCP request or a changed lease delay
// wakes it, as does the stop.
void SimWifi::loop()
{
    pthread_setname_np(pthread_self(), "SimWifi");
    char buffer[4096];
    // The first poll returns at once, so that grantLeases() sets the first real sleep.
    int lookMs = 0;
    while (!m_stop) {
        pollfd fds[2] = {{m_fd, POLLIN, 0}, {m_wake.fd(), POLLIN, 0}};
        // Without a usable wake descriptor only the socket is polled; the sleep limit of 50 ms
        // then still lets the loop notice a stop or a new lease.
        const int ready = ::poll(fds, m_wake.fd() >= 0 ? 2 : 1, lookMs);
        // A wake-up from here on is for what grantLeases() below may not see.
        m_wake.clear();
        const pollfd& fd = fds[0];
        if (ready > 0 && (fd.revents & POLLIN)) {
            sockaddr_un from{};
            socklen_t fromLength = sizeof(from);
            const ssize_t n = ::recvfrom(m_fd, buffer, sizeof(buffer), 0,
                                         reinterpret_cast<sockaddr*>(&from), &fromLength);
            if (n >= 0) {
                // The raw address bytes identify the client: they are what ATTACH stores, DETACH
                // compares and events are sent to.
                const QByteArray sender(reinterpret_cast<const char*>(&from),
                                        static_cast<int>(fromLength));
                const std::optional<QByteArray> reply =
                    handle(QByteArray(buffer, static_cast<int>(n)), sender);
                // An empty reply is still sent, as a datagram of length zero; only nullopt sends
                // nothing. A client whose queue is full loses the reply rather than blocking this
                // thread.
                if (reply)
                    ::sendto(m_fd, reply->constData(), static_cast<size_t>(reply->size()),
                             MSG_DONTWAIT, reinterpret_cast<const sockaddr*>(&from), fromLength);
            }
        }
        lookMs = grantLeases();
    }
}

std::optional<QByteArray> SimWifi::handle(const QByteArray& request, const QByteArray& sender)
{
    const QString text = QString::fromUtf8(request);
    const QStringList words = text.split(QLatin1Char(' '));
    const QString verb = words.value(0);
    QMutexLocker lock(&m_mutex);
    if (verb == QLatin1String("ATTACH")) {
        // A client that attaches twice is listed twice and gets events twice; one DETACH removes
        // both entries.
        m_monitors.append(sender);
        return "OK\n";
    }
    if (verb == QLatin1String("DETACH")) {
        m_monitors.removeAll(sender);
        return "OK\n";
    }
    // ATTACH and DETACH have returned by now, so requests() does not list them.
    m_requests.append(text);
    if (verb == QLatin1String("INTERFACES"))
        return "wlan0\n";
    if (verb == QLatin1String("SCAN")) {
        // sendEvent() takes m_mutex itself and would deadlock if it were still held.
        lock.unlock();
        // The reply leaves before the event, as the daemon's does.
        ::sendto(m_fd, "OK\n", 3, MSG_DONTWAIT,
                 reinterpret_cast<const sockaddr*>(sender.constData()),
                 static_cast<socklen_t>(sender.size()));
        sendEvent("<2>CTRL-EVENT-SCAN-RESULTS ");
        return std::nullopt;
    }
    if (verb == QLatin1String("BSS"))
        return bss(words.value(1).toInt());
    if (verb == QLatin1String("ADD_NETWORK")) {
        if (m_addFails)
            return "FAIL\n";
        // Ids are not reused after REMOVE_NETWORK, not even after "all", so an old id cannot reach
        // a newer network.
        const int id = m_nextId++;
        m_networks.insert(id, Network());
        return QByteArray::number(id) + '\n';
    }
    if (verb == QLatin1String("SET_NETWORK")) {
        const int id = words.value(1).toInt();
        if (!m_networks.contains(id) || words.size() < 4)
            return "FAIL\n";
        // The value may contain spaces that the split took apart: for SET_NETWORK 0 ssid "My Net"
        // the words from the fourth on are joined back to "My Net", quotes included.
        m_networks[id].fields.insert(words.value(2), words.mid(3).join(QLatin1Char(' ')));
        return "OK\n";
    }
    if (verb == QLatin1String("ENABLE_NETWORK"))
        return enable(words.value(1).toInt());
    if (verb == QLatin1String("REMOVE_NETWORK")) {
        if (words.value(1) == QLatin1String("all"))
            m_networks.clear();
        else
            m_networks.remove(words.value(1).toInt());
        // disassociate() locks m_mutex itself. Its event leaves before the OK, which loop() sends
        // after this returns.
        lock.unlock();
        disassociate();
        return "OK\n";
    }
    if (verb == QLatin1String("SAVE_CONFIG")) {
        saveConfig();
        return "OK\n";
    }
    return "UNKNOWN COMMAND\n";
}

QByteArray SimWifi::bss(int index)
{
    // Works once: the flag clears itself on the first request for index 0, and the next one gets
    // the real entry.
    if (index == 0 && m_emptyFirstBss) {
        m_emptyFirstBss = false;
        return QByteArray();
    }
    // The index counts only access points in range: with A, B and C added and B out of range, BSS
    // 1 is C. An index past the end gets an empty reply, which ends a client's listing.
    const QList<AccessPoint> aps = inRange();
    if (index < 0 || index >= aps.size())
        return QByteArray();
    const AccessPoint& ap = aps.at(index);
    // Flags and name go in together in the last arg() call, so a "%1" inside a network's name is
    // not taken for a placeholder.
    return QStringLiteral("id=%1\nbssid=%2\nfreq=%3\nbeacon_int=100\ncapabilities=0x0411\n"
                          "qual=0\nnoise=0\nlevel=%4\ntsf=0000000000000000\nage=1\n"
                          "flags=%5\nssid=%6\n")
        .arg(index)
        .arg(ap.bssid)
        .arg(ap.freq)
        .arg(ap.level)
        .arg(ap.flags, printed(ap.ssid))
        .toUtf8();
}

QByteArray SimWifi::enable(int id)
{
    if (!m_networks.contains(id))
        return "FAIL\n";
    // value() returns a copy, which this reference keeps alive to the end of the function, so the
    // fields stay valid while the mutex is released below.
    const QMap<QString, QString>& fields = m_networks.value(id).fields;
    const QString ssid = unquoted(fields.value(QStringLiteral("ssid")));
    const QString key = configuredKey(fields);
    for (const AccessPoint& ap : inRange()) {
        if (ap.ssid == ssid && ap.key == key) {
            // associate() locks m_mutex itself. It must be locked again afterwards because the
            // locker in handle() unlocks it on return. The loop runs over a copied list, so ap
            // stays valid meanwhile.
            m_mutex.unlock();
            associate(ap);
            m_mutex.lock();
            break;
        }
    }
    // A wrong name or key also gets OK; the client can tell only by the missing CONNECTED event.
    return "OK\n";
}

void SimWifi::sendEvent(const QByteArray& event)
{
    QList<QByteArray> monitors;
    {
        // The list is copied so that the mutex is not held while sending.
        QMutexLocker lock(&m_mutex);
        monitors = m_monitors;
    }
    for (const QByteArray& address : monitors) {
        ::sendto(m_fd, event.constData(), static_cast<size_t>(event.size()), MSG_DONTWAIT,
                 reinterpret_cast<const sockaddr*>(address.constData()),
                 static_cast<socklen_t>(address.size()));
    }
}

void SimWifi::associate(const AccessPoint& ap)
{
    {
        QMutexLocker lock(&m_mutex);
        m_associated = ap.ssid;
    }
    // A lease asked for before the association is due from now on.
    m_wake.wake();
    if (m_network) {
        // The interface is up with carrier before the event leaves, so a client reacting to it
        // finds the link ready.
        m_network->setUp(QString::fromLatin1(kWlan0), true);
        m_network->setCarrier(QString::fromLatin1(kWlan0), true);
    }
    sendEvent(QStringLiteral("<3>CTRL-EVENT-CONNECTED - Connection to %1 completed [id=0 id_str=]")
                  .arg(ap.bssid)
                  .toUtf8());
}

void SimWifi::disassociate()
{
    QString bssid;
    {
        QMutexLocker lock(&m_mutex);
        // Without an association there is no event, so repeated calls report one loss only once.
        if (m_associated.isEmpty())
            return;
        for (const AccessPoint& ap : m_aps) {
            if (ap.ssid == m_associated)
                bssid = ap.bssid;
        }
        m_associated.clear();
    }
    if (m_network) {
        m_network->setCarrier(QString::fromLatin1(kWlan0), false);
        m_network->setAddress(QString::fromLatin1(kWlan0), QString());
    }
    sendEvent(QStringLiteral("<3>CTRL-EVENT-DISCONNECTED bssid=%1 reason=3 locally_generated=1")
                  .arg(bssid)
                  .toUtf8());
}

void SimWifi::dropStation()
{
    disassociate();
}

void SimWifi::saveConfig()
{
    QByteArray text = "ctrl_interface=/var/run/wpa_supplicant\nupdate_config=1\n";
    for (const Network& network : std::as_const(m_networks)) {
        // Blocks come in id order and fields in key order, as QMap sorts them. Values are written
        // as received, so a quoted name keeps its quotes.
        text += "\nnetwork={\n";
        for (auto it = network.fields.begin(); it != network.fields.end(); ++it)
            text += '\t' + it.key().toUtf8() + '=' + it.value().toUtf8() + '\n';
        text += "}\n";
    }
    QFile file(SystemPaths::map(QStringLiteral("/etc/wpa_supplicant.conf")));
    QDir().mkpath(QFileInfo(file).path());
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text);
}

std::shared_ptr<SystemProcess::HostProgram>
SimWifi::playDhcp(const QStringList& arguments, std::shared_ptr<SystemProcess::HostChannel> channel)
{
    // Reads the word after "-i"; if nothing follows it, value() gives an empty string and the
    // client is refused with nullptr.
    if (arguments.value(arguments.indexOf(QStringLiteral("-i")) + 1) != QLatin1String(kWlan0))
        return nullptr;
    auto lease = std::make_shared<PendingLease>();
    lease->channel = std::move(channel);
    QMutexLocker lock(&m_mutex);
    // The list and the caller share the lease, so terminate() on the returned program reaches the
    // entry grantLeases() looks at.
    m_leases.append(lease);
    m_wake.wake();
    return lease;
}

// Runs on the socket's thread: a waiting client gets its lease once the
// station is associated and the delay has passed.
// Returns the real milliseconds to the next lease due, at most a quiet look.
int SimWifi::grantLeases()
{
    QList<std::shared_ptr<PendingLease>> granted;
    qint64 nextMs = kQuietLookMs;
    {
        QMutexLocker lock(&m_mutex);
        m_leases.removeIf([](const std::shared_ptr<PendingLease>& l) { return l->ended.load(); });
        // Waiting clients stay queued with no countdown started, so time spent unassociated does
        // not count towards the delay.
        if (m_associated.isEmpty() || m_leaseDelayMs < 0)
            return kQuietLookMs;
        for (const auto& lease : std::as_const(m_leases)) {
            // The countdown starts at the first look that finds an association, and only once;
            // later looks do not push it back.
            if (lease->waiting) {
                lease->waiting = false;
                lease->due = QDeadlineTimer(Clock::scaled(m_leaseDelayMs));
            }
            // With 30 ms and 200 ms left on two leases the loop sleeps 30 ms; with only the second
            // it sleeps the full 50.
            if (lease->due.hasExpired())
                granted << lease;
            else
                nextMs = std::min(nextMs, lease->due.remainingTime());
        }
        for (const auto& lease : std::as_const(granted))
            m_leases.removeAll(lease);
    }
    // Runs without the mutex, so code reached from finish() may call back into this class. The
    // address is set first, so whoever sees the client end finds wlan0 already configured.
    for (const auto& lease : std::as_const(granted)) {
        if (m_network)
            m_network->setAddress(QString::fromLatin1(kWlan0), QString::fromLatin1(kWlan0Address));
        lease->channel->finish(0);
    }
    return static_cast<int>(nextMs);
}
