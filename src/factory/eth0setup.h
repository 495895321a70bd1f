#pragma once

#include <QString>

// The wired addresses the factory engineering screen shows and sets.
namespace Eth0Setup {

struct Addresses
{
    bool known = false; // false: neither DHCP's nor the stored ones could be read
    QString address;
    QString mac;
};

// At the screen's opening: after DHCP in time, the addresses now on eth0
// (hardware address in upper case); otherwise the stored ones from
// "/etc/eth0-setting", put on eth0 first where well formed.
Addresses open();

// "ifconfig eth0 hw ether MAC" when the hardware address is well formed,
// then "ifconfig eth0 ADDRESS up" when the address is; true only when the
// address command ran and succeeded.
bool apply(const QString& mac, const QString& address);

} // namespace Eth0Setup
