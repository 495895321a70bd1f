// Users, the settings rows and the user's species names; hostile texts in
// every field; two threads writing at the same time.
#include "sqlitecli.h"
#include "testroot.h"

#include "platform/clock.h"
#include "store/dboperation.h"
#include "store/sqliteinterface.h"

#include <QDir>
#include <QMutex>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>
#include <vector>

namespace {

// Resolved against the current directory at each call, so it names the store's database only while
// the two agree on that directory.
QString dbFile()
{
    return QDir::current().absoluteFilePath(SqliteInterface::kFileName);
}

// Whole seconds, so a time that goes through the database's seconds-only text still compares
// equal. The tests spell out times derived from it, such as 14:08:09 for 60 seconds later, so a
// change here means changing those texts too.
const QDateTime kNow(QDate(2024, 3, 5), QTime(14, 7, 9));

// Both times are kNow whatever the clock says at the call; a test that needs another modifyTime
// sets it on the result.
Struct_UserInfo user(const QString& name, const QString& password, int authority = 1)
{
    Struct_UserInfo u;
    u.name = name;
    u.password = password;
    u.authority = authority;
    u.createTime = kNow;
    u.modifyTime = kNow;
    return u;
}

// Sets nothing but the name, so the createTime that speciesNames() reads back as kNow does not
// come from here.
Struct_CommonTypeName species(const QString& name)
{
    Struct_CommonTypeName item;
    item.typeName = name;
    return item;
}

// Each text breaks a different careless way of building SQL: quotes end a literal, %1 is taken up
// by a later QString::arg(), and % and _ are wildcards in LIKE. The entry with the backslash holds
// a backslash and an n, not a line break. Keep the entries distinct, because the test looks rows
// up by text and expects a deletion to remove exactly one.
const QStringList kHostileTexts = {
    "O'Brien",    "it''s",   "%1",    "%1%2 '%1'",    "'; DROP TABLE Table_User; --",
    "\"quoted\"", "50%_off", "猫\\n", "x' OR '1'='1",
};

} // namespace

// The tests write through SqliteInterface and check the result twice: through its own getters, and
// as raw rows through the sqlite3 tool, which must therefore be installed. Every test gets a new
// root and a clock set to kNow, so none depends on rows left by another.
class AccountsTest : public QObject
{
    Q_OBJECT

private slots:
    // reset() builds the new root before it destroys an old one, so cleanup() must have emptied
    // m_root; otherwise the old root's destructor would run after the new one's constructor.
    void init()
    {
        m_root.reset(new TestRoot);
        Clock::setNow(kNow);
    }
    void cleanup() { m_root.reset(); }

    void passwordsAreStoredAsSaltedDigests()
    {
        SqliteInterface* db = SqliteInterface::Instance();
        QVERIFY(db->AddUserInfo(user("anna", "pässwörd密码")));
        QVERIFY(db->AddUserInfo(user("bert", "pässwörd密码")));
        const QStringList stored = SqliteCli::lines(dbFile(), "select password from Table_User;");
        QCOMPARE(stored.size(), 2);
        QVERIFY(stored[0].startsWith("pbkdf2-sha256$"));
        QVERIFY(stored[0] != stored[1]); // salted
        // Plain Base64 is the older stored form, which the next test covers; it must not turn up
        // inside the new one either.
        QVERIFY(!stored[0].contains(QString("pässwörd密码").toUtf8().toBase64()));
        QVERIFY(db->VerifyUserPassword("anna", "pässwörd密码"));
        QVERIFY(!db->VerifyUserPassword("anna", "pässwörd"));
        // An unknown name must fail even with an empty password, so a missing row cannot pass as
        // an empty match.
        QVERIFY(!db->VerifyUserPassword("nobody", ""));

        Struct_UserInfo read;
        QVERIFY(db->GetUserInfoByUserName("anna", read));
        // Reading a user never hands out the stored digest; the field comes back empty.
        QVERIFY(read.password.isEmpty());
        QCOMPARE(read.createTime, kNow);
        QCOMPARE(SqliteCli::run(dbFile(), "select createTime from Table_User limit 1;"),
                 QStringLiteral("2024-03-05 14:07:09"));
    }

