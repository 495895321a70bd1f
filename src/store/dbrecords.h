#pragma once

#include <QDateTime>
#include <QString>

// Rows of the small tables of the result database.

// One row of Table_User. The password is clear text in memory only.
struct Struct_UserInfo
{
    int id = 0;
    QString name;
    QString password;
    int authority = 0; // 0 administrator, 1 ordinary user
    QDateTime createTime;
    QDateTime modifyTime;
};

// A machine-error record: code and summary.
struct ErrData
{
    int code = 0;
    QString summary;
};
