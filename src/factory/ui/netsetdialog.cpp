#include "netsetdialog.h"

#include "calc/testres.h"
#include "cloud/qmqttclient.h"
#include "cloud/qmqttinstanceeth.h"
#include "cloud/wificonfig.h"
#include "common/confinedpath.h"
#include "common/netaddress.h"
#include "config/cfgsettingini.h"
#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "config/startmode.h"
#include "config/wifipasswd.h"
#include "factory/engineeringrecords.h"
#include "instrument/collectctl.h"
#include "instrument/comdata.h"
#include "instrument/mcuctl.h"
#include "instrument/motorctl.h"
#include "instrument/tempctl.h"
#include "instrument/usbctl.h"
#include "instrument/xenonflashctl.h"
#include "platform/clock.h"
#include "platform/eth0settingfile.h"
#include "platform/networkinterfaces.h"
#include "platform/systemcommand.h"
#include "platform/systempaths.h"
#include "run/chipctl.h"
#include "run/runarchive.h"
#include "selfcheck/miqc.h"
#include "service/anprojectthread.h"
#include "service/repeatthread.h"
#include "service/stabonlythread.h"
#include "service/stabthread.h"
#include "service/stabwholethread.h"
#include "shell/ui/shutdowndialog.h"
#include "store/sqliteinterface.h"
#include "widgets/fonts.h"
#include "widgets/formwidgets.h"
#include "widgets/messageprompt.h"
#include "widgets/myipaddredit.h"
#include "widgets/vxlpushbutton.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

constexpr unsigned char kHole = 5;
constexpr int kDhcpWaitMs = 12000;
// The longest the connect message waits for a board that has not yet
// reported its firmware version.
constexpr int kVersionWaitMs = 1000;
// The longest wait for the board's answer to a temperature adjustment or
// its query.
constexpr int kAdjustReplyMs = 1000;
constexpr int kSamplePeriodMs = 30000;
constexpr int kFirstSentSample = 4;
constexpr int kLastSample = 23;
constexpr int kWavelengths = 9;
constexpr int kDarkFlashes = 10;
constexpr unsigned short kIrTestLevel = 60;
constexpr char kCleanupScript[] = "Corvianta_Cleanup.sh";
constexpr char kSwitchScript[] = "Corvianta_Ghost.sh";
constexpr char kSwitchFolders[][12] = {"CorviantaM4", "zuroviZ4"};
constexpr char kLineStyle[] = "background-image: url(:/images_43/lineEdit.png);\nborder-radius: "
                              "5px;  border: 1px solid gray;";

unsigned char at(const QByteArray& payload, int i)
{
    return static_cast<unsigned char>(payload.at(i));
}

int word(const QByteArray& payload, int i)
{
    return at(payload, i) << 8 | at(payload, i + 1);
}

QByteArray tagged(unsigned char tag)
{
    return QByteArray(1, static_cast<char>(tag));
}

QPushButton* formPush(QWidget* parent, const char* name, const QRect& rect)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(rect);
    return button;
}

// The stick folder as the program names it ("/media/sda1/"), empty without a stick.
QString stickFolder()
{
    return USBCtl::Instance()->USBname();
}

bool stickHas(const QString& stick, const QString& name, bool folder)
{
    const QFileInfo info(SystemPaths::map(stick + name));
    return folder ? info.isDir() : info.isFile();
}

// Copies the folder's contents into `target` (created), links as links.
bool copyTree(const QString& source, const QString& target)
{
    if (!QDir().mkpath(target))
        return false;
    QDirIterator it(source, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QFileInfo info = it.fileInfo();
        const QString to = target + QLatin1Char('/') + QDir(source).relativeFilePath(from);
        if (info.isSymLink()) {
            if (!QFile::link(info.symLinkTarget(), to))
                return false;
        } else if (info.isDir()) {
            if (!QDir().mkpath(to))
                return false;
        } else if (!QFile::copy(from, to)) {
            return false;
        }
    }
    return true;
}

} // namespace

