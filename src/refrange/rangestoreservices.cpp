/*
 * Answers the range store's questions from the device settings and the database. The class holds
 * no data and passes each call straight on, so a changed setting is seen at the next call.
 */
#include "refrange/rangestoreservices.h"

#include "config/devicesettingini.h"
#include "store/sqliteinterface.h"

namespace {

// The unit settings and file flags of "./Setting.ini", the versions and
// common species of the database.
class DeviceRangeStoreServices : public RangeStoreServices
{
public:
    int getUnittype() const override { return settings()->getUnittype(); }
    int getUA() const override { return settings()->getUA(); }
    int getEnzymes() const override { return settings()->getEnzymes(); }
    int getReference() const override { return settings()->getReference(); }
    void setReference(int value) override { settings()->setReference(value); }
    int getfactoryReference() const override { return settings()->getfactoryReference(); }
    void setfactoryReference(int value) override { settings()->setfactoryReference(value); }
    // Hands over both flags in one settings call, in place of the two setter calls of the base
    // class.
    void setReferences(int user, int factory) override { settings()->setReferences(user, factory); }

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
        // Keys are neither sorted nor made unique, so a species held by two rows is named twice.
        for (const Struct_CommonTypeName& row : SqliteInterface::Instance()->GetAllCommonTypeName())
            names.append(row.typeName);
        return names;
    }

private:
    static DeviceSettingIni* settings() { return DeviceSettingIni::Instance(); }
};

} // namespace

std::shared_ptr<RangeStoreServices> RangeStoreServices::createDefault()
{
    // Each call makes a new object, which lives as long as a caller holds the pointer; callers see
    // only the interface.
    return std::make_shared<DeviceRangeStoreServices>();
}
