/*
 * Runs the records menu: pages of four entries that open a search or start an upload over the
 * cable, LIS, the LAN hub or the cloud. A click reads the entry's kind from its button and
 * dispatches on it. An upload checks its link, shows the wait widget and returns; the outcome
 * arrives later as a signal of m_links, and the handlers check a waiting flag or the running timer
 * to drop signals that no upload expects. Cloud records go one at a time, each acknowledgement
 * sending the next. The wait is closed before an outcome is told.
 */
#include "resultdialog.h"

#include "cloud/networkstate.h"
#include "config/interfacelanguage.h"
#include "platform/networkreplytimer.h"
#include "records/recordquery.h"
#include "records/recordsupload.h"
#include "records/ui/qcdatetimeselectdialog.h"
#include "records/ui/querydialog.h"
#include "settings/devicelinks.h"
#include "store/sqliteinterface.h"
#include "store/usersession.h"
#include "widgets/fonts.h"
#include "widgets/mymessagebox.h"
#include "widgets/pagebuttons.h"
#include "widgets/pleasewaitwidget.h"
#include "widgets/vxlpushbutton.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGridLayout>
#include <QVBoxLayout>

namespace {

// The cloud's acknowledgement of each record.
constexpr int kAckMs = 10000;
// Fills the grid of two rows and two columns built in InitDialog.
constexpr int kPageSize = 4;

} // namespace

ResultDialog::ResultDialog(QWidget* parent) : BaseStyleDialog(parent), m_cursor(kPageSize)
{
    pushButton_Back = VXLPushButton::formButton(this, "pushButton_Back", {7, 4, 112, 63});
    pushButton_left = VXLPushButton::formButton(this, "pushButton_left", {125, 4, 112, 63});
    pushButton_right = VXLPushButton::formButton(this, "pushButton_right", {243, 4, 112, 63});
    backText = tr("返 回");
    previousText = tr("上 一 页");
    nextText = tr("下 一 页");
    m_ackTimer = new NetworkReplyTimer(kAckMs, this);
    connect(pushButton_Back, &VXLPushButton::clicked, this, &QDialog::close);
    connect(pushButton_left, &VXLPushButton::clicked, this, &ResultDialog::pageup);
    connect(pushButton_right, &VXLPushButton::clicked, this, &ResultDialog::pagenext);
    m_links = new RecordsUpload(this);
    connect(m_links, &RecordsUpload::cloudAcknowledged, this, &ResultDialog::ResultSuccess);
    connect(m_links, &RecordsUpload::cableSent, this, &ResultDialog::CableResultSent);
    connect(m_links, &RecordsUpload::lisSent, this, &ResultDialog::TcpResultSuccess);
    connect(m_links, &RecordsUpload::hubSent, this, &ResultDialog::LanResultSuccess);
    // The links' own time-out and the acknowledgement timer below end in the same slot.
    connect(m_links, &RecordsUpload::timedOut, this, &ResultDialog::Timeout);
    connect(m_links, &RecordsUpload::linkFailed, this, &ResultDialog::LinkFailed);
    connect(m_ackTimer, &NetworkReplyTimer::timeout, this, &ResultDialog::Timeout);
    // Comes last, as it uses the buttons, texts and cursor set up above.
    InitDialog();
}

ResultDialog::~ResultDialog()
{
    // The wait widget is not created as a child of this dialog, so it would not be closed along
    // with it.
    closeBusy();
}

