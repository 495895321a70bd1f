/*
 * Takes the operator's LIS target, settles which interface and device address to use, and starts
 * or ends the link through LisLinkControl. Opening the dialog picks eth0 or wlan0; a Connect tap
 * then checks the entries, prepares eth0 if the address differs, stores the settings and asks for
 * the link, in that order. The answer arrives as the link's connected signal or as the timer's
 * timeout, and both close the wait widget. Slow eth0 work runs in the background, with
 * eth0SetupRunning marking it and connectAfterSetup keeping a tap made during a set-up.
 * interfaceName and dhcpActive carry the result of the opening into the later steps.
 */
#include "netlisdialog.h"

#include "cloud/networkstate.h"
#include "config/devicesettingini.h"
#include "links/eth0setup.h"
#include "links/lislinkcontrol.h"
#include "links/lissettings.h"
#include "platform/clock.h"
#include "platform/eth0settingfile.h"
#include "widgets/fonts.h"
#include "widgets/formwidgets.h"
#include "widgets/inputpanelrouter.h"
#include "widgets/mymessagebox.h"
#include "widgets/pleasewaitwidget.h"
#include "widgets/quenorim.h"
#include "widgets/vxlpushbutton.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

constexpr int kConnectWaitMs = 5000;
constexpr int kRouteWaitMs = 1000;

const char kFieldStyle[] = "border-radius: 5px; border: 1px solid gray;";
const char kCloudPicture[] = ":/images_43/cloud";

QRadioButton* formRadio(QWidget* parent, const char* name, const QRect& rect)
{
    auto* radio = new QRadioButton(parent);
    radio->setObjectName(QLatin1String(name));
    radio->setGeometry(rect);
    return radio;
}

// Asks the settings object at each call, so a caller that runs after storeNet() or
// disconnectLink() sees the values they stored.
NetLIS storedNet()
{
    return DeviceSettingIni::Instance()->getNet();
}

// The wired settings as getEth0Setting fills them. openEth0() uses dhcp to decide whether to ask
// for a lease, and autoip to decide which address to show once there is one.
struct Eth0Setting
{
    int dhcp = 0;
    int autoip = 0;
    QString ip;
};

Eth0Setting storedEth0()
{
    Eth0Setting s;
    DeviceSettingIni::Instance()->getEth0Setting(s.dhcp, s.autoip, s.ip);
    return s;
}

} // namespace

void Ui_netlisDialog::setupUi(QDialog* dialog)
{
    dialog->resize(480, 272);
    dialog->setWindowTitle(QStringLiteral("Dialog"));
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    pushButton_Back = VXLPushButton::formButton(dialog, "pushButton_Back", QRect(7, 4, 112, 63));
    pushButton_Connect =
        VXLPushButton::formButton(dialog, "pushButton_Connect", QRect(361, 4, 112, 63));
    cloundicon_label =
        FormWidgets::label(dialog, "cloundicon_label", QRect(128, 25, 41, 20), Qt::AlignCenter);
    cloundconnect_label = FormWidgets::label(dialog, "cloundconnect_label", QRect(172, 4, 184, 63),
                                             Qt::AlignLeft | Qt::AlignVCenter);
    cloundconnect_label->setWordWrap(true);
    groupBox = new QGroupBox(dialog);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setGeometry(10, 72, 461, 38);
    // Both radio buttons sit in the group box, which makes them exclusive; their positions count
    // from its corner at (10, 72).
    radioButton_Tcp = formRadio(groupBox, "radioButton_Tcp", QRect(60, 7, 160, 24));
    radioButton_Http = formRadio(groupBox, "radioButton_Http", QRect(260, 7, 160, 24));
    label_DeviceIP = FormWidgets::label(dialog, "label_DeviceIP", QRect(4, 117, 150, 33), right);
    lineEdit_DeviceIP = FormWidgets::field(dialog, "lineEdit_DeviceIP", QRect(158, 116, 186, 35),
                                           QLatin1String(kFieldStyle));
    pushButton_DHCP = new QPushButton(dialog);
    pushButton_DHCP->setObjectName(QStringLiteral("pushButton_DHCP"));
    pushButton_DHCP->setGeometry(350, 116, 124, 35);
    label_TargetIP = FormWidgets::label(dialog, "label_TargetIP", QRect(4, 160, 150, 33), right);
    lineEdit_TargetIP = FormWidgets::field(dialog, "lineEdit_TargetIP", QRect(158, 159, 316, 35),
                                           QLatin1String(kFieldStyle));
    label_TargetPort =
        FormWidgets::label(dialog, "label_TargetPort", QRect(4, 203, 150, 33), right);
    lineEdit_TargetPort = FormWidgets::field(dialog, "lineEdit_TargetPort",
                                             QRect(158, 202, 186, 35), QLatin1String(kFieldStyle));
}