// The command table, in ascending opcode order; each row names the bytes
// a command must carry (opcode included) and the handler that runs it.
const netsetDialog::Command netsetDialog::kCommands[] = {
    {0x01, 3, &netsetDialog::SetTemp},
    {0x02, 1, &netsetDialog::SetTempPowerOff},
    {0x03, 1, &netsetDialog::exitCommand},
    {0x04, 3, &netsetDialog::BLDC_SetSpeed},
    {0x05, 1, &netsetDialog::BLDC_SetSpeed1K2},
    {0x06, 1, &netsetDialog::BLDC_SetSpeed5K},
    {0x07, 1, &netsetDialog::BLDC_SetSpeed6K},
    {0x08, 1, &netsetDialog::BLDC_SetSpeed5K5},
    {0x09, 1, &netsetDialog::BLDC_Run},
    {0x0A, 1, &netsetDialog::BLDC_Halt},
    {0x0B, 1, &netsetDialog::BLDC_Rotate_Clockwise},
    {0x0C, 1, &netsetDialog::BLDC_Rotate_Unclockwise},
    {0x0D, 9, &netsetDialog::XENONFlash_Start},
    {0x0E, 5, &netsetDialog::XENONFlash_Force},
    {0x10, 1, &netsetDialog::Chamber_Out},
    {0x11, 1, &netsetDialog::Chamber_In},
    {0x12, 1, &netsetDialog::Read_Correction},
    {0x14, 2, &netsetDialog::DA_SetValue},
    {0x15, 2, &netsetDialog::DA_SetValue},
    {0x16, 2, &netsetDialog::DA_SetValue},
    {0x17, 2, &netsetDialog::DA_SetValue},
    {0x18, 2, &netsetDialog::DA_SetValue},
    {0x19, 2, &netsetDialog::DA_SetValue},
    {0x1A, 2, &netsetDialog::DA_SetValue},
    {0x1B, 2, &netsetDialog::DA_SetValue},
    {0x1C, 2, &netsetDialog::DA_SetValue},
    {0x1D, 2, &netsetDialog::DA_SetValue},
    {0x21, 3, &netsetDialog::DA_IR_SetValue},
    {0x22, 3, &netsetDialog::DA_CUV_T_SetValue},
    {0x23, 3, &netsetDialog::ForceCollect},
    {0x25, 1, &netsetDialog::startMix},
    {0x26, 1, &netsetDialog::OptmodelAdj},
    {0x27, 2, &netsetDialog::Read_AD},
    {0x29, 10, &netsetDialog::setdark},
    {0x2B, 1, &netsetDialog::IR_12V_FacSet},
    {0x2D, 1, &netsetDialog::TempAdjust_auto},
    {0x2E, 3, &netsetDialog::TempAdjust_hand},
    {0x30, 1, &netsetDialog::Chamber_Change},
    {0x35, 1, &netsetDialog::clearScreen},
    {0x39, 1, &netsetDialog::stopchk},
    {0x41, 1, &netsetDialog::Loadfile},
    {0x42, 2, &netsetDialog::Savefile},
    {0x43, 1, &netsetDialog::TempQueryAdjust},
    {0x45, 1, &netsetDialog::HasPanel},
    {0x46, 8, &netsetDialog::StrayLightTest},
    {0x47, 8, &netsetDialog::LinearTest},
    {0x48, 8, &netsetDialog::AccrTest},
    {0x49, 1, &netsetDialog::Stabwhole_Test},
    {0x4A, 1, &netsetDialog::Stabonly_Test},
    {0x4B, 1, &netsetDialog::recordtemp},
    {0x4C, 1, &netsetDialog::StabTest},
    {0x4D, 1, &netsetDialog::RepeatTest},
    {0x4E, 1, &netsetDialog::statusRelay},
    {0x51, 2, &netsetDialog::startRun},
    {0x52, 1, &netsetDialog::stopRun},
    {0x53, 1, &netsetDialog::runStatus},
    {0x56, 1, &netsetDialog::runStep},
    {0x57, 5, &netsetDialog::DATest},
    {0x58, 1, &netsetDialog::ForceCollectdark},
    {0x72, 1, &netsetDialog::WiFitest},
    {0x73, 3, &netsetDialog::XENONFlash_Zero},
    {0x7B, 3, &netsetDialog::XENONFlash_Delay},
    {0x7C, 2, &netsetDialog::XENONFlash_Interval},
};

void Ui_netsetDialog::setupUi(QDialog* dialog)
{
    dialog->resize(480, 272);
    dialog->setWindowTitle(QStringLiteral("Dialog"));
    pushButton_Back = VXLPushButton::formButton(dialog, "pushButton_Back", QRect(7, 4, 112, 63));
    pushButton_connect =
        VXLPushButton::formButton(dialog, "pushButton_connect", QRect(361, 4, 112, 63));
    pushButton_disconnect =
        VXLPushButton::formButton(dialog, "pushButton_disconnect", QRect(361, 4, 112, 63));
    label_localIP = FormWidgets::label(dialog, "label_localIP", QRect(0, 125, 91, 30));
    label_month = FormWidgets::label(dialog, "label_month", QRect(0, 230, 91, 30));
    lineEdit_month = FormWidgets::field(dialog, "lineEdit_month", QRect(100, 230, 200, 30),
                                        QLatin1String(kLineStyle));
    label_localMAC = FormWidgets::label(dialog, "label_localMAC", QRect(0, 160, 91, 30));
    lineEdit_year = FormWidgets::field(dialog, "lineEdit_year", QRect(100, 195, 200, 30),
                                       QLatin1String(kLineStyle));
    localMAC =
        FormWidgets::field(dialog, "localMAC", QRect(100, 160, 200, 30), QLatin1String(kLineStyle));
    label_year = FormWidgets::label(dialog, "label_year", QRect(0, 195, 91, 30));
    label = FormWidgets::label(dialog, "label", QRect(100, 125, 200, 30));
    pushButton_delete = formPush(dialog, "pushButton_delete", QRect(320, 195, 111, 30));
    pushButton_set = formPush(dialog, "pushButton_set", QRect(320, 125, 111, 30));
    pushButton_change = formPush(dialog, "pushButton_change", QRect(320, 230, 111, 30));
    pushButton_export = formPush(dialog, "pushButton_export", QRect(320, 160, 111, 30));
    label_serverIP = FormWidgets::label(dialog, "label_serverIP", QRect(0, 90, 91, 30));
    label_2 = FormWidgets::label(dialog, "label_2", QRect(100, 90, 200, 30));
}

netsetDialog::netsetDialog(QWidget* parent)
    : BaseStyleDialog(parent), ui(new Ui_netsetDialog), m_sampleTimer(new QTimer(this))
{
    ui->setupUi(this);
    connect(ui->pushButton_connect, &VXLPushButton::clicked, this, &netsetDialog::Connect);
    connect(ui->pushButton_disconnect, &VXLPushButton::clicked, this,
            &netsetDialog::connectionClosedByServer);
    connect(ui->pushButton_set, &QPushButton::clicked, this, &netsetDialog::SetIP);
    connect(ui->pushButton_delete, &QPushButton::clicked, this, &netsetDialog::Delete);
    connect(ui->pushButton_change, &QPushButton::clicked, this, &netsetDialog::Change);
    connect(ui->pushButton_Back, &VXLPushButton::clicked, this, &netsetDialog::exitnet);
    connect(ui->pushButton_export, &QPushButton::clicked, this, &netsetDialog::Export);
    InitDialog();
}

QList<QThread*> netsetDialog::workers() const
{
    QList<QThread*> out;
    for (QThread* worker : std::initializer_list<QThread*>{m_mixWorker, m_stabonly, m_stabwhole,
                                                           m_stab, m_repeat, m_runThread})
        if (worker)
            out << worker;
    return out;
}

// The workers keep running for the PC when the screen goes; a thread
// object is released only once its thread has ended.
netsetDialog::~netsetDialog()
{
    for (QThread* worker : workers()) {
        worker->disconnect(this);
        if (worker->isRunning())
            connect(worker, &QThread::finished, worker, &QObject::deleteLater);
        else
            delete worker;
    }
    delete ui;
}

