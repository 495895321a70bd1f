// The hub's own pages as an operator meets them: accounts and the login
// switch, the upload consent, the date and time, the pre-test prompts.
#include "modaldriver.h"
#include "screenfit.h"
#include "testroot.h"
#include "uitest.h"
#include "waituntil.h"

#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "platform/clock.h"
#include "platform/clockset.h"
#include "platform/systemcommand.h"
#include "settings/consent.h"
#include "settings/ui/datetimesetdialog.h"
#include "settings/ui/operatesetdialog.h"
#include "settings/ui/privacydialog.h"
#include "settings/ui/settinguserinfodialog.h"
#include "settings/ui/showuserinfodialog.h"
#include "store/sqliteinterface.h"
#include "widgets/longpicture.h"
#include "widgets/qcustomcalendarwidget.h"
#include "widgets/vxlpushbutton.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTableWidget>
#include <QTextBrowser>
#include <QtTest>

// Each test opens one page directly, without the hub, and answers the dialogs it raises through a
// ModalDriver. Results are read back from outside the page: from the database with the sqlite3
// tool, from Setting.ini, or from the command journal. Texts are looked up with shown(), so the
// same steps run in several languages.
class TestPages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void userPages_data();
    void userPages();
    void loginSwitchAndAccounts_data();
    void loginSwitchAndAccounts();
    void editAccountsFollowsTheSwitch();
    void privacyConsent_data();
    void privacyConsent();
    void privacyStatementLanguage_data();
    void privacyStatementLanguage();
    void dateTime_data();
    void dateTime();
    void dateTimeStartUpMode();
    void operationSettings_data();
    void operationSettings();

private:
    // sqlite3's answer on the result database.
    QString sql(const QString& statement) const;
    // Only a suffix for picture names: every language except Chinese gives "en", so German and
    // Russian pictures need a name of their own.
    static QString lang() { return InterfaceLanguage::current() == 1 ? "zh" : "en"; }
    // Looks the text up in the language active at the moment of the call, so UiTest::setLanguage()
    // has to come first.
    static QString shown(const char* context, const char* text)
    {
        return QCoreApplication::translate(context, text);
    }
    // Fills the registration form and saves; the driver answers the box.
    static void fillAndSave(QWidget* form, const QString& account, const QString& password,
                            const QString& confirm);
    static void answerBox(QWidget* box, QString* text);
    static void doubleClickRow(QWidget* list, int row);
    // The rows shared by the tests that run once in Chinese and once in English.
    static void languages()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("Chinese") << 1;
        QTest::newRow("English") << 2;
    }

    std::unique_ptr<TestRoot> m_root;
};

void TestPages::init()
{
    // Every data row starts with a new root, so with no accounts, no stored switch and no settings
    // file from the row before.
    m_root = std::make_unique<TestRoot>();
    // The account field's keyboard needs the pinyin dictionary.
    QVERIFY(TestRoot::writeFile(m_root->app("pinyin/ziku"),
                                TestRoot::readFile(UiTest::builtFile("pinyin/ziku"))));
    UiTest::setLanguage(1);
    // dateTime() checks ClockSet::wasSet(), so a successful save in an earlier row must not carry
    // over.
    ClockSet::resetInstanceForTest();
}

// Runs after every row, also after a failed one, so the responder that makes hwclock fail cannot
// reach the next test.
void TestPages::cleanup()
{
    SystemCommand::setHostResponder(nullptr);
}

// Reads the database file with a separate process, so the answer is what was really stored and not
// what the program holds in memory. Columns come back joined by '|', as in "0|1", and trimmed()
// removes the final newline. If the tool does not start, the result is empty.
QString TestPages::sql(const QString& statement) const
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {m_root->app(SqliteInterface::kFileName), statement});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

