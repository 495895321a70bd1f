// The explanation dialog: every run-error code, a cancelled test and the
// sponge reminder have their fault line and advice; the full text names
// whom to contact; the four counted codes send the operator to the service
// once the fault repeats; the dialog hides before it reports Finshed().
#include "modaldriver.h"
#include "testroot.h"
#include "uitest.h"

#include "config/devicesettingini.h"
#include "report/tiptexts.h"
#include "report/ui/tipdialog.h"

#include <QLabel>
#include <QtTest>

namespace {

// The label is found by its object name, so the dialog has to keep a QLabel called label_title;
// findChild gives null for a name it does not know.
QString titleOf(TipDialog& tip)
{
    return tip.findChild<QLabel*>(QStringLiteral("label_title"))->text();
}

// Gives the content label's lines in display order: fault, advice, then whom to contact. The empty
// text is handled apart because split() would turn it into a list holding one empty string, while
// an unknown code in brief form is expected to have no lines at all.
QStringList bodyOf(TipDialog& tip)
{
    const QString text = tip.findChild<QLabel*>(QStringLiteral("label_content"))->text();
    return text.isEmpty() ? QStringList() : text.split('\n');
}

const char kNewDisc[] = "请使用新盘片重新检测。";
// Expected instead of kNewDisc once a counted code's counter stands at 2.
const char kRepeated[] = "故障重复出现，请联系售后服务。";
// Expected for a kind without an entry of its own, such as 0777 or the empty kind.
const char kGeneral[] = "请使用新盘片重新检测，如故障仍然出现，请联系售后服务。";

} // namespace

class TestTipDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void everyRunErrorCodeIsExplained();
    void briefAndFull_data();
    void briefAndFull();
    void repeatedFaultsGoToTheService_data();
    void repeatedFaultsGoToTheService();
    void contactLineByLanguageAndBrand_data();
    void contactLineByLanguageAndBrand();
    void exitHidesThenReports();
    void gallery_data();
    void gallery();

private:
    std::unique_ptr<TestRoot> m_root;
};

// QtTest calls this before each test function and again for each data row, so a row that switched
// to English does not affect the next one. Language 1 shows the Chinese source texts that the
// expectations are written in.
void TestTipDialog::init()
{
    m_root = std::make_unique<TestRoot>();
    UiTest::setLanguage(1);
}

void TestTipDialog::everyRunErrorCodeIsExplained()
{
    // The disc checks' codes in their priority order, then the codes of the
    // other failure kinds (temperature, no disc, the worker's own).
    const QStringList codes{"0206", "0214", "0215", "0216", "02081", "02082", "0209", "0233",
                            "0210", "0231", "0236", "0232", "0235",  "0234",  "0211", "02141",
                            "0237", "0238", "0207", "0239", "0213",  "0508",  "0509"};
    // The comparison covers order as well as content: a new code has to be added to this list at
    // the same position as in TipTexts, ahead of the two kinds that are not faults.
    QCOMPARE(TipTexts::kinds(), codes + QStringList({"Cancel", "Sponge"}));
    for (const QString& kind : TipTexts::kinds()) {
        const TipTexts::Tip tip = TipTexts::of(kind, 0);
        QVERIFY2(!tip.fault.isEmpty() && !tip.advice.isEmpty(), qPrintable(kind));
        QCOMPARE(tip.isFault, codes.contains(kind));
        // Only a fault shows its code, so "0209" is titled 故障码：0209 while Cancel and Sponge share
        // the reminder title.
        const QString title = tip.isFault ? "故障码：" + kind : QStringLiteral("温馨提示");
        QCOMPARE(tip.title, title);
    }
    // Codes of one subject share their fault line.
    QCOMPARE(TipTexts::of("0215", 0).fault, TipTexts::of("0216", 0).fault);
    QCOMPARE(TipTexts::of("0233", 0).fault, TipTexts::of("0211", 0).fault);
}

