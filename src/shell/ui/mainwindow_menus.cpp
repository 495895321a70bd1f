// The home screen's fixed buttons, the power-off, the nightly reboot offer
// and the update prompts.
#include "mainwindow.h"

#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "config/wifipasswd.h"
#include "factory/ui/netsetdialog.h"
#include "factory/ui/touchscreentestdialog.h"
#include "platform/clock.h"
#include "platform/systemcommand.h"
#include "records/ui/resultdialog.h"
#include "screens/shutdowndialog.h"
#include "service/ui/agingdialog.h"
#include "service/ui/chamberinoutagingdialog.h"
#include "service/ui/debugagingdialog.h"
#include "service/ui/debugdialog.h"
#include "settings/ui/systemsettingdialog.h"
#include "settings/ui/userverificationdialog.h"
#include "shell/homeservices.h"
#include "shell/pendingupdate.h"
#include "shell/powerdown.h"
#include "shell/ui/dialogreboottip.h"
#include "testflow/ui/errinfodialog.h"
#include "update/updateprompts.h"
#include "widgets/mymessagebox.h"
#include "widgets/pleasewaitwidget.h"
#include "widgets/showlongpicturedialog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTimer>

// Answers the home screen's fixed buttons and handles power-off, the reboot offer and update
// installation. A button's screen either stays open beside the home screen, held one at a time in
// currentDialog, or runs modally and is released on return. An update begins with a waiting
// package or an announced version; both ask the user and meet in startInstall, which keeps the
// kind in updateKind and lets a timer begin the installation. The outcome slots then report the
// result and close the waiting screen.
void MainWindow::openScreen(QDialog* dialog)
{
    // Lets go of the screen opened before, which deletes it unless another shared pointer still
    // holds it.
    currentDialog.reset(dialog);
    dialog->show();
}

void MainWindow::runModal(QDialog* dialog)
{
    dialog->exec();
    // Without this the closed screen would stay in memory as a child of the window until the
    // window itself goes.
    dialog->deleteLater();
}

void MainWindow::MWReport()
{
    openScreen(new ResultDialog(this));
}

void MainWindow::MWSet()
{
    auto* settings = new SystemSettingDialog(translator, this);
    connect(settings, &SystemSettingDialog::changeLanguage, this, &MainWindow::MWinit,
            Qt::UniqueConnection);
    connect(settings, &SystemSettingDialog::updatePageOpened, updatePrompts, &UpdatePrompts::mute);
    openScreen(settings);
}

void MainWindow::MWHelp()
{
    runModal(new ShowLongPictureDialog(QStringLiteral("help_show/help"), this));
}

void MainWindow::MWErrInfo()
{
    runModal(new ErrInfoDialog(this));
}

void MainWindow::MWNewProducts()
{
    runModal(new ShowLongPictureDialog(QStringLiteral("newProducts"), this));
}

void MainWindow::MWSwitchUser()
{
    auto* login = new UserVerificationDialog(this);
    connect(login, &UserVerificationDialog::switchUser, this, &MainWindow::Slots_SwitchUser);
    openScreen(login);
}

void MainWindow::MWDebug()
{
    openScreen(new DebugDialog(this));
}

void MainWindow::MWDebugAging()
{
    openScreen(new DebugAgingDialog(this));
}

void MainWindow::MWChamberInOutAging()
{
    openScreen(new ChamberInOutAgingDialog(this));
}

void MainWindow::MWNet()
{
    // A debug setting of 1 opens the network settings; with any other value the same button opens
    // the touch screen test.
    if (DeviceSettingIni::Instance()->getdebug() == 1)
        openScreen(new netsetDialog(this));
    else
        openScreen(new TouchScreenTestDialog(this));
}

// Factory starts leave the network services off; the aging runs need them.
void MainWindow::MWAging()
{
    HomeServices& services = HomeServices::instance();
    if (services.startNetworkServices)
        services.startNetworkServices();
    // Saved networks take precedence: with at least one, cellular is not tried here, even when
    // there is no wifi service. With none, cellular is used only in the CH interface language and
    // with a recognised modem. The 100 ms timers fire from the event loop, so the aging screen is
    // opened before a connection attempt starts.
    const bool savedNetworks = getWifiCount() >= 1;
    if (savedNetworks && services.wifi)
        QTimer::singleShot(100, services.wifi, SLOT(AutoConnectToWiFi()));
    else if (InterfaceLanguage::current() == InterfaceLanguage::CH && !savedNetworks &&
             services.cellular && services.modemRecognised && services.modemRecognised())
        QTimer::singleShot(100, services.cellular, SLOT(ConnectTo3G()));
    auto* aging = new AgingDialog(this);
    gs_dlg_aging = aging;
    openScreen(aging);
}

void MainWindow::MWExit()
{
    myMessageBox box(tr("是否退出程序并关机？"), 2, QString());
    if (box.exec() != 1)
        return;
    // Has to come before shutdown(), which stays with the power-off screen until the power is cut.
    PowerDown::stopHeating();
    shutdown();
}

void MainWindow::shutdown()
{
    auto* screen = new ShutDownDialog(this);
    screen->show();
    screen->shutdown();
}

