#include "inputpanelrouter.h"

#include "inputcontext.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>

InputPanelRouter::InputPanelRouter() = default;

InputPanelRouter* InputPanelRouter::instance()
{
    static InputPanelRouter* router = [] {
        auto* r = new InputPanelRouter;
        qApp->installEventFilter(r);
        return r;
    }();
    return router;
}

void InputPanelRouter::setInputContext(QWidget* field, InputContext* context)
{
    InputPanelRouter* router = instance();
    if (!router->m_contexts.contains(field))
        connect(field, &QObject::destroyed, router,
                [router, field] { router->m_contexts.remove(field); });
    router->m_contexts.insert(field, context);
    if (context)
        context->setParent(field);
}

InputContext* InputPanelRouter::inputContext(const QWidget* field)
{
    return instance()->m_contexts.value(field);
}

void InputPanelRouter::setApplicationContext(InputContext* context)
{
    instance()->m_applicationContext = context;
}

InputContext* InputPanelRouter::applicationContext()
{
    return instance()->m_applicationContext;
}

QWidget* InputPanelRouter::fieldOf(QWidget* widget)
{
    if (qobject_cast<QLineEdit*>(widget)) {
        if (auto* spinBox = qobject_cast<QAbstractSpinBox*>(widget->parentWidget()))
            return spinBox;
    }
    return widget;
}

bool InputPanelRouter::sendPanelRequest(QWidget* widget, QEvent::Type type)
{
    InputPanelRouter* router = instance();
    QEvent request(type);
    return router->route(router->m_contexts.contains(widget) ? widget : fieldOf(widget), &request);
}

bool InputPanelRouter::route(QWidget* field, QEvent* event)
{
    InputContext* context = m_contexts.value(field);
    if (!context)
        context = m_applicationContext;
    if (!context)
        return false;
    context->setFocusWidget(field);
    return context->filterEvent(event);
}

bool InputPanelRouter::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason &&
            (qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractSpinBox*>(widget)))
            m_clickFocused = fieldOf(widget);
        return false;
    case QEvent::MouseButtonRelease: {
        auto* edit = qobject_cast<QLineEdit*>(widget);
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!edit || mouse->button() != Qt::LeftButton)
            return false;
        QWidget* field = fieldOf(edit);
        const bool alreadyFocused = m_clickFocused != field;
        m_clickFocused = nullptr;
        if (alreadyFocused && !edit->isReadOnly() &&
            edit->rect().contains(mouse->position().toPoint()))
            sendPanelRequest(field, QEvent::RequestSoftwareInputPanel);
        return false;
    }
    default:
        return false;
    }
}
