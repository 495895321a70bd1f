#include "config/serviceaccount.h"

#include "config/devicesettingini.h"
#include "platform/systempaths.h"

#include <QSettings>

namespace {

QString setting(const char* key, const QString& defaultValue)
{
    QSettings settings(SystemPaths::map(DeviceSettingIni::kFileName), QSettings::IniFormat);
    return settings.value(key, defaultValue).toString();
}

} // namespace

QString ServiceAccount::userName()
{
    return setting(kUserKey, QString::fromLatin1(kDefaultUser));
}

QString ServiceAccount::password()
{
    return setting(kPasswordKey, QString());
}

bool ServiceAccount::passwordMatches(const QString& given)
{
    const QByteArray expected = password().toUtf8();
    const QByteArray offered = given.toUtf8();
    if (expected.isEmpty())
        return false;
    // Every byte of the longer text is looked at, so the time taken tells
    // nothing about how much of the password was right.
    const qsizetype length = std::max(expected.size(), offered.size());
    unsigned difference = expected.size() == offered.size() ? 0U : 1U;
    for (qsizetype i = 0; i < length; ++i) {
        const char a = i < expected.size() ? expected.at(i) : 0;
        const char b = i < offered.size() ? offered.at(i) : 0;
        difference |= static_cast<unsigned>(static_cast<unsigned char>(a ^ b));
    }
    return difference == 0;
}
