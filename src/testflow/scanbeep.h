#pragma once

#include <QObject>
#include <QTimer>

// The short beep that acknowledges a scanned code: the FPGA's beeper
// register word 00 0F 00 01, and 00 0F 00 00 once the beep is over.
namespace ScanBeep {

// How long the beeper sounds.
constexpr int kBeepMs = 300;

// Switches the beeper on when the volume setting is on; true when it did,
// and the caller then switches it off after kBeepMs.
bool start();
// Switches the beeper off.
void stop();

} // namespace ScanBeep

// One screen's beep: on now when the volume setting is on, off after
// kBeepMs, and off at once should the screen go before that.
class ScanBeeper : public QObject
{
public:
    ScanBeeper();
    ~ScanBeeper() override;
    void beep();

private:
    QTimer m_off;
};
