#include "soundsetdialog.h"

#include "config/devicesettingini.h"
#include "instrument/spidatathread.h"
#include "platform/clock.h"
#include "widgets/vxlpushbutton.h"

namespace {

constexpr unsigned long kBeeperRegister = 0x0F;

} // namespace

SoundSetDialog::SoundSetDialog(QWidget* parent)
    : TwoOptionDialog({"sound_quiet", tr("静音"), 0}, {"sound_volume", tr("提示音"), 1}, parent)
{
    connect(leftButton(), &VXLPushButton::clicked, this, &SoundSetDialog::quiet_click);
    connect(rightButton(), &VXLPushButton::clicked, this, &SoundSetDialog::volume_click);
    load();
    m_spi = SPIdataThread::Instance();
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
    unsigned char word[4];
    SPIdataThread::ulong2array(kBeeperRegister << 16, word);
    word[3] = 1;
    m_spi->writeMySPI(word);
    Clock::sleep(300);
    word[3] = 0;
    m_spi->writeMySPI(word);
}
