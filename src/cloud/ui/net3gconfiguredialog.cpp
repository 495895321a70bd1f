/*
 * Shows whether the cloud is reached over the cellular link and starts a dial on request. The
 * constructor builds the widgets, then InitDialog() fills them from the present state and connects
 * the dialling object's signals, which drive the page from then on. A dial hides the back button
 * and puts up a wait widget; a failure or timeout closes the widget and brings the button back.
 * The connect button and the cloud picture take turns: showConnected() hides the button, and the
 * slots for a failure or a lost server link show it again.
 */
#include "net3gconfiguredialog.h"

#include "cloud/net3gconfigthread.h"
#include "cloud/networkmanager.h"
#include "widgets/fonts.h"
#include "widgets/formwidgets.h"
#include "widgets/pleasewaitwidget.h"
#include "widgets/vxlpushbutton.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>

Net3GConfigureDialog::Net3GConfigureDialog(QWidget* parent) : BaseStyleDialog(parent)
{
    setObjectName(QStringLiteral("Net3GConfigureDialog"));
    m_connect = VXLPushButton::formButton(this, "pushbutton_connect", QRect(125, 142, 230, 44));
    m_back = VXLPushButton::formButton(this, "pushButton_back", QRect(7, 4, 112, 63));
    m_cloudIcon = FormWidgets::label(this, "cloundicon_label", QRect(49, 80, 41, 20),
                                     Qt::AlignLeft | Qt::AlignVCenter);
    m_cloudText = FormWidgets::label(this, "cloundconnect_label", QRect(90, 80, 175, 20),
                                     Qt::AlignLeft | Qt::AlignVCenter);
    QFont diagnostics(QStringLiteral("Arial"), 10);
    diagnostics.setBold(true);
    // The two diagnostic labels get no text here; mousePressEvent() fills them.
    m_signal = FormWidgets::label(this, "label_signal", QRect(10, 250, 41, 22),
                                  Qt::AlignLeft | Qt::AlignVCenter);
    m_signal->setFont(diagnostics);
    m_state = FormWidgets::label(this, "label_state", QRect(429, 250, 41, 22),
                                 Qt::AlignLeft | Qt::AlignVCenter);
    m_state->setFont(diagnostics);
    connect(m_back, &VXLPushButton::clicked, this, &QDialog::accept);
    connect(m_connect, &VXLPushButton::clicked, this, &Net3GConfigureDialog::net3G_connect);
    InitDialog();
}

void Net3GConfigureDialog::InitDialog()
{
    const QFont caption = Fonts::languageFont(FONT_SIZE_MIDDLE);
    m_backCaption = tr("返 回");
    m_back->setPicName(QStringLiteral(":/images_43/menu"));
    m_back->setText(m_backCaption);
    m_back->setFont(caption, false);
    m_connect->setPicName(QStringLiteral(":/images_43/button"));
    m_connect->setText(tr("连  接"));
    m_connect->setFont(caption, false);
    m_cloudText->setFont(Fonts::languageFont(FONT_SIZE_CLOUDCONNECT));
    // The link may have come up before this dialog was made, so the first picture comes from
    // asking for the state, not from waiting for a signal.
    if (NetworkManager::cloudUpOverCellular()) {
        showConnected();
    } else {
        m_cloudText->setText(lineText(tr("没有连接网络")));
        m_connect->show();
    }
    Net3GConfigThread* manager = NetworkManager::cellular();
    connect(manager, &Net3GConfigThread::Signals_3gNotConnected, this,
            &Net3GConfigureDialog::Slots_net3GNotConnected);
    connect(manager, &Net3GConfigThread::Signals_3gTimeout, this,
            &Net3GConfigureDialog::Slots_Timeout);
    connect(manager, &Net3GConfigThread::Signals_3gConnected, this,
            &Net3GConfigureDialog::Slots_MQTT_Connected);
    // The lambda holds a bare this and must not run once the dialog is gone; the dialog is handed
    // over with it as the first argument.
    NetworkManager::showCloudOverCellular(this, [this] { Slots_MQTT_Disconnected(); });
}

void Net3GConfigureDialog::showConnected()
{
    m_connect->hide();
    const QPixmap cloud = VXLPushButton::picture(QStringLiteral(":/images_43/cloud.png"));
    m_cloudIcon->setPixmap(cloud);
    // The form gave the label 41 by 20 pixels; fitting it to the picture keeps the picture from
    // being cropped. The new size stays when the picture is later cleared.
    m_cloudIcon->setFixedSize(cloud.size());
    m_cloudText->setText(tr("成功连接至服务器"));
}

void Net3GConfigureDialog::closeWait()
{
    // m_wait is a QPointer: if the widget has already been deleted elsewhere it reads null, and
    // there is nothing left to close.
    if (m_wait)
        m_wait->close();
    m_wait = nullptr;
}

void Net3GConfigureDialog::net3G_connect()
{
    closeWait();
    m_wait = new PleaseWaitWidget(tr("请等待"), 0);
    m_wait->show();
    m_cloudText->clear();
    m_cloudIcon->setPixmap(QPixmap());
    // Keeps the user from leaving the page by this button while the dial runs.
    m_back->hide();
    // Painting waits for the event loop, so the wait widget and the cleared labels are drawn now,
    // before the dial is started.
    QCoreApplication::processEvents();
    NetworkManager::dialCellular();
}

void Net3GConfigureDialog::Slots_MQTT_Connected()
{
    closeWait();
    if (!NetworkManager::cloudUpOverCellular())
        return;
    showConnected();
    m_back->show();
}

void Net3GConfigureDialog::Slots_net3GNotConnected()
{
    closeWait();
    m_connect->show();
    m_cloudIcon->setPixmap(QPixmap());
    m_back->show();
    // A failed dial does not prove the line is down, so lineText() has the last word and may put
    // the dialled-but-no-server text in place of the failure.
    m_cloudText->setText(lineText(tr("网络连接失败")));
}

// What the page says while the cloud is not up: a line that pppd holds is
// up, whatever the dial's end said.
QString Net3GConfigureDialog::lineText(const QString& otherwise)
{
    return NetworkManager::cellularLineUp() ? tr("已拨号，未连接至服务器") : otherwise;
}

void Net3GConfigureDialog::Slots_Timeout()
{
    Slots_net3GNotConnected();
}

void Net3GConfigureDialog::Slots_MQTT_Disconnected()
{
    m_cloudIcon->setPixmap(QPixmap());
    m_cloudText->setText(tr("已断开网络连接"));
    m_connect->show();
}

void Net3GConfigureDialog::mousePressEvent(QMouseEvent* event)
{
    // The bounds themselves do not count: with 0 to 50 across and 222 to 272 down, a press at (25,
    // 250) hits, one at (50, 250) does not. The numbers are read at the press and stay as they are
    // until the next one.
    const QPoint at = event->position().toPoint();
    if (at.x() > HIDDEN_POS_X0 && at.x() < HIDDEN_POS_X1 && at.y() > HIDDEN_POS_Y0 &&
        at.y() < HIDDEN_POS_Y1) {
        m_signal->setText(QString::number(NetworkManager::cellularSignal()));
        m_state->setText(QString::number(NetworkManager::cellularDialResult()));
    }
    BaseStyleDialog::mousePressEvent(event);
}
