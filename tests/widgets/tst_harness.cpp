// The screen-test harness itself: a nested chain of exec() calls is driven
// step by step, and a dialog that never comes fails the step without hanging.
#include "modaldriver.h"
#include "testroot.h"
#include "uitest.h"

#include "widgets/basestyledialog.h"
#include "widgets/vxlpushbutton.h"

#include <QtTest>

namespace {

// A screen with one button that opens a second screen modally.
class ChainDialog : public BaseStyleDialog
{
public:
    explicit ChainDialog(const QString& caption, std::function<void()> onPress)
    {
        auto* b = new VXLPushButton(this);
        b->setPicName(QStringLiteral(":/images_43/menu"));
        b->setText(caption);
        b->move(361, 4);
        connect(b, &VXLPushButton::clicked, this, [onPress] { onPress(); });
    }
};

} // namespace

class TestHarness : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void drivesNestedDialogs();
    void missingDialogFailsWithoutHanging();
    void dialogOpenedAfterGivingUpIsEndedToo();
    void unexpectedDialogAfterTheLastStepFails();

private:
    std::unique_ptr<TestRoot> m_root;
};

void TestHarness::initTestCase()
{
    m_root = std::make_unique<TestRoot>();
    UiTest::setLanguage(1);
}

void TestHarness::drivesNestedDialogs()
{
    int innerResult = -1;
    ChainDialog inner(QStringLiteral("内"), [&] {});
    ChainDialog* outerPtr = nullptr;
    ChainDialog outer(QStringLiteral("外"), [&] {
        innerResult = inner.exec();
        outerPtr->done(7);
    });
    outerPtr = &outer;
    QObject::connect(inner.findChild<VXLPushButton*>(), &VXLPushButton::clicked, &inner,
                     &QDialog::accept);

    ModalDriver driver;
    driver.press(QStringLiteral("BaseStyleDialog"), QStringLiteral("外"))
        .press(QStringLiteral("BaseStyleDialog"), QStringLiteral("内"));
    // The outer dialog is the only one first; after its button the inner one opens over it.
    QCOMPARE(outer.exec(), 7);
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    QCOMPARE(innerResult, int(QDialog::Accepted));
    QCOMPARE(driver.seen().size(), 2);
}

void TestHarness::missingDialogFailsWithoutHanging()
{
    ChainDialog only(QStringLiteral("是"), [] {});
    ModalDriver driver(300);
    driver.press(QStringLiteral("BaseStyleDialog"), QStringLiteral("否"));
    QCOMPARE(only.exec(), int(QDialog::Rejected));
    QVERIFY(!driver.failures().isEmpty());
    QVERIFY(driver.failures().first().contains(QStringLiteral("no button")));
}

// A road goes on after the driver gave up and rejected its dialog (a fault
// box's road opens a report): that next dialog must not hold the test.
void TestHarness::dialogOpenedAfterGivingUpIsEndedToo()
{
    ChainDialog first(QStringLiteral("是"), [] {});
    ModalDriver driver(300);
    driver.press(QStringLiteral("BaseStyleDialog"), QStringLiteral("否"));
    QCOMPARE(first.exec(), int(QDialog::Rejected));
    ChainDialog later(QStringLiteral("是"), [] {});
    // Without the driver the dialog would wait for a press: it is accepted
    // when the suite's bound runs out, so that a fault fails instead of hanging.
    QTimer::singleShot(TestWait::boundMs(), &later, &QDialog::accept);
    QCOMPARE(later.exec(), int(QDialog::Rejected));
    QVERIFY(!driver.failures().isEmpty());
}

QTEST_MAIN(TestHarness)
#include "tst_harness.moc"

// A road that opens one box more than the test expects holds waitDone()
// inside that box's exec(): the box is ended and named as a failure.
void TestHarness::unexpectedDialogAfterTheLastStepFails()
{
    ChainDialog extra(QStringLiteral("再"), [] {});
    // Without the driver the extra box would wait for a press: it is accepted
    // when the suite's bound runs out, and the case fails on the result.
    QTimer::singleShot(TestWait::boundMs(), &extra, &QDialog::accept);
    int extraResult = -1;
    ChainDialog expected(QStringLiteral("是"), [&] { extraResult = extra.exec(); });
    QObject::connect(expected.findChild<VXLPushButton*>(), &VXLPushButton::clicked, &expected,
                     &QDialog::accept);
    ModalDriver driver;
    driver.press(QStringLiteral("BaseStyleDialog"), QStringLiteral("是"));
    QTimer::singleShot(0, &expected, [&expected] { expected.exec(); });
    QVERIFY(!driver.waitDone());
    QCOMPARE(extraResult, int(QDialog::Rejected));
    QVERIFY2(driver.failures().join('\n').contains(QStringLiteral("unexpected")),
             qPrintable(driver.failures().join('\n')));
}
