#include "fonts.h"

#include "shell/globalvariable.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>

namespace {

// Where Debian's fonts-noto-core and fonts-noto-cjk put the files.
const char* const kFontFiles[] = {
    "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
    "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
};

struct Substitution
{
    const char* family;
    const char* replacement;
};

// Family names the screens ask for, and the installed family that serves each.
const Substitution kSubstitutions[] = {
    {"Noto Sans SC", "Noto Sans CJK SC"}, {"Source Han Sans KR", "Noto Sans CJK KR"},
    {"方正兰亭", "Noto Sans CJK SC"},     {"微软雅黑", "Noto Sans CJK SC"},
    {"Times New Roman", "Noto Sans"},
};

} // namespace

namespace Fonts {

void install()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    const QStringList known = QFontDatabase::families();
    const bool haveLatin = known.contains(QStringLiteral("Noto Sans"));
    const bool haveCjk = known.contains(QStringLiteral("Noto Sans CJK SC"));
    for (const char* file : kFontFiles) {
        const bool cjk = QByteArray(file).contains("CJK");
        if ((cjk && haveCjk) || (!cjk && haveLatin) || !QFileInfo::exists(QString::fromUtf8(file)))
            continue;
        if (QFontDatabase::addApplicationFont(QString::fromUtf8(file)) < 0)
            qWarning() << "cannot register font" << file;
    }
    for (const Substitution& s : kSubstitutions)
        QFont::insertSubstitution(QString::fromUtf8(s.family), QString::fromUtf8(s.replacement));
}

QString languageFamily()
{
    return GlobalVariable::slanguage == GlobalVariable::CH
               ? QStringLiteral("Noto Sans SC,Noto Sans")
               : QStringLiteral("Noto Sans");
}

QFont font(const QString& family, int pointSize)
{
    // The substitutes must be in place before a family list is built.
    install();
    // Qt tries the substitutes only after every named family, so a list like
    // "Noto Sans SC,Noto Sans" would land on the second name; each name's
    // substitute goes right after it instead.
    QStringList families;
    for (const QString& part : family.split(QLatin1Char(','))) {
        const QString name = part.trimmed();
        families << name << QFont::substitutes(name);
    }
    QFont f;
    f.setFamilies(families);
    f.setPointSize(pointSize);
    return f;
}

QFont languageFont(int pointSize)
{
    return font(languageFamily(), pointSize);
}

} // namespace Fonts
