/*
 * Lists the panels as buttons on pages and leads from a tapped one to its lots. The constructor
 * passes the given ids through calibratedPanels, and m_ids then fixes the order: caption i, button
 * i and ButtonClicked(i) all belong to m_ids.at(i). Each tap builds its own narrowed condition, so
 * m_condition stays as given for the next choice.
 */
#include "chktypeselectdialog.h"

#include "settings/calibrationrecords.h"
#include "settings/ui/selectlotdialog.h"
#include "settings/ui/settingspage.h"
#include "store/sqliteinterface.h"
#include "widgets/fonts.h"
#include "widgets/pagebuttons.h"
#include "widgets/vxlpushbutton.h"

#include <QButtonGroup>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

ChkTypeSelectDialog::ChkTypeSelectDialog(SqlCondition condition, QVector<int> const& ids,
                                         QWidget* parent)
    : BaseStyleDialog(parent), stackedWidget(new QStackedWidget(this)),
      m_group(new QButtonGroup(this)), m_condition(std::move(condition)),
      m_ids(CalibrationRecords::calibratedPanels(ids))
{
    setWindowTitle(tr("Dialog"));
    pushButton_right = SettingsPage::menuButton(this, "pushButton_right", tr("下 一 页"), 243);
    pushButton_back = SettingsPage::menuButton(this, "pushButton_back", tr("返 回"), 7);
    pushButton_left = SettingsPage::menuButton(this, "pushButton_left", tr("上 一 页"), 125);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setGeometry(0, 81, 480, 188);
    connect(pushButton_back, &VXLPushButton::clicked, this, &QDialog::close);
    connect(pushButton_left, &VXLPushButton::clicked, this, &ChkTypeSelectDialog::pageup);
    connect(pushButton_right, &VXLPushButton::clicked, this, &ChkTypeSelectDialog::pagedown);
    // Runs last, since it fills the stack and sets the page buttons created above.
    InitDialog();
}

ChkTypeSelectDialog::~ChkTypeSelectDialog() = default;

void ChkTypeSelectDialog::InitDialog()
{
    using CalibrationRecords::kRowsPerPage;
    // At least one page is made, so the stack has a current page even without panels; paintEvent
    // then draws the message.
    const int pages = qMax(1, CalibrationRecords::pageCount(m_ids.size(), kRowsPerPage));
    const QFont font = Fonts::languageFont(15);
    QStringList captions;
    for (int id : std::as_const(m_ids))
        captions << CalibrationRecords::caption(id);
    // The list must keep one entry for each id in the same order, because captions.at(i) is read
    // below with an index into m_ids.
    captions = CalibrationRecords::distinctCaptions(captions, m_ids);
    for (int p = 0; p < pages; ++p) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("page"));
        stackedWidget->addWidget(page);
        stackedWidget->setCurrentWidget(page);
        auto* column = new QVBoxLayout(page);
        column->setSpacing(0);
        column->setContentsMargins(0, 0, 0, 0);
        // This stretch and the one after the buttons share the spare height, so a page with few
        // buttons is centred vertically.
        column->addStretch();
        // The index runs on across pages and stops at the number of panels: with 6 panels at four
        // a page, page 0 takes 0 to 3 and page 1 takes 4 and 5.
        for (int i = p * kRowsPerPage; i < qMin(int(m_ids.size()), (p + 1) * kRowsPerPage); ++i) {
            auto* button = new VXLPushButton(page);
            button->setPicName(QStringLiteral(":/images_43/wifi_background"));
            button->setText(captions.at(i));
            button->setFont(font, false);
            column->addWidget(button, 0, Qt::AlignCenter);
            m_group->addButton(button, i);
            // The image button reports its own clicks, not through the group.
            connect(button, &VXLPushButton::clicked, this, [this, i] { ButtonClicked(i); });
        }
        column->addStretch();
    }
    stackedWidget->setCurrentIndex(0);
    updatePageButtons();
}

// The index counts over all pages, not within one: the second button of the second page is 5.
void ChkTypeSelectDialog::ButtonClicked(int index)
{
    const int id = m_ids.at(index);
    const SqlCondition condition = CalibrationRecords::withPanel(m_condition, id);
    QStringList lots;
    SqliteInterface::Instance()->getLot(condition, lots);
    QString name = CalibrationRecords::projectname(id);
    auto* lotChoice = new SelectLotDialog(condition, lots, name, this);
    lotChoice->exec();
    // This screen stays open after the lot choice, so without this each tap would leave one more
    // child dialog behind.
    lotChoice->deleteLater();
}

void ChkTypeSelectDialog::pagedown()
{
    // The page buttons need no update here: their visibility depends on the number of pages, which
    // a step does not change.
    PageButtons::step(stackedWidget, 1);
}

void ChkTypeSelectDialog::pageup()
{
    PageButtons::step(stackedWidget, -1);
}

void ChkTypeSelectDialog::paintEvent(QPaintEvent* event)
{
    // The base class paints first, so that its drawing cannot cover the message. The painter is
    // opened after that call because a widget takes one active painter at a time.
    BaseStyleDialog::paintEvent(event);
    QPainter painter(this);
    if (m_ids.isEmpty())
        SettingsPage::drawNoRecords(painter, tr("没有相关记录！"));
    updatePageButtons();
}

// Up to four panels fit on one page and hide both buttons; a fifth adds a second page and shows
// both.
void ChkTypeSelectDialog::updatePageButtons()
{
    // Both page buttons on every page once there are two pages.
    const bool paged = stackedWidget->count() >= 2;
    pushButton_left->setVisible(paged);
    pushButton_right->setVisible(paged);
}
