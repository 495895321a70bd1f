/*
 * Builds five rate buttons from one table and keeps the choice as a row index. That index is at
 * once the position in kRates, in m_rates and in the handler array, and the number exchanged with
 * DeviceSettingIni. A click changes just the marking and m_rate; storing the rate and reopening
 * the link wait for closeEvent.
 */
#include "baudratedialog.h"

#include "config/devicesettingini.h"
#include "settings/devicelinks.h"
#include "settings/ui/settingspage.h"
#include "widgets/fonts.h"
#include "widgets/vxlpushbutton.h"

#include <QCloseEvent>

#include <array>

namespace {

struct RateButton
{
    const char* name;
    const char* text;
    int x;
    int y;
};

// In Baudrate/rate order.
const RateButton kRates[] = {{"pushButton_115200", "115200", 7, 105},
                             {"pushButton_57600", "57600", 243, 105},
                             {"pushButton_38400", "38400", 7, 152},
                             {"pushButton_19200", "19200", 243, 152},
                             {"pushButton_9600", "9600", 7, 199}};

} // namespace

BaudrateDialog::BaudrateDialog(QWidget* parent) : BaseStyleDialog(parent)
{
    setWindowTitle(tr("Dialog"));
    InitDialog();
    load();
}

void BaudrateDialog::InitDialog()
{
    pushButton_Back = SettingsPage::menuButton(this, "pushButton_Back", tr("返 回"), 7);
    connect(pushButton_Back, &VXLPushButton::clicked, this, &QDialog::close);
    const QFont font = Fonts::font(QStringLiteral("Noto Sans"), SettingsPage::kFontSize);
    for (const RateButton& rate : kRates) {
        auto* button = SettingsPage::wideButton(this, rate.name, SettingsPage::optionPicture(false),
                                                QLatin1String(rate.text), rate.x, rate.y);
        button->setFont(font, false);
        m_rates.append(button);
    }
    // Same order as kRates, since handlers.at(i) serves button i. A sixth row in kRates without a
    // sixth entry here would make at(5) throw.
    const std::array<void (BaudrateDialog::*)(), 5> handlers{
        &BaudrateDialog::click_115200, &BaudrateDialog::click_57600, &BaudrateDialog::click_38400,
        &BaudrateDialog::click_19200, &BaudrateDialog::click_9600};
    for (int i = 0; i < m_rates.size(); ++i)
        connect(m_rates.at(i), &VXLPushButton::clicked, this, handlers.at(i));
}

void BaudrateDialog::load()
{
    // An index outside 0 to 4 marks nothing and is written back as it is.
    choose(DeviceSettingIni::Instance()->getRate());
}

void BaudrateDialog::choose(int index)
{
    m_rate = index;
    // Goes through the whole row each time, so the old mark is cleared with the same call that
    // sets the new one. Index 2 marks 38400 alone.
    for (int i = 0; i < m_rates.size(); ++i)
        SettingsPage::markOption(m_rates.at(i), i == index);
}

void BaudrateDialog::click_115200()
{
    choose(0);
}

void BaudrateDialog::click_57600()
{
    choose(1);
}

void BaudrateDialog::click_38400()
{
    choose(2);
}

void BaudrateDialog::click_19200()
{
    choose(3);
}

void BaudrateDialog::click_9600()
{
    choose(4);
}

void BaudrateDialog::closeEvent(QCloseEvent* event)
{
    // The rate is stored before the link is reopened, so that the new value is in place by then.
    // With no click, m_rate still holds what load() read.
    DeviceSettingIni::Instance()->setRate(m_rate);
    DeviceLinks::reopenPcCable();
    event->accept();
}