void netsetDialog::InitDialog()
{
    m_backText = tr("返 回");
    m_connectText = tr("连 接");
    m_disconnectText = tr("断开连接");
    const QString menu = QStringLiteral(":/images_43/menu");
    const QFont buttonFont =
        Fonts::font(QStringLiteral("Noto Sans SC,Noto Sans"), FONT_SIZE_MIDDLE);
    const std::pair<VXLPushButton*, QString> captions[] = {
        {ui->pushButton_Back, m_backText},
        {ui->pushButton_connect, m_connectText},
        {ui->pushButton_disconnect, m_disconnectText}};
    for (const auto& [button, caption] : captions) {
        button->setPicName(menu);
        button->setFont(buttonFont, false);
        button->setText(caption);
    }
    ui->pushButton_disconnect->hide();
    ui->label_localIP->setText(tr("本地IP:"));
    ui->label_month->setText(tr("月:"));
    ui->label_localMAC->setText(tr("本地MAC:"));
    ui->label_year->setText(tr("年:"));
    ui->label_serverIP->setText(tr("服务器IP:"));
    ui->pushButton_delete->setText(tr("删除数据"));
    ui->pushButton_set->setText(tr("设  置"));
    ui->pushButton_change->setText(tr("切  换"));
    ui->pushButton_export->setText(tr("导出数据"));
    const QFont small = Fonts::font(QStringLiteral("Noto Sans SC,Noto Sans"), FONT_SIZE_TINY);
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui->pushButton_delete, ui->pushButton_set, ui->pushButton_change,
             ui->pushButton_export, ui->label_localIP, ui->label_month, ui->label_localMAC,
             ui->label_year, ui->label_serverIP})
        w->setFont(small);
    const QFont latin = Fonts::font(QStringLiteral("Noto Sans"), FONT_SIZE_TINY);
    for (QLineEdit* line : {ui->localMAC, ui->lineEdit_month, ui->lineEdit_year})
        line->setFont(latin);
    ui->localMAC->setEnabled(false);
    ui->pushButton_export->setVisible(StartMode::projectTest());

    m_localAddress = new MyIpAddrEdit(ui->label);
    m_pcAddress = new MyIpAddrEdit(ui->label_2);
    for (MyIpAddrEdit* editor : {m_localAddress, m_pcAddress}) {
        editor->setGeometry(0, 0, IPADDR_GEOMETRY_W, IPADDR_GEOMETRY_H);
        // The four octet fields and their dots, side by side from the left.
        editor->setGeometry(0, 0);
    }
    m_pcAddress->settext(DeviceSettingIni::Instance()->getEngineeringPc());
    readEth0();
    m_mixScript = QStringLiteral("{WISE:1}{SPEED:1200}{START:}{SETTEMP:37}{DELAY:180}");
}

// The wired address after a DHCP request, or the stored static one when
// the request did not end in time; only well-formed texts reach ifconfig.
void netsetDialog::readEth0()
{
    const CommandResult dhcp =
        NetworkInterfaces::requestLease(QStringLiteral("eth0"), Clock::scaled(kDhcpWaitMs));
    if (dhcp.exitCode != -1) {
        const NetworkInterfaceInfo eth0 = NetworkInterfaces::find(QStringLiteral("eth0"));
        if (!eth0.exists || eth0.ipv4.isEmpty() || eth0.mac.isEmpty()) {
            qDebug() << "eth0 address or hardware address not readable";
            return;
        }
        m_localAddress->settext(eth0.ipv4.first());
        ui->localMAC->setText(eth0.mac.toUpper());
        return;
    }
    if (!Loadeth0())
        return;
    const QString mac = m_mac;
    const QString address = m_address;
    if (NetAddress::isMac(mac))
        SystemCommand::execute(
            QStringLiteral("ifconfig"),
            {QStringLiteral("eth0"), QStringLiteral("hw"), QStringLiteral("ether"), mac});
    if (NetAddress::isIPv4(address))
        SystemCommand::execute(QStringLiteral("ifconfig"),
                               {QStringLiteral("eth0"), address, QStringLiteral("up")});
    m_localAddress->settext(address);
    ui->localMAC->setText(mac);
}

bool netsetDialog::Loadeth0()
{
    Eth0SettingFile setting;
    if (!setting.load())
        return false;
    m_address = setting.address();
    m_mac = setting.mac();
    return true;
}

void netsetDialog::setServIp(QString address)
{
    m_pcAddress->settext(address);
}

bool netsetDialog::startConnect(int seconds)
{
    Connect();
    const int pauses = seconds * 100;
    if (pauses <= 0)
        return false;
    for (int i = 0; i < pauses; ++i) {
        if (m_linkState == 1)
            return true;
        Clock::sleep(10);
    }
    return m_linkState == 1;
}

void netsetDialog::stopConnect()
{
    connectionClosedByServer();
}

void netsetDialog::whenDisconnected(QObject* context, std::function<void()> then)
{
    connect(this, &netsetDialog::mqttDisconnect, context, std::move(then), Qt::QueuedConnection);
}

void netsetDialog::Connect()
{
    QMqttInstanceeth* eth = QMqttInstanceeth::Instance();
    connect(eth, &QMqttInstanceeth::Signals_MQTT_Connected, this,
            &netsetDialog::Slots_MQTT_Connected, Qt::UniqueConnection);
    connect(eth, &QMqttInstanceeth::Signals_MQTT_Received, this, &netsetDialog::Slots_MQTT_Received,
            Qt::UniqueConnection);
    connect(eth, &QMqttInstanceeth::Signals_MQTT_Disconnected, this,
            &netsetDialog::connectionClosedByServer, Qt::UniqueConnection);
    QString id = DeviceSettingIni::Instance()->getDeviceID();
    if (id == QLatin1String("unset"))
        id = QStringLiteral("0");
    eth->InitMqtt(id, m_pcAddress->text());
    eth->Connect();
}

