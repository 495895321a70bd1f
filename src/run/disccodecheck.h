#pragma once

#include "disc/dravikcode.h"
#include "store/panellotindex.h"

#include <QDate>
#include <QMap>
#include <QString>

#include <functional>

// The decisions of the disc-code check, free of screens: whether a decoded
// disc may be tested now, what its script is called and which confirmation
// it gets. The disc-code screens ask the operator and act on the answers.
namespace DiscCodeCheck {

// Refusals before the panel is loaded, in the order they are tried.
enum class Refusal
{
    None,
    Expired,       // fault 0212
    NewerVersion,  // the disc needs a newer software level
    Demo,          // lot 880808
    FoilBag,       // serial 1552222: the code was not taken from the foil bag
    Used,          // a result or an error of this disc is stored
    Board606,      // coagulation disc: main-board firmware below 145
    Fpga,          // coagulation disc: FPGA image below 302 (board 2) or 227
    Commissioning, // coagulation disc: the adjustment was never saved
};

// The confirmation groups; the first group that holds a panel decides.
enum class PanelGroup
{
    Ori,
    Ast,
    XA,
    XQ,
    Other,
};

// What the device says about itself, read when the check starts.
struct Device
{
    int softwareLevel = 0;  // Version/version
    QString boardVersion;   // the 606 board's version text, "" until it answered
    QString fpgaVersion;    // e.g. "0302"
    int fpgaBoard = 0;      // Hardware/FPGA
    int coagulationSet = 0; // coagulation/parm
    std::function<bool(const PanelLotIndex&)> isUsed;
};

constexpr int kAgelessPanel = 50;
constexpr int kDemoLot = 880808;
constexpr int kFoilBagSerial = 1552222;
constexpr int kInternalPanel = 999;
constexpr int kCoagulationPanel = 84;
constexpr int kCoagulationPanel4 = 105;
constexpr int kMinimumBoard = 145;

// Days a disc made on `made` may be used after it (inclusive).
int shelfLife(const QDate& made);
// "yyMMdd" as the code carries it; invalid when it is no date.
QDate productionDate(const QString& yymmdd);
// An unreadable date counts as expired; panel 50 never expires.
bool isExpired(const QString& yymmdd, int panelId, const QDate& today);
// The resource path of a panel's script.
QString scriptPath(int panelId, const QMap<int, QString>& names, int codeVersion);
// The identity the run and the re-use check know the disc by.
PanelLotIndex identityOf(const DravikCode& code);
// The first refusal of the disc, or Refusal::None.
Refusal firstRefusal(const DravikCode& code, const QDate& today, const Device& device);
// The device as the settings and the boards report it now.
Device currentDevice();
PanelGroup groupOf(int panelId);
// Whether the group asks the diluent question after the confirmation.
bool asksDiluent(PanelGroup group);
// The advice shown with the confirmation (untranslated source text), empty
// for none; sampleType is the test session's sample type.
const char* adviceOf(PanelGroup group, int sampleType);

} // namespace DiscCodeCheck
