#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QPainter;
class QWidget;
class VXLPushButton;

// What the settings pages share: their top menu buttons, the option
// pictures, the one-button message and the paged choice screens' empty-list
// text.
namespace SettingsPage {

inline constexpr int kFontSize = 19;

// A 112 x 63 menu button at (x, 4) with its caption in the language font.
VXLPushButton* menuButton(QWidget* parent, const char* objectName, const QString& caption, int x);
// A 230 x 44 button on `picture` at `pos`.
VXLPushButton* wideButton(QWidget* parent, const char* objectName, const QString& picture,
                          const QString& caption, int x, int y);
// The option picture of a chosen or not chosen value.
QString optionPicture(bool chosen);
// Shows the picture of `chosen` on an option button.
void markOption(VXLPushButton* button, bool chosen);
// A one-button message without a title, run modally.
void tell(const QString& text);
// A "是"/"否" question; true for "是".
bool confirmed(const QString& question);
// Draws `text` black in the language font (`size` points) at `baseline`.
void drawCaption(QPainter& painter, const QPoint& baseline, const QString& text, int size);
// The paged screens' empty-list text (their "没有相关记录！") in the middle of the screen.
void drawNoRecords(QPainter& painter, const QString& text);

} // namespace SettingsPage
