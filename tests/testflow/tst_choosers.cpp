// The choosers of the test road as the operator meets them: sample type
// with its layouts and the centrifugation prompt, species pages, sex keys,
// control type and control lot, and the pre-test prompts with their flags.
#include "modaldriver.h"
#include "testroot.h"
#include "uitest.h"

#include "config/devicesettingini.h"
#include "refrange/referencerangeinterface.h"
#include "run/projectinfo.h"
#include "run/projectthread.h"
#include "run/testsession.h"
#include "screens/immselectspeciesdialog.h"
#include "screens/selectsexdialog.h"
#include "screens/selectspeciesdialog.h"
#include "settings/ui/paneltypehelpdialog.h"
#include "store/sqliteinterface.h"
#include "testflow/runend.h"
#include "testflow/ui/inputlotnodialog.h"
#include "testflow/ui/selectcontroltypedialog.h"
#include "testflow/ui/selectswatchtypedialog.h"
#include "testflow/ui/selecttestsdialog.h"
#include "widgets/vxlpushbutton.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSettings>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QtTest>

#include <memory>

namespace {

// Looks the source text up at the moment of the call, so the result follows the translator then
// installed. A text without a translation comes back unchanged, which lets the same tests press
// buttons in language 1 and in others.
QString caption(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source);
}

// Null stands for both a missing and a hidden button. isVisibleTo() asks whether the button would
// show together with the dialog, so the answer does not depend on the dialog itself being on
// screen.
VXLPushButton* shown(QWidget* dialog, const char* name)
{
    auto* button = dialog->findChild<VXLPushButton*>(name);
    return button && button->isVisibleTo(dialog) ? button : nullptr;
}

// Reads the ini file below the root through a QSettings of its own, not through the program's
// settings object. A key that was never written reads as 0, so an expected 0 covers both "stored
// as 0" and "not stored".
int settingOf(const TestRoot& root, const char* key)
{
    QSettings ini(root.path() + "/app/Setting.ini", QSettings::IniFormat);
    return ini.value(key, 0).toInt();
}

} // namespace

// Drives each chooser through its buttons and checks what it leaves behind: the dialog result, the
// session or patient fields, the emitted key or the stored setting. Dialogs run by exec() are
// operated from ModalDriver callbacks registered beforehand, because exec() blocks the test;
// others are just shown and pressed directly. init() and cleanup() run around every data row too,
// so a ticked "don't ask" box or a changed language does not reach the next row.
class TestChoosers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void sampleTypeLayouts_data();
    void sampleTypeLayouts();
    void serumPrompt_data();
    void serumPrompt();
    void speciesGrid_data();
    void speciesGrid();
    void speciesChoiceStoresTheKey();
    void immuneSpeciesPicker();
    void sexKeys();
    void controlTypeAndLot();
    void blueFilmFlagIsStoredEvenOnNo();
    void instructionPagesKeepTheBox();
    void promptsSpeakTheInterfaceLanguage_data();
    void promptsSpeakTheInterfaceLanguage();
    void retestItemsTwoOfThirteen();
    void retestItemsIncompleteChoice();
    void retestItemsThreeInChosenOrder();
    void retestUreaCaptionSendsBun();

private:
    std::unique_ptr<TestRoot> m_root;
};

void TestChoosers::init()
{
    // The root comes before the language, since making a root puts the language back to 1. The
    // setLanguage() call is still needed: it registers the fonts and takes away a translator that
    // an earlier row, say the German one, left installed.
    m_root = std::make_unique<TestRoot>();
    UiTest::setLanguage(1);
}

void TestChoosers::cleanup()
{
    // Ending the root here resets the process-wide instances while no dialog loop is running, and
    // removes the folder with the settings the test wrote.
    m_root.reset();
}

