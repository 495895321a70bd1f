#pragma once

#include <QCoreApplication>
#include <QString>

class QImage;
class QPainter;

// The progress of a running test as both run screens (disc and card) show
// it. Its texts keep the biochemistry run screen's translation context,
// where the catalogues have always held them.
class RunProgress
{
    Q_DECLARE_TR_FUNCTIONS(CheckDialog)

public:
    static const int FONT_SIZE_MIDDLE = 19;
    static const int FONT_SIZE_SMALL = 16;
    static const int FONT_SIZE_COUNTDOWN = 40;

    // The countdown text for a remaining time ("05:10").
    static QString countdownText(int remainingSeconds);
    // "检测中", the time left and the ring, elapsed from 12 o'clock
    // clockwise by `ratio` (0..1).
    static void paint(QPainter& painter, int remainingSeconds, double ratio,
                      const QImage& elapsedPicture, const QImage& remainingPicture);
};