void MainWindow::offerReboot()
{
    auto* tip = new DialogRebootTip(this);
    if (tip->exec() == QDialog::Accepted) {
        qDebug() << "nightly reboot";
        // Writes cached file data to storage first, since the reboot that follows could lose it.
        SystemCommand::execute(QStringLiteral("sync"));
        SystemCommand::execute(QStringLiteral("reboot"));
    }
    tip->deleteLater();
}

bool MainWindow::askToUpdate(const QString& text, const QString& notes)
{
    // Notes decide the kind of box: 3 when there are some to show, otherwise 1. Any answer other
    // than 1 counts as a refusal.
    myMessageBox box(text, notes.isEmpty() ? 1 : 3, QString());
    if (!notes.isEmpty())
        box.setupdateinfo(notes);
    return box.exec() == 1;
}

void MainWindow::startInstall(updateType kind)
{
    // The timer below passes no argument, so Slots_Uptate reads the kind from here.
    updateKind = kind;
    updateWait = new PleaseWaitWidget(tr("请等待"), 0);
    updateWait->setVisible(true);
    QCoreApplication::processEvents();
    // The busy screen is up before the installation holds the screen thread.
    QTimer::singleShot(Clock::scaled(UPDATE_SETTLE_MS), this, &MainWindow::Slots_Uptate);
}

void MainWindow::Update()
{
    const PendingUpdate offer =
        PendingUpdate::find(UpdatePrompts::boardVersion(), UpdatePrompts::fpgaVersion());
    // Clearing wins over offering: when the search asks for it, the packages are removed and the
    // user is not prompted, whatever kind was found.
    if (offer.clearPackages) {
        UpdatePrompts::clearPackages();
        return;
    }
    QString prompt;
    switch (offer.kind) {
    case UPDATE_SOFT:
        prompt = tr("软件发现新版本,请更新");
        break;
    case UPDATE_H606:
        prompt = tr("硬件1发现新版本,请更新");
        break;
    case UPDATE_FPGA:
        prompt = tr("硬件2发现新版本,请更新");
        break;
    // Kinds without a prompt of their own, UPDATE_STM32 among them, are not offered on this path.
    default:
        return;
    }
    qDebug() << "pending update" << int(offer.kind) << offer.package;
    // A declined package is offered again at the next start.
    if (!askToUpdate(prompt, offer.notes))
        return;
    // The package and its digest must be chosen before startInstall, because the later install()
    // call is given only the kind.
    UpdatePrompts::choosePackage(offer.package, offer.digest);
    startInstall(offer.kind);
}

// The caller supplies the kind and the notes, so no package is searched for or chosen here, and
// the immune module's firmware can be offered too. The prompt is the part's name plus a common
// ending: UPDATE_H606 gives "硬件1发现新版本,请更新".
void MainWindow::Slots_findNewVersion(updateType type, const QString& notes)
{
    updateKind = type;
    QString part;
    switch (type) {
    case UPDATE_SOFT:
        part = tr("软件");
        break;
    case UPDATE_H606:
        part = tr("硬件1");
        break;
    case UPDATE_FPGA:
        part = tr("硬件2");
        break;
    case UPDATE_STM32:
        part = tr("免疫硬件");
        break;
    default:
        break;
    }
    if (askToUpdate(part + tr("发现新版本,请更新"), notes))
        startInstall(type);
}

void MainWindow::Slots_Uptate()
{
    updatePrompts->install(updateKind);
}

// The package of that kind is used up either way, so it is not offered again.
void MainWindow::endInstall(updateType kind, bool succeeded, const QString& message)
{
    myMessageBox box(message, 1, QString());
    box.exec();
    // Reached only once the user has closed the message, so the waiting screen also stays up until
    // then.
    updatePrompts->finish(kind, succeeded);
    // The pointer turns null by itself when the waiting screen has already been destroyed.
    if (updateWait)
        updateWait->close();
}

void MainWindow::Slots_updateSuccessed(updateType type)
{
    endInstall(type, true, tr("更新成功!"));
}

void MainWindow::Slots_updateFailed(updateType type)
{
    endInstall(type, false, tr("更新失败!"));
}

// The immune module's link failed while its firmware was being sent.
void MainWindow::immuneInstallerLost(const QString& message)
{
    // Comes before the message because box.exec() keeps handling events; the installation is
    // already given up while the user reads.
    updatePrompts->abandonImmuneInstall();
    myMessageBox box(message, 1, QString());
    box.exec();
    if (updateWait)
        updateWait->close();
}

void MainWindow::Slots_STM32comclose()
{
    immuneInstallerLost(tr("通讯线已断开，请重新连接!"));
}

void MainWindow::Slots_STM32comerr()
{
    immuneInstallerLost(tr("通讯故障!"));
}

// There is no default case, so a compiler can warn when a new button kind lacks a caption; a value
// outside the enum gives an empty string. The text is translated at each call, so captions must be
// fetched again after a language change.
QString MainWindow::functionText(Enum_FunctionType type)
{
    switch (type) {
    case FUNCTION_BIOCHEMISTRY:
        return tr("生化检测");
    case FUNCTION_IMMUNE:
        return tr("免疫检测");
    case FUNCTION_NEWPRODUCTS:
        return tr("新品介绍");
    }
    return QString();
}

QStringList MainWindow::serviceTexts()
{
    return {tr("调试"), tr("生产老化"), tr("网络设置"), tr("老化"), tr("错误提示")};
}
