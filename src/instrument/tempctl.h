#pragma once

#include "common/shared.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>

class Comdata;

// The three main-board temperatures in degrees C; 255.0 until reported.
struct TempValues
{
    double temp1 = 255.0;
    double temp2 = 255.0;
    double temp3 = 255.0;
};

// The main board's heater, fan and temperature sensing, and the keeper of
// its 606 firmware version.
class TempCtl : public QObject
{
    Q_OBJECT

public:
    // Results of SelfChk(); the self-check maps 2 to 7 to its fault codes.
    enum SelfChkState
    {
        SelfChkPassed = 0,
        SelfChkNoAnswer = 2
    };

    static TempCtl* Instance();
    static void resetInstanceForTest();

    void Halt();
    bool SetTemp(unsigned short t);
    // The frame of SetTemp for the blocking request layer; sends nothing.
    QByteArray syncSetTemp(unsigned short t);
    bool getTempstate();
    bool SelfChk();
    bool Init();
    void TempManualAdjust(int v);
    // TempManualAdjust() and the board's answer to it within `ms`: true
    // when the board confirmed the adjustment (it answers -1).
    bool TempManualAdjustConfirmed(int v, int ms);
    // TempQueryAdjust() and its answer within `ms`, in hundredths of a
    // degree; false when the board did not answer.
    bool TempQueryAdjustAnswer(int ms, qint16& value);
    void TempAutoAdjust();
    void Fan_start();
    void Fan_stop();
    void Get606VersionCMD();
    static char GetCK(QByteArray bytes);

    TempValues GetTemp();
    QString Get606Version() const;
    // The version as above; when the board has not reported one yet, asks
    // again and waits up to a reply wait of `waitMs` for the answer (empty when
    // none came).
    QString Get606Version(int waitMs);
    // 0 passed, 2 the board did not answer, 3 to 7 an item reported a fault.
    int selfChkState() const { return m_selfChkState; }

public slots:
    void TempQueryAdjust();

private:
    TempCtl();

    void send(const QByteArray& payload);
    bool allItemsAnswered() const;

    Comdata* m_link;
    Shared<TempValues> m_cached;
    std::atomic<int> m_selfChkState{SelfChkPassed};
};
