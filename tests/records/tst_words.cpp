// The words a record keeps in the language of its run, read in the
// interface language: species and sample types traced back through every
// language's translation, words that name nothing shown as stored, and the
// paging words the record screens and the reports share.
#include "testroot.h"
#include "uitest.h"

#include "config/interfacelanguage.h"
#include "export/recordwords.h"

#include <QCoreApplication>
#include <QtTest>

// Each data row runs between its own init() and cleanup(), so it starts with a new TestRoot and
// ends back in Chinese. A row holds the stored word, the number of the interface language and the
// word expected on screen; the test function switches the language first and then compares.
class TestRecordWords : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_root = std::make_unique<TestRoot>(); }
    void cleanup()
    {
        // The interface language belongs to the whole application, so without this a row that
        // switched it would pass its language on to the next one.
        UiTest::setLanguage(InterfaceLanguage::CH);
        m_root.reset();
    }

    void speciesInTheInterfaceLanguage_data();
    void speciesInTheInterfaceLanguage();
    void sampleTypeInTheInterfaceLanguage_data();
    void sampleTypeInTheInterfaceLanguage();
    void pagingWordsAgreeAcrossRecordsAndReports_data();
    void pagingWordsAgreeAcrossRecordsAndReports();

private:
    std::unique_ptr<TestRoot> m_root;
};

void TestRecordWords::speciesInTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("stored");
    // In these rows 1 is Chinese, 2 English, 3 French, 7 German and 12 Czech.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Chinese run, English view") << "狗" << 2 << "Dog";
    QTest::newRow("German run, English view") << "Hund" << 2 << "Dog";
    QTest::newRow("English run, Chinese view") << "Cat" << 1 << "猫";
    QTest::newRow("English run, German view") << "Cat" << 7 << "Katze";
    QTest::newRow("Russian run, French view") << "Собака" << 3 << "Chien";
    // Neither side is Chinese or English here: the Korean word has to be traced back to its
    // species before the Czech one can be found.
    QTest::newRow("Korean run, Czech view") << "랫드" << 12 << "Potkan";
    QTest::newRow("same language") << "Hund" << 7 << "Hund";
    QTest::newRow("small species") << "豚鼠" << 1 << "豚鼠";
    QTest::newRow("a species the user added") << "Axolotl" << 2 << "Axolotl";
    QTest::newRow("nothing stored") << "" << 2 << "";
}

void TestRecordWords::speciesInTheInterfaceLanguage()
{
    QFETCH(QString, stored);
    QFETCH(int, language);
    QFETCH(QString, shown);
    UiTest::setLanguage(language);
    QCOMPARE(RecordWords::species(stored), shown);
}

void TestRecordWords::sampleTypeInTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Chinese run, English view") << "全血" << 2 << "Whole blood";
    QTest::newRow("German run, English view") << "Vollblut" << 2 << "Whole blood";
    QTest::newRow("English run, Chinese view") << "Serum" << 1 << "血清";
    QTest::newRow("Italian run, Polish view") << "Siero" << 8 << "Surowica";
    QTest::newRow("Vietnamese run, English view") << "Huyết tương" << 2 << "Plasma";
    QTest::newRow("immune sample, German run") << "Kot" << 2 << "Feces";
    QTest::newRow("immune sample, Chinese run") << "口腔上皮细胞" << 2 << "Oral epithelial cells";
    // A word that matches no sample type comes back unchanged, even in the Chinese view.
    QTest::newRow("a word from elsewhere") << "Urine" << 1 << "Urine";
}

void TestRecordWords::sampleTypeInTheInterfaceLanguage()
{
    QFETCH(QString, stored);
    QFETCH(int, language);
    QFETCH(QString, shown);
    UiTest::setLanguage(language);
    QCOMPARE(RecordWords::sampleType(stored), shown);
}

void TestRecordWords::pagingWordsAgreeAcrossRecordsAndReports_data()
{
    QTest::addColumn<QString>("context");
    for (const char* context : {"ResultTableDialog", "CheckResultDialog", "ImmCheckResultDialog"})
        QTest::newRow(context) << QString::fromLatin1(context);
}

// The report view of a stored record names its paging as the list that
// opens it and the reports of a run do: the same Chinese words, one English.
void TestRecordWords::pagingWordsAgreeAcrossRecordsAndReports()
{
    QFETCH(QString, context);
    UiTest::setLanguage(2);
    // Keeps the bytes alive for the whole loop, because constData() only points into them.
    const QByteArray name = context.toLatin1();
    // The spaces inside the words are part of the lookup key; a source text without them would
    // find no translation.
    for (const char* source : {"上 一 页", "下 一 页"})
        QCOMPARE(QCoreApplication::translate(name.constData(), source),
                 QCoreApplication::translate("ResultOutputDialog", source));
    // translate() returns the source text when it finds nothing, so two contexts that both lack
    // the words would still agree above. Fixing the English words rules that out.
    QCOMPARE(QCoreApplication::translate("ResultOutputDialog", "上 一 页"), QString("Previous"));
    QCOMPARE(QCoreApplication::translate("ResultOutputDialog", "下 一 页"), QString("Next"));
}

QTEST_MAIN(TestRecordWords)
#include "tst_words.moc"
