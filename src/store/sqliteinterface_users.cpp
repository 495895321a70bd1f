// Users, the settings kept in the database and the user's species names.
#include "sqliteinterface.h"

#include "platform/clock.h"
#include "store/dboperation.h"
#include "store/passwordhash.h"

#include <QDebug>

namespace {

// Formats a time for a row; the overload below parses the same kRowTimeFormat. The two must stay a
// pair, or times written by one could no longer be read by the other.
QString rowTime(const QDateTime& time)
{
    return SqliteInterface::timeText(time, SqliteInterface::kRowTimeFormat);
}

QDateTime rowTime(const QVariant& value)
{
    return SqliteInterface::textTime(value.toString(), SqliteInterface::kRowTimeFormat);
}

// userFrom() reads these columns by position, so a change of order or number here must be made
// there too. The password is left out: users loaded through this list carry no stored hash.
const QString kUserColumns = QStringLiteral("id, name, authority, createTime, modifyTime");

} // namespace

// Expects the query to stand on a row, that is after next() returned true, and to have selected
// kUserColumns. The password member keeps its default, which ModifyUserInfo() takes as "leave the
// password alone" when it is empty.
Struct_UserInfo SqliteInterface::userFrom(const QSqlQuery& query)
{
    Struct_UserInfo user;
    user.id = query.value(0).toInt();
    user.name = query.value(1).toString();
    user.authority = query.value(2).toInt();
    user.createTime = rowTime(query.value(3));
    user.modifyTime = rowTime(query.value(4));
    return user;
}

// Writes `out` only when a row was found; on false it keeps what the caller had in it. A closed
// database and an unknown name both give false.
bool SqliteInterface::GetUserInfoByUserName(const QString& name, Struct_UserInfo& out)
{
    DbOperation operation(*this);
    if (!operation.isOpen())
        return false;
    QSqlQuery query = operation.select(
        QStringLiteral("select %1 from Table_User where name = ?").arg(kUserColumns), {name});
    if (!query.next())
        return false;
    out = userFrom(query);
    return true;
}

// An empty result can mean a closed database as well as an empty table. The select has no "order
// by", so callers must not rely on the order of the users.
QVector<Struct_UserInfo> SqliteInterface::GetAllUserInfo()
{
    QVector<Struct_UserInfo> users;
    DbOperation operation(*this);
    if (!operation.isOpen())
        return users;
    QSqlQuery query =
        operation.select(QStringLiteral("select %1 from Table_User").arg(kUserColumns));
    while (query.next())
        users.append(userFrom(query));
    return users;
}

// Takes the password as plain text and hashes it here; passing one already hashed would hash it
// twice. The id in `user` is not written.
bool SqliteInterface::AddUserInfo(Struct_UserInfo user)
{
    DbOperation operation(*this);
    if (!operation.isOpen())
        return false;
    const bool ok = operation.insert(QStringLiteral("Table_User"),
                                     {{"name", user.name},
                                      {"password", PasswordHash::hash(user.password)},
                                      {"authority", user.authority},
                                      {"createTime", rowTime(user.createTime)},
                                      {"modifyTime", rowTime(user.modifyTime)}});
    if (ok)
        operation.syncAfter();
    else
        qDebug().noquote() << "AddUserInfo query.exec fail" << operation.lastError();
    return ok;
}

// The name alone picks the row; the id and the other members are ignored.
bool SqliteInterface::DeleteUserInfo(Struct_UserInfo user)
{
    DbOperation operation(*this);
    if (!operation.isOpen())
        return false;
    const bool ok =
        operation.exec(QStringLiteral("delete from Table_User where name = ?"), {user.name});
    if (ok)
        operation.syncAfter();
    else
        qDebug().noquote() << "DeleteUserInfo query.exec fail" << operation.lastError();
    return ok;
}

