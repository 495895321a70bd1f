/*
 * Maps each update kind to its getters and setters in DeviceSettingIni through a table of member
 * function pointers. The functions look their row up with keysOf, and a kind outside the table
 * reads as empty or 0 and writes nothing.
 */
#include "updatekeys.h"

#include "config/devicesettingini.h"

namespace {

struct Keys
{
    QString (DeviceSettingIni::*version)();
    bool (DeviceSettingIni::*setVersion)(const QString&);
    int (DeviceSettingIni::*size)();
    bool (DeviceSettingIni::*setSize)(int);
};

const Keys* keysOf(updateType type)
{
    // Rows must follow the order of updateType from UPDATE_SOFT to UPDATE_STM32, since the index
    // is the distance from UPDATE_SOFT: UPDATE_SOFT takes row 0, the next value row 1.
    static const Keys table[] = {
        {&DeviceSettingIni::getUpdate_soft, &DeviceSettingIni::setUpdate_soft,
         &DeviceSettingIni::getUpdate_softsize, &DeviceSettingIni::setUpdate_softsize},
        {&DeviceSettingIni::getUpdate_h606, &DeviceSettingIni::setUpdate_h606,
         &DeviceSettingIni::getUpdate_h606size, &DeviceSettingIni::setUpdate_h606size},
        {&DeviceSettingIni::getUpdate_FPGA, &DeviceSettingIni::setUpdate_FPGA,
         &DeviceSettingIni::getUpdate_FPGAsize, &DeviceSettingIni::setUpdate_FPGAsize},
        {&DeviceSettingIni::getUpdate_STM32, &DeviceSettingIni::setUpdate_STM32,
         &DeviceSettingIni::getUpdate_STM32size, &DeviceSettingIni::setUpdate_STM32size}};
    if (type < UPDATE_SOFT || type > UPDATE_STM32)
        return nullptr;
    return &table[type - UPDATE_SOFT];
}

} // namespace

namespace UpdateKeys {

QString version(updateType type)
{
    const Keys* keys = keysOf(type);
    return keys ? (DeviceSettingIni::Instance()->*keys->version)() : QString();
}

void setVersion(updateType type, const QString& version)
{
    if (const Keys* keys = keysOf(type))
        (DeviceSettingIni::Instance()->*keys->setVersion)(version);
}

int size(updateType type)
{
    const Keys* keys = keysOf(type);
    return keys ? (DeviceSettingIni::Instance()->*keys->size)() : 0;
}

void setSize(updateType type, int size)
{
    if (const Keys* keys = keysOf(type))
        (DeviceSettingIni::Instance()->*keys->setSize)(size);
}

void clear(updateType type)
{
    // With the size at 0, alreadyComplete asks the server again, and with the version empty a
    // finished software package can be announced again.
    setVersion(type, QString());
    setSize(type, 0);
}

} // namespace UpdateKeys
