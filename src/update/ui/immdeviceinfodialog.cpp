/*
 * Shows the immune module's hardware version, machine number and login password, and runs two jobs
 * from its buttons: updating the module's firmware and uploading the log with the stored records.
 * A click on the version row picks a road with firmwareRoad(); the outcome comes back through
 * signals of checkVersion and updateInterface. The upload button drives DeviceInfoService, which
 * reaches the cloud link and the pending records through the callbacks built in uploadCloud().
 * Both jobs share waitWidget, so their outcome slots have to take it down.
 */
#include "update/ui/immdeviceinfodialog.h"

#include "cloud/networkstate.h"
#include "common/eventloopexit.h"
#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "platform/clock.h"
#include "platform/networkreplytimer.h"
#include "platform/systemcommand.h"
#include "settings/deviceinfocloud.h"
#include "settings/deviceinfoservice.h"
#include "settings/devicelinks.h"
#include "update/checkversion.h"
#include "update/updatecloudlink.h"
#include "update/updateinterface.h"
#include "update/updatekeys.h"
#include "widgets/fonts.h"
#include "widgets/mymessagebox.h"
#include "widgets/pleasewaitwidget.h"
#include "widgets/vxlpushbutton.h"
#include "widgets/vxlspecialbutton.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

const QString kPackage = QStringLiteral("Corvianta_STM32.7z");
const QString kStickPackage = QStringLiteral("updatesoft/Corvianta_STM32.7z");

VXLPushButton* menuButton(QWidget* parent, const char* name, int x)
{
    auto* button = new VXLPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setPicName(QStringLiteral(":/images_43/menu"));
    button->move(x, 4);
    return button;
}

} // namespace

// The order of the tests is the priority: a package on the stick wins without any look at its
// version, then a package already downloaded, and only then the network is considered. The stick's
// folder is joined to the package path as it is, so it has to end with a separator.
ImmDeviceInfoDialog::FirmwareRoad ImmDeviceInfoDialog::firmwareRoad(const QString& usbFolder,
                                                                    const QString& workingDir,
                                                                    const QString& downloaded,
                                                                    const QString& moduleVersion,
                                                                    bool networkUp)
{
    if (!usbFolder.isEmpty() && QFile::exists(usbFolder + kStickPackage))
        return UsbPackage;
    // A known version is not enough, the package file must be there as well. With "0106"
    // downloaded and "01.05" in the module, 106 > 105 and an existing file choose
    // DownloadedPackage; an equal version falls through to the network test.
    if (!downloaded.isEmpty() &&
        checkVersion::firmwareNumber(downloaded) > checkVersion::firmwareNumber(moduleVersion) &&
        QFile::exists(workingDir + QLatin1Char('/') + kPackage))
        return DownloadedPackage;
    return networkUp ? CompareVersions : NoNetwork;
}

// paintEvent() draws the translated caption at one fixed x, so the place where the number after it
// starts depends on the language. A language outside the cases takes the English position.
int ImmDeviceInfoDialog::deviceNumberX(int language)
{
    switch (language) {
    case InterfaceLanguage::FR:
        return TEXT_DEVICEID_POS_X_FR;
    case InterfaceLanguage::IT:
        return TEXT_DEVICEID_POS_X_IT;
    case InterfaceLanguage::SP:
        return TEXT_DEVICEID_POS_X_SP;
    case InterfaceLanguage::RU:
        return TEXT_DEVICEID_POS_X_RU;
    case InterfaceLanguage::DE:
        return TEXT_DEVICEID_POS_X_DE;
    case InterfaceLanguage::PO:
        return TEXT_DEVICEID_POS_X_PO;
    case InterfaceLanguage::TU:
        return TEXT_DEVICEID_POS_X_TU;
    case InterfaceLanguage::CH:
        return TEXT_DEVICEID_POS_X_CH;
    default:
        return TEXT_DEVICEID_POS_X_EN;
    }
}

