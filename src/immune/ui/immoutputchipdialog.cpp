#include "immoutputchipdialog.h"

#include "immfaultbox.h"

#include "immune/immtray.h"
#include "platform/clock.h"
#include "shell/ui/shutdowndialog.h"
#include "widgets/fonts.h"
#include "widgets/mymessageboxtwo.h"
#include "widgets/vxlpushbutton.h"

#include <QDebug>
#include <QLabel>

ImmOutputChipDialog::ImmOutputChipDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ImmOutputChipDialog"));
    resize(480, 272);
    setWindowTitle(tr("Dialog"));
    pushButton_Next = VXLPushButton::formButton(this, "pushButton_Next", QRect(7, 4, 112, 63));
    connect(pushButton_Next, &VXLPushButton::clicked, this, &ImmOutputChipDialog::startTimer);
    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(0, 120, 480, 25);
    label->setAlignment(Qt::AlignCenter);
    setWindowFlags(Qt::FramelessWindowHint);
    move(0, 0);

    m_nextText = tr("下 一 步");
    m_inText = tr("进 舱");
    const QFont font = Fonts::languageFont(FONT_SIZE_MIDDLE);
    pushButton_Next->setPicName(QStringLiteral(":/images_43/menu"));
    pushButton_Next->setText(m_nextText);
    pushButton_Next->setFont(font, false);
    label->setFont(font);
    label->setText(tr("出舱中..."));
    setBackground(":/images_43/mainwindow_background.png");

    m_tray = new ImmTray(this);
    if (!ImmTray::moveOut())
        QTimer::singleShot(Clock::scaled(POLL_MS), this, &ImmOutputChipDialog::getclose);
    connect(m_tray, &ImmTray::movedOut, this, &ImmOutputChipDialog::chamberout_ack);
    connect(m_tray, &ImmTray::noAnswer, this, &ImmOutputChipDialog::geterr);
    pushButton_Next->hide();
    // Each poll reads the state the module answered to the one before: the
    // interval is the wait for that answer.
    m_timer.setInterval(Clock::replyWait(POLL_MS));
    setAttribute(Qt::WA_DeleteOnClose);
}

ImmOutputChipDialog::~ImmOutputChipDialog() = default;

void ImmOutputChipDialog::setBackground(const char* picture)
{
    setStyleSheet(QStringLiteral("QDialog#ImmOutputChipDialog{background-image: url(%1);}")
                      .arg(QLatin1String(picture)));
}

void ImmOutputChipDialog::chamberout_ack()
{
    disconnect(m_tray, &ImmTray::movedOut, this, &ImmOutputChipDialog::chamberout_ack);
    connect(&m_timer, &QTimer::timeout, this, &ImmOutputChipDialog::updatetime_ChamberOut,
            Qt::UniqueConnection);
    m_timer.start();
}

void ImmOutputChipDialog::askTrayState()
{
    if (!ImmTray::askState())
        getclose();
    repaint();
}

void ImmOutputChipDialog::updatetime_ChamberOut()
{
    ++m_count;
    if (!ImmTray::isOut()) {
        if (m_count != POLLS_PER_MOVE) {
            askTrayState();
            return;
        }
        m_timer.stop();
        if (trayFault("ChamberOut")) {
            close();
            return;
        }
    }
    m_timer.stop();
    if (!ImmTray::linkOpen()) {
        QTimer::singleShot(Clock::scaled(POLL_MS), this, &ImmOutputChipDialog::getclose);
        return;
    }
    connect(m_tray, &ImmTray::volumeSet, this, &ImmOutputChipDialog::volume_ack,
            Qt::UniqueConnection);
    ImmTray::setVolume();
}

void ImmOutputChipDialog::volume_ack()
{
    disconnect(m_tray, &ImmTray::volumeSet, this, &ImmOutputChipDialog::volume_ack);
    label->setText(tr("请将检测卡放入机器"));
    setBackground(":/images_43/background.png");
    pushButton_Next->setPicName(QStringLiteral(":/images_43/menu"));
    pushButton_Next->setText(m_inText);
    pushButton_Next->show();
}

void ImmOutputChipDialog::startTimer()
{
    m_count = 0;
    label->setText(tr("进舱中..."));
    setBackground(":/images_43/mainwindow_background.png");
    pushButton_Next->hide();
    connect(m_tray, &ImmTray::movedIn, this, &ImmOutputChipDialog::chamberin_ack,
            Qt::UniqueConnection);
    if (!ImmTray::moveIn())
        getclose();
    repaint();
}

void ImmOutputChipDialog::chamberin_ack()
{
    disconnect(m_tray, &ImmTray::movedIn, this, &ImmOutputChipDialog::chamberin_ack);
    disconnect(&m_timer, &QTimer::timeout, this, &ImmOutputChipDialog::updatetime_ChamberOut);
    connect(&m_timer, &QTimer::timeout, this, &ImmOutputChipDialog::updatetime_ChamberIn,
            Qt::UniqueConnection);
    m_timer.start();
}

void ImmOutputChipDialog::updatetime_ChamberIn()
{
    ++m_count;
    if (ImmTray::isIn()) {
        m_timer.stop();
        accept();
        return;
    }
    if (m_count != POLLS_PER_MOVE) {
        askTrayState();
        return;
    }
    m_timer.stop();
    if (trayFault("ChamberIn"))
        close();
    else
        accept();
}

bool ImmOutputChipDialog::trayFault(const char* move)
{
    qWarning() << move;
    myMessageBoxtwo box(QString(), 1, QString(), QString(), QString(), QString());
    ImmFaultBox::tray(box);
    m_faultShown = true;
    const bool confirmed = box.exec() == 1;
    m_faultShown = false;
    return confirmed;
}

// The module gave no answer after its resends: only a power cycle helps.
void ImmOutputChipDialog::geterr()
{
    if (m_faultShown)
        return;
    myMessageBoxtwo box(QString(), 1, QString(), QString(), QString(), QString());
    ImmFaultBox::communication(box);
    m_faultShown = true;
    const int answer = box.exec();
    m_faultShown = false;
    if (answer == 1) {
        shutdown();
        close();
    }
}

// With the link gone nothing can move the tray: any answer ends the dialog.
void ImmOutputChipDialog::getclose()
{
    if (m_faultShown)
        return;
    m_timer.stop();
    myMessageBoxtwo box(QString(), 1, QString(), QString(), QString(), QString());
    ImmFaultBox::linkClosed(box);
    m_faultShown = true;
    box.exec();
    m_faultShown = false;
    close();
}

void ImmOutputChipDialog::shutdown()
{
    auto* screen = new ShutDownDialog(this);
    screen->show();
    screen->shutdown();
}
