/*
 * Gathers the block maxima of both channels over several slot calls. SetTotalCount() empties the
 * lists and sets the target; each slots_startReadAd() then appends a batch until the count meets
 * the target. The mutex is held for a whole batch, so GetAd() sees the two lists at equal length.
 */
#include "cls_readspithread.h"

#include "collectctl.h"
#include "common/ownthread.h"

#include <QDebug>
#include <QMutexLocker>
#include <QThread>

CLS_ReadSpiThread* CLS_ReadSpiThread::Instance()
{
    return OwnThread<CLS_ReadSpiThread>::get([] { return new CLS_ReadSpiThread(); });
}

void CLS_ReadSpiThread::resetInstanceForTest()
{
    OwnThread<CLS_ReadSpiThread>::destroy();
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
        // Block numbers wrap at 256: iStart 254 with iCount 4 reads blocks 254, 255, 0 and 1.
        const auto block = static_cast<unsigned char>((iStart + k) % 256);
        vecAd1.append(collect->ReadAD1Max_FPGA(block));
        vecAd2.append(collect->ReadAD2Max_FPGA(block));
    }
    iReadCount += iCount;
    // Closes only on an exact match. The lists stay readable until the next SetTotalCount().
    if (iReadCount == iTotalCount && iTotalCount > 0) {
        iReadCount = -1;
        iTotalCount = -1;
        bOver = true;
    }
}
