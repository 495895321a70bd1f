#pragma once

#include "refrange/unitconversion.h"

#include <QString>
#include <QVariantMap>
#include <QVector>

// How the range-file loaders bring a stored species up to date: a stored
// range that still holds an older built-in default is replaced by the
// current one, and analytes of later releases are added when missing.
class SpeciesUpgrade
{
public:
    // `si`: the SI variants of the defaults and older pairs, else the
    // conventional ones; `inForce`: the steps that bring those (enzymes in
    // U/L, uric acid in the system's unit) into the special units in force.
    SpeciesUpgrade(const QString& species, bool si, QVector<UnitConversion::Step> inForce = {});

    // Upgrades one analyte map of the species stored under the age key `age`.
    void apply(const QString& age, QVariantMap* analytes) const;

private:
    void applyRules(const QString& age, QVariantMap* analytes) const;
    void addMissing(const QStringList& keys, QVariantMap* analytes) const;
    QVariantList defaultEntry(const QString& analyte) const;
    QVariantList inForce(const QString& analyte, QVariantList entry) const;

    QString m_species;
    bool m_si;
    QVector<UnitConversion::Step> m_inForce;
};
