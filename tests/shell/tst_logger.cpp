// The HTML log: daily files, the line form with the message's origin,
// class letters, trimming, and whole lines from concurrent threads.
#include "testroot.h"

#include "app/logger.h"
#include "platform/clock.h"

#include <QDir>
#include <QRegularExpression>
#include <QThread>
#include <QtTest>

// Drives the logger through Qt's own logging calls and reads the resulting file back. Before each
// test, and each data row, init builds a fresh TestRoot and sets the clock to 2026-03-04 10:11:12,
// so file names and times can be spelled out. A test then calls Logger::initLog, sends messages
// and reads the file at once, which relies on a message being in the file when its call returns.
// Only the signature test skips the file and asks Logger::sourceOrigin directly.
class TestLogger : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void linesGoToTheDaysFile();
    void originComesFromTheMessageContext();
    void originOfASignature_data();
    void originOfASignature();
    void classLettersFollowTheMessageType();
    void markupIsWrittenUnchanged();
    void midnightStartsANewFile();
    void trimsToTheNewestFiles();
    void failedOpenIsRetriedWithTheNextMessage();
    void perLineWriterUsesMinuteFiles();
    void threadsNeverInterleaveWithinALine();

private:
    QString todaysFile() const;
    std::unique_ptr<TestRoot> m_root;
};

void TestLogger::init()
{
    m_root = std::make_unique<TestRoot>();
    Clock::setNow(QDateTime(QDate(2026, 3, 4), QTime(10, 11, 12)));
}

void TestLogger::cleanup()
{
    // Passing null restores Qt's default handler. It comes before the root is dropped, so a later
    // message is not sent to a log folder that went with it.
    qInstallMessageHandler(nullptr);
    m_root.reset();
}

QString TestLogger::todaysFile() const
{
    // The date is a literal, not read from Clock: after a test moves the clock past midnight this
    // still names the file of 4 March.
    return m_root->app("Log/2026-03-04_log.html");
}

void TestLogger::linesGoToTheDaysFile()
{
    Logger::initLog("Log", 30, true);
    // Must stay directly above the logging call, since the expected number is this line's plus
    // one.
    const int line = __LINE__ + 1;
    qDebug("start");
    const QString text = QString::fromUtf8(TestRoot::readFile(todaysFile()));
    // Anchored at both ends, so the file holds this one line and nothing else. The seconds may
    // read 12 or 13, in case the clock ticks before the message is written.
    const QString expected = QString("^<div class=\"d\">2026-03-04 10:11:1[23] tst_logger.cpp "
                                     "TestLogger::linesGoToTheDaysFile %1 start</div>\r\n$")
                                 .arg(line);
    QVERIFY2(QRegularExpression(expected).match(text).hasMatch(), qPrintable(text));
}

// Calls spell out nothing: the file, the function (also for a message sent
// from a lambda and through a stream) and the line come from Qt's context;
// a message without a context (as from a library built without it) has none.
void TestLogger::originComesFromTheMessageContext()
{
    Logger::initLog("Log", 30, true);
    const int line = __LINE__ + 1;
    [] { qWarning() << "from a lambda"; }();
    QMessageLogger().debug("no context");
    const QString text = QString::fromUtf8(TestRoot::readFile(todaysFile()));
    QVERIFY2(text.contains(QString(" tst_logger.cpp TestLogger::originComesFromTheMessageContext "
                                   "%1 from a lambda</div>")
                               .arg(line)),
             qPrintable(text));
    QVERIFY(QRegularExpression("<div class=\"d\">[0-9: -]{19} no context</div>")
                .match(text)
                .hasMatch());
}

void TestLogger::classLettersFollowTheMessageType()
{
    Logger::initLog("Log", 30, true);
    qDebug("a");
    qWarning("b");
    qCritical("c");
    const QString text = QString::fromUtf8(TestRoot::readFile(todaysFile()));
    QCOMPARE(text.count("<div class=\"d\">"), 1);
    QCOMPARE(text.count("<div class=\"w\">"), 1);
    QCOMPARE(text.count("<div class=\"c\">"), 1);
    // The fatal letter is asked for directly, because sending a fatal message would abort the test
    // program.
    QCOMPARE(Logger::classLetter(QtFatalMsg), QChar('f'));
    QCOMPARE(Logger::classLetter(QtInfoMsg), QChar('i'));
}

void TestLogger::originOfASignature_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("function");
    QTest::addColumn<QString>("origin");
    // The 7 closing each origin is the line number originOfASignature puts in the context. Here
    // the folders, "static bool" and the parameter list all go, leaving file, class and method.
    QTest::newRow("member") << QByteArray("/work/src/selfcheck/miqc.cpp")
                            << QByteArray("static bool MiQC::TempChk()")
                            << "miqc.cpp MiQC::TempChk 7";
    QTest::newRow("free") << QByteArray("app/main.cpp") << QByteArray("int main(int, char**)")
                          << "main.cpp main 7";
    QTest::newRow("template") << QByteArray("a.cpp") << QByteArray("void QList<int>::append(int)")
                              << "a.cpp QList<int>::append 7";
    QTest::newRow("lambda in a function")
        << QByteArray("b.cpp") << QByteArray("MainWindow::MWinit()::<lambda()>")
        << "b.cpp MainWindow::MWinit 7";
    // No function name encloses this lambda, so the lambda mark itself is kept, while the
    // anonymous part is dropped.
    QTest::newRow("lambda in a table")
        << QByteArray("c.cpp") << QByteArray("SystemPreparation::{anonymous}::<lambda()>")
        << "c.cpp SystemPreparation::<lambda> 7";
    QTest::newRow("no context") << QByteArray() << QByteArray() << "";
}

