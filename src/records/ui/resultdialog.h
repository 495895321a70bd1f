#pragma once

#include "links/linkmanager.h"
#include "records/recordsmenu.h"
#include "widgets/basestyledialog.h"
#include "widgets/pagecursor.h"

#include <QPointer>
#include <QString>
#include <QVector>

class PleaseWaitWidget;
class RecordsUpload;
class NetworkReplyTimer;
class VXLPushButton;

// One entry of the records menu: its kind (RecordsMenu::Entry) and caption.
struct Struct_ResultButtonInfo
{
    int resultType = 0;
    QString text;
};

// The records menu: up to four large buttons a page, each opening a search
// (results, QC values, immune results, error records) or sending the
// stored results in bulk over the serial cable, to the cloud, the LIS or
// the LAN hub, with a busy overlay and the outcome in a message box.
class ResultDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    explicit ResultDialog(QWidget* parent = nullptr);
    ~ResultDialog() override;

    static const int FONT_SIZE_MIDDLE = 19;

    int currentPage() const { return m_cursor.page(); }
    int getTotalPage() const;
    const QVector<Struct_ResultButtonInfo>& buttonInfos() const { return m_entries; }

public slots:
    void slots_checkButton();
    void pageup();
    void pagenext();
    void ResultSuccess();
    void Timeout();
    void TcpResultSuccess();
    void LanResultSuccess();
    void CableResultSent(bool written);
    // A link's error ends this menu's wait on that link with its failure.
    void LinkFailed(LinkManager::Role role);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void InitDialog();
    void UpdateButtonByPageIndex(int page);
    void HideAllButton();
    void searchPatient();
    void searchQualityControlResult();
    void searchImmPatient();
    void searchErr();
    void openSearch(int kind);
    void uploadCOM();
    void uploadToServer();
    void Netdata();
    void uploadTcp();
    void uploadLan();
    bool privacyAccepted();
    void showBusy();
    void closeBusy();
    void tell(const QString& text);
    void disconnectLis();
    void disconnectLan();

    VXLPushButton* pushButton_Back;
    VXLPushButton* pushButton_left;
    VXLPushButton* pushButton_right;
    QString backText;
    QString previousText;
    QString nextText;
    QVector<Struct_ResultButtonInfo> m_entries;
    QVector<VXLPushButton*> m_pageButtons;
    PageCursor m_cursor;
    bool m_serverUpload = false;
    RecordsMenu::CloudQueue m_cloud;
    QPointer<PleaseWaitWidget> m_wait;
    NetworkReplyTimer* m_ackTimer;
    RecordsUpload* m_links;
    // A cable, LIS or LAN batch this menu waits for: an end signal queued
    // before the first one was handled is not a second end.
    bool m_cableWaiting = false;
    bool m_lisWaiting = false;
    bool m_lanWaiting = false;
};
