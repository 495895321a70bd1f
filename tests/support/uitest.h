#pragma once

#include <QString>

class QWidget;

// Screen tests: the offscreen platform with the program's fonts and one
// interface language, and the gallery of rendered screens.
namespace UiTest {

// Registers the fonts and sets the language: InterfaceLanguage::current() and
// the installed translation (language 1 uses the source texts). A TestRoot
// puts the language back to 1, so set it after making one.
void setLanguage(int language);

// Renders `widget` (at its own size) to gallery/<subsystem>/<name>.png in
// the build folder and refreshes the gallery's index.html. Returns the file.
QString saveToGallery(QWidget* widget, const QString& subsystem, const QString& name);
// gallery/<subsystem>/<name> in the build folder, its folder made: for
// pictures a test renders itself (receipts, A4 pages).
QString galleryFile(const QString& subsystem, const QString& name);
// A file the build made, such as "pinyin/ziku".
QString builtFile(const QString& relative);
// Saves a widget as PNG; false when it cannot be written.
bool savePng(QWidget* widget, const QString& path);

} // namespace UiTest
