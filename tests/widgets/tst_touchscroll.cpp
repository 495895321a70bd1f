// Finger scrolling on a text view: a drag moves the content with the
// finger, and the view can be deleted while the scrolling is installed.
#include "widgets/touchscroll.h"

#include <QScrollBar>
#include <QTextBrowser>
#include <QtTest>

class TestTouchScroll : public QObject
{
    Q_OBJECT

private slots:
    void dragMovesTheContentWithTheFinger();
    void viewGoesWithItsScrolling();
};

void TestTouchScroll::dragMovesTheContentWithTheFinger()
{
    QTextBrowser view;
    view.resize(200, 100);
    view.setPlainText(QString("line\n").repeated(200));
    TouchScroll::install(&view);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QWidget* viewport = view.viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(50, 80));
    QTest::mouseMove(viewport, QPoint(50, 30));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(50, 30));
    QCOMPARE(view.verticalScrollBar()->value(), 50);
    QVERIFY(view.textCursor().selectedText().isEmpty());
}

// The viewport is deleted after the view's own part and sends events
// meanwhile; the sanitizer build sees any call into the half-gone view.
void TestTouchScroll::viewGoesWithItsScrolling()
{
    auto* view = new QTextBrowser;
    TouchScroll::install(view);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    QPointer<QWidget> viewport = view->viewport();
    delete view;
    QVERIFY(viewport.isNull());
}

QTEST_MAIN(TestTouchScroll)
#include "tst_touchscroll.moc"