    // A row in the older form is upgraded by the first successful check. A wrong password leaves
    // it as it was, and the last check runs against the new digest.
    void olderBase64PasswordVerifiesAndIsReplaced()
    {
        SqliteInterface* db = SqliteInterface::Instance();
        // Base64 has no quote characters, so the text can go into the SQL below without escaping.
        const QString legacy = QString::fromLatin1(QString("1234密").toUtf8().toBase64());
        SqliteCli::run(dbFile(),
                       QStringLiteral("insert into Table_User (name, password, authority) "
                                      "values ('admin', '%1', 0);")
                           .arg(legacy));
        QVERIFY(!db->VerifyUserPassword("admin", "1235"));
        QCOMPARE(SqliteCli::run(dbFile(), "select password from Table_User;"), legacy);
        QVERIFY(db->VerifyUserPassword("admin", "1234密"));
        QVERIFY(SqliteCli::run(dbFile(), "select password from Table_User;").startsWith("pbkdf2"));
        QVERIFY(db->VerifyUserPassword("admin", "1234密"));
    }

    // Names are not unique. Reading and verifying use the account added first, while modifying and
    // deleting reach every row with the name: authorities 0 and 1 both become 1, and one deletion
    // empties the table.
    void sameNameAccounts()
    {
        SqliteInterface* db = SqliteInterface::Instance();
        QVERIFY(db->AddUserInfo(user("twin", "1", 0)));
        QVERIFY(db->AddUserInfo(user("twin", "2", 1)));
        Struct_UserInfo first;
        QVERIFY(db->GetUserInfoByUserName("twin", first));
        QCOMPARE(first.authority, 0);
        QVERIFY(db->VerifyUserPassword("twin", "1"));

        Struct_UserInfo changed = user("twin", "9", 1);
        changed.modifyTime = kNow.addDays(1);
        QVERIFY(db->ModifyUserInfo(changed));
        QCOMPARE(SqliteCli::lines(dbFile(), "select authority, modifyTime from Table_User;"),
                 QStringList({"1|2024-03-06 14:07:09", "1|2024-03-06 14:07:09"}));
        QVERIFY(db->VerifyUserPassword("twin", "9"));
        QVERIFY(db->DeleteUserInfo(user("twin", "")));
        QVERIFY(db->GetAllUserInfo().isEmpty());
    }

    // An empty password in a change means "keep the stored one"; the authority still goes from 1
    // to 0.
    void modifyWithoutPasswordKeepsIt()
    {
        SqliteInterface* db = SqliteInterface::Instance();
        QVERIFY(db->AddUserInfo(user("anna", "4711")));
        QVERIFY(db->ModifyUserInfo(user("anna", "", 0)));
        QVERIFY(db->VerifyUserPassword("anna", "4711"));
        QCOMPARE(db->GetAllUserInfo().value(0).authority, 0);
    }

    void settingRows()
    {
        SqliteInterface* db = SqliteInterface::Instance();
        QVERIFY(!SqliteInterface::GetIsOpenInfo());
        Struct_Setting login;
        QCOMPARE(login.settingType, -1);
        // The default createTime follows the test clock; the system's time would be far from kNow.
        QVERIFY(qAbs(login.createTime.secsTo(kNow)) <= 1);
        login.settingType = Struct_Setting::LoginRequired;
        login.settingValue = 1;
        QVERIFY(db->InsertSettingInfo(login));
        QVERIFY(SqliteInterface::GetIsOpenInfo());
        login.settingValue = 0;
        Clock::setNow(kNow.addSecs(60));
        QVERIFY(db->InsertSettingInfo(login));
        // The second insert replaced the row of the same type instead of adding one. Its
        // modifyTime is the clock's at that insert, kNow plus 60 seconds, although the struct was
        // made before the clock moved.
        QCOMPARE(SqliteCli::lines(dbFile(), "select settingType, settingValue, modifyTime "
                                            "from Table_Setting;"),
                 QStringList({"0|0|2024-03-05 14:08:09"}));
        QVERIFY(!SqliteInterface::GetIsOpenInfo());

        Struct_Setting consent;
        consent.settingType = Struct_Setting::UploadConsent;
        consent.settingValue = 1;
        // InsertIsOpenInfo() adds a row at each call, unlike InsertSettingInfo(). With 1 and then
        // 0 stored, GetSettingInfo() gives the earlier row's 1.
        QVERIFY(db->InsertIsOpenInfo(consent));
        consent.settingValue = 0;
        QVERIFY(db->InsertIsOpenInfo(consent));
        Struct_Setting read;
        read.settingType = Struct_Setting::UploadConsent;
        QVERIFY(db->GetSettingInfo(read));
        QCOMPARE(read.settingValue, 1);
        QCOMPARE(
            SqliteCli::run(dbFile(), "select count(*) from Table_Setting where settingType=1;"),
            QStringLiteral("2"));

        Struct_Setting missing;
        missing.settingType = 5;
        missing.settingValue = 42;
        QVERIFY(!db->GetSettingInfo(missing));
        // When there is no row of the type, the caller's value stays untouched.
        QCOMPARE(missing.settingValue, 42);
    }

