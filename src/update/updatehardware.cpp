#include "updatehardware.h"

#include "common/processinstance.h"

#include <QDebug>

namespace {

// Created by the first Instance() call of any thread; never deleted.
ProcessInstance<UpdateHardWare> s_instance;

} // namespace

UpdateHardWare* UpdateHardWare::Instance()
{
    return s_instance.get([] { return new UpdateHardWare; });
}

void UpdateHardWare::Update606()
{
    qWarning() << "main-board firmware flashing not available";
}

QString UpdateHardWare::getfinsh()
{
    return QStringLiteral("failed");
}
