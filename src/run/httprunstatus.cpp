/*
 * Keeps one HttpProjectStatus for the whole process inside a Shared, created at first use in
 * current(), which every function here goes through.
 */
#include "httprunstatus.h"

#include "common/shared.h"

namespace {

Shared<HttpProjectStatus>& current()
{
    static Shared<HttpProjectStatus> status;
    return status;
}

} // namespace

HttpProjectStatus HttpRunStatus::get()
{
    return current().get();
}

void HttpRunStatus::set(const HttpProjectStatus& status)
{
    current() = status;
}

void HttpRunStatus::update(const std::function<void(HttpProjectStatus&)>& change)
{
    current().update(change);
}

void HttpRunStatus::resetInstanceForTest()
{
    set(HttpProjectStatus());
}
