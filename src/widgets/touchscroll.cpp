#include "touchscroll.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QScrollBar>

TouchScroll::TouchScroll(QAbstractScrollArea* area) : QObject(area), m_area(area) {}

TouchScroll* TouchScroll::install(QAbstractScrollArea* area)
{
    auto* scroll = new TouchScroll(area);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->viewport()->installEventFilter(scroll);
    return scroll;
}

// The area's own part is gone before its viewport is deleted, and the
// viewport still sends events then: only the mouse events a finger makes,
// which never come during that, may ask the area anything.
static bool isMouseEvent(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
           type == QEvent::MouseMove || type == QEvent::MouseButtonRelease;
}

bool TouchScroll::eventFilter(QObject* watched, QEvent* event)
{
    if (!isMouseEvent(event->type()) || watched != m_area->viewport())
        return false;
    QScrollBar* horizontal = m_area->horizontalScrollBar();
    QScrollBar* vertical = m_area->verticalScrollBar();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        m_pressed = mouse->position().toPoint();
        m_startValues = QPoint(horizontal->value(), vertical->value());
        m_dragging = true;
        return true;
    }
    case QEvent::MouseMove: {
        if (!m_dragging)
            return true;
        const QPoint travel = static_cast<QMouseEvent*>(event)->position().toPoint() - m_pressed;
        horizontal->setValue(m_startValues.x() - travel.x());
        vertical->setValue(m_startValues.y() - travel.y());
        return true;
    }
    case QEvent::MouseButtonRelease:
        m_dragging = false;
        return true;
    default:
        return false;
    }
}
