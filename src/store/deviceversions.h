#pragma once

#include <QString>

#include <functional>

// The version and identity texts that the store writes into its rows. They
// are kept by the board links, the immunoassay link and the device settings.
// By default each is read from its keeper: the device id from the settings,
// the board versions from the board links, the immunoassay module's texts
// from its link. Tests register their own. A getter that is not registered
// yields the empty text.
class DeviceVersions
{
public:
    using Getter = std::function<QString()>;

    struct Sources
    {
        Getter mainBoard;       // the main (606) board's firmware version text
        Getter fpga;            // the FPGA version text
        Getter immuneMachineId; // the immunoassay module's machine id text
        Getter immuneHardware;  // the immunoassay module's hardware version text
        Getter deviceId;        // the instrument's device id (serial number)
    };

    // The program's software version text.
    static const QString kSoftwareVersion;

    // The part of the software version stored with results and faults: the
    // text after its last "." ("9" for "2.2.0.9").
    static QString softwarePart();
    static QString mainBoard();
    static QString fpga();
    static QString immuneMachineId();
    static QString immuneHardware();
    static QString deviceId();
    // The right-most six characters of `id` (all of it when shorter).
    static QString lastSix(const QString& id);

    // Registers the getters (start-up, before any other thread runs).
    static void setSources(const Sources& sources);
    // The getters of the program's own keepers.
    static Sources defaultSources();

private:
    static Sources& sources();
    static QString call(const Getter& getter);
};
