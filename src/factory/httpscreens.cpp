#include "httpscreens.h"

namespace {

// Registered once at start-up on the GUI thread, before the server starts.
HttpScreens::AgingMaker s_aging;
HttpScreens::EngineeringMaker s_engineering;

} // namespace

namespace HttpScreens {

void setMakers(AgingMaker aging, EngineeringMaker engineering)
{
    s_aging = std::move(aging);
    s_engineering = std::move(engineering);
}

HttpAgingScreen* makeAging()
{
    return s_aging ? s_aging() : nullptr;
}

HttpEngineeringScreen* makeEngineering()
{
    return s_engineering ? s_engineering() : nullptr;
}

} // namespace HttpScreens
