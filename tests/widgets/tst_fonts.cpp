// The font helper: the families the screens name resolve to the Noto fonts
// installed here, so text measures the same on every host.
#include "testroot.h"
#include "uitest.h"

#include "widgets/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

class TestFonts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void namedFamiliesResolve_data();
    void namedFamiliesResolve();
    void languageFamilyFollowsTheLanguage();
    void namesTheDatabaseLacksAreLeftToTheirSubstitutes_data();
    void namesTheDatabaseLacksAreLeftToTheirSubstitutes();

private:
    TestRoot m_root;
};

void TestFonts::initTestCase()
{
    Fonts::install();
    // The screens' geometry assumes the panel's 72 dpi (the test environment sets it).
    QCOMPARE(qRound(QGuiApplication::primaryScreen()->logicalDotsPerInch()), 72);
}

void TestFonts::namedFamiliesResolve_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("resolved");
    QTest::newRow("latin") << "Noto Sans"
                           << "Noto Sans";
    QTest::newRow("chinese list") << "Noto Sans SC,Noto Sans"
                                  << "Noto Sans CJK SC";
    QTest::newRow("korean") << "Source Han Sans KR"
                            << "Noto Sans CJK KR";
    QTest::newRow("error screen") << "方正兰亭"
                                  << "Noto Sans CJK SC";
    QTest::newRow("accuracy test") << "微软雅黑"
                                   << "Noto Sans CJK SC";
}

void TestFonts::namedFamiliesResolve()
{
    QFETCH(QString, family);
    QFETCH(QString, resolved);
    const QFont font = Fonts::font(family, 19);
    QCOMPARE(font.pointSize(), 19);
    QCOMPARE(QFontInfo(font).family(), resolved);
    // Chinese text has real glyphs in every font the screens use.
    QFontMetrics metrics(Fonts::font(family + QStringLiteral(",Noto Sans SC"), 19));
    QVERIFY(metrics.inFontUcs4(QChar(0x662F).unicode()) ||
            metrics.horizontalAdvance(QStringLiteral("是")) > 10);
}

void TestFonts::languageFamilyFollowsTheLanguage()
{
    UiTest::setLanguage(1);
    QCOMPARE(Fonts::languageFamily(), QStringLiteral("Noto Sans SC,Noto Sans"));
    QCOMPARE(QFontInfo(Fonts::languageFont(19)).family(), QStringLiteral("Noto Sans CJK SC"));
    UiTest::setLanguage(2);
    QCOMPARE(Fonts::languageFamily(), QStringLiteral("Noto Sans"));
    QCOMPARE(QFontInfo(Fonts::languageFont(17)).family(), QStringLiteral("Noto Sans"));
    // English captions measure the same whatever the host: a fixed text's width.
    const int width =
        QFontMetrics(Fonts::languageFont(17)).horizontalAdvance(QStringLiteral("Yes"));
    QVERIFY2(width > 15 && width < 40, qPrintable(QString::number(width)));
}

void TestFonts::namesTheDatabaseLacksAreLeftToTheirSubstitutes_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QStringList>("families");
    QTest::newRow("stand-in") << "微软雅黑" << QStringList{"Noto Sans CJK SC"};
    QTest::newRow("chinese list") << "Noto Sans SC,Noto Sans"
                                  << QStringList{"Noto Sans CJK SC", "Noto Sans"};
    QTest::newRow("installed") << "Noto Sans" << QStringList{"Noto Sans"};
    // Without a substitute the name stays, for Qt's own fallback.
    QTest::newRow("unknown") << "Nowhere Sans,Noto Sans"
                             << QStringList{"Nowhere Sans", "Noto Sans"};
}

// Qt would look a missing name up first and then have fontconfig rank every
// installed font for it, once per script: the cost of a screen's first
// opening, for a font that ends on the substitute anyway.
void TestFonts::namesTheDatabaseLacksAreLeftToTheirSubstitutes()
{
    QFETCH(QString, family);
    QFETCH(QStringList, families);
    for (const QString& name : {QStringLiteral("微软雅黑"), QStringLiteral("Noto Sans SC"),
                                QStringLiteral("Nowhere Sans")}) {
        if (QFontDatabase::hasFamily(name))
            QSKIP("this host has a font the screens name only as a stand-in");
    }
    // Qt hands substitutes out in lower case, and matches names in any case.
    const auto lower = [](QStringList names) {
        for (QString& name : names)
            name = name.toLower();
        return names;
    };
    QCOMPARE(lower(Fonts::font(family, 15).families()), lower(families));
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
