#include "immoutputchipdialog.h"

#include "immfaultbox.h"

#include "instrument/immunecomdata.h"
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

    ImmuneComdata* immune = ImmuneComdata::Instance();
    if (immune->isOpen())
        immune->Chamber_Out();
    else
        QTimer::singleShot(Clock::scaled(POLL_MS), this, &ImmOutputChipDialog::getclose);
    connect(immune, &ImmuneComdata::getchamberout, this, &ImmOutputChipDialog::chamberout_ack);
    connect(immune, &ImmuneComdata::geterr, this, &ImmOutputChipDialog::geterr);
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
    disconnect(ImmuneComdata::Instance(), &ImmuneComdata::getchamberout, this,
               &ImmOutputChipDialog::chamberout_ack);
    connect(&m_timer, &QTimer::timeout, this, &ImmOutputChipDialog::updatetime_ChamberOut,
            Qt::UniqueConnection);
    m_timer.start();
}

void ImmOutputChipDialog::askTrayState()
{
    ImmuneComdata* immune = ImmuneComdata::Instance();
    if (immune->isOpen())
        immune->GetChamberState();
    else
        getclose();
    repaint();
}

void ImmOutputChipDialog::updatetime_ChamberOut()
{
    ++m_count;
    ImmuneComdata* immune = ImmuneComdata::Instance();
    if (immune->chamberState != ImmuneProtocol::TrayIsOut) {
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
    if (!immune->isOpen()) {
        QTimer::singleShot(Clock::scaled(POLL_MS), this, &ImmOutputChipDialog::getclose);
        return;
    }
    connect(immune, &ImmuneComdata::getvolume, this, &ImmOutputChipDialog::volume_ack,
            Qt::UniqueConnection);
    immune->Set_volume();
}

void ImmOutputChipDialog::volume_ack()
{
    disconnect(ImmuneComdata::Instance(), &ImmuneComdata::getvolume, this,
               &ImmOutputChipDialog::volume_ack);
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
    ImmuneComdata* immune = ImmuneComdata::Instance();
    pushButton_Next->hide();
    connect(immune, &ImmuneComdata::getchamberin, this, &ImmOutputChipDialog::chamberin_ack,
            Qt::UniqueConnection);
    if (immune->isOpen())
        immune->Chamber_In();
    else
        getclose();
    repaint();
}

void ImmOutputChipDialog::chamberin_ack()
{
    disconnect(ImmuneComdata::Instance(), &ImmuneComdata::getchamberin, this,
               &ImmOutputChipDialog::chamberin_ack);
    disconnect(&m_timer, &QTimer::timeout, this, &ImmOutputChipDialog::updatetime_ChamberOut);
    connect(&m_timer, &QTimer::timeout, this, &ImmOutputChipDialog::updatetime_ChamberIn,
            Qt::UniqueConnection);
    m_timer.start();
}

void ImmOutputChipDialog::updatetime_ChamberIn()
{
    ++m_count;
    if (ImmuneComdata::Instance()->chamberState == ImmuneProtocol::TrayIsIn) {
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
