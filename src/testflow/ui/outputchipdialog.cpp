/*
 * Follows the loading drawer by polling the board with one timer that serves two waits in turn.
 * The first wait ends when the drawer is out; the optical checks then run and the drawer-in button
 * is offered. Pressing it sends the drawer in and points the timer at the second wait, which
 * accepts the dialog. Both waits count in m_count against the same limit, so the count goes back
 * to zero between them. A reported fault or a spent limit ends either wait in the same fault box.
 */
#include "outputchipdialog.h"

#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "disc/dravikcode.h"
#include "platform/clock.h"
#include "run/testsession.h"
#include "settings/ui/paneltypehelpdialog.h"
#include "testflow/chipoutput.h"
#include "widgets/mymessageboxtwo.h"
#include "widgets/vxlpushbutton.h"

#include <QDebug>
#include <QTimer>

OutputChipDialog::OutputChipDialog(analyzetype type, const AnalyzeResult& record, QWidget* parent)
    : DrawerScreen("OutputChipDialog", parent), m_type(type), m_record(record)
{
    setWindowTitle(tr("Dialog"));
    connect(pushButton_Next, &VXLPushButton::clicked, this, &OutputChipDialog::startTimer);
    dress(tr("下 一 步"), tr("进 舱"), tr("出舱中..."));

    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &OutputChipDialog::updatetime_ChamberOut);
    m_timer->start(Clock::scaled(POLL_MS));
    setAttribute(Qt::WA_DeleteOnClose);
}

OutputChipDialog::~OutputChipDialog() = default;

void OutputChipDialog::updatetime_ChamberOut()
{
    ++m_count;
    // The state is tested before the limit, so a drawer that arrives on the 60th poll still
    // counts. At 200 ms a poll the limit is 12 s, before Clock::scaled.
    const int state = ChipOutput::drawerState();
    if (state == ChipOutput::DrawerOut) {
        m_timer->stop();
        showOpen(tr("请将盘片放入机器"));
        // A failed dark check is only announced; the lamp check and the loading go on.
        if (!DarkCurrent())
            emit darkCollected();
        XENONFlash_Force();
        repaint();
        return;
    }
    if (state == ChipOutput::DrawerOutFault || m_count >= POLL_LIMIT) {
        drawerFault("0202", "ChamberOut 0202");
        return;
    }
    repaint();
}

void OutputChipDialog::startTimer()
{
    // The prompt needs both values to differ from 1. Rejecting it returns before anything has
    // changed, so the button can be pressed again.
    const bool prompt = DeviceSettingIni::Instance()->getBluefilmPrompt() != 1 &&
                        DravikCode::current().nofilmprompt != 1;
    if (prompt) {
        PanelTypeHelpDialog blueFilm(0, this);
        if (blueFilm.exec() == QDialog::Rejected)
            return;
    }
    m_count = 0;
    showMoving(tr("进舱中..."));
    ChipOutput::drawerIn();
    pushButton_Next->hide();
    // The first wait's slot has to go, or each tick would run both slots and count twice.
    disconnect(m_timer, &QTimer::timeout, this, &OutputChipDialog::updatetime_ChamberOut);
    connect(m_timer, &QTimer::timeout, this, &OutputChipDialog::updatetime_ChamberIn);
    m_timer->start(Clock::scaled(POLL_MS));
}

void OutputChipDialog::updatetime_ChamberIn()
{
    ++m_count;
    const int state = ChipOutput::drawerState();
    if (state == ChipOutput::DrawerIn) {
        m_timer->stop();
        accept();
        repaint();
        return;
    }
    if (state == ChipOutput::DrawerInFault || m_count >= POLL_LIMIT) {
        drawerFault("0203", "ChamberIn 0203");
        return;
    }
    repaint();
}

void OutputChipDialog::drawerFault(const char* code, const char* logText)
{
    // Stopped first, because exec runs an event loop in which further ticks would open more boxes.
    m_timer->stop();
    qCritical() << logText;
    ChipOutput::readOpticalSensors();
    myMessageBoxtwo box(QString(), 1, QString(), QString(), QString(), QString());
    const bool chinese = InterfaceLanguage::current() == InterfaceLanguage::CH;
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    const int machine = settings->getMachinetype();
    if (chinese) {
        // The Chinese contact lines are shown as they stand.
        box.settextinfo1(machine == 0 ? QStringLiteral("请联系官微《Vextal客户服务中心》")
                                      : QStringLiteral("请联系当地经销商"));
    } else {
        box.settextinfo1(tr("请联系当地经销商"));
        if (machine == 0)
            box.settextinfo2(tr("或") + QLatin1Char(' ') + settings->getServiceMail());
    }
    box.settitle(tr("故障码：%1").arg(QLatin1String(code)));
    box.setposition();
    if (box.exec() == 1)
        shutdown();
    else
        repaint();
}

bool OutputChipDialog::DarkCurrent()
{
    return ChipOutput::darkCurrentMatches(m_dataFolder);
}

void OutputChipDialog::XENONFlash_Force()
{
    ChipOutput::lampCheck(m_dataFolder);
    offerDrawerIn();
}
