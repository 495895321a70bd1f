#include "checkcanceldialog.h"

#include "platform/clock.h"
#include "run/projectthread.h"
#include "shell/globalvariable.h"
#include "widgets/fonts.h"
#include "widgets/vxlpushbutton.h"

#include <QPainter>

CheckCancelDialog::CheckCancelDialog(ProjectThread& worker, QWidget* parent)
    : QDialog(parent), m_worker(worker)
{
    setObjectName(QStringLiteral("CheckCancelDialog"));
    resize(480, 272);
    setWindowTitle(tr("Dialog"));
    setWindowFlags(Qt::FramelessWindowHint);
    move(0, 0);
    m_background = VXLPushButton::picture(QStringLiteral(":/images_43/mainwindow_background.png"));
    // A cancelled run's targets give way to those of the last run.
    GlobalVariable::stargetC = GlobalVariable::slasttargetC;
    GlobalVariable::sbackuptargetC = GlobalVariable::slasttargetC;
    connect(&m_timer, &QTimer::timeout, this, &CheckCancelDialog::updatetime);
    m_timer.start(Clock::scaled(POLL_MS));
    if (m_worker.isRunning())
        m_worker.Stop();
}

CheckCancelDialog::~CheckCancelDialog() = default;

void CheckCancelDialog::updatetime()
{
    if (!m_worker.isFinished())
        return;
    GlobalVariable::biocheck = false;
    m_timer.stop();
    close();
}

void CheckCancelDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_background);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    const bool chinese = GlobalVariable::slanguage == GlobalVariable::CH;
    painter.setFont(Fonts::languageFont(chinese ? FONT_SIZE_MIDDLE : FONT_SIZE_SMALL));
    painter.drawText(QRect(0, 140, 480, 25), Qt::AlignCenter, tr("检测取消中,请等待"));
}
