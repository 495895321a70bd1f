#pragma once

#include <QString>
#include <QStringList>

// The interface languages: index 1 to 13 (InterfaceLanguage::Language), the
// code that names each one's translation, ":/qm/Language_" + code, the
// fixed caption of its button and the font family of that caption. One
// table for start-up and both language screens.
namespace LanguageCodes {

// Codes in index order, index 1 ("CH") first.
const QStringList& all();
// The code of a stored language index; any index outside 2 to 13 gives "CH".
QString codeOf(int index);
// The translation resource of an index, without the ".qm" the loader adds.
QString translationResource(int index);
// The caption of a language's button ("中文", "English", "Francais", ...),
// never translated; any index outside 2 to 13 gives Chinese.
QString captionOf(int index);
// The font family of the caption.
QString captionFamily(int index);
// The caption and the translation resource of a language together; true
// for every index.
bool GetLanguageInfoByType(QString& caption, QString& translation, int type);

} // namespace LanguageCodes
