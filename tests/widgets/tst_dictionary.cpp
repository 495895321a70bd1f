// The pinyin dictionary the build makes from Debian's pinyin table, as the
// keyboard loads it.
#include "inputfixture.h"
#include "testroot.h"
#include "uitest.h"

#include "widgets/phoneticcfg.h"
#include "widgets/quenorpinyin.h"

#include <QFile>
#include <QtTest>

// Checks the built dictionary file in two ways: its raw lines, then what the keyboard makes of it.
// Both tests copy the file into a fresh root and reset the PhoneticCfg singleton before use, so
// that the entries come from that copy.
class TestDictionary : public QObject
{
    Q_OBJECT

private slots:
    void everyLineEndsWithCrLfAndLoads();
    void zhongOffersItsCharacterFirst();
};

void TestDictionary::everyLineEndsWithCrLfAndLoads()
{
    QFile file(UiTest::builtFile("pinyin/ziku"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray text = file.readAll();
    QVERIFY(text.endsWith("\r\n"));
    const QList<QByteArray> lines = text.split('\n');
    // A lower bound is enough to catch a build that produced an empty or badly shortened table.
    QVERIFY(lines.size() > 10000);
    int entries = 0;
    // The text ends with a line break, so split() leaves an empty last piece, which the loop
    // skips.
    for (int i = 0; i + 1 < lines.size(); ++i) {
        const QByteArray& line = lines.at(i);
        QVERIFY2(line.endsWith('\r'), line.constData());
        const QString decoded = QString::fromUtf8(line.chopped(1));
        // Decoding puts this character in place of bytes that are not valid UTF-8.
        QVERIFY(!decoded.contains(QChar::ReplacementCharacter));
        // Steps back over the pinyin at the end of the line. "中zhong" has 6 characters and stops
        // at 1, so both a character and its letters are present.
        int letters = decoded.size();
        while (letters > 0 && decoded.at(letters - 1) >= u'a' && decoded.at(letters - 1) <= u'z')
            --letters;
        QVERIFY2(letters > 0 && letters < decoded.size(), line.constData());
        ++entries;
    }
    TestRoot root;
    QVERIFY(TestRoot::writeFile(root.app("pinyin/ziku"), text));
    // Set before Load(), so that any message box raised while loading is recorded.
    PromptAnswers prompts;
    PhoneticCfg::resetInstanceForTest();
    PinyinDictionary dictionary;
    PhoneticCfg::Instance()->Load(dictionary);
    QVERIFY(prompts.shown.isEmpty());
    // Each line must give one entry, with none dropped or merged.
    QCOMPARE(int(dictionary.size()), entries);
}

void TestDictionary::zhongOffersItsCharacterFirst()
{
    TestRoot root;
    QVERIFY(TestRoot::writeFile(root.app("pinyin/ziku"),
                                TestRoot::readFile(UiTest::builtFile("pinyin/ziku"))));
    UiTest::setLanguage(1);
    PhoneticCfg::resetInstanceForTest();
    QuenorPinyin keyboard;
    keyboard.show();
    pressKeys(&keyboard, {"z", "h", "o", "n", "g"});
    QStringList firstPage;
    // Keys 2 to 9 hold the eight choices of the first page.
    for (int id = 2; id <= 9; ++id)
        firstPage << keyboard.key(id)->text();
    QVERIFY2(firstPage.contains(QStringLiteral("中")), qPrintable(firstPage.join(' ')));
    QCOMPARE(firstPage.first(), QStringLiteral("中"));
    pressKeys(&keyboard, {"中"});
    QCOMPARE(keyboard.editLine()->text(), QStringLiteral("中"));
    // Drops the dictionary loaded from this root, so that it does not outlive the test.
    PhoneticCfg::resetInstanceForTest();
}

QTEST_MAIN(TestDictionary)
#include "tst_dictionary.moc"
