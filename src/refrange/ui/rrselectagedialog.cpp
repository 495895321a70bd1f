/*
 * Passes a species on to the range editor together with the age group picked. Both buttons end in
 * edit(), which differs only in the age key it is given; the species and the backup species are
 * held unchanged for as long as the chooser is open, so both groups can be edited one after the
 * other.
 */
#include "refrange/ui/rrselectagedialog.h"

#include "refrange/rangekeys.h"
#include "refrange/ui/rrsetdialog.h"
#include "refrange/ui/screenparts.h"
#include "widgets/vxlpushbutton.h"

#include <utility>

void RRSelectAgeDialog::Form::setupUi(QDialog* dialog)
{
    pushButton_Back = ScreenParts::button(dialog, "pushButton_Back", 7, 4, ScreenParts::kMenu);
    pushButton_young =
        ScreenParts::button(dialog, "pushButton_young", 7, 142, ScreenParts::kButton);
    pushButton_adult =
        ScreenParts::button(dialog, "pushButton_adult", 243, 142, ScreenParts::kButton);
    QObject::connect(pushButton_Back, &VXLPushButton::clicked, dialog, &QDialog::close);
}

RRSelectAgeDialog::RRSelectAgeDialog(QString species, QString backupSpecies, QWidget* parent)
    : BaseStyleDialog(parent), m_species(std::move(species)),
      m_backupSpecies(std::move(backupSpecies))
{
    ui.setupUi(this);
    connect(ui.pushButton_young, &VXLPushButton::clicked, this, &RRSelectAgeDialog::selectyoung);
    connect(ui.pushButton_adult, &VXLPushButton::clicked, this, &RRSelectAgeDialog::selectadult);
    InitDialog();
}

RRSelectAgeDialog::~RRSelectAgeDialog() = default;

void RRSelectAgeDialog::InitDialog()
{
    ScreenParts::caption(ui.pushButton_Back, tr("返 回"));
    ScreenParts::caption(ui.pushButton_young, tr("幼  年"));
    ScreenParts::caption(ui.pushButton_adult, tr("成  年"));
}

void RRSelectAgeDialog::edit(const QString& ageGroup)
{
    // The editor reads its ranges in its constructor and lives only until exec() returns, so
    // opening the same age group again shows what was saved before, not the fields of the earlier
    // editor.
    RRSetDialog editor(m_species, m_backupSpecies, ageGroup, this);
    editor.exec();
}

void RRSelectAgeDialog::selectyoung()
{
    edit(RangeKeys::kYoung);
}

void RRSelectAgeDialog::selectadult()
{
    edit(RangeKeys::kAdult);
}