void netsetDialog::Slots_MQTT_Connected()
{
    QMqttInstanceeth* eth = QMqttInstanceeth::Instance();
    eth->Subscribe(eth->clientId());
    eth->SendRecord(tagged(0x4F), {QString::fromLatin1(kVersionText),
                                   TempCtl::Instance()->Get606Version(kVersionWaitMs),
                                   McuCtl::Instance()->fpgaVersion});
    setFormShown(false);
    m_linkState = 1;
    update();
}

// The connection's own disconnect signal is let go first: the close below
// would otherwise bring this slot back and report the same close twice.
void netsetDialog::connectionClosedByServer()
{
    QMqttInstanceeth* eth = QMqttInstanceeth::Instance();
    disconnect(eth, &QMqttInstanceeth::Signals_MQTT_Disconnected, this,
               &netsetDialog::connectionClosedByServer);
    eth->PublishPayload(EngineeringRecords::closeMessage(eth->clientId()));
    eth->Disconnect();
    disconnect(Comdata::Instance(), &Comdata::Signal_Qmqtt, this, &netsetDialog::Senddata);
    setFormShown(true);
    m_linkState = 2;
    update();
    emit mqttDisconnect();
}

void netsetDialog::setFormShown(bool shown)
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui->label, ui->label_2, ui->label_localIP, ui->label_month, ui->label_localMAC,
             ui->label_year, ui->label_serverIP, ui->lineEdit_month, ui->lineEdit_year,
             ui->localMAC, ui->pushButton_Back, ui->pushButton_connect, ui->pushButton_delete,
             ui->pushButton_set, ui->pushButton_change, ui->pushButton_export})
        w->setVisible(shown);
    ui->pushButton_disconnect->setVisible(!shown);
}

void netsetDialog::exit()
{
    if (MotorCtl::Instance()->IsRotating())
        MotorCtl::Instance()->BLDC_Halt();
    connectionClosedByServer();
}

void netsetDialog::exitnet()
{
    emit exitnetdialog();
    close();
}

void netsetDialog::paintEvent(QPaintEvent* event)
{
    BaseStyleDialog::paintEvent(event);
    if (m_linkState != 1)
        return;
    QPainter painter(this);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Qt::black);
    const bool chinese = InterfaceLanguage::current() == InterfaceLanguage::CH;
    painter.setFont(chinese
                        ? Fonts::font(QStringLiteral("Noto Sans SC,Noto Sans"), FONT_SIZE_MIDDLE)
                        : Fonts::font(QStringLiteral("Noto Sans"), FONT_SIZE_SMALL));
    painter.drawText(QRect(TEXT_SHOWMSG_GEOMETRY_X, TEXT_SHOWMSG_GEOMETRY_Y,
                           TEXT_SHOWMSG_GEOMETRY_W, TEXT_SHOWMSG_GEOMETRY_H),
                     Qt::AlignCenter, QStringLiteral("请调试..."));
}

void netsetDialog::Slots_MQTT_Received(const QMQTT::Message& message)
{
    const QByteArray payload = message.payload();
    if (payload.isEmpty())
        return;
    const unsigned char opcode = at(payload, 0);
    const auto* end = std::end(kCommands);
    const auto* row =
        std::lower_bound(std::begin(kCommands), end, opcode,
                         [](const Command& c, unsigned char op) { return c.opcode < op; });
    if (row == end || row->opcode != opcode)
        return;
    if (payload.size() < row->minimumLength) {
        qDebug() << "engineering command" << Qt::hex << opcode << "too short:" << payload.size();
        return;
    }
    (this->*(row->handler))(payload);
}

void netsetDialog::Senddata(QByteArray record)
{
    QMqttInstanceeth::Instance()->SendRecord(record);
}

void netsetDialog::statusRelay(const QByteArray&)
{
    connect(Comdata::Instance(), &Comdata::Signal_Qmqtt, this, &netsetDialog::Senddata,
            Qt::UniqueConnection);
}

void netsetDialog::exitCommand(const QByteArray&)
{
    exit();
}

// ---- Motor and heater ----------------------------------------------------

void netsetDialog::BLDC_SetSpeed()
{
    MotorCtl::Instance()->BLDC_SetSpeed(static_cast<unsigned short>(m_setSpeed), true);
}

void netsetDialog::storeSpeed(int rpm)
{
    m_setSpeed = rpm;
    BLDC_SetSpeed();
}

void netsetDialog::BLDC_SetSpeed(const QByteArray& payload)
{
    storeSpeed(word(payload, 1));
}

void netsetDialog::BLDC_SetSpeed1K2(const QByteArray&)
{
    storeSpeed(1200);
}

void netsetDialog::BLDC_SetSpeed5K(const QByteArray&)
{
    storeSpeed(5000);
}

void netsetDialog::BLDC_SetSpeed6K(const QByteArray&)
{
    storeSpeed(6000);
}

void netsetDialog::BLDC_SetSpeed5K5(const QByteArray&)
{
    storeSpeed(5500);
}

void netsetDialog::BLDC_Run(const QByteArray&)
{
    McuCtl* mcu = McuCtl::Instance();
    if (mcu->GetChamberState() != 0 || !mcu->HasPanel())
        return;
    BLDC_SetSpeed();
    MotorCtl::Instance()->BLDC_Run(true);
}

void netsetDialog::BLDC_Halt(const QByteArray&)
{
    MotorCtl::Instance()->BLDC_Halt();
}

void netsetDialog::BLDC_Rotate_Clockwise(const QByteArray&)
{
    MotorCtl::Instance()->BLDC_Rotate_Clockwise();
}

void netsetDialog::BLDC_Rotate_Unclockwise(const QByteArray&)
{
    MotorCtl::Instance()->BLDC_Rotate_Unclockwise();
}

void netsetDialog::SetTemp(const QByteArray& payload)
{
    TempCtl::Instance()->SetTemp(static_cast<unsigned short>(word(payload, 1)));
}

void netsetDialog::SetTempPowerOff(const QByteArray&)
{
    TempCtl::Instance()->Halt();
}

