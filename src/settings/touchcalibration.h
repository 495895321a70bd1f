#pragma once

#include <QObject>
#include <QPair>

// The five-point touch calibration as the calibration screen walks it: the
// target to show, each accepted press moving to the next target, and the
// fit and its file after the fifth. The reader's touch events come through
// as this object's signals.
class TouchCalibration : public QObject
{
    Q_OBJECT

public:
    enum class Step
    {
        Retry,      // the press did not hold on the target
        NextTarget, // the press was taken; the next target is current
        Fitted,     // the fifth press was taken and the fit stored
        FitFailed   // the fit or its file failed; the walk starts again
    };

    static constexpr int kTargets = 5;

    // Starts the process-wide touch reader for a calibration.
    static void startReading();

    // `idleTimeout`: also pass on the reader's 10 s without a touch.
    explicit TouchCalibration(bool idleTimeout, QObject* parent = nullptr);
    ~TouchCalibration() override;

    int position() const { return m_position; }
    // The screen point of the current target.
    QPair<int, int> target() const;
    // The press just released over the current target.
    Step accept();
    // Back to the first target.
    void restart();
    void stopReading();

signals:
    void pressed();
    void released();
    void clicked();
    void idle();

private:
    void setPosition(int position);

    int m_position = 0;
};