void TestPages::fillAndSave(QWidget* form, const QString& account, const QString& password,
                            const QString& confirm)
{
    auto* field = form->findChild<QLineEdit*>(QStringLiteral("lineEdit_account"));
    // The forms for the administrator and for changing an account have this field disabled. The
    // account argument is then ignored, and callers pass an empty string.
    if (field->isEnabled())
        field->setText(account);
    form->findChild<QLineEdit*>(QStringLiteral("lineEdit_password"))->setText(password);
    form->findChild<QLineEdit*>(QStringLiteral("lineEdit_confirm"))->setText(confirm);
    ModalDriver::pressButton(form, shown("UserRegistrationDialog", "保 存"));
}

void TestPages::answerBox(QWidget* box, QString* text)
{
    // Reads the text before the press closes the box. A null pointer means that the caller only
    // wants the box answered.
    if (text)
        *text = ModalDriver::texts(box).join('|');
    ModalDriver::pressButton(box, shown("myMessageBox", "是"));
}

void TestPages::doubleClickRow(QWidget* list, int row)
{
    auto* table = list->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    // visualRect() gives viewport coordinates, which is why the events go to the viewport and not
    // to the table.
    const QRect cell = table->visualRect(table->model()->index(row, 0));
    // A plain click goes before the double click, as it does with a real pointer or finger.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
}

void TestPages::userPages_data()
{
    QTest::addColumn<int>("accounts");
    QTest::addColumn<int>("pages");
    // The list always has room for one empty row, used to add an account, at four rows a page.
    // Three accounts and the empty row fill page 1; four accounts need 5 rows and so 2 pages;
    // eight need 9 rows and so 3.
    QTest::newRow("none") << 0 << 1;
    QTest::newRow("three") << 3 << 1;
    QTest::newRow("four: the empty row goes to page 2") << 4 << 2;
    QTest::newRow("seven") << 7 << 2;
    QTest::newRow("eight") << 8 << 3;
}

void TestPages::userPages()
{
    QFETCH(int, accounts);
    QFETCH(int, pages);
    QCOMPARE(ShowUserInfoDialog::pageCount(accounts), pages);
}

void TestPages::loginSwitchAndAccounts_data()
{
    languages();
}

