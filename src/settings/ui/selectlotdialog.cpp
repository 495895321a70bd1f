/*
 * Shows the calibrated lots of one panel as pages of buttons and opens the coefficient editor for
 * the one pressed. The constructor narrows the given lots down to m_lots, and createButtons lays
 * them out; from then on a lot is known by its index in that list. A press goes through
 * buttonClickResponse, which either calls openEditor directly or first asks for an access code.
 * The paging buttons are refreshed after each page step and again in each paint.
 */
#include "selectlotdialog.h"

#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "platform/clock.h"
#include "settings/calibrationrecords.h"
#include "settings/ui/calibritechangedialog.h"
#include "settings/ui/settingspage.h"
#include "shell/getpassword.h"
#include "widgets/fonts.h"
#include "widgets/mymessageboxtwo.h"
#include "widgets/pagebuttons.h"
#include "widgets/vxlpushbutton.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QPainter>
#include <QStackedWidget>

// The lot list is computed from the parameters, not from members: m_lots is declared before m_name
// and so is initialised while m_name does not yet exist.
SelectLotDialog::SelectLotDialog(SqlCondition condition, QStringList& lots, QString& name,
                                 QWidget* parent)
    : BaseStyleDialog(parent), stackedWidget(new QStackedWidget(this)),
      m_group(new QButtonGroup(this)), m_condition(std::move(condition)),
      m_lots(CalibrationRecords::calibratedLots(name, lots)), m_name(name)
{
    setWindowTitle(tr("Dialog"));
    pushButton_Back = SettingsPage::menuButton(this, "pushButton_Back", tr("返 回"), 7);
    pushButton_left = SettingsPage::menuButton(this, "pushButton_left", tr("上 一 页"), 125);
    pushButton_right = SettingsPage::menuButton(this, "pushButton_right", tr("下 一 页"), 243);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setGeometry(0, 105, 480, 138);
    connect(pushButton_Back, &VXLPushButton::clicked, this, &QDialog::close);
    connect(pushButton_left, &VXLPushButton::clicked, this, &SelectLotDialog::pageup);
    connect(pushButton_right, &VXLPushButton::clicked, this, &SelectLotDialog::pagedown);
    createButtons();
}

SelectLotDialog::~SelectLotDialog() = default;

// Starts a new page whenever the index is a multiple of kLotsPerPage. With six to a page, 8 lots
// open pages at indexes 0 and 6, holding 6 and 2 buttons.
void SelectLotDialog::createButtons()
{
    using CalibrationRecords::kLotsPerPage;
    const QFont font = Fonts::font(QStringLiteral("Noto Sans"), 17);
    QWidget* page = nullptr;
    for (int i = 0; i < m_lots.size(); ++i) {
        if (i % kLotsPerPage == 0) {
            page = new QWidget(this);
            page->setObjectName(QStringLiteral("page"));
            stackedWidget->addWidget(page);
            stackedWidget->setCurrentWidget(page);
        }
        auto* button = new VXLPushButton(page);
        button->setPicName(QStringLiteral(":/images_43/button"));
        button->setText(m_lots.at(i));
        button->setFont(font, false);
        button->move(CalibrationRecords::lotButtonPosition(i, m_lots.size()));
        button->show();
        // The id equals the index in m_lots, the same number the lambda below hands to
        // buttonClickResponse.
        m_group->addButton(button, i);
        // The image button reports its own clicks, not through the group.
        connect(button, &VXLPushButton::clicked, this, [this, i] { buttonClickResponse(i); });
    }
    // The loop leaves the last page current, so the first is selected again. With no lots there is
    // no page and this has no effect.
    stackedWidget->setCurrentIndex(0);
    updatePageButtons();
}

bool SelectLotDialog::needsAccessCode()
{
    return InterfaceLanguage::current() == 1 && DeviceSettingIni::Instance()->getMachinetype() == 0;
}

// A cancelled prompt ends silently, while a wrong code gets a message. Neither opens the editor,
// and a correct code holds for this one press only.
void SelectLotDialog::buttonClickResponse(int buttonid)
{
    const QString lot = m_lots.at(buttonid);
    if (!needsAccessCode()) {
        openEditor(lot);
        return;
    }
    // The code belongs to the minute shown, however long the entry takes.
    const QDateTime moment = Clock::now();
    myMessageBoxtwo prompt(
        QString(), 1, QStringLiteral("请输入动态密码"),
        QStringLiteral("联系官微《Vextal客户服务中心》获取"),
        QStringLiteral("当前时间:%1").arg(moment.toString(QStringLiteral("yyyy-MM-dd hh:mm"))),
        QString(), this);
    prompt.setLineEditVisible(true);
    prompt.setpassword();
    if (prompt.exec() != 1)
        return;
    // The expected code is derived from the same moment the prompt displayed, not from the time of
    // the comparison.
    if (prompt.lineEdit->text() == getpassword(moment)) {
        openEditor(lot);
        return;
    }
    SettingsPage::tell(QStringLiteral("动态密码错误"));
}

// The editor is a child of this dialog, so without deleteLater each opened lot would leave one
// behind until the dialog itself is destroyed.
void SelectLotDialog::openEditor(const QString& lot)
{
    auto* editor = new CalibriteChangeDialog(m_condition, m_name, lot, this);
    editor->exec();
    editor->deleteLater();
}

void SelectLotDialog::pagedown()
{
    PageButtons::step(stackedWidget, 1);
    updatePageButtons();
}

void SelectLotDialog::pageup()
{
    PageButtons::step(stackedWidget, -1);
    updatePageButtons();
}

void SelectLotDialog::paintEvent(QPaintEvent* event)
{
    BaseStyleDialog::paintEvent(event);
    // The painter is created after the base class has finished painting, since a widget takes one
    // active painter at a time and the text must lie on top.
    QPainter painter(this);
    if (m_lots.isEmpty())
        SettingsPage::drawNoRecords(painter, tr("没有相关记录！"));
    updatePageButtons();
}

void SelectLotDialog::updatePageButtons()
{
    PageButtons::hideAtEnds(pushButton_left, pushButton_right, stackedWidget);
}
