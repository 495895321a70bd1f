#include "uploadroads.h"

#include "settings/consent.h"
#include "widgets/mymessagebox.h"
#include "widgets/pleasewaitwidget.h"

#include <QCoreApplication>

namespace UploadRoads {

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

bool tell(const QString& text)
{
    myMessageBox box(text, 1, QString());
    return box.exec() == 1;
}

} // namespace UploadRoads
