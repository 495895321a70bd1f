/*
 * Maps the stored language index to its code and translation resource through one ordered list.
 */
#include "languagecodes.h"

namespace LanguageCodes {

const QStringList& all()
{
    static const QStringList codes{"CH", "EN", "FR",  "IT", "SP", "RU", "DE",
                                   "PO", "TU", "POR", "VI", "CZ", "KO"};
    return codes;
}

QString codeOf(int index)
{
    if (index < 2 || index > all().size())
        return all().first();
    // Indexes start at 1, the list at 0: index 2 reads entry 1, "EN".
    return all().at(index - 1);
}

QString translationResource(int index)
{
    return QStringLiteral(":/qm/Language_") + codeOf(index);
}

} // namespace LanguageCodes
