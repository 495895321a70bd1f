/*
 * Builds a ring of numbered buttons and checks that they are touched in ascending order. Each
 * button's click goes through one signal mapper, which turns it into the button's number for
 * buttonClicked(). The only progress kept is the next number expected, and both a wrong touch and
 * a finished round set it back to 1. A wrong touch leads through offsetFound() to calibration,
 * while the last button opens the factory screen on top of this dialog.
 */
#include "touchscreentestdialog.h"

#include "netsetdialog.h"

#include "config/devicesettingini.h"
#include "settings/touchcalibration.h"
#include "widgets/fonts.h"
#include "widgets/messageprompt.h"
#include "widgets/tscalibratedialog.h"
#include "widgets/vxlpushbutton.h"

#include <QPushButton>
#include <QSignalMapper>

namespace {

// The table steps by 52 to 55 pixels, so neighbouring buttons stay 2 to 5 pixels apart. The
// farthest one, at (423, 220), ends at (473, 270), still inside the 480 x 272 dialog.
constexpr int kButtonSize = 50;

// Clockwise from the top-left corner; button n is element n - 1.
const QPoint kButtonPositions[TouchScreenTestDialog::BUTTON_COUNT] = {
    {0, 0},     {53, 0},    {106, 0},   {159, 0},   {212, 0},   {265, 0},   {318, 0},   {370, 0},
    {423, 0},   {423, 55},  {423, 110}, {423, 165}, {423, 220}, {370, 220}, {318, 220}, {265, 220},
    {212, 220}, {159, 220}, {106, 220}, {53, 220},  {0, 220},   {0, 165},   {0, 110},   {0, 55},
};

} // namespace

TouchScreenTestDialog::TouchScreenTestDialog(QWidget* parent)
    : QDialog(parent), m_mapper(new QSignalMapper(this)),
      pushButton_touchscreen(new VXLPushButton(this)), pushButton_back(new QPushButton(this))
{
    setObjectName(QStringLiteral("TouchScreenTestDialog"));
    resize(480, 272);
    setWindowTitle(tr("Dialog"));
    // The selector matches the object name set above, so the two must change together. It also
    // keeps the background off the child buttons.
    setStyleSheet(QStringLiteral("QDialog#TouchScreenTestDialog{background-image: "
                                 "url(:/images_43/mainwindow_background.png);}"));
    setWindowFlags(Qt::FramelessWindowHint);
    move(0, 0);
    connect(m_mapper, &QSignalMapper::mappedInt, this, &TouchScreenTestDialog::buttonClicked);

    pushButton_touchscreen->setObjectName(QStringLiteral("pushButton_touchscreen"));
    pushButton_touchscreen->setPicName(QStringLiteral(":/images_43/button"));
    pushButton_touchscreen->move(165, 90);
    pushButton_touchscreen->setText(tr("触摸屏校准"));
    pushButton_touchscreen->setFont(
        Fonts::font(QStringLiteral("Noto Sans SC,Noto Sans"), FONT_SIZE_CH), false);
    connect(pushButton_touchscreen, &VXLPushButton::clicked, this,
            &TouchScreenTestDialog::calibratetouchscreen);

    pushButton_back->setObjectName(QStringLiteral("pushButton_back"));
    pushButton_back->setGeometry(200, 160, 90, 31);
    pushButton_back->setText(tr("返回"));
    pushButton_back->setFont(Fonts::font(QStringLiteral("微软雅黑"), 15));
    connect(pushButton_back, &QPushButton::clicked, this, &QDialog::close);

    for (int number = 1; number <= BUTTON_COUNT; ++number) {
        auto* button = new QPushButton(QString::number(number), this);
        button->setObjectName(QStringLiteral("pushButton%1").arg(number));
        button->setGeometry(QRect(buttonPosition(number), QSize(kButtonSize, kButtonSize)));
        button->setFont(Fonts::font(QStringLiteral("Noto Sans"), FONT_SIZE_EN));
        m_mapper->setMapping(button, number);
        // map() has overloads, so the one without arguments is picked; it finds the number by the
        // sending button, which needs the mapping set just before.
        connect(button, &QPushButton::clicked, m_mapper, qOverload<>(&QSignalMapper::map));
    }
}

TouchScreenTestDialog::~TouchScreenTestDialog() = default;

QPoint TouchScreenTestDialog::buttonPosition(int number)
{
    // Any other number gives (0, 0), which is also the corner of button 1.
    return number >= 1 && number <= BUTTON_COUNT ? kButtonPositions[number - 1] : QPoint();
}

void TouchScreenTestDialog::buttonClicked(int number)
{
    // With 5 expected, a touch on 7 ends the round. So does a touch on 1, which does not count as
    // the start of a new round.
    if (number != m_expected) {
        offsetFound();
        return;
    }
    if (number != BUTTON_COUNT) {
        m_expected = number + 1;
        return;
    }
    // Reset before the factory screen runs, so a return to this dialog starts a fresh round.
    m_expected = 1;
    DeviceSettingIni::Instance()->setdebug(1);
    auto* factory = new netsetDialog(this);
    connect(factory, &netsetDialog::exitnetdialog, this, &QWidget::close);
    factory->exec();
    factory->deleteLater();
}

void TouchScreenTestDialog::offsetFound()
{
    m_expected = 1;
    // Accepting here leads to the second question in calibratetouchscreen(), so calibration starts
    // only after both are accepted.
    if (MessagePrompt::show(tr("触摸存在偏移，请重新校准！"), 2) == QDialog::Accepted)
        calibratetouchscreen();
}

void TouchScreenTestDialog::calibratetouchscreen()
{
    if (MessagePrompt::show(tr("开始进行屏幕校准？"), 2) != QDialog::Accepted)
        return;
    TouchCalibration::startReading();
    auto* calibration = new TsCalibrateDialog(true, this);
    calibration->exec();
    // The dialog is a child of this one and would otherwise stay allocated until this one is
    // destroyed.
    calibration->deleteLater();
}
