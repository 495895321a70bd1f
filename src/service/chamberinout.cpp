/*
 * Moves the drawer out and in on a worker thread, counting full cycles, until a stop is asked or a
 * move fails and leaves its code in m_errCode.
 */
#include "service/chamberinout.h"

#include "instrument/mcuctl.h"
#include "service/drawermove.h"

using namespace DrawerMove;

ChamberInOut::ChamberInOut(QObject* parent) : QThread(parent) {}

// May block for a whole cycle, as the awaits are given no stop check and m_stop is read only
// between cycles.
ChamberInOut::~ChamberInOut()
{
    m_stop = true;
    wait();
}

void ChamberInOut::Start()
{
    m_stop = false;
    m_count = 0;
    start(QThread::InheritPriority);
}

void ChamberInOut::Stop()
{
    if (isRunning() && !m_stop)
        m_stop = true;
}

void ChamberInOut::run()
{
    McuCtl* mcu = McuCtl::Instance();
    while (!m_stop) {
        mcu->Chamber_Out();
        if (DrawerMove::await(DrawerOut, DrawerOutFault) != DrawerMove::Outcome::Reached) {
            Stop();
            m_errCode = QStringLiteral("0202");
            return;
        }
        mcu->Chamber_In();
        if (DrawerMove::await(DrawerIn, DrawerInFault) != DrawerMove::Outcome::Reached) {
            Stop();
            m_errCode = QStringLiteral("0203");
            return;
        }
        emit ChamberInOutCount(QString::number(++m_count));
    }
}
