// The busy overlay as its owner and the operator meet it: the cancel button
// and the background that goes with it, cancel reports, the line while the
// screen thread is busy, and the overlay going away when closed.
#include "modaldriver.h"
#include "testroot.h"
#include "uitest.h"
#include "waituntil.h"

#include "widgets/pleasewaitwidget.h"
#include "widgets/vxlpushbutton.h"

#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QString kCancel = QStringLiteral("取 消");

// Records the line the overlay showed each time it was painted.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(PleaseWaitWidget* w) : m_widget(w) { w->installEventFilter(this); }
    QStringList painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_widget && event->type() == QEvent::Paint)
            painted << m_widget->shownLine();
        return false;
    }

private:
    PleaseWaitWidget* m_widget;
};

} // namespace

class TestPleaseWait : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cancelOffered_data();
    void cancelOffered();
    void cancelReportsEachPressAndStays();
    void lineEndsInDots_data();
    void lineEndsInDots();
    void setshowPaintsBeforeReturning();
    void closingDeletesTheOverlay();

private:
    std::unique_ptr<TestRoot> m_root;
};

void TestPleaseWait::initTestCase()
{
    m_root = std::make_unique<TestRoot>();
    UiTest::setLanguage(1);
}

void TestPleaseWait::cancelOffered_data()
{
    QTest::addColumn<int>("cancel");
    QTest::addColumn<bool>("button");
    QTest::addColumn<QString>("background");
    QTest::newRow("no cancel") << 0 << false
                               << QStringLiteral(":/images_43/mainwindow_background.png");
    QTest::newRow("cancel") << 1 << true << QStringLiteral(":/images_43/background.png");
}

void TestPleaseWait::cancelOffered()
{
    QFETCH(int, cancel);
    QFETCH(bool, button);
    QFETCH(QString, background);
    auto* w = new PleaseWaitWidget(QStringLiteral("正在上传"), cancel);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(QApplication::activeModalWidget(), w);
    QCOMPARE(w->geometry(), QRect(0, 0, 480, 272));
    VXLPushButton* b = ModalDriver::findButton(w, kCancel);
    QCOMPARE(b != nullptr, button);
    if (b)
        QCOMPARE(b->geometry(), QRect(7, 4, 112, 63));
    // A corner far from the line and the button shows the background picture.
    const QImage shown = w->grab().toImage();
    const QImage picture(background);
    QVERIFY(!picture.isNull());
    for (const QPoint& p : {QPoint(400, 250), QPoint(20, 250), QPoint(240, 200)})
        QCOMPARE(shown.pixelColor(p), picture.pixelColor(p));
    w->close();
}

void TestPleaseWait::cancelReportsEachPressAndStays()
{
    QPointer<PleaseWaitWidget> w = new PleaseWaitWidget(QStringLiteral("正在提交"), 1);
    QSignalSpy cancelled(w.data(), &PleaseWaitWidget::cancel);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QVERIFY(ModalDriver::pressButton(w, kCancel));
    QCOMPARE(cancelled.count(), 1);
    QVERIFY(ModalDriver::pressButton(w, kCancel));
    QCOMPARE(cancelled.count(), 2);
    // Past a close or a deletion the presses might have queued.
    QVERIFY(TestWait::pastTimers(QCoreApplication::instance(), 0));
    QVERIFY(w);
    QVERIFY(w->isVisible());
    w->close();
}

void TestPleaseWait::lineEndsInDots_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");
    QTest::newRow("plain") << QStringLiteral("正在保存") << QStringLiteral("正在保存...");
    QTest::newRow("already dotted")
        << QStringLiteral("正在保存...") << QStringLiteral("正在保存......");
    QTest::newRow("empty") << QString() << QStringLiteral("...");
}

void TestPleaseWait::lineEndsInDots()
{
    QFETCH(QString, text);
    QFETCH(QString, line);
    PleaseWaitWidget w(text, 0);
    QCOMPARE(w.shownLine(), line);
}

void TestPleaseWait::setshowPaintsBeforeReturning()
{
    auto* w = new PleaseWaitWidget(QStringLiteral("正在升级"), 0);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCoreApplication::processEvents();
    PaintWatch watch(w);
    // No event loop runs between these calls, as in a busy screen thread.
    w->Setshow(QStringLiteral("正在解压"));
    w->Setshow(QStringLiteral("正在复制"));
    QCOMPARE(watch.painted,
             (QStringList{QStringLiteral("正在解压..."), QStringLiteral("正在复制...")}));
    w->close();
}

void TestPleaseWait::closingDeletesTheOverlay()
{
    QPointer<PleaseWaitWidget> w = new PleaseWaitWidget(QStringLiteral("正在保存"), 1);
    w->show();
    QCoreApplication::processEvents();
    w->close();
    QTRY_VERIFY(w.isNull());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

QTEST_MAIN(TestPleaseWait)
#include "tst_pleasewait.moc"
