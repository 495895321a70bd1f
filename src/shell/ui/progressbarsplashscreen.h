#pragma once

#include <QPixmap>
#include <QSplashScreen>

// Start-up stages shown by the splash screen; a stage's value is its step
// of nine. Stage 3 is the warming stage, whose bar follows the warming
// percentage.
enum SplashScreen_Process
{
    SplashStage0 = 0,
    SplashStage1 = 1,
    SplashStage2 = 2,
    SplashStage3 = 3,
    SplashStage4 = 4,
    SplashStage5 = 5,
    SplashStage6 = 6,
    SplashStage7 = 7,
    SplashStage8 = 8,
    SplashStage9 = 9
};

// The full-screen picture of the start-up: the brand picture, the progress
// bar along the bottom 44 rows and one status line. The self-check blocks
// the GUI thread, so every change repaints at once instead of through the
// event queue.
class ProgressBarSplashScreen : public QSplashScreen
{
    Q_OBJECT

public:
    static const int PIC_POS_X0 = 0;
    static const int PIC_POS_Y0 = 0;
    static const int PIC_POS_X1 = 0;
    static const int PIC_POS_Y1 = 228;
    static const int PIC_POS_Y2 = 121;
    static const int PIC_WIDTH = 480;
    static const int PIC_HEIGHT = 44;

    ProgressBarSplashScreen();
    ~ProgressBarSplashScreen() override;

    void setCurProcess(SplashScreen_Process stage);
    void setWarmingPercent(const double& fraction);
    // Shows the screen and waits (briefly) until the window system has it
    // on the display, since no events are processed while the self-check runs.
    void showNow();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawTexts(QPainter& painter);

    SplashScreen_Process m_stage = SplashStage0;
    QPixmap m_progressImage;
    double m_progress = 0.0;
};
