/*
 * Moves the device to the wired address of a rack position and opens or closes the engineering
 * link for a PC. SetMachinePos stores the position at once but keeps the address in
 * m_pendingAddress until the reply has gone; SetIpAddress then applies it and restarts the server.
 * The link is made on demand by engineering(), and its disconnected signal leads to
 * MqttDisconnect, which deletes it. Whether a PC is connected is kept in StartMode, type 1 meaning
 * connected.
 */
#include "httpnetworkhandler.h"

#include "config/devicesettingini.h"
#include "config/startmode.h"
#include "factory/engineeringlink.h"
#include "platform/eth0settingfile.h"
#include "platform/systemcommand.h"

#include <QDebug>

namespace {

// How long "ConnectToPC" waits for the engineering link, in seconds.
constexpr int kConnectSeconds = 3;

HttpNetworkHandler::LinkMaker& linkMaker()
{
    // Built on first use, so a maker can be set without regard to the order of static
    // initialization.
    static HttpNetworkHandler::LinkMaker maker;
    return maker;
}

} // namespace

using namespace HttpReply;

HttpNetworkHandler::HttpNetworkHandler(std::function<void()> restartServer, QObject* parent)
    : QObject(parent), m_restartServer(std::move(restartServer))
{
}

// A link a PC left open goes with the server.
HttpNetworkHandler::~HttpNetworkHandler()
{
    delete m_engineering.data();
}

void HttpNetworkHandler::setLinkMaker(LinkMaker maker)
{
    linkMaker() = std::move(maker);
}

void HttpNetworkHandler::registerIn(HttpCommandTable& table)
{
    table.add("SetMachinePos", this, &HttpNetworkHandler::handleSetMachinePos);
    table.add("ConnectToPC", this, &HttpNetworkHandler::handleConnectToPC);
    table.add("GetConnectPCStatus", this, &HttpNetworkHandler::handleGetConnectPCStatus);
}

void HttpNetworkHandler::handleSetMachinePos(const HttpRequest& request, QReturn& reply)
{
    if (!require(request, "pos", reply))
        return;
    accepted(reply, "指令接收成功");
    static const QStringList kPositions = {"01", "02", "03", "04"};
    // "03" has index 2 and gives position 3. An unknown text such as "3" has index -1 and gives 0.
    SetMachinePos(kPositions.indexOf(request.value(QStringLiteral("pos")).toString()) + 1);
}

void HttpNetworkHandler::SetMachinePos(int position)
{
    const int stored = position >= 1 && position <= 4 ? position : 0;
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    m_pendingAddress = settings->getRackAddress(stored);
    settings->setHttpServerPos(stored);
    // Changing the address now could cut the connection that still has to carry the reply.
    afterReply(this, [this] { SetIpAddress(); });
}

void HttpNetworkHandler::SetIpAddress()
{
    Eth0SettingFile setting;
    // If the file cannot be loaded it is not written, but the running interface still gets the
    // address.
    if (setting.load()) {
        setting.setAddress(m_pendingAddress);
        setting.save();
    }
    // The address comes from the settings, checked as IPv4 there.
    SystemCommand::execute(QStringLiteral("ifconfig"),
                           {QStringLiteral("eth0"), m_pendingAddress, QStringLiteral("up")});
    m_restartServer();
}

void HttpNetworkHandler::handleGetConnectPCStatus(const HttpRequest&, QReturn& reply)
{
    reply.returnValue = 1;
    reply.values.insert(kStatus, StartMode::type() == 1 ? 1 : 0);
}

EngineeringLink* HttpNetworkHandler::engineering()
{
    // The QPointer turns null when MqttDisconnect deletes the link, so the next request makes a
    // new one.
    if (m_engineering)
        return m_engineering;
    m_engineering = linkMaker() ? linkMaker()() : new EngineeringLink;
    StartMode::setProjectTest(true);
    // Queued because MqttDisconnect deletes the sender, which must not happen while it is still
    // emitting.
    connect(m_engineering, &EngineeringLink::disconnected, this,
            &HttpNetworkHandler::MqttDisconnect, Qt::QueuedConnection);
    return m_engineering;
}

// Opens ("CMD" 1) or closes the engineering link.
void HttpNetworkHandler::handleConnectToPC(const HttpRequest& request, QReturn& reply)
{
    QVariantMap param;
    if (!jsonObject(request, "param", param) || !param.contains(QStringLiteral("CMD")))
        return missing(request, reply);
    const bool connecting = param.value(QStringLiteral("CMD")).toInt() == 1;
    if (connecting && !param.contains(QStringLiteral("server")))
        return missing(request, reply);
    EngineeringLink* link = engineering();
    if (!connecting) {
        link->stopConnect();
        accepted(reply, "调用成功");
        return;
    }
    if (StartMode::type() == 1) {
        refused(reply, QStringLiteral("已经处于调试状态"));
        return;
    }
    link->setServIp(param.value(QStringLiteral("server")).toString());
    // After a failed attempt the link object is kept and the next request tries again with it.
    if (!link->startConnect(kConnectSeconds)) {
        refused(reply, QStringLiteral("请先启动mqtt服务"));
        return;
    }
    StartMode::setType(1);
    accepted(reply, "调用成功");
    qDebug() << "MqttConnect";
}

void HttpNetworkHandler::MqttDisconnect()
{
    qDebug() << "MqttDisconnect";
    delete m_engineering.data();
    StartMode::setType(0);
    StartMode::setProjectTest(false);
}
