/*
 * The engineering screen for the network link to the control PC, the instrument's own address and
 * the stick jobs. The constructor builds the form, wires its buttons and starts reading eth0 in
 * the background. EngineeringLink does the connecting, and its connected and disconnected signals,
 * not the button clicks, decide whether the form or only the disconnect button is visible. The
 * stick jobs run in StickJobs; this class passes them the typed codes and shows their outcome.
 */
#include "netsetdialog.h"

#include "config/interfacelanguage.h"
#include "config/startmode.h"
#include "factory/stickjobs.h"
#include "links/eth0setup.h"
#include "platform/systemcommand.h"
#include "screens/shutdowndialog.h"
#include "widgets/fonts.h"
#include "widgets/formwidgets.h"
#include "widgets/messageprompt.h"
#include "widgets/myipaddredit.h"
#include "widgets/vxlpushbutton.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr char kLineStyle[] = "background-image: url(:/images_43/lineEdit.png);\nborder-radius: "
                              "5px;  border: 1px solid gray;";

QPushButton* formPush(QWidget* parent, const char* name, const QRect& rect)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(rect);
    return button;
}

} // namespace

// Creates the widgets at fixed places on a 480 x 272 form, in rows 35 pixels apart from y = 90 to
// 230. Captions, fonts and contents follow in InitDialog().
void Ui_netsetDialog::setupUi(QDialog* dialog)
{
    dialog->resize(480, 272);
    dialog->setWindowTitle(QStringLiteral("Dialog"));
    pushButton_Back = VXLPushButton::formButton(dialog, "pushButton_Back", QRect(7, 4, 112, 63));
    pushButton_connect =
        VXLPushButton::formButton(dialog, "pushButton_connect", QRect(361, 4, 112, 63));
    // This button has the same rectangle as the connect button, so only one of the two may be
    // visible at a time; InitDialog() and setFormShown() see to that.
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
    // This label and label_2 stay without text: they are the frames into which InitDialog() puts
    // the address editors.
    label = FormWidgets::label(dialog, "label", QRect(100, 125, 200, 30));
    pushButton_delete = formPush(dialog, "pushButton_delete", QRect(320, 195, 111, 30));
    pushButton_set = formPush(dialog, "pushButton_set", QRect(320, 125, 111, 30));
    pushButton_change = formPush(dialog, "pushButton_change", QRect(320, 230, 111, 30));
    pushButton_export = formPush(dialog, "pushButton_export", QRect(320, 160, 111, 30));
    label_serverIP = FormWidgets::label(dialog, "label_serverIP", QRect(0, 90, 91, 30));
    label_2 = FormWidgets::label(dialog, "label_2", QRect(100, 90, 200, 30));
}

netsetDialog::netsetDialog(QWidget* parent)
    : BaseStyleDialog(parent), ui(new Ui_netsetDialog), m_link(new EngineeringLink(this))
{
    // The form must exist before the connections and InitDialog() use its widgets. The link,
    // created in the initializer list, must exist by then too, since InitDialog() reads the PC
    // address from it.
    ui->setupUi(this);
    connect(ui->pushButton_connect, &VXLPushButton::clicked, this, &netsetDialog::Connect);
    connect(ui->pushButton_disconnect, &VXLPushButton::clicked, this,
            &netsetDialog::connectionClosedByServer);
    connect(ui->pushButton_set, &QPushButton::clicked, this, &netsetDialog::SetIP);
    connect(ui->pushButton_delete, &QPushButton::clicked, this, &netsetDialog::Delete);
    connect(ui->pushButton_change, &QPushButton::clicked, this, &netsetDialog::Change);
    connect(ui->pushButton_Back, &VXLPushButton::clicked, this, &netsetDialog::exitnet);
    connect(ui->pushButton_export, &QPushButton::clicked, this, &netsetDialog::Export);
    // Hiding the form and repainting belong together: paintEvent() draws its message on the area
    // the widgets have left free.
    connect(m_link, &EngineeringLink::connected, this, [this] {
        setFormShown(false);
        update();
    });
    connect(m_link, &EngineeringLink::disconnected, this, [this] {
        setFormShown(true);
        update();
        emit mqttDisconnect();
    });
    InitDialog();
}

// The link goes before the form it shows; the workers it holds keep
// running for the PC and are released once their threads have ended.
netsetDialog::~netsetDialog()
{
    // In this order, a disconnected signal sent while the link is being torn down still finds the
    // form that its handler shows again.
    delete m_link;
    delete ui;
}

