/*
 * Shows the two unit systems as a pair of option buttons and holds the pick in m_unitType while
 * the screen is open. load() fills it from the stored setting and a click replaces it, both
 * through choose(), so the value and the marked button change together. Back closes the dialog,
 * and closeEvent() hands the value on.
 */
#include "refrange/ui/allunitsetdialog.h"

#include "config/devicesettingini.h"
#include "refrange/ui/screenparts.h"
#include "refrange/unitchoices.h"
#include "refrange/unitconversion.h"
#include "widgets/vxlpushbutton.h"

#include <QCloseEvent>

void AllUnitSetDialog::Form::setupUi(QDialog* dialog)
{
    pushButton_Back = ScreenParts::button(dialog, "pushButton_Back", 7, 4, ScreenParts::kMenu);
    english = ScreenParts::button(dialog, "english", 7, 142);
    international = ScreenParts::button(dialog, "international", 243, 142);
    QObject::connect(pushButton_Back, &VXLPushButton::clicked, dialog, &QDialog::close);
}

AllUnitSetDialog::AllUnitSetDialog(QWidget* parent) : BaseStyleDialog(parent)
{
    ui.setupUi(this);
    connect(ui.english, &VXLPushButton::clicked, this, &AllUnitSetDialog::english_click);
    connect(ui.international, &VXLPushButton::clicked, this,
            &AllUnitSetDialog::international_click);
    InitDialog();
    load();
}

AllUnitSetDialog::~AllUnitSetDialog() = default;

void AllUnitSetDialog::InitDialog()
{
    ScreenParts::caption(ui.pushButton_Back, tr("返 回"));
    ScreenParts::caption(ui.english, tr("英式单位"));
    ScreenParts::caption(ui.international, tr("国际单位"));
}

void AllUnitSetDialog::load()
{
    choose(DeviceSettingIni::Instance()->getUnittype());
}

void AllUnitSetDialog::choose(int unitType)
{
    m_unitType = unitType;
    // The index follows the order of the list: 0 marks english, 1 international. Whatever isSI()
    // does not take as SI marks english, while m_unitType keeps the value as given.
    ScreenParts::markOption({ui.english, ui.international}, UnitConversion::isSI(unitType) ? 1 : 0);
}

void AllUnitSetDialog::english_click()
{
    choose(UnitConversion::Conventional);
}

void AllUnitSetDialog::international_click()
{
    choose(UnitConversion::SI);
}

void AllUnitSetDialog::closeEvent(QCloseEvent* event)
{
    UnitChoices::storeUnitSystem(m_unitType);
    event->accept();
}
