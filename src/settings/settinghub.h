#pragma once

#include <QVector>

// What the settings screen offers, without the screen: which setting types
// it lists in which order, its pages and its hidden service area.
namespace SettingHub {

enum Type
{
    DeviceInfo = 0,
    DateTime = 1,
    Communication = 2,
    Sound = 3,
    Language = 4,
    Baud = 5,
    Report = 6,
    SampleType = 7,
    ParameterRestore = 9,
    Database = 10,
    Operation = 11,
    Debug = 12,
    FactoryReset = 13,
    Rights = 15,
    Lis = 16,
    CalibrationRecords = 17,
    CalibrationImport = 18,
    TouchCalibration = 19,
    ImmuneDeviceInfo = 20,
    ReagentPrice = 21,
    LanSettings = 22
};

constexpr int kButtonsPerPage = 4;

// The listed types: Chinese (language 1) lists the immunoassay page when
// its module is connected and the language page only in factory start
// (start type 1); every other language lists its own fixed set.
QVector<int> entryTypes(int language, int startType, bool immuneOpen);
// The service entries the hidden press adds, in order.
QVector<int> hiddenTypes();
// A press at this point of the screen opens the service entries.
bool inHiddenArea(int x, int y);
// Entries divided by four, rounded up.
int pageCount(int entries);
// Whether the entry asks the service password first.
bool needsServicePassword(int type, int language);

} // namespace SettingHub