void netsetDialog::TempAdjust_auto(const QByteArray&)
{
    TempCtl::Instance()->TempAutoAdjust();
}

// The two bytes adjust the temperature only; they are not a rotor speed.
void netsetDialog::TempAdjust_hand(const QByteArray& payload)
{
    // Confirmed only by the board's own answer to this command.
    const bool confirmed = TempCtl::Instance()->TempManualAdjustConfirmed(
        static_cast<qint16>(word(payload, 1)), kAdjustReplyMs);
    QByteArray record = tagged(0x2F);
    record.append(confirmed ? '\0' : '\1');
    Senddata(record);
}

void netsetDialog::TempQueryAdjust(const QByteArray&)
{
    // Without an answer the value last reported goes out.
    qint16 value = Comdata::Instance()->tempAdjust();
    TempCtl::Instance()->TempQueryAdjustAnswer(kAdjustReplyMs, value);
    Senddata(tagged(0x44) + EngineeringRecords::s16(value));
}

// ---- Drawer and disc -----------------------------------------------------

void netsetDialog::Chamber_Out(const QByteArray&)
{
    if (MotorCtl::Instance()->IsRotating())
        return;
    TempCtl::Instance()->Halt();
    Clock::sleep(300);
    McuCtl::Instance()->Chamber_Out();
    Senddata(QByteArray::fromHex("3700"));
}

void netsetDialog::Chamber_In(const QByteArray&)
{
    if (MotorCtl::Instance()->IsRotating())
        return;
    MotorCtl::Instance()->BLDC_Slight_Run();
    McuCtl::Instance()->Chamber_In();
}

void netsetDialog::Chamber_Change(const QByteArray&)
{
    QByteArray frame = MainBoard::payload(MainBoard::DrawerOut, 0x01, 0x00);
    Comdata::Instance()->writeMyCom(frame);
}

void netsetDialog::HasPanel(const QByteArray&)
{
    Senddata(QByteArray::fromHex(McuCtl::Instance()->HasPanel() ? "3701" : "3700"));
}

bool netsetDialog::CheckPanel()
{
    McuCtl* mcu = McuCtl::Instance();
    MotorCtl* motor = MotorCtl::Instance();
    McuCfg cfg;
    mcu->Load_Parameter(cfg);
    motor->BLDC_Rotate_Clockwise();
    mcu->ClearPanel();
    motor->BLDC_SetSpeed(5000, true);
    motor->BLDC_Run(true);
    const bool present = mcu->ChkPanel();
    motor->BLDC_Halt();
    return present;
}

// ---- Photometer ----------------------------------------------------------

void netsetDialog::DA_SetValue(const QByteArray& payload)
{
    setGain(at(payload, 0) - 0x14, at(payload, 1));
}

void netsetDialog::DA_IR_SetValue(const QByteArray& payload)
{
    setGain(10, word(payload, 1));
}

void netsetDialog::DA_CUV_T_SetValue(const QByteArray& payload)
{
    setGain(11, word(payload, 1));
}

void netsetDialog::setGain(int channel, int value)
{
    McuCtl::Instance()->DA_SetValue(static_cast<unsigned char>(channel),
                                    static_cast<unsigned short>(value));
}

void netsetDialog::XENONFlash_Start(const QByteArray& payload)
{
    QVector<int> corrections;
    McuCtl::Instance()->Read_Correction(corrections);
    if (corrections.size() < 2 || corrections.at(0) <= corrections.at(1))
        return;
    setGain(at(payload, 1), at(payload, 2));
    setGain(at(payload, 3), at(payload, 4));
    XenonFlashCtl* flash = XenonFlashCtl::Instance();
    flash->XENONFlash_Delay(static_cast<unsigned short>(word(payload, 5)));
    flash->XENONFlash_Core(at(payload, 7), at(payload, 1), at(payload, 3), at(payload, 8));
    flash->XENONFlash_Start();
}

void netsetDialog::XENONFlash_Force(const QByteArray& payload)
{
    XenonFlashCtl* flash = XenonFlashCtl::Instance();
    flash->XENONFlash_Core(at(payload, 1), at(payload, 2), at(payload, 3), at(payload, 4));
    flash->XENONFlash_Force();
}

void netsetDialog::XENONFlash_Zero(const QByteArray& payload)
{
    XenonFlashCtl::Instance()->XENONFlash_Zero(word(payload, 1));
}

void netsetDialog::XENONFlash_Delay(const QByteArray& payload)
{
    XenonFlashCtl::Instance()->XENONFlash_Delay(static_cast<unsigned short>(word(payload, 1)));
}

void netsetDialog::XENONFlash_Interval(const QByteArray& payload)
{
    XenonFlashCtl::Instance()->XENONFlash_Interval(at(payload, 1));
}

void netsetDialog::ForceCollect(const QByteArray& payload)
{
    XenonFlashCtl::Instance()->XENONFlash_Core(kHole, at(payload, 1), at(payload, 2), 1);
    McuCtl::Instance()->ForceCollect();
    CollectCtl* collect = CollectCtl::Instance();
    if (!collect->Read_count(1, 0x24))
        return;
    Senddata(tagged(0x24) + EngineeringRecords::u16(collect->ReadAD1Max_FPGA(0)) +
             EngineeringRecords::u16(collect->ReadAD2Max_FPGA(0)));
}

void netsetDialog::Read_Correction(const QByteArray&)
{
    XenonFlashCtl::Instance()->XENONFlash_Core(kHole, 10, 11, 1);
    McuCtl::Instance()->ForceCollect();
    Clock::sleep(10);
    QVector<int> corrections;
    McuCtl::Instance()->Read_Correction(corrections);
    QByteArray record = tagged(0x13);
    for (int v : corrections)
        record += EngineeringRecords::s16(v);
    if (corrections.isEmpty())
        record.append('\0');
    Senddata(record);
}

