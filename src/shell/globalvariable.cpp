/*
 * Defines the process-wide state and its start values, and can put them back for tests. The values
 * stand twice, once in the definitions and once in the reset, so a changed default or a new member
 * has to be entered in both places.
 */
#include "globalvariable.h"

#include "instrument/qdevicewatcher.h"

const QString GlobalVariable::kDefaultServerHost = QStringLiteral("127.0.0.1");

int GlobalVariable::slanguage = 1;
int GlobalVariable::gs_starupType = 0;
bool GlobalVariable::gs_fastboot = false;
bool GlobalVariable::gs_projecttest = false;
bool GlobalVariable::gs_nomix = false;
bool GlobalVariable::debug_skipmix = false;
bool GlobalVariable::debug_skipiqc = false;
int GlobalVariable::sOutputMsgType = 2;
int GlobalVariable::gs_debugagingtype = 6;
bool GlobalVariable::da_needclean = false;
QString GlobalVariable::gs_bootDavalue;

std::atomic<int> GlobalVariable::gs_nettype{2};
std::atomic<int> GlobalVariable::gs_netstate{5};
int GlobalVariable::gs_LisConnectState = 1;
Shared<QString> GlobalVariable::gs_wificonnectname;
// Copies kDefaultServerHost while statics are being initialised. That works because the constant
// is defined further up in this same file; moved below, it would be read before it is constructed.
QString GlobalVariable::gs_mqttserver = GlobalVariable::kDefaultServerHost;
QString GlobalVariable::gs_downloadserver = GlobalVariable::kDefaultServerHost;
Shared<QString> GlobalVariable::gs_loginpsd;
std::atomic<bool> GlobalVariable::gs_Datetime{false};
int GlobalVariable::gs_datetimestate = 0;
int GlobalVariable::gs_messageindex = 0;
QDeviceWatcher* GlobalVariable::gs_watcher = nullptr;
HttpProjectStatus GlobalVariable::gs_http_ptrdstatus;
LoginUserInfo GlobalVariable::g_LoginUser;
std::atomic<int> GlobalVariable::gs_motortype{0};
int GlobalVariable::gs_A4printer = 0;

void GlobalVariable::resetInstanceForTest()
{
    slanguage = 1;
    gs_starupType = 0;
    gs_fastboot = gs_projecttest = gs_nomix = debug_skipmix = debug_skipiqc = false;
    sOutputMsgType = 2;
    gs_debugagingtype = 6;
    da_needclean = false;
    gs_bootDavalue.clear();

    gs_nettype = 2;
    gs_netstate = 5;
    gs_LisConnectState = 1;
    gs_wificonnectname = QString();
    gs_mqttserver = gs_downloadserver = kDefaultServerHost;
    gs_loginpsd = QString();
    gs_Datetime = false;
    gs_datetimestate = 0;
    gs_messageindex = 0;
    // The reset owns the watcher at this point and destroys it; other holders of the pointer must
    // not use it afterwards. Deleting null is harmless, and the null set next keeps a second reset
    // from deleting it twice.
    delete gs_watcher;
    gs_watcher = nullptr;
    gs_http_ptrdstatus = HttpProjectStatus();
    g_LoginUser = LoginUserInfo();
    gs_motortype = 0;
    gs_A4printer = 0;
}
