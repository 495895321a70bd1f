/*
 * Chooses which sample types are offered, with whole blood fixed and serum and plasma switchable.
 * InitDialog() creates the buttons and load() then marks them from the stored settings, so the two
 * must run in that order. Clicks change the flags in memory, and closeEvent() writes the selection
 * back.
 */
#include "sampletypeselectdialog.h"

#include "config/devicesettingini.h"
#include "settings/ui/settingspage.h"
#include "widgets/vxlpushbutton.h"

#include <QCloseEvent>

SampleTypeSelectDialog::SampleTypeSelectDialog(QWidget* parent) : BaseStyleDialog(parent)
{
    setWindowTitle(tr("Dialog"));
    InitDialog();
    load();
}

void SampleTypeSelectDialog::InitDialog()
{
    using SettingsPage::optionPicture;
    using SettingsPage::wideButton;
    pushButton_Back = SettingsPage::menuButton(this, "pushButton_Back", tr("返 回"), 7);
    wholeblood = wideButton(this, "wholeblood", optionPicture(true), tr("全血"), 7, 129);
    serum = wideButton(this, "serum", optionPicture(false), tr("血清"), 243, 129);
    plasma = wideButton(this, "plasma", optionPicture(false), tr("血浆"), 7, 176);
    connect(pushButton_Back, &VXLPushButton::clicked, this, &QDialog::close);
    connect(wholeblood, &VXLPushButton::clicked, this, &SampleTypeSelectDialog::wholeblood_click);
    connect(serum, &VXLPushButton::clicked, this, &SampleTypeSelectDialog::serum_click);
    connect(plasma, &VXLPushButton::clicked, this, &SampleTypeSelectDialog::plasma_click);
}

void SampleTypeSelectDialog::load()
{
    const SampleTypeSelect stored = DeviceSettingIni::Instance()->getSampleTypeSelect();
    m_serum = stored.Serum;
    m_plasma = stored.Plasma;
    // Marked without looking at the stored value, as this option cannot be switched off.
    SettingsPage::markOption(wholeblood, true);
    SettingsPage::markOption(serum, m_serum == 1);
    SettingsPage::markOption(plasma, m_plasma == 1);
}

void SampleTypeSelectDialog::toggle(int& flag, VXLPushButton* button)
{
    // Here 1 means on. Any other value counts as off, so a stored 2 is shown unmarked and the
    // first press makes it 1.
    flag = flag == 1 ? 0 : 1;
    SettingsPage::markOption(button, flag == 1);
}

void SampleTypeSelectDialog::wholeblood_click()
{
    // Whole blood is always offered.
}

void SampleTypeSelectDialog::serum_click()
{
    toggle(m_serum, serum);
}

void SampleTypeSelectDialog::plasma_click()
{
    toggle(m_plasma, plasma);
}

void SampleTypeSelectDialog::closeEvent(QCloseEvent* event)
{
    // Runs on every close, Back included, and writes the selection even when nothing was pressed.
    SampleTypeSelect chosen;
    chosen.WholeBlood = m_wholeBlood;
    chosen.Serum = m_serum;
    chosen.Plasma = m_plasma;
    DeviceSettingIni::Instance()->setSampleTypeSelect(chosen);
    event->accept();
}
