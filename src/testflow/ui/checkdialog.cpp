#include "checkdialog.h"

#include "setcompensatedialog.h"

#include "calc/testres.h"
#include "cloud/networkstate.h"
#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "platform/clock.h"
#include "report/ui/checkresultdialog.h"
#include "report/ui/tipdialog.h"
#include "run/httprunstatus.h"
#include "run/projectthread.h"
#include "run/testinprogress.h"
#include "run/testsession.h"
#include "screens/checkcanceldialog.h"
#include "screens/patientformhold.h"
#include "screens/runprogress.h"
#include "shell/testend.h"
#include "testflow/replacementrequest.h"
#include "testflow/roaddevices.h"
#include "testflow/runerrorcodes.h"
#include "testflow/ui/replacementtexts.h"
#include "widgets/fonts.h"
#include "widgets/mymessagebox.h"
#include "widgets/mymessageboxtwo.h"
#include "widgets/pleasewaitwidget.h"
#include "widgets/vxlpushbutton.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPainter>

// The panel copy and the worker running on it, released together.
struct CheckDialog::Run
{
    ProjectInfo panel;
    std::unique_ptr<ProjectThread> worker;
    ~Run() { worker.reset(); }
};

CheckDialog::CheckDialog(int lot, bool darkCollect, QVector<CorrectInfo>& corrections,
                         ProjectInfo& project, QStringList& testNames, analyzetype type,
                         const TestSession& session, QWidget* parent)
    : BaseStyleDialog(parent), m_run(std::make_shared<Run>()), m_testNames(testNames), m_type(type),
      m_session(session)
{
    m_run->panel = project;
    m_run->worker = std::make_unique<ProjectThread>(&m_run->panel, m_session);
    m_worker = std::shared_ptr<ProjectThread>(m_run, m_run->worker.get());
    m_planned = m_worker->GetIntendTime();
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

    HttpRunStatus::update([type, planned = m_planned](HttpProjectStatus& status) {
        status.analyzetype = type;
        status.countdown = planned;
    });

    connect(this, &CheckDialog::projectfinished, this, &CheckDialog::showResult);
    connect(&m_pollTimer, &QTimer::timeout, this, &CheckDialog::updatetime);
    connect(m_worker.get(), &ProjectThread::stopmotorRecord, this, &CheckDialog::trdfinished);
    connect(&m_stopTimer, &QTimer::timeout, this, &CheckDialog::errorupdatetime);
    m_pollTimer.start(Clock::scaled(POLL_MS));

    m_worker->setLot(lot);
    m_worker->setDarkCollect(darkCollect);
    const int named = qMin(corrections.size(), m_run->panel.tests.size());
    for (int i = 0; i < named; ++i)
        corrections[i].name = m_run->panel.tests.at(i).Name();
    TestRes::setCorrectInfo(corrections);
    TestInProgress::begin({m_session.disc, m_run->panel.name, m_session.record.getDateTime()});
    m_worker->Start();

    m_replacement = new ReplacementRequest(this);
    connect(m_replacement, &ReplacementRequest::acknowledged, this,
            &CheckDialog::CompensateSuccess);
    connect(&m_requestTimer, &NetworkReplyTimer::timeout, this, &CheckDialog::updatetime1);
}

CheckDialog::~CheckDialog()
{
    closeWait();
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
    return TestEnd::underRemoteControl();
}

QString CheckDialog::GetErrorCode() const
{
    if (!m_worker)
        return QStringLiteral("0000");
    return RunErrorCodes::runErrorCode(m_worker->GetProjectStep(), m_worker->GetProjectErrType(),
                                       m_worker->GetiQCErrType());
}

void CheckDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int total = m_planned + COUNTDOWN_MARGIN_S;
    const int remaining = qMax(total - m_elapsed, 0);
    HttpRunStatus::update([remaining](HttpProjectStatus& status) { status.countdown = remaining; });
    const double f = total > 0 ? qMin(double(m_elapsed) / total, 1.0) : 1.0;
    RunProgress::paint(painter, remaining, f, m_elapsedPicture, m_remainingPicture);
}

void CheckDialog::updatetime()
{
    if (!m_worker)
        return;
    if (m_worker->isMixing() || m_worker->isTesting() || m_worker->isHDL_CMixing() ||
        m_worker->isHDL_CTesting())
        ++m_elapsed;
    if (underHttpControl())
        SetHttpPtrdStatus();
    repaint();
    if (m_worker->GetProjectStep() == RunState::StepFailed && !m_worker->cancelled() && !m_failed) {
        failedRun();
        return;
    }
    if (m_worker->isFinished()) {
        m_pollTimer.stop();
        emit projectfinished();
    }
}