void TestChoosers::sampleTypeLayouts_data()
{
    QTest::addColumn<int>("serum");
    QTest::addColumn<int>("plasma");
    QTest::addColumn<QPoint>("whole");
    QTest::addColumn<QPoint>("serumAt");
    QTest::addColumn<QPoint>("plasmaAt");
    // Stands for "button not shown": the lambda `at` in the test gives the same point for a hidden
    // button.
    const QPoint none(-1, -1);
    QTest::newRow("serum only") << 1 << 0 << QPoint(7, 142) << QPoint(243, 142) << none;
    QTest::newRow("plasma only") << 0 << 1 << QPoint(7, 142) << none << QPoint(243, 142);
    QTest::newRow("both") << 1 << 1 << QPoint(7, 129) << QPoint(243, 129) << QPoint(7, 176);
    // With neither serum nor plasma offered the dialog shows all three buttons, laid out as when
    // both are. Two buttons share one row at y 142; three take two rows, at y 129 and 176.
    QTest::newRow("none") << 0 << 0 << QPoint(7, 129) << QPoint(243, 129) << QPoint(7, 176);
}

void TestChoosers::sampleTypeLayouts()
{
    QFETCH(int, serum);
    QFETCH(int, plasma);
    QFETCH(QPoint, whole);
    QFETCH(QPoint, serumAt);
    QFETCH(QPoint, plasmaAt);
    SampleTypeSelect offered{1, serum, plasma};
    TestSession session;
    auto* dialog = new SelectSwatchTypeDialog(offered, session, nullptr);
    dialog->show();
    auto at = [dialog](const char* name) {
        VXLPushButton* b = shown(dialog, name);
        return b ? b->pos() : QPoint(-1, -1);
    };
    QCOMPARE(at("pushButton_whole"), whole);
    QCOMPARE(at("pushButton_serum"), serumAt);
    QCOMPARE(at("pushButton_plasm"), plasmaAt);
    // The data tag becomes part of the file name, with its blanks replaced: "serum only" gives
    // SelectSwatchTypeDialog_serum_only.png. Each row so keeps its own picture.
    UiTest::saveToGallery(
        dialog, "testflow",
        QString("SelectSwatchTypeDialog_%1").arg(QTest::currentDataTag()).replace(' ', '_'));
    ModalDriver::pressButton(dialog, caption("SelectSwatchTypeDialog", "全  血"));
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(session.sampleType, 2);
    // The stored type is written without the two blanks that the button's caption has between its
    // characters.
    QCOMPARE(session.patient.getSwatchType(), QStringLiteral("全血"));
}

void TestChoosers::serumPrompt_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("tick");
    // The sample type expected afterwards: 0 once serum is taken, -1 when the choice did not go
    // through. The test derives the expected dialog result from it as well.
    QTest::addColumn<int>("code");
    QTest::newRow("Chinese, declined") << 1 << "否" << false << -1;
    QTest::newRow("Chinese, accepted") << 1 << "是" << false << 0;
    QTest::newRow("Chinese, ticked and declined") << 1 << "否" << true << -1;
    QTest::newRow("English, no prompt") << 2 << "" << false << 0;
}

