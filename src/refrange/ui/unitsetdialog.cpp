/*
 * Builds a small menu screen whose two feature buttons each open a further unit screen through
 * ScreenParts::runScreen; this dialog itself reads and writes no unit setting.
 */
#include "refrange/ui/unitsetdialog.h"

#include "refrange/ui/allunitsetdialog.h"
#include "refrange/ui/screenparts.h"
#include "refrange/ui/singleunitsetdialog.h"
#include "widgets/vxlpushbutton.h"

void UnitSetDialog::Form::setupUi(QDialog* dialog)
{
    pushButton_Back = ScreenParts::button(dialog, "pushButton_Back", 7, 4, ScreenParts::kMenu);
    pushButton_all = ScreenParts::button(dialog, "pushButton_all", 7, 142, ScreenParts::kButton);
    pushButton_single =
        ScreenParts::button(dialog, "pushButton_single", 243, 142, ScreenParts::kButton);
    QObject::connect(pushButton_Back, &VXLPushButton::clicked, dialog, &QDialog::close);
}

UnitSetDialog::UnitSetDialog(QWidget* parent) : BaseStyleDialog(parent)
{
    // Comes first because the connects below and InitDialog use the button pointers, which are
    // null until setupUi has created the widgets.
    ui.setupUi(this);
    connect(ui.pushButton_all, &VXLPushButton::clicked, this, &UnitSetDialog::Set_All);
    connect(ui.pushButton_single, &VXLPushButton::clicked, this, &UnitSetDialog::Set_Single);
    InitDialog();
}

UnitSetDialog::~UnitSetDialog() = default;

void UnitSetDialog::InitDialog()
{
    // Captions are set apart from creation and go through tr(), so the text shown follows the
    // translator installed when the dialog is built.
    ScreenParts::caption(ui.pushButton_Back, tr("返 回"));
    ScreenParts::caption(ui.pushButton_all, tr("所有项目"));
    ScreenParts::caption(ui.pushButton_single, tr("特殊项目"));
}

void UnitSetDialog::Set_All()
{
    ScreenParts::runScreen<AllUnitSetDialog>(this);
}

void UnitSetDialog::Set_Single()
{
    ScreenParts::runScreen<SingleUnitSetDialog>(this);
}
