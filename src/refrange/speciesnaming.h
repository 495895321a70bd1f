#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The check of a new species name typed on the species-adding screen.
namespace SpeciesNaming {

// The display text of a built-in species key, or a null string for any
// other key.
using BuiltinName = std::function<QString(const QString& key)>;

struct Outcome
{
    enum Kind
    {
        Empty,
        Exists,
        Accepted
    };
    Kind kind = Empty;
    // The species key the new species gets (lower case outside the Chinese
    // UI); for Exists, the name refused.
    QString name;
    // The deleted species whose ranges the new one starts from, or empty.
    QString backupSpecies;
};

// A name is taken when a species in force has it as its key or, for a
// built-in species, as its display text in lower case; a deleted species
// matches the same way, and the first match gives the backup species.
// Comparing the keys too keeps "猫" typed in another language from
// replacing the cat's ranges by an empty table.
Outcome check(const QString& typed, bool chineseUi, const QStringList& existing,
              const QStringList& backups, const BuiltinName& builtinName);

} // namespace SpeciesNaming
