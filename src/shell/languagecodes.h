#pragma once

#include <QString>
#include <QStringList>

// The interface languages: index 1 to 13 (GlobalVariable::Language) and the
// code that names each one's translation, ":/qm/Language_" + code.
namespace LanguageCodes {

// Codes in index order, index 1 ("CH") first.
const QStringList& all();
// The code of a stored language index; any index outside 2 to 13 gives "CH".
QString codeOf(int index);
// The translation resource of an index, without the ".qm" the loader adds.
QString translationResource(int index);

} // namespace LanguageCodes
