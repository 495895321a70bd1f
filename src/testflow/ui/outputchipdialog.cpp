#include "outputchipdialog.h"

#include "config/cfgsettingini.h"
#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "disc/dravikcode.h"
#include "instrument/collectctl.h"
#include "instrument/mcuctl.h"
#include "instrument/xenonflashctl.h"
#include "platform/clock.h"
#include "run/testsession.h"
#include "selfcheck/miqc.h"
#include "settings/ui/paneltypehelpdialog.h"
#include "shell/ui/shutdowndialog.h"
#include "widgets/fonts.h"
#include "widgets/mymessageboxtwo.h"
#include "widgets/vxlpushbutton.h"

#include <QDebug>
#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <array>

namespace {

enum ChamberState
{
    ChamberIn = 0,
    ChamberOut = 1,
    ChamberInFault = 2,
    ChamberOutFault = 3
};

constexpr int kWavelengths = 9;
constexpr int kDarkCollections = 3;
constexpr unsigned char kFlashParameter = 5;
constexpr int kFlashSettleMs = 100;
constexpr int kFlashBlocks = 3;
// The DA values of a photometer record in wavelength order.
template <typename Record> std::array<quint8 Record::*, kWavelengths> daFields()
{
    return {&Record::wl340, &Record::wl405, &Record::wl450, &Record::wl505, &Record::wl546,
            &Record::wl600, &Record::wl630, &Record::wl700, &Record::wl800};
}

QString styleFor(const char* picture)
{
    return QStringLiteral("QDialog#OutputChipDialog{background-image: url(%1);}")
        .arg(QLatin1String(picture));
}

// Three flashes of one wavelength pair, channel 1's blocks then channel 2's.
void flashPair(unsigned char first, unsigned char second, bool readSecond, QVector<double>& out)
{
    XenonFlashCtl::Instance()->XENONFlash_Core(kFlashParameter, first, second, kFlashBlocks);
    XenonFlashCtl::Instance()->XENONFlash_Force();
    Clock::sleep(kFlashSettleMs);
    for (unsigned char b = 0; b < kFlashBlocks; ++b)
        out.append(CollectCtl::Instance()->ReadAD1Max_FPGA(b));
    for (unsigned char b = 0; readSecond && b < kFlashBlocks; ++b)
        out.append(CollectCtl::Instance()->ReadAD2Max_FPGA(b));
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
    const int state = McuCtl::Instance()->GetChamberState();
    if (state == ChamberOut) {
        m_timer->stop();
        label->setText(tr("请将盘片放入机器"));
        setBackground(":/images_43/background.png");
        if (!DarkCurrent())
            emit darkCollected();
        XENONFlash_Force();
        repaint();
        return;
    }
    if (state == ChamberOutFault || m_count >= POLL_LIMIT) {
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
    McuCtl::Instance()->Chamber_In();
    pushButton_Next->hide();
    disconnect(m_timer, &QTimer::timeout, this, &OutputChipDialog::updatetime_ChamberOut);
    connect(m_timer, &QTimer::timeout, this, &OutputChipDialog::updatetime_ChamberIn);
    m_timer->start(Clock::scaled(POLL_MS));
}

void OutputChipDialog::updatetime_ChamberIn()
{
    ++m_count;
    const int state = McuCtl::Instance()->GetChamberState();
    if (state == ChamberIn) {
        m_timer->stop();
        accept();
        repaint();
        return;
    }
    if (state == ChamberInFault || m_count >= POLL_LIMIT) {
        drawerFault("0203", "ChamberIn 0203");
        return;
    }
    repaint();
}

void OutputChipDialog::drawerFault(const char* code, const char* logText)
{
    m_timer->stop();
    qCritical() << logText;
    McuCtl::Instance()->Get_optical();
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
    CfgSettingIni* cfg = CfgSettingIni::Instance();
    const FacInf factory = cfg->getFacInf();
    const McuCfg mcu = cfg->getMcucfg();
    const bool useFactory =
        factory.wl1id.size() >= kWavelengths && factory.wl2id.size() >= kWavelengths;
    const QList<quint8> ref1 = useFactory ? factory.wl1id : mcu.wl1id;
    const QList<quint8> ref2 = useFactory ? factory.wl2id : mcu.wl2id;
    if (ref1.size() < kWavelengths || ref2.size() < kWavelengths) {
        qCritical() << "original dark size is not enough:" << ref1.size() << ref2.size();
        return false;
    }
    QStringList faults;
    for (unsigned char i = 0; i < kWavelengths; ++i) {
        XenonFlashCtl::Instance()->XENONFlash_Core(kFlashParameter, i, i, 1);
        int sum1 = 0;
        int sum2 = 0;
        for (int n = 0; n < kDarkCollections; ++n) {
            if (!McuCtl::Instance()->ForceCollect()) {
                qCritical() << "ForceCollect failed";
                return false;
            }
            sum1 += CollectCtl::Instance()->ReadAD1Max_FPGA(0);
            sum2 += CollectCtl::Instance()->ReadAD2Max_FPGA(0);
        }
        const int avg1 = sum1 / kDarkCollections;
        const int avg2 = sum2 / kDarkCollections;
        qCritical() << "iIndex:" << i << " channel1:" << avg1 << " channel2:" << avg2;
        const QString line = QStringLiteral("[Err]DarkCurrent %1:%2,original dark:%3");
        if (qAbs(avg1 - int(ref1.at(i))) > DARK_TOLERANCE)
            faults << line.arg(i).arg(avg1).arg(ref1.at(i));
        if (qAbs(avg2 - int(ref2.at(i))) > DARK_TOLERANCE)
            faults << line.arg(i).arg(avg2).arg(ref2.at(i));
    }
    if (faults.isEmpty())
        return true;
    MiQC::savetoDevData(faults);
    return false;
}

void OutputChipDialog::XENONFlash_Force()
{
    QVector<double> readings;
    for (unsigned char first = 0; first < kWavelengths - 1; first += 2)
        flashPair(first, first + 1, true, readings);
    flashPair(kWavelengths - 1, kWavelengths - 1, false, readings);
    // Channel 1 holds the first wavelength of a pair: the readings come in
    // wavelength order, three a wavelength.
    QStringList lines;
    for (int j = 0; j < kWavelengths; ++j) {
        lines << QStringLiteral("%1:%2 %3 %4")
                     .arg(j)
                     .arg(readings.at(kFlashBlocks * j))
                     .arg(readings.at(kFlashBlocks * j + 1))
                     .arg(readings.at(kFlashBlocks * j + 2));
    }
    MiQC::savetoDevData(lines);
    const bool saturated =
        std::any_of(readings.cbegin(), readings.cend(), [](double v) { return v > SATURATED; });
    if (saturated) {
        CfgSettingIni* cfg = CfgSettingIni::Instance();
        const FacInf factory = cfg->getFacInf();
        McuCfg mcu = cfg->getMcucfg();
        const auto facFields = daFields<FacInf>();
        const auto mcuFields = daFields<McuCfg>();
        for (unsigned char c = 0; c < kWavelengths; ++c) {
            const unsigned short value = factory.*facFields[c];
            McuCtl::Instance()->DA_SetValue(c, value);
            mcu.*mcuFields[c] = factory.*facFields[c];
        }
        cfg->setMcucfg(mcu);
    }
    pushButton_Next->show();
    pushButton_Next->setPicName(QStringLiteral(":/images_43/menu"));
    pushButton_Next->setText(m_inText);
}
