// Renders the message boxes, the fault and prompt box and the busy overlay
// in each of their layouts, in Chinese and English, for a person to look at,
// and checks that no text on them is cut or covered.
#include "screenfit.h"
#include "testroot.h"
#include "uitest.h"

#include "config/interfacelanguage.h"
#include "widgets/mymessagebox.h"
#include "widgets/mymessageboxtwo.h"
#include "widgets/pleasewaitwidget.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTextBrowser>
#include <QtTest>

namespace {

// The callers' texts in the language shown (the boxes translate their own captions).
QString say(const char* chinese, const char* english)
{
    // The language is read on every call, so the texts must be built after it is set. Any language
    // other than Chinese gets the English text.
    return QString::fromUtf8(InterfaceLanguage::current() == InterfaceLanguage::CH ? chinese
                                                                                   : english);
}

QString notice()
{
    // The heading and fifteen steps make the text long enough to scroll, which the three update
    // pictures depend on.
    QStringList lines{say("V2.1.0 更新内容：", "What is new in V2.1.0:")};
    // arg() fills both %1 places with the same number: for i = 3 the line reads "3. Clearer prompt
    // at step 3 of a test".
    for (int i = 1; i <= 15; ++i)
        lines << say("%1. 优化了测试流程第 %1 步的提示", "%1. Clearer prompt at step %1 of a test")
                     .arg(i);
    return lines.join(QStringLiteral("<br>"));
}

// Shows the widget so that it is laid out and painted as on the device,
// checks its texts and saves it.
void save(QWidget* w, const QString& name)
{
    w->show();
    // A failed check returns from save() only. The test is marked as failed and that picture is
    // not saved, but the caller goes on to its next box.
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->repaint();
    QCoreApplication::processEvents();
    const QStringList faults = ScreenFit::labelFaults(w);
    QVERIFY2(faults.isEmpty(), qPrintable(name + ": " + faults.join('\n')));
    // The suffix keeps the Chinese and English pictures from overwriting each other.
    const QString suffix = InterfaceLanguage::current() == InterfaceLanguage::CH
                               ? QStringLiteral("_zh")
                               : QStringLiteral("_en");
    UiTest::saveToGallery(w, QStringLiteral("widgets"), name + suffix);
    // Hiding clears the screen for the next box and still lets the same box be changed and saved
    // again.
    w->hide();
}

} // namespace

// Builds each box in its different layouts, once per language, and passes it to save(), which
// shows it, checks its labels and stores a picture. gallery() sets the language before any box is
// made, since both the callers' texts and the boxes' own captions depend on it. The four helpers
// share no boxes, so their order does not matter.
class TestBoxGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void gallery_data();
    void gallery();

private:
    void messageBoxes();
    void faultBoxes();
    void promptBoxes();
    void busyOverlays();

    std::unique_ptr<TestRoot> m_root;
};

void TestBoxGallery::initTestCase()
{
    m_root = std::make_unique<TestRoot>();
}

void TestBoxGallery::gallery_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("Chinese") << 1;
    QTest::newRow("English") << 2;
}

void TestBoxGallery::gallery()
{
    QFETCH(int, language);
    UiTest::setLanguage(language);
    messageBoxes();
    faultBoxes();
    promptBoxes();
    busyOverlays();
}

void TestBoxGallery::messageBoxes()
{
    myMessageBox ok(say("保存成功", "Saved successfully"), 1, QString());
    save(&ok, QStringLiteral("myMessageBox_yes"));
    myMessageBox question(say("确定要删除选中的记录吗？删除后将无法恢复。",
                              "Delete the selected records? They cannot be restored."),
                          2, say("删除记录", "Delete records"));
    save(&question, QStringLiteral("myMessageBox_yesno_title"));
    myMessageBox field(QString(), 2, say("请输入批号", "Enter the lot number"));
    // This box has no message text, so the picture shows the entry field with just the title.
    field.setLineEditVisible(true);
    save(&field, QStringLiteral("myMessageBox_lineedit"));

    myMessageBox update(say("发现新版本，是否升级？", "A new version is available. Update now?"), 3,
                        QString());
    update.setupdateinfo(notice());
    save(&update, QStringLiteral("myMessageBox_update_top"));
    // The scroll range is known only once the text has been laid out, so the bar is read after the
    // first save. The same box is then saved at the middle and at the end of its text.
    QScrollBar* bar = update.findChild<QTextBrowser*>()->verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    save(&update, QStringLiteral("myMessageBox_update_middle"));
    bar->setValue(bar->maximum());
    save(&update, QStringLiteral("myMessageBox_update_end"));
}

