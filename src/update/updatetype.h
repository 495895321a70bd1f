#pragma once

#include <QMetaType>

// The kinds of update: the program, the main board's firmware, the FPGA
// image and the immunoassay module's firmware; 0 when none is in hand.
enum updateType
{
    UPDATE_NONE = 0,
    UPDATE_SOFT = 1,
    UPDATE_H606 = 2,
    UPDATE_FPGA = 3,
    UPDATE_STM32 = 4
};

Q_DECLARE_METATYPE(updateType)

// The program's update version: what the server's version.xml and a
// downloaded software package are compared with.
constexpr char kUpdateVersion[] = "4.1.37.7";
