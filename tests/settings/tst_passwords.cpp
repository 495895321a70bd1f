// The login page and the service password pages as an operator meets them:
// accounts checked by the results store, the administrator's own change,
// the service password with its service code, and its change page.
#include "../config/tooling.h"
#include "modaldriver.h"
#include "testroot.h"
#include "uitest.h"

#include "config/devicesettingini.h"
#include "platform/systempaths.h"
#include "settings/ui/inputpassworddialog.h"
#include "settings/ui/passwordsettdialog.h"
#include "settings/ui/userverificationdialog.h"
#include "store/sqliteinterface.h"
#include "store/usersession.h"
#include "widgets/mymessageboxtwo.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Filled by keepLog() while that handler is installed and emptied by init(), so a row's assertions
// see just the messages of that row.
QStringList g_log;

// A free function writing to a global, because qInstallMessageHandler() takes a plain function
// pointer and a capturing lambda would not convert to one.
void keepLog(QtMsgType, const QMessageLogContext&, const QString& text)
{
    g_log << text;
}

// Looks a source text up as the page itself would, under the page's class name as context.
// QCoreApplication::translate() returns the source text when no translation is found, so a
// misspelt context shows up as a mismatch only where a translation exists.
QString shown(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

// Presses "是" on a box and keeps its texts.
ModalDriver::Action answer(QString* texts, const char* caption = "是")
{
    // Captures the pointer, not the string: the QString behind it must outlive the driver's run. A
    // null pointer just skips the recording.
    return [texts, caption](QWidget* box) {
        // The texts are read before the press, since the press may close the box.
        if (texts)
            *texts = ModalDriver::texts(box).join('|');
        ModalDriver::pressButton(box, shown("myMessageBox", caption));
    };
}

} // namespace

// Qt Test runs init(), the slot and cleanup() anew for each row that the matching _data slot
// supplies, so rows must not rely on what an earlier one stored.
class TestPasswords : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void login_data();
    void login();
    void loginPasswordTakesDigitsOnly();
    void chooseAccount_data();
    void chooseAccount();
    void administratorChange_data();
    void administratorChange();
    void servicePassword_data();
    void servicePassword();
    void servicePasswordOpensOnDigits();
    void changeServicePassword_data();
    void changeServicePassword();
    void gallery_data();
    void gallery();

private:
    static void addUser(const QString& name, const QString& password, int authority);
    static QString storedSetting(const QString& key);

    // Replaced in init(), not released in cleanup(), so the root of a finished row is still there
    // while its cleanup() runs.
    std::unique_ptr<TestRoot> m_root;
};

void TestPasswords::init()
{
    m_root = std::make_unique<TestRoot>();
    // The keyboards read the pinyin dictionary.
    QVERIFY(TestRoot::writeFile(m_root->app("pinyin/ziku"),
                                TestRoot::readFile(UiTest::builtFile("pinyin/ziku"))));
    // Language 1 is the "zh" row of gallery_data(). login() compares the message with the Chinese
    // literals directly, without shown(), and so depends on this setting.
    UiTest::setLanguage(1);
    // The session is reached through static calls and outlives a row; without the reset, a login
    // from an earlier row would break the check for an empty user name in chooseAccount().
    UserSession::setUser(LoginUserInfo());
    g_log.clear();
}

void TestPasswords::cleanup()
{
    // A failed QVERIFY or QCOMPARE returns from the test at once and skips its own reset of the
    // handler. Passing null here gives back Qt's default handler in that case too.
    qInstallMessageHandler(nullptr);
    ModalDriver::closeAll();
}

// The tests here use authority 0 for the administrator and 1 for other accounts. QVERIFY returns
// from this helper alone: a failed insert marks the test as failed, but the caller carries on.
void TestPasswords::addUser(const QString& name, const QString& password, int authority)
{
    Struct_UserInfo user;
    user.name = name;
    user.password = password;
    user.authority = authority;
    QVERIFY(SqliteInterface::Instance()->AddUserInfo(user));
}

// Reads the ini file itself and not DeviceSettingIni, so a check proves that the value was written
// out. "-" means the key is absent, which keeps that case apart from a key with an empty value.
QString TestPasswords::storedSetting(const QString& key)
{
    return parseIni(SystemPaths::map(QStringLiteral("./Setting.ini"))).value(key, "-");
}

