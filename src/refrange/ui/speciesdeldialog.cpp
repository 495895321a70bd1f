/*
 * Shows the species as pages of buttons and deletes the one pressed after a question. A click
 * passes through the signal mapper as a button index, which buttonClicked turns back into a
 * species by way of m_species. After a deletion the old buttons leave the group and display()
 * builds a new stack from the store, so the indexes and m_species stay in step.
 */
#include "refrange/ui/speciesdeldialog.h"

#include "refrange/referencerangeinterface.h"
#include "refrange/ui/screenparts.h"
#include "widgets/mymessagebox.h"
#include "widgets/pagebuttons.h"
#include "widgets/vxlpushbutton.h"

#include <QButtonGroup>
#include <QSignalMapper>
#include <QStackedWidget>

void SpeciesDelDialog::Form::setupUi(QDialog* dialog)
{
    pushButton_Back = ScreenParts::button(dialog, "pushButton_Back", 7, 4, ScreenParts::kMenu);
    pushButton_left = ScreenParts::button(dialog, "pushButton_left", 125, 4, ScreenParts::kMenu);
    pushButton_right = ScreenParts::button(dialog, "pushButton_right", 243, 4, ScreenParts::kMenu);
    QObject::connect(pushButton_Back, &VXLPushButton::clicked, dialog, &QDialog::close);
}

SpeciesDelDialog::SpeciesDelDialog(QWidget* parent)
    : BaseStyleDialog(parent), m_group(new QButtonGroup(this)), m_mapper(new QSignalMapper(this))
{
    ui.setupUi(this);
    connect(ui.pushButton_left, &VXLPushButton::clicked, this, &SpeciesDelDialog::pageup);
    connect(ui.pushButton_right, &VXLPushButton::clicked, this, &SpeciesDelDialog::pagenext);
    InitDialog();
    // Connected once here and not in display(), which runs again after each deletion; a second
    // connection would deliver one click twice.
    connect(m_mapper, &QSignalMapper::mappedInt, this, &SpeciesDelDialog::buttonClicked);
    display();
}

SpeciesDelDialog::~SpeciesDelDialog() = default;

void SpeciesDelDialog::InitDialog()
{
    ScreenParts::caption(ui.pushButton_Back, tr("返 回"));
    ScreenParts::caption(ui.pushButton_left, tr("上 一 页"));
    ScreenParts::caption(ui.pushButton_right, tr("下 一 页"));
}

void SpeciesDelDialog::display()
{
    // The buttons' indexes refer to this very list, so it is read anew together with the stack and
    // must not change between two builds.
    m_species = ReferenceRangeInterface::Instance()->getSpecies();
    // Null on the first call. Later the old stack outlives this function, as its deletion is
    // deferred, so it is hidden at once.
    if (m_stack)
        m_stack->hide();
    m_stack = QSharedPointer<QStackedWidget>(new QStackedWidget(this), &QObject::deleteLater);
    m_stack->show();
    m_stack->setGeometry(0, 105, 480, 138);
    ScreenParts::addSpeciesPages(m_stack.get(), m_species, m_group, m_mapper);
}

void SpeciesDelDialog::releaseButtons()
{
    // buttons() returns a list of its own, so removing from the group does not disturb the loop.
    for (QAbstractButton* button : m_group->buttons()) {
        m_group->removeButton(button);
        button->deleteLater();
    }
}

void SpeciesDelDialog::buttonClicked(int index)
{
    // The pages run from the last species to the first: with three species, index 0 means the
    // third.
    const QString species = RangePages::speciesOnButton(m_species, index);
    if (m_species.size() == 1) {
        myMessageBox refusal(tr("只有一种种类，不能删除"), 1, QString(), nullptr);
        if (refusal.exec() == 1)
            close();
        return;
    }
    myMessageBox question(
        tr("确定删除'%1'种类").arg(ReferenceRangeInterface::getSpeciesShowName(species)), 2,
        QString(), nullptr);
    // Any answer other than 1 leaves the species in place.
    if (question.exec() != 1)
        return;
    ReferenceRangeInterface::Instance()->delSpecies(species);
    // The old buttons must leave the group before display() adds new ones, since the ids start
    // again from 0.
    releaseButtons();
    display();
}

void SpeciesDelDialog::pageup()
{
    PageButtons::step(m_stack.get(), -1);
}

void SpeciesDelDialog::pagenext()
{
    PageButtons::step(m_stack.get(), 1);
}

void SpeciesDelDialog::paintEvent(QPaintEvent* event)
{
    // Read from the stack at each paint, so the page buttons also fit a stack that a deletion has
    // just replaced.
    PageButtons::hideAtEnds(ui.pushButton_left, ui.pushButton_right, m_stack.get());
    BaseStyleDialog::paintEvent(event);
}