void ResultDialog::InitDialog()
{
    const QVector<int> kinds = RecordsMenu::entries(
        DeviceLinks::immuneModuleOpen(), InterfaceLanguage::current(), DeviceLinks::stickFolder());
    // Indexed by the kind itself, so the order must match the values of the RecordsMenu kinds.
    // QT_TR_NOOP only marks the texts for translation; tr in the loop translates them.
    const char* const texts[] = {QT_TR_NOOP("生化检测查询"), QT_TR_NOOP("生化质控查询"),
                                 QT_TR_NOOP("免疫检测查询"), QT_TR_NOOP("数据线上传"),
                                 QT_TR_NOOP("网络上传"),     QT_TR_NOOP("TCP上传"),
                                 QT_TR_NOOP("局域网"),       QT_TR_NOOP("报错查询")};
    for (int kind : kinds)
        m_entries.append({kind, tr(texts[kind])});

    const QFont font = Fonts::languageFont(FONT_SIZE_MIDDLE);
    const QPair<VXLPushButton*, QString> fixed[] = {
        {pushButton_Back, backText}, {pushButton_left, previousText}, {pushButton_right, nextText}};
    for (const auto& button : fixed) {
        button.first->setPicName(QStringLiteral(":/images_43/menu"));
        button.first->setText(button.second);
        button.first->setFont(font, false);
    }

    auto* grid = new QGridLayout;
    grid->setSpacing(3);
    // The four buttons are created once and reused for each page; UpdateButtonByPageIndex gives
    // them text and kind. Button 3 goes to row 3 / 2 = 1, column 3 % 2 = 1.
    for (int i = 0; i < kPageSize; ++i) {
        auto* button = new VXLPushButton(this);
        button->setPicName(QStringLiteral(":/images_43/button"));
        button->setFont(font, false);
        grid->addWidget(button, i / 2, i % 2);
        connect(button, &VXLPushButton::clicked, this, &ResultDialog::slots_checkButton,
                Qt::UniqueConnection);
        m_pageButtons.append(button);
    }
    auto* column = new QVBoxLayout(this);
    // The two columns of buttons fit between the top buttons' outer edges.
    column->setContentsMargins(7, 0, 7, 0);
    column->addStretch(3);
    column->addLayout(grid, 2);
    column->addStretch(1);
    UpdateButtonByPageIndex(0);
}

int ResultDialog::getTotalPage() const
{
    return m_cursor.pages();
}

void ResultDialog::HideAllButton()
{
    for (VXLPushButton* button : m_pageButtons)
        button->hide();
}

void ResultDialog::UpdateButtonByPageIndex(int page)
{
    // All buttons are hidden first, so a short page shows no leftovers: for entries 4 to 6 the
    // buttons 0 to 2 are filled and shown, and button 3 stays hidden.
    HideAllButton();
    m_cursor.setCount(int(m_entries.size()));
    m_cursor.setPage(page);
    for (int i = m_cursor.first(); i < m_cursor.end(); ++i) {
        VXLPushButton* button = m_pageButtons.at(i - m_cursor.first());
        button->setText(m_entries.at(i).text);
        // slots_checkButton reads this property back to learn what was clicked, so it has to
        // change together with the text.
        button->setProperty("resultType", m_entries.at(i).resultType);
        button->show();
    }
    update();
}

void ResultDialog::pagenext()
{
    if (m_cursor.hasNext())
        UpdateButtonByPageIndex(m_cursor.page() + 1);
}

void ResultDialog::pageup()
{
    if (m_cursor.hasPrevious())
        UpdateButtonByPageIndex(m_cursor.page() - 1);
}

void ResultDialog::paintEvent(QPaintEvent* event)
{
    // The arrows follow the cursor on each repaint, which is why UpdateButtonByPageIndex ends with
    // update.
    PageButtons::hideAtEnds(pushButton_left, pushButton_right, m_cursor);
    BaseStyleDialog::paintEvent(event);
}

void ResultDialog::slots_checkButton()
{
    // Without a sender the kind is -1, which falls through to the default and does nothing.
    const int type = sender() ? sender()->property("resultType").toInt() : -1;
    // Choosing anything but the cloud upload makes ResultSuccess ignore acknowledgements that
    // still come in, so no further cloud record is sent.
    if (type != RecordsMenu::CloudUpload)
        m_serverUpload = false;
    switch (type) {
    case RecordsMenu::BiochemistrySearch:
        searchPatient();
        break;
    case RecordsMenu::QcSearch:
        searchQualityControlResult();
        break;
    case RecordsMenu::ImmuneSearch:
        searchImmPatient();
        break;
    case RecordsMenu::ErrorSearch:
        searchErr();
        break;
    case RecordsMenu::CableUpload:
        uploadCOM();
        break;
    case RecordsMenu::CloudUpload:
        uploadToServer();
        break;
    case RecordsMenu::LisUpload:
        uploadTcp();
        break;
    case RecordsMenu::LanUpload:
        uploadLan();
        break;
    default:
        break;
    }
}

