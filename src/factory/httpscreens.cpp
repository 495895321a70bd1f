#include "httpscreens.h"

namespace {

// Registered once at start-up on the GUI thread, before the server starts.
HttpScreens::EngineeringMaker s_engineering;

} // namespace

namespace HttpScreens {

void setMakers(EngineeringMaker engineering)
{
    s_engineering = std::move(engineering);
}

HttpEngineeringScreen* makeEngineering()
{
    return s_engineering ? s_engineering() : nullptr;
}

} // namespace HttpScreens
