/*
 * Shows a list of items on a fixed set of four buttons that are refilled for each page. The page
 * cursor holds the position: a page step moves it, then the buttons are filled again from the item
 * list and a repaint is requested. Each shown button carries its item's value as a property, so a
 * single slot serves all four and stores the value of the one pressed before the dialog closes.
 */
#include "selectdialog.h"

#include "widgets/choosergrid.h"
#include "widgets/fonts.h"
#include "widgets/pagebuttons.h"
#include "widgets/vxlpushbutton.h"

#include <QGridLayout>

#include <utility>

void SelectDialog::Form::setupUi(SelectDialog* dialog)
{
    // The dialog keeps the base's object name: the background rule selects on it.
    pushButton_Back = VXLPushButton::formButton(dialog, "pushButton_Back", QRect(7, 4, 112, 63));
    pushButton_up = VXLPushButton::formButton(dialog, "pushButton_up", QRect(125, 4, 112, 63));
    pushButton_down = VXLPushButton::formButton(dialog, "pushButton_down", QRect(243, 4, 112, 63));
}

SelectDialog::SelectDialog(QVector<Struct_SelectButtonInfo> items, QWidget* parent)
    : BaseStyleDialog(parent), m_items(std::move(items))
{
    // Counts the member, since the parameter has already been moved from.
    m_cursor.setCount(int(m_items.size()));
    ui.setupUi(this);
    // Must come before SetSoltFunction(), which connects the item buttons created here.
    InitDialog();
    SetSoltFunction();
}

SelectDialog::~SelectDialog() = default;

int SelectDialog::getTotalPage() const
{
    return m_cursor.pages();
}

void SelectDialog::InitDialog()
{
    const QFont font = Fonts::languageFont(FONT_SIZE_MIDDLE);
    const std::pair<VXLPushButton*, QString> navigation[] = {{ui.pushButton_Back, tr("返 回")},
                                                             {ui.pushButton_up, tr("上 一 页")},
                                                             {ui.pushButton_down, tr("下 一 页")}};
    for (const auto& [button, caption] : navigation) {
        button->setPicName(QStringLiteral(":/images_43/menu"));
        button->setText(caption);
        button->setFont(font, false);
    }
    initItemButtons(font);
    UpdateButtonByPageIndex(m_cursor.page());
}

// The four item buttons in a 2x2 grid in the lower part of the screen.
void SelectDialog::initItemButtons(const QFont& font)
{
    // The buttons are appended row by row, so an index in m_buttons is also the item's place on
    // the page: 0 and 1 above, 2 and 3 below.
    QGridLayout* grid = ChooserGrid::make(this, 2);
    for (int i = 0; i < BUTTONS_PER_PAGE; ++i) {
        auto* button = new VXLPushButton(this);
        button->setPicName(QStringLiteral(":/images_43/button"));
        button->setFont(font, false);
        grid->addWidget(button, i / 2, i % 2);
        m_buttons.append(button);
    }
}

void SelectDialog::SetSoltFunction()
{
    connect(ui.pushButton_Back, &VXLPushButton::clicked, this, &SelectDialog::close);
    connect(ui.pushButton_up, &VXLPushButton::clicked, this, &SelectDialog::checkPreviousPage);
    connect(ui.pushButton_down, &VXLPushButton::clicked, this, &SelectDialog::checkNextPage);
    for (VXLPushButton* button : std::as_const(m_buttons))
        connect(button, &VXLPushButton::clicked, this, &SelectDialog::slots_checkButton);
}

bool SelectDialog::HideAllButton()
{
    for (VXLPushButton* button : std::as_const(m_buttons))
        button->hide();
    return true;
}

bool SelectDialog::UpdateButtonByPageIndex(int page)
{
    // Hiding all buttons first keeps a short last page from showing leftovers of the page before.
    HideAllButton();
    // With ten items, page 2 gives first 8 and end 10, so buttons 0 and 1 show items 8 and 9 and
    // the other two stay hidden. An empty list shows none.
    const int first = BUTTONS_PER_PAGE * page;
    const int end = qMin(first + BUTTONS_PER_PAGE, int(m_items.size()));
    for (int k = first; k < end; ++k) {
        VXLPushButton* button = m_buttons.at(k - first);
        button->show();
        button->setProperty("selectData", m_items.at(k).selectData);
        button->setText(m_items.at(k).text);
    }
    return true;
}

void SelectDialog::checkPreviousPage()
{
    // When the cursor does not move, the buttons already show the right page.
    if (!m_cursor.step(-1))
        return;
    UpdateButtonByPageIndex(m_cursor.page());
    update();
}

void SelectDialog::checkNextPage()
{
    if (!m_cursor.step(1))
        return;
    UpdateButtonByPageIndex(m_cursor.page());
    update();
}

void SelectDialog::slots_checkButton()
{
    // sender() is set only while a signal is being delivered, so a direct call of this slot ends
    // in the branch below and leaves the dialog open.
    auto* button = qobject_cast<VXLPushButton*>(sender());
    if (!button) {
        qDebug() << "!pButton = true";
        return;
    }
    m_choice = button->property("selectData");
    close();
}

void SelectDialog::updatePageButtons()
{
    PageButtons::disableAtEnds(ui.pushButton_up, ui.pushButton_down, m_cursor);
}

void SelectDialog::paintEvent(QPaintEvent* event)
{
    // The state of the page buttons is worked out at each paint, so the update() after a page step
    // also brings them into line with the cursor.
    updatePageButtons();
    BaseStyleDialog::paintEvent(event);
}
