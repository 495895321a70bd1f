// The patient form of a running biochemistry test on the simulated
// instrument: what a confirmed form writes into the patient record, the
// age in days, the pickers it opens, the first reader present feeding the
// ID (with the beep of the camera and the engine), and the cancel of the
// run through the cancel wait.
#include "flowbench.h"
#include "modaldriver.h"
#include "waituntil.h"

#include "../instrument/fpgafixture.h"
#include "instrument/scanrouting.h"
#include "run/projectinfo.h"
#include "run/projectthread.h"
#include "run/testactivity.h"
#include "screens/patientinformationdialog.h"
#include "sim/simqrcamera.h"
#include "testflow/runend.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSemaphore>
#include <QtTest>

#include <memory>

namespace {

QString caption(const char* source)
{
    return QCoreApplication::translate("PatientInformationDialog", source);
}

QLineEdit* field(QWidget* form, const char* name)
{
    return form->findChild<QLineEdit*>(name);
}

bool upShown(QWidget* form)
{
    return ModalDriver::findButton(form, caption("上 一 步")) != nullptr;
}

const quint32 kBeepOn = spiWord(0x00, 0x0F, 0x00, 0x01);
const quint32 kBeepOff = spiWord(0x00, 0x0F, 0x00, 0x00);

} // namespace

class TestPatientForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void confirmedFormWritesThePatient_data();
    void confirmedFormWritesThePatient();
    void ageIsAskedForBeforeTheSecondPage();
    void englishForm();
    void readerFeedsTheId_data();
    void readerFeedsTheId();
    void cancelStopsTheRun();

private:
    std::unique_ptr<FlowBench> m_bench;
    ProjectInfo m_panel;
    // The run the forms offer to cancel; it never starts.
    std::unique_ptr<BiochemistryEnd> m_run;
    PatientInfo m_patient;
    // Lets a run held at its start go on.
    QSemaphore m_runHeld;
};

void TestPatientForm::init()
{
    m_bench = std::make_unique<FlowBench>();
    QVERIFY(m_bench->started);
    // The name fields' pinyin keyboard reads the dictionary.
    QVERIFY(TestRoot::writeFile(m_bench->root.app(QStringLiteral("pinyin/ziku")),
                                TestRoot::readFile(UiTest::builtFile("pinyin/ziku"))));
    m_run = std::make_unique<BiochemistryEnd>(m_panel, QStringList(), PatientTest, TestSession());
    m_patient.clear();
    ScanRouting::reset();
}

void TestPatientForm::cleanup()
{
    // A run still held is let go, so that it can end.
    m_runHeld.release();
    m_run.reset();
    ProjectThread::setRemoteControlProbe(nullptr);
    m_runHeld.tryAcquire(m_runHeld.available());
    m_bench.reset();
}

void TestPatientForm::confirmedFormWritesThePatient_data()
{
    QTest::addColumn<QString>("age");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("sexButton");
    QTest::addColumn<QString>("sex");
    QTest::newRow("2 years, male") << "2" << 0 << 730 << "雄  性"
                                   << "male";
    QTest::newRow("3 months, unknown sex") << "3" << 1 << 90 << "未  知"
                                           << "";
    QTest::newRow("10 days, no sex chosen") << "10" << 2 << 10 << ""
                                            << "";
    QTest::newRow("letters count 0") << "ab" << 0 << 0 << "中  性"
                                     << "neuter";
}

void TestPatientForm::confirmedFormWritesThePatient()
{
    QFETCH(QString, age);
    QFETCH(int, unit);
    QFETCH(int, days);
    QFETCH(QString, sexButton);
    QFETCH(QString, sex);
    // No reader at all: the ID is typed and the reader kind stays 0.
    QVERIFY(m_bench->sim("unplug scanner").startsWith("ok"));
    const QStringList species = ReferenceRangeInterface::Instance()->getSpecies();
    QVERIFY(species.size() >= 2);
    m_patient.setSpecies(species.first());
    m_patient.setSwatchType(QStringLiteral("Serum"));
    PatientInformationDialog form(*m_run, m_patient, nullptr);
    QVERIFY(ScanRouting::patientIds());
    QCOMPARE(ScanRouting::reader(), ScanRouting::NoReader);
    const bool gallery = QTest::currentDataTag() == QByteArray("2 years, male");
    ModalDriver driver;
    // Each picker opens inside the form's action, which goes on once it closed.
    driver.expect("PatientInformationDialog", [&](QWidget* w) {
        QVERIFY(!upShown(w));
        const QString shownSpecies = ReferenceRangeInterface::getSpeciesShowName(species.first());
        QVERIFY(ModalDriver::texts(w).contains(shownSpecies));
        field(w, "lineEdit_petname")->setText(QStringLiteral("Rex"));
        field(w, "lineEdit_age")->setText(age);
        w->findChild<QComboBox*>("comboBox")->setCurrentIndex(unit);
        field(w, "lineEdit_id")->setText(QStringLiteral("P-17"));
        QVERIFY(ModalDriver::pressButton(w, shownSpecies));
        if (gallery)
            UiTest::saveToGallery(w, "testflow", "PatientInformationDialog_page1");
        ModalDriver::pressButton(w, caption("下 一 步"));
        QVERIFY(upShown(w));
        field(w, "lineEdit_mastername")->setText(QStringLiteral("Ann"));
        if (!sexButton.isEmpty()) {
            ModalDriver::tap(w->findChild<QWidget*>("pushButton_sex"), QPoint(100, 20));
            if (gallery)
                UiTest::saveToGallery(w, "testflow", "PatientInformationDialog_page2");
        }
        ModalDriver::pressButton(w, caption("下 一 步"));
    });
    // The species picker lists the store's species, last key first.
    driver.press("ImmSelectSpeciesDialog",
                 ReferenceRangeInterface::getSpeciesShowName(species.last()));
    if (!sexButton.isEmpty())
        driver.press("SelectSexDialog",
                     QCoreApplication::translate("SelectSexDialog", qPrintable(sexButton)));
    QCOMPARE(form.exec(), int(QDialog::Accepted));
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    const PatientInfo& patient = m_patient;
    QCOMPARE(patient.getAge(), days);
    QCOMPARE(patient.getSex(), sex);
    QCOMPARE(patient.getSpecies(), species.last());
    QCOMPARE(patient.getPetName(), QStringLiteral("Rex"));
    QCOMPARE(patient.getMasterName(), QStringLiteral("Ann"));
    QCOMPARE(patient.getID(), QStringLiteral("P-17"));
    // The sample type of the earlier chooser stays.
    QCOMPARE(patient.getSwatchType(), QStringLiteral("Serum"));
    QVERIFY(!ScanRouting::patientIds());
}

