#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class Simulator;

// What a person (tools/simctl) or a script asks of the simulated instrument
// through its one control socket, <root>/sim/control.sock: one text request,
// answered "ok ..." or "error: ...". Besides the peripherals' verbs
// (SimPeripherals):
//   disc PANEL [lot L] [serial N] [date yyMMdd] [version V] [variant K]
//        [diluent 0|1] [via scanner|engine|camera|bluetooth]
//   remove
//   fault silent|drawer|temperature|rotor|lamp|fpga|restart|stall|leak on|off
//        (restart: the board does not come back from a restart; stall: the
//        AD memory counter stops at 99; leak: every disc location reads 420)
//   touch X Y MS [JITTER]   (a press on the touch panel, see SimTouchPanel)
//   scan|engine|camera|bt immcard PROJECT [date yyMMdd] [serial N]
//   firmware board|fpga MMmm, firmware module VERSION
//   wifi ..., modem ...     (the network links of analyzer-sim, see SimLinks)
// "disc" composes the new-format code of a disc of the bundled panel (an id
// or a script name) carrying the script's own corrections, so that a run of
// it gives the simulated disc's true values; the chosen reader delivers it
// and the disc goes into the drawer. Without options the disc is made today,
// lot 1, code version 0, variant 0, diluent flag 0, and its serial is the
// root's next one. "immcard" reads the code of the card the module runs
// PROJECT's tests on, made today with the root's next card serial unless
// the options say otherwise. "firmware" sets the version a part reports
// (an older one brings the app's update prompt).
class SimControl
{
public:
    explicit SimControl(Simulator* simulator);

    QByteArray handle(const QByteArray& request);

private:
    QByteArray disc(const QList<QByteArray>& words);
    QByteArray remove();
    QByteArray fault(const QList<QByteArray>& words);
    QByteArray immuneCard(const QByteArray& verb, const QList<QByteArray>& words);
    QByteArray firmware(const QList<QByteArray>& words);
    int nextSerial(const QString& counterFile) const;

    Simulator* m_simulator;
};