void TestPasswords::login_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("refusal"); // empty: accepted
    QTest::newRow("right") << "anna"
                           << "2468"
                           << "";
    QTest::newRow("administrator") << "admin"
                                   << "13579"
                                   << "";
    QTest::newRow("wrong password") << "anna"
                                    << "2469"
                                    << "账户和密码不匹配，请确认后重试！";
    // Expects the same text as a wrong password, so the message does not tell an operator whether
    // the account exists.
    QTest::newRow("missing row") << "ghost"
                                 << "2468"
                                 << "账户和密码不匹配，请确认后重试！";
    // The password is valid, but for the administrator: name and password have to match as a pair.
    QTest::newRow("another's password") << "anna"
                                        << "13579"
                                        << "账户和密码不匹配，请确认后重试！";
    QTest::newRow("empty account") << ""
                                   << "2468"
                                   << "账户不能为空，请确认后重试！";
    QTest::newRow("empty password") << "anna"
                                    << ""
                                    << "密码不能为空，请确认后重试！";
}

// Each row ends in a successful login within one exec(). A refused row first checks the refusal
// and then logs in as the second account, so the checks after exec() serve both kinds of row.
void TestPasswords::login()
{
    QFETCH(QString, account);
    QFETCH(QString, password);
    QFETCH(QString, refusal);
    addUser("admin", "13579", 0);
    addUser("anna", "2468", 1);
    // Has to precede the construction of the page, whose account button is compared with this name
    // before the page is ever shown.
    DeviceSettingIni::Instance()->setLoginUserName(account);
    qInstallMessageHandler(keepLog);

    UserVerificationDialog page;
    QSignalSpy switched(&page, &UserVerificationDialog::switchUser);
    // The page offers the last logged-in name.
    QCOMPARE(page.findChild<QPushButton*>("pushButton_user")->text(), account);
    QString message;
    ModalDriver driver;
    // Registered before exec(), which blocks until the page closes. The checks inside the lambda
    // return from the lambda alone, not from login().
    driver.expect("UserVerificationDialog", [&](QWidget* d) {
        auto* field = d->findChild<QLineEdit*>("lineEdit_password");
        QCOMPARE(field->echoMode(), QLineEdit::Password);
        field->setText(password);
        ModalDriver::pressButton(d, shown("UserVerificationDialog", "登录"));
        if (!refusal.isEmpty()) {
            // The page stays with the entry kept; a right password then logs in.
            QCOMPARE(field->text(), password);
            QVERIFY(d->isVisible());
            // Rows differ in what was wrong, the account or the password, so both are set to a
            // valid pair before the second try.
            d->findChild<QPushButton*>("pushButton_user")->setText("anna");
            field->setText("2468");
            ModalDriver::pressButton(d, shown("UserVerificationDialog", "登录"));
        }
    });
    // The refusal box appears while the page's own action is still at work, so it too must be
    // announced before exec().
    if (!refusal.isEmpty())
        driver.expect("myMessageBox", answer(&message));
    QCOMPARE(page.exec(), int(QDialog::Accepted));
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    qInstallMessageHandler(nullptr);
    QVERIFY2(message.contains(refusal), qPrintable(message));
    // Counted over the whole run: a refused try followed by a good one still gives one signal, so
    // the refusal emitted none.
    QCOMPARE(switched.count(), 1);
    // Accepted rows end with the row's account; refused ones end with the account of the second
    // try.
    const QString loggedIn = refusal.isEmpty() ? account : QStringLiteral("anna");
    QCOMPARE(UserSession::user().name, loggedIn);
    QCOMPARE(UserSession::user().authority, loggedIn == "admin" ? 0 : 1);
    QCOMPARE(storedSetting("loginUser/name"), loggedIn);
    const QString log = g_log.join('\n');
    QVERIFY2(log.contains(QStringLiteral("Logon name = %1 eAuthority = %2")
                              .arg(loggedIn)
                              .arg(loggedIn == "admin" ? 0 : 1)),
             qPrintable(log));
    // Both stored passwords are searched for in each row, whichever of them was typed, since a
    // refused row uses the second account's password as well.
    for (const QString& secret : {QStringLiteral("2468"), QStringLiteral("13579")})
        QVERIFY2(!log.contains(secret), qPrintable(log));
}

