/*
 * Decides what the settings screen lists, how many pages that takes and which entries are locked,
 * from the arguments alone and with no state between calls.
 */
#include "settinghub.h"

namespace SettingHub {

namespace {

// The hidden area's open bounds.
constexpr int HIDDEN_POS_X0 = 0;
constexpr int HIDDEN_POS_X1 = 50;
constexpr int HIDDEN_POS_Y0 = 222;
constexpr int HIDDEN_POS_Y1 = 272;

} // namespace

QVector<int> entryTypes(int language, int startType, bool immuneOpen)
{
    if (language != 1)
        return {DeviceInfo, Database,     Communication,    DateTime, Report,
                Language,   Sound,        SampleType,       Baud,     Operation,
                Debug,      FactoryReset, ParameterRestore, Lis,      Rights,
                LanSettings};
    // Built in display order, so each optional entry is added at its place: 16 entries without
    // them, 18 with both.
    QVector<int> types{DeviceInfo};
    if (immuneOpen)
        types << ImmuneDeviceInfo;
    types << Communication << DateTime << Report;
    if (startType == 1)
        types << Language;
    types << Sound << SampleType << Baud << Operation << Debug << FactoryReset << ParameterRestore
          << Database << Lis << Rights << ReagentPrice << LanSettings;
    return types;
}

QVector<int> hiddenTypes()
{
    return {CalibrationRecords, CalibrationImport, TouchCalibration};
}

bool inHiddenArea(int x, int y)
{
    // The bounds themselves are outside: x runs from 1 to 49 and y from 223 to 271.
    return x > HIDDEN_POS_X0 && x < HIDDEN_POS_X1 && y > HIDDEN_POS_Y0 && y < HIDDEN_POS_Y1;
}

int pageCount(int entries)
{
    // Adding 3 before the whole-number division rounds up: 16 entries give 19 / 4 = 4 pages, 18
    // give 21 / 4 = 5, and none give 0.
    return (entries + kButtonsPerPage - 1) / kButtonsPerPage;
}

bool needsServicePassword(int type, int language)
{
    switch (type) {
    case ParameterRestore:
    case Database:
    case Debug:
    case FactoryReset:
    case TouchCalibration:
        return true;
    // Language 1 opens the calibration records without the password.
    case CalibrationRecords:
        return language != 1;
    default:
        return false;
    }
}

} // namespace SettingHub
