/*
 * Shows the device's identity and versions and runs two longer jobs from one page, an update and
 * an upload. A click on a version row goes to updateRow(), which looks for a package on the stick,
 * then among the downloads, then asks the server; the installer's signals end that job. The upload
 * is run by DeviceInfoService, which reaches the cloud and the record queue only through the
 * callbacks built in uploadCloud(), while the cloud's answers are relayed to it by slots here.
 * Both jobs share the wait widget m_wait.
 */
#include "deviceinfodialog.h"

#include "cloud/calibrationdownload.h"
#include "cloud/networkstate.h"
#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "platform/clock.h"
#include "platform/systemcommand.h"
#include "platform/systempaths.h"
#include "settings/consent.h"
#include "settings/deviceinfocloud.h"
#include "settings/devicelinks.h"
#include "settings/serviceactions.h"
#include "settings/ui/privacydialog.h"
#include "store/deviceversions.h"
#include "update/updateinterface.h"
#include "update/updatekeys.h"
#include "widgets/fonts.h"
#include "widgets/mymessagebox.h"
#include "widgets/pleasewaitwidget.h"
#include "widgets/vxlpushbutton.h"
#include "widgets/vxlspecialbutton.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

const QString kMenu = QStringLiteral(":/images_43/menu");

// Downloaded packages are looked for in the process's working directory, which need not be the
// folder of the executable. Changing the working directory at run time would change where
// updateRow() searches.
QString programFolder()
{
    return QDir::currentPath();
}

} // namespace

DeviceInfoDialog::DeviceInfoDialog(QWidget* parent)
    : BaseStyleDialog(parent), stackedWidget(new QStackedWidget(this)),
      label_syncTime(new QLabel(this)),
      m_deviceIdX(DeviceInfo::deviceIdX(InterfaceLanguage::current()))
{
    setObjectName(QStringLiteral("DeviceInfoDialog"));
    resize(480, 272);
    setWindowTitle(tr("Dialog"));
    pushButton_Back =
        VXLPushButton::captioned(this, kMenu, tr("返 回"), QPoint(7, 4), FONT_SIZE_MIDDLE);
    pushButton_Back->setObjectName(QStringLiteral("pushButton_Back"));
    pushButton_upload =
        VXLPushButton::captioned(this, kMenu, tr("上 传"), QPoint(361, 4), FONT_SIZE_MIDDLE);
    pushButton_upload->setObjectName(QStringLiteral("pushButton_upload"));
    pushButton_privacy =
        VXLPushButton::captioned(this, QStringLiteral(":/images_43/privacy"), tr("《隐私政策》"),
                                 QPoint(330, 244), FONT_SIZE_PRIVACY);
    pushButton_privacy->setObjectName(QStringLiteral("pushButton_privacy"));
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setGeometry(0, 108, 480, 134);
    label_syncTime->setObjectName(QStringLiteral("label_syncTime"));
    label_syncTime->setGeometry(8, 248, 300, 20);
    label_syncTime->setFont(Fonts::languageFont(FONT_SIZE_SYNC));
    // The rows and the sync label are set up before the services are connected, so a slot that
    // writes to a row finds it in place.
    InitDialog();
    connectServices();
}

DeviceInfoDialog::~DeviceInfoDialog()
{
    // The wait widget is created without a parent, so Qt does not remove it together with this
    // dialog.
    showWaitWidget(false);
}