netlisDialog::netlisDialog(QWidget* parent)
    : BaseStyleDialog(parent), timer(new QTimer(this)), link(new LisLinkControl(this)),
      ui(new Ui_netlisDialog)
{
    // InitDialog() below uses these widgets and also the link, so both exist before it runs.
    ui->setupUi(this);
    // The link's success waits for the LIS to take the connection.
    timer->setInterval(Clock::replyWait(kConnectWaitMs));
    InitDialog();
    connect(this, &netlisDialog::ConnecttoLis, link, &LisLinkControl::connectLink);
    connect(link, &LisLinkControl::connected, this, &netlisDialog::slots_connectSuccess);
    connect(timer, &QTimer::timeout, this, &netlisDialog::Timeout);
    connect(this, &netlisDialog::disconnectLis, link, &LisLinkControl::disconnectLink);
    // The end of a link and a connect that got no answer in time share one slot, since both leave
    // the screen in its disconnected state.
    connect(link, &LisLinkControl::disconnected, this, &netlisDialog::Timeout);
    connect(ui->pushButton_Back, &VXLPushButton::clicked, this, &QDialog::reject);
    connect(ui->pushButton_Connect, &VXLPushButton::clicked, this, &netlisDialog::Connect);
    connect(ui->pushButton_DHCP, &QPushButton::clicked, this, &netlisDialog::eth0Dhcp);
}

netlisDialog::~netlisDialog()
{
    // The wait widget is not created as a child of this dialog, so it has to be closed here or it
    // could outlast the screen.
    closeWait();
    delete ui;
}

void netlisDialog::InitDialog()
{
    backCaption = tr("返 回");
    connectCaption = tr("连 接");
    const QString menu = QStringLiteral(":/images_43/menu");
    const QFont buttonFont = Fonts::languageFont(FONT_SIZE_BUTTON);
    for (VXLPushButton* b : {ui->pushButton_Back, ui->pushButton_Connect}) {
        b->setPicName(menu);
        b->setFont(buttonFont, false);
    }
    ui->pushButton_Back->setText(backCaption);
    ui->pushButton_Connect->setText(connectCaption);
    ui->radioButton_Tcp->setText(tr("TCP SOCKET"));
    ui->radioButton_Http->setText(tr("HTTP POST"));
    ui->label_DeviceIP->setText(tr("设备IP:"));
    ui->label_TargetIP->setText(tr("目标IP:"));
    ui->label_TargetPort->setText(tr("目标端口号:"));
    ui->pushButton_DHCP->setText(tr("自动获取IP"));
    const QFont font = Fonts::languageFont(FONT_SIZE);
    const QList<QWidget*> texts{
        ui->label_DeviceIP,    ui->label_TargetIP,     ui->label_TargetPort,    ui->pushButton_DHCP,
        ui->lineEdit_DeviceIP, ui->lineEdit_TargetIP,  ui->lineEdit_TargetPort, ui->radioButton_Tcp,
        ui->radioButton_Http,  ui->cloundconnect_label};
    for (QWidget* w : texts)
        w->setFont(font);

    auto* keyboard = new QuenorIM(false);
    // The HTTP case depends on this first assignment. Both radio buttons start unchecked, so
    // clicking HTTP below does not toggle the TCP button and its handler does not run; clicking
    // TCP does run it and replaces the keyboard with the number panel.
    InputPanelRouter::setInputContext(ui->lineEdit_TargetIP, keyboard);
    connect(keyboard, &QuenorIM::setCommitString, ui->lineEdit_TargetIP, &QLineEdit::setText);
    // The keyboard asks for the field's present text with gettextIm; sendtext() answers through
    // linetext, which reaches Imlinetext.
    connect(keyboard, &QuenorIM::gettextIm, this, &netlisDialog::sendtext);
    connect(this, &netlisDialog::linetext, keyboard, &QuenorIM::Imlinetext);
    // A TCP target is an address of digits and dots, which the number panel
    // has in one place; the letter keyboard's digits have no dot. An HTTP
    // target is a URL and needs the letters.
    connect(ui->radioButton_Tcp, &QRadioButton::toggled, this, [this, keyboard](bool tcp) {
        InputPanelRouter::setInputContext(ui->lineEdit_TargetIP, tcp ? nullptr : keyboard);
    });

    // Way 2 selects HTTP and any other value TCP, including the 0 that disconnectLink() stores.
    // The click comes after the toggled handler is connected, so the input panel follows the
    // stored way.
    const NetLIS net = storedNet();
    ui->lineEdit_TargetPort->setText(net.port);
    ui->lineEdit_TargetIP->setText(net.ip);
    (net.way == 2 ? ui->radioButton_Http : ui->radioButton_Tcp)->click();

    // With a live link no eth0 set-up is started, as it could change the address the connection
    // stands on. The interface comes from the stored type instead: 1 is eth0, anything else is
    // read as wlan0.
    if (link->isConnected()) {
        const bool wired = net.type == 1;
        interfaceName = wired ? QStringLiteral("eth0") : QStringLiteral("wlan0");
        const QString address = LisSettings::interfaceAddress(interfaceName);
        if (address.isEmpty())
            return;
        ui->lineEdit_DeviceIP->setText(address);
        showConnected();
        setEntriesReadOnly(true);
        ui->lineEdit_DeviceIP->setReadOnly(true);
        return;
    }
    chooseInterface();
}

