/*
 * Offers the output choices for one record and carries out the one tapped. A click reaches
 * slots_checkButton(), which starts a road by the type stored on the button. An upload checks its
 * link, shows the busy overlay and sends; m_awaited holds the road whose answer is due. Signals
 * from UploadLinks or the ackTimer then end the wait, and answers for a road not awaited are
 * dropped.
 */
#include "outputselectdialog.h"

#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "export/a4handover.h"
#include "export/reporttext.h"
#include "export/storedreport.h"
#include "export/thermalsender.h"
#include "export/ui/a4page.h"
#include "export/ui/printanswer.h"
#include "export/ui/storeda4.h"
#include "export/ui/uploadroads.h"
#include "export/uploadlinks.h"
#include "platform/clock.h"
#include "widgets/fonts.h"
#include "widgets/mymessagebox.h"
#include "widgets/pleasewaitwidget.h"
#include "widgets/vxlpushbutton.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGridLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kAckMs = 10000;
// Must match the two by two grid built in InitDialog(), as one button is made for each slot.
constexpr int kChoicesPerPage = 4;

} // namespace

// The lines, the record and the header are copied into members, so later changes to the caller's
// objects do not reach this dialog.
OutputSelectDialog::OutputSelectDialog(QStringList& lines, QStringList& itemLines,
                                       QStringList& footLines, AnalyzeResult& stored, int type,
                                       const ReportText::Header& shown, QWidget* parent)
    : BaseStyleDialog(parent), printLines(lines), printItemLines(itemLines),
      printFootLines(footLines), record(stored), recordType(type), ackTimer(new QTimer(this)),
      header(shown)
{
    // The peer's acknowledgement (PC, LIS, hub or cloud), not a hardware wait.
    ackTimer->setInterval(Clock::replyWait(kAckMs));
    setWindowTitle(tr("Dialog"));
    pushButton_back = VXLPushButton::formButton(this, "pushButton_back", {7, 4, 112, 63});
    pushButton_left = VXLPushButton::formButton(this, "pushButton_left", {125, 4, 112, 63});
    pushButton_right = VXLPushButton::formButton(this, "pushButton_right", {243, 4, 112, 63});
    InitDialog();
    connect(pushButton_back, &VXLPushButton::clicked, this, &QDialog::close);
    auto* links = m_links = new UploadLinks(this);
    connect(links, &UploadLinks::cableSent, this, &OutputSelectDialog::cableSent);
    connect(links, &UploadLinks::cloudAcknowledged, this, &OutputSelectDialog::cloudAcknowledged);
    connect(ackTimer, &QTimer::timeout, this, &OutputSelectDialog::Timeout);
    connect(links, &UploadLinks::lisAcknowledged, this, &OutputSelectDialog::lisAcknowledged);
    connect(links, &UploadLinks::lisRefused, this, &OutputSelectDialog::ResetSend);
    connect(links, &UploadLinks::hubAcknowledged, this, &OutputSelectDialog::hubAcknowledged);
    connect(links, &UploadLinks::hubRefused, this, &OutputSelectDialog::hubRefused);
    connect(links, &UploadLinks::linkFailed, this, &OutputSelectDialog::LinkFailed);
}

OutputSelectDialog::~OutputSelectDialog()
{
    // The overlay is held apart from the dialog's own buttons, so it is closed here in case the
    // dialog goes while an upload is still waiting.
    UploadRoads::closeBusy(waitWidget);
}

