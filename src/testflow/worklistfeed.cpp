/*
 * Passes the link manager's worklistChanged on as this object's own changed signal.
 */
#include "worklistfeed.h"

#include "links/linkmanager.h"

WorklistFeed::WorklistFeed(QObject* parent) : QObject(parent)
{
    connect(&LinkManager::instance(), &LinkManager::worklistChanged, this, &WorklistFeed::changed);
}
