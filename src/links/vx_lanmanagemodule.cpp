#include "vx_lanmanagemodule.h"

#include "common/ownthread.h"

#include <QDebug>

VX_LanManageModule* VX_LanManageModule::Instance()
{
    return OwnThread<VX_LanManageModule>::get([] { return new VX_LanManageModule; });
}

void VX_LanManageModule::slots_onStartGetUdpInfo()
{
    qDebug() << "LAN hub discovery started";
}
