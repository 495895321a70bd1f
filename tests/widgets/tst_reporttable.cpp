// The report tables as a reader sees them: rule rows show a thin line and
// never their content, other rows stay ordinary cells, and a finger moving
// over a report changes nothing.
#include "testroot.h"
#include "uitest.h"

#include "widgets/basestyledialog.h"
#include "widgets/reportdelegate.h"
#include "widgets/reportlinefigure.h"
#include "widgets/reporttablewidget.h"

#include <QHeaderView>
#include <QPainter>
#include <QtTest>

namespace {

// A report as the report screens set theirs up: 24 columns, no headers or
// grid, 20-pixel rows, the delegate on the rule rows only.
struct Report
{
    // The table must already have its rows and columns, because the sizes are set by looping over
    // the current counts. The table is borrowed, and the caller keeps it alive longer than this
    // struct.
    explicit Report(QTableWidget* t, QList<int> ruleRows = {}) : table(t)
    {
        // Qt bounds every section size by the header's minimum, so both minimums drop to 1 before
        // any size is set. Otherwise a one-pixel rule row would be forced taller.
        table->horizontalHeader()->setMinimumSectionSize(1);
        table->verticalHeader()->setMinimumSectionSize(1);
        table->horizontalHeader()->hide();
        table->verticalHeader()->hide();
        table->setShowGrid(false);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setFocusPolicy(Qt::NoFocus);
        table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The 24 columns of 19 pixels take 456 of the 480 pixels, so the whole row is visible
        // without scrolling.
        table->resize(480, 272);
        for (int c = 0; c < table->columnCount(); ++c)
            table->setColumnWidth(c, 19);
        for (int r = 0; r < table->rowCount(); ++r)
            table->setRowHeight(r, 20);
        // The view does not take ownership of a delegate, so this struct has to live for as long
        // as the table is painted.
        for (int r : ruleRows)
            table->setItemDelegateForRow(r, &delegate);
    }

    // Grabbing the viewport and not the table leaves out the frame, so image coordinates match
    // those of visualRect() and rowViewportPosition().
    QImage shot() const
    {
        return table->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    QTableWidget* table;
    ReportDelegate delegate;
};

// Counts the pixels with a gray value below 160. The box is clipped to the image first, so a box
// starting at y = -1 is allowed and one wholly outside gives 0.
int darkPixels(const QImage& image, const QRect& box)
{
    int n = 0;
    for (int y = qMax(0, box.top()); y <= qMin(image.height() - 1, box.bottom()); ++y) {
        for (int x = qMax(0, box.left()); x <= qMin(image.width() - 1, box.right()); ++x)
            n += qGray(image.pixel(x, y)) < 160;
    }
    return n;
}

// Qt reports no button as the cause of a move, only the ones held, so a drag is carried by
// `buttons` alone. A release passes NoButton there because the finger is already up.
QMouseEvent mouse(QEvent::Type type, const QPoint& p, Qt::MouseButtons buttons)
{
    return QMouseEvent(type, p, p, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                       buttons, Qt::NoModifier);
}

} // namespace

class TestReportTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void ruleCellShowsOnlyTheLine();
    void thinRuleRowSpansTheTable();
    void figureLeavesPainterAsItWas();
    void anyCellValueIsARule();
    void movingPressedFingerChangesNothing_data();
    void movingPressedFingerChangesNothing();
    void gallery();

private:
    std::unique_ptr<TestRoot> m_root;
};

void TestReportTable::initTestCase()
{
    m_root = std::make_unique<TestRoot>();
    UiTest::setLanguage(1);
}

// Rows 0 and 2 get the same span and text and differ only in the delegate, so any difference in
// the picture comes from it.
void TestReportTable::ruleCellShowsOnlyTheLine()
{
    ReportTableWidget table(4, 24, nullptr);
    Report report(&table, {2});
    for (int r : {0, 2}) {
        // The span covers columns 0 to 11 and leaves 12 to 23 as single cells, so the rule is
        // tested across both kinds in one row.
        table.setSpan(r, 0, 1, 12);
        table.setItem(r, 0, new QTableWidgetItem(QStringLiteral("ALT 谷丙转氨酶 XXXXXXXX")));
    }
    const QImage shot = report.shot();
    const QRect text = table.visualRect(table.model()->index(0, 0));
    const QRect rule = table.visualRect(table.model()->index(2, 0));
    // The ordinary row shows its text; the rule row only a line at its top.
    QVERIFY(darkPixels(shot, text.adjusted(0, 2, 0, 0)) > 50);
    // The first two pixel rows are skipped because the line itself may lie there; below them not
    // one dark pixel of the text may show.
    QCOMPARE(darkPixels(shot, rule.adjusted(0, 2, 0, 0)), 0);
    // With 20-pixel rows the rule row starts at y = 40, so the band covers y = 39 and 40. The full
    // line is 24 * 19 = 456 pixels, and up to four may be missing.
    const int lineDark = darkPixels(shot, QRect(0, rule.top() - 1, table.viewport()->width(), 2));
    // Every cell of the row draws its own part of the rule, spanned or not.
    QVERIFY2(lineDark >= 24 * 19 - 4, qPrintable(QString::number(lineDark)));
    QVERIFY(qGray(shot.pixel(5, rule.top() + 5)) > 200);
}

