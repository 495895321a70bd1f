/*
 * Fills and drives the window that lists the records of one search. The caller constructs the
 * dialog with a condition and a kind, then calls querysearchResult(), which loads m_list and
 * either reports the failure in a message box or fills the first page and emits
 * displayResultDialog(). displayResult() alone moves m_cursor and writes the table's cells, so the
 * cursor's page matches what is shown. A tapped row goes back through the same cursor to its index
 * in m_list.
 */
#include "resulttabledialog.h"

#include "export/ui/resultoutputdialog.h"
#include "export/ui/uploadselectdialog.h"
#include "records/recordquery.h"
#include "report/ui/tipdialog.h"
#include "widgets/fonts.h"
#include "widgets/mymessagebox.h"
#include "widgets/vxlpushbutton.h"

#include <QHeaderView>
#include <QTableWidget>

ResultTableDialog::ResultTableDialog(const SqlCondition& where, int kind, QWidget* parent)
    : BaseStyleDialog(parent), m_where(where), m_kind(kind)
{
    setWindowTitle(tr("Dialog"));
    previouspage = VXLPushButton::formButton(this, "previouspage", {125, 4, 112, 63});
    nextpage = VXLPushButton::formButton(this, "nextpage", {243, 4, 112, 63});
    pushButton_upload = VXLPushButton::formButton(this, "pushButton_upload", {361, 4, 112, 63});
    pushButton_Back = VXLPushButton::formButton(this, "pushButton_Back", {7, 4, 112, 63});
    // The table has as many rows as the cursor has items on a page, so a table row number can be
    // passed straight to m_cursor.itemAt().
    tableWidget = new QTableWidget(kRows, 3, this);
    tableWidget->setObjectName(QStringLiteral("tableWidget"));
    tableWidget->setGeometry(7, 85, 466, 185);
    connect(previouspage, &VXLPushButton::clicked, this, &ResultTableDialog::pageUp);
    connect(nextpage, &VXLPushButton::clicked, this, &ResultTableDialog::pageDown);
    connect(pushButton_upload, &VXLPushButton::clicked, this, &ResultTableDialog::upload);
    connect(pushButton_Back, &VXLPushButton::clicked, this, &QDialog::close);
    connect(tableWidget, &QTableWidget::cellClicked, this,
            &ResultTableDialog::displayAnalyzeResult);
    // Must come last, since it dereferences the buttons and the table created above.
    InitDialog();
}

void ResultTableDialog::InitDialog()
{
    const QFont font = Fonts::languageFont(FONT_SIZE_MIDDLE);
    const QPair<VXLPushButton*, QString> buttons[] = {{previouspage, tr("上 一 页")},
                                                      {nextpage, tr("下 一 页")},
                                                      {pushButton_Back, tr("返 回")},
                                                      {pushButton_upload, tr("上 传")}};
    for (const auto& button : buttons) {
        button.first->setPicName(QStringLiteral(":/images_43/menu"));
        button.first->setText(button.second);
        button.first->setFont(font, false);
    }
    // A list of error records is offered no batch output.
    if (m_kind == RecordQuery::Errors)
        pushButton_upload->hide();

    tableWidget->setHorizontalHeaderLabels({tr("病历号"), tr("日期"), tr("状态")});
    tableWidget->verticalHeader()->hide();
    tableWidget->setFrameShape(QFrame::NoFrame);
    tableWidget->setFont(Fonts::font(QStringLiteral("Noto Sans"), FONT_SIZE_SMALL));
    // Only measured beside the sheet's font, whose size is the one taken;
    // left at the default family, which the font database lacks, it had
    // fontconfig rank every installed font for the captions' script.
    tableWidget->horizontalHeader()->setFont(Fonts::languageFont(9));
    tableWidget->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section{background-color: rgb(58, 90, "
                       "144);color:rgb(255,255,255);font:%1pt %2}")
            .arg(FONT_SIZE_SMALL)
            .arg(Fonts::headerSheetFamilies()));
    tableWidget->setStyleSheet(QStringLiteral("selection-background-color: rgb(252, 121, 61);"));
    tableWidget->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The hidden vertical header still sizes the rows: of the table's 185 pixels the caption row
    // takes 34, leaving 151, or about 37 for each of the four rows.
    tableWidget->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    tableWidget->horizontalHeader()->setSectionsClickable(false);
    tableWidget->horizontalHeader()->setFixedHeight(TABLEWIDGET_GEOMETRY_H);
}

