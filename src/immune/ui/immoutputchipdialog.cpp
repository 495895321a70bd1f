/*
 * Runs the card tray through one round trip as a chain of signals and timer polls. The
 * acknowledgement of a move starts the timer, each tick checks the tray state and asks for a fresh
 * one, and the tray's arrival leads to the next step: volume and card prompt after the way out,
 * accept() after the way in. Both moves share one timer and one counter, so these must be switched
 * over between them.
 */
#include "immoutputchipdialog.h"

#include "immfaultbox.h"

#include "immune/immtray.h"
#include "platform/clock.h"
#include "widgets/mymessageboxtwo.h"
#include "widgets/vxlpushbutton.h"

#include <QDebug>

ImmOutputChipDialog::ImmOutputChipDialog(QWidget* parent)
    : DrawerScreen("ImmOutputChipDialog", parent)
{
    setWindowTitle(tr("Dialog"));
    connect(pushButton_Next, &VXLPushButton::clicked, this, &ImmOutputChipDialog::startTimer);
    dress(tr("下 一 步"), tr("进 舱"), tr("出舱中..."));

    m_tray = new ImmTray(this);
    // The fault is shown from the event loop, not from here, because closing the dialog inside its
    // constructor could not end an exec() that has yet to start.
    if (!ImmTray::moveOut())
        QTimer::singleShot(Clock::scaled(POLL_MS), this, &ImmOutputChipDialog::getclose);
    connect(m_tray, &ImmTray::movedOut, this, &ImmOutputChipDialog::chamberout_ack);
    connect(m_tray, &ImmTray::noAnswer, this, &ImmOutputChipDialog::geterr);
    // Each poll reads the state the module answered to the one before: the
    // interval is the wait for that answer.
    m_timer.setInterval(Clock::replyWait(POLL_MS));
    setAttribute(Qt::WA_DeleteOnClose);
}

ImmOutputChipDialog::~ImmOutputChipDialog() = default;

void ImmOutputChipDialog::chamberout_ack()
{
    // Taken off after the first acknowledgement, so that a repeated one cannot start the timer
    // afresh.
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
    // Ticks 1 to 23 ask again while the tray is not out; tick 24 stops the timer and raises the
    // fault.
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
    // The volume command needs an open link: without one volumeSet would not come and the card
    // prompt would not appear.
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
    showOpen(tr("请将检测卡放入机器"));
    offerDrawerIn();
}

void ImmOutputChipDialog::startTimer()
{
    // The limit is tested for equality, so the count must restart: left at 24 by the way out, it
    // would go on to 25 and miss the limit.
    m_count = 0;
    showMoving(tr("进舱中..."));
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
    // The outward slot must leave the timer first; otherwise both slots would count each tick and
    // act on the same state.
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
    // exec() runs an event loop in which geterr() and getclose() can still be called; the flag
    // makes them return instead of stacking a second box.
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
    // Stopped before the box opens, so that no poll runs behind it.
    m_timer.stop();
    myMessageBoxtwo box(QString(), 1, QString(), QString(), QString(), QString());
    ImmFaultBox::linkClosed(box);
    m_faultShown = true;
    box.exec();
    m_faultShown = false;
    close();
}
