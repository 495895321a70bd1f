/*
 * Keeps the self-check's pass flag for the whole process, stores the current fault as a machine
 * error and words the fault box. The flag starts as true and changes only through
 * setSelfChkPass(). boxTexts() takes all it depends on as parameters, whereas storeMachineError()
 * reads the shared self-check code and summary at the moment of the call.
 */
#include "startupfault.h"

#include "config/interfacelanguage.h"
#include "config/startmode.h"
#include "store/sqliteinterface.h"

#include <QCoreApplication>

namespace StartupFault {

namespace {

bool s_selfChkPass = true;

// Must equal the context given to QT_TRANSLATE_NOOP below, or the lookup finds no translation and
// returns the source text.
const char* const kContext = "StartupFault";

QString translated(const char* source)
{
    return QCoreApplication::translate(kContext, source);
}

} // namespace

bool selfChkPass()
{
    return s_selfChkPass;
}

void setSelfChkPass(bool pass)
{
    s_selfChkPass = pass;
}

void storeMachineError()
{
    ErrData error;
    error.code = static_cast<int>(selfchk_code.load());
    error.summary = selfchk_summary.get();
    SqliteInterface::Instance()->insertMachineErrData(error);
}

// Chinese texts name the maker's service channel or the dealer as they
// are; other languages name the dealer and, for the maker's own branding,
// its service address.
BoxTexts boxTexts(SELFCHK_ERROR code, int language, int branding, const QString& serviceEmail)
{
    const QString digits = SelfChkHash.value(code);
    if (language == InterfaceLanguage::CH) {
        return {QStringLiteral("故障码：%1").arg(digits),
                branding == 0 ? QStringLiteral("请联系官微《Vextal客户服务中心》")
                              : QStringLiteral("请联系当地经销商"),
                QString()};
    }
    return {translated(QT_TRANSLATE_NOOP("StartupFault", "故障码：%1")).arg(digits),
            translated(QT_TRANSLATE_NOOP("StartupFault", "请联系当地经销商")),
            branding == 0 ? translated(QT_TRANSLATE_NOOP("StartupFault", "或")) + QLatin1Char(' ') +
                                serviceEmail
                          : QString()};
}

void enterRestrictedStart()
{
    // With start type 3 the home screen leaves out the biochemistry key and disables the quality
    // key.
    StartMode::setType(3);
}

} // namespace StartupFault
