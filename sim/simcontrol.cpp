#include "simcontrol.h"

#include "simcodes.h"
#include "simdisc.h"
#include "simfpga.h"
#include "simmainboard.h"
#include "simpanels.h"
#include "simperipherals.h"
#include "simtouchpanel.h"
#include "simulator.h"

#include "platform/clock.h"
#include "platform/systempaths.h"

#include <QDateTime>
#include <QFile>

namespace {

// The disc code's fields an option sets, with their largest value.
struct DiscOption
{
    const char* name;
    int SimCodes::NewDisc::*field;
    int max;
};

const DiscOption kDiscOptions[] = {
    {"lot", &SimCodes::NewDisc::lotSuffix, 63},     {"serial", &SimCodes::NewDisc::serial, 262143},
    {"version", &SimCodes::NewDisc::version, 4095}, {"variant", &SimCodes::NewDisc::variant, 7},
    {"diluent", &SimCodes::NewDisc::panelType, 1},
};

const QList<QByteArray> kReaders = {"scanner", "engine", "camera"};

constexpr int kStuckRotorRpm = 1200;
// The first item the start-up self-check asks the heater controller about.
constexpr int kFaultyTemperatureItem = 5;
// A board restart's silence; the AD memory counter of a stalled collection;
// the 60 disc location registers, all inside the leak window (420 unscaled).
constexpr int kRestartMs = 3000;
constexpr int kStallCount = 99;
constexpr int kLocations = 60;
constexpr int kFirstLocation = 0x81;
constexpr int kLeakLocationRaw = 420 * 50;

struct Fault
{
    const char* name;
    void (*set)(Simulator& simulator, bool on);
};

const Fault kFaults[] = {
    {"silent",
     [](Simulator& s, bool on) {
         s.mainBoard()->setSilent(on);
         s.mainBoard()->setReportsEnabled(!on);
     }},
    {"drawer", [](Simulator& s, bool on) { s.mainBoard()->setDrawerFault(on); }},
    {"temperature",
     [](Simulator& s, bool on) {
         s.mainBoard()->setTempItemState(kFaultyTemperatureItem, on ? 1 : 0);
     }},
    {"rotor",
     [](Simulator& s, bool on) { s.mainBoard()->setStuckSpeed(on ? kStuckRotorRpm : -1); }},
    {"lamp", [](Simulator& s, bool on) { s.fpga()->setNoFlash(on); }},
    {"fpga", [](Simulator& s, bool on) { s.fpga()->setConfigFault(on); }},
    {"restart", [](Simulator& s, bool on) { s.mainBoard()->setRestartTime(on ? -1 : kRestartMs); }},
    {"stall", [](Simulator& s, bool on) { s.fpga()->setCounterStall(on ? kStallCount : -1); }},
    {"leak",
     [](Simulator& s, bool on) {
         for (int i = 0; i < kLocations; ++i)
             s.fpga()->setStuckRead(static_cast<quint8>(kFirstLocation + i),
                                    on ? kLeakLocationRaw : -1);
     }},
};

const QString kSerialFile = QStringLiteral("disc-serial");

bool setOption(SimCodes::NewDisc& code, const QByteArray& name, const QByteArray& value)
{
    if (name == "date") {
        code.date = QDate::fromString(QStringLiteral("20") + QString::fromLatin1(value),
                                      QStringLiteral("yyyyMMdd"));
        return value.size() == 6 && code.date.isValid();
    }
    for (const DiscOption& option : kDiscOptions) {
        if (name != option.name)
            continue;
        bool ok = false;
        const int number = value.toInt(&ok);
        code.*option.field = number;
        return ok && number >= 0 && number <= option.max;
    }
    return false;
}

int panelOfArgument(const QByteArray& argument)
{
    bool number = false;
    const int id = argument.toInt(&number);
    return number ? id : SimPanels::panelOf(QString::fromLatin1(argument));
}

} // namespace

SimControl::SimControl(Simulator* simulator) : m_simulator(simulator) {}

QByteArray SimControl::handle(const QByteArray& request)
{
    // Only the line end goes: a code text may begin or end with blanks.
    QByteArray line = request;
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    const QList<QByteArray> words = line.simplified().split(' ');
    const QByteArray verb = words.value(0);
    if (verb == "disc")
        return disc(words);
    if (verb == "remove" && words.size() == 1)
        return remove();
    if (verb == "fault")
        return fault(words);
    if (verb == "touch")
        return m_simulator->touchPanel()->control(line);
    const QByteArray reply = m_simulator->peripherals()->control(line);
    return reply.isNull() ? QByteArray("error: unknown command") : reply;
}

QByteArray SimControl::disc(const QList<QByteArray>& words)
{
    if (words.size() < 2 || words.size() % 2 != 0)
        return "error: disc PANEL [lot L] [serial N] [date yyMMdd] [version V] [variant K] "
               "[diluent 0|1] [via scanner|engine|camera]";
    SimCodes::NewDisc code;
    code.panel = panelOfArgument(words.at(1));
    code.date = Clock::now().date();
    code.serial = -1;
    QByteArray via = "scanner";
    for (int i = 2; i < words.size(); i += 2) {
        if (words.at(i) == "via" && kReaders.contains(words.at(i + 1)))
            via = words.at(i + 1);
        else if (words.at(i) == "via" || !setOption(code, words.at(i), words.at(i + 1)))
            return "error: bad " + words.at(i) + " " + words.at(i + 1);
    }
    const QString name = SimPanels::scriptName(code.panel, code.version);
    if (name.isEmpty())
        return "error: no bundled panel " + words.at(1);
    const QString script = SimPanels::script(name);
    code.corrections = SimPanels::corrections(script);
    if (code.serial < 0)
        code.serial = nextSerial();
    const QByteArray plain = SimCodes::newDiscPlain(code);
    if (plain.isEmpty())
        return "error: the disc does not fit a code";
    if (!m_simulator->peripherals()->deliver(via, SimPeripherals::reading("disc", plain)))
        return "error: no " + via + " plugged";
    m_simulator->disc()->loadPanel(script);
    m_simulator->disc()->setInserted(true);
    const QString lot = code.date.toString(QStringLiteral("yyMM")) +
                        QStringLiteral("%1").arg(code.lotSuffix, 2, 10, QLatin1Char('0'));
    return QStringLiteral("ok %1 panel %2 lot %3 serial %4")
        .arg(name)
        .arg(code.panel)
        .arg(lot)
        .arg(code.serial)
        .toLatin1();
}

QByteArray SimControl::remove()
{
    m_simulator->disc()->setInserted(false);
    m_simulator->disc()->clear();
    return "ok";
}

QByteArray SimControl::fault(const QList<QByteArray>& words)
{
    const QByteArray state = words.value(2);
    if (words.size() == 3 && (state == "on" || state == "off")) {
        for (const Fault& fault : kFaults) {
            if (words.at(1) == fault.name) {
                fault.set(*m_simulator, state == "on");
                return "ok";
            }
        }
    }
    QByteArrayList names;
    for (const Fault& fault : kFaults)
        names.append(fault.name);
    return "error: fault " + names.join('|') + " on|off";
}

// The serials of a root's discs count up from 1, so that no simulated disc
// is taken for one already used.
int SimControl::nextSerial() const
{
    QFile file(SystemPaths::simFile(kSerialFile));
    int serial = 1;
    if (file.open(QIODevice::ReadOnly))
        serial = file.readAll().trimmed().toInt() + 1;
    file.close();
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QByteArray::number(serial));
    return serial;
}
