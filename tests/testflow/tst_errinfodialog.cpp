// The error lookup: a typed code's explanation, twice without leaving the
// screen, and a code the explanation dialog does not know.
#include "modaldriver.h"
#include "testroot.h"
#include "uitest.h"

#include "testflow/ui/errinfodialog.h"
#include "widgets/vxlpushbutton.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

// Both tests work on the real dialog. The first goes through exec() with the driver pressing the
// buttons; the second only inspects the form and takes its picture.
class TestErrInfoDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void lookUpTwice();
    void formAndGallery_data();
    void formAndGallery();

private:
    std::unique_ptr<TestRoot> m_root;
};

void TestErrInfoDialog::init()
{
    // A fresh root for each row, with the language set back to 1 after a row that used 2.
    // lookUpTwice() relies on that, as it compares Chinese titles.
    m_root = std::make_unique<TestRoot>();
    UiTest::setLanguage(1);
}

void TestErrInfoDialog::lookUpTwice()
{
    ErrInfoDialog lookup;
    QStringList titles;
    QString codeAfterwards;
    // Shared by both expected tips. Titles are collected in the order the tips open, so the
    // comparison below also checks that order.
    const auto readTip = [&](QWidget* tip) {
        titles << tip->findChild<QLabel*>(QStringLiteral("label_title"))->text();
        ModalDriver::pressButton(tip, QStringLiteral("是"));
    };
    ModalDriver driver;
    driver
        .expect(QStringLiteral("ErrInfoDialog"),
                [&](QWidget* screen) {
                    auto* code = screen->findChild<QLineEdit*>(QStringLiteral("lineEdit_Code"));
                    for (const char* typed : {"0215", "12345"}) {
                        code->setText(QString::fromLatin1(typed));
                        ModalDriver::pressButton(screen, QStringLiteral("错误提示"));
                    }
                    // Read after both lookups: the typed code must still stand in the field,
                    // neither cleared nor changed by the tip.
                    codeAfterwards = code->text();
                    ModalDriver::pressButton(screen, QStringLiteral("返回"));
                })
        .expect(QStringLiteral("TipDialog"), readTip)
        .expect(QStringLiteral("TipDialog"), readTip);
    // "返回" leaves the screen as a rejection, however many codes were looked up.
    QCOMPARE(lookup.exec(), int(QDialog::Rejected));
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    QCOMPARE(titles, QStringList({"故障码：0215", "故障码：12345"}));
    QCOMPARE(codeAfterwards, QStringLiteral("12345"));
}

void TestErrInfoDialog::formAndGallery_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("zh") << 1;
    QTest::newRow("en") << 2;
}

void TestErrInfoDialog::formAndGallery()
{
    QFETCH(int, language);
    // Set before the dialog is built, so that its texts are made in the row's language.
    UiTest::setLanguage(language);
    ErrInfoDialog lookup;
    auto* code = lookup.findChild<QLineEdit*>(QStringLiteral("lineEdit_Code"));
    // The same numbers hold for both languages, so a longer English text must not move or resize
    // the form.
    QCOMPARE(code->geometry(), QRect(100, 90, 371, 31));
    QCOMPARE(code->font().pointSize(), 16);
    // Checks each button of this class in the form, including ones added later.
    for (VXLPushButton* button : lookup.findChildren<VXLPushButton*>())
        QCOMPARE(button->size(), QSize(112, 63));
    code->setText(QStringLiteral("0214"));
    UiTest::saveToGallery(&lookup, QStringLiteral("testflow"),
                          language == 1 ? QStringLiteral("ErrInfoDialog_zh")
                                        : QStringLiteral("ErrInfoDialog_en"));
}

QTEST_MAIN(TestErrInfoDialog)
#include "tst_errinfodialog.moc"
