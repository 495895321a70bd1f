/*
 * Offers two buttons, one for the enzymes and one for uric acid, and opens the same unit screen
 * for either with a different kind. It stores nothing itself: the screen it opens keeps the
 * choice.
 */
#include "refrange/ui/singleunitsetdialog.h"

#include "refrange/ui/screenparts.h"
#include "refrange/ui/specialunitsetdialog.h"
#include "widgets/fonts.h"
#include "widgets/vxlpushbutton.h"

// The buttons become children of the dialog, which deletes them; the form only points to them.
void SingleUnitSetDialog::Form::setupUi(QDialog* dialog)
{
    pushButton_Back = ScreenParts::button(dialog, "pushButton_Back", 7, 4, ScreenParts::kMenu);
    pushButton_Enzymes =
        ScreenParts::button(dialog, "pushButton_Enzymes", 7, 142, ScreenParts::kButton);
    pushButton_UA = ScreenParts::button(dialog, "pushButton_UA", 243, 142, ScreenParts::kButton);
    QObject::connect(pushButton_Back, &VXLPushButton::clicked, dialog, &QDialog::close);
}

SingleUnitSetDialog::SingleUnitSetDialog(QWidget* parent) : BaseStyleDialog(parent)
{
    // This has to come first, since the connections and captions below use the pointers it fills.
    ui.setupUi(this);
    connect(ui.pushButton_Enzymes, &VXLPushButton::clicked, this,
            &SingleUnitSetDialog::Set_Enzymes);
    connect(ui.pushButton_UA, &VXLPushButton::clicked, this, &SingleUnitSetDialog::Set_UA);
    InitDialog();
}

SingleUnitSetDialog::~SingleUnitSetDialog() = default;

void SingleUnitSetDialog::InitDialog()
{
    ScreenParts::caption(ui.pushButton_Back, tr("返 回"));
    // Two lines of the caption size do not fit the 44-pixel button.
    ui.pushButton_Enzymes->setText(QStringLiteral("ALP ALT AMY AST\nCK GGT LPS LDH"));
    ui.pushButton_Enzymes->setFont(Fonts::languageFont(ENZYMES_FONT_SIZE), false);
    ScreenParts::caption(ui.pushButton_UA, QStringLiteral("UA"));
}

void SingleUnitSetDialog::Set_Enzymes()
{
    // The call blocks until the unit screen closes, so its unit is already stored when this
    // returns.
    ScreenParts::runScreen<SpecialUnitSetDialog>(SpecialUnitSetDialog::Enzymes, this);
}

void SingleUnitSetDialog::Set_UA()
{
    ScreenParts::runScreen<SpecialUnitSetDialog>(SpecialUnitSetDialog::UricAcid, this);
}