// Finds the row by name, so a user cannot be renamed here. The authority and both times are
// overwritten with what `user` holds, so a caller should fill them from the loaded row before
// changing one of them.
bool SqliteInterface::ModifyUserInfo(Struct_UserInfo user)
{
    DbOperation operation(*this);
    if (!operation.isOpen())
        return false;
    QVariantList values = {user.authority, rowTime(user.createTime), rowTime(user.modifyTime)};
    QString statement = QStringLiteral("update Table_User set authority = ?, createTime = ?, "
                                       "modifyTime = ?");
    // An empty password means no change. The values must follow the order of the placeholders:
    // without a password there are four (authority, two times, name), with one there are five, the
    // hash standing just before the name.
    if (!user.password.isEmpty()) {
        statement += QStringLiteral(", password = ?");
        values << PasswordHash::hash(user.password);
    }
    // The name comes last because its placeholder is in the where clause, which is joined on after
    // the optional password.
    values << user.name;
    const bool ok =
        operation.checkDone(operation.exec(statement + QStringLiteral(" where name = ?"), values),
                            QStringLiteral("ModifyUserInfo"));
    if (ok)
        operation.syncAfter();
    return ok;
}

// False for a closed database, an unknown name or a wrong password alike. A successful check may
// also write to the table, when the stored hash is of the legacy form.
bool SqliteInterface::VerifyUserPassword(const QString& name, const QString& password)
{
    DbOperation operation(*this);
    if (!operation.isOpen())
        return false;
    QSqlQuery query = operation.select(
        QStringLiteral("select id, password from Table_User where name = ?"), {name});
    if (!query.next())
        return false;
    // Both values are copied out before finish(), after which the query no longer has a row to
    // read from.
    const int id = query.value(0).toInt();
    const QString stored = query.value(1).toString();
    // Ends the select so that no open read is left on Table_User when the update below writes to
    // it.
    query.finish();
    // The new form can be made only from the plain password, so the upgrade has to wait until that
    // password has been checked against the old form.
    if (!PasswordHash::verify(password, stored))
        return false;
    // The password is right whether or not its newer stored form could be written.
    if (PasswordHash::isLegacy(stored) &&
        operation.checkDone(
            operation.exec(QStringLiteral("update Table_User set password = ? where id = ?"),
                           {PasswordHash::hash(password), id}),
            QStringLiteral("password form upgrade")))
        operation.syncAfter();
    return true;
}

// settingType is the key going in; the other members are filled from the row. On false nothing in
// `inout` has changed.
bool SqliteInterface::GetSettingInfo(Struct_Setting& inout)
{
    DbOperation operation(*this);
    if (!operation.isOpen())
        return false;
    QSqlQuery query = operation.select(
        QStringLiteral("select id, settingType, settingValue, createTime, modifyTime "
                       "from Table_Setting where settingType = ?"),
        {inout.settingType});
    if (!query.next())
        return false;
    inout.id = query.value(0).toInt();
    inout.settingType = query.value(1).toInt();
    inout.settingValue = query.value(2).toInt();
    inout.createTime = rowTime(query.value(3));
    inout.modifyTime = rowTime(query.value(4));
    return true;
}

bool SqliteInterface::ModifySettingInfo(Struct_Setting s)
{
    return updateSetting(s, "ModifyIsOpenInfo query.exec fail");
}

bool SqliteInterface::ModifyIsOpenInfo(Struct_Setting s)
{
    return updateSetting(s, "ModifyIsOpenInfo query.exec fail");
}

// Adds a row without looking for one of the same type, and stores the times as the caller set
// them. InsertSettingInfo() does the lookup and stamps the times itself.
bool SqliteInterface::InsertIsOpenInfo(Struct_Setting s)
{
    return insertSetting(s, "InsertIsOpenInfo query.exec fail");
}

// Updates the setting when its type already has a row and inserts it otherwise, so repeated calls
// do not pile up rows. If the lookup fails because the database is closed, the insert makes its
// own open check and returns false.
bool SqliteInterface::InsertSettingInfo(Struct_Setting s)
{
    Struct_Setting stored;
    stored.settingType = s.settingType;
    if (GetSettingInfo(stored)) {
        s.modifyTime = Clock::now();
        return ModifySettingInfo(s);
    }
    s.createTime = Clock::now();
    // Copied rather than read from the clock again, so a new row has equal times.
    s.modifyTime = s.createTime;
    return insertSetting(s, "InsertSettingInfo query.exec fail");
}