void TestTipDialog::briefAndFull_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("brief");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("body");
    // The contact line closes the full text of faults only; the Cancel and Sponge rows below end
    // after their advice.
    const QString contact = QStringLiteral("请联系官微《Vextal客户服务中心》");
    QTest::newRow("0209 brief") << "0209" << 1 << "故障码：0209" << QStringList{"稀释液量不足"};
    QTest::newRow("0209 full") << "0209" << 0 << "故障码：0209"
                               << QStringList{"稀释液量不足",
                                              "请加入足量稀释液后，使用新盘片重新检测。", contact};
    QTest::newRow("0236 full: the service")
        << "0236" << 0 << "故障码：0236" << QStringList{"光源故障", "请联系售后服务。", contact};
    QTest::newRow("unknown brief: the code alone")
        << "0777" << 1 << "故障码：0777" << QStringList{};
    QTest::newRow("unknown full: general advice")
        << "0777" << 0 << "故障码：0777" << QStringList{kGeneral, contact};
    // An empty kind has no code to show, so it takes the reminder title and a fault line of its
    // own, followed by the general advice.
    QTest::newRow("no code: the test failed")
        << "" << 0 << "温馨提示" << QStringList{"检测失败", kGeneral, contact};
    QTest::newRow("cancelled test")
        << "Cancel" << 0 << "温馨提示"
        << QStringList{"检测已取消", "本次检测已取消，已使用的盘片不能再次检测。"};
    QTest::newRow("sponge reminder")
        << "Sponge" << 0 << "温馨提示"
        << QStringList{"每月保养提醒", "请用清洁海绵擦拭光学窗口和仓门，以保证检测结果准确。"};
}

void TestTipDialog::briefAndFull()
{
    QFETCH(QString, kind);
    QFETCH(int, brief);
    QFETCH(QString, title);
    QFETCH(QStringList, body);
    TipDialog tip(kind, brief);
    QCOMPARE(titleOf(tip), title);
    QCOMPARE(bodyOf(tip), body);
    const QColor titleColour = tip.findChild<QLabel*>(QStringLiteral("label_title"))
                                   ->palette()
                                   .color(QPalette::WindowText);
    // Colour and title do not go together in every case: the empty kind has the reminder title but
    // is still expected in red, because only Cancel and Sponge count as harmless here.
    const bool fault = kind != QLatin1String("Cancel") && kind != QLatin1String("Sponge");
    QCOMPARE(titleColour, fault ? QColor(Qt::red) : QColor(Qt::black));
}

void TestTipDialog::repeatedFaultsGoToTheService_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("counter");
    QTest::addColumn<QString>("advice");
    // Each code runs at 0, 1 and 2, which places the change of advice between the first and the
    // second occurrence.
    for (const char* code : {"0214", "0215", "0216", "0207"}) {
        QTest::addRow("%s never counted", code) << code << 0 << kNewDisc;
        QTest::addRow("%s first", code) << code << 1 << kNewDisc;
        QTest::addRow("%s repeated", code) << code << 2 << kRepeated;
    }
    // A code without a counter keeps its advice whatever the others hold.
    QTest::newRow("0210 beside a full 0214") << "0210" << 2 << kNewDisc;
}

void TestTipDialog::repeatedFaultsGoToTheService()
{
    QFETCH(QString, kind);
    QFETCH(int, counter);
    QFETCH(QString, advice);
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    // All four counters are written in every row, so only the one under test can be above zero.
    // The 0210 row puts its 2 into 0214's counter, since 0210 has none. The dialog is built
    // afterwards and never shown, so it has to pick up the counters while it is constructed.
    settings->setCheck0214error(kind == "0214" || kind == "0210" ? counter : 0);
    settings->setCheck0215error(kind == "0215" ? counter : 0);
    settings->setCheck0216error(kind == "0216" ? counter : 0);
    settings->setCheck0207error(kind == "0207" ? counter : 0);
    TipDialog tip(kind, 0);
    QCOMPARE(bodyOf(tip).value(1), advice);
}