// If eth0 is not chosen and wlan0 is down, neither is opened: interfaceName keeps its value, and
// the device address field is not filled.
void netlisDialog::chooseInterface()
{
    const bool eth0Up = TestInterfaceState(QStringLiteral("eth0"));
    const bool wlan0Up = TestInterfaceState(QStringLiteral("wlan0"));
    if (LisSettings::chooseInterface(eth0Up, wlan0Up, storedNet().type) == QLatin1String("eth0"))
        openEth0();
    else if (wlan0Up)
        openWlan0();
    // The Wi-Fi join took the wired port down: a wired LIS has no address.
    if (!eth0Up && NetworkState::wiredOffForWifi())
        ui->cloundconnect_label->setText(tr("有线网络已关闭：无线网络已连接"));
}

void netlisDialog::openEth0()
{
    interfaceName = QStringLiteral("eth0");
    // Cleared before chooseInterface() looks at the flag again, so its message about the closed
    // wired port does not appear once eth0 has been opened.
    NetworkState::setWiredOffForWifi(false);
    const Eth0Setting eth0 = storedEth0();
    Eth0Setup::Request request;
    request.dhcp = eth0.dhcp != 0;
    request.waitMs = Eth0Setup::kLisScreenOpenWaitMs;
    // A static setting keeps its own address; a DHCP that failed falls back
    // to the stored address of the file when the settings hold none.
    QString address = eth0.ip;
    if (request.dhcp && address.isEmpty() && Loadeth0())
        address = eth0Address;
    // The address is captured by value because the command can run off this thread, after this
    // method has returned.
    request.applyStatic = [address] { LisSettings::ifconfigEth0(address); };
    runEth0Setup(request, [this, eth0, address](const Eth0Setup::Outcome& outcome) {
        dhcpActive = outcome.dhcp;
        // Without a lease the address just applied is shown. If DHCP was set and no address was
        // found in the settings or the file, the field is left as it is.
        if (!outcome.dhcp) {
            if (!address.isEmpty() || !eth0.dhcp)
                ui->lineEdit_DeviceIP->setText(address);
            return;
        }
        ui->lineEdit_DeviceIP->setReadOnly(true);
        // With autoip 0 the stored address is shown even though eth0 holds a lease. If the two
        // differ, the next Connect sees a typed address unlike the current one, and
        // applyWiredAddress() puts the stored one on eth0.
        const QString shown = eth0.autoip == 0 ? eth0.ip : getEthIPaddress();
        if (!shown.isEmpty())
            ui->lineEdit_DeviceIP->setText(shown);
    });
}

