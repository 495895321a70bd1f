// The common base of the screens: its background picture, set by a style
// sheet or painted by the screen, looks the same either way, and a painted
// one leaves the screen's children out of the style-sheet style.
#include "testroot.h"
#include "uitest.h"

#include "widgets/basestyledialog.h"
#include "widgets/fonts.h"
#include "widgets/vxlpushbutton.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QtTest>

#include <memory>

namespace {

const QColor kBeneath(255, 0, 255);

// A screen as the screens build theirs: a key, a caption and an entry field,
// each with the font it shows.
class SampleScreen : public BaseStyleDialog
{
public:
    explicit SampleScreen(bool painted, QWidget* parent = nullptr)
        : BaseStyleDialog(parent, painted ? Background::Painted : Background::StyleSheet)
    {
        auto* key = new VXLPushButton(this);
        key->setObjectName(QStringLiteral("pushButton_back"));
        key->setPicName(QStringLiteral(":/images_43/menu"));
        key->setText(QStringLiteral("返 回"));
        key->setFont(Fonts::languageFont(19), false);
        key->move(7, 4);
        auto* caption = new QLabel(QStringLiteral("IR电流"), this);
        caption->setFont(Fonts::languageFont(15));
        caption->setGeometry(20, 120, 120, 30);
        auto* field = new QLineEdit(QStringLiteral("123"), this);
        field->setFont(Fonts::font(QStringLiteral("Noto Sans"), 15));
        field->setGeometry(150, 120, 100, 30);
    }
};

// The screen a screen opens over, in a colour no screen has.
class Beneath : public QWidget
{
public:
    Beneath() { resize(480, 272); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), kBeneath); }
};

bool underStyleSheet(const QWidget* widget)
{
    return widget->style()->inherits("QStyleSheetStyle");
}

QImage shown(QWidget* widget)
{
    widget->show();
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestBaseStyleDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_root = std::make_unique<TestRoot>();
        UiTest::setLanguage(1);
    }

    // On its own and inside a parent's window, where the screen beneath
    // must not show through.
    void aPaintedBackgroundLooksAsTheSheetsDid_data()
    {
        QTest::addColumn<bool>("inParent");
        QTest::newRow("window") << false;
        QTest::newRow("inside its parent") << true;
    }

    void aPaintedBackgroundLooksAsTheSheetsDid()
    {
        QFETCH(bool, inParent);
        QImage looks[2];
        for (const bool painted : {false, true}) {
            Beneath beneath;
            SampleScreen screen(painted, inParent ? &beneath : nullptr);
            if (inParent) {
                screen.show();
                looks[painted] = shown(&beneath);
            } else {
                looks[painted] = shown(&screen);
            }
            QVERIFY(!looks[painted].isNull());
            QCOMPARE(underStyleSheet(screen.findChild<QLabel*>()), !painted);
            QCOMPARE(underStyleSheet(screen.findChild<QLineEdit*>()), !painted);
        }
        QCOMPARE(looks[1], looks[0]);
        // The picture is there, not the window colour or the parent beneath.
        QVERIFY(looks[1].pixelColor(240, 260) != kBeneath);
        QVERIFY(looks[1].pixelColor(240, 260) != QPalette().color(QPalette::Window));
    }

private:
    std::unique_ptr<TestRoot> m_root;
};

QTEST_MAIN(TestBaseStyleDialog)
#include "tst_basestyledialog.moc"