void ResultDialog::openSearch(int kind)
{
    auto* dialog = new queryDialog(kind, this);
    // exec returns when the form is closed; only then is the form given up for deletion.
    dialog->exec();
    dialog->deleteLater();
}

void ResultDialog::searchPatient()
{
    openSearch(RecordQuery::Biochemistry);
}

void ResultDialog::searchImmPatient()
{
    openSearch(RecordQuery::Immune);
}

void ResultDialog::searchErr()
{
    openSearch(RecordQuery::Errors);
}

void ResultDialog::searchQualityControlResult()
{
    auto* dialog = new QCDateTimeSelectDialog(1, this);
    dialog->exec();
    dialog->deleteLater();
}

void ResultDialog::tell(const QString& text)
{
    myMessageBox box(text, 1, QString(), this);
    box.exec();
}

void ResultDialog::showBusy()
{
    // Ends an earlier wait first, so that m_wait does not lose a widget still on the screen.
    closeBusy();
    m_wait = new PleaseWaitWidget(tr("上传中"), 0);
    m_wait->move(0, 0);
    m_wait->show();
    // Lets the widget be drawn before the caller goes on with work that keeps the event loop
    // waiting.
    QCoreApplication::processEvents();
}

void ResultDialog::closeBusy()
{
    if (m_wait)
        m_wait->close();
    m_wait = nullptr;
}

void ResultDialog::uploadCOM()
{
    if (!m_links->cableOpen()) {
        tell(tr("没有连接数据线!"));
        return;
    }
    showBusy();
    // The flag takes the call's answer: on false nothing is under way, so the wait ends here
    // instead of in CableResultSent.
    m_cableWaiting = m_links->sendOverCable();
    if (!m_cableWaiting) {
        closeBusy();
        tell(tr("没有连接数据线!"));
    }
}

// The cable's thread has written every record (nothing on the cable
// acknowledges them), or found the cable gone before it could.
void ResultDialog::CableResultSent(bool written)
{
    // LinkFailed also comes through here for the cable, so whichever signal is first ends the wait
    // and a second one is dropped.
    if (!m_cableWaiting)
        return;
    m_cableWaiting = false;
    closeBusy();
    tell(written ? RecordsUpload::cableSentText() : tr("没有连接数据线!"));
}

void ResultDialog::uploadTcp()
{
    if (!m_links->lisConnected()) {
        tell(tr("未连接至目标网络!"));
        return;
    }
    showBusy();
    // Set before sending, so that an answer that arrives while sendToLis still runs is not
    // ignored.
    m_lisWaiting = true;
    m_links->sendToLis();
}

void ResultDialog::disconnectLis()
{
    m_lisWaiting = false;
    m_links->forgetLis();
}

void ResultDialog::TcpResultSuccess()
{
    if (!m_lisWaiting)
        return;
    // The flag is cleared before the message box opens, because its event loop keeps delivering
    // signals and a repeated one would be told twice.
    disconnectLis();
    closeBusy();
    tell(tr("上传完成!"));
}

void ResultDialog::uploadLan()
{
    if (!m_links->hubConnected()) {
        tell(tr("未连接至目标网络！"));
        QCoreApplication::processEvents();
        return;
    }
    showBusy();
    m_lanWaiting = true;
    const QDate today = QDate::currentDate();
    // The hub gets the records of the current day only, as both ends of the range are today.
    m_links->sendToHub(today, today);
}

void ResultDialog::disconnectLan()
{
    m_lanWaiting = false;
    m_links->forgetHub();
}

