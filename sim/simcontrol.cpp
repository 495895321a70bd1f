/*
 * Turns one line of text into changes to the simulated instrument and answers with one line of
 * text. SimControl::handle splits the request into words and picks a method by the verb; verbs it
 * does not know go on to the peripherals. The fault, option and reader tables translate words into
 * setter calls, struct fields and reader names, so most new words need only a table row. Disc and
 * card requests first settle the fields of a code, then draw a serial from a counter file if none
 * was given, and then hand the code to a reader. A disc enters the drawer only once a reader has
 * taken its code.
 */
#include "simcontrol.h"

#include "simcodes.h"
#include "simdisc.h"
#include "simfpga.h"
#include "simimmunemodule.h"
#include "simlinks.h"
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
    // A pointer to member lets setOption write whichever field the row names without a branch for
    // each option.
    int SimCodes::NewDisc::*field;
    int max;
};

const DiscOption kDiscOptions[] = {
    {"lot", &SimCodes::NewDisc::lotSuffix, 63},     {"serial", &SimCodes::NewDisc::serial, 262143},
    {"version", &SimCodes::NewDisc::version, 4095}, {"variant", &SimCodes::NewDisc::variant, 7},
    {"diluent", &SimCodes::NewDisc::panelType, 1},
};

const QList<QByteArray> kReaders = {"scanner", "engine", "camera", "bluetooth"};
// The control verbs of those readers.
const QMap<QByteArray, QByteArray> kCardReaders = {
    {"scan", "scanner"}, {"engine", "engine"}, {"camera", "camera"}, {"bt", "bluetooth"}};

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
    // The first word after "fault" is compared with this name, and the usage text is built from
    // the same names.
    const char* name;
    // The lambdas in the table capture nothing, which is what lets them convert to a plain
    // function pointer. Each one must handle both states, as "off" has to put the normal value
    // back.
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
         // The registers run from 0x81 to 0xBC (129 + 59 = 188), so the sum still fits the quint8
         // cast. While the fault is on each holds 420 * 50 = 21000; -1 ends it.
         for (int i = 0; i < kLocations; ++i)
             s.fpga()->setStuckRead(static_cast<quint8>(kFirstLocation + i),
                                    on ? kLeakLocationRaw : -1);
     }},
};

const QString kSerialFile = QStringLiteral("disc-serial");
const QString kCardSerialFile = QStringLiteral("card-serial");

// Takes exactly six digits and places them in the years 2000 to 2099: "240315" becomes 15 March
// 2024. Any other length, or a day that does not exist such as "240230", gives an invalid date,
// which callers test with isValid().
QDate dateOption(const QByteArray& value)
{
    if (value.size() != 6)
        return QDate();
    return QDate::fromString(QStringLiteral("20") + QString::fromLatin1(value),
                             QStringLiteral("yyyyMMdd"));
}

// "0148" or "1.48": the board's two version bytes.
bool boardVersion(const QByteArray& text, quint8* major, quint8* minor)
{
    // Without a dot the text is cut after two characters, so "0148" and "1.48" both give 1 and 48,
    // while "148" would give 14 and 8.
    const QList<QByteArray> parts =
        text.contains('.') ? text.split('.') : QList<QByteArray>{text.left(2), text.mid(2)};
    bool okMajor = false;
    bool okMinor = false;
    const int high = parts.value(0).toInt(&okMajor);
    const int low = parts.value(1).toInt(&okMinor);
    // The part count rejects texts such as "1.4.8". The outputs are written only after every check
    // has passed, so a failed call leaves them as they were.
    if (parts.size() != 2 || !okMajor || !okMinor || high < 0 || high > 99 || low < 0 || low > 99)
        return false;
    *major = static_cast<quint8>(high);
    *minor = static_cast<quint8>(low);
    return true;
}