ImmDeviceInfoDialog::ImmDeviceInfoDialog(QWidget* parent)
    : BaseStyleDialog(parent), pushButton_upload(menuButton(this, "pushButton_upload", 361)),
      pushButton_Back(menuButton(this, "pushButton_Back", 7)),
      stackedWidget(new QStackedWidget(this)), page(new QWidget),
      versionCheck(new checkVersion(this)),
      compareTimer(new NetworkReplyTimer(kCompareTimeoutMs, this)),
      upload(new DeviceInfoService(uploadCloud(), kUploadTimeoutMs, kResendTimeoutMs, this)),
      deviceNumberPosX(deviceNumberX(InterfaceLanguage::current())), backText(tr("返 回")),
      uploadText(tr("上 传"))
{
    setWindowTitle(tr("Dialog"));
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setGeometry(0, 155, 480, 60);
    page->setObjectName(QStringLiteral("page"));
    // The page was made without a parent; the stacked widget takes ownership of it here.
    stackedWidget->addWidget(page);
    connect(pushButton_upload, &VXLPushButton::clicked, this, &ImmDeviceInfoDialog::uploadlog);
    connect(pushButton_Back, &VXLPushButton::clicked, this, &QDialog::close);
    InitDialog();

    connect(versionCheck, &checkVersion::Signals_findImmNewVersion, this,
            &ImmDeviceInfoDialog::Slots_findNewVersion, Qt::UniqueConnection);
    connect(versionCheck, &checkVersion::Signals_ImmAlreadyLatest, this,
            &ImmDeviceInfoDialog::Slots_AlreadyLatest, Qt::UniqueConnection);
    // The updater is a shared instance that reports on other kinds too, so the success and failure
    // slots test the kind before they act.
    updateInterface* updater = updateInterface::Instance();
    connect(updater, &updateInterface::Signals_updateSuccessed, this,
            &ImmDeviceInfoDialog::Slots_updateSuccessed, Qt::UniqueConnection);
    connect(updater, &updateInterface::Signals_updateFailed, this,
            &ImmDeviceInfoDialog::Slots_updateFailed, Qt::UniqueConnection);
    connect(updater, &updateInterface::Signals_STM32comclose, this,
            &ImmDeviceInfoDialog::Slots_STM32comclose, Qt::UniqueConnection);
    connect(updater, &updateInterface::Signals_STM32comerr, this,
            &ImmDeviceInfoDialog::Slots_STM32comerr, Qt::UniqueConnection);
    connect(compareTimer, &NetworkReplyTimer::timeout, this, &ImmDeviceInfoDialog::timeout);
    connect(upload, &DeviceInfoService::logFailed, this,
            &ImmDeviceInfoDialog::Slots_chkUploadLogFail);
    connect(upload, &DeviceInfoService::uploaded, this, &ImmDeviceInfoDialog::Netdata);
    connect(upload, &DeviceInfoService::recordTimedOut, this, &ImmDeviceInfoDialog::Timeout);
    connect(UpdateCloudLink::Instance(), &UpdateCloudLink::Signals_MQTT_ResultSuccess, this,
            &ImmDeviceInfoDialog::ResultSuccess);
}

ImmDeviceInfoDialog::~ImmDeviceInfoDialog()
{
    // The wait widget is not given this dialog as its parent, so it has to be closed here or it
    // could outlive the dialog on the screen.
    showWaitWidget(false);
}

// Builds the callbacks through which the upload service works without knowing the link or the
// record lists. They capture this, so they may be called only while the dialog exists; the service
// is its child.
DeviceInfoService::Cloud ImmDeviceInfoDialog::uploadCloud()
{
    UpdateCloudLink* link = UpdateCloudLink::Instance();
    DeviceInfoService::Cloud cloud;
    cloud.ready = [link] { return NetworkState::netType() < 2 && link->isConnected(); };
    cloud.sendLog = [this, link](const QString& path) {
        // Connected before the file is sent so that a quick completion is not missed. The
        // connection is unique, so sending again does not deliver one completion twice.
        connect(link, &UpdateCloudLink::Signals_MQTT_logSendCompleted, this,
                &ImmDeviceInfoDialog::SendLogFileSuccess, Qt::UniqueConnection);
        link->sendFile(path);
    };
    cloud.forgetLog = [this, link] {
        // After this a late completion from the link no longer reaches the upload.
        disconnect(link, &UpdateCloudLink::Signals_MQTT_logSendCompleted, this,
                   &ImmDeviceInfoDialog::SendLogFileSuccess);
    };
    cloud.loadRecords = [this] { pending.load(); };
    cloud.sendNextRecord = [this, link] {
        // The record stays at the head of its list, so a second call without dropSentRecord sends
        // the same record again. False means that no record is left.
        const auto next = pending.next();
        if (next)
            link->uploadRecord(next->first, next->second);
        return next.has_value();
    };
    cloud.dropSentRecord = [this] { pending.dropFirst(); };
    return cloud;
}

