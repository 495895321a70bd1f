/*
 * Lets the operator pick the unit of the enzymes or of uric acid, depending on the kind given at
 * construction. The stored unit is loaded into a member and its option marked; a press changes
 * only the member and the mark. closeEvent then hands the member to UnitChoices, so presses before
 * the last one leave no trace in the settings.
 */
#include "refrange/ui/specialunitsetdialog.h"

#include "config/devicesettingini.h"
#include "refrange/ui/screenparts.h"
#include "refrange/unitchoices.h"
#include "widgets/vxlpushbutton.h"

#include <QCloseEvent>

void SpecialUnitSetDialog::Form::setupUi(QDialog* dialog)
{
    pushButton_Back = ScreenParts::button(dialog, "pushButton_Back", 7, 4, ScreenParts::kMenu);
    // The options are made without a picture; load() gives them one when it marks the current
    // choice.
    type1 = ScreenParts::button(dialog, "type1", 7, 129);
    type2 = ScreenParts::button(dialog, "type2", 243, 129);
    type3 = ScreenParts::button(dialog, "type3", 7, 176);
    QObject::connect(pushButton_Back, &VXLPushButton::clicked, dialog, &QDialog::close);
}

SpecialUnitSetDialog::SpecialUnitSetDialog(int kind, QWidget* parent)
    : BaseStyleDialog(parent), m_kind(kind)
{
    ui.setupUi(this);
    connect(ui.type1, &VXLPushButton::clicked, this, &SpecialUnitSetDialog::type1_click);
    connect(ui.type2, &VXLPushButton::clicked, this, &SpecialUnitSetDialog::type2_click);
    connect(ui.type3, &VXLPushButton::clicked, this, &SpecialUnitSetDialog::type3_click);
    InitDialog();
    load();
}

SpecialUnitSetDialog::~SpecialUnitSetDialog() = default;

void SpecialUnitSetDialog::InitDialog()
{
    ScreenParts::caption(ui.pushButton_Back, tr("返 回"));
    if (m_kind == Enzymes) {
        ScreenParts::caption(ui.type1, QStringLiteral("U/L"));
        ScreenParts::caption(ui.type2, QStringLiteral("μkat/L"));
        // Two options need a single row, so they move from y 129 to 142 and the third is hidden.
        ui.type1->move(POS_TYPE1_X, POS_TYPE_Y);
        ui.type2->move(POS_TYPE2_X, POS_TYPE_Y);
        ui.type3->hide();
        return;
    }
    ScreenParts::caption(ui.type1, QStringLiteral("μmol/L"));
    ScreenParts::caption(ui.type2, QStringLiteral("mg/dL"));
    ScreenParts::caption(ui.type3, QStringLiteral("mmol/L"));
}

// The option marked follows the stored value: for the enzymes 0 marks U/L
// and any other value ukat/L; for uric acid 1, 2 and 3 mark their unit and
// 0 (the unit system's unit) marks none.
void SpecialUnitSetDialog::load()
{
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    if (m_kind == Enzymes) {
        m_enzymes = settings->getEnzymes();
        ScreenParts::markOption({ui.type1, ui.type2}, m_enzymes == 0 ? 0 : 1);
        return;
    }
    m_uricAcid = settings->getUA();
    // Taken before a press can change the unit, because closeEvent passes both the new choice and
    // the unit that was in force at opening.
    m_uricAcidAtOpening = UnitChoices::uricAcidInForce();
    ScreenParts::markOption({ui.type1, ui.type2, ui.type3}, m_uricAcid - 1);
}

// `option` counts from 1: the enzyme units are 0 and 1, the uric-acid units 1 to 3.
void SpecialUnitSetDialog::choose(int option)
{
    if (m_kind == Enzymes) {
        // The stored number and the option's index are the same here: a press on the second button
        // gives option 2, stores 1 and marks index 1.
        m_enzymes = option - 1;
        ScreenParts::markOption({ui.type1, ui.type2}, m_enzymes);
        return;
    }
    m_uricAcid = option;
    ScreenParts::markOption({ui.type1, ui.type2, ui.type3}, option - 1);
}

void SpecialUnitSetDialog::type1_click()
{
    choose(1);
}

void SpecialUnitSetDialog::type2_click()
{
    choose(2);
}

void SpecialUnitSetDialog::type3_click()
{
    // The enzymes have no third unit; choose(3) would set m_enzymes to 2, which matches no option.
    if (m_kind == UricAcid)
        choose(3);
}

void SpecialUnitSetDialog::closeEvent(QCloseEvent* event)
{
    // This also runs when nothing was pressed, and then passes on the value that load() read. The
    // members must therefore hold the stored unit before the screen can close.
    if (m_kind == Enzymes)
        UnitChoices::storeEnzymeUnit(m_enzymes);
    else if (m_kind == UricAcid)
        UnitChoices::storeUricAcidUnit(m_uricAcid, m_uricAcidAtOpening);
    event->accept();
}