void DeviceInfoDialog::InitDialog()
{
    const QString update = tr("更新");
    const QString icon = QStringLiteral("updateimage");
    // The page has no parent here; addWidget() below hands it to the stacked widget, which then
    // owns it and its rows.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("page"));
    m_softRow =
        new VXLSpecialButton(tr("软件版本:"), DeviceVersions::kSoftwareVersion, update, icon, page);
    m_h606Row =
        new VXLSpecialButton(tr("硬件版本1:"), DeviceLinks::boardVersion(), update, icon, page);
    m_fpgaRow =
        new VXLSpecialButton(tr("硬件版本2:"), DeviceLinks::fpgaVersion(), update, icon, page);
    auto* rows = new QVBoxLayout(page);
    rows->setSpacing(0);
    rows->setContentsMargins(0, 0, 0, 0);
    // The stretches above and below the rows share the spare height and keep the group vertically
    // centred.
    rows->addStretch();
    for (VXLSpecialButton* row : {m_softRow, m_h606Row, m_fpgaRow})
        rows->addWidget(row, 0, Qt::AlignHCenter);
    rows->addStretch();
    stackedWidget->addWidget(page);
    stackedWidget->setCurrentWidget(page);
    connect(m_softRow, &VXLSpecialButton::clicked, this, &DeviceInfoDialog::Slots_softBtnClicked);
    connect(m_h606Row, &VXLSpecialButton::clicked, this, &DeviceInfoDialog::Slots_H606BtnClicked);
    connect(m_fpgaRow, &VXLSpecialButton::clicked, this, &DeviceInfoDialog::Slots_FPGABtnClicked);
    // The privacy button is shown for machine type 0 only.
    pushButton_privacy->setVisible(DeviceSettingIni::Instance()->getMachinetype() == 0);
    // The clock ticks only if the last calibration download was answered when the page opened.
    // Otherwise the label keeps the stored time set below.
    if (CalibrationDownload::Instance()->lastAnswered())
        m_syncTimer.start(SYNC_CLOCK_MS);
    label_syncTime->setText(tr("服务器上次同步时间:%1").arg(syncText()));
}