void TestChoosers::serumPrompt()
{
    QFETCH(int, language);
    QFETCH(QString, answer);
    QFETCH(bool, tick);
    QFETCH(int, code);
    UiTest::setLanguage(language);
    TestSession session;
    // Starting from -1 rather than 0 lets the accepted rows prove that the choice itself stored
    // the 0.
    session.sampleType = -1;
    SampleTypeSelect offered{1, 1, 1};
    auto* dialog = new SelectSwatchTypeDialog(offered, session, nullptr);
    ModalDriver driver;
    driver.expect("SelectSwatchTypeDialog", [](QWidget* w) {
        ModalDriver::pressButton(w, caption("SelectSwatchTypeDialog", "血  清"));
    });
    // A prompt is only announced to the driver for rows with an answer; the English row expects
    // the serum button to close the chooser directly.
    if (!answer.isEmpty()) {
        driver.expect("PanelTypeHelpDialog", [&](QWidget* w) {
            if (tick)
                w->findChild<QCheckBox*>("checkBox")->setChecked(true);
            UiTest::saveToGallery(w, "testflow", "PanelTypeHelpDialog_centrifuged");
            ModalDriver::pressButton(w, caption("PanelTypeHelpDialog", qPrintable(answer)));
            // Declining the prompt returns to the sample types, and nothing else would end exec().
            // The test therefore closes the chooser 100 ms later, which gives the Rejected checked
            // below.
            if (code < 0)
                QTimer::singleShot(100, dialog, &QDialog::close);
        });
    }
    const int result = dialog->exec();
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    QCOMPARE(result, code < 0 ? int(QDialog::Rejected) : int(QDialog::Accepted));
    QCOMPARE(session.sampleType, code);
    // The tick is stored whichever way the question is answered: the row "ticked and declined"
    // expects 1 here although the sample type stays -1.
    QCOMPARE(settingOf(*m_root, "swatch/swatchtype"), tick ? 1 : 0);
}

void TestChoosers::speciesGrid_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<QPoint>>("lastPage");
    QTest::newRow("6") << 6
                       << QList<QPoint>{{7, 0}, {243, 0}, {7, 47}, {243, 47}, {7, 94}, {243, 94}};
    // A single button on the last page sits midway between the two columns: (7 + 243) / 2 = 125.
    // Last pages of one to three buttons start at y 23, those of five or six at y 0; rows are 47
    // apart.
    QTest::newRow("7") << 7 << QList<QPoint>{{125, 23}};
    QTest::newRow("8") << 8 << QList<QPoint>{{7, 23}, {243, 23}};
    QTest::newRow("9") << 9 << QList<QPoint>{{7, 23}, {243, 23}, {7, 70}};
    QTest::newRow("11") << 11 << QList<QPoint>{{7, 0}, {243, 0}, {7, 47}, {243, 47}, {7, 94}};
}

void TestChoosers::speciesGrid()
{
    QFETCH(int, count);
    QFETCH(QList<QPoint>, lastPage);
    // Index of the first button on the last page, at six to a page. The minus one keeps a full
    // page whole: 6 gives 5 / 6 * 6 = 0, while 7 gives 6 / 6 * 6 = 6 and 11 gives 10 / 6 * 6 = 6.
    const int first = (count - 1) / 6 * 6;
    QList<QPoint> got;
    for (int i = first; i < count; ++i)
        got << SelectSpeciesDialog::buttonPosition(i, count);
    QCOMPARE(got, lastPage);
    // The shift for a short last page must not touch the full pages before it: with 7 species the
    // first button stays at (7, 0) though the seventh is moved to (125, 23).
    if (count > 6)
        QCOMPARE(SelectSpeciesDialog::buttonPosition(0, count), QPoint(7, 0));
}

void TestChoosers::speciesChoiceStoresTheKey()
{
    const QStringList keys = ReferenceRangeInterface::Instance()->getSpecies();
    // More than six species are needed for a second page; otherwise the check for a visible
    // right-hand page button would have nothing to show.
    QVERIFY(keys.size() > 6);
    PatientInfo patient;
    auto* dialog = new SelectSpeciesDialog(patient, nullptr);
    ModalDriver driver;
    bool pagesRight = false;
    bool pressed = false;
    driver.expect("SelectSpeciesDialog", [&](QWidget* w) {
        UiTest::saveToGallery(w, "testflow", "SelectSpeciesDialog");
        // The findings go into flags that are checked after exec(). A QVERIFY at this place would
        // return from the callback before the press, with the dialog still waiting.
        pagesRight = !shown(w, "pushButton_left") && shown(w, "pushButton_right");
        pressed =
            ModalDriver::pressButton(w, ReferenceRangeInterface::getSpeciesShowName(keys.last()));
        if (!pressed)
            qWarning() << ModalDriver::texts(w);
        // If the press did not close the dialog, this does after two seconds, so the test fails on
        // the Rejected result instead of hanging. The timer is bound to the dialog and dies with
        // it.
        QTimer::singleShot(2000, w, &QDialog::close);
    });
    QCOMPARE(dialog->exec(), int(QDialog::Accepted));
    QVERIFY(pagesRight);
    QVERIFY(pressed);
    // The button carries the name shown to the operator, but the patient must receive the key from
    // the reference ranges.
    QCOMPARE(patient.getSpecies(), keys.last());
}

