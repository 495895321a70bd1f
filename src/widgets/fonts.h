#pragma once

#include <QFont>
#include <QString>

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

} // namespace Fonts
