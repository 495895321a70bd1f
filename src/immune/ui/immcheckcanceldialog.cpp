#include "immcheckcanceldialog.h"

#include "immune/immprojectthread.h"
#include "platform/clock.h"
#include "shell/globalvariable.h"
#include "widgets/fonts.h"
#include "widgets/vxlpushbutton.h"

#include <QPainter>

ImmCheckCancelDialog::ImmCheckCancelDialog(ImmProjectThread& thread, QWidget* parent)
    : QDialog(parent), m_thread(thread)
{
    setObjectName(QStringLiteral("ImmCheckCancelDialog"));
    resize(480, 272);
    setWindowTitle(tr("Dialog"));
    setWindowFlags(Qt::FramelessWindowHint);
    move(0, 0);
    m_background = VXLPushButton::picture(QStringLiteral(":/images_43/mainwindow_background.png"));
    connect(&m_timer, &QTimer::timeout, this, &ImmCheckCancelDialog::updatetime);
    m_timer.start(Clock::scaled(POLL_MS));
    if (m_thread.isRunning())
        m_thread.Stop();
}

ImmCheckCancelDialog::~ImmCheckCancelDialog() = default;

void ImmCheckCancelDialog::updatetime()
{
    if (!m_thread.isFinished())
        return;
    GlobalVariable::immcheck = false;
    m_timer.stop();
    close();
}

void ImmCheckCancelDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_background);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    const bool chinese = GlobalVariable::slanguage == GlobalVariable::CH;
    painter.setFont(Fonts::languageFont(chinese ? FONT_SIZE_MIDDLE : FONT_SIZE_SMALL));
    painter.drawText(QRect(0, 140, 480, 25), Qt::AlignCenter, tr("检测取消中,请等待"));
}
