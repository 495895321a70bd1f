#include "cls_readspithread.h"

#include "collectctl.h"

#include <QDebug>
#include <QMutexLocker>
#include <QThread>

CLS_ReadSpiThread* CLS_ReadSpiThread::_instance = nullptr;
QThread* CLS_ReadSpiThread::_thread = nullptr;

CLS_ReadSpiThread* CLS_ReadSpiThread::Instance()
{
    if (!_instance) {
        _instance = new CLS_ReadSpiThread();
        _thread = new QThread();
        _instance->moveToThread(_thread);
        _thread->start(QThread::InheritPriority);
    }
    return _instance;
}

void CLS_ReadSpiThread::resetInstanceForTest()
{
    if (!_instance)
        return;
    _thread->quit();
    _thread->wait();
    delete _instance;
    delete _thread;
    _instance = nullptr;
    _thread = nullptr;
}

CLS_ReadSpiThread::CLS_ReadSpiThread() = default;
CLS_ReadSpiThread::~CLS_ReadSpiThread() = default;

void CLS_ReadSpiThread::SetTotalCount(int n)
{
    QMutexLocker lock(&mutex);
    iTotalCount = n;
    iReadCount = 0;
    vecAd1.clear();
    vecAd2.clear();
}

void CLS_ReadSpiThread::GetAd(QVector<double>& ad1, QVector<double>& ad2)
{
    QMutexLocker lock(&mutex);
    ad1 = vecAd1;
    ad2 = vecAd2;
}

void CLS_ReadSpiThread::slots_startReadAd(int iStart, int iCount)
{
    QMutexLocker lock(&mutex);
    if (bOver) {
        qDebug() << "collect ad already over";
        return;
    }
    if (iTotalCount < 0) {
        qDebug() << "not set total count:" << iTotalCount;
        return;
    }
    CollectCtl* collect = CollectCtl::Instance();
    for (int k = 0; k < iCount; ++k) {
        const auto block = static_cast<unsigned char>((iStart + k) % 256);
        vecAd1.append(collect->ReadAD1Max_FPGA(block));
        vecAd2.append(collect->ReadAD2Max_FPGA(block));
    }
    iReadCount += iCount;
    if (iReadCount == iTotalCount && iTotalCount > 0) {
        iReadCount = -1;
        iTotalCount = -1;
        bOver = true;
    }
}