// Three scenes on one page that build on each other: switching the login on creates the
// administrator, a wrong password is refused, and the right one opens the list, where an account
// is added, changed and deleted.
void TestPages::loginSwitchAndAccounts()
{
    QFETCH(int, language);
    UiTest::setLanguage(language);
    SettingUserInfoDialog page(nullptr);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    UiTest::saveToGallery(&page, "settings", "SettingUserInfoDialog_" + lang());

    // The first switch creates the administrator: an empty password first.
    QString saved;
    QString switched;
    ModalDriver driver;
    // The expectations follow the order in which the dialogs open. This first box confirms the
    // switch; the boxes that the form raises are queued behind the form, although they appear
    // while its handler is still running.
    driver.press("myMessageBox", shown("myMessageBox", "是"));
    driver.expect("UserRegistrationDialog", [&](QWidget* form) {
        // The administrator's name is fixed, so only the password can be entered.
        QVERIFY(!form->findChild<QLineEdit*>("lineEdit_account")->isEnabled());
        UiTest::saveToGallery(form, "settings", "UserRegistrationDialog_admin_" + lang());
        // The empty password is refused with a box and the form stays open, so the second attempt
        // fills in the same form.
        fillAndSave(form, QString(), QString(), QString());
        fillAndSave(form, QString(), "1234", "1234");
        ModalDriver::pressButton(form, shown("UserRegistrationDialog", "返 回"));
    });
    QString empty;
    driver.expect("myMessageBox", [&](QWidget* box) { answerBox(box, &empty); });
    driver.expect("myMessageBox", [&](QWidget* box) { answerBox(box, &saved); });
    driver.expect("myMessageBox", [&](QWidget* box) { answerBox(box, &switched); });
    page.findChild<QCheckBox*>("checkBox_switch")->click();
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    QVERIFY2(empty.contains(shown("UserRegistrationDialog", "密码不能为空，请确认后重试！")),
             qPrintable(empty));
    QVERIFY2(saved.contains(shown("UserRegistrationDialog", "保存成功")), qPrintable(saved));
    QVERIFY2(switched.contains(shown("SettingUserInfoDialog", "开启成功，重启后生效")),
             qPrintable(switched));
    // Exactly one setting is stored, type 0 with value 1: the login switch is on.
    QCOMPARE(sql("select settingType, settingValue from Table_Setting"), QString("0|1"));
    // The password must be stored, but not in plain text.
    const QString stored = sql("select password from Table_User where name = 'admin'");
    QVERIFY2(!stored.isEmpty() && !stored.contains("1234"), qPrintable(stored));

    // A wrong administrator password opens nothing.
    QString refused;
    ModalDriver wrong;
    wrong.expect("myMessageBoxtwo", [](QWidget* box) {
        auto* field = box->findChild<QLineEdit*>();
        // The typed password must not be readable on the screen.
        QCOMPARE(field->echoMode(), QLineEdit::Password);
        field->setText("9999");
        ModalDriver::pressButton(box, shown("myMessageBoxtwo", "是"));
    });
    wrong.expect("myMessageBox", [&](QWidget* box) { answerBox(box, &refused); });
    QVERIFY(ModalDriver::pressButton(&page, shown("SettingUserInfoDialog", "编辑账户")));
    QVERIFY2(wrong.waitDone(), qPrintable(wrong.failures().join('\n')));
    QVERIFY(refused.contains(shown("SettingUserInfoDialog", "密码输入错误")));

    // The list: delete without a row, add, mismatch, duplicate, change, delete.
    QStringList told;
    // Collects the messages in the order they appear, for the comparison with the expected list at
    // the end.
    auto note = [&](QWidget* box) {
        told << ModalDriver::texts(box).join('|');
        ModalDriver::pressButton(box, shown("myMessageBox", "是"));
    };
    ModalDriver list;
    list.expect("myMessageBoxtwo", [](QWidget* box) {
        box->findChild<QLineEdit*>()->setText("1234");
        ModalDriver::pressButton(box, shown("myMessageBoxtwo", "是"));
    });
    // This one handler steers the whole visit to the list. Each press or double click in it opens
    // further dialogs, which the expectations queued below answer, so the order of the steps here
    // and of the entries there must be changed together.
    list.expect("ShowUserInfoDialog", [&](QWidget* users) {
        ModalDriver::pressButton(users, shown("ShowUserInfoDialog", "删 除"));
        // The list is still empty, so row 0 is the empty row and opens the form for a new account.
        // After that "anna" fills row 0, and the empty row is row 1.
        doubleClickRow(users, 0);
        doubleClickRow(users, 1);
        auto* table = users->findChild<QTableWidget*>("tableWidget");
        // The new account is in the first row although the administrator exists too: the list does
        // not show him. The mask has six stars for a password of two characters, so it does not
        // give away the length.
        QCOMPARE(table->item(0, 0)->text(), QString("anna"));
        QCOMPARE(table->item(0, 1)->text(), QString("******"));
        UiTest::saveToGallery(users, "settings", "ShowUserInfoDialog_" + lang());
        // The header's captions come from installed families: for a name no
        // font has, Qt asks fontconfig to rank every font at the opening.
        const QString sheet = table->horizontalHeader()->styleSheet();
        // Takes every family name in single quotes out of the style sheet. At least one must be
        // found, or the loop would check nothing.
        auto quoted = QRegularExpression("'([^']+)'").globalMatch(sheet);
        QVERIFY2(quoted.hasNext(), qPrintable(sheet));
        while (quoted.hasNext()) {
            const QString family = quoted.next().captured(1);
            QVERIFY2(QFontDatabase::hasFamily(family), qPrintable(family));
        }
        // Row 0 is filled now, so the same gesture opens the form for changing the account instead
        // of adding one.
        doubleClickRow(users, 0);
        table->selectRow(0);
        ModalDriver::pressButton(users, shown("ShowUserInfoDialog", "删 除"));
        // The row is emptied at once, without opening the list again.
        QVERIFY(!table->item(0, 0));
        ModalDriver::pressButton(users, shown("ShowUserInfoDialog", "返 回"));
    });
    list.expect("myMessageBox", note); // no row selected
    list.expect("UserRegistrationDialog", [](QWidget* form) {
        // The two entries differ, so nothing is saved and the form stays open for the second,
        // matching attempt.
        fillAndSave(form, "anna", "12", "13");
        fillAndSave(form, "anna", "12", "12");
        ModalDriver::pressButton(form, shown("UserRegistrationDialog", "返 回"));
    });
    list.expect("myMessageBox", note); // mismatch
    list.expect("myMessageBox", note); // saved
    list.expect("UserRegistrationDialog", [](QWidget* form) {
        // The same name again, this time from the empty row: it must be refused and must not
        // overwrite the password "12".
        fillAndSave(form, "anna", "77", "77");
        ModalDriver::pressButton(form, shown("UserRegistrationDialog", "返 回"));
    });
    list.expect("myMessageBox", note); // duplicate
    list.expect("UserRegistrationDialog", [&](QWidget* form) {
        QVERIFY(!form->findChild<QLineEdit*>("lineEdit_account")->isEnabled());
        UiTest::saveToGallery(form, "settings", "UserRegistrationDialog_modify_" + lang());
        fillAndSave(form, QString(), "55", "55");
        ModalDriver::pressButton(form, shown("UserRegistrationDialog", "返 回"));
    });
    list.expect("myMessageBox", [&](QWidget* box) {
        note(box);
        // The change takes effect at once: the new password is accepted and the old one no longer
        // is.
        QVERIFY(SqliteInterface::Instance()->VerifyUserPassword("anna", "55"));
        QVERIFY(!SqliteInterface::Instance()->VerifyUserPassword("anna", "12"));
    });
    // This box is answered without note(), so the list of messages stays at five.
    list.press("myMessageBox", shown("myMessageBox", "是")); // confirm the deletion
    QVERIFY(ModalDriver::pressButton(&page, shown("SettingUserInfoDialog", "编辑账户")));
    QVERIFY2(list.waitDone(), qPrintable(list.failures().join('\n')));
    const QStringList expected{
        shown("ShowUserInfoDialog", "请选择有效数据后重试！"),
        shown("UserRegistrationDialog", "两次输入的密码不一致，请确认后重试！"),
        shown("UserRegistrationDialog", "保存成功"),
        shown("UserRegistrationDialog", "该账户已存在，请确认后重试！"),
        shown("UserRegistrationDialog", "保存成功")};
    // The count is checked first, so that the loop never reads past the shorter list.
    QCOMPARE(told.size(), expected.size());
    for (int i = 0; i < told.size(); ++i)
        QVERIFY2(told.at(i).contains(expected.at(i)), qPrintable(told.at(i)));
    // The deletion reached the database, and the administrator is still there.
    QCOMPARE(sql("select name from Table_User"), QString("admin"));
    page.close();
}

