/*
 * Shows the common species a page at a time and lets the operator remove or add one. m_shown is
 * the list on screen and m_cursor the window into it; UpdateButtonByPageIndex maps that window
 * onto a fixed set of buttons. Adding and removing go to the database first, then to m_shown, then
 * to a redraw. The page buttons and the empty message are settled at paint time, so the slots end
 * with update().
 */
#include "refrange/ui/selectcommontypedialog.h"

#include "records/ui/emptymessage.h"
#include "refrange/commonspecies.h"
#include "refrange/rangepages.h"
#include "refrange/referencerangeinterface.h"
#include "refrange/ui/screenparts.h"
#include "screens/selectdialog.h"
#include "store/sqliteinterface.h"
#include "widgets/choosergrid.h"
#include "widgets/mymessagebox.h"
#include "widgets/pagebuttons.h"
#include "widgets/vxlpushbutton.h"

#include <QDebug>
#include <QGridLayout>

namespace {

// The dynamic property that carries a button's species key, since the caption holds the display
// name instead.
const char kSpeciesProperty[] = "CommonType";

Struct_CommonTypeName rowOf(const QString& species)
{
    Struct_CommonTypeName row;
    row.typeName = species;
    return row;
}

} // namespace

SelectCommonTypeDialog::SelectCommonTypeDialog(QWidget* parent) : BaseStyleDialog(parent)
{
    resize(480, 272);
    // InitDialog creates the buttons that SetSoltFunction connects, so the two calls cannot be
    // swapped.
    InitDialog();
    SetSoltFunction();
}

SelectCommonTypeDialog::~SelectCommonTypeDialog() = default;

int SelectCommonTypeDialog::getTotalPage() const
{
    return RangePages::pageCount(int(m_shown.size()), CommonSpecies::kPerPage);
}

void SelectCommonTypeDialog::InitDialog()
{
    using ScreenParts::kMenu;
    m_back = ScreenParts::button(this, "pushButton_Back", 7, 4, kMenu);
    m_previous = ScreenParts::button(this, "pushButton_up", 125, 4, kMenu);
    m_next = ScreenParts::button(this, "pushButton_down", 243, 4, kMenu);
    m_add = ScreenParts::button(this, "pushButton_add", 361, 4, kMenu);
    ScreenParts::caption(m_back, tr("返回"));
    ScreenParts::caption(m_previous, tr("上一页"));
    ScreenParts::caption(m_next, tr("下一页"));
    ScreenParts::caption(m_add, tr("新增"));
    initGrid();
    // The list has to be filled before the first page is drawn below, because the cursor takes its
    // count from it.
    m_shown = CommonSpecies::shown(SqliteInterface::Instance()->GetAllCommonTypeName(),
                                   ReferenceRangeInterface::Instance()->getSpecies());
    UpdateButtonByPageIndex(m_cursor.page());
}

// The four species buttons in a 2x2 grid in the lower part of the screen.
void SelectCommonTypeDialog::initGrid()
{
    QGridLayout* grid = ChooserGrid::make(this, 2);
    for (int i = 0; i < CommonSpecies::kPerPage; ++i) {
        VXLPushButton* button =
            ScreenParts::button(this, "speciesButton", 0, 0, ScreenParts::kButton);
        ScreenParts::caption(button, QString());
        // A short last page keeps its buttons in their cells.
        QSizePolicy policy = button->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        button->setSizePolicy(policy);
        grid->addWidget(button, i / 2, i % 2);
        m_buttons.append(button);
    }
}

void SelectCommonTypeDialog::SetSoltFunction()
{
    connect(m_back, &VXLPushButton::clicked, this, &SelectCommonTypeDialog::close);
    connect(m_add, &VXLPushButton::clicked, this, &SelectCommonTypeDialog::slots_checkAddButton);
    connect(m_previous, &VXLPushButton::clicked, this, &SelectCommonTypeDialog::checkPreviousPage);
    connect(m_next, &VXLPushButton::clicked, this, &SelectCommonTypeDialog::checkNextPage);
    // The grid buttons share one slot, which tells them apart by sender(). They are connected once
    // and reused for every page; as_const keeps the loop from detaching the vector.
    for (VXLPushButton* button : std::as_const(m_buttons))
        connect(button, &VXLPushButton::clicked, this, &SelectCommonTypeDialog::slots_checkButton);
}