void TestChoosers::immuneSpeciesPicker()
{
    // Mode 1: dog and cat on the first row at y 23, horse at (7, 70).
    auto* picker = new ImmSelectSpeciesDialog(1, nullptr);
    QStringList sent;
    connect(picker, &ImmSelectSpeciesDialog::sendspecies, [&sent](const QString& k) { sent << k; });
    ModalDriver driver;
    driver.expect("ImmSelectSpeciesDialog", [](QWidget* w) {
        QList<std::pair<QString, QPoint>> seen;
        // Only visible buttons with the species picture count, which keeps buttons drawn with
        // another picture out of the comparison.
        for (VXLPushButton* b : w->findChildren<VXLPushButton*>()) {
            if (b->isVisibleTo(w) && b->getPicName() == QLatin1String(":/images_43/button"))
                seen << std::make_pair(b->text(), b->pos());
        }
        // findChildren() follows the object tree, not the screen. Sorting by y and then x gives
        // reading order: (7, 23), (243, 23), (7, 70).
        std::sort(seen.begin(), seen.end(), [](const auto& a, const auto& b) {
            return std::make_pair(a.second.y(), a.second.x()) <
                   std::make_pair(b.second.y(), b.second.x());
        });
        const QList<std::pair<QString, QPoint>> expected = {
            {ReferenceRangeInterface::getSpeciesShowName("狗"), QPoint(7, 23)},
            {ReferenceRangeInterface::getSpeciesShowName("猫"), QPoint(243, 23)},
            {ReferenceRangeInterface::getSpeciesShowName("马"), QPoint(7, 70)}};
        QCOMPARE(seen, expected);
        UiTest::saveToGallery(w, "testflow", "ImmSelectSpeciesDialog_mode1");
        ModalDriver::pressButton(w, ReferenceRangeInterface::getSpeciesShowName("马"));
    });
    // This picker ends with Rejected even after a choice. The species travels in the signal alone,
    // so a caller has to listen to it and cannot go by the result.
    QCOMPARE(picker->exec(), int(QDialog::Rejected));
    QCOMPARE(sent, QStringList{"马"});
}

