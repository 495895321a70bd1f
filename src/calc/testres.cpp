#include "testres.h"

Shared<QString> TestRes::sTmpDataPath;
