#pragma once

#include <QByteArray>
#include <QList>

class Simulator;

// What a person (tools/simctl) or a script asks of the simulated instrument
// through its one control socket, <root>/sim/control.sock: one text request,
// answered "ok ..." or "error: ...". Besides the peripherals' verbs
// (SimPeripherals):
//   disc PANEL [lot L] [serial N] [date yyMMdd] [version V] [variant K]
//        [diluent 0|1] [via scanner|engine|camera]
//   remove
//   fault silent|drawer|temperature|rotor|lamp|fpga|restart|stall|leak on|off
//        (restart: the board does not come back from a restart; stall: the
//        AD memory counter stops at 99; leak: every disc location reads 420)
//   touch X Y MS [JITTER]   (a press on the touch panel, see SimTouchPanel)
// "disc" composes the new-format code of a disc of the bundled panel (an id
// or a script name) carrying the script's own corrections, so that a run of
// it gives the simulated disc's true values; the chosen reader delivers it
// and the disc goes into the drawer. Without options the disc is made today,
// lot 1, code version 0, variant 0, diluent flag 0, and its serial is the
// root's next one.
class SimControl
{
public:
    explicit SimControl(Simulator* simulator);

    QByteArray handle(const QByteArray& request);

private:
    QByteArray disc(const QList<QByteArray>& words);
    QByteArray remove();
    QByteArray fault(const QList<QByteArray>& words);
    int nextSerial() const;

    Simulator* m_simulator;
};