void netsetDialog::IR_12V_FacSet(const QByteArray&)
{
    XenonFlashCtl* flash = XenonFlashCtl::Instance();
    McuCtl* mcu = McuCtl::Instance();
    CollectCtl* collect = CollectCtl::Instance();
    flash->XENONFlash_Core(kHole, 12, 13, 1);
    mcu->ForceCollect();
    if (!collect->Read_count(1, 0x2C))
        return;
    const unsigned short rail1 = collect->ReadAD1Max_FPGA(0);
    const unsigned short rail2 = collect->ReadAD2Max_FPGA(0);
    flash->XENONFlash_Core(kHole, 10, 10, 1);
    setGain(10, kIrTestLevel);
    mcu->ForceCollect();
    if (!collect->Read_count(1, 0x2C))
        return;
    const unsigned short ir = collect->ReadAD1Max_FPGA(0);
    setGain(10, CfgSettingIni::Instance()->getMcucfg().ir);
    Senddata(tagged(0x2C) + EngineeringRecords::u16(rail1) + EngineeringRecords::u16(rail2) +
             EngineeringRecords::u16(ir));
}

void netsetDialog::OptmodelAdj(const QByteArray&)
{
    MiQC::OptmodelAdj();
}

void netsetDialog::clearScreen(const QByteArray&)
{
    SystemCommand::execute(QStringLiteral("dd"),
                           {QStringLiteral("if=/dev/zero"), QStringLiteral("of=/dev/fb0")});
    SystemCommand::execute(QStringLiteral("rm"), {QStringLiteral("/etc/pointercal")});
    SystemCommand::execute(QStringLiteral("reboot"));
}

// ---- Mixing and temperature recording ------------------------------------

void netsetDialog::startMix(const QByteArray&)
{
    if (!CheckPanel()) {
        Senddata(QByteArray::fromHex("2500"));
        return;
    }
    m_mixWorker = new ChipCtl(m_mixScript, nullptr);
    connect(m_mixWorker, &QThread::finished, this, &netsetDialog::FinshMix);
    m_mixWorker->Start();
}

void netsetDialog::FinshMix()
{
    auto* worker = qobject_cast<ChipCtl*>(sender());
    if (worker == m_mixWorker)
        m_mixWorker = nullptr;
    if (worker)
        worker->deleteLater();
    m_sampleTimer->start(Clock::scaled(kSamplePeriodMs));
    updatetemp();
}

void netsetDialog::recordtemp(const QByteArray& payload)
{
    m_sampleCount = 0;
    startMix(payload);
    connect(m_sampleTimer, &QTimer::timeout, this, &netsetDialog::updatetemp);
}

void netsetDialog::updatetemp()
{
    ++m_sampleCount;
    if (m_sampleCount < kFirstSentSample)
        return;
    const double temp1 = TempCtl::Instance()->GetTemp().temp1;
    Senddata(tagged(0x4B) + EngineeringRecords::s16(static_cast<int>(temp1 * 100.0)));
    if (m_sampleCount == kLastSample) {
        m_sampleTimer->stop();
        disconnect(m_sampleTimer, &QTimer::timeout, this, &netsetDialog::updatetemp);
        TempCtl::Instance()->Halt();
    }
}

// ---- Network -------------------------------------------------------------

void netsetDialog::WiFitest(const QByteArray&)
{
    WiFiConfig::Instance();
    Senddata(QByteArray::fromHex(getWifiCount() > 0 ? "7301" : "7300"));
}

// ---- Measurements on this thread -----------------------------------------

void netsetDialog::ForceCollectdark(const QByteArray&)
{
    CollectCtl* collect = CollectCtl::Instance();
    QByteArray record = tagged(0x58);
    for (int i = 0; i < kWavelengths; ++i) {
        const auto wl = static_cast<unsigned char>(i);
        XenonFlashCtl::Instance()->XENONFlash_Core(kHole, wl, wl, 1);
        McuCtl::Instance()->ForceCollect();
        record.append(static_cast<char>(collect->ReadAD1Max_FPGA(0) & 0xFF));
        record.append(static_cast<char>(collect->ReadAD2Max_FPGA(0) & 0xFF));
    }
    Senddata(record);
}

void netsetDialog::setdark(const QByteArray& payload)
{
    CollectCtl* collect = CollectCtl::Instance();
    XenonFlashCtl* flash = XenonFlashCtl::Instance();
    QByteArray record = tagged(0x2A);
    for (int i = 0; i < kWavelengths; ++i) {
        const auto wl = static_cast<unsigned char>(i);
        setGain(i, at(payload, i + 1));
        flash->XENONFlash_Core(kHole, wl, wl, kDarkFlashes);
        flash->XENONFlash_Force();
        if (!collect->Read_count(kDarkFlashes, 0x2A))
            return;
        int sum1 = 0;
        int sum2 = 0;
        for (int b = 0; b < kDarkFlashes; ++b) {
            sum1 += collect->ReadAD1Max_FPGA(static_cast<unsigned char>(b));
            sum2 += collect->ReadAD2Max_FPGA(static_cast<unsigned char>(b));
        }
        record.append(static_cast<char>((sum1 / kDarkFlashes) & 0xFF));
        record.append(static_cast<char>((sum2 / kDarkFlashes) & 0xFF));
    }
    Senddata(record);
}

void netsetDialog::StrayLightTest(const QByteArray& payload)
{
    peakTest(payload, 0x46);
}

void netsetDialog::LinearTest(const QByteArray& payload)
{
    peakTest(payload, 0x47);
}

void netsetDialog::AccrTest(const QByteArray& payload)
{
    peakTest(payload, 0x48);
}

void netsetDialog::peakTest(const QByteArray& payload, unsigned char tag)
{
    const int blocks = at(payload, 7);
    setGain(at(payload, 1), word(payload, 2));
    setGain(at(payload, 4), word(payload, 5));
    XenonFlashCtl* flash = XenonFlashCtl::Instance();
    flash->XENONFlash_Core(kHole, at(payload, 1), at(payload, 4),
                           static_cast<unsigned char>(blocks));
    flash->XENONFlash_Force();
    CollectCtl* collect = CollectCtl::Instance();
    if (!collect->Read_count(blocks, tag))
        return;
    QByteArray record = tagged(tag);
    for (int b = 0; b < blocks; ++b) {
        record += EngineeringRecords::s16(collect->ReadAD1Max_FPGA(static_cast<unsigned char>(b)));
        record += EngineeringRecords::s16(collect->ReadAD2Max_FPGA(static_cast<unsigned char>(b)));
    }
    Senddata(record);
}