void TestChoosers::sexKeys()
{
    const QList<std::pair<const char*, QString>> rows = {
        {"雄  性", "male"}, {"雌  性", "female"}, {"中  性", "neuter"}, {"未  知", ""}};
    for (const auto& [source, key] : rows) {
        SelectSexDialog dialog(nullptr);
        QStringList sent;
        connect(&dialog, &SelectSexDialog::sendsex, [&sent](const QString& k) { sent << k; });
        ModalDriver driver;
        // The name is captured with an initialiser because `source` is a structured binding, which
        // a lambda cannot capture by plain name before C++20.
        driver.expect("SelectSexDialog", [source = source](QWidget* w) {
            UiTest::saveToGallery(w, "testflow", "SelectSexDialog");
            ModalDriver::pressButton(w, caption("SelectSexDialog", source));
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        // Comparing the whole list also proves that one press sends exactly one key. As with the
        // species picker, the dialog result says nothing about the choice.
        QCOMPARE(sent, QStringList{key});
    }
}

void TestChoosers::controlTypeAndLot()
{
    for (int choice : {0, 1}) {
        TestSession session;
        // Neither of the two valid values, so both passes of the loop show that the press really
        // stored 0 or 1.
        session.controlType = 7;
        auto* dialog = new SelectControlTypeDialog(session, nullptr);
        ModalDriver driver;
        driver.expect("SelectControlTypeDialog", [choice](QWidget* w) {
            UiTest::saveToGallery(w, "testflow", "SelectControlTypeDialog");
            ModalDriver::pressButton(w, choice == 0
                                            ? caption("SelectControlTypeDialog", "血清基质质控")
                                            : caption("SelectControlTypeDialog", "非血清基质质控"));
        });
        QCOMPARE(dialog->exec(), int(QDialog::Accepted));
        QCOMPARE(session.controlType, choice);
    }
    ProjectInfo panel;
    // The run the lot screen offers to cancel; it never starts.
    BiochemistryEnd run(panel, {}, QCTest, TestSession());
    for (const QString& typed : {QString(), QStringLiteral("QC-2024")}) {
        AnalyzeResult record;
        InputLOTNODialog lot(run, record, nullptr);
        ModalDriver driver;
        driver.expect("InputLOTNODialog", [&](QWidget* w) {
            w->findChild<QLineEdit*>("lineEdit")->setText(typed);
            UiTest::saveToGallery(w, "testflow", "InputLOTNODialog");
            // A declined cancel leaves the test going.
            QTimer::singleShot(0, [w] {
                ModalDriver::pressButton(w, caption("InputLOTNODialog", "取 消 检 测"));
            });
        });
        driver.press("myMessageBox", caption("myMessageBox", "否"));
        // Once the question is declined the lot screen is in front again. Nothing is pressed here;
        // the timer below moves on.
        driver.expect("InputLOTNODialog", [](QWidget*) {});
        // Started before exec() and fired inside its loop. The 1.5 seconds leave time for the
        // cancel question to open and be declined, since "next" is meant for the lot screen after
        // that.
        QTimer::singleShot(1500, &lot, [&lot] {
            ModalDriver::pressButton(&lot, caption("InputLOTNODialog", "下 一 步"));
        });
        QCOMPARE(lot.exec(), int(QDialog::Accepted));
        QVERIFY(!run.worker()->cancelled());
        // A lot number left empty is recorded as "-1"; a typed one such as "QC-2024" is kept as it
        // is.
        QCOMPARE(record.getLotNo(), typed.isEmpty() ? QStringLiteral("-1") : typed);
    }
}

void TestChoosers::blueFilmFlagIsStoredEvenOnNo()
{
    PanelTypeHelpDialog prompt(PanelTypeHelpDialog::BlueFilm, nullptr);
    ModalDriver driver;
    driver.expect("PanelTypeHelpDialog", [](QWidget* w) {
        w->findChild<QCheckBox*>("checkBox")->setChecked(true);
        ModalDriver::pressButton(w, caption("PanelTypeHelpDialog", "否"));
    });
    // "否" rejects the prompt, yet the ticked box must count: the flag is checked both in the
    // settings object and in the ini file.
    QCOMPARE(prompt.exec(), int(QDialog::Rejected));
    QCOMPARE(DeviceSettingIni::Instance()->getBluefilmPrompt(), 1);
    QCOMPARE(settingOf(*m_root, "Paneltypehelp/bluefilm"), 1);
}

void TestChoosers::instructionPagesKeepTheBox()
{
    for (int language : {1, 2}) {
        // The language is set before the dialog is built, and caption() then finds the button
        // texts in that same language.
        UiTest::setLanguage(language);
        PanelTypeHelpDialog help(PanelTypeHelpDialog::Instructions, nullptr);
        ModalDriver driver;
        driver.expect("PanelTypeHelpDialog", [language](QWidget* w) {
            auto* box = w->findChild<QCheckBox*>("checkBox");
            box->setChecked(true);
            UiTest::saveToGallery(w, "testflow",
                                  QString("PanelTypeHelpDialog_instructions_%1").arg(language));
            ModalDriver::pressButton(w, caption("PanelTypeHelpDialog", "下 一 步"));
            // The box belongs to the first page only. Paging forward hides it, and paging back
            // must bring it up still ticked.
            QVERIFY(!box->isVisible());
            ModalDriver::pressButton(w, caption("PanelTypeHelpDialog", "上 一 步"));
            QVERIFY(box->isVisible() && box->isChecked());
            ModalDriver::pressButton(w, caption("PanelTypeHelpDialog", "下 一 步"));
            // The first of these two presses turns to the second page again, the second one leaves
            // the last page and accepts the dialog.
            ModalDriver::pressButton(w, caption("PanelTypeHelpDialog", "下 一 步"));
        });
        QCOMPARE(help.exec(), int(QDialog::Accepted));
        QCOMPARE(settingOf(*m_root, "Paneltypehelp/paneltypehelp"), 1);
    }
}

void TestChoosers::promptsSpeakTheInterfaceLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("diluentWord"); // a word of the first disc page's title
    QTest::newRow("Chinese") << 1 << "稀释液";
    QTest::newRow("English") << 2 << "diluent";
    QTest::newRow("German") << 7 << "Verdünnungsmittel";
    QTest::newRow("Russian") << 6 << "разбавитель";
    QTest::newRow("Korean") << 13 << "희석액";
}

// The disc pages' words read the interface language; the centrifuge question
// is one fixed Chinese sentence whatever the language.
void TestChoosers::promptsSpeakTheInterfaceLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, diluentWord);
    UiTest::setLanguage(language);
    // Matches Chinese characters. Korean Hangul is a different script, so the Korean row can be
    // held to the same rule as the European ones.
    const QRegularExpression han(QStringLiteral("\\p{Han}"));
    PanelTypeHelpDialog centrifuge(PanelTypeHelpDialog::Centrifuged, nullptr);
    centrifuge.show();
    QCOMPARE(centrifuge.findChild<QTextBrowser*>()->toPlainText(),
             QStringLiteral("样本是否已在不低于4000转/分下离心10分钟？如不满10分钟，"
                            "请点击【否】返回并选择全血模式。"));
    UiTest::saveToGallery(&centrifuge, "testflow",
                          QString("PanelTypeHelpDialog_centrifuged_%1").arg(language));
    // Case is ignored because a title may start with the word in a capital letter, while the table
    // has "diluent" in lower case.
    QVERIFY(PanelTypeHelpDialog::instructionTitle(0).contains(diluentWord, Qt::CaseInsensitive));
    for (int page : {0, 1}) {
        const QString words = PanelTypeHelpDialog::instructionTitle(page) +
                              PanelTypeHelpDialog::instructionText(page);
        // Works in both directions: language 1 must show Chinese on each page, and any other
        // language must show none, so a text left untranslated fails its row.
        QCOMPARE(words.contains(han), language == 1);
    }
    PanelTypeHelpDialog pages(PanelTypeHelpDialog::Instructions, nullptr);
    pages.show();
    UiTest::saveToGallery(&pages, "testflow",
                          QString("PanelTypeHelpDialog_diluent_%1").arg(language));
    ModalDriver::pressButton(&pages, caption("PanelTypeHelpDialog", "下 一 步"));
    UiTest::saveToGallery(&pages, "testflow",
                          QString("PanelTypeHelpDialog_sample_%1").arg(language));
}