void TestReportTable::thinRuleRowSpansTheTable()
{
    ReportTableWidget table(3, 24, nullptr);
    Report report(&table, {1});
    // Replaces the 20 pixels set by Report. One pixel leaves no room for text, yet the line must
    // still be drawn in full.
    table.setRowHeight(1, 1);
    table.setSpan(1, 0, 1, 24);
    table.setItem(1, 0, new QTableWidgetItem(QStringLiteral("hidden")));
    const QImage shot = report.shot();
    // Row 0 is 20 pixels high, so top is 20. The band below covers y = 19 to 21, and the last
    // check covers y = 23 to 37, inside the ordinary row 2.
    const int top = table.rowViewportPosition(1);
    const int dark = darkPixels(shot, QRect(0, top - 1, 24 * 19, 3));
    QVERIFY2(dark >= 24 * 19 - 4, qPrintable(QString::number(dark)));
    QCOMPARE(darkPixels(shot, QRect(0, top + 3, 480, 15)), 0);
}

void TestReportTable::figureLeavesPainterAsItWas()
{
    QImage image(100, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The pen, the brush and the translation all differ from a new painter's defaults, so a figure
    // that reset them instead of restoring them would be caught.
    const QPen pen(Qt::red, 5, Qt::DashLine);
    painter.setPen(pen);
    painter.setBrush(Qt::green);
    painter.translate(3, 4);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QTransform transform = painter.transform();

    // The painter is moved by (3, 4), so this rect lands at (13, 14) in the image, and the pixel
    // checks use those coordinates.
    ReportLineFigure().paint(&painter, QRect(10, 10, 50, 20), QPointF(0, 0));

    QCOMPARE(painter.pen(), pen);
    QCOMPARE(painter.brush(), QBrush(Qt::green));
    QCOMPARE(painter.transform(), transform);
    QVERIFY(!painter.testRenderHint(QPainter::Antialiasing));
    painter.end();
    // One black rule along the top edge of (13, 14, 50, 20), nothing in the rect's body.
    QVERIFY(darkPixels(image, QRect(13, 13, 50, 2)) >= 48);
    // Covers y = 16 to 33, down to the rect's last row, so a bottom edge would be found. The green
    // brush has a gray value of 127, so a filled rect would count as dark too.
    QCOMPARE(darkPixels(image, QRect(13, 16, 50, 18)), 0);
    // The rect ends at x = 62; this box starts at 64 and catches a line that runs on past the
    // right edge.
    QCOMPARE(darkPixels(image, QRect(64, 10, 30, 10)), 0);
}

void TestReportTable::anyCellValueIsARule()
{
    // A cell may hold a figure itself; whatever it holds draws the same rule.
    ReportTableWidget table(4, 24, nullptr);
    Report report(&table, {1, 2});
    auto* figureItem = new QTableWidgetItem;
    figureItem->setData(Qt::DisplayRole, QVariant::fromValue(ReportLineFigure()));
    table.setItem(1, 0, figureItem);
    table.setItem(2, 0, new QTableWidgetItem(QStringLiteral("12.5")));
    const QImage shot = report.shot();
    // Looking a type up by name works only once it is registered, so this checks the registration
    // as well as the type.
    QCOMPARE(QMetaType::fromName("ReportLineFigure"), QMetaType::fromType<ReportLineFigure>());
    const QRect first = table.visualRect(table.model()->index(1, 0));
    const QRect second = table.visualRect(table.model()->index(2, 0));
    // The last two pixel rows are cut off because the neighbours differ: row 1 has a rule row
    // below it, whose line may touch y = 39, while row 2 has an ordinary one.
    QCOMPARE(shot.copy(first.adjusted(0, 0, 0, -2)), shot.copy(second.adjusted(0, 0, 0, -2)));
}

void TestReportTable::movingPressedFingerChangesNothing_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("report");
    const QList<QPair<const char*, QAbstractItemView::SelectionMode>> modes = {
        {"extended", QAbstractItemView::ExtendedSelection},
        {"multi", QAbstractItemView::MultiSelection},
        {"contiguous", QAbstractItemView::ContiguousSelection}};
    // Each mode runs on both kinds of table, which makes six cases. The mode travels as an int and
    // is cast back in the test.
    for (const auto& m : modes) {
        QTest::addRow("%s, plain table", m.first) << int(m.second) << false;
        QTest::addRow("%s, report table", m.first) << int(m.second) << true;
    }
}