void OutputSelectDialog::InitDialog()
{
    // The order here is the order on the pages: the first four fill page 0, and the LAN choice
    // stands alone on page 1.
    buttonInfos = {{Print, tr("打  印")},
                   {Cable, tr("数据线上传")},
                   {Cloud, tr("网络上传")},
                   {Lis, tr("TCP上传")},
                   {Lan, tr("局域网")}};
    const QFont font = Fonts::languageFont(FONT_SIZE_MIDDLE);
    const QList<QPair<VXLPushButton*, QString>> fixed = {{pushButton_back, tr("返回")},
                                                         {pushButton_left, tr("上一页")},
                                                         {pushButton_right, tr("下一页")}};
    for (const auto& [button, caption] : fixed) {
        button->setPicName(QStringLiteral(":/images_43/menu"));
        button->setText(caption);
        button->setFont(font, false);
    }
    auto* grid = new QGridLayout;
    grid->setSpacing(3);
    for (int slot = 0; slot < kChoicesPerPage; ++slot) {
        auto* button = new VXLPushButton(this);
        button->setPicName(QStringLiteral(":/images_43/button"));
        button->setFont(font, false);
        // A hidden slot keeps its place, so a lone choice stays top left.
        QSizePolicy policy = button->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        button->setSizePolicy(policy);
        grid->addWidget(button, slot / 2, slot % 2);
        connect(button, &VXLPushButton::clicked, this, &OutputSelectDialog::slots_checkButton,
                Qt::UniqueConnection);
        choiceButtons << button;
    }
    auto* column = new QVBoxLayout(this);
    // Two 230-wide buttons side by side fill the 480 pixels of the screen.
    column->setContentsMargins(7, 0, 7, 0);
    column->addStretch(3);
    column->addLayout(grid, 2);
    column->addStretch(1);
    connect(pushButton_left, &VXLPushButton::clicked, this, &OutputSelectDialog::pageup);
    connect(pushButton_right, &VXLPushButton::clicked, this, &OutputSelectDialog::pagenext);
    // Comes last because it fills the slots in choiceButtons, which must exist by then.
    UpdateButtonByPageIndex(pageIndex);
}

int OutputSelectDialog::getTotalPage() const
{
    // Rounds up: five choices give (5 + 3) / 4 = 2 pages, four give 7 / 4 = 1.
    return (int(buttonInfos.size()) + kChoicesPerPage - 1) / kChoicesPerPage;
}

void OutputSelectDialog::HideAllButton()
{
    for (VXLPushButton* button : std::as_const(choiceButtons))
        button->hide();
}

void OutputSelectDialog::UpdateButtonByPageIndex(int page)
{
    HideAllButton();
    // On page 1 with five choices, first is 4 and end is min(8, 5) = 5, so only slot 0 is shown
    // again.
    const int first = kChoicesPerPage * page;
    const int end = qMin(first + kChoicesPerPage, int(buttonInfos.size()));
    for (int i = first; i < end; ++i) {
        VXLPushButton* button = choiceButtons.at(i - first);
        button->show();
        button->setText(buttonInfos.at(i).text);
        // The slots are reused across pages, so the type is rewritten with the caption;
        // slots_checkButton() goes by this property and not by the slot.
        button->setProperty("outputSelectType", buttonInfos.at(i).type);
    }
}

void OutputSelectDialog::pagenext()
{
    if (pageIndex < getTotalPage() - 1)
        UpdateButtonByPageIndex(++pageIndex);
    // The repaint is what brings the arrow buttons up to date, as paintEvent() sets their
    // visibility.
    update();
}

void OutputSelectDialog::pageup()
{
    if (pageIndex >= 1)
        UpdateButtonByPageIndex(--pageIndex);
    update();
}

void OutputSelectDialog::paintEvent(QPaintEvent* event)
{
    // The arrows follow pageIndex: no left arrow on the first page, no right one on the last, and
    // neither when there is a single page. Setting a visibility that already holds changes
    // nothing, so this does not keep causing repaints.
    const bool paged = getTotalPage() >= 2;
    pushButton_left->setVisible(paged && pageIndex != 0);
    pushButton_right->setVisible(paged && pageIndex != getTotalPage() - 1);
    BaseStyleDialog::paintEvent(event);
}

void OutputSelectDialog::slots_checkButton()
{
    // sender() is set only while a signal is being delivered; a direct call of this slot ends
    // here.
    auto* button = qobject_cast<VXLPushButton*>(sender());
    if (!button) {
        qDebug() << "!pButton = true";
        return;
    }
    // A property that was not set reads as 0, which is Print. UpdateButtonByPageIndex() sets it on
    // each button it shows.
    switch (button->property("outputSelectType").toInt()) {
    case Print:
        resultPrint();
        break;
    case Cable:
        uploadCOM();
        break;
    case Cloud:
        uploadToServer();
        break;
    case Lis:
        uploadTcp();
        break;
    case Lan:
        uploadLan();
        break;
    default:
        break;
    }
}