// The edit button is usable, and looks usable, only while the switch is
// ticked, also when the box is unticked by a refused confirmation.
void TestPages::editAccountsFollowsTheSwitch()
{
    // Renders the button to a picture, so two states can be compared pixel by pixel, apart from
    // what isEnabled() says.
    auto looks = [](QWidget* button) { return button->grab().toImage(); };
    SettingUserInfoDialog off(nullptr);
    off.show();
    QVERIFY(QTest::qWaitForWindowExposed(&off));
    auto* edit = off.findChild<VXLPushButton*>("pushButton_edit");
    auto* box = off.findChild<QCheckBox*>("checkBox_switch");
    QVERIFY(!edit->isEnabled());
    // Kept as the reference: the refused switch must bring back exactly this look, and the usable
    // button must differ from it.
    const QImage unavailable = looks(edit);
    QVERIFY(!ModalDriver::pressButton(&off, shown("SettingUserInfoDialog", "编辑账户")));

    ModalDriver refuse;
    // While the question is open the box is already ticked and the button usable; the refusal has
    // to take back both.
    refuse.expect("myMessageBox", [&](QWidget* b) {
        QVERIFY(box->isChecked());
        QVERIFY(edit->isEnabled());
        ModalDriver::pressButton(b, shown("myMessageBox", "否"));
    });
    box->click();
    QVERIFY2(refuse.waitDone(), qPrintable(refuse.failures().join('\n')));
    QVERIFY(!box->isChecked());
    QVERIFY(!edit->isEnabled());
    QCOMPARE(looks(edit), unavailable);
    UiTest::saveToGallery(&off, "settings", "SettingUserInfoDialog_off_" + lang());
    off.close();

    // Stored before the second page is built, which must then open with the switch ticked and the
    // button usable without a click.
    QVERIFY(Consent::storeLoginSwitch(true));
    SettingUserInfoDialog on(nullptr);
    on.show();
    QVERIFY(QTest::qWaitForWindowExposed(&on));
    auto* usable = on.findChild<VXLPushButton*>("pushButton_edit");
    QVERIFY(usable->isEnabled());
    QVERIFY(looks(usable) != unavailable);
}

