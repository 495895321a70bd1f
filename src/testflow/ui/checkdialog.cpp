/*
 * Drives the screen of a disc run from the signals of its end: polled repaints the countdown,
 * runFailed explains a fault and done closes the screen. A fault passes through failedRun() and
 * Finshed() to stopAndWait(), either directly or after a replacement request. Such a request is
 * settled by the acknowledgement or by the timeout, and m_requestPending lets only the first of
 * them act. Under HTTP control the fault is not explained and the run is stopped straight away.
 */
#include "checkdialog.h"

#include "setcompensatedialog.h"

#include "cloud/networkstate.h"
#include "config/interfacelanguage.h"
#include "report/ui/tipdialog.h"
#include "run/runerrorcodes.h"
#include "run/testsession.h"
#include "screens/checkcanceldialog.h"
#include "screens/runprogress.h"
#include "testflow/replacementrequest.h"
#include "testflow/roaddevices.h"
#include "testflow/runend.h"
#include "testflow/testflow.h"
#include "testflow/ui/replacementtexts.h"
#include "widgets/fonts.h"
#include "widgets/mymessagebox.h"
#include "widgets/mymessageboxtwo.h"
#include "widgets/pleasewaitwidget.h"
#include "widgets/vxlpushbutton.h"

#include <QCoreApplication>
#include <QPainter>

// Members are initialised in the order the class declares them, so m_end must stay declared ahead
// of m_type, which reads it.
CheckDialog::CheckDialog(TestFlow& flow, std::shared_ptr<BiochemistryEnd> end, QWidget* parent)
    : BaseStyleDialog(parent), m_flow(flow), m_end(std::move(end)), m_type(m_end->type())
{
    m_planned = m_end->plannedSeconds();
    m_elapsedPicture =
        VXLPushButton::picture(QStringLiteral(":/images_43/checkprocess2")).toImage();
    m_remainingPicture =
        VXLPushButton::picture(QStringLiteral(":/images_43/checkprocess1")).toImage();

    setWindowTitle(tr("Dialog"));
    pushButton_cancel = VXLPushButton::formButton(this, "pushButton_cancel", {125, 4, 112, 63});
    pushButton_back = VXLPushButton::formButton(this, "pushButton_back", {7, 4, 112, 63});
    connect(pushButton_cancel, &VXLPushButton::clicked, this, &CheckDialog::cancel);
    connect(pushButton_back, &VXLPushButton::clicked, this, &CheckDialog::Exit);
    InitDialog();

    connect(m_end.get(), &RunEnd::polled, this, &CheckDialog::updatetime);
    connect(m_end.get(), &BiochemistryEnd::runFailed, this, &CheckDialog::failedRun);
    connect(m_end.get(), &RunEnd::done, this, &CheckDialog::finish);
    connect(m_end.get(), &BiochemistryEnd::motorRecordStopped, this, &CheckDialog::trdfinished);

    m_replacement = new ReplacementRequest(this);
    connect(m_replacement, &ReplacementRequest::acknowledged, this,
            &CheckDialog::CompensateSuccess);
    connect(&m_requestTimer, &NetworkReplyTimer::timeout, this, &CheckDialog::updatetime1);
}

CheckDialog::~CheckDialog()
{
    closeWait();
}

QString CheckDialog::endOfRunCode() const
{
    return m_end->endOfRunCode();
}

void CheckDialog::InitDialog()
{
    const QString menu = QStringLiteral(":/images_43/menu");
    const QFont font = Fonts::languageFont(FONT_SIZE_MIDDLE);
    pushButton_cancel->setPicName(menu);
    pushButton_cancel->setText(tr("取 消 检 测"));
    pushButton_cancel->setFont(font, false);
    pushButton_back->setPicName(menu);
    pushButton_back->setText(tr("返 回"));
    pushButton_back->setFont(font, false);
    const bool immuneOpen = m_type == PatientTest && RoadDevices::immuneModuleOpen();
    // The back button needs a patient test and an open immune module; otherwise the cancel button
    // moves into its place.
    if (!immuneOpen) {
        pushButton_back->hide();
        pushButton_cancel->move(7, 4);
    }
    if (underHttpControl()) {
        pushButton_cancel->hide();
        pushButton_back->hide();
    }
}

bool CheckDialog::underHttpControl()
{
    return RunEnd::underRemoteControl();
}

QString CheckDialog::GetErrorCode() const
{
    return m_end->errorCode();
}

int CheckDialog::elapsedSeconds() const
{
    return m_end->elapsedSeconds();
}

void CheckDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The margin is part of the total, and the fraction is capped: with a total of 600 s, 150 s
    // elapsed gives 0.25 and 700 s gives 1.0. A total of zero or less counts as complete, which
    // avoids the division.
    const int total = m_planned + BiochemistryEnd::COUNTDOWN_MARGIN_S;
    const double f = total > 0 ? qMin(double(elapsedSeconds()) / total, 1.0) : 1.0;
    RunProgress::paint(painter, m_end->remainingSeconds(), f, m_elapsedPicture, m_remainingPicture);
}