// Runs one eth0 set-up in the background and passes its outcome to the caller's function, which
// updates dhcpActive and the address field.
void netlisDialog::runEth0Setup(const Eth0Setup::Request& request,
                                std::function<void(const Eth0Setup::Outcome&)> shown)
{
    eth0SetupRunning = true;
    // The operator waits for DHCP's answer before typing or connecting.
    if (request.dhcp) {
        // A wait widget still open is closed first, because the pointer to it is about to be
        // overwritten.
        closeWait();
        waitWidget = new PleaseWaitWidget(tr("请等待"), 0, nullptr);
        waitWidget->show();
    }
    Eth0Setup::decideInBackground(this, request, [this, shown](const Eth0Setup::Outcome& outcome) {
        // The order matters for a kept tap. The flag falls first, or Connect() would put the tap
        // off again; the outcome is shown next, so that Connect() reads the settled address; the
        // old wait widget is closed before Connect() opens its own.
        eth0SetupRunning = false;
        shown(outcome);
        closeWait();
        if (connectAfterSetup) {
            connectAfterSetup = false;
            Connect();
        }
    });
}

void netlisDialog::openWlan0()
{
    // The button asks for a lease on eth0, so it has no use while wlan0 is the interface.
    ui->pushButton_DHCP->hide();
    interfaceName = QStringLiteral("wlan0");
    ui->lineEdit_DeviceIP->setText(LisSettings::interfaceAddress(interfaceName));
    ui->lineEdit_DeviceIP->setReadOnly(true);
}

// When the file cannot be loaded, eth0Address keeps its former value and the caller must go by the
// result.
bool netlisDialog::Loadeth0()
{
    Eth0SettingFile setting;
    if (!setting.load())
        return false;
    eth0Address = setting.address();
    return true;
}

bool netlisDialog::TestInterfaceState(const QString& name)
{
    return LisSettings::TestInterfaceState(name);
}

QString netlisDialog::getEthIPaddress()
{
    return LisSettings::interfaceAddress(QStringLiteral("eth0"));
}

// Also true while Connect() is putting a typed address on eth0, not just during a DHCP request.
bool netlisDialog::isSettingUpEth0() const
{
    return eth0SetupRunning;
}

void netlisDialog::sendtext()
{
    emit linetext(ui->lineEdit_TargetIP->text());
}

// One button serves both ways: with the link up a tap disconnects, otherwise it starts a connect.
void netlisDialog::Connect()
{
    // The wired address is not settled before the set-up has ended (a
    // static one too is applied off this thread): the tap is kept for then,
    // and the operator sees the wait.
    if (eth0SetupRunning) {
        // Several taps during one wait are kept as a single connect, and this logs the first of
        // them.
        if (!connectAfterSetup)
            qInfo() << "LIS connect waits for the eth0 set-up";
        connectAfterSetup = true;
        // A DHCP set-up has its wait widget open already; a static one opens none, so it is made
        // here.
        if (!waitWidget) {
            waitWidget = new PleaseWaitWidget(tr("请稍候"), 0, nullptr);
            waitWidget->show();
        }
        return;
    }
    if (link->isConnected()) {
        disconnectLink();
        return;
    }
    if (!connectChecked())
        return;
    // Left empty by applyWiredAddress() when eth0 needs no change; that emptiness selects the
    // direct path below.
    std::function<void()> commands;
    if (interfaceName == QLatin1String("eth0") && !applyWiredAddress(commands))
        return;
    // Stored before the link is asked, because the link takes its way and interface from the
    // stored settings.
    storeNet();
    closeWait();
    waitWidget = new PleaseWaitWidget(tr("请稍候"), 0, nullptr);
    waitWidget->show();
    if (!commands) {
        // Lets the wait widget be drawn before the link is asked.
        QCoreApplication::processEvents();
        askLink();
        return;
    }
    // The link is asked once eth0 carries the typed address.
    eth0SetupRunning = true;
    // The first function runs off the GUI thread and the second back on it. The bool merely gives
    // the background call a result to return, and it is ignored.
    Eth0Setup::inBackground<bool>(
        this,
        [commands] {
            commands();
            return true;
        },
        [this](const bool&) {
            eth0SetupRunning = false;
            askLink();
        });
}

