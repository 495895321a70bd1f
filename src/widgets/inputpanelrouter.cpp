/*
 * Turns left-button releases on editable line edits into software input panel requests and hands
 * them to an InputContext. One shared router filters the application's events: eventFilter() finds
 * the field, sendPanelRequest() builds the request and route() picks the context. The field of the
 * last opening request is remembered, so that focusLeaves() can tell focus landing on it from
 * focus moving elsewhere.
 */
#include "inputpanelrouter.h"

#include "inputcontext.h"

#include "common/processinstance.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

// Created by the first call of any thread.
ProcessInstance<InputPanelRouter> g_router{&InputPanelRouter::resetInstanceForTest};

} // namespace

InputPanelRouter::InputPanelRouter() = default;

InputPanelRouter* InputPanelRouter::instance()
{
    return g_router.get([] {
        auto* router = new InputPanelRouter;
        // The application object must exist by the first call, since the filter is installed on
        // it.
        qApp->installEventFilter(router);
        return router;
    });
}

void InputPanelRouter::resetInstanceForTest()
{
    // Deleting the router also removes its event filter and its connections to the fields.
    delete g_router.take();
}

void InputPanelRouter::setInputContext(QWidget* field, InputContext* context)
{
    InputPanelRouter* router = instance();
    // Connected once per field, as the entry stays until the field is destroyed. Without the
    // removal, a later widget at the same address would find the old entry.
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
    // A widget with an entry of its own is used as it is; otherwise a spin box's line edit gives
    // way to the spin box.
    return router->route(router->m_contexts.contains(widget) ? widget : fieldOf(widget), &request);
}

bool InputPanelRouter::route(QWidget* field, QEvent* event)
{
    InputContext* context = m_contexts.value(field);
    if (!context)
        context = m_applicationContext;
    if (!context)
        return false;
    // A closing request leaves the remembered field unchanged.
    if (event->type() == QEvent::RequestSoftwareInputPanel)
        m_requestingField = field;
    // Set before filterEvent(), so the context can already ask focusWidget() while it handles the
    // request.
    context->setFocusWidget(field);
    return context->filterEvent(event);
}

bool InputPanelRouter::focusLeaves(const QWidget* keyboard, QWidget* newFocus)
{
    if (!newFocus || newFocus == keyboard || keyboard->isAncestorOf(newFocus))
        return false;
    const QWidget* field = instance()->m_requestingField;
    return !field || fieldOf(newFocus) != field;
}

bool InputPanelRouter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    auto* edit = qobject_cast<QLineEdit*>(watched);
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (!edit || mouse->button() != Qt::LeftButton)
        return false;
    if (!edit->isReadOnly() && edit->rect().contains(mouse->position().toPoint()))
        sendPanelRequest(fieldOf(edit), QEvent::RequestSoftwareInputPanel);
    // Not consumed even when a panel was requested, so the line edit still handles the release
    // itself.
    return false;
}