void TestPages::privacyConsent_data()
{
    languages();
}

void TestPages::privacyConsent()
{
    QFETCH(int, language);
    UiTest::setLanguage(language);
    PrivacyDialog page(nullptr);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    UiTest::saveToGallery(&page, "settings", "PrivacyDialog_" + lang());
    auto* box = page.findChild<QCheckBox*>("checkBox_AgreePrivacy");
    // Consent is never given in advance: on a new root the box starts unticked.
    QVERIFY(!box->isChecked());
    box->click();
    // The click alone stores the consent; there is no save key to press.
    QCOMPARE(sql("select settingValue from Table_Setting where settingType = 1"), "1");
    // Three more clicks take the value from 1 through 0 and 1 to 0. The count of 1 below shows
    // that the row is updated and not added anew each time.
    box->click();
    box->click();
    box->click();
    QCOMPARE(sql("select count(*), settingValue from Table_Setting where settingType = 1"),
             QString("1|0"));
    // The Chinese file name ends in "statement.png", which the English "statement_en.png" does not
    // contain, so the two cannot be mistaken for each other.
    QVERIFY(PrivacyDialog::statementPicture(language).contains(language == 1 ? "statement.png"
                                                                             : "_en.png"));
}

void TestPages::privacyStatementLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("picture");
    QTest::newRow("Chinese") << 1 << "privacy_statement.png";
    QTest::newRow("English") << 2 << "privacy_statement_en.png";
    QTest::newRow("German") << 7 << "privacy_statement_de.png";
    QTest::newRow("French, no own text") << 3 << "privacy_statement_en.png";
    QTest::newRow("none chosen") << 0 << "privacy_statement_en.png";
    QTest::newRow("Russian, no own text") << 6 << "privacy_statement_en.png";
}

