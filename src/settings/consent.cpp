/*
 * Reads and writes two rows of the settings through SqliteInterface, one for the upload consent
 * and one for the login switch, and supplies the matching check-box style. The consent is written
 * with a single insert call, whereas the login switch is looked up first to choose between
 * modifying and inserting.
 */
#include "consent.h"

#include "platform/clock.h"
#include "store/sqliteinterface.h"
#include "store/usersession.h"

#include <QDebug>

namespace Consent {

bool agreed()
{
    Struct_Setting setting;
    setting.settingType = Struct_Setting::UploadConsent;
    SqliteInterface::Instance()->GetSettingInfo(setting);
    // Agreement takes a value of exactly 1; any other number counts as not agreed.
    return setting.settingValue == 1;
}

bool store(int value)
{
    Struct_Setting setting;
    setting.settingType = Struct_Setting::UploadConsent;
    setting.settingValue = value;
    setting.createTime = Clock::now();
    // Copied rather than read from the clock again, so that both times are identical.
    setting.modifyTime = setting.createTime;
    const bool stored = SqliteInterface::Instance()->InsertSettingInfo(setting);
    qDebug() << QStringLiteral("AgreePrivac state = %1 name = %2")
                    .arg(value)
                    .arg(UserSession::user().name);
    return stored;
}

bool storeLoginSwitch(bool on)
{
    SqliteInterface* store = SqliteInterface::Instance();
    Struct_Setting setting;
    setting.settingType = Struct_Setting::LoginRequired;
    // The lookup works on the same `setting` that is written back, so the new value and time must
    // be assigned after it; set earlier, they could be replaced by the stored ones.
    const bool found = store->GetSettingInfo(setting);
    setting.settingValue = on ? 1 : 0;
    setting.modifyTime = Clock::now();
    if (found)
        return store->ModifyIsOpenInfo(setting);
    setting.createTime = setting.modifyTime;
    return store->InsertIsOpenInfo(setting);
}

QString checkBoxStyle()
{
    return QStringLiteral("QCheckBox::indicator{width:%1px;height:%2px;} "
                          "QCheckBox::indicator:checked{image: url(%3)} "
                          "QCheckBox::indicator:unchecked{image: url(%4)}")
        .arg(30)
        .arg(30)
        .arg(QStringLiteral(":/images_43/checkbox_checked.png"),
             QStringLiteral(":/images_43/checkbox_unchecked.png"));
}

} // namespace Consent
