#include "globalvariable.h"

bool GlobalVariable::gs_LastCalibrateResult = false;
QString GlobalVariable::gs_LastCalibrateTime;

void GlobalVariable::resetInstanceForTest()
{
    gs_LastCalibrateResult = false;
    gs_LastCalibrateTime.clear();
}