// Returns false for an unknown name or a value out of range. The field is written before its value
// is checked, so the caller must discard the code after a false.
bool setOption(SimCodes::NewDisc& code, const QByteArray& name, const QByteArray& value)
{
    if (name == "date") {
        code.date = dateOption(value);
        return code.date.isValid();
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
    // A number is taken as the panel id without a look-up; other text is looked up as a script
    // name.
    bool number = false;
    const int id = argument.toInt(&number);
    return number ? id : SimPanels::panelOf(QString::fromLatin1(argument));
}

} // namespace

// The pointer is kept without ownership, so the simulator must outlive this object.
SimControl::SimControl(Simulator* simulator) : m_simulator(simulator) {}

QByteArray SimControl::handle(const QByteArray& request)
{
    // Only the line end goes: a code text may begin or end with blanks.
    QByteArray line = request;
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    // The words have their runs of blanks collapsed. Verbs whose text must stay exact are given
    // the uncollapsed line instead.
    const QList<QByteArray> words = line.simplified().split(' ');
    const QByteArray verb = words.value(0);
    if (verb == "disc")
        return disc(words);
    if (verb == "remove" && words.size() == 1)
        return remove();
    if (verb == "fault")
        return fault(words);
    if (verb == "firmware")
        return firmware(words);
    // Without "immcard" as the second word these verbs fall through to the peripherals, which get
    // the whole line.
    if (kCardReaders.contains(verb) && words.value(1) == "immcard")
        return immuneCard(verb, words);
    if (verb == "touch")
        return m_simulator->touchPanel()->control(line);
    if (verb == "wifi" || verb == "modem") {
        SimLinks* links = m_simulator->links();
        return links ? links->control(words) : QByteArray("error: no network links here");
    }
    const QByteArray reply = m_simulator->peripherals()->control(line);
    // A null reply means that the peripherals do not know the verb; an empty but non-null one is
    // passed on as their answer.
    return reply.isNull() ? QByteArray("error: unknown command") : reply;
}

QByteArray SimControl::disc(const QList<QByteArray>& words)
{
    // The verb and the panel make two words and each option adds a pair, so a complete request has
    // an even count.
    if (words.size() < 2 || words.size() % 2 != 0)
        return "error: disc PANEL [lot L] [serial N] [date yyMMdd] [version V] [variant K] "
               "[diluent 0|1] [via scanner|engine|camera|bluetooth]";
    SimCodes::NewDisc code;
    code.panel = panelOfArgument(words.at(1));
    code.date = Clock::now().date();
    // Marks the serial as not given. An option cannot leave a negative value here, because
    // setOption refuses it and the request ends.
    code.serial = -1;
    QByteArray via = "scanner";
    for (int i = 2; i < words.size(); i += 2) {
        if (words.at(i) == "via" && kReaders.contains(words.at(i + 1)))
            via = words.at(i + 1);
        else if (words.at(i) == "via" || !setOption(code, words.at(i), words.at(i + 1)))
            return "error: bad " + words.at(i) + " " + words.at(i + 1);
    }
    // The script depends on the code version too, so it is looked up only after the options are
    // read.
    const QString name = SimPanels::scriptName(code.panel, code.version);
    if (name.isEmpty())
        return "error: no bundled panel " + words.at(1);
    const QString script = SimPanels::script(name);
    code.corrections = SimPanels::corrections(script);
    // Drawn this late so that a bad option or unknown panel uses up no serial. A failure further
    // down still does.
    if (code.serial < 0)
        code.serial = nextSerial(kSerialFile);
    const QByteArray plain = SimCodes::newDiscPlain(code);
    if (plain.isEmpty())
        return "error: the disc does not fit a code";
    // Delivery comes before any change to the disc: when the reader is not plugged, the disc
    // already loaded stays as it is.
    if (!m_simulator->peripherals()->deliver(via, SimPeripherals::reading("disc", plain)))
        return "error: no " + via + " plugged";
    m_simulator->disc()->loadPanel(script);
    m_simulator->disc()->setInserted(true);
    // Year and month followed by the two-digit suffix: a disc of March 2024 with suffix 1 reports
    // lot 240301.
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
    // Taken out before it is emptied, so that between the two calls nobody sees an inserted disc
    // without tests.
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
    // Reached for a wrong word count, a state other than on or off, and an unknown fault name
    // alike.
    QByteArrayList names;
    for (const Fault& fault : kFaults)
        names.append(fault.name);
    return "error: fault " + names.join('|') + " on|off";
}