// A language with its own statement shows it; the others read English.
void TestPages::privacyStatementLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, picture);
    UiTest::setLanguage(language);
    const QString file = PrivacyDialog::statementPicture(language);
    // The name is a path into the program's resources, so the next check makes sure that the
    // picture is really built in.
    QCOMPARE(file, ":/images_43/" + picture);
    QVERIFY(LongPicture::exists(file));
    PrivacyDialog page(nullptr);
    page.show();
    QVERIFY(page.findChild<QTextBrowser*>("textBrowser")->toHtml().contains(file));
    auto* box = page.findChild<QCheckBox*>("checkBox_AgreePrivacy");
    // The caption must leave at least 30 pixels of the box free: a text of 200 pixels needs a box
    // at least 230 wide.
    QVERIFY2(box->fontMetrics().horizontalAdvance(box->text()) + 30 <= box->width(),
             qPrintable(box->text()));
    if (language == 7) {
        // The German picture is its own text, not a copy of the English one.
        QVERIFY(LongPicture::size(file) !=
                LongPicture::size(":/images_43/privacy_statement_en.png"));
        // The name is written out because lang() would return "en" for German.
        UiTest::saveToGallery(&page, "settings", "PrivacyDialog_de");
    }
}

// The rows fail at two different points: a bad hour is refused before any command runs, while a
// failing hwclock is noticed only after the date command.
void TestPages::dateTime_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("hour");
    QTest::addColumn<bool>("hwclockFails");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Chinese") << 1 << "09" << false << true;
    QTest::newRow("English") << 2 << "09" << false << true;
    QTest::newRow("hour 25") << 1 << "25" << false << false;
    QTest::newRow("letters") << 2 << "ab" << false << false;
    QTest::newRow("hwclock fails") << 1 << "09" << true << false;
}

void TestPages::dateTime()
{
    QFETCH(int, language);
    QFETCH(QString, hour);
    QFETCH(bool, hwclockFails);
    QFETCH(bool, saved);
    UiTest::setLanguage(language);
    if (hwclockFails)
        SystemCommand::setHostResponder(
            [](const QString& program, const QStringList&) -> std::optional<CommandResult> {
                // Only hwclock is answered here; nullopt leaves every other program to the usual
                // handling.
                if (program != "hwclock")
                    return std::nullopt;
                CommandResult failed;
                failed.exitCode = 1;
                // Marks the failed call as recorded, since the test expects "hwclock -w" in the
                // journal for this row as well.
                failed.recorded = true;
                return failed;
            });
    DateTimeSetDialog page(0, nullptr);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(page.findChild<VXLPushButton*>("pushButton_auto")->isVisible());
    // The date button stops the refresh; the calendar takes the date.
    page.findChild<QPushButton*>("pushButton_date")->click();
    auto* calendar = page.findChild<QCustomCalendarWidget*>();
    QVERIFY(calendar->isVisible());
    QCOMPARE(calendar->selectedDate(), Clock::now().date());
    // Emits the signal itself instead of clicking a day, so the test does not depend on which
    // month the calendar shows.
    emit calendar->clicked(QDate(2024, 5, 6));
    // The order of the parts follows the language: year first in Chinese, day first in English.
    QCOMPARE(page.findChild<QPushButton*>("pushButton_date")->text(),
             language == 1 ? QString("2024-05-06") : QString("06/05/2024"));
    // setText() is not checked by a validator, so "25" and "ab" reach the save key as they are.
    page.findChild<QLineEdit*>("lineEdit_hour")->setText(hour);
    page.findChild<QLineEdit*>("lineEdit_minute")->setText("30");
    page.findChild<QLineEdit*>("lineEdit_second")->setText("00");
    // A refresh the date button failed to stop would have come by then.
    QVERIFY(TestWait::pastTimers(&page, DateTimeSetDialog::REFRESH_MS + 5));
    QCOMPARE(page.findChild<QLineEdit*>("lineEdit_hour")->text(), hour);
    // The failing Chinese rows would otherwise overwrite the picture under the same name.
    if (hour == "09" && !hwclockFails)
        UiTest::saveToGallery(&page, "settings", "DateTimeSetDialog_" + lang());

    QString told;
    ModalDriver driver;
    driver.expect("myMessageBox", [&](QWidget* box) { answerBox(box, &told); });
    QVERIFY(ModalDriver::pressButton(&page, shown("DateTimeSetDialog", "保 存")));
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    const QString expected =
        saved ? shown("DateTimeSetDialog", "保存成功!")
              : shown("DateTimeSetDialog", "系统日期及时间异常，请调整至当前日期、时间。");
    QVERIFY2(told.contains(expected), qPrintable(told));
    // The clock counts as set only when both commands succeeded; a failed hwclock leaves the flag
    // unset although the date command ran.
    QCOMPARE(ClockSet::wasSet(), saved);
    const QStringList commands = SystemCommand::journal();
    // Holds for the hwclock failure too: the date is set first, from the chosen day and the three
    // fields, then it is written to the hardware clock. With hour 25 or letters the journal must
    // stay empty.
    if (hour == "09") {
        QVERIFY2(commands.size() >= 2, qPrintable(commands.join('\n')));
        QVERIFY2(commands.at(0).startsWith("date -s") &&
                     commands.at(0).contains("2024-05-06 09:30:00"),
                 qPrintable(commands.at(0)));
        QCOMPARE(commands.at(1), QString("hwclock -w"));
    } else {
        QVERIFY2(commands.isEmpty(), qPrintable(commands.join('\n')));
    }
}