void ResultDialog::LanResultSuccess()
{
    if (!m_lanWaiting) {
        qInfo() << "the LAN hub ended a batch no upload of the records menu waits for";
        return;
    }
    disconnectLan();
    closeBusy();
    tell(tr("上传完成!"));
}

void ResultDialog::LinkFailed(LinkManager::Role role)
{
    using Role = LinkManager::Role;
    // A failed link matters only to an upload that waits on it. CableResultSent checks its own
    // flag; the other roles are tested here, the cloud by its running acknowledgement timer, and a
    // failure outside an upload passes silently.
    if (role == Role::Cable) {
        CableResultSent(false);
    } else if (role == Role::Lis && m_lisWaiting) {
        disconnectLis();
        closeBusy();
        tell(tr("未连接至目标网络!"));
    } else if (role == Role::Hub && m_lanWaiting) {
        disconnectLan();
        closeBusy();
        tell(tr("未连接至目标网络！"));
    } else if (role == Role::Cloud && m_ackTimer->isActive()) {
        m_ackTimer->stop();
        closeBusy();
        tell(tr("请到通信界面配置网络连接"));
    }
}

bool ResultDialog::privacyAccepted()
{
    Struct_Setting consent;
    // Consent is kept as setting type 1, and a value other than 0 means it was given. Refusing
    // stores nothing, so the question returns at the next cloud upload.
    consent.settingType = 1;
    SqliteInterface::Instance()->GetSettingInfo(consent);
    if (consent.settingValue != 0)
        return true;
    myMessageBox ask(tr("未同意《隐私政策》无法将检测结果上传至服务器，是否同意《隐私政策》？"), 2,
                     QString(), this);
    if (ask.exec() != 1)
        return false;
    Struct_Setting accepted;
    accepted.settingType = 1;
    accepted.settingValue = 1;
    accepted.createTime = accepted.modifyTime = QDateTime::currentDateTime();
    SqliteInterface::Instance()->InsertSettingInfo(accepted);
    qInfo() << QStringLiteral("AgreePrivac state = %1 name = %2")
                   .arg(accepted.settingValue)
                   .arg(UserSession::user().name);
    return true;
}

void ResultDialog::uploadToServer()
{
    if (!privacyAccepted())
        return;
    m_serverUpload = true;
    // Checked before the wait is shown and the stored records are read, so a missing connection
    // costs neither.
    if (NetworkState::netType() > 1 || !m_links->cloudUp()) {
        tell(tr("请到通信界面配置网络连接"));
        QCoreApplication::processEvents();
        return;
    }
    showBusy();
    QVector<AnalyzeResult> results, immResults, qcRecords, errors, immErrors;
    // The records are collected once per upload and put into the queue; Netdata sends the first,
    // and ResultSuccess calls it again for each one after that.
    AnalyzeResult::GetAll(results, immResults, qcRecords, errors, immErrors);
    m_cloud.fill(results, immResults, qcRecords, errors, immErrors);
    Netdata();
}

void ResultDialog::Netdata()
{
    // None means that nothing is left, which also ends an upload with no records at once as
    // complete.
    if (m_links->uploadNext(m_cloud) == RecordsMenu::CloudQueue::None) {
        closeBusy();
        tell(tr("上传完成!"));
        return;
    }
    // Started for each record, so the 10 seconds limit the wait for one acknowledgement and not
    // the whole upload.
    m_ackTimer->start();
}

void ResultDialog::ResultSuccess()
{
    if (!m_serverUpload)
        return;
    // The timer stops before the next record is sent, and the queue is told of the acknowledgement
    // before it is asked for more.
    m_ackTimer->stop();
    m_cloud.acknowledged();
    Netdata();
}

void ResultDialog::Timeout()
{
    // The slot does not ask which link was late: the LIS, LAN and cloud waits all end here.
    disconnectLis();
    // The hub's batch stays connected: an end that comes after its time-out
    // is logged, and the operator keeps the time-out that was told.
    m_lanWaiting = false;
    m_ackTimer->stop();
    // The wait is modal too: a box opened under it could not be answered.
    closeBusy();
    tell(tr("上传超时!"));
}