void TestPatientForm::ageIsAskedForBeforeTheSecondPage()
{
    PatientInformationDialog form(*m_run, m_patient, nullptr);
    ModalDriver driver;
    driver.expect("PatientInformationDialog", [](QWidget* w) {
        ModalDriver::pressButton(w, caption("下 一 步"));
        // Still the first page once the message is confirmed.
        QVERIFY(!upShown(w));
        QVERIFY(field(w, "lineEdit_age")->isVisible());
        static_cast<QDialog*>(w)->reject();
    });
    driver.expect("myMessageBox", [](QWidget* box) {
        QVERIFY(ModalDriver::texts(box).contains(caption("请输入宠物年龄")));
        UiTest::saveToGallery(box, "testflow", "PatientInformationDialog_noAge");
        ModalDriver::pressButton(box, QCoreApplication::translate("myMessageBox", "是"));
    });
    QCOMPARE(form.exec(), int(QDialog::Rejected));
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    // The record is written only by a confirmation.
    QCOMPARE(m_patient.getAge(), -1);
}

void TestPatientForm::englishForm()
{
    UiTest::setLanguage(2);
    PatientInformationDialog form(*m_run, m_patient, nullptr);
    form.show();
    UiTest::saveToGallery(&form, "testflow", "PatientInformationDialog_page1_en");
    field(&form, "lineEdit_age")->setText(QStringLiteral("4"));
    QVERIFY(ModalDriver::pressButton(&form, caption("下 一 步")));
    QMetaObject::invokeMethod(&form, "setsex", Q_ARG(QString, QString()));
    UiTest::saveToGallery(&form, "testflow", "PatientInformationDialog_page2_en");
    QVERIFY(ModalDriver::texts(&form).contains(caption("未知")));
    UiTest::setLanguage(1);
}

void TestPatientForm::readerFeedsTheId_data()
{
    QTest::addColumn<QStringList>("plugged");
    QTest::addColumn<int>("scannerType");
    QTest::addColumn<int>("volume");
    QTest::addColumn<bool>("beeps");
    QTest::newRow("scanner") << QStringList{"scanner"} << 1 << 1 << false;
    QTest::newRow("scanner before camera") << QStringList{"scanner", "camera"} << 1 << 1 << false;
    QTest::newRow("camera") << QStringList{"camera"} << 2 << 1 << true;
    QTest::newRow("camera, volume 0") << QStringList{"camera"} << 2 << 0 << false;
    QTest::newRow("engine") << QStringList{"engine1"} << 3 << 1 << true;
}