void TestPasswords::loginPasswordTakesDigitsOnly()
{
    UserVerificationDialog page;
    page.show();
    auto* field = page.findChild<QLineEdit*>("lineEdit_password");
    field->setFocus();
    // Sent as key events because a validator does not restrict setText(). Of the 14 characters,
    // the letters a, b and x are dropped, which leaves eleven digits; the field keeps the first
    // ten, so the final 1 is lost.
    QTest::keyClicks(field, "12ab3x45678901");
    QCOMPARE(field->text(), QString("1234567890"));
}

void TestPasswords::chooseAccount_data()
{
    QTest::addColumn<QStringList>("accounts");
    QTest::addColumn<QString>("choice"); // empty: the chooser is left
    QTest::addColumn<QString>("shownAfter");
    QTest::newRow("second of three") << QStringList{"admin", "bert", "carla"} << "bert"
                                     << "bert";
    // Leaving the chooser must keep the name that was on the button before, even though no such
    // account is stored.
    QTest::newRow("left without a choice") << QStringList{"admin", "bert"} << ""
                                           << "deleted";
    QTest::newRow("no accounts") << QStringList{} << ""
                                 << "deleted";
}

// Opens the chooser from the account button, compares the accounts it offers and then the name
// left on the button. Rows that still show the deleted name go on to try a login with it.
void TestPasswords::chooseAccount()
{
    QFETCH(QStringList, accounts);
    QFETCH(QString, choice);
    QFETCH(QString, shownAfter);
    for (const QString& name : accounts)
        addUser(name, "1", name == "admin" ? 0 : 1);
    // The last login's account was deleted since.
    DeviceSettingIni::Instance()->setLoginUserName("deleted");
    qInstallMessageHandler(keepLog);
    UserVerificationDialog page;
    page.show();
    QStringList offered;
    ModalDriver driver;
    // Names are collected in the order of the row's list, so the later comparison proves that each
    // account has a button. It says nothing about their order on screen or about additional
    // buttons.
    driver.expect("SelectDialog", [&](QWidget* chooser) {
        for (const QString& name : accounts)
            if (ModalDriver::findButton(chooser, name))
                offered << name;
        if (choice.isEmpty())
            ModalDriver::pressButton(chooser, shown("SelectDialog", "返 回"));
        else
            ModalDriver::pressButton(chooser, choice);
    });
    page.findChild<QPushButton*>("pushButton_user")->click();
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    qInstallMessageHandler(nullptr);
    QCOMPARE(offered, accounts);
    auto* user = page.findChild<QPushButton*>("pushButton_user");
    QCOMPARE(user->text(), shownAfter);
    // The message has to appear when the chooser is left without a choice and must be missing when
    // an account was picked, so the check works in both directions.
    QCOMPARE(g_log.join('\n').contains("strProject.isEmpty()"), choice.isEmpty());

    // The deleted account is still offered but refused.
    if (shownAfter != "deleted")
        return;
    // "1" is the password given to the stored accounts above, so in the row that has accounts the
    // entry is valid for them and the refusal hangs on the name.
    page.findChild<QLineEdit*>("lineEdit_password")->setText("1");
    QString message;
    ModalDriver refusal;
    refusal.expect("myMessageBox", answer(&message));
    ModalDriver::pressButton(&page, shown("UserVerificationDialog", "登录"));
    QVERIFY(refusal.waitDone());
    QVERIFY2(message.contains(shown("UserVerificationDialog", "账户和密码不匹配，请确认后重试！")),
             qPrintable(message));
    // init() left the session without a user, and a refused login must leave it that way.
    QCOMPARE(UserSession::user().name, QString());
}

void TestPasswords::administratorChange_data()
{
    QTest::addColumn<bool>("adminRow");
    QTest::addColumn<QString>("entered"); // empty: "否" on the box
    QTest::addColumn<bool>("editorOpens");
    QTest::newRow("right") << true << "13579" << true;
    QTest::newRow("wrong") << true << "1357" << false;
    QTest::newRow("declined") << true << "" << false;
    QTest::newRow("missing admin row, empty entry") << false << "0" << false;
}

