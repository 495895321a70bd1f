#include "net3gconfigthread.h"

#include <QDebug>

Net3GConfigThread* Net3GConfigThread::Instance()
{
    static Net3GConfigThread* instance = new Net3GConfigThread;
    return instance;
}

QString Net3GConfigThread::dialPeer() const
{
    return QString();
}

void Net3GConfigThread::Init()
{
    qDebug() << "3G set up";
}

void Net3GConfigThread::ConnectTo3G()
{
    qDebug() << "3G dial";
}

void Net3GConfigThread::DisconnectTo3G()
{
    qDebug() << "3G hang up";
}
