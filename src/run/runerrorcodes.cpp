/*
 * Turns the step, error kind and fault bits of a run into a code, and keeps counters of repeated
 * faults. The codes come from one priority table, searched from the top by firstMatch. The
 * counters take a separate path: countFailedRun reads the stored values, lets countersAfter
 * compute the new ones without touching the settings, and storeCounters writes back the
 * differences.
 */
#include "runerrorcodes.h"

#include "config/devicesettingini.h"

#include <iterator>

namespace RunErrorCodes {

namespace {

// The order of the rows is the priority, so a new row must go where its rank is. Bit 26 has to
// stay last, because kEndOfRunRows cuts off the last row by position.
const BitCode kBitTable[] = {
    {20, "0206"},  {10, "0214"}, {8, "0215"},  {9, "0216"},  {3, "02081"},
    {22, "02082"}, {4, "0209"},  {7, "0233"},  {5, "0210"},  {17, "0231"},
    {24, "0236"},  {18, "0232"}, {14, "0235"}, {21, "0234"}, {6, "0211"},
    {16, "02141"}, {28, "0237"}, {29, "0238"}, {31, "0207"}, {26, "0239"},
};
constexpr int kEndOfRunRows = int(std::size(kBitTable)) - 1;

QString firstMatch(quint32 bits, int rows)
{
    // With bits 8 and 10 both set the result is "0214", since the row of bit 10 stands first. The
    // shifted 1 is unsigned so that bit 31 can be tested.
    for (int i = 0; i < rows; ++i)
        if (bits & (quint32(1) << kBitTable[i].bit))
            return QLatin1String(kBitTable[i].code);
    return QString();
}

bool has(quint32 bits, int bit)
{
    return bits & (quint32(1) << bit);
}

// A fault seen again sets the service-code flag.
void count(int& counter, int& checkError)
{
    if (counter == 0) {
        counter = 1;
        return;
    }
    // The counter stops at 2, however often the fault returns.
    counter = 2;
    checkError = 1;
}

} // namespace

const BitCode* bitTable()
{
    return kBitTable;
}

int bitTableSize()
{
    return int(std::size(kBitTable));
}

QString runErrorCode(int step, int kind, quint32 bits)
{
    if (step != 9)
        return QStringLiteral("0000");
    switch (kind) {
    case 0: {
        const QString code = firstMatch(bits, bitTableSize());
        return code.isEmpty() ? QStringLiteral("0000") : code;
    }
    case 1:
        return QStringLiteral("0206");
    case 2:
        return QStringLiteral("0213");
    case 3:
        return QStringLiteral("0508");
    case 4:
        return QStringLiteral("0509");
    default:
        return QStringLiteral("0000");
    }
}

QString endOfRunCode(quint32 bits)
{
    // With bit 26 alone this is empty, while runErrorCode gives "0239" for a failed run of kind 0.
    return firstMatch(bits, kEndOfRunRows);
}

bool offersReplacement(const QString& code)
{
    static const QStringList offered = {"0233", "0210", "0211", "0234", "0238"};
    return offered.contains(code);
}

QString httpState(int step, const QString& previous)
{
    switch (step) {
    case 0:
    case 2:
    case 3:
        return QStringLiteral("IDLE");
    case 1:
    case 4:
    case 5:
    case 6:
    case 7:
        return QStringLiteral("ING");
    case 9:
        return QStringLiteral("ERR");
    case 10:
    case 11:
        return QStringLiteral("DONE");
    default:
        return previous;
    }
}

Counters countersAfter(quint32 bits, Counters c)
{
    // One branch runs per failed run and clears the other counters, so they count the same fault
    // in a row: bit 8 twice gives c0215 = 2 and the flag, but bit 8 and then bit 9 leaves c0215 =
    // 0 and c0216 = 1. This order differs from the bit table, where bit 20 comes first.
    if (has(bits, 8)) {
        count(c.c0215, c.checkError);
        c.c0216 = c.c0214 = c.c0207 = 0;
    } else if (has(bits, 9)) {
        count(c.c0216, c.checkError);
        c.c0215 = c.c0214 = c.c0207 = 0;
    } else if (has(bits, 10)) {
        count(c.c0214, c.checkError);
        c.c0215 = c.c0216 = c.c0207 = 0;
    } else if (has(bits, 20)) {
        // This fault has no counter and sets the flag the first time.
        c.checkError = 1;
        c.c0215 = c.c0216 = c.c0214 = c.c0207 = 0;
    } else if (has(bits, 31)) {
        count(c.c0207, c.checkError);
        c.c0215 = c.c0216 = c.c0214 = 0;
    } else {
        c.c0215 = c.c0216 = c.c0214 = c.c0207 = 0;
    }
    return c;
}

bool keepsCounters(int language, int machineType)
{
    return language == 1 && machineType == 0;
}

Counters storedCounters()
{
    DeviceSettingIni* s = DeviceSettingIni::Instance();
    Counters c;
    c.c0214 = s->getCheck0214error();
    c.c0215 = s->getCheck0215error();
    c.c0216 = s->getCheck0216error();
    c.c0207 = s->getCheck0207error();
    c.checkError = s->getCheckerror();
    return c;
}

void storeCounters(const Counters& before, const Counters& after)
{
    DeviceSettingIni* s = DeviceSettingIni::Instance();
    if (after.c0215 != before.c0215)
        s->setCheck0215error(after.c0215);
    if (after.c0216 != before.c0216)
        s->setCheck0216error(after.c0216);
    if (after.c0214 != before.c0214)
        s->setCheck0214error(after.c0214);
    if (after.c0207 != before.c0207)
        s->setCheck0207error(after.c0207);
    // The flag is only ever raised here; a later run with another fault does not clear it.
    if (after.checkError != before.checkError && after.checkError == 1)
        s->setCheckerror(1);
}

void countFailedRun(quint32 bits, int language, int machineType)
{
    if (!keepsCounters(language, machineType))
        return;
    const Counters before = storedCounters();
    storeCounters(before, countersAfter(bits, before));
}

} // namespace RunErrorCodes
