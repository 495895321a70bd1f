#pragma once

#include <QString>

// The account of the maker's cloud service: the calibration web service
// and both MQTT brokers log in with it. It lives in "./Setting.ini"; no
// secret ships in the program: the password is provisioned with the device.
class ServiceAccount
{
public:
    static constexpr char kUserKey[] = "CalibrateService/username";
    static constexpr char kPasswordKey[] = "CalibrateService/password";
    static constexpr char kDefaultUser[] = "vextal";

    static QString userName();
    static QString password();
    // True when `given` is the configured password, compared in constant
    // time; an empty configured password matches nothing.
    static bool passwordMatches(const QString& given);
};
