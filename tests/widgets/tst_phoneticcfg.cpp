// The dictionary as loaded equals the map that inserting each line in turn
// gives, whatever the order of the file's lines (the load sorts only a file
// whose pinyin do not ascend) and wherever its reads cut a character.
#include "inputfixture.h"
#include "testroot.h"
#include "uitest.h"

#include "widgets/phoneticcfg.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>

namespace {

// Line by line: up to a NUL, without the last two characters, the first
// run of lower-case letters as key and the text before it as value.
QMultiMap<QString, QString> insertedLineByLine(const QByteArray& file)
{
    static const QRegularExpression pattern(QStringLiteral("([a-z]+)"));
    QMultiMap<QString, QString> map;
    for (qsizetype begin = 0; begin < file.size();) {
        const qsizetype newline = file.indexOf('\n', begin);
        const qsizetype end = newline < 0 ? file.size() : newline + 1;
        QByteArray line = file.mid(begin, end - begin);
        begin = end;
        if (line.contains('\0'))
            line.truncate(line.indexOf('\0'));
        QString text = QString::fromUtf8(line);
        text.chop(2);
        const QRegularExpressionMatch match = pattern.match(text);
        if (match.hasMatch())
            map.insert(match.captured(1), text.left(match.capturedStart(1)));
        else
            map.insert(QString(), text);
    }
    return map;
}

QByteArray shuffledLines(const QByteArray& file)
{
    QByteArrayList lines = file.split('\n');
    lines.removeLast();
    std::shuffle(lines.begin(), lines.end(), QRandomGenerator(20));
    return lines.join('\n') + '\n';
}

} // namespace

class TestPhoneticCfg : public QObject
{
    Q_OBJECT

private slots:
    void loadEqualsInsertingLineByLine_data();
    void loadEqualsInsertingLineByLine();
    void readAheadServesTheFolderItWasStartedIn();
};

void TestPhoneticCfg::loadEqualsInsertingLineByLine_data()
{
    QTest::addColumn<QByteArray>("file");
    const QByteArray shipped = TestRoot::readFile(UiTest::builtFile("pinyin/ziku"));
    QVERIFY(!shipped.isEmpty());
    QTest::newRow("shipped") << shipped;
    QTest::newRow("shipped, lines shuffled") << shuffledLines(shipped);
    const QString longCandidate(5000, QChar(u'乙'));
    QTest::newRow("pinyin come back, long candidate, no letters, NUL, no last CR LF")
        << (QStringLiteral("甲b\r\n") + longCandidate +
            QStringLiteral("a\r\n丙b\r\n123\r\n丁a\r\n戊c\r\n\r\n己b\r\n") +
            QStringLiteral("忠zh") + QChar(u'\0') + QStringLiteral("ong\r\n庚a extra\r\n辛b"))
               .toUtf8();
    // Characters of three bytes after a byte-order mark: one of them lies
    // across the boundary of the load's reads.
    QTest::newRow("byte-order mark, character across a read")
        << (QStringLiteral("\uFEFF甲b\r\n") + QString(30000, QChar(u'乙')) +
            QStringLiteral("a\r\n丙b\r\n"))
               .toUtf8();
}

void TestPhoneticCfg::loadEqualsInsertingLineByLine()
{
    QFETCH(QByteArray, file);
    TestRoot root;
    QVERIFY(TestRoot::writeFile(root.app("pinyin/ziku"), file));
    PromptAnswers prompts;
    PhoneticCfg::resetInstanceForTest();
    PinyinDictionary loaded;
    PhoneticCfg::Instance()->Load(loaded);
    PhoneticCfg::resetInstanceForTest();
    QVERIFY(prompts.shown.isEmpty());
    const QMultiMap<QString, QString> expected = insertedLineByLine(file);
    QCOMPARE(loaded.keys(), expected.keys());
    QCOMPARE(loaded.values(), expected.values());
}

// The home screen starts the read ahead; the keyboard takes what it read,
// unless the installation folder moved meanwhile (then the dictionary is
// read again), and a missing dictionary is still told to the operator.
void TestPhoneticCfg::readAheadServesTheFolderItWasStartedIn()
{
    PhoneticCfg::resetInstanceForTest();
    PinyinDictionary dictionary;
    {
        TestRoot first;
        QVERIFY(
            TestRoot::writeFile(first.app("pinyin/ziku"), QStringLiteral("中zhong\r\n").toUtf8()));
        PhoneticCfg::readAhead();
        PhoneticCfg::Instance()->Load(dictionary);
        QCOMPARE(dictionary.values(QStringLiteral("zhong")), QStringList{QStringLiteral("中")});
        PhoneticCfg::resetInstanceForTest();

        PhoneticCfg::readAhead();
        TestRoot moved;
        QVERIFY(TestRoot::writeFile(moved.app("pinyin/ziku"), QStringLiteral("马ma\r\n").toUtf8()));
        PhoneticCfg::Instance()->Load(dictionary);
        QCOMPARE(dictionary.values(QStringLiteral("ma")), QStringList{QStringLiteral("马")});
        QVERIFY(dictionary.values(QStringLiteral("zhong")).isEmpty());
        PhoneticCfg::resetInstanceForTest();
    }
    TestRoot empty;
    PromptAnswers prompts(1);
    PhoneticCfg::readAhead();
    PhoneticCfg::Instance()->Load(dictionary);
    QCOMPARE(prompts.shown.size(), 1);
    QCOMPARE(prompts.shown.first().first, QStringLiteral("请确定已经安装中文字库"));
    PhoneticCfg::resetInstanceForTest();
}

QTEST_MAIN(TestPhoneticCfg)
#include "tst_phoneticcfg.moc"
