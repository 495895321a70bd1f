#include "outputchipdialog.h"

#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "disc/dravikcode.h"
#include "platform/clock.h"
#include "run/testsession.h"
#include "settings/ui/paneltypehelpdialog.h"
#include "shell/ui/shutdowndialog.h"
#include "testflow/chipoutput.h"
#include "widgets/fonts.h"
#include "widgets/mymessageboxtwo.h"
#include "widgets/vxlpushbutton.h"

#include <QDebug>
#include <QLabel>
#include <QTimer>

namespace {

QString styleFor(const char* picture)
{
    return QStringLiteral("QDialog#OutputChipDialog{background-image: url(%1);}")
        .arg(QLatin1String(picture));
}

} // namespace

OutputChipDialog::OutputChipDialog(analyzetype type, const AnalyzeResult& record, QWidget* parent)
    : QDialog(parent), m_type(type), m_record(record)
{
    setObjectName(QStringLiteral("OutputChipDialog"));
    resize(480, 272);
    pushButton_Next = VXLPushButton::formButton(this, "pushButton_Next", QRect(7, 4, 112, 63));
    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(TEXT_SHOWMSG_GEOMETRY_X, TEXT_SHOWMSG_GEOMETRY_Y, TEXT_SHOWMSG_GEOMETRY_W,
                       TEXT_SHOWMSG_GEOMETRY_H);
    label->setAlignment(Qt::AlignCenter);
    setWindowTitle(tr("Dialog"));
    connect(pushButton_Next, &VXLPushButton::clicked, this, &OutputChipDialog::startTimer);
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

    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &OutputChipDialog::updatetime_ChamberOut);
    pushButton_Next->hide();
    m_timer->start(Clock::scaled(POLL_MS));
    setAttribute(Qt::WA_DeleteOnClose);
}

OutputChipDialog::~OutputChipDialog() = default;

void OutputChipDialog::setBackground(const char* picture)
{
    setStyleSheet(styleFor(picture));
}

void OutputChipDialog::updatetime_ChamberOut()
{
    ++m_count;
    const int state = ChipOutput::drawerState();
    if (state == ChipOutput::DrawerOut) {
        m_timer->stop();
        label->setText(tr("请将盘片放入机器"));
        setBackground(":/images_43/background.png");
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
    const bool prompt = DeviceSettingIni::Instance()->getBluefilmPrompt() != 1 &&
                        DravikCode::current().nofilmprompt != 1;
    if (prompt) {
        PanelTypeHelpDialog blueFilm(0, this);
        if (blueFilm.exec() == QDialog::Rejected)
            return;
    }
    m_count = 0;
    label->setText(tr("进舱中..."));
    setBackground(":/images_43/mainwindow_background.png");
    ChipOutput::drawerIn();
    pushButton_Next->hide();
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
            box.settextinfo2(tr("或") + settings->getServiceMail());
    }
    box.settitle(tr("故障码：%1").arg(QLatin1String(code)));
    box.setposition();
    if (box.exec() == 1)
        shutdown();
    else
        repaint();
}

void OutputChipDialog::shutdown()
{
    auto* screen = new ShutDownDialog(this);
    screen->show();
    screen->shutdown();
}

bool OutputChipDialog::DarkCurrent()
{
    return ChipOutput::darkCurrentMatches();
}

void OutputChipDialog::XENONFlash_Force()
{
    ChipOutput::lampCheck();
    pushButton_Next->show();
    pushButton_Next->setPicName(QStringLiteral(":/images_43/menu"));
    pushButton_Next->setText(m_inText);
}