void TestTipDialog::contactLineByLanguageAndBrand_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("machineType");
    QTest::addColumn<QStringList>("contact");
    QTest::newRow("Chinese, own brand")
        << 1 << 0 << QStringList{"请联系官微《Vextal客户服务中心》"};
    QTest::newRow("Chinese, dealer") << 1 << 2 << QStringList{"请联系当地经销商"};
    // The own brand in English gets a second line, whose %1 stands for the service address;
    // machine types 1 and 2 name the dealer alone.
    QTest::newRow("English, own brand") << 2 << 0 << QStringList{"请联系当地经销商", "或%1"};
    QTest::newRow("English, dealer") << 2 << 1 << QStringList{"请联系当地经销商"};
}

void TestTipDialog::contactLineByLanguageAndBrand()
{
    QFETCH(int, language);
    QFETCH(int, machineType);
    QFETCH(QStringList, contact);
    // Both settings have to be in place before the dialog is built, as its texts are read straight
    // after construction.
    DeviceSettingIni::Instance()->setMachinetype(machineType);
    UiTest::setLanguage(language);
    QStringList expected;
    for (const QString& line : contact) {
        // The Chinese line is the key into the ServiceContact translations, so the English rows
        // follow the translation file and need no copy of its wording. Changing a source text
        // means changing the key here too.
        const QString text = language == 1 ? line
                                           : QCoreApplication::translate("ServiceContact",
                                                                         line.toUtf8().constData());
        expected << (line.contains("%1") ? text.arg("service@vextal.com") : text);
    }
    TipDialog tip("0231", 0);
    // Skips the fault and advice lines, leaving whatever contact lines there are, one or two.
    QCOMPARE(bodyOf(tip).mid(2), expected);
    // The short form names nobody.
    TipDialog brief("0231", 1);
    QCOMPARE(bodyOf(brief).size(), 1);
}

void TestTipDialog::exitHidesThenReports()
{
    TipDialog tip("0238", 0);
    bool hiddenWhenReported = false;
    int reports = 0;
    // The lambda runs inside the emit, on the same thread, so isVisible() tells the dialog's state
    // at the very moment of the report. Reading it after exec() would prove nothing about the
    // order.
    connect(&tip, &TipDialog::Finshed, this, [&] {
        hiddenWhenReported = !tip.isVisible();
        ++reports;
    });
    ModalDriver driver;
    // The press is arranged before exec(), which blocks until the dialog closes and would leave no
    // chance to do it later.
    driver.press(QStringLiteral("TipDialog"), QStringLiteral("是"));
    tip.exec();
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    QCOMPARE(reports, 1);
    QVERIFY(hiddenWhenReported);
}

void TestTipDialog::gallery_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("zh") << 1;
    QTest::newRow("en") << 2;
}

void TestTipDialog::gallery()
{
    QFETCH(int, language);
    UiTest::setLanguage(language);
    const QString suffix = language == 1 ? "_zh" : "_en";
    // Makes the 0214 picture show the advice for a repeated fault.
    DeviceSettingIni::Instance()->setCheck0214error(2);
    const std::pair<QString, int> shown[] = {{"0214", 0}, {"02081", 0},  {"0235", 0},
                                             {"0234", 0}, {"0213", 0},   {"0777", 0},
                                             {"0233", 1}, {"Cancel", 0}, {"Sponge", 0}};
    for (const auto& [kind, brief] : shown) {
        TipDialog tip(kind, brief);
        // The kind, form and language make each file name distinct, for example
        // TipDialog_0233_brief_zh, so the eighteen pictures do not overwrite each other.
        const QString name = QStringLiteral("TipDialog_%1%2%3")
                                 .arg(kind, brief ? QStringLiteral("_brief") : QString(), suffix);
        UiTest::saveToGallery(&tip, QStringLiteral("report"), name);
        // The text fits its area.
        auto* body = tip.findChild<QLabel*>(QStringLiteral("label_content"));
        // Compares the height the wrapped text needs at the label's present width with the height
        // it has; the check runs in both languages because their line lengths differ.
        QVERIFY2(body->heightForWidth(body->width()) <= body->height(), qPrintable(name));
    }
}

// The dialog is a widget, so the test needs the full application object that this macro creates.
QTEST_MAIN(TestTipDialog)
#include "tst_tipdialog.moc"
