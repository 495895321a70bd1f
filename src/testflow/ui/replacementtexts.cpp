/*
 * Chooses the wording of a replacement-disc prompt from the situation, the machine type and the
 * language. Within each kind the dealer text is settled first, then the fixed Chinese text, and
 * what remains is the translated text with the service mail in it. The short overload fills in the
 * current settings and calls the full one.
 */
#include "replacementtexts.h"

#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"

#include <QCoreApplication>

namespace ReplacementTexts {

namespace {

// The Chinese source is both the text shown under Chinese and the lookup key. The context must
// match the one in the QT_TRANSLATE_NOOP marks, or the translation is not found and the Chinese
// source comes back.
QString pick(const char* source, int language)
{
    return language == InterfaceLanguage::CH ? QString::fromUtf8(source)
                                             : QCoreApplication::translate("CheckDialog", source);
}

} // namespace

QString text(Kind kind, int language, int machineType, const QString& mail)
{
    const bool dealer = machineType != 0;
    const bool chinese = language == InterfaceLanguage::CH;
    switch (kind) {
    case NoRequest:
        if (dealer)
            return pick(QT_TRANSLATE_NOOP("CheckDialog", "请联系当地经销商申请补盘。"), language);
        if (chinese)
            return QStringLiteral("请联系官微《Vextal客户服务中心》申请补盘。");
        // The mail goes in without added spaces, so any space around it has to come from the
        // translated pieces.
        return pick(QT_TRANSLATE_NOOP("CheckDialog", "请联系"), language) + mail +
               pick(QT_TRANSLATE_NOOP("CheckDialog", "或当地经销商申请补盘。"), language);
    case NotConnected:
        if (dealer)
            return pick(QT_TRANSLATE_NOOP("CheckDialog",
                                          "由于设备未联网无法提交，请联系当地经销商申请补盘。"
                                          "请前往【设置】-【通讯】完成网络连接，下次可正常提交。"),
                        language);
        if (chinese)
            return QStringLiteral("由于设备未联网无法提交，请联系官微《Vextal客户服务中心》申请补盘"
                                  "。请前往【设置】-【通讯】完成网络连接，下次可正常提交。");
        return pick(QT_TRANSLATE_NOOP("CheckDialog",
                                      "由于设备未联网无法提交，请联系%1或当地经销商申请补盘。"
                                      "请前往【设置】-【通讯】完成网络连接，下次可正常提交。"),
                    language)
            .arg(mail);
    case NotAcknowledged:
        if (dealer)
            return pick(QT_TRANSLATE_NOOP("CheckDialog", "未提交成功，请联系当地经销商申请补盘。"),
                        language);
        if (chinese)
            return QStringLiteral("未提交成功，请联系官微《Vextal客户服务中心》申请补盘。");
        return pick(QT_TRANSLATE_NOOP("CheckDialog", "未提交成功，请联系"), language) + mail +
               pick(QT_TRANSLATE_NOOP("CheckDialog", "或当地经销商申请补盘。"), language);
    }
    // Reached only by a value outside the enum.
    return QString();
}

QString text(Kind kind)
{
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    return text(kind, InterfaceLanguage::current(), settings->getMachinetype(),
                settings->getServiceMail());
}

} // namespace ReplacementTexts