    void speciesNames()
    {
        SqliteInterface* db = SqliteInterface::Instance();
        QVERIFY(db->AddCommonTypeName(species("雪貂")));
        QVERIFY(db->AddCommonTypeName(species("Hedgehog")));
        // Deleting a name that is not there counts as success and removes nothing.
        QVERIFY(db->DeleteCommonTypeName(species("Axolotl")));
        const QVector<Struct_CommonTypeName> names = db->GetAllCommonTypeName();
        QCOMPARE(names.size(), 2);
        QCOMPARE(names[0].typeName, QStringLiteral("雪貂"));
        QCOMPARE(names[0].createTime, kNow);
        QVERIFY(names[0].id != names[1].id);
        QVERIFY(db->DeleteCommonTypeName(species("雪貂")));
        QCOMPARE(db->GetAllCommonTypeName().size(), 1);
    }

    void hostileTextsStayPlainData()
    {
        SqliteInterface* db = SqliteInterface::Instance();
        for (const QString& text : kHostileTexts) {
            QVERIFY2(db->AddUserInfo(user(text, text)), qPrintable(text));
            QVERIFY(db->AddCommonTypeName(species(text)));
            QVERIFY(db->insertMachineErrData({7, text}));
            // A second between rounds gives the rows different times, in the order of the list
            // that the comparisons below expect.
            Clock::setNow(Clock::now().addSecs(1));
        }
        for (const QString& text : kHostileTexts) {
            Struct_UserInfo read;
            QVERIFY2(db->GetUserInfoByUserName(text, read), qPrintable(text));
            QCOMPARE(read.name, text);
            QVERIFY(db->VerifyUserPassword(text, text));
            QVERIFY(!db->VerifyUserPassword(text, "' OR 1=1 --"));
        }
        QCOMPARE(db->GetAllUserInfo().size(), kHostileTexts.size());
        QStringList names;
        for (const Struct_CommonTypeName& item : db->GetAllCommonTypeName())
            names << item.typeName;
        QCOMPARE(names, kHostileTexts);
        QStringList summaries;
        QSqlQuery faults = db->queryMachineErrData();
        while (faults.next())
            summaries << faults.value(2).toString();
        QCOMPARE(summaries, kHostileTexts);

        // Pasted into a condition, this text would match every row; exactly one may go.
        QVERIFY(db->DeleteUserInfo(user("x' OR '1'='1", "")));
        QVERIFY(db->DeleteCommonTypeName(species("%1")));
        QCOMPARE(db->GetAllUserInfo().size(), kHostileTexts.size() - 1);
        QCOMPARE(db->GetAllCommonTypeName().size(), kHostileTexts.size() - 1);
    }