// Follows three routes from the button: a right password opens the editor and ends with a saved
// message, a wrong one brings an error box, and a declined box brings nothing further. The
// driver's expectations are built to match the row's route before the button is pressed.
void TestPasswords::administratorChange()
{
    QFETCH(bool, adminRow);
    QFETCH(QString, entered);
    QFETCH(bool, editorOpens);
    if (adminRow)
        addUser("admin", "13579", 0);
    addUser("anna", "2468", 1);
    UserVerificationDialog page;
    page.show();
    QString message;
    QStringList editorTexts;
    ModalDriver driver;
    driver.expect("myMessageBoxtwo", [&](QWidget* box) {
        // The cast is unchecked and relies on the class name given to expect() just above.
        auto* edit = static_cast<myMessageBoxtwo*>(box)->lineEdit.data();
        QVERIFY(edit->isVisible());
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
        edit->setText(entered);
        ModalDriver::pressButton(box, shown("myMessageBoxtwo", entered.isEmpty() ? "否" : "是"));
    });
    if (editorOpens) {
        driver.expect("UserRegistrationDialog", [&](QWidget* editor) {
            editorTexts = ModalDriver::texts(editor);
            // The account field is locked, so this editor can change the administrator's password
            // but not the name.
            QVERIFY(!editor->findChild<QLineEdit*>("lineEdit_account")->isEnabled());
            editor->findChild<QLineEdit*>("lineEdit_password")->setText("97531");
            editor->findChild<QLineEdit*>("lineEdit_confirm")->setText("97531");
            ModalDriver::pressButton(editor, shown("UserRegistrationDialog", "保 存"));
            // Closes the editor if saving left it open, so the test works with either behaviour
            // and the press that opened it can return.
            if (editor->isVisible())
                editor->close();
        });
        driver.expect("myMessageBox", answer(&message));
    } else if (!entered.isEmpty()) {
        driver.expect("myMessageBox", answer(&message));
    }
    ModalDriver::pressButton(&page, shown("UserVerificationDialog", "修改密码"));
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    ModalDriver::closeAll({&page});
    SqliteInterface* store = SqliteInterface::Instance();
    if (editorOpens) {
        QVERIFY2(editorTexts.join('|').contains(shown("UserRegistrationDialog", "管理员账户")),
                 qPrintable(editorTexts.join('|')));
        QVERIFY2(message.contains(shown("UserRegistrationDialog", "保存成功")),
                 qPrintable(message));
        QVERIFY(store->VerifyUserPassword("admin", "97531"));
        // Together with the check before it, this shows that the password was replaced and not
        // added beside the old one.
        QVERIFY(!store->VerifyUserPassword("admin", "13579"));
    } else {
        // A declined box leaves the message empty, so the error text must be absent there and
        // present after a wrong entry.
        QCOMPARE(message.contains(shown("UserVerificationDialog", "密码输入错误")),
                 !entered.isEmpty());
        // Where the administrator is stored, the old password must still work; where the row is
        // missing, the lookup must still fail, so the refused try created no such account.
        QCOMPARE(store->VerifyUserPassword("admin", "13579"), adminRow);
    }
    // The change must not touch the other account, whichever route was taken.
    QVERIFY(store->VerifyUserPassword("anna", "2468"));
}

void TestPasswords::servicePassword_data()
{
    QTest::addColumn<QString>("stored"); // "-": no key
    QTest::addColumn<QString>("entered");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("factory password, no key") << "-"
                                              << "804751" << true;
    QTest::newRow("service code") << "-"
                                  << "b27e90" << true;
    // The service code stays valid beside a changed password, whereas the next but one row shows
    // that the factory password does not.
    QTest::newRow("service code, password changed") << "4711"
                                                    << "b27e90" << true;
    QTest::newRow("changed password") << "4711"
                                      << "4711" << true;
    QTest::newRow("old factory password after a change") << "4711"
                                                         << "804751" << false;
    QTest::newRow("wrong") << "-"
                           << "804752" << false;
    // The service code is compared with regard to case.
    QTest::newRow("service code in capitals") << "-"
                                              << "B27E90" << false;
    // Entry and stored password are equal here, yet the page has to refuse: an empty entry never
    // opens it.
    QTest::newRow("empty entry, empty stored password") << ""
                                                        << "" << false;
}

