#pragma once

#include "platform/systemprocess.h"
#include "simusb.h"

#include <QList>
#include <QMutex>
#include <QString>

#include <memory>
#include <vector>

class SimNetwork;
class SimPty;

// A simulated USB cellular modem: a row of the program's identity table,
// plugged with chosen ttyUSB numbers into the simulated bus (its lines in
// the mapped "/proc/tty/driver/usbserial") and a pseudo-terminal at each
// port answering ATI, AT^ICCID?, AT+CCID, AT+ZGETICCID, AT+QCCID and AT+CSQ
// after a short delay. Through playPppd it plays "/mnt/disk/pppd call
// <peer>": the chat transcript of the chosen outcome, carriage returns
// written "^M", in pieces; a successful dial brings ppp0 up and stays until
// terminated or hung up.
class SimModem
{
public:
    enum class Model
    {
        HuaweiMU709s,
        LongshangU9300C,
        ZteMF210,
        ZteAD3812,
        ZteME3630,
        QuectelEC200N, // answers ATI with "EC200N" (taken for an EC200S)
        QuectelEC200M
    };
    enum class Dial
    {
        Success,
        WriteTimeout, // code 1
        Alarm,        // code 2
        ContextError, // code 3
        Silence,      // nothing at all
        UnknownError  // a chat failure of another kind
    };

    static constexpr char kIccid[] = "89860312345678901234";

    SimModem(SimUsb* usb, SimNetwork* network);
    ~SimModem();
    SimModem(const SimModem&) = delete;
    SimModem& operator=(const SimModem&) = delete;

    bool plug(Model model, const QList<int>& ports);
    void unplug();

    // The modem never answers on its ports.
    void setSilent(bool silent);
    // The ICCID reply ends without CR LF.
    void setIccidWithoutLineEnd(bool cut);
    void setDialOutcome(Dial outcome);
    // A running pppd reports "Modem hangup" and ends.
    void hangUp();
    // The AT commands received, in order.
    QStringList commands() const;

    std::shared_ptr<SystemProcess::HostProgram>
    playPppd(const QStringList& arguments, std::shared_ptr<SystemProcess::HostChannel> channel);

private:
    struct Pppd;
    QByteArray answer(const QByteArray& command);
    QByteArray iccidReply(const QByteArray& command) const;

    SimUsb* m_usb;
    SimNetwork* m_network;
    mutable QMutex m_mutex;
    Model m_model = Model::ZteMF210;
    bool m_plugged = false;
    SimUsb::Device m_device;
    std::vector<std::unique_ptr<SimPty>> m_ports;
    bool m_silent = false;
    bool m_iccidCut = false;
    Dial m_dial = Dial::Success;
    QStringList m_commands;
    std::weak_ptr<Pppd> m_pppd;
};
