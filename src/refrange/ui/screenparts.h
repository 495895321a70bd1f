#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

class QButtonGroup;
class QSignalMapper;
class QStackedWidget;
class QWidget;
class VXLPushButton;

// The pieces the species, range and unit screens share: their image
// buttons, option marks, species pages and page buttons.
namespace ScreenParts {

inline const QString kMenu = QStringLiteral(":/images_43/menu");
inline const QString kButton = QStringLiteral(":/images_43/button");
inline const QString kOptionChosen = QStringLiteral(":/images_43/pushbuttonoption_ok");
inline const QString kOption = QStringLiteral(":/images_43/pushbuttonoption");

// The caption size of every button of these screens.
inline constexpr int kCaptionSize = 19;

// An image button at (x, y); `picture` (when given) sizes it.
VXLPushButton* button(QWidget* parent, const char* objectName, int x, int y,
                      const QString& picture = QString());
// Sets the caption in the language's caption font.
void caption(VXLPushButton* button, const QString& text);

// Marks option `chosen` (an index of `options`) with the chosen picture and
// the others with the plain one; an index outside the list marks none.
void markOption(const QList<VXLPushButton*>& options, int chosen);

// Fills `stack` with pages of one button per species, the list shown from
// its last entry to its first, and shows page 0. Each button maps to its
// index in `mapper` and stands under that id in `group`.
void addSpeciesPages(QStackedWidget* stack, const QStringList& species, QButtonGroup* group,
                     QSignalMapper* mapper);

// Runs a screen made on the heap and schedules it for deletion when it
// returns, as every opener of these screens does.
template <class Screen, class... Args> int runScreen(Args&&... args)
{
    auto* screen = new Screen(std::forward<Args>(args)...);
    const int result = screen->exec();
    screen->deleteLater();
    return result;
}

} // namespace ScreenParts
