/*
 * Sets a chooser's two page buttons from its page and page count, and moves a stacked widget by a
 * page. Nothing here follows page changes, so the caller has to set the buttons again after each
 * step.
 */
#include "pagebuttons.h"

#include "pagecursor.h"

#include <QStackedWidget>

namespace PageButtons {

void hideAtEnds(QWidget* previous, QWidget* next, int page, int pages)
{
    previous->setVisible(pages >= 2 && page > 0);
    next->setVisible(pages >= 2 && page < pages - 1);
}

void hideAtEnds(QWidget* previous, QWidget* next, const PageCursor& cursor)
{
    hideAtEnds(previous, next, cursor.page(), cursor.pages());
}

void hideAtEnds(QWidget* previous, QWidget* next, const QStackedWidget* stack)
{
    hideAtEnds(previous, next, stack->currentIndex(), stack->count());
}

void disableAtEnds(QWidget* previous, QWidget* next, const PageCursor& cursor)
{
    previous->setVisible(cursor.paged());
    next->setVisible(cursor.paged());
    previous->setEnabled(cursor.hasPrevious());
    next->setEnabled(cursor.hasNext());
}

bool step(QStackedWidget* stack, int delta)
{
    const int next = stack->currentIndex() + delta;
    // An empty stack has index -1 and count 0: a step of 1 gives 0, which is refused.
    if (next < 0 || next >= stack->count())
        return false;
    stack->setCurrentIndex(next);
    return true;
}

} // namespace PageButtons
