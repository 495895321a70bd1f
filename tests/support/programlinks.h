#pragma once

// The program's own links of `roles`, made and registered as the start-up
// makes them, for a test's fixture: the result hand-out, the upload helpers
// and the screens find them through the link manager, as in the program.
// A link a test resets is forgotten with it; the next fixture makes it again.
#include "app/startupservices.h"
#include "links/linkmanager.h"

#include <initializer_list>

inline void registerProgramLinks(std::initializer_list<LinkManager::Role> roles)
{
    for (LinkManager::Role role : roles)
        StartupServices::registerLink(role);
}
