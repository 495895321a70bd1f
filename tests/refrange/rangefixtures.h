#pragma once

#include "common/json.h"
#include "refrange/builtinranges.h"
#include "refrange/rangefiles.h"

#include <QVariantMap>

// Small trees for the store tests.
namespace RangeFixtures {

inline const QString kCat = QStringLiteral("猫");
inline const QString kDog = QStringLiteral("狗");
inline const QString kHorse = QStringLiteral("马");
inline const QString kCattle = QStringLiteral("牛");
inline const QString kRat = QStringLiteral("大鼠");
inline const QString kMouse = QStringLiteral("小鼠");

inline QString userFile()
{
    return RangeFiles::path(RangeFiles::kUserFile);
}

inline QString factoryFile()
{
    return RangeFiles::path(RangeFiles::kFactoryFile);
}

inline QString backupFile()
{
    return RangeFiles::path(RangeFiles::kBackupFile);
}

inline QString extraFile()
{
    return RangeFiles::path(RangeFiles::kExtraSpeciesFile);
}

inline QVariantList entry(const QString& unit, const QVariant& low, const QVariant& high)
{
    return {unit, low, high};
}

// A full analyte map: the 40 analytes, each ["x", 1, 2], with `overrides` on top.
inline QVariantMap analytes(const QVariantMap& overrides = {})
{
    QVariantMap map;
    for (const QString& analyte : BuiltinRanges::analyteOrder())
        map.insert(analyte, entry(QStringLiteral("x"), 1, 2));
    for (auto it = overrides.cbegin(); it != overrides.cend(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

// A species whose three sexes and two age groups all hold `map`.
inline QVariantMap species(const QVariantMap& map)
{
    const QVariantMap ages{{"young", map}, {"adult", map}};
    return {{"male", ages}, {"female", ages}, {"neuter", ages}};
}

inline QVariantMap parse(const QByteArray& text)
{
    return Json::parse(text).toMap();
}

// The analyte map at species/sex/age of a tree.
inline QVariantMap at(const QVariantMap& tree, const QString& species,
                      const QString& sex = QStringLiteral("male"),
                      const QString& age = QStringLiteral("adult"))
{
    return tree.value(species).toMap().value(sex).toMap().value(age).toMap();
}

} // namespace RangeFixtures
