#pragma once

#include "links/linkmanager.h"
#include "store/analyzeresult.h"
#include "widgets/basestyledialog.h"

#include <QPointer>
#include <QVector>

#include <functional>

class PleaseWaitWidget;
class QTimer;
class UploadLinks;
class VXLPushButton;

// Sends the records of a search to one link: all at once over the serial
// cable (told sent once the last is written), or one after another to the
// cloud, the LIS or the LAN hub, each after the acknowledgement of the one
// before (10 s each at most). Only normal results (`valid` 0 or 1) are
// sent; the cloud road also passes over records already uploaded. The
// records come a page at a time, so a search over years of results is
// never held whole.
class UploadSelectDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    // The records from `first` on, as many as the source hands out at once;
    // none past the last.
    using RecordPages = std::function<QVector<AnalyzeResult>(int first)>;

    UploadSelectDialog(QVector<AnalyzeResult> records, int recordType, QWidget* parent = nullptr);
    UploadSelectDialog(RecordPages pages, int recordType, QWidget* parent = nullptr);
    ~UploadSelectDialog() override;

    // The records of the page in hand still to send.
    const QVector<AnalyzeResult>& pending() const { return records; }
    static bool isNormalResult(const AnalyzeResult& record);

    void Netdata();

    // Error replies of the LIS or the hub after which a record is not sent again.
    static const int kMaxResends = 3;
    static const int FONT_SIZE_MIDDLE = 19;

public slots:
    void uploadCOM();
    void uploadToServer();
    void ResultSuccess();
    void Timeout();
    // A link's error ends the wait on that link with its failure.
    void LinkFailed(LinkManager::Role role);
    void uploadTcp();
    void TcpResultSuccess();
    void ResetSend();
    void LanResultSuccess();
    void LanResetSend();
    void slot_uploadToLan();

private:
    enum Road
    {
        None,
        Cable,
        Cloud,
        Lis,
        Lan,
    };

    void InitDialog();
    // Drops the records the road passes over from the front, taking the
    // next pages as the one in hand runs out; false when none is left.
    bool frontToSend(bool (*sendable)(const AnalyzeResult&));
    void startBusy();
    void finished();
    // Starts the LIS or hub road on the normal results.
    void startOneByOne(Road road);
    void sendFirst();
    void sendCurrent();
    void acknowledged(Road road);
    void resend(Road road);
    void cableSent(bool written);

    VXLPushButton* pushButton_back;
    VXLPushButton* pushButton_COM;
    VXLPushButton* pushButton_Net;
    VXLPushButton* pushButton_TcpUpload;
    VXLPushButton* pushButton_InHubUpload;
    RecordPages m_pages;
    QVector<AnalyzeResult> records;
    int m_next = 0; // the first record of the pages not yet taken
    int recordType;
    UploadLinks* m_links = nullptr;
    QTimer* ackTimer;
    QPointer<PleaseWaitWidget> waitWidget;
    QString backText;
    Road m_road = None;
    int m_resends = 0;
};
