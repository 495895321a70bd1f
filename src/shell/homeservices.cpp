/*
 * Holds the one shared set of services, created on first use and replaced by an empty one between
 * tests.
 */
#include "homeservices.h"

#include "common/eventloopexit.h"

HomeServices& HomeServices::instance()
{
    static HomeServices services;
    return services;
}

void HomeServices::resetForTest()
{
    instance() = HomeServices();
    EventLoopExit::setEnder({});
}
