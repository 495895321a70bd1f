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
inline constexpr char kServicePassword[] = "860318";
// The maker's service e-mail address that fault messages name.
inline constexpr char kServiceMail[] = "service@vextal.com";

} // namespace ConfigDefaults
