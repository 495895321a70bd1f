/*
 * Lays out the shared aging screen and ties it to the sequencer. A press goes into the sequencer,
 * whose signals come back to recolour the state label, swap the start caption and lock the delete
 * button, so the screen decides nothing about the run itself.
 */
#include "agingdialog.h"

#include "shell/homeservices.h"

#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>

QPointer<AgingDialog> gs_dlg_aging;

AgingDialog::AgingDialog(QWidget* parent) : AgingScreen(parent), m_sequencer(&homeNetwork)
{
    label_AgingState->setGeometry(10, 10, 160, 40);
    label->setGeometry(180, 10, 290, 41);
    textBrowser_errinfo->setGeometry(180, 56, 290, 206);
    pushButton_Aging->move(20, 62);
    pushButton_Exit->move(20, 100);
    pushButton_deldata->move(20, 138);
    pushButton_up->move(35, 176);
    pushButton_down->move(95, 176);
    pushButton_top->move(35, 222);
    pushButton_bottom->move(95, 222);

    connect(&m_sequencer, &AgingSequencer::runningChanged, this,
            [this](bool running) { setRunning(running); });
    connect(&m_sequencer, &AgingSequencer::agingStarted, this, &AgingDialog::showStarted);
    connect(&m_sequencer, &AgingSequencer::agingEnded, this, &AgingDialog::showEnded);
}

AgingDialog::~AgingDialog()
{
    // Called here because a virtual call from the base destructor would no longer reach this
    // class's override.
    stopThreads();
    if (gs_dlg_aging == this)
        gs_dlg_aging = nullptr;
}

AgingNetwork AgingDialog::homeNetwork()
{
    const HomeServices& services = HomeServices::instance();
    return {services.mqtt, services.wifi, services.cellular, services.modemRecognised};
}

void AgingDialog::startAging()
{
    m_sequencer.press();
}

void AgingDialog::StartAgingHttp()
{
    startAging();
}

void AgingDialog::StopAgingHttp()
{
    // Exit comes first: through stopThreads it shuts the sequencer down before the stage goes back
    // to idle.
    Exit();
    m_sequencer.settleIdle();
}

void AgingDialog::showStarted()
{
    pushButton_deldata->setEnabled(false);
    pushButton_Aging->setText(tr("停止检测"));
}

void AgingDialog::showEnded()
{
    pushButton_deldata->setEnabled(true);
    pushButton_Aging->setText(tr("开始老化检测"));
}

void AgingDialog::stopThreads()
{
    m_sequencer.shutDown();
}

void AgingDialog::Exit()
{
    AgingScreen::Exit();
    if (gs_dlg_aging == this)
        gs_dlg_aging = nullptr;
}