// Mode 1 is the page as shown at start-up: it has no automatic key, and it lets the operator leave
// only after a save.
void TestPages::dateTimeStartUpMode()
{
    DateTimeSetDialog page(1, nullptr);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(!page.findChild<VXLPushButton*>("pushButton_auto")->isVisible());
    UiTest::saveToGallery(&page, "settings", "DateTimeSetDialog_startup_zh");
    // Back before a save warns and stays.
    QString warned;
    ModalDriver refuse;
    // This is the box with two keys, and even its "yes" must not close the page.
    refuse.expect("myMessageBoxtwo", [&](QWidget* box) {
        warned = ModalDriver::texts(box).join('|');
        ModalDriver::pressButton(box, shown("myMessageBoxtwo", "是"));
    });
    QVERIFY(ModalDriver::pressButton(&page, shown("DateTimeSetDialog", "返 回")));
    QVERIFY2(refuse.waitDone(), qPrintable(refuse.failures().join('\n')));
    QVERIFY(warned.contains(
        shown("DateTimeSetDialog", "系统日期及时间异常，请调整至当前日期、时间。")));
    QVERIFY(page.isVisible());
    ModalDriver save;
    // Saves the time the page shows, without any change to it; that is enough to allow leaving.
    save.press("myMessageBox", shown("myMessageBox", "是"));
    QVERIFY(ModalDriver::pressButton(&page, shown("DateTimeSetDialog", "保 存")));
    QVERIFY2(save.waitDone(), qPrintable(save.failures().join('\n')));
    QVERIFY(ModalDriver::pressButton(&page, shown("DateTimeSetDialog", "返 回")));
    QTRY_VERIFY(!page.isVisible());
}

void TestPages::operationSettings_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("storedSwatch");
    QTest::addColumn<int>("savedSwatch");
    // Chinese: water box twice (back to 0), blue film and centrifugation once.
    QTest::newRow("Chinese, fresh") << 1 << 0 << 1;
    // One tap on the centrifugation switch must end at 1 both from the fresh state and from a
    // stored 2.
    QTest::newRow("Chinese, flag stored as 2") << 1 << 2 << 1;
    // English has no centrifugation switch; its flag is saved as read.
    QTest::newRow("English") << 2 << 2 << 2;
    // The longest switch captions.
    QTest::newRow("German") << 7 << 2 << 2;
    QTest::newRow("Russian") << 6 << 2 << 2;
}

