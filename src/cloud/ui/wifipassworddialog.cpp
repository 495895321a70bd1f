/*
 * Asks for the key of one Wi-Fi network, or lets a saved key be changed or the network forgotten.
 * Without a saved key the field is open; with one it is locked until Modify is pressed, and Modify
 * and Delete are visible. Connect accepts, and the caller then reads GetPassword(); Cancel and
 * Delete reject. On a secured network the QuenorIM keyboard asks for the field's text through
 * sendtext() and linetext(), and sends its own text back into the field.
 */
#include "wifipassworddialog.h"

#include "cloud/networkmanager.h"
#include "cloud/wifilist.h"
#include "config/wifipasswd.h"
#include "widgets/fonts.h"
#include "widgets/inputpanelrouter.h"
#include "widgets/quenorim.h"
#include "widgets/vxlpushbutton.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>

namespace {

const char kMenuPicture[] = ":/images_43/menu";

// The button row sits under the network's name.
constexpr int kButtonRowY = 30;

VXLPushButton* menuButton(QWidget* parent, const char* name, int x, const QString& caption)
{
    auto* button = VXLPushButton::formButton(parent, name, QRect(x, kButtonRowY, 112, 63));
    button->setPicName(QLatin1String(kMenuPicture));
    button->setText(caption);
    button->setFont(Fonts::languageFont(WiFiPasswordDialog::FONT_SIZE_MIDDLE), false);
    return button;
}

} // namespace

WiFiPasswordDialog::WiFiPasswordDialog(QString ssid, QString password, bool security,
                                       QDialog* parent)
    : QDialog(parent), m_ssid(std::move(ssid)), m_security(security)
{
    setObjectName(QStringLiteral("WiFiPasswordDialog"));
    setWindowFlags(Qt::FramelessWindowHint | Qt::Dialog);
    setFixedSize(480, 272);
    setStyleSheet(QStringLiteral(
        "QDialog#WiFiPasswordDialog{background-image: url(:/images_43/background.png);}"));
    buildForm();
    // All three start hidden; the field appears for a secured network, the two buttons when
    // setPassword() gets a key that is not empty.
    m_lineEdit->hide();
    m_modify->hide();
    m_delete->hide();
    if (m_security) {
        auto* keyboard = new QuenorIM(false);
        InputPanelRouter::setInputContext(m_lineEdit, keyboard);
        connect(keyboard, &QuenorIM::setCommitString, m_lineEdit, &QLineEdit::setText);
        connect(keyboard, &QuenorIM::gettextIm, this, &WiFiPasswordDialog::sendtext);
        connect(this, &WiFiPasswordDialog::linetext, keyboard, &QuenorIM::Imlinetext);
        m_lineEdit->installEventFilter(this);
        m_lineEdit->show();
        if (!password.isEmpty())
            setPassword(password);
    }
    // Focus given to the dialog passes on to the field.
    setFocusProxy(m_lineEdit);
    setFocus(Qt::OtherFocusReason);
    // The dialog filters its own events too, because eventFilter() is where the name and the
    // prompt are painted.
    installEventFilter(this);
}

void WiFiPasswordDialog::buildForm()
{
    m_delete = menuButton(this, "pushButton_delete", 7, tr("删除网络"));
    m_modify = menuButton(this, "pushButton_modify", 125, tr("修 改"));
    m_connect = menuButton(this, "pushButton_connect", 243, tr("连 接"));
    m_cancel = menuButton(this, "pushButton_cancel", 361, tr("取 消"));
    m_lineEdit = new QLineEdit(this);
    m_lineEdit->setObjectName(QStringLiteral("password_lienedit"));
    m_lineEdit->setGeometry(60, 150, 360, 40);
    m_lineEdit->setStyleSheet(QStringLiteral("border-radius: 5px;  border: 1px solid gray;"));
    m_lineEdit->setFont(Fonts::font(QStringLiteral("Noto Sans"), FONT_SIZE_BIG));
    // A key is never shown in clear, neither typed nor saved.
    m_lineEdit->setEchoMode(QLineEdit::Password);
    connect(m_cancel, &VXLPushButton::clicked, this, &QDialog::reject);
    connect(m_modify, &VXLPushButton::clicked, this, &WiFiPasswordDialog::modify);
    connect(m_connect, &VXLPushButton::clicked, this, &WiFiPasswordDialog::Connect);
    connect(m_delete, &VXLPushButton::clicked, this, &WiFiPasswordDialog::Delete);
}

QString WiFiPasswordDialog::GetPassword() const
{
    return m_lineEdit->text();
}

void WiFiPasswordDialog::setSSID(const QString& ssid)
{
    m_ssid = ssid;
    // The name is painted and not held by a label, so it changes on the screen only with a
    // repaint.
    update();
}

void WiFiPasswordDialog::showSaved(bool saved)
{
    m_lineEdit->setEnabled(!saved);
    m_modify->setVisible(saved);
    m_delete->setVisible(saved);
}

void WiFiPasswordDialog::setPassword(const QString& password)
{
    // Stays the saved key while the field is edited; Connect() takes a non-empty value as the sign
    // that a key was stored before.
    m_password = password;
    m_lineEdit->setText(password);
    showSaved(!password.isEmpty());
}

void WiFiPasswordDialog::setSecurity(const bool& security)
{
    m_security = security;
    update();
}

void WiFiPasswordDialog::clearPassword()
{
    // Only the field is emptied: m_password and the buttons for a saved key stay as they are.
    m_lineEdit->clear();
}

void WiFiPasswordDialog::modify()
{
    m_lineEdit->setEnabled(true);
}

// New text is stored here only for a network that already had a saved key; a first key just goes
// to the caller through GetPassword(). The dialog accepts even when the key is refused, and
// WiFiConfigureDialog then tests it again and tells the user.
void WiFiPasswordDialog::Connect()
{
    // A key the list refuses is not stored either.
    if (!m_password.isEmpty() && WifiList::keyAcceptable(m_lineEdit->text()))
        saveWifiPasswd(m_ssid, m_lineEdit->text());
    accept();
}

void WiFiPasswordDialog::Delete()
{
    NetworkManager::forgetWifi(m_ssid);
    // Rejecting keeps the caller from joining the network just forgotten.
    reject();
}

void WiFiPasswordDialog::sendtext()
{
    emit linetext(m_lineEdit->text());
}

bool WiFiPasswordDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_lineEdit) {
        if (m_security) {
            // Runs at every event the field receives, so Connect follows the text without a signal
            // of its own: an empty field disables it, the first character enables it.
            m_connect->setEnabled(!m_lineEdit->text().isEmpty());
            m_lineEdit->setVisible(true);
        } else {
            m_connect->setEnabled(true);
            m_lineEdit->setVisible(false);
        }
    } else if (watched == this && event->type() == QEvent::Paint) {
        // A filter sees the event before the dialog does. The painting is done here, and the event
        // then goes on to the base class, so the dialog's own paint handling is not cut off.
        QPainter painter(this);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::black);
        painter.setFont(Fonts::font(QStringLiteral("Noto Sans"), FONT_SIZE_SMALL));
        painter.drawText(TEXT_POS_X0, TEXT_POS_Y0, m_ssid);
        if (m_security) {
            painter.setFont(Fonts::languageFont(FONT_SIZE_BIG));
            painter.drawText(TEXT_POS_X1, TEXT_POS_Y1, tr("请输入密码"));
        }
    }
    return QDialog::eventFilter(watched, event);
}
