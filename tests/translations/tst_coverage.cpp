// Every screen in every interface language: a translator that records each
// lookup sits above the language's catalogue while the screens are built and
// drawn. Each text a screen asks for must be in the catalogue with a
// translation (or be kept as written), no visible text of languages 2 to 13
// may show Chinese outside the untranslated list, buttons must not read
// alike where their Chinese captions differ, and translated texts must fit
// their labels, buttons and table cells. The screens of each
// language go on one contact sheet in the gallery for a person to look at.
//
// This program holds the settings, reference-range, shell, link and toolkit
// screens that need no instrument; tst_coverage_flows.cpp those that run
// against the simulated one (test flows, reports, records, exports, the
// home screen) with the boxes their presses raise.
#include "coverage.h"
#include "testroot.h"
#include "uitest.h"

#include "cloud/ui/networksetdialog.h"
#include "cloud/ui/wificonfiguredialog.h"
#include "factory/ui/netsetdialog.h"
#include "factory/ui/touchscreentestdialog.h"
#include "links/ui/inhubsettingdialog.h"
#include "links/ui/netlisdialog.h"
#include "records/ui/resultdialog.h"
#include "refrange/ui/allunitsetdialog.h"
#include "refrange/ui/bunsetdialog.h"
#include "refrange/ui/rrselectagedialog.h"
#include "refrange/ui/rrselectvarietydialog.h"
#include "refrange/ui/selectcommontypedialog.h"
#include "refrange/ui/singleunitsetdialog.h"
#include "refrange/ui/specialunitsetdialog.h"
#include "refrange/ui/speciesadddialog.h"
#include "refrange/ui/speciesdeldialog.h"
#include "refrange/ui/speciessetdialog.h"
#include "refrange/ui/unitsetdialog.h"
#include "report/ui/tipdialog.h"
#include "run/testsession.h"
#include "screens/immselectspeciesdialog.h"
#include "screens/selectsexdialog.h"
#include "screens/selectspeciesdialog.h"
#include "screens/shutdowndialog.h"
#include "service/ui/agingdialog.h"
#include "service/ui/chamberinoutagingdialog.h"
#include "service/ui/debugagingdialog.h"
#include "service/ui/debugdialog.h"
#include "service/ui/setdebugdialog.h"
#include "settings/ui/baudratedialog.h"
#include "settings/ui/checkcustomdialog.h"
#include "settings/ui/databasedialog.h"
#include "settings/ui/datetimeselectdialog.h"
#include "settings/ui/deviceinfodialog.h"
#include "settings/ui/inputpassworddialog.h"
#include "settings/ui/operatesetdialog.h"
#include "settings/ui/organizationcustomdialog.h"
#include "settings/ui/paneltypehelpdialog.h"
#include "settings/ui/passwordsettdialog.h"
#include "settings/ui/privacydialog.h"
#include "settings/ui/sampletypeselectdialog.h"
#include "settings/ui/selectlanguagedialog.h"
#include "settings/ui/setlanguagedialog.h"
#include "settings/ui/settinguserinfodialog.h"
#include "settings/ui/showuserinfodialog.h"
#include "settings/ui/soundsetdialog.h"
#include "settings/ui/systemsettingdialog.h"
#include "settings/ui/testlanguagecustomdialog.h"
#include "settings/ui/userverificationdialog.h"
#include "shell/ui/dialogreboottip.h"
#include "testflow/ui/errinfodialog.h"
#include "testflow/ui/selectcontroltypedialog.h"
#include "testflow/ui/selecttestsdialog.h"
#include "testflow/ui/setcompensatedialog.h"
#include "update/ui/immdeviceinfodialog.h"
#include "widgets/englishquenorpinyin.h"
#include "widgets/helpdialog.h"
#include "widgets/numberinputpanel.h"
#include "widgets/numberkeyboardwidget.h"
#include "widgets/quenorpinyin.h"
#include "widgets/tscalibratedialog.h"

#include <QLineEdit>
#include <QTranslator>
#include <QtTest>

using namespace Coverage;

// The session the road's screens write their choices into; nothing reads it here.
static TestSession& scratchSession()
{
    // Constructed on the first call, which comes when a screen that needs it is made, and kept
    // until the program ends, so it outlives each dialog given a reference to it or to its
    // patient. The same object serves every language: a choice a dialog leaves in it is still
    // there when the next language builds its screens.
    static TestSession session;
    return session;
}

