/*
 * Lays the lots out as buttons, six to a stacked page in two columns, and opens the values of the
 * lot that is clicked. Each button carries its index in m_lots through the signal mapper, so the
 * slot finds the lot by number. The paging slots only change the current page and ask for a
 * repaint; paintEvent then decides which arrows are visible and draws the message for an empty
 * list.
 */
#include "qcselectlotdialog.h"

#include "records/ui/emptymessage.h"
#include "records/ui/qcresultdialog.h"
#include "widgets/fonts.h"
#include "widgets/vxlpushbutton.h"

#include <QButtonGroup>
#include <QSignalMapper>
#include <QStackedWidget>

namespace {

constexpr int kPageSize = 6;

} // namespace

QCSelectLotDialog::QCSelectLotDialog(const SqlCondition& where, const QStringList& lots, int type,
                                     QWidget* parent)
    : BaseStyleDialog(parent), m_where(where), m_lots(lots), m_type(type)
{
    setWindowTitle(tr("Dialog"));
    stackedWidget = new QStackedWidget(this);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setGeometry(0, 105, 480, 138);
    pushButton_Back = VXLPushButton::formButton(this, "pushButton_Back", {7, 4, 112, 63});
    pushButton_left = VXLPushButton::formButton(this, "pushButton_left", {125, 4, 112, 63});
    pushButton_right = VXLPushButton::formButton(this, "pushButton_right", {243, 4, 112, 63});
    m_group = new QButtonGroup(this);
    m_mapper = new QSignalMapper(this);
    connect(pushButton_left, &VXLPushButton::clicked, this, &QCSelectLotDialog::pageup);
    connect(pushButton_right, &VXLPushButton::clicked, this, &QCSelectLotDialog::pagedown);
    connect(pushButton_Back, &VXLPushButton::clicked, this, &QDialog::close);
    connect(m_mapper, &QSignalMapper::mappedInt, this, &QCSelectLotDialog::buttonClickResponse);
    InitDialog();
    createButtons();
}

QCSelectLotDialog::~QCSelectLotDialog()
{
    // The group is a child of the dialog and children are deleted only after this body has run, so
    // it can still be asked for its buttons.
    for (QAbstractButton* button : m_group->buttons())
        button->deleteLater();
}

void QCSelectLotDialog::InitDialog()
{
    const QFont font = Fonts::languageFont(FONT_SIZE_MIDDLE);
    const QPair<VXLPushButton*, QString> buttons[] = {{pushButton_Back, tr("返 回")},
                                                      {pushButton_left, tr("上 一 页")},
                                                      {pushButton_right, tr("下 一 页")}};
    for (const auto& button : buttons) {
        button.first->setPicName(QStringLiteral(":/images_43/menu"));
        button.first->setText(button.second);
        button.first->setFont(font, false);
    }
}

QPoint QCSelectLotDialog::slotPosition(int k, int lastPageCount, bool lastPage)
{
    // Slots fill row by row: k = 5 gives x = 7 + 236 * 1 = 243 and y = 0 + 47 * 2 = 94.
    const QPoint normal(PUSHBUTTON_GEOMETRY_X0 + PUSHBUTTON_GEOMETRY_INDEX_X * (k % 2),
                        PUSHBUTTON_GEOMETRY_Y0 + PUSHBUTTON_GEOMETRY_INDEX_Y * (k / 2));
    if (!lastPage)
        return normal;
    // A last page with few buttons is moved towards the middle: one stands in the centre, two
    // share a row at y = 23, and three or four keep their grid 23 lower, so k = 2 lands at (7,
    // 70). Five, or 0 for a full page, keep the normal grid.
    switch (lastPageCount) {
    case 1:
        return {PUSHBUTTON_GEOMETRY_CENTER_X, PUSHBUTTON_GEOMETRY_CENTER_Y};
    case 2:
        return {k == 0 ? PUSHBUTTON_GEOMETRY_X0 : 243, PUSHBUTTON_GEOMETRY_Y1};
    case 3:
    case 4:
        return normal + QPoint(0, PUSHBUTTON_GEOMETRY_Y1);
    default:
        return normal;
    }
}

void QCSelectLotDialog::createButtons()
{
    const int n = m_lots.size();
    // Index of the first lot on the last page. With 8 lots it is 7 / 6 * 6 = 6 and the page holds
    // 8 % 6 = 2; with 12 it is also 6, but the remainder 0 means a full page. Without lots the
    // loop does not run.
    const int lastPageFirst = (n - 1) / kPageSize * kPageSize;
    QWidget* page = nullptr;
    for (int i = 0; i < n; ++i) {
        if (i % kPageSize == 0) {
            page = new QWidget;
            page->setObjectName(QStringLiteral("page"));
            stackedWidget->addWidget(page);
            stackedWidget->setCurrentWidget(page);
        }
        auto* button = new VXLPushButton(page);
        button->setPicName(QStringLiteral(":/images_43/button"));
        button->setText(m_lots.at(i));
        button->setFont(Fonts::font(QStringLiteral("Noto Sans"), FONT_SIZE_PUSHBUTTON), false);
        button->move(slotPosition(i % kPageSize, n % kPageSize, i >= lastPageFirst));
        button->show();
        connect(button, &VXLPushButton::clicked, m_mapper, qOverload<>(&QSignalMapper::map));
        m_mapper->setMapping(button, i);
        m_group->addButton(button, i);
    }
    // The loop leaves the last page current, so the first is selected again.
    stackedWidget->setCurrentIndex(0);
}

void QCSelectLotDialog::paintEvent(QPaintEvent* event)
{
    BaseStyleDialog::paintEvent(event);
    if (m_lots.isEmpty())
        paintEmptyMessage(this, tr("没有质控批号！"));
    const int page = stackedWidget->currentIndex();
    // Up to six lots fit on one page and both arrows stay hidden, which also covers the empty
    // list, where the stack has no current page.
    const bool paging = m_lots.size() > kPageSize;
    pushButton_left->setVisible(paging && page > 0);
    pushButton_right->setVisible(paging && page < stackedWidget->count() - 1);
}

void QCSelectLotDialog::pagedown()
{
    if (stackedWidget->currentIndex() < stackedWidget->count() - 1)
        stackedWidget->setCurrentIndex(stackedWidget->currentIndex() + 1);
    // The arrows are set in paintEvent, so a page change needs a repaint.
    update();
}

void QCSelectLotDialog::pageup()
{
    if (stackedWidget->currentIndex() > 0)
        stackedWidget->setCurrentIndex(stackedWidget->currentIndex() - 1);
    update();
}

void QCSelectLotDialog::buttonClickResponse(int buttonid)
{
    // The id is the index given to the mapper in createButtons.
    auto* table = new QCResultDialog(m_where, m_lots.value(buttonid), m_type, this);
    table->exec();
    table->deleteLater();
}
