/*
 * Claims the two software input panel requests in filterEvent() and lets other events pass; the
 * remaining overrides give fixed answers or do nothing, as the class holds no state.
 */
#include "defaultinputcontext.h"

#include <QEvent>

DefaultInputContext::DefaultInputContext() : InputContext(nullptr) {}

QString DefaultInputContext::identifierName()
{
    return QStringLiteral("default input");
}

QString DefaultInputContext::language()
{
    return QStringLiteral("DefaultInput");
}

void DefaultInputContext::reset() {}

bool DefaultInputContext::isComposing() const
{
    return true;
}

bool DefaultInputContext::filterEvent(const QEvent* event)
{
    return event->type() == QEvent::RequestSoftwareInputPanel ||
           event->type() == QEvent::CloseSoftwareInputPanel;
}
