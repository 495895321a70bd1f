/*
 * Shows one immune run and turns the operator's choices into calls on the flow. The run's end
 * drives it: each polled signal repaints the countdown and looks for a pending fault, and done
 * closes the screen. Cancelling and confirming a fault both ask the flow to stop the run and then
 * hold a modal wait. Elapsed time, session and outcome are read from the shared end, not copied
 * here.
 */
#include "immcheckdialog.h"

#include "immcheckcanceldialog.h"
#include "immfaultbox.h"

#include "run/testsession.h"
#include "screens/runprogress.h"
#include "testflow/runend.h"
#include "testflow/testflow.h"
#include "widgets/fonts.h"
#include "widgets/mymessagebox.h"
#include "widgets/mymessageboxtwo.h"
#include "widgets/vxlpushbutton.h"

#include <QPainter>

// m_planned is read through m_end because end has been moved from by then; this relies on m_end
// being declared before m_planned.
ImmCheckDialog::ImmCheckDialog(TestFlow& flow, std::shared_ptr<ImmuneEnd> end, QWidget* parent)
    : BaseStyleDialog(parent), m_flow(flow), m_end(std::move(end)),
      m_planned(m_end->plannedSeconds())
{
    m_elapsedPicture =
        VXLPushButton::picture(QStringLiteral(":/images_43/checkprocess2")).toImage();
    m_remainingPicture =
        VXLPushButton::picture(QStringLiteral(":/images_43/checkprocess1")).toImage();
    resize(480, 272);
    pushButton_cancel = VXLPushButton::formButton(this, "pushButton_cancel", {125, 4, 112, 63});
    pushButton_back = VXLPushButton::formButton(this, "pushButton_back", {7, 4, 112, 63});
    setWindowTitle(tr("Dialog"));
    connect(pushButton_cancel, &VXLPushButton::clicked, this, &ImmCheckDialog::cancel);
    connect(pushButton_back, &VXLPushButton::clicked, this, &ImmCheckDialog::Exit);
    InitDialog();

    connect(m_end.get(), &RunEnd::polled, this, &ImmCheckDialog::updatetime);
    connect(m_end.get(), &RunEnd::done, this, [this] {
        // Set before finish, so walkEnded is already true for whoever hears finished.
        m_reportClosed = true;
        finish();
    });
}

ImmCheckDialog::~ImmCheckDialog() = default;

int ImmCheckDialog::elapsedSeconds() const
{
    return m_end->elapsedSeconds();
}

TestSession& ImmCheckDialog::session()
{
    return m_end->session();
}

bool ImmCheckDialog::nextTestAsked() const
{
    return m_end->nextTestAsked();
}

void ImmCheckDialog::InitDialog()
{
    m_cancelText = tr("取 消 检 测");
    m_backText = tr("返 回");
    const QFont font = Fonts::languageFont(FONT_SIZE_MIDDLE);
    for (auto [button, caption] : {std::make_pair(pushButton_cancel, m_cancelText),
                                   std::make_pair(pushButton_back, m_backText)}) {
        button->setPicName(QStringLiteral(":/images_43/menu"));
        button->setText(caption);
        button->setFont(font, false);
        button->show();
    }
}

QString ImmCheckDialog::remainingText() const
{
    // Held at 0 when the run outlasts its plan: 600 planned and 630 elapsed gives 0, not -30.
    return RunProgress::countdownText(qMax(m_planned - elapsedSeconds(), 0));
}

void ImmCheckDialog::paintEvent(QPaintEvent* event)
{
    BaseStyleDialog::paintEvent(event);
    QPainter painter(this);
    const int elapsed = elapsedSeconds();
    // A plan of 0 counts as complete, which also avoids a division by zero; 300 of 1200 seconds
    // gives 0.25.
    const double ratio = m_planned > 0 ? qMin(double(elapsed) / m_planned, 1.0) : 1.0;
    RunProgress::paint(painter, qMax(m_planned - elapsed, 0), ratio, m_elapsedPicture,
                       m_remainingPicture);
}

void ImmCheckDialog::updatetime()
{
    // repaint draws at once, so the new time is on screen before a fault box blocks this slot.
    repaint();
    if (m_end->faultPending())
        faultBox();
}

void ImmCheckDialog::faultBox()
{
    myMessageBoxtwo box(QString(), 1, QString(), QString(), QString(), QString());
    const QString code = ImmFaultBox::run(box, m_end->faultBits());
    // The flow hears of the fault before the operator answers, and also when the code is empty;
    // only the stop below waits for the confirmation.
    m_flow.fail(*m_end, code);
    // A stop that no fault bit explains has nothing to tell: rather than an
    // empty box, the watch goes on and the report takes the fault road.
    if (code.isEmpty() || box.exec() != 1)
        return;
    // Both buttons go off first, so neither a second cancel nor leaving can start during the stop.
    pushButton_cancel->setEnabled(false);
    pushButton_back->setEnabled(false);
    m_flow.stopAfterFault(*m_end);
    ImmCheckCancelDialog wait(*m_end, this);
    wait.exec();
}

void ImmCheckDialog::cancel()
{
    myMessageBox box(tr("确定取消检测?确定后检测卡将作废!"), 2, QString());
    if (box.exec() != 1)
        return;
    // The stop is requested before the wait opens, because the wait itself does not ask for it.
    m_flow.cancel(*m_end);
    ImmCheckCancelDialog wait(*m_end, this);
    wait.exec();
}

ImmRunResult ImmCheckDialog::outcome() const
{
    return m_end->outcome();
}

void ImmCheckDialog::finish()
{
    emit finished();
    close();
}

void ImmCheckDialog::Exit()
{
    // Leaving does not stop the run and does not emit finished; it only makes walkEnded true.
    m_left = true;
    close();
}