void CheckDialog::updatetime()
{
    repaint();
}

// The end has set the run's code and counted the fault; a run the PC drives
// is being stopped already and only its wait is shown.
void CheckDialog::failedRun()
{
    const QString code = m_end->endOfRunCode();
    // Code 02081 under the Chinese interface skips the tip and goes straight on to Finshed().
    if ((code == QLatin1String("02081") && InterfaceLanguage::current() == InterfaceLanguage::CH) ||
        underHttpControl()) {
        Finshed();
        return;
    }
    // Released once read; Finshed() runs inside its loop.
    TipDialog tip(code, 0);
    connect(&tip, &TipDialog::Finshed, this, &CheckDialog::Finshed);
    tip.exec();
}

void CheckDialog::Finshed()
{
    // The boxes that may follow run their own event loops, so the run is paused before the first
    // of them opens.
    m_flow.pause(*m_end);
    if (underHttpControl()) {
        stopAndWait();
        return;
    }
    if (RunErrorCodes::offersReplacement(m_end->endOfRunCode())) {
        offerReplacement();
        return;
    }
    stopAndWait();
}

void CheckDialog::stopAndWait()
{
    // m_stopping is not reset, so the stop and its wait happen once however many paths lead here.
    if (m_stopping)
        return;
    m_stopping = true;
    pushButton_cancel->setEnabled(false);
    pushButton_back->setEnabled(false);
    // The stop is requested first, because exec() below returns only when the wait has closed.
    m_flow.stopAfterFault(*m_end);
    CheckCancelDialog wait(*m_end, this);
    wait.exec();
}

void CheckDialog::prompt(const QString& text)
{
    myMessageBoxtwo box(QString(), 1, QString(), QString(), QString(), QString());
    box.setprompt(text, 1);
    box.exec();
}

// Each way out that sends nothing ends in stopAndWait(). Once a request is sent, the run stays
// paused until CompensateSuccess() or updatetime1() makes that call.
void CheckDialog::offerReplacement()
{
    using namespace ReplacementTexts;
    myMessageBox ask(tr("是否提交补盘申请？"), 2, QString());
    // Answer 1 is the only consent; closing the box in some other way counts as a no.
    if (ask.exec() != 1) {
        prompt(text(NoRequest));
        stopAndWait();
        return;
    }
    if (NetworkState::netType() >= 2) {
        prompt(text(NotConnected));
        stopAndWait();
        return;
    }
    SetCompensateDialog form;
    form.exec();
    if (!sendReplacementRequest())
        stopAndWait();
}

bool CheckDialog::sendReplacementRequest()
{
    m_wait = new PleaseWaitWidget(tr("提交中"), 0, this);
    m_wait->show();
    // show() only queues the painting, so the pending events are handled here to put the widget on
    // screen before the request is sent.
    QCoreApplication::processEvents();
    m_replacement->send(m_end->completeForReplacement());
    m_requestPending = true;
    m_requestTimer.start();
    return true;
}

void CheckDialog::closeWait()
{
    // m_wait is a QPointer and turns null once the widget is deleted, so the destructor may call
    // this again after an earlier close.
    if (m_wait) {
        m_wait->close();
        m_wait->deleteLater();
    }
}

// An acknowledgement counts only while a request waits for it.
void CheckDialog::CompensateSuccess()
{
    if (!m_requestPending)
        return;
    // Cleared before the box opens: its event loop could deliver a second acknowledgement, which
    // the check above then drops.
    m_requestPending = false;
    m_requestTimer.stop();
    closeWait();
    myMessageBox done(tr("提交成功！"), 1, QString());
    done.exec();
    stopAndWait();
}

void CheckDialog::updatetime1()
{
    m_requestTimer.stop();
    if (!m_requestPending)
        return;
    // Cleared before the prompt, so an acknowledgement that arrives while it is open does not
    // report success as well.
    m_requestPending = false;
    closeWait();
    prompt(ReplacementTexts::text(ReplacementTexts::NotAcknowledged));
    stopAndWait();
}

RunOutcome CheckDialog::outcome() const
{
    return m_end->outcome();
}

void CheckDialog::finish()
{
    // Set before the signal, so a slot that asks walkEnded() already gets true.
    m_walkEnded = true;
    emit finished();
    close();
}

// The run is not paused while the question is open, and only answer 1 cancels it.
void CheckDialog::cancel()
{
    myMessageBox ask(tr("确定取消检测?确定后盘片将作废!"), 2, QString());
    if (ask.exec() != 1)
        return;
    m_flow.cancel(*m_end);
    CheckCancelDialog wait(*m_end, this);
    wait.exec();
}

// Leaves the run going: no stop is requested and finished() is not emitted, and the flow's own
// share keeps the end alive without this screen.
void CheckDialog::Exit()
{
    m_walkEnded = true;
    close();
}
