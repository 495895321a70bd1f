#pragma once

#include <QColor>
#include <QDialog>

class QPainter;
class TouchCalibration;
class QTimer;

// The five-point touch calibration: one target at a time, held until the
// tip says to release; after the fifth accepted target the reader writes
// "/etc/pointercal" and the application ends with 651 (reboot). A fit or a
// write that fails is shown here and the calibration starts again.
class TsCalibrateDialog : public QDialog
{
    Q_OBJECT

public:
    // Display states: the tip shown under the target.
    enum State
    {
        WaitPress = 0,
        Pressed = 1,
        HeldLongEnough = 2,
        Failed = 3
    };

    static const int EXIT_REBOOT = 651;

    TsCalibrateDialog(bool idleClose, QWidget* parent = nullptr);
    ~TsCalibrateDialog() override;

    int position() const;
    int state() const { return m_state; }
    // The tip of a display state and its colour.
    static QString tipText(int state);
    static QColor tipColour(int state);

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void Slots_timeOut();
    void Slots_touchScreenPressed();
    void Slots_touchScreenReleased();
    void Slots_touchScreenClicked();
    void Slots_touchScreenLongNoPressed();

private:
    void drawCalibrationShape(QPainter* painter, int x, int y);
    void drawTipsText(QPainter* painter, const QString& text, const QColor& colour);
    void showState(int state);

    TouchCalibration* m_calibration;
    int m_state = WaitPress;
    QTimer* m_holdTimer;
};
