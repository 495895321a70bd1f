/*
 * Turns a minute of time and a key into a short decimal code, so calls with the same key within
 * one minute give the same code.
 */
#include "getpassword.h"

#include "config/devicesettingini.h"

#include <QMessageAuthenticationCode>
#include <QtEndian>

namespace {

constexpr int kDigits = 8;

} // namespace

QString serviceCode(const QDateTime& at, const QByteArray& key)
{
    const QByteArray moment = at.toString(QStringLiteral("yyyyMMddHHmm")).toLatin1();
    const QByteArray mac =
        QMessageAuthenticationCode::hash(moment, key, QCryptographicHash::Sha256);
    // The first eight bytes as an unsigned number; its last eight digits.
    const QString number = QString::number(qFromBigEndian<quint64>(mac.constData()));
    // right() does not pad: 1234567890123 gives "67890123", while a number below eight digits is
    // returned whole.
    return number.right(kDigits);
}

QString getpassword(QDateTime at)
{
    return serviceCode(at, DeviceSettingIni::Instance()->getServiceCodeKey().toUtf8());
}
