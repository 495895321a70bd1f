// The home screen's fixed buttons, the power-off, the nightly reboot offer
// and the update prompts.
#include "mainwindow.h"

#include "common/eventloopexit.h"
#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "config/updatesoftconfiguration.h"
#include "config/wifipasswd.h"
#include "factory/ui/netsetdialog.h"
#include "instrument/immunecomdata.h"
#include "instrument/mcuctl.h"
#include "instrument/tempctl.h"
#include "platform/clock.h"
#include "platform/systemcommand.h"
#include "records/ui/resultdialog.h"
#include "service/ui/agingdialog.h"
#include "service/ui/chamberinoutagingdialog.h"
#include "service/ui/debugagingdialog.h"
#include "service/ui/debugdialog.h"
#include "settings/ui/systemsettingdialog.h"
#include "settings/ui/userverificationdialog.h"
#include "shell/homeservices.h"
#include "shell/pendingupdate.h"
#include "shell/ui/dialogreboottip.h"
#include "shell/ui/shutdowndialog.h"
#include "testflow/ui/errinfodialog.h"
#include "update/autoupdateinstance.h"
#include "update/updateinterface.h"
#include "update/updatekeys.h"
#include "widgets/mymessagebox.h"
#include "widgets/pleasewaitwidget.h"
#include "widgets/showlongpicturedialog.h"
#include "widgets/touchscreentestdialog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTimer>

void MainWindow::openScreen(QDialog* dialog)
{
    currentDialog.reset(dialog);
    dialog->show();
}

void MainWindow::runModal(QDialog* dialog)
{
    dialog->exec();
    dialog->deleteLater();
}

void MainWindow::MWReport()
{
    openScreen(new ResultDialog(this));
}

void MainWindow::MWSet()
{
    openScreen(new SystemSettingDialog(translator, this));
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
    TempCtl::Instance()->Halt();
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
        SystemCommand::execute(QStringLiteral("sync"));
        SystemCommand::execute(QStringLiteral("reboot"));
    }
    tip->deleteLater();
}

bool MainWindow::askToUpdate(const QString& text, const QString& notes)
{
    myMessageBox box(text, notes.isEmpty() ? 1 : 3, QString());
    if (!notes.isEmpty())
        box.setupdateinfo(notes);
    return box.exec() == 1;
}

void MainWindow::startInstall(updateType kind)
{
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
        PendingUpdate::find(TempCtl::Instance()->Get606Version(), McuCtl::Instance()->fpgaVersion);
    if (offer.clearPackages) {
        updateInterface::Clear7zFiles();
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
    default:
        return;
    }
    qDebug() << "pending update" << int(offer.kind) << offer.package;
    // A declined package is offered again at the next start.
    if (!askToUpdate(prompt, offer.notes))
        return;
    updateInterface* updater = updateInterface::Instance();
    updater->packageFileName = offer.package;
    updater->expectedMd5 = offer.digest;
    startInstall(offer.kind);
}

void MainWindow::Slots_findNewVersion(updateType type)
{
    updateKind = type;
    // Each connection prompts once.
    disconnect(autoUpdateInstance::Instance(), &autoUpdateInstance::Signals_findNewVersion, this,
               &MainWindow::Slots_findNewVersion);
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
    const QString text = part + tr("发现新版本,请更新");
    QString notes;
    if (type == UPDATE_STM32) {
        if (!ImmuneComdata::Instance()->isOpen())
            return;
    } else if (type == UPDATE_SOFT && !updateInterface::SetChangelog(notes)) {
        notes = UpdateSoftConfiguration().getValue(QStringLiteral("Corvianta1"),
                                                   QStringLiteral("V4soft"), QStringLiteral("ch"));
    }
    if (askToUpdate(text, notes))
        startInstall(type);
}

void MainWindow::Slots_Uptate()
{
    autoUpdateInstance* scheduler = autoUpdateInstance::Instance();
    connect(scheduler, &autoUpdateInstance::Signals_updateSuccessed, this,
            &MainWindow::Slots_updateSuccessed, Qt::UniqueConnection);
    connect(scheduler, &autoUpdateInstance::Signals_updateFailed, this,
            &MainWindow::Slots_updateFailed, Qt::UniqueConnection);
    if (updateKind == UPDATE_STM32) {
        updateInterface* installer = updateInterface::Instance();
        connect(installer, &updateInterface::Signals_STM32comclose, this,
                &MainWindow::Slots_STM32comclose, Qt::UniqueConnection);
        connect(installer, &updateInterface::Signals_STM32comerr, this,
                &MainWindow::Slots_STM32comerr, Qt::UniqueConnection);
    }
    scheduler->extractAndCheMd5File(updateKind);
}

void MainWindow::disconnectImmuneInstaller()
{
    updateInterface* installer = updateInterface::Instance();
    disconnect(installer, &updateInterface::Signals_STM32comclose, this,
               &MainWindow::Slots_STM32comclose);
    disconnect(installer, &updateInterface::Signals_STM32comerr, this,
               &MainWindow::Slots_STM32comerr);
}

// The package of that kind is used up either way, so it is not offered again.
void MainWindow::endInstall(updateType kind, const QString& message)
{
    if (kind == UPDATE_STM32)
        disconnectImmuneInstaller();
    myMessageBox box(message, 1, QString());
    box.exec();
    UpdateKeys::clear(kind);
    if (updateWait)
        updateWait->close();
}

void MainWindow::Slots_updateSuccessed(updateType type)
{
    endInstall(type, tr("更新成功!"));
    // Start-up reboots the device into the new version.
    EventLoopExit::end(EventLoopExit::Reboot);
}

void MainWindow::Slots_updateFailed(updateType type)
{
    endInstall(type, tr("更新失败!"));
}

// The immune module's link failed while its firmware was being sent.
void MainWindow::immuneInstallerLost(const QString& message)
{
    disconnectImmuneInstaller();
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