void SelectCommonTypeDialog::HideAllButton()
{
    for (VXLPushButton* button : std::as_const(m_buttons))
        button->hide();
}

void SelectCommonTypeDialog::UpdateButtonByPageIndex(int page)
{
    // The loop below shows only buttons that have an entry, so those left from a fuller page must
    // be hidden first. With five names, page 1 holds just the fifth: k is 4, it goes to button 0,
    // and the other three stay hidden.
    HideAllButton();
    // Adding and removing change m_shown without telling the cursor, so its count is renewed at
    // each redraw, before the page is set.
    m_cursor.setCount(int(m_shown.size()));
    m_cursor.setPage(page);
    for (int k = m_cursor.first(); k < m_cursor.end(); ++k) {
        // The position within the page picks the button. This stays in range because the cursor
        // and the grid are both sized by CommonSpecies::kPerPage.
        VXLPushButton* button = m_buttons.at(k - m_cursor.first());
        button->show();
        button->setText(ReferenceRangeInterface::getSpeciesShowName(m_shown.at(k)));
        button->setProperty(kSpeciesProperty, m_shown.at(k));
    }
}

void SelectCommonTypeDialog::checkPreviousPage()
{
    if (m_cursor.hasPrevious())
        UpdateButtonByPageIndex(m_cursor.page() - 1);
    update();
}

void SelectCommonTypeDialog::checkNextPage()
{
    if (m_cursor.hasNext())
        UpdateButtonByPageIndex(m_cursor.page() + 1);
    update();
}

void SelectCommonTypeDialog::slots_checkButton()
{
    // sender() is set only while a signal is being delivered, so calling this slot directly ends
    // in the early return.
    auto* button = qobject_cast<VXLPushButton*>(sender());
    if (!button) {
        qDebug() << "!pButton = true";
        return;
    }
    const QString species = button->property(kSpeciesProperty).toString();
    myMessageBox question(tr("确认删除常用种类") + tr("：") + button->text(), 2, QString(),
                          nullptr);
    if (question.exec() == 0)
        return;
    // The database row goes first: when that fails, the list and the buttons still match what is
    // stored.
    if (!SqliteInterface::Instance()->DeleteCommonTypeName(rowOf(species))) {
        qDebug() << "Delete fail";
        return;
    }
    m_shown.removeAll(species);
    // Removing the fifth of five names empties page 1, so the page to show is worked out from the
    // count that remains.
    UpdateButtonByPageIndex(CommonSpecies::pageAfterRemoval(m_cursor.page(), int(m_shown.size())));
    update();
}

void SelectCommonTypeDialog::slots_checkAddButton()
{
    const QStringList species = ReferenceRangeInterface::Instance()->getSpecies();
    QVector<Struct_SelectButtonInfo> items;
    // Each item pairs the key with its display name. The chooser's answer is used as a key from
    // here on, both for the database row and for m_shown.
    for (const QString& key : CommonSpecies::offered(species, m_shown))
        items.append({key, ReferenceRangeInterface::getSpeciesShowName(key)});
    auto* chooser = new SelectDialog(items, this);
    chooser->exec();
    // The return value of exec() is not used; an empty name is what tells that nothing was chosen.
    const QString chosen = chooser->getChoiceName().toString();
    chooser->deleteLater();
    if (chosen.isEmpty())
        return;
    if (!SqliteInterface::Instance()->AddCommonTypeName(rowOf(chosen))) {
        qDebug() << "bAdd fail";
        return;
    }
    m_shown.append(chosen);
    // The new name goes to the end while the page stays the same. With four names on page 0, a
    // fifth lands on page 1 and shows only after paging on.
    UpdateButtonByPageIndex(m_cursor.page());
    update();
}

void SelectCommonTypeDialog::paintEvent(QPaintEvent* event)
{
    // The cursor is read at each paint, so the page buttons follow a page change, a removal or an
    // addition without code of their own in the slots.
    PageButtons::disableAtEnds(m_previous, m_next, m_cursor);
    BaseStyleDialog::paintEvent(event);
    // With none chosen yet the screen says so, above the add button's use.
    if (m_shown.isEmpty())
        paintEmptyMessage(this, tr("没有常用种类！"));
}
