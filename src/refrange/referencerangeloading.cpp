#include "refrange/builtinranges.h"
#include "refrange/rangefiles.h"
#include "refrange/rangekeys.h"
#include "refrange/rangetree.h"
#include "refrange/rangeupgrades.h"
#include "refrange/referencerangeinterface.h"

#include <QMutexLocker>

namespace {

// Analyte keys of older releases and their current spellings.
const QList<QPair<QString, QString>> kLegacyAnalytes = {
    {"PHOS", "P"}, {"GLOB", "GLO"}, {"Ca2+", "Ca"}, {"Mg2+", "Mg"}, {"GSP", "FRU"}};

// Renames analyte keys only: a species name or unit text that happens to
// hold the same letters keeps them.
void renameLegacyAnalytes(QVariantMap& tree)
{
    RangeTree::forEachAnalyteMap(tree, [](const QString&, const QString&, QVariantMap& analytes) {
        for (const auto& [old, current] : kLegacyAnalytes) {
            if (analytes.contains(old))
                analytes.insert(current, analytes.take(old));
        }
        return true;
    });
}

} // namespace

bool ReferenceRangeInterface::loadfromRRfile()
{
    const QMutexLocker locker(&m_lock);
    return loadRangeFile(0);
}

bool ReferenceRangeInterface::loadfromfactoryRRfile()
{
    const QMutexLocker locker(&m_lock);
    return loadRangeFile(1);
}

// Loads a range file (0 user, 1 factory), brings an older content up to date
// and writes it back. The ranges in memory change only when that write succeeds.
bool ReferenceRangeInterface::loadRangeFile(int which)
{
    const bool user = which == 0;
    const QString path = RangeFiles::path(user ? RangeFiles::kUserFile : RangeFiles::kFactoryFile);
    QByteArray bytes;
    if (!RangeFiles::read(path, &bytes))
        return false;
    bool ok = false;
    RangeMap loaded = RangeFiles::parse(bytes, &ok);
    if (!ok)
        return false;
    const bool rebuildFarm =
        (user ? m_services->getReference() : m_services->getfactoryReference()) == 0;
    bringUpToDate(which, loaded, rebuildFarm);
    std::optional<int> extraVersion;
    mergeExtraSpecies(which, loaded, &extraVersion);

    // A file already up to date would only get the same bytes again: on the
    // instrument a flash write, at every start.
    const QByteArray upToDate = RangeFiles::serialize(loaded);
    if (upToDate != bytes && !RangeFiles::write(path, upToDate))
        return false;
    tree(which) = loaded;
    storeExtraSpeciesVersion(which, extraVersion);
    if (rebuildFarm && user)
        m_services->setReference(1);
    else if (rebuildFarm)
        m_services->setfactoryReference(1);
    RangeFiles::sync();
    return !user || !loaded.isEmpty();
}

void ReferenceRangeInterface::bringUpToDate(int which, RangeMap& loaded, bool rebuildFarm)
{
    renameLegacyAnalytes(loaded);
    loaded.remove(RangeKeys::kOldRodent);
    loaded.remove(RangeKeys::kVersion);
    if (rebuildFarm) {
        for (const QString& species : BuiltinRanges::farmSpecies())
            loaded.insert(species, builtinSpecies(species));
    }
    // A rat or mouse that the user deleted (and whose ranges the backup
    // keeps) is not added back to the user file.
    const QVariantMap backup = which == 0
                                   ? RangeFiles::readTree(RangeFiles::path(RangeFiles::kBackupFile))
                                   : QVariantMap();
    for (const QString& species : {RangeKeys::kRat, RangeKeys::kMouse}) {
        if (!loaded.contains(species) && !backup.contains(species))
            loaded.insert(species, builtinSpecies(species));
    }
    upgradeSpecies(loaded, UnitConversion::isSI(m_services->getUnittype()));
}

// The upgrade's defaults and older pairs are written in the unit system's
// units with the enzymes in U/L; a unit of its own for uric acid or the
// enzymes is applied to them before they are compared or stored.
QVector<UnitConversion::Step> ReferenceRangeInterface::upgradeSteps(bool si) const
{
    using namespace UnitConversion;
    const int base = si ? Micromol : MilligramPerDecilitre;
    const int uricAcid = m_services->getUA();
    QVector<Step> steps = enzymeSteps(UnitsPerLitre, m_services->getEnzymes());
    if (uricAcid != UricAcidFollowsSystem) {
        if (const auto step = uricAcidStep(base, uricAcid))
            steps.append(*step);
    }
    return steps;
}

void ReferenceRangeInterface::upgradeSpecies(RangeMap& loaded, bool si) const
{
    const QVector<UnitConversion::Step> steps = upgradeSteps(si);
    RangeTree::forEachAnalyteMap(
        loaded, [&](const QString& species, const QString& age, QVariantMap& analytes) {
            SpeciesUpgrade(species, si, steps).apply(age, &analytes);
            return true;
        });
}
