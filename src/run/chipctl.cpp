/*
 * Turns a mixing script into motor and temperature commands and runs them one after another on its
 * own thread. The constructor splits the script into command texts; run() hands each to execute(),
 * which checks the arguments, sends the frames and reports whether to go on, stop or fail. The
 * panel id and variant set beforehand decide which start signal goes out at certain speeds. The
 * static estimates parse the same texts but send nothing, and divide the script at its first
 * PAUSE.
 */
#include "run/chipctl.h"

#include "instrument/cls_comcyclethread.h"
#include "instrument/motorctl.h"
#include "instrument/tempctl.h"
#include "platform/clock.h"
#include "run/chipmix.h"
#include "run/chipmotion.h"
#include "run/chipstir.h"

#include <QDebug>
#include <QStringList>

#include <limits>

namespace {

const QString CMD_START = QStringLiteral("START");
const QString CMD_STOP = QStringLiteral("STOP");
const QString CMD_SPEED = QStringLiteral("SPEED");
const QString CMD_WISE = QStringLiteral("WISE");
const QString CMD_DELAY = QStringLiteral("DELAY");
const QString CMD_GEAR = QStringLiteral("GEAR");
const QString CMD_UC = QStringLiteral("UC");
const QString CMD_SETTEMP = QStringLiteral("SETTEMP");
const QString CMD_SPEEDUP = QStringLiteral("SPEEDUP");
const QString CMD_SPEEDDOWN = QStringLiteral("SPEEDDOWN");
const QString CMD_SLOWDOWN = QStringLiteral("SLOWDOWN");
const QString CMD_PAUSE = QStringLiteral("PAUSE");

// The arguments each keyword needs; a command written with fewer is skipped
// (and counts nothing in the estimates), so no missing argument is ever read.
int neededArguments(const QString& keyword)
{
    // PAUSE is not listed, so it gets -1 like an unknown keyword: execute() passes over it, and it
    // only marks where the two estimates divide.
    static const QList<QPair<QString, int>> table = {
        {CMD_START, 0},   {CMD_STOP, 0},      {CMD_SPEED, 1},   {CMD_WISE, 1},
        {CMD_DELAY, 1},   {CMD_GEAR, 6},      {CMD_UC, 3},      {CMD_SETTEMP, 1},
        {CMD_SPEEDUP, 1}, {CMD_SPEEDDOWN, 1}, {CMD_SLOWDOWN, 0}};
    for (const auto& entry : table)
        if (entry.first == keyword)
            return entry.second;
    return -1;
}

constexpr unsigned short kStartSpeed = 1200;   // SPEED that starts the timed flashes
constexpr unsigned short kStartSpeedUp = 1201; // SPEEDUP that starts the stability check
constexpr int kCrpStirCount = 15;
constexpr int kMaxStirPeriod = 3000;
constexpr int kFallbackStirPeriod = 500;
constexpr unsigned short kSlowdownWait = 15;
constexpr int kSecondMs = 1000;

struct Command
{
    QString keyword;
    QVector<int> args;
};

// Splits "DELAY:5" into the keyword DELAY and the argument 5; toInt() turns an argument that is
// not a number into 0, so it still counts as present.
Command parse(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    Command command{parts.first(), {}};
    for (int i = 1; i < parts.size(); ++i)
        command.args.append(parts.at(i).toInt());
    return command;
}

// The value is cut to 16 bits before the limit is checked: 3000 stays, 3001 becomes 500, and 70000
// wraps to 4464 and so also becomes 500.
int stirPeriod(int period)
{
    const auto p = static_cast<unsigned short>(period);
    return p > kMaxStirPeriod ? kFallbackStirPeriod : p;
}

bool isCrpPanel(int panelId)
{
    return panelId == 83 || panelId == 85 || panelId == 103 || panelId == 104;
}

bool isStartVariant(int variant)
{
    return variant == 1 || variant == 2;
}

// The estimate of one command; `delaysOnly` counts DELAY alone.
qint64 commandTime(const Command& c, bool delaysOnly)
{
    if (c.args.size() < neededArguments(c.keyword))
        return 0;
    if (c.keyword == CMD_DELAY)
        return static_cast<unsigned short>(c.args.at(0)) * qint64(kSecondMs);
    if (delaysOnly)
        return 0;
    // Count times both holds, as ChipMix sleeps them: count 10 with holds of 300 and 200 ms gives
    // 5000 ms. The time for sending the frames is left out.
    if (c.keyword == CMD_GEAR)
        return static_cast<unsigned char>(c.args.at(0)) *
               (static_cast<unsigned short>(c.args.at(4)) +
                static_cast<unsigned short>(c.args.at(5)));
    // Two reversals per count, each lasting one period: 15 counts of 500 ms give 15000 ms. stir()
    // passes its period through stirPeriod() too, so both work with the same value.
    if (c.keyword == CMD_UC)
        return 2 * static_cast<unsigned char>(c.args.at(0)) * stirPeriod(c.args.at(2));
    return 0;
}

// A script's delays alone can pass the int range (33 delays of 65535 s).
int clampedTime(qint64 total)
{
    return static_cast<int>(qMin<qint64>(total, std::numeric_limits<int>::max()));
}

} // namespace