// Only a stored value of 1 gives true. A missing row, a closed database or another value, such as
// 0 or 2, gives false.
bool SqliteInterface::GetIsOpenInfo()
{
    Struct_Setting setting;
    setting.settingType = Struct_Setting::LoginRequired;
    return Instance()->GetSettingInfo(setting) && setting.settingValue == 1;
}

// Matches by settingType and not by id, so every row of that type gets the new value and times.
// `failureText` only opens the log line.
bool SqliteInterface::updateSetting(const Struct_Setting& s, const char* failureText)
{
    DbOperation operation(*this);
    if (!operation.isOpen())
        return false;
    const bool ok = operation.exec(
        QStringLiteral("update Table_Setting set settingValue = ?, createTime = ?, modifyTime = ? "
                       "where settingType = ?"),
        {s.settingValue, rowTime(s.createTime), rowTime(s.modifyTime), s.settingType});
    if (ok)
        operation.syncAfter();
    else
        qDebug().noquote() << failureText << operation.lastError();
    return ok;
}

// Makes no check for an existing row of the type; a caller that wants one row per type must look
// first.
bool SqliteInterface::insertSetting(const Struct_Setting& s, const char* failureText)
{
    DbOperation operation(*this);
    if (!operation.isOpen())
        return false;
    const bool ok =
        operation.insert(QStringLiteral("Table_Setting"), {{"settingType", s.settingType},
                                                           {"settingValue", s.settingValue},
                                                           {"createTime", rowTime(s.createTime)},
                                                           {"modifyTime", rowTime(s.modifyTime)}});
    if (ok)
        operation.syncAfter();
    else
        qDebug().noquote() << failureText << operation.lastError();
    return ok;
}

// Stores the times as given and does not write the item's id.
bool SqliteInterface::AddCommonTypeName(Struct_CommonTypeName item)
{
    DbOperation operation(*this);
    if (!operation.isOpen())
        return false;
    const bool ok = operation.insert(QStringLiteral("Table_CommonTypeName"),
                                     {{"typeName", item.typeName},
                                      {"createTime", rowTime(item.createTime)},
                                      {"modifyTime", rowTime(item.modifyTime)}});
    if (ok)
        operation.syncAfter();
    else
        qDebug().noquote() << "AddCommonTypeName query.exec fail" << operation.lastError();
    return ok;
}

// Deletes by typeName; the item's id and times play no part.
bool SqliteInterface::DeleteCommonTypeName(Struct_CommonTypeName item)
{
    DbOperation operation(*this);
    if (!operation.isOpen())
        return false;
    const bool ok = operation.exec(
        QStringLiteral("delete from Table_CommonTypeName where typeName = ?"), {item.typeName});
    if (ok)
        operation.syncAfter();
    else
        qDebug().noquote() << "DeleteCommonTypeName query.exec fail" << operation.lastError();
    return ok;
}

// As with the users, an empty result may also mean that the database is closed, and the order is
// unspecified.
QVector<Struct_CommonTypeName> SqliteInterface::GetAllCommonTypeName()
{
    QVector<Struct_CommonTypeName> names;
    DbOperation operation(*this);
    if (!operation.isOpen())
        return names;
    QSqlQuery query = operation.select(
        QStringLiteral("select id, typeName, createTime, modifyTime from Table_CommonTypeName"));
    while (query.next()) {
        Struct_CommonTypeName item;
        // The positions follow the column list of the select above and must change with it.
        item.id = query.value(0).toInt();
        item.typeName = query.value(1).toString();
        item.createTime = rowTime(query.value(2));
        item.modifyTime = rowTime(query.value(3));
        names.append(item);
    }
    return names;
}
