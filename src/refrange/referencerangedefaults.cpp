#include "refrange/builtinranges.h"
#include "refrange/rangefiles.h"
#include "refrange/rangekeys.h"
#include "refrange/rangetree.h"
#include "refrange/referencerangeinterface.h"

#include <QMutexLocker>

using namespace UnitConversion;

// The built-in tables are in SI units with the enzymes in U/L. Under the
// conventional unit system the 17 analytes of the unit-system table are
// converted, uric acid included while it follows the system; a unit of its
// own for uric acid or the enzymes is applied after that, so that defaults
// rebuilt under those units carry values that match their labels.
QVector<Step> ReferenceRangeInterface::builtinSteps() const
{
    const int system = m_services->getUnittype();
    const int uricAcid = m_services->getUA();
    const int systemUricAcid = uricAcidTarget(system, UricAcidFollowsSystem);
    const bool ownUricAcidUnit = uricAcid != UricAcidFollowsSystem && uricAcid != systemUricAcid;
    QVector<Step> steps;
    if (!isSI(system))
        steps = ownUricAcidUnit ? unitSystemStepsWithoutUricAcid(Conventional)
                                : unitSystemSteps(Conventional);
    if (ownUricAcidUnit) {
        if (const auto step = uricAcidStep(Micromol, uricAcid))
            steps.append(*step);
    }
    return steps + enzymeSteps(UnitsPerLitre, m_services->getEnzymes());
}

ReferenceRangeInterface::RangeMap ReferenceRangeInterface::builtinSpecies(const QString& species)
{
    RangeMap tree{{species, BuiltinRanges::speciesMap(species)}};
    const QVector<Step> steps = builtinSteps();
    if (!steps.isEmpty()) {
        RangeTree::forEachAnalyteMap(tree, [&](const QString&, const QString&, QVariantMap& map) {
            applySteps(map, steps);
            return true;
        });
    }
    return tree.value(species).toMap();
}

void ReferenceRangeInterface::insertBuiltin(int which, const QStringList& species)
{
    for (const QString& key : species)
        tree(which).insert(key, builtinSpecies(key));
}

void ReferenceRangeInterface::AddBig(int which)
{
    const QMutexLocker locker(&m_lock);
    insertBuiltin(which, BuiltinRanges::farmSpecies());
}

void ReferenceRangeInterface::AddRat(int which)
{
    const QMutexLocker locker(&m_lock);
    insertBuiltin(which, {RangeKeys::kRat});
}

void ReferenceRangeInterface::AddMouse(int which)
{
    const QMutexLocker locker(&m_lock);
    insertBuiltin(which, {RangeKeys::kMouse});
}

// Rebuilds both range sets from the built-in tables and the extra-species
// file. Each file's set and flag change only when that file was written.
bool ReferenceRangeInterface::GenerateRRfile()
{
    const QMutexLocker locker(&m_lock);
    RangeMap user;
    const QStringList species = BuiltinRanges::defaultFileSpecies() + BuiltinRanges::farmSpecies() +
                                QStringList{RangeKeys::kRat, RangeKeys::kMouse};
    for (const QString& key : species)
        user.insert(key, builtinSpecies(key));
    std::optional<int> userVersion;
    mergeExtraSpecies(0, user, &userVersion);
    const QByteArray userBytes = RangeFiles::serialize(user);
    if (!RangeFiles::write(RangeFiles::path(RangeFiles::kUserFile), userBytes))
        return false;
    rrMap = user;
    storeExtraSpeciesVersion(0, userVersion);

    // The factory set gets the same species, and keeps those merged for it.
    RangeMap factory = user;
    std::optional<int> factoryVersion;
    mergeExtraSpecies(1, factory, &factoryVersion);
    // A merge only adds species, so a set of the same size is the user set
    // and its text too: the thirteen species are written out once, not twice.
    const QByteArray factoryBytes =
        factory.size() == user.size() ? userBytes : RangeFiles::serialize(factory);
    const bool factoryWritten =
        RangeFiles::write(RangeFiles::path(RangeFiles::kFactoryFile), factoryBytes);
    if (factoryWritten) {
        factoryRRMap = factory;
        storeExtraSpeciesVersion(1, factoryVersion);
    }
    RangeFiles::sync();
    // Both flags in one settings write once the files are on disk.
    if (factoryWritten)
        m_services->setReferences(1, 1);
    else
        m_services->setReference(1);
    return factoryWritten;
}
