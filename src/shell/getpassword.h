#pragma once

#include <QDateTime>
#include <QString>

// The time-based service code: at most eight decimal digits of the
// HMAC-SHA256 of the date and time to the minute ("yyyyMMddHHmm"), keyed
// with the service-code key of the settings. The service department's
// generator (tools/servicecode) computes the same.
QString getpassword(QDateTime at);

// The same with the key given.
QString serviceCode(const QDateTime& at, const QByteArray& key);
