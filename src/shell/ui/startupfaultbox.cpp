/*
 * Shows the self-check's modal boxes and acts on the answer. A fault is recorded first, then the
 * box asks, and the answer leads either to the shutdown or to a restricted start; the return value
 * tells the caller which. The cold-room prompt just informs and returns nothing.
 */
#include "startupfaultbox.h"

#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "selfcheck/miqc.h"
#include "shell/startupfault.h"
#include "widgets/mymessageboxtwo.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

constexpr int kPoweredOff = 4;
constexpr int kDeclined = -1;

} // namespace

int MessageBox()
{
    // Done before the box opens, so the fault is stored and the pass flag is false whichever
    // answer follows.
    StartupFault::storeMachineError();
    StartupFault::setSelfChkPass(false);
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    const StartupFault::BoxTexts texts =
        StartupFault::boxTexts(selfchk_code, InterfaceLanguage::current(),
                               settings->getMachinetype(), settings->getServiceMail());
    qDebug().noquote() << "fault box:" << texts.title << texts.info1 << texts.info2;
    myMessageBoxtwo box(texts.title, 2, texts.info1, texts.info2, QString(), QString());
    box.seterr();
    // A result other than 1 counts as going on.
    if (box.exec() == 1) {
        qDebug() << "fault box answered: power off";
        MiQC::shutdown();
        return kPoweredOff;
    }
    qDebug() << "fault box answered: go on";
    StartupFault::enterRestrictedStart();
    return kDeclined;
}

void showColdRoomPrompt()
{
    myMessageBoxtwo box(QCoreApplication::translate("StartupFault", "温馨提示："), 1, QString(),
                        QString(), QString(), QString());
    box.setprompt(QCoreApplication::translate(
                      "StartupFault",
                      "检测到当前环境温度低于15℃，建议在15℃以上使用仪器，以保证控制系统的"
                      "正常工作。请点击是以继续操作。"),
                  1);
    box.exec();
    // Handles the events left by the closed box before the caller goes on.
    QCoreApplication::processEvents();
}
