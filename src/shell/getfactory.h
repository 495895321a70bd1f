#pragma once

#include <QString>

// Imports the factory data of a new instrument from "config.bin" (a JSON
// object despite its name) in the USB stick's folder (such as "/media/sda1/",
// as USBCtl::USBname() gives it): the device id into the settings and the
// photometer values into both records of "./CfgSetting.ini". An unreadable
// file changes nothing.
void GetFactory(const QString& stickFolder);
