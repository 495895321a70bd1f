#pragma once

#include "instrument/cls_comcyclethread.h"
#include "instrument/comdata.h"
#include "instrument/motorctl.h"
#include "instrument/tempctl.h"
#include "sim/simmainboard.h"
#include "testroot.h"

#include <QByteArray>
#include <QMutex>
#include <QStringList>
#include <QtGlobal>

#include <initializer_list>

// Brings the main-board singletons down, users before the link.
inline void resetMainBoardLink()
{
    CLS_ComCycleThread::resetInstanceForTest();
    MotorCtl::resetInstanceForTest();
    TempCtl::resetInstanceForTest();
    Comdata::resetInstanceForTest();
}

// A fresh root with the simulated board on its line; the program's link
// opens against it on first use.
struct MainBoardBench
{
    MainBoardBench() { board.start(); }
    ~MainBoardBench()
    {
        resetMainBoardLink();
        board.stop();
    }

    TestRoot root;
    SimMainBoard board;
};

// A frame written out byte by byte with its checksum computed here, apart
// from the code under test.
inline QByteArray expectedFrame(std::initializer_list<int> payload)
{
    QByteArray bytes(1, static_cast<char>(0xFC));
    int sum = 0xFC;
    for (int b : payload) {
        bytes.append(static_cast<char>(b));
        sum += b;
    }
    bytes.append(static_cast<char>(sum % 256));
    return bytes;
}

// Collects the program's log lines while it lives.
class LogCapture
{
public:
    LogCapture()
    {
        {
            QMutexLocker lock(&mutex());
            lines().clear();
        }
        m_previous = qInstallMessageHandler(&LogCapture::handler);
    }
    ~LogCapture() { qInstallMessageHandler(m_previous); }

    static QStringList captured()
    {
        QMutexLocker lock(&mutex());
        return lines();
    }
    static QStringList matching(const QString& prefix)
    {
        QStringList out;
        for (const QString& line : captured())
            if (line.startsWith(prefix))
                out.append(line);
        return out;
    }

private:
    static void handler(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        QMutexLocker lock(&mutex());
        lines().append(message);
    }
    static QStringList& lines()
    {
        static QStringList list;
        return list;
    }
    static QMutex& mutex()
    {
        static QMutex m;
        return m;
    }

    QtMessageHandler m_previous;
};