namespace {

QString testsText(const char* source)
{
    return caption("SelectTestsDialog", source);
}

// Presses the test button with this caption, paging forward to it.
bool pressTest(QWidget* dialog, const QString& name)
{
    auto* pages = dialog->findChild<QStackedWidget*>("stackedWidget");
    // Goes back until no previous-page button can be pressed, so that the search starts on the
    // first page wherever the dialog stands.
    while (ModalDriver::pressButton(dialog, testsText("上 一 页"))) {
    }
    for (int page = 0; page < pages->count(); ++page) {
        // True means that the button was found and pressed, not that the test is now chosen: a
        // press refused by the dialog gives true as well. The dialog stays on the page of the
        // button, which later checks of the page buttons rely on.
        if (ModalDriver::pressButton(dialog, name))
            return true;
        ModalDriver::pressButton(dialog, testsText("下 一 页"));
    }
    return false;
}

QString pictureOf(QWidget* dialog, const char* button)
{
    // The picture tells whether a test is chosen: its name ends in "_ok" when it is and in
    // "pushbuttonoption" when it is not.
    return dialog->findChild<VXLPushButton*>(button)->getPicName();
}

} // namespace

void TestChoosers::retestItemsTwoOfThirteen()
{
    SelectTestsDialog chooser(2, nullptr);
    ModalDriver driver;
    driver.expect("SelectTestsDialog", [](QWidget* w) {
        QVERIFY(ModalDriver::texts(w).contains(testsText("请任意选择两个项目:")));
        // The page buttons: no previous page on the first, no next on the last.
        QVERIFY(!shown(w, "pushButton_left") && shown(w, "pushButton_right"));
        QVERIFY(pressTest(w, "ALB") && pressTest(w, "TP"));
        UiTest::saveToGallery(w, "testflow", "SelectTestsDialog_twoChosen");
        // A third is refused until one is released.
        QVERIFY(pressTest(w, "GLU"));
        QCOMPARE(pictureOf(w, "pushButton_GLU"), QStringLiteral(":/images_43/pushbuttonoption"));
        // The search stopped on the page of GLU, which is neither the first nor the last, so both
        // page buttons must show.
        QVERIFY(shown(w, "pushButton_left") && shown(w, "pushButton_right"));
        // Pressing a chosen test again releases it. That leaves ALB alone and makes room for GLU,
        // which is why the final list is ALB, GLU and not ALB, TP.
        QVERIFY(pressTest(w, "TP"));
        QCOMPARE(pictureOf(w, "pushButton_TP"), QStringLiteral(":/images_43/pushbuttonoption"));
        QVERIFY(pressTest(w, "GLU"));
        QCOMPARE(pictureOf(w, "pushButton_GLU"), QStringLiteral(":/images_43/pushbuttonoption_ok"));
        ModalDriver::pressButton(w, testsText("下 一 页"));
        ModalDriver::pressButton(w, testsText("下 一 页"));
        QVERIFY(shown(w, "pushButton_left") && !shown(w, "pushButton_right"));
        UiTest::saveToGallery(w, "testflow", "SelectTestsDialog_lastPage");
        // The press is put off until this callback has returned, because it brings up the
        // confirmation box that the next expectation handles.
        QTimer::singleShot(0, w, [w] { ModalDriver::pressButton(w, testsText("下 一 步")); });
    });
    driver.expect("myMessageBox", [](QWidget* box) {
        QVERIFY(ModalDriver::texts(box).contains(testsText("确定检测%1 %2").arg("ALB", "GLU")));
        UiTest::saveToGallery(box, "testflow", "SelectTestsDialog_confirm");
        ModalDriver::pressButton(box, caption("myMessageBox", "是"));
    });
    QCOMPARE(chooser.exec(), int(QDialog::Accepted));
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    QCOMPARE(chooser.GetChkedTestList(), (QStringList{"ALB", "GLU"}));
}

