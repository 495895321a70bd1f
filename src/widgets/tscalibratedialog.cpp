/*
 * Shows one calibration target at a time and turns the press, release, click and idle signals of
 * TouchCalibration into a display state, which paintEvent() draws as a tip in its colour.
 * TouchCalibration holds the target and the progress; the dialog keeps only the state and a hold
 * timer. On a click, accept() decides what follows: a further touch, the failure tip, or leaving
 * the application with EXIT_REBOOT.
 */
#include "tscalibratedialog.h"

#include "platform/clock.h"
#include "settings/touchcalibration.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QTimer>

namespace {

// How long a press lasts, before Clock::scaled(), until the tip says to release.
constexpr int kHoldMs = 1500;
const QRect kTipBand(0, 146, 480, 50);

} // namespace

TsCalibrateDialog::TsCalibrateDialog(bool idleClose, QWidget* parent)
    : QDialog(parent), m_calibration(new TouchCalibration(idleClose, this)),
      m_holdTimer(new QTimer(this))
{
    setFixedSize(480, 272);
    setWindowFlags(Qt::FramelessWindowHint);
    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    connect(m_calibration, &TouchCalibration::pressed, this,
            &TsCalibrateDialog::Slots_touchScreenPressed);
    connect(m_calibration, &TouchCalibration::released, this,
            &TsCalibrateDialog::Slots_touchScreenReleased);
    connect(m_calibration, &TouchCalibration::clicked, this,
            &TsCalibrateDialog::Slots_touchScreenClicked);
    connect(m_calibration, &TouchCalibration::idle, this,
            &TsCalibrateDialog::Slots_touchScreenLongNoPressed);
    m_holdTimer->setSingleShot(true);
    connect(m_holdTimer, &QTimer::timeout, this, &TsCalibrateDialog::Slots_timeOut);
}

TsCalibrateDialog::~TsCalibrateDialog()
{
    m_holdTimer->stop();
    delete m_holdTimer;
}

int TsCalibrateDialog::position() const
{
    return m_calibration->position();
}

QString TsCalibrateDialog::tipText(int state)
{
    switch (state) {
    case Pressed:
        return tr("请等待......");
    case HeldLongEnough:
        return tr("放开后继续");
    case Failed:
        return tr("校准失败，请重新点取红色方块");
    default:
        return tr("点取红色方块");
    }
}

QColor TsCalibrateDialog::tipColour(int state)
{
    return state == Pressed || state == Failed ? QColor(Qt::red) : QColor(Qt::black);
}

void TsCalibrateDialog::paintEvent(QPaintEvent*)
{
    const QPair<int, int> target = m_calibration->target();
    QPainter painter(this);
    drawCalibrationShape(&painter, target.first, target.second);
    drawTipsText(&painter, tipText(m_state), tipColour(m_state));
}

void TsCalibrateDialog::drawCalibrationShape(QPainter* painter, int x, int y)
{
    // A QRect built from two points includes both corners: for x = 50 the square covers 48 to 51,
    // four pixels, and the circle's box 30 to 69, forty.
    painter->fillRect(QRect(QPoint(x - 2, y - 2), QPoint(x + 1, y + 1)), Qt::red);
    painter->setPen(QPen(Qt::blue, 1, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(QRect(QPoint(x - 20, y - 20), QPoint(x + 19, y + 19)));
}

void TsCalibrateDialog::drawTipsText(QPainter* painter, const QString& text, const QColor& colour)
{
    painter->setPen(QPen(colour, 1));
    painter->drawText(kTipBand, Qt::AlignCenter, text);
}

// update() queues a repaint, and paintEvent() asks for the target afresh, so this also brings a
// changed target onto the screen after accept().
void TsCalibrateDialog::showState(int state)
{
    m_state = state;
    update();
}

void TsCalibrateDialog::Slots_touchScreenPressed()
{
    m_holdTimer->start(Clock::scaled(kHoldMs));
    showState(Pressed);
}

// Only the tip changes here; whether the touch counts is settled by accept() on the click.
void TsCalibrateDialog::Slots_timeOut()
{
    showState(HeldLongEnough);
    m_holdTimer->stop();
}

void TsCalibrateDialog::Slots_touchScreenReleased()
{
    m_holdTimer->stop();
    showState(WaitPress);
}

void TsCalibrateDialog::Slots_touchScreenClicked()
{
    // A timeout still pending would replace the tip chosen below with the one asking for release.
    m_holdTimer->stop();
    switch (m_calibration->accept()) {
    case TouchCalibration::Step::Retry:
    case TouchCalibration::Step::NextTarget:
        showState(WaitPress);
        return;
    case TouchCalibration::Step::FitFailed:
        // A calibration that could not be fitted or stored starts again
        // here rather than rebooting into the old one.
        showState(Failed);
        return;
    case TouchCalibration::Step::Fitted:
        break;
    }
    // exit() only tells the event loop to return with this code, so close() still runs and
    // closeEvent() stops the reading.
    QCoreApplication::exit(EXIT_REBOOT);
    close();
}

void TsCalibrateDialog::Slots_touchScreenLongNoPressed()
{
    m_calibration->restart();
    close();
}

void TsCalibrateDialog::closeEvent(QCloseEvent* event)
{
    // Both close() calls above, after the last target and on idle, come through here.
    m_calibration->stopReading();
    event->accept();
}