void TestLogger::originOfASignature()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, function);
    QFETCH(QString, origin);
    // constData() of a null QByteArray points to an empty string, so the missing context has to be
    // passed as nullptr explicitly. The context only borrows these pointers.
    const QMessageLogContext context(file.isNull() ? nullptr : file.constData(), 7,
                                     function.isNull() ? nullptr : function.constData(), "default");
    QCOMPARE(Logger::sourceOrigin(context), origin);
}

void TestLogger::markupIsWrittenUnchanged()
{
    Logger::initLog("Log", 30, true);
    // qPrintable gives the stream a plain C string; a QString would be written with quotes around
    // it. The %s must come through as text, not be taken as a format.
    qDebug() << qPrintable(QString("<b>bold</b> %s 猫"));
    QVERIFY(TestRoot::readFile(todaysFile()).contains("<b>bold</b> %s 猫</div>"));
}

void TestLogger::midnightStartsANewFile()
{
    // initLog is called once only, so the change of day has to be noticed when a message is
    // written.
    Logger::initLog("Log", 30, true);
    Clock::setNow(QDateTime(QDate(2026, 3, 4), QTime(23, 59, 59)));
    qDebug("late");
    Clock::setNow(QDateTime(QDate(2026, 3, 5), QTime(0, 0, 1)));
    qDebug("early");
    QVERIFY(TestRoot::readFile(todaysFile()).contains("late"));
    QVERIFY(!TestRoot::readFile(todaysFile()).contains("early"));
    QVERIFY(TestRoot::readFile(m_root->app("Log/2026-03-05_log.html")).contains("early"));
}

void TestLogger::trimsToTheNewestFiles()
{
    // 32 files against a limit of 30: initLog alone, without a message, removes 01 and 02, and 03
    // becomes the first. The name with day 32 is no real date but still counts and sorts last.
    for (int day = 1; day <= 32; ++day)
        QVERIFY(TestRoot::writeFile(
            m_root->app(QString("Log/2026-01-%1_log.html").arg(day, 2, 10, QChar('0'))), "x"));
    Logger::initLog("Log", 30, true);
    const QStringList names = QDir(m_root->app("Log")).entryList(QDir::Files, QDir::Name);
    QCOMPARE(names.size(), 30);
    QCOMPARE(names.first(), QString("2026-01-03_log.html"));
    QCOMPARE(names.last(), QString("2026-01-32_log.html"));
}

void TestLogger::failedOpenIsRetriedWithTheNextMessage()
{
    // initLog must not create the day's file yet, or the folder could not be made in its place.
    Logger::initLog("Log", 30, true);
    // A folder in the file's place makes the open fail.
    QVERIFY(QDir().mkpath(todaysFile()));
    qDebug("lost");
    QVERIFY(QDir().rmdir(todaysFile()));
    qDebug("kept");
    const QByteArray text = TestRoot::readFile(todaysFile());
    QVERIFY(text.contains("kept"));
    QVERIFY(!text.contains("lost"));
}

void TestLogger::perLineWriterUsesMinuteFiles()
{
    // With false as the last argument the file name also carries hour and minute, here 10_11.
    Logger::initLog("Log", 30, false);
    qWarning("one");
    QVERIFY(TestRoot::readFile(m_root->app("Log/2026-03-04_10_11_log.html"))
                .contains("<div class=\"w\">"));
}

void TestLogger::threadsNeverInterleaveWithinALine()
{
    Logger::initLog("Log", 30, true);
    const QString payload(200, QChar('x'));
    QList<QThread*> threads;
    for (int t = 0; t < 4; ++t) {
        // t and payload are captured by value, as the loop variable changes while the threads run.
        threads << QThread::create([t, payload] {
            for (int i = 0; i < 200; ++i)
                qDebug("%d-%d %s", t, i, qPrintable(payload));
        });
        threads.last()->start();
    }
    for (QThread* thread : threads) {
        thread->wait();
        delete thread;
    }
    const QStringList lines =
        QString::fromUtf8(TestRoot::readFile(todaysFile())).split("\r\n", Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 800);
    const QRegularExpression whole(
        "^<div class=\"d\">[0-9: -]{19} tst_logger.cpp \\S+ \\d+ \\d-\\d+ x{200}</div>$");
    for (const QString& line : lines)
        QVERIFY2(whole.match(line).hasMatch(), qPrintable(line.left(80)));
}

QTEST_GUILESS_MAIN(TestLogger)
#include "tst_logger.moc"
