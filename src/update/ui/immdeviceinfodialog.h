#pragma once

#include "settings/deviceinfoservice.h"
#include "update/pendinguploads.h"
#include "update/updatetype.h"
#include "widgets/basestyledialog.h"

#include <QPointer>
#include <QString>

class QStackedWidget;
class NetworkReplyTimer;
class QWidget;
class PleaseWaitWidget;
class VXLPushButton;
class VXLSpecialButton;
class checkVersion;

// The immune module's information page: its device number, the cloud
// login code and its firmware version, whose row updates the firmware
// (from a USB stick, a downloaded package or after a version comparison);
// the upload button sends the photometer parameters and every record the
// cloud service has not received yet.
class ImmDeviceInfoDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    // What pressing the version row does, in this order of precedence.
    enum FirmwareRoad
    {
        UsbPackage,
        DownloadedPackage,
        CompareVersions,
        NoNetwork
    };
    static FirmwareRoad firmwareRoad(const QString& usbFolder, const QString& workingDir,
                                     const QString& downloaded, const QString& moduleVersion,
                                     bool networkUp);
    // The device number's x position for a language.
    static int deviceNumberX(int language);

    static const int FONT_SIZE_SMALL = 19;
    static const int FONT_SIZE_MIDDLE = 19;
    static const int FONT_SIZE_EN = 15;
    static const int FONT_SIZE_CH = 15;
    static const int TEXT_DEVICENUMBER_POS_X_CH = 32;
    static const int TEXT_DEVICENUMBER_POS_Y_CH = 140;
    static const int TEXT_DEVICEID_POS_Y = 140;
    static const int TEXT_LOGINPWD_POS_X = 370;
    static const int TEXT_LOGINPWD_POS_Y = 140;
    static const int TEXT_DEVICEID_POS_X_CH = 140;
    static const int TEXT_DEVICEID_POS_X_EN = 140;
    static const int TEXT_DEVICEID_POS_X_FR = 160;
    static const int TEXT_DEVICEID_POS_X_IT = 150;
    static const int TEXT_DEVICEID_POS_X_SP = 160;
    static const int TEXT_DEVICEID_POS_X_RU = 160;
    static const int TEXT_DEVICEID_POS_X_DE = 150;
    static const int TEXT_DEVICEID_POS_X_PO = 140;
    static const int TEXT_DEVICEID_POS_X_TU = 150;
    // How long the page waits for the cloud's answers: the network's time,
    // which the time scale leaves whole.
    static const int kCompareTimeoutMs = 60000;
    static const int kUploadTimeoutMs = 120000;
    static const int kResendTimeoutMs = 10000;

    explicit ImmDeviceInfoDialog(QWidget* parent = nullptr);
    ~ImmDeviceInfoDialog() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void Slots_HardwareBtnClicked();
    void Slots_findNewVersion(updateType kind, QString version);
    void Slots_AlreadyLatest();
    void Slots_fileDownloadFinished();
    void Slots_updateSuccessed(updateType kind);
    void Slots_updateFailed(updateType kind);
    void uploadlog();
    void SendLogFileSuccess(QString name);
    void Slots_chkUploadLogFail();
    void timeout();
    void Slots_STM32comclose();
    void Slots_STM32comerr();
    void cancel();
    void ResultSuccess();
    void Timeout();

private:
    void InitDialog();
    void showWaitWidget(bool show, const QString& text = QString(), int withCancel = 0);
    void Netdata();
    void tell(const QString& text);
    QString workingDir() const;
    DeviceInfoService::Cloud uploadCloud();

    VXLPushButton* pushButton_upload;
    VXLPushButton* pushButton_Back;
    QStackedWidget* stackedWidget;
    QWidget* page;
    checkVersion* versionCheck;
    int updateKind = UPDATE_NONE;
    QPointer<PleaseWaitWidget> waitWidget;
    VXLSpecialButton* versionRow = nullptr;
    bool answered = false;
    NetworkReplyTimer* compareTimer;
    PendingUploads pending;
    DeviceInfoService* upload;
    int deviceNumberPosX;
    QString backText;
    QString uploadText;
};
