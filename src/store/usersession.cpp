/*
 * Keeps the logged-in user in one shared static built on first use; readers get copies, and
 * changes go through setUser() or update().
 */
#include "usersession.h"

#include "common/shared.h"

namespace {

Shared<LoginUserInfo>& current()
{
    static Shared<LoginUserInfo> user;
    return user;
}

} // namespace

LoginUserInfo UserSession::user()
{
    return current().get();
}

void UserSession::setUser(const LoginUserInfo& user)
{
    current() = user;
}

void UserSession::update(const std::function<void(LoginUserInfo&)>& change)
{
    current().update(change);
}

void UserSession::resetInstanceForTest()
{
    setUser(LoginUserInfo());
}
