/*
 * Stands in for the settings and database behind the range store, so that a test can set the
 * public fields before it builds a store and read back afterwards what the store changed. Setters
 * write straight to the field that the matching getter returns.
 */
#pragma once

#include "refrange/rangestoreservices.h"

#include <QMap>

// Settings and database values of one test, held in memory.
class FakeRangeServices : public RangeStoreServices
{
public:
    int unitType = 1;
    int uricAcid = 0;
    int enzymes = 0;
    int referenceBig = 1;
    int factoryReferenceBig = 1;
    QMap<int, int> versions{{0, 0}, {1, 0}};
    QStringList common;

    int getUnittype() const override { return unitType; }
    int getUA() const override { return uricAcid; }
    int getEnzymes() const override { return enzymes; }
    int getReference() const override { return referenceBig; }
    void setReference(int value) override { referenceBig = value; }
    int getfactoryReference() const override { return factoryReferenceBig; }
    void setfactoryReference(int value) override { factoryReferenceBig = value; }
    // A key that is not in the map answers with its own number, and an update to such a key is
    // dropped.
    int getspeciesVersion(int which) override { return versions.value(which, which); }
    void UpdateSpeciesVersion(int which, const QString& version) override
    {
        if (versions.contains(which))
            versions[which] = version.toInt();
    }
    QStringList commonTypeNames() override { return common; }
};
