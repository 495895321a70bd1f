#include "fonts.h"

#include "config/interfacelanguage.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QMutex>

namespace {

// Every caption of every screen in every language, several times over.
constexpr int kFittedSizesKept = 8192;

// Where Debian's fonts-noto-core and fonts-noto-cjk put the files.
const char* const kFontFiles[] = {
    "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
    "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
};

// The families the font database holds, as install() found them.
QStringList& installedFamilies()
{
    static QStringList families;
    return families;
}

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
    bool added = false;
    for (const char* file : kFontFiles) {
        const bool cjk = QByteArray(file).contains("CJK");
        if ((cjk && haveCjk) || (!cjk && haveLatin) || !QFileInfo::exists(QString::fromUtf8(file)))
            continue;
        if (QFontDatabase::addApplicationFont(QString::fromUtf8(file)) < 0)
            qWarning() << "cannot register font" << file;
        else
            added = true;
    }
    installedFamilies() = added ? QFontDatabase::families() : known;
    for (const Substitution& s : kSubstitutions)
        QFont::insertSubstitution(QString::fromUtf8(s.family), QString::fromUtf8(s.replacement));
}

QString languageFamily()
{
    return InterfaceLanguage::current() == InterfaceLanguage::CH
               ? QStringLiteral("Noto Sans SC,Noto Sans")
               : QStringLiteral("Noto Sans");
}

QFont font(const QString& family, int pointSize)
{
    // The substitutes must be in place before a family list is built.
    install();
    // Built once per list: every key of a keyboard asks for the same few.
    static QMutex lock;
    static QHash<QString, QStringList> lists;
    QMutexLocker locked(&lock);
    auto known = lists.constFind(family);
    if (known == lists.constEnd()) {
        // Qt tries the substitutes only after every named family, so a list
        // like "Noto Sans SC,Noto Sans" would land on the second name; each
        // name's substitute goes right after it instead. A name the font
        // database does not hold is left out where a substitute stands in
        // for it: Qt would look it up in vain first and then ask fontconfig
        // to rank every installed font for it, per script, about a
        // millisecond each time a screen first shows such a font.
        QStringList families;
        for (const QString& part : family.split(QLatin1Char(','))) {
            const QString name = part.trimmed();
            const QStringList substitutes = QFont::substitutes(name);
            if (substitutes.isEmpty() || installedFamilies().contains(name, Qt::CaseInsensitive))
                families << name;
            families << substitutes;
        }
        families.removeDuplicates();
        known = lists.insert(family, families);
    }
    QFont f;
    f.setFamilies(*known);
    f.setPointSize(pointSize);
    return f;
}

QFont languageFont(int pointSize)
{
    return font(languageFamily(), pointSize);
}

// The language's list named as one quoted name was a family no font has:
// Qt fell back to the default family and had fontconfig rank every
// installed font for the header's Chinese captions at its first showing.
QString headerSheetFamilies()
{
    const bool chinese = InterfaceLanguage::current() == InterfaceLanguage::CH;
    QStringList quoted;
    for (const QString& family :
         font(chinese ? QStringLiteral("Noto Sans,Noto Sans SC") : QStringLiteral("Noto Sans"), 9)
             .families())
        quoted << QLatin1Char('\'') + family + QLatin1Char('\'');
    return quoted.join(QLatin1Char(','));
}

QFont fitted(QFont font, const QString& text, int width, int smallest)
{
    const auto widest = [&text](const QFont& f) {
        const QFontMetrics metrics(f);
        int most = 0;
        for (const QString& line : text.split(QLatin1Char('\n')))
            most = qMax(most, metrics.horizontalAdvance(line));
        return most;
    };
    while (font.pointSize() > smallest && widest(font) > width)
        font.setPointSize(font.pointSize() - 1);
    return font;
}

namespace {

// What a fitted size depends on: the font asked for (its hash and equality
// are Qt's own, far cheaper than its key text), the box and the text.
struct FitKey
{
    QFont font;
    QSize box;
    int smallest;
    QString text;

    bool operator==(const FitKey& other) const
    {
        return box == other.box && smallest == other.smallest && text == other.text &&
               font == other.font;
    }
};

size_t qHash(const FitKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.font, key.box.width(), key.box.height(), key.smallest, key.text);
}

} // namespace

namespace {

// A keyboard fits the same captions into the same keys at every opening:
// the sizes found are kept (the fonts do not change while the program runs).
// Measured on any thread, kept for all.
struct KeptSizes
{
    QMutex lock;
    QHash<FitKey, int> sizes;
};

KeptSizes& keptSizes()
{
    static KeptSizes kept;
    return kept;
}

} // namespace

std::optional<int> keptWrapped(const QFont& font, const QString& text, const QSize& box,
                               int smallest)
{
    KeptSizes& kept = keptSizes();
    QMutexLocker locked(&kept.lock);
    const auto known = kept.sizes.constFind(FitKey{font, box, smallest, text});
    if (known == kept.sizes.constEnd())
        return std::nullopt;
    return *known;
}

void forgetFitted()
{
    KeptSizes& kept = keptSizes();
    QMutexLocker locked(&kept.lock);
    kept.sizes.clear();
}

QFont fittedWrapped(QFont font, const QString& text, const QSize& box, int smallest)
{
    if (const std::optional<int> known = keptWrapped(font, text, box, smallest)) {
        if (*known != font.pointSize())
            font.setPointSize(*known);
        return font;
    }
    const FitKey key{font, box, smallest, text};
    const auto fits = [&](const QFont& f) {
        const QRect needed =
            QFontMetrics(f).boundingRect(QRect(QPoint(0, 0), QSize(box.width(), 100000)),
                                         Qt::AlignCenter | Qt::TextWordWrap, text);
        return needed.width() <= box.width() && needed.height() <= box.height();
    };
    while (font.pointSize() > smallest && !fits(font))
        font.setPointSize(font.pointSize() - 1);
    KeptSizes& kept = keptSizes();
    QMutexLocker locked(&kept.lock);
    if (kept.sizes.size() >= kFittedSizesKept)
        kept.sizes.clear();
    kept.sizes.insert(key, font.pointSize());
    return font;
}

} // namespace Fonts