void TestChoosers::retestItemsIncompleteChoice()
{
    SelectTestsDialog chooser(2, nullptr);
    ModalDriver driver;
    // Puts "next" in the event queue instead of pressing at once, so a callback can ask for it as
    // its last step and finish before the message box opens.
    const auto next = [&chooser] {
        QTimer::singleShot(
            0, &chooser, [&chooser] { ModalDriver::pressButton(&chooser, testsText("下 一 步")); });
    };
    driver.expect("SelectTestsDialog", [&](QWidget* w) {
        QVERIFY(pressTest(w, "P"));
        next();
    });
    // "是" goes on choosing; "否" gives up.
    driver.expect("myMessageBox", [&](QWidget* box) {
        QVERIFY(ModalDriver::texts(box).contains(testsText("请选择两个项目!")));
        UiTest::saveToGallery(box, "testflow", "SelectTestsDialog_chooseTwo");
        ModalDriver::pressButton(box, caption("myMessageBox", "是"));
        next();
    });
    driver.press("myMessageBox", caption("myMessageBox", "否"));
    QCOMPARE(chooser.exec(), int(QDialog::Rejected));
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    // Giving up does not clear the choice: P is still listed after Rejected, so the result has to
    // be looked at before the list is used.
    QCOMPARE(chooser.GetChkedTestList(), QStringList{"P"});
}

