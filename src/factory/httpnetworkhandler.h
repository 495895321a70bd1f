#pragma once

#include "factory/httpcommand.h"

#include <QObject>
#include <QPointer>

#include <functional>

class HttpEngineeringScreen;

// "SetMachinePos", "ConnectToPC" and "GetConnectPCStatus": the rack
// position with the wired address it brings, and the engineering link to a
// PC, opened through the hidden factory engineering screen.
class HttpNetworkHandler : public QObject
{
    Q_OBJECT

public:
    // `restartServer` starts the control server again on the new address.
    explicit HttpNetworkHandler(std::function<void()> restartServer, QObject* parent = nullptr);
    ~HttpNetworkHandler() override;

    void registerIn(HttpCommandTable& table);
    QString pendingAddress() const { return m_pendingAddress; }

private:
    void setMachinePos(const HttpRequest& request, QReturn& reply);
    void connectToPc(const HttpRequest& request, QReturn& reply);
    void connectPcStatus(const HttpRequest& request, QReturn& reply);
    // Takes the address of rack position 1 to 4 (0 for any other) and sets
    // it once the reply has gone out.
    void moveTo(int position);
    void setAddress();
    // The link, made on first use; null when it cannot be made.
    HttpEngineeringScreen* engineering();
    void linkClosed();

    std::function<void()> m_restartServer;
    QString m_pendingAddress;
    // The screen's object tracks its lifetime.
    HttpEngineeringScreen* m_engineering = nullptr;
    QPointer<QObject> m_engineeringObject;
};