void TestBoxGallery::faultBoxes()
{
    // The code is passed as text to keep its leading zero: as a number, 0206 would show as 206.
    const QString code = say("故障码：%1", "Fault code: %1").arg(QStringLiteral("0206"));
    myMessageBoxtwo one(
        code, 1,
        say("试剂盘异常，请更换试剂盘后重试", "Disc fault: replace the disc and try again"),
        QString(), QString(), QString());
    one.seterr();
    save(&one, QStringLiteral("myMessageBoxtwo_fault_oneline"));
    // All four text lines are filled, and the last is a long sentence, to try the fullest layout.
    myMessageBoxtwo four(
        code, 2, say("试剂盘异常，是否申请补发试剂盘？", "Disc fault: request a replacement disc?"),
        say("联系电话：400-000-0000", "Phone: 400-000-0000"),
        say("邮箱：service@example.com", "Mail: service@example.com"),
        say("请联系当地经销商或拨打服务热线，并说明仪器序列号与故障码",
            "Call your local dealer or the service line and give the serial number and fault "
            "code"));
    four.seterr();
    save(&four, QStringLiteral("myMessageBoxtwo_fault_fourlines"));
    // The palette is changed on the box already saved, so the two pictures differ in nothing else.
    four.setmypalette();
    save(&four, QStringLiteral("myMessageBoxtwo_fault_mypalette"));

    myMessageBoxtwo password(QString(), 2,
                             say("请输入管理员密码", "Enter the administrator password"), QString(),
                             QString(), QString());
    password.setLineEditVisible(true);
    password.setpassword();
    // Text is filled in so that the picture shows how typed characters look in password mode.
    password.lineEdit->setText(QStringLiteral("123456"));
    save(&password, QStringLiteral("myMessageBoxtwo_password"));
}

void TestBoxGallery::promptBoxes()
{
    const QString text = say("请将试剂盘放入托盘，\n然后点击“是”继续。",
                             "Put the disc on the tray,\nthen press Yes to go on.");
    const struct
    {
        // The mode is the value given to setprompt(), while the name only goes into the picture's
        // file name.
        int mode;
        const char* name;
    } modes[] = {{0, "red"}, {1, "black"}, {2, "left"}, {5, "empty"}};
    for (const auto& m : modes) {
        // Each mode gets a new box, so nothing set by one mode carries over to the next.
        myMessageBoxtwo prompt(say("提示", "Note"), 1, QString(), QString(), QString(), QString());
        prompt.setprompt(text, m.mode);
        save(&prompt, QStringLiteral("myMessageBoxtwo_prompt_%1").arg(QLatin1String(m.name)));
        // save() checks the labels. Text browsers need this second check, because text that does
        // not fit there scrolls out of sight. A cut text ends the loop, so later modes are not
        // drawn.
        const QStringList cut = ScreenFit::cutBrowsers(&prompt);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    }
}

void TestBoxGallery::busyOverlays()
{
    // The overlays are made with new and not deleted here, so close() must be the last use of each
    // pointer.
    auto* plain = new PleaseWaitWidget(say("正在上传日志", "Uploading logs"), 0);
    save(plain, QStringLiteral("PleaseWaitWidget_plain"));
    plain->close();
    auto* cancel = new PleaseWaitWidget(say("正在提交申请", "Submitting the request"), 1);
    save(cancel, QStringLiteral("PleaseWaitWidget_cancel"));
    cancel->close();
    // This gives the event loop a turn, in which deletions posted by close() are carried out
    // before the next language starts.
    QTest::qWait(1);
}

QTEST_MAIN(TestBoxGallery)
#include "tst_boxgallery.moc"
