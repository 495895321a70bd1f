// The translation catalogues: all thirteen load, and the English one is
// complete and current — every text the sources pass through tr() has an
// English translation that keeps the text's placeholders.
#include "catalogue.h"
#include "testroot.h"

#include "config/languagecodes.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// The list is sorted and keeps repeats, so "%1 of %2" matches "%2: %1" while "%1 %1" does not
// match a single "%1". Only a percent sign followed directly by digits counts.
QStringList placeholders(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("%\\d+"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void everyLanguageLoads();
    void englishIsCompleteAndCurrent();

private:
    TestRoot m_root;
};

void TestTranslations::everyLanguageLoads()
{
    // Language numbers start at 1, so the last one equals the size of the list.
    for (int index = 1; index <= LanguageCodes::all().size(); ++index) {
        QTranslator translator;
        QVERIFY2(translator.load(LanguageCodes::translationResource(index)),
                 qPrintable(LanguageCodes::translationResource(index)));
    }
}

void TestTranslations::englishIsCompleteAndCurrent()
{
    const QString catalogue = cataloguePath(QStringLiteral("EN"));
    QHash<QString, CatalogueMessage> english;
    // The separator keeps context and source apart: without it "ab" + "c" and "a" + "bc" would
    // share a key. A repeated key replaces the earlier message.
    for (const CatalogueMessage& m : readCatalogue(catalogue))
        english.insert(m.context + QLatin1Char('\x1f') + m.source, m);
    QVERIFY(!english.isEmpty());

    // What the sources hold now, scanned the way the catalogues are refreshed.
    QTemporaryDir scratch;
    // The scan goes into a temporary directory, so the test leaves the real catalogues alone.
    const QString scanned = scratch.filePath(QStringLiteral("scan.ts"));
    QProcess lupdate;
    lupdate.start(QStringLiteral(ANALYZER_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-extensions"), QStringLiteral("cpp,h"),
                   QStringLiteral(ANALYZER_SOURCE_DIR "/src"), QStringLiteral("-ts"), scanned});
    // This also fails when the tool cannot be started. The limit is two minutes.
    QVERIFY(lupdate.waitForFinished(120000));
    QCOMPARE(lupdate.exitCode(), 0);

    QStringList missing;
    QStringList broken;
    for (const CatalogueMessage& m : readCatalogue(scanned)) {
        const auto it = english.constFind(m.context + QLatin1Char('\x1f') + m.source);
        // The end check must come first, since the iterator may only be read after it. An
        // unfinished entry counts as missing, and only finished ones have their placeholders
        // compared.
        if (it == english.constEnd() || !it->finished)
            missing << m.context + QStringLiteral(": ") + m.source;
        else if (placeholders(it->source) != placeholders(it->translation))
            broken << m.context + QStringLiteral(": ") + m.source;
    }
    // The message gives the full count but lists at most 20 texts.
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no English for %1 texts (run ninja "
                                                          "update_translations), e.g.\n")
                                               .arg(missing.size()) +
                                           missing.mid(0, 20).join(QLatin1Char('\n'))));
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
