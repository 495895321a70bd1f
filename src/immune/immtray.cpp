/*
 * Passes tray and volume requests to the one ImmuneComdata link and relays its answers as signals.
 * Each request goes through whenOpen, which checks the link first, so true means only that the
 * request was handed to an open link; the outcome comes later through the signals connected in the
 * constructor. The state and identity getters read what the link object holds and send nothing.
 */
#include "immtray.h"

#include "instrument/immunecomdata.h"

namespace {

// Sends what `send` asks of the open module; false when the link is closed.
template <typename Send> bool whenOpen(Send send)
{
    ImmuneComdata* immune = ImmuneComdata::Instance();
    if (!immune->isOpen())
        return false;
    (immune->*send)();
    return true;
}

} // namespace

ImmTray::ImmTray(QObject* parent) : QObject(parent)
{
    // Signals are connected straight to signals, so no slot is needed. The connections belong to
    // this one link object and do not carry over to another made after resetInstanceForTest.
    ImmuneComdata* immune = ImmuneComdata::Instance();
    connect(immune, &ImmuneComdata::getchamberout, this, &ImmTray::movedOut);
    connect(immune, &ImmuneComdata::getchamberin, this, &ImmTray::movedIn);
    connect(immune, &ImmuneComdata::getvolume, this, &ImmTray::volumeSet);
    connect(immune, &ImmuneComdata::geterr, this, &ImmTray::noAnswer);
}

bool ImmTray::linkOpen()
{
    return ImmuneComdata::Instance()->isOpen();
}

bool ImmTray::moveOut()
{
    return whenOpen(&ImmuneComdata::Chamber_Out);
}

bool ImmTray::moveIn()
{
    return whenOpen(&ImmuneComdata::Chamber_In);
}

bool ImmTray::askState()
{
    return whenOpen(&ImmuneComdata::GetChamberState);
}

bool ImmTray::setVolume()
{
    return whenOpen(&ImmuneComdata::Set_volume);
}

bool ImmTray::isOut()
{
    return ImmuneComdata::Instance()->chamberState == ImmuneProtocol::TrayIsOut;
}

bool ImmTray::isIn()
{
    return ImmuneComdata::Instance()->chamberState == ImmuneProtocol::TrayIsIn;
}

QString ImmTray::machineId()
{
    return ImmuneComdata::Instance()->machineId.get();
}

QString ImmTray::hardwareVersion()
{
    return ImmuneComdata::Instance()->hardwareVersion.get();
}
