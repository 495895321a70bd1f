/*
 * Serves as the menu of the species settings: four buttons each open a screen of their own, and a
 * fifth restores the factory ranges on the spot. The opened screens run modally and are scheduled
 * for deletion when they return, so this dialog keeps no pointer to them and takes no result from
 * them. The restore runs in the slot itself, between a question and a message that tells how it
 * went.
 */
#include "refrange/ui/speciessetdialog.h"

#include "refrange/referencerangeinterface.h"
#include "refrange/ui/rrselectvarietydialog.h"
#include "refrange/ui/screenparts.h"
#include "refrange/ui/selectcommontypedialog.h"
#include "refrange/ui/speciesadddialog.h"
#include "refrange/ui/speciesdeldialog.h"
#include "widgets/mymessagebox.h"
#include "widgets/pleasewaitwidget.h"
#include "widgets/vxlpushbutton.h"

#include <QCoreApplication>

void SpeciesSetDialog::Form::setupUi(QDialog* dialog)
{
    using ScreenParts::button;
    using ScreenParts::kButton;
    // Two columns start at x 7 and 243, and the rows are 47 apart (105, 152, 199), which leaves 3
    // pixels between buttons 44 high.
    pushButton_Back = button(dialog, "pushButton_Back", 7, 4, ScreenParts::kMenu);
    pushButton_addspecies = button(dialog, "pushButton_addspecies", 7, 105, kButton);
    pushButton_delspecies = button(dialog, "pushButton_delspecies", 243, 105, kButton);
    pushButton_restore = button(dialog, "pushButton_restore", 7, 152, kButton);
    pushButton_referencerange = button(dialog, "pushButton_referencerange", 243, 152, kButton);
    pushButton_commonType = button(dialog, "pushButton_commonType", 7, 199, kButton);
    QObject::connect(pushButton_Back, &VXLPushButton::clicked, dialog, &QDialog::close);
}

SpeciesSetDialog::SpeciesSetDialog(QWidget* parent) : BaseStyleDialog(parent)
{
    // The connections and captions that follow need the buttons this creates.
    ui.setupUi(this);
    connect(ui.pushButton_addspecies, &VXLPushButton::clicked, this, &SpeciesSetDialog::addspecies);
    connect(ui.pushButton_delspecies, &VXLPushButton::clicked, this, &SpeciesSetDialog::delspecies);
    connect(ui.pushButton_restore, &VXLPushButton::clicked, this,
            &SpeciesSetDialog::restorefactoryset);
    connect(ui.pushButton_referencerange, &VXLPushButton::clicked, this,
            &SpeciesSetDialog::referencerange);
    connect(ui.pushButton_commonType, &VXLPushButton::clicked, this,
            &SpeciesSetDialog::slots_commonType);
    InitDialog();
}

SpeciesSetDialog::~SpeciesSetDialog() = default;

void SpeciesSetDialog::InitDialog()
{
    ScreenParts::caption(ui.pushButton_Back, tr("返 回"));
    ScreenParts::caption(ui.pushButton_addspecies, tr("增加种类"));
    ScreenParts::caption(ui.pushButton_delspecies, tr("删除种类"));
    ScreenParts::caption(ui.pushButton_restore, tr("恢复出厂值"));
    ScreenParts::caption(ui.pushButton_referencerange, tr("参考范围"));
    ScreenParts::caption(ui.pushButton_commonType, tr("常用种类"));
}

void SpeciesSetDialog::addspecies()
{
    // Blocks until the adding screen closes; the argument is the new screen's parent, here and in
    // the slots below.
    ScreenParts::runScreen<SpeciesAddDialog>(this);
}

void SpeciesSetDialog::delspecies()
{
    ScreenParts::runScreen<SpeciesDelDialog>(this);
}

void SpeciesSetDialog::referencerange()
{
    ScreenParts::runScreen<RRSelectVarietyDialog>(this);
}

void SpeciesSetDialog::slots_commonType()
{
    ScreenParts::runScreen<SelectCommonTypeDialog>(this);
}

void SpeciesSetDialog::restorefactoryset()
{
    myMessageBox question(tr("恢复出厂设置将重置所有种类"), 2, QString(), nullptr);
    // Only the answer 1 goes on; with any other nothing has been touched yet.
    if (question.exec() != 1)
        return;
    auto* wait = new PleaseWaitWidget(tr("恢复中"), 0, nullptr);
    wait->show();
    // The event pass below also delivers pending input, so Back is taken away first: a tap on it
    // could otherwise close this dialog in the middle of the restore.
    ui.pushButton_Back->hide();
    // One pass, so that the wait line is on screen before the restore blocks.
    QCoreApplication::processEvents();
    // This runs on the UI thread, so nothing is repainted or answered until it returns.
    const bool restored = ReferenceRangeInterface::Instance()->restorefactoryResultLimit();
    // The wait window goes before the result box opens, so the two are not on screen together.
    wait->close();
    myMessageBox done(restored ? tr("恢复成功") : tr("恢复失败"), 1, QString(), nullptr);
    done.exec();
    // Success and failure both reach this line, so Back returns either way, once the message has
    // been dismissed.
    ui.pushButton_Back->show();
}