void ImmDeviceInfoDialog::InitDialog()
{
    const QFont caption = Fonts::languageFont(FONT_SIZE_MIDDLE);
    pushButton_Back->setText(backText);
    pushButton_Back->setFont(caption, false);
    pushButton_upload->setText(uploadText);
    pushButton_upload->setFont(caption, false);
    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    versionRow = new VXLSpecialButton(tr("硬件版本:"), DeviceLinks::immuneHardwareVersion(),
                                      tr("更新"), QStringLiteral("updateimage"), page);
    layout->addStretch();
    layout->addWidget(versionRow, 0, Qt::AlignCenter);
    layout->addStretch();
    connect(versionRow, &VXLSpecialButton::clicked, this,
            &ImmDeviceInfoDialog::Slots_HardwareBtnClicked);
}

void ImmDeviceInfoDialog::paintEvent(QPaintEvent* event)
{
    BaseStyleDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.setFont(Fonts::languageFont(FONT_SIZE_CH));
    painter.drawText(TEXT_DEVICENUMBER_POS_X_CH, TEXT_DEVICENUMBER_POS_Y_CH, tr("设备编号:"));
    painter.setFont(Fonts::font(QStringLiteral("Noto Sans"), FONT_SIZE_EN));
    painter.drawText(deviceNumberPosX, TEXT_DEVICEID_POS_Y,
                     QLatin1Char(' ') + DeviceLinks::immuneMachineId());
    painter.drawText(TEXT_LOGINPWD_POS_X, TEXT_LOGINPWD_POS_Y, DeviceInfoCloud::loginPassword());
}

void ImmDeviceInfoDialog::showWaitWidget(bool show, const QString& text, int withCancel)
{
    if (show) {
        // Only a withCancel of exactly 1 connects the widget's cancel signal to the dialog.
        waitWidget = new PleaseWaitWidget(text, withCancel);
        if (withCancel == 1)
            connect(waitWidget, &PleaseWaitWidget::cancel, this, &ImmDeviceInfoDialog::cancel);
        waitWidget->show();
        // Lets the widget appear before the caller goes on with work that may block. Other pending
        // events run here as well, so slots of this dialog can be entered before the call returns.
        QCoreApplication::processEvents();
    } else if (waitWidget) {
        // The pointer is cleared along with the widget, so hiding twice is harmless and a null
        // waitWidget tells other methods that nothing is shown.
        waitWidget->close();
        waitWidget = nullptr;
    }
    QCoreApplication::processEvents();
}

void ImmDeviceInfoDialog::tell(const QString& text)
{
    // exec() runs an event loop of its own: timers and signals still reach the dialog while the
    // message is open.
    myMessageBox box(text, 1, QString(), this);
    box.exec();
}

QString ImmDeviceInfoDialog::workingDir() const
{
    return QDir::currentPath();
}

void ImmDeviceInfoDialog::Slots_HardwareBtnClicked()
{
    const QString dir = workingDir();
    const QString usb = DeviceLinks::stickFolder();
    switch (firmwareRoad(usb, dir, UpdateKeys::version(UPDATE_STM32),
                         DeviceLinks::immuneHardwareVersion(), NetworkState::netType() < 2)) {
    case UsbPackage:
        // The stick's package is handed on under the name of a downloaded one and installed
        // without the question that Slots_fileDownloadFinished() asks.
        showWaitWidget(true, tr("请等待"), 0);
        DeviceInfoService::stagePackage(usb + kStickPackage, kPackage);
        DeviceInfoService::install(UPDATE_STM32);
        break;
    case DownloadedPackage:
        showWaitWidget(true, tr("请等待"), 0);
        Slots_fileDownloadFinished();
        break;
    case CompareVersions:
        updateKind = UPDATE_STM32;
        // The flag is reset and the timer started before the comparison, because
        // compareXMLVersion() emits its answer during the call. Reset afterwards, answered would
        // lose the mark the slot had just set, and timeout() would report a broken network.
        answered = false;
        showWaitWidget(true, tr("请等待"), 0);
        compareTimer->start();
        versionCheck->compareXMLVersion(UPDATE_STM32);
        break;
    case NoNetwork:
        tell(tr("请到通信界面配置网络连接"));
        break;
    }
}

void ImmDeviceInfoDialog::Slots_findNewVersion(updateType kind, QString version)
{
    Q_UNUSED(kind)
    answered = true;
    // The server's version is measured against the one recorded for the downloaded package, not
    // against the module. With "0107" offered and "0106" recorded, 107 > 106 means the newer
    // package has not arrived yet, so the operator is asked to try later; with equal numbers the
    // installation is offered.
    if (checkVersion::firmwareNumber(version) >
        checkVersion::firmwareNumber(UpdateKeys::version(UPDATE_STM32))) {
        tell(tr("升级文件未下载完，请稍后升级"));
        showWaitWidget(false);
        return;
    }
    Slots_fileDownloadFinished();
}