void TestPasswords::servicePassword()
{
    QFETCH(QString, stored);
    QFETCH(QString, entered);
    QFETCH(bool, accepted);
    // "-" is never stored; it leaves the key unwritten so that the built-in default applies.
    if (stored != "-")
        QVERIFY(DeviceSettingIni::Instance()->setcalibratepassword(stored));
    InputPasswordDialog page;
    QString message;
    ModalDriver driver;
    driver.expect("InputPasswordDialog", [&](QWidget* d) {
        auto* field = d->findChild<QLineEdit*>("lineEdit");
        QCOMPARE(field->echoMode(), QLineEdit::Password);
        field->setText(entered);
        ModalDriver::pressButton(d, shown("InputPasswordDialog", "确 定"));
        // A refusal keeps the page open with the entry in place, so the page must be left by its
        // return button or exec() would not end. That gives 0, against 1 for an accepted password.
        if (!accepted) {
            QCOMPARE(field->text(), entered);
            ModalDriver::pressButton(d, shown("InputPasswordDialog", "返 回"));
        }
    });
    if (!accepted)
        driver.expect("myMessageBox", answer(&message));
    QCOMPARE(page.exec(), accepted ? 1 : 0);
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    QCOMPARE(message.contains(shown("InputPasswordDialog", "密码错误")), !accepted);
}

// The service password is six digits: its keyboard opens on the digits,
// every time, with the letters of the service code one key away.
void TestPasswords::servicePasswordOpensOnDigits()
{
    InputPasswordDialog page;
    ModalDriver driver;
    driver.expect("InputPasswordDialog", [&](QWidget* d) {
        auto* field = d->findChild<QLineEdit*>("lineEdit");
        // Two rounds are needed: the first ends on the letters, and the second shows that the
        // keyboard starts on the digits again.
        for (int opening = 0; opening < 2; ++opening) {
            // Cleared so that the second round is judged by its own six digits, not by those left
            // from the first.
            field->clear();
            ModalDriver::tap(field, field->rect().center());
            QWidget* keyboard = nullptr;
            // The keyboard is a window of its own and not a child of the page, so findChild() on
            // the page would miss it. The visibility test passes over a keyboard that exists but
            // is hidden.
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->inherits("EnglishQuenorPinyin") && w->isVisible())
                    keyboard = w;
            }
            QVERIFY(keyboard);
            // pressButton() reports whether it found the key, so this loop both types the password
            // and proves that the digits are showing.
            for (const char* key : {"8", "0", "4", "7", "5", "1"})
                QVERIFY2(ModalDriver::pressButton(keyboard, key), qPrintable(key));
            if (opening == 0) {
                // Leaving on the letters does not keep the next opening there.
                QVERIFY(ModalDriver::pressButton(keyboard, "ABC"));
                QVERIFY(!ModalDriver::findButton(keyboard, "8"));
            }
            // Confirming hands the text to the field. In the first round this happens from the
            // letters, so the comparison below also shows that switching keys added nothing to the
            // entry.
            QVERIFY(ModalDriver::pressButton(keyboard, shown("EnglishQuenorPinyin", "确认")));
            QCOMPARE(field->text(), QStringLiteral("804751"));
            // The page must be the active window again before the field is tapped for the next
            // round.
            d->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(d));
        }
        ModalDriver::pressButton(d, shown("InputPasswordDialog", "确 定"));
    });
    // No password was stored in this test, so the six typed digits are the factory password and
    // the page accepts them.
    QCOMPARE(page.exec(), 1);
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
}

void TestPasswords::changeServicePassword_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("repeated");
    QTest::addColumn<QString>("refusal"); // empty: saved
    QTest::newRow("saved") << "804751"
                           << "2024"
                           << "2024"
                           << "";
    // The service code opens the password page but does not count as the old password, so it
    // cannot be used to set a new one.
    QTest::newRow("service code as current") << "b27e90"
                                             << "2024"
                                             << "2024"
                                             << "旧密码验证失败";
    QTest::newRow("wrong current") << "804750"
                                   << "2024"
                                   << "2024"
                                   << "旧密码验证失败";
    QTest::newRow("differing") << "804751"
                               << "2024"
                               << "2025"
                               << "两次输入的新密码不一致，请确认";
    QTest::newRow("identical") << "804751"
                               << "804751"
                               << "804751"
                               << "新旧密码不能相同";
    QTest::newRow("empty new password") << "804751"
                                        << ""
                                        << ""
                                        << "密码不能为空，请确认后重试！";
}

