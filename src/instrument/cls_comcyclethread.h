#pragma once

#include "common/ownthread.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QWaitCondition>

class QThread;

// Turns one main-board frame into a blocking request: writes it, waits for
// the board to echo it (one second per try, resending after each silent
// second) and, for the rotor run command, checks that the rotor turns.
// One request at a time; the echo is received on the layer's own thread.
class CLS_ComCycleThread : public QObject
{
    Q_OBJECT

public:
    static CLS_ComCycleThread* Instance();
    static void resetInstanceForTest();

    // Blocks the calling thread; true when the board echoed the frame (and,
    // for 0x1D, the rotor turns). `tries` is the number of one-second waits.
    bool syncSendCommand(QByteArray frame, int tries);
    // Why the last request failed: "reply time out" or "speed is 0"; empty
    // after a success.
    QString errorText() const;

public slots:
    void Slots_CheckPackFrame(QByteArray frame);

private:
    friend class OwnThread<CLS_ComCycleThread>;
    CLS_ComCycleThread() = default;
    ~CLS_ComCycleThread() override = default;

    bool waitForEcho(const QByteArray& frame, int tries);
    bool rotorTurns();
    bool watchSpeed();
    void setErrorText(const QString& text);

    QMutex m_requestMutex;
    QMutex m_waitMutex;
    QWaitCondition m_waitCondition;
    int m_tryCount = 0;
    QByteArray m_pendingFrame;
    bool m_echoed = false;
    mutable QMutex m_errorMutex;
    QString m_errorText;
};
