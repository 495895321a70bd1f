#include "globalvariable.h"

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

bool GlobalVariable::gs_LastCalibrateResult = false;
QString GlobalVariable::gs_LastCalibrateTime;

void GlobalVariable::resetInstanceForTest()
{
    slanguage = 1;
    gs_starupType = 0;
    gs_fastboot = gs_projecttest = gs_nomix = debug_skipmix = debug_skipiqc = false;
    sOutputMsgType = 2;
    gs_debugagingtype = 6;
    da_needclean = false;
    gs_bootDavalue.clear();

    gs_LastCalibrateResult = false;
    gs_LastCalibrateTime.clear();
}
