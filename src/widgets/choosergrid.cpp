#include "choosergrid.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace ChooserGrid {

QGridLayout* make(QWidget* screen, int stretch)
{
    auto* grid = new QGridLayout;
    grid->setSpacing(3);
    auto* column = new QVBoxLayout(screen);
    column->setContentsMargins(8, 0, 9, 0);
    // The marked option's picture is 2 pixels wider than the others: it may
    // take from the margin, never widen the screen.
    column->setSizeConstraint(QLayout::SetNoConstraint);
    column->addStretch(3);
    column->addLayout(grid, stretch);
    column->addStretch(1);
    return grid;
}

} // namespace ChooserGrid