    void twoThreadsWriteAtOnce()
    {
        SqliteInterface* db = SqliteInterface::Instance();
        constexpr int kRows = 15;
        auto writer = [db](const QString& prefix) {
            return QThread::create([db, prefix] {
                for (int i = 0; i < kRows; ++i) {
                    const QString name = prefix + QString::number(i);
                    // QVERIFY would only return from the lambda it stands in, so a failure on a
                    // writer thread ends the whole process instead.
                    if (!db->AddUserInfo(user(name, name)) ||
                        !db->AddCommonTypeName(species(name)) || db->GetAllUserInfo().isEmpty())
                        qFatal("a write failed");
                }
            });
        };
        std::unique_ptr<QThread> a(writer("a")), b(writer("b"));
        a->start();
        b->start();
        QVERIFY(a->wait(120000) && b->wait(120000));
        QCOMPARE(db->GetAllUserInfo().size(), 2 * kRows);
        QCOMPARE(db->GetAllCommonTypeName().size(), 2 * kRows);
        QVERIFY(db->VerifyUserPassword("b7", "b7"));
        // This thread has just used the database too, so its own connection must be gone as well
        // as the writers'.
        QCOMPARE(QSqlDatabase::connectionNames(), QStringList());
    }

    // A thread that ends while its live query is still open leaves its
    // connection behind, and the system gives the next thread the same id.
    // Each later thread reaches the database on a connection of its own
    // without meeting the ended one's, and the ended ones' connections go.
    void connectionsLeftByEndedThreads()
    {
        SqliteInterface* db = SqliteInterface::Instance();
        QVERIFY(db->insertMachineErrData({7, QStringLiteral("left open")}));
        // A message handler is a plain function pointer, so its lambda cannot capture; what it
        // uses has to be static. The mutex is needed because warnings can come from any thread.
        static QMutex guard;
        static QStringList warnings;
        warnings.clear();
        static QtMessageHandler previous = nullptr;
        previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
                if (type == QtWarningMsg) {
                    QMutexLocker locker(&guard);
                    warnings << text;
                }
                if (previous)
                    previous(type, context, text);
            });
        // Puts the old handler back even when a failed QVERIFY leaves the function early.
        const auto restore = qScopeGuard([] { qInstallMessageHandler(previous); });
        for (int i = 0; i < 4; ++i) {
            // Declared before the thread that writes to it, so it is destroyed after it.
            std::atomic<bool> reached{false};
            std::unique_ptr<QThread> thread(QThread::create([db, i, &reached] {
                reached = db->AddCommonTypeName(species(QString::number(i)));
                QSqlQuery live = db->queryMachineErrData();
                reached = reached && live.next() && live.value(2).toString() == "left open";
            }));
            thread->start();
            QVERIFY(thread->wait(60000));
            QVERIFY2(reached, qPrintable(QString::number(i)));
        }
        QCOMPARE(db->GetAllCommonTypeName().size(), 4);
        {
            QMutexLocker locker(&guard);
            QCOMPARE(warnings, QStringList());
        }
        // An ended thread's name is given up as the thread goes, which may be
        // just after wait() returned.
        auto allRemoved = [db] {
            // Called for its side effect: reaching the database also clears the connections of
            // ended threads. The names it returns are not needed.
            db->GetAllCommonTypeName();
            return QSqlDatabase::connectionNames().isEmpty();
        };
        QTRY_VERIFY(allRemoved());
    }

    // Threads end, each recording its connection as it goes, while another
    // thread keeps removing the connections of ended threads: none is lost,
    // and at the end every one is gone.
    void threadsEndWhileTheirConnectionsAreRemoved()
    {
        SqliteInterface* db = SqliteInterface::Instance();
        constexpr int kThreads = 8;
        std::vector<std::unique_ptr<QThread>> threads;
        for (int i = 0; i < kThreads; ++i) {
            threads.emplace_back(QThread::create([db, i] {
                if (!db->AddCommonTypeName(species(QString::number(i))))
                    qFatal("a write failed");
            }));
            threads.back()->start();
        }
        for (const auto& thread : threads) {
            // wait(1) gives up after a millisecond, and each miss runs a removal, so removals
            // overlap with threads that are still writing or ending.
            while (!thread->wait(1))
                DbOperation::removeEndedConnections();
        }
        auto allRemoved = [] {
            DbOperation::removeEndedConnections();
            return QSqlDatabase::connectionNames().isEmpty();
        };
        QTRY_VERIFY(allRemoved());
        QCOMPARE(db->GetAllCommonTypeName().size(), kThreads);
    }

private:
    std::unique_ptr<TestRoot> m_root;
};

QTEST_GUILESS_MAIN(AccountsTest)
#include "tst_accounts.moc"
