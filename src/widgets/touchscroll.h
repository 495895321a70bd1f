#pragma once

#include <QObject>
#include <QPoint>

class QAbstractScrollArea;

// Finger scrolling for a view on the touch panel: the view shows no scroll
// bars (a desktop bar takes a tenth of the 480-pixel screen and is too thin
// to hit), and a finger dragged over it moves the content with the finger.
// The panel's touches arrive as mouse presses, so the drag is read from the
// mouse events of the view's viewport, which it consumes: a drag never
// selects text.
class TouchScroll : public QObject
{
    Q_OBJECT

public:
    // Installs finger scrolling on `area`; owned by the area.
    static TouchScroll* install(QAbstractScrollArea* area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TouchScroll(QAbstractScrollArea* area);

    QAbstractScrollArea* m_area;
    QPoint m_pressed;
    QPoint m_startValues;
    bool m_dragging = false;
};