void TestChoosers::retestItemsThreeInChosenOrder()
{
    UiTest::setLanguage(2);
    SelectTestsDialog chooser(3, nullptr);
    ModalDriver driver;
    const auto next = [&chooser] {
        QTimer::singleShot(
            0, &chooser, [&chooser] { ModalDriver::pressButton(&chooser, testsText("下 一 步")); });
    };
    driver.expect("SelectTestsDialog", [&](QWidget* w) {
        QVERIFY(ModalDriver::texts(w).contains(testsText("请任意选择三个项目:")));
        // The order is chosen to differ from any sorted one: by name it would be ALB, Ca, TBIL.
        // The confirmation text and the final list must both keep TBIL, Ca, ALB.
        QVERIFY(pressTest(w, "TBIL") && pressTest(w, "Ca") && pressTest(w, "ALB"));
        UiTest::saveToGallery(w, "testflow", "SelectTestsDialog_en");
        next();
    });
    // "否" keeps the choice open as it was.
    driver.expect("myMessageBox", [&](QWidget* box) {
        QVERIFY(ModalDriver::texts(box).contains(
            testsText("确定检测%1 %2 %3").arg("TBIL", "Ca", "ALB")));
        UiTest::saveToGallery(box, "testflow", "SelectTestsDialog_confirmThree_en");
        ModalDriver::pressButton(box, caption("myMessageBox", "否"));
        next();
    });
    // "是" accepts here, while in the box about too few tests the same answer goes back to
    // choosing; the two boxes give their answers different meanings.
    driver.press("myMessageBox", caption("myMessageBox", "是"));
    QCOMPARE(chooser.exec(), int(QDialog::Accepted));
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    QCOMPARE(chooser.GetChkedTestList(), (QStringList{"TBIL", "Ca", "ALB"}));
}

void TestChoosers::retestUreaCaptionSendsBun()
{
    for (int bun : {0, 1}) {
        // Set before the chooser is built, so that the new dialog comes up with the caption for
        // this setting.
        DeviceSettingIni::Instance()->setBUN(bun);
        SelectTestsDialog chooser(2, nullptr);
        chooser.show();
        const QString shownName = bun == 1 ? QStringLiteral("UREA") : QStringLiteral("BUN");
        QCOMPARE(chooser.findChild<VXLPushButton*>("pushButton_BUN")->text(), shownName);
        QVERIFY(pressTest(&chooser, shownName));
        // Only the caption changes between BUN and UREA. The button's object name and the key
        // handed on stay BUN, so whatever takes the list needs no knowledge of the setting.
        QCOMPARE(chooser.GetChkedTestList(), QStringList{"BUN"});
    }
}

// The .moc include after this line is needed because a Q_OBJECT class is defined in a source file:
// it brings in the class's meta-object code, and has to follow the class definition.
QTEST_MAIN(TestChoosers)
#include "tst_choosers.moc"