void OutputSelectDialog::resultPrint()
{
    const int language = InterfaceLanguage::current();
    if (A4HandOver::printerPresent(language)) {
        // The report must be written before printReport() hands it over. This road prints without
        // asking first, unlike the receipt below.
        SaveReport();
        // printReport() runs before tell() as its argument, so the busy overlay is closed by the
        // time the message appears.
        PrintAnswer::tell(printReport() ? PrintAnswer::Outcome::Printed
                                        : PrintAnswer::Outcome::NoPrinter);
        return;
    }
    const PrintAnswer::Outcome printer = PrintAnswer::thermalPrinter();
    // Printed means here that the port is open and there is paper; nothing has been sent yet.
    if (printer != PrintAnswer::Outcome::Printed) {
        PrintAnswer::tell(printer);
        return;
    }
    myMessageBox confirm(tr("是否打印结果报告？"), 2, QString());
    if (confirm.exec() != 1)
        return;
    const QString title = DeviceSettingIni::Instance()->getHosptialinfo().reporttitle;
    // The title is split again only to count its lines, because send() needs to know how many of
    // the first receipt lines belong to it.
    ThermalSender::send({printLines, printItemLines, printFootLines},
                        ReceiptLines::titleLines(title, language).size(), language);
    PrintAnswer::tell(PrintAnswer::Outcome::Printed);
}

bool OutputSelectDialog::printReport()
{
    return A4Page::printReport(waitWidget);
}

void OutputSelectDialog::SaveReport()
{
    // waitWidget goes along by name because it is also the pointer that printReport() closes
    // afterwards.
    StoredA4::save(this, record, recordType, header, unitType, waitWidget);
}

QString OutputSelectDialog::Getresulttip(double value, QString name, QVector<double>& cutoffs)
{
    return StoredReport::a4Tip(value, name, cutoffs);
}

void OutputSelectDialog::startBusy()
{
    waitWidget = UploadRoads::showBusy();
    // With the back button hidden, the operator cannot use it to close the dialog during an
    // upload.
    pushButton_back->hide();
}

void OutputSelectDialog::endBusy()
{
    UploadRoads::closeBusy(waitWidget);
    pushButton_back->show();
}

void OutputSelectDialog::await(OutputType road)
{
    // Each new wait starts with its full number of resends and a full timer period.
    m_awaited = road;
    m_resends = 0;
    ackTimer->stop();
    ackTimer->start();
}

void OutputSelectDialog::uploadCOM()
{
    if (!UploadLinks::cableOpen()) {
        UploadRoads::tell(tr("没有连接数据线!"));
        return;
    }
    startBusy();
    // Set before sending, so that a cableSent signal arriving during the call is already accepted.
    m_awaited = Cable;
    // A refusal by the call itself takes the same way out as a failure reported by the signal.
    if (!m_links->sendToCable(UploadLinks::cableMessages(record, recordType)))
        cableSent(false);
}

void OutputSelectDialog::cableSent(bool written)
{
    if (m_awaited != Cable)
        return;
    // Clearing the road makes a second report of the same upload fall out at the check above, so
    // the operator is told once.
    m_awaited = -1;
    endBusy();
    if (UploadRoads::tell(written ? UploadLinks::cableSentText() : tr("没有连接数据线!")))
        close();
}

void OutputSelectDialog::uploadToServer()
{
    if (!UploadRoads::consentGiven())
        return;
    if (!UploadLinks::cloudReachable()) {
        UploadRoads::tell(tr("请到通信界面配置网络连接"));
        QCoreApplication::processEvents();
        return;
    }
    startBusy();
    // A record with netupdate other than 0 is not sent; the operator gets the success message at
    // once.
    if (record.netupdate != 0) {
        ResultSuccess();
        return;
    }
    if (UploadLinks::sendToCloud(record, recordType))
        await(Cloud);
    else
        ackTimer->start();
}