// A card of the project the module runs: made today with the root's next
// card serial, so that each scan is a fresh card, unless the options (or a
// card a test gave the module) say otherwise.
QByteArray SimControl::immuneCard(const QByteArray& verb, const QList<QByteArray>& words)
{
    bool number = false;
    const int project = words.value(2).toInt(&number);
    // Verb, "immcard" and project make three words, and options come in pairs, so the count must
    // be odd.
    if (!number || words.size() % 2 != 1)
        return "error: " + verb + " immcard PROJECT [date yyMMdd] [serial N]";
    SimImmuneModule* module = m_simulator->peripherals()->immuneModule();
    ImmCodeInfo card = module->card(project);
    // Only a project without a card of its own gets today's date and a fresh serial; the other
    // fields come from the module in both cases.
    if (!module->hasCard(project)) {
        card.date = Clock::now().toString(QStringLiteral("yyMMdd"));
        card.serial = -1;
    }
    for (int i = 3; i < words.size(); i += 2) {
        const QByteArray& value = words.at(i + 1);
        if (words.at(i) == "date" && dateOption(value).isValid())
            card.date = QString::fromLatin1(value);
        else if (words.at(i) == "serial" && value.toInt(&number) >= 0 && number)
            card.serial = value.toInt();
        else
            return "error: bad " + words.at(i) + " " + value;
    }
    // The lot number is the card's year and month with the module's lot suffix.
    card.lot = (card.date.left(4) + QString::number(card.lot % 100).rightJustified(2, '0')).toInt();
    if (card.serial < 0)
        card.serial = nextSerial(kCardSerialFile);
    const QByteArray read = m_simulator->peripherals()->readCommand(
        kCardReaders.value(verb), "card", SimCodes::immuneCard(card));
    // The reader's own error text goes back to the caller unchanged.
    if (read != "ok")
        return read;
    return QStringLiteral("ok project %1 lot %2 serial %3 date %4")
        .arg(project)
        .arg(card.lot)
        .arg(card.serial)
        .arg(card.date)
        .toLatin1();
}

QByteArray SimControl::firmware(const QList<QByteArray>& words)
{
    quint8 major = 0;
    quint8 minor = 0;
    // A version that does not parse makes the condition false and ends at the usage text below.
    if (words.size() == 3 && words.at(1) == "board" && boardVersion(words.at(2), &major, &minor)) {
        m_simulator->mainBoard()->setFirmwareVersion(major, minor);
        return "ok";
    }
    if (words.size() == 3 && words.at(1) == "fpga" && boardVersion(words.at(2), &major, &minor)) {
        m_simulator->fpga()->setVersion(major, minor);
        return "ok";
    }
    if (words.size() == 3 && words.at(1) == "module") {
        // The module's version is passed on as text, without the two-number check the other parts
        // get.
        m_simulator->peripherals()->immuneModule()->setHardwareVersion(
            QString::fromLatin1(words.at(2)));
        return "ok";
    }
    return "error: firmware board|fpga MMmm, firmware module VERSION";
}

// The serials of a root's discs (and of its cards) count up from 1, so that
// no simulated disc or card is taken for one already used.
int SimControl::nextSerial(const QString& counterFile) const
{
    QFile file(SystemPaths::simFile(counterFile));
    // Stays 1 when the counter cannot be opened. A file holding "7" gives 8, and one without a
    // readable number gives 0 + 1 = 1.
    int serial = 1;
    if (file.open(QIODevice::ReadOnly))
        serial = file.readAll().trimmed().toInt() + 1;
    // The file must be closed before it can be opened again for writing. The file keeps the serial
    // just handed out, not the next one.
    file.close();
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QByteArray::number(serial));
    return serial;
}