// Reaches the change page through the button of the password page, as an operator does. The
// outcome is judged by the message, by the ini file and by the settings object.
void TestPasswords::changeServicePassword()
{
    QFETCH(QString, current);
    QFETCH(QString, next);
    QFETCH(QString, repeated);
    QFETCH(QString, refusal);
    InputPasswordDialog page;
    QString message;
    ModalDriver driver;
    driver.expect("InputPasswordDialog", [](QWidget* d) {
        // The change page is handled by the next expectation while this press is still running;
        // the return press then closes the password page, which is why exec() gives 0 in all rows.
        ModalDriver::pressButton(d, shown("InputPasswordDialog", "修 改"));
        ModalDriver::pressButton(d, shown("InputPasswordDialog", "返 回"));
    });
    driver.expect("PassWordSettDialog", [&](QWidget* d) {
        // Fields and values are matched by index, so both lists must keep the same order: old,
        // new, repeated.
        const QStringList names{"lineEdit_old", "lineEdit_new", "lineEdit_new1"};
        const QStringList values{current, next, repeated};
        for (int i = 0; i < names.size(); ++i) {
            auto* field = d->findChild<QLineEdit*>(names.at(i));
            QCOMPARE(field->echoMode(), QLineEdit::Password);
            field->setText(values.at(i));
        }
        ModalDriver::pressButton(d, shown("PassWordSettDialog", "保 存"));
        // A refused change keeps the page and its entries, so it has to be closed by hand for the
        // outer page to continue.
        if (!refusal.isEmpty()) {
            QVERIFY(d->isVisible());
            QCOMPARE(d->findChild<QLineEdit*>("lineEdit_new1")->text(), repeated);
            ModalDriver::pressButton(d, shown("PassWordSettDialog", "返 回"));
        }
    });
    // Registered without a condition, since a successful save also brings a box.
    driver.expect("myMessageBox", answer(&message));
    QCOMPARE(page.exec(), 0);
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    const QString expected = refusal.isEmpty() ? QStringLiteral("保存成功") : refusal;
    // The temporary from toUtf8() lives until the end of the full expression, so the pointer stays
    // valid during the call to shown().
    QVERIFY2(message.contains(shown("PassWordSettDialog", expected.toUtf8().constData())),
             qPrintable(message));
    // After a refusal the file holds the factory password and not "-", so the key is expected
    // there although this test never stored it.
    QCOMPARE(storedSetting("calibrate/password"), refusal.isEmpty() ? next : QString("804751"));
    QCOMPARE(DeviceSettingIni::Instance()->getcalibratepassword(),
             refusal.isEmpty() ? next : QString("804751"));
}

void TestPasswords::gallery_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("zh") << 1;
    QTest::newRow("en") << 2;
}

// Saves pictures of the four password windows and compares nothing itself. The windows are opened
// with show() and not exec(), so the function runs on without a driver.
void TestPasswords::gallery()
{
    QFETCH(int, language);
    // Set before any window is built, so that texts fetched during construction are in the row's
    // language and match the file suffix.
    UiTest::setLanguage(language);
    const QString suffix = language == 1 ? "_zh" : "_en";
    DeviceSettingIni::Instance()->setLoginUserName("admin");
    UserVerificationDialog login;
    login.findChild<QLineEdit*>("lineEdit_password")->setText("1234");
    login.show();
    UiTest::saveToGallery(&login, "settings", "UserVerificationDialog" + suffix);
    InputPasswordDialog password;
    password.findChild<QLineEdit*>("lineEdit")->setText("804751");
    password.show();
    UiTest::saveToGallery(&password, "settings", "InputPasswordDialog" + suffix);
    PassWordSettDialog change;
    change.show();
    UiTest::saveToGallery(&change, "settings", "PassWordSettDialog" + suffix);
    // Builds the administrator's password box directly instead of through the login page, so its
    // text must be passed in already translated.
    myMessageBoxtwo admin(QString(), 2, shown("UserVerificationDialog", "请输入管理员密码"),
                          QString(), QString(), QString());
    admin.setLineEditVisible(true);
    admin.setpassword();
    admin.lineEdit->setText("1234");
    admin.show();
    UiTest::saveToGallery(&admin, "settings", "AdministratorPassword" + suffix);
}

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestPasswords)
#include "tst_passwords.moc"
