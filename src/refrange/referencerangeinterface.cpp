/*
 * Holds the user ranges, the factory ranges and the unit labels in memory and answers queries
 * about them under one lock. The trees nest species, sex, age and analyte, and each analyte entry
 * is a list that starts with its unit text. Construction loads or rebuilds the files, then derives
 * unitMap from the user tree. An edit is made on a copy, written to disk, and taken into memory
 * only after the write succeeded. A deleted species moves to a backup file, which is read anew for
 * each query.
 */
#include "refrange/referencerangeinterface.h"

#include "common/processinstance.h"
#include "config/syscfg.h"
#include "refrange/rangefiles.h"
#include "refrange/rangekeys.h"

#include <QCoreApplication>
#include <QFile>
#include <QMutexLocker>

namespace {

// Species keys with a display name; two keys share one text.
struct ShowName
{
    // Must match the species key in the range tree exactly.
    const char* key;
    // Source text for translation, which may differ from the key: 石斑龟 is shown as 石斑龟/蛋龟/草龟.
    const char* text;
};

// The macro only marks the texts for the translation tools; the lookup happens in
// getSpeciesShowName, so a language change needs no rebuild of this table.
const ShowName kShowNames[] = {
    {"猫", QT_TRANSLATE_NOOP("QObject", "猫")},
    {"狗", QT_TRANSLATE_NOOP("QObject", "狗")},
    {"马", QT_TRANSLATE_NOOP("QObject", "马")},
    {"奶牛", QT_TRANSLATE_NOOP("QObject", "奶牛")},
    {"牛", QT_TRANSLATE_NOOP("QObject", "牛")},
    {"兔子", QT_TRANSLATE_NOOP("QObject", "兔子")},
    {"大象", QT_TRANSLATE_NOOP("QObject", "大象")},
    {"山羊", QT_TRANSLATE_NOOP("QObject", "山羊")},
    {"猴子", QT_TRANSLATE_NOOP("QObject", "猴子")},
    {"绵羊", QT_TRANSLATE_NOOP("QObject", "绵羊")},
    {"猪", QT_TRANSLATE_NOOP("QObject", "猪")},
    {"大鼠", QT_TRANSLATE_NOOP("QObject", "大鼠")},
    {"小鼠", QT_TRANSLATE_NOOP("QObject", "小鼠")},
    {"东部箱龟", QT_TRANSLATE_NOOP("QObject", "东部箱龟")},
    {"中国水龙", QT_TRANSLATE_NOOP("QObject", "中国水龙")},
    {"仓鼠", QT_TRANSLATE_NOOP("QObject", "仓鼠")},
    {"和尚鹦鹉", QT_TRANSLATE_NOOP("QObject", "和尚鹦鹉")},
    {"射纹龟", QT_TRANSLATE_NOOP("QObject", "射纹龟")},
    {"滑龟巴西龟", QT_TRANSLATE_NOOP("QObject", "滑龟巴西龟")},
    {"牡丹鹦鹉", QT_TRANSLATE_NOOP("QObject", "牡丹鹦鹉")},
    {"玄凤鹦鹉", QT_TRANSLATE_NOOP("QObject", "玄凤鹦鹉")},
    {"玉米蛇", QT_TRANSLATE_NOOP("QObject", "玉米蛇")},
    {"石斑龟蛋龟草龟", QT_TRANSLATE_NOOP("QObject", "石斑龟/蛋龟/草龟")},
    {"石斑龟", QT_TRANSLATE_NOOP("QObject", "石斑龟/蛋龟/草龟")},
    {"红腿陆龟", QT_TRANSLATE_NOOP("QObject", "红腿陆龟")},
    {"绿鬣蜥", QT_TRANSLATE_NOOP("QObject", "绿鬣蜥")},
    {"苏卡达陆龟", QT_TRANSLATE_NOOP("QObject", "苏卡达陆龟")},
    {"蓝舌石龙子", QT_TRANSLATE_NOOP("QObject", "蓝舌石龙子")},
    {"虎皮鹦鹉", QT_TRANSLATE_NOOP("QObject", "虎皮鹦鹉")},
    {"蜜袋鼯", QT_TRANSLATE_NOOP("QObject", "蜜袋鼯")},
    {"豚鼠", QT_TRANSLATE_NOOP("QObject", "豚鼠")},
    {"豹纹陆龟", QT_TRANSLATE_NOOP("QObject", "豹纹陆龟")},
    {"貂", QT_TRANSLATE_NOOP("QObject", "貂")},
    {"金刚鹦鹉", QT_TRANSLATE_NOOP("QObject", "金刚鹦鹉")},
    {"鬃狮蜥蜴", QT_TRANSLATE_NOOP("QObject", "鬃狮蜥蜴")},
    {"鸽子", QT_TRANSLATE_NOOP("QObject", "鸽子")},
    {"黄缘龟", QT_TRANSLATE_NOOP("QObject", "黄缘龟")},
    {"黄金蟒", QT_TRANSLATE_NOOP("QObject", "黄金蟒")},
    {"龙猫", QT_TRANSLATE_NOOP("QObject", "龙猫")},
};

// The built-in species in the order the species pickers put them first.
QStringList pickerOrder()
{
    using namespace RangeKeys;
    // getSpecies prepends these one by one, so a later key ends up nearer the front: the elephant
    // comes before the pig, and the dog is the last of this group.
    return {kDog,   kCat,  kRabbit,   kRat,   kMouse, kMonkey,  kCattle,
            kSheep, kGoat, kDairyCow, kHorse, kPig,   kElephant};
}

// The analyte map under species, sex and age, when the tree has one.
bool findAnalytes(const QVariantMap& tree, const QString& species, const QString& sex,
                  const QString& age, QVariantMap* out)
{
    // Missing keys yield empty maps, so the chain can be walked before the checks. `out` is
    // written only on success, which getReferenceRange relies on.
    const QVariantMap sexes = tree.value(species).toMap();
    const QVariantMap ages = sexes.value(sex).toMap();
    if (!tree.contains(species) || !sexes.contains(sex) || !ages.contains(age))
        return false;
    *out = ages.value(age).toMap();
    return true;
}

} // namespace

