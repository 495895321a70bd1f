// The compiled translations and the fonts that show them: every language's
// resource holds its catalogue as checked in, and every character of every
// translation has a glyph in the fonts the instrument ships.
#include "catalogue.h"
#include "testroot.h"

#include "config/interfacelanguage.h"
#include "config/languagecodes.h"
#include "widgets/fonts.h"

#include <QRawFont>
#include <QTranslator>
#include <QtTest>

class TestTranslationResources : public QObject
{
    Q_OBJECT

private slots:
    void everyResourceHoldsItsCatalogue();
    void everyCharacterHasAGlyph();
    void oneThingReadsOneWay_data();
    void oneThingReadsOneWay();

private:
    TestRoot m_root;
};

void TestTranslationResources::everyResourceHoldsItsCatalogue()
{
    QStringList failed;
    for (int index = 1; index <= LanguageCodes::all().size(); ++index) {
        const QString code = LanguageCodes::codeOf(index);
        QTranslator translator;
        if (!translator.load(LanguageCodes::translationResource(index))) {
            failed << code + QStringLiteral(": the resource does not load");
            continue;
        }
        int stale = 0;
        QString example;
        for (const CatalogueMessage& m : readCatalogue(cataloguePath(code))) {
            const QString compiled =
                translator.translate(qPrintable(m.context), qPrintable(m.source));
            if (compiled != (m.finished ? m.translation : QString())) {
                if (stale++ == 0)
                    example = m.context + QStringLiteral(": ") + m.source;
            }
        }
        if (stale)
            failed << QStringLiteral("%1: %2 texts differ from the catalogue, e.g. %3")
                          .arg(code)
                          .arg(stale)
                          .arg(example);
    }
    QVERIFY2(failed.isEmpty(), qPrintable(failed.join(QLatin1Char('\n'))));
}

void TestTranslationResources::everyCharacterHasAGlyph()
{
    const int saved = InterfaceLanguage::current();
    const QRawFont cjk = QRawFont::fromFont(Fonts::font(QStringLiteral("Noto Sans CJK KR"), 19));
    if (!cjk.familyName().startsWith(QLatin1String("Noto Sans CJK"), Qt::CaseInsensitive))
        QSKIP("the CJK font is not installed here");
    QStringList failed;
    for (int index = 1; index <= LanguageCodes::all().size(); ++index) {
        InterfaceLanguage::set(index);
        const QRawFont primary = QRawFont::fromFont(Fonts::languageFont(19));
        const QString code = LanguageCodes::codeOf(index);
        if (!primary.familyName().startsWith(QLatin1String("Noto Sans"), Qt::CaseInsensitive)) {
            failed << code + QStringLiteral(": the language's font is missing (") +
                          primary.familyName() + QLatin1Char(')');
            continue;
        }
        // Korean and Chinese fall back on the CJK font, as do symbols such
        // as "℃" and "≥" in every language.
        QStringList missing;
        for (const CatalogueMessage& m : readCatalogue(cataloguePath(code))) {
            const QString text = index == 1 ? m.source : m.translation;
            const QList<uint> characters = text.toUcs4();
            for (const uint c : characters) {
                if (QChar::isSpace(c) || QChar::category(c) == QChar::Other_Control)
                    continue;
                if (!primary.supportsCharacter(c) && !cjk.supportsCharacter(c)) {
                    missing << QStringLiteral("U+%1 in %2: %3")
                                   .arg(c, 4, 16, QLatin1Char('0'))
                                   .arg(m.context, text.left(40));
                    break;
                }
            }
        }
        if (!missing.isEmpty())
            failed
                << QStringLiteral("%1: %2 texts lack glyphs\n    ").arg(code).arg(missing.size()) +
                       missing.mid(0, 8).join(QStringLiteral("\n    "));
    }
    InterfaceLanguage::set(saved);
    QVERIFY2(failed.isEmpty(), qPrintable(failed.join(QLatin1Char('\n'))));
}

void TestTranslationResources::oneThingReadsOneWay_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("sources");
    // Texts that name the same button or field on several screens.
    QTest::newRow("English buttons") << "EN" << QStringList{"进 舱", "取 消 检 测", "下 一 步"};
    // Beside a next-step button a list's next page reads otherwise in German.
    QTest::newRow("German buttons") << "DE" << QStringList{"进 舱", "取 消 检 测", "下 一 步"};
    // The patient fields of the report screens, receipts and A4 pages.
    QTest::newRow("English patient fields")
        << "EN" << QStringList{"宠物昵称: %1", "宠物昵称：%1", "宠物性别: %1",
                               "宠物性别：%1", "病历号: %1",   "病 历 号：%1"};
    // The fault boxes' contact line names one kind of seller.
    QTest::newRow("English contact line") << "EN" << QStringList{"请联系当地经销商"};
    // A disc's name in the QC list is the one its test's confirmation shows.
    for (const QString& code : LanguageCodes::all().mid(1)) {
        QStringList panels;
        for (const CatalogueMessage& m : readCatalogue(cataloguePath(code)))
            if (m.context == QLatin1String("SqliteInterface") && m.translation != m.source)
                panels << m.source;
        QTest::newRow(qPrintable(code + QStringLiteral(" panel names"))) << code << panels;
    }
}

// One thing has one name in a language, whichever screen shows it: an
// operator looking for "Load" does not find "Tray in" on the next screen.
void TestTranslationResources::oneThingReadsOneWay()
{
    QFETCH(QString, code);
    QFETCH(QStringList, sources);
    QMap<QString, QSet<QString>> seen;
    for (const CatalogueMessage& m : readCatalogue(cataloguePath(code)))
        if (sources.contains(m.source) && m.finished && m.translation != m.source)
            seen[m.source].insert(m.translation);
    QStringList alike;
    for (auto it = seen.cbegin(); it != seen.cend(); ++it)
        alike << it.key() + QStringLiteral(" -> ") + QStringList(it->begin(), it->end()).join('|');
    for (const QString& source : sources)
        QVERIFY2(seen.value(source).size() == 1, qPrintable(alike.join('\n')));
}

QTEST_MAIN(TestTranslationResources)
#include "tst_resources.moc"
