#pragma once

#include <QString>

// Imports the factory data of a new instrument from "config.bin" (a JSON
// object despite its name) in the USB stick's folder: the device id into the
// settings and the photometer values into both records of "./CfgSetting.ini".
// No stick or an unreadable file changes nothing.
void GetFactory();