ReferenceRangeInterface::ReferenceRangeInterface(std::shared_ptr<RangeStoreServices> services)
    : m_services(std::move(services))
{
    // Without a user file both sets are generated in memory and on disk, so there is nothing left
    // to load.
    if (!QFile::exists(RangeFiles::path(RangeFiles::kUserFile))) {
        GenerateRRfile();
        makeUnitMap();
        return;
    }
    if (!loadfromRRfile())
        GenerateRRfile();
    loadfromfactoryRRfile();
    // The labels come from rrMap, so this has to wait until the user ranges are loaded or rebuilt.
    makeUnitMap();
    // A rebuild can bring back species that had been deleted; their backup copies are dropped
    // here.
    updatebackupSpecies();
}

namespace {

// Created by the first Instance() call of any thread.
ProcessInstance<ReferenceRangeInterface> s_instance{&ReferenceRangeInterface::resetInstanceForTest};

} // namespace

// The callbacks ask for Instance() on each call instead of keeping a pointer, so registering them
// creates no instance and they still work after a reset.
void ReferenceRangeInterface::serveSysCfg()
{
    SysCfg::setReferenceSource(
        {[](const QString& analyte) { return Instance()->getUnit(analyte); },
         [](const QString& species, const QString& sex, const QString& ageGroup, RangeMap& map) {
             return Instance()->getReferenceRange(species, sex, ageGroup, map);
         }});
}

ReferenceRangeInterface* ReferenceRangeInterface::Instance()
{
    // Nothing the constructor calls may use Instance().
    return s_instance.get(
        [] { return new ReferenceRangeInterface(RangeStoreServices::createDefault()); });
}

// Pointers obtained earlier from Instance() are invalid after this call.
void ReferenceRangeInterface::resetInstanceForTest()
{
    delete s_instance.take();
}

ReferenceRangeInterface::RangeMap ReferenceRangeInterface::userRanges() const
{
    // The copy is made under the lock, so the caller can walk it while other threads change the
    // ranges.
    const QMutexLocker locker(&m_lock);
    return rrMap;
}

ReferenceRangeInterface::RangeMap ReferenceRangeInterface::unitRanges() const
{
    const QMutexLocker locker(&m_lock);
    return unitMap;
}

ReferenceRangeInterface::RangeMap ReferenceRangeInterface::factoryRanges() const
{
    const QMutexLocker locker(&m_lock);
    return factoryRRMap;
}

// One species, its male adult map, supplies the labels for all. That holds because unit
// conversions run over the whole tree and never over a single stored species.
void ReferenceRangeInterface::makeUnitMap()
{
    unitMap.clear();
    // first() must not be called on an empty map; the labels then stay empty.
    if (rrMap.isEmpty())
        return;
    const QVariantMap sexes = rrMap.first().toMap();
    const QVariantMap ages = sexes.value(RangeKeys::kMale).toMap();
    const QVariantMap adult = ages.value(RangeKeys::kAdult).toMap();
    for (auto it = adult.cbegin(); it != adult.cend(); ++it) {
        const QVariantList entry = it.value().toList();
        // A damaged entry without a unit text still gets a unit (an empty one).
        const QString unit = entry.isEmpty() ? QString() : entry.first().toString();
        // Has the shape of a range entry with both limits zero, so unitMap can also stand in for
        // an analyte map that has no values yet.
        unitMap.insert(it.key(), QVariantList{unit, 0.0, 0.0});
    }
}

