#pragma once

#include <QObject>

// The devices the idle home screen follows: the QR camera coming and going
// (the camera table is kept here) and the immunoassay module's port being
// taken for another device. The screen repaints or drops its immune button
// on the signals.
class HomeDevices : public QObject
{
    Q_OBJECT

public:
    explicit HomeDevices(QObject* parent = nullptr);

    // Hands the device watcher's events to `receiver` as well.
    static void addEventReceiver(QObject* receiver);
    // Offers the serial ports that start-up left unassigned; the immune
    // module's handshake then waits seconds for an answer.
    static void assignPendingPorts();

signals:
    void camerasChanged();
    void immunePortLost();

private:
    void Slots_Added_QRmachine();
    void Slots_Removed_QRmachine();
};
