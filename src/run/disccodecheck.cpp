/*
 * Decides from a decoded disc code and a snapshot of the device whether the disc may be tested,
 * and supplies the script path, panel group and advice that go with it. currentDevice() gathers
 * the settings, the board versions and the re-use query into one Device, so firstRefusal() needs
 * no singleton of its own. The checks go from the disc's own data to the state of the device, and
 * the first one that fails is the one reported.
 */
#include "disccodecheck.h"

#include "config/devicesettingini.h"
#include "instrument/mcuctl.h"
#include "instrument/tempctl.h"
#include "run/projectinfo.h"
#include "store/sqliteinterface.h"

namespace DiscCodeCheck {

namespace {

constexpr int kYear = 364;
constexpr int kLongYear = 365;
constexpr int kLongLife = 547;
constexpr int kLongestLife = 548;
constexpr int kFpgaBoard2 = 2;
constexpr int kFpgaForBoard2 = 302;
constexpr int kFpgaForOthers = 227;

// Discs made in May 2024 changed their shelf life in the middle of the month.
int longLife(const QDate& made)
{
    // Days 1 to 12 give 0, which shelfLife() takes as "keep the one-year figure"; days 13 to 17
    // give 548, and from the 18th on the common 547 applies.
    if (made.year() == 2024 && made.month() == 5) {
        if (made.day() >= 13 && made.day() <= 17)
            return kLongestLife;
        if (made.day() <= 12)
            return 0;
    }
    return kLongLife;
}

bool coagulation(int panelId)
{
    return panelId == kCoagulationPanel || panelId == kCoagulationPanel4;
}

Refusal coagulationRefusal(const Device& device)
{
    // toInt() gives 0 for an empty text, so a board that has not answered yet is refused like one
    // with old firmware.
    if (device.boardVersion.toInt() < kMinimumBoard)
        return Refusal::Board606;
    // The version text is read as decimal: "0302" is 302 and passes on board 2, "0301" is refused
    // there but would pass on another board.
    const int limit = device.fpgaBoard == kFpgaBoard2 ? kFpgaForBoard2 : kFpgaForOthers;
    if (device.fpgaVersion.toInt() < limit)
        return Refusal::Fpga;
    if (device.coagulationSet == 0)
        return Refusal::Commissioning;
    return Refusal::None;
}

} // namespace

int shelfLife(const QDate& made)
{
    const int y = made.year();
    const int m = made.month();
    // A disc made in March 2023 or February 2024 gets 365 days, one made in January 2023 gets 364.
    int days = kYear;
    // The year from the production date on holds 29 February.
    if ((QDate::isLeapYear(y + 1) && m >= 3) || (QDate::isLeapYear(y) && m <= 2))
        days = kLongYear;
    if (y > 2023 && m > 4) {
        if (const int longer = longLife(made))
            days = longer;
    }
    return days;
}

QDate productionDate(const QString& yymmdd)
{
    // Qt reads a two-digit year as 19xx, so the century is put in front before parsing.
    return QDate::fromString(QStringLiteral("20") + yymmdd, QStringLiteral("yyyyMMdd"));
}

bool isExpired(const QString& yymmdd, int panelId, const QDate& today)
{
    if (panelId == kAgelessPanel)
        return false;
    // An invalid date gives daysTo 0, which would pass as a fresh disc.
    const QDate made = productionDate(yymmdd);
    if (!made.isValid())
        return true;
    // The last day of the shelf life still passes: with 364 days, day 364 is accepted and day 365
    // is expired.
    return made.daysTo(today) > shelfLife(made);
}

QString scriptPath(int panelId, const QMap<int, QString>& names, int codeVersion)
{
    QString name;
    if (panelId == kInternalPanel) {
        name = QStringLiteral("neibudianjiezhi");
    } else if (panelId >= 0 && panelId <= names.size() + kAgelessPanel) {
        // The upper bound grows with the map, so 40 names admit ids up to 90; an id inside the
        // bound but not in the map gives an empty name.
        name = names.value(panelId);
        if (panelId == kCoagulationPanel && codeVersion == 2)
            name += QLatin1Char('1');
    }
    return ProjectInfo::kResourceFolder + name + ProjectInfo::kWholeBlood +
           ProjectInfo::kScriptSuffix;
}

PanelLotIndex identityOf(const DravikCode& code)
{
    return {code.panelid, QString::number(code.lot), code.serial, code.mark, code.variant};
}

Refusal firstRefusal(const DravikCode& code, const QDate& today, const Device& device)
{
    if (isExpired(code.date, code.panelid, today))
        return Refusal::Expired;
    if (code.codeversion > device.softwareLevel)
        return Refusal::NewerVersion;
    if (code.lot == kDemoLot)
        return Refusal::Demo;
    if (code.serial == kFoilBagSerial)
        return Refusal::FoilBag;
    // Serial 0 marks discs that are never tracked.
    if (code.serial == 0)
        return Refusal::None;
    // An empty isUsed skips the re-use check, since calling an empty std::function would throw.
    if (device.isUsed && device.isUsed(identityOf(code)))
        return Refusal::Used;
    if (coagulation(code.panelid))
        return coagulationRefusal(device);
    return Refusal::None;
}

Device currentDevice()
{
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    Device device;
    device.softwareLevel = settings->getVersion();
    device.boardVersion = TempCtl::Instance()->Get606Version();
    device.fpgaVersion = McuCtl::Instance()->fpgaVersion;
    device.fpgaBoard = settings->getFPGA();
    device.coagulationSet = settings->getCoagulation();
    // The versions are copied now, but this query goes to the database when firstRefusal() calls
    // it.
    device.isUsed = [](const PanelLotIndex& disc) {
        return SqliteInterface::Instance()->isPanelLotIndexDuplicate(disc);
    };
    return device;
}

PanelGroup groupOf(int panelId)
{
    const SqliteInterface* db = SqliteInterface::Instance();
    if (db->isOriId(panelId))
        return PanelGroup::Ori;
    if (db->isAstId(panelId))
        return PanelGroup::Ast;
    if (db->isXAId(panelId))
        return PanelGroup::XA;
    if (db->isXQId(panelId))
        return PanelGroup::XQ;
    return PanelGroup::Other;
}

bool asksDiluent(PanelGroup group)
{
    return group != PanelGroup::Ast && group != PanelGroup::XA;
}

const char* adviceOf(PanelGroup group, int sampleType)
{
    // The macro only marks the text for translation; the caller has to translate it in the
    // "DiscCodeDialog" context.
    static const char* const plasmaOrSerum =
        QT_TRANSLATE_NOOP("DiscCodeDialog", "建议使用抗凝血浆、血清\n溶血样本可能导致异常结果");
    switch (group) {
    case PanelGroup::Ori:
        return plasmaOrSerum;
    case PanelGroup::Ast:
        return sampleType == 2 ? plasmaOrSerum : "";
    case PanelGroup::XA:
        return QT_TRANSLATE_NOOP(
            "DiscCodeDialog",
            "建议使用肝素锂抗凝管采血\n采血后立即检测\n无需添加稀释液\n请勿使用溶血样本");
    case PanelGroup::XQ:
        return QT_TRANSLATE_NOOP(
            "DiscCodeDialog",
            "样本：请使用血浆或血清\n样本加样量：100uL\n样本制备完成后请立即检测");
    case PanelGroup::Other:
        break;
    }
    return "";
}

} // namespace DiscCodeCheck