void netsetDialog::DATest(const QByteArray& payload)
{
    const int blocks = at(payload, 4);
    setGain(at(payload, 1), word(payload, 2));
    XenonFlashCtl* flash = XenonFlashCtl::Instance();
    flash->XENONFlash_Core(kHole, at(payload, 1), at(payload, 1),
                           static_cast<unsigned char>(blocks));
    flash->XENONFlash_Force();
    Clock::sleep(1000);
    QByteArray record = tagged(0x57);
    for (int b = 0; b < blocks; ++b)
        record += EngineeringRecords::u16(
            CollectCtl::Instance()->ReadAD1Max_FPGA(static_cast<unsigned char>(b)));
    Senddata(record);
}

void netsetDialog::Read_AD(const QByteArray& payload)
{
    const int blocks = at(payload, 1);
    CollectCtl* collect = CollectCtl::Instance();
    if (!collect->Read_count(blocks, 0x28))
        return;
    QByteArray record = tagged(0x28);
    for (int b = 0; b < blocks; ++b) {
        QVector<unsigned short> ad1;
        QVector<unsigned short> ad2;
        collect->Read_CHANNEL1_AD(static_cast<unsigned char>(b), ad1);
        collect->Read_CHANNEL2_AD(static_cast<unsigned char>(b), ad2);
        for (int i = 0; i < ad1.size() && i < ad2.size(); ++i)
            record += EngineeringRecords::u16(ad1.at(i)) + EngineeringRecords::u16(ad2.at(i));
    }
    Senddata(record);
}

// ---- Measurement threads -------------------------------------------------

namespace {

// Starts a measurement thread of the screen's and tells the screen when it ends.
template <typename Thread, typename Slot>
void startMeasurement(netsetDialog* screen, Thread*& member, const QByteArray& payload, Slot slot)
{
    member = new Thread(payload);
    QObject::connect(member, &QThread::finished, screen, slot);
    member->Start();
}

// Clears the member when the thread that ended is the one it holds, and
// releases the thread that ended.
template <typename Thread> void releaseFinished(QObject* sender, Thread*& member)
{
    auto* finished = qobject_cast<Thread*>(sender);
    if (!finished)
        return;
    if (finished == member)
        member = nullptr;
    finished->deleteLater();
}

} // namespace

void netsetDialog::Stabwhole_Test(const QByteArray& payload)
{
    startMeasurement(this, m_stabwhole, payload, &netsetDialog::Finshstabwhole);
}

void netsetDialog::Stabonly_Test(const QByteArray& payload)
{
    startMeasurement(this, m_stabonly, payload, &netsetDialog::Finshstabonly);
}

void netsetDialog::StabTest(const QByteArray& payload)
{
    startMeasurement(this, m_stab, payload, &netsetDialog::Finshstab);
}

void netsetDialog::RepeatTest(const QByteArray& payload)
{
    startMeasurement(this, m_repeat, payload, &netsetDialog::FinshRepeat);
}

void netsetDialog::Finshstabwhole()
{
    releaseFinished(sender(), m_stabwhole);
}

void netsetDialog::Finshstabonly()
{
    releaseFinished(sender(), m_stabonly);
}

void netsetDialog::Finshstab()
{
    releaseFinished(sender(), m_stab);
}

void netsetDialog::FinshRepeat()
{
    releaseFinished(sender(), m_repeat);
}

void netsetDialog::stopchk(const QByteArray&)
{
    if (m_mixWorker && m_mixWorker->isRunning()) {
        disconnect(m_mixWorker, &QThread::finished, this, &netsetDialog::FinshMix);
        disconnect(m_sampleTimer, &QTimer::timeout, this, &netsetDialog::updatetemp);
        m_mixWorker->Stop();
        m_mixWorker->wait();
        TempCtl::Instance()->Halt();
        MotorCtl::Instance()->BLDC_Halt();
    }
    if (m_stabonly && m_stabonly->isRunning()) {
        m_stabonly->Stop();
        m_stabonly->wait();
    }
    if (m_stabwhole) {
        if (m_stabwhole->isRunning()) {
            m_stabwhole->Stop();
            m_stabwhole->wait();
        }
    } else if (m_sampleTimer->isActive()) {
        m_sampleTimer->stop();
        disconnect(m_sampleTimer, &QTimer::timeout, this, &netsetDialog::updatetemp);
        TempCtl::Instance()->Halt();
        MotorCtl::Instance()->BLDC_Halt();
    }
    Senddata(tagged(0x40));
}

// ---- Engineering disc run ------------------------------------------------

// A start while the previous run still goes is refused: that run keeps
// the panel it was built on.
void netsetDialog::startRun(const QByteArray& payload)
{
    if (m_runThread && m_runThread->isRunning()) {
        qDebug() << "engineering run still going; start refused";
        return;
    }
    TestRes::setCorrectInfo({});
    QString path = EngineeringRecords::panelScript(QString::fromUtf8(payload.mid(1)));
    if (path.isEmpty() || !m_project.loadFile(path)) {
        qDebug() << "engineering panel not loaded:" << payload.mid(1);
        return;
    }
    delete m_runThread;
    m_runThread = new AnProjectThread(&m_project);
    m_runThread->Start();
}

void netsetDialog::stopRun(const QByteArray&)
{
    if (m_runThread)
        m_runThread->Stop();
}

void netsetDialog::runStatus(const QByteArray&)
{
    QByteArray record = tagged(0x53);
    if (!m_runThread) {
        record.append('\0');
    } else if (m_runThread->isFinished()) {
        record.append('\1');
        QDir(SystemPaths::map(QLatin1String(EngineeringRecords::kPanelFolder))).removeRecursively();
    } else if (m_runThread->isRunning()) {
        record.append('\2');
    }
    Senddata(record);
}

