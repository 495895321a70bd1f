/*
 * Plays a USB modem from two sides: AT replies on its pseudo-terminals and a pppd dial on a host
 * channel. plug() opens the ports, whose callbacks pass received bytes to answer(), which logs the
 * command and builds the reply from the model's row in kModels. playPppd() picks the transcript
 * for the chosen outcome and has a Pppd write it piece by piece from its own thread, switching
 * ppp0 through SimNetwork. m_mutex guards the model, the reply and dial settings, the command log
 * and the weak reference to the latest pppd.
 */
#include "simmodem.h"

#include "simnetwork.h"
#include "simpty.h"

#include <QThread>

#include <atomic>
#include <thread>

namespace {

constexpr int kAnswerDelayMs = 20;
constexpr int kPieceDelayMs = 5;

struct ModelInfo
{
    SimModem::Model model;
    quint16 vendor;
    quint16 product;
    const char* iccidCommand; // after "AT"
    const char* iccidPrefix;
    const char* identity; // the ATI text
};

// The EC200N and EC200M rows share their USB ids and ICCID command, so only the ATI text tells
// these two apart. The first row also serves as the fallback of infoOf().
const ModelInfo kModels[] = {
    {SimModem::Model::HuaweiMU709s, 0x12d1, 0x1c25, "^ICCID?", "^ICCID", "Huawei\r\nMU709s-2"},
    {SimModem::Model::LongshangU9300C, 0x1c9e, 0x9b3c, "+CCID", "+CCID", "LONGSUNG\r\nU9300C"},
    {SimModem::Model::ZteMF210, 0x19d2, 0x0117, "+ZGETICCID", "+ZGETICCID", "ZTE\r\nMF210"},
    {SimModem::Model::ZteAD3812, 0x19d2, 0xffeb, "+ZGETICCID", "+ZGETICCID", "ZTE\r\nAD3812"},
    {SimModem::Model::ZteME3630, 0x19d2, 0x1476, "+ZGETICCID", "+ZGETICCID", "ZTE\r\nME3630"},
    {SimModem::Model::QuectelEC200N, 0x2c7c, 0x6002, "+QCCID", "+QCCID", "Quectel\r\nEC200N"},
    {SimModem::Model::QuectelEC200M, 0x2c7c, 0x6002, "+QCCID", "+QCCID", "Quectel\r\nEC200M"},
};

const ModelInfo& infoOf(SimModem::Model model)
{
    for (const ModelInfo& info : kModels) {
        if (info.model == model)
            return info;
    }
    return kModels[0];
}

// The chat transcript up to the dial, as pppd prints it.
QList<QByteArray> successPieces()
{
    // The first cut falls inside a number: one piece ends in "+CSQ: 2" and the next begins with
    // "1,99", so a reader gets 21,99 only by joining pieces. The addresses must stay in the last
    // piece, because run() raises ppp0 just before writing that one.
    return {"abort on (BUSY)\nabort on (NO CARRIER)\nsend (AT^M)\nexpect (OK)\nAT^M^M\nOK\n"
            " -- got it\n\nsend (AT+CSQ^M)\nexpect (OK)\n^M\n+CSQ: 2",
            "1,99^M\n^M\nOK\n -- got it\n\nsend (AT+CREG=2;+CREG?^M)\nexpect (OK)\n^M\n"
            "+CREG: 2,1,\"1A2B\",\"00C3D4E5\",7^M\n^M\nOK\n -- got it\n\n"
            "send (AT+CGDCONT=1,\"IP\",\"3gnet\",,0,0^M)\nexpect (OK)\n"
            "AT+CGDCONT=1,\"IP\",\"3gnet\",,0,0^M^M\nOK\n -- got it\n\n",
            "send (ATDT*99#^M)\nexpect (CONNECT)\n^M\nCONNECT\n -- got it\n\n"
            "Script /etc/ppp/peers/chat-wcdma-connect finished (pid 812), status = 0x0\n"
            "Serial connection established.\nusing channel 1\nUsing interface ppp0\n"
            "Connect: ppp0 <--> /dev/ttyUSB2\n",
            "local  IP address 10.64.64.64\nremote IP address 10.64.64.65\n"
            "primary   DNS address 10.11.12.13\n"};
}

QList<QByteArray> transcript(SimModem::Dial outcome)
{
    switch (outcome) {
    case SimModem::Dial::Success:
        return successPieces();
    case SimModem::Dial::WriteTimeout:
        // The telling words are split here too: "write ti" and "med out" arrive separately.
        return {"abort on (BUSY)\nsend (^MAT^M)\n -- write ti",
                "med out\nFailed\nConnect script failed\n"};
    case SimModem::Dial::Alarm:
        return {"abort on (BUSY)\nsend (^MAT^M)\nexpect (OK)\n",
                "alarm\nFailed\nConnect script failed\n"};
    case SimModem::Dial::ContextError:
        return {"send (AT+CGDCONT=1,\"IP\",\"3gnet\",,0,0^M)\nexpect (OK)\n"
                "AT+CGDCONT=1,\"IP\",\"3gnet\",,0,0^M^M\nERROR\n -- failed\n",
                "Failed (ERROR)\nConnect script failed\n"};
    case SimModem::Dial::UnknownError:
        return {"send (ATDT*99#^M)\nexpect (CONNECT)\n^M\nNO CARRIER^M\n -- failed\n"
                "Failed (NO CARRIER)\nConnect script failed\n"};
    case SimModem::Dial::Silence:
        break;
    }
    // Silence gives an empty list, which run() takes as a dial that neither prints nor finishes.
    return {};
}

} // namespace

