/*
 * Offers wireless LAN or the cellular network and opens the matching dialog on top of itself. The
 * constructor makes and connects the buttons, then InitDialog() gives them captions, icons and
 * fonts and fits the choice to the interface language and the modem. That happens once, so a modem
 * recognised later changes nothing until the dialog is built anew.
 */
#include "networksetdialog.h"

#include "cloud/networkmanager.h"
#include "cloud/ui/net3gconfiguredialog.h"
#include "cloud/ui/wificonfiguredialog.h"
#include "config/interfacelanguage.h"
#include "widgets/fonts.h"
#include "widgets/vxlpushbutton.h"

#include <QPushButton>

namespace {

const char kChoiceStyle[] =
    "QPushButton{background-color: rgb(57, 87, 137);color: rgb(255, 255, 255);"
    "border-radius: 3px;  border: 0px solid gray;}"
    "QPushButton:pressed{background-color: rgb(255, 120, 60);}";
// Has no pressed rule, since the button that wears it is disabled and takes no press.
const char kGreyStyle[] = "QPushButton{background-color: rgb(195, 195, 195);color: rgb(160, 160, "
                          "160);border-radius: 3px;  border: 0px solid gray;}";

QPushButton* choiceButton(QWidget* parent, const char* name, const QRect& rect)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(rect);
    // A tap on the button leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QLatin1String(kChoiceStyle));
    return button;
}

} // namespace

NetworkSetDialog::NetworkSetDialog(QWidget* parent) : BaseStyleDialog(parent)
{
    setObjectName(QStringLiteral("NetworkSetDialog"));
    m_back = VXLPushButton::formButton(this, "pushButton_back", QRect(7, 4, 112, 63));
    m_wireless = choiceButton(this, "pushButton_wireless", QRect(7, 142, 229, 44));
    m_cellular = choiceButton(this, "pushButton_3G", QRect(243, 142, 229, 44));
    connect(m_back, &VXLPushButton::clicked, this, &QDialog::accept);
    connect(m_wireless, &QPushButton::clicked, this, &NetworkSetDialog::wirelessset);
    connect(m_cellular, &QPushButton::clicked, this, &NetworkSetDialog::net3Gset);
    InitDialog();
}

void NetworkSetDialog::InitDialog()
{
    const bool chinese = InterfaceLanguage::current() == 1;
    m_backCaption = tr("返 回");
    m_back->setPicName(QStringLiteral(":/images_43/menu"));
    m_back->setText(m_backCaption);
    m_wireless->setText(tr("无线局域网"));
    m_wireless->setIcon(QIcon(QStringLiteral(":/images_43/wlan.png")));
    m_wireless->setIconSize(QSize(25, 44));
    m_cellular->setText(tr("蜂窝网络"));
    m_cellular->setIcon(QIcon(QStringLiteral(":/images_43/cell.png")));
    m_cellular->setIconSize(QSize(27, 44));
    // The language is tested first, so the modem is not asked about when the button is going to be
    // hidden anyway. The grey style replaces the whole earlier style sheet, and the disabled
    // button can no longer reach net3Gset().
    if (chinese && !NetworkManager::modemRecognised()) {
        m_cellular->setStyleSheet(QLatin1String(kGreyStyle));
        m_cellular->setEnabled(false);
    }
    m_back->setFont(Fonts::font(chinese ? QStringLiteral("Noto Sans SC,Noto Sans")
                                        : QStringLiteral("Noto Sans"),
                                FONT_SIZE_MIDDLE),
                    false);
    const QFont choice = Fonts::font(QStringLiteral("Noto Sans"), FONT_SIZE_MIDDLE);
    m_wireless->setFont(choice);
    m_cellular->setFont(choice);
    if (!chinese) {
        m_cellular->hide();
        // The remaining button moves from x 7 to x 125. Being 229 wide it ends at 354, which
        // leaves 126 on the right of a 480-pixel page and so centres it.
        m_wireless->move(PUSHBUTTON_WIRELESS_POS_X, PUSHBUTTON_WIRELESS_POS_Y);
    }
}

void NetworkSetDialog::wirelessset()
{
    // exec() runs its own event loop and returns when the dialog closes; the dialog is then
    // destroyed, so each visit starts from a fresh one.
    WiFiConfigureDialog dialog(this);
    dialog.exec();
}

void NetworkSetDialog::net3Gset()
{
    Net3GConfigureDialog dialog(this);
    dialog.exec();
}