// Fills in captions, fonts and start values, and is called once, at the end of the constructor. A
// second call would create a second pair of address editors.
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
    // The dialog starts unconnected, so the connect button gets the shared place.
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
    // The MAC is for display and cannot be typed: readEth0() fills it in and SetIP() passes it on
    // with the address.
    ui->localMAC->setEnabled(false);
    ui->pushButton_export->setVisible(StartMode::projectTest());

    // The editors are children of the two labels, so they are shown and hidden with them; that is
    // why setFormShown() names only the labels.
    m_localAddress = new MyIpAddrEdit(ui->label);
    m_pcAddress = new MyIpAddrEdit(ui->label_2);
    for (MyIpAddrEdit* editor : {m_localAddress, m_pcAddress}) {
        editor->setGeometry(0, 0, IPADDR_GEOMETRY_W, IPADDR_GEOMETRY_H);
        // The four octet fields and their dots, side by side from the left.
        editor->setGeometry(0, 0);
    }
    // The link already knows the PC's address, so it is shown at once; the instrument's own
    // address has to wait for readEth0().
    m_pcAddress->settext(m_link->servIp());
    readEth0();
}

// The DHCP client may take its whole wait: the screen is up meanwhile and
// the editors are filled once the addresses are known.
void netsetDialog::readEth0()
{
    m_readingEth0 = true;
    Eth0Setup::inBackground<Eth0Setup::Addresses>(this, &Eth0Setup::open,
                                                  [this](const Eth0Setup::Addresses& eth0) {
                                                      // The flag is cleared before the result is judged,
                                                      // so a failed read ends the waiting state too. In
                                                      // that case the address and MAC fields keep what
                                                      // they show.
                                                      m_readingEth0 = false;
                                                      if (!eth0.known)
                                                          return;
                                                      m_localAddress->settext(eth0.address);
                                                      ui->localMAC->setText(eth0.mac);
                                                  });
}

// Changes only the editor. The link takes the address over from there at the next startConnect()
// or Connect().
void netsetDialog::setServIp(QString address)
{
    m_pcAddress->settext(address);
}

// The editor's text is handed to the link first, so that an address typed since the last attempt
// is the one used. The result is the link's own.
bool netsetDialog::startConnect(int seconds)
{
    m_link->setServIp(m_pcAddress->text());
    return m_link->startConnect(seconds);
}

void netsetDialog::stopConnect()
{
    m_link->stopConnect();
}

// The button's way to connect: like startConnect() it passes the typed address on first, but it
// gives no time and reports no result. The form changes once the link signals that it is
// connected.
void netsetDialog::Connect()
{
    m_link->setServIp(m_pcAddress->text());
    m_link->Connect();
}

// Also the slot of the disconnect button. It only stops the link; the form comes back through the
// link's disconnected signal, which makes the dialog emit mqttDisconnect() as well.
void netsetDialog::connectionClosedByServer()
{
    m_link->stopConnect();
}

// Switches between two views: the whole form with the disconnect button hidden, or that button
// alone. A widget added to the form must be added to this list too, or it stays visible while
// connected.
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

// The signal goes out before the dialog closes, so directly connected receivers run while it is
// still open. The link is not stopped here.
void netsetDialog::exitnet()
{
    emit exitnetdialog();
    close();
}

void netsetDialog::paintEvent(QPaintEvent* event)
{
    // The base class paints first, so the message lies on top of its background. The message
    // appears only while the link state is 1, which is why the link's signal handlers call
    // update().
    BaseStyleDialog::paintEvent(event);
    if (linkState() != 1)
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

// ---- Factory jobs --------------------------------------------------------

void netsetDialog::SetIP()
{
    // The MAC passed on is the one readEth0() put into the field, so it is empty as long as no
    // read has succeeded.
    const bool set = Eth0Setup::apply(ui->localMAC->text(), m_localAddress->text());
    MessagePrompt::show(set ? tr("设置成功") : tr("设置失败"), 1);
}

void netsetDialog::Export()
{
    // The copying runs in this call, so the screen does not respond until it has ended, and then
    // one of three messages tells the outcome.
    switch (StickJobs::exportRunData()) {
    case StickJobs::Export::NoStick:
        MessagePrompt::show(tr("请插入U盘"), 1);
        break;
    case StickJobs::Export::Failed:
        MessagePrompt::show(tr("复制失败"), 1);
        break;
    case StickJobs::Export::Copied:
        MessagePrompt::show(tr("复制成功"), 1);
        break;
    }
}

void netsetDialog::Delete()
{
    // A refusal shows no message, whether the codes are wrong, no stick is present or its script
    // is missing.
    if (!StickJobs::cleanUp(ui->lineEdit_year->text(), ui->lineEdit_month->text()))
        return;
    // The data are already cleared when this prompt appears; its answer decides only whether the
    // instrument is shut down now.
    if (MessagePrompt::show(tr("删除成功!"), 1) != QDialog::Accepted)
        return;
    auto* shutdown = new ShutDownDialog(this);
    shutdown->show();
    shutdown->shutdown();
}

void netsetDialog::Change()
{
    if (!StickJobs::switchSoftware(ui->lineEdit_year->text(), ui->lineEdit_month->text()))
        return;
    // The switch script has been started by this point, so the prompt offers only the reboot.
    // Closing it in another way leaves the instrument running.
    if (MessagePrompt::show(tr("切换成功!"), 1) == QDialog::Accepted)
        SystemCommand::execute(QStringLiteral("reboot"));
}
