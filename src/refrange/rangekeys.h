#pragma once

#include <QString>
#include <QStringList>

// The keys of the reference-range tree: species -> sex -> age group ->
// analyte -> [unit text, low limit, high limit].
namespace RangeKeys {

inline const QString kMale = QStringLiteral("male");
inline const QString kFemale = QStringLiteral("female");
inline const QString kNeuter = QStringLiteral("neuter");
inline const QString kYoung = QStringLiteral("young");
inline const QString kAdult = QStringLiteral("adult");

// The built-in species, stored under fixed Chinese names.
inline const QString kCat = QStringLiteral("猫");
inline const QString kDog = QStringLiteral("狗");
inline const QString kHorse = QStringLiteral("马");
inline const QString kDairyCow = QStringLiteral("奶牛");
inline const QString kCattle = QStringLiteral("牛");
inline const QString kRabbit = QStringLiteral("兔子");
inline const QString kElephant = QStringLiteral("大象");
inline const QString kGoat = QStringLiteral("山羊");
inline const QString kMonkey = QStringLiteral("猴子");
inline const QString kSheep = QStringLiteral("绵羊");
inline const QString kPig = QStringLiteral("猪");
inline const QString kRat = QStringLiteral("大鼠");
inline const QString kMouse = QStringLiteral("小鼠");
// The rodent key of old files, replaced by rat and mouse.
inline const QString kOldRodent = QStringLiteral("老鼠");
// A top-level member of old files and of the extra-species file.
inline const QString kVersion = QStringLiteral("version");

inline QStringList sexes()
{
    return {kMale, kFemale, kNeuter};
}

inline QStringList ages()
{
    return {kYoung, kAdult};
}

// The order in which the conversions check that the factory ranges are whole.
inline QStringList builtinSpecies()
{
    return {kDog,  kCat,    kHorse, kDairyCow, kCattle, kRabbit, kElephant,
            kGoat, kMonkey, kSheep, kPig,      kRat,    kMouse};
}

} // namespace RangeKeys
