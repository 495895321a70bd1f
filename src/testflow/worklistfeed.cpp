#include "worklistfeed.h"

#include "links/bluetoothconnect.h"
#include "links/pcconnect.h"
#include "links/socketthread.h"

WorklistFeed::WorklistFeed(QObject* parent) : QObject(parent)
{
    const QList<QObject*> links = {pcconnect::Instance(), BluetoothConnect::Instance(),
                                   SocketThread::Instance()};
    for (QObject* link : links)
        if (link->metaObject()->indexOfSignal("getpatient()") >= 0)
            connect(link, SIGNAL(getpatient()), this, SIGNAL(changed()));
}