// One played pppd: writes its transcript from a thread of its own and stays
// until terminated or hung up.
struct SimModem::Pppd : SystemProcess::HostProgram
{
    std::shared_ptr<SystemProcess::HostChannel> channel;
    SimNetwork* network = nullptr;
    // Both flags are set from outside and polled by the playing thread, hence atomic.
    std::atomic<bool> stop{false};
    std::atomic<bool> hangUp{false};
    std::thread thread;

    ~Pppd() override
    {
        // The flag goes up before the join, or a successful dial would keep its wait loop running
        // and the join would not return. A thread cannot join itself, so if the last reference is
        // dropped on the playing thread it is detached instead; destroying a joinable std::thread
        // would end the process.
        stop = true;
        if (thread.joinable() && thread.get_id() != std::this_thread::get_id())
            thread.join();
        else if (thread.joinable())
            thread.detach();
    }
    void terminate() override
    {
        // Does not wait for the thread, which returns at its next look at the flag without writing
        // a hangup text or calling finish().
        stop = true;
        if (network)
            network->setUp(QStringLiteral("ppp0"), false);
    }
    void run(const QList<QByteArray>& pieces, bool success)
    {
        for (int i = 0; i < pieces.size(); ++i) {
            if (stop)
                return;
            QThread::msleep(kPieceDelayMs);
            // pppd prints the addresses once ppp0 has them: a manager that
            // reads them and ends pppd at once finds the link up, then down.
            if (success && i == pieces.size() - 1 && network)
                network->setUp(QStringLiteral("ppp0"), true);
            channel->write(pieces.at(i));
        }
        if (!success) {
            // A failed chat finishes the channel after its last piece. With no pieces the channel
            // is left unfinished, so the caller sees a program that stays mute.
            if (!pieces.isEmpty())
                channel->finish(8);
            return;
        }
        // hangUp is looked at only here, so a hangup requested during the chat takes effect after
        // the whole transcript is out, and a failed dial ignores it.
        while (!stop && !hangUp)
            QThread::msleep(2);
        // terminate() wins if both flags are set. The link goes down before the text is written,
        // so whoever reads "Modem hangup" already finds ppp0 down.
        if (hangUp && !stop) {
            if (network)
                network->setUp(QStringLiteral("ppp0"), false);
            channel->write("Modem hangup\nConnection terminated\n");
            channel->finish(16);
        }
    }
};

SimModem::SimModem(SimUsb* usb, SimNetwork* network) : m_usb(usb), m_network(network) {}

SimModem::~SimModem()
{
    unplug();
}