// Qt Test finds the private slots through the meta-object and runs them by name, so a new test has
// to be declared in that section to run at all.
class TestScreenCoverage : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot once, ahead of the test function; if a check fails in it, the test
    // function is not run.
    void initTestCase();
    // One function for all languages, because the check for buttons that read alike compares each
    // translation with counts taken in language 1 during the same run. Split by language, the
    // later runs would have no such baseline.
    void everyLookupIsTranslatedAndNoChineseShows();

private:
    // A member rather than a local of initTestCase(), so that it still exists while the screens
    // are built.
    TestRoot m_root;
};

void TestScreenCoverage::initTestCase()
{
    // Copies the built file to the place m_root gives for it. This has to happen before the first
    // screen is constructed, so it is done here and not in the test.
    QVERIFY(TestRoot::writeFile(m_root.app("pinyin/ziku"),
                                TestRoot::readFile(UiTest::builtFile("pinyin/ziku"))));
}

void TestScreenCoverage::everyLookupIsTranslatedAndNoChineseShows()
{
    // Declared ahead of the table, like the line edit below, because the factories capture both by
    // reference and run only later, inside check().
    QTranslator hubTranslator;
    QLineEdit edit;
    // Each factory runs once per language and checkLanguage() deletes what it returns, so it must
    // hand out a new heap object every time. The name is also the key under which the repeated
    // captions of language 1 are stored: two entries with one name would overwrite each other's
    // count, hence the suffixes where a class appears twice. Table order is contact sheet order,
    // five to a row: if no box is raised before it, DatabaseDialog at index 6 lands in column 6 %
    // 5 = 1, row 6 / 5 = 1.
    QList<Screen> screens{
        screen<AgingDialog>("AgingDialog"),
        screen<AllUnitSetDialog>("AllUnitSetDialog"),
        screen<BaudrateDialog>("BaudrateDialog"),
        screen<BunSetDialog>("BunSetDialog"),
        screen<ChamberInOutAgingDialog>("ChamberInOutAgingDialog"),
        screen<CheckCustomDialog>("CheckCustomDialog"),
        screen<DatabaseDialog>("DatabaseDialog"),
        screen<DateTimeSelectDialog>("DateTimeSelectDialog"),
        screen<DebugAgingDialog>("DebugAgingDialog"),
        screen<DebugDialog>("DebugDialog"),
        screen<DeviceInfoDialog>("DeviceInfoDialog"),
        screen<DialogRebootTip>("DialogRebootTip"),
        screen<ErrInfoDialog>("ErrInfoDialog"),
        screen<HelpDialog>("HelpDialog"),
        screen<ImmDeviceInfoDialog>("ImmDeviceInfoDialog"),
        screen<InHubSettingDialog>("InHubSettingDialog"),
        screen<InputPasswordDialog>("InputPasswordDialog"),
        screen<NetworkSetDialog>("NetworkSetDialog"),
        screen<OperateSetDialog>("OperateSetDialog"),
        screen<OrganizationCustomDialog>("OrganizationCustomDialog"),
        screen<PassWordSettDialog>("PassWordSettDialog"),
        screen<PrivacyDialog>("PrivacyDialog"),
        screen<RRSelectVarietyDialog>("RRSelectVarietyDialog"),
        screen<ResultDialog>("ResultDialog"),
        screen<SampleTypeSelectDialog>("SampleTypeSelectDialog"),
        screen<SelectCommonTypeDialog>("SelectCommonTypeDialog"),
        screen<SelectLanguageDialog>("SelectLanguageDialog"),
        screen<SetCompensateDialog>("SetCompensateDialog"),
        screen<SetDebugDialog>("SetDebugDialog"),
        screen<SettingUserInfoDialog>("SettingUserInfoDialog"),
        screen<ShowUserInfoDialog>("ShowUserInfoDialog"),
        screen<ShutDownDialog>("ShutDownDialog"),
        screen<SingleUnitSetDialog>("SingleUnitSetDialog"),
        screen<SoundSetDialog>("SoundSetDialog"),
        screen<SpeciesAddDialog>("SpeciesAddDialog"),
        screen<SpeciesDelDialog>("SpeciesDelDialog"),
        screen<SpeciesSetDialog>("SpeciesSetDialog"),
        screen<TouchScreenTestDialog>("TouchScreenTestDialog"),
        screen<UnitSetDialog>("UnitSetDialog"),
        screen<UserVerificationDialog>("UserVerificationDialog"),
        screen<WiFiConfigureDialog>("WiFiConfigureDialog"),
        screen<netlisDialog>("netlisDialog"),
        screen<netsetDialog>("netsetDialog"),
        screen<testLanguageCustomDialog>("testLanguageCustomDialog"),
        made("PanelTypeHelpDialog film", [] { return new PanelTypeHelpDialog(0, nullptr); }),
        made("PanelTypeHelpDialog pages", [] { return new PanelTypeHelpDialog(1, nullptr); }),
        made("PanelTypeHelpDialog centrifuge", [] { return new PanelTypeHelpDialog(2, nullptr); }),
        made("SelectTestsDialog two", [] { return new SelectTestsDialog(2, nullptr); }),
        made("SelectTestsDialog three", [] { return new SelectTestsDialog(3, nullptr); }),
        made("SpecialUnitSetDialog enzymes", [] { return new SpecialUnitSetDialog(1); }),
        made("SpecialUnitSetDialog uric acid", [] { return new SpecialUnitSetDialog(2); }),
        made("TipDialog fault", [] { return new TipDialog(QStringLiteral("0231"), 0); }),
        made("TipDialog fault brief", [] { return new TipDialog(QStringLiteral("0238"), 1); }),
        made("TipDialog cancel", [] { return new TipDialog(QStringLiteral("Cancel"), 0); }),
        made("TipDialog sponge", [] { return new TipDialog(QStringLiteral("Sponge"), 0); }),
        made("SelectSexDialog", [] { return new SelectSexDialog(nullptr); }),
        made("SelectSpeciesDialog",
             [] { return new SelectSpeciesDialog(scratchSession().patient, nullptr); }),
        made("SelectControlTypeDialog",
             [] { return new SelectControlTypeDialog(scratchSession(), nullptr); }),
        made("ImmSelectSpeciesDialog", [] { return new ImmSelectSpeciesDialog(0, nullptr); }),
        made("ImmSelectSpeciesDialog quick", [] { return new ImmSelectSpeciesDialog(1, nullptr); }),
        made("TsCalibrateDialog", [] { return new TsCalibrateDialog(false); }),
        // The keyboards the forms raise.
        screen<QuenorPinyin>("QuenorPinyin"),
        screen<EnglishQuenorPinyin>("EnglishQuenorPinyin"),
        screen<NumberInputPanel>("NumberInputPanel"),
        made("NumberKeyBoardWidget", [&edit] { return new NumberKeyBoardWidget(edit, 4); }),
        made("RRSelectAgeDialog",
             [] { return new RRSelectAgeDialog(QStringLiteral("狗"), QStringLiteral("狗")); }),
        {QStringLiteral("SetLanguageDialog"),
         [&hubTranslator] { return static_cast<QWidget*>(new SetLanguageDialog(&hubTranslator)); },
         {}},
        {QStringLiteral("SystemSettingDialog"),
         [&hubTranslator] {
             // Receives the same translator object as SetLanguageDialog, in every language, so
             // anything a dialog changes in it carries over to the next one.
             return static_cast<QWidget*>(new SystemSettingDialog(&hubTranslator));
         },
         {}},
    };
    // Language 1 runs first and sets the baseline: five captions with four distinct ones count as
    // 5 - 4 = 1 repeat. If a later language leaves three distinct, 2 > 1 and the screen is
    // reported. The interface language is back at 1 on return.
    const Findings findings = Coverage::check(screens, QString());
    // Must come before the checks: QVERIFY2 leaves the function at the first failure, and its
    // message refers to this list. Both kinds of finding are printed, so overflows show even when
    // the first check fails.
    Coverage::print(findings);
    // Holds at most one entry per language and kind of fault, with duplicates removed before
    // counting. Language 1 can only add texts missing from its catalogue, as the other kinds are
    // collected for translations alone.
    QVERIFY2(findings.failed.isEmpty(),
             "texts not extracted, untranslated or misread (listed above)");
    // For a label 100 pixels wide, a needed width of 101 passes and 102 fails. Height is compared
    // in whole lines: with a line spacing of 20, a needed height of 45 gives (45 + 10) / 20 = 2
    // lines, too many for a box 38 high, which holds 38 / 20 = 1. Table cells get no such
    // tolerance.
    QVERIFY2(findings.tooLong.isEmpty(), "texts overflow their widgets (listed above)");
}

// Creates the application object before the test object, which the widgets need. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestScreenCoverage)
#include "tst_coverage.moc"
