#pragma once

#include "platform/touchsource.h"

#include <QMap>
#include <QMutex>
#include <QPair>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

// The process-wide reader of raw touch samples. Its loop tells presses from
// long presses (more than 1.5 s) and reports 10 s without a touch; while a
// press lasts it records the samples into the table of the current
// calibration target. The calibration screen then checks each target and
// has the five-point fit written to "/etc/pointercal".
class TsReadRawThread : public QThread
{
    Q_OBJECT

public:
    enum CalibrationPosition
    {
        TopLeft = 0,
        TopRight = 1,
        BottomRight = 2,
        BottomLeft = 3,
        Center = 4
    };

    // tslib's calibration record: raw and screen points of the five targets
    // and the seven coefficients.
    struct Calibration
    {
        int x[5];
        int xfb[5];
        int y[5];
        int yfb[5];
        int a[7];
    };

    static const int SAMPLE_SLOTS = 128;
    static const int X1_MIN = 202, X1_MAX = 242, Y1_MIN = 410, Y1_MAX = 450;
    static const int X2_MIN = 202, X2_MAX = 242, Y2_MIN = 30, Y2_MAX = 70;
    static const int X3_MIN = 30, X3_MAX = 70, Y3_MIN = 30, Y3_MAX = 70;
    static const int X4_MIN = 30, X4_MAX = 70, Y4_MIN = 410, Y4_MAX = 450;
    static const int X5_MIN = 116, X5_MAX = 156, Y5_MIN = 220, Y5_MAX = 260;

    static TsReadRawThread* Instance();
    // Tests: ends the reader's loop (its device must have gone or be about
    // to deliver) and lets the next Instance() open the device afresh.
    static void resetInstanceForTest();

    void Start(bool startupMode);
    void Pause();
    void Stop();
    int clearbuf();
    bool getpost(CalibrationPosition position);
    // Fits the five targets and writes "/etc/pointercal" whole (mode 0604);
    // false when the fit is degenerate or the file cannot be written.
    bool performCalibration();

    bool startupLongPressed() const { return m_startupLongPress; }
    CalibrationPosition currentPosition() const { return CalibrationPosition(m_position.load()); }
    void setCurrentPosition(CalibrationPosition position) { m_position = position; }
    const QMap<CalibrationPosition, QPair<int, int>>& targets() const { return m_targets; }
    const Calibration& calibration() const { return m_cal; }
    // Slot `slot` of a target's sample table.
    TouchSample recordedSample(CalibrationPosition position, int slot) const;

    // The median raw point of a table (sorts the table in place).
    static QPair<int, int> medianPoint(TouchSample* table);
    // The least-squares fit of tslib's ts_calibrate in single precision;
    // false when the determinant lies within +-0.1 or a coefficient does not
    // fit an int.
    static bool fitCalibration(Calibration* cal);
    // The pointercal text of a fitted record.
    static QByteArray pointercalText(const Calibration& cal);

signals:
    void Signals_touchScreenPressed();
    void Signals_touchScreenReleased();
    void Signals_touchScreenClicked();
    void Signals_touchScreenLongNoPressed();

public slots:
    void Slots_timerOut();

protected:
    void run() override;

private:
    TsReadRawThread();
    ~TsReadRawThread() override;

    void handleSample();
    void setIdleTimer(bool running);

    std::atomic<bool> m_pause{false};
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_startupMode{false};
    std::atomic<bool> m_startupLongPress{false};
    std::atomic<bool> m_recording{false};
    std::atomic<int> m_position{TopLeft};
    QMap<CalibrationPosition, QPair<int, int>> m_targets;
    int m_count = 0;
    qint64 m_pressTime = 0;
    QTimer m_idleTimer;
    std::unique_ptr<TouchSource> m_source;
    Calibration m_cal;
    TouchSample m_current;
    TouchSample m_previous;
    TouchSample m_tables[5][SAMPLE_SLOTS];
    QMutex m_loopMutex;
    bool m_looping = false;
};
