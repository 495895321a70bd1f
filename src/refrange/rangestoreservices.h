#pragma once

#include <QString>
#include <QStringList>

#include <memory>

// What the reference-range store needs of the settings file and of the
// database, behind one small interface so that tests can give their own
// values. Method names follow the settings and database calls they stand for.
class RangeStoreServices
{
public:
    virtual ~RangeStoreServices() = default;

    // unit/unittype: 1 SI, 0 conventional.
    virtual int getUnittype() const = 0;
    // unit/ua: 0 follows the unit system, 1 umol/L, 2 mg/dL, 3 mmol/L.
    virtual int getUA() const = 0;
    // unit/enzymes: 0 U/L, 1 ukat/L.
    virtual int getEnzymes() const = 0;
    // reference/big: 1 once the farm species of the user file were rebuilt.
    virtual int getReference() const = 0;
    virtual void setReference(int value) = 0;
    // factoryreference/big: the same for the factory file.
    virtual int getfactoryReference() const = 0;
    virtual void setfactoryReference(int value) = 0;
    // Both flags at once, where the settings can store them together.
    virtual void setReferences(int user, int factory)
    {
        setReference(user);
        setfactoryReference(factory);
    }

    // The extra-species file version merged into a tree (0 user, 1 factory).
    virtual int getspeciesVersion(int which) = 0;
    virtual void UpdateSpeciesVersion(int which, const QString& version) = 0;
    // The species keys of the user's common species, in database order.
    virtual QStringList commonTypeNames() = 0;

    // The services of the running program: the settings file and the database.
    static std::shared_ptr<RangeStoreServices> createDefault();
};