// Hands out a reference to shared state, so the caller must hold m_lock while using it. Zero
// selects the user set, any other number the factory set.
ReferenceRangeInterface::RangeMap& ReferenceRangeInterface::tree(int which)
{
    return which == 0 ? rrMap : factoryRRMap;
}

bool ReferenceRangeInterface::saveTree(int which, const RangeMap& newTree)
{
    const char* file = which == 0 ? RangeFiles::kUserFile : RangeFiles::kFactoryFile;
    // The file comes first: if the write fails, memory still matches what is on disk.
    if (!RangeFiles::writeTree(RangeFiles::path(file), newTree))
        return false;
    tree(which) = newTree;
    RangeFiles::sync();
    return true;
}

bool ReferenceRangeInterface::getReferenceRange(QString species, QString sex, QString age,
                                                RangeMap& out) const
{
    const QMutexLocker locker(&m_lock);
    // An unknown species, sex or age returns false but still leaves the caller with all analytes,
    // their units and zero limits.
    out = unitMap;
    return findAnalytes(rrMap, species, sex, age, &out);
}

bool ReferenceRangeInterface::getfactoryRR(QString species, QString sex, QString age,
                                           RangeMap& out) const
{
    const QMutexLocker locker(&m_lock);
    // Unlike getReferenceRange, a miss leaves `out` as the caller passed it.
    return findAnalytes(factoryRRMap, species, sex, age, &out);
}

bool ReferenceRangeInterface::setReferenceRange(QString species, QString sex, QString age,
                                                const RangeMap& analytes)
{
    const QMutexLocker locker(&m_lock);
    RangeMap newTree = rrMap;
    if (rrMap.contains(species)) {
        QVariantMap sexes = rrMap.value(species).toMap();
        QVariantMap ages = sexes.value(sex).toMap();
        // For a known species only an existing sex and age can be replaced; a new age group is not
        // created by a mistyped key.
        if (!sexes.contains(sex) || !ages.contains(age))
            return false;
        ages.insert(age, analytes);
        sexes.insert(sex, ages);
        newTree.insert(species, sexes);
    } else {
        if (!RangeKeys::sexes().contains(sex) || !RangeKeys::ages().contains(age))
            return false;
        // A new species is filled in completely, since later lookups need each sex and age. Saving
        // it for adults stores the given analytes under adult and the zero-limit unit map under
        // young, for both the sex passed and the others.
        const QString other = age == RangeKeys::kAdult ? RangeKeys::kYoung : RangeKeys::kAdult;
        const QVariantMap ages{{age, analytes}, {other, unitMap}};
        QVariantMap sexes;
        for (const QString& key : RangeKeys::sexes())
            sexes.insert(key, ages);
        newTree.insert(species, sexes);
    }
    return saveTree(0, newTree);
}

bool ReferenceRangeInterface::delSpecies(QString species)
{
    const QMutexLocker locker(&m_lock);
    if (!rrMap.contains(species))
        return false;
    const QString backupPath = RangeFiles::path(RangeFiles::kBackupFile);
    // The raw bytes are kept so that the backup can be put back exactly if the second write fails.
    QByteArray oldBackup;
    if (!RangeFiles::readCreating(backupPath, &oldBackup))
        return false;
    bool ok = false;
    QVariantMap backup = RangeFiles::parse(oldBackup, &ok);
    // A backup that does not parse stops the deletion; going on would overwrite it with this one
    // species.
    if (!ok)
        return false;
    backup.insert(species, rrMap.value(species));
    RangeMap newTree = rrMap;
    newTree.remove(species);
    // The backup is written before the user file, so there is no moment at which the species is in
    // neither of them.
    if (!RangeFiles::writeTree(backupPath, backup))
        return false;
    if (!RangeFiles::writeTree(RangeFiles::path(RangeFiles::kUserFile), newTree)) {
        // The backup must not claim a deletion that did not happen.
        RangeFiles::write(backupPath, oldBackup);
        return false;
    }
    // Memory changes last, after both files hold the new state.
    rrMap = newTree;
    RangeFiles::sync();
    return true;
}

bool ReferenceRangeInterface::getbackupSpecies(QString species, QString sex, QString age,
                                               RangeMap& out) const
{
    const QMutexLocker locker(&m_lock);
    bool ok = false;
    const QVariantMap backup = RangeFiles::readTree(RangeFiles::path(RangeFiles::kBackupFile), &ok);
    return ok && findAnalytes(backup, species, sex, age, &out);
}

