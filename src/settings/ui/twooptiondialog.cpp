/*
 * Holds one pending value for a pair of option buttons. The subclass constructor connects the
 * buttons and calls load(); later presses go through choose(), and closeEvent() hands the last
 * value to writeValue().
 */
#include "twooptiondialog.h"

#include "settings/ui/settingspage.h"
#include "widgets/vxlpushbutton.h"

#include <QCloseEvent>

TwoOptionDialog::TwoOptionDialog(const Option& left, const Option& right, QWidget* parent)
    : BaseStyleDialog(parent), m_leftValue(left.value), m_rightValue(right.value)
{
    setWindowTitle(tr("Dialog"));
    pushButton_Back = SettingsPage::menuButton(this, "pushButton_Back", tr("返 回"), 7);
    const QString unmarked = SettingsPage::optionPicture(false);
    m_left = SettingsPage::wideButton(this, left.objectName, unmarked, left.caption, 7, 142);
    m_right = SettingsPage::wideButton(this, right.objectName, unmarked, right.caption, 243, 142);
    connect(pushButton_Back, &VXLPushButton::clicked, this, &QDialog::close);
}

void TwoOptionDialog::load()
{
    // A value that is neither marks neither button.
    choose(readValue());
}

void TwoOptionDialog::choose(int value)
{
    m_value = value;
    // Both buttons are set on each call, so marking one clears the other.
    SettingsPage::markOption(m_left, value == m_leftValue);
    SettingsPage::markOption(m_right, value == m_rightValue);
}

void TwoOptionDialog::closeEvent(QCloseEvent* event)
{
    // load() must have run before this, or the initial 0 would be stored.
    writeValue(m_value);
    event->accept();
}
