#include "uploadroads.h"

#include "cloud/qmqttinstance.h"
#include "export/storedreport.h"
#include "links/socketthread.h"
#include "links/vx_lanmanagemodule.h"
#include "links/vx_tcpclientmodule.h"
#include "settings/consent.h"
#include "shell/globalvariable.h"
#include "widgets/mymessagebox.h"
#include "widgets/pleasewaitwidget.h"

#include <QCoreApplication>

namespace UploadRoads {

namespace {

VX_TcpClientModule* hubClient()
{
    return VX_LanManageModule::Instance()->getTcpClient();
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
    const int net = GlobalVariable::gs_nettype;
    QMqttInstance* cloud = QMqttInstance::Instance();
    return (net == 0 || net == 1) && cloud->m_client && cloud->m_client->isConnected();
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

bool sendToCloud(const AnalyzeResult& record, int recordType)
{
    QMqttInstance* cloud = QMqttInstance::Instance();
    if (recordType == StoredReport::Biochemistry)
        cloud->UploadChkResult(record);
    else if (recordType == StoredReport::Immune)
        cloud->UploadImmChkResult(record);
    else
        return false;
    return true;
}

void sendToLis(const AnalyzeResult& record, int recordType)
{
    AnalyzeResult copy = record;
    if (recordType == StoredReport::Immune)
        SocketThread::Instance()->sendImmMyTcp(&copy);
    else
        SocketThread::Instance()->sendMyTcp(&copy);
}

void sendToHub(const AnalyzeResult& record, int recordType)
{
    VX_TcpClientModule* hub = hubClient();
    if (!hub)
        return;
    if (recordType == StoredReport::Immune)
        hub->SendSingleImmData(record);
    else
        hub->SendSingleData(record);
}

bool tell(const QString& text)
{
    myMessageBox box(text, 1, QString());
    return box.exec() == 1;
}

} // namespace UploadRoads
