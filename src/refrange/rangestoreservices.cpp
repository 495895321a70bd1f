#include "refrange/rangestoreservices.h"

#include "platform/systempaths.h"
#include "store/sqliteinterface.h"

#include <QSettings>

namespace {

// The unit settings and file flags of "./Setting.ini", the versions and
// common species of the database.
class SettingsFileServices : public RangeStoreServices
{
public:
    int getUnittype() const override { return value("unit/unittype", 1); }
    int getUA() const override { return value("unit/ua", 0); }
    int getEnzymes() const override { return value("unit/enzymes", 0); }
    int getReference() const override { return value("reference/big", 0); }
    void setReference(int value) override { setValue("reference/big", value); }
    int getfactoryReference() const override { return value("factoryreference/big", 0); }
    void setfactoryReference(int value) override { setValue("factoryreference/big", value); }
    int getspeciesVersion(int which) override
    {
        return SqliteInterface::Instance()->getspeciesVersion(which);
    }
    void UpdateSpeciesVersion(int which, const QString& version) override
    {
        SqliteInterface::Instance()->UpdateSpeciesVersion(which, version);
    }
    QStringList commonTypeNames() override
    {
        QStringList names;
        for (const Struct_CommonTypeName& row : SqliteInterface::Instance()->GetAllCommonTypeName())
            names.append(row.typeName);
        return names;
    }

private:
    static QString file() { return SystemPaths::map(QStringLiteral("./Setting.ini")); }
    static int value(const char* key, int fallback)
    {
        return QSettings(file(), QSettings::IniFormat).value(QLatin1String(key), fallback).toInt();
    }
    static void setValue(const char* key, int value)
    {
        QSettings settings(file(), QSettings::IniFormat);
        settings.setValue(QLatin1String(key), value);
        settings.sync();
    }
};

} // namespace

std::shared_ptr<RangeStoreServices> RangeStoreServices::createDefault()
{
    return std::make_shared<SettingsFileServices>();
}