void netsetDialog::runStep(const QByteArray&)
{
    if (!m_runThread)
        return;
    QByteArray record = tagged(0x56);
    record.append(static_cast<char>(m_runThread->GetProjectStep() & 0xFF));
    Senddata(record);
}

// ---- Files ---------------------------------------------------------------

void netsetDialog::Loadfile(const QByteArray& payload)
{
    const QByteArray name = payload.mid(1);
    const QString path = EngineeringRecords::fileFor(QString::fromUtf8(name));
    QByteArray contents;
    const ConfinedPath::Outcome outcome =
        path.isEmpty() ? ConfinedPath::Outcome::Refused
                       : ConfinedPath::readWhole(SystemPaths::appDir(), path, contents);
    if (outcome == ConfinedPath::Outcome::Refused) {
        qDebug() << "file name refused:" << name;
        return;
    }
    if (outcome != ConfinedPath::Outcome::Done && outcome != ConfinedPath::Outcome::Absent) {
        qDebug() << QStringLiteral("Cannot　open　file") << path;
        return;
    }
    QByteArray record = tagged(0x41);
    record.append(static_cast<char>(name.size() & 0xFF));
    record += name;
    // Read as text: line ends lose their carriage returns.
    record += QString::fromUtf8(contents.replace('\r', QByteArray())).toUtf8();
    Senddata(record);
}

void netsetDialog::Savefile(const QByteArray& payload)
{
    const int length = at(payload, 1);
    if (payload.size() < 2 + length) {
        qDebug() << "file name longer than the command";
        return;
    }
    const QString name = QString::fromUtf8(payload.mid(2, length));
    const QString path = EngineeringRecords::fileFor(name);
    QString error;
    // Only the panel folder can be missing on the way; it is made on the first upload.
    const ConfinedPath::Outcome outcome =
        path.isEmpty()
            ? ConfinedPath::Outcome::Refused
            : ConfinedPath::writeWhole(SystemPaths::appDir(), path, payload.mid(2 + length),
                                       ConfinedPath::Folders::Create, &error);
    if (outcome == ConfinedPath::Outcome::Refused) {
        qDebug() << "file name refused:" << name;
        return;
    }
    if (outcome != ConfinedPath::Outcome::Done) {
        qDebug() << "file not stored:" << path << error;
        return;
    }
    if (name == QLatin1String("Setting.ini"))
        DeviceSettingIni::Instance()->reloadIni();
    else if (name == QLatin1String("CfgSetting.ini"))
        CfgSettingIni::Instance()->reloadIni();
}

// ---- Factory jobs --------------------------------------------------------

void netsetDialog::SetIP()
{
    const QString mac = ui->localMAC->text();
    const QString address = m_localAddress->text();
    if (NetAddress::isMac(mac))
        SystemCommand::execute(
            QStringLiteral("ifconfig"),
            {QStringLiteral("eth0"), QStringLiteral("hw"), QStringLiteral("ether"), mac});
    const bool set =
        NetAddress::isIPv4(address) &&
        SystemCommand::execute(QStringLiteral("ifconfig"),
                               {QStringLiteral("eth0"), address, QStringLiteral("up")}) == 0;
    MessagePrompt::show(set ? tr("设置成功") : tr("设置失败"), 1);
}

void netsetDialog::Export()
{
    const QString stick = stickFolder();
    if (stick.isEmpty()) {
        MessagePrompt::show(tr("请插入U盘"), 1);
        return;
    }
    const QString id = DeviceSettingIni::Instance()->getDeviceID();
    QString idPart = id.right(6);
    if (idPart.startsWith(QLatin1Char(' ')))
        idPart = id.right(5);
    const QString source = SystemPaths::map(QLatin1String(RunArchive::kTmpDataFolder));
    const bool copied = RunArchive::isPlainFileName(idPart) && QFileInfo(source).isDir() &&
                        copyTree(source, SystemPaths::map(stick + idPart));
    if (!copied) {
        MessagePrompt::show(tr("复制失败"), 1);
        return;
    }
    SystemCommand::execute(QStringLiteral("sync"));
    QDir(source).removeRecursively();
    MessagePrompt::show(tr("复制成功"), 1);
}

bool netsetDialog::codesMatch(const QStringList& codes) const
{
    return codes.size() == 2 && !codes.at(0).isEmpty() && !codes.at(1).isEmpty() &&
           ui->lineEdit_year->text() == codes.at(0) && ui->lineEdit_month->text() == codes.at(1);
}

void netsetDialog::Delete()
{
    const QString stick = stickFolder();
    const QStringList codes = DeviceSettingIni::Instance()->getDeleteCodes();
    if (!codesMatch(codes) || stick.isEmpty() ||
        !stickHas(stick, QLatin1String(kCleanupScript), false))
        return;
    SqliteInterface::Instance()->clear();
    DeviceSettingIni::Instance()->RestoreFac();
    SystemCommand::execute(QStringLiteral("sh"), {stick + QLatin1String(kCleanupScript)});
    if (MessagePrompt::show(tr("删除成功!"), 1) != QDialog::Accepted)
        return;
    auto* shutdown = new ShutDownDialog(this);
    shutdown->show();
    shutdown->shutdown();
}

void netsetDialog::Change()
{
    const QString stick = stickFolder();
    const QStringList codes = DeviceSettingIni::Instance()->getSwitchCodes();
    if (!codesMatch(codes) || stick.isEmpty() ||
        !stickHas(stick, QLatin1String(kSwitchScript), false))
        return;
    for (const char* folder : kSwitchFolders)
        if (!stickHas(stick, QLatin1String(folder), true))
            return;
    SystemCommand::execute(QStringLiteral("sh"), {stick + QLatin1String(kSwitchScript)});
    if (MessagePrompt::show(tr("切换成功!"), 1) == QDialog::Accepted)
        SystemCommand::execute(QStringLiteral("reboot"));
}