// The list is not on screen yet: its messages stand over the search form.
void ResultTableDialog::querysearchResult()
{
    switch (m_list.load(m_kind, m_where)) {
    case ResultList::StickUnreadable: {
        myMessageBox box(QStringLiteral("数据库打开失败"), 1, QString(), parentWidget());
        box.exec();
        return;
    }
    case ResultList::Nothing: {
        myMessageBox box(tr("没有相关记录！"), 1, QString(), parentWidget());
        box.exec();
        return;
    }
    case ResultList::Listed:
        // The first page is filled before the signal goes out, so a slot that shows the dialog
        // finds the table ready. The other two outcomes emit nothing.
        displayResult(0);
        emit displayResultDialog();
        return;
    }
}

// Only the sign of step counts: 0 goes to the first page, a negative value one page back, a
// positive one page on. With an empty list, or when the cursor cannot move, the table stays as it
// is.
void ResultTableDialog::displayResult(int step)
{
    const int n = m_list.size();
    if (n == 0)
        return;
    m_cursor.setCount(n);
    if (step == 0)
        m_cursor.setPage(0);
    else if (!m_cursor.step(step < 0 ? -1 : 1))
        return;
    const QString format = RecordQuery::dateFormat();
    for (int row = 0; row < kRows; ++row) {
        // With six records the second page covers indexes 4 to 7, so its rows 0 and 1 show records
        // and rows 2 and 3 are blanked.
        const int index = m_cursor.itemAt(row);
        if (index >= n) {
            // Blank items overwrite what the previous page left in these rows; setItem() takes
            // ownership of the new item and deletes the old one.
            for (int column = 0; column < 3; ++column)
                tableWidget->setItem(row, column, new QTableWidgetItem(QStringLiteral(" ")));
            continue;
        }
        const AnalyzeResult r = m_list.row(index);
        // The status words are the same in the Chinese interface and
        // translated in the others.
        const QString texts[] = {r.getPatientId(), r.getDate().toString(format),
                                 r.valid == 2 || r.valid == 3 ? tr("error") : tr("pass")};
        for (int column = 0; column < 3; ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            item->setTextAlignment(Qt::AlignCenter);
            tableWidget->setItem(row, column, item);
        }
    }
}

void ResultTableDialog::pageUp()
{
    displayResult(-1);
}

void ResultTableDialog::pageDown()
{
    displayResult(1);
}

void ResultTableDialog::displayAnalyzeResult(int row, int)
{
    const int record = m_cursor.itemAt(row);
    // A tap on a blanked row of the last page maps to an index past the list and is ignored.
    if (row < 0 || record >= m_list.size())
        return;
    const AnalyzeResult r = m_list.row(record);
    // The list shows "error" for both 2 and 3; here they part, 2 giving the text for its panel
    // error code and 3 a plain cancel notice.
    if (r.valid == 2) {
        TipDialog tip(RecordQuery::faultCode(r.getPanelErrcode()), 1);
        tip.exec();
    } else if (r.valid == 3) {
        TipDialog tip(QStringLiteral("Cancel"), 0);
        tip.exec();
    } else {
        // Only the opened record is read whole; the view reads no other.
        ResultOutputDialog view({m_list.record(record)}, 0, m_kind, this);
        view.exec();
    }
}

void ResultTableDialog::upload()
{
    // The output takes the records a page at a time, never the whole list.
    const auto pages = [this](int first) { return m_list.records(first, ResultList::kPageRows); };
    // The page callback captures this dialog, so the output must not call it after the dialog is
    // gone; exec() keeps control here while the output runs.
    auto* output = new UploadSelectDialog(pages, m_kind, this);
    output->exec();
    // Deletion waits for the event loop, so events still pending for the output are not delivered
    // to a freed object.
    output->deleteLater();
}
