#pragma once

// Default values of the keys and passwords the program holds. Each is the
// read default of a setting of "./Setting.ini" (DeviceSettingIni), so a
// device can be given other values without a new build; nothing else in
// the program spells them out.
namespace ConfigDefaults {

// Line scrambler key: seven decimal digits, none repeated.
inline constexpr char kScramblerKey[] = "3714952";
// Key of the XXTEA-encrypted disc codes: ten letters and digits.
inline constexpr char kCodeKey[] = "km582Wq6Tz";
// Factory service password (six decimal digits).
inline constexpr char kServicePassword[] = "804751";
// The service code that the password page always accepts besides the
// service password (six lower-case hexadecimal characters).
inline constexpr char kServiceCode[] = "b27e90";
// The maker's service e-mail address that fault messages name.
inline constexpr char kServiceMail[] = "service@vextal.com";
// The root account's password, set at every start (21 characters).
inline constexpr char kRootPassword[] = "Kv9MRK2c=sdLdJUl6p+sd";
// MD5 digest that a marker file's contents must have: the digest of the
// line "analyzer service marker" with its line end.
inline constexpr char kMarkerDigest[] = "9d84f0a5362ce50e896f6fb62df85bea";
// MD5 digest of the key file that shows the error-record search: the
// digest of the line "analyzer error query key" with its line end.
inline constexpr char kErrorQueryDigest[] = "f5396dba2250e30a6f89b1b2bd299490";
// Key of the time-based service code (HMAC-SHA256).
inline constexpr char kServiceCodeKey[] = "2a4c19d9e71d8013d1f889ecc2f61fa1";
// The fixed wired addresses the control PC gives a device by its rack
// position: [0] for any other position, [1] to [4] for positions 1 to 4.
inline constexpr const char* kRackAddresses[] = {"192.168.1.200", "192.168.1.201", "192.168.1.202",
                                                 "192.168.1.203", "192.168.1.204"};
// One-byte mask of the older LAN hub client's binary packages, both ways;
// the hub software must use the same value.
inline constexpr int kInHubFrameMask = 0x5A;
// The factory engineering screen: the two codes that let it clear the
// device for shipping and the two that let it switch the installed
// software (four decimal digits each, the two pairs different).
inline constexpr char kDeleteCode1[] = "3860";
inline constexpr char kDeleteCode2[] = "1729";
inline constexpr char kSwitchCode1[] = "5274";
inline constexpr char kSwitchCode2[] = "9413";
// The engineering PC on the factory LAN and its MQTT broker's port.
inline constexpr char kEngineeringPc[] = "192.168.1.100";
inline constexpr int kEngineeringBrokerPort = 1883;

} // namespace ConfigDefaults