ChipCtl::ChipCtl(QString& script, QObject* parent) : QThread(parent), m_cmds(anaCMDs(script)) {}

void ChipCtl::setPanelLot(const PanelLotIndex& disc)
{
    m_panelId = disc.panelid;
    m_variant = disc.variant;
}

// The thread works on this object's members, so it must have ended before they go; a pattern in
// progress makes the wait last until it is through.
ChipCtl::~ChipCtl()
{
    m_bStop = true;
    wait();
}

QString ChipCtl::failure() const
{
    QMutexLocker lock(&m_failureLock);
    return m_failure;
}

bool ChipCtl::Start()
{
    m_bStop = false;
    start(QThread::InheritPriority);
    return true;
}

bool ChipCtl::Stop()
{
    m_bStop = true;
    return true;
}

// Text outside braces is dropped, and an opening brace without a closing one ends the search:
// "{START}x{STOP}{DELAY" yields START and STOP.
QVector<QString> ChipCtl::anaCMDs(QString& script)
{
    QVector<QString> commands;
    int from = 0;
    while (true) {
        const int open = script.indexOf(QLatin1Char('{'), from);
        if (open < 0)
            break;
        const int close = script.indexOf(QLatin1Char('}'), open + 1);
        if (close < 0)
            break;
        commands.append(script.mid(open + 1, close - open - 1));
        from = close;
    }
    return commands;
}

QString ChipCtl::combCMDs(QVector<QString>& commands)
{
    QString script;
    for (const QString& command : commands)
        script += QLatin1Char('{') + command + QLatin1Char('}');
    return script;
}

int ChipCtl::getCMDsTime_Except_HDL_C(QString& script)
{
    qint64 total = 0;
    for (const QString& text : anaCMDs(script)) {
        if (text == CMD_PAUSE)
            break;
        total += commandTime(parse(text), false);
    }
    return clampedTime(total);
}

// Without a PAUSE indexOf() gives -1 and the estimate is 0. For "{DELAY:5}{PAUSE}{DELAY:10}" this
// part is 10000 ms and the other 5000 ms.
int ChipCtl::getCMDsTime_HDL_C(QString& script)
{
    const QVector<QString> commands = anaCMDs(script);
    qint64 total = 0;
    for (int i = commands.indexOf(CMD_PAUSE); i >= 0 && i < commands.size(); ++i)
        total += commandTime(parse(commands.at(i)), true);
    return clampedTime(total);
}

void ChipCtl::run()
{
    for (const QString& text : qAsConst(m_cmds)) {
        if (m_bStop)
            return;
        if (execute(text) != Outcome::Next)
            return;
    }
}

