/*
 * Polls a run until it reports that it has stopped, then closes itself. The constructor starts the
 * timer, each tick runs updatetime(), and painting takes its text from the subclass through
 * notice(). The run is held by reference, so it must outlive the dialog.
 */
#include "cancelwaitdialog.h"

#include "config/interfacelanguage.h"
#include "platform/clock.h"
#include "testflow/runend.h"
#include "widgets/fonts.h"
#include "widgets/vxlpushbutton.h"

#include <QPainter>

CancelWaitDialog::CancelWaitDialog(const RunEnd& run, const char* objectName, QWidget* parent)
    : QDialog(parent), m_run(run)
{
    setObjectName(QLatin1String(objectName));
    resize(480, 272);
    setWindowFlags(Qt::FramelessWindowHint);
    move(0, 0);
    m_background = VXLPushButton::picture(QStringLiteral(":/images_43/mainwindow_background.png"));
    connect(&m_timer, &QTimer::timeout, this, &CancelWaitDialog::updatetime);
    m_timer.start(Clock::scaled(POLL_MS));
}

CancelWaitDialog::~CancelWaitDialog() = default;

void CancelWaitDialog::updatetime()
{
    if (!m_run.hasStopped())
        return;
    // The subclass clears its state before close(), so that is done by the time a caller's exec()
    // returns. Stopping the timer keeps ended() from running again.
    ended();
    m_timer.stop();
    close();
}

void CancelWaitDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_background);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    const bool chinese = InterfaceLanguage::current() == InterfaceLanguage::CH;
    painter.setFont(Fonts::languageFont(chinese ? FONT_SIZE_MIDDLE : FONT_SIZE_SMALL));
    painter.drawText(QRect(0, 140, 480, 25), Qt::AlignCenter, notice());
}
