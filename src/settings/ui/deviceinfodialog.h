#pragma once

#include "cloud/cloudqueue.h"
#include "platform/networkreplytimer.h"
#include "settings/deviceinfo.h"
#include "settings/deviceinfoservice.h"
#include "update/updatetype.h"
#include "widgets/basestyledialog.h"

#include <QPointer>
#include <QTimer>

class DeviceInfoCloud;
class PleaseWaitWidget;
class QLabel;
class QStackedWidget;
class VXLPushButton;
class VXLSpecialButton;

// The biochemistry device information: device number and remote-login
// code, the software, 606 and FPGA versions each with its update (from a
// USB stick, a downloaded package or after asking the server), the last
// server synchronisation, the privacy statement, and the upload of the
// configuration archive followed by every record not yet uploaded.
class DeviceInfoDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    explicit DeviceInfoDialog(QWidget* parent = nullptr);
    ~DeviceInfoDialog() override;

    static const int TEXT_DEVICENUMBER_POS_X_CH = 32;
    static const int TEXT_DEVICEID_POS_Y = 95;
    static const int TEXT_LOGINPWD_POS_X = 370;
    static const int TEXT_LOGINPWD_POS_Y = 95;
    static const int FONT_SIZE_MIDDLE = 19;
    static const int FONT_SIZE_PRIVACY = 15;
    static const int FONT_SIZE_LINE = 15;
    static const int FONT_SIZE_SYNC = 8;
    // How long the page waits for the cloud's answer to a check, the archive
    // and each record: the network's time, which the time scale leaves whole.
    static const int CHECK_WAIT_MS = 60000;
    static const int FILE_WAIT_MS = 120000;
    static const int RECORD_WAIT_MS = 30000;
    static const int SYNC_CLOCK_MS = 1000;

signals:
    void Signals_checkUpdate(updateType kind);

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void Slots_softBtnClicked();
    void Slots_H606BtnClicked();
    void Slots_FPGABtnClicked();
    void Slots_findNewVersion(updateType kind);
    void Slots_AlreadyLatest();
    void Slots_fileDownloadFinished(updateType kind);
    void Slots_updateSuccessed(updateType kind);
    void Slots_updateFailed(updateType kind);
    void uploadlog();
    void SendLogFileSuccess(QString name);
    void Slots_chkUploadLogFail();
    void timeout();
    void cancel();
    void Privacy();
    void ResultSuccess();
    void Timeout();
    void Slots_GetCurrentTime();

private:
    void InitDialog();
    void connectServices();
    void showWaitWidget(bool show, const QString& text = QString(), bool withCancel = false);
    void updateRow(updateType kind);
    DeviceInfoService::Cloud uploadCloud();
    bool consentGiven();
    void Netdata();
    QString syncText() const;
    static void tell(const QString& text);

    VXLPushButton* pushButton_upload;
    VXLPushButton* pushButton_Back;
    VXLPushButton* pushButton_privacy;
    QStackedWidget* stackedWidget;
    QLabel* label_syncTime;
    VXLSpecialButton* m_softRow;
    VXLSpecialButton* m_h606Row;
    VXLSpecialButton* m_fpgaRow;
    DeviceInfoCloud* m_cloud = nullptr;
    QPointer<PleaseWaitWidget> m_wait;
    bool m_answered = false;
    int m_deviceIdX;
    NetworkReplyTimer m_checkTimer{CHECK_WAIT_MS};
    QTimer m_syncTimer;
    DeviceInfoService* m_upload = nullptr;
    CloudQueue m_queue;
};
