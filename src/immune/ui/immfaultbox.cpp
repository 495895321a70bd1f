/*
 * Writes the title and texts of a fault into a message box that the caller owns and shows. run()
 * picks one fault from the bit mask and reuses the two link boxes for the lowest bits. The
 * language is read at each call, so a box follows the language set at that moment.
 */
#include "immfaultbox.h"

#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "shell/servicecontact.h"
#include "widgets/mymessageboxtwo.h"

namespace {

bool chinese()
{
    return InterfaceLanguage::current() == InterfaceLanguage::CH;
}

// The operating notes that follow a sample fault in Chinese.
const char kSampleNotes[] =
    "操作时请注意：\n1、请严格按照检测卡说明书的要求采集适量样本。\n2、请在加样孔中加入足量100微升"
    "液体。\n3、检测抗原项目时样本与稀释液混匀后需静置3分钟，取上清液检测。\n4、请按照检测卡上→"
    "箭头指示的方向将检测卡插入设备卡槽底部。\n5、如果采用快速检测模式，请确保检测卡在设备外孵育的"
    "时间足够。";

} // namespace

void ImmFaultBox::communication(myMessageBoxtwo& box)
{
    box.settitle(tr("故障码：0401"));
    box.setprompt(chinese() ? QStringLiteral("通讯指令故障。请重启免疫设备，重新连接USB数据线。")
                            : tr("通讯故障"),
                  1);
}

void ImmFaultBox::linkClosed(myMessageBoxtwo& box)
{
    box.settitle(tr("故障码：0402"));
    box.setprompt(chinese() ? QStringLiteral("通讯线或USB接口故障。请重新连接USB数据线，"
                                             "如重复报错请联系官微《Vextal客户服务中心》。")
                            : tr("通讯线已断开，请重新连接"),
                  1);
}

void ImmFaultBox::tray(myMessageBoxtwo& box)
{
    box.settitle(tr("故障码：0004"));
    box.settextinfo1(ServiceContact::firstLine());
    box.settextinfo2(ServiceContact::secondLine());
    box.setposition();
}

QString ImmFaultBox::run(myMessageBoxtwo& box, int mask)
{
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    // Machine type 0 gets two lines, the second with the mail address; other types get one line
    // and leave the second as it was.
    const auto contact = [&] {
        if (settings->getMachinetype() == 0) {
            box.settextinfo1(tr("请联系当地经销商或"));
            box.settextinfo2(settings->getServiceMail());
        } else {
            box.settextinfo1(tr("请联系当地经销商"));
        }
    };
    // The text must be UTF-8. It appears only in Chinese; other languages get the contact lines
    // instead. The position is set after the texts in both cases.
    const auto fixedOrContact = [&](const char* text) {
        if (chinese())
            box.settextinfo1(QString::fromUtf8(text));
        else
            contact();
        box.setposition();
    };
    // Each hit returns, so the order of the tests is the priority: mask 9 (1 + 8) gives 0401, and
    // mask 24 (8 + 16) gives 0405.
    if (mask & 1) {
        communication(box);
        return QStringLiteral("0401");
    }
    if (mask & 2) {
        linkClosed(box);
        return QStringLiteral("0402");
    }
    // This case does not use fixedOrContact(), because its Chinese form adds the operating notes
    // as a prompt and sets no position.
    if (mask & 8) {
        box.settitle(tr("故障码：0405"));
        if (chinese()) {
            box.settextinfo1(QStringLiteral("样本异常，请更换检测卡重新检测。"));
            box.setprompt(QString::fromUtf8(kSampleNotes), 2);
        } else {
            contact();
            box.setposition();
        }
        return QStringLiteral("0405");
    }
    if (mask & 16) {
        box.settitle(tr("故障码：0406"));
        fixedOrContact("软件运行异常，请更换检测卡重新检测。");
        return QStringLiteral("0406");
    }
    if (mask & 32) {
        box.settitle(tr("故障码：0407"));
        fixedOrContact("请联系官微《Vextal客户服务中心》。");
        return QStringLiteral("0407");
    }
    // Masks such as 0 or 4 end here with the box untouched, so an empty code tells the caller that
    // there is no fault to show.
    return QString();
}