// The timer starts here and not at the tap, so time spent on the eth0 commands is not taken from
// the wait for the LIS.
void netlisDialog::askLink()
{
    emit ConnecttoLis();
    timer->start();
}

// Returns true for EntriesOk alone; each other result picks a message, and the false returned
// after it stops Connect() before anything is stored.
bool netlisDialog::connectChecked()
{
    const LisSettings::Check result =
        LisSettings::check(ui->lineEdit_DeviceIP->text(), ui->lineEdit_TargetPort->text(),
                           ui->lineEdit_TargetIP->text(), ui->radioButton_Tcp->isChecked());
    QString message;
    switch (result) {
    case LisSettings::EntriesOk:
        return true;
    case LisSettings::NoDeviceAddress:
        message = tr("设备未检测到可用IP");
        break;
    case LisSettings::NoPort:
        message = tr("请输入端口号!");
        break;
    case LisSettings::NoTarget:
        message = tr("请输入目标IP地址!");
        break;
    case LisSettings::BadDeviceAddress:
        message = tr("设备IP格式不正确!");
        break;
    }
    myMessageBox box(message, 1, QString(), this);
    box.exec();
    return false;
}

// A typed address replaces the one on eth0 (keeping its netmask); with a
// DHCP lease the LIS network is reached through the lease's gateway. The
// commands are handed back to run off the GUI thread; none when the typed
// address is the one on eth0.
bool netlisDialog::applyWiredAddress(std::function<void()>& commands)
{
    const QString eth0 = QStringLiteral("eth0");
    // With no address on eth0 there is nothing to replace, and Connect() ends here without storing
    // or asking the link.
    const QString current = getEthIPaddress();
    if (current.isEmpty())
        return false;
    const QString typed = ui->lineEdit_DeviceIP->text();
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    if (typed == current) {
        // The second argument follows dhcpActive here, as the address in use is the one eth0
        // already has; for a differing typed address it is 0 below.
        settings->setEth0Param(dhcpActive, dhcpActive, typed);
        return true;
    }
    QString target;
    // The target stays empty without a lease, and then no route is added. An HTTP target is a URL,
    // so the address is taken out of it first.
    if (dhcpActive)
        target = ui->radioButton_Tcp->isChecked()
                     ? ui->lineEdit_TargetIP->text()
                     : LisLinkControl::addressInUrl(ui->lineEdit_TargetIP->text());
    commands = [eth0, typed, target, viaGateway = dhcpActive] {
        // Read before the address changes, since on Linux replacing an interface's address can
        // remove the routes that go with it, and the gateway is found through them. The netmask is
        // likewise fetched before ifconfigEth0 starts.
        const QString gateway = viaGateway ? LisLinkControl::gateway(eth0) : QString();
        LisSettings::ifconfigEth0(typed, LisLinkControl::netmask(eth0));
        if (!target.isEmpty())
            LisSettings::addRoute(target, gateway, eth0, kRouteWaitMs);
    };
    // Stored at once, while the commands themselves run later in the background.
    settings->setEth0Param(dhcpActive, 0, typed);
    return true;
}

// For HTTP the ip member holds the whole URL. Type 0 is stored when neither interface was opened.
void netlisDialog::storeNet()
{
    NetLIS net;
    net.ip = ui->lineEdit_TargetIP->text();
    net.port = ui->lineEdit_TargetPort->text();
    net.type = interfaceName == QLatin1String("eth0")    ? 1
               : interfaceName == QLatin1String("wlan0") ? 2
                                                         : 0;
    net.way = ui->radioButton_Tcp->isChecked() ? 1 : ui->radioButton_Http->isChecked() ? 2 : 0;
    DeviceSettingIni::Instance()->setNet(net);
}

