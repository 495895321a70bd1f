#pragma once

#include <QString>

// Texts that may reach a network command (ifconfig, route) as an address.
// Anything else read from a file or a setting is refused before it gets there.
namespace NetAddress {

// Four dotted decimal numbers of 0 to 255 ("192.168.1.20").
bool isIPv4(const QString& text);
// Six pairs of hexadecimal digits separated by colons ("00:1A:2b:3C:4d:5E").
bool isMac(const QString& text);

} // namespace NetAddress
