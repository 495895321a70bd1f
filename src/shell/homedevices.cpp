/*
 * Joins the device watcher and the serial port controller to the home screen's two signals. A
 * camera event first brings the shared table QRCtrl::GQRCtrlMap up to date and then emits
 * camerasChanged(), so receivers read the new table; a port loss is passed straight on.
 */
#include "homedevices.h"

#include "instrument/qdevicewatcher.h"
#include "instrument/qrctrl.h"
#include "instrument/usbcomctl.h"

HomeDevices::HomeDevices(QObject* parent) : QObject(parent)
{
    QDeviceWatcher* watcher = QDeviceWatcher::Instance();
    connect(watcher, &QDeviceWatcher::Signals_Added_QRmachine, this,
            &HomeDevices::Slots_Added_QRmachine);
    connect(watcher, &QDeviceWatcher::Signals_Removed_QRmachine, this,
            &HomeDevices::Slots_Removed_QRmachine);
    connect(USBcomCtl::listenedTo(), &USBcomCtl::getimm, this, &HomeDevices::immunePortLost);
}

void HomeDevices::addEventReceiver(QObject* receiver)
{
    QDeviceWatcher::Instance()->appendEventReceiver(receiver);
}

void HomeDevices::assignPendingPorts()
{
    USBcomCtl::listenedTo()->assignPending();
}

void HomeDevices::Slots_Added_QRmachine()
{
    // A table that already has entries is not set up again, but the signal goes out either way.
    if (QRCtrl::GQRCtrlMap.isEmpty())
        QRCtrl::InitQRCtrl();
    emit camerasChanged();
}

// With more than one camera the table stays as it is: the event does not
// say which one went.
void HomeDevices::Slots_Removed_QRmachine()
{
    if (QRCtrl::GQRCtrlMap.size() == 1) {
        const int key = QRCtrl::GQRCtrlMap.lastKey();
        // The control is freed before its entry goes, because the entry holds the pointer used to
        // reach it.
        delete QRCtrl::GQRCtrlMap.value(key).ctrl;
        QRCtrl::GQRCtrlMap.remove(key);
    }
    emit camerasChanged();
}
