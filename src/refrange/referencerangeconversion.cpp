/*
 * Moves stored ranges from one measuring unit to another and merges species from the extra-species
 * file. An update of a stored set gathers conversion steps and hands them to convertStore, which
 * has convertTree walk the analyte maps on a copy. Each step ends in unitconvert, which changes
 * the values in the map and the label in unitMap together. The copy replaces the stored set only
 * once the walk and the file write have both succeeded; otherwise unitMap goes back to its earlier
 * state, so labels and values stay in agreement.
 */
#include "refrange/rangefiles.h"
#include "refrange/rangekeys.h"
#include "refrange/rangetree.h"
#include "refrange/referencerangeinterface.h"

#include <QDebug>
#include <QMutexLocker>

using namespace UnitConversion;

namespace {

// A full analyte map holds 40 entries; 33 or fewer is a damaged map.
constexpr int kMinimumAnalytes = 34;

} // namespace

void ReferenceRangeInterface::unitconvert(RangeMap& analytes, QString analyte,
                                          QList<QVariant>& converted, QString unit, double factor,
                                          int decimals)
{
    // Callers such as updateResultLimit already hold m_lock when they get here, so it has to be a
    // recursive mutex.
    const QMutexLocker locker(&m_lock);
    converted = analytes.value(analyte).toList();
    // A damaged or missing entry is left alone; nothing else is touched.
    if (converted.size() < 3)
        return;
    applyStep({analyte, unit, factor, decimals}, converted);
    analytes.insert(analyte, converted);
    if (unitMap.isEmpty())
        makeUnitMap();
    // The walk comes here once per species, sex and age, and each visit writes the same label. The
    // values differ in this: they must go through a step once per map.
    if (unitMap.contains(analyte)) {
        QVariantList units = unitMap.value(analyte).toList();
        units[0] = unit;
        unitMap.insert(analyte, units);
    }
}

void ReferenceRangeInterface::applySteps(RangeMap& analytes, const QVector<Step>& steps)
{
    // unitconvert hands the entry back as well; here only its effect on the map matters.
    QList<QVariant> scratch;
    for (const Step& step : steps)
        unitconvert(analytes, step.analyte, scratch, step.unit, step.factor, step.decimals);
}

bool ReferenceRangeInterface::convertTree(RangeMap& target, const AnalyteConversion& convert)
{
    RangeMap converted = target;
    // The version sits beside the species keys at the top level. It is taken out so that the
    // wholeness check and the walk meet species only, and is put back after success.
    const QVariant version = converted.take(RangeKeys::kVersion);
    // The steps relabel unitMap as they go, so a walk that stops halfway would leave new labels on
    // old values without this copy.
    const RangeMap savedUnits = unitMap;
    const bool done = RangeTree::isWhole(converted) &&
                      RangeTree::forEachAnalyteMap(
                          converted, [&](const QString&, const QString&, QVariantMap& analytes) {
                              return convert(analytes);
                          });
    if (!done) {
        unitMap = savedUnits;
        return false;
    }
    if (version.isValid())
        converted.insert(RangeKeys::kVersion, version);
    target = converted;
    return true;
}

bool ReferenceRangeInterface::convertStore(int which, const AnalyteConversion& convert)
{
    // The factory set is converted only while it holds all built-in species; the user set has no
    // such condition, because the user may delete species.
    if (which != 0 && !RangeTree::holdsAll(factoryRRMap, RangeKeys::builtinSpecies()))
        return false;
    // convertTree restores the labels when its own walk fails. This copy covers the other case, a
    // good conversion that could not be saved.
    const RangeMap savedUnits = unitMap;
    RangeMap converted = tree(which);
    if (convertTree(converted, convert) && saveTree(which, converted))
        return true;
    unitMap = savedUnits;
    return false;
}

// Uric acid moves with the unit system only while it has no unit of its own;
// otherwise it is already in its chosen unit, whatever the system.
bool ReferenceRangeInterface::systemConversion(RangeMap& analytes, int unitSystem)
{
    // A single short map refuses the whole tree: with 33 entries in one age group convertTree
    // fails and no species is changed, while 34 entries pass.
    if (analytes.size() < kMinimumAnalytes)
        return false;
    const bool uricAcidFollows = m_services->getUA() == UricAcidFollowsSystem;
    applySteps(analytes, uricAcidFollows ? unitSystemSteps(unitSystem)
                                         : unitSystemStepsWithoutUricAcid(unitSystem));
    return true;
}

bool ReferenceRangeInterface::specialConversion(RangeMap& analytes, int item, int previousUricAcid)
{
    if (item == 1) {
        // The new unit is read from the settings, so they must be updated before the call. The old
        // one is taken to be the other of the two, so the call must follow a real change: a second
        // call would convert the values again.
        const int target = m_services->getEnzymes();
        applySteps(analytes,
                   enzymeSteps(target == UnitsPerLitre ? Microkatal : UnitsPerLitre, target));
    } else if (item == 2) {
        // Only the target is resolved through the unit system; previousUricAcid is used as passed.
        // When no step results, the map stays as it is.
        const int target = uricAcidTarget(m_services->getUnittype(), m_services->getUA());
        if (const auto step = uricAcidStep(previousUricAcid, target))
            applySteps(analytes, {*step});
    }
    return true;
}