void CheckDialog::failedRun()
{
    const quint32 bits = m_worker->GetiQCErrType();
    RunErrorCodes::countFailedRun(bits, InterfaceLanguage::current(),
                                  DeviceSettingIni::Instance()->getMachinetype());
    m_errorCode = RunErrorCodes::endOfRunCode(bits);
    m_failed = true;
    if (m_errorCode == QLatin1String("02081") &&
        InterfaceLanguage::current() == InterfaceLanguage::CH) {
        Finshed();
        return;
    }
    if (underHttpControl()) {
        SetHttpPtrdStatus();
        Finshed();
        return;
    }
    // Released once read; Finshed() runs inside its loop.
    TipDialog tip(m_errorCode, 0);
    connect(&tip, &TipDialog::Finshed, this, &CheckDialog::Finshed);
    tip.exec();
}

void CheckDialog::Finshed()
{
    m_pollTimer.stop();
    if (underHttpControl()) {
        stopAndWait();
        return;
    }
    if (RunErrorCodes::offersReplacement(m_errorCode)) {
        offerReplacement();
        return;
    }
    stopAndWait();
}

void CheckDialog::stopAndWait()
{
    if (m_stopping)
        return;
    m_stopping = true;
    m_stopTimer.start(Clock::scaled(POLL_MS));
    pushButton_cancel->setEnabled(false);
    pushButton_back->setEnabled(false);
    CheckCancelDialog wait(*m_worker, this);
    wait.exec();
}

void CheckDialog::errorupdatetime()
{
    if (!m_worker->isFinished())
        return;
    m_stopTimer.stop();
    emit projectfinished();
}

void CheckDialog::prompt(const QString& text)
{
    myMessageBoxtwo box(QString(), 1, QString(), QString(), QString(), QString());
    box.setprompt(text, 1);
    box.exec();
}

void CheckDialog::offerReplacement()
{
    using namespace ReplacementTexts;
    myMessageBox ask(tr("是否提交补盘申请？"), 2, QString());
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
    ReplacementRequest::complete(m_session, m_run->panel.panelid, *m_worker);

    m_wait = new PleaseWaitWidget(tr("提交中"), 0, this);
    m_wait->show();
    QCoreApplication::processEvents();
    m_replacement->send(m_session.record);
    m_requestPending = true;
    m_requestTimer.start();
    return true;
}

void CheckDialog::closeWait()
{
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
    m_requestPending = false;
    closeWait();
    prompt(ReplacementTexts::text(ReplacementTexts::NotAcknowledged));
    stopAndWait();
}

void CheckDialog::showResult()
{
    if (m_reported ||
        PatientFormHold::deferWhileOpen(m_patientForm, this, [this] { showResult(); }))
        return;
    m_reported = true;
    const RunOutcome ended = outcome();
    const ResultPipeline::Outcome finished = TestEnd::biochemistry(
        *m_worker, m_run->panel, m_worker->resMap(), m_testNames, ended, m_type, m_session);
    auto* report = new CheckResultDialog(finished, ended, m_type);
    connect(report, &CheckResultDialog::finished, this, &CheckDialog::finish);
    report->exec();
    delete report;
}

RunOutcome CheckDialog::outcome() const
{
    RunOutcome outcome = m_worker->outcome();
    outcome.failed = m_failed;
    return outcome;
}

void CheckDialog::finish()
{
    m_walkEnded = true;
    emit finished();
    close();
}

void CheckDialog::cancel()
{
    myMessageBox ask(tr("确定取消检测?确定后盘片将作废!"), 2, QString());
    if (ask.exec() != 1)
        return;
    m_worker->requestCancel();
    CheckCancelDialog wait(*m_worker, this);
    wait.exec();
}

void CheckDialog::Exit()
{
    m_walkEnded = true;
    close();
}

void CheckDialog::SetHttpPtrdStatus()
{
    if (!m_worker)
        return;
    const int step = m_worker->GetProjectStep();
    const QString msg = m_worker->StepString();
    const QString errCode = GetErrorCode();
    const QVariantMap summary = m_worker->iQC().iQCSummary();
    const qint64 errtype = qint64(quint32(m_worker->GetiQCErrType()));
    HttpRunStatus::update([&](HttpProjectStatus& status) {
        status.status = RunErrorCodes::httpState(step, status.status);
        status.msg = msg;
        status.errCode = errCode;
        status.summary = summary;
        status.errtype = errtype;
    });
}
