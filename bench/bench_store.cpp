// Database look-ups on a device that has stored years of results: 100,000
// result rows, then the machine-error and user look-ups. Prints its figures.
#include "platform/clock.h"
#include "platform/systempaths.h"
#include "store/sqliteinterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

constexpr int kResults = 100000;
constexpr int kFaults = 2000;
constexpr int kUsers = 50;

void report(const char* what, int repeats, const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < repeats; ++i)
        work();
    std::printf("%-44s %10.3f ms\n", what, double(timer.nsecsElapsed()) / 1e6 / repeats);
}

// Bulk rows go in through one transaction of a plain connection: the store's
// own inserts flush the file system after every row.
void fillResults(const QString& file)
{
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bench");
    db.setDatabaseName(file);
    db.open();
    db.transaction();
    QSqlQuery query(db);
    query.prepare("insert into PanelChkResult (panelid, panellot, panelindex, chkdatetime, "
                  "versionsoft, errcode, patientspecies, name, mastername, id, age, sex, "
                  "sampletype, result, netupdate, valid) "
                  "values (?, ?, ?, ?, '9', 0, '犬', 'Rex', 'Ann', ?, 3, '公', '血清', ?, 0, 1)");
    const QDateTime start(QDate(2019, 1, 1), QTime(8, 0));
    const QByteArray blob(600, 'x');
    for (int i = 0; i < kResults; ++i) {
        query.addBindValue(50 + i % 60);
        query.addBindValue(QString::number(230000 + i / 500));
        query.addBindValue(i % 500);
        query.addBindValue(SqliteInterface::timeText(start.addSecs(qint64(i) * 1800)));
        query.addBindValue(QStringLiteral("P%1").arg(i % 5000));
        query.addBindValue(blob);
        query.exec();
    }
    QSqlQuery faults(db);
    faults.prepare("insert into MachineErr (errdatetime, errcode, summary, errupdate) "
                   "values (?, ?, 'fault', ?)");
    for (int i = 0; i < kFaults; ++i) {
        faults.addBindValue(SqliteInterface::timeText(start.addSecs(qint64(i) * 3600)));
        faults.addBindValue(1000 + i);
        faults.addBindValue(i < kFaults - 20 ? 1 : 0);
        faults.exec();
    }
    db.commit();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("bench");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir root;
    SystemPaths::setRoot(root.path());
    SystemPaths::prepareHostTree();
    QDir::setCurrent(SystemPaths::appDir());

    SqliteInterface* db = SqliteInterface::Instance();
    report("insert 100000 result rows (one transaction)", 1,
           [] { fillResults(SystemPaths::map("./database.db3")); });
    for (int i = 0; i < kUsers; ++i) {
        Struct_UserInfo user;
        user.name = QStringLiteral("user%1").arg(i);
        user.password = QStringLiteral("pw%1").arg(i);
        user.createTime = user.modifyTime = Clock::now();
        db->AddUserInfo(user);
    }

    report("queryMachineErrData (20 unsent of 2000)", 200, [db] {
        QSqlQuery query = db->queryMachineErrData();
        while (query.next()) {
        }
    });
    report("updateErrState", 200, [db] { db->updateErrState(12345); });
    report("getMachineID", 200, [db] { db->getMachineID(); });
    report("GetUserInfoByUserName", 200, [db] {
        Struct_UserInfo user;
        db->GetUserInfoByUserName("user42", user);
    });
    report("GetAllUserInfo (50 users)", 200, [db] { db->GetAllUserInfo(); });
    report("GetIsOpenInfo", 200, [] { SqliteInterface::GetIsOpenInfo(); });
    report("VerifyUserPassword (salted digest)", 20,
           [db] { db->VerifyUserPassword("user42", "pw42"); });
    return 0;
}