void netlisDialog::disconnectLink()
{
    // Read before the type and way are cleared below; the copy also keeps the target and port,
    // which are stored again unchanged and fill the fields at the next opening.
    NetLIS net = storedNet();
    // The request carries the way in force now; what is stored below cannot change it.
    emit disconnectLis(net.way);
    showDisconnected(interfaceName == QLatin1String("eth0"));
    net.type = 0;
    net.way = 0;
    DeviceSettingIni::Instance()->setNet(net);
    const bool eth0 = interfaceName == QLatin1String("eth0");
    // The address stays locked where the operator does not choose it: on wlan0, or on eth0 with a
    // lease. A static eth0 address can be edited again.
    ui->lineEdit_DeviceIP->setReadOnly((dhcpActive && eth0) ||
                                       interfaceName == QLatin1String("wlan0"));
    setEntriesReadOnly(false);
}

void netlisDialog::eth0Dhcp()
{
    // A tap during a running set-up is dropped, unlike a Connect tap, which is kept.
    if (eth0SetupRunning)
        return;
    // The address eth0 had goes back on it when DHCP does not answer.
    const QString before = getEthIPaddress();
    Eth0Setup::Request request;
    request.dhcp = true;
    request.waitMs = Eth0Setup::kLisScreenButtonWaitMs;
    // If eth0 had no address before, a failed DHCP request applies nothing.
    request.applyStatic = [before] {
        if (!before.isEmpty())
            LisSettings::ifconfigEth0(before);
    };
    runEth0Setup(request, [this](const Eth0Setup::Outcome& outcome) {
        dhcpActive = outcome.dhcp;
        if (outcome.dhcp) {
            const QString address = getEthIPaddress();
            if (!address.isEmpty())
                ui->lineEdit_DeviceIP->setText(address);
        }
        // A lease locks the field; without one the old text stays and can be edited.
        ui->lineEdit_DeviceIP->setReadOnly(outcome.dhcp);
    });
}

void netlisDialog::slots_connectSuccess()
{
    closeWait();
    timer->stop();
    // The stored type names the interface the link was asked to use, and the field then shows the
    // address that interface really carries.
    const int type = storedNet().type;
    if (type == 1 || type == 2) {
        const QString address = LisSettings::interfaceAddress(type == 1 ? QStringLiteral("eth0")
                                                                        : QStringLiteral("wlan0"));
        ui->lineEdit_DeviceIP->setText(address);
    }
    showConnected();
}

void netlisDialog::Timeout()
{
    closeWait();
    // A QTimer repeats unless told otherwise, so stopping it limits each connect to one timeout.
    timer->stop();
    const int type = storedNet().type;
    // Type 1 shows the DHCP button and type 2 hides it. Type 0, as stored by disconnectLink(),
    // keeps it as it is. isHidden() tells whether the button itself was hidden, even if the dialog
    // is not on the screen.
    showDisconnected(type == 1 || (type != 2 && !ui->pushButton_DHCP->isHidden()));
}

void netlisDialog::showConnected()
{
    const QPixmap cloud = VXLPushButton::picture(QLatin1String(kCloudPicture) + ".png");
    ui->cloundicon_label->setPixmap(cloud);
    // The label was laid out at 41 by 20, so a larger picture would be cut off without this.
    ui->cloundicon_label->resize(cloud.size());
    ui->cloundconnect_label->setText(tr("成功连接至目标地址！"));
    ui->pushButton_DHCP->hide();
    ui->pushButton_Connect->setText(tr("断开"));
}

// The caller decides on the DHCP button, because this method does not know which interface is in
// use.
void netlisDialog::showDisconnected(bool dhcpVisible)
{
    ui->cloundicon_label->clear();
    ui->cloundconnect_label->setText(tr("未连接至目标地址！ "));
    ui->pushButton_DHCP->setVisible(dhcpVisible);
    ui->pushButton_Connect->setText(connectCaption);
}

// Does nothing when no widget is open, so it can be called from each path that ends a wait.
// Resetting the pointer lets Connect() see that a new widget is needed.
void netlisDialog::closeWait()
{
    if (waitWidget)
        waitWidget->close();
    waitWidget = nullptr;
}

// Leaves out the device address, whose lock depends on the interface and the lease and is set by
// the callers.
void netlisDialog::setEntriesReadOnly(bool readOnly)
{
    ui->lineEdit_TargetIP->setReadOnly(readOnly);
    ui->lineEdit_TargetPort->setReadOnly(readOnly);
}