void TestPages::operationSettings()
{
    QFETCH(int, language);
    QFETCH(int, storedSwatch);
    QFETCH(int, savedSwatch);
    UiTest::setLanguage(language);
    // Zero stands for a fresh device: nothing is written, so the page meets a settings file
    // without this flag.
    if (storedSwatch)
        DeviceSettingIni::Instance()->setSwatchtype(storedSwatch);
    OperateSetDialog page(nullptr);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto* blue = page.findChild<VXLPushButton*>("pushButton_bluefilm");
    auto* water = page.findChild<VXLPushButton*>("pushButton_waterbox");
    auto* swatch = page.findChild<VXLPushButton*>("pushButton_swatchtype");
    // The picture ending in "_ok" belongs to flag 0: after one tap the key shows the plain
    // picture, and 1 is saved.
    QCOMPARE(blue->getPicName(), QString(":/images_43/pushbuttonoption_ok"));
    QCOMPARE(swatch->getPicName(), storedSwatch ? QString(":/images_43/pushbuttonoption")
                                                : QString(":/images_43/pushbuttonoption_ok"));
    if (language == 1) {
        QVERIFY(swatch->isVisible());
        // With the centrifugation switch hidden, the other two keys move to positions of their
        // own, so no gap is left.
        QCOMPARE(blue->pos(), QPoint(7, 129));
    } else {
        QVERIFY(!swatch->isVisible());
        QCOMPARE(blue->pos(), QPoint(OperateSetDialog::POS_X1, OperateSetDialog::POS_Y));
        QCOMPARE(water->pos(), QPoint(OperateSetDialog::POS_X2, OperateSetDialog::POS_Y));
    }
    // Every caption is whole and clear of the check mark at the key's left end.
    const QStringList cut = ScreenFit::labelFaults(&page);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    for (VXLPushButton* key : {blue, water}) {
        const QLabel* caption = key->findChild<QLabel*>();
        // Measures where the text begins inside the label, with the same alignment and wrapping as
        // the label uses. Adding the label's own x gives the position in the key: a label at 30
        // whose text begins 12 further in gives 42, which clears the limit of 40.
        const int inked =
            QFontMetrics(caption->font())
                .boundingRect(caption->rect(), int(caption->alignment()) | Qt::TextWordWrap,
                              caption->text())
                .left();
        QVERIFY2(caption->x() + inked >= 40, qPrintable(caption->text()));
    }
    // Languages above 2 use the row's name, since lang() would give "en" for German and Russian
    // and overwrite the English picture.
    UiTest::saveToGallery(
        &page, "settings",
        "OperateSetDialog_" +
            (language <= 2 ? lang() : QString::fromLatin1(QTest::currentDataTag())));
    ModalDriver::tap(water, water->rect().center());
    ModalDriver::tap(water, water->rect().center());
    ModalDriver::tap(blue, blue->rect().center());
    // A hidden switch is not tapped, so the stored 2 must come out unchanged in those rows.
    if (swatch->isVisible())
        ModalDriver::tap(swatch, swatch->rect().center());
    QCOMPARE(blue->getPicName(), QString(":/images_43/pushbuttonoption"));
    // Nothing is written before the page closes.
    QSettings before(m_root->app("Setting.ini"), QSettings::IniFormat);
    QCOMPARE(before.value("Paneltypehelp/bluefilm", 0).toInt(), 0);
    // Leaving with the back key is what saves: one tap on the blue film gives 1, and two on the
    // water box give 0 again.
    QVERIFY(ModalDriver::pressButton(&page, shown("OperateSetDialog", "返 回")));
    QSettings after(m_root->app("Setting.ini"), QSettings::IniFormat);
    QCOMPARE(after.value("Paneltypehelp/bluefilm").toInt(), 1);
    QCOMPARE(after.value("Paneltypehelp/paneltypehelp").toInt(), 0);
    QCOMPARE(after.value("swatch/swatchtype").toInt(), savedSwatch);
}

// Has its own main(), so these page tests run as a program separate from the hub tests.
QTEST_MAIN(TestPages)
#include "tst_pages.moc"
