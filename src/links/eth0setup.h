#pragma once

#include "platform/networkinterfaces.h"

#include <QObject>
#include <QString>
#include <QThread>

#include <functional>
#include <memory>

// The wired port's one choice between DHCP and a static address, shared by
// the LIS screen, the LIS link, the start-up and the factory engineering
// screen. DHCP is asked for (udhcpc) and waited for here only; what each
// caller puts on eth0 when DHCP is off or did not answer in time is its
// `applyStatic` step. The screens run it in the background: a DHCP server
// that does not answer must not freeze the touch screen for seconds.
class Eth0Setup
{
public:
    // How long each caller waits for the DHCP client: the link's own thread
    // can afford the longest wait, a screen the operator looks at less.
    static constexpr int kLisScreenOpenWaitMs = 3000;
    static constexpr int kLisScreenButtonWaitMs = 10000;
    static constexpr int kLisLinkWaitMs = 50000;
    static constexpr int kStartupWaitMs = 5000;
    static constexpr int kFactoryWaitMs = 12000;

    struct Request
    {
        bool dhcp = false; // the settings ask for DHCP
        int waitMs = 0;    // unscaled
        // Runs when DHCP is off or failed; may run on a worker thread.
        std::function<void()> applyStatic;
    };
    struct Outcome
    {
        bool dhcp = false;         // eth0 carries what DHCP gave it
        NetworkInterfaceInfo eth0; // eth0 as found after a DHCP that ended in time
    };

    // On the caller's thread.
    static Outcome decide(const Request& request);
    // On a thread of its own; `done` runs on the thread of `context`, and
    // not at all when `context` is gone by then.
    static void decideInBackground(QObject* context, Request request,
                                   std::function<void(const Outcome&)> done);
    // The same for a caller whose work around the choice (reading eth0's
    // addresses after DHCP) must not block its thread either.
    template <typename Result>
    static void inBackground(QObject* context, std::function<Result()> work,
                             std::function<void(const Result&)> done);

    // The factory screen's addresses.
    struct Addresses
    {
        bool known = false; // false: neither DHCP's nor the stored ones could be read
        QString address;
        QString mac;
    };
    // After DHCP in time, the addresses now on eth0 (hardware address in
    // upper case); otherwise the stored ones from "/etc/eth0-setting", put
    // on eth0 first where well formed.
    static Addresses open();

    // "ifconfig eth0 hw ether MAC" when the hardware address is well formed,
    // then "ifconfig eth0 ADDRESS up" when the address is; true only when the
    // address command ran and succeeded.
    static bool apply(const QString& mac, const QString& address);
};

// The result travels with the thread's end, which Qt delivers to the
// context's thread and drops when the context is destroyed first.
template <typename Result>
void Eth0Setup::inBackground(QObject* context, std::function<Result()> work,
                             std::function<void(const Result&)> done)
{
    auto result = std::make_shared<Result>();
    QThread* worker = QThread::create([work, result] { *result = work(); });
    QObject::connect(worker, &QThread::finished, context, [done, result] { done(*result); });
    QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
}
