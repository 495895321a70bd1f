/*
 * Asks whether the device may reboot, counting down on a one-second timer while it waits. The
 * constructor builds the widgets, sets their texts and fonts and starts the timer; from then on a
 * timeout, Confirm or Cancel ends the dialog. Each of these ways stops the timer first, and the
 * caller learns the choice from the dialog's result code.
 */
#include "dialogreboottip.h"

#include "widgets/fonts.h"
#include "widgets/vxlpushbutton.h"

#include <QLabel>

namespace {

// The label belongs to its parent widget, which deletes it, so callers keep a plain pointer.
QLabel* centredLabel(QWidget* parent, const char* name, const QRect& rect)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(rect);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

void Ui_DialogRebootTip::setupUi(QDialog* DialogRebootTip)
{
    // The dialog keeps the base's object name: the background rule selects on it.
    DialogRebootTip->resize(480, 272);
    DialogRebootTip->setWindowTitle(QStringLiteral("Dialog"));
    pushButton_Back = new VXLPushButton(DialogRebootTip);
    pushButton_Back->setObjectName(QStringLiteral("pushButton_Back"));
    pushButton_Back->setGeometry(7, 4, 112, 63);
    pushButton_Confirm = new VXLPushButton(DialogRebootTip);
    pushButton_Confirm->setObjectName(QStringLiteral("pushButton_Confirm"));
    pushButton_Confirm->setGeometry(360, 4, 112, 63);
    label_title = centredLabel(DialogRebootTip, "label_title", QRect(120, 80, 241, 31));
    label_content = centredLabel(DialogRebootTip, "label_content", QRect(10, 120, 461, 101));
    label_content->setWordWrap(true);
    label_Count = centredLabel(DialogRebootTip, "label_Count", QRect(120, 230, 241, 31));
}

DialogRebootTip::DialogRebootTip(QWidget* parent) : BaseStyleDialog(parent)
{
    ui.setupUi(this);
    m_cancelText = tr("取 消");
    m_confirmText = tr("确 定");
    const QFont font = Fonts::languageFont(FONT_SIZE_MIDDLE);
    // Pairs each key with its caption so both get the same picture and font.
    for (const auto& [button, caption] : {std::pair{ui.pushButton_Back, m_cancelText},
                                          std::pair{ui.pushButton_Confirm, m_confirmText}}) {
        button->setPicName(QStringLiteral(":/images_43/menu"));
        button->setText(caption);
        button->setFont(font, false);
    }
    ui.label_title->setText(tr("温馨提示"));
    ui.label_content->setText(
        tr("您已开机超过24小时,设备将在倒计时结束后自动重启。如不想重启，请及时点击取消"));
    for (QLabel* label : {ui.label_title, ui.label_content, ui.label_Count})
        label->setFont(font);
    // Shows the full 30 at once; the first timer tick comes a second later and would leave the
    // line empty until then.
    showCount();
    connect(ui.pushButton_Back, &VXLPushButton::clicked, this, &DialogRebootTip::Cancel);
    connect(ui.pushButton_Confirm, &VXLPushButton::clicked, this, &DialogRebootTip::Confirm);
    connect(&m_timer, &QTimer::timeout, this, &DialogRebootTip::timerout);
    m_timer.start(1000);
}

void DialogRebootTip::showCount()
{
    ui.label_Count->setText(tr("倒计时:%1").arg(m_remaining));
}

void DialogRebootTip::timerout()
{
    // The count starts at 30 and drops before it is shown, so the first tick shows 29 and the
    // thirtieth shows 0 and accepts, about 30 seconds after the start.
    --m_remaining;
    showCount();
    if (m_remaining <= 0) {
        m_timer.stop();
        accept();
    }
}

void DialogRebootTip::Confirm()
{
    // A timer left running would go on calling timerout() after the dialog has closed, as long as
    // the object exists.
    m_timer.stop();
    accept();
}

void DialogRebootTip::Cancel()
{
    // Rejection is the only result that keeps the device running; the countdown's end and Confirm
    // both accept.
    m_timer.stop();
    reject();
}