void OutputSelectDialog::uploadTcp()
{
    if (!UploadLinks::lisConnected()) {
        // This text ends in a half-width exclamation mark and the one in uploadLan() in a
        // full-width one. They are separate translation keys, so changing either loses its
        // translation.
        UploadRoads::tell(tr("未连接至目标网络!"));
        QCoreApplication::processEvents();
        return;
    }
    startBusy();
    UploadLinks::sendToLis(record, recordType);
    await(Lis);
}

void OutputSelectDialog::uploadLan()
{
    if (!UploadLinks::hubConnected()) {
        UploadRoads::tell(tr("未连接至目标网络！"));
        QCoreApplication::processEvents();
        return;
    }
    startBusy();
    UploadLinks::sendToHub(record, recordType);
    await(Lan);
}

void OutputSelectDialog::cloudAcknowledged()
{
    // An acknowledgement that comes after the wait has ended, or while another road is awaited,
    // must not be taken for success.
    if (m_awaited == Cloud)
        ResultSuccess();
}

void OutputSelectDialog::lisAcknowledged()
{
    if (m_awaited == Lis)
        ResultSuccess();
}

void OutputSelectDialog::hubAcknowledged()
{
    if (m_awaited == Lan)
        ResultSuccess();
}

void OutputSelectDialog::ResultSuccess()
{
    // The wait is cleared before the message is shown, so a late answer arriving meanwhile finds
    // nothing to end.
    ackTimer->stop();
    m_awaited = -1;
    UploadRoads::closeBusy(waitWidget);
    if (UploadRoads::tell(tr("上传完成!")))
        close();
}

void OutputSelectDialog::LinkFailed(LinkManager::Role role)
{
    using Role = LinkManager::Role;
    const int failed = role == Role::Lis     ? Lis
                       : role == Role::Hub   ? Lan
                       : role == Role::Cloud ? Cloud
                                             : -1;
    // The test for a negative value is needed because m_awaited is also -1 when idle: without it,
    // an error on some other link would match and report a failure with no upload running.
    if (failed < 0 || failed != m_awaited)
        return;
    ackTimer->stop();
    m_awaited = -1;
    UploadRoads::closeBusy(waitWidget);
    const QString told = failed == Cloud ? tr("请到通信界面配置网络连接")
                         : failed == Lis ? tr("未连接至目标网络!")
                                         : tr("未连接至目标网络！");
    if (UploadRoads::tell(told))
        close();
}

// The wait is modal too: a box opened under it could not be answered.
void OutputSelectDialog::Timeout()
{
    // The timer repeats until stopped. refused() also comes here directly, while the timer is
    // still running.
    ackTimer->stop();
    m_awaited = -1;
    UploadRoads::closeBusy(waitWidget);
    if (UploadRoads::tell(tr("上传超时!")))
        close();
}

void OutputSelectDialog::ResetSend()
{
    refused(Lis);
}

void OutputSelectDialog::hubRefused()
{
    refused(Lan);
}

// A refused record goes again on its road, three times at most; then the
// operator hears of it at once instead of after the acknowledgement wait.
void OutputSelectDialog::refused(OutputType road)
{
    if (m_awaited != road)
        return;
    // The first sending is not counted: refusals one to three each cause a resend, and the fourth
    // finds m_resends at 3 and gives up, after four sendings in all.
    if (m_resends >= kMaxResends) {
        Timeout();
        return;
    }
    ++m_resends;
    // Only ResetSend() and hubRefused() call this, so the road is either Lis or Lan.
    if (road == Lis)
        UploadLinks::sendToLis(record, recordType);
    else
        UploadLinks::sendToHub(record, recordType);
    // The timer is restarted here and not through await(), which would set m_resends back to 0 and
    // let a record that is always refused go round without end.
    ackTimer->stop();
    ackTimer->start();
}
