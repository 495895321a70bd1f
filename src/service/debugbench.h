#pragma once

#include "config/cfgsettingini.h"
#include "instrument/mcuctl.h"
#include "instrument/tempctl.h"
#include "service/drawermove.h"

#include <QObject>
#include <QString>
#include <QVector>

#include <optional>

class McuCtl;
class MotorCtl;

// The instrument as the technician's two debug panels drive it: rotor,
// drawer, heater, photometer levels and flashes, each press one call here.
// The panels decide what a press means and show the answers; the sequences
// of board commands, their pauses and their order live here.
class DebugBench : public QObject
{
    Q_OBJECT

public:
    static constexpr unsigned char kIrChannel = McuCtl::kIrChannel;
    static constexpr unsigned char kCuvtChannel = McuCtl::kCuvChannel;
    // The IR level the reference reading is taken at.
    static constexpr unsigned short kReferenceLevel = 60;

    explicit DebugBench(QObject* parent = nullptr);

    int speed() const;
    bool rotating() const;
    void setSpeed(unsigned short rpm);
    void run();
    void halt();
    void turnClockwise();
    void turnAnticlockwise();
    // Speed, direction and start in one go.
    void spin(unsigned short rpm, bool clockwise = true);
    // Halts the rotor every `pauseMs` until it stands; false after `limitMs`.
    bool haltUntilStanding(int pauseMs, int limitMs);
    // One halt, then waits up to `limitMs` for the rotor to stand.
    bool stopAndWait(int limitMs);

    unsigned char chamberState();
    bool hasPanel();
    // The drawer in with the rotor nudged into its rest, without waiting.
    void drawerIn();
    // The heater off, a pause for the board, then the drawer out, without waiting.
    void drawerOut();
    // The drawer moved and waited for (no heater change before going out).
    DrawerMove::Outcome moveDrawerOut();
    DrawerMove::Outcome moveDrawerIn();

    TempValues temperatures();
    qint16 temperatureCorrection() const;
    void setTemperature(double celsius);
    void heaterOff();

    void setLevel(unsigned char channel, unsigned short value);
    // The board's position values after a collect flash.
    QVector<int> readCorrection();
    // The position list of the coagulation page, from its first high value on.
    QVector<int> positionList();
    // The channel-1 maximum at the reference level, the IR level then set to `restoreLevel`.
    int irReference(unsigned short restoreLevel);
    // The LED check with the drawer out: the reference reading, or none when
    // the board took no collect; the IR level restored and the drawer sent in.
    std::optional<int> ledReading(unsigned short restoreLevel);
    void forceFlash();
    void flashZero(int zero);
    void flashDelay(unsigned short delay);
    // One coagulation flash and the channel-1 maximum it left.
    int flashMaximum();
    void saveParameters(McuCfg& cfg);

    QString boardVersion() const;
    QString fpgaVersion();

signals:
    void chamberChanged(uchar state);
    void panelChanged(bool present);
    void rotorTurning(bool rotating);

private:
    void collectFlash(unsigned char wl2);

    MotorCtl* m_motor;
    McuCtl* m_mcu;
};