void TestPatientForm::readerFeedsTheId()
{
    QFETCH(QStringList, plugged);
    QFETCH(int, scannerType);
    QFETCH(int, volume);
    QFETCH(bool, beeps);
    if (!plugged.contains("scanner"))
        QVERIFY(m_bench->sim("unplug scanner").startsWith("ok"));
    if (plugged.contains("camera")) {
        QVERIFY(m_bench->sim("plug camera") == "ok");
        QVERIFY(QRCtrl::InitQRCtrl() >= 1);
    }
    if (plugged.contains("engine1")) {
        QVERIFY(m_bench->sim("plug engine1") == "ok");
        QVERIFY(ScanEngineCtl::Instance()->CommCanOpend());
    }
    DeviceSettingIni::Instance()->setVolume(volume);
    m_bench->simulator.fpga()->clearLog();
    const QByteArray via = scannerType == 1 ? "scanner" : scannerType == 2 ? "camera" : "engine";
    // The camera and the engine read when the form arms them: their reading waits.
    if (scannerType != 1)
        QVERIFY(m_bench->simulator.peripherals()->deliver(
            via, SimPeripherals::reading("id", "0012345")));
    auto* form = new PatientInformationDialog(*m_run, m_patient, nullptr);
    QCOMPARE(int(ScanRouting::reader()), scannerType);
    QVERIFY(ScanRouting::patientIds());
    if (scannerType == 1)
        QVERIFY(m_bench->simulator.peripherals()->deliver(
            via, SimPeripherals::reading("id", "0012345")));
    QLineEdit* id = field(form, "lineEdit_id");
    WAIT_COMPARE(id->text(), QStringLiteral("0012345"));
    // A beep starts before the reading is shown, so none starts after it;
    // one that started ends with its off word.
    if (beeps)
        WAIT_VERIFY(m_bench->simulator.fpga()->writtenWords().contains(kBeepOff));
    const QList<quint32> words = m_bench->simulator.fpga()->writtenWords();
    QCOMPARE(words.count(kBeepOn), beeps ? 1 : 0);
    QCOMPARE(words.count(kBeepOff), beeps ? 1 : 0);
    if (beeps)
        QVERIFY(words.indexOf(kBeepOn) < words.indexOf(kBeepOff));
    if (plugged.contains("camera") && scannerType == 1) {
        // The camera was never armed: its reading stays unread. The bridge
        // answers each write, so a trigger the form sent is counted by now.
        QVERIFY(m_bench->simulator.peripherals()->deliver("camera",
                                                          SimPeripherals::reading("id", "777")));
        QCOMPARE(m_bench->simulator.peripherals()->camera()->triggerCount(), 0);
        QCOMPARE(id->text(), QStringLiteral("0012345"));
    }
    // The confirmed form stops its reader and the readers decode discs again.
    field(form, "lineEdit_age")->setText(QStringLiteral("1"));
    QVERIFY(ModalDriver::pressButton(form, caption("下 一 步")));
    QVERIFY(ModalDriver::pressButton(form, caption("下 一 步")));
    QCOMPARE(form->result(), int(QDialog::Accepted));
    QVERIFY(!ScanRouting::patientIds());
    QCOMPARE(m_patient.getID(), QStringLiteral("0012345"));
    if (scannerType == 1)
        QVERIFY(!BarCodeCtl::Instance()->isOpen());
    if (scannerType == 3)
        QVERIFY(!ScanEngineCtl::Instance()->isRunning());
    delete form;
}

void TestPatientForm::cancelStopsTheRun()
{
    QVERIFY(m_bench->sim("unplug scanner").startsWith("ok"));
    // A whole panel: its run takes far longer than the test unless stopped.
    QString path = ProjectInfo::kResourceFolder + "gangongjiancha" + ProjectInfo::kScriptSuffix;
    QVERIFY(m_panel.loadFile(path));
    m_bench->simulator.disc()->setInserted(true);
    TestActivity::setBiochemistry(true);
    // The run's first step asks whether it runs under remote control: there
    // it waits until the test has seen the cancel wait, so the stop request
    // is what ends it.
    ProjectThread::setRemoteControlProbe([this] {
        m_runHeld.acquire();
        return false;
    });
    // The form announces the confirmed cancel; the road has the run's end
    // cancel the run.
    BiochemistryEnd end(m_panel, {}, PatientTest, TestSession());
    ProjectThread& run = *end.worker();
    // A run still held when a check fails is let go before its end goes.
    const auto letGo = qScopeGuard([this] { m_runHeld.release(); });
    PatientInformationDialog form(end, m_patient, nullptr);
    connect(&form, &PatientInformationDialog::cancelConfirmed, &end, &RunEnd::cancel);
    ModalDriver driver;
    driver.expect("PatientInformationDialog", [&run](QWidget* w) {
        // Declined: nothing changes.
        ModalDriver::pressButton(w, caption("取 消 检 测"));
        QVERIFY(!run.cancelled());
        QVERIFY(ScanRouting::patientIds());
        // Confirmed: the cancel wait holds the form until the run has
        // stopped, and the form goes with the run.
        ModalDriver::pressButton(w, caption("取 消 检 测"));
        QVERIFY(!w->isVisible());
        QCOMPARE(static_cast<QDialog*>(w)->result(), int(QDialog::Rejected));
    });
    driver.press("myMessageBox", QCoreApplication::translate("myMessageBox", "否"));
    driver.press("myMessageBox", QCoreApplication::translate("myMessageBox", "是"));
    driver.expect("CheckCancelDialog", [&](QWidget* wait) {
        UiTest::saveToGallery(wait, "testflow", "PatientInformationDialog_cancelWait");
        const bool running = run.isRunning();
        m_runHeld.release();
        QVERIFY(run.cancelled());
        QVERIFY(running);
    });
    run.start();
    form.exec();
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    QVERIFY(run.isFinished());
    QVERIFY(!TestActivity::biochemistry());
}

QTEST_MAIN(TestPatientForm)
#include "tst_patientform.moc"