bool SimModem::plug(Model model, const QList<int>& ports)
{
    const ModelInfo& info = infoOf(model);
    {
        QMutexLocker lock(&m_mutex);
        m_model = model;
    }
    m_device = m_usb->reserveModem(info.vendor, info.product, ports);
    bool ok = true;
    // Room for every port up front keeps push_back from moving the vector's storage while the
    // callback of an already open port reads m_ports[index]. The callback holds an index because
    // its SimPty does not exist yet when the lambda is made.
    m_ports.reserve(static_cast<size_t>(ports.size()));
    for (int port : ports) {
        const size_t index = m_ports.size();
        m_ports.push_back(std::make_unique<SimPty>([this, index](const QByteArray& bytes) {
            const QByteArray reply = answer(bytes);
            if (reply.isEmpty())
                return;
            // answer() has released m_mutex by now, so the delay holds up neither the setters nor
            // commands().
            QThread::msleep(kAnswerDelayMs);
            m_ports[index]->write(reply, 1000);
        }));
        // open() stands left of && so that the remaining ports are still opened after one fails.
        // The modem is announced even then; only the return value tells.
        ok = m_ports.back()->open(QStringLiteral("/dev/ttyUSB%1").arg(port)) && ok;
    }
    m_usb->announce(m_device);
    m_plugged = true;
    return ok;
}

void SimModem::unplug()
{
    if (!m_plugged)
        return;
    // The ports are closed while the vector is still whole, since their callbacks index into it.
    for (auto& port : m_ports)
        port->close();
    m_ports.clear();
    m_usb->withdraw(m_device);
    m_plugged = false;
}

void SimModem::setSilent(bool silent)
{
    QMutexLocker lock(&m_mutex);
    m_silent = silent;
}

void SimModem::setIccidWithoutLineEnd(bool cut)
{
    QMutexLocker lock(&m_mutex);
    m_iccidCut = cut;
}

void SimModem::setDialOutcome(Dial outcome)
{
    QMutexLocker lock(&m_mutex);
    m_dial = outcome;
}

void SimModem::hangUp()
{
    // Reaches only the pppd played last; once that one is destroyed the weak reference yields null
    // and nothing happens.
    QMutexLocker lock(&m_mutex);
    if (auto pppd = m_pppd.lock())
        pppd->hangUp = true;
}

QStringList SimModem::commands() const
{
    QMutexLocker lock(&m_mutex);
    return m_commands;
}

// Call with m_mutex held: it reads m_model and m_iccidCut, and locking again here would deadlock,
// as QMutex is not recursive. Only the model's own command matches: a ZteMF210 answers
// "AT+ZGETICCID" with "+ZGETICCID: " and kIccid, while "AT+CCID" gives an empty array, which
// answer() turns into ERROR.
QByteArray SimModem::iccidReply(const QByteArray& command) const
{
    const ModelInfo& info = infoOf(m_model);
    if (command != QByteArray("AT") + info.iccidCommand)
        return QByteArray();
    const QByteArray line = QByteArray("\r\n") + info.iccidPrefix + ": " + kIccid;
    // The cut reply loses the closing OK along with the line end.
    return m_iccidCut ? line : line + "\r\n\r\nOK\r\n";
}

QByteArray SimModem::answer(const QByteArray& bytes)
{
    const QByteArray command = bytes.trimmed();
    QMutexLocker lock(&m_mutex);
    // Logged ahead of the silence check, so commands() also lists what a silent modem was sent.
    // The empty array returned for silence makes the port callback write nothing.
    m_commands << QString::fromLatin1(command);
    if (m_silent)
        return QByteArray();
    if (command == "ATI")
        return QByteArray("\r\n") + infoOf(m_model).identity + "\r\nRevision: 1.0\r\n\r\nOK\r\n";
    if (command == "AT+CSQ")
        return "\r\n+CSQ: 18,99\r\n\r\nOK\r\n";
    const QByteArray iccid = iccidReply(command);
    return iccid.isEmpty() ? QByteArray("\r\nERROR\r\n") : iccid;
}

std::shared_ptr<SystemProcess::HostProgram>
SimModem::playPppd(const QStringList& arguments,
                   std::shared_ptr<SystemProcess::HostChannel> channel)
{
    Q_UNUSED(arguments)
    auto pppd = std::make_shared<Pppd>();
    pppd->channel = std::move(channel);
    pppd->network = m_network;
    Dial outcome;
    {
        QMutexLocker lock(&m_mutex);
        outcome = m_dial;
        m_pppd = pppd;
    }
    // The thread gets a plain pointer: a shared one would keep the Pppd alive from within its own
    // thread, and dropping the returned program would no longer run the destructor that stops it.
    // The thread starts last because it reads channel and network.
    Pppd* raw = pppd.get();
    const QList<QByteArray> pieces = transcript(outcome);
    const bool success = outcome == Dial::Success;
    pppd->thread = std::thread([raw, pieces, success] { raw->run(pieces, success); });
    return pppd;
}
