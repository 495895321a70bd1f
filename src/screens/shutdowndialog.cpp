/*
 * Shows the request to switch the power off and runs the closing sequence behind it. shutdown()
 * first settles the device, then forces the screen out, and last hands control to a wait function
 * registered in the home services.
 */
#include "shutdowndialog.h"

#include "config/interfacelanguage.h"
#include "platform/clock.h"
#include "shell/homeservices.h"
#include "shell/powerdown.h"
#include "widgets/fonts.h"
#include "widgets/vxlpushbutton.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QPainter>

ShutDownDialog::ShutDownDialog(QWidget* parent)
    : QWidget(parent), label(new QLabel(this)),
      m_background(VXLPushButton::picture(QStringLiteral(":/images_43/shutdown.png")))
{
    setObjectName(QStringLiteral("ShutDownDialog"));
    resize(480, 272);
    setWindowTitle(QStringLiteral("Form"));
    move(0, 0);
    setWindowFlags(Qt::FramelessWindowHint);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(0, 121, 480, 30);
    label->setAlignment(Qt::AlignCenter);
    // The ink of the screens: the power-off picture is a light one.
    QPalette ink = label->palette();
    ink.setColor(QPalette::WindowText, QColor(0x1E, 0x2A, 0x35));
    label->setPalette(ink);
    const bool chinese = InterfaceLanguage::current() == InterfaceLanguage::CH;
    label->setFont(Fonts::languageFont(chinese ? FONT_SIZE_CH : FONT_SIZE_EN));
    label->setText(tr("请关闭电源"));
}

void ShutDownDialog::shutdown()
{
    qDebug() << "Analyzer close";
    PowerDown::settle();
    Clock::sleep(SETTLE_MS);
    // The wait below may never give control back to the event loop, so the screen is brought to
    // the front and painted at once, and pending events are handled now.
    raise();
    repaint();
    QCoreApplication::processEvents();
    // The wait is a replaceable hook. If none is registered, only a warning is logged and
    // shutdown() returns.
    const auto& awaitPowerCut = HomeServices::instance().awaitPowerCut;
    if (awaitPowerCut)
        awaitPowerCut();
    else
        qWarning() << "no power-off wait registered";
}

void ShutDownDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_background);
}
