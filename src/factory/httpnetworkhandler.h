#pragma once

#include "factory/httpcommand.h"

#include <QObject>
#include <QPointer>

#include <functional>

class EngineeringLink;

// "SetMachinePos", "ConnectToPC" and "GetConnectPCStatus": the rack
// position with the wired address it brings, and the engineering link to a
// PC, which the server opens and closes without any screen.
class HttpNetworkHandler : public QObject
{
    Q_OBJECT

public:
    // `restartServer` starts the control server again on the new address.
    explicit HttpNetworkHandler(std::function<void()> restartServer, QObject* parent = nullptr);
    ~HttpNetworkHandler() override;

    // Makes the link on a PC's first "ConnectToPC"; unset, a plain
    // EngineeringLink (tests keep hold of the links they make).
    using LinkMaker = std::function<EngineeringLink*()>;
    static void setLinkMaker(LinkMaker maker);

    void registerIn(HttpCommandTable& table);
    QString pendingAddress() const { return m_pendingAddress; }

private:
    void handleSetMachinePos(const HttpRequest& request, QReturn& reply);
    void handleConnectToPC(const HttpRequest& request, QReturn& reply);
    void handleGetConnectPCStatus(const HttpRequest& request, QReturn& reply);
    // Takes the address of rack position 1 to 4 (0 for any other) and sets
    // it once the reply has gone out.
    void SetMachinePos(int position);
    void SetIpAddress();
    // The link, made on first use.
    EngineeringLink* engineering();
    void MqttDisconnect();

    std::function<void()> m_restartServer;
    QString m_pendingAddress;
    QPointer<EngineeringLink> m_engineering;
};
