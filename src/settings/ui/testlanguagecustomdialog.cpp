/*
 * Chooses the stored print type, 1 on the left and 0 on the right; a press only marks the choice,
 * and TwoOptionDialog writes it on closing.
 */
#include "testlanguagecustomdialog.h"

#include "config/devicesettingini.h"
#include "widgets/vxlpushbutton.h"

testLanguageCustomDialog::testLanguageCustomDialog(QWidget* parent)
    : TwoOptionDialog({"etpye", tr("英文"), 1}, {"ctype", tr("中文"), 0}, parent)
{
    connect(leftButton(), &VXLPushButton::clicked, this, &testLanguageCustomDialog::etype_click);
    connect(rightButton(), &VXLPushButton::clicked, this, &testLanguageCustomDialog::ctype_click);
    // Belongs in this constructor, as the base constructor cannot reach readValue() of this class.
    load();
}

int testLanguageCustomDialog::readValue() const
{
    return DeviceSettingIni::Instance()->getPrinttype();
}

void testLanguageCustomDialog::writeValue(int value)
{
    DeviceSettingIni::Instance()->setPrinttype(value);
}

void testLanguageCustomDialog::etype_click()
{
    choose(1);
}

void testLanguageCustomDialog::ctype_click()
{
    choose(0);
}