QString ReferenceRangeInterface::getUnit(QString analyte) const
{
    const QMutexLocker locker(&m_lock);
    const QVariantList entry = unitMap.value(analyte).toList();
    // An unknown analyte gives an empty text, the same as one whose entry had no unit.
    return entry.isEmpty() ? QString() : entry.first().toString();
}

bool ReferenceRangeInterface::restorefactoryResultLimit()
{
    const QMutexLocker locker(&m_lock);
    const QString factory = RangeFiles::path(RangeFiles::kFactoryFile);
    const QString user = RangeFiles::path(RangeFiles::kUserFile);
    const QString backup = RangeFiles::path(RangeFiles::kBackupFile);
    QByteArray bytes;
    bool parsed = false;
    if (!QFile::exists(factory) || !RangeFiles::read(factory, &bytes))
        return false;
    // A factory file that does not parse would only destroy the user's ranges.
    RangeFiles::parse(bytes, &parsed);
    // Replaced in one step, so that a failure never leaves the user file missing.
    if (!parsed || !RangeFiles::write(user, bytes))
        return false;
    // The ranges in memory follow the file just written, even when the
    // backup could not be removed.
    const bool backupRemoved = !QFile::exists(backup) || QFile::remove(backup);
    const bool loaded = loadfromRRfile();
    return backupRemoved && loaded;
}

bool ReferenceRangeInterface::DefaultRRFile()
{
    const QMutexLocker locker(&m_lock);
    return GenerateRRfile();
}

QStringList ReferenceRangeInterface::getSpecies() const
{
    // Asked before the lock: the database has a lock of its own.
    const QStringList common = m_services->commonTypeNames();
    const QMutexLocker locker(&m_lock);
    // Keys are removed from here as they are placed, which skips names the tree lacks and keeps a
    // species on both lists from appearing twice.
    QStringList remaining = rrMap.keys();
    QStringList result;
    const auto takeFront = [&](const QString& key) {
        // Each hit goes to the front, so the groups end up in reverse order of the loops below.
        // With cat as a common name, and dog and one unlisted species in the tree, the result is
        // the unlisted species, dog, cat.
        if (remaining.removeOne(key))
            result.prepend(key);
    };
    for (const QString& name : common)
        takeFront(name);
    for (const QString& key : pickerOrder())
        takeFront(key);
    // Loops over a copy because takeFront shrinks `remaining` meanwhile.
    for (const QString& key : QStringList(remaining))
        takeFront(key);
    return result;
}

QString ReferenceRangeInterface::getSpeciesShowName(QString species)
{
    for (const ShowName& name : kShowNames) {
        if (species == QString::fromUtf8(name.key))
            return QCoreApplication::translate("QObject", name.text);
    }
    // A species without an entry in the table, such as one added by the user, is shown under its
    // key.
    return species;
}

QStringList ReferenceRangeInterface::getSpeciesShowTexts()
{
    QStringList texts;
    for (const ShowName& name : kShowNames) {
        const QString text = QString::fromUtf8(name.text);
        // Keys that share a text give one item. The texts are returned untranslated, in table
        // order.
        if (!texts.contains(text))
            texts << text;
    }
    return texts;
}

bool ReferenceRangeInterface::getfactorySpecies(QList<QString>& out) const
{
    const QMutexLocker locker(&m_lock);
    out = factoryRRMap.keys();
    return true;
}

bool ReferenceRangeInterface::updatebackupSpecies()
{
    const QMutexLocker locker(&m_lock);
    const QString path = RangeFiles::path(RangeFiles::kBackupFile);
    bool ok = false;
    QVariantMap backup = RangeFiles::readTree(path, &ok);
    // An unreadable backup is left as it is instead of being replaced by an empty one.
    if (!ok)
        return false;
    if (backup.isEmpty())
        return true;
    // A species that is in the user tree again needs no backup, so only those the tree lacks are
    // kept.
    for (const QString& species : rrMap.keys())
        backup.remove(species);
    if (!RangeFiles::writeTree(path, backup))
        return false;
    RangeFiles::sync();
    return true;
}

QStringList ReferenceRangeInterface::getbackupSpeciesList() const
{
    const QMutexLocker locker(&m_lock);
    bool ok = false;
    const QVariantMap backup = RangeFiles::readTree(RangeFiles::path(RangeFiles::kBackupFile), &ok);
    // An unreadable backup looks the same to the caller as an empty one.
    return ok ? backup.keys() : QStringList();
}