ChipCtl::Outcome ChipCtl::execute(const QString& text)
{
    const Command c = parse(text);
    const int needed = neededArguments(c.keyword);
    if (needed < 0)
        return Outcome::Next;
    if (c.args.size() < needed) {
        qDebug() << "mixing command without its arguments skipped:" << text;
        return Outcome::Next;
    }
    MotorCtl* motor = MotorCtl::Instance();
    Outcome outcome = Outcome::Next;
    if (c.keyword == CMD_START) {
        outcome = sendConfirmed(motor->syncBLDC_Run(true));
        if (outcome == Outcome::Next)
            emit SpeedStart();
    } else if (c.keyword == CMD_STOP) {
        outcome = sendConfirmed(motor->syncBLDC_Halt());
    } else if (c.keyword == CMD_SPEED) {
        const auto rpm = static_cast<unsigned short>(c.args.at(0));
        outcome = sendConfirmed(motor->syncBLDC_SetSpeed(rpm));
        if (outcome == Outcome::Next)
            afterSpeed(rpm);
    } else if (c.keyword == CMD_WISE) {
        outcome = sendConfirmed(motor->syncBLDC_Rotate_Clockwise(c.args.at(0) == 1 ? 1 : 0));
    } else if (c.keyword == CMD_DELAY) {
        outcome = delay(static_cast<unsigned short>(c.args.at(0)));
    } else if (c.keyword == CMD_GEAR) {
        outcome = gear(c.args);
    } else if (c.keyword == CMD_UC) {
        outcome = stir(c.args);
    } else if (c.keyword == CMD_SETTEMP) {
        const auto degrees = static_cast<unsigned short>(c.args.at(0));
        outcome = sendConfirmed(TempCtl::Instance()->syncSetTemp(degrees));
    } else if (c.keyword == CMD_SPEEDUP) {
        const auto rpm = static_cast<unsigned short>(c.args.at(0));
        // These frames go out unconfirmed, so this command leaves the outcome at Next and cannot
        // fail the script.
        startMotor(false);
        speedup(rpm);
        if (rpm == kStartSpeedUp && isStartVariant(m_variant))
            emit getstart1();
    } else if (c.keyword == CMD_SPEEDDOWN) {
        speeddown(static_cast<unsigned short>(c.args.at(0)));
    } else if (c.keyword == CMD_SLOWDOWN) {
        slowdown();
        waitMotorStop(kSlowdownWait);
    }
    if (outcome == Outcome::Failed) {
        {
            // failure() may be called from another thread, hence the lock; the text is stored
            // before the result flag is cleared, so whoever sees the flag false finds the text in
            // place.
            QMutexLocker lock(&m_failureLock);
            m_failure =
                QStringLiteral("%1:%2").arg(c.keyword, CLS_ComCycleThread::Instance()->errorText());
        }
        m_bResult = false;
    }
    return outcome;
}

ChipCtl::Outcome ChipCtl::sendConfirmed(const QByteArray& frame)
{
    return sendAcknowledged(frame) ? Outcome::Next : Outcome::Failed;
}

ChipCtl::Outcome ChipCtl::delay(int seconds)
{
    for (int i = 0; i < seconds; ++i) {
        if (m_bStop)
            return Outcome::Stopped;
        Clock::sleep(kSecondMs);
    }
    return Outcome::Next;
}

ChipCtl::Outcome ChipCtl::gear(const QVector<int>& a)
{
    // The script puts the count before the direction, the constructor takes them the other way
    // round. Proc() runs on this thread, so the next command waits for the pattern.
    ChipMix pattern(a.at(1) != 0, static_cast<unsigned char>(a.at(0)),
                    static_cast<unsigned short>(a.at(2)), static_cast<unsigned short>(a.at(3)),
                    static_cast<unsigned short>(a.at(4)), static_cast<unsigned short>(a.at(5)));
    pattern.Proc();
    return pattern.hasError() ? Outcome::Failed : Outcome::Next;
}

ChipCtl::Outcome ChipCtl::stir(const QVector<int>& a)
{
    const auto count = static_cast<unsigned char>(a.at(0));
    // Each UC command sets this anew, and a later SPEED of 1200 reads it in afterSpeed(); a count
    // of 15 on panel 83 sets it, a count of 10 clears it.
    m_bCRP = count == kCrpStirCount && isCrpPanel(m_panelId);
    ChipStir pattern(count, static_cast<unsigned short>(a.at(1)),
                     static_cast<unsigned short>(stirPeriod(a.at(2))));
    pattern.Proc();
    return pattern.hasError() ? Outcome::Failed : Outcome::Next;
}

// At most one signal goes out, with crpstart() taking precedence over the variant. On panel 84
// variants 1 and 2 stay silent here, though SPEEDUP at 1201 still emits getstart1() for them.
void ChipCtl::afterSpeed(unsigned short rpm)
{
    if (rpm != kStartSpeed)
        return;
    if (m_bCRP)
        emit crpstart();
    else if (isStartVariant(m_variant) && m_panelId != 84)
        emit getstart1();
}
