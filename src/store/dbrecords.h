#pragma once

#include "platform/clock.h"

#include <QDateTime>
#include <QString>

// Rows of the small tables of the result database.

enum Enum_Authority
{
    Authority_Administrator = 0,
    Authority_User = 1
};

// One row of Table_User. The password is clear text in memory only: it is set
// by the screens to add an account or change its password; rows read from the
// database leave it empty (SqliteInterface::VerifyUserPassword checks one).
struct Struct_UserInfo
{
    int id = 0;
    QString name;
    QString password;
    int authority = 0; // 0 administrator, 1 ordinary user
    QDateTime createTime;
    QDateTime modifyTime;
};

// One row of Table_Setting.
struct Struct_Setting
{
    enum Type
    {
        LoginRequired = 0,
        UploadConsent = 1
    };

    int id = 0;
    int settingType = -1;
    int settingValue = 0;
    QDateTime createTime = Clock::now();
    QDateTime modifyTime = createTime;
};

// One row of Table_CommonTypeName: a species name the user added.
struct Struct_CommonTypeName
{
    int id = -1;
    QString typeName;
    QDateTime createTime = Clock::now();
    QDateTime modifyTime = createTime;
};

// A machine-error record: code and summary.
struct ErrData
{
    int code = 0;
    QString summary;
};
