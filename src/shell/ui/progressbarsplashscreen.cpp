#include "progressbarsplashscreen.h"

#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "widgets/fonts.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QPainter>
#include <QWindow>

namespace {

constexpr int kStages = 9;
constexpr int kScreenWidth = 480;
constexpr int kScreenHeight = 272;
constexpr int kExposeWaitMs = 1000;

QString brandPicture()
{
    if (DeviceSettingIni::Instance()->getMachinetype() != 0)
        return QStringLiteral(":/images_43/initbackground_oem.png");
    if (InterfaceLanguage::current() == InterfaceLanguage::CH)
        return QStringLiteral(":/images_43/initbackground.png");
    return QStringLiteral(":/images_43/initbackground_other.png");
}

bool chinese()
{
    return InterfaceLanguage::current() == InterfaceLanguage::CH;
}

void drawLine(QPainter& painter, int y, const QColor& colour, int chineseSize, int otherSize,
              const QString& text)
{
    painter.setPen(colour);
    painter.setFont(Fonts::languageFont(chinese() ? chineseSize : otherSize));
    painter.drawText(QRect(ProgressBarSplashScreen::PIC_POS_X1, y,
                           ProgressBarSplashScreen::PIC_WIDTH, ProgressBarSplashScreen::PIC_HEIGHT),
                     Qt::AlignCenter, text);
}

} // namespace

// The brand picture fills the whole splash, so it is the splash's own
// picture: a background under it would be decoded and drawn only to be
// covered at once, before anything else of the start is shown.
ProgressBarSplashScreen::ProgressBarSplashScreen()
    : QSplashScreen(QPixmap(brandPicture())),
      m_progressImage(QStringLiteral(":/images_43/progressbar.png"))
{
    // A brand picture that cannot be read shows nothing in its place.
    if (pixmap().isNull())
        resize(kScreenWidth, kScreenHeight);
}

ProgressBarSplashScreen::~ProgressBarSplashScreen() = default;

void ProgressBarSplashScreen::setCurProcess(SplashScreen_Process stage)
{
    m_stage = stage;
    qDebug() << "splash stage" << stage;
    QWidget::repaint();
}

void ProgressBarSplashScreen::setWarmingPercent(const double& fraction)
{
    m_progress = fraction;
    QWidget::repaint();
}

void ProgressBarSplashScreen::showNow()
{
    show();
    QDeadlineTimer deadline(kExposeWaitMs);
    while (!(windowHandle() && windowHandle()->isExposed()) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
}

void ProgressBarSplashScreen::paintEvent(QPaintEvent* event)
{
    if (m_stage != SplashStage3)
        m_progress = static_cast<double>(m_stage) / kStages;
    QPainter painter(this);
    const int w = m_progressImage.width();
    const int h = m_progressImage.height();
    // The lower half is the filled bar, the upper half the empty one: the
    // empty look covers the bar right of x.
    painter.drawPixmap(PIC_POS_X1, PIC_POS_Y1, w, h / 2, m_progressImage, 0, h / 2, w, h / 2);
    const int x = static_cast<int>(w * m_progress);
    painter.drawPixmap(x, PIC_POS_Y1, m_progressImage, x, 0, w - x, h / 2);
    drawTexts(painter);
    painter.end();
    QSplashScreen::paintEvent(event);
}

void ProgressBarSplashScreen::drawTexts(QPainter& painter)
{
    if (m_stage == SplashStage3) {
        drawLine(painter, PIC_POS_Y2, Qt::white, 16, 12,
                 tr("环境温度较低时，系统升温时间会延长。"));
        drawLine(painter, PIC_POS_Y1, Qt::black, 19, 17, tr("系统升温中..."));
    } else {
        drawLine(painter, PIC_POS_Y1, Qt::black, 19, 17, tr("系统自检中..."));
    }
}