void TestReportTable::movingPressedFingerChangesNothing()
{
    QFETCH(int, mode);
    QFETCH(bool, report);
    std::unique_ptr<QTableWidget> table(report ? new ReportTableWidget(10, 6, nullptr)
                                               : new QTableWidget(10, 6));
    table->setSelectionMode(QAbstractItemView::SelectionMode(mode));
    table->resize(400, 200);
    table->show();
    // The positions are taken only after the window is exposed, when the layout of the cells is
    // settled.
    QVERIFY(QTest::qWaitForWindowExposed(table.get()));
    QWidget* viewport = table->viewport();
    const QPoint from = table->visualRect(table->model()->index(0, 0)).center();
    const QPoint to = table->visualRect(table->model()->index(3, 3)).center();

    QMouseEvent press = mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
    QApplication::sendEvent(viewport, &press);
    // The moves go a quarter of the way at a time, and the fourth lands exactly on `to`, in cell
    // (3, 3). sendEvent() delivers at once, so the selection is final when it is counted.
    for (int step = 1; step <= 4; ++step) {
        QMouseEvent move = mouse(QEvent::MouseMove, from + (to - from) * step / 4, Qt::LeftButton);
        QApplication::sendEvent(viewport, &move);
    }
    QMouseEvent release = mouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
    QApplication::sendEvent(viewport, &release);

    const int selected = int(table->selectionModel()->selectedIndexes().size());
    // The plain table shows the moves reach the view; the report ignores them.
    if (report)
        QCOMPARE(selected, 1);
    else
        QVERIFY(selected > 1);
}

void TestReportTable::gallery()
{
    const QStringList chinese = {QStringLiteral("生化检测报告"), QStringLiteral("项目"),
                                 QStringLiteral("结果"), QStringLiteral("单位"),
                                 QStringLiteral("参考范围")};
    const QStringList english = {QStringLiteral("Biochemistry report"), QStringLiteral("Test"),
                                 QStringLiteral("Result"), QStringLiteral("Unit"),
                                 QStringLiteral("Reference")};
    const QList<QStringList> rows = {{"ALT", "45", "U/L", "10 - 100"},
                                     {"ALB", "32", "g/L", "22 - 44"},
                                     {"GLU", "6.1", "mmol/L", "3.3 - 6.9"},
                                     {"BUN", "7.4", "mmol/L", "2.5 - 9.6"}};
    for (int language : {1, 2}) {
        UiTest::setLanguage(language);
        const QStringList& captions = language == 1 ? chinese : english;
        BaseStyleDialog host;
        auto* table = new ReportTableWidget(9, 24, &host);
        // Declared after the host, so the delegate goes first and the table is deleted later with
        // its parent.
        Report report(table, {1, 3, 8});
        // Replaces the size Report gave the table; 456 is the width of 24 columns of 19 pixels.
        table->setGeometry(12, 12, 456, 248);
        for (int c = 0; c < 24; ++c)
            table->setColumnWidth(c, 19);
        for (int r : {1, 3, 8})
            table->setRowHeight(r, 1);
        table->setSpan(0, 0, 1, 24);
        auto* title = new QTableWidgetItem(captions[0]);
        title->setTextAlignment(Qt::AlignCenter);
        table->setItem(0, 0, title);
        for (int c = 0; c < 4; ++c) {
            // Four captions of six columns each start at columns 0, 6, 12 and 18 and fill all 24.
            // The data rows below use the same spans, in rows 4 to 7 between the rules at 3 and 8.
            table->setSpan(2, c * 6, 1, 6);
            table->setItem(2, c * 6, new QTableWidgetItem(captions[c + 1]));
            for (int r = 0; r < rows.size(); ++r) {
                table->setSpan(4 + r, c * 6, 1, 6);
                table->setItem(4 + r, c * 6, new QTableWidgetItem(rows[r][c]));
            }
        }
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        UiTest::saveToGallery(
            &host, QStringLiteral("widgets"),
            QStringLiteral("ReportTableWidget_%1").arg(QLatin1String(language == 1 ? "ch" : "en")));
    }
}

QTEST_MAIN(TestReportTable)
#include "tst_reporttable.moc"
