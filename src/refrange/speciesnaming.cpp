/*
 * Sorts a typed species name into empty, taken or accepted, and finds the deleted species that an
 * accepted one takes its ranges from. One matching rule serves both lists.
 */
#include "refrange/speciesnaming.h"

namespace SpeciesNaming {

namespace {

// The first of `keys` that the name stands for, or a null string.
QString matching(const QStringList& keys, const QString& name, const BuiltinName& builtinName)
{
    for (const QString& key : keys) {
        const QString shown = builtinName(key);
        // A null display text means the key is not built in, so such a species matches by key
        // alone.
        if (key == name || (!shown.isNull() && shown.toLower() == name))
            return key;
    }
    return {};
}

} // namespace

Outcome check(const QString& typed, bool chineseUi, const QStringList& existing,
              const QStringList& backups, const BuiltinName& builtinName)
{
    const QString name = chineseUi ? typed : typed.toLower();
    if (name.isEmpty())
        return {Outcome::Empty, name, {}};
    if (!matching(existing, name, builtinName).isNull())
        return {Outcome::Exists, name, {}};
    return {Outcome::Accepted, name, matching(backups, name, builtinName)};
}

} // namespace SpeciesNaming
