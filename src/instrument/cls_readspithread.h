#pragma once

#include "common/ownthread.h"

#include <QMutex>
#include <QObject>
#include <QVector>

#include <atomic>

class QThread;

// Reads the largest sample of both AD channels of FPGA sample blocks on a
// thread of its own, while the run keeps polling the sample counter, and
// collects them until the expected number of blocks has been read.
class CLS_ReadSpiThread : public QObject
{
    Q_OBJECT

public:
    static CLS_ReadSpiThread* Instance();
    // Stops the thread and forgets the instance.
    static void resetInstanceForTest();

    // Opens a collection of n blocks (the caller then clears bOver).
    void SetTotalCount(int n);
    void GetAd(QVector<double>& ad1, QVector<double>& ad2);
    int totalCount() const { return iTotalCount; }
    int readCount() const { return iReadCount; }

    // True while no collection is open.
    std::atomic<bool> bOver{true};

public slots:
    void slots_startReadAd(int iStart, int iCount);

private:
    friend class OwnThread<CLS_ReadSpiThread>;
    CLS_ReadSpiThread();
    ~CLS_ReadSpiThread() override;

    QMutex mutex;
    std::atomic<int> iTotalCount{-1};
    std::atomic<int> iReadCount{-1};
    QVector<double> vecAd1;
    QVector<double> vecAd2;
};
