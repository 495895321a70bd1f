/*
 * Turns a stored language index into code, caption, font family or translation resource. The
 * lookups by index all go through languageOf(), so an unknown index gets the same fallback row
 * everywhere.
 */
#include "config/languagecodes.h"

#include <iterator>

namespace LanguageCodes {

namespace {

struct Language
{
    const char* code;
    const char* caption;
};

// In index order, index 1 first. The captions are fixed texts, the same in
// every interface language.
const Language kLanguages[] = {
    {"CH", "中文"},    {"EN", "English"},    {"FR", "Francais"},   {"IT", "Italiano"},
    {"SP", "Spanish"}, {"RU", "Русский"},    {"DE", "Deutsch"},    {"PO", "Polski"},
    {"TU", "Türkçe"},  {"POR", "Português"}, {"VI", "Tiếng Việt"}, {"CZ", "Čeština"},
    {"KO", "한국어"},
};

const Language& languageOf(int index)
{
    // Index 1 needs no case of its own, since the fallback is its row. With 13 rows, 2 gives row 1
    // (EN), 13 gives row 12 (KO), and 0 or 14 gives row 0 (CH).
    if (index < 2 || index > int(std::size(kLanguages)))
        return kLanguages[0];
    return kLanguages[index - 1];
}

} // namespace

const QStringList& all()
{
    static const QStringList codes = [] {
        QStringList list;
        for (const Language& language : kLanguages)
            list << QLatin1String(language.code);
        return list;
    }();
    return codes;
}

QString codeOf(int index)
{
    return QLatin1String(languageOf(index).code);
}

QString translationResource(int index)
{
    return QStringLiteral(":/qm/Language_") + codeOf(index);
}

QString captionOf(int index)
{
    return QString::fromUtf8(languageOf(index).caption);
}

QString captionFamily(int index)
{
    // Compares pointers, not text; this works because languageOf() returns a reference into the
    // table, never a copy.
    return languageOf(index).code == kLanguages[0].code ? QStringLiteral("Noto Sans SC,Noto Sans")
                                                        : QStringLiteral("Noto Sans");
}

bool GetLanguageInfoByType(QString& caption, QString& translation, int type)
{
    caption = captionOf(type);
    translation = translationResource(type);
    return true;
}

} // namespace LanguageCodes
