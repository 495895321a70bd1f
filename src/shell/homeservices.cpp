#include "homeservices.h"

HomeServices& HomeServices::instance()
{
    static HomeServices services;
    return services;
}

void HomeServices::resetForTest()
{
    instance() = HomeServices();
}
