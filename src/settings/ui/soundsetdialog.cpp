/*
 * Stores 0 or 1 as the device volume through TwoOptionDialog: a press only marks the choice, and
 * the base writes it when the page closes.
 */
#include "soundsetdialog.h"

#include "config/devicesettingini.h"
#include "settings/devicelinks.h"
#include "widgets/vxlpushbutton.h"

SoundSetDialog::SoundSetDialog(QWidget* parent)
    : TwoOptionDialog({"sound_quiet", tr("静音"), 0}, {"sound_volume", tr("提示音"), 1}, parent)
{
    connect(leftButton(), &VXLPushButton::clicked, this, &SoundSetDialog::quiet_click);
    connect(rightButton(), &VXLPushButton::clicked, this, &SoundSetDialog::volume_click);
    // Must run here, since readValue() is still pure virtual while the base is being constructed.
    load();
}

int SoundSetDialog::readValue() const
{
    return DeviceSettingIni::Instance()->getVolume();
}

void SoundSetDialog::writeValue(int value)
{
    DeviceSettingIni::Instance()->setVolume(value);
}

void SoundSetDialog::quiet_click()
{
    choose(0);
}

void SoundSetDialog::volume_click()
{
    choose(1);
    // Sounds at once, before the 1 is stored.
    DeviceLinks::sampleTone();
}
