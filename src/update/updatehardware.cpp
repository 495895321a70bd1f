#include "updatehardware.h"

#include <QDebug>

UpdateHardWare* UpdateHardWare::Instance()
{
    static UpdateHardWare* instance = new UpdateHardWare;
    return instance;
}

void UpdateHardWare::Update606()
{
    qWarning() << "main-board firmware flashing is not available";
}

QString UpdateHardWare::getfinsh()
{
    return QStringLiteral("failed");
}