bool ReferenceRangeInterface::UpdateLimitByUnit(RangeMap& target, int newSystem, int oldSystem,
                                                int newUricAcid, int oldUricAcid, int newEnzymes,
                                                int oldEnzymes)
{
    const QMutexLocker locker(&m_lock);
    QVector<Step> steps;
    if (newEnzymes != oldEnzymes)
        steps += enzymeSteps(oldEnzymes, newEnzymes);
    if (newUricAcid != oldUricAcid) {
        if (const auto step = uricAcidStep(oldUricAcid, newUricAcid))
            steps.append(*step);
    }
    // Uric acid has its own step above, so the system steps must leave it out or it would be
    // converted twice. Two systems that are both SI, or both not, need no step here.
    if (isSI(newSystem) != isSI(oldSystem))
        steps += unitSystemStepsWithoutUricAcid(newSystem);
    // With no steps the walk changes nothing, but the tree must still be whole to be accepted.
    const bool walked = convertTree(target, [&](RangeMap& analytes) {
        applySteps(analytes, steps);
        return true;
    });
    if (walked)
        target.remove(RangeKeys::kVersion);
    return walked;
}

bool ReferenceRangeInterface::updateResultLimit(int unitSystem)
{
    const QMutexLocker locker(&m_lock);
    return convertStore(0, [&](RangeMap& map) { return systemConversion(map, unitSystem); });
}

bool ReferenceRangeInterface::updatefactoryResultLimit(int unitSystem)
{
    const QMutexLocker locker(&m_lock);
    return convertStore(1, [&](RangeMap& map) { return systemConversion(map, unitSystem); });
}

bool ReferenceRangeInterface::updateLimit(int item, int previousUricAcid)
{
    const QMutexLocker locker(&m_lock);
    return convertStore(
        0, [&](RangeMap& map) { return specialConversion(map, item, previousUricAcid); });
}

bool ReferenceRangeInterface::updatefactoryLimit(int item, int previousUricAcid)
{
    const QMutexLocker locker(&m_lock);
    return convertStore(
        1, [&](RangeMap& map) { return specialConversion(map, item, previousUricAcid); });
}

// Converts one analyte map of the caller in place and saves nothing; a map that is too short is
// left unchanged.
bool ReferenceRangeInterface::updatebackupLimit(int unitSystem, RangeMap& analytes)
{
    const QMutexLocker locker(&m_lock);
    return systemConversion(analytes, unitSystem);
}

bool ReferenceRangeInterface::AddSpeciesType(int which, RangeMap& target)
{
    const QMutexLocker locker(&m_lock);
    std::optional<int> version;
    if (!mergeExtraSpecies(which, target, &version))
        return false;
    storeExtraSpeciesVersion(which, version);
    return true;
}

void ReferenceRangeInterface::storeExtraSpeciesVersion(int which, const std::optional<int>& version)
{
    if (version)
        m_services->UpdateSpeciesVersion(which, QString::number(*version));
}

// Merges the species of the extra-species file that `target` lacks. The
// version to record once the tree is saved is set when the file holds a species.
bool ReferenceRangeInterface::mergeExtraSpecies(int which, RangeMap& target,
                                                std::optional<int>* versionToStore)
{
    QByteArray bytes;
    if (!RangeFiles::read(RangeFiles::path(RangeFiles::kExtraSpeciesFile), &bytes))
        return false;
    bool ok = false;
    QVariantMap file = RangeFiles::parse(bytes, &ok);
    if (!ok)
        return false;
    int version = 0;
    if (file.contains(RangeKeys::kVersion)) {
        version = file.take(RangeKeys::kVersion).toInt();
        qDebug() << "version:" << version;
        const int stored = m_services->getspeciesVersion(which);
        qDebug() << "versionold:" << stored;
        // With version 3 stored, a file of version 3 is refused and one of version 4 is merged. A
        // file without a version skips this comparison.
        if (version <= stored)
            return false;
    }
    // The file is written in conventional units, uric acid in mg/dL, enzymes in U/L.
    const int system = m_services->getUnittype();
    const int uricAcid = uricAcidTarget(system, m_services->getUA());
    for (auto it = file.cbegin(); it != file.cend(); ++it) {
        // Wrapped as a tree of one species, since the conversion expects species keys at the top
        // level.
        RangeMap species{{it.key(), it.value()}};
        // A species that cannot be converted would carry the wrong units: it is not merged.
        if (!target.contains(it.key()) &&
            UpdateLimitByUnit(species, system, Conventional, uricAcid, MilligramPerDecilitre,
                              m_services->getEnzymes(), UnitsPerLitre))
            target.insert(it.key(), species.value(it.key()));
    }
    if (!file.isEmpty())
        *versionToStore = version;
    return true;
}
