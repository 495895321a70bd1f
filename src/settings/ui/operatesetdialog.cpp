/*
 * Keeps three prompt flags in memory while their switches are pressed and saves them together on
 * closing. The constructor builds the buttons, loads the flags from DeviceSettingIni and sets each
 * switch's picture from its flag. A press goes through toggle(), which changes the flag and then
 * the picture. Nothing is stored until closeEvent() writes the flags back.
 */
#include "operatesetdialog.h"

#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "widgets/fonts.h"
#include "widgets/vxlpushbutton.h"

#include <QCloseEvent>

namespace {

const QString kOff = QStringLiteral(":/images_43/pushbuttonoption");
const QString kOn = QStringLiteral(":/images_43/pushbuttonoption_ok");

// Every switch starts with the off picture; the constructor replaces it through showFlag() once
// the flags are loaded.
VXLPushButton* switchButton(QWidget* parent, const char* name, const QString& text, int x, int y)
{
    auto* button = VXLPushButton::captioned(parent, kOff, text, QPoint(x, y),
                                            OperateSetDialog::FONT_SIZE_MIDDLE);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

OperateSetDialog::OperateSetDialog(QWidget* parent)
    : BaseStyleDialog(parent), m_backText(tr("返 回"))
{
    setWindowTitle(tr("Dialog"));
    pushButton_Back = VXLPushButton::captioned(this, QStringLiteral(":/images_43/menu"), m_backText,
                                               QPoint(7, 4), FONT_SIZE_MIDDLE);
    pushButton_Back->setObjectName(QStringLiteral("pushButton_Back"));
    pushButton_bluefilm = switchButton(this, "pushButton_bluefilm", tr("撕蓝膜提示"), 7, 129);
    pushButton_waterbox = switchButton(this, "pushButton_waterbox", tr("水盒盘提示"), 243, 129);
    pushButton_swatchtype = switchButton(this, "pushButton_swatchtype", tr("样本离心提示"), 7, 176);
    // Back has to close the window, because closeEvent() is where the flags are saved.
    connect(pushButton_Back, &VXLPushButton::clicked, this, &QDialog::close);
    connect(pushButton_bluefilm, &VXLPushButton::clicked, this, &OperateSetDialog::bluefilm_click);
    connect(pushButton_waterbox, &VXLPushButton::clicked, this, &OperateSetDialog::waterbox_click);
    connect(pushButton_swatchtype, &VXLPushButton::clicked, this,
            &OperateSetDialog::swatchtype_click);
    // With any language but 1 the third switch is hidden and the other two move down from y 129 to
    // 142. The hidden switch's flag is still loaded and goes back unchanged on closing.
    if (InterfaceLanguage::current() != 1) {
        pushButton_swatchtype->hide();
        pushButton_bluefilm->move(POS_X1, POS_Y);
        pushButton_waterbox->move(POS_X2, POS_Y);
    }
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    m_bluefilm = settings->getBluefilmPrompt();
    // m_paneltype is the flag behind pushButton_waterbox, although the names differ; display and
    // toggling use them as a pair.
    m_paneltype = settings->getPanelTypeHelpIsNeed();
    m_swatchtype = settings->getSwatchtype();
    showFlag(m_bluefilm, pushButton_bluefilm);
    showFlag(m_paneltype, pushButton_waterbox);
    showFlag(m_swatchtype, pushButton_swatchtype);
}

void OperateSetDialog::showFlag(int flag, VXLPushButton* button)
{
    // The sense is inverted: 0 means the prompt is shown and gives kOn, any other value gives
    // kOff.
    button->setPicName(flag == 0 ? kOn : kOff);
}

void OperateSetDialog::toggle(int& flag, VXLPushButton* button)
{
    flag = flag == 1 ? 0 : 1;
    showFlag(flag, button);
}

void OperateSetDialog::bluefilm_click()
{
    toggle(m_bluefilm, pushButton_bluefilm);
}

void OperateSetDialog::waterbox_click()
{
    toggle(m_paneltype, pushButton_waterbox);
}

void OperateSetDialog::swatchtype_click()
{
    toggle(m_swatchtype, pushButton_swatchtype);
}

void OperateSetDialog::closeEvent(QCloseEvent* event)
{
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    settings->setPanelTypeHelpIsNeed(m_paneltype);
    settings->setBluefilmPrompt(m_bluefilm);
    settings->setSwatchtype(m_swatchtype);
    event->accept();
}
