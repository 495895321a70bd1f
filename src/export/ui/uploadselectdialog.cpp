#include "uploadselectdialog.h"

#include "export/ui/uploadroads.h"
#include "export/uploadlinks.h"
#include "platform/clock.h"
#include "widgets/fonts.h"
#include "widgets/pleasewaitwidget.h"
#include "widgets/vxlpushbutton.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kAckMs = 10000;

bool cloudPending(const AnalyzeResult& record)
{
    return (record.netupdate == 0 || record.netupdate == 2) &&
           UploadSelectDialog::isNormalResult(record);
}

} // namespace

UploadSelectDialog::UploadSelectDialog(QVector<AnalyzeResult> list, int type, QWidget* parent)
    : UploadSelectDialog([list](int first) { return list.mid(first); }, type, parent)
{
}

UploadSelectDialog::UploadSelectDialog(RecordPages pages, int type, QWidget* parent)
    : BaseStyleDialog(parent), m_pages(std::move(pages)), records(m_pages(0)),
      m_next(records.size()), recordType(type), ackTimer(new QTimer(this))
{
    // The peer's acknowledgement (PC, LIS, hub or cloud), not a hardware wait.
    ackTimer->setInterval(Clock::replyWait(kAckMs));
    setWindowTitle(tr("Dialog"));
    pushButton_back = VXLPushButton::formButton(this, "pushButton_back", {7, 4, 112, 63});
    pushButton_COM = VXLPushButton::formButton(this, "pushButton_COM", {7, 129, 230, 44});
    pushButton_Net = VXLPushButton::formButton(this, "pushButton_Net", {243, 129, 230, 44});
    pushButton_TcpUpload =
        VXLPushButton::formButton(this, "pushButton_TcpUpload", {7, 176, 230, 44});
    pushButton_InHubUpload =
        VXLPushButton::formButton(this, "pushButton_InHubUpload", {243, 176, 230, 44});
    connect(pushButton_back, &VXLPushButton::clicked, this, &QDialog::close);
    connect(pushButton_COM, &VXLPushButton::clicked, this, &UploadSelectDialog::uploadCOM);
    connect(pushButton_Net, &VXLPushButton::clicked, this, &UploadSelectDialog::uploadToServer);
    connect(pushButton_TcpUpload, &VXLPushButton::clicked, this, &UploadSelectDialog::uploadTcp);
    connect(pushButton_InHubUpload, &VXLPushButton::clicked, this,
            &UploadSelectDialog::slot_uploadToLan);
    InitDialog();
    auto* links = m_links = new UploadLinks(this);
    connect(links, &UploadLinks::cableSent, this, &UploadSelectDialog::cableSent);
    connect(links, &UploadLinks::cloudAcknowledged, this, &UploadSelectDialog::ResultSuccess);
    connect(ackTimer, &QTimer::timeout, this, &UploadSelectDialog::Timeout);
    connect(links, &UploadLinks::lisAcknowledged, this, &UploadSelectDialog::TcpResultSuccess);
    connect(links, &UploadLinks::lisRefused, this, &UploadSelectDialog::ResetSend);
    connect(links, &UploadLinks::hubAcknowledged, this, &UploadSelectDialog::LanResultSuccess);
    connect(links, &UploadLinks::hubRefused, this, &UploadSelectDialog::LanResetSend);
    connect(links, &UploadLinks::linkFailed, this, &UploadSelectDialog::LinkFailed);
}

UploadSelectDialog::~UploadSelectDialog()
{
    UploadRoads::closeBusy(waitWidget);
}

void UploadSelectDialog::InitDialog()
{
    backText = tr("返 回");
    const QFont font = Fonts::languageFont(FONT_SIZE_MIDDLE);
    const QList<QPair<VXLPushButton*, QString>> buttons = {{pushButton_back, backText},
                                                           {pushButton_COM, tr("数据线")},
                                                           {pushButton_Net, tr("网  络")},
                                                           {pushButton_TcpUpload, tr("TCP")},
                                                           {pushButton_InHubUpload, tr("局域网")}};
    for (const auto& [button, caption] : buttons) {
        button->setPicName(button == pushButton_back ? QStringLiteral(":/images_43/menu")
                                                     : QStringLiteral(":/images_43/button"));
        button->setText(caption);
        button->setFont(font, false);
    }
}

bool UploadSelectDialog::isNormalResult(const AnalyzeResult& record)
{
    return record.valid == 0 || record.valid == 1;
}

void UploadSelectDialog::startBusy()
{
    waitWidget = UploadRoads::showBusy();
    pushButton_back->hide();
}

// The road's end: every record sent.
void UploadSelectDialog::finished()
{
    ackTimer->stop();
    m_road = None;
    UploadRoads::closeBusy(waitWidget);
    if (UploadRoads::tell(tr("上传完成!")))
        close();
}

