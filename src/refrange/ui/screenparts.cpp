/*
 * Builds and styles the buttons that several screens share, so that pictures, caption font and
 * species order stay alike. The species pages rest on the two helpers above them: each button is
 * made, captioned, placed, then registered in the caller's mapper and group under its button
 * index.
 */
#include "refrange/ui/screenparts.h"

#include "refrange/rangepages.h"
#include "refrange/referencerangeinterface.h"
#include "widgets/fonts.h"
#include "widgets/vxlpushbutton.h"

#include <QButtonGroup>
#include <QSignalMapper>
#include <QStackedWidget>

namespace ScreenParts {

VXLPushButton* button(QWidget* parent, const char* objectName, int x, int y, const QString& picture)
{
    auto* made = new VXLPushButton(parent);
    made->setObjectName(QLatin1String(objectName));
    made->move(x, y);
    // Without a picture the button keeps its default look; the unit options rely on this and get
    // theirs from markOption.
    if (!picture.isEmpty())
        made->setPicName(picture);
    return made;
}

void caption(VXLPushButton* button, const QString& text)
{
    button->setText(text);
    button->setFont(Fonts::languageFont(kCaptionSize), false);
}

void markOption(const QList<VXLPushButton*>& options, int chosen)
{
    for (int i = 0; i < options.size(); ++i)
        options.at(i)->setPicName(i == chosen ? kOptionChosen : kOption);
}

void addSpeciesPages(QStackedWidget* stack, const QStringList& species, QButtonGroup* group,
                     QSignalMapper* mapper)
{
    const int count = int(species.size());
    QWidget* page = nullptr;
    for (int i = 0; i < count; ++i) {
        // Index 0 passes this test, so a page exists before the first button needs a parent.
        if (i % RangePages::kSpeciesPerPage == 0) {
            page = new QWidget;
            page->setObjectName(QStringLiteral("page1"));
            stack->addWidget(page);
            stack->setCurrentWidget(page);
        }
        VXLPushButton* speciesButton = button(page, "speciesButton", 0, 0, kButton);
        caption(speciesButton, ReferenceRangeInterface::getSpeciesShowName(
                                   RangePages::speciesOnButton(species, i)));
        speciesButton->move(RangePages::speciesButtonPos(count, i));
        // A child added to a page that is already visible stays hidden until it is shown.
        speciesButton->show();
        QObject::connect(speciesButton, &VXLPushButton::clicked, mapper,
                         qOverload<>(&QSignalMapper::map));
        // The id is the button's index, not the place in the list: with three species, button 0
        // shows the third. Handlers translate it back through RangePages::speciesOnButton.
        mapper->setMapping(speciesButton, i);
        group->addButton(speciesButton, i);
    }
    // The loop leaves the last page current, so the stack is turned back to the first.
    stack->setCurrentIndex(0);
}

} // namespace ScreenParts
