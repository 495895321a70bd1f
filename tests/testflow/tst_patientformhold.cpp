// A run that ends while the patient form is open: its report waits for the
// form, then comes once; with the form closed it comes at once.
#include "screens/patientformhold.h"

#include <QDialog>
#include <QPointer>
#include <QtTest>

#include <memory>

class TestPatientFormHold : public QObject
{
    Q_OBJECT

private slots:
    void reportWaitsForTheOpenForm_data();
    void reportWaitsForTheOpenForm();
    void noReportOnceItsScreenIsGone();
};

void TestPatientFormHold::reportWaitsForTheOpenForm_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::newRow("form confirmed") << true;
    QTest::newRow("form left") << false;
}

void TestPatientFormHold::reportWaitsForTheOpenForm()
{
    QFETCH(bool, accepted);
    QObject screen;
    QDialog form;
    form.show();
    int reports = 0;
    const auto report = [&] { ++reports; };
    QVERIFY(PatientFormHold::deferWhileOpen(&form, &screen, report));
    QCoreApplication::processEvents();
    QCOMPARE(reports, 0);
    accepted ? form.accept() : form.reject();
    QTRY_COMPARE(reports, 1);
    // The form closed: a later report is not held, and the first stays one.
    QVERIFY(!PatientFormHold::deferWhileOpen(&form, &screen, report));
    QVERIFY(!PatientFormHold::deferWhileOpen(nullptr, &screen, report));
    QCoreApplication::processEvents();
    QCOMPARE(reports, 1);
}

void TestPatientFormHold::noReportOnceItsScreenIsGone()
{
    auto screen = std::make_unique<QObject>();
    QDialog form;
    form.show();
    int reports = 0;
    QVERIFY(PatientFormHold::deferWhileOpen(&form, screen.get(), [&] { ++reports; }));
    screen.reset();
    form.accept();
    // Whatever the close queued has run.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(reports, 0);
}

QTEST_MAIN(TestPatientFormHold)
#include "tst_patientformhold.moc"
