#include "uploadroads.h"

#include "cloud/qmqttinstance.h"
#include "export/storedreport.h"
#include "links/socketthread.h"
#include "links/vx_lanmanagemodule.h"
#include "links/vx_tcpclientmodule.h"
#include "report/resultdispatcher.h"
#include "settings/consent.h"
#include "widgets/mymessagebox.h"
#include "widgets/pleasewaitwidget.h"

#include <QCoreApplication>

namespace UploadRoads {

namespace {

VX_TcpClientModule* hubClient()
{
    return VX_LanManageModule::Instance()->getTcpClient();
}

ResultDispatcher::Kind storedKind(int recordType)
{
    return recordType == StoredReport::Immune ? ResultDispatcher::Kind::StoredImmuneResult
                                              : ResultDispatcher::Kind::Result;
}

bool sendOn(ResultDispatcher::Link link, const AnalyzeResult& record, int recordType)
{
    return !ResultDispatcher::of({link}).dispatch(storedKind(recordType), record).isEmpty();
}

} // namespace

bool consentGiven()
{
    if (Consent::agreed())
        return true;
    myMessageBox box(QCoreApplication::translate(
                         "OutputSelectDialog",
                         "未同意《隐私政策》无法将检测结果上传至服务器，是否同意《隐私政策》？"),
                     2, QString());
    if (box.exec() != 1)
        return false;
    Consent::store(1);
    return true;
}

bool cloudReachable()
{
    return ResultDispatcher::cloudUp() && QMqttInstance::Instance()->isLinkUp();
}

bool lisConnected()
{
    return SocketThread::Instance()->linkConnected.load();
}

bool hubConnected()
{
    VX_TcpClientModule* hub = hubClient();
    return hub && hub->getClientIsConnect();
}

PleaseWaitWidget* showBusy()
{
    auto* overlay =
        new PleaseWaitWidget(QCoreApplication::translate("OutputSelectDialog", "上传中"), 0);
    overlay->setWindowModality(Qt::ApplicationModal);
    overlay->move(0, 0);
    overlay->show();
    QCoreApplication::processEvents();
    return overlay;
}

void closeBusy(QPointer<PleaseWaitWidget>& overlay)
{
    if (overlay)
        overlay->close();
    overlay = nullptr;
}

bool sendToCable(const AnalyzeResult& record, int recordType)
{
    return sendOn(ResultDispatcher::Link::Cable, record, recordType);
}

bool sendToCloud(const AnalyzeResult& record, int recordType)
{
    if (recordType != StoredReport::Biochemistry && recordType != StoredReport::Immune)
        return false;
    return sendOn(ResultDispatcher::Link::Cloud, record, recordType);
}

bool sendToLis(const AnalyzeResult& record, int recordType)
{
    return sendOn(ResultDispatcher::Link::Lis, record, recordType);
}

bool sendToHub(const AnalyzeResult& record, int recordType)
{
    return sendOn(ResultDispatcher::Link::Hub, record, recordType);
}

bool tell(const QString& text)
{
    myMessageBox box(text, 1, QString());
    return box.exec() == 1;
}

} // namespace UploadRoads
