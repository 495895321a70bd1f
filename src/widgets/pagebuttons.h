#pragma once

class PageCursor;
class QStackedWidget;
class QWidget;

// The previous and next page buttons of a paged chooser, in the two ways
// the screens show them, and the step of a chooser whose pages are the
// pages of a stacked widget.
namespace PageButtons {

// Both hidden with a single page; otherwise each hidden at its end.
void hideAtEnds(QWidget* previous, QWidget* next, int page, int pages);
void hideAtEnds(QWidget* previous, QWidget* next, const PageCursor& cursor);
void hideAtEnds(QWidget* previous, QWidget* next, const QStackedWidget* stack);
// Both shown only with more than one page, each disabled at its end.
void disableAtEnds(QWidget* previous, QWidget* next, const PageCursor& cursor);

// The stack's next (`delta` 1) or previous (-1) page; false at the ends.
bool step(QStackedWidget* stack, int delta);

} // namespace PageButtons
