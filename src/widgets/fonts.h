#pragma once

#include <QFont>
#include <QSize>
#include <QString>

#include <optional>

// The one place where screens get their fonts. The screens name the
// families the instrument ships ("Noto Sans SC,Noto Sans", "微软雅黑", ...);
// install() maps those names onto the Noto fonts present here, so that text
// measures the same on the device, on a host and in every screen test.
namespace Fonts {

// Registers the Noto fonts and the family substitutions; safe to call again.
// The application calls it at start; font() makes sure of it too.
void install();
// "Noto Sans SC,Noto Sans" in Chinese (language 1), "Noto Sans" otherwise.
QString languageFamily();
// A default font with `family` (a comma-separated list of families) and
// the point size set, as the screens build theirs.
QFont font(const QString& family, int pointSize);
// font(languageFamily(), pointSize).
QFont languageFont(int pointSize);
// The families of a table header's style sheet, quoted and listed as a
// sheet lists them: Noto Sans, and in Chinese the Chinese font after it.
QString headerSheetFamilies();
// `font` stepped down a point at a time, to no less than `smallest`, until
// every line of `text` fits `width` pixels: a translation longer than its
// place is shown smaller rather than cut.
QFont fitted(QFont font, const QString& text, int width, int smallest = 11);
// The same for a text wrapped at word boundaries inside `box`: stepped down
// until the wrapped lines fit its height and no word is wider than it.
QFont fittedWrapped(QFont font, const QString& text, const QSize& box, int smallest = 11);
// The point size fittedWrapped() found for the same font, text and box, when
// it is kept (the sizes found are kept for the program's run, for every thread).
std::optional<int> keptWrapped(const QFont& font, const QString& text, const QSize& box,
                               int smallest = 11);
// Forgets the kept sizes, so that the next fitting measures (tests).
void forgetFitted();

} // namespace Fonts