void UploadSelectDialog::uploadCOM()
{
    if (!UploadLinks::cableOpen()) {
        UploadRoads::tell(tr("没有连接数据线!"));
        return;
    }
    startBusy();
    m_road = Cable;
    QVector<QByteArray> messages;
    QVector<AnalyzeResult> page = records;
    int next = m_next;
    while (!page.isEmpty()) {
        for (const AnalyzeResult& record : std::as_const(page)) {
            if (isNormalResult(record))
                messages += UploadLinks::cableMessages(record, recordType);
        }
        page = m_pages(next);
        next += page.size();
    }
    if (!m_links->sendToCable(messages))
        cableSent(false);
}

void UploadSelectDialog::cableSent(bool written)
{
    if (m_road != Cable)
        return;
    m_road = None;
    UploadRoads::closeBusy(waitWidget);
    pushButton_back->show();
    if (UploadRoads::tell(written ? UploadLinks::cableSentText() : tr("没有连接数据线!")))
        close();
}

void UploadSelectDialog::uploadToServer()
{
    if (!UploadRoads::consentGiven())
        return;
    if (!UploadLinks::cloudReachable()) {
        UploadRoads::tell(tr("请到通信界面配置网络连接"));
        QCoreApplication::processEvents();
        return;
    }
    startBusy();
    m_road = Cloud;
    Netdata();
}

// Passed-over records are dropped together, without waiting and without
// recursion, however many there are.
bool UploadSelectDialog::frontToSend(bool (*sendable)(const AnalyzeResult&))
{
    while (true) {
        records.erase(records.begin(), std::find_if(records.begin(), records.end(), sendable));
        if (!records.isEmpty())
            return true;
        records = m_pages(m_next);
        if (records.isEmpty())
            return false;
        m_next += records.size();
    }
}

void UploadSelectDialog::Netdata()
{
    if (!frontToSend(cloudPending)) {
        finished();
        return;
    }
    UploadLinks::sendToCloud(records.constFirst(), recordType);
    ackTimer->stop();
    ackTimer->start();
}

void UploadSelectDialog::ResultSuccess()
{
    if (m_road != Cloud)
        return;
    ackTimer->stop();
    if (!records.isEmpty())
        records.removeFirst();
    Netdata();
}

void UploadSelectDialog::startOneByOne(Road road)
{
    startBusy();
    m_road = road;
    if (!frontToSend(isNormalResult)) {
        finished();
        return;
    }
    sendFirst();
}

void UploadSelectDialog::sendFirst()
{
    m_resends = 0;
    sendCurrent();
}

void UploadSelectDialog::sendCurrent()
{
    if (m_road == Lis)
        UploadLinks::sendToLis(records.constFirst(), recordType);
    else
        UploadLinks::sendToHub(records.constFirst(), recordType);
    ackTimer->stop();
    ackTimer->start();
}

void UploadSelectDialog::acknowledged(Road road)
{
    if (m_road != road)
        return;
    ackTimer->stop();
    if (!records.isEmpty())
        records.removeFirst();
    if (!frontToSend(isNormalResult)) {
        finished();
        return;
    }
    sendFirst();
}

void UploadSelectDialog::resend(Road road)
{
    if (m_road != road || records.isEmpty())
        return;
    if (m_resends >= kMaxResends) {
        Timeout();
        return;
    }
    ++m_resends;
    sendCurrent();
}

void UploadSelectDialog::uploadTcp()
{
    if (!UploadLinks::lisConnected()) {
        UploadRoads::tell(tr("未连接至目标网络！"));
        QCoreApplication::processEvents();
        return;
    }
    startOneByOne(Lis);
}

void UploadSelectDialog::TcpResultSuccess()
{
    acknowledged(Lis);
}

void UploadSelectDialog::ResetSend()
{
    resend(Lis);
}

void UploadSelectDialog::slot_uploadToLan()
{
    if (!UploadLinks::hubConnected()) {
        UploadRoads::tell(tr("未连接至目标网络！"));
        QCoreApplication::processEvents();
        return;
    }
    startOneByOne(Lan);
}

void UploadSelectDialog::LanResultSuccess()
{
    acknowledged(Lan);
}

void UploadSelectDialog::LanResetSend()
{
    resend(Lan);
}

void UploadSelectDialog::LinkFailed(LinkManager::Role role)
{
    using Role = LinkManager::Role;
    const Road failed = role == Role::Lis     ? Lis
                        : role == Role::Hub   ? Lan
                        : role == Role::Cloud ? Cloud
                                              : None;
    if (failed == None || failed != m_road)
        return;
    ackTimer->stop();
    m_road = None;
    UploadRoads::closeBusy(waitWidget);
    if (UploadRoads::tell(failed == Cloud ? tr("请到通信界面配置网络连接")
                                          : tr("未连接至目标网络！")))
        close();
}

// The wait is modal too: a box opened under it could not be answered.
void UploadSelectDialog::Timeout()
{
    ackTimer->stop();
    m_road = None;
    UploadRoads::closeBusy(waitWidget);
    if (UploadRoads::tell(tr("上传超时!")))
        close();
}
