/*
 * Sends heater, fan and calibration commands to the board over the Comdata link and reads the
 * answers from the values that link stores. Calls that need a fresh answer note the link's answer
 * counter, send the request and wait until the counter changes, since a stored value alone does
 * not show which request it belongs to. Init() runs the self-check, sets the temperature and asks
 * for the adjustment.
 */
#include "tempctl.h"

#include "comdata.h"
#include "common/processinstance.h"
#include "config/startmode.h"
#include "platform/clock.h"

#include <array>

using namespace MainBoard;

namespace {

constexpr int kSelfChkRounds = 3;
constexpr int kFirstItemPauseMs = 100;
constexpr int kAnswerWaitMs = 1000;
constexpr int kFactoryStart = 1;

// The items in the order the board is asked; item 5 goes first.
constexpr std::array<quint8, 5> kStateItems = {5, 1, 2, 3, 4};

// A faulty item's self-check state; with several faults the last one wins.
struct ItemFault
{
    int item;
    int state;
};
// The order sets the priority: with items 1 and 3 both faulty the state is first 6 and then 4, so
// 4 remains.
constexpr std::array<ItemFault, 5> kItemFaults = {{{5, 3}, {1, 6}, {2, 7}, {3, 4}, {4, 5}}};

} // namespace

namespace {

// Created by the first Instance() call of any thread.
ProcessInstance<TempCtl> s_instance{&TempCtl::resetInstanceForTest};

} // namespace

TempCtl* TempCtl::Instance()
{
    return s_instance.get([] { return new TempCtl; });
}

void TempCtl::resetInstanceForTest()
{
    delete s_instance.take();
}

TempCtl::TempCtl() : m_link(Comdata::Instance())
{
    // Asked for at once, so that the version may already be there when Get606Version() is first
    // called.
    Get606VersionCMD();
}

void TempCtl::send(const QByteArray& payload)
{
    QByteArray bytes = payload;
    m_link->writeMyCom(bytes);
}

void TempCtl::Halt()
{
    send(payload(HeaterOff));
}

bool TempCtl::SetTemp(unsigned short t)
{
    // Sent in hundredths, so 36 goes out as 3600; values up to 655 fit into the 16 bits.
    send(payload(SetTemperature, static_cast<quint16>(t * 100)));
    return true;
}

QByteArray TempCtl::syncSetTemp(unsigned short t)
{
    // Only builds the framed command; sending it is left to the caller.
    return frame(payload(SetTemperature, static_cast<quint16>(t * 100)));
}

bool TempCtl::allItemsAnswered() const
{
    for (quint8 item : kStateItems) {
        // State 2 stands for no answer; a faulty item has answered too.
        if (m_link->tempState(item) == 2)
            return false;
    }
    return true;
}

// The wait for the answers ends once every item has answered this call's
// request; an item that stays silent keeps it to its full length.
bool TempCtl::getTempstate()
{
    // Noted before the first request, so that an answer arriving during the pause after item 5 is
    // counted as well.
    std::array<quint32, kStateItems.size()> answersBefore{};
    for (size_t i = 0; i < kStateItems.size(); ++i)
        answersBefore[i] = m_link->tempStateAnswers(kStateItems[i]);
    send(payload(GetTempState, kStateItems[0], 0));
    Clock::sleep(kFirstItemPauseMs);
    for (size_t i = 1; i < kStateItems.size(); ++i)
        send(payload(GetTempState, kStateItems[i], 0));
    Clock::awaitReply(kAnswerWaitMs, [&] {
        for (size_t i = 0; i < kStateItems.size(); ++i) {
            if (m_link->tempStateAnswers(kStateItems[i]) == answersBefore[i])
                return false;
        }
        return true;
    });
    return allItemsAnswered();
}

bool TempCtl::SelfChk()
{
    bool answered = false;
    // Each round waits up to 100 ms and then 1000 ms, so a silent board costs three such rounds.
    for (int round = 0; round < kSelfChkRounds && !answered; ++round)
        answered = getTempstate();
    if (!answered) {
        m_selfChkState = SelfChkNoAnswer;
        return false;
    }
    for (const ItemFault& fault : kItemFaults) {
        if (m_link->tempState(fault.item) != 0)
            m_selfChkState = fault.state;
    }
    // True means that the items answered, not that they are free of faults; those are told by the
    // state.
    return true;
}

bool TempCtl::Init()
{
    SelfChk();
    SetTemp(36);
    TempQueryAdjust();
    // The result does not reflect the self-check, whose outcome is kept in m_selfChkState.
    return true;
}

void TempCtl::TempQueryAdjust()
{
    send(payload(GetTempAdjust));
}

void TempCtl::TempManualAdjust(int v)
{
    // Negative values travel as two's complement: -5 is sent as 0xFFFB.
    send(payload(SetTempAdjust, static_cast<quint16>(static_cast<qint16>(v))));
}

// Only an answer that came after this request counts: the last one may be
// left from an earlier request.
bool TempCtl::TempManualAdjustConfirmed(int v, int ms)
{
    const quint32 before = m_link->tempAdjustAnswers();
    TempManualAdjust(v);
    return Clock::awaitReply(ms, [&] { return m_link->tempAdjustAnswers() != before; }) &&
           m_link->tempAdjust() == -1;
}

bool TempCtl::TempQueryAdjustAnswer(int ms, qint16& value)
{
    const quint32 before = m_link->tempAdjustAnswers();
    TempQueryAdjust();
    // On a timeout the caller's value is left untouched.
    if (!Clock::awaitReply(ms, [&] { return m_link->tempAdjustAnswers() != before; }))
        return false;
    value = m_link->tempAdjust();
    return true;
}

void TempCtl::TempAutoAdjust()
{
    send(payload(AutoTempAdjust, 0xF3, 0x33));
}

void TempCtl::Fan_start()
{
    if (StartMode::type() != kFactoryStart)
        send(payload(Fan, 0, 1));
}

void TempCtl::Fan_stop()
{
    if (StartMode::type() != kFactoryStart)
        send(payload(Fan, 0, 0));
}

void TempCtl::Get606VersionCMD()
{
    send(payload(GetVersion));
}

char TempCtl::GetCK(QByteArray bytes)
{
    return Comdata::GetCK(bytes);
}

TempValues TempCtl::GetTemp()
{
    const TempValues values{m_link->temperature(1), m_link->temperature(2), m_link->temperature(3)};
    m_cached = values;
    return values;
}

QString TempCtl::Get606Version() const
{
    QString text;
    for (char byte : m_link->firmwareVersion())
        text += QString::number(static_cast<quint8>(byte)).rightJustified(2, QLatin1Char('0'));
    return text;
}

QString TempCtl::Get606Version(int waitMs)
{
    // A known version returns without waiting; otherwise it is requested again, and the text is
    // still empty if the wait runs out.
    if (Get606Version().isEmpty()) {
        Get606VersionCMD();
        Clock::awaitReply(waitMs, [this] { return !Get606Version().isEmpty(); });
    }
    return Get606Version();
}
