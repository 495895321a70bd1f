#pragma once

#include "store/dbrecords.h"

#include <QDateTime>
#include <QString>

#include <functional>

// The logged-in user. It keeps the account's row but never its password.
struct LoginUserInfo
{
    LoginUserInfo() = default;
    LoginUserInfo(const Struct_UserInfo& user) // NOLINT: assigned from a user row
        : id(user.id), name(user.name), authority(user.authority), createTime(user.createTime),
          modifyTime(user.modifyTime)
    {
    }

    int id = 0;
    QString name;
    int authority = 0;
    QDateTime createTime;
    QDateTime modifyTime;
};

// Who is logged in. The login page sets it; the screens and the stores that
// write the user's name into a record read it, a store possibly on a run's
// thread, so every access takes the lock.
class UserSession
{
public:
    UserSession() = delete;

    static LoginUserInfo user();
    static void setUser(const LoginUserInfo& user);
    // Changes the user in place under the lock.
    static void update(const std::function<void(LoginUserInfo&)>& change);

    // Back to nobody logged in.
    static void resetInstanceForTest();
};