// Picks the time from three sources in order: the present time if the server answered last, else
// the stored time of the last success, else the stored calibration time.
QString DeviceInfoDialog::syncText() const
{
    if (CalibrationDownload::Instance()->lastAnswered())
        return Clock::now().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    const QString success = settings->GetLastCalibrateSuccess();
    if (!success.isEmpty())
        return success;
    // The stored form has no seconds, so the shown time ends in ":00". Text that cannot be parsed
    // gives an empty string.
    return QDateTime::fromString(settings->getLastCalibratetime(), QStringLiteral("yyyyMMddhhmm"))
        .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

void DeviceInfoDialog::connectServices()
{
    connect(pushButton_upload, &VXLPushButton::clicked, this, &DeviceInfoDialog::uploadlog);
    connect(pushButton_Back, &VXLPushButton::clicked, this, &QDialog::close);
    connect(pushButton_privacy, &VXLPushButton::clicked, this, &DeviceInfoDialog::Privacy);
    m_cloud = new DeviceInfoCloud(this);
    connect(m_cloud, &DeviceInfoCloud::logSent, this, &DeviceInfoDialog::SendLogFileSuccess);
    // Qt::UniqueConnection refuses a second identical connection, so one signal cannot run the
    // slot twice. It works with member function pointers but not with lambdas.
    connect(m_cloud, &DeviceInfoCloud::updateFound, this, &DeviceInfoDialog::Slots_findNewVersion,
            Qt::UniqueConnection);
    connect(m_cloud, &DeviceInfoCloud::alreadyLatest, this, &DeviceInfoDialog::Slots_AlreadyLatest,
            Qt::UniqueConnection);
    connect(this, &DeviceInfoDialog::Signals_checkUpdate, m_cloud, &DeviceInfoCloud::checkUpdate,
            Qt::UniqueConnection);
    // The installer is reached through Instance() and is not owned by the page. Qt drops these
    // connections when the dialog is destroyed.
    updateInterface* installer = updateInterface::Instance();
    connect(installer, &updateInterface::Signals_updateSuccessed, this,
            &DeviceInfoDialog::Slots_updateSuccessed, Qt::UniqueConnection);
    connect(installer, &updateInterface::Signals_updateFailed, this,
            &DeviceInfoDialog::Slots_updateFailed, Qt::UniqueConnection);
    // The callbacks read m_cloud through this when they run, so m_cloud is created first.
    m_upload = new DeviceInfoService(uploadCloud(), FILE_WAIT_MS, RECORD_WAIT_MS, this);
    connect(m_upload, &DeviceInfoService::logFailed, this,
            &DeviceInfoDialog::Slots_chkUploadLogFail);
    connect(m_upload, &DeviceInfoService::uploaded, this, &DeviceInfoDialog::Netdata);
    connect(m_cloud, &DeviceInfoCloud::recordAcknowledged, this, &DeviceInfoDialog::ResultSuccess);
    connect(m_upload, &DeviceInfoService::recordTimedOut, this, &DeviceInfoDialog::Timeout);
    // Two slots differ only in the case of the first letter: timeout() belongs to the update
    // check, Timeout() to an upload record that got no answer.
    connect(&m_checkTimer, &NetworkReplyTimer::timeout, this, &DeviceInfoDialog::timeout);
    connect(&m_syncTimer, &QTimer::timeout, this, &DeviceInfoDialog::Slots_GetCurrentTime);
}

// Builds the functions through which the upload service works. They capture this and use m_cloud
// and m_queue, so they must not be called after the dialog is gone; the service is a child of the
// dialog.
DeviceInfoService::Cloud DeviceInfoDialog::uploadCloud()
{
    DeviceInfoService::Cloud cloud;
    // Both conditions are needed: network type 0 or 1, and a cloud connection that is up at this
    // moment.
    cloud.ready = [this] {
        const int net = NetworkState::netType();
        return (net == 0 || net == 1) && m_cloud->connected();
    };
    cloud.sendLog = [this](const QString& path) { m_cloud->sendLog(path); };
    cloud.forgetLog = [this] { m_cloud->forgetLog(); };
    cloud.loadRecords = [this] { m_queue.load(); };
    // The result is false when uploadNext() answers CloudQueue::None. The record stays in
    // m_queue's care until dropSentRecord reports it acknowledged.
    cloud.sendNextRecord = [this] { return m_cloud->uploadNext(m_queue) != CloudQueue::None; };
    cloud.dropSentRecord = [this] { m_queue.acknowledged(); };
    return cloud;
}

void DeviceInfoDialog::paintEvent(QPaintEvent* event)
{
    // The base class paints first; painted afterwards, its drawing could cover these texts.
    BaseStyleDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setFont(Fonts::languageFont(FONT_SIZE_LINE));
    painter.drawText(TEXT_DEVICENUMBER_POS_X_CH, TEXT_DEVICEID_POS_Y, tr("设备编号:"));
    painter.setFont(Fonts::font(QStringLiteral("Noto Sans"), FONT_SIZE_LINE));
    // The x position was worked out from the interface language in the constructor, because the
    // caption before the number changes its width with the translation.
    painter.drawText(m_deviceIdX, TEXT_DEVICEID_POS_Y,
                     QLatin1Char(' ') + DeviceSettingIni::Instance()->getDeviceID());
    painter.drawText(TEXT_LOGINPWD_POS_X, TEXT_LOGINPWD_POS_Y, DeviceInfoCloud::loginPassword());
}

// Blocks until the message is closed, but timers and cloud signals are still delivered meanwhile,
// so other slots may run before it returns.
void DeviceInfoDialog::tell(const QString& text)
{
    myMessageBox box(text, 1, QString());
    box.exec();
}

// Opens or closes the one wait widget. A null m_wait means that nothing is being waited for, and
// uploadlog() relies on this to notice a cancel. As a QPointer it also turns null if the widget is
// deleted elsewhere.
void DeviceInfoDialog::showWaitWidget(bool show, const QString& text, bool withCancel)
{
    if (show) {
        m_wait = new PleaseWaitWidget(text, withCancel ? 1 : 0);
        if (withCancel)
            connect(m_wait, &PleaseWaitWidget::cancel, this, &DeviceInfoDialog::cancel);
        m_wait->show();
    } else {
        if (m_wait)
            m_wait->close();
        m_wait = nullptr;
    }
    // Lets the widget appear or vanish before the caller goes on with blocking work. Other pending
    // events, clicks included, are handled here too.
    QCoreApplication::processEvents();
}

void DeviceInfoDialog::Slots_softBtnClicked()
{
    updateRow(UPDATE_SOFT);
}

void DeviceInfoDialog::Slots_H606BtnClicked()
{
    updateRow(UPDATE_H606);
}

void DeviceInfoDialog::Slots_FPGABtnClicked()
{
    updateRow(UPDATE_FPGA);
}

// Tries the sources in a fixed order and stops at the first that fits: a package on the USB stick,
// a newer downloaded package, then the server. Only the stick installs without a question; the
// other two go through Slots_fileDownloadFinished(), which asks the user.
void DeviceInfoDialog::updateRow(updateType kind)
{
    const QString program = programFolder();
    const QString stick = DeviceLinks::stickFolder();
    const DeviceInfo::UpdateKind names = DeviceInfo::updateKind(
        kind, InterfaceLanguage::current(), DeviceSettingIni::Instance()->getFPGA());
    const QDir stickFolder(SystemPaths::map(stick + QStringLiteral("updatesoft")));
    const UpdatesFile found =
        updateInterface::FindUpdateFile(stickFolder.path(), names.tag, names.maker, names.language);
    // An empty md5 means that no matching file was found. The default package name is tried
    // instead, and the installer then gets an empty expected md5.
    const QString package = found.md5.isEmpty() ? names.defaultPackage : found.fileName;
    // Without a stick the folder would be the bare relative name "updatesoft", so an empty stick
    // path is excluded first.
    if (!stick.isEmpty() && stickFolder.exists(package)) {
        showWaitWidget(true, tr("请等待"));
        updateInterface::Clear7zFiles();
        // The installer must know the package name and md5 before install() is called. The wait
        // widget stays open until the installer reports success or failure.
        updateInterface* installer = updateInterface::Instance();
        installer->packageFileName = package;
        installer->expectedMd5 = found.md5;
        DeviceInfoService::stagePackage(stickFolder.filePath(package), package);
        DeviceInfoService::install(kind);
        return;
    }
    // A download counts only if a version is recorded for this kind, a file with an md5 is found,
    // and its version is newer than the present one.
    if (!UpdateKeys::version(kind).isEmpty()) {
        const UpdatesFile downloaded =
            updateInterface::FindUpdateFile(program, names.tag, names.maker, names.language);
        if (!downloaded.md5.isEmpty() && DeviceInfo::isNewer(kind, downloaded.version)) {
            showWaitWidget(true, tr("请等待"));
            Slots_fileDownloadFinished(kind);
            return;
        }
    }
    if (NetworkState::netType() == 0 || NetworkState::netType() == 1) {
        // The flag is cleared and the timer started before the signal goes out, because an answer
        // may arrive while the emit is still running.
        m_answered = false;
        showWaitWidget(true, tr("请等待"));
        m_checkTimer.start();
        emit Signals_checkUpdate(kind);
        return;
    }
    tell(tr("请到通信界面配置网络连接"));
}

void DeviceInfoDialog::Slots_findNewVersion(updateType kind)
{
    // Set before anything else, so that the check timer stays silent once the server has answered.
    m_answered = true;
    if (kind < UPDATE_SOFT || kind > UPDATE_FPGA)
        return;
    // A recorded version means the package is here and can be offered. Without one the user is
    // told to come back when the download has finished.
    if (!UpdateKeys::version(kind).isEmpty()) {
        Slots_fileDownloadFinished(kind);
        return;
    }
    tell(tr("升级文件未下载完，请稍后升级"));
    showWaitWidget(false);
}

void DeviceInfoDialog::Slots_AlreadyLatest()
{
    m_answered = true;
    tell(tr("已经是最新程序!"));
    showWaitWidget(false);
}

void DeviceInfoDialog::timeout()
{
    // An answer does not stop the check timer; it only sets this flag, which makes the later
    // timeout do nothing.
    if (m_answered)
        return;
    tell(tr("网络断开，请重新连接网络"));
    showWaitWidget(false);
}

// Offers a package that is already on the device. With a changelog the message box is of kind 3
// and shows the notes, otherwise of kind 1.
void DeviceInfoDialog::Slots_fileDownloadFinished(updateType kind)
{
    QString notes;
    const bool withNotes = updateInterface::SetChangelog(notes);
    myMessageBox box(tr("发现新版本,请更新"), withNotes ? 3 : 1, QString());
    if (withNotes)
        box.setupdateinfo(notes);
    // Only the answer 1 installs. The wait widget then stays up for the installation, while any
    // other answer closes it.
    if (box.exec() == 1) {
        // The installer is told which downloaded package it installs.
        const DeviceInfo::Package package = DeviceInfo::downloadedPackage(
            kind, InterfaceLanguage::current(), DeviceSettingIni::Instance()->getFPGA());
        updateInterface* installer = updateInterface::Instance();
        installer->packageFileName = package.fileName;
        installer->expectedMd5 = package.md5;
        DeviceInfoService::install(kind);
    } else
        showWaitWidget(false);
}

void DeviceInfoDialog::Slots_updateSuccessed(updateType kind)
{
    // A non-empty version key is what makes updateRow() and Slots_findNewVersion() offer a
    // download, so the keys of this kind are cleared once its installation is over.
    UpdateKeys::clear(kind);
    tell(tr("更新成功!"));
    showWaitWidget(false);
    // The software row is not rewritten, since its version is a constant of the running program.
    // The reboot follows for all kinds, after the user has closed the message.
    if (kind == UPDATE_H606)
        m_h606Row->setText(DeviceLinks::boardVersion());
    else if (kind == UPDATE_FPGA)
        m_fpgaRow->setText(DeviceLinks::lastFpgaVersion());
    ServiceActions::endWithReboot();
}

void DeviceInfoDialog::Slots_updateFailed(updateType kind)
{
    // The keys are cleared after a failure as well, but there is no reboot and the page stays
    // usable.
    UpdateKeys::clear(kind);
    tell(tr("更新失败!"));
    showWaitWidget(false);
}

// Returns true at once if consent was given before. Otherwise the user is asked, and a yes is
// stored as 1 before the upload goes on; a no changes nothing.
bool DeviceInfoDialog::consentGiven()
{
    if (Consent::agreed())
        return true;
    myMessageBox box(tr("未同意《隐私政策》无法将检测结果上传至服务器，是否同意《隐私政策》？"), 2,
                     QString());
    if (box.exec() != 1)
        return false;
    Consent::store(1);
    return true;
}

// Runs in a fixed order: begin, consent, connection, packing, sending. The wait widget appears
// only after the checks have passed, so a refusal leaves nothing to close.
void DeviceInfoDialog::uploadlog()
{
    m_upload->begin();
    if (!consentGiven())
        return;
    if (!m_upload->ready()) {
        tell(tr("请到通信界面配置网络连接"));
        return;
    }
    showWaitWidget(true, tr("正在压缩"), true);
    m_upload->pack();
    // cancel() empties m_wait, so a null pointer here means the user cancelled before sending
    // began, and nothing is sent.
    if (!m_wait)
        return;
    m_wait->Setshow(tr("正在上传"));
    // Draws the new text before send() takes over.
    QCoreApplication::processEvents();
    m_upload->send();
}

void DeviceInfoDialog::SendLogFileSuccess(QString name)
{
    m_upload->logSent(name);
}

void DeviceInfoDialog::Slots_chkUploadLogFail()
{
    showWaitWidget(false);
    tell(tr("上传失败!"));
}

void DeviceInfoDialog::cancel()
{
    // The service is stopped first; closing the widget then tells a running uploadlog() not to
    // continue.
    m_upload->cancel();
    showWaitWidget(false);
}

// Needs no place among the declared slots, because the connection uses a member function pointer.
void DeviceInfoDialog::Netdata()
{
    showWaitWidget(false);
    tell(tr("上传成功!"));
}

// Passes the cloud's acknowledgement on to the upload service, as SendLogFileSuccess() does for
// the archive.
void DeviceInfoDialog::ResultSuccess()
{
    m_upload->recordAcknowledged();
}

// A confirmed record timeout closes the whole page, unlike a failed archive, which leaves it open
// for another try.
void DeviceInfoDialog::Timeout()
{
    myMessageBox box(tr("上传超时!"), 1, QString());
    if (box.exec() != 1)
        return;
    showWaitWidget(false);
    close();
}

void DeviceInfoDialog::Privacy()
{
    PrivacyDialog page(this);
    page.exec();
}

// Runs once a second while m_syncTimer is active. syncText() checks the download state anew, so
// the label falls back to the stored time if the last request was not answered.
void DeviceInfoDialog::Slots_GetCurrentTime()
{
    label_syncTime->setText(tr("服务器上次同步时间:%1").arg(syncText()));
}