void ImmDeviceInfoDialog::Slots_AlreadyLatest()
{
    // Set before the message opens, since compareTimer may fire inside its event loop and
    // timeout() has to find the question answered.
    answered = true;
    tell(tr("已经是最新程序!"));
    showWaitWidget(false);
}

void ImmDeviceInfoDialog::timeout()
{
    // The answer slots do not stop compareTimer; this flag is what keeps it quiet after an answer.
    if (answered)
        return;
    tell(tr("网络断开，请重新连接网络"));
    showWaitWidget(false);
}

void ImmDeviceInfoDialog::Slots_fileDownloadFinished()
{
    myMessageBox box(tr("免疫硬件发现新版本,请更新"), 1, QString(), this);
    // On acceptance the wait widget stays up until one of the updater's signals takes it down; any
    // other result of the box ends the job here.
    if (box.exec() == 1)
        updateInterface::Instance()->extractAndChkMd5File_STM32();
    else
        showWaitWidget(false);
}

void ImmDeviceInfoDialog::Slots_updateSuccessed(updateType kind)
{
    if (kind != UPDATE_STM32)
        return;
    // The recorded version is cleared after a success and after a failure alike, so the next click
    // does not start from the entry of this attempt.
    UpdateKeys::clear(UPDATE_STM32);
    tell(tr("更新成功!"));
    showWaitWidget(false);
    versionRow->setText(DeviceLinks::immuneHardwareVersion());
    // This only asks the main event loop to end with the Reboot code; the slot and its callers
    // still return first.
    QCoreApplication::exit(EventLoopExit::Reboot);
}

void ImmDeviceInfoDialog::Slots_updateFailed(updateType kind)
{
    if (kind != UPDATE_STM32)
        return;
    UpdateKeys::clear(UPDATE_STM32);
    tell(tr("更新失败!"));
    showWaitWidget(false);
}

// Unlike a failed update, a lost connection leaves the recorded version alone, so a later click
// can still consider the downloaded package.
void ImmDeviceInfoDialog::Slots_STM32comclose()
{
    tell(tr("通讯线已断开，请重新连接!"));
    showWaitWidget(false);
}

void ImmDeviceInfoDialog::Slots_STM32comerr()
{
    tell(tr("通讯故障!"));
    showWaitWidget(false);
}

// Runs the upload in a fixed order: begin, test the connection, pack, send. Without a connection
// it stops before the wait widget is shown.
void ImmDeviceInfoDialog::uploadlog()
{
    upload->begin();
    if (!upload->ready()) {
        tell(tr("请到通信界面配置网络连接"));
        QCoreApplication::processEvents();
        return;
    }
    showWaitWidget(true, tr("正在压缩"), 1);
    upload->pack();
    // cancel() clears waitWidget when it runs from events handled in the meantime. A null pointer
    // here therefore means the upload was given up, and it must be neither used nor followed by
    // send().
    if (!waitWidget)
        return;
    waitWidget->Setshow(tr("正在上传"));
    QCoreApplication::processEvents();
    upload->send();
}

void ImmDeviceInfoDialog::SendLogFileSuccess(QString name)
{
    upload->logSent(name);
}

void ImmDeviceInfoDialog::Slots_chkUploadLogFail()
{
    showWaitWidget(false);
    tell(tr("上传失败!"));
}

void ImmDeviceInfoDialog::cancel()
{
    // The service is told first, because showWaitWidget(false) handles pending events and those
    // should already find the upload cancelled.
    upload->cancel();
    showWaitWidget(false);
}

void ImmDeviceInfoDialog::Netdata()
{
    showWaitWidget(false);
    tell(tr("上传成功!"));
}

void ImmDeviceInfoDialog::ResultSuccess()
{
    // Only passes the acknowledgement on; the record leaves its list when the service calls
    // dropSentRecord.
    upload->recordAcknowledged();
}

void ImmDeviceInfoDialog::Timeout()
{
    myMessageBox box(tr("上传超时!"), 1, QString(), this);
    // Any result but 1 leaves the dialog and the wait widget as they are.
    if (box.exec() != 1)
        return;
    if (waitWidget) {
        // Deletion is deferred to the event loop, and unlike showWaitWidget(false) this handles no
        // pending events before the dialog closes.
        waitWidget->deleteLater();
        waitWidget = nullptr;
    }
    close();
}
