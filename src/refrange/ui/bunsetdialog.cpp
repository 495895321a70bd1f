/*
 * Offers the two names of the urea item as option buttons and holds the pick as a number in
 * m_name. The constructor builds the buttons first, because load() already marks one of them from
 * the stored setting. Clicks only go through choose(); the setting is written from closeEvent(),
 * which Back reaches through QDialog::close.
 */
#include "refrange/ui/bunsetdialog.h"

#include "config/devicesettingini.h"
#include "refrange/ui/screenparts.h"
#include "refrange/unitchoices.h"
#include "widgets/vxlpushbutton.h"

#include <QCloseEvent>

void BunSetDialog::Form::setupUi(QDialog* dialog)
{
    pushButton_Back = ScreenParts::button(dialog, "pushButton_Back", 7, 4, ScreenParts::kMenu);
    pushButton_BUN = ScreenParts::button(dialog, "pushButton_BUN", 7, 142);
    pushButton_UREA = ScreenParts::button(dialog, "pushButton_UREA", 243, 142);
    QObject::connect(pushButton_Back, &VXLPushButton::clicked, dialog, &QDialog::close);
}

BunSetDialog::BunSetDialog(QWidget* parent) : BaseStyleDialog(parent)
{
    ui.setupUi(this);
    connect(ui.pushButton_BUN, &VXLPushButton::clicked, this, &BunSetDialog::BUN_click);
    connect(ui.pushButton_UREA, &VXLPushButton::clicked, this, &BunSetDialog::UREA_click);
    InitDialog();
    load();
}

BunSetDialog::~BunSetDialog() = default;

void BunSetDialog::InitDialog()
{
    ScreenParts::caption(ui.pushButton_Back, tr("返 回"));
    ScreenParts::caption(ui.pushButton_BUN, QStringLiteral("BUN"));
    ScreenParts::caption(ui.pushButton_UREA, QStringLiteral("UREA"));
}

void BunSetDialog::load()
{
    choose(DeviceSettingIni::Instance()->getBUN());
}

// 0 marks "BUN", 1 "UREA", any other value neither.
void BunSetDialog::choose(int name)
{
    m_name = name;
    ScreenParts::markOption({ui.pushButton_BUN, ui.pushButton_UREA}, name);
}

void BunSetDialog::BUN_click()
{
    choose(0);
}

void BunSetDialog::UREA_click()
{
    choose(1);
}

void BunSetDialog::closeEvent(QCloseEvent* event)
{
    // Runs without a click too: m_name then still holds what load() read, so the same value is
    // handed back, even one that marks neither button.
    UnitChoices::storeUreaName(m_name);
    event->accept();
}
